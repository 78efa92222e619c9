#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace duzuverezur::testing {

// What a step run in a child process left behind. The child may change what only it
// should see (a private mount, a resource limit), so it reports the file and the directory
// back before it ends.
struct ChildOutcome {
    std::string skipReason;          // non-empty: the machine cannot set up this fault
    std::string unexpected;          // non-empty: the child failed in a way no test expects
    std::optional<int> errorNumber;  // the number of the InOutError raised, if any
    std::string errorText;
    std::optional<std::string> fileAfter;  // "Highscore.hsf" after the step, if it exists
    std::vector<std::string> directoryAfter;
};

// A child process started by StartInChild, whose report is still to come.
struct RunningChild {
    pid_t pid;
    int reportFd;
};

// Forks; in the child runs `prepare` (which returns a reason to skip, or "") and then `step`
// in the working directory, and reports back.
ChildOutcome RunInChild(const std::function<std::string()>& prepare, const std::function<void()>& step);
// The same in two halves, so that several children can run at once.
RunningChild StartInChild(const std::function<std::string()>& prepare, const std::function<void()>& step);
ChildOutcome FinishChild(RunningChild child);
// The same for a child that hands back a report of its own: it runs `body` and sends what that
// returns. The report is nullopt when the child did not finish normally.
RunningChild StartReportingChild(const std::function<std::string()>& body);
std::optional<std::string> FinishReportingChild(RunningChild child);

// For `prepare`: a private mount namespace with a tmpfs of `sizeInBytes` over the working
// directory. Returns a reason to skip where the machine does not allow it.
std::string MountPrivateTmpfsHere(std::size_t sizeInBytes);
// For `prepare`: a private mount namespace with the file `source` bound over the file `target`,
// as containers and sandboxes mount a single file.
std::string BindFileOver(const std::string& source, const std::string& target);
// For `prepare`: fills the file system of the working directory to the last byte.
void FillDisk();
// For `prepare`: remounts the private tmpfs over the working directory read-only.
std::string RemountHereReadOnly();

}  // namespace duzuverezur::testing
