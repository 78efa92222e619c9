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

// The game's generator: seeded once at start-up, then shared by every deal. The seed comes from
// the caller (the window reads the clock), so the engine itself needs no clock.
class SeededRandom final : public RandomSource {
public:
    void Seed(std::uint32_t seed) override { engine_.seed(seed); }
    // The top two bits of a uniform 32-bit draw are uniform over 0–3.
    int UniformZeroToThree() override { return static_cast<int>(engine_() >> 30); }

private:
    // std::mt19937 with 32-bit state words: the standard alias uses 64-bit ones here, which
    // makes every draw, and so every deal, about three times slower.
    std::mersenne_twister_engine<std::uint32_t, 32, 624, 397, 31, 0x9908b0df, 11, 0xffffffff, 7, 0x9d2c5680, 15,
                                 0xefc60000, 18, 1812433253>
        engine_;
};

}  // namespace duzuverezur
