#pragma once
// The login's rules for the player's nickname.
#include <cstddef>
#include <string_view>

#include "platform/Outcome.h"

namespace game {

struct World;

// The player's name field holds 24 bytes of Big5 text and its terminating zero.
constexpr std::size_t kNicknameMaxBytes = 24;

enum class NicknameCheck {
    Accepted,
    Empty,
    TooLong,  // more than kNicknameMaxBytes Big5 bytes
};

// Whether a nickname (Big5 bytes) may log in. Nothing is trimmed: a single space is a nickname.
platform::Outcome<NicknameCheck> CheckNickname(std::string_view big5Nickname);

// Copies an accepted nickname with its terminating zero into the player's name.
void StoreNickname(World& world, std::string_view big5Nickname);

}  // namespace game
