#pragma once

#include <gtest/gtest.h>

#include "highscore/highscore_file.h"
#include "tests/highscore/highscore_bytes.h"
#include "tests/support/temp_working_directory.h"

namespace duzuverezur::testing {

// A fresh working directory and a table as at program start.
class InFreshDirectory : public ::testing::Test {
protected:
    TempWorkingDirectory directory_;
    HighscoreFile highscores_;
};

// The table's places as (name as UTF-8, points), for readable comparisons.
inline std::vector<std::pair<std::string, std::int32_t>> Places(const HighscoreTable& table) {
    std::vector<std::pair<std::string, std::int32_t>> places;
    for (const THighscoreEntry& entry : table) {
        places.emplace_back(NameText(entry), entry.Points);
    }
    return places;
}

}  // namespace duzuverezur::testing
