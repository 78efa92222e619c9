// The flat buttons of the two dialogs as the pointer passes over them: a bevel that shows on
// the background, and a caption that stays readable; and from the keyboard: the focus by Tab,
// Space to press, and an outline that shows the focus and changes nothing else.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <tuple>
#include <vector>

#include "highscore/highscore_dialog.h"
#include "highscore/highscore_file.h"
#include "platform/flat_button.h"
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

bool Near(const QColor& c, const QColor& colour, int tolerance = 40) {
    return std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
               std::abs(c.blue() - colour.blue()) <=
           tolerance;
}

// How many pixels inside the rectangle, off its edges, are within `tolerance` of the colour.
int PixelsOfColour(const QImage& image, const QRect& r, const QColor& colour, int tolerance = 40) {
    int count = 0;
    for (int y = r.top() + 2; y < r.bottom() - 1; ++y) {
        for (int x = r.left() + 2; x < r.right() - 1; ++x) {
            if (Near(image.pixelColor(x, y), colour, tolerance)) {
                ++count;
            }
        }
    }
    return count;
}

std::vector<QPoint> DifferingPixels(const QImage& a, const QImage& b) {
    std::vector<QPoint> differing;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                differing.emplace_back(x, y);
            }
        }
    }
    return differing;
}

// The dialog as shown with the pointer away from its button and over it. grab() paints the
// button as it stands, so it needs only the hover state to have changed.
struct Look {
    QImage plain;
    QImage hovered;
};

Look LookAt(QWidget& dialog, QToolButton& button) {
    const QRect area(button.mapTo(&dialog, QPoint(0, 0)), button.size());
    Look look;
    QTest::mouseMove(&dialog, area.bottomRight() + QPoint(30, 30));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !button.underMouse(); }, 10000));
    look.plain = dialog.grab().toImage();
    QTest::mouseMove(&button, button.rect().center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return button.underMouse(); }, 10000));
    look.hovered = dialog.grab().toImage();
    return look;
}

void ExpectVisibleHoverAndReadableCaption(QWidget& dialog, const QColor& caption) {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* button = dialog.findChild<QToolButton*>(QStringLiteral("SpeedButton1"));
    ASSERT_TRUE(button);
    const QRect area(button->mapTo(&dialog, QPoint(0, 0)), button->size());

    const auto [plain, hovered] = LookAt(dialog, *button);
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

// The dialog opens with its button focused, and the focus shows as pixels of the caption's
// colour inside the button, off its edge, with the pointer away and over it alike. Without the
// focus, the pointer adds the bevel on the edge and nothing else, as it always did.
void ExpectVisibleFocusThatChangesNothingElse(QWidget& dialog, const QColor& caption) {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* button = dialog.findChild<QToolButton*>(QStringLiteral("SpeedButton1"));
    ASSERT_TRUE(button);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == button; }, 10000))
        << "the dialog does not open with its button focused";
    const QRect area(button->mapTo(&dialog, QPoint(0, 0)), button->size());
    const QRect inside = area.adjusted(1, 1, -1, -1);

    const Look focused = LookAt(dialog, *button);
    button->clearFocus();
    ASSERT_FALSE(button->hasFocus());
    const Look unfocused = LookAt(dialog, *button);
    const QString keep = qEnvironmentVariable("FLAT_BUTTON_IMAGES");  // a directory to look at them in
    if (!keep.isEmpty()) {
        focused.plain.copy(area).save(keep + QLatin1Char('/') + dialog.objectName() + QStringLiteral("-focused.png"));
        focused.hovered.copy(area).save(keep + QLatin1Char('/') + dialog.objectName() +
                                        QStringLiteral("-focused-hovered.png"));
    }

    for (const auto& [state, withFocus, without] : {std::tuple{"pointer away", focused.plain, unfocused.plain},
                                                    std::tuple{"pointer over", focused.hovered, unfocused.hovered}}) {
        SCOPED_TRACE(state);
        const std::vector<QPoint> outline = DifferingPixels(withFocus, without);
        EXPECT_GE(outline.size(), 30u) << "the focus does not show";
        int astray = 0;
        int offColour = 0;
        for (const QPoint& p : outline) {
            astray += !inside.contains(p);
            offColour += !Near(withFocus.pixelColor(p), caption);
        }
        EXPECT_EQ(astray, 0) << "the focus changes the bevel or what lies outside the button";
        EXPECT_EQ(offColour, 0) << "the focus shows in another colour than the caption's";
    }
    int inChanged = 0;
    for (const QPoint& p : DifferingPixels(unfocused.plain, unfocused.hovered)) {
        inChanged += !area.contains(p) || inside.contains(p);
    }
    EXPECT_EQ(inChanged, 0) << "without the focus, the pointer changes more than the bevel";
}

class FlatButtons : public ::testing::Test {
protected:
    // The highscore dialog over a fresh default file.
    HighscoreDialog& highscoreDialog() {
        QFile::remove(QStringLiteral("Highscore.hsf"));
        highscores_.EnsureHighscoreFile();
        highscoreDialog_ = std::make_unique<HighscoreDialog>(highscores_);
        return *highscoreDialog_;
    }

private:
    HighscoreFile highscores_;
    std::unique_ptr<HighscoreDialog> highscoreDialog_;
};

TEST_F(FlatButtons, TheInformationDialogsOkShowsItsFocusInItsCaptionsColourAndNothingElseChanges) {
    InfoDialog dialog;
    ExpectVisibleFocusThatChangesNothingElse(dialog, QColor(0, 255, 0));
}

TEST_F(FlatButtons, TheHighscoreDialogsCloseButtonShowsItsFocusInItsCaptionsColourAndNothingElseChanges) {
    ExpectVisibleFocusThatChangesNothingElse(highscoreDialog(), Qt::white);
}

TEST_F(FlatButtons, TakeTheFocusByTabNotByAClickAndSpacePressesTheFocusedOne) {
    QWidget window;
    FlatButton first(&window, QStringLiteral("first"), QStringLiteral("Eins"));
    FlatButton second(&window, QStringLiteral("second"), QStringLiteral("Zwei"));
    first.setGeometry(0, 0, 80, 25);
    second.setGeometry(100, 0, 80, 25);
    window.resize(200, 40);
    QSignalSpy firstClicks(&first, &QToolButton::clicked);
    QSignalSpy secondClicks(&second, &QToolButton::clicked);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first.setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), &first) << "a flat button takes no focus";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &second) << "Tab does not move on to the next button";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(secondClicks.count(), 1) << "Space does not press the focused button";
    EXPECT_EQ(firstClicks.count(), 0);

    QTest::mouseClick(&first, Qt::LeftButton);
    EXPECT_EQ(firstClicks.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), &second) << "a click takes the focus, and with it the outline";
}

TEST_F(FlatButtons, TheInformationDialogsOkShowsABevelOnBlackAndStaysReadable) {
    InfoDialog dialog;
    ExpectVisibleHoverAndReadableCaption(dialog, QColor(0, 255, 0));
}

TEST_F(FlatButtons, TheHighscoreDialogsCloseButtonShowsABevelOnThePictureAndStaysReadable) {
    ExpectVisibleHoverAndReadableCaption(highscoreDialog(), Qt::white);
}

}  // namespace
}  // namespace duzuverezur
