#include "ui/pulse_sound_output.h"

#include "ui/pulse_library.h"
#include "ui/wave_pcm.h"

namespace duzuverezur {

namespace {

// How far ahead of what is heard the server's output runs: a new sound replaces at once all
// that the stream still holds of the old one, but what the output has taken already plays out,
// at most this long. The longer it is, the less often the server wakes to fill its output,
// and it does so for as long as the stream exists, playing or not.
constexpr pa_usec_t OutputLatencyMicroseconds = 15'000;

// How much the stream may run short of its target before the server asks this process for
// more. The sounds go to the server whole, so they never wait on a refill from this process:
// it asks only as a sound's end plays out, once every this much, and each time wakes the sound
// thread.
constexpr pa_usec_t RequestMicroseconds = 40'000;

constexpr uint32_t Bytes(pa_usec_t time) { return static_cast<uint32_t>(WaveSampleRate * time / 1'000'000); }

// How often a lost or missing sound server is looked for again, at the most.
constexpr int ReconnectMilliseconds = 1'000;

constexpr pa_sample_spec EffectFormat{PA_SAMPLE_U8, WaveSampleRate, 1};

std::chrono::milliseconds Duration(QByteArrayView samples) {
    return std::chrono::milliseconds(samples.size() * 1000 / WaveSampleRate);
}

// The samples are the executable's own resources: there is nothing to free.
void KeepSamples(void*) {}

class Locked {
public:
    Locked(const PulseLibrary& pa, pa_threaded_mainloop* loop) : pa_(pa), loop_(loop) {
        pa_.threaded_mainloop_lock(loop_);
    }
    ~Locked() { pa_.threaded_mainloop_unlock(loop_); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    const PulseLibrary& pa_;
    pa_threaded_mainloop* loop_;
};

}  // namespace

PulseSoundOutput::PulseSoundOutput(std::chrono::milliseconds quietBeforePause) : quietBeforePause_(quietBeforePause) {
    quiet_.setSingleShot(true);
    QObject::connect(&quiet_, &QTimer::timeout, [this] {
        const Locked lock(*pa_, loop_);
        Pause();
    });
}

PulseSoundOutput::~PulseSoundOutput() {
    if (loop_) {
        pa_->threaded_mainloop_stop(loop_);
        Disconnect();
        pa_->threaded_mainloop_free(loop_);
    }
}

void PulseSoundOutput::PlaySound(std::string_view name) {
    if (!effects_) {
        effects_.emplace();
    }
    const QByteArrayView samples = effects_->Samples(name);
    if (samples.isEmpty()) {
        return;
    }
    if (!StartThread()) {
        return;
    }
    {
        const Locked lock(*pa_, loop_);
        ConnectWhenDue();
        if (ready_) {
            Start(samples);
        } else if (context_) {
            pending_ = samples;  // plays as soon as the stream is ready, unless a newer one comes
        }
    }
    quiet_.start(Duration(samples) + quietBeforePause_);
}

void PulseSoundOutput::Prepare() {
    if (StartThread()) {
        const Locked lock(*pa_, loop_);
        ConnectWhenDue();
    }
}

bool PulseSoundOutput::StartThread() {
    if (loop_) {
        return true;
    }
    pa_ = LoadPulseLibrary();
    if (!pa_) {
        return false;
    }
    loop_ = pa_->threaded_mainloop_new();
    if (loop_ && pa_->threaded_mainloop_start(loop_) < 0) {
        pa_->threaded_mainloop_free(loop_);
        loop_ = nullptr;
    }
    return loop_ != nullptr;
}

void PulseSoundOutput::ConnectWhenDue() {
    if (broken_) {
        Disconnect();
    }
    if (!context_ && (!lastConnect_.isValid() || lastConnect_.hasExpired(ReconnectMilliseconds))) {
        Connect();
    }
}

void PulseSoundOutput::Connect() {
    lastConnect_.start();
    context_ = pa_->context_new(pa_->threaded_mainloop_get_api(loop_), "Duzuverezur");
    if (!context_) {
        return;
    }
    pa_->context_set_state_callback(context_, &OnContextState, this);
    // No server of our own is started where there is none: the game then stays silent.
    if (pa_->context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        broken_ = true;
    }
}

void PulseSoundOutput::Disconnect() {
    if (stream_) {
        pa_->stream_set_state_callback(stream_, nullptr, nullptr);
        pa_->stream_disconnect(stream_);
        pa_->stream_unref(stream_);
        stream_ = nullptr;
    }
    if (context_) {
        pa_->context_set_state_callback(context_, nullptr, nullptr);
        pa_->context_disconnect(context_);
        pa_->context_unref(context_);
        context_ = nullptr;
    }
    ready_ = false;
    broken_ = false;
    pending_ = {};
}

void PulseSoundOutput::OpenStream() {
    stream_ = pa_->stream_new(context_, "Soundeffekte", &EffectFormat, nullptr);
    if (!stream_) {
        broken_ = true;
        return;
    }
    pa_->stream_set_state_callback(stream_, &OnStreamState, this);
    // With PA_STREAM_ADJUST_LATENCY the server splits the target into the output's latency,
    // (tlength - 2 minreq) / 2, and the stream's own buffer: the target is chosen for the former.
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<uint32_t>(-1);
    buffer.minreq = Bytes(RequestMicroseconds);  // one byte a sample
    buffer.tlength = Bytes(2 * OutputLatencyMicroseconds + 2 * RequestMicroseconds);
    buffer.prebuf = static_cast<uint32_t>(-1);
    buffer.fragsize = static_cast<uint32_t>(-1);
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_CORKED);
    if (pa_->stream_connect_playback(stream_, nullptr, &buffer, flags, nullptr, nullptr) < 0) {
        broken_ = true;
    }
}

void PulseSoundOutput::Start(QByteArrayView samples) {
    // The new sound goes where the server's output reads next, wherever that is by the time
    // the sound arrives, and what the stream held of the old one beyond that is dropped: so
    // nothing of the new sound is skipped, however long the stream ran empty, and nothing of
    // the old one follows it.
    pa_->stream_write(stream_, samples.data(), static_cast<size_t>(samples.size()), &KeepSamples, 0,
                      PA_SEEK_RELATIVE_ON_READ);
    if (pa_->stream_is_corked(stream_) == 1) {
        Forget(pa_->stream_cork(stream_, 0, nullptr, nullptr));
    }
}

void PulseSoundOutput::Pause() {
    if (ready_ && pa_->stream_is_corked(stream_) == 0) {
        Forget(pa_->stream_cork(stream_, 1, nullptr, nullptr));
    }
}

void PulseSoundOutput::Forget(pa_operation* operation) {
    if (operation) {
        pa_->operation_unref(operation);
    }
}

void PulseSoundOutput::OnContextState(pa_context* context, void* self) {
    auto* output = static_cast<PulseSoundOutput*>(self);
    switch (output->pa_->context_get_state(context)) {
        case PA_CONTEXT_READY: output->OpenStream(); break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            output->ready_ = false;
            output->broken_ = true;
            break;
        default: break;
    }
}

void PulseSoundOutput::OnStreamState(pa_stream* stream, void* self) {
    auto* output = static_cast<PulseSoundOutput*>(self);
    switch (output->pa_->stream_get_state(stream)) {
        case PA_STREAM_READY:
            output->ready_ = true;
            if (!output->pending_.isEmpty()) {
                output->Start(output->pending_);
                output->pending_ = {};
            }
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            output->ready_ = false;
            output->broken_ = true;
            break;
        default: break;
    }
}

}  // namespace duzuverezur
