// libFuzzer target: arbitrary bytes as "Highscore.hsf", read by ReadHighscoreFile, and every
// name through the conversions the highscore dialog and the name entry use.
//
// What must hold for any file:
// - reading fails only with "Versuch hinter dem Dateiende zu lesen", and exactly when the file
//   is empty or ends inside one of its first five records;
// - every record read lands in its place byte for byte, and the places behind keep what they
//   held;
// - a name shown on the screen is valid UTF-8 and turns back into exactly its stored bytes;
// - the question about a name and the name typed back in stay within 255 characters.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "highscore/highscore_entry.h"
#include "highscore/highscore_name_question.h"
#include "highscore/in_out_error.h"
#include "highscore/highscore_file.h"
#include "highscore/windows1252.h"

using namespace duzuverezur;

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "highscore_fuzz: %s\n", what);
    std::abort();
}

void Check(bool condition, const char* what) {
    if (!condition) Fail(what);
}

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            c = (c << 6) | (next & 0x3F);
        }
        static constexpr char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < minimum[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

// Counts UTF-8 characters (for text already known to be valid).
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

// "Highscore.hsf" in a private directory. The fuzzer's own directories are relative to where
// it was started, so the working directory stays as it is.
std::string fileName;

void WriteWholeFile(const uint8_t* data, size_t size) {
    const int fd = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) Fail("cannot write the input file");
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n <= 0) Fail("cannot write the input file");
        done += static_cast<size_t>(n);
    }
    ::close(fd);
}

void CheckName(const THighscoreEntry& entry) {
    const std::string stored = NameBytes(entry);
    Check(stored.size() == entry.nameLength, "the name is not as long as its length byte says");
    const std::string shown = NameText(entry);
    Check(IsValidUtf8(shown), "a name shown on the screen is not valid UTF-8");
    Check(CharacterCount(shown) == stored.size(), "a shown name does not have one character per byte");
    Check(Utf8ToWindows1252(shown) == stored, "a shown name does not turn back into its stored bytes");
    Check(NameForEntry(shown) == stored, "a shown name typed back in is not the stored name");
    const std::string question = NameQuestion(stored);
    Check(IsValidUtf8(question) && CharacterCount(question) <= QuestionCapacity,
          "the question is too long or not UTF-8");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // In memory where there is a tmpfs: rewriting a truncated file on ext4 waits for the disk
    // at every close, which would slow the fuzzer down fourfold.
    char inMemory[] = "/dev/shm/highscore_fuzz.XXXXXX";
    char onDisk[] = "/tmp/highscore_fuzz.XXXXXX";
    const char* directory = ::mkdtemp(inMemory);
    if (!directory) directory = ::mkdtemp(onDisk);
    if (!directory) Fail("cannot make a working directory");
    fileName = std::string(directory) + "/Highscore.hsf";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WriteWholeFile(data, size);

    // A table whose places all hold a marker, so that places the file does not reach show.
    HighscoreFile file(fileName);
    for (THighscoreEntry& entry : file.table()) {
        entry.nameLength = 3;
        entry.nameCharacters.fill(0xA5);
        entry.Points = -123456;
    }
    const HighscoreTable marked = file.table();

    const std::size_t records = size / RecordSize;
    const bool mustFail = size == 0 || (records < HighscorePlaces && size % RecordSize != 0);
    bool failed = false;
    try {
        file.ReadHighscoreFile();
    } catch (const InOutError& error) {
        if (error.number() != ReadBeyondEndOfFile) Fail("reading failed with an error other than a short read");
        Check(std::string_view(error.what()) == "Versuch hinter dem Dateiende zu lesen", "wrong text for a short read");
        failed = true;
    } catch (...) {
        Fail("reading raised something other than the input/output error");
    }
    Check(failed == mustFail, failed ? "a well-formed file failed to read" : "a short file read without an error");

    const std::size_t filled = std::min<std::size_t>(records, HighscorePlaces);
    for (std::size_t place = 0; place < HighscorePlaces; ++place) {
        const THighscoreEntry& entry = file.table()[place];
        const THighscoreEntry& expected =
            place < filled
                ? DecodeEntry(std::span<const std::uint8_t, RecordSize>(data + place * RecordSize, RecordSize))
                : marked[place];
        Check(std::memcmp(&entry, &expected, RecordSize) == 0, place < filled
                                                                   ? "a record did not land in its place byte for byte"
                                                                   : "a place the file does not reach changed");
        CheckName(entry);
    }

    // The input once more, as text typed into the name box.
    const std::string typed(reinterpret_cast<const char*>(data), size);
    const std::string name = NameForEntry(typed);
    Check(name.size() <= NameCapacity, "a typed name is longer than 255 bytes");
    Check(Utf8ToWindows1252(Windows1252ToUtf8(name)) == name, "a typed name does not survive the round trip");
    return 0;
}
