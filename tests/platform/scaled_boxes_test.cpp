// Message boxes on a screen scaled by 2: the icon is drawn for its pixels, not enlarged.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include "platform/message_box.h"
#include "tests/support/modal.h"

#include <cstdlib>

namespace duzuverezur {
namespace {

// Before the application object exists, which the test main makes.
const bool scaledScreen = setenv("QT_SCALE_FACTOR", "2", 1) == 0;

TEST(ScaledMessageBoxes, DrawTheirIconAtTheScreensPixelRatio) {
    ASSERT_TRUE(scaledScreen);
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0) << "QT_SCALE_FACTOR=2 is not in force";
    for (const MessageType type :
         {MessageType::Confirmation, MessageType::Information, MessageType::Warning, MessageType::Error}) {
        bool seen = false;
        testing::WhenModalOpens([&](QWidget* box) {
            seen = true;
            auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
            ASSERT_TRUE(icon);
            const QPixmap pixmap = icon->pixmap();
            EXPECT_EQ(pixmap.devicePixelRatio(), 2.0);
            EXPECT_EQ(pixmap.size(), icon->size() * 2) << "the icon has fewer pixels than its place on the screen";
            testing::PressKey(box, Qt::Key_Escape);
        });
        if (type == MessageType::Confirmation) {
            AskQuestion(type, QStringLiteral("Ja?"));
        } else {
            ShowMessage(type, QStringLiteral("Ja?"));
        }
        EXPECT_TRUE(seen);
    }
}

}  // namespace
}  // namespace duzuverezur
