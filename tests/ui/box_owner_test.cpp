// Whose the boxes are: the main window's, which gets the focus back when they close.
#include <QApplication>
#include <QTest>
#include <QWindow>

#include "tests/support/main_window_fixture.h"

namespace duzuverezur {
namespace {

using testing::ClickButton;
using testing::MainWindowTest;
using testing::WhenModalOpens;

// Needs nothing beyond the main window fixture.
class BoxOwnerTest : public MainWindowTest {};

TEST_F(BoxOwnerTest, EveryBoxBelongsToTheMainWindowAndGivesTheFocusBackWhenItCloses) {
    Open();
    bool seen = false;
    // The handler runs when the quit question opens: it checks that the box is transient for the
    // main window and has no minimise or maximise button, then answers "&Nein" so the window stays
    // open.
    WhenModalOpens([&](QWidget* box) {
        seen = true;
        ASSERT_TRUE(box->windowHandle());
        EXPECT_EQ(box->windowHandle()->transientParent(), mainWindow->windowHandle());
        EXPECT_FALSE(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        ClickButton(box, QStringLiteral("&Nein"));
    });
    menuItem("Beenden1").trigger();
    ASSERT_TRUE(seen);
    // Focus returns through the event loop, so the check waits up to 2000 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == mainWindow.get(); }, 2000))
        << "the main window has not got the focus back";
}

}  // namespace
}  // namespace duzuverezur
