/*
 * Loads the sound server's client library on first use and resolves every function the game lists;
 * where the library or any function is missing, callers get nullptr.
 */
#include "ui/pulse_library.h"

#include <QLibrary>

#include <optional>

namespace duzuverezur {

const PulseLibrary* LoadPulseLibrary() {
    // The static is built on the first call and kept for the run, so a failed load is also kept
    // and never retried.
    static const std::optional<PulseLibrary> library = []() -> std::optional<PulseLibrary> {
        QLibrary file(QStringLiteral("pulse"), 0);  // libpulse.so.0, the library's stable interface
        if (!file.load()) {
            return std::nullopt;  // no sound system installed: the game stays silent
        }
        PulseLibrary functions;
        bool complete = true;
// Each listed name is looked up with the "pa_" prefix and cast to that function's own type, and a
// single missing symbol rejects the whole set.
#define DUZUVEREZUR_PULSE_RESOLVE(name)                                                   \
    functions.name = reinterpret_cast<decltype(&::pa_##name)>(file.resolve("pa_" #name)); \
    complete = complete && functions.name;
        DUZUVEREZUR_PULSE_FUNCTIONS(DUZUVEREZUR_PULSE_RESOLVE)
#undef DUZUVEREZUR_PULSE_RESOLVE
        return complete ? std::optional(functions) : std::nullopt;
    }();
    return library ? &*library : nullptr;
}

}  // namespace duzuverezur
