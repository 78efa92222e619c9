/*
 * Shows a modal error box with one OK button, centred on the screen, after adding a full stop to
 * the text where the last character sorts after '.'.
 */
#include "error_box.h"

#include "centre.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace duzuverezur {

QString ErrorBoxText(const QString& text) {
    // For example "Datei fehlt" becomes "Datei fehlt.", while text ending in '.', ' ' or ')' is
    // left as it is, and empty text stays empty.
    if (!text.isEmpty() && text.back() > QLatin1Char('.')) {
        return text + QLatin1Char('.');
    }
    return text;
}

void ShowErrorBox(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), ErrorBoxText(text));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setObjectName(QStringLiteral("ErrorBox"));
    CentreOnScreen(box);
    // The only button is both the default and the escape button, so Enter and Escape both close
    // the box.
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

}  // namespace duzuverezur
