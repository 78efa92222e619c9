#include "platform/modal_recall.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include "platform/window_system_choice.h"

namespace duzuverezur {

namespace {

// How long a Wayland compositor may take to hand the keyboard to a box it has shown or been asked
// to activate before the box asks for it, or is shown anew. Slack for a busy machine, not a measure.
constexpr int ActivationMilliseconds = 400;

// Whether the keyboard has gone to a window of the program that the open modal dialog blocks:
// not the dialog itself, nor a menu or window of the dialog's own.
bool KeyboardOnBlockedWindow(const QWidget& modal) {
    QWindow* focus = QGuiApplication::focusWindow();
    if (!focus || focus == modal.windowHandle() || focus->type() == Qt::Popup || focus->type() == Qt::ToolTip) {
        return false;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowHandle() == focus) {
            return window != &modal && !modal.isAncestorOf(window);
        }
    }
    return false;
}

// A Wayland client can neither see whether the compositor has minimised a window or put it
// behind another, nor undo it: it can only ask for activation (xdg-activation, which not every
// compositor offers or grants) or show the window anew, as a new toplevel that the compositor
// maps and focuses. The native window alone is hidden and shown, not the widget: hiding a
// dialog would end its exec(). Where the keyboard has gone to another program meanwhile, that
// was the player's choice, unless the dialog was minimised.
void ShowAnewUnlessActive(const QPointer<QWidget>& modal, bool minimised) {
    if (!modal || modal != QApplication::activeModalWidget()) {
        return;
    }
    QWindow* handle = modal->windowHandle();
    const bool keyboardElsewhere = QGuiApplication::focusWindow() ? KeyboardOnBlockedWindow(*modal) : minimised;
    if (!handle || !keyboardElsewhere) {
        return;
    }
    handle->setVisible(false);
    handle->setVisible(true);
    handle->requestActivate();
}

void BringBackModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
        return;
    }
    const bool minimised = modal->isMinimized();
    if (minimised) {
        modal->showNormal();
        modal->raise();
        modal->activateWindow();
    }
    // On X11 the toolkit hands the focus on to the modal dialog itself; on Wayland the keys
    // would go to the blocked window and be lost.
    if (OnWayland() && (minimised || KeyboardOnBlockedWindow(*modal))) {
        modal->raise();
        modal->activateWindow();
        QTimer::singleShot(ActivationMilliseconds, modal,
                           [modal = QPointer<QWidget>(modal), minimised] { ShowAnewUnlessActive(modal, minimised); });
    }
}

// A click on a window that a modal dialog blocks never reaches the toolkit's events; it is
// seen here, on its way in from the X server.
// It lives as long as the application object, its parent.
class ClickOnBlockedWindow final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit ClickOnBlockedWindow(QObject* parent) : QObject(parent) { setObjectName(Name); }

    static constexpr const char* Name = "BringBackMinimisedModals";

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType == "xcb_generic_event_t" &&
            (static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7F) == XCB_BUTTON_PRESS) {
            QTimer::singleShot(0, qApp, &BringBackModal);
        }
        return false;
    }
};

}  // namespace

void BringBackMinimisedModals() {
    if (!qApp || qApp->findChild<QObject*>(QLatin1String(ClickOnBlockedWindow::Name), Qt::FindDirectChildrenOnly)) {
        return;
    }
    auto* filter = new ClickOnBlockedWindow(qApp);
    qApp->installNativeEventFilter(filter);
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, filter,
                     [](QWindow*) { QTimer::singleShot(0, qApp, &BringBackModal); });
}

void ClaimKeyboardOnceShown(QWidget& dialog) {
    if (OnWayland()) {
        QTimer::singleShot(ActivationMilliseconds, &dialog, &BringBackModal);
    }
}

void BringBackIfMinimised(QWidget& dialog) {
    if (dialog.isMinimized() && &dialog == QApplication::activeModalWidget()) {
        QTimer::singleShot(0, &dialog, &BringBackModal);
    }
}

}  // namespace duzuverezur
