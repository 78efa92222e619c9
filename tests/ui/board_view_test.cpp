/*
 * Checks what the player sees and can click in the main window: where the board's pictures and
 * counters lie, what left, right and middle clicks on slots and swivels do to the pictures, the
 * move counter and the sound cues, how won and lost rounds end, and the menus. Tests start the
 * window through the shared fixture and act only through clicks and menu items. They then compare
 * the pictures shown, the panels' text, the recorded sounds and the game's counters.
 * ExpectPicturesMatchBoard ties the shown pictures back to the board after each change.
 */
#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>

#include "highscore/highscore_entry.h"
#include "tests/support/main_window_fixture.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace duzuverezur {
namespace {

using testing::MainWindowTest;
using Sounds = std::vector<std::string>;

// Board pictures are found by name: "i" plus a slot code, "d" plus a swivel code.
QString Slot(SlotCode code) { return QStringLiteral("i%1").arg(code); }
QString Swivel(SwivelCode code) { return QStringLiteral("d%1").arg(code); }

class BoardViewTest : public MainWindowTest {
protected:
    // Returns the shown bitmaps in the order of the codes given, so reordering the codes in a
    // comparison states where each picture went.
    std::vector<ScaledBitmap> shownSlots(std::initializer_list<SlotCode> codes) const {
        std::vector<ScaledBitmap> keys;
        for (const SlotCode code : codes) keys.push_back(shown(Slot(code)));
        return keys;
    }
};

// Checks the layout against geometry alone: each slot's side within its cell, the order of cells,
// the swivels on the shared corners, and that no two visible widgets overlap.
TEST_F(BoardViewTest, EverySlotLiesOnItsSideOfItsCellAndEverySwivelOnTheCornerOfTheCellsItJoins) {
    Open();
    const QRect client = mainWindow->centralWidget()->rect();
    EXPECT_EQ(client.size(), QSize(600, 450)) << "the background is drawn for exactly this size";
    const auto rect = [&](const QString& name) { return picture(name).geometry(); };
    const auto centre = [&](const QString& name) { return QRectF(rect(name)).center(); };
    // A cell's area is the union of its four slot rectangles.
    const auto cell = [&](int r, int c) {
        QRect united;
        for (int s = 1; s <= 4; ++s) united |= rect(Slot(MakeSlotCode(r, c, s)));
        return united;
    };
    for (int r = 1; r <= BoardSize; ++r) {
        for (int c = 1; c <= BoardSize; ++c) {
            SCOPED_TRACE(QStringLiteral("cell %1%2").arg(r).arg(c).toStdString());
            const QPointF top = centre(Slot(MakeSlotCode(r, c, 1))), right = centre(Slot(MakeSlotCode(r, c, 2)));
            const QPointF bottom = centre(Slot(MakeSlotCode(r, c, 3))), left = centre(Slot(MakeSlotCode(r, c, 4)));
            // Top lies above both side slots and bottom below them; left and right are checked the
            // same way on x.
            EXPECT_LT(top.y(), std::min(left.y(), right.y()));
            EXPECT_GT(bottom.y(), std::max(left.y(), right.y()));
            EXPECT_LT(left.x(), std::min(top.x(), bottom.x()));
            EXPECT_GT(right.x(), std::max(top.x(), bottom.x()));
            // Only neighbours that exist are compared; the last column and the last row have none
            // to their right or below.
            if (c < BoardSize) {
                EXPECT_LT(cell(r, c).right(), cell(r, c + 1).left()) << "cells of a row out of order";
            }
            if (r < BoardSize) {
                EXPECT_LT(cell(r, c).bottom(), cell(r + 1, c).top()) << "cells of a column out of order";
            }
            for (int s = 1; s <= 4; ++s) EXPECT_EQ(picture(Slot(MakeSlotCode(r, c, s))).tag(), MakeSlotCode(r, c, s));
        }
    }
    for (int r = 1; r <= SwivelRows; ++r) {
        for (int c = 1; c <= SwivelRows; ++c) {
            SCOPED_TRACE(QStringLiteral("swivel %1%2").arg(r).arg(c).toStdString());
            const QRect swivel = rect(Swivel(MakeSwivelCode(r, c)));
            // The corner where the four cells meet, between the two cells across it.
            const QPointF corner = (QRectF(cell(r, c)).bottomRight() + QRectF(cell(r + 1, c + 1)).topLeft()) / 2;
            EXPECT_TRUE(QRectF(swivel).contains(corner));
            EXPECT_EQ(picture(Swivel(MakeSwivelCode(r, c))).tag(), MakeSwivelCode(r, c));
        }
    }
    // Nothing the player sees or clicks overlaps anything else or lies beyond the window's picture.
    QList<const QWidget*> shown;
    // Pictures and panels are gathered into one list; the contains check keeps a widget that is
    // both from being listed twice and so compared with itself.
    for (const Picture* p : mainWindow->centralWidget()->findChildren<Picture*>()) shown << p;
    for (const Panel* p : mainWindow->centralWidget()->findChildren<Panel*>()) {
        if (!shown.contains(p)) shown << p;
    }
    // The background lies under everything, the marks' layer over the board; neither takes clicks.
    shown.removeAll(&picture(QStringLiteral("Image1")));
    shown.removeAll(mainWindow->findChild<QWidget*>(QStringLiteral("boardMarks")));
    // Every pair is checked twice, once in each order, which only repeats the message on failure.
    for (const QWidget* a : shown) {
        EXPECT_TRUE(client.contains(a->geometry())) << a->objectName().toStdString();
        for (const QWidget* b : shown) {
            if (a != b) {
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << a->objectName().toStdString() << " " << b->objectName().toStdString();
            }
        }
    }
}

TEST_F(BoardViewTest, TheCountersCaptionsAndTheLargestScoreFitInTheWindowAboveTheirCounters) {
    Open();
    const QRect client = mainWindow->centralWidget()->rect();
    for (const auto& [labelName, panelName] :
         {std::pair{"Label1", "pzuege"}, std::pair{"Label2", "ppunkte"}, std::pair{"Label3", "pleben"}}) {
        const auto* label = mainWindow->findChild<QLabel*>(QString::fromLatin1(labelName));
        const auto* panel = mainWindow->findChild<Panel*>(QString::fromLatin1(panelName));
        ASSERT_TRUE(label && panel) << labelName;
        // The caption's rectangle is built from the text's own size, not the label's geometry, so
        // the letters themselves must fit.
        const QRect caption(label->pos(), label->fontMetrics().size(Qt::TextSingleLine, label->text()));
        EXPECT_TRUE(client.contains(caption)) << labelName << " runs beyond the window";
        EXPECT_LT(caption.bottom(), panel->geometry().top()) << labelName << " runs into its counter";
    }
    // Inside the counter's double bevel of two pixels a side.
    const auto* panel = mainWindow->findChild<Panel*>(QStringLiteral("ppunkte"));
    // Seven nines must fit: width minus 4 leaves two pixels of bevel on each side.
    EXPECT_LE(QFontMetrics(panel->font()).horizontalAdvance(QStringLiteral("9999999")), panel->width() - 4);
}

TEST_F(BoardViewTest, EveryDealShowsEachSymbolsPictogramAndFallingSwivels) {
    StartRandomGame();
    ExpectPicturesMatchBoard();
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(shown(Swivel(10 * r + c)), shown(QStringLiteral("dir2")));
    EXPECT_EQ(panelText("pzuege"), QStringLiteral("70"));
    EXPECT_EQ(panelText("pleben"), QStringLiteral("5"));
}

// A left click on 212 swaps it with 224, which spends one move and sounds "Change".
TEST_F(BoardViewTest, ALeftClickExchangesTwoFacingPicturesForAMove) {
    StartRandomGame();
    const auto before = shownSlots({212, 224});
    click(Slot(212));
    // Reading the codes in swapped order and getting the old pictures proves the exchange.
    EXPECT_EQ(shownSlots({224, 212}), before);
    EXPECT_EQ(panelText("pzuege"), QStringLiteral("69"));
    EXPECT_EQ(sound.played, Sounds{"Change"});
    ExpectPicturesMatchBoard();
}

// The border slot 111 has no partner, so the click changes no picture, spends no move and sounds
// "Fehler".
TEST_F(BoardViewTest, ALeftClickOnTheBorderMovesNothingAndOnlyComplains) {
    StartRandomGame();
    const auto before = shownSlots({111, 112, 113, 114});
    click(Slot(111));
    EXPECT_EQ(shownSlots({111, 112, 113, 114}), before);
    EXPECT_EQ(panelText("pzuege"), QStringLiteral("70"));
    EXPECT_EQ(sound.played, Sounds{"Fehler"});
}

TEST_F(BoardViewTest, RightClicksTurnACellClockwiseAndFourRestoreIt) {
    StartRandomGame();
    const auto before = shownSlots({331, 332, 333, 334});
    // After one clockwise turn, the pictures formerly at 331, 332, 333 and 334 are read back from
    // 332, 333, 334 and 331.
    click(Slot(333), Qt::RightButton);
    EXPECT_EQ(shownSlots({332, 333, 334, 331}), before);
    // Three more turns, clicked on any slot of the cell, make four in all and restore the cell;
    // turns cost no move, only a "Turn" cue each.
    for (int i = 0; i < 3; ++i) click(Slot(331), Qt::RightButton);
    EXPECT_EQ(shownSlots({331, 332, 333, 334}), before);
    EXPECT_EQ(panelText("pzuege"), QStringLiteral("70"));
    EXPECT_EQ(sound.played, Sounds(4, "Turn"));
}

TEST_F(BoardViewTest, ARightClickOnASwivelShowsTheOtherArmAtOnceForFree) {
    StartRandomGame();
    click(Swivel(22), Qt::RightButton);
    EXPECT_EQ(shown(Swivel(22)), shown(QStringLiteral("dir1")));
    EXPECT_EQ(panelText("pzuege"), QStringLiteral("70"));
    // Flipping an arm sounds both "Change" and "klick" but spends no move.
    EXPECT_EQ(sound.played, (Sounds{"Change", "klick"}));
    click(Swivel(22), Qt::RightButton);
    EXPECT_EQ(shown(Swivel(22)), shown(QStringLiteral("dir2")));
}

TEST_F(BoardViewTest, ASwivelExchangeMovesEightPicturesAndKeepsBothCells) {
    StartRandomGame();
    // After the flip the arm joins cells (2,3) and (3,2), and a left click exchanges those two
    // whole cells.
    click(Swivel(22), Qt::RightButton);  // rising: cells (2,3) and (3,2)
    const auto upper = shownSlots({231, 232, 233, 234});
    const auto lower = shownSlots({321, 322, 323, 324});
    click(Swivel(22));
    EXPECT_EQ(shownSlots({321, 322, 323, 324}), upper);
    EXPECT_EQ(shownSlots({231, 232, 233, 234}), lower);
    EXPECT_EQ(panelText("pzuege"), QStringLiteral("69"));
    ExpectPicturesMatchBoard();
}

// Only the sound is checked; the board must match as before.
TEST_F(BoardViewTest, TheMiddleButtonDoesNothingOnASlotAndOnlySoundsOnASwivel) {
    StartRandomGame();
    click(Slot(212), Qt::MiddleButton);
    EXPECT_TRUE(sound.played.empty());
    click(Swivel(11), Qt::MiddleButton);
    EXPECT_EQ(sound.played, Sounds{"Change"});
    ExpectPicturesMatchBoard();
}

TEST_F(BoardViewTest, ClicksDoNothingBeforeTheFirstGame) {
    Open();
    // Every button on a slot and on a swivel, yet no sound, no picture and a move count of 0.
    for (const auto button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        click(Slot(212), button);
        click(Swivel(22), button);
    }
    EXPECT_TRUE(sound.played.empty());
    EXPECT_TRUE(picture(Slot(212)).isEmpty());
    EXPECT_EQ(panelText("pzuege"), QStringLiteral("0"));
}

TEST_F(BoardViewTest, SoundsOffMeansNoSoundsUntilSwitchedBackOn) {
    StartRandomGame();
    // Triggering the item toggles it, so a second trigger switches the sounds back on.
    menuItem("Soundeffekte1").trigger();
    EXPECT_FALSE(menuItem("Soundeffekte1").isChecked());
    click(Slot(212));
    click(Swivel(11), Qt::RightButton);
    EXPECT_TRUE(sound.played.empty());
    menuItem("Soundeffekte1").trigger();
    click(Slot(111));
    EXPECT_EQ(sound.played, Sounds{"Fehler"});
}

TEST_F(BoardViewTest, AWonRoundsMessageShowsOverTheFinalPositionAndTheNextDealFollowsIt) {
    Open();
    choose("Neu1");
    // A solved deal is broken by one exchange and mended by the same one, so winning costs two
    // moves: 68 left.
    click(Slot(212));  // break two cells of the solved deal …
    sound.played.clear();
    clickThroughMessage(Slot(224), [&](QWidget* box) {  // … and mend them: won
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Information"));
        EXPECT_EQ(panelText("pzuege"), QStringLiteral("68"));
        // 650 + 68 * 25 = 2350, checked while the message still stands over the final position.
        EXPECT_EQ(panelText("ppunkte"), QString::number(650 + 68 * 25));
        ExpectPicturesMatchBoard();
    });
    EXPECT_EQ(sound.played, (Sounds{"Change", "Sieg"}));
    // After the message closes, the next deal restores 70 moves and keeps 5 lives.
    EXPECT_EQ(panelText("pzuege"), QStringLiteral("70"));
    EXPECT_EQ(panelText("pleben"), QStringLiteral("5"));
}

TEST_F(BoardViewTest, TheLastLostRoundLeavesTheBoardAndShowsTheFinalCounters) {
    Open();
    choose("Schwer1");
    choose("Neu1");
    // With a 50-move budget each round spends one move on 212 and 48 on swivel 33, and the 50th
    // click brings up the round's message; five rounds use up all five lives.
    for (int round = 1; round <= 5; ++round) {
        click(Slot(212));
        for (int move = 2; move < 50; ++move) click(Swivel(33));
        clickThroughMessage(Swivel(33));
    }
    EXPECT_FALSE(mainWindow->game().counters().GameRunning);
    EXPECT_EQ(panelText("pzuege"), QStringLiteral("0"));
    EXPECT_EQ(panelText("pleben"), QStringLiteral("0"));
    // 5 * 14 * 100 = 7000, the same score read back from the highscore file below.
    EXPECT_EQ(panelText("ppunkte"), QString::number(5 * 14 * 100));
    EXPECT_EQ(sound.played.back(), "Loose");
    EXPECT_EQ(highscoreDialogs.questions, 1) << "the final score went to the highscore entry";
    HighscoreFile file;
    file.ReadHighscoreFile();
    EXPECT_EQ(NameText(file.table()[0]), "Tester");
    EXPECT_EQ(file.table()[0].Points, 7000);
    ExpectPicturesMatchBoard();
    sound.played.clear();
    // After the game has ended, clicks make no sound.
    click(Slot(213));
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(BoardViewTest, DifficultyItemsMoveTheMarkAndWarnWhileAGameRuns) {
    Open();
    choose("Mittel1");
    EXPECT_TRUE(menuItem("Mittel1").isChecked());
    EXPECT_FALSE(menuItem("Leicht1").isChecked());
    EXPECT_EQ(panelText("pzuege"), QStringLiteral("0"));

    // The difficulty item chosen before a game sets the budget of the next deal: 60 moves here.
    choose("Neu1");
    EXPECT_EQ(panelText("pzuege"), QStringLiteral("60"));
    // Refusing the warning keeps both the old check mark and the running budget.
    choose("Schwer1", QStringLiteral("&Nein"));
    EXPECT_TRUE(menuItem("Mittel1").isChecked());
    EXPECT_FALSE(menuItem("Schwer1").isChecked());
    EXPECT_EQ(mainWindow->game().counters().MoveBudget, 60);

    // Agreeing switches the difficulty and restarts with 50 moves.
    choose("Schwer1", QStringLiteral("&Ja"));
    EXPECT_TRUE(menuItem("Schwer1").isChecked());
    EXPECT_EQ(panelText("pzuege"), QStringLiteral("50"));
}

TEST_F(BoardViewTest, TheMenuBarOffersEveryItemInItsMenuWithItsCaptionShortcutAndAKeyOfItsOwn) {
    Open();
    // The menus as the menu bar shows them, submenus inside their menu: title or item, caption,
    // shortcut.
    const QStringList expected = {
        "&Spiel",
        "  Neu1 &Neu Ctrl+N",
        "  Highscoreanzeigen1 &Highscore anzeigen",
        "  Beenden1 &Beenden Ctrl+Q",
        "&Optionen",
        "  Schwierigkeits&grad",
        "    Leicht1 &Leicht (70 Züge)",
        "    Mittel1 &Mittel (60 Züge)",
        "    Schwer1 &Schwer (50 Züge)",
        "  Soundeffekte1 &Soundeffekte",
        "&Hilfe",
        "  Hilfe2 &Hilfe F1",
        "  Programminfo1 &Programminfo F2",
    };
    QStringList shown;
    // Held in a std::function so that the lambda can call itself for submenus.
    const std::function<void(const QList<QAction*>&, const QString&)> walk = [&](const QList<QAction*>& actions,
                                                                                 const QString& indent) {
        // The set is local to each call, so access keys must be unique only within one menu, not
        // across menus.
        QSet<QChar> keys;
        for (const QAction* action : actions) {
            if (action->isSeparator()) continue;
            const QString caption = action->text();
            const qsizetype amp = caption.indexOf(QLatin1Char('&'));
            // ASSERT inside the lambda only leaves that call; the test goes on with the next menu.
            ASSERT_GE(amp, 0) << caption.toStdString() << " has no key";
            EXPECT_FALSE(keys.contains(caption.at(amp + 1).toLower())) << caption.toStdString() << " shares its key";
            keys.insert(caption.at(amp + 1).toLower());
            if (action->menu()) {
                shown << indent + caption;
                walk(action->menu()->actions(), indent + QStringLiteral("  "));
            } else {
                const QString shortcut = action->shortcut().toString();
                // Items are listed by name, caption and shortcut, the shortcut only when one is
                // set, to match the expected lines.
                shown << indent + action->objectName() + QLatin1Char(' ') + caption +
                             (shortcut.isEmpty() ? QString() : QLatin1Char(' ') + shortcut);
            }
        }
    };
    walk(mainWindow->menuBar()->actions(), QString());
    // Joined into one string, so a failure shows the whole menu tree side by side with the
    // expected one.
    EXPECT_EQ(shown.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
}

}  // namespace
}  // namespace duzuverezur
