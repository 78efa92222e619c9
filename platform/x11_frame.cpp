/*
 * Talks to the X window manager over Qt's own xcb connection: interns atoms, reads properties of
 * the root and of windows, and sends client messages to the root for frame extents and full
 * screen. Each entry point fetches the connection first and does or gives nothing where Qt does
 * not run on X11. A native event filter turns property notifications about one window's frame
 * extents into a deferred callback.
 */
#include "platform/x11_frame.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace duzuverezur {

namespace {

// xcb allocates its replies with malloc, so ReplyPtr releases them with free when it goes out of
// scope.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

enum class IfMissing { Create, GiveNone };

xcb_atom_t Atom(xcb_connection_t* connection, const char* name, IfMissing ifMissing = IfMissing::Create) {
    // With only_if_exists set the server answers XCB_ATOM_NONE for a name never interned, instead
    // of creating it.
    const uint8_t onlyIfExists = ifMissing == IfMissing::GiveNone ? 1 : 0;
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, onlyIfExists, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr));
    // A failed request yields no reply, read as none.
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t Root(xcb_connection_t* connection) {
    // The root window of the connection's first screen.
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The atom of that name where the window manager lists it in _NET_SUPPORTED on the root
// window, else none. An atom that no client has ever named cannot be listed.
xcb_atom_t SupportedAtom(xcb_connection_t* connection, const char* name) {
    const xcb_atom_t wanted = Atom(connection, name, IfMissing::GiveNone);
    const xcb_atom_t supported = Atom(connection, "_NET_SUPPORTED", IfMissing::GiveNone);
    if (wanted == XCB_ATOM_NONE || supported == XCB_ATOM_NONE) {
        return XCB_ATOM_NONE;
    }
    // The list is read in pieces, so that a long one is read whole.
    constexpr uint32_t Piece = 1024;
    // Offset and length count 32-bit units: each request reads up to 1024 atoms, and the next
    // starts right after them.
    for (uint32_t offset = 0;; offset += Piece) {
        const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, Root(connection), supported, XCB_ATOM_ATOM, offset, Piece),
            nullptr));
        // No property, or one of another format, leaves no list to search.
        if (!reply || reply->format != 32) {
            return XCB_ATOM_NONE;
        }
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        // The value length is in bytes, four per atom.
        const int count = xcb_get_property_value_length(reply.get()) / 4;
        if (std::find(atoms, atoms + count, wanted) != atoms + count) {
            return wanted;
        }
        // bytes_after counts what lies past this piece; zero means the whole list was searched.
        if (reply->bytes_after == 0) {
            return XCB_ATOM_NONE;
        }
    }
}

std::optional<QMargins> ReadFrameExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents) {
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    // Exactly four 32-bit values, else the property is absent or malformed.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4 * 4) {
        return std::nullopt;
    }
    // The property's order is not QMargins' left, top, right, bottom, so the second and third
    // values change places.
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // left, right, top, bottom
    return QMargins(static_cast<int>(values[0]), static_cast<int>(values[2]), static_cast<int>(values[1]),
                    static_cast<int>(values[3]));
}

xcb_connection_t* X11Connection() {
    // Null without an application or off the xcb platform; every caller takes that as not on X11.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The fields of _MOTIF_WM_HINTS.
enum MotifHint : uint32_t { Functions = 1, Decorations = 2 };
enum MotifFunction : uint32_t { FunctionMove = 4, FunctionMinimise = 8, FunctionClose = 32 };
enum MotifDecoration : uint32_t {
    DecorationBorder = 2,
    DecorationTitle = 8,
    DecorationMenu = 16,
    DecorationMinimise = 32
};

// Watches the property notifications of one window for its frame extents.
class FrameExtentsWatcher final : public QObject, public QAbstractNativeEventFilter {
public:
    // Parented to the window, so it is deleted with it and removes its filter then.
    FrameExtentsWatcher(QWidget& window, xcb_atom_t extents, std::function<void()> changed)
        : QObject(&window), window_(window), extents_(extents), changed_(std::move(changed)) {
        qApp->installNativeEventFilter(this);
    }
    ~FrameExtentsWatcher() override { qApp->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The high bit of response_type marks an event sent by a client; masking it matches sent
        // notifications too.
        if (eventType != "xcb_generic_event_t" || (event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) {
            return false;
        }
        const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
        // winId would create a native window, so the created flag is tested first.
        if (notify->atom == extents_ && window_.testAttribute(Qt::WA_WState_Created) &&
            notify->window == static_cast<xcb_window_t>(window_.winId())) {
            // Qt reads the event further; the window answers once it has.
            QTimer::singleShot(0, this, [this] { changed_(); });
        }
        // Never consumes the event, so Qt still handles it.
        return false;
    }

private:
    QWidget& window_;
    xcb_atom_t extents_;
    std::function<void()> changed_;
};

}  // namespace

// The caller deletes the returned object to stop watching; null off X11. Creating the atom where
// missing lets the filter match the property when it is first set.
QObject* WatchFrameExtents(QWidget& window, std::function<void()> changed) {
    xcb_connection_t* connection = X11Connection();
    if (!connection) {
        return nullptr;
    }
    return new FrameExtentsWatcher(window, Atom(connection, "_NET_FRAME_EXTENTS"), std::move(changed));
}

void AskForFixedSizeFrame(QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t motif = Atom(connection, "_MOTIF_WM_HINTS");
    if (motif != XCB_ATOM_NONE) {
        const std::array<uint32_t, 5> hints = FixedSizeMotifHints(window.windowFlags());
        // Replaces the whole property with five 32-bit values, typed as the property itself.
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, motif, motif, 32, 5, hints.data());
    }
    // Flushed so the request goes out now rather than with Qt's next batch.
    xcb_flush(connection);
}

std::array<uint32_t, 5> FixedSizeMotifHints(Qt::WindowFlags flags) {
    const bool minimise = flags.testFlag(Qt::WindowMinimizeButtonHint);
    const uint32_t functions = FunctionMove | (minimise ? FunctionMinimise : 0u) |
                               (flags.testFlag(Qt::WindowCloseButtonHint) ? FunctionClose : 0u);
    const uint32_t decorations = DecorationBorder | DecorationTitle |
                                 (flags.testFlag(Qt::WindowSystemMenuHint) ? DecorationMenu : 0u) |
                                 (minimise ? DecorationMinimise : 0u);
    // The first field says functions and decorations are given; the last two stay 0. Only move,
    // and where the flags ask minimise and close, are offered.
    return {Functions | Decorations, functions, decorations, 0, 0};
}

void AskForFrameExtents(QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    // Sent only where the window manager lists the request; elsewhere nothing is asked.
    const xcb_atom_t request =
        connection ? SupportedAtom(connection, "_NET_REQUEST_FRAME_EXTENTS") : xcb_atom_t{XCB_ATOM_NONE};
    if (request == XCB_ATOM_NONE) {
        return;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = request;
    // To the root with the substructure masks, the way client messages reach the window manager;
    // the data stays zero.
    xcb_send_event(connection, 0, Root(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

bool AskForFullScreen(QWidget& window, bool fullScreen) {
    xcb_connection_t* connection = X11Connection();
    // A hidden or minimised window is not asked for; false means nothing was sent.
    if (!connection || !window.isVisible() || window.isMinimized()) {
        return false;
    }
    const xcb_atom_t state = SupportedAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t full = SupportedAtom(connection, "_NET_WM_STATE_FULLSCREEN");
    if (state == XCB_ATOM_NONE || full == XCB_ATOM_NONE) {
        return false;
    }
    enum StateAction : uint32_t { Remove = 0, Add = 1 };
    constexpr uint32_t FromApplication = 1;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = state;
    message.data.data32[0] = fullScreen ? Add : Remove;
    message.data.data32[1] = full;
    // Action, the one state to change, no second state (index 2 stays 0), and 1 for a request from
    // an application.
    message.data.data32[3] = FromApplication;
    xcb_send_event(connection, 0, Root(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    return true;
}

std::optional<QMargins> AnnouncedFrameExtents(const QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection) {
        return std::nullopt;
    }
    // An atom never named cannot be set on any window, so there are no extents to read.
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS", IfMissing::GiveNone);
    if (extents == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    const auto frame = ReadFrameExtents(connection, static_cast<xcb_window_t>(window.winId()), extents);
    if (!frame) {
        return std::nullopt;
    }
    // The window manager counts the X server's pixels; the widget's geometry counts Qt's, fewer by
    // the scale. A whole number of Qt's pixels stays whole, whatever the division's last digit.
    const qreal scale = window.devicePixelRatioF();
    // With scale 1.25, 5 X pixels give ceil(4 − 1e-6) = 4, and 4 give ceil(3.2) = 4; the small
    // subtraction keeps a quotient a hair above a whole number from rounding up.
    const auto up = [scale](int pixels) { return static_cast<int>(std::ceil(pixels / scale - 1e-6)); };
    return QMargins(up(frame->left()), up(frame->top()), up(frame->right()), up(frame->bottom()));
}

void SyncX11KeyboardFocus(QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    QWindow* handle = window.windowHandle();
    // Nothing to do where Qt already counts this window as focused.
    if (!connection || !handle || QGuiApplication::focusWindow() == handle) {
        return;
    }
    const auto xid = static_cast<xcb_window_t>(window.winId());
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
    // Only where the X server already gives the window the focus that Qt has not seen.
    if (!focus || focus->focus != xid) {
        return;
    }
    // The event the X server would have sent had the focus come to the window now.
    xcb_focus_in_event_t event{};
    event.response_type = XCB_FOCUS_IN;
    event.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    event.event = xid;
    event.mode = XCB_NOTIFY_MODE_NORMAL;
    // Sent to the window itself, so it comes through Qt's own event queue like a real focus-in.
    xcb_send_event(connection, 0, xid, XCB_EVENT_MASK_FOCUS_CHANGE, reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

}  // namespace duzuverezur
