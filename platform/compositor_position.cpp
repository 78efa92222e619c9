#include "platform/compositor_position.h"

#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
// A window's Wayland surface is offered by no public interface of Qt, only by the platform's
// native interface: a binary that uses it works with the Qt it was built against alone, on
// which the package depends (packaging/CMakeLists.txt).
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <cstring>

// Generated from KDE's protocol into the build tree.
#include <plasma-shell-client-protocol.h>

#include "platform/window_system_choice.h"

namespace duzuverezur {

namespace {

void Announced(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto* shell = static_cast<org_kde_plasma_shell**>(data);
    if (!*shell && std::strcmp(interface, org_kde_plasma_shell_interface.name) == 0) {
        *shell =
            static_cast<org_kde_plasma_shell*>(wl_registry_bind(registry, name, &org_kde_plasma_shell_interface, 1));
    }
}

void Withdrawn(void*, wl_registry*, uint32_t) {}

const wl_registry_listener Registry{Announced, Withdrawn};

wl_display* Display() {
    if (!OnWayland()) {
        return nullptr;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    auto* wayland = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>();
    return wayland ? wayland->display() : nullptr;
#else
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
#endif
}

// KDE's shell, looked for once among the desktop's globals on a queue of its own, so that the
// round trip dispatches none of Qt's events; null where the desktop has none.
org_kde_plasma_shell* PlasmaShell() {
    static org_kde_plasma_shell* const shell = []() -> org_kde_plasma_shell* {
        wl_display* display = Display();
        if (!display) {
            return nullptr;
        }
        wl_event_queue* queue = wl_display_create_queue(display);
        auto* wrapped = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapped), queue);
        wl_registry* registry = wl_display_get_registry(wrapped);
        wl_proxy_wrapper_destroy(wrapped);
        org_kde_plasma_shell* found = nullptr;
        wl_registry_add_listener(registry, &Registry, &found);
        if (wl_display_roundtrip_queue(display, queue) < 0) {
            qWarning("duzuverezur: the Wayland desktop's globals could not be read: windows are left to its placement");
        }
        wl_registry_destroy(registry);
        // The queue stays: the shell's objects are on it, and none of them has events for a
        // normal window.
        return found;
    }();
    return shell;
}

// The desktop's surface of a window, which carries its position, kept while the window lives
// and given up before Qt destroys the native window.
class PositionRequest final : public QObject {
public:
    PositionRequest(QWindow& window, org_kde_plasma_surface* surface)
        : QObject(&window), window_(window), surface_(surface) {
        window_.installEventFilter(this);
    }

    ~PositionRequest() override { GiveUp(); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed) {
            GiveUp();
        }
        return false;
    }

private:
    void GiveUp() {
        if (surface_) {
            org_kde_plasma_surface_destroy(surface_);
            surface_ = nullptr;
        }
    }

    QWindow& window_;
    org_kde_plasma_surface* surface_;
};

}  // namespace

bool CompositorTakesPositions() { return PlasmaShell() != nullptr; }

QMargins CompositorFrameAllowance() {
    // Breeze's title bar is 30 to 40 pixels high at the font sizes KDE offers by default.
    constexpr int TitleBar = 44;
    return CompositorTakesPositions() ? QMargins(0, TitleBar, 0, 0) : QMargins();
}

bool AskCompositorForPosition(QWidget& window, QPoint frameTopLeft) {
    org_kde_plasma_shell* shell = PlasmaShell();
    if (!shell) {
        return false;
    }
    // Qt makes the window's Wayland surface with its native window, before it gives the
    // surface a role: a position asked for now is there when the desktop first places it.
    window.winId();
    QWindow& handle = *window.windowHandle();
    auto* surface = static_cast<wl_surface*>(
        QGuiApplication::platformNativeInterface()->nativeResourceForWindow("surface", &handle));
    if (!surface) {
        qWarning("duzuverezur: a window has no Wayland surface yet: the desktop places it by its own rules");
        return false;
    }
    org_kde_plasma_surface* placed = org_kde_plasma_shell_get_surface(shell, surface);
    org_kde_plasma_surface_set_position(placed, frameTopLeft.x(), frameTopLeft.y());
    wl_display_flush(Display());
    new PositionRequest(handle, placed);
    return true;
}

}  // namespace duzuverezur
