#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QMutex>

namespace duzuverezur {

// The samples the audio output pulls: the current sound, then silence. The output may pull
// from a thread of its own, hence the lock.
class EffectStream final : public QIODevice {
public:
    // Opens itself unbuffered: a read-ahead of silence would hold back the next sound.
    EffectStream() { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }

    // The newest sound replaces the one still playing, from its first sample.
    void Start(const QByteArray& samples);

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QMutex mutex_;
    QByteArray samples_;
    qint64 offset_ = 0;
};

}  // namespace duzuverezur
