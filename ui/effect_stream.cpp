/*
 * Serves the 8-bit sound set by Start as 16-bit samples and pads with silence, so reads never run
 * dry.
 */
#include "effect_stream.h"

#include <algorithm>
#include <cstring>

#include "wave_pcm.h"

namespace duzuverezur {

void EffectStream::Start(QByteArrayView samples8) {
    const QMutexLocker lock(&mutex_);
    samples_ = samples8;
    next_ = 0;
}

qint64 EffectStream::readData(char* data, qint64 maxSize) {
    const QMutexLocker lock(&mutex_);
    // Two bytes per sample; an odd last byte is left unwritten.
    const qint64 samples = maxSize / 2;
    const qint64 fromSound = std::min(samples, samples_.size() - next_);
    for (qint64 i = 0; i < fromSound; ++i) {
        const qint16 sample = ToPcm16(static_cast<unsigned char>(samples_[next_ + i]));
        std::memcpy(data + 2 * i, &sample, sizeof sample);
    }
    next_ += fromSound;
    // For example, 1000 bytes asked with 300 samples left gives 300 sound and 200 zero samples.
    std::memset(data + 2 * fromSound, 0, static_cast<std::size_t>(2 * (samples - fromSound)));
    return 2 * samples;
}

}  // namespace duzuverezur
