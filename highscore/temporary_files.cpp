#include "highscore/temporary_files.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "highscore/writer_identity.h"

namespace duzuverezur {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view TemporaryMark = ".tmp";

// The process that wrote `name`, if it is one of the temporary names of `tableName`.
std::optional<pid_t> WriterOf(std::string_view name, std::string_view tableName) {
    if (!name.starts_with(tableName) || !name.substr(tableName.size()).starts_with(TemporaryMark)) {
        return std::nullopt;
    }
    const std::string_view rest = name.substr(tableName.size() + TemporaryMark.size());
    const auto dash = rest.find('-');
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    // The writer's number, whole up to the dash, then a counter of digits only.
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + dash, pid);
    const std::string_view counter = rest.substr(dash + 1);
    const bool counterIsDigits =
        !counter.empty() && std::all_of(counter.begin(), counter.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (error != std::errc() || end != rest.data() + dash || pid <= 0 || !counterIsDigits) {
        return std::nullopt;
    }
    return pid;
}

struct Temporary {
    fs::path path;
    pid_t writer;
};

std::vector<Temporary> TemporariesBeside(const std::string& target) {
    const fs::path table(target);
    const std::string tableName = table.filename().string();
    const fs::path folder = table.has_parent_path() ? table.parent_path() : fs::path(".");
    std::vector<Temporary> found;
    std::error_code error;
    // A folder that cannot be listed hides its leftovers; they are no reason to fail a write.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (const std::optional<pid_t> writer = WriterOf(name, tableName)) {
            found.push_back({entry->path(), *writer});
        }
    }
    return found;
}

}  // namespace

std::string TemporaryStem(const std::string& target) {
    return target + std::string(TemporaryMark) + std::to_string(::getpid()) + "-";
}

std::vector<std::string> LiveWritersTemporaries(const std::string& target) {
    std::vector<std::string> names;
    for (const Temporary& temporary : TemporariesBeside(target)) {
        if (!IsCertainlyGone(temporary.writer)) {
            names.push_back(temporary.path.filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

void RemoveStaleTemporaries(const std::string& target) {
    for (const Temporary& temporary : TemporariesBeside(target)) {
        if (IsCertainlyGone(temporary.writer)) {
            // A leftover that cannot be removed is no reason to fail the write it precedes.
            std::error_code ignored;
            fs::remove(temporary.path, ignored);
        }
    }
}

}  // namespace duzuverezur
