#include "platform/fixed_size.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/x11_frame.h"

namespace duzuverezur {

namespace {

constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

class FixedSizeKeeper final : public QObject {
public:
    explicit FixedSizeKeeper(QWidget& window) : QObject(&window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) {
            return false;
        }
        if (event->type() == QEvent::Show) {
            // The native window exists now and is not yet mapped; once it is, and the widget
            // has set its constraints for this showing, the rest.
            AskForFixedSizeFrame(window_);
            QTimer::singleShot(0, this, [this] {
                AskForFixedSizeFrame(window_);
                LetTheWindowTakeAnySize();
            });
        } else if (event->type() == QEvent::WindowStateChange && (window_.windowState() & Enlarged)) {
            QTimer::singleShot(0, this, [this] { window_.setWindowState(window_.windowState() & ~Enlarged); });
        }
        return false;
    }

private:
    // A Wayland client that has accepted a maximised or full-screen state must fill the size
    // it was given, and a fixed-size window clamped below it ends the connection. The widget
    // keeps its fixed size; only the native window may grow round it.
    void LetTheWindowTakeAnySize() {
        QWindow* handle = window_.windowHandle();
        if (handle && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            handle->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        }
    }

    QWidget& window_;
};

}  // namespace

void KeepFixedSize(QWidget& window) { window.installEventFilter(new FixedSizeKeeper(window)); }

}  // namespace duzuverezur
