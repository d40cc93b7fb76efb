/*
 * Decides whether a typed nickname may log in and copies an accepted one into the player's
 * fixed-size name array.
 */
#include "game/Nickname.h"

#include <algorithm>
#include <cstring>

#include "game/World.h"
#include "platform/Big5.h"

namespace game {

platform::Outcome<NicknameCheck> CheckNickname(std::string_view nickname) {
    if (nickname.empty()) return {NicknameCheck::Empty, {}, 0, {}};
    // Bytes first: a long paste is never measured character by character.
    if (nickname.size() >= sizeof Character::name || platform::Big5LengthOfUtf8(nickname) > kNicknameMaxBytes)
        return {NicknameCheck::TooLong, {}, 0, {}};
    return {};
}

void StoreNickname(World& world, std::string_view nickname) {
    char (&name)[sizeof world.characters[kPlayer].name] = world.characters[kPlayer].name;
    // One byte is held back, so the array cleared below still ends in a zero after the longest
    // copy.
    const std::size_t n = std::min(nickname.size(), sizeof name - 1);
    std::memset(name, 0, sizeof name);
    std::memcpy(name, nickname.data(), n);
}

}  // namespace game
