#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace duzuverezur::testing {

inline constexpr const char* HighscoreFileName = "Highscore.hsf";

// One 260-byte record built by hand: the length byte, the Windows-1252 name, the bytes
// behind it (zero unless given), the points in little-endian order.
std::string Record(std::string_view windows1252Name, std::int32_t points, std::string_view behindName = {});

// Five default records, "leer" and 0 points each.
std::string DefaultFileBytes();

// The bytes of a regular file; nullopt for a missing file or any other kind.
std::optional<std::string> ReadBytes(const std::string& fileName = HighscoreFileName);
void WriteBytes(const std::string& bytes, const std::string& fileName = HighscoreFileName);
// The file's inode: a rewrite through a temporary file always gives a new one.
ino_t InodeOf(const std::string& fileName = HighscoreFileName);
// The names in the working directory, sorted.
std::vector<std::string> DirectoryEntries();

}  // namespace duzuverezur::testing
