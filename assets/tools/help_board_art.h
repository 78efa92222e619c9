#pragma once

// The game's own board art at one scale, drawn where the game draws it: the help's pictures are
// parts of the board as the player sees them.

#include <QImage>
#include <QRect>
#include <QString>

#include <array>

#include "engine/board.h"

class QPainter;

namespace help_art {

class BoardArt {
public:
    // Reads the background, the sixteen pictograms and the two arms from the pictures folder, in
    // their rendering for `scale` (1 is NAME.bmp, 2 is NAME@2x.bmp).
    BoardArt(const QString& picturesFolder, int scale);

    int scale() const { return scale_; }

    // Each takes the painter in the client area's design pixels (600 × 450), scaled to the art.
    // The background's pixels over `area`, each where it lies in the window.
    void drawBackground(QPainter& painter, const QRect& area) const;
    // Pictogram 1–16 in a slot's picture, see-through as the game draws it.
    void drawSymbol(QPainter& painter, duzuverezur::SlotPosition slot, int symbol) const;
    // A swivel's arm on DiagonalRising or DiagonalFalling.
    void drawArm(QPainter& painter, duzuverezur::SwivelPosition swivel, int diagonal) const;

private:
    int scale_;
    QImage background_;
    std::array<QImage, duzuverezur::SymbolCount> symbols_;
    QImage rising_;
    QImage falling_;
};

// The square of a cell on the background: the grid's bars run along its edges.
QRect CellRect(int row, int column);

}  // namespace help_art
