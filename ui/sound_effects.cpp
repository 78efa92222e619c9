#include "ui/sound_effects.h"

#include <QResource>

#include "engine/sound_cues.h"
#include "ui/wave_pcm.h"

namespace duzuverezur {

QString SoundResourceName(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toUpper();
}

SoundEffects::SoundEffects() {
    for (const std::string_view cue : SoundCues) {
        const QString name = SoundResourceName(cue);
        const QResource resource(QStringLiteral(":/sounds/%1.wav").arg(name));
        QByteArrayView file(resource.data(), resource.size());
        if (resource.compressionAlgorithm() != QResource::NoCompression) {
            // A QByteArray's bytes stay where they are when the array itself is moved.
            file = unpacked_.emplace_back(resource.uncompressedData());
        }
        if (const auto samples = Wave8BitMonoSamples(file)) {
            samples_.insert(name, *samples);
        }
    }
}

QByteArrayView SoundEffects::Samples(std::string_view name) const {
    return samples_.value(SoundResourceName(name));
}

}  // namespace duzuverezur
