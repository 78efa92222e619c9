#pragma once

#include <deque>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/game_counters.h"
#include "engine/game_host.h"
#include "engine/random_source.h"

namespace duzuverezur::testing {

// Hands out a scripted series of draws and records how many were taken; running dry is a
// test failure, not an endless deal.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<int> draws) : draws_(draws.begin(), draws.end()) {}

    void Append(std::initializer_list<int> draws) { draws_.insert(draws_.end(), draws); }
    // Draws that visit every slot once, row by row, column by column, side by side.
    void AppendEverySlotInOrder();

    void Seed(std::uint32_t) override {}
    int UniformZeroToThree() override {
        if (draws_.empty()) {
            throw std::logic_error("the script ran out of draws");
        }
        const int draw = draws_.front();
        draws_.pop_front();
        ++taken;
        return draw;
    }

    std::size_t left() const { return draws_.size(); }
    int taken = 0;

private:
    std::deque<int> draws_;
};

// Walks every slot in order, over and over: each deal then comes out solved, cell (r, c)
// holding symbol 4(r−1)+c, which lets a test decide exactly when a round ends.
class SolvedDeals final : public RandomSource {
public:
    void Seed(std::uint32_t) override {}
    int UniformZeroToThree() override;

private:
    int next_ = 0;
};

// The game's own generator, with a record of every seeding.
class SeedRecordingRandom final : public RandomSource {
public:
    void Seed(std::uint32_t seed) override {
        seeds.push_back(seed);
        generator_.Seed(seed);
    }
    int UniformZeroToThree() override { return generator_.UniformZeroToThree(); }

    std::vector<std::uint32_t> seeds;

private:
    SeededRandom generator_;
};

// A host that shows nothing, plays nothing and answers every question Yes. Hosts that care
// about a few calls override just those.
class QuietHost : public GameHost {
public:
    void ShowMovesLeft(std::int32_t) override {}
    void ShowScore(std::int32_t) override {}
    void ShowLives(std::int32_t) override {}
    void ShowDifficulty(std::int32_t) override {}
    void ShowBoard() override {}
    void ShowMove(const MoveResult&) override {}
    void playwave(std::string_view) override {}
    void ShowMessage(MessageType, const std::string&) override {}
    DialogAnswer AskQuestion(MessageType, const std::string&) override { return DialogAnswer::Yes; }
    void GameOver(std::int32_t) override {}
};

// Records every call of the game flow, in order, as readable lines, and answers questions.
// A move shows as "ShowMove" with its kind and changed slots, e.g. "ShowMove ExchangeSlot 212 224".
class RecordingHost final : public GameHost {
public:
    void ShowMovesLeft(std::int32_t moves) override { Record("ShowMovesLeft " + std::to_string(moves)); }
    void ShowScore(std::int32_t score) override { Record("ShowScore " + std::to_string(score)); }
    void ShowLives(std::int32_t lives) override { Record("ShowLives " + std::to_string(lives)); }
    void ShowDifficulty(std::int32_t budget) override { Record("ShowDifficulty " + std::to_string(budget)); }
    void ShowBoard() override { Record("ShowBoard"); }
    void ShowMove(const MoveResult& result) override;
    void playwave(std::string_view name) override { Record("playwave " + std::string(name)); }
    void ShowMessage(MessageType type, const std::string& text) override;
    DialogAnswer AskQuestion(MessageType type, const std::string& text) override;
    void GameOver(std::int32_t score) override;

    // Called with the final score after GameOver is recorded, for a test to look at the game then.
    std::function<void(std::int32_t)> onGameOver;

    DialogAnswer answer = DialogAnswer::Yes;
    std::vector<std::string> calls;

    void Clear() { calls.clear(); }

private:
    void Record(std::string call) { calls.push_back(std::move(call)); }
};

}  // namespace duzuverezur::testing

namespace duzuverezur {
// Readable failure messages.
std::ostream& operator<<(std::ostream& out, const GameCounters& counters);
std::ostream& operator<<(std::ostream& out, const SlotPosition& slot);
}  // namespace duzuverezur

namespace duzuverezur::testing {

// Cell (r, c) holds symbol 4(r−1)+c in all four slots; every diagonal is falling.
Board SolvedBoard();

}  // namespace duzuverezur::testing
