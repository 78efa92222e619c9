/*
 * Implements the test fakes: a draw series that visits every slot, a generator whose deals always
 * come out solved, a host that records each call as a line of text, a solved board, and stream
 * printers for readable failure messages.
 */
#include "tests/support/engine_fakes.h"

namespace duzuverezur::testing {

// Appends 64 triples of row, column and side, each from 0 to 3, in row-major order: 192 draws in
// all.
void ScriptedRandom::AppendEverySlotInOrder() {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            for (int s = 0; s < 4; ++s) {
                Append({r, c, s});
            }
        }
    }
}

int SolvedDeals::UniformZeroToThree() {
    // Draw k of a deal is digit k mod 3 of slot k / 3 in the walk (row, column, side).
    const int slot = (next_ / 3) % 64;
    const int digit = next_ % 3;
    ++next_;
    const int values[3] = {slot / 16, (slot / 4) % 4, slot % 4};
    return values[digit];
}

namespace {

std::string TypeName(MessageType type) {
    switch (type) {
        case MessageType::Warning: return "Warning";
        case MessageType::Error: return "Error";
        case MessageType::Information: return "Information";
        case MessageType::Confirmation: return "Confirmation";
    }
    // Reached only for a value outside the enum's named cases.
    return "?";
}

std::string KindName(MoveKind kind) {
    switch (kind) {
        case MoveKind::NoMove: return "NoMove";
        case MoveKind::ExchangeSlot: return "ExchangeSlot";
        case MoveKind::RotateCell: return "RotateCell";
        case MoveKind::ExchangeCells: return "ExchangeCells";
        case MoveKind::ToggleSwivel: return "ToggleSwivel";
    }
    return "?";
}

}  // namespace

void RecordingHost::ShowMove(const MoveResult& result) {
    std::string call = "ShowMove " + KindName(result.Kind);
    for (const SlotCode code : result.ChangedSlots) {
        call += " " + std::to_string(code);
    }
    // A swivel of 0 is left out, so the line shows a swivel only when the move changed one.
    if (result.ChangedSwivel != 0) {
        call += " swivel " + std::to_string(result.ChangedSwivel);
    }
    Record(std::move(call));
}

void RecordingHost::ShowMessage(MessageType type, const std::string& text) {
    Record("ShowMessage " + TypeName(type) + ": " + text);
}

DialogAnswer RecordingHost::AskQuestion(MessageType type, const std::string& text) {
    Record("AskQuestion " + TypeName(type) + ": " + text);
    return answer;
}

void RecordingHost::GameOver(std::int32_t score) {
    Record("GameOver " + std::to_string(score));
    // The call is recorded before the callback runs, so the callback already finds GameOver in
    // calls.
    if (onGameOver) {
        onGameOver(score);
    }
}

Board SolvedBoard() {
    Board board;
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 4; ++c) {
            for (int s = 1; s <= 4; ++s) {
                // Indices run from 1, so index 0 keeps the Board's defaults. For example, cell (2,
                // 3) gets 4·1 + 3 = 7.
                board.Symbols[r][c][s] = 4 * (r - 1) + c;
            }
        }
    }
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            board.Diagonals[r][c] = DiagonalFalling;
        }
    }
    return board;
}

}  // namespace duzuverezur::testing

namespace duzuverezur {

std::ostream& operator<<(std::ostream& out, const GameCounters& c) {
    return out << "{budget " << c.MoveBudget << ", moves left " << c.MovesLeft << ", score " << c.Score << ", lives "
               << c.Lives << (c.GameRunning ? ", running}" : ", not running}");
}

std::ostream& operator<<(std::ostream& out, const SlotPosition& slot) {
    return out << "(" << slot.row << "," << slot.column << "," << slot.side << ")";
}

}  // namespace duzuverezur
