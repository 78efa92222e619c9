/*
 * Creates a unique directory under the system temp path with mkdtemp and makes it the working
 * directory. The destructor returns to the earlier directory and removes the tree, ignoring errors
 * because a destructor must not throw.
 */
#include "tests/support/temp_working_directory.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace duzuverezur::testing {

TempWorkingDirectory::TempWorkingDirectory() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "duzuverezur-test-XXXXXX").string();
    // mkdtemp overwrites the XXXXXX in place, so afterwards pattern holds the real directory name.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp");
    }
    path_ = pattern;
    std::filesystem::current_path(path_);
}

TempWorkingDirectory::~TempWorkingDirectory() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace duzuverezur::testing
