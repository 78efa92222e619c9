#pragma once

#include <string>
#include <string_view>

namespace duzuverezur {

inline constexpr std::size_t QuestionCapacity = 255;

// The name the player typed (UTF-8) as the Windows-1252 bytes it is stored as, cut to 255.
std::string NameForEntry(std::string_view typed);

// `"` + name + `" übernehmen?`, cut to 255 Windows-1252 characters, as UTF-8 for the dialog.
std::string NameQuestion(std::string_view windows1252Name);

}  // namespace duzuverezur
