#pragma once

#include <string>

#include <sys/types.h>

namespace duzuverezur::testing {

// The user whom permission tests play as. Root ignores file modes, so a run as root plays as
// "nobody"; any other run plays as the user running the tests.
struct Player {
    uid_t uid = 0;
    gid_t gid = 0;
    std::string skipReason;  // non-empty: no unprivileged user is at hand
};

Player FindPlayer();
// A second unprivileged user beside the player, for a folder that two players share; only a
// run as root can play as two users.
Player FindSecondPlayer();

// For `prepare` of RunInChild: the child becomes the player (or the second player) for good.
// Returns a reason to skip where that is impossible.
std::string BecomePlayer();
std::string BecomeSecondPlayer();

// Hands a file or folder to the player; nothing to do when the player runs the tests.
void HandToPlayer(const std::string& path, const Player& player);

}  // namespace duzuverezur::testing
