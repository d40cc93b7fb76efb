#pragma once
#include <cstdint>

#include "game/Geometry.h"

namespace game {

// One cell of the map grid.
struct MapCell {
    std::uint8_t tileSheet;  // index into the world's terrainSheets
    std::uint8_t tileCol;    // 1-based tile column in that sheet
    std::uint8_t tileRow;    // 1-based tile row in that sheet
    std::int16_t objectId;   // index into the world's objects; -1 = none
    std::int32_t blocked;    // 1 = cannot be entered; any other value can

    friend constexpr bool operator==(const MapCell&, const MapCell&) = default;
};

constexpr MapCell kDefaultCell{0, 1, 1, -1, 0};

constexpr bool IsOnMap(int x, int y) { return x >= 0 && x < kMapWidth && y >= 0 && y < kMapHeight; }
constexpr bool IsBlocked(const MapCell& cell) { return cell.blocked == 1; }

}  // namespace game
