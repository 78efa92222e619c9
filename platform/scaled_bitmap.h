#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <vector>

namespace duzuverezur {

// One picture in the renderings it ships in: the bitmap at its own size, and for screens with
// a higher device pixel ratio a rendering at a whole multiple of that size, which carries that
// multiple as its device pixel ratio. Copies are cheap: the pixels are shared.
class ScaledBitmap {
public:
    ScaledBitmap() = default;
    // A bitmap at its own size only.
    explicit ScaledBitmap(const QPixmap& bitmap);

    // Loads the bitmap at `path` and, where the screens' highest device pixel ratio is above 1,
    // the rendering beside it that suits that ratio best: for ":/pictures/s1.bmp" at ratio 2,
    // ":/pictures/s1@2x.bmp". A missing rendering leaves the bitmap at its own size.
    static ScaledBitmap Load(const QString& path);

    bool isNull() const { return renderings_.empty() || renderings_.front().isNull(); }
    // The bitmap at its own size; a null pixmap for an empty picture.
    const QPixmap& base() const;
    // What to draw at a device pixel ratio: the coarsest rendering at least that fine, or the
    // finest there is.
    const QPixmap& forRatio(qreal ratio) const;

    // Every rendering with every pixel of its own lower-left pixel's colour see-through.
    ScaledBitmap withoutLowerLeftColour() const;

private:
    std::vector<QPixmap> renderings_;  // from coarse to fine, the first at ratio 1
};

// The path of the rendering for `scale` of the bitmap at `path`: "a/s1.bmp" becomes "a/s1@2x.bmp".
QString ScaledPath(const QString& path, int scale);

// A picture compiled into the executable (":/pictures/background.bmp"), read by the format its
// name gives, with format detection off: otherwise Qt loads every image format plugin to ask
// whether it reads the file. The 256-colour bitmaps stay 8-bit: painted, they are widened a line
// at a time, where a pixmap in the screen's format would hold four bytes for every pixel.
QPixmap ReadBuiltInPicture(const QString& path);

// An icon of the picture at `path` and its renderings at the finer scales shipped beside it.
QIcon BuiltInIcon(const QString& path);

// The bitmap with every pixel of its lower-left pixel's colour made fully transparent.
QPixmap WithoutLowerLeftColour(const QPixmap& bitmap);

}  // namespace duzuverezur
