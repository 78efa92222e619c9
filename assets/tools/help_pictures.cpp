// Draws the help's pictures from the game's own art at build time: each at the size the help shows
// it (NAME.png) and at twice that from the renderings for twice the size (NAME@2x.png), for
// screens of that device pixel ratio.
//
//   help_pictures PICTURES_DIR OUTPUT_DIR NAME ...

#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <stdexcept>

#include "assets/tools/help_board_art.h"
#include "assets/tools/help_picture_catalogue.h"

namespace {

const help_art::HelpPicture& Find(const QString& name) {
    for (const help_art::HelpPicture& picture : help_art::HelpPictures()) {
        if (name == QLatin1String(picture.name.data(), static_cast<qsizetype>(picture.name.size()))) return picture;
    }
    throw std::runtime_error("no help picture is called " + name.toStdString());
}

void Write(const help_art::HelpPicture& picture, const help_art::BoardArt& art, const QString& path) {
    QImage image(picture.size * art.scale(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(art.scale(), art.scale());
    picture.draw(painter, art);
    painter.end();
    if (!image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG")) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s PICTURES_DIR OUTPUT_DIR NAME ...\n", argv[0]);
        return 2;
    }
    try {
        const QString output = QString::fromLocal8Bit(argv[2]);
        const help_art::BoardArt art(QString::fromLocal8Bit(argv[1]), 1);
        const help_art::BoardArt twice(QString::fromLocal8Bit(argv[1]), 2);
        for (int i = 3; i < argc; ++i) {
            const QString name = QString::fromLocal8Bit(argv[i]);
            const help_art::HelpPicture& picture = Find(name);
            Write(picture, art, output + QLatin1Char('/') + name + QStringLiteral(".png"));
            Write(picture, twice, output + QLatin1Char('/') + name + QStringLiteral("@2x.png"));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "help_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
