#include "platform/modal_recall.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

namespace duzuverezur {

namespace {

void BringBackMinimisedModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isMinimized()) {
        modal->showNormal();
        modal->raise();
        modal->activateWindow();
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
            QTimer::singleShot(0, qApp, &BringBackMinimisedModal);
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
                     [](QWindow*) { QTimer::singleShot(0, qApp, &BringBackMinimisedModal); });
}

}  // namespace duzuverezur
