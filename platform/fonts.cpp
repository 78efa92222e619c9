#include "platform/fonts.h"

#include <QStringList>

namespace duzuverezur {

namespace {

QFont FontOf(const QStringList& families, int pixelHeight, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace

QFont MsSansSerif(int pixelHeight, bool bold) {
    return FontOf({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
                  pixelHeight, bold);
}

QFont Arial(int pixelHeight, bool bold) {
    return FontOf({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
                  pixelHeight, bold);
}

}  // namespace duzuverezur
