#pragma once

#include <QToolButton>

namespace duzuverezur {

// A flat button: its caption alone, on whatever lies behind it, until the pointer is over it;
// then a raised bevel of white and grey, and a lowered one while it is pressed. The caption
// keeps its colour and nothing is filled behind it, so it stays readable in every state.
// It takes the keyboard focus by Tab only, so a click looks as it always did; Space presses it
// while it has the focus, and a dotted outline in the caption's colour, inside the bevel,
// shows that it has.
class FlatButton final : public QToolButton {
public:
    FlatButton(QWidget* parent, const QString& name, const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace duzuverezur
