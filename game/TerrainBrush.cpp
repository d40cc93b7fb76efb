/*
 * Works out which cells a terrain stroke changes and to what, reading the grid and leaving it as
 * it is. The map stores no corners, so they are derived from the tiles around them, given the new
 * terrain under the stroke, and adjusted outwards until edge sets can join neighbours; the cells
 * around changed corners then get their tiles from TerrainCell. The tables outlive a plan: a new
 * generation_ outdates the cell marks, while touched_ lists the corners to reset. The returned
 * list is refilled by the next plan.
 */
#include "game/TerrainBrush.h"

#include <algorithm>

namespace game {

namespace {

const TileTerrain& TerrainOfCell(const MapCell& c) { return TerrainOfTile(c.tileSheet, c.tileCol, c.tileRow); }

}  // namespace

// x runs to kMapWidth and y to kMapHeight, there being one more corner each way than cells, so
// corners on the border ask fewer cells. The start, grass, is the lowest rank, so tiles of no
// terrain, which report grass, never raise the result.
Terrain CornerOfCells(const MapGrid& grid, int x, int y) {
    const MapGrid::Column* columns = grid.columns();
    Terrain top = Terrain::Grass;
    // The cells to the north-west, north-east, south-west and south-east of the corner, and the
    // corner of each that it is.
    if (x > 0 && y > 0) top = std::max(top, TerrainOfCell(columns[x - 1][std::size_t(y - 1)]).corners.se);
    if (x < kMapWidth && y > 0) top = std::max(top, TerrainOfCell(columns[x][std::size_t(y - 1)]).corners.sw);
    if (x > 0 && y < kMapHeight) top = std::max(top, TerrainOfCell(columns[x - 1][std::size_t(y)]).corners.ne);
    if (x < kMapWidth && y < kMapHeight) top = std::max(top, TerrainOfCell(columns[x][std::size_t(y)]).corners.nw);
    return top;
}

std::vector<GridPoint> CellsOfTerrainToFill(const MapGrid& grid, GridPoint start) {
    if (!IsOnMap(start.x, start.y)) return {};
    const MapCell& first = grid.columns()[start.x][std::size_t(start.y)];
    const std::optional<Terrain> terrain = WholeTerrainOf({first.tileCol, first.tileRow});
    // WholeTerrainOf takes its tile to be on sheet 0, so the sheet is tested here. Other sheets
    // and edge tiles fill just the start cell.
    if (first.tileSheet != 0 || !terrain) return {start};
    const Corners whole = Whole(*terrain);
    return ConnectedArea(grid, start, [&](const MapCell& c) {
        // Corners are compared, not tiles, so variants of one ground fill together.
        const TileTerrain& t = TerrainOfCell(c);
        return t.isTerrain && t.corners == whole;
    });
}

TerrainPainter::TerrainPainter()
    : now_(std::size_t(kMapWidth + 1) * kCornersDown),
      was_(now_.size()),
      state_(now_.size(), kUnread),
      turns_(now_.size(), 0),
      cellSeen_(std::size_t(kMapWidth) * kMapHeight, 0),
      cellPainted_(cellSeen_.size(), 0) {}

// The first read of a corner in a plan derives it from the grid and stores it in both now_ and
// was_; later reads return now_, with the plan's changes in it.
Terrain TerrainPainter::read(const MapGrid& grid, int index) {
    if (state_[std::size_t(index)] == kUnread) {
        const Terrain t = CornerOfCells(grid, index / kCornersDown, index % kCornersDown);
        now_[std::size_t(index)] = was_[std::size_t(index)] = std::uint8_t(t);
        state_[std::size_t(index)] = kRead;
        touched_.push_back(index);
    }
    return Terrain(now_[std::size_t(index)]);
}

// Lists a cell once per plan, and drops the cells beyond the edge that a border corner asks for.
void TerrainPainter::touchCell(int x, int y) {
    if (!IsOnMap(x, y)) return;
    std::uint32_t& seen = cellSeen_[std::size_t(x) * kMapHeight + std::size_t(y)];
    if (seen == generation_) return;
    seen = generation_;
    cells_.push_back({x, y});
}

const std::vector<CellPaint>& TerrainPainter::plan(const MapGrid& grid, std::span<const GridPoint> cells,
                                                   Terrain terrain, SheetTile plain) {
    if (++generation_ == 0) {  // the stamps wrapped: none may look like this plan's
        std::ranges::fill(cellSeen_, 0);
        std::ranges::fill(cellPainted_, 0);
        generation_ = 1;
    }
    planned_.clear();
    cells_.clear();
    queue_.clear();
    // The painted cells' corners take the terrain.
    for (const GridPoint& p : cells) {
        cellPainted_[std::size_t(p.x) * kMapHeight + std::size_t(p.y)] = generation_;
        touchCell(p.x, p.y);
        for (int j = 0; j <= 1; ++j)
            for (int i = 0; i <= 1; ++i) {
                const int c = cornerIndex(p.x + i, p.y + j);
                // Read before painting, so that was_ holds the grid's terrain and touched_ lists
                // the corner.
                read(grid, c);
                if (state_[std::size_t(c)] == kPainted) continue;
                state_[std::size_t(c)] = kPainted;
                now_[std::size_t(c)] = std::uint8_t(terrain);
                queue_.push_back(c);
            }
    }
    // Outwards: a corner beside a changed one that no edge set joins to it steps towards it.
    for (std::size_t next = 0; next < queue_.size(); ++next) {
        const int c = queue_[next];
        const int cx = c / kCornersDown, cy = c % kCornersDown;
        const Terrain here = Terrain(now_[std::size_t(c)]);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const int nx = cx + dx, ny = cy + dy;
                if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx > kMapWidth || ny > kMapHeight) continue;
                const int n = cornerIndex(nx, ny);
                const Terrain there = read(grid, n);
                if (state_[std::size_t(n)] == kPainted || TerrainSteps(here, there) <= 1) continue;
                // Deep painted into dirt turns the next corners to water and those beyond to
                // grass, and there it stops, as an edge set joins grass and dirt.
                now_[std::size_t(n)] = std::uint8_t(TerrainStepToward(here, there));
                state_[std::size_t(n)] = kJoined;
                // Each step brings it nearer to a painted corner's terrain: a few turns at most.
                if (++turns_[std::size_t(n)] <= kTerrainCount) queue_.push_back(n);
            }
    }
    // Every cell touching a changed corner.
    for (const int c : touched_) {
        // touched_ also lists corners that were merely read.
        if (now_[std::size_t(c)] == was_[std::size_t(c)]) continue;
        const int cx = c / kCornersDown, cy = c % kCornersDown;
        touchCell(cx - 1, cy - 1), touchCell(cx, cy - 1), touchCell(cx - 1, cy), touchCell(cx, cy);
    }
    const MapGrid::Column* columns = grid.columns();
    for (const GridPoint& p : cells_) {
        const MapCell& now = columns[p.x][std::size_t(p.y)];
        const bool painted = cellPainted_[std::size_t(p.x) * kMapHeight + std::size_t(p.y)] == generation_;
        // A tree or wall beside the stroke keeps its tile; only a painted cell gives it up.
        if (!painted && !TerrainOfCell(now).isTerrain) continue;
        const Corners corners{read(grid, cornerIndex(p.x, p.y)), read(grid, cornerIndex(p.x + 1, p.y)),
                              read(grid, cornerIndex(p.x, p.y + 1)), read(grid, cornerIndex(p.x + 1, p.y + 1))};
        const SheetTile own{now.tileCol, now.tileRow};
        // Column and row from another sheet would name an unrelated tile of sheet 0.
        CellTerrain t = TerrainCell(corners, now.tileSheet == 0 ? std::optional(own) : std::nullopt);
        // A painted cell that cannot keep its own tile is offered the brush's: with kSandRipples
        // on grass the rule gives kSand, and the ripples replace it as they show the same corners.
        if (painted && (now.tileSheet != 0 || !(t.tile == own)) && !(t.tile == plain)) t = TerrainCell(corners, plain);
        const MapCell paint{0, std::uint8_t(t.tile.col), std::uint8_t(t.tile.row), -1, t.blocked ? 1 : 0};
        if (!SamePaint(paint, now)) planned_.push_back({p, paint});
    }
    // Comes after the last read, which may add to touched_; the next plan derives a corner afresh
    // only where it finds kUnread.
    for (const int c : touched_) state_[std::size_t(c)] = kUnread, turns_[std::size_t(c)] = 0;
    touched_.clear();
    return planned_;
}

}  // namespace game
