#pragma once

#include <cstdint>

namespace duzuverezur {

// The difficulties, as move budgets per round; also the Tags of the difficulty menu items.
inline constexpr std::int32_t BudgetLeicht = 70;
inline constexpr std::int32_t BudgetMittel = 60;
inline constexpr std::int32_t BudgetSchwer = 50;

inline constexpr std::int32_t LivesPerGame = 5;

struct GameCounters {
    std::int32_t MoveBudget = BudgetLeicht;
    std::int32_t MovesLeft = 0;
    std::int32_t Score = 0;
    std::int32_t Lives = 0;
    bool GameRunning = false;

    bool operator==(const GameCounters&) const = default;
};

}  // namespace duzuverezur
