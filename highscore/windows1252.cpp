/*
 * Converts names between Windows-1252 bytes and UTF-8. Reading maps each byte to one code point,
 * through a 32-entry table for 0x80-0x9F and by its own value elsewhere, then encodes it as UTF-8.
 * Writing decodes the UTF-8 one character at a time and maps each code point back through the same
 * table, searched linearly; a malformed sequence becomes one unmappable character.
 */
#include "highscore/windows1252.h"

#include <array>
#include <cstdint>

namespace duzuverezur {

namespace {

// The characters of the bytes 0x80-0x9F; the undefined ones map to the C1 control of the
// same number.
constexpr std::array<char32_t, 32> HighControlRange = {
    U'\u20AC', U'\u0081', U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', U'\u008D', U'\u017D', U'\u008F',
    U'\u0090', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', U'\u009D', U'\u017E', U'\u0178',
};

constexpr char Unmappable = '?';

char32_t CharacterOf(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return HighControlRange[byte - 0x80];
    }
    return byte;
}

// Encodes by the code point's range in 1 to 4 bytes; e.g. U+00E9 (233) gives 0xC0|3 = C3 and
// 0x80|41 = A9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// ASCII and 0xA0-0xFF map to themselves; anything else only through the table, so U+0081 finds its
// entry and returns to 0x81, while a character absent from it becomes '?'.
char ByteOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    for (std::size_t i = 0; i < HighControlRange.size(); ++i) {
        if (HighControlRange[i] == c) {
            return static_cast<char>(0x80 + i);
        }
    }
    return Unmappable;
}

// Decodes one character at `pos` and advances `pos` past it. Returns false for a malformed
// sequence, after skipping its lead byte and the continuation bytes that belong to it.
bool NextCharacter(std::string_view utf8, std::size_t& pos, char32_t& c) {
    const auto lead = static_cast<unsigned char>(utf8[pos++]);
    if (lead < 0x80) {
        c = lead;
        return true;
    }
    int continuation = 0;
    char32_t minimum = 0;
    // Leads 0xC0 and 0xC1 fall to the else branch, so C0 AF gives "?" for C0, then "?" for AF as a
    // stray continuation.
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuation = 1;
        c = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuation = 2;
        c = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuation = 3;
        c = lead & 0x07;
        minimum = 0x10000;
    } else {
        return false;
    }
    for (int i = 0; i < continuation; ++i) {
        // Leaves the offending byte unconsumed, so it is decoded again as a lead; e.g. E2 82 then
        // 'A' gives '?' then 'A'.
        if (pos >= utf8.size() || (static_cast<unsigned char>(utf8[pos]) & 0xC0) != 0x80) {
            return false;
        }
        c = (c << 6) | (static_cast<unsigned char>(utf8[pos++]) & 0x3F);
    }
    // The minimum rejects overlong forms, e.g. E0 80 80 decodes to 0; such a sequence is wholly
    // consumed and gives one '?'.
    return c >= minimum && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

}  // namespace

std::string Windows1252ToUtf8(std::string_view windows1252) {
    std::string out;
    out.reserve(windows1252.size() * 2);
    for (const char byte : windows1252) {
        AppendUtf8(out, CharacterOf(static_cast<unsigned char>(byte)));
    }
    return out;
}

std::string Utf8ToWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t c = 0;
        out += NextCharacter(utf8, pos, c) ? ByteOf(c) : Unmappable;
    }
    return out;
}

}  // namespace duzuverezur
