#include "centre.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace duzuverezur {

namespace {

// The margins a window manager puts round a window: read off any framed window that is
// already on the screen, since a window about to be shown does not know its own yet.
QMargins KnownFrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    if (frame != client) {
        return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                frame.bottom() - client.bottom()};
    }
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible() && other->frameGeometry() != other->geometry()) {
            return KnownFrameMargins(*other);
        }
    }
    return {};
}

void PlaceCentred(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QMargins margins = KnownFrameMargins(window);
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
        if (event->type() == QEvent::Show) {
            shown_.start();
            PlaceCentred(window_);
        } else if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && shown_.isValid() &&
                   shown_.elapsed() < SettlingMilliseconds) {
            // The window manager frames the window and may place it by its own rules; until it
            // has settled, the window goes back to the middle, now with its real frame.
            PlaceCentred(window_);
        }
        return false;
    }

private:
    QWidget& window_;
    QElapsedTimer shown_;
};

}  // namespace

void CentreOnScreen(QWidget& window) { window.installEventFilter(new CentreWhenShown(window)); }

}  // namespace duzuverezur
