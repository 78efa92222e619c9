#pragma once

#include <sys/types.h>

#include <string>

namespace duzuverezur {

// The game process that writes the table, as other games tell it: its process number and the
// machine it runs on, for tables shared over a network.
struct WriterIdentity {
    pid_t pid = 0;
    std::string host;

    bool operator==(const WriterIdentity&) const = default;
};

WriterIdentity OwnIdentity();

// Only a writer on this machine whose process certainly does not exist is gone: one of another
// user answers EPERM, and one on another machine cannot be asked.
bool IsCertainlyGone(const WriterIdentity& writer);
bool IsCertainlyGone(pid_t pidOnThisMachine);

}  // namespace duzuverezur
