#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include "platform/scaled_scene.h"

namespace duzuverezur {

// A panel with a face colour, a raised outer and a lowered inner bevel of one pixel each,
// and a centred caption; in a scaled scene the bevels grow by whole pixels with its scale.
// Screen readers read its caption as text, and hear when it changes (panel_accessibility.h).
class Panel : public QWidget, public SceneItem {
    Q_OBJECT

public:
    explicit Panel(QWidget* parent, const QString& name);

    void setText(const QString& text);
    const QString& text() const { return text_; }
    void setFaceColour(const QColor& colour) { face_ = colour; }
    void setTextColour(const QColor& colour) { textColour_ = colour; }

    void setSceneScale(qreal scale, QPointF offset) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QColor face_ = Qt::black;
    QColor textColour_ = Qt::black;
    int bevelWidth_ = 1;
};

}  // namespace duzuverezur
