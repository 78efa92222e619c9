#include "ui/help_file.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace duzuverezur {

namespace {

bool LooksLikeHtml(const QString& text) {
    const QString start = text.left(256).trimmed();
    return !text.contains(QChar(0)) && (start.startsWith(QLatin1String("<!doctype html"), Qt::CaseInsensitive) ||
                                        start.startsWith(QLatin1String("<html"), Qt::CaseInsensitive));
}

}  // namespace

std::optional<QString> ReadHelpPage(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.read(MaxHelpFileBytes + 1);
    if (bytes.size() > MaxHelpFileBytes || file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError() || !LooksLikeHtml(text)) {
        return std::nullopt;
    }
    return text;
}

QString BuiltInHelpPath(const QString& helpFile) { return QStringLiteral(":/help/") + helpFile; }

}  // namespace duzuverezur
