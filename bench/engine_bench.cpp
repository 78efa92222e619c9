// Engine timings: a deal, the solved count, the partner lookup, every kind of release, and a
// whole round. Run with --benchmark_min_time=... for steadier figures.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/board.h"
#include "engine/deal.h"
#include "engine/game.h"
#include "engine/moves.h"
#include "engine/random_source.h"
#include "tests/support/engine_fakes.h"

namespace {

using namespace duzuverezur;

std::vector<SlotCode> AllSlotCodes() {
    std::vector<SlotCode> codes;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            for (int s = 1; s <= 4; ++s) codes.push_back(MakeSlotCode(r, c, s));
    return codes;
}

// Slots that face a neighbour, so that a left release really exchanges.
std::vector<SlotCode> InnerSlotCodes() {
    std::vector<SlotCode> codes;
    for (SlotCode code : AllSlotCodes())
        if (ValidField(code) != -1) codes.push_back(code);
    return codes;
}

std::vector<SwivelCode> AllSwivelCodes() {
    std::vector<SwivelCode> codes;
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) codes.push_back(MakeSwivelCode(r, c));
    return codes;
}

struct RunningBoard {
    RunningBoard() {
        random.Seed(12345);
        DealBoard(board, random);
        counters.GameRunning = true;
        counters.MovesLeft = counters.MoveBudget;
    }
    // Keeps a costing move from ever meeting the end of the round.
    void Refill() {
        if (counters.MovesLeft <= 1) counters.MovesLeft = counters.MoveBudget;
    }
    SeededRandom random;
    Board board;
    GameCounters counters;
};

void BM_DealBoard(benchmark::State& state) {
    SeededRandom random;
    random.Seed(1);
    Board board;
    for (auto _ : state) {
        DealBoard(board, random);
        benchmark::DoNotOptimize(board);
    }
}
BENCHMARK(BM_DealBoard);

void BM_AllSolved(benchmark::State& state) {
    RunningBoard run;
    for (auto _ : state) {
        benchmark::DoNotOptimize(run.board);
        benchmark::DoNotOptimize(AllSolved(run.board));
    }
}
BENCHMARK(BM_AllSolved);

void BM_ValidField(benchmark::State& state) {
    const auto codes = AllSlotCodes();
    std::size_t i = 0;
    for (auto _ : state) {
        SlotCode code = codes[i];
        benchmark::DoNotOptimize(code);
        benchmark::DoNotOptimize(ValidField(code));
        i = (i + 1) % codes.size();
    }
}
BENCHMARK(BM_ValidField);

void BM_SlotReleased(benchmark::State& state) {
    const auto button = static_cast<MouseButton>(state.range(0));
    RunningBoard run;
    const auto codes = button == MouseButton::Left ? InnerSlotCodes() : AllSlotCodes();
    std::size_t i = 0;
    for (auto _ : state) {
        run.Refill();
        benchmark::DoNotOptimize(SlotReleased(run.board, run.counters, codes[i], button));
        i = (i + 1) % codes.size();
    }
}
BENCHMARK(BM_SlotReleased)->ArgName("button")->Arg(0)->Arg(1)->Arg(2);

// A left release on a border slot: refused with the error cue.
void BM_SlotReleasedBorder(benchmark::State& state) {
    RunningBoard run;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SlotReleased(run.board, run.counters, 111, MouseButton::Left));
    }
}
BENCHMARK(BM_SlotReleasedBorder);

void BM_SwivelReleased(benchmark::State& state) {
    const auto button = static_cast<MouseButton>(state.range(0));
    RunningBoard run;
    const auto codes = AllSwivelCodes();
    std::size_t i = 0;
    for (auto _ : state) {
        run.Refill();
        benchmark::DoNotOptimize(SwivelReleased(run.board, run.counters, codes[i], button));
        i = (i + 1) % codes.size();
    }
}
BENCHMARK(BM_SwivelReleased)->ArgName("button")->Arg(0)->Arg(1)->Arg(2);

// A new game and then 70 costing moves, mixed slot and cell exchanges with free moves between,
// the last of which ends the round and deals the next.
void BM_Round70(benchmark::State& state) {
    testing::QuietHost host;
    SeededRandom random;
    random.Seed(7);
    Game game(host, random);
    game.SetMoveBudget(BudgetLeicht);
    game.NewGame();
    const auto slots = InnerSlotCodes();
    const auto swivels = AllSwivelCodes();
    std::mt19937 pick(99);
    struct Release {
        bool swivel;
        std::int32_t code;
        MouseButton button;
    };
    std::vector<Release> script;
    for (int costing = 0; costing < BudgetLeicht;) {
        if (pick() % 3 == 0) {
            script.push_back({true, swivels[pick() % swivels.size()], MouseButton::Right});
            script.push_back({true, swivels[pick() % swivels.size()], MouseButton::Left});
        } else {
            script.push_back({false, slots[pick() % slots.size()], MouseButton::Right});
            script.push_back({false, slots[pick() % slots.size()], MouseButton::Left});
        }
        ++costing;
    }
    for (auto _ : state) {
        game.NewGame();  // the host agrees to abandon the last one
        MoveResult last;
        for (const Release& release : script) {
            last = release.swivel ? game.ClickSwivel(release.code, release.button)
                                  : game.ClickSlot(release.code, release.button);
            benchmark::DoNotOptimize(last);
        }
        if (last.Outcome == RoundOutcome::NoOutcome) state.SkipWithError("the round did not end with its budget");
    }
    state.counters["costing_moves"] = BudgetLeicht;
}
BENCHMARK(BM_Round70);

}  // namespace

BENCHMARK_MAIN();
