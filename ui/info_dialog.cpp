#include "info_dialog.h"

#include <QDialog>

namespace duzuverezur {

// Placeholder: an empty "Programminfo" window until the real dialog is built.
void ShowProgramInfo() {
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("TForm2"));
    dialog.setWindowTitle(QStringLiteral("Programminfo"));
    dialog.setFixedSize(400, 449);
    dialog.exec();
}

}  // namespace duzuverezur
