/*
 * Shows an application-modal error box whose single OK button is both its default and its escape
 * button.
 */
#include "platform/error_box.h"

#include "platform/message_box_look.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace duzuverezur {

QString ErrorBoxText(const QString& text) {
    // An empty text stays empty, and a last character at or below '.', such as '.' or '!', adds
    // nothing; 'Fehler' becomes 'Fehler.'.
    if (!text.isEmpty() && text.back() > QLatin1Char('.')) {
        return text + QLatin1Char('.');
    }
    return text;
}

void ShowErrorBox(const QString& text) {
    QMessageBox box;
    box.setWindowTitle(QCoreApplication::applicationName());
    PrepareMessageBox(box, QMessageBox::Critical, ErrorBoxText(text));
    box.setWindowModality(Qt::ApplicationModal);
    box.setObjectName(QStringLiteral("ErrorBox"));
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

}  // namespace duzuverezur
