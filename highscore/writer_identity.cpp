/*
 * Identifies this game process by pid and host name, and judges a recorded writer gone only by
 * probing its pid with signal 0.
 */
#include "highscore/writer_identity.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace duzuverezur {

namespace {

std::string HostName() {
    std::array<char, 256> name{};
    if (::gethostname(name.data(), name.size() - 1) != 0) {
        return {};
    }
    return name.data();
}

}  // namespace

WriterIdentity OwnIdentity() { return {::getpid(), HostName()}; }

bool IsCertainlyGone(pid_t pidOnThisMachine) {
    // Only ESRCH proves absence; EPERM means the process exists.
    return pidOnThisMachine > 0 && ::kill(pidOnThisMachine, 0) != 0 && errno == ESRCH;
}

bool IsCertainlyGone(const WriterIdentity& writer) { return writer.host == HostName() && IsCertainlyGone(writer.pid); }

}  // namespace duzuverezur
