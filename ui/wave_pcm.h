#pragma once

#include <QByteArrayView>

#include <optional>

namespace duzuverezur {

inline constexpr int WaveSampleRate = 22050;

// The samples of a RIFF WAVE file of 8-bit unsigned mono PCM at the game's rate, as a view
// into the file's own bytes. Nothing for any other file.
std::optional<QByteArrayView> Wave8BitMonoSamples(QByteArrayView file);

}  // namespace duzuverezur
