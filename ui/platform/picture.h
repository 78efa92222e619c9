#pragma once

#include <QPixmap>
#include <QWidget>

namespace duzuverezur {

// A picture control: shows a bitmap opaque or transparent, can take a copy of another
// control's picture, and reports the release of any mouse button inside its rectangle,
// over transparent parts too. Transparent leaves out every pixel of the colour of the
// bitmap's lower-left pixel; that mask is made once, when a bitmap is loaded into a
// transparent picture, and travels with every copy.
class Picture : public QWidget {
    Q_OBJECT

public:
    explicit Picture(QWidget* parent = nullptr, const QString& name = {}, int tag = 0);

    int tag() const { return tag_; }

    void setTransparent(bool transparent);
    bool transparent() const { return transparent_; }

    // Loads a new bitmap (and makes its mask). A null pixmap clears the picture.
    void loadBitmap(const QPixmap& bitmap);
    // Takes a copy of another control's picture: cheap, the pixels are shared.
    void assign(const Picture& other);

    const QPixmap& bitmap() const { return bitmap_; }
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
    QPixmap bitmap_;
    QPixmap masked_;
};

// The bitmap with every pixel of its lower-left pixel's colour made fully transparent.
QPixmap WithoutLowerLeftColour(const QPixmap& bitmap);

}  // namespace duzuverezur
