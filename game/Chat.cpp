#include "game/Chat.h"

#include <cstring>

#include "game/World.h"

namespace game {

std::string FormatChatLine(std::string_view big5Pattern, const char* big5Name, std::string_view big5Text) {
    const std::string_view name(big5Name, strnlen(big5Name, sizeof Character::name));
    std::string line;
    // One pass over the pattern: what is put in is never looked at again. No Big5 byte of a
    // double-byte character is a '%', so a '%' in the pattern is always one.
    for (std::size_t i = 0; i < big5Pattern.size(); ++i) {
        if (big5Pattern[i] == '%' && i + 1 < big5Pattern.size() && (big5Pattern[i + 1] == '1' || big5Pattern[i + 1] == '2')) {
            line += big5Pattern[++i] == '1' ? name : big5Text;
            continue;
        }
        line += big5Pattern[i];
    }
    return line;
}

bool SendChatLine(World& world, std::string_view big5Text, std::string_view big5EditCode, std::string_view big5Pattern) {
    if (big5Text == big5EditCode) return false;
    world.chatLog.push_back(FormatChatLine(big5Pattern, world.characters[kPlayer].name, big5Text));
    return true;
}

}  // namespace game
