/*
 * Runs several game processes that each enter a score into one shared default table at the same
 * time. It reports which confirmed scores went missing and which refused ones still reached the
 * table. All games are brought to the name question before any of them gets a name, so their
 * writes overlap as far as the steps allow. Each score in the reported lists appears as its name
 * and points.
 */
#include "tests/highscore/games_at_once.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "highscore/highscore_file.h"
#include "tests/highscore/highscore_bytes.h"
#include "tests/highscore/player_process.h"

namespace duzuverezur::testing {

namespace {

constexpr const char* Names[] = {"Anna", "Bert", "Cleo", "Dora", "Emil", "Finn", "Gina", "Hugo"};
// At most eight games, one per name; a larger request is cut to eight.
constexpr int MostGames = sizeof Names / sizeof Names[0];

}  // namespace

GamesAtOnce RunGamesAtOnce(int games, const std::string& injection) {
    GamesAtOnce outcome;
    games = std::min(games, MostGames);
    WriteBytes(DefaultFileBytes());
    std::vector<std::pair<std::string, std::int32_t>> scores;
    std::vector<std::unique_ptr<PlayerProcess>> processes;
    for (int i = 0; i < games; ++i) {
        // Scores run 110, 120, 130 and upward. All are above the defaults' 0 and no two are equal,
        // so each is found in the table by its name and points.
        scores.emplace_back(Names[i], 110 + 10 * i);
        processes.push_back(std::make_unique<PlayerProcess>(
            std::vector<std::string>{"enter", scores.back().first, std::to_string(scores.back().second)},
            std::vector<std::string>{injection}));
    }
    for (int i = 0; i < games; ++i) {
        if (!processes[i]->AwaitNameQuestion()) {
            outcome.unexpected = scores[i].first + "'s game did not ask for the name";
            return outcome;
        }
    }
    for (const auto& process : processes) {
        process->GiveName();
    }
    std::vector<std::pair<std::string, std::int32_t>> confirmed;
    std::vector<std::pair<std::string, std::int32_t>> refused;
    // A nonzero exit code counts as an error the game showed, and that score must then be absent
    // from the table.
    for (int i = 0; i < games; ++i) {
        const PlayerOutcome finished = processes[i]->Finish();
        (finished.exitCode == 0 ? confirmed : refused).push_back(scores[i]);
        outcome.errorsShown += finished.exitCode == 0 ? 0 : 1;
    }
    HighscoreFile reread;
    reread.ReadHighscoreFile();
    const auto inTable = [&reread](const std::pair<std::string, std::int32_t>& score) {
        return std::any_of(reread.table().begin(), reread.table().end(), [&score](const THighscoreEntry& entry) {
            return NameBytes(entry) == score.first && entry.Points == score.second;
        });
    };
    // The best five of the confirmed scores belong in the table; the default entries score 0.
    std::sort(confirmed.begin(), confirmed.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    // With eight games the confirmed scores sort from 180 down to 110. Only the best five, 180 to
    // 140, must be in the table, since lower ones may be pushed out.
    for (std::size_t i = 0; i < confirmed.size() && i < HighscorePlaces; ++i) {
        if (!inTable(confirmed[i])) {
            outcome.lost.push_back(confirmed[i].first + " " + std::to_string(confirmed[i].second));
        }
    }
    for (const auto& score : refused) {
        if (inTable(score)) {
            outcome.falseErrors.push_back(score.first + " " + std::to_string(score.second));
        }
    }
    return outcome;
}

}  // namespace duzuverezur::testing
