/*
 * Tests start-up and closing. Free functions are checked first: the screen size check, the fitting
 * scale, the text of error boxes and RunHandler. Then MainWindowTest drives a whole window: its
 * start values, a highscore file that cannot be read, the info dialog at the first activation
 * only, the closing question for each kind of answer, the Beenden menu item, and Ctrl+N and Ctrl+Q
 * from any focus. Each modal box is answered from a WhenModalOpens callback, so that the call that
 * opened it can return. A box that opens out of another box is handled by registering a second
 * callback from inside the first.
 */
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <stdexcept>

#include "platform/error_box.h"
#include "tests/support/main_window_fixture.h"
#include "ui/fitting_scale.h"
#include "ui/screen_check.h"

namespace duzuverezur {
namespace {

using testing::ClickButton;
using testing::MainWindowTest;
using testing::PressKey;
using testing::WhenModalOpens;

// One screen size and whether the check must accept it.
struct ScreenCase {
    int width;
    int height;
    bool accepted;
};

class ScreenSizeTest : public ::testing::TestWithParam<ScreenCase> {};

// Both limits must hold at once. 799x2000 and 3000x599 are refused, since extra size on one side
// does not make up for the other. 600x800 is refused because width and height are not
// interchangeable.
TEST_P(ScreenSizeTest, AcceptsOnlyScreensOfAtLeast800By600) {
    EXPECT_EQ(ScreenLargeEnough(QSize(GetParam().width, GetParam().height)), GetParam().accepted);
}

// Each case gets a readable name built from its size, such as 800x600.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenSizeTest,
                         ::testing::Values(ScreenCase{800, 600, true}, ScreenCase{1920, 1080, true},
                                           ScreenCase{799, 600, false}, ScreenCase{799, 2000, false},
                                           ScreenCase{800, 599, false}, ScreenCase{3000, 599, false},
                                           ScreenCase{600, 800, false}, ScreenCase{0, 0, false}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// Some cases traced. At 1024x768 a scale of 2 falls to 1.25, and 1.75 falls to 1.5. A scale of
// 2.6, which is no step, falls to 2.25 at 1500x1500. At 800x600 every scale ends at 1. Fractions
// such as 4/3 are kept when the windows fit.
TEST(FittingScale, IsTheScaleInForceWhereTheWindowsFitElseTheLargestQuarterStepBelowDownTo1) {
    const struct {
        QSize screen;
        qreal scale;
        qreal fitting;
    } cases[] = {
        // Fractions of the desktop's are kept where they fit.
        {{1920, 1080}, 1.5, 1.5},
        {{1920, 1080}, 1.25, 1.25},
        {{1366, 768}, 1.5, 1.5},
        {{1366, 768}, 4.0 / 3, 4.0 / 3},
        {{3840, 2160}, 3, 3},
        {{1600, 1200}, 2, 2},
        // Else the largest quarter step below at which they fit, also where the scale is no step,
        // with the menu bar's text still at the desktop's scale (1.5 would fit without).
        {{1024, 768}, 2, 1.25},
        {{1024, 768}, 1.75, 1.5},
        {{1366, 720}, 1.5, 1.25},
        {{2000, 1500}, 3, 2.75},
        {{2400, 1600}, 3.5, 3},
        {{1240, 1015}, 2, 1.75},
        {{1500, 1500}, 2.6, 2.25},
        // Never below 1.
        {{800, 600}, 1.5, 1},
        {{800, 600}, 1.25, 1},
        {{800, 600}, 1, 1},
    };
    // The message names screen and scale, because this one test covers many cases.
    for (const auto& c : cases) {
        EXPECT_EQ(FittingScale(c.screen, c.scale), c.fitting)
            << c.screen.width() << "x" << c.screen.height() << " at " << c.scale;
    }
}

// The rule compares the last character with '.'. Letters and digits such as '8' come after it, so
// they get a full stop. '.', '!' and ')' do not come after it, so they get none. An empty text
// stays empty.
TEST(ErrorBoxText, AppendsAFullStopOnlyAfterACharacterThatSortsAfterIt) {
    EXPECT_EQ(ErrorBoxText(QStringLiteral("Datei nicht gefunden")), QStringLiteral("Datei nicht gefunden."));
    EXPECT_EQ(ErrorBoxText(QStringLiteral("E/A-Fehler 28")), QStringLiteral("E/A-Fehler 28."));
    EXPECT_EQ(ErrorBoxText(QStringLiteral("Schon da.")), QStringLiteral("Schon da."));
    EXPECT_EQ(ErrorBoxText(QStringLiteral("Fertig!")), QStringLiteral("Fertig!"));
    EXPECT_EQ(ErrorBoxText(QStringLiteral("(Klammer)")), QStringLiteral("(Klammer)"));
    EXPECT_EQ(ErrorBoxText(QString()), QString());
}

// The exception must not leave RunHandler. Exactly one box shows it, captioned with the
// application name, and its text has a full stop added by the rule above.
TEST(RunHandler, ShowsAnErrorInTheErrorBoxAndCarriesOn) {
    int boxes = 0;
    QString caption;
    QString text;
    WhenModalOpens([&](QWidget* box) {
        ++boxes;
        caption = box->windowTitle();
        text = testing::BoxText(box);
        ClickButton(box, QStringLiteral("OK"));
    });
    EXPECT_NO_THROW(RunHandler([] { throw std::runtime_error("Dateizugriff verweigert"); }));
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(caption, QCoreApplication::applicationName());
    EXPECT_EQ(text, QStringLiteral("Dateizugriff verweigert."));

    // The next handler runs as usual and, without an error, shows no box.
    bool ran = false;
    RunHandler([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(boxes, 1);
}

class StartupTest : public MainWindowTest {};

// Checks the state right after the window opens and that the window has asked nothing of the help
// viewer.
TEST_F(StartupTest, CreationSetsTheStartValuesAndNothingElse) {
    Open();
    EXPECT_EQ(mainWindow->windowTitle(), QStringLiteral("Duzuverezur V1.0"));
    EXPECT_EQ(mainWindow->help().helpFile(), QStringLiteral("RUR.HLP"));
    EXPECT_EQ(mainWindow->game().counters(), (GameCounters{70, 0, 0, 0, false}));
    for (const char* panel : {"pzuege", "ppunkte", "pleben"}) {
        EXPECT_EQ(panelText(panel), QStringLiteral("0")) << panel;
    }
    EXPECT_TRUE(menuItem("Leicht1").isChecked());
    EXPECT_TRUE(menuItem("Soundeffekte1").isChecked());
    EXPECT_TRUE(picture(QStringLiteral("i111")).isEmpty());
    EXPECT_TRUE(picture(QStringLiteral("d22")).isEmpty());
    EXPECT_TRUE(helpViewer.calls.empty());
}

// The highscore path names a directory that does not exist. The error box must open first. A
// callback registered from inside the error box, with the box passed along, notes the Programminfo
// dialog that follows once OK is clicked.
TEST_F(StartupTest, AFailedHighscoreFileIsReportedAndStartUpGoesOn) {
    highscores = std::make_unique<HighscoreFile>("kein/Verzeichnis/Highscore.hsf");
    QStringList boxes;
    WhenModalOpens([&](QWidget* box) {
        boxes << box->windowTitle() + QStringLiteral(": ") + testing::BoxText(box);
        WhenModalOpens(
            [&](QWidget* info) {
                boxes << info->windowTitle();
                info->close();
            },
            box);
        ClickButton(box, QStringLiteral("OK"));
    });
    // The window is built here with the fixture's services, so that the replaced highscore file is
    // the one it uses.
    mainWindow =
        std::make_unique<MainWindow>(MainWindowServices{*random, sound, helpViewer, *highscores, highscoreDialogs});
    mainWindow->show();
    // The boxes open from the event loop after show(), so the test waits for them. The message
    // lists what did open.
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.size() == 2; }, 3000)) << boxes.join(u'|').toStdString();
    EXPECT_EQ(boxes[0], QCoreApplication::applicationName() + QStringLiteral(": Datei nicht gefunden."));
    EXPECT_EQ(boxes[1], QStringLiteral("Programminfo"));
    EXPECT_EQ(mainWindow->help().helpFile(), QStringLiteral("RUR.HLP"));
    EXPECT_EQ(mainWindow->game().counters().MoveBudget, 70);
    choose("Neu1");
    EXPECT_TRUE(mainWindow->game().counters().GameRunning) << "the game can be played without the file";
}

// Open has already handled the first activation. Leaving the window and returning twice must open
// nothing. closeAndNote registers itself again for each dialog until F2 is chosen, so a dialog
// opened by an activation would show up as "before F2:".
TEST_F(StartupTest, TheInformationDialogOpensOnlyAtTheFirstActivation) {
    Open();
    // Every dialog that opens is closed and noted; F2 is chosen through the event queue once the
    // activations below have been handled, and its dialog must be the first to open after them.
    bool f2Chosen = false;
    QStringList opened;
    std::function<void(QWidget*)> closeAndNote = [&](QWidget* dialog) {
        opened << (f2Chosen ? QStringLiteral("after F2: ") : QStringLiteral("before F2: ")) + dialog->windowTitle();
        if (!f2Chosen) WhenModalOpens(closeAndNote, dialog);
        dialog->close();
    };
    WhenModalOpens(closeAndNote);
    // Leave the window and come back, twice.
    for (int i = 0; i < 2; ++i) {
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        mainWindow->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow.get()));
    }
    // A zero-delay timer queues the trigger behind the activation events already waiting, so F2
    // counts only once they have been handled.
    QTimer::singleShot(0, mainWindow.get(), [&] {
        f2Chosen = true;
        menuItem("Programminfo1").trigger();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 10000)) << "F2 opened no dialog";
    EXPECT_EQ(opened, QStringList{QStringLiteral("after F2: Programminfo")});
}

enum class Answer { YesByEnter, NoByClick, Escape, BoxClosed };

struct CloseCase {
    Answer answer;
    bool closes;
};

// Gives each case of the parameterised test a readable name. The final return covers values
// outside the enum.
std::string AnswerName(Answer answer) {
    switch (answer) {
        case Answer::YesByEnter: return "YesByEnter";
        case Answer::NoByClick: return "NoByClick";
        case Answer::Escape: return "Escape";
        case Answer::BoxClosed: return "BoxClosed";
    }
    return "?";
}

class ClosingTest : public MainWindowTest, public ::testing::WithParamInterface<CloseCase> {};

// Only Enter, which picks Yes, lets close() return true. Every answer leaves the counters
// unchanged. A real close sends the help viewer exactly one Close request. Any other answer sends
// none and leaves the window visible.
TEST_P(ClosingTest, EveryCloseAsksAndOnlyYesEndsTheProgram) {
    Open();
    choose("Neu1");
    const GameCounters running = mainWindow->game().counters();
    QString question;
    WhenModalOpens([&](QWidget* box) {
        question = testing::BoxText(box);
        switch (GetParam().answer) {
            case Answer::YesByEnter: PressKey(box, Qt::Key_Return); break;
            case Answer::NoByClick: ClickButton(box, QStringLiteral("&Nein")); break;
            case Answer::Escape: PressKey(box, Qt::Key_Escape); break;
            case Answer::BoxClosed: box->close(); break;
        }
    });
    const bool closed = mainWindow->close();

    EXPECT_EQ(question, QStringLiteral("Programm beenden?"));
    EXPECT_EQ(closed, GetParam().closes);
    EXPECT_EQ(mainWindow->game().counters(), running);
    if (GetParam().closes) {
        ASSERT_EQ(helpViewer.calls.size(), 1u) << "help closes even when it was never opened";
        EXPECT_EQ(helpViewer.calls[0].request, testing::RecordingHelpViewer::Request::Close);
    } else {
        EXPECT_TRUE(helpViewer.calls.empty());
        EXPECT_TRUE(mainWindow->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, ClosingTest,
                         ::testing::Values(CloseCase{Answer::YesByEnter, true}, CloseCase{Answer::NoByClick, false},
                                           CloseCase{Answer::Escape, false}, CloseCase{Answer::BoxClosed, false}),
                         [](const auto& info) { return AnswerName(info.param.answer); });

// The menu item must ask the same question as a close from the title bar, in a box titled
// Bestätigung. Answering No keeps the window open.
TEST_F(StartupTest, BeendenAsksTheSameQuestionAsTheTitleBar) {
    Open();
    QString question;
    WhenModalOpens([&](QWidget* box) {
        question = testing::BoxText(box);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Bestätigung"));
        ClickButton(box, QStringLiteral("&Nein"));
    });
    menuItem("Beenden1").trigger();
    EXPECT_EQ(question, QStringLiteral("Programm beenden?"));
    EXPECT_TRUE(mainWindow->isVisible());
}

// Ctrl+N is sent to a board field and must start a game. Ctrl+Q is then sent to the window, the
// board field and the menu bar in turn. Each must ask the question and, once answered No, change
// nothing.
TEST_F(StartupTest, CtrlNStartsAGameAndCtrlQAsksTheClosingQuestionWhereverTheFocusIs) {
    Open();
    QWidget* board = mainWindow->findChild<QWidget*>(QStringLiteral("i212"));
    ASSERT_TRUE(board);
    press(Qt::CTRL | Qt::Key_N, board);
    EXPECT_TRUE(mainWindow->game().counters().GameRunning) << "Ctrl+N started no game";
    const GameCounters running = mainWindow->game().counters();
    for (QWidget* target :
         {static_cast<QWidget*>(mainWindow.get()), board, static_cast<QWidget*>(mainWindow->menuBar())}) {
        // Names the target's class in any failure, because the loop checks three targets.
        SCOPED_TRACE(target->metaObject()->className());
        QString question;
        WhenModalOpens([&](QWidget* box) {
            question = testing::BoxText(box);
            ClickButton(box, QStringLiteral("&Nein"));
        });
        press(Qt::CTRL | Qt::Key_Q, target);
        ASSERT_EQ(question, QStringLiteral("Programm beenden?"));
        EXPECT_TRUE(mainWindow->isVisible());
        EXPECT_EQ(mainWindow->game().counters(), running);
    }
}

}  // namespace
}  // namespace duzuverezur
