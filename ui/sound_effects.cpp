#include "ui/sound_effects.h"

#include <QResource>

#include "ui/wave_pcm.h"

namespace duzuverezur {

QString SoundResourceName(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toUpper();
}

SoundEffects::SoundEffects() {
    for (const char* name : {"CHANGE", "FEHLER", "KLICK", "TURN", "SIEG", "VERLOREN", "LOOSE"}) {
        // rcc stores a file compressed only where that saves more than 70 %, which no sound does.
        const QResource resource(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(name)));
        if (const auto samples = Wave8BitMonoSamples(QByteArrayView(resource.data(), resource.size()))) {
            samples_.insert(QString::fromLatin1(name), *samples);
        }
    }
}

QByteArrayView SoundEffects::Samples(std::string_view name) const {
    return samples_.value(SoundResourceName(name));
}

}  // namespace duzuverezur
