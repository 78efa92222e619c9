#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace duzuverezur {

// The whole of a file that the help may read: one of the program's own resources (":/…"), or a
// regular file on disk of at most `maxBytes`. A FIFO, a device, a directory or a larger file
// gives nothing, and nothing is waited for: the file is opened without blocking and looked at
// through what was opened, so a FIFO or a device put in its place meanwhile is not read either.
std::optional<QByteArray> ReadSmallFile(const QString& path, qint64 maxBytes);

}  // namespace duzuverezur
