#pragma once

#include <QByteArray>

#include <optional>

namespace duzuverezur {

// The samples of a RIFF WAVE file of 8-bit unsigned mono PCM, as signed 16-bit samples in
// the machine's byte order, which every audio output takes. Nothing for any other file.
std::optional<QByteArray> Wave8BitMonoToPcm16(const QByteArray& file);

inline constexpr int WaveSampleRate = 22050;

}  // namespace duzuverezur
