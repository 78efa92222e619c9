#include "centre.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include "x11_frame.h"

namespace duzuverezur {

namespace {

QMargins OwnFrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

bool Framed(const QWidget& window) { return window.frameGeometry() != window.geometry(); }

}  // namespace

QMargins FrameMargins(QWidget& window) {
    if (Framed(window)) {
        return OwnFrameMargins(window);
    }
    // Not framed yet: the window manager tells before mapping where it can, else a framed
    // window already on the screen is the best guess.
    if (const auto announced = RequestFrameExtents(window)) {
        return *announced;
    }
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible() && Framed(*other)) {
            return OwnFrameMargins(*other);
        }
    }
    return {};
}

namespace {

void PlaceCentred(QWidget& window, const QMargins& margins) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    QRect frame = QRect(QPoint(), window.size()).marginsAdded(margins);
    frame.moveCenter(screen->availableGeometry().center());
    // Until the window manager has framed it, Qt may take a new position for the frame's or for
    // the client area's; moving by the client area's offset is right either way.
    const QPoint offset = frame.topLeft() + QPoint(margins.left(), margins.top()) - window.geometry().topLeft();
    if (!offset.isNull()) {
        window.move(window.pos() + offset);
    }
}

// How long after showing a window the window manager may still place it by its own rules.
constexpr qint64 SettlingMilliseconds = 500;

class CentreWhenShown final : public QObject {
public:
    explicit CentreWhenShown(QWidget& window) : QObject(&window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) {
            return false;
        }
        if (event->type() == QEvent::Show && !shown_.isValid()) {
            shown_.start();
            margins_ = FrameMargins(window_);
            PlaceCentred(window_, margins_);
        } else if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && shown_.isValid() &&
                   shown_.elapsed() < SettlingMilliseconds) {
            // The window manager frames the window and may place it by its own rules; until it
            // has settled, the window goes back to the middle, now with its real frame.
            PlaceCentred(window_, Framed(window_) ? OwnFrameMargins(window_) : margins_);
        }
        return false;
    }

private:
    QWidget& window_;
    QElapsedTimer shown_;
    QMargins margins_;
};

}  // namespace

void CentreOnScreen(QWidget& window) { window.installEventFilter(new CentreWhenShown(window)); }

}  // namespace duzuverezur
