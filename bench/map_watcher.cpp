// Launches a program and reports how long it took from the exec to the mapping of its first
// top-level window, found by the window's _NET_WM_PID, then its peak and private memory.
//
//   map_watcher [--settle MS] [--timeout MS] [--smaps FILE] -- PROGRAM [ARGS...]
//   map_watcher --end-at-paint SIGNAL [--timeout MS] -- PROGRAM [ARGS...]
//
// Prints one line: "mapped_ms=<ms> vmhwm_kib=<kiB> rssanon_kib=<kiB>". The memory is read
// from /proc after the window has been mapped and MS milliseconds (default 1500) more have
// passed, so whatever the program does right after its first paint is counted too. The
// program is then killed; with --smaps its /proc/<pid>/smaps is copied to FILE first, to see
// where the memory went. It watches the X server's events and never polls it, so the
// program under test is not slowed down by the watching.
//
// With --end-at-paint the program's first paint is waited for instead: the first time anything
// is drawn into one of its windows after the mapping (the X server's damage report, which comes
// when the drawing reaches the server, not when the program asks for it). The signal (a number)
// is then sent to the program and its end waited for; nothing is read from /proc. Prints
// "mapped_ms=<ms> painted_ms=<ms>". Under valgrind, a signal the program does not handle ends it
// where it is, and the tool writes what it counted up to there.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

double NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }  // windows vanish while we look at them

Atom pidAtom;

long WindowPid(Display* display, Window window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        if (type == XA_CARDINAL && format == 32 && count == 1)
            pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
    }
    return pid;
}

// The window itself or one of its children (a window manager's frame holds the client).
bool BelongsTo(Display* display, Window window, pid_t pid) {
    if (WindowPid(display, window) == pid) return true;
    Window rootReturn, parentReturn, *children = nullptr;
    unsigned int count = 0;
    bool found = false;
    if (XQueryTree(display, window, &rootReturn, &parentReturn, &children, &count)) {
        for (unsigned int i = 0; i < count && !found; ++i) found = WindowPid(display, children[i]) == pid;
        if (children) XFree(children);
    }
    return found;
}

long StatusKib(pid_t pid, const char* field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + key.size(), nullptr, 10);
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    int settleMs = 1500;
    int timeoutMs = 20000;
    const char* smapsCopy = nullptr;
    int endSignal = 0;
    int first = 1;
    for (; first < argc; ++first) {
        if (!std::strcmp(argv[first], "--settle") && first + 1 < argc)
            settleMs = std::atoi(argv[++first]);
        else if (!std::strcmp(argv[first], "--timeout") && first + 1 < argc)
            timeoutMs = std::atoi(argv[++first]);
        else if (!std::strcmp(argv[first], "--smaps") && first + 1 < argc)
            smapsCopy = argv[++first];
        else if (!std::strcmp(argv[first], "--end-at-paint") && first + 1 < argc)
            endSignal = std::atoi(argv[++first]);
        else if (!std::strcmp(argv[first], "--")) {
            ++first;
            break;
        } else
            break;
    }
    if (first >= argc) {
        std::fprintf(stderr,
                     "usage: map_watcher [--settle MS] [--timeout MS] [--smaps FILE] [--end-at-paint SIGNAL] -- "
                     "PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "map_watcher: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    int damageEvent = 0, damageError = 0;
    if (endSignal && !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "map_watcher: the X server reports no damage\n");
        return 2;
    }
    pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = NowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        close(ConnectionNumber(display));
        execvp(argv[first], argv + first);
        std::perror("map_watcher: exec");
        _exit(127);
    }

    double mapped = -1;
    double painted = -1;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    const auto done = [&] { return endSignal ? painted >= 0 : mapped >= 0; };
    while (!done()) {
        while (XPending(display) && !done()) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                // Watch the new top-level window itself, so its mapping is seen even after a
                // window manager has moved it into a frame; and what is drawn into it, from
                // before it can be drawn into.
                XSelectInput(display, event.xcreatewindow.window, StructureNotifyMask);
                if (endSignal) XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (event.type == MapNotify && mapped < 0 && BelongsTo(display, event.xmap.window, pid)) {
                mapped = NowMs() - start;
            } else if (endSignal && event.type == damageEvent + XDamageNotify && mapped >= 0 &&
                       WindowPid(display, reinterpret_cast<XDamageNotifyEvent&>(event).drawable) == pid) {
                painted = NowMs() - start;
            }
        }
        if (done()) break;
        if (NowMs() - start > timeoutMs) {
            std::fprintf(stderr, "map_watcher: no window of %s %s\n", argv[first], mapped < 0 ? "mapped" : "painted");
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return 1;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "map_watcher: %s ended before %s a window\n", argv[first],
                         mapped < 0 ? "mapping" : "painting");
            return 1;
        }
        poll(&fd, 1, 50);
    }
    if (endSignal) {
        kill(pid, endSignal);
        waitpid(pid, nullptr, 0);
        std::printf("mapped_ms=%.2f painted_ms=%.2f\n", mapped, painted);
        XCloseDisplay(display);
        return 0;
    }

    // Let the program finish what it does after its first paint, draining events meanwhile.
    const double settleEnd = NowMs() + settleMs;
    while (NowMs() < settleEnd) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
        }
        poll(&fd, 1, 20);
    }
    const long hwm = StatusKib(pid, "VmHWM");
    const long anon = StatusKib(pid, "RssAnon");
    if (smapsCopy) {
        std::ifstream in("/proc/" + std::to_string(pid) + "/smaps");
        std::ofstream out(smapsCopy);
        out << in.rdbuf();
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    std::printf("mapped_ms=%.2f vmhwm_kib=%ld rssanon_kib=%ld\n", mapped, hwm, anon);
    XCloseDisplay(display);
    return 0;
}
