/*
 * Turns board contents into German phrases for screen readers: PictogramName maps a symbol number
 * to its word, and SlotName and SwivelName build on it and on the board's symbols and diagonals.
 */
#include "ui/board_names.h"

#include <array>

namespace duzuverezur {

namespace {

// One word for each pictogram s1 … s16, after what it shows.
constexpr std::array<const char*, SymbolCount> Pictograms = {
    "Kran",        "Haus",    "Wüste",    "Fabrik",       "Tempel",   "Satellitenschüssel",
    "Straße",      "Berge",   "Tanne",    "Brücke",       "Stadttor", "Krankenwagen",
    "Polizeiauto", "Fahrrad", "Flugzeug", "Kunstflieger",
};

// Indexed by a slot's side less one, so side 1 reads "oben" and side 4 "links"; a side must lie in
// 1 to 4.
constexpr std::array<const char*, 4> Sides = {"oben", "rechts", "unten", "links"};

// Any diagonal value other than the two known ones reads as having no arm.
QString ArmName(std::int32_t diagonal) {
    switch (diagonal) {
        case DiagonalRising: return QStringLiteral("Arm von links unten nach rechts oben");
        case DiagonalFalling: return QStringLiteral("Arm von links oben nach rechts unten");
        default: return QStringLiteral("ohne Arm");
    }
}

}  // namespace

QString PictogramName(std::int32_t symbol) {
    if (symbol < 1 || symbol > SymbolCount) {
        return QStringLiteral("leer");
    }
    // Symbol 1 takes index 0 ("Kran") and 16 takes index 15; decoded as UTF-8 because some names
    // hold umlauts.
    return QString::fromUtf8(Pictograms[static_cast<std::size_t>(symbol - 1)]);
}

QString SlotName(const Board& board, SlotPosition slot) {
    return QStringLiteral("Zeile %1, Spalte %2, %3: %4")
        .arg(slot.row)
        .arg(slot.column)
        .arg(QString::fromLatin1(Sides[static_cast<std::size_t>(slot.side - 1)]), PictogramName(board.symbol(slot)));
}

// A swivel at row r, column c joins rows r and r+1 and columns c and c+1, and its arm is read from
// the board at that same row and column.
QString SwivelName(const Board& board, SwivelPosition swivel) {
    return QStringLiteral("Drehgelenk zwischen Zeile %1 und %2, Spalte %3 und %4, %5")
        .arg(swivel.row)
        .arg(swivel.row + 1)
        .arg(swivel.column)
        .arg(swivel.column + 1)
        .arg(ArmName(board.Diagonals[swivel.row][swivel.column]));
}

}  // namespace duzuverezur
