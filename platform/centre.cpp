#include "platform/centre.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include "platform/x11_frame.h"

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

// Until the window manager has framed it, Qt may take a new position for the frame's or for
// the client area's; moving by the client area's offset is right either way.
void MoveFrameTo(QWidget& window, const QPoint& frameTopLeft, const QMargins& margins) {
    const QPoint offset = frameTopLeft + QPoint(margins.left(), margins.top()) - window.geometry().topLeft();
    if (!offset.isNull()) {
        window.move(window.pos() + offset);
    }
}

// How long after showing a window the window manager may still place it by its own rules.
constexpr qint64 SettlingMilliseconds = 500;

class PlaceWhenShown final : public QObject {
public:
    PlaceWhenShown(QWidget& window, FramePlacement placement)
        : QObject(&window), window_(window), placement_(std::move(placement)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) {
            return false;
        }
        if (event->type() == QEvent::Show && !shown_.isValid()) {
            shown_.start();
            margins_ = FrameMargins(window_);
            Place(margins_);
        } else if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && shown_.isValid() &&
                   shown_.elapsed() < SettlingMilliseconds) {
            // The window manager frames the window and may place it by its own rules; until it
            // has settled, the window goes back to its place, now with its real frame.
            Place(Framed(window_) ? OwnFrameMargins(window_) : margins_);
        }
        return false;
    }

private:
    void Place(const QMargins& margins) { MoveFrameTo(window_, placement_(window_, margins), margins); }

    QWidget& window_;
    FramePlacement placement_;
    QElapsedTimer shown_;
    QMargins margins_;
};

}  // namespace

void PlaceWhenFirstShown(QWidget& window, FramePlacement placement) {
    window.installEventFilter(new PlaceWhenShown(window, std::move(placement)));
}

void CentreOnScreen(QWidget& window) {
    PlaceWhenFirstShown(window, [](const QWidget& shown, const QMargins& margins) {
        const QScreen* screen = shown.screen() ? shown.screen() : QGuiApplication::primaryScreen();
        QRect frame = shown.geometry().marginsAdded(margins);
        if (screen) {
            frame.moveCenter(screen->availableGeometry().center());
        }
        return frame.topLeft();
    });
}

}  // namespace duzuverezur
