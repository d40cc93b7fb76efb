/*
 * Builds a Big5 chat line and adds it to the world's log, unless the text is the edit code.
 */
#include "ui/Chat.h"

#include <cstring>

#include "game/MyOnlineRPG.h"
#include "platform/Big5.h"

std::string FormatChatLine(const char* big5Name, std::string_view big5Text) {
    static const std::string says = platform::Utf8ToBig5(" 說: ");
    // Bounded, so a name that fills its field needs no terminator.
    std::string line(big5Name, strnlen(big5Name, sizeof MyCharacter::name));
    line += says;
    line += big5Text;
    return line;
}

bool SendChatLine(MyOnlineRPG& world, std::string_view big5Text, std::string_view big5EditCode) {
    if (big5Text == big5EditCode) return false;
    world.chatLog.push_back(FormatChatLine(world.characters[kPlayer].name, big5Text));
    return true;
}
