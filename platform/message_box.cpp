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
    return {"", QMessageBox::NoIcon};
}

}  // namespace

ModalResult MessageDlg(MessageType type, const QString& text, MessageButtons buttons) {
    const TypeLook look = LookOf(type);
    QMessageBox box;
    box.setWindowTitle(QString::fromUtf8(look.caption));
    PrepareMessageBox(box, look.icon, text);
    box.setWindowModality(Qt::ApplicationModal);
    if (buttons == MessageButtons::Ok) {
        QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
        box.exec();
        return box.clickedButton() == ok ? ModalResult::Ok : ModalResult::Cancel;
    }
    QPushButton* yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? ModalResult::Yes : ModalResult::No;
}

}  // namespace duzuverezur
