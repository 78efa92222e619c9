#include "platform/desktop_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/compositor_position.h"
#include "platform/dialog_owner.h"
#include "platform/modal_recall.h"
#include "platform/window_system_choice.h"
#include "platform/x11_frame.h"

namespace duzuverezur {

namespace {

// The title bars drawn by the toolkit on Wayland letter captions in 14 pixels and keep about
// 77 pixels on the right for three buttons and 35 on the left for the icon; the caption is
// centred, so each side needs the larger share. Window managers on X11 need less.
constexpr int CaptionPixelHeight = 14;
constexpr int CaptionSideSpace = 80;

// How long after a window is first seen on the screen the window manager may still place it by
// its own rules.
constexpr qint64 SettlingMilliseconds = 500;

constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

// Whether the caption fits without measuring it: no Latin letter or sign of a desktop font is
// wider than one and a quarter times the font's pixel height. Measuring means loading the
// desktop's own font, which the game's windows do not use otherwise: at start-up that was a
// few hundred kilobytes of memory for the information dialog alone, whose caption is short.
bool CaptionSurelyFits(const QWidget& window) {
    const QString title = window.windowTitle();
    const bool latin = std::all_of(title.cbegin(), title.cend(), [](QChar c) { return c.unicode() < 0x250; });
    return latin && window.width() >= title.size() * CaptionPixelHeight * 5 / 4 + 2 * CaptionSideSpace;
}

QMargins OwnFrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

bool Framed(const QWidget& window) { return window.frameGeometry() != window.geometry(); }

// The margins of the window's frame: those known so far (FrameMarginsSoFar), else `known` where
// they are known already, else the title bar of a Wayland desktop that takes positions, else
// those of a framed window already on the screen, the best guess.
QMargins ExpectedFrameMargins(QWidget& window, const std::optional<QMargins>& known = std::nullopt) {
    if (const auto margins = FrameMarginsSoFar(window)) {
        return *margins;
    }
    if (known) {
        return *known;
    }
    if (const QMargins allowance = CompositorFrameAllowance(); !allowance.isNull()) {
        return allowance;
    }
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible() && Framed(*other)) {
            return OwnFrameMargins(*other);
        }
    }
    return {};
}

// Until the window manager has framed it, Qt may take a new position for the frame's or for
// the client area's; moving by the client area's offset is right either way.
void MoveFrameTo(QWidget& window, const QPoint& frameTopLeft, const QMargins& margins) {
    const QPoint offset = frameTopLeft + QPoint(margins.left(), margins.top()) - window.geometry().topLeft();
    if (!offset.isNull()) {
        window.move(window.pos() + offset);
    }
}

FramePlacement Centred() {
    return [](const QWidget& shown, const QMargins& margins) {
        const QScreen* screen = shown.screen() ? shown.screen() : QGuiApplication::primaryScreen();
        const QRect frame = shown.geometry().marginsAdded(margins);
        return screen ? CentredFrame(screen->availableGeometry(), frame.size()) : frame.topLeft();
    };
}

struct Requests {
    FramePlacement placement;
    bool fixedSize = true;
    bool dialog = false;
};

class DesktopWindow final : public QObject {
public:
    DesktopWindow(QWidget& window, Requests requests)
        : QObject(&window), window_(window), requests_(std::move(requests)) {
        AskForFrameExtents(window_);
        frameWatcher_ = WatchFrameExtents(window_, [this] { FrameAnnounced(); });
        window_.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_.windowHandle()) {
            if (event->type() == QEvent::Expose && window_.windowHandle()->isExposed() && !onScreen_.isValid()) {
                OnScreen();
            }
            return false;
        }
        if (watched != &window_) {
            return false;
        }
        switch (event->type()) {
            case QEvent::Show: Shown(); break;
            case QEvent::Move:
            case QEvent::Resize: FramedOrMoved(); break;
            case QEvent::WindowStateChange: StateChanged(); break;
            case QEvent::Hide:
                if (!event->spontaneous()) {
                    Hidden();
                }
                break;
            default: break;
        }
        return false;
    }

private:
    void Shown() {
        if (requests_.dialog) {
            BelongToOwner();
            WidenForCaption();
            ClaimKeyboardOnceShown(window_);
        }
        // The native window exists now and is not yet mapped.
        if (QWindow* handle = window_.windowHandle(); handle && !handle->isExposed() && !onScreen_.isValid()) {
            handle->installEventFilter(this);
        }
        if (requests_.fixedSize) {
            AskForFixedSizeFrame(window_);
        }
        if (!placed_) {
            placed_ = true;
            shownSize_ = window_.size();
            margins_ = ExpectedFrameMargins(window_);
            Place(margins_);
            // A Wayland desktop that takes positions from its clients is asked for the same
            // place; dialogs it puts over the main window by itself, as the others do.
            if (!requests_.dialog) {
                AskCompositorForPosition(window_,
                                         window_.geometry().topLeft() - QPoint(margins_.left(), margins_.top()));
            }
        }
        QTimer::singleShot(0, this, [this] { Mapped(); });
    }

    // Once mapped, and once the widget has set its constraints for this showing.
    void Mapped() {
        if (!requests_.fixedSize) {
            return;
        }
        AskForFixedSizeFrame(window_);
        // A Wayland client that has accepted a maximised or full-screen state must fill the
        // size it was given, and a fixed-size window clamped below it ends the connection. The
        // widget keeps its fixed size; only the native window may grow round it.
        QWindow* handle = window_.windowHandle();
        if (handle && OnWayland()) {
            handle->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        }
    }

    // The window manager announces or draws the frame and may place the window by its own
    // rules; until it has settled, the window goes back to its place, with the frame known now.
    // It has settled once it stands framed where it belongs: a move after that is the player's.
    void FramedOrMoved() {
        if (!settled_) {
            PlaceAgain();
        }
    }

    // The window manager may announce the frame anew once it has seen the window's fixed size
    // (openbox then drops the handle below it): that is its doing, not the player's.
    void FrameAnnounced() {
        settled_ = false;
        PlaceAgain();
    }

    void PlaceAgain() {
        if (!placed_ || !Settling()) {
            return;
        }
        // Enlarged or resized by the player before it settled (the new size may come before
        // the new state): where it stands now is the player's doing, and a move would make
        // the window manager drop the state and keep the size.
        if ((window_.windowState() & Enlarged) || (!requests_.fixedSize && window_.size() != shownSize_)) {
            settled_ = true;
            return;
        }
        margins_ = ExpectedFrameMargins(window_, margins_);
        const QPoint target = requests_.placement(window_, margins_);
        if (Framed(window_) && window_.geometry().topLeft() == target + QPoint(margins_.left(), margins_.top())) {
            settled_ = true;
            return;
        }
        MoveFrameTo(window_, target, margins_);
    }

    // Until the window is on the screen, and for a while after: counted from when it is first
    // exposed there, so that a busy machine, slow to map it, does not end the settling early.
    bool Settling() const { return !onScreen_.isValid() || onScreen_.elapsed() < SettlingMilliseconds; }

    // The window is exposed for the first time: its settling time runs from now, and once it
    // is over, neither the native window's events nor the X server's pass through here.
    void OnScreen() {
        onScreen_.start();
        window_.windowHandle()->removeEventFilter(this);
        QTimer::singleShot(SettlingMilliseconds, this, [this] { delete frameWatcher_.data(); });
    }

    void StateChanged() {
        if (requests_.dialog) {
            BringBackIfMinimised(window_);
        }
        if (requests_.fixedSize && (window_.windowState() & Enlarged)) {
            QTimer::singleShot(0, this, [this] { window_.setWindowState(window_.windowState() & ~Enlarged); });
        }
    }

    void BelongToOwner() {
        QWidget* main = DialogOwner();
        QWindow* handle = window_.windowHandle();
        if (main && main != &window_ && main->isVisible() && handle && main->windowHandle()) {
            handle->setTransientParent(main->windowHandle());
        }
    }

    void WidenForCaption() {
        if (!CaptionSurelyFits(window_)) {
            const int needed = WidthForCaption(window_);
            if (window_.width() < needed) {
                window_.setFixedWidth(needed);
            }
        }
    }

    // Once the box is gone, and unless another one has opened in its place.
    void Hidden() {
        if (!requests_.dialog) {
            return;
        }
        QWidget* main = DialogOwner();
        if (!main || main == &window_) {
            return;
        }
        QTimer::singleShot(0, main, [main] {
            if (main->isVisible() && !main->isMinimized() && !QApplication::activeModalWidget()) {
                main->activateWindow();
                SyncX11KeyboardFocus(*main);
            }
        });
    }

    void Place(const QMargins& margins) { MoveFrameTo(window_, requests_.placement(window_, margins), margins); }

    QWidget& window_;
    Requests requests_;
    bool placed_ = false;
    bool settled_ = false;
    QElapsedTimer onScreen_;
    QPointer<QObject> frameWatcher_;
    QMargins margins_;
    QSize shownSize_;
};

}  // namespace

std::optional<QMargins> FrameMarginsSoFar(const QWidget& window) {
    if (const auto announced = AnnouncedFrameExtents(window)) {
        return announced;
    }
    if (Framed(window)) {
        return OwnFrameMargins(window);
    }
    return std::nullopt;
}

void SetFullScreen(QWidget& window, bool fullScreen) {
    if (!AskForFullScreen(window, fullScreen)) {
        window.setWindowState(fullScreen ? window.windowState() | Qt::WindowFullScreen
                                         : window.windowState() & ~Qt::WindowFullScreen);
    }
}

void MakeMainWindow(QWidget& window) {
    new DesktopWindow(window, {Centred(), false, false});
    BringBackMinimisedModals();
}

void MakeDialogWindow(QWidget& dialog, CloseButton closeButton) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeButton == CloseButton::With) {
        flags |= Qt::WindowCloseButtonHint;
    }
    dialog.setWindowFlags(flags);
    new DesktopWindow(dialog, {Centred(), true, true});
}

void MakePlacedWindow(QWidget& window, FramePlacement placement) {
    new DesktopWindow(window, {std::move(placement), false, false});
}

QPoint CentredFrame(const QRect& available, const QSize& frame) {
    QRect placed(QPoint(), frame);
    placed.moveCenter(available.center());
    return placed.topLeft();
}

int WidthForCaption(const QWidget& window) {
    QFont font = QApplication::font();
    font.setPixelSize(CaptionPixelHeight);
    return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + 2 * CaptionSideSpace;
}

}  // namespace duzuverezur
