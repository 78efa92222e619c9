#pragma once

#include <QDialog>

class QToolButton;

namespace duzuverezur {

// The program-information dialog: the title picture, the series title and the version, and
// one flat OK button, which is the way out. The mouse closes it with OK, the keyboard with
// Return, Enter, Space or Escape; OK has the focus from the start.
class InfoDialog final : public QDialog {
public:
    InfoDialog();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QToolButton* okButton_ = nullptr;
};

// Creates the dialog, shows it modally and frees it as soon as it has closed.
void ShowProgramInfo();

}  // namespace duzuverezur
