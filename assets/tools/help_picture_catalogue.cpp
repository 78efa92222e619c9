#include "assets/tools/help_picture_catalogue.h"

#include <QPainter>

#include <array>

#include "assets/tools/help_board_art.h"
#include "assets/tools/help_marks.h"
#include "ui/board_layout.h"

namespace help_art {

namespace {

using duzuverezur::DiagonalFalling;
using duzuverezur::DiagonalRising;
using duzuverezur::SlotPosition;

// The pictograms of the board's top left cells in the pictures, by row, column and side.
constexpr int Deal[2][2][4] = {{{3, 7, 12, 15}, {5, 9, 1, 11}}, {{14, 2, 8, 6}, {10, 4, 13, 16}}};

// How far a picture reaches beyond its cells: over the bars and the knobs at their corners.
constexpr int Margin = 8;
// The room for the arrow between a cell and the cell turned.
constexpr int TurnGap = 48;

// The cells from (1, 1) to (rows, columns), with their margin; from the board's outer corner where
// `withFrame`, so that the frame shows.
QRect Cells(int rows, int columns, bool withFrame = false) {
    const QRect cells = CellRect(1, 1).united(CellRect(rows, columns));
    return withFrame ? QRect(QPoint(0, 0), cells.bottomRight() + QPoint(Margin, Margin))
                     : cells.adjusted(-Margin, -Margin, Margin, Margin);
}

void DrawSymbols(QPainter& painter, const BoardArt& art, int rows, int columns) {
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= columns; ++c) {
            for (int side = 1; side <= 4; ++side) art.drawSymbol(painter, {r, c, side}, Deal[r - 1][c - 1][side - 1]);
        }
    }
}

// Draws `area` of the board with the painter's origin at the area's top left corner.
void DrawBackground(QPainter& painter, const BoardArt& art, const QRect& area) {
    painter.translate(-area.topLeft());
    painter.setClipRect(area);
    art.drawBackground(painter, area);
}

// How far the marks of a slot or a cell keep inside its edges, off the bars.
constexpr qreal SlotInset = 4;
constexpr qreal CellInset = 3;

QPolygonF Taken(SlotPosition slot) { return Inset(SlotTriangle(slot), SlotInset); }

QPolygonF Taken(const QRect& cell) {
    const QRectF square(cell);
    return Inset(QPolygonF({square.topLeft(), square.topRight(), square.bottomRight(), square.bottomLeft()}),
                 CellInset);
}

QPointF Centre(SlotPosition slot) { return QRectF(duzuverezur::layout::SlotRect(slot)).center(); }

void DrawCell(QPainter& painter, const BoardArt& art) {
    DrawBackground(painter, art, Cells(1, 1));
    for (int side = 1; side <= 4; ++side) OutlineSlot(painter, Inset(SlotTriangle({1, 1, side}), 2 * SlotInset));
    DrawSymbols(painter, art, 1, 1);
}

void DrawPartner(QPainter& painter, const BoardArt& art) {
    DrawBackground(painter, art, Cells(1, 2));
    const SlotPosition slot{1, 1, 2};
    const SlotPosition partner{1, 2, 4};
    for (const SlotPosition taken : {slot, partner}) TintTaken(painter, Taken(taken));
    DrawSymbols(painter, art, 1, 2);
    for (const SlotPosition taken : {slot, partner}) OutlineTaken(painter, Taken(taken));
    // Over the bar between the two, from one pictogram's top to the other's.
    const QPointF lift(0, -17);
    DoubleArrow(painter, Centre(slot) + lift, Centre(partner) + lift, 12);
}

void DrawBorder(QPainter& painter, const BoardArt& art) {
    DrawBackground(painter, art, Cells(1, 2, true));
    DrawSymbols(painter, art, 1, 2);
    // The slots along the top and the left edge, each with its sign on the edge it lies on.
    for (const SlotPosition refused : {SlotPosition{1, 1, 1}, SlotPosition{1, 2, 1}, SlotPosition{1, 1, 4}}) {
        const QPolygonF triangle = SlotTriangle(refused);
        MarkRefused(painter, triangle, (triangle[0] + triangle[1]) / 2);
    }
}

// A cell, and the same cell after a quarter turn clockwise, with the turn between them.
void DrawTurn(QPainter& painter, const BoardArt& art) {
    const QRect cell = Cells(1, 1);
    painter.save();
    DrawBackground(painter, art, cell);
    DrawSymbols(painter, art, 1, 1);
    painter.restore();
    painter.save();
    painter.translate(cell.width() + TurnGap, 0);
    DrawBackground(painter, art, cell);
    const auto& before = Deal[0][0];
    // What lay on the left now lies on top, and each of the others one side further on.
    for (int side = 1; side <= 4; ++side) art.drawSymbol(painter, {1, 1, side}, before[(side + 2) % 4]);
    painter.restore();
    ClockwiseArrow(painter, {cell.width() + TurnGap / 2.0, cell.height() / 2.0}, 15, 40, 285);
}

// The swivel between the four top left cells with its arm on `diagonal`, and the two cells it joins.
void DrawSwivel(QPainter& painter, const BoardArt& art, int diagonal) {
    DrawBackground(painter, art, Cells(2, 2));
    const std::array joined = diagonal == DiagonalFalling ? std::array{CellRect(1, 1), CellRect(2, 2)}
                                                          : std::array{CellRect(1, 2), CellRect(2, 1)};
    for (const QRect& cell : joined) TintTaken(painter, Taken(cell));
    DrawSymbols(painter, art, 2, 2);
    for (const QRect& cell : joined) OutlineTaken(painter, Taken(cell));
    art.drawArm(painter, {1, 1}, diagonal);
}

constexpr QSize Size(const QRect& area, int extraWidth = 0) { return {area.width() + extraWidth, area.height()}; }

}  // namespace

std::span<const HelpPicture> HelpPictures() {
    static const std::array pictures{
        HelpPicture{"cell", Size(Cells(1, 1)), DrawCell},
        HelpPicture{"partner", Size(Cells(1, 2)), DrawPartner},
        HelpPicture{"border", Size(Cells(1, 2, true)), DrawBorder},
        HelpPicture{"turn", Size(Cells(1, 1), Cells(1, 1).width() + TurnGap), DrawTurn},
        HelpPicture{"swivel_falling", Size(Cells(2, 2)),
                    [](QPainter& painter, const BoardArt& art) { DrawSwivel(painter, art, DiagonalFalling); }},
        HelpPicture{"swivel_rising", Size(Cells(2, 2)),
                    [](QPainter& painter, const BoardArt& art) { DrawSwivel(painter, art, DiagonalRising); }},
    };
    return pictures;
}

}  // namespace help_art
