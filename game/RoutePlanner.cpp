#include "game/RoutePlanner.h"

#include <cassert>
#include <cstring>

#include "game/Actions.h"
#include "game/World.h"

namespace game {

namespace {

struct RouteMove {
    int dx, dy;
    char letter;
    int direction;  // the walk queued for it
};
// The order here is the search's tie-break between equally short paths.
constexpr RouteMove kRouteMoves[4] = {{0, -1, 'U', kUp}, {-1, 0, 'L', kLeft}, {1, 0, 'R', kRight}, {0, 1, 'D', kDown}};
// The search spells the four moves out in this order.
static_assert(kRouteMoves[0].dy == -1 && kRouteMoves[1].dx == -1 && kRouteMoves[2].dx == 1 && kRouteMoves[3].dy == 1);

int DirectionOfLetter(char letter) {
    for (const RouteMove& m : kRouteMoves)
        if (m.letter == letter) return m.direction;
    return -1;  // RequestWalk refuses it; cannot come from the path
}

bool Fail(Character& c, int tx, int ty) {
    while (!c.actions.empty()) c.actions.pop();
    c.cellX = tx;
    c.cellY = ty;
    c.routeTargetX = tx;
    c.routeTargetY = ty;
    return false;
}

}  // namespace

RoutePlanner::RoutePlanner()
    : nodes_(std::make_unique<Node[]>(kRouteNodeCapacity)),
      visited_(std::make_unique<std::uint32_t[][kMapHeight + 1]>(kMapWidth + 1)),
      path_(std::make_unique<char[]>(kRouteNodeCapacity)) {}

RoutePlanner::~RoutePlanner() = default;

void RoutePlanner::NextStamp() {
    if (++stamp_ == 0) {
        // After 2^32 calls old entries could match again: start afresh.
        std::memset(visited_.get(), 0, sizeof(std::uint32_t) * (kMapWidth + 1) * (kMapHeight + 1));
        stamp_ = 1;
    }
}

bool RoutePlanner::Succeed(World& world, int index, int tx, int ty, int targetNode) {
    Character& c = world.characters[index];
    c.routeTargetX = tx;
    c.routeTargetY = ty;
    // Each node's parent has a smaller index, so the chain from node <= 4096 holds at
    // most 4096 letters and the terminator fits in 4097 characters.
    int length = 0;
    for (int n = targetNode; nodes_[n].parent != -1; n = nodes_[n].parent)
        path_[length++] = kRouteMoves[nodes_[n].move].letter;
    path_[length] = '\0';
    for (int k = length - 1; k >= 0; --k) RequestWalk(c, DirectionOfLetter(path_[k]));
    return true;
}

bool RoutePlanner::PlanRoute(World& world, int index, int tx, int ty) {
    nodesRecorded_ = 0;
    if (index < 0 || index >= kCharacterSlots || !IsOnMap(tx, ty)) return false;
    Character& c = world.characters[index];
    NextStamp();
    if (tx == c.routeTargetX && ty == c.routeTargetY) return true;
    if (tx == c.cellX && ty == c.cellY) return true;

    const int sx = c.routeTargetX, sy = c.routeTargetY;
    // Only PlanRoute writes the route target, always a map cell; a start put elsewhere by
    // hand has no search, like an unreachable target.
    if (!IsOnMap(sx, sy)) return Fail(c, tx, ty);

    Node* const nodes = nodes_.get();
    auto* const visited = visited_.get();
    nodes[0] = {sx, sy, -1, -1};
    visited[sx][sy] = stamp_;
    int head = 0;
    int count = 1;
    const std::uint32_t stamp = stamp_;
    // Records (nx, ny) as node count, reached by move k; true when it is the target.
    auto record = [&](int nx, int ny, int k) {
        // Both loads, one branch: in a maze the outcome is a coin toss for the predictor.
        const bool open = (visited[nx][ny] != stamp) & !IsBlocked(world.grid[nx][ny]);
        if (!open) return false;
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
            return Succeed(world, index, tx, ty, count);
        }
        ++head;
        if (head >= kRouteNodeLimit || count >= kRouteNodeLimit || head >= count) break;
    }
    nodesRecorded_ = count;
    return Fail(c, tx, ty);
}

void RoutePlayerToMarker(World& world, RoutePlanner& planner) {
    planner.PlanRoute(world, kPlayer, kRouteMarkerX, kRouteMarkerY);
}

}  // namespace game
