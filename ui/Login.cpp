/*
 * Checks a nickname, turns the radio buttons into a kind and writes the nickname into the player's
 * record; lengths are in Big5 bytes, not characters.
 */
#include "ui/Login.h"

#include <algorithm>
#include <cstring>

#include "game/MyOnlineRPG.h"

std::string NicknameRefusal(std::string_view big5Nickname) {
    if (big5Nickname.empty()) return kEmptyNicknameMessage;
    if (big5Nickname.size() > kNicknameMaxBytes) return kLongNicknameMessage;
    return {};
}

int KindFromChoices(bool first, bool second, bool third) {
    if (first) return 0;
    if (second) return 1;
    if (third) return 2;
    return 3;
}

void StoreNickname(MyOnlineRPG& world, std::string_view big5Nickname) {
    // A reference to the array, so sizeof gives the field's size and not a pointer's.
    char (&name)[sizeof world.characters[kPlayer].name] = world.characters[kPlayer].name;
    const std::size_t n = std::min(big5Nickname.size(), sizeof name - 1);
    // Clearing the whole field supplies the terminating zero and removes the rest of a longer
    // earlier name.
    std::memset(name, 0, sizeof name);
    std::memcpy(name, big5Nickname.data(), n);
}
