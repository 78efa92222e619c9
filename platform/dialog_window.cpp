#include "platform/dialog_window.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "platform/centre.h"
#include "platform/fixed_size.h"
#include "platform/dialog_owner.h"

namespace duzuverezur {

namespace {

// The title bars drawn by the toolkit on Wayland letter captions in 14 pixels and keep about
// 77 pixels on the right for three buttons and 35 on the left for the icon; the caption is
// centred, so each side needs the larger share. Window managers on X11 need less.
constexpr int CaptionPixelHeight = 14;
constexpr int CaptionSideSpace = 80;

// Whether the caption fits without measuring it: no Latin letter or sign of a desktop font is
// wider than one and a quarter times the font's pixel height. Measuring means loading the
// desktop's own font, which the game's windows do not use otherwise: at start-up that was a
// few hundred kilobytes of memory for the information dialog alone, whose caption is short.
bool CaptionSurelyFits(const QWidget& window) {
    const QString title = window.windowTitle();
    const bool latin = std::all_of(title.cbegin(), title.cend(), [](QChar c) { return c.unicode() < 0x250; });
    return latin && window.width() >= title.size() * CaptionPixelHeight * 5 / 4 + 2 * CaptionSideSpace;
}

class DialogWindow final : public QObject {
public:
    explicit DialogWindow(QWidget& dialog) : QObject(&dialog), dialog_(dialog) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &dialog_) {
            return false;
        }
        if (event->type() == QEvent::Show) {
            BelongToOwner();
        } else if (event->type() == QEvent::Hide && !event->spontaneous()) {
            HandFocusBack();
        }
        return false;
    }

private:
    void BelongToOwner() {
        QWidget* main = DialogOwner();
        QWindow* handle = dialog_.windowHandle();
        if (main && main != &dialog_ && main->isVisible() && handle && main->windowHandle()) {
            handle->setTransientParent(main->windowHandle());
        }
        if (!CaptionSurelyFits(dialog_)) {
            const int needed = WidthForCaption(dialog_);
            if (dialog_.width() < needed) {
                dialog_.setFixedWidth(needed);
            }
        }
    }

    // Once the box is gone, and unless another one has opened in its place.
    void HandFocusBack() {
        QWidget* main = DialogOwner();
        if (!main || main == &dialog_) {
            return;
        }
        QTimer::singleShot(0, main, [main] {
            if (main->isVisible() && !main->isMinimized() && !QApplication::activeModalWidget()) {
                main->activateWindow();
            }
        });
    }

    QWidget& dialog_;
};

}  // namespace

int WidthForCaption(const QWidget& window) {
    QFont font = QApplication::font();
    font.setPixelSize(CaptionPixelHeight);
    return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + 2 * CaptionSideSpace;
}

void MakeDialogWindow(QWidget& dialog, CloseButton closeButton) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeButton == CloseButton::With) {
        flags |= Qt::WindowCloseButtonHint;
    }
    dialog.setWindowFlags(flags);
    CentreOnScreen(dialog);
    KeepFixedSize(dialog);
    dialog.installEventFilter(new DialogWindow(dialog));
}

}  // namespace duzuverezur
