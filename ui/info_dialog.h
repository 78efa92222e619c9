#pragma once

#include <QDialog>

namespace duzuverezur {

// The program-information dialog: the title picture, the series title and the version, and
// one flat OK button, which is the way out: it takes no keyboard focus, and the dialog has no
// default or cancel button.
class InfoDialog final : public QDialog {
public:
    InfoDialog();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Creates the dialog, shows it modally and frees it as soon as it has closed.
void ShowProgramInfo();

}  // namespace duzuverezur
