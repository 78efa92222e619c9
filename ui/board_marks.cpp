#include "ui/board_marks.h"

#include <QPainter>
#include <QPaintEvent>

#include <algorithm>
#include <cmath>

#include "ui/board_layout.h"

namespace duzuverezur {

namespace {

// The board and the slot pictures' edges, with room for the marks' halo round the lattice.
constexpr QRect Covering{10, 10, 420, 420};
// Widths in design pixels: a dark halo under a bright line keeps a mark clear on the green
// plate, the red tubes and the pale pictograms alike.
constexpr qreal HaloWidth = 5;
constexpr qreal LineWidth = 2.25;
// How far a mark reaches beyond the lines it follows: half the halo. Kept tight, so that a
// mark along a cell's edge repaints none of the slot pictures a few pixels inside it.
constexpr qreal Reach = HaloWidth / 2;
const QColor TargetColour{255, 214, 64};
const QColor HaloColour{0, 0, 0, 170};
const QColor TargetTint{255, 214, 64, 46};
const QColor LoneColour{235, 235, 240};
const QColor RefusedFill{255, 40, 40, 140};
const QColor SolvedFill{46, 160, 88, 215};
constexpr qreal BadgeRadius = 7;
constexpr qreal RingRadius = 22;
constexpr int FlashSteps = 6;  // on, off, on, off, on, off
constexpr int FlashStepMs = 110;

QPolygonF SlotPolygon(SlotCode code) { return layout::SlotTriangle(*DecodeSlot(code)); }

QPointF SwivelCentre(SwivelCode code) { return QRectF(layout::SwivelRect(*DecodeSwivel(code))).center(); }

// A bright line over a dark halo, drawn in design pixels.
void Outline(QPainter& painter, const QPolygonF& outline, const QColor& colour, Qt::PenStyle style = Qt::SolidLine) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(HaloColour, HaloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolygon(outline);
    QPen line(colour, LineWidth, style, Qt::FlatCap, Qt::RoundJoin);
    if (style != Qt::SolidLine) {
        line.setDashPattern({2.5, 2});
    }
    painter.setPen(line);
    painter.drawPolygon(outline);
}

// The same look for a square, from straight strips: far cheaper than stroking a path.
void Frame(QPainter& painter, const QRectF& square) {
    const auto strips = [&](qreal width, const QColor& colour) {
        const QRectF outer = square.adjusted(-width / 2, -width / 2, width / 2, width / 2);
        const QRectF inner = square.adjusted(width / 2, width / 2, -width / 2, -width / 2);
        painter.fillRect(QRectF(outer.topLeft(), QPointF(outer.right(), inner.top())), colour);
        painter.fillRect(QRectF(QPointF(outer.left(), inner.bottom()), outer.bottomRight()), colour);
        painter.fillRect(QRectF(QPointF(outer.left(), inner.top()), QPointF(inner.left(), inner.bottom())), colour);
        painter.fillRect(QRectF(QPointF(inner.right(), inner.top()), QPointF(outer.right(), inner.bottom())), colour);
    };
    strips(HaloWidth, HaloColour);
    strips(LineWidth, TargetColour);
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
    DropLayers();
}

QRectF BoardMarks::Mapped(const QRectF& designRect) const {
    return {offset_ + (designRect.topLeft() - QPointF(Covering.topLeft())) * scale_, designRect.size() * scale_};
}

QRect BoardMarks::Covered(const QRectF& designBounds) const {
    const QRectF grown = designBounds.adjusted(-Reach, -Reach, Reach, Reach);
    return Mapped(grown).toAlignedRect().adjusted(-1, -1, 1, 1);
}

QRegion BoardMarks::Stroked(const QPolygonF& outline) const {
    // Short pieces along each edge: a diagonal's bounding box would repaint a whole triangle.
    constexpr qreal Piece = 8;
    QRegion region;
    for (qsizetype i = 0; i < outline.size(); ++i) {
        const QPointF from = outline[i], to = outline[(i + 1) % outline.size()];
        const int pieces = std::max(1, int(std::ceil(QLineF(from, to).length() / Piece)));
        const bool straight = from.x() == to.x() || from.y() == to.y();
        for (int k = 0, n = straight ? 1 : pieces; k < n; ++k) {
            const QPointF a = from + (to - from) * k / n, b = from + (to - from) * (k + 1) / n;
            region += Covered(QRectF(a, b).normalized());
        }
    }
    return region;
}

QRegion BoardMarks::Filled(const QPolygonF& area) const {
    QPolygonF mapped;
    for (const QPointF& point : area) mapped << Mapped(QRectF(point, QSizeF())).topLeft();
    return QRegion(mapped.toPolygon()) + Stroked(area);
}

QRegion BoardMarks::TargetRegion(const TargetMark& target) const {
    switch (target.kind) {
        case TargetMark::Kind::None: return {};
        case TargetMark::Kind::LoneSlot: return Stroked(SlotPolygon(target.slot));
        case TargetMark::Kind::SlotPair: return Filled(SlotPolygon(target.slot)) + Stroked(SlotPolygon(target.partner));
        case TargetMark::Kind::SwivelCells: {
            const QRectF ring(SwivelCentre(target.swivel) - QPointF(RingRadius, RingRadius),
                              QSizeF(2 * RingRadius, 2 * RingRadius));
            return CellFrames(target) + Covered(ring);
        }
    }
    return {};
}

QRegion BoardMarks::CellFrames(const TargetMark& target) const {
    return Stroked(QPolygonF(layout::CellRect(target.cells[0]))) +
           Stroked(QPolygonF(layout::CellRect(target.cells[1])));
}

QRectF BoardMarks::CellBounds(int index) const {
    const QPointF centre = layout::CellRect({index / BoardSize + 1, index % BoardSize + 1}).center();
    return {centre - QPointF(BadgeRadius + 1, BadgeRadius + 1), QSizeF(2 * BadgeRadius + 2, 2 * BadgeRadius + 2)};
}

void BoardMarks::setTarget(const TargetMark& target) {
    if (target == target_) {
        return;
    }
    if (target.kind == TargetMark::Kind::SwivelCells && target_.kind == TargetMark::Kind::SwivelCells &&
        target.swivel == target_.swivel) {
        // The swivel turned under the mark: only its cells' frames move, the ring stays.
        update(CellFrames(target_) + CellFrames(target));
        target_ = target;
        return;
    }
    update(TargetRegion(target_));
    target_ = target;
    targetLayer_ = {};
    update(TargetRegion(target_));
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
        update(Filled(SlotPolygon(flashSlot_)));
    }
    flashSlot_ = slot;
    flash_ = {};
    flashSteps_ = FlashSteps;
    update(Filled(SlotPolygon(flashSlot_)));
    flashTimer_.start();
}

void BoardMarks::FlashStep() {
    if (--flashSteps_ <= 0) {
        flashTimer_.stop();
    }
    update(Filled(SlotPolygon(flashSlot_)));
}

BoardMarks::Layer BoardMarks::Render(const QRectF& designBounds, const std::function<void(QPainter&)>& draw) const {
    const qreal ratio = devicePixelRatioF();
    const QRectF grown = designBounds.adjusted(-Reach, -Reach, Reach, Reach);
    const QRectF device(Mapped(grown).topLeft() * ratio, Mapped(grown).size() * ratio);
    Layer layer{QImage(device.toAlignedRect().size(), QImage::Format_ARGB32_Premultiplied),
                device.toAlignedRect().topLeft()};
    layer.image.fill(Qt::transparent);
    QPainter painter(&layer.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-QPointF(layer.at));
    painter.scale(ratio, ratio);
    painter.translate(offset_);
    painter.scale(scale_, scale_);
    painter.translate(-QPointF(Covering.topLeft()));
    draw(painter);
    return layer;
}

void BoardMarks::paintEvent(QPaintEvent*) {
    const bool flashOn = flashSteps_ > 0 && flashSteps_ % 2 == 0;
    if (target_.kind == TargetMark::Kind::None && solved_.none() && !flashOn) {
        return;
    }
    // The marks are drawn once into pictures of their own, made anew when a mark or the scale
    // changes: a repaint under a mark then only copies the part it needs.
    if (layersRatio_ != devicePixelRatioF()) {
        DropLayers();
    }
    QPainter painter(this);
    painter.scale(1 / layersRatio_, 1 / layersRatio_);
    for (std::size_t i = 0; i < badges_.size(); ++i) {
        if (solved_[i]) {
            if (badges_[i].image.isNull()) {
                const QRectF bounds = CellBounds(int(i));
                badges_[i] = Render(bounds, [&](QPainter& badge) { SolvedBadge(badge, bounds.center()); });
            }
            painter.drawImage(badges_[i].at, badges_[i].image);
        }
    }
    if (flashOn) {
        if (flash_.image.isNull()) {
            flash_ = Render(SlotPolygon(flashSlot_).boundingRect(), [&](QPainter& flash) {
                flash.setPen(Qt::NoPen);
                flash.setBrush(RefusedFill);
                flash.drawPolygon(SlotPolygon(flashSlot_));
            });
        }
        painter.drawImage(flash_.at, flash_.image);
    }
    if (target_.kind == TargetMark::Kind::None) {
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(offset_ * layersRatio_);
    painter.scale(scale_ * layersRatio_, scale_ * layersRatio_);
    painter.translate(-QPointF(Covering.topLeft()));
    // A swivel's cells are squares: straight strips, cheap to draw on every repaint.
    if (target_.kind == TargetMark::Kind::SwivelCells) {
        Frame(painter, layout::CellRect(target_.cells[0]));
        Frame(painter, layout::CellRect(target_.cells[1]));
    }
    // The rest runs along diagonals and circles: stroked once into a picture of its own, it is
    // only copied on the repaints under it.
    if (targetLayer_.image.isNull()) {
        targetLayer_ = TargetLayer();
    }
    painter.resetTransform();
    painter.scale(1 / layersRatio_, 1 / layersRatio_);
    painter.drawImage(targetLayer_.at, targetLayer_.image);
}

BoardMarks::Layer BoardMarks::TargetLayer() const {
    if (target_.kind == TargetMark::Kind::SwivelCells) {
        const QPointF centre = SwivelCentre(target_.swivel);
        const QRectF ring(centre - QPointF(RingRadius, RingRadius), QSizeF(2 * RingRadius, 2 * RingRadius));
        return Render(ring, [&](QPainter& painter) {
            painter.setPen(QPen(HaloColour, HaloWidth));
            painter.drawEllipse(ring);
            painter.setPen(QPen(TargetColour, LineWidth));
            painter.drawEllipse(ring);
        });
    }
    const QPolygonF slot = SlotPolygon(target_.slot);
    if (target_.kind == TargetMark::Kind::LoneSlot) {
        return Render(slot.boundingRect(),
                      [&](QPainter& painter) { Outline(painter, slot, LoneColour, Qt::DashLine); });
    }
    // The two triangles share their cells' edge: together they are a rhombus. A light tint
    // tells the target from its partner, which matters for the right button.
    const QPolygonF partner = SlotPolygon(target_.partner);
    const QPolygonF pair({slot[0], slot[2], slot[1], partner[2]});
    return Render(pair.boundingRect(), [&](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(TargetTint);
        painter.drawPolygon(slot);
        Outline(painter, pair, TargetColour);
    });
}

void BoardMarks::DropLayers() {
    layersRatio_ = devicePixelRatioF();
    targetLayer_ = {};
    flash_ = {};
    badges_.fill({});
}

}  // namespace duzuverezur
