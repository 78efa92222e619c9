#pragma once

// The marks the help's pictures draw over the board: which slots or cells a move takes, which
// slots it refuses, and which way things go. Each is drawn with a dark rim so that it stands out
// on the green board and on the red bars alike; all in the client area's design pixels.

#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include "engine/board.h"

class QPainter;

namespace help_art {

// The triangle of a slot: its cell's side and the cell's centre.
QPolygonF SlotTriangle(duzuverezur::SlotPosition slot);

// A convex shape with its edges moved `distance` inwards.
QPolygonF Inset(const QPolygonF& shape, qreal distance);

// A slot or cell that a move takes: tinted beneath the pictograms, outlined above them.
void TintTaken(QPainter& painter, const QPolygonF& shape);
void OutlineTaken(QPainter& painter, const QPolygonF& shape);

// A slot that has no partner: shaded, with a prohibition sign at `sign`.
void MarkRefused(QPainter& painter, const QPolygonF& slot, QPointF sign);

// A thin line round a slot, to show the four slots of a cell.
void OutlineSlot(QPainter& painter, const QPolygonF& slot);

// An arrow with heads at both ends, bowed to the left of from → to by `bow` pixels.
void DoubleArrow(QPainter& painter, QPointF from, QPointF to, qreal bow);

// An arrow round `centre` the way a clock's hands go, from `startDegrees` (0 is up) on through
// `spanDegrees`.
void ClockwiseArrow(QPainter& painter, QPointF centre, qreal radius, qreal startDegrees, qreal spanDegrees);

}  // namespace help_art
