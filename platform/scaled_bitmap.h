#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <memory>

namespace duzuverezur {

// One picture of the game, shipped as a bitmap at its own size and as renderings at whole
// multiples of it (":/pictures/s1.bmp", ":/pictures/s1@2x.bmp" …), drawn at any scale.
//
// For a scale it is made once, when first drawn there, and kept until another scale is asked
// for: from the coarsest rendering at least that fine (or the finest there is), scaled
// smoothly where the scale is not the rendering's own, in the form the screen draws fastest;
// see-through where asked, leaving out every pixel of the colour of the bitmap's lower-left
// pixel. At its own size it is drawn from the executable's pages where it is linked in that
// form (screen_ready_pictures.h). The renderings are read only when needed and let go once
// drawn. Copies are cheap and share all of this; equal copies are one and the same picture.
class ScaledBitmap {
public:
    ScaledBitmap() = default;
    // The bitmap at `path` and the renderings beside it.
    static ScaledBitmap Load(const QString& path);

    // Whether there is no picture, or it cannot be read.
    bool isNull() const;
    // Its size at scale 1.
    QSize size() const;

    // The picture drawn at `scale` device pixels to one of its own: size() × scale pixels.
    const QImage& At(qreal scale, bool seeThrough) const;

    friend bool operator==(const ScaledBitmap& a, const ScaledBitmap& b) { return a.shared_ == b.shared_; }

private:
    QImage Made(qreal scale, QSize target, bool seeThrough) const;

    struct Shared;
    std::shared_ptr<Shared> shared_;
};

// The path of the rendering for `scale` of the bitmap at `path`: "a/s1.bmp" becomes "a/s1@2x.bmp".
QString ScaledPath(const QString& path, int scale);

// A picture compiled into the executable (":/pictures/background.bmp"), read by the format its
// name gives, with format detection off: otherwise Qt loads every image format plugin to ask
// whether it reads the file.
QImage ReadBuiltInPicture(const QString& path);

// An icon of the picture at `path` and, on a screen of a higher device pixel ratio, of its
// rendering for that ratio shipped beside it.
QIcon BuiltInIcon(const QString& path);

// The rendering's pixels at their own size, in the form the screen draws fastest: opaque, or
// with every pixel of its lower-left pixel's colour fully transparent.
QImage ScreenReady(const QImage& rendering, bool seeThrough);

}  // namespace duzuverezur
