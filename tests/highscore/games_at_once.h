#pragma once

#include <string>
#include <vector>

namespace duzuverezur::testing {

// What several games that confirmed their names at once left in the table.
struct GamesAtOnce {
    std::string unexpected;                // non-empty: a game did not come to its name question
    int errorsShown = 0;                   // games that reported an input/output error
    std::vector<std::string> lost;         // confirmed scores that belong in the table but are missing
    std::vector<std::string> falseErrors;  // scores whose game reported an error, in the table all the same
};

// In the working directory, from the default table: `games` highscore_player processes under
// strace's `injection` each enter a score of their own (110, 120, ...), all read the table and
// wait at the name question, and all confirm at once. Then the table is read afresh.
GamesAtOnce RunGamesAtOnce(int games, const std::string& injection);

}  // namespace duzuverezur::testing
