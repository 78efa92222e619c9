#include "session_end.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace duzuverezur {

namespace {

bool sessionEnding = false;
int signalPipe[2] = {-1, -1};

void OnSignal(int) {
    const char byte = 1;
    // Only async-signal-safe work here; the event loop picks the byte up.
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

}  // namespace

bool SessionEnding() { return sessionEnding; }

void EndQuietlyWhenSessionEnds() {
    // The game always ends with exit code 0, also when the platform plugin gives up on a
    // broken display connection with exit(1).
    std::atexit([] {
        std::fflush(nullptr);
        std::_Exit(0);
    });
    auto* app = qGuiApp;
    QObject::connect(app, &QGuiApplication::commitDataRequest, app, [](QSessionManager&) {
        sessionEnding = true;
    });
    if (::pipe(signalPipe) != 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [] {
        char byte;
        [[maybe_unused]] const auto read = ::read(signalPipe[0], &byte, 1);
        sessionEnding = true;
        QCoreApplication::exit(0);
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
