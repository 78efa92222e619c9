#pragma once

#include <QHash>
#include <QString>

#include <memory>
#include <string_view>

#include "sound_output.h"

class QSoundEffect;

namespace duzuverezur {

// Plays the sounds compiled into the executable through Qt Multimedia. The seven effects are
// decoded once, by Preload(), which the program calls after its window has first been painted;
// a request returns at once and cuts off the sound still playing. Without an audio output the
// requests are dropped quietly.
class QtSoundOutput final : public SoundOutput {
public:
    QtSoundOutput();
    ~QtSoundOutput() override;

    void Preload();
    void PlaySound(std::string_view name) override;

private:
    QSoundEffect* Effect(const QString& resourceName);

    bool loaded_ = false;
    bool hasOutput_ = false;
    QHash<QString, QSoundEffect*> effects_;
    QSoundEffect* playing_ = nullptr;
};

// The resource name of a requested sound: the lookup ignores case ("klick" finds "KLICK").
QString SoundResourceName(std::string_view name);

}  // namespace duzuverezur
