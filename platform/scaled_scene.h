#pragma once

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

namespace duzuverezur {

// A child of a scaled scene that draws itself at the scene's scale: `scale` design pixels to
// one of the scene's, its design rectangle's top left `offset` from its own (less than a pixel
// either way, where the scaled rectangle does not fall on whole pixels).
class SceneItem {
public:
    virtual void setSceneScale(qreal scale, QPointF offset) = 0;

protected:
    ~SceneItem() = default;
};

// A client area whose content is laid out for one size, its design size, and scales with the
// area: every child placed here keeps its design rectangle, scaled uniformly to the largest size
// that fits, centred, with a quiet border where the shapes differ. Each child's font scales
// with it; children that are scene items draw at the scale. The area is never smaller than its
// design size.
class ScaledScene final : public QWidget {
public:
    ScaledScene(QWidget* parent, QSize designSize);

    void place(QWidget& child, const QRect& designRect);

    QSize sizeHint() const override { return design_; }
    QSize minimumSizeHint() const override { return design_; }

    // The colour round the design area where the scene's shape differs from it.
    static inline const QColor BorderColour{22, 22, 26};

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Placed {
        QPointer<QWidget> widget;
        QRect design;
        int fontPixels;  // the font's design size in pixels, 0 where it is given in points
    };
    void Arrange(Placed& placed) const;
    // A design rectangle in the scene's pixels, exact and as a child covers it.
    QRectF Mapped(const QRectF& designRect) const;
    QRect Covered(const QRect& designRect) const;

    QSize design_;
    qreal scale_ = 1;  // scene pixels to one design pixel
    QPointF origin_;   // where the design area lies in the scene
    std::vector<Placed> placed_;
};

}  // namespace duzuverezur
