#include "assets/tools/help_marks.h"

#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "assets/tools/help_board_art.h"

namespace help_art {

namespace {

const QColor Taken(255, 212, 56);
const QColor Rim(28, 20, 6, 210);
const QColor RefusedRed(214, 38, 30);

constexpr qreal ArrowWidth = 2.6;
constexpr qreal OutlineWidth = 2.4;
constexpr qreal RimWidth = 2.2;  // on each side of a line
constexpr qreal HeadLength = 9;
constexpr qreal HeadHalfWidth = 5.5;

// The point `distance` along a polyline from its start, and the index of the segment it lies on.
std::pair<QPointF, qsizetype> PointAlong(const QPolygonF& line, qreal distance) {
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QLineF segment(line[i - 1], line[i]);
        if (distance <= segment.length()) {
            return {segment.pointAt(segment.length() > 0 ? distance / segment.length() : 0), i};
        }
        distance -= segment.length();
    }
    return {line.last(), line.size() - 1};
}

QPolygonF Reversed(QPolygonF line) {
    std::reverse(line.begin(), line.end());
    return line;
}

// The head at the end of a polyline, and the polyline cut back to where the head begins.
QPolygonF HeadAtEnd(QPolygonF& line) {
    const QPolygonF back = Reversed(line);
    const auto [base, segment] = PointAlong(back, HeadLength);
    const QPointF tip = line.last();
    const QLineF axis(base, tip);
    const QPointF normal = QPointF(-axis.dy(), axis.dx()) / axis.length() * HeadHalfWidth;
    QPolygonF cut = Reversed(back.mid(segment));
    cut.append(base + (tip - base) * 0.2);  // under the head, so no gap shows at its base
    line = cut;
    return QPolygonF({tip, base + normal, base - normal});
}

// A line along the points with a head at the end, and at the start as well if `bothEnds`.
void Arrow(QPainter& painter, QPolygonF line, bool bothEnds) {
    std::vector<QPolygonF> heads{HeadAtEnd(line)};
    if (bothEnds) {
        line = Reversed(line);
        heads.push_back(HeadAtEnd(line));
    }
    painter.save();
    const auto draw = [&](const QColor& colour, qreal lineWidth, const QPen& roundHeads) {
        painter.setPen(QPen(colour, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(line);
        painter.setPen(roundHeads);
        painter.setBrush(colour);
        for (const QPolygonF& head : heads) painter.drawPolygon(head);
    };
    // The rim first, the line wider and a line round the heads; the colour over it.
    draw(Rim, ArrowWidth + 2 * RimWidth, QPen(Rim, 2 * RimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    draw(Taken, ArrowWidth, Qt::NoPen);
    painter.restore();
}

// 1 where a polygon's corners run clockwise on the screen (y down), -1 where they run the other way.
qreal Orientation(const QPolygonF& shape) {
    qreal twiceArea = 0;
    for (qsizetype i = 0; i < shape.size(); ++i) {
        const QPointF a = shape[i];
        const QPointF b = shape[(i + 1) % shape.size()];
        twiceArea += a.x() * b.y() - b.x() * a.y();
    }
    return twiceArea > 0 ? 1 : -1;
}

QPolygonF Sampled(int steps, const std::function<QPointF(qreal)>& at) {
    QPolygonF points;
    for (int i = 0; i <= steps; ++i) points << at(qreal(i) / steps);
    return points;
}

}  // namespace

QPolygonF SlotTriangle(duzuverezur::SlotPosition slot) {
    const QRectF cell = CellRect(slot.row, slot.column);
    const std::array<QPointF, 4> corners{cell.topLeft(), cell.topRight(), cell.bottomRight(), cell.bottomLeft()};
    // Side 1 (top) runs from the top left corner to the top right, and so on round the cell.
    return QPolygonF({corners[static_cast<std::size_t>(slot.side - 1)],
                      corners[static_cast<std::size_t>(slot.side % 4)], cell.center()});
}

QPolygonF Inset(const QPolygonF& shape, qreal distance) {
    // Each edge moved inwards, and each corner where the moved edges on either side of it meet.
    const qsizetype n = shape.size();
    const auto moved = [&](qsizetype i) {
        QLineF edge(shape[i], shape[(i + 1) % n]);
        const QPointF inwards = QPointF(-edge.dy(), edge.dx()) / edge.length() * distance * Orientation(shape);
        return edge.translated(inwards);
    };
    QPolygonF inset;
    for (qsizetype i = 0; i < n; ++i) {
        QPointF corner;
        moved((i + n - 1) % n).intersects(moved(i), &corner);
        inset << corner;
    }
    return inset;
}

void TintTaken(QPainter& painter, const QPolygonF& shape) {
    painter.save();
    painter.setPen(Qt::NoPen);
    QColor tint = Taken;
    tint.setAlpha(72);
    painter.setBrush(tint);
    painter.drawPolygon(shape);
    painter.restore();
}

void OutlineTaken(QPainter& painter, const QPolygonF& shape) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Rim, OutlineWidth + 2 * RimWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPolygon(shape);
    painter.setPen(QPen(Taken, OutlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPolygon(shape);
    painter.restore();
}

void OutlineSlot(QPainter& painter, const QPolygonF& slot) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 150), 1.2, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPolygon(slot);
    painter.restore();
}

void MarkRefused(QPainter& painter, const QPolygonF& slot, QPointF sign) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 120));
    painter.drawPolygon(slot);
    // A white disc in a red ring, barred from top left to bottom right.
    constexpr qreal radius = 8.5;
    painter.setPen(QPen(Rim, 1.6));
    painter.setBrush(Qt::white);
    painter.drawEllipse(sign, radius, radius);
    painter.setPen(QPen(RefusedRed, 2.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(sign, radius - 1.9, radius - 1.9);
    const qreal bar = (radius - 2) * std::numbers::sqrt2 / 2;
    painter.setPen(QPen(RefusedRed, 2.6, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(sign + QPointF(-bar, -bar), sign + QPointF(bar, bar));
    painter.restore();
}

void DoubleArrow(QPainter& painter, QPointF from, QPointF to, qreal bow) {
    const QLineF chord(from, to);
    const QPointF normal = QPointF(chord.dy(), -chord.dx()) / chord.length();
    // A quadratic curve whose middle lies `bow` off the chord: its control point twice as far.
    const QPointF control = chord.center() + normal * 2 * bow;
    Arrow(painter,
          Sampled(32, [&](qreal t) { return (1 - t) * (1 - t) * from + 2 * (1 - t) * t * control + t * t * to; }),
          true);
}

void ClockwiseArrow(QPainter& painter, QPointF centre, qreal radius, qreal startDegrees, qreal spanDegrees) {
    Arrow(painter,
          Sampled(48,
                  [&](qreal t) {
                      const qreal angle = (startDegrees + t * spanDegrees) * std::numbers::pi / 180;
                      return centre + radius * QPointF(std::sin(angle), -std::cos(angle));
                  }),
          false);
}

}  // namespace help_art
