#pragma once

#include <QImage>
#include <QTextBrowser>

#include <optional>

namespace duzuverezur {

// The page of the help window. It shows what the help page and the program's own resources
// (":/…") hold, and of the files on disk only small regular files beside the help page: a
// picture or a style sheet named by the page that lies elsewhere, is a FIFO or a device, is too
// large or draws too many pixels is shown as a missing picture or left out.
class HelpPage final : public QTextBrowser {
    Q_OBJECT

public:
    explicit HelpPage(QWidget* parent = nullptr);

    // Shows `html`, whose pictures and style sheets are looked for in `folder`.
    void Show(const QString& html, const QString& folder);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    // The bytes `name` stands for, or nothing where the help may not read them.
    std::optional<QByteArray> Bytes(const QUrl& name) const;
    QVariant Picture(const QByteArray& bytes);
    QVariant StyleSheet(const QByteArray& bytes);

    QString folder_;  // canonical, or the resources' folder
    qint64 pixelsLeft_ = 0;
    int styleRulesLeft_ = 0;
    QImage missing_;
};

}  // namespace duzuverezur
