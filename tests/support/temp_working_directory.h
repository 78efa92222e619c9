#pragma once

#include <filesystem>

namespace duzuverezur::testing {

// A fresh directory that is the working directory for as long as this object lives, so the
// bare name "Highscore.hsf" lands in it. Removed with all it holds when the object goes.
class TempWorkingDirectory {
public:
    TempWorkingDirectory();
    ~TempWorkingDirectory();
    TempWorkingDirectory(const TempWorkingDirectory&) = delete;
    TempWorkingDirectory& operator=(const TempWorkingDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

}  // namespace duzuverezur::testing
