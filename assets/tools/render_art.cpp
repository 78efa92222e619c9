// Renders the SVG sources of the game's pictures at their exact sizes and writes the shipped
// files: 8-bit palettised BMPs, and the icon as PNGs. Each picture is
// rendered once more at every high scale, from the same source, as <name>@<scale>x.
//
//   render_art SOURCE_DIR OUTPUT_DIR
//   render_art --text-path FAMILY WEIGHT PIXEL_SIZE TEXT    (prints SVG path data)

#include "assets/tools/art_bmp_writer.h"
#include "assets/tools/art_catalogue.h"
#include "assets/tools/art_keying.h"
#include "assets/tools/art_quantise.h"
#include "assets/tools/art_text_path.h"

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

// "s1" at scale 1 is "s1", at scale 2 "s1@2x".
QString scaledName(std::string_view n, int scale) {
    return scale == 1 ? name(n) : QStringLiteral("%1@%2x").arg(name(n)).arg(scale);
}

void renderPicture(const QDir& source, const QDir& output, const art::PictureEntry& picture, int scale) {
    const QImage image =
        render(source.filePath(name(picture.name) + ".svg"), picture.width * scale, picture.height * scale);
    const art::QuantiseInput input = picture.keyed ? art::keyOnBlack(image) : art::flattenOnBlack(image);
    const art::IndexedImage indexed = art::quantise(input, {256, true});
    writeBytes(output.filePath(scaledName(picture.name, scale) + ".bmp"), art::encodeBmp8(indexed));
}

void renderIconPng(const QImage& image, const QString& path) {
    if (!image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
}

void renderPictures(const QDir& source, const QDir& output) {
    for (const art::PictureEntry& picture : art::Pictures) {
        renderPicture(source, output, picture, 1);
        for (const int scale : art::HighScales) renderPicture(source, output, picture, scale);
    }

    const QString icon = name(art::IconName);
    const QImage image = render(source.filePath(icon + ".svg"), art::IconSize, art::IconSize);
    renderIconPng(image, output.filePath(icon + ".png"));
    // The larger icons are for the desktop and the window frame: full colour, like the PNG.
    for (const int scale : art::HighScales) {
        const int size = art::IconSize * scale;
        renderIconPng(render(source.filePath(icon + ".svg"), size, size),
                      output.filePath(scaledName(art::IconName, scale) + ".png"));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Text in the sources needs fonts, and fonts need a GUI application, but not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        if (args.size() == 6 && args[1] == "--text-path") {
            QTextStream(stdout) << art::textPathData(args[2], args[3].toInt(), args[4].toInt(), args[5]) << "\n";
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
