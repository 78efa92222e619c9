#pragma once

namespace duzuverezur {

// Opens the program-information dialog modally and frees it when it closes.
void ShowProgramInfo();

}  // namespace duzuverezur
