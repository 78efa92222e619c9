#include "qt_sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QResource>
#include <QMediaDevices>

#include "effect_stream.h"
#include "wave_pcm.h"

namespace duzuverezur {

namespace {

const char* const SoundNames[] = {"CHANGE", "FEHLER", "KLICK", "TURN", "SIEG", "VERLOREN", "LOOSE"};

// About 60 ms of sound: how long a cut-off sound may still be heard.
constexpr int SinkBufferBytes = 2 * WaveSampleRate * 6 / 100;

// A stream that stands still costs no processor time, but starting it again waits for the
// sound server; so it pauses only once the game has been quiet for a while.
constexpr int QuietMillisecondsBeforePause = 10'000;

int DurationMilliseconds(QByteArrayView samples8) {
    return static_cast<int>(samples8.size() * 1000 / WaveSampleRate);
}

}  // namespace

QString SoundResourceName(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toUpper();
}

QtSoundOutput::QtSoundOutput() = default;

QtSoundOutput::~QtSoundOutput() {
    if (sink_) {
        sink_->stop();
    }
}

void QtSoundOutput::Preload() {
    if (loaded_) {
        return;
    }
    loaded_ = true;
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    // No device, no sound server: the game goes on silently, without a warning per click.
    if (output.isNull()) {
        return;
    }
    QAudioFormat format;
    format.setSampleRate(WaveSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!output.isFormatSupported(format)) {
        return;
    }
    for (const char* name : SoundNames) {
        const QResource resource(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(name)));
        // Uncompressed resources are played straight from the executable's mapped image;
        // compressed ones are unpacked once.
        const QByteArray file = resource.compressionAlgorithm() == QResource::NoCompression
                                    ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                                              static_cast<qsizetype>(resource.size()))
                                    : resource.uncompressedData();
        if (const auto samples = Wave8BitMonoSamples(file)) {
            effects_.insert(QString::fromLatin1(name), {file, *samples});
        }
    }
    stream_ = std::make_unique<EffectStream>();
    sink_ = std::make_unique<QAudioSink>(output, format);
    sink_->setBufferSize(SinkBufferBytes);
    sink_->start(stream_.get());
    sink_->suspend();
    quiet_.setSingleShot(true);
    QObject::connect(&quiet_, &QTimer::timeout, sink_.get(), [this] { sink_->suspend(); });
}

void QtSoundOutput::PlaySound(std::string_view name) {
    Preload();
    if (!stream_) {
        return;
    }
    const auto effect = effects_.constFind(SoundResourceName(name));
    if (effect != effects_.constEnd()) {
        // Only one sound at a time: the newest request wins, nothing queues.
        stream_->Start(effect->samples);
        if (sink_->state() == QAudio::SuspendedState) {
            sink_->resume();
        }
        quiet_.start(DurationMilliseconds(effect->samples) + QuietMillisecondsBeforePause);
    }
}

}  // namespace duzuverezur
