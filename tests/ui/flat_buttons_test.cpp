// The flat buttons of the two dialogs as the pointer passes over them: a bevel that shows on
// the background, and a caption that stays readable.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTest>
#include <QToolButton>

#include "highscore/highscore_dialog.h"
#include "highscore/highscore_file.h"
#include "ui/info_dialog.h"

namespace duzuverezur {
namespace {

int Lightness(QRgb pixel) { return qGray(pixel); }

// The mean lightness of one edge of the rectangle, one pixel wide.
int EdgeLightness(const QImage& image, const QRect& r, bool topLeft) {
    int sum = 0;
    int count = 0;
    for (int x = r.left(); x <= r.right(); ++x) {
        sum += Lightness(image.pixel(x, topLeft ? r.top() : r.bottom()));
        ++count;
    }
    for (int y = r.top(); y <= r.bottom(); ++y) {
        sum += Lightness(image.pixel(topLeft ? r.left() : r.right(), y));
        ++count;
    }
    return sum / count;
}

// How many pixels inside the rectangle, off its edges, are within `tolerance` of the colour.
int PixelsOfColour(const QImage& image, const QRect& r, const QColor& colour, int tolerance = 40) {
    int count = 0;
    for (int y = r.top() + 2; y < r.bottom() - 1; ++y) {
        for (int x = r.left() + 2; x < r.right() - 1; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <=
                tolerance) {
                ++count;
            }
        }
    }
    return count;
}

void ExpectVisibleHoverAndReadableCaption(QWidget& dialog, const QColor& caption) {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* button = dialog.findChild<QToolButton*>(QStringLiteral("SpeedButton1"));
    ASSERT_TRUE(button);
    const QRect area(button->mapTo(&dialog, QPoint(0, 0)), button->size());

    // grab() paints the button as it stands, so it needs only the hover state to have changed.
    QTest::mouseMove(&dialog, area.bottomRight() + QPoint(30, 30));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !button->underMouse(); }, 10000));
    const QImage plain = dialog.grab().toImage();
    QTest::mouseMove(button, button->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return button->underMouse(); }, 10000));
    const QImage hovered = dialog.grab().toImage();
    const QString keep = qEnvironmentVariable("FLAT_BUTTON_IMAGES");  // a directory to look at them in
    if (!keep.isEmpty()) {
        plain.copy(area).save(keep + QLatin1Char('/') + dialog.objectName() + QStringLiteral("-plain.png"));
        hovered.copy(area).save(keep + QLatin1Char('/') + dialog.objectName() + QStringLiteral("-hovered.png"));
    }

    for (const bool topLeft : {true, false}) {
        EXPECT_GE(std::abs(EdgeLightness(hovered, area, topLeft) - EdgeLightness(plain, area, topLeft)), 50)
            << (topLeft ? "the top and left" : "the bottom and right") << " edge of the bevel does not show";
    }
    // The caption is as much of its colour as before: no less (covered) and no more (a fill
    // near its colour all round it, in which the letters disappear).
    const int captionPixels = PixelsOfColour(plain, area, caption);
    ASSERT_GT(captionPixels, 20) << "no caption in its colour";
    const int hoveredCaptionPixels = PixelsOfColour(hovered, area, caption);
    EXPECT_GE(hoveredCaptionPixels, captionPixels * 9 / 10) << "under the pointer the caption is covered";
    EXPECT_LE(hoveredCaptionPixels, captionPixels * 11 / 10)
        << "under the pointer the button fills near the caption's colour";
}

TEST(FlatButtons, TheInformationDialogsOkShowsABevelOnBlackAndStaysReadable) {
    InfoDialog dialog;
    ExpectVisibleHoverAndReadableCaption(dialog, QColor(0, 255, 0));
}

TEST(FlatButtons, TheHighscoreDialogsCloseButtonShowsABevelOnThePictureAndStaysReadable) {
    QFile::remove(QStringLiteral("Highscore.hsf"));
    HighscoreFile highscores;
    highscores.EnsureHighscoreFile();
    HighscoreDialog dialog(highscores);
    ExpectVisibleHoverAndReadableCaption(dialog, Qt::white);
}

}  // namespace
}  // namespace duzuverezur
