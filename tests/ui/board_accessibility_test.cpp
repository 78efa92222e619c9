/*
 * Checks what the board tells screen readers. It covers the names, roles and actions of slot and
 * swivel pictures, which pictures get renamed by a move, counters read as labelled read-only text,
 * hidden source pictures kept out of the window's children, keyboard focus, and the alert a
 * finished round shows. Tests build on MainWindowTest, and screenReader records the accessibility
 * events that were sent. A solved deal gives predictable names, while StartRandomGame is used
 * where neighbouring slots must differ.
 */
#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

#include "tests/support/accessibility_events.h"
#include "tests/support/main_window_fixture.h"

namespace duzuverezur {
namespace {

using testing::MainWindowTest;
using testing::ToldEvent;
using testing::WhenModalOpens;
using Sounds = std::vector<std::string>;

// Slot codes read as row, column, side: 212 is row 2, column 1, side 2 (rechts).
QString Slot(SlotCode code) { return QStringLiteral("i%1").arg(code); }
// Swivel code 23 names the joint between rows 2 and 3 and columns 3 and 4.
QString Swivel(SwivelCode code) { return QStringLiteral("d%1").arg(code); }

// The pictograms' names, by symbol, as a screen reader says them.
const std::array<QString, 17> Pictogram = {
    QString(), "Kran",     "Haus",         "Wüste",  "Fabrik",   "Tempel",       "Satellitenschüssel",
    "Straße",  "Berge",    "Tanne",        "Brücke", "Stadttor", "Krankenwagen", "Polizeiauto",
    "Fahrrad", "Flugzeug", "Kunstflieger",
};
// Indexed by side number 1 to 4; index 0 stays empty, as in Pictogram.
const std::array<QString, 5> Side = {QString(), "oben", "rechts", "unten", "links"};

QAccessibleInterface& Accessible(QObject* object) {
    // Throwing instead of returning null makes a missing interface name its object.
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
    if (!found) {
        throw std::runtime_error("no accessible interface for " + object->objectName().toStdString());
    }
    return *found;
}

class BoardAccessibilityTest : public MainWindowTest {
protected:
    QAccessibleInterface& accessible(const QString& pictureName) const { return Accessible(&picture(pictureName)); }
    QString name(const QString& pictureName) const { return accessible(pictureName).text(QAccessible::Name); }

    // Runs a picture's action and then the release it leaves to the event loop.
    void act(const QString& pictureName, const QString& action) {
        QAccessibleActionInterface* actions = accessible(pictureName).actionInterface();
        ASSERT_TRUE(actions) << pictureName.toStdString() << " has no actions";
        actions->doAction(action);
        // The action posts the release as a queued call; flushing it here makes the move finished
        // when act returns, so the checks that follow see it.
        QCoreApplication::sendPostedEvents(&picture(pictureName), QEvent::MetaCall);
    }

    // The board pictures whose names screen readers were told had changed, since the last call.
    std::set<QString> renamed() {
        std::set<QString> names;
        for (const ToldEvent& entry : screenReader.told) {
            if (entry.type == QAccessible::NameChanged &&
                (entry.object.startsWith('i') || entry.object.startsWith('d')))
                names.insert(entry.object);
        }
        // Clearing makes the next call report only events that came after this one.
        screenReader.told.clear();
        return names;
    }

    testing::AccessibilityEvents screenReader;
};

TEST_F(BoardAccessibilityTest, EverySlotIsAButtonThatSaysWhereItLiesAndWhichPictogramItShows) {
    Open();
    EXPECT_EQ(name(Slot(111)), QStringLiteral("Zeile 1, Spalte 1, oben: leer"));
    EXPECT_EQ(name(Slot(432)), QStringLiteral("Zeile 4, Spalte 3, rechts: leer"));
    // StartRandomGame opens a new window, so the first one is dropped here.
    mainWindow.reset();
    StartRandomGame();
    const Board& board = mainWindow->game().board();
    std::map<QString, int> slotsPerPictogram;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            for (int s = 1; s <= 4; ++s) {
                const SlotCode code = MakeSlotCode(r, c, s);
                QAccessibleInterface& slot = accessible(Slot(code));
                const QString pictogram = Pictogram.at(static_cast<std::size_t>(board.Symbols[r][c][s]));
                EXPECT_EQ(slot.text(QAccessible::Name),
                          QStringLiteral("Zeile %1, Spalte %2, %3: %4").arg(r).arg(c).arg(Side.at(s), pictogram));
                EXPECT_EQ(slot.role(), QAccessible::Button) << code;
                ASSERT_TRUE(slot.actionInterface()) << code;
                EXPECT_EQ(slot.actionInterface()->actionNames(),
                          (QStringList{QAccessibleActionInterface::pressAction(), QStringLiteral("Drehen")}))
                    << code;
                ++slotsPerPictogram[pictogram];
            }
    // A deal holds 16 pictograms, each on 4 slots, which makes all 64 slots.
    EXPECT_EQ(slotsPerPictogram.size(), 16u);
    for (const auto& [pictogram, count] : slotsPerPictogram) EXPECT_EQ(count, 4) << pictogram.toStdString();
}

TEST_F(BoardAccessibilityTest, SwivelsSayWhichCellsTheyJoinAndWhichWayTheirArmRuns) {
    Open();
    // Before any deal, a swivel has no arm.
    EXPECT_EQ(name(Swivel(23)), QStringLiteral("Drehgelenk zwischen Zeile 2 und 3, Spalte 3 und 4, ohne Arm"));
    choose("Neu1");
    const struct {
        SwivelCode code;
        const char* cells;
    } swivels[] = {{11, "Zeile 1 und 2, Spalte 1 und 2"},
                   {23, "Zeile 2 und 3, Spalte 3 und 4"},
                   {32, "Zeile 3 und 4, Spalte 2 und 3"}};
    for (const auto& swivel : swivels) {
        const QString joins = QStringLiteral("Drehgelenk zwischen ") + QString::fromUtf8(swivel.cells);
        // After the solved deal every arm runs from top left to bottom right; Schwenken turns it
        // to bottom left to top right.
        EXPECT_EQ(name(Swivel(swivel.code)), joins + QStringLiteral(", Arm von links oben nach rechts unten"));
        act(Swivel(swivel.code), QStringLiteral("Schwenken"));
        EXPECT_EQ(name(Swivel(swivel.code)), joins + QStringLiteral(", Arm von links unten nach rechts oben"));
        EXPECT_EQ(accessible(Swivel(swivel.code)).role(), QAccessible::Button);
    }
}

// Each action does what its mouse button does: the engine's own move from the same position.
TEST_F(BoardAccessibilityTest, ThePressActionIsALeftClickAndTheSecondActionARightClick) {
    StartRandomGame();
    const QString press = QAccessibleActionInterface::pressAction();
    const struct {
        const char* picture;
        QString action;
        MouseButton button;
        const char* movesShown;
    } cases[] = {
        {"i212", press, MouseButton::Left, "69"},     {"i111", press, MouseButton::Left, "69"},
        {"i333", "Drehen", MouseButton::Right, "69"}, {"d22", "Schwenken", MouseButton::Right, "69"},
        {"d22", press, MouseButton::Left, "68"},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(std::string(step.picture) + " " + step.action.toStdString());
        Board board = mainWindow->game().board();
        GameCounters counters = mainWindow->game().counters();
        const int code = picture(QString::fromLatin1(step.picture)).tag();
        // The engine function applies the move to the local copies, so the window's board and
        // counters must then equal them.
        const MoveResult expected = step.picture[0] == 'i' ? SlotReleased(board, counters, code, step.button)
                                                           : SwivelReleased(board, counters, code, step.button);
        // Cleared so that only this step's cues are compared.
        sound.played.clear();
        act(QString::fromLatin1(step.picture), step.action);
        EXPECT_EQ(mainWindow->game().board(), board);
        EXPECT_EQ(mainWindow->game().counters(), counters);
        EXPECT_EQ(sound.played, Sounds(expected.Cues.begin(), expected.Cues.end()));
        EXPECT_EQ(panelText("pzuege"), QString::fromLatin1(step.movesShown));
        ExpectPicturesMatchBoard();
    }
}

TEST_F(BoardAccessibilityTest, AMoveRenamesTheSlotsAndTheSwivelItChangedAndADealRenamesAll) {
    Open();
    choose("Neu1");  // solved: cell (r, c) holds symbol 4(r−1)+c
    // 73 renamings are 64 slots plus 9 swivels.
    EXPECT_EQ(renamed().size(), 73u) << "after the deal";
    click(Slot(212));
    // Solved, cell (2, 1) holds 5 (Tempel) and cell (2, 2) holds 6 (Satellitenschüssel); the click
    // swaps the facing sides 212 and 224.
    EXPECT_EQ(name(Slot(212)), QStringLiteral("Zeile 2, Spalte 1, rechts: Satellitenschüssel"));
    EXPECT_EQ(name(Slot(224)), QStringLiteral("Zeile 2, Spalte 2, links: Tempel"));
    EXPECT_EQ(renamed(), (std::set<QString>{Slot(212), Slot(224)}));
    click(Slot(332), Qt::RightButton);
    // A right click turns cell (3, 3), so all four of its sides are renamed.
    EXPECT_EQ(renamed(), (std::set<QString>{Slot(331), Slot(332), Slot(333), Slot(334)}));
    click(Swivel(22), Qt::RightButton);
    // A right click on a swivel only swings its arm; no slot changes.
    EXPECT_EQ(renamed(), std::set<QString>{Swivel(22)});
    click(Swivel(22));
    // After the swing the arm joins cells (2, 3) and (3, 2), and the left click renames exactly
    // their eight slots.
    EXPECT_EQ(renamed(), (std::set<QString>{Slot(231), Slot(232), Slot(233), Slot(234), Slot(321), Slot(322), Slot(323),
                                            Slot(324)}));
    click(Slot(111));  // refused: nothing changes
    EXPECT_EQ(renamed(), std::set<QString>{});
}

TEST_F(BoardAccessibilityTest, TheCountersReadAsTextUnderTheirCaptionsAndTellWhenTheyChange) {
    Open();
    choose("Neu1");
    const struct {
        const char* label;
        const char* panel;
        const char* caption;
        const char* value;
    } counters[] = {{"Label1", "pzuege", "Züge:", "70"},
                    {"Label2", "ppunkte", "Punkte:", "0"},
                    {"Label3", "pleben", "Leben:", "5"}};
    for (const auto& counter : counters) {
        SCOPED_TRACE(counter.panel);
        QAccessibleInterface& panel = Accessible(mainWindow->findChild<Panel*>(QString::fromLatin1(counter.panel)));
        QAccessibleInterface& label = Accessible(mainWindow->findChild<QLabel*>(QString::fromLatin1(counter.label)));
        ASSERT_TRUE(panel.textInterface());
        QAccessibleTextInterface& text = *panel.textInterface();
        // The panel's whole text and its name are both just the value; the caption comes from the
        // label relation.
        EXPECT_EQ(text.text(0, text.characterCount()), QString::fromUtf8(counter.value));
        EXPECT_EQ(panel.text(QAccessible::Name), QString::fromUtf8(counter.value)) << "what screen readers say";
        EXPECT_EQ(label.text(QAccessible::Name), QString::fromUtf8(counter.caption));
        const auto labels = panel.relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.at(0).first->object(), label.object());
        EXPECT_TRUE(panel.state().readOnly);
    }
    // Drops the events of the deal, so only the click's events are counted.
    screenReader.told.clear();
    click(Slot(212));
    std::vector<std::pair<QString, QString>> updates;
    for (const ToldEvent& entry : screenReader.told) {
        if (entry.type == QAccessible::TextUpdated) {
            updates.emplace_back(entry.object, entry.removed + "→" + entry.inserted);
        } else if (entry.type == QAccessible::NameChanged && entry.object.startsWith('p')) {
            updates.emplace_back(entry.object, "renamed");
        }
    }
    // One move updates the move counter text from 70 to 69 and renames it; points and lives send
    // nothing.
    EXPECT_EQ(updates, (std::vector<std::pair<QString, QString>>{{"pzuege", "70→69"}, {"pzuege", "renamed"}}));
}

TEST_F(BoardAccessibilityTest, TheHiddenPicturesAreNoneOfTheWindowsChildren) {
    Open();
    QAccessibleInterface& window = Accessible(mainWindow.get());
    QList<QObject*> children;
    for (int i = 0; i < window.childCount(); ++i) {
        QAccessibleInterface* child = window.child(i);
        ASSERT_TRUE(child) << i;
        EXPECT_EQ(window.indexOfChild(child), i);
        EXPECT_EQ(child->parent()->object(), mainWindow.get());
        children << child->object();
    }
    EXPECT_TRUE(children.contains(mainWindow->centralWidget()));
    EXPECT_TRUE(children.contains(mainWindow->menuBar()));
    // Source pictures: the two arm images, ibuf and the 16 pictograms, all of which must stay
    // hidden and out of the tree.
    QStringList hidden{"dir1", "dir2", "ibuf"};
    for (int s = 1; s <= 16; ++s) hidden << QStringLiteral("s%1").arg(s);
    for (const QString& name : hidden) {
        EXPECT_FALSE(children.contains(&picture(name))) << name.toStdString();
        EXPECT_TRUE(picture(name).isHidden()) << name.toStdString();
    }
}

TEST_F(BoardAccessibilityTest, ABoardPictureGivenTheKeyboardFocusIsTheFocusedAccessibleObject) {
    Open();
    mainWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow.get()));
    for (const QString& pictureName : {Slot(212), Swivel(11)}) {
        SCOPED_TRACE(pictureName.toStdString());
        EXPECT_TRUE(accessible(pictureName).state().focusable);
        EXPECT_FALSE(accessible(pictureName).state().focused);
        // Cleared so the Focus event found below comes from this setFocus.
        screenReader.told.clear();
        picture(pictureName).setFocus();
        EXPECT_TRUE(accessible(pictureName).state().focused);
        QAccessibleInterface* focus = Accessible(mainWindow.get()).focusChild();
        ASSERT_TRUE(focus);
        EXPECT_EQ(focus->object(), &picture(pictureName));
        EXPECT_TRUE(std::any_of(screenReader.told.begin(), screenReader.told.end(), [&](const ToldEvent& entry) {
            return entry.type == QAccessible::Focus && entry.object == pictureName;
        }));
    }
}

TEST_F(BoardAccessibilityTest, ARoundsMessageIsAnAlertThatOpensOnlyOnceThePressActionHasReturned) {
    Open();
    choose("Neu1");
    act(Slot(212), QAccessibleActionInterface::pressAction());  // break two cells of the solved deal …
    QAccessible::Role role = QAccessible::NoRole;
    bool answered = false;
    WhenModalOpens([&](QWidget* box) {
        role = Accessible(box).role();
        testing::ClickButton(box, QStringLiteral("OK"));
        answered = true;
    });
    // Called directly, without act's flush, so the posted release and the message it opens wait
    // for the event loop.
    accessible(Slot(224)).actionInterface()->doAction(QAccessibleActionInterface::pressAction());  // … and mend them
    EXPECT_FALSE(answered) << "the action returned only after the move and its message";
    // qWaitFor spins the event loop: the release runs, the message opens and the armed timer
    // answers it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 5000)) << "no message after the move";
    EXPECT_EQ(role, QAccessible::AlertMessage);
    // A count back at 70 shows that the round ended and a new deal began.
    EXPECT_EQ(panelText("pzuege"), QStringLiteral("70")) << "the next round's deal";
}

}  // namespace
}  // namespace duzuverezur
