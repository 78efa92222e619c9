/*
 * Maps each message type to a German caption and a standard icon, prepares the box through
 * PrepareMessageBox, adds its buttons and runs it modally with exec().
 */
#include "platform/message_box.h"

#include "platform/message_box_look.h"

#include <QMessageBox>
#include <QPushButton>

namespace duzuverezur {

namespace {

struct TypeLook {
    const char* caption;
    QMessageBox::Icon icon;
};

TypeLook LookOf(MessageType type) {
    switch (type) {
        case MessageType::Warning: return {"Warnung", QMessageBox::Warning};
        case MessageType::Error: return {"Fehler", QMessageBox::Critical};
        case MessageType::Information: return {"Information", QMessageBox::Information};
        case MessageType::Confirmation: return {"Bestätigung", QMessageBox::Question};
    }
    // Reached only for a value outside the enumeration: no caption and no icon.
    return {"", QMessageBox::NoIcon};
}

// A box of that type, modal for the whole program, with the text but no buttons yet.
void PrepareBox(QMessageBox& box, MessageType type, const QString& text) {
    const TypeLook look = LookOf(type);
    // The captions are UTF-8 literals, as Bestätigung shows.
    box.setWindowTitle(QString::fromUtf8(look.caption));
    PrepareMessageBox(box, look.icon, text);
    box.setWindowModality(Qt::ApplicationModal);
}

}  // namespace

void ShowMessage(MessageType type, const QString& text) {
    QMessageBox box;
    PrepareBox(box, type, text);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    // With OK as the escape button too, Escape and closing the box both end in OK.
    box.setEscapeButton(ok);
    box.exec();
}

DialogAnswer AskQuestion(MessageType type, const QString& text) {
    QMessageBox box;
    PrepareBox(box, type, text);
    QPushButton* yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    // Anything but a click on Ja, including Escape or closing the box, which press Nein, answers
    // No.
    return box.clickedButton() == yes ? DialogAnswer::Yes : DialogAnswer::No;
}

}  // namespace duzuverezur
