#pragma once
// The login's rules for the player's nickname.
#include <cstddef>
#include <string>
#include <string_view>

namespace game {

struct World;

// The player's name field holds 24 bytes of Big5 text and its terminating zero.
constexpr std::size_t kNicknameMaxBytes = 24;

inline const std::string kEmptyNicknameMessage = "請自己取一個的暱稱啦!";
inline const std::string kLongNicknameMessage = "暱稱最多只能有24個字元喔!";

// The message that refuses a nickname (Big5 bytes), or an empty text when it is accepted.
// Nothing is trimmed: a single space is a nickname.
std::string NicknameRefusal(std::string_view big5Nickname);

// Copies an accepted nickname with its terminating zero into the player's name.
void StoreNickname(World& world, std::string_view big5Nickname);

}  // namespace game
