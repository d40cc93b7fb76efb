#include "game/MapEditing.h"

#include <cstdlib>

#include "game/Chat.h"
#include "game/World.h"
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

bool PaintCell(World& world, int column, int row, const Brush& brush) {
    if (!IsOnMap(column, row)) return false;
    MapCell& cell = world.grid[column][row];
    cell.tileSheet = std::uint8_t(brush.sheet);
    cell.tileCol = std::uint8_t(brush.col);
    cell.tileRow = std::uint8_t(brush.row);
    cell.blocked = brush.passable ? 0 : 1;
    return true;
}

}  // namespace game
