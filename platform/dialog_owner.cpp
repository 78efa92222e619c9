/*
 * Keeps the main window behind a guarding pointer, so a destroyed owner reads back as null.
 */
#include "platform/dialog_owner.h"

#include <QPointer>
#include <QWidget>

namespace duzuverezur {

namespace {

QPointer<QWidget> owner;

}  // namespace

void SetDialogOwner(QWidget* window) { owner = window; }

QWidget* DialogOwner() { return owner.data(); }

}  // namespace duzuverezur
