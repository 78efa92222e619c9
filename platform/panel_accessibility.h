#pragma once

namespace duzuverezur {

// Screen readers see a panel as static text: what it shows is its name and its text, and the
// label whose buddy it is labels it. Installed once; every panel does it as it is made.
void InstallPanelAccessibility();

}  // namespace duzuverezur
