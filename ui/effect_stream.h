#pragma once

#include <QByteArrayView>
#include <QIODevice>
#include <QMutex>

namespace duzuverezur {

// The samples the audio output pulls, as signed 16-bit: the current sound, then silence. The
// sounds stay 8-bit where they are, in the executable's resources, and are widened as they
// are read. The output may pull from a thread of its own, hence the lock.
class EffectStream final : public QIODevice {
public:
    // Opens itself unbuffered: a read-ahead of silence would hold back the next sound.
    EffectStream() { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }

    // The newest sound replaces the one still playing, from its first sample. The 8-bit
    // samples must outlive the stream's use of them.
    void Start(QByteArrayView samples8);

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QMutex mutex_;
    QByteArrayView samples_;
    qsizetype next_ = 0;
};

}  // namespace duzuverezur
