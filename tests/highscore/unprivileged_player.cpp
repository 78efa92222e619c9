/*
 * Picks the users that permission tests play as and switches a child process to them. FindPlayer
 * keeps the current user unless it is root, and then takes "nobody". FindSecondPlayer looks for a
 * different non-root user among a few system accounts. Become drops the supplementary groups
 * first, then the group ids, then the user ids. HandToPlayer changes a path's owner only when
 * running as root.
 */
#include "tests/highscore/unprivileged_player.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace duzuverezur::testing {

Player FindPlayer() {
    // Not root: file modes already apply, so the current effective user and group are the player.
    if (::geteuid() != 0) {
        return {::geteuid(), ::getegid(), {}};
    }
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr || nobody->pw_uid == 0) {
        return {0, 0, "the tests run as root and there is no unprivileged user \"nobody\" to play as"};
    }
    return {nobody->pw_uid, nobody->pw_gid, {}};
}

Player FindSecondPlayer() {
    const Player first = FindPlayer();
    // Playing as a second user means switching to one, which only root can do.
    if (!first.skipReason.empty() || ::geteuid() != 0) {
        return {0, 0, first.skipReason.empty() ? "only a run as root can play as two users" : first.skipReason};
    }
    // The first of these accounts that exists, is not root and differs from the first player is
    // taken.
    for (const char* name : {"daemon", "bin", "games"}) {
        const passwd* user = ::getpwnam(name);
        if (user != nullptr && user->pw_uid != 0 && user->pw_uid != first.uid) {
            return {user->pw_uid, user->pw_gid, {}};
        }
    }
    return {0, 0, "there is no second unprivileged user to play as"};
}

namespace {

std::string Become(const Player& player) {
    // Without root there is nothing to switch, so the skip reason, empty or not, is returned as it
    // is.
    if (!player.skipReason.empty() || ::geteuid() != 0) {
        return player.skipReason;
    }
    // Groups first: once the user id is given up, they can no longer be dropped.
    if (::setgroups(0, nullptr) != 0 || ::setresgid(player.gid, player.gid, player.gid) != 0 ||
        ::setresuid(player.uid, player.uid, player.uid) != 0) {
        return std::string("cannot become an unprivileged player: ") + std::strerror(errno);
    }
    return {};
}

}  // namespace

std::string BecomePlayer() { return Become(FindPlayer()); }

std::string BecomeSecondPlayer() { return Become(FindSecondPlayer()); }

void HandToPlayer(const std::string& path, const Player& player) {
    // lchown changes a symbolic link itself rather than its target.
    if (::geteuid() == 0 && ::lchown(path.c_str(), player.uid, player.gid) != 0) {
        throw std::system_error(errno, std::generic_category(), "chown " + path);
    }
}

}  // namespace duzuverezur::testing
