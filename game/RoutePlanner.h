#pragma once

struct MyOnlineRPG;

// The search records at most this many nodes (indices 0..4096): it stops between two
// expansions once it has expanded or recorded 4095, and one expansion adds at most three
// nodes (four for the start node, when only one is recorded).
constexpr int kRouteNodeCapacity = 4097;
constexpr int kRouteNodeLimit = 4095;

// The cell SpeedButton3Click sends the player to.
constexpr int kRouteMarkerX = 4;
constexpr int kRouteMarkerY = 2;

// Sends characters[index] to (tx, ty) along a shortest free path and returns true, or
// returns true at once when (tx, ty) is the character's last route target or its current
// cell. The search is breadth-first over cells that are not blocked (blocked == 1),
// trying up, left, right, down in that order, and starts from the character's route
// target (routeTargetX, routeTargetY: where its previously planned walks end), not from
// its cell. A route found becomes the new route target and is queued walk by walk through
// RequestWalk, after whatever is queued already. When the search fails (target blocked,
// enclosed, or beyond the node limit, about 45 moves on open ground), the character's
// queue is emptied, it is put on the target, the target becomes its route target, and
// the result is false.
// A target off the map or an index outside 0..31 changes nothing and returns false.
// Uses static tables: not re-entrant, single-threaded use only.
bool PlanRoute(MyOnlineRPG& world, int index, int tx, int ty);

// What SpeedButton3Click does: PlanRoute(world, 0, 4, 2), result ignored.
void RoutePlayerToMarker(MyOnlineRPG& world);

// Nodes the last search recorded, the target's node included (0 when the last call ran
// no search). For tests and benchmarks; never above kRouteNodeCapacity.
int RouteNodesRecorded();
