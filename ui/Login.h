#pragma once
// The login dialog's rules as plain functions of the nickname and the world.
#include <cstddef>
#include <string>
#include <string_view>

struct MyOnlineRPG;

// The player's name field holds 24 bytes of Big5 text and its terminating zero.
constexpr std::size_t kNicknameMaxBytes = 24;

inline const std::string kEmptyNicknameMessage = "請自己取一個的暱稱啦!";
inline const std::string kLongNicknameMessage = "暱稱最多只能有24個字元喔!";

// The message that refuses a nickname (Big5 bytes), or an empty text when it is accepted.
// Nothing is trimmed: a single space is a nickname.
std::string NicknameRefusal(std::string_view big5Nickname);

// The kind the radio buttons choose: the first checked of the first three, else the fourth.
int KindFromChoices(bool first, bool second, bool third);

// Copies an accepted nickname with its terminating zero into the player's name.
void StoreNickname(MyOnlineRPG& world, std::string_view big5Nickname);
