// The game's own widening of its 256-colour bitmaps gives what Qt's reader and conversion give,
// for every picture it ships, and refuses what it cannot read.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QImageReader>

#include "platform/indexed_bitmap.h"
#include "platform/picture.h"
#include "platform/scaled_bitmap.h"
#include "platform/screen_ready_pictures.h"

namespace duzuverezur {
namespace {

// An unopenable path gives an empty array, which the callers then see as an empty or unreadable
// bitmap.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every .bmp compiled into :/pictures is widened twice, opaque and see-through, and each result
// must equal Qt's own load of the file passed through ScreenReady.
TEST(IndexedBitmap, EveryShippedBitmapWidensAsQtReadsItOpaqueAndSeeThrough) {
    int bitmaps = 0;
    // bitmaps counts the loop's passes, so the last check fails if the resource folder yields
    // nothing instead of the test passing with nothing checked.
    for (QDirIterator it(QStringLiteral(":/pictures"), {QStringLiteral("*.bmp")}); it.hasNext(); ++bitmaps) {
        const QString path = it.next();
        SCOPED_TRACE(path.toStdString());
        const QByteArray file = Bytes(path);
        for (const bool seeThrough : {false, true}) {
            const QImage widened = WidenIndexedBitmap(file, seeThrough);
            ASSERT_FALSE(widened.isNull());
            EXPECT_EQ(widened, ScreenReady(QImage(path), seeThrough)) << (seeThrough ? "see-through" : "opaque");
        }
    }
    EXPECT_GT(bitmaps, 0) << "no pictures compiled in";
}

// Each case spoils a copy of s1.bmp, and the case's name says which part; the widening must then
// give a null image rather than a partial one.
TEST(IndexedBitmap, BitmapsItCannotReadWholeAreLeftToQt) {
    const QByteArray good = Bytes(QStringLiteral(":/pictures/s1.bmp"));
    ASSERT_FALSE(good.isEmpty());
    // Copies the good file and overwrites a single byte, so each spoiled file differs from a
    // readable one in exactly one place.
    const auto changed = [&](int at, char value) {
        QByteArray bytes = good;
        bytes[at] = value;
        return bytes;
    };
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"cut short", good.left(good.size() - 1)}, {"no header", good.left(20)},
        {"not a bitmap", changed(0, 'X')},         {"24 bits a pixel", changed(28, 24)},
        {"run-length coded", changed(30, 1)},      {"wider than its pixels", changed(19, 0x7f)},
    };
    for (const auto& [what, bytes] : cases) EXPECT_TRUE(WidenIndexedBitmap(bytes, true).isNull()) << what;
}

// The pictures widened at build time are those the game would widen, and a picture at its own
// size is drawn from them where they lie, not from a copy.
TEST(IndexedBitmap, ThePicturesLinkedInAreTheBitmapsWidenedAndAreDrawnWhereTheyLie) {
    // Each picture is paired with the see-through setting it is drawn with, because the build-time
    // table holds one widened copy per pairing.
    const struct {
        const char* path;
        bool seeThrough;
    } drawnAs[] = {{":/pictures/background.bmp", false}, {":/pictures/title.bmp", false},
                   {":/pictures/highscore.bmp", false},  {":/pictures/s1.bmp", true},
                   {":/pictures/s16.bmp", true},         {":/pictures/dir2.bmp", true}};
    for (const auto& [path, seeThrough] : drawnAs) {
        SCOPED_TRACE(path);
        const QString name = QString::fromLatin1(path);
        const ScreenReadyPicture* linked = FindScreenReadyPicture(name, seeThrough);
        ASSERT_NE(linked, nullptr);
        const QImage widened = WidenIndexedBitmap(Bytes(name), seeThrough);
        ASSERT_EQ(QSize(linked->width, linked->height), widened.size());
        // The byte count comes from the widened image, which is why the sizes are asserted equal
        // first.
        EXPECT_EQ(QByteArrayView(linked->pixels, widened.sizeInBytes()),
                  QByteArrayView(widened.constBits(), widened.sizeInBytes()));

        // The picture is painted once at the bitmap's own size; drawn() must then point at the
        // linked pixels themselves, so the check compares addresses, not contents.
        Picture picture(nullptr, QStringLiteral("picture"));
        picture.setTransparent(seeThrough);
        picture.loadBitmap(ScaledBitmap::Load(name));
        picture.resize(widened.size());
        (void)picture.grab();  // painted once
        EXPECT_EQ(picture.drawn().constBits(), linked->pixels);
    }
}

}  // namespace
}  // namespace duzuverezur
