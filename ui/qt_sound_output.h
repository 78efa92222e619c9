#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QTimer>

#include <memory>
#include <string_view>

#include "sound_output.h"

class QAudioSink;

namespace duzuverezur {

class EffectStream;

// Plays the sounds compiled into the executable. One audio stream stays open from Preload()
// on, which the program calls once its window is on the screen; a request only tells that
// stream which samples come next, so it returns at once and cuts off the sound still playing,
// without a round trip to the sound server (but for the first request after a long quiet
// spell, which starts the paused stream again). Without an audio output requests are dropped
// quietly.
class QtSoundOutput final : public SoundOutput {
public:
    QtSoundOutput();
    ~QtSoundOutput() override;

    void Preload();
    void PlaySound(std::string_view name) override;

private:
    bool loaded_ = false;
    struct Effect {
        QByteArray file;         // the WAVE file, mostly a view of the executable's resource
        QByteArrayView samples;  // its 8-bit samples
    };
    QHash<QString, Effect> effects_;  // by resource name
    std::unique_ptr<EffectStream> stream_;
    std::unique_ptr<QAudioSink> sink_;
    QTimer quiet_;  // pauses the stream once the game has been quiet for a while
};

// The resource name of a requested sound: the lookup ignores case ("klick" finds "KLICK").
QString SoundResourceName(std::string_view name);

}  // namespace duzuverezur
