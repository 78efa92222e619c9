#pragma once

#include <QByteArrayView>

#include <optional>

namespace duzuverezur {

inline constexpr int WaveSampleRate = 22050;

// The samples of a RIFF WAVE file of 8-bit unsigned mono PCM at the game's rate, as a view
// into the file's own bytes. Nothing for any other file.
std::optional<QByteArrayView> Wave8BitMonoSamples(QByteArrayView file);

// One 8-bit unsigned sample as a signed 16-bit one, which every audio output takes.
constexpr qint16 ToPcm16(unsigned char sample) { return static_cast<qint16>((sample - 128) * 256); }

}  // namespace duzuverezur
