#include "built_in_picture.h"

#include <QFileInfo>
#include <QImageReader>

namespace duzuverezur {

QPixmap BuiltInPicture(const QString& fileName) {
    QImageReader reader(QStringLiteral(":/pictures/") + fileName, QFileInfo(fileName).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    // The pictures are 256-colour bitmaps and stay so: painted, they are widened a line at a
    // time, where a pixmap in the screen's format would hold four bytes for every pixel.
    return QPixmap::fromImage(reader.read(), Qt::NoFormatConversion);
}

}  // namespace duzuverezur
