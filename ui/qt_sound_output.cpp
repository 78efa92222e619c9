#include "qt_sound_output.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace duzuverezur {

namespace {

const char* const SoundNames[] = {"CHANGE", "FEHLER", "KLICK", "TURN", "SIEG", "VERLOREN", "LOOSE"};

}  // namespace

QString SoundResourceName(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toUpper();
}

QtSoundOutput::QtSoundOutput() = default;

QtSoundOutput::~QtSoundOutput() { qDeleteAll(effects_); }

void QtSoundOutput::Preload() {
    if (loaded_) {
        return;
    }
    loaded_ = true;
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    // No device, no sound server: the game goes on silently, without a warning per click.
    hasOutput_ = !output.isNull();
    if (!hasOutput_) {
        return;
    }
    for (const char* name : SoundNames) {
        auto* effect = new QSoundEffect(output);
        effect->setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(QLatin1String(name))));
        effects_.insert(QString::fromLatin1(name), effect);
    }
}

QSoundEffect* QtSoundOutput::Effect(const QString& resourceName) {
    Preload();
    return effects_.value(resourceName, nullptr);
}

void QtSoundOutput::PlaySound(std::string_view name) {
    QSoundEffect* next = Effect(SoundResourceName(name));
    if (!next) {
        return;
    }
    // Only one sound at a time: the newest request wins, nothing queues.
    if (playing_) {
        playing_->stop();
    }
    next->play();
    playing_ = next;
}

}  // namespace duzuverezur
