/*
 * Checks the layer of marks over the board as the main window's fixture drives it: the target
 * under the pointer or the keyboard cursor, the flash after a refused exchange, and the cells
 * shown as solved. Each test starts the window with Open() or StartRandomGame() and then sends
 * real mouse moves, clicks and key presses. It reads the results back through the layer's
 * target(), flashing() and solvedCells(), the game's board, the sound recorder and the move
 * counter. Some tests also compare grabbed screen images.
 */
#include <QTest>

#include "engine/sound_cues.h"
#include "tests/support/main_window_fixture.h"
#include "ui/board_marks.h"

namespace duzuverezur {
namespace {

using Kind = TargetMark::Kind;

// Helpers shared by the tests below; the window, game and sound recorder come from the main window
// fixture.
class BoardMarksTest : public testing::MainWindowTest {
protected:
    // BoardMarks has no meta-object of its own: found as the widget of its name.
    BoardMarks& marks() const {
        // A cast of a reference throws std::bad_cast if the widget of that name is of another
        // type, so the test fails at once.
        return dynamic_cast<BoardMarks&>(*mainWindow->findChild<QWidget*>(QStringLiteral("boardMarks")));
    }
    QWindow* window() const { return mainWindow->windowHandle(); }
    // QTest::mouseMove on a QWindow takes window coordinates, so widget-local points are mapped up
    // to the main window first.
    QPoint inWindow(const QWidget& widget, QPoint at) const { return widget.mapTo(mainWindow.get(), at); }
    // The pointer over the middle of a board picture, or over the wall right of the board.
    void pointAt(const QString& name) { QTest::mouseMove(window(), inWindow(picture(name), QPoint(15, 15))); }
    void pointAway() { QTest::mouseMove(window(), inWindow(*mainWindow->centralWidget(), QPoint(560, 300))); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(mainWindow.get(), key, modifiers);
    }
    // Converting to one fixed format lets pixel() reads and image equality compare like with like
    // between shots.
    QImage shot() const { return mainWindow->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Counts the differing pixels in the rectangle, both edges included; a 9 by 9 rectangle holds
    // 81 pixels.
    static int Differing(const QImage& a, const QImage& b, const QRect& rect) {
        int differing = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
        return differing;
    }
};

// Slot targets pair facing slots across a cell border, while a slot on the outer border stands
// alone and a swivel's target depends on the board.
TEST_F(BoardMarksTest, ThePointerMarksWhatALeftClickThereWouldExchange) {
    StartRandomGame();
    const struct {
        const char* picture;
        TargetMark expected;
    } cases[] = {
        {"i212", SlotTarget(212)},
        {"i224", SlotTarget(224)},
        {"i111", SlotTarget(111)},
        {"i442", SlotTarget(442)},
        {"d22", SwivelTarget(mainWindow->game().board(), 22)},
    };
    // Slot 212 pairs with 224, as a left click there exchanges those two pictures.
    EXPECT_EQ(SlotTarget(212).kind, Kind::SlotPair);
    EXPECT_EQ(SlotTarget(212).partner, 224);
    EXPECT_EQ(SlotTarget(111).kind, Kind::LoneSlot);
    EXPECT_EQ(SlotTarget(442).kind, Kind::LoneSlot);
    // Each case moves the pointer afresh, so the target must follow the pointer and not keep an
    // earlier one.
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        pointAt(QString::fromLatin1(name));
        EXPECT_EQ(marks().target(), expected);
    }
    pointAway();
    // With the pointer off the board, no target is kept.
    EXPECT_EQ(marks().target().kind, Kind::None);
}

TEST_F(BoardMarksTest, ASwivelsMarkFollowsItsArm) {
    StartRandomGame();
    // After a deal every arm runs from upper left to lower right.
    pointAt(QStringLiteral("d12"));
    EXPECT_EQ(marks().target().cells, (std::array{CellPosition{1, 2}, CellPosition{2, 3}}));
    // The right click flips the arm, and the mark follows at once: (1,2)-(2,3) becomes
    // (1,3)-(2,2).
    click(QStringLiteral("d12"), Qt::RightButton);
    EXPECT_EQ(marks().target().cells, (std::array{CellPosition{1, 3}, CellPosition{2, 2}}));
}

// Proves that the outline is drawn on its own layer: it changes the lattice pixels, leaves a far
// picture alone and disappears without a trace.
TEST_F(BoardMarksTest, TheMarkLiesOverThePicturesAndLeavesThemAsTheyWere) {
    StartRandomGame();
    pointAway();
    const QImage before = shot();
    pointAt(QStringLiteral("i212"));
    const QImage marked = shot();
    // The outline runs along the lattice round the two triangles, beside the pictures.
    const QRect lattice(91, 141, 9, 9);  // on the diagonal of cell (2,1), between two of its pictures
    // More than 40 of the 81 lattice pixels must change, so a stray pixel or two cannot pass for
    // the outline.
    EXPECT_GT(Differing(before, marked, lattice), 40);
    EXPECT_EQ(Differing(before, marked, picture(QStringLiteral("i311")).geometry()), 0) << "a cell not marked";
    pointAway();
    // Whole-image equality: moving away must restore every pixel, not just the marked area.
    EXPECT_EQ(shot(), before);
}

TEST_F(BoardMarksTest, NoMarkWithoutARunningGameOrWhileABoxIsOpen) {
    Open();
    pointAt(QStringLiteral("i212"));
    EXPECT_EQ(marks().target().kind, Kind::None) << "before the first game";
    choose("Neu1");
    click(QStringLiteral("i212"));  // breaks two cells of the solved deal …
    pointAt(QStringLiteral("i224"));
    ASSERT_EQ(marks().target().kind, Kind::SlotPair);
    // Starting at true makes the test fail if the callback never runs while the message is open.
    bool markedWhileOpen = true;
    // … and mends them: the round is won, and its message blocks the window.
    clickThroughMessage(QStringLiteral("i224"),
                        [&](QWidget*) { markedWhileOpen = marks().target().kind != Kind::None; });
    EXPECT_FALSE(markedWhileOpen);
}

// With the sound effects switched off, a refused exchange must still show; the lone border slot
// 111 is refused.
TEST_F(BoardMarksTest, ARefusedExchangeFlashesAlsoWithoutSound) {
    StartRandomGame();
    menuItem("Soundeffekte1").trigger();
    click(QStringLiteral("i111"));
    EXPECT_TRUE(marks().flashing());
    // The flash must end by itself within 3000 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !marks().flashing(); }, 3000)) << "the flash never ends";
    // A successful exchange starts no flash.
    click(QStringLiteral("i212"));
    EXPECT_FALSE(marks().flashing()) << "an exchange that was made";
}

TEST_F(BoardMarksTest, SolvedCellsAreMarkedAfterEveryDealAndMove) {
    Open();
    EXPECT_TRUE(marks().solvedCells().none()) << "the empty board before the first game";
    choose("Neu1");  // the test's deals come out solved
    EXPECT_TRUE(marks().solvedCells().all());
    click(QStringLiteral("i212"));
    // The 16 cells are indexed row by row, so bits 4 and 5 are the two cells the exchange at 212
    // broke.
    std::bitset<16> broken;
    broken.set().reset(4).reset(5);  // cells (2,1) and (2,2)
    EXPECT_EQ(marks().solvedCells(), broken);
    bool whileOpen = false;
    // Read inside the callback, the marks already show the won position before the next deal
    // replaces it.
    clickThroughMessage(QStringLiteral("i224"), [&](QWidget*) { whileOpen = marks().solvedCells().all(); });
    EXPECT_TRUE(whileOpen) << "the won position shows every cell solved behind the message";
}

TEST_F(BoardMarksTest, SolvedMarksFollowARandomBoard) {
    StartRandomGame();
    EXPECT_EQ(marks().solvedCells(), SolvedCells(mainWindow->game().board()));
    // A right click then a left click turns a cell or flips an arm, then exchanges, so the solved
    // cells change on each pass.
    for (const char* name : {"i212", "i333", "d22"}) {
        click(QString::fromLatin1(name), Qt::RightButton);
        click(QString::fromLatin1(name));
        EXPECT_EQ(marks().solvedCells(), SolvedCells(mainWindow->game().board())) << name;
    }
}

TEST_F(BoardMarksTest, TheKeyboardCursorWalksTheBoardAndActsAsTheMouseButtonsDo) {
    StartRandomGame();
    pointAway();
    // The first key only shows the cursor, at slot 112.
    key(Qt::Key_Down);  // shows the cursor where it starts, on the top left cell's right slot
    EXPECT_EQ(marks().target(), SlotTarget(112));
    EXPECT_EQ(mainWindow->focusWidget(), &picture(QStringLiteral("i112"))) << "the cursor has the focus";
    // Two presses of Down walk the cursor from 112 to 211, and the focus moves with it.
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(marks().target(), SlotTarget(211));
    EXPECT_EQ(mainWindow->focusWidget(), &picture(QStringLiteral("i211")));

    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::string_view cue;
        const char* movesLeft;
    } acts[] = {
        {Qt::Key_Return, Qt::NoModifier, CueChange, "69"},    {Qt::Key_Space, Qt::NoModifier, CueChange, "68"},
        {Qt::Key_Enter, Qt::KeypadModifier, CueChange, "67"}, {Qt::Key_Return, Qt::ShiftModifier, CueTurn, "67"},
        {Qt::Key_Space, Qt::ShiftModifier, CueTurn, "67"},    {Qt::Key_R, Qt::NoModifier, CueTurn, "67"},
    };
    // Return, Space and keypad Enter each exchange and spend a move (69, 68, 67); with Shift, or
    // R, they turn the cell for free, so the count stays at 67.
    for (const auto& act : acts) {
        SCOPED_TRACE(QKeySequence(act.key | act.modifiers).toString().toStdString());
        // Cleared before each key, so exactly one cue is expected per action.
        sound.played.clear();
        key(act.key, act.modifiers);
        EXPECT_EQ(sound.played, std::vector<std::string>{std::string(act.cue)});
        EXPECT_EQ(panelText("pzuege"), QString::fromLatin1(act.movesLeft));
    }
    // Tab moves the cursor from slots to swivels, starting at swivel 11; Return there exchanges
    // for a move (66).
    key(Qt::Key_Tab);
    EXPECT_EQ(marks().target(), SwivelTarget(mainWindow->game().board(), 11));
    sound.played.clear();
    key(Qt::Key_Return);
    EXPECT_EQ(sound.played, std::vector<std::string>{std::string(CueChange)});
    EXPECT_EQ(panelText("pzuege"), QStringLiteral("66"));

    // The mouse takes over: the cursor hides and the pointer's target shows.
    pointAt(QStringLiteral("i442"));
    EXPECT_EQ(marks().target(), SlotTarget(442));
}

// Before a game the keys do nothing; once a game runs, the first key only shows the cursor, even
// Return.
TEST_F(BoardMarksTest, TheFirstKeyOnlyShowsTheCursorAndKeysDoNothingWithoutAGame) {
    Open();
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_TRUE(sound.played.empty());
    EXPECT_EQ(marks().target().kind, Kind::None);
    choose("Neu1");
    sound.played.clear();
    pointAway();
    key(Qt::Key_Return);  // shows the cursor and makes no move yet
    EXPECT_TRUE(sound.played.empty());
    EXPECT_EQ(marks().target(), SlotTarget(112));
    // Still 70: showing the cursor spent no move.
    EXPECT_EQ(panelText("pzuege"), QStringLiteral("70"));
}

}  // namespace
}  // namespace duzuverezur
