#include "platform/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

namespace duzuverezur {

namespace {

// The families of a request that are installed, in their order. Qt asks fontconfig for the
// fallbacks of a first family it does not find, which sorts every installed font, once for
// each style of every such family; the families that follow are tried before those fallbacks
// anyway, so leaving out the missing ones changes no font that is drawn.
QStringList InstalledFamilies(const QStringList& wanted) {
    if (!qGuiApp) {
        return wanted;
    }
    const QStringList installed = QFontDatabase::families();
    QStringList found;
    for (const QString& family : wanted) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            found.append(family);
        }
    }
    return found.isEmpty() ? wanted : found;
}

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
    static const QStringList families = InstalledFamilies(
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    return FontOf(families, pixelHeight, bold);
}

QFont Arial(int pixelHeight, bool bold) {
    static const QStringList families =
        InstalledFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    return FontOf(families, pixelHeight, bold);
}

}  // namespace duzuverezur
