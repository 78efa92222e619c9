#pragma once

#include <QString>

#include <optional>

namespace duzuverezur {

// The game's help is one HTML page in UTF-8, a few kilobytes long. A file that bears its name
// is taken only when it is one: a regular file (a FIFO would block the reading), at most this
// large, valid UTF-8 and HTML, and light enough to be laid out at once (help_page_weight.h).
// Anything else, such as an old help file of another format, is passed over for the next place.
inline constexpr qint64 MaxHelpFileBytes = 1024 * 1024;

// The page at that path, or nothing when it is not the game's help.
std::optional<QString> ReadHelpPage(const QString& path);

// The copy of the help built into the program: the last place, so that an executable copied
// alone still has its help.
QString BuiltInHelpPath(const QString& helpFile);

}  // namespace duzuverezur
