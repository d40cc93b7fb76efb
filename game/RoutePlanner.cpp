#include "game/RoutePlanner.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "game/World.h"

namespace game {

namespace {

struct RouteMove {
    int dx, dy;
    Direction direction;  // the walk queued for it
};
// The order here is the search's tie-break between equally short paths.
constexpr RouteMove kRouteMoves[4] = {{0, -1, kUp}, {-1, 0, kLeft}, {1, 0, kRight}, {0, 1, kDown}};
// The search spells the four moves out in this order.
static_assert(kRouteMoves[0].dy == -1 && kRouteMoves[1].dx == -1 && kRouteMoves[2].dx == 1 && kRouteMoves[3].dy == 1);

bool Fail(Character& c, int tx, int ty) {
    while (!c.actions.empty()) c.actions.pop();
    c.cellX = tx;
    c.cellY = ty;
    c.routeTargetX = tx;
    c.routeTargetY = ty;
    return false;
}

}  // namespace

RoutePlanner::RoutePlanner() = default;

RoutePlanner::~RoutePlanner() = default;

void RoutePlanner::nextStamp() {
    if (++stamp_ == 0) {
        // After 2^32 calls old entries could match again: start afresh.
        std::memset(visited_.get(), 0, sizeof(std::uint32_t) * (kMapWidth + 1) * (kMapHeight + 1));
        stamp_ = 1;
    }
}

std::span<const Direction> RoutePlanner::tracePath(int targetNode) {
    // Each node's parent has a smaller index, so the chain from node <= 4096 has at most 4096 moves.
    path_.clear();
    for (int n = targetNode; nodes_[n].parent != -1; n = nodes_[n].parent)
        path_.push_back(kRouteMoves[nodes_[n].move].direction);
    std::reverse(path_.begin(), path_.end());
    return path_;
}

std::optional<std::span<const Direction>> RoutePlanner::findPath(const MapGrid& grid, int sx, int sy, int tx,
                                                                 int ty) {
    nodesRecorded_ = 0;
    if (!IsOnMap(sx, sy) || !IsOnMap(tx, ty)) return std::nullopt;
    path_.clear();
    if (sx == tx && sy == ty) return std::span<const Direction>(path_);
    if (!visited_) {
        // Made at the first search: most games never ask for a route.
        nodes_ = std::make_unique<Node[]>(kRouteNodeCapacity);
        visited_ = std::make_unique<std::uint32_t[][kMapHeight + 1]>(kMapWidth + 1);
        path_.reserve(kRouteNodeCapacity);
    }
    nextStamp();

    Node* const nodes = nodes_.get();
    auto* const visited = visited_.get();
    const MapGrid::Column* const columns = grid.columns();
    nodes[0] = {sx, sy, -1, -1};
    visited[sx][sy] = stamp_;
    int head = 0;
    int count = 1;
    const std::uint32_t stamp = stamp_;
    // Records (nx, ny) as node count, reached by move k; true when it is the target.
    auto record = [&](int nx, int ny, int k) {
        // The visited table first: it is small and hot, and on open ground it decides most cells
        // without touching the map.
        if (visited[nx][ny] == stamp || IsBlocked(columns[nx][ny])) return false;
        assert(count < kRouteNodeCapacity);
        nodes[count] = {nx, ny, k, head};
        visited[nx][ny] = stamp;
        if (nx == tx && ny == ty) return true;
        ++count;
        return false;
    };
    for (;;) {
        const int x = nodes[head].x, y = nodes[head].y;
        // The moves in table order; each changes one coordinate, so each needs one bound.
        if ((y > 0 && record(x, y - 1, 0)) || (x > 0 && record(x - 1, y, 1)) ||
            (x < kMapWidth - 1 && record(x + 1, y, 2)) || (y < kMapHeight - 1 && record(x, y + 1, 3))) {
            nodesRecorded_ = count + 1;
            return tracePath(count);
        }
        ++head;
        if (head >= kRouteNodeLimit || count >= kRouteNodeLimit || head >= count) break;
    }
    nodesRecorded_ = count;
    return std::nullopt;
}

bool PlanRoute(World& world, RoutePlanner& planner, int index, int tx, int ty) {
    if (index < 0 || index >= kCharacterSlots || !IsOnMap(tx, ty)) return false;
    Character& c = world.characters[index];
    if (tx == c.routeTargetX && ty == c.routeTargetY) return true;
    if (tx == c.cellX && ty == c.cellY) return true;

    // Only PlanRoute writes the route target, always a map cell; a start put elsewhere by hand
    // finds no path, like an unreachable target.
    const auto path = planner.findPath(world.grid, c.routeTargetX, c.routeTargetY, tx, ty);
    if (!path) return Fail(c, tx, ty);
    c.routeTargetX = tx;
    c.routeTargetY = ty;
    // Each walk is judged against the character's cell now, which queuing does not change.
    for (Direction d : *path) RequestWalk(c, d);
    return true;
}

void RoutePlayerToMarker(World& world, RoutePlanner& planner) { PlanRoute(world, planner, kPlayer, kRouteMarkerX, kRouteMarkerY); }

}  // namespace game
