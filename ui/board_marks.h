#pragma once

#include <QImage>
#include <QPolygonF>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <bitset>
#include <functional>

#include "engine/board.h"
#include "platform/scaled_scene.h"

class QPainter;

namespace duzuverezur {

// What a click on the target under the pointer or the keyboard cursor would do.
struct TargetMark {
    enum class Kind { None, SlotPair, LoneSlot, SwivelCells };
    Kind kind = Kind::None;
    SlotCode slot = 0;  // the target slot; its partner for SlotPair
    SlotCode partner = 0;
    SwivelCode swivel = 0;
    std::array<CellPosition, 2> cells{};  // for SwivelCells

    bool operator==(const TargetMark&) const = default;
};

// The marks drawn over the board's pictures, never into them: the target with what a left
// click there exchanges, a refused exchange flashing, and the solved cells. It lies over the
// board, takes no input, and repaints only where a mark comes or goes.
class BoardMarks final : public QWidget, public SceneItem {
public:
    explicit BoardMarks(QWidget* scene);

    // The part of the scene it covers, in design pixels.
    static QRect DesignRect();

    void setTarget(const TargetMark& target);
    const TargetMark& target() const { return target_; }
    void setSolvedCells(std::bitset<16> solved);
    std::bitset<16> solvedCells() const { return solved_; }
    // The slot's mark flashes a few times, then the marks are as before.
    void flashRefused(SlotCode slot);
    bool flashing() const { return flashSteps_ > 0; }

    void setSceneScale(qreal scale, QPointF offset) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void FlashStep();
    // Where marks cover the widget, halo included, in its own pixels: a design rectangle, the
    // edges of an outline, an outlined and filled area, a target's whole mark, a swivel
    // target's two cell frames.
    QRectF Mapped(const QRectF& designRect) const;
    QRect Covered(const QRectF& designBounds) const;
    QRegion Stroked(const QPolygonF& outline) const;
    QRegion Filled(const QPolygonF& area) const;
    QRegion TargetRegion(const TargetMark& target) const;
    QRegion CellFrames(const TargetMark& target) const;
    QRectF CellBounds(int index) const;

    // A mark drawn into a picture of its own, placed in device pixels.
    struct Layer {
        QImage image;
        QPoint at;
    };
    Layer Render(const QRectF& designBounds, const std::function<void(QPainter&)>& draw) const;
    Layer TargetLayer() const;
    void DropLayers();

    TargetMark target_;
    std::bitset<16> solved_;
    SlotCode flashSlot_ = 0;
    int flashSteps_ = 0;
    QTimer flashTimer_;
    qreal scale_ = 1;
    QPointF offset_;
    Layer targetLayer_;  // the target's mark but for straight edges
    Layer flash_;
    std::array<Layer, 16> badges_;
    qreal layersRatio_ = 1;
};

// The mark for a target: a slot with its partner, a border slot alone, or a swivel with its cells.
TargetMark SlotTarget(SlotCode slot);
TargetMark SwivelTarget(const Board& board, SwivelCode swivel);
// The cells that show four equal pictograms, row by row; none before the first deal.
std::bitset<16> SolvedCells(const Board& board);

}  // namespace duzuverezur
