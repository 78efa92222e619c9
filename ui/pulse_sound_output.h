#pragma once

#include <QByteArrayView>
#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <optional>
#include <string_view>

#include "ui/sound_effects.h"
#include "ui/sound_output.h"

struct pa_context;
struct pa_operation;
struct pa_stream;
struct pa_threaded_mainloop;

namespace duzuverezur {

struct PulseLibrary;

// Plays the game's sounds through the desktop's sound server (PulseAudio, or PipeWire, which
// speaks its protocol). One playback stream stays open. A request hands the server the whole
// sound at once, in place of whatever the stream still holds: so the newest request wins at
// once, nothing queues, and playback never waits for this process to refill a buffer.
//
// Nothing is loaded or connected before a game starts or a sound is requested. Without a
// server, requests are dropped quietly; when the server goes away, the next request connects again, so sound comes
// back with the server.
class PulseSoundOutput final : public SoundOutput {
public:
    // A stream that stands still costs nothing, but starting it again waits for the sound server
    // to wake its output; so it pauses only once the game has been quiet for a while.
    explicit PulseSoundOutput(std::chrono::milliseconds quietBeforePause = std::chrono::seconds(10));
    ~PulseSoundOutput() override;
    PulseSoundOutput(const PulseSoundOutput&) = delete;
    PulseSoundOutput& operator=(const PulseSoundOutput&) = delete;

    void PlaySound(std::string_view name) override;
    // Loads the library and connects, so that the first sound of a game need not wait for it.
    void Prepare() override;

private:
    bool StartThread();  // loads the library and starts its thread; false without either
    // All of these run with the sound thread's lock held.
    void ConnectWhenDue();
    void Connect();
    void Disconnect();
    void OpenStream();
    void Start(QByteArrayView samples);
    void Pause();
    void Forget(pa_operation* operation);  // of an operation whose end nobody waits for
    static void OnContextState(pa_context* context, void* self);
    static void OnStreamState(pa_stream* stream, void* self);

    std::optional<SoundEffects> effects_;
    const PulseLibrary* pa_ = nullptr;
    pa_threaded_mainloop* loop_ = nullptr;  // the sound server's messages are handled on its thread

    // Shared with that thread, under its lock.
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    bool ready_ = false;      // the stream takes sound
    bool broken_ = false;     // the connection has failed or ended
    QByteArrayView pending_;  // the newest request made while the stream was not ready yet

    QElapsedTimer lastConnect_;  // when a connection was last tried
    std::chrono::milliseconds quietBeforePause_;
    QTimer quiet_;
};

}  // namespace duzuverezur
