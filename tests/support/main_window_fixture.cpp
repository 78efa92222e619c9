/*
 * Builds a MainWindow for tests, wires it to the fakes the fixture holds and drives it the way a
 * player would. SetUp leaves the working directory without a highscore file. Show then builds the
 * window from the fixture's fields, so a test that swaps the random source or the dialogs must do
 * so before Show or Open. Open, choose and clickThroughMessage arm WhenModalOpens before the
 * action that opens a box, because that action blocks in the box's own loop until the box is
 * answered. The lookups by object name throw or fail when the child is missing.
 */
#include "tests/support/main_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTest>

namespace duzuverezur::testing {

int MismatchesOverBackground(const QImage& shot, QPoint origin, const QImage& rendering, const QImage& background) {
    // The key colour is the rendering's lower-left pixel. Any rendering pixel of that colour
    // expects the background's pixel at the same shot position, so a magenta corner on a sprite
    // makes all of its magenta count as transparent.
    const QRgb key = rendering.pixel(0, rendering.height() - 1);
    int mismatches = 0;
    for (int y = 0; y < rendering.height(); ++y)
        for (int x = 0; x < rendering.width(); ++x) {
            const QPoint at = origin + QPoint(x, y);
            const QRgb wanted = rendering.pixel(x, y) == key ? background.pixel(at) : rendering.pixel(x, y);
            mismatches += shot.pixel(at) != wanted;
        }
    return mismatches;
}

void MainWindowTest::SetUp() {
    // Every window starts in a working directory without a highscore file.
    QFile::remove(QStringLiteral("Highscore.hsf"));
    // Made only after the file is removed, so each test's highscore object starts in a directory
    // without the file.
    highscores = std::make_unique<HighscoreFile>();
}

void MainWindowTest::TearDown() {
    // The window goes first, while the fakes it was built on still exist; qWait(0) then runs
    // queued events and deferred deletions before the next test.
    mainWindow.reset();
    QTest::qWait(0);
}

void MainWindowTest::Open() {
    bool infoShown = false;
    // Armed before Show, because the dialog opens while the window starts; any modal box is
    // closed, but only one titled Programminfo counts.
    WhenModalOpens([&](QWidget* dialog) {
        infoShown = dialog->windowTitle() == QStringLiteral("Programminfo");
        dialog->close();
    });
    Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return infoShown; }, 3000)) << "the information dialog did not open";
    QTest::qWait(0);
}

void MainWindowTest::Show() {
    // The window receives the fixture's services once, here; changing random or dialogs afterwards
    // does not reach it.
    mainWindow = std::make_unique<MainWindow>(
        MainWindowServices{*random, sound, helpViewer, *highscores, *dialogs, seedClock});
    mainWindow->show();
}

void MainWindowTest::StartRandomGame() {
    // A fixed seed gives the same random deal on every run, and random switches from solvedDeals
    // to it before Open builds the window.
    seededRandom.Seed(20261216);
    random = &seededRandom;
    Open();
    choose("Neu1");
    // Drops the cues of opening and dealing, so a test sees only the sounds of its own moves.
    sound.played.clear();
}

Picture& MainWindowTest::picture(const QString& name) const {
    auto* found = mainWindow->findChild<Picture*>(name);
    if (!found) {
        throw std::runtime_error("no picture " + name.toStdString());
    }
    return *found;
}

QString MainWindowTest::panelText(const char* name) const {
    return mainWindow->findChild<Panel*>(QString::fromLatin1(name))->text();
}

QAction& MainWindowTest::menuItem(const char* name) const {
    auto* item = mainWindow->findChild<QAction*>(QString::fromLatin1(name));
    if (!item) {
        throw std::runtime_error(std::string("no menu item ") + name);
    }
    return *item;
}

void MainWindowTest::choose(const char* item, const QString& answer) {
    if (!answer.isEmpty()) {
        // The answer is given from the event loop while trigger() is still inside the box's own
        // loop.
        WhenModalOpens([answer](QWidget* box) { ClickButton(box, answer); });
    }
    menuItem(item).trigger();
}

void MainWindowTest::press(QKeyCombination keys, QWidget* target) {
    // Offscreen, the window is not activated again by itself after a modal box.
    mainWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow.get()));
    QTest::keyClick(target ? target : mainWindow.get(), keys.key(), keys.keyboardModifiers());
}

void MainWindowTest::click(const QString& pictureName, Qt::MouseButton button) {
    // (15, 15) is the point inside the picture that is clicked.
    QTest::mouseClick(&picture(pictureName), button, Qt::NoModifier, QPoint(15, 15));
}

void MainWindowTest::clickThroughMessage(const QString& pictureName, std::function<void(QWidget*)> whileOpen) {
    bool answered = false;
    // Set only when a box opens before the check below; the click blocks in the box's loop, so the
    // flag is already true when click returns.
    WhenModalOpens([&](QWidget* box) {
        if (whileOpen) whileOpen(box);
        ClickButton(box, QStringLiteral("OK"));
        answered = true;
    });
    click(pictureName);
    EXPECT_TRUE(answered) << "no message after the click on " << pictureName.toStdString();
}

// Checks all 64 slots (4 rows × 4 columns × 4 sides) against the s<symbol> pictogram and all 9
// swivels against dir1 or dir2.
void MainWindowTest::ExpectPicturesMatchBoard() const {
    const Board& board = mainWindow->game().board();
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            for (int s = 1; s <= 4; ++s) {
                const SlotCode code = MakeSlotCode(r, c, s);
                EXPECT_EQ(shown(QStringLiteral("i%1").arg(code)), symbolPicture(board.Symbols[r][c][s])) << code;
            }
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) {
            const QString arm =
                board.Diagonals[r][c] == DiagonalRising ? QStringLiteral("dir1") : QStringLiteral("dir2");
            EXPECT_EQ(shown(QStringLiteral("d%1").arg(MakeSwivelCode(r, c))), shown(arm)) << r << c;
        }
}

}  // namespace duzuverezur::testing
