#pragma once

#include <cstdint>
#include <functional>

namespace duzuverezur {

// Where start-up takes the seed of the random generator from. Tests put a clock of their own.
using SeedClock = std::function<std::uint32_t()>;

// Milliseconds elapsed since midnight of the local time: the seed of the real program.
std::uint32_t MillisecondsSinceMidnight();

}  // namespace duzuverezur
