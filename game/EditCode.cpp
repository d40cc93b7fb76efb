#include "game/EditCode.h"

#include <cstdlib>

#include "game/Chat.h"
#include "platform/Big5.h"

namespace game {

std::string EditCodeFrom(const char* utf8Setting) {
    const std::string fallback = platform::Utf8ToBig5(kDefaultEditCode);
    if (!utf8Setting || !*utf8Setting) return fallback;
    const std::string big5 = platform::Utf8ToBig5(utf8Setting);
    // A character Big5 cannot hold would turn into '?', and "?" typed in the chat box would then
    // open the editor: such a code is not used.
    if (platform::Big5ToUtf8(big5) != utf8Setting) return fallback;
    // Nor is one that the chat box cannot hold: nobody could ever type it.
    if (big5.size() > kChatMaxBytes) return fallback;
    return big5;
}

const std::string& EditCode() {
    static const std::string code = EditCodeFrom(std::getenv(kEditCodeVariable));
    return code;
}

}  // namespace game
