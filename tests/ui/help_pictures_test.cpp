// The help's pictures, on a screen of device pixel ratio 2 (this binary runs with
// QT_SCALE_FACTOR=2): every picture the page shows is built in at its size and at twice that, and
// the help window draws the rendering for twice the size, not the picture doubled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <cstdlib>

#include "ui/qt_help_viewer.h"

namespace duzuverezur {
namespace {

constexpr int Ratio = 2;

// Each picture of a page, by the place of its character in the text and the name it is shown by.
QList<std::pair<int, QString>> Pictures(const QTextDocument& document) {
    QList<std::pair<int, QString>> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isImageFormat()) {
                for (int i = 0; i < fragment.length(); ++i) {
                    pictures.append({fragment.position() + i, fragment.charFormat().toImageFormat().name()});
                }
            }
        }
    }
    return pictures;
}

// The resource a picture's name refers to ("qrc:/help/cell.png" is ":/help/cell.png").
QString Resource(const QString& name) {
    const QUrl url(name);
    return url.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + url.path() : name;
}

QString TwiceTheSize(const QString& resource) {
    return QString(resource).insert(resource.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
}

TEST(HelpPictures, EveryPictureThePageShowsIsBuiltInAtItsSizeAndAtTwiceThat) {
    QFile file(QStringLiteral(DUZUVEREZUR_HELP_SOURCE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QTextDocument page;
    page.setHtml(QString::fromUtf8(file.readAll()));
    QSet<QString> shown;
    for (const auto& [position, name] : Pictures(page)) shown.insert(Resource(name));
    ASSERT_FALSE(shown.isEmpty()) << "the help shows no pictures";

    QSet<QString> builtIn;
    for (const QString& png : QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.png")})) {
        if (!png.contains(QLatin1Char('@'))) builtIn.insert(QStringLiteral(":/help/") + png);
    }
    EXPECT_EQ(shown, builtIn) << "a picture is shown but not built in, or built in but never shown";
    for (const QString& resource : shown) {
        SCOPED_TRACE(resource.toStdString());
        const QImage picture(resource);
        ASSERT_FALSE(picture.isNull());
        EXPECT_FALSE(picture.size().isEmpty());
        EXPECT_EQ(QImage(TwiceTheSize(resource)).size(), picture.size() * 2);
    }
}

// The share of pixels of `expected` that differ in `shot` at `at`, in device pixels.
double Mismatch(const QImage& shot, const QImage& expected, QPoint at) {
    qint64 differing = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = shot.pixel(at.x() + x, at.y() + y);
            const QRgb b = expected.pixel(x, y);
            const int distance =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            if (distance > 8) ++differing;
        }
    }
    return double(differing) / (qint64(expected.width()) * expected.height());
}

TEST(HelpPictures, TheWindowDrawsEachFromItsRenderingAtTwiceTheSize) {
    ASSERT_EQ(qApp->devicePixelRatio(), Ratio) << "run this test on a screen of device pixel ratio 2";
    QWidget owner;
    owner.show();
    QtHelpViewer viewer;
    viewer.ShowContents(&owner, QStringLiteral("RUR.HLP"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer.window()));
    QTextBrowser& page = *viewer.page();
    const auto pictures = Pictures(*page.document());
    ASSERT_FALSE(pictures.isEmpty());
    for (const auto& [position, name] : pictures) {
        SCOPED_TRACE(name.toStdString());
        QTextCursor cursor(page.document());
        cursor.setPosition(position);
        page.setTextCursor(cursor);
        page.ensureCursorVisible();
        // The picture as the page's background shows it through: the rendering for this screen.
        QImage expected(TwiceTheSize(Resource(name)));
        ASSERT_FALSE(expected.isNull());
        expected = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        expected.setDevicePixelRatio(1);  // compared pixel for pixel
        QImage flat(expected.size(), QImage::Format_RGB32);
        flat.fill(page.palette().base().color());
        QPainter(&flat).drawImage(0, 0, expected);
        const QImage shot = page.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shot.devicePixelRatio(), Ratio);
        // Where the picture lies, within a pixel or two of its line's start and top.
        const QPoint at = page.cursorRect(cursor).topLeft() * Ratio;
        double best = 1;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const QRect placed(at + QPoint(dx, dy), flat.size());
                if (shot.rect().contains(placed)) best = std::min(best, Mismatch(shot, flat, placed.topLeft()));
            }
        }
        EXPECT_LT(best, 0.01) << "the window does not show the rendering at twice the size";
    }
}

}  // namespace
}  // namespace duzuverezur
