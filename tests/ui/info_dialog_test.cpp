// The information dialog from the keyboard.
#include <gtest/gtest.h>

#include "tests/support/dialog_keys.h"
#include "ui/info_dialog.h"

namespace duzuverezur {
namespace {

TEST(InfoDialogKeys, ReturnEnterSpaceAndEscapeCloseItAndOtherKeysDoNot) {
    for (const testing::DialogKey& key : testing::OneButtonDialogKeys()) {
        SCOPED_TRACE(key.name);
        EXPECT_EQ(testing::KeyClosesModal(ShowProgramInfo, key), key.closes);
    }
}

}  // namespace
}  // namespace duzuverezur
