#pragma once

#include <stdexcept>
#include <string>

namespace duzuverezur {

// The numbers of the input/output error that have a text of their own.
inline constexpr int FileNotFound = 2;
inline constexpr int InvalidFileName = 3;
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;
inline constexpr int ReadBeyondEndOfFile = 100;
inline constexpr int DiskFull = 101;
// Another game holds the file: the number under which the host system itself reports a file
// in use by another process. It has no text of its own ("E/A-Fehler 32").
inline constexpr int FileInUse = 32;

// The input/output error of a failed file step. It carries its number, and what() is the
// German text chosen by that number, in UTF-8.
class InOutError : public std::runtime_error {
public:
    explicit InOutError(int number);

    int number() const noexcept { return number_; }

private:
    int number_;
};

// "Datei nicht gefunden" ... for the numbers above, "E/A-Fehler <number>" for any other.
std::string InOutErrorText(int number);

// The number of the input/output error for a POSIX errno value.
int InOutErrorNumber(int errnoValue);

// Raises the input/output error for the current errno.
[[noreturn]] void RaiseInOutErrorFromErrno();

}  // namespace duzuverezur
