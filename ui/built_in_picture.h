#pragma once

#include <QPixmap>
#include <QString>

namespace duzuverezur {

// A picture compiled into the executable, by its file name in the pictures folder
// ("background.bmp"). It is read by the format its name gives, with format detection off:
// otherwise Qt loads every image format plugin to ask whether it reads the file.
QPixmap BuiltInPicture(const QString& fileName);

}  // namespace duzuverezur
