#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

#include "highscore/highscore_entry.h"
#include "tests/support/main_window_fixture.h"
#include "ui/board_layout.h"

namespace duzuverezur {
namespace {

using testing::MainWindowTest;
using Sounds = std::vector<std::string>;

QString Slot(SlotCode code) { return QStringLiteral("i%1").arg(code); }
QString Swivel(SwivelCode code) { return QStringLiteral("d%1").arg(code); }

class BoardViewTest : public MainWindowTest {
protected:
    // Starts a game on a random deal, so that neighbouring slots differ.
    void StartRandomGame() {
        seededRandom.Seed(20261216);
        random = &seededRandom;
        Open();
        choose("Neu1");
        sound.played.clear();
    }

    std::vector<qint64> shownSlots(std::initializer_list<SlotCode> codes) const {
        std::vector<qint64> keys;
        for (const SlotCode code : codes) keys.push_back(shown(Slot(code)));
        return keys;
    }
};

TEST_F(BoardViewTest, ThePicturesLieWhereTheLayoutPutsThem) {
    Open();
    EXPECT_EQ(mainWindow->centralWidget()->size(), QSize(600, 450));
    EXPECT_EQ(picture(Slot(111)).geometry(), QRect(56, 26, 30, 30));
    EXPECT_EQ(picture(Slot(311)).geometry(), QRect(56, 224, 30, 30));
    EXPECT_EQ(picture(Slot(143)).geometry(), QRect(358, 90, 30, 31));
    EXPECT_EQ(picture(Slot(444)).geometry(), QRect(328, 360, 30, 30));
    EXPECT_EQ(picture(Slot(232)).geometry(), QRect(290, 160, 30, 30));
    EXPECT_EQ(picture(Swivel(11)).geometry(), QRect(95, 100, 50, 50));
    EXPECT_EQ(picture(Swivel(23)).geometry(), QRect(295, 200, 50, 50));
    EXPECT_EQ(picture(Swivel(33)).geometry(), QRect(295, 300, 50, 50));
    EXPECT_EQ(picture(Slot(212)).tag(), 212);
    EXPECT_EQ(picture(Swivel(32)).tag(), 32);
    const auto* pzuege = mainWindow->findChild<Panel*>(QStringLiteral("pzuege"));
    EXPECT_EQ(pzuege->geometry(), QRect(512, 16, 73, 25));
    EXPECT_EQ(mainWindow->findChild<Panel*>(QStringLiteral("pleben"))->geometry(), QRect(512, 96, 73, 25));
    // No two board pictures overlap.
    const auto pictures = mainWindow->centralWidget()->findChildren<Picture*>();
    for (const Picture* a : pictures) {
        for (const Picture* b : pictures) {
            if (a != b && a != &picture(QStringLiteral("Image1")) && b != &picture(QStringLiteral("Image1"))) {
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << a->objectName().toStdString() << " " << b->objectName().toStdString();
            }
        }
    }
}

TEST_F(BoardViewTest, TheCountersCaptionsFitTheirBoxes) {
    Open();
    for (const char* name : {"Label1", "Label2", "Label3"}) {
        const auto* label = mainWindow->findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), 600 - 512) << name;
        EXPECT_LE(label->fontMetrics().height(), 14) << name;
    }
    const auto* panel = mainWindow->findChild<Panel*>(QStringLiteral("ppunkte"));
    EXPECT_LE(QFontMetrics(panel->font()).horizontalAdvance(QStringLiteral("9999999")), 73 - 4);
}

TEST_F(BoardViewTest, EveryDealShowsEachSymbolsPictogramAndFallingSwivels) {
    StartRandomGame();
    ExpectPicturesMatchBoard();
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(shown(Swivel(10 * r + c)), shown(QStringLiteral("dir2")));
    EXPECT_EQ(panelText("pzuege"), QStringLiteral("70"));
    EXPECT_EQ(panelText("pleben"), QStringLiteral("5"));
}

TEST_F(BoardViewTest, ALeftClickExchangesTwoFacingPicturesForAMove) {
    StartRandomGame();
    const auto before = shownSlots({212, 224});
    click(Slot(212));
    EXPECT_EQ(shownSlots({224, 212}), before);
    EXPECT_EQ(panelText("pzuege"), QStringLiteral("69"));
    EXPECT_EQ(sound.played, Sounds{"Change"});
    ExpectPicturesMatchBoard();
}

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
    click(Slot(333), Qt::RightButton);
    EXPECT_EQ(shownSlots({332, 333, 334, 331}), before);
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
    EXPECT_EQ(sound.played, (Sounds{"Change", "klick"}));
    click(Swivel(22), Qt::RightButton);
    EXPECT_EQ(shown(Swivel(22)), shown(QStringLiteral("dir2")));
}

TEST_F(BoardViewTest, ASwivelExchangeMovesEightPicturesAndKeepsBothCells) {
    StartRandomGame();
    click(Swivel(22), Qt::RightButton);  // rising: cells (2,3) and (3,2)
    const auto upper = shownSlots({231, 232, 233, 234});
    const auto lower = shownSlots({321, 322, 323, 324});
    click(Swivel(22));
    EXPECT_EQ(shownSlots({321, 322, 323, 324}), upper);
    EXPECT_EQ(shownSlots({231, 232, 233, 234}), lower);
    EXPECT_EQ(panelText("pzuege"), QStringLiteral("69"));
    ExpectPicturesMatchBoard();
}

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
    click(Slot(212));  // break two cells of the solved deal …
    sound.played.clear();
    clickThroughMessage(Slot(224), [&](QWidget* box) {  // … and mend them: won
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Information"));
        EXPECT_EQ(panelText("pzuege"), QStringLiteral("68"));
        EXPECT_EQ(panelText("ppunkte"), QString::number(650 + 68 * 25));
        ExpectPicturesMatchBoard();
    });
    EXPECT_EQ(sound.played, (Sounds{"Change", "Sieg"}));
    EXPECT_EQ(panelText("pzuege"), QStringLiteral("70"));
    EXPECT_EQ(panelText("pleben"), QStringLiteral("5"));
}

TEST_F(BoardViewTest, TheLastLostRoundLeavesTheBoardAndShowsTheFinalCounters) {
    Open();
    choose("Schwer1");
    choose("Neu1");
    for (int round = 1; round <= 5; ++round) {
        click(Slot(212));
        for (int move = 2; move < 50; ++move) click(Swivel(33));
        clickThroughMessage(Swivel(33));
    }
    EXPECT_FALSE(mainWindow->game().counters().GameRunning);
    EXPECT_EQ(panelText("pzuege"), QStringLiteral("0"));
    EXPECT_EQ(panelText("pleben"), QStringLiteral("0"));
    EXPECT_EQ(panelText("ppunkte"), QString::number(5 * 14 * 100));
    EXPECT_EQ(sound.played.back(), "Loose");
    EXPECT_EQ(highscoreDialogs.questions, 1) << "the final score went to the highscore entry";
    HighscoreFile file;
    file.ReadHighscoreFile();
    EXPECT_EQ(NameText(file.table()[0]), "Tester");
    EXPECT_EQ(file.table()[0].Points, 7000);
    ExpectPicturesMatchBoard();
    sound.played.clear();
    click(Slot(213));
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(BoardViewTest, DifficultyItemsMoveTheMarkAndWarnWhileAGameRuns) {
    Open();
    choose("Mittel1");
    EXPECT_TRUE(menuItem("Mittel1").isChecked());
    EXPECT_FALSE(menuItem("Leicht1").isChecked());
    EXPECT_EQ(panelText("pzuege"), QStringLiteral("0"));

    choose("Neu1");
    EXPECT_EQ(panelText("pzuege"), QStringLiteral("60"));
    choose("Schwer1", QStringLiteral("&Nein"));
    EXPECT_TRUE(menuItem("Mittel1").isChecked());
    EXPECT_FALSE(menuItem("Schwer1").isChecked());
    EXPECT_EQ(mainWindow->game().counters().MoveBudget, 60);

    choose("Schwer1", QStringLiteral("&Ja"));
    EXPECT_TRUE(menuItem("Schwer1").isChecked());
    EXPECT_EQ(panelText("pzuege"), QStringLiteral("50"));
}

TEST_F(BoardViewTest, TheMenuHasEveryItemWithItsCaption) {
    Open();
    const std::pair<const char*, const char*> items[] = {
        {"Neu1", "&Neu"}, {"Highscoreanzeigen1", "&Highscore anzeigen"}, {"Beenden1", "&Beenden"},
        {"Leicht1", "&Leicht (70 Züge)"}, {"Mittel1", "&Mittel (60 Züge)"}, {"Schwer1", "&Schwer (50 Züge)"},
        {"Soundeffekte1", "&Soundeffekte"}, {"Hilfe2", "&Hilfe"}, {"Programminfo1", "&Programminfo"}};
    for (const auto& [name, caption] : items) {
        EXPECT_EQ(menuItem(name).text(), QString::fromUtf8(caption)) << name;
    }
    EXPECT_EQ(menuItem("Hilfe2").shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(menuItem("Programminfo1").shortcut(), QKeySequence(Qt::Key_F2));
    QStringList titles;
    for (QAction* menu : mainWindow->menuBar()->actions()) titles << menu->text();
    EXPECT_EQ(titles, (QStringList{"&Spiel", "&Optionen", "&Hilfe"}));
}

}  // namespace
}  // namespace duzuverezur
