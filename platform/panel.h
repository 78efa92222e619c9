#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace duzuverezur {

// A panel with a face colour, a raised outer and a lowered inner bevel of one pixel each,
// and a centred caption.
class Panel : public QWidget {
public:
    explicit Panel(QWidget* parent, const QString& name);

    void setText(const QString& text);
    const QString& text() const { return text_; }
    void setFaceColour(const QColor& colour) { face_ = colour; }
    void setTextColour(const QColor& colour) { textColour_ = colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QColor face_ = Qt::black;
    QColor textColour_ = Qt::black;
};

}  // namespace duzuverezur
