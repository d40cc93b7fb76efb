/*
 * Checks a nickname's length in bytes, not characters, and copies it into the player's fixed-size
 * name field.
 */
#include "game/Nickname.h"

#include <algorithm>
#include <cstring>

#include "game/World.h"

namespace game {

platform::Outcome<NicknameCheck> CheckNickname(std::string_view big5Nickname) {
    if (big5Nickname.empty()) return {NicknameCheck::Empty, {}, 0, {}};
    if (big5Nickname.size() > kNicknameMaxBytes) return {NicknameCheck::TooLong, {}, 0, {}};
    return {};
}

void StoreNickname(World& world, std::string_view big5Nickname) {
    char (&name)[sizeof world.characters[kPlayer].name] = world.characters[kPlayer].name;
    const std::size_t n = std::min(big5Nickname.size(), sizeof name - 1);
    // Clearing the whole field first supplies the terminating zero and removes the tail of a
    // longer earlier name.
    std::memset(name, 0, sizeof name);
    std::memcpy(name, big5Nickname.data(), n);
}

}  // namespace game
