#pragma once

namespace duzuverezur {

// Screen readers see a panel as static text: what it shows is its text, and its name and label
// come from the label whose buddy it is. Installed once; every panel does it as it is made.
void InstallPanelAccessibility();

}  // namespace duzuverezur
