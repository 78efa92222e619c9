/*
 * Builds and inspects the raw bytes of the highscore file for the tests. Record and
 * DefaultFileBytes lay out 260-byte records by hand, without the program's own writer. WriteBytes
 * and ReadBytes move those bytes into and out of a file in the working directory. InodeOf and
 * DirectoryEntries let a test tell a replacement of the file from a rewrite in place, and spot
 * files left behind.
 */
#include "tests/highscore/highscore_bytes.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace duzuverezur::testing {

// Layout: byte 0 holds the length, bytes 1 to 255 hold the name, then behindName, then zero
// padding, and bytes 256 to 259 hold the points.
std::string Record(std::string_view windows1252Name, std::int32_t points, std::string_view behindName) {
    std::string record(260, '\0');
    // The length byte is the name's size cast to char; for example, "Anna" stores 4.
    record[0] = static_cast<char>(windows1252Name.size());
    std::copy(windows1252Name.begin(), windows1252Name.end(), record.begin() + 1);
    std::copy(behindName.begin(), behindName.end(), record.begin() + 1 + windows1252Name.size());
    // The cast to unsigned keeps the two's-complement bits, so -42 is stored as 0xFFFFFFD6 and
    // reads back as -42.
    const auto bits = static_cast<std::uint32_t>(points);
    for (int i = 0; i < 4; ++i) {
        // Least significant byte first: 12345 is 0x3039, so bytes 256 to 259 are 39 30 00 00.
        record[256 + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    }
    return record;
}

std::string DefaultFileBytes() {
    std::string bytes;
    for (int i = 0; i < 5; ++i) {
        // Each record is 5 bytes of length and "leer", 251 zero name bytes and 4 zero point bytes,
        // which is 260 bytes, so the file is 1300 bytes.
        bytes += std::string(
                     "\x04"
                     "leer",
                     5) +
                 std::string(251, '\0') + std::string(4, '\0');
    }
    return bytes;
}

std::optional<std::string> ReadBytes(const std::string& fileName) {
    std::error_code error;
    // With an error_code, a missing file gives false rather than an exception, and the function
    // returns nullopt.
    if (!std::filesystem::is_regular_file(fileName, error)) {
        return std::nullopt;  // a FIFO or a device would block the reading or never end it
    }
    std::ifstream in(fileName, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // Reads up to end of file, keeping the zero bytes of the padding.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& bytes, const std::string& fileName) {
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed write leaves the stream failed, so the flush check also catches errors from the
    // write itself.
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + fileName);
    }
}

ino_t InodeOf(const std::string& fileName) {
    struct stat status {};
    if (::stat(fileName.c_str(), &status) != 0) {
        throw std::system_error(errno, std::generic_category(), "stat " + fileName);
    }
    return status.st_ino;
}

std::vector<std::string> DirectoryEntries() {
    std::vector<std::string> names;
    // Hidden names are listed as well, but "." and ".." are not.
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        names.push_back(entry.path().filename().string());
    }
    // Sorting makes the result independent of the order the directory is iterated in.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace duzuverezur::testing
