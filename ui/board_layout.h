#pragma once

#include <QPolygonF>
#include <QRect>
#include <QString>

#include "engine/board.h"

namespace duzuverezur::layout {

inline constexpr int ClientWidth = 600;
inline constexpr int ClientHeight = 450;

// Where the picture of a slot lies in the client area: by side, then by column or row.
inline constexpr int SlotLeft[5][5] = {
    {}, {0, 56, 158, 258, 358}, {0, 88, 188, 290, 392}, {0, 56, 158, 258, 358}, {0, 24, 124, 224, 328}};
inline constexpr int SlotTop[5][5] = {
    {}, {0, 26, 126, 228, 330}, {0, 60, 160, 260, 360}, {0, 90, 192, 294, 394}, {0, 60, 160, 260, 360}};

inline QRect SlotRect(SlotPosition p) {
    // Two pictures lie off the grid: 311 four pixels above its row's line, 143 a pixel taller.
    const int top = (p == SlotPosition{3, 1, 1}) ? 224 : SlotTop[p.side][p.row];
    const int height = (p == SlotPosition{1, 4, 3}) ? 31 : 30;
    return {SlotLeft[p.side][p.column], top, 30, height};
}

// The cells' squares, between the lattice's lines at 20, 120 … 420.
inline constexpr int BoardLeft = 20;
inline constexpr int CellSize = 100;

inline QRectF CellRect(CellPosition p) {
    return {qreal(BoardLeft + CellSize * (p.column - 1)), qreal(BoardLeft + CellSize * (p.row - 1)), qreal(CellSize),
            qreal(CellSize)};
}

// The triangle of a slot: between two corners of its cell and the cell's centre.
inline QPolygonF SlotTriangle(SlotPosition p) {
    const QRectF cell = CellRect({p.row, p.column});
    const QPointF corners[] = {cell.topLeft(), cell.topRight(), cell.bottomRight(), cell.bottomLeft()};
    return QPolygonF({corners[p.side - 1], corners[p.side % 4], cell.center()});
}

// The object names of a slot's and a swivel's pictures, by which layouts and tests find them.
inline QString SlotObjectName(SlotCode code) { return QStringLiteral("i%1").arg(code); }
inline QString SwivelObjectName(SwivelCode code) { return QStringLiteral("d%1").arg(code); }

inline QRect SwivelRect(SwivelPosition p) { return {95 + 100 * (p.column - 1), 100 + 100 * (p.row - 1), 50, 50}; }

}  // namespace duzuverezur::layout
