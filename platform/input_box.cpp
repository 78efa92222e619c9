/*
 * Builds a modal dialog of a label, an edit line and two buttons, runs it with exec() and returns
 * the edited text only when OK accepted it.
 */
#include "platform/input_box.h"

#include "platform/desktop_window.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace duzuverezur {

QString AskForText(const QString& caption, const QString& prompt, const QString& defaultText) {
    QDialog dialog;
    dialog.setWindowTitle(caption);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setObjectName(QStringLiteral("InputBox"));
    MakeDialogWindow(dialog, CloseButton::With);

    auto* label = new QLabel(prompt, &dialog);
    auto* edit = new QLineEdit(defaultText, &dialog);
    edit->setMaxLength(InputBoxMaxLength);
    edit->setMinimumWidth(280);
    // The buddy lets a mnemonic in the prompt move the focus to the edit line.
    label->setBuddy(edit);

    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    // Fixed at the size its layout asks for, so the box cannot be resized.
    dialog.setFixedSize(dialog.sizeHint());

    // Abbrechen, Escape and the window's close button all reject, returning the default unchanged.
    return dialog.exec() == QDialog::Accepted ? edit->text() : defaultText;
}

}  // namespace duzuverezur
