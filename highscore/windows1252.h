#pragma once

#include <string>
#include <string_view>

namespace duzuverezur {

// Names are stored in the highscore file as Windows-1252 bytes, one byte per character, while
// every text on the screen is UTF-8.
//
// Bytes 0x80-0x9F carry the code page's own characters (the euro sign, curly quotes, dashes,
// "Š", "Ž" ...). The five bytes the code page leaves undefined, 0x81, 0x8D, 0x8F, 0x90 and
// 0x9D, read as the C1 control characters of the same number (U+0081 ...), as Windows itself
// decodes them; they therefore survive a round trip unchanged. Every other byte reads as the
// Unicode character of the same number.
std::string Windows1252ToUtf8(std::string_view windows1252);

// A character that Windows-1252 cannot hold becomes "?", one "?" per character. Malformed UTF-8
// becomes "?" too, and decoding goes on behind it: a stray continuation byte, a truncated
// sequence or an encoded surrogate gives one "?", an overlong sequence one "?" per byte
// (C0 AF gives "??").
std::string Utf8ToWindows1252(std::string_view utf8);

}  // namespace duzuverezur
