#include "ui/sound_effects.h"

#include <QResource>

#include "ui/wave_pcm.h"

namespace duzuverezur {

QString SoundResourceName(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toUpper();
}

SoundEffects::SoundEffects() {
    for (const char* name : {"CHANGE", "FEHLER", "KLICK", "TURN", "SIEG", "VERLOREN", "LOOSE"}) {
        const QResource resource(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(name)));
        QByteArrayView file(resource.data(), resource.size());
        if (resource.compressionAlgorithm() != QResource::NoCompression) {
            // A QByteArray's bytes stay where they are when the array itself is moved.
            file = unpacked_.emplace_back(resource.uncompressedData());
        }
        if (const auto samples = Wave8BitMonoSamples(file)) {
            samples_.insert(QString::fromLatin1(name), *samples);
        }
    }
}

QByteArrayView SoundEffects::Samples(std::string_view name) const {
    return samples_.value(SoundResourceName(name));
}

}  // namespace duzuverezur
