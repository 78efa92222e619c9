// Widens the game's 256-colour bitmaps into the form the screen draws fastest, at build time,
// and writes what links them into the executable: for each, its pixels (NAME.pixels), an
// assembler file that includes them all, aligned, and a C++ table that names them.
//
//   widen_pictures OUTPUT_DIR NAME=PATH=opaque|see-through ...
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <utility>

#include "platform/indexed_bitmap.h"

// Any failure stops at once, with status 2 for bad usage and 1 for a bad file, and keeps the files
// written up to then.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR NAME=PATH=opaque|see-through ...\n", argv[0]);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    QString assembly = QStringLiteral("# Made by widen_pictures.\n\t.section .rodata\n");
    QString table = QStringLiteral(
        "// Made by widen_pictures.\n#include \"platform/screen_ready_pictures.h\"\n\n"
        "#include <array>\n\nextern \"C\" {\n");
    QString entries;
    for (int i = 2; i < argc; ++i) {
        // A path containing '=' splits into more than three parts and is rejected.
        const QStringList parts = QString::fromLocal8Bit(argv[i]).split(QLatin1Char('='));
        if (parts.size() != 3) {
            std::fprintf(stderr, "widen_pictures: not NAME=PATH=MODE: %s\n", argv[i]);
            return 2;
        }
        const QString& name = parts[0];
        // Any mode other than "see-through" counts as opaque.
        const bool seeThrough = parts[2] == QLatin1String("see-through");
        QFile bitmap(parts[1]);
        if (!bitmap.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "widen_pictures: cannot read %s\n", qPrintable(parts[1]));
            return 1;
        }
        const QImage widened = duzuverezur::WidenIndexedBitmap(bitmap.readAll(), seeThrough);
        // Rows must be packed, with no padding after width × 4 bytes, because constBits is written
        // as one block and only the width and height are recorded for it.
        if (widened.isNull() || widened.bytesPerLine() != widened.width() * 4) {
            std::fprintf(stderr, "widen_pictures: not a bitmap the game reads: %s\n", qPrintable(parts[1]));
            return 1;
        }
        const QString pixelsPath = output + QLatin1Char('/') + name + QStringLiteral(".pixels");
        QFile pixels(pixelsPath);
        // A short write fails just as a failed open does.
        if (!pixels.open(QIODevice::WriteOnly) || pixels.write(reinterpret_cast<const char*>(widened.constBits()),
                                                               widened.sizeInBytes()) != widened.sizeInBytes()) {
            std::fprintf(stderr, "widen_pictures: cannot write %s\n", qPrintable(pixelsPath));
            return 1;
        }
        const QString symbol = QStringLiteral("duzuverezur_pixels_") + name;
        // Global: the table, in another object, names it.
        assembly += QStringLiteral("\t.globl %1\n\t.balign 64\n%1:\n\t.incbin \"%2\"\n").arg(symbol, pixelsPath);
        // This sits inside the extern "C" block opened above, so the C++ name matches the
        // unmangled assembler symbol.
        table += QStringLiteral("extern const unsigned char %1[];\n").arg(symbol);
        // %1 and %2 take the name and symbol, and the next three arg calls fill %3 to %5. For
        // example, "back=p/back.bmp=opaque" gives {":/pictures/back.bmp", duzuverezur_pixels_back,
        // width, height, false}.
        entries += QStringLiteral("    duzuverezur::ScreenReadyPicture{\":/pictures/%1.bmp\", %2, %3, %4, %5},\n")
                       .arg(name, symbol)
                       .arg(widened.width())
                       .arg(widened.height())
                       .arg(seeThrough ? QStringLiteral("true") : QStringLiteral("false"));
    }
    // An empty .note.GNU-stack section marks the object as not needing an executable stack.
    assembly += QStringLiteral("\t.section .note.GNU-stack,\"\",@progbits\n");
    // The comma expression calls RegisterScreenReadyPictures with the table while the generated
    // object's statics are initialised, then yields true.
    table += QStringLiteral("}\n\nnamespace {\n\nconst std::array pictures{\n") + entries +
             QStringLiteral(
                 "};\n\n[[maybe_unused]] const bool registered = (duzuverezur::RegisterScreenReadyPictures(pictures), "
                 "true);\n\n}  // namespace\n");
    // Both generated files are written only after every picture has succeeded.
    for (const auto& [file, text] : {std::pair{QStringLiteral("screen_ready_pictures.S"), assembly},
                                     std::pair{QStringLiteral("screen_ready_pictures.cpp"), table}}) {
        QFile out(output + QLatin1Char('/') + file);
        if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0) {
            std::fprintf(stderr, "widen_pictures: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
