// The information dialog from the keyboard and for a screen reader.
#include <gtest/gtest.h>

#include <QAccessible>

#include "platform/picture.h"
#include "tests/support/dialog_keys.h"
#include "tests/support/listening_screen_reader.h"
#include "ui/info_dialog.h"

namespace duzuverezur {
namespace {

TEST(InfoDialogKeys, ReturnEnterSpaceAndEscapeCloseItAndOtherKeysDoNot) {
    // Each key from OneButtonDialogKeys carries its own expected outcome in `closes`, so keys that
    // should close the dialog and keys that should not are checked the same way.
    for (const testing::DialogKey& key : testing::OneButtonDialogKeys()) {
        SCOPED_TRACE(key.name);
        EXPECT_EQ(testing::KeyClosesModal(ShowProgramInfo, key), key.closes);
    }
}

TEST(InfoDialogAccessibility, TheTitlePictureIsAGraphicWithAGermanNameAndDescription) {
    // Kept alive for the whole test, so a screen reader is listening while the dialog is shown and
    // its picture queried.
    const testing::ListeningScreenReader reader;
    InfoDialog dialog;
    dialog.show();
    auto* picture = dialog.findChild<Picture*>(QStringLiteral("Image1"));
    ASSERT_TRUE(picture);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(picture);
    // The interface may be null; the ASSERT stops the test before it is dereferenced.
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->role(), QAccessible::Graphic);
    EXPECT_TRUE(accessible->text(QAccessible::Name).contains(QStringLiteral("Duzuverezur")))
        << accessible->text(QAccessible::Name).toStdString();
    const QString description = accessible->text(QAccessible::Description);
    // Each word is read as UTF-8 so the ß survives, and is matched regardless of case.
    for (const char* word : {"Monitor", "Gesicht", "goldenen Großbuchstaben", "DUZUVEREZUR"}) {
        EXPECT_TRUE(description.contains(QString::fromUtf8(word), Qt::CaseInsensitive))
            << word << " in " << description.toStdString();
    }
}

}  // namespace
}  // namespace duzuverezur
