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
        // rcc stores a file compressed only where that saves more than 70 %, which no sound does.
        const QResource resource(QStringLiteral(":/sounds/%1.wav").arg(name));
        if (const auto samples = Wave8BitMonoSamples(QByteArrayView(resource.data(), resource.size()))) {
            samples_.insert(name, *samples);
        }
    }
}

QByteArrayView SoundEffects::Samples(std::string_view name) const { return samples_.value(SoundResourceName(name)); }

}  // namespace duzuverezur
