#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <string_view>

namespace duzuverezur {

// The resource name of a requested sound: the lookup ignores case ("klick" finds "KLICK").
QString SoundResourceName(std::string_view name);

// The game's seven sounds as 8-bit unsigned mono samples at WaveSampleRate, by resource name.
// The samples are views into the executable's own resources, so the sounds are never copied.
class SoundEffects {
public:
    SoundEffects();

    // The samples of a requested sound, or an empty view for a name the game does not have.
    QByteArrayView Samples(std::string_view name) const;

private:
    QHash<QString, QByteArrayView> samples_;
};

}  // namespace duzuverezur
