#include "platform/session_end.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <QtDebug>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "platform/leak_check.h"

namespace duzuverezur {

namespace {

int signalPipe[2] = {-1, -1};
volatile std::sig_atomic_t signalPending = 0;
bool sessionEnding = false;

[[noreturn]] void EndProcessNow() {
    std::fflush(nullptr);
    std::_Exit(0);
}

void OnSignal(int) {
    // Only async-signal-safe work here; the event loop picks the byte up. A second signal
    // before it did (an event loop that no longer runs) ends the process right here.
    if (signalPending != 0) {
        ::_exit(0);
    }
    signalPending = 1;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

void EndSession() {
    sessionEnding = true;
    if (QApplication::activeModalWidget() != nullptr) {
        EndProcessNow();
    }
    QCoreApplication::exit(0);
}

bool AnyWindowOpen() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) { return window->isVisible(); });
}

// The session manager's "die" reaches the program as a Quit event to the application while its
// windows are open. Taking it here keeps Qt from closing them one by one, which would ask the
// closing question. The Quit that follows the last window's close (a confirmed close) goes on
// to Qt as usual.
class QuitIsSessionEnd final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::Quit && AnyWindowOpen()) {
            EndSession();
            return true;
        }
        return false;
    }
};

}  // namespace

void EndQuietlyWhenSessionEnds() {
    // The game always ends with exit code 0, also when the platform plugin gives up on a
    // broken display connection with exit(1).
    // Sanitizer builds check for leaks first, at every end but the session's: that one has a
    // second to go, and its teardown is the same as after a confirmed close, which is checked.
    std::atexit([] {
        if (!sessionEnding) {
            RunLeakCheck();
        }
        EndProcessNow();
    });
    auto* app = qApp;
    app->installEventFilter(new QuitIsSessionEnd(app));
    if (::pipe(signalPipe) != 0) {
        qWarning("duzuverezur: no pipe for the signals of the session's end; they end the program unasked");
        return;
    }
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [] {
        char byte;
        [[maybe_unused]] const auto read = ::read(signalPipe[0], &byte, 1);
        EndSession();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        sigaction(signal, &action, nullptr);
    }
}

}  // namespace duzuverezur
