// The main window's keys run their item once, whether the toolkit's shortcut matching carries
// them out, matches them to nothing, or matches them and drops them.
#include <QAction>
#include <QTest>
#include <QToolButton>

#include "tests/support/main_window_fixture.h"

namespace duzuverezur {
namespace {

using testing::MainWindowTest;
using testing::ModalAnswers;

enum class Shortcut {
    Works,      // the toolkit carries out the action's shortcut
    Unmatched,  // the toolkit matches the key to no shortcut, and delivers it as a key press
    Dropped,    // the toolkit matches the key, takes it, and does not carry out the action
};

struct KeyCase {
    const char* name;
    Qt::Key key;
    const char* action;
    Shortcut shortcut;
};

// Swallows the toolkit's shortcut events to the object it watches.
class ShortcutEater final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Shortcut; }
};

class WindowKeysTest : public MainWindowTest, public ::testing::WithParamInterface<KeyCase> {
protected:
    void Deliver() {
        const KeyCase& c = GetParam();
        auto* action = mainWindow->findChild<QAction*>(QString::fromLatin1(c.action));
        ASSERT_TRUE(action);
        Picture& focused = picture(QStringLiteral("i212"));
        if (c.shortcut == Shortcut::Unmatched) {
            // Bound to a widget that never has the focus, the shortcut matches no key; the
            // action keeps it, as the menu shows it.
            action->setShortcutContext(Qt::WidgetShortcut);
        }
        ShortcutEater eater;
        if (c.shortcut == Shortcut::Dropped) {
            action->installEventFilter(&eater);
        }
        press(c.key, &focused);
        action->removeEventFilter(&eater);
        action->setShortcutContext(Qt::WindowShortcut);
    }
};

TEST_P(WindowKeysTest, RunTheirItemOnce) {
    Open();
    choose("Neu1");
    switch (GetParam().key) {
        case Qt::Key_F1:
            Deliver();
            EXPECT_EQ(helpViewer.calls.size(), 1u);
            break;
        case Qt::Key_F2: {
            int openings = 0;
            const auto ok = [&openings](QWidget* box) {
                ++openings;
                box->findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->click();
            };
            // Room for a second opening; the dialog is modal, so both would come before the key returns.
            ModalAnswers answers({ok, ok});
            Deliver();
            EXPECT_EQ(openings, 1);
            break;
        }
        case Qt::Key_F11:
            Deliver();
            EXPECT_TRUE(QTest::qWaitFor([&] { return mainWindow->isFullScreen(); }, 3000))
                << "full screen was not entered, or was left at once";
            break;
        default: FAIL() << "no case for this key";
    }
    EXPECT_TRUE(mainWindow->game().counters().GameRunning);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WindowKeysTest,
    ::testing::Values(KeyCase{"F1", Qt::Key_F1, "Hilfe2", Shortcut::Works},
                      KeyCase{"F1Unmatched", Qt::Key_F1, "Hilfe2", Shortcut::Unmatched},
                      KeyCase{"F1Dropped", Qt::Key_F1, "Hilfe2", Shortcut::Dropped},
                      KeyCase{"F2", Qt::Key_F2, "Programminfo1", Shortcut::Works},
                      KeyCase{"F2Unmatched", Qt::Key_F2, "Programminfo1", Shortcut::Unmatched},
                      KeyCase{"F2Dropped", Qt::Key_F2, "Programminfo1", Shortcut::Dropped},
                      KeyCase{"F11", Qt::Key_F11, "fullScreen", Shortcut::Works},
                      KeyCase{"F11Unmatched", Qt::Key_F11, "fullScreen", Shortcut::Unmatched}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace duzuverezur
