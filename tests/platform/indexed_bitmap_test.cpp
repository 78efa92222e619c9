// The game's own widening of its 256-colour bitmaps gives what Qt's reader and conversion give,
// for every picture it ships, and refuses what it cannot read.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QImageReader>

#include "platform/indexed_bitmap.h"
#include "platform/scaled_bitmap.h"

namespace duzuverezur {
namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(IndexedBitmap, EveryShippedBitmapWidensAsQtReadsItOpaqueAndSeeThrough) {
    int bitmaps = 0;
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

TEST(IndexedBitmap, BitmapsItCannotReadWholeAreLeftToQt) {
    const QByteArray good = Bytes(QStringLiteral(":/pictures/s1.bmp"));
    ASSERT_FALSE(good.isEmpty());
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

}  // namespace
}  // namespace duzuverezur
