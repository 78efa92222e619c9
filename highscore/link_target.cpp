#include "highscore/link_target.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "highscore/in_out_error.h"

namespace duzuverezur {

namespace {

// As many links as the kernel itself follows before it gives up with ELOOP.
constexpr int MostLinksFollowed = 40;

}  // namespace

std::string FinalLinkTarget(const std::string& name) {
    namespace fs = std::filesystem;
    fs::path path = name;
    for (int followed = 0; followed < MostLinksFollowed; ++followed) {
        std::error_code error;
        // A name that cannot be looked at is no link to follow: opening it reports why.
        if (!fs::is_symlink(fs::symlink_status(path, error))) {
            return path.string();
        }
        const fs::path target = fs::read_symlink(path, error);
        if (error) {
            throw InOutError(InOutErrorNumber(error.value()));
        }
        // A relative target counts from the folder that holds the link.
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    throw InOutError(InOutErrorNumber(ELOOP));
}

}  // namespace duzuverezur
