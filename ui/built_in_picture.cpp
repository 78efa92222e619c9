#include "built_in_picture.h"

#include <QFileInfo>
#include <QImageReader>

namespace duzuverezur {

QPixmap BuiltInPicture(const QString& fileName) {
    QImageReader reader(QStringLiteral(":/pictures/") + fileName, QFileInfo(fileName).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace duzuverezur
