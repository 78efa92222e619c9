#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace duzuverezur {

// A game rewrites the table through a temporary file beside it, named after the table and the
// writing process: "Highscore.hsf.tmp<pid>-<n>".

// The stem of this process's temporary names for `target`; a number follows it.
std::string TemporaryStem(const std::string& target);

// The temporary files beside `target` whose writer is still running, by name, sorted. A writer
// of another user counts as running, as does one that cannot be told apart from a running one.
std::vector<std::string> LiveWritersTemporaries(const std::string& target);

// Removes the temporary files beside `target` that a game left when it was killed or lost its
// power mid-write: only those whose writing process is gone. Call it only while holding the
// exclusive lock on the table, which every writer holds while its temporary file exists; what
// cannot be removed stays, as it did before.
void RemoveStaleTemporaries(const std::string& target);

}  // namespace duzuverezur
