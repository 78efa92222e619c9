#pragma once

#include <string>

namespace duzuverezur {

// The name of the file that `name` finally leads to, with every symbolic link on the way
// followed, even a last one that leads nowhere yet. A name that is no link comes back as it is.
std::string FinalLinkTarget(const std::string& name);

}  // namespace duzuverezur
