#include "game/Chat.h"

#include <cstring>

#include "game/World.h"
#include "platform/Big5.h"

namespace game {

std::string FormatChatLine(const char* big5Name, std::string_view big5Text) {
    static const std::string says = platform::Utf8ToBig5(" 說: ");
    std::string line(big5Name, strnlen(big5Name, sizeof Character::name));
    line += says;
    line += big5Text;
    return line;
}

bool SendChatLine(World& world, std::string_view big5Text, std::string_view big5EditCode) {
    if (big5Text == big5EditCode) return false;
    world.chatLog.push_back(FormatChatLine(world.characters[kPlayer].name, big5Text));
    return true;
}

}  // namespace game
