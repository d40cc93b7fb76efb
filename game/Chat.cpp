#include "game/Chat.h"

#include <cstring>

#include "game/World.h"

namespace game {

std::string FormatChatLine(std::string_view pattern, const char* playerName, std::string_view text) {
    const std::string_view name(playerName, strnlen(playerName, sizeof Character::name));
    std::string line;
    // One pass over the pattern: what is put in is never looked at again. No byte of a UTF-8
    // character beyond ASCII is a '%', so a '%' in the pattern is always one.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
            line += pattern[++i] == '1' ? name : text;
            continue;
        }
        line += pattern[i];
    }
    return line;
}

bool SendChatLine(World& world, std::string_view text, std::string_view editCode, std::string_view pattern) {
    if (text == editCode) return false;
    world.chatLog.push_back(FormatChatLine(pattern, world.characters[kPlayer].name, text));
    return true;
}

}  // namespace game
