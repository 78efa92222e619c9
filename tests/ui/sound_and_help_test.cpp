/*
 * Tests the game's sound requests, its help and its program info dialog. Most tests drive a main
 * window through MainWindowTest, whose recording sound output and help viewer note each request so
 * it can be compared with an expected list. Other tests check single pieces on their own: resource
 * names, the Qt help viewer reading a file written into the working directory, the help search
 * order, ApplicationHelp with no file named, and the layout of the info dialog. HelpTest removes
 * RUR.HLP after each test, so a file written by one test is not found by the next.
 */
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include "engine/sound_cues.h"
#include "tests/support/main_window_fixture.h"
#include "ui/application_help.h"
#include "ui/qt_help_viewer.h"
#include "ui/info_dialog.h"
#include "ui/sound_effects.h"

#include <cstdlib>

namespace duzuverezur {
namespace {

using testing::MainWindowTest;
using testing::WhenModalOpens;
using Sounds = std::vector<std::string>;

// Cue names are matched in upper case: "klick" finds KLICK, "Change" finds CHANGE, and "LOOSE"
// stays as it is. The loop then needs samples for each cue that SoundCues lists.
TEST(SoundNames, FindTheirResourceWhateverTheirCase) {
    EXPECT_EQ(SoundResourceName("klick"), QStringLiteral("KLICK"));
    EXPECT_EQ(SoundResourceName("Change"), QStringLiteral("CHANGE"));
    EXPECT_EQ(SoundResourceName("LOOSE"), QStringLiteral("LOOSE"));
    const SoundEffects effects;
    for (const std::string_view cue : SoundCues) {
        EXPECT_FALSE(effects.Samples(cue).isEmpty()) << cue << " has no sound to play";
    }
}

class SoundTest : public MainWindowTest {};

// Each round clicks i212 once and then d33 for moves 2 to 49, and the 50th click brings up a
// message. Inside the message's callback, Change must already have played, followed by Verloren
// (or Loose in round 5). The lives panel must already show 5 - round, so 4 after round 1 and 0
// after round 5.
TEST_F(SoundTest, LostRoundsPlayTheirSoundAfterTheCountersAndBeforeTheMessage) {
    Open();
    choose("Schwer1");
    choose("Neu1");
    for (int round = 1; round <= 5; ++round) {
        click(QStringLiteral("i212"));
        for (int move = 2; move < 50; ++move) click(QStringLiteral("d33"));
        // Clearing here leaves only the sounds of the click that loses the round to compare.
        sound.played.clear();
        const QString lives = QString::number(5 - round);
        clickThroughMessage(QStringLiteral("d33"), [&](QWidget*) {
            EXPECT_EQ(sound.played, (Sounds{"Change", round < 5 ? "Verloren" : "Loose"}));
            EXPECT_EQ(panelText("pleben"), lives);
        });
    }
}

// The first new game prepares the output once and plays nothing. After sounds are switched off, a
// second new game (the second argument answers the box that opens) must leave the count at 1.
TEST_F(SoundTest, ANewGameGetsTheSoundReadyUnlessSoundsAreOff) {
    Open();
    choose("Neu1");
    EXPECT_EQ(sound.prepared, 1) << "so that the game's first click is heard at once";
    EXPECT_TRUE(sound.played.empty());
    choose("Soundeffekte1");
    choose("Neu1", QStringLiteral("&Ja"));
    EXPECT_EQ(sound.prepared, 1);
}

// With sounds off, left clicks, a right click and a winning click must all stay silent. After
// sounds are switched back on, the next right click must give Turn alone, so nothing was kept from
// the silent stretch.
TEST_F(SoundTest, SwitchingSoundsOffDropsRequestsAndQueuesNothingForLater) {
    Open();
    choose("Neu1");
    choose("Soundeffekte1");
    click(QStringLiteral("i212"));
    click(QStringLiteral("i111"));
    click(QStringLiteral("d11"), Qt::RightButton);
    clickThroughMessage(QStringLiteral("i224"));  // a win, with its fanfare
    choose("Soundeffekte1");
    EXPECT_TRUE(sound.played.empty());
    click(QStringLiteral("i333"), Qt::RightButton);
    EXPECT_EQ(sound.played, Sounds{"Turn"});
}

class HelpTest : public MainWindowTest {
protected:
    // The file is removed before the base teardown so that a file written by a test is gone before
    // the next test starts.
    void TearDown() override {
        QFile::remove(QStringLiteral("RUR.HLP"));
        MainWindowTest::TearDown();
    }
};

// F1 must send the viewer exactly one contents request, for RUR.HLP with the main window as owner,
// and must leave the running game's counters as they were.
TEST_F(HelpTest, F1ShowsTheContentsOfTheHelpFileWithTheWindowAsOwner) {
    Open();
    choose("Neu1");
    const GameCounters running = mainWindow->game().counters();
    press(Qt::Key_F1);
    ASSERT_EQ(helpViewer.calls.size(), 1u);
    EXPECT_EQ(helpViewer.calls[0].request, testing::RecordingHelpViewer::Request::ShowContents);
    EXPECT_EQ(helpViewer.calls[0].file, QStringLiteral("RUR.HLP"));
    EXPECT_EQ(helpViewer.calls[0].owner, mainWindow.get());
    EXPECT_EQ(mainWindow->game().counters(), running);
}

// F1 is pressed with a board field as target before any game has started. F2 must still open the
// Programminfo dialog, which its own SpeedButton1 then closes.
TEST_F(HelpTest, TheShortcutsWorkBeforeTheFirstGameWhereverTheFocusIs) {
    Open();
    press(Qt::Key_F1, mainWindow->findChild<QWidget*>(QStringLiteral("i212")));
    EXPECT_EQ(helpViewer.calls.size(), 1u);
    bool infoShown = false;
    WhenModalOpens([&](QWidget* dialog) {
        infoShown = dialog->windowTitle() == QStringLiteral("Programminfo");
        dialog->findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->click();
    });
    press(Qt::Key_F2);
    EXPECT_TRUE(infoShown);
}

// Uses the real viewer. Its window must be a visible top-level window with no modal widget active,
// and a second request must reuse that same window.
TEST_F(HelpTest, TheViewerShowsTheFileFromTheWorkingDirectoryBesideTheGame) {
    QFile file(QStringLiteral("RUR.HLP"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><body><h1>Hilfe aus dem Arbeitsverzeichnis</h1></body></html>");
    file.close();
    QWidget owner;
    owner.show();
    QtHelpViewer viewer;
    viewer.ShowContents(&owner, QStringLiteral("RUR.HLP"));
    QWidget* window = viewer.window();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the game goes on beside the help";
    EXPECT_TRUE(viewer.page()->toPlainText().contains(QStringLiteral("Hilfe aus dem Arbeitsverzeichnis")));

    viewer.ShowContents(&owner, QStringLiteral("RUR.HLP"));
    EXPECT_EQ(viewer.window(), window) << "a second request raises the same window";

    viewer.Close();
    // Letting queued events run is needed before window() can be expected to report no window.
    QTest::qWait(0);
    EXPECT_EQ(viewer.window(), nullptr);
}

// A file that does not exist gives no error: the viewer's page shows a text that names the file.
TEST_F(HelpTest, TheViewerSaysSoWhenThereIsNoHelpFile) {
    QWidget owner;
    QtHelpViewer viewer;
    viewer.ShowContents(&owner, QStringLiteral("FEHLT.HLP"));
    QTextBrowser* window = viewer.page();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->toPlainText().contains(QStringLiteral("„FEHLT.HLP“ wurde")));
    viewer.Close();
}

// At least three candidates: the working directory first, then the program's directory, and last a
// path ending in share/duzuverezur.
TEST(HelpSearch, LooksInTheWorkingDirectoryFirstThenBesideTheProgram) {
    const QStringList paths = QtHelpViewer::SearchPaths(QStringLiteral("RUR.HLP"));
    ASSERT_GE(paths.size(), 3);
    EXPECT_EQ(paths[0], QDir::current().filePath(QStringLiteral("RUR.HLP")));
    EXPECT_EQ(paths[1], QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("RUR.HLP")));
    EXPECT_TRUE(paths.last().endsWith(QStringLiteral("share/duzuverezur/RUR.HLP")));
}

// While no help file is named, ShowContents and Close must not reach the viewer at all.
TEST(ApplicationHelp, DoesNothingWhileNoHelpFileIsNamed) {
    testing::RecordingHelpViewer viewer;
    ApplicationHelp help(viewer);
    help.ShowContents();
    help.Close();
    EXPECT_TRUE(viewer.calls.empty());
}

class InfoDialogTest : public MainWindowTest {};

// F2 is pressed twice during a game. Each time a dialog with an OK button must open, and clicking
// OK must leave the counters and board exactly as they were before.
TEST_F(InfoDialogTest, F2OpensANewDialogDuringAGameAndOkLeavesTheGameAsItWas) {
    Open();
    choose("Neu1");
    click(QStringLiteral("i212"));
    const GameCounters running = mainWindow->game().counters();
    const Board board = mainWindow->game().board();
    for (int opening = 0; opening < 2; ++opening) {
        QWidget* seen = nullptr;
        WhenModalOpens([&](QWidget* dialog) {
            seen = dialog;
            auto* ok = dialog->findChild<QToolButton*>(QStringLiteral("SpeedButton1"));
            ASSERT_TRUE(ok);
            EXPECT_EQ(ok->text(), QStringLiteral("OK"));
            ok->click();
        });
        press(Qt::Key_F2);
        ASSERT_TRUE(seen);
        EXPECT_EQ(mainWindow->game().counters(), running);
        EXPECT_EQ(mainWindow->game().board(), board);
        sound.played.clear();
    }
}

// The size is fixed, with no system menu or close button. The picture is shown at its bitmap's
// size, and the title sits above it. The version's top-left corner lies in the picture's lower
// right quarter. OK sits below the picture, centred within 5 px.
TEST(InfoDialog, ShowsItsTitlePictureWholeUnderItsTitleWithTheVersionOnItAndOkBelow) {
    InfoDialog dialog;
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "the dialog can be resized";
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Programminfo"));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    const auto* picture = dialog.findChild<Picture*>(QStringLiteral("Image1"));
    const auto* title = dialog.findChild<QLabel*>(QStringLiteral("Label1"));
    const auto* version = dialog.findChild<QLabel*>(QStringLiteral("Label3"));
    const auto* ok = dialog.findChild<QToolButton*>(QStringLiteral("SpeedButton1"));
    ASSERT_TRUE(picture && title && version && ok);
    EXPECT_EQ(title->text(), QStringLiteral("Apparatorium (6)"));
    EXPECT_EQ(picture->size(), picture->bitmap().size()) << "the picture is cut or stretched";
    const QRect inside = dialog.rect();
    const QRect okRect(ok->mapTo(&dialog, QPoint(0, 0)), ok->size());
    EXPECT_TRUE(inside.contains(picture->geometry()));
    EXPECT_TRUE(inside.contains(title->geometry()));
    EXPECT_TRUE(inside.contains(okRect));
    EXPECT_LE(title->geometry().bottom(), picture->geometry().top()) << "the title lies on the picture";
    // The version stands in the picture's lower right corner, running a little over its edge.
    EXPECT_TRUE(inside.contains(version->geometry()));
    EXPECT_TRUE(picture->geometry().contains(version->geometry().topLeft())) << "the version is off the picture";
    EXPECT_GT(version->geometry().top(), picture->geometry().center().y());
    EXPECT_GT(version->geometry().left(), picture->geometry().center().x());
    EXPECT_GT(okRect.top(), picture->geometry().bottom()) << "OK lies on the picture";
    EXPECT_LE(std::abs(okRect.center().x() - inside.center().x()), 5) << "OK is not centred";
}

}  // namespace
}  // namespace duzuverezur
