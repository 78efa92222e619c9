// What a help page in the working directory may draw: pictures that the page itself holds or
// that lie beside it as small regular files; nothing from elsewhere, nothing that blocks the
// reading or would never end, and the window answers at once whatever the page names.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QAbstractTextDocumentLayout>

#include <functional>
#include <ostream>
#include <string>
#include <sys/stat.h>

#include "ui/qt_help_viewer.h"

namespace duzuverezur {
namespace {

const QSize PictureSize{40, 30};

QByteArray RedPicture() {
    QImage picture(PictureSize, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    picture.save(&png, "PNG");
    return png.data();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

int RedPixels(const QImage& shot) {
    int red = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++red;
        }
    }
    return red;
}

// Names made beside the page in the working directory.
const QStringList Planted{QStringLiteral("RUR.HLP"), QStringLiteral("bild.png"), QStringLiteral("fifo.png"),
                          QStringLiteral("gross.png"), QStringLiteral("link.png")};

struct PictureCase {
    std::string name;
    // Puts the picture, or what stands in its place, where the case wants it; gives the page's
    // address of it. `elsewhere` is a folder outside the working directory.
    std::function<QString(const QTemporaryDir& elsewhere)> make;
    bool drawn;
};

void PrintTo(const PictureCase& picture, std::ostream* out) { *out << picture.name; }

class HelpPagePicture : public ::testing::TestWithParam<PictureCase> {
protected:
    void SetUp() override { RemovePlanted(); }
    void TearDown() override { RemovePlanted(); }
    static void RemovePlanted() {
        for (const QString& name : Planted) QFile::remove(name);
    }
    QTemporaryDir elsewhere;
};

TEST_P(HelpPagePicture, IsDrawnOnlyFromWhatThePageHoldsOrASmallRegularFileBesideIt) {
    ASSERT_TRUE(elsewhere.isValid());
    const QString address = GetParam().make(elsewhere);
    ASSERT_NO_FATAL_FAILURE(WriteFile(QStringLiteral("RUR.HLP"),
                                      "<!DOCTYPE html>\n<html><body><p>Das Bild:</p><img src=\"" +
                                          address.toUtf8() + "\"></body></html>\n"));
    QWidget owner;
    QtHelpViewer viewer;
    QElapsedTimer timer;
    timer.start();
    viewer.ShowContents(&owner, QStringLiteral("RUR.HLP"));
    QTextBrowser& page = *viewer.page();
    page.document()->documentLayout()->documentSize();  // lays the page out, the picture with it
    const QImage shot = page.viewport()->grab().toImage();
    // Slack for a loaded machine: what the bound catches is a read that blocks or never ends.
    EXPECT_LT(timer.elapsed(), 10000) << "F1 kept the game waiting";
    EXPECT_TRUE(page.toPlainText().contains(QStringLiteral("Das Bild:"))) << "the page itself is not shown";
    EXPECT_EQ(RedPixels(shot) > PictureSize.width() * PictureSize.height() / 2, GetParam().drawn);
    viewer.Close();
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, HelpPagePicture,
    ::testing::Values(
        PictureCase{"BesideThePage",
                    [](const QTemporaryDir&) {
                        WriteFile(QStringLiteral("bild.png"), RedPicture());
                        return QStringLiteral("bild.png");
                    },
                    true},
        PictureCase{"InThePageItself",
                    [](const QTemporaryDir&) {
                        return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(RedPicture().toBase64());
                    },
                    true},
        PictureCase{"ElsewhereOnTheDisk",
                    [](const QTemporaryDir& elsewhere) {
                        WriteFile(elsewhere.filePath(QStringLiteral("bild.png")), RedPicture());
                        return elsewhere.filePath(QStringLiteral("bild.png"));
                    },
                    false},
        PictureCase{"ALinkBesideThePageToElsewhere",
                    [](const QTemporaryDir& elsewhere) {
                        WriteFile(elsewhere.filePath(QStringLiteral("bild.png")), RedPicture());
                        EXPECT_TRUE(QFile::link(elsewhere.filePath(QStringLiteral("bild.png")), QStringLiteral("link.png")));
                        return QStringLiteral("link.png");
                    },
                    false},
        PictureCase{"AnEndlessDevice", [](const QTemporaryDir&) { return QStringLiteral("/dev/zero"); }, false},
        PictureCase{"AFifoBesideThePage",
                    [](const QTemporaryDir&) {
                        EXPECT_EQ(::mkfifo("fifo.png", 0600), 0);
                        return QStringLiteral("fifo.png");
                    },
                    false},
        PictureCase{"AHugeSparseFileBesideThePage",
                    [](const QTemporaryDir&) {
                        QFile file(QStringLiteral("gross.png"));
                        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                        file.write(RedPicture());
                        EXPECT_TRUE(file.resize(qint64(4) << 30));
                        return QStringLiteral("gross.png");
                    },
                    false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace duzuverezur
