#include "game/EditCode.h"

#include <QString>
#include <cstdlib>

#include "game/Chat.h"
#include "platform/Big5.h"

namespace game {

std::string EditCodeFrom(const char* utf8Setting) {
    const std::string fallback = kDefaultEditCode;
    if (!utf8Setting || !*utf8Setting) return fallback;
    const std::string code = utf8Setting;
    // Bytes that are not UTF-8 come out of the chat box as something else: nobody could type them.
    if (QString::fromUtf8(code.data(), qsizetype(code.size())).toStdString() != code) return fallback;
    // Nor one that the chat box cannot hold.
    if (code.size() > 4 * kChatMaxBytes || platform::Big5LengthOfUtf8(code) > kChatMaxBytes) return fallback;
    return code;
}

const std::string& EditCode() {
    static const std::string code = EditCodeFrom(std::getenv(kEditCodeVariable));
    return code;
}

}  // namespace game
