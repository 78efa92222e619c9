// The message boxes and dialog windows as a player sees them: their text and their caption.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include "platform/desktop_window.h"
#include "platform/message_box.h"
#include "tests/support/modal.h"

#include <algorithm>
#include <functional>

namespace duzuverezur {
namespace {

using testing::ClickButton;
using testing::WhenModalOpens;

enum class BoxKind { Message, Question };

// Opens a box and hands it to `look` while it is shown, then answers it.
void LookAtBox(MessageType type, const QString& text, BoxKind kind, const std::function<void(QMessageBox&)>& look) {
    bool seen = false;
    WhenModalOpens([&](QWidget* box) {
        seen = true;
        look(*qobject_cast<QMessageBox*>(box));
        ClickButton(box, kind == BoxKind::Message ? QStringLiteral("OK") : QStringLiteral("&Nein"));
    });
    if (kind == BoxKind::Message) {
        ShowMessage(type, text);
    } else {
        AskQuestion(type, text);
    }
    EXPECT_TRUE(seen);
}

TEST(MessageBoxes, WrapTheirTextAtAboutHalfTheScreenAlsoInsideAWordTooLongForALine) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QString name(255, QLatin1Char('W'));
    LookAtBox(MessageType::Confirmation, QStringLiteral("\"%1\" übernehmen?").arg(name), BoxKind::Question,
              [&](QMessageBox& box) {
                  EXPECT_LE(box.width(), screen.width() * 3 / 4) << "the box is as wide as the screen";
                  EXPECT_TRUE(screen.contains(box.frameGeometry())) << "the box reaches beyond the screen";
                  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                  ASSERT_TRUE(label);
                  // All of the text has room in the label: nothing is cut off at its end.
                  EXPECT_LE(label->heightForWidth(label->width()), label->height());
                  EXPECT_GE(label->width(), label->sizeHint().width());
                  EXPECT_TRUE(label->text().contains(QStringLiteral("übernehmen?")));
              });
}

TEST(MessageBoxes, AreWideEnoughForTheirWholeCaptionInATitleBarWithThreeButtons) {
    // The title bar the toolkit draws on Wayland: a 14-pixel caption, centred, between the icon
    // (35 pixels from the left) and three buttons (77 pixels from the right) on a 3-pixel frame.
    QFont captionFont = QApplication::font();
    captionFont.setPixelSize(14);
    const QFontMetrics metrics(captionFont);
    for (const MessageType type :
         {MessageType::Confirmation, MessageType::Information, MessageType::Warning, MessageType::Error}) {
        LookAtBox(type, QStringLiteral("Ja?"), type == MessageType::Confirmation ? BoxKind::Question : BoxKind::Message,
                  [&](QMessageBox& box) {
                      const int frameWidth = box.width() + 6;
                      const int caption = metrics.horizontalAdvance(box.windowTitle());
                      EXPECT_GE((frameWidth - caption) / 2, 77 + 3) << box.windowTitle().toStdString();
                  });
    }
}

TEST(DialogWindows, AreWidenedWhenShownToTheWidthTheirCaptionNeedsAndNoFurther) {
    // Narrow and wide windows, short and long captions, and wide letters near the limit.
    const struct {
        const char* title;
        int width;
    } cases[] = {{"Programminfo", 400},
                 {"Programminfo", 150},
                 {"WWWWWWWWWWWWWWWWWWWW", 400},
                 {"WWWWWWWWWWWWWWWWWWWW", 500},
                 {"Eine Überschrift, länger als ihr schmales Fenster", 300},
                 {"\u6f22\u5b57\u6f22\u5b57\u6f22\u5b57", 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        QDialog dialog;
        dialog.setWindowTitle(QString::fromUtf8(c.title));
        MakeDialogWindow(dialog, CloseButton::With);
        dialog.setFixedSize(c.width, 100);
        dialog.show();
        EXPECT_EQ(dialog.width(), std::max(c.width, WidthForCaption(dialog)));
    }
}

}  // namespace
}  // namespace duzuverezur
