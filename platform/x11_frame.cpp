#include "platform/x11_frame.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QThread>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace duzuverezur {

namespace {

// How long a window manager may take to answer: far longer than openbox needs, short enough
// that a window manager that never answers delays the first window unnoticeably.
constexpr int AnswerMilliseconds = 200;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::optional<QMargins> ReadFrameExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents) {
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4 * 4) {
        return std::nullopt;
    }
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // left, right, top, bottom
    return QMargins(static_cast<int>(values[0]), static_cast<int>(values[2]), static_cast<int>(values[1]),
                    static_cast<int>(values[3]));
}

xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The fields of _MOTIF_WM_HINTS.
enum MotifHint : uint32_t { Functions = 1, Decorations = 2 };
enum MotifFunction : uint32_t { FunctionMove = 4, FunctionMinimise = 8, FunctionClose = 32 };
enum MotifDecoration : uint32_t { DecorationBorder = 2, DecorationTitle = 8, DecorationMenu = 16, DecorationMinimise = 32 };

}  // namespace

void AskForFixedSizeFrame(QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t motif = Atom(connection, "_MOTIF_WM_HINTS");
    if (motif != XCB_ATOM_NONE) {
        const Qt::WindowFlags flags = window.windowFlags();
        const bool minimise = flags.testFlag(Qt::WindowMinimizeButtonHint);
        const uint32_t functions = FunctionMove | (minimise ? FunctionMinimise : 0u) |
                                   (flags.testFlag(Qt::WindowCloseButtonHint) ? FunctionClose : 0u);
        const uint32_t decorations = DecorationBorder | DecorationTitle |
                                     (flags.testFlag(Qt::WindowSystemMenuHint) ? DecorationMenu : 0u) |
                                     (minimise ? DecorationMinimise : 0u);
        const uint32_t hints[5] = {Functions | Decorations, functions, decorations, 0, 0};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, motif, motif, 32, 5, hints);
    }
    xcb_flush(connection);
}

std::optional<QMargins> RequestFrameExtents(QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection) {
        return std::nullopt;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    // The answer is a property the window manager sets in its own time; each read is a round
    // trip, so a few of them a few milliseconds apart find it as soon as it is there.
    const QDeadlineTimer deadline(AnswerMilliseconds);
    do {
        if (auto margins = ReadFrameExtents(connection, id, extents)) {
            return margins;
        }
        QThread::msleep(2);
    } while (!deadline.hasExpired());
    return std::nullopt;
}

}  // namespace duzuverezur
