#include "ui/help_page.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QStyle>

#include <algorithm>
#include <array>

#include "ui/help_page_weight.h"
#include "ui/small_file.h"

namespace duzuverezur {

namespace {

// The game's own pictures are at most 432 × 432 pixels and 150 KB, about 900 000 pixels in all.
constexpr qint64 MaxResourceBytes = 4 * 1024 * 1024;
constexpr qint64 MaxPicturePixels = 2048 * 2048;
constexpr qint64 MaxPagePixels = 4 * MaxPicturePixels;

// Formats whose size is told before the picture is read, and that decode quickly.
constexpr std::array PictureFormats{"png", "jpeg", "jpg", "bmp", "gif"};

// The payload of a "data:" address: what the page itself holds.
QByteArray DataOf(const QUrl& name) {
    const QByteArray whole = name.toEncoded(QUrl::RemoveScheme);
    const qsizetype comma = whole.indexOf(',');
    if (comma < 0) {
        return {};
    }
    const QByteArray payload = QByteArray::fromPercentEncoding(whole.mid(comma + 1));
    return whole.left(comma).endsWith(";base64") ? QByteArray::fromBase64(payload) : payload;
}

}  // namespace

HelpPage::HelpPage(QWidget* parent) : QTextBrowser(parent) {
    // A link moves within the page and opens nothing else.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        if (link.hasFragment() && link.path().isEmpty() && link.scheme().isEmpty()) {
            scrollToAnchor(link.fragment());
        }
    });
    // What the document shows for a picture it cannot have: any non-null picture keeps it from
    // reading the file itself after all.
    missing_ = style()->standardIcon(QStyle::SP_FileIcon, nullptr, this).pixmap(16, 16).toImage();
    if (missing_.isNull()) {
        missing_ = QImage(16, 16, QImage::Format_ARGB32_Premultiplied);
        missing_.fill(Qt::transparent);
    }
}

void HelpPage::Show(const QString& html, const QString& folder) {
    folder_ = folder.startsWith(QLatin1String(":/")) ? QDir::cleanPath(folder) : QFileInfo(folder).canonicalFilePath();
    pixelsLeft_ = MaxPagePixels;
    styleRulesLeft_ = MaxHelpPageStyleRules - WeighHelpPage(html).styleRules;
    setHtml(html);
}

std::optional<QByteArray> HelpPage::Bytes(const QUrl& name) const {
    const QString scheme = name.scheme();
    if (scheme == QLatin1String("data")) {
        return DataOf(name);
    }
    QString path;
    if (scheme == QLatin1String("qrc")) {
        path = QLatin1Char(':') + name.path();
    } else if (scheme.isEmpty() || scheme == QLatin1String("file")) {
        path = scheme.isEmpty() ? name.path() : name.toLocalFile();
    } else {
        return std::nullopt;  // nothing from the network
    }
    if (!path.startsWith(QLatin1String(":/")) && QDir::isRelativePath(path)) {
        path = folder_ + QLatin1Char('/') + path;
    }
    if (path.startsWith(QLatin1String(":/"))) {
        return ReadSmallFile(QDir::cleanPath(path), MaxResourceBytes);
    }
    // Of the disk only what lies beside the page; a link there may not lead elsewhere.
    const QString file = QFileInfo(path).canonicalFilePath();
    if (file.isEmpty() || folder_.isEmpty() || QFileInfo(file).path() != folder_) {
        return std::nullopt;
    }
    return ReadSmallFile(file, MaxResourceBytes);
}

QVariant HelpPage::Picture(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    const QSize size = reader.size();
    const qint64 pixels = qint64(size.width()) * size.height();
    if (std::find(PictureFormats.begin(), PictureFormats.end(), format) == PictureFormats.end() || size.isEmpty() ||
        pixels > MaxPicturePixels || pixels > pixelsLeft_) {
        return missing_;
    }
    pixelsLeft_ -= pixels;
    const QImage picture = reader.read();
    return picture.isNull() ? missing_ : picture;
}

QVariant HelpPage::StyleSheet(const QByteArray& bytes) {
    const int rules = StyleRulesIn(QString::fromUtf8(bytes));
    if (rules > styleRulesLeft_) {
        return QByteArray();
    }
    styleRulesLeft_ -= rules;
    return bytes;
}

QVariant HelpPage::loadResource(int type, const QUrl& name) {
    const std::optional<QByteArray> bytes = Bytes(name);
    if (type == QTextDocument::ImageResource) {
        return bytes ? Picture(*bytes) : QVariant(missing_);
    }
    if (type == QTextDocument::StyleSheetResource) {
        return bytes ? StyleSheet(*bytes) : QVariant(QByteArray());
    }
    // Nothing else is fetched: a link within the help only moves to its anchor.
    return QByteArray();
}

}  // namespace duzuverezur
