#pragma once

#include <string>

namespace duzuverezur::testing {

// Sets or clears the immutable attribute (chattr +i / -i). Returns 0 or the errno of the
// failure; ENOTTY or EOPNOTSUPP means the file system has no such attribute.
int SetImmutable(const std::string& path, bool immutable);

}  // namespace duzuverezur::testing
