/*
 * Finds the sample bytes of a RIFF WAVE file in memory, accepting only uncompressed mono 8-bit
 * sound at WaveSampleRate, and returns a view into the given bytes rather than a copy.
 */
#include "ui/wave_pcm.h"

#include <QtEndian>

#include <cstdint>
#include <cstring>

namespace duzuverezur {

namespace {

std::uint32_t Le32(const char* p) { return qFromLittleEndian<std::uint32_t>(p); }
std::uint16_t Le16(const char* p) { return qFromLittleEndian<std::uint16_t>(p); }

}  // namespace

std::optional<QByteArrayView> Wave8BitMonoSamples(QByteArrayView file) {
    const char* bytes = file.data();
    const qsizetype size = file.size();
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    bool formatSeen = false;
    for (qsizetype at = 12; at + 8 <= size;) {
        const char* chunk = bytes + at;
        const qsizetype length = Le32(chunk + 4);
        // A chunk claiming more bytes than remain makes the whole file invalid.
        if (length > size - at - 8) {
            return std::nullopt;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // Offsets past the chunk header: format tag 1 (PCM) at 8, channels at 10, rate at 12,
            // bits per sample at 22.
            if (length < 16 || Le16(chunk + 8) != 1 || Le16(chunk + 10) != 1 || Le32(chunk + 12) != WaveSampleRate ||
                Le16(chunk + 22) != 8) {
                return std::nullopt;
            }
            formatSeen = true;
        } else if (std::memcmp(chunk, "data", 4) == 0 && formatSeen) {
            return QByteArrayView(chunk + 8, length);
        }
        at += 8 + length + (length & 1);  // chunks of odd length carry a pad byte
    }
    return std::nullopt;
}

}  // namespace duzuverezur
