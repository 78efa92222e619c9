// While a box or dialog of the game is open, nothing but the box acts: a screen reader's actions
// on the board, the menu's items and the counters change nothing and open nothing, under every
// kind of box the game shows.
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "highscore/qt_highscore_dialogs.h"
#include "tests/support/main_window_fixture.h"

namespace duzuverezur {
namespace {

using testing::BoxText;
using testing::ClickButton;
using testing::MainWindowTest;
using testing::ModalAnswers;

// A screen reader's object for `object` among the interfaces below `node`, or null.
QAccessibleInterface* FindAccessible(QAccessibleInterface* node, const QObject* object, int depth = 0) {
    if (node->object() == object) {
        return node;
    }
    for (int i = 0; depth < 6 && i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i)) {
            if (QAccessibleInterface* found = FindAccessible(child, object, depth + 1)) {
                return found;
            }
        }
    }
    return nullptr;
}

// What the window shows and has done, to be found unchanged after the tries under a box.
struct Shown {
    Board board;
    GameCounters counters;
    std::string counterTexts;  // pzuege, ppunkte, pleben
    QList<bool> marks;  // Leicht1, Mittel1, Schwer1, Soundeffekte1
    std::size_t sounds = 0;
    int soundsPrepared = 0;
    std::size_t helpRequests = 0;
};

// A box on the way to the one tried, or after it: how it is answered.
using Answer = std::function<void(QWidget* box)>;
Answer Click(const char* button) {
    return [button](QWidget* box) { ClickButton(box, QString::fromUtf8(button)); };
}
Answer Enter(const char* text) {
    return [text](QWidget* box) { testing::EnterText(box, QString::fromUtf8(text)); };
}

// Where the game stands when the box is opened.
enum class Stand {
    NotShownYet,        // the window is about to be shown: the information dialog opens
    GameRunning,        // a game has been started on a solved deal
    BoardBroken,        // … and 212 exchanged: its partner mends it
    LastMoveOfRound,    // … and 69 moves made that leave it unsolved
    LastMoveOfGame,     // four rounds lost and the fifth one at its last move
    HighscoresDamaged,  // a game running and the highscore file too short to read
};

struct BoxCase {
    const char* name;
    Stand stand;
    const char* menuItem;  // the item that opens the box, or
    const char* clickOn;   // the picture whose click opens it (neither: the window's showing)
    std::vector<Answer> boxesBefore;  // answered before the box tried
    const char* says;                 // the box's text, or its caption
    Answer close;                     // an answer that leaves the game as it was
    std::vector<Answer> boxesAfter = {};
};

void PrintTo(const BoxCase& box, std::ostream* out) { *out << box.name; }

class InputUnderBoxesTest : public MainWindowTest, public ::testing::WithParamInterface<BoxCase> {
public:
    // Starts a game on a solved deal and plays a round up to its last move: 69 moves that never
    // solve the board (212 breaks two cells, 232 trades back and forth beside them).
    void PlayToLastMove() {
        click(QStringLiteral("i212"));
        for (int move = 2; move < BudgetLeicht; ++move) click(QStringLiteral("i232"));
    }
    void LoseRounds(int rounds) {
        for (int round = 0; round < rounds; ++round) {
            PlayToLastMove();
            clickThroughMessage(QStringLiteral("i232"));
        }
    }

    void BringTo(Stand stand) {
        if (stand == Stand::NotShownYet) {
            return;
        }
        Open();
        choose("Neu1");
        if (stand == Stand::BoardBroken) {
            click(QStringLiteral("i212"));
        } else if (stand == Stand::LastMoveOfRound) {
            PlayToLastMove();
        } else if (stand == Stand::LastMoveOfGame) {
            LoseRounds(4);
            PlayToLastMove();
        } else if (stand == Stand::HighscoresDamaged) {
            QFile damaged(QStringLiteral("Highscore.hsf"));
            ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
            damaged.write("too short");
        }
    }

    void OpenBox(const BoxCase& box) {
        if (box.menuItem) {
            menuItem(box.menuItem).trigger();
        } else if (box.clickOn) {
            click(QString::fromLatin1(box.clickOn));
        } else {
            Show();
        }
    }

    Shown shownNow() const {
        Shown now;
        now.board = mainWindow->game().board();
        now.counters = mainWindow->game().counters();
        for (const char* counter : {"pzuege", "ppunkte", "pleben"}) {
            now.counterTexts += panelText(counter).toStdString() + ' ';
        }
        for (const char* item : {"Leicht1", "Mittel1", "Schwer1", "Soundeffekte1"}) {
            now.marks << menuItem(item).isChecked();
        }
        now.sounds = sound.played.size();
        now.soundsPrepared = sound.prepared;
        now.helpRequests = helpViewer.calls.size();
        return now;
    }

    // Every way in that a screen reader has, while `box` is open: the menu's items as Qt's
    // accessible menu items carry them out, the actions of a slot and a swivel, and whatever
    // actions the counters and their captions offer. A further box that opens is closed at once
    // and reported.
    void TryEverythingUnder(QWidget* box) {
        const Shown before = shownNow();
        std::vector<std::string> furtherBoxes;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != box && modal->isVisible()) {
                furtherBoxes.push_back(BoxText(modal).toStdString());
                if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                    dialog->reject();
                } else {
                    modal->close();
                }
            }
        });
        closer.start(10);

        QAccessibleInterface* menus = QAccessible::queryAccessibleInterface(mainWindow->menuBar());
        for (const char* item : {"Neu1", "Highscoreanzeigen1", "Beenden1", "Mittel1", "Schwer1", "Soundeffekte1",
                                 "Hilfe2", "Programminfo1"}) {
            QAccessibleInterface* found = FindAccessible(menus, &menuItem(item));
            ASSERT_TRUE(found && found->actionInterface()) << item << " is no accessible menu item";
            found->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        const QString press = QAccessibleActionInterface::pressAction();
        const struct {
            const char* picture;
            QString action;
        } boardActions[] = {{"i212", press}, {"i212", "Drehen"}, {"d22", press}, {"d22", "Schwenken"}};
        for (const auto& step : boardActions) {
            Picture& target = picture(QString::fromLatin1(step.picture));
            QAccessible::queryAccessibleInterface(&target)->actionInterface()->doAction(step.action);
            QCoreApplication::sendPostedEvents(&target, QEvent::MetaCall);  // the release it queued
        }
        for (const char* name : {"pzuege", "ppunkte", "pleben", "Label1", "Label2", "Label3"}) {
            auto* widget = mainWindow->findChild<QWidget*>(QString::fromLatin1(name));
            QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(widget)->actionInterface();
            for (const QString& action : actions ? actions->actionNames() : QStringList()) actions->doAction(action);
        }
        QCoreApplication::sendPostedEvents();

        const Shown after = shownNow();
        EXPECT_EQ(after.board, before.board);
        EXPECT_EQ(after.counters, before.counters);
        EXPECT_EQ(after.counterTexts, before.counterTexts);
        EXPECT_EQ(after.marks, before.marks) << "the marks of the difficulty and the sound";
        EXPECT_EQ(after.sounds, before.sounds);
        EXPECT_EQ(after.soundsPrepared, before.soundsPrepared);
        EXPECT_EQ(after.helpRequests, before.helpRequests) << "the help was asked for";
        EXPECT_EQ(furtherBoxes, std::vector<std::string>());
        EXPECT_EQ(QApplication::activeModalWidget(), box);
    }

    QtHighscoreDialogs realDialogs;
};

TEST_P(InputUnderBoxesTest, NothingButTheBoxActs) {
    const BoxCase& box = GetParam();
    dialogs = &realDialogs;
    BringTo(box.stand);
    ASSERT_FALSE(HasFatalFailure());
    bool tried = false;
    std::deque<ModalAnswers::Step> steps(box.boxesBefore.begin(), box.boxesBefore.end());
    steps.push_back([&](QWidget* opened) {
        EXPECT_TRUE(BoxText(opened).startsWith(QString::fromUtf8(box.says))) << BoxText(opened).toStdString();
        TryEverythingUnder(opened);
        tried = true;
        box.close(opened);
    });
    steps.insert(steps.end(), box.boxesAfter.begin(), box.boxesAfter.end());
    ModalAnswers answers(std::move(steps));
    OpenBox(box);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.done(); }, 10000)) << "a box did not open";
    EXPECT_TRUE(tried);
}

const BoxCase Cases[] = {
    {"ProgramInformationAtStart", Stand::NotShownYet, nullptr, nullptr, {}, "Programminfo", Click("OK")},
    {"ProgramInformationDuringAGame", Stand::GameRunning, "Programminfo1", nullptr, {}, "Programminfo", Click("OK")},
    {"ClosingQuestion", Stand::GameRunning, "Beenden1", nullptr, {}, "Programm beenden?", Click("&Nein")},
    {"DifficultyQuestion", Stand::GameRunning, "Mittel1", nullptr, {}, "Wenn Sie während eines laufenden Spieles",
     Click("&Nein")},
    {"RoundWonMessage", Stand::BoardBroken, nullptr, "i224", {}, "Ridevozid Orezada ist stolz", Click("OK")},
    {"RoundLostMessage", Stand::LastMoveOfRound, nullptr, "i232", {}, "Leider haben Sie diese Spielrunde",
     Click("OK")},
    {"GameLostMessage", Stand::LastMoveOfGame, nullptr, "i232", {}, "Leider haben Sie dieses Spiel", Click("OK"),
     {Enter("Tester"), Click("&Ja")}},
    {"NameEntry", Stand::LastMoveOfGame, nullptr, "i232", {Click("OK")}, "Highscoreeintrag", Enter("Tester"),
     {Click("&Ja")}},
    {"NameQuestion", Stand::LastMoveOfGame, nullptr, "i232", {Click("OK"), Enter("Tester")},
     "\"Tester\" übernehmen?", Click("&Ja")},
    {"HighscoreTable", Stand::GameRunning, "Highscoreanzeigen1", nullptr, {}, "Highscore", Click("Schließen")},
    {"ErrorBox", Stand::HighscoresDamaged, "Highscoreanzeigen1", nullptr, {}, "Versuch hinter dem Dateiende",
     Click("OK"), {Click("Schließen")}},
};

INSTANTIATE_TEST_SUITE_P(EveryBox, InputUnderBoxesTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

// A screen reader's press queued just before a box opened is carried out inside the box's loop:
// it is dropped there as well. The press that mends the board wins the round, and the one queued
// after it would break the board again under the round's message.
class QueuedInputTest : public MainWindowTest {};

TEST_F(QueuedInputTest, AScreenReadersPressQueuedBeforeABoxOpensIsDroppedInsideIt) {
    Open();
    choose("Neu1");
    click(QStringLiteral("i212"));
    const QString press = QAccessibleActionInterface::pressAction();
    bool answered = false;
    testing::WhenModalOpens([&](QWidget* box) {
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(panelText("pzuege"), QStringLiteral("68"));
        EXPECT_EQ(mainWindow->game().board(), testing::SolvedBoard()) << "the board behind the round's message";
        ClickButton(box, QStringLiteral("OK"));
        answered = true;
    });
    QAccessible::queryAccessibleInterface(&picture(QStringLiteral("i224")))->actionInterface()->doAction(press);
    QAccessible::queryAccessibleInterface(&picture(QStringLiteral("i212")))->actionInterface()->doAction(press);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 5000)) << "no message after the mending press";
    EXPECT_EQ(panelText("pzuege"), QStringLiteral("70")) << "the next round's deal";
}

}  // namespace
}  // namespace duzuverezur
