#pragma once
// The login's rules for the player's nickname.
#include <cstddef>
#include <string_view>

#include "platform/Outcome.h"

namespace game {

struct World;

// A nickname is at most 24 bytes as the design counts them (platform::Big5Length).
constexpr std::size_t kNicknameMaxBytes = 24;

enum class NicknameCheck {
    Accepted,
    Empty,
    TooLong,  // longer than kNicknameMaxBytes
};

// Whether a nickname (UTF-8, as typed) may log in. Nothing is trimmed: a single space is a nickname.
platform::Outcome<NicknameCheck> CheckNickname(std::string_view nickname);

// Copies an accepted nickname with its terminating zero into the player's name.
void StoreNickname(World& world, std::string_view nickname);

}  // namespace game
