#include "highscore/in_out_error.h"

#include <cerrno>

namespace duzuverezur {

namespace {

// The number under which the host system itself reports a failed device transfer. Linux
// reports it as EIO, which is 5; passed on unchanged it would read "Dateizugriff verweigert".
constexpr int DeviceError = 1117;

}  // namespace

InOutError::InOutError(int number) : std::runtime_error(InOutErrorText(number)), number_(number) {}

std::string InOutErrorText(int number) {
    switch (number) {
        case FileNotFound: return "Datei nicht gefunden";
        case InvalidFileName: return "Ungültiger Dateiname";
        case TooManyOpenFiles: return "Zu viele geöffnete Dateien";
        case AccessDenied: return "Dateizugriff verweigert";
        case ReadBeyondEndOfFile: return "Versuch hinter dem Dateiende zu lesen";
        case DiskFull: return "Zu wenig Speicherplatz";
        default: return "E/A-Fehler " + std::to_string(number);
    }
}

int InOutErrorNumber(int errnoValue) {
    switch (errnoValue) {
        case ENOENT: return FileNotFound;
        case ENAMETOOLONG:
        case EINVAL:
        case ENOTDIR:
        case EILSEQ: return InvalidFileName;
        case EMFILE:
        case ENFILE: return TooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS: return AccessDenied;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return DiskFull;
        case EIO: return DeviceError;
        default: return errnoValue;
    }
}

void RaiseInOutErrorFromErrno() { throw InOutError(InOutErrorNumber(errno)); }

}  // namespace duzuverezur
