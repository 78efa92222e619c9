// Renders the SVG sources of the game's pictures at their exact sizes and writes the shipped
// files: 8-bit palettised BMPs, and the icon as a 16-colour .ico plus a PNG.
//
//   render_art SOURCE_DIR OUTPUT_DIR
//   render_art --text-path FAMILY WEIGHT PIXEL_SIZE TEXT    (prints SVG path data)

#include "art_bmp_writer.h"
#include "art_catalogue.h"
#include "art_keying.h"
#include "art_quantise.h"
#include "art_text_path.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>
#include <stdexcept>

namespace {

QImage render(const QString& svgPath, int width, int height) {
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) throw std::runtime_error("cannot load " + svgPath.toStdString());
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, width, height));
    painter.end();
    return image;
}

void writeBytes(const QString& path, const std::vector<std::uint8_t>& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()))
        throw std::runtime_error("cannot write " + path.toStdString());
}

QString name(std::string_view n) { return QString::fromUtf8(n.data(), static_cast<qsizetype>(n.size())); }

void renderPictures(const QDir& source, const QDir& output) {
    for (const art::PictureEntry& picture : art::kPictures) {
        const QImage image = render(source.filePath(name(picture.name) + ".svg"), picture.width, picture.height);
        const art::QuantiseInput input = picture.keyed ? art::keyOnBlack(image) : art::flattenOnBlack(image);
        const art::IndexedImage indexed = art::quantise(input, {256, true});
        writeBytes(output.filePath(name(picture.name) + ".bmp"), art::encodeBmp8(indexed));
    }

    const QString icon = name(art::kIconName);
    const QImage image = render(source.filePath(icon + ".svg"), art::kIconSize, art::kIconSize);
    const art::IndexedImage indexed =
        art::quantise(art::flattenOnBlack(image), {art::kIconColours, false});
    writeBytes(output.filePath(icon + ".ico"), art::encodeIco4(indexed));
    if (!image.convertToFormat(QImage::Format_ARGB32).save(output.filePath(icon + ".png"), "PNG"))
        throw std::runtime_error("cannot write the icon PNG");
}

}  // namespace

int main(int argc, char** argv) {
    // Text in the sources needs fonts, and fonts need a GUI application, but not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        if (args.size() == 6 && args[1] == "--text-path") {
            QTextStream(stdout) << art::textPathData(args[2], args[3].toInt(), args[4].toInt(), args[5])
                                << "\n";
            return 0;
        }
        if (args.size() != 3) {
            std::fprintf(stderr,
                         "usage: render_art SOURCE_DIR OUTPUT_DIR\n"
                         "       render_art --text-path FAMILY WEIGHT PIXEL_SIZE TEXT\n");
            return 2;
        }
        const QDir output(args[2]);
        if (!output.exists()) throw std::runtime_error("no output directory " + args[2].toStdString());
        renderPictures(QDir(args[1]), output);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "render_art: %s\n", e.what());
        return 1;
    }
    return 0;
}
