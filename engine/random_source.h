#pragma once

#include <cstdint>
#include <random>

namespace duzuverezur {

// Where the deal draws its numbers. Tests script the draws through this seam.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Seed(std::uint32_t seed) = 0;
    virtual int UniformZeroToThree() = 0;
};

// The game's generator: seeded once at start-up, then shared by every deal.
class SeededRandom final : public RandomSource {
public:
    void Seed(std::uint32_t seed) override { engine_.seed(seed); }
    int UniformZeroToThree() override { return draw_(engine_); }

private:
    std::mt19937 engine_;
    std::uniform_int_distribution<int> draw_{0, 3};
};

// Milliseconds elapsed since local midnight: the seed taken at start-up.
std::uint32_t MillisecondsSinceMidnight();

}  // namespace duzuverezur
