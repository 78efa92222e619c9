#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>

#include "platform/scaled_bitmap.h"
#include "platform/scaled_scene.h"

namespace duzuverezur {

// A picture control: shows a bitmap opaque or transparent, can take a copy of another
// control's picture, and reports the release of any mouse button inside its rectangle,
// over transparent parts too. Transparent leaves out every pixel of the colour of the
// bitmap's lower-left pixel. It draws its bitmap at its own size, or at the scale of the scene
// it lies in, from the rendering made for that scale and the screen's device pixel ratio.
class Picture : public QWidget, public SceneItem {
    Q_OBJECT

public:
    explicit Picture(QWidget* parent = nullptr, const QString& name = {}, int tag = 0);

    int tag() const { return tag_; }

    void setTransparent(bool transparent);
    bool transparent() const { return transparent_; }

    // Loads a new bitmap. An empty one clears the picture.
    void loadBitmap(const ScaledBitmap& bitmap);
    // Takes a copy of another control's picture: cheap, the pixels are shared.
    void assign(const Picture& other);

    // The picture it holds: equal for copies of one picture.
    const ScaledBitmap& bitmap() const { return bitmap_; }
    // What it draws at its present scale and device pixel ratio, in device pixels.
    const QImage& drawn() const;
    bool isEmpty() const { return bitmap_.isNull(); }

    void setSceneScale(qreal scale, QPointF offset) override;

signals:
    void mouseUp(duzuverezur::Picture* sender, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Changed();

    int tag_;
    bool transparent_ = false;
    ScaledBitmap bitmap_;
    qreal scale_ = 1;
    QPointF offset_;
};

}  // namespace duzuverezur
