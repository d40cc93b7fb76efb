#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "game/MapGrid.h"
#include "game/WalkQueue.h"

namespace game {

struct World;

// The search records at most this many nodes (indices 0..4096): it stops between two
// expansions once it has expanded or recorded 4095, and one expansion adds at most three
// nodes (four for the start node, when only one is recorded).
constexpr int kRouteNodeCapacity = 4097;
constexpr int kRouteNodeLimit = 4095;

// The cell the route button sends the player to.
constexpr int kRouteMarkerX = 4;
constexpr int kRouteMarkerY = 2;

// Breadth-first paths over the map. The planner owns its tables (about 700 KB, allocated at its
// first search and never cleared per call), so keep one and reuse it; it is not re-entrant.
class RoutePlanner {
public:
    RoutePlanner();
    ~RoutePlanner();
    RoutePlanner(const RoutePlanner&) = delete;
    RoutePlanner& operator=(const RoutePlanner&) = delete;

    // A shortest path from (sx, sy) to (tx, ty) over cells that are not blocked (blocked == 1),
    // as the directions of its walks in the order of travel; empty when the two cells are one.
    // Among equally short paths the search's order decides: nodes are expanded in the order they
    // were recorded and neighbours tried up, left, right, down. Nothing when either cell lies off
    // the map or the search fails (target blocked, enclosed, or beyond the node limit: about 45
    // moves on open ground). The path lives in the planner until its next search.
    std::optional<std::span<const Direction>> findPath(const MapGrid& grid, int sx, int sy, int tx, int ty);

    // Nodes the last search recorded, the target's node included (0 when the last call ran
    // no search). Never above kRouteNodeCapacity.
    int nodesRecorded() const { return nodesRecorded_; }

private:
    struct Node {
        std::int32_t x;
        std::int32_t y;
        std::int32_t move;    // index of the step that reached this node
        std::int32_t parent;  // node it was reached from; -1 for the start
    };

    void nextStamp();
    std::span<const Direction> tracePath(int targetNode);

    std::unique_ptr<Node[]> nodes_;
    // A cell is visited in the current search exactly when its entry equals stamp_. The stamp
    // is unsigned so that its wrap is defined; the wrap clears the table once.
    std::unique_ptr<std::uint32_t[][kMapHeight + 1]> visited_;
    std::uint32_t stamp_ = 0;
    std::vector<Direction> path_;  // capacity for the longest path, kept between searches
    int nodesRecorded_ = 0;
};

// Sends characters[index] to (tx, ty) and returns true, or returns true at once when (tx, ty) is
// the character's last route target or its current cell. The path starts from the character's
// route target (routeTargetX, routeTargetY: where its previously planned walks end), not from its
// cell. A path found makes (tx, ty) the new route target and is queued walk by walk through
// RequestWalk, after whatever is queued already. When there is none, the character's queue is
// emptied, it is put on the target, the target becomes its route target, and the result is false.
// A target off the map or an index outside 0..31 changes nothing and returns false.
bool PlanRoute(World& world, RoutePlanner& planner, int index, int tx, int ty);

// The route button: the player to the marker cell (4, 2), result ignored.
void RoutePlayerToMarker(World& world, RoutePlanner& planner);

}  // namespace game
