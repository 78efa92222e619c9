#pragma once

#include <QPixmap>
#include <QWidget>

#include "platform/scaled_bitmap.h"

namespace duzuverezur {

// A picture control: shows a bitmap opaque or transparent, can take a copy of another
// control's picture, and reports the release of any mouse button inside its rectangle,
// over transparent parts too. Transparent leaves out every pixel of the colour of the
// bitmap's lower-left pixel; that mask is made once, when a bitmap is loaded into a
// transparent picture, and travels with every copy. On a screen with a higher device pixel
// ratio it draws the rendering of its bitmap made for that ratio, by the same rule.
class Picture : public QWidget {
    Q_OBJECT

public:
    explicit Picture(QWidget* parent = nullptr, const QString& name = {}, int tag = 0);

    int tag() const { return tag_; }

    void setTransparent(bool transparent);
    bool transparent() const { return transparent_; }

    // Loads a new bitmap (and makes its masks). An empty one clears the picture.
    void loadBitmap(const ScaledBitmap& bitmap);
    // Takes a copy of another control's picture: cheap, the pixels are shared.
    void assign(const Picture& other);

    // The bitmap at its own size.
    const QPixmap& bitmap() const { return bitmap_.base(); }
    // The pixmap drawn at the widget's present device pixel ratio, mask applied.
    const QPixmap& drawn() const;
    bool isEmpty() const { return bitmap_.isNull(); }

signals:
    void mouseUp(duzuverezur::Picture* sender, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int tag_;
    bool transparent_ = false;
    ScaledBitmap bitmap_;
    ScaledBitmap masked_;
};

}  // namespace duzuverezur
