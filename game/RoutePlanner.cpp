#include "game/RoutePlanner.h"

#include <cassert>
#include <cstdint>
#include <cstring>

#include "game/Actions.h"
#include "game/MyOnlineRPG.h"

namespace {

struct RouteNode {
    std::int32_t x;
    std::int32_t y;
    std::int32_t move;    // index into kRouteMoves of the step that reached this node
    std::int32_t parent;  // node it was reached from; -1 for the start
};

struct RouteMove {
    int dx, dy;
    char letter;
    int direction;  // the walk queued for it
};
// The order here is the search's tie-break between equally short paths.
constexpr RouteMove kRouteMoves[4] = {{0, -1, 'U', kUp}, {-1, 0, 'L', kLeft}, {1, 0, 'R', kRight}, {0, 1, 'D', kDown}};
// The search spells the four moves out in this order.
static_assert(kRouteMoves[0].dy == -1 && kRouteMoves[1].dx == -1 && kRouteMoves[2].dx == 1 && kRouteMoves[3].dy == 1);

// One set of tables for the whole program: about 700 KB, far too much for a stack frame,
// and never allocated or cleared per call. A cell is visited in the current search
// exactly when its entry equals routeStamp. The stamp is unsigned so that its wrap is
// defined; the wrap clears the table once (see NextStamp).
RouteNode routeNodes[kRouteNodeCapacity];
std::uint32_t routeVisited[kMapWidth + 1][kMapHeight + 1];
std::uint32_t routeStamp = 0;
char routePath[kRouteNodeCapacity];  // letters, target end first, zero-terminated
int nodesRecorded = 0;

void NextStamp() {
    if (++routeStamp == 0) {
        // After 2^32 calls old entries could match again: start afresh.
        std::memset(routeVisited, 0, sizeof routeVisited);
        routeStamp = 1;
    }
}

int DirectionOfLetter(char letter) {
    for (const RouteMove& m : kRouteMoves)
        if (m.letter == letter) return m.direction;
    return -1;  // RequestWalk refuses it; cannot come from routePath
}

bool Fail(MyCharacter& c, int tx, int ty) {
    while (!c.actions.empty()) c.actions.pop();
    c.cellX = tx;
    c.cellY = ty;
    c.routeTargetX = tx;
    c.routeTargetY = ty;
    return false;
}

bool Succeed(MyCharacter& c, int tx, int ty, int targetNode) {
    c.routeTargetX = tx;
    c.routeTargetY = ty;
    // Each node's parent has a smaller index, so the chain from node <= 4096 holds at
    // most 4096 letters and the terminator fits in 4097 characters.
    int length = 0;
    for (int n = targetNode; routeNodes[n].parent != -1; n = routeNodes[n].parent)
        routePath[length++] = kRouteMoves[routeNodes[n].move].letter;
    routePath[length] = '\0';
    for (int k = length - 1; k >= 0; --k) RequestWalk(c, DirectionOfLetter(routePath[k]));
    return true;
}

}  // namespace

bool PlanRoute(MyOnlineRPG& world, int index, int tx, int ty) {
    nodesRecorded = 0;
    if (index < 0 || index >= kCharacterSlots || !IsOnMap(tx, ty)) return false;
    MyCharacter& c = world.characters[index];
    NextStamp();
    if (tx == c.routeTargetX && ty == c.routeTargetY) return true;
    if (tx == c.cellX && ty == c.cellY) return true;

    const int sx = c.routeTargetX, sy = c.routeTargetY;
    // Only PlanRoute writes the route target, always a map cell; a start put elsewhere by
    // hand has no search, like an unreachable target.
    if (!IsOnMap(sx, sy)) return Fail(c, tx, ty);

    routeNodes[0] = {sx, sy, -1, -1};
    routeVisited[sx][sy] = routeStamp;
    int head = 0;
    int count = 1;
    const std::uint32_t stamp = routeStamp;
    // Records (nx, ny) as node count, reached by move k; true when it is the target.
    auto record = [&](int nx, int ny, int k) {
        // Both loads, one branch: in a maze the outcome is a coin toss for the predictor.
        const bool open = (routeVisited[nx][ny] != stamp) & !IsBlocked(world.grid[nx][ny]);
        if (!open) return false;
        assert(count < kRouteNodeCapacity);
        routeNodes[count] = {nx, ny, k, head};
        routeVisited[nx][ny] = stamp;
        if (nx == tx && ny == ty) return true;
        ++count;
        return false;
    };
    for (;;) {
        const int x = routeNodes[head].x, y = routeNodes[head].y;
        // The moves in table order; each changes one coordinate, so each needs one bound.
        if ((y > 0 && record(x, y - 1, 0)) || (x > 0 && record(x - 1, y, 1)) ||
            (x < kMapWidth - 1 && record(x + 1, y, 2)) || (y < kMapHeight - 1 && record(x, y + 1, 3))) {
            nodesRecorded = count + 1;
            return Succeed(c, tx, ty, count);
        }
        ++head;
        if (head >= kRouteNodeLimit || count >= kRouteNodeLimit || head >= count) break;
    }
    nodesRecorded = count;
    return Fail(c, tx, ty);
}

void RoutePlayerToMarker(MyOnlineRPG& world) { PlanRoute(world, kPlayer, kRouteMarkerX, kRouteMarkerY); }

int RouteNodesRecorded() { return nodesRecorded; }
