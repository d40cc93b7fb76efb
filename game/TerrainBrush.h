#pragma once
// The terrain brush's painting: a terrain laid on cells, and the cells around them joined to it
// with the sheet's edge sets, as the terrain rules (Terrain.h) give every cell its tile.
#include <cstdint>
#include <span>
#include <vector>

#include "game/MapEditing.h"
#include "game/MapGrid.h"
#include "game/Terrain.h"

namespace game {

// The terrain at corner (x, y) of the map (0 <= x <= kMapWidth, 0 <= y <= kMapHeight) as the cells
// touching it say: the highest of their tiles' terrains there, a tile of no terrain saying grass.
// Where a tile could not show a corner (deep water beside grass shows a plain shore), the cells
// beside it still do.
Terrain CornerOfCells(const MapGrid& grid, int x, int y);

// The area a terrain fill paints: `start` and every cell reached from it through the four
// neighbours whose tile shows wholly the same terrain as start's (any of its plain tiles). Only
// start when its tile is an edge tile or of no terrain; none when it lies off the map.
std::vector<GridPoint> CellsOfTerrainToFill(const MapGrid& grid, GridPoint start);

// Plans and paints terrain. Holds its working memory (a few MB for the whole map) from one stroke
// to the next, so a one-cell stroke costs only the cells it looks at.
class TerrainPainter {
public:
    TerrainPainter();

    // What painting `cells` (each on the map) with `terrain` does, as the new paint of each cell
    // whose tile or passability changes, each once: the cells' four corners take the terrain; a
    // corner beside them that no edge set joins to it takes the terrain next to it on the shortest
    // way between the two (deep water in grass: water, then the shore), and so on outwards; every
    // cell touching a changed corner then takes the tile and the passability TerrainCell gives its
    // corners, keeping a variant of its own that still shows them. A cell of no terrain (a tree, a
    // wall) keeps its tile and passability unless painted; a painted cell wholly of the terrain
    // whose own tile does not show it takes `plain` when that does (else the terrain's plain tile).
    const std::vector<CellPaint>& plan(const MapGrid& grid, std::span<const GridPoint> cells, Terrain terrain,
                                       SheetTile plain);


private:
    static constexpr int kCornersDown = kMapHeight + 1;
    int cornerIndex(int x, int y) const { return x * kCornersDown + y; }
    Terrain read(const MapGrid& grid, int index);
    void touchCell(int x, int y);

    enum State : std::uint8_t { kUnread, kRead, kJoined, kPainted };
    std::vector<std::uint8_t> now_, was_, state_, turns_;  // per corner
    std::vector<int> touched_;                            // corners read this plan, to clear after it
    std::vector<int> queue_;
    std::vector<std::uint32_t> cellSeen_, cellPainted_;   // per cell: the plan that saw or painted it
    std::uint32_t generation_ = 0;
    std::vector<GridPoint> cells_;
    std::vector<CellPaint> planned_;
};

}  // namespace game
