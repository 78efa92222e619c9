#include "ui/board_marks.h"

#include <QPainter>
#include <QPainterPath>
#include <QPaintEvent>

#include "ui/board_layout.h"

namespace duzuverezur {

namespace {

// The board and the slot pictures' edges, with room for the marks' halo round the lattice.
constexpr QRect Covering{10, 10, 420, 420};
// Widths in design pixels: a dark halo under a bright line keeps a mark clear on the green
// plate, the red tubes and the pale pictograms alike.
constexpr qreal HaloWidth = 5;
constexpr qreal LineWidth = 2.25;
const QColor TargetColour{255, 214, 64};
const QColor HaloColour{0, 0, 0, 170};
const QColor TargetTint{255, 214, 64, 46};
const QColor LoneColour{235, 235, 240};
const QColor RefusedFill{255, 40, 40, 140};
const QColor SolvedFill{46, 160, 88, 215};
constexpr qreal BadgeRadius = 7;
constexpr int FlashSteps = 6;  // on, off, on, off, on, off
constexpr int FlashStepMs = 110;

QPainterPath Triangle(SlotCode code) {
    QPainterPath path;
    path.addPolygon(layout::SlotTriangle(*DecodeSlot(code)));
    path.closeSubpath();
    return path;
}

QPainterPath Square(CellPosition cell) {
    QPainterPath path;
    path.addRect(layout::CellRect(cell));
    return path;
}

QPointF SwivelCentre(SwivelCode code) { return QRectF(layout::SwivelRect(*DecodeSwivel(code))).center(); }

// A bright line over a dark halo, drawn in design pixels.
void Outline(QPainter& painter, const QPainterPath& path, const QColor& colour, Qt::PenStyle style = Qt::SolidLine) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(HaloColour, HaloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    QPen line(colour, LineWidth, style, Qt::FlatCap, Qt::RoundJoin);
    if (style != Qt::SolidLine) {
        line.setDashPattern({2.5, 2});
    }
    painter.setPen(line);
    painter.drawPath(path);
}

void SolvedBadge(QPainter& painter, QPointF centre) {
    painter.setPen(QPen(HaloColour, 1.5));
    painter.setBrush(SolvedFill);
    painter.drawEllipse(centre, BadgeRadius, BadgeRadius);
    painter.setPen(QPen(QColor(240, 255, 240), 1.75, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    const QPointF tick[] = {centre + QPointF(-3.5, 0.2), centre + QPointF(-1, 2.8), centre + QPointF(3.8, -2.6)};
    painter.drawPolyline(tick, 3);
}

}  // namespace

TargetMark SlotTarget(SlotCode slot) {
    TargetMark mark;
    mark.slot = slot;
    mark.partner = ValidField(slot);
    mark.kind = mark.partner == -1 ? TargetMark::Kind::LoneSlot : TargetMark::Kind::SlotPair;
    return mark;
}

TargetMark SwivelTarget(const Board& board, SwivelCode swivel) {
    TargetMark mark;
    mark.kind = TargetMark::Kind::SwivelCells;
    mark.swivel = swivel;
    mark.cells = SwivelCells(board, *DecodeSwivel(swivel));
    return mark;
}

std::bitset<16> SolvedCells(const Board& board) {
    std::bitset<16> solved;
    for (int r = 1; r <= BoardSize; ++r) {
        for (int c = 1; c <= BoardSize; ++c) {
            // Before the first deal every slot is 0: nothing is solved then.
            solved[std::size_t((r - 1) * BoardSize + (c - 1))] =
                board.Symbols[r][c][1] > 0 && CellSolved(board, {r, c});
        }
    }
    return solved;
}

BoardMarks::BoardMarks(QWidget* scene) : QWidget(scene) {
    setObjectName(QStringLiteral("boardMarks"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    flashTimer_.setInterval(FlashStepMs);
    connect(&flashTimer_, &QTimer::timeout, this, &BoardMarks::FlashStep);
}

QRect BoardMarks::DesignRect() { return Covering; }

void BoardMarks::setSceneScale(qreal scale, QPointF offset) {
    scale_ = scale;
    offset_ = offset;
}

QRect BoardMarks::Covered(const QRectF& designBounds) const {
    const QRectF grown = designBounds.adjusted(-HaloWidth, -HaloWidth, HaloWidth, HaloWidth);
    const QRectF mapped(offset_ + (grown.topLeft() - QPointF(Covering.topLeft())) * scale_, grown.size() * scale_);
    return mapped.toAlignedRect().adjusted(-1, -1, 1, 1);
}

QRectF BoardMarks::TargetBounds(const TargetMark& target) const {
    switch (target.kind) {
        case TargetMark::Kind::None: return {};
        case TargetMark::Kind::LoneSlot: return Triangle(target.slot).boundingRect();
        case TargetMark::Kind::SlotPair: return Triangle(target.slot).united(Triangle(target.partner)).boundingRect();
        case TargetMark::Kind::SwivelCells:
            return layout::CellRect(target.cells[0]).united(layout::CellRect(target.cells[1]));
    }
    return {};
}

QRectF BoardMarks::CellBounds(int index) const {
    const QPointF centre = layout::CellRect({index / BoardSize + 1, index % BoardSize + 1}).center();
    return {centre - QPointF(BadgeRadius + 1, BadgeRadius + 1), QSizeF(2 * BadgeRadius + 2, 2 * BadgeRadius + 2)};
}

void BoardMarks::setTarget(const TargetMark& target) {
    if (target == target_) {
        return;
    }
    update(Covered(TargetBounds(target_)));
    target_ = target;
    update(Covered(TargetBounds(target_)));
}

void BoardMarks::setSolvedCells(std::bitset<16> solved) {
    const std::bitset<16> changed = solved ^ solved_;
    solved_ = solved;
    for (int i = 0; i < 16; ++i) {
        if (changed[std::size_t(i)]) {
            update(Covered(CellBounds(i)));
        }
    }
}

void BoardMarks::flashRefused(SlotCode slot) {
    if (flashSteps_ > 0) {
        update(Covered(Triangle(flashSlot_).boundingRect()));
    }
    flashSlot_ = slot;
    flashSteps_ = FlashSteps;
    update(Covered(Triangle(flashSlot_).boundingRect()));
    flashTimer_.start();
}

void BoardMarks::FlashStep() {
    if (--flashSteps_ <= 0) {
        flashTimer_.stop();
    }
    update(Covered(Triangle(flashSlot_).boundingRect()));
}

void BoardMarks::paintEvent(QPaintEvent*) {
    const bool flashOn = flashSteps_ > 0 && flashSteps_ % 2 == 0;
    if (target_.kind == TargetMark::Kind::None && solved_.none() && !flashOn) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(offset_);
    painter.scale(scale_, scale_);
    painter.translate(-QPointF(Covering.topLeft()));

    for (int i = 0; i < 16; ++i) {
        if (solved_[std::size_t(i)]) {
            SolvedBadge(painter, CellBounds(i).center());
        }
    }
    if (flashOn) {
        painter.fillPath(Triangle(flashSlot_), RefusedFill);
    }
    switch (target_.kind) {
        case TargetMark::Kind::None: break;
        case TargetMark::Kind::SlotPair:
            // A light tint tells the target from its partner, which matters for the right button.
            painter.fillPath(Triangle(target_.slot), TargetTint);
            Outline(painter, Triangle(target_.slot).united(Triangle(target_.partner)), TargetColour);
            break;
        case TargetMark::Kind::LoneSlot: Outline(painter, Triangle(target_.slot), LoneColour, Qt::DashLine); break;
        case TargetMark::Kind::SwivelCells: {
            Outline(painter, Square(target_.cells[0]), TargetColour);
            Outline(painter, Square(target_.cells[1]), TargetColour);
            QPainterPath ring;
            ring.addEllipse(SwivelCentre(target_.swivel), 22, 22);
            Outline(painter, ring, TargetColour);
            break;
        }
    }
}

}  // namespace duzuverezur
