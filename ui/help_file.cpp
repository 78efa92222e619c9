/*
 * Reads a help page and accepts it only if it decodes as UTF-8, starts like HTML and passes the
 * weight limits.
 */
#include "ui/help_file.h"

#include <QStringDecoder>

#include "ui/help_page_weight.h"
#include "ui/small_file.h"

namespace duzuverezur {

namespace {

bool LooksLikeHtml(const QString& text) {
    // Only the first 256 characters are looked at, after surrounding whitespace is trimmed.
    const QString start = text.left(256).trimmed();
    return !text.contains(QChar(0)) && (start.startsWith(QLatin1String("<!doctype html"), Qt::CaseInsensitive) ||
                                        start.startsWith(QLatin1String("<html"), Qt::CaseInsensitive));
}

}  // namespace

std::optional<QString> ReadHelpPage(const QString& path) {
    const std::optional<QByteArray> bytes = ReadSmallFile(path, MaxHelpFileBytes);
    if (!bytes) {
        return std::nullopt;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(*bytes);
    // Any decoding error, a non-HTML start or a page too heavy to lay out rejects the file.
    if (utf8.hasError() || !LooksLikeHtml(text) || !IsLightEnough(WeighHelpPage(text))) {
        return std::nullopt;
    }
    return text;
}

QString BuiltInHelpPath(const QString& helpFile) { return QStringLiteral(":/help/") + helpFile; }

}  // namespace duzuverezur
