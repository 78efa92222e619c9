#pragma once

#include <array>
#include <cstddef>

namespace duzuverezur {

// A fixed array indexed 1..N, so that code can write board.Symbols[row][column][side]
// with the numbers the game itself uses for rows, columns and sides.
template <typename T, std::size_t N>
struct OneBased {
    std::array<T, N> items{};

    T& operator[](int index) { return items.at(static_cast<std::size_t>(index - 1)); }
    const T& operator[](int index) const { return items.at(static_cast<std::size_t>(index - 1)); }

    bool operator==(const OneBased&) const = default;
};

}  // namespace duzuverezur
