#include "effect_stream.h"

#include <algorithm>
#include <cstring>

namespace duzuverezur {

void EffectStream::Start(const QByteArray& samples) {
    const QMutexLocker lock(&mutex_);
    samples_ = samples;
    offset_ = 0;
}

qint64 EffectStream::readData(char* data, qint64 maxSize) {
    const QMutexLocker lock(&mutex_);
    const qint64 fromSound = std::min(maxSize, samples_.size() - offset_);
    std::memcpy(data, samples_.constData() + offset_, static_cast<std::size_t>(fromSound));
    offset_ += fromSound;
    std::memset(data + fromSound, 0, static_cast<std::size_t>(maxSize - fromSound));
    return maxSize;
}

}  // namespace duzuverezur
