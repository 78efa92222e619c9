#pragma once

#include <pulse/context.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

namespace duzuverezur {

// The functions of the sound server's client library that the game uses, each under its name
// without the "pa_" prefix.
#define DUZUVEREZUR_PULSE_FUNCTIONS(X)                                                                           \
    X(threaded_mainloop_new)                                                                                     \
    X(threaded_mainloop_free)                                                                                    \
    X(threaded_mainloop_start)                                                                                   \
    X(threaded_mainloop_stop) X(threaded_mainloop_lock) X(threaded_mainloop_unlock) X(threaded_mainloop_get_api) \
        X(context_new) X(context_set_state_callback) X(context_connect) X(context_disconnect) X(context_unref)   \
            X(context_get_state) X(stream_new) X(stream_set_state_callback) X(stream_connect_playback)           \
                X(stream_disconnect) X(stream_unref) X(stream_get_state) X(stream_write) X(stream_cork)          \
                    X(stream_is_corked) X(operation_unref)

struct PulseLibrary {
#define DUZUVEREZUR_PULSE_POINTER(name) decltype(&::pa_##name) name = nullptr;
    DUZUVEREZUR_PULSE_FUNCTIONS(DUZUVEREZUR_PULSE_POINTER)
#undef DUZUVEREZUR_PULSE_POINTER
};

// The library, loaded on the first call and kept for the rest of the run; nullptr where it is
// not installed. It is loaded only once a sound is wanted because the game's window needs none
// of it, and with it come a dozen more libraries that would cost every start.
const PulseLibrary* LoadPulseLibrary();

}  // namespace duzuverezur
