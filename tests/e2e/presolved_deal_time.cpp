// Prints a time of day, HH:MM:SS, at which the game, started with its clock stopped there, deals
// a first puzzle with a solved cell in rows 3 and 4. Exchanging slots 212 and 224 until the round
// is lost then leaves that cell solved, so the game ends with points that enter the table.
#include <cstdio>

#include "engine/board.h"
#include "engine/deal.h"
#include "engine/random_source.h"

namespace {

bool SolvedCellInTheLowerHalf(const duzuverezur::Board& board) {
    for (int r = 3; r <= duzuverezur::BoardSize; ++r) {
        for (int c = 1; c <= duzuverezur::BoardSize; ++c) {
            const auto& cell = board.Symbols[r][c];
            if (cell[1] == cell[2] && cell[1] == cell[3] && cell[1] == cell[4]) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

int main() {
    using namespace duzuverezur;
    constexpr int SecondsPerDay = 24 * 60 * 60;
    for (int second = 10 * 60 * 60; second < SecondsPerDay; ++second) {
        SeededRandom random;
        random.Seed(static_cast<std::uint32_t>(second) * 1000);  // a stopped clock stands on a whole second
        Board board;
        DealBoard(board, random);
        if (SolvedCellInTheLowerHalf(board)) {
            std::printf("%02d:%02d:%02d\n", second / 3600, second / 60 % 60, second % 60);
            return 0;
        }
    }
    std::fputs("no such time of day\n", stderr);
    return 1;
}
