// Actor behaviour: the route planner at its worst beside a plain breadth-first search
// (std::queue, a std::vector<bool> per call) over the same grid, and one wander tick with
// the steps of ten characters.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <queue>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "game/WalkQueue.h"
#include "game/World.h"
#include "game/RoutePlanner.h"
#include "game/Wanderers.h"
#include "SummaryReporter.h"

using namespace game;

namespace {

constexpr int kMover = 21;

// ---- The peer: the same search and the same outcome, written the obvious way. ----
bool PeerRoute(World& world, int index, int tx, int ty) {
    // The search starts from the route target, where the walks already queued will end, not from
    // the cell the character stands on, so new walks can simply be appended.
    Character& c = world.characters[index];
    if (tx == c.routeTargetX && ty == c.routeTargetY) return true;
    if (tx == c.cellX && ty == c.cellY) return true;
    struct Node {
        int x, y, move, parent;
    };
    // Neighbours are tried up, left, right, down. Among equally short routes this order decides
    // which one is found, so it must match the planner's or PeerAgrees may fail.
    static const int dx[4] = {0, -1, 1, 0}, dy[4] = {-1, 0, 0, 1}, walk[4] = {kUp, kLeft, kRight, kDown};
    std::vector<bool> seen(kMapWidth * kMapHeight, false);
    std::vector<Node> nodes;
    std::queue<int> open;
    nodes.push_back({c.routeTargetX, c.routeTargetY, -1, -1});
    seen[c.routeTargetX * kMapHeight + c.routeTargetY] = true;
    open.push(0);
    int expanded = 0;
    while (!open.empty()) {
        const int head = open.front();
        open.pop();
        const Node n = nodes[head];
        for (int k = 0; k < 4; ++k) {
            const int nx = n.x + dx[k], ny = n.y + dy[k];
            if (!IsOnMap(nx, ny) || seen[nx * kMapHeight + ny] || IsBlocked(world.grid.at(nx, ny))) continue;
            seen[nx * kMapHeight + ny] = true;
            nodes.push_back({nx, ny, k, head});
            if (nx == tx && ny == ty) {
                std::string path;
                // Moves are gathered from the target back to the start, then read in reverse. From
                // (5, 5) to (6, 6) on open ground, (6, 6) is first reached from (6, 5): path
                // becomes "32", and the walks are requested as 2, then 3: right, then down.
                for (int i = int(nodes.size()) - 1; nodes[i].parent != -1; i = nodes[i].parent) path += char('0' + nodes[i].move);
                for (auto it = path.rbegin(); it != path.rend(); ++it) RequestWalk(c, walk[*it - '0']);
                c.routeTargetX = tx;
                c.routeTargetY = ty;
                return true;
            }
            open.push(int(nodes.size()) - 1);
        }
        // The limit is checked after all four neighbours, so the last cell expanded can take the
        // table a few nodes past it.
        if (++expanded >= kRouteNodeLimit || int(nodes.size()) >= kRouteNodeLimit) break;
    }
    while (!c.actions.empty()) c.actions.pop();
    // A failed search still moves the character: its queue is emptied and it stands on the target
    // at once.
    c.cellX = c.routeTargetX = tx;
    c.cellY = c.routeTargetY = ty;
    return false;
}

// ---- Worlds ----
struct RouteCase {
    const char* name;
    std::unique_ptr<World> world;
    int sx, sy, tx, ty;
};

std::unique_ptr<World> OpenWorld() { return std::make_unique<World>(); }

// A perfect maze of one-cell corridors (cells on odd columns and rows), carved from (1, 1).
std::unique_ptr<World> MazeWorld() {
    auto world = OpenWorld();
    world->grid.editEvery([&](MapCell& cell) { cell.blocked = 1; });
    // The fixed seed makes every call carve the same maze; Cases() relies on this when it looks up
    // a cell in one maze and uses it in another.
    std::mt19937 gen(4242);
    std::vector<std::pair<int, int>> stack{{1, 1}};
    world->grid.edit(1, 1).blocked = 0;
    while (!stack.empty()) {
        auto [x, y] = stack.back();
        int options[4], n = 0;
        const int ox[4] = {0, 2, 0, -2}, oy[4] = {-2, 0, 2, 0};
        for (int k = 0; k < 4; ++k) {
            const int nx = x + ox[k], ny = y + oy[k];
            // Only cells still blocked are options, so each is opened once and a single path joins
            // any two. The bounds keep the outermost cells blocked.
            if (nx > 0 && ny > 0 && nx < kMapWidth - 1 && ny < kMapHeight - 1 && world->grid.at(nx, ny).blocked == 1)
                options[n++] = k;
        }
        if (n == 0) {
            stack.pop_back();
            continue;
        }
        const int k = options[gen() % n];
        // Steps are two cells long, so the wall between is opened too: from (1, 1) with k = 1,
        // first (2, 1), then (3, 1).
        world->grid.edit(x + ox[k] / 2, y + oy[k] / 2).blocked = 0;
        world->grid.edit(x + ox[k], y + oy[k]).blocked = 0;
        stack.push_back({x + ox[k], y + oy[k]});
    }
    return world;
}

// The cell the search records as node `n` from (sx, sy), in the planner's order.
std::pair<int, int> NthRecordedCell(const World& world, int sx, int sy, int n) {
    std::vector<bool> seen(kMapWidth * kMapHeight, false);
    std::vector<std::pair<int, int>> order{{sx, sy}};
    seen[sx * kMapHeight + sy] = true;
    const int dx[4] = {0, -1, 1, 0}, dy[4] = {-1, 0, 0, 1};
    // Stops once entry n exists; the start is entry 0. If fewer cells can be reached, order.at(n)
    // throws.
    for (std::size_t head = 0; head < order.size() && int(order.size()) <= n; ++head)
        for (int k = 0; k < 4; ++k) {
            const int nx = order[head].first + dx[k], ny = order[head].second + dy[k];
            if (!IsOnMap(nx, ny) || seen[nx * kMapHeight + ny] || IsBlocked(world.grid.at(nx, ny))) continue;
            seen[nx * kMapHeight + ny] = true;
            order.push_back({nx, ny});
        }
    return order.at(n);
}

// A one-cell snake from (0, 0) whose node 4093 opens on three dead ends: the search fills
// all 4097 entries of the table.
std::unique_ptr<World> FullTableWorld() {
    auto world = OpenWorld();
    world->grid.editEvery([&](MapCell& cell) { cell.blocked = 1; });
    // Rows 0, 2, up to 20 give 11 * 371 = 4081 cells, and the joints between them 10 more, at the
    // right and left ends in turn: nodes 0 to 4090.
    for (int k = 0; k < 11; ++k) {
        for (int x = 0; x < 371; ++x) world->grid.edit(x, 2 * k).blocked = 0;
        if (k < 10) world->grid.edit(k % 2 == 0 ? 370 : 0, 2 * k + 1).blocked = 0;
    }
    // These are nodes 4091 to 4093. The three cells opened next around (373, 20) become 4094 to
    // 4096, which makes 4097 with node 0.
    for (int x = 371; x <= 373; ++x) world->grid.edit(x, 20).blocked = 0;
    world->grid.edit(373, 19).blocked = world->grid.edit(374, 20).blocked = world->grid.edit(373, 21).blocked = 0;
    world->grid.edit(380, 20).blocked = 0;  // the unreachable target
    return world;
}

std::vector<RouteCase>& Cases() {
    static std::vector<RouteCase> cases = [] {
        std::vector<RouteCase> v;
        // On open ground the cells within d steps number 2 * d * d + 2 * d + 1, and the one
        // straight below comes last in its ring. At 45 steps it would be the 4141st node, too many
        // for the table; at 44 it is the 3961st and is found.
        v.push_back({"open ground, 45 rows below (fails at the limit)", OpenWorld(), 200, 100, 200, 145});
        v.push_back({"open ground, 44 rows below (found)", OpenWorld(), 200, 100, 200, 144});
        auto maze = MazeWorld();
        const auto far = NthRecordedCell(*maze, 201, 201, 4000);
        v.push_back({"maze, beyond the limit (fails)", std::move(maze), 201, 201, 1, 1});
        v.push_back({"maze, node 4000 (found)", MazeWorld(), 201, 201, far.first, far.second});
        v.push_back({"snake filling all 4097 nodes (fails)", FullTableWorld(), 0, 0, 380, 20});
        return v;
    }();
    return cases;
}

void Reset(RouteCase& k) {
    Character& c = k.world->characters[kMover];
    while (!c.actions.empty()) c.actions.pop();
    // PeerRoute returns true at once when the target equals the route target, and each search
    // leaves it so; without this reset, later rounds would time no search.
    c.cellX = c.routeTargetX = k.sx;
    c.cellY = c.routeTargetY = k.sy;
}

// The planner the game uses, with its tables allocated once as the game's are.
bool PlanRouteOnce(World& world, int index, int tx, int ty) {
    static RoutePlanner planner;
    return PlanRoute(world, planner, index, tx, ty);
}

template <bool (*Plan)(World&, int, int, int)>
void BM_Route(benchmark::State& state) {
    RouteCase& k = Cases()[state.range(0)];
    state.SetLabel(k.name);
    for (auto _ : state) {
        state.PauseTiming();  // emptying the queue of the last round is not the planner's work
        Reset(k);
        state.ResumeTiming();
        benchmark::DoNotOptimize(Plan(*k.world, kMover, k.tx, k.ty));
    }
    // One more run outside the timing, to report how many walks the plan queued; a failed search
    // leaves none.
    Reset(k);
    Plan(*k.world, kMover, k.tx, k.ty);
    state.counters["walks"] = double(ActionCount(k.world->characters[kMover]));
}
void BM_PlanRoute(benchmark::State& state) { BM_Route<PlanRouteOnce>(state); }
void BM_PeerRoute(benchmark::State& state) { BM_Route<PeerRoute>(state); }
// The arguments index Cases(), so the range must follow its size. PrintSummary asks for the time
// of each case, and one not run here makes the program exit 1.
BENCHMARK(BM_PlanRoute)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PeerRoute)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// ---- Wandering ----
struct WanderWorld {
    std::unique_ptr<World> world = OpenWorld();
    WanderState state;
    WanderWorld() {
        std::mt19937 gen(5);
        world->grid.editEvery([&](MapCell& cell) { cell.blocked = gen() % 8 == 0 ? 1 : 0; });
        std::srand(1);
        SetupPlayerAtStart(*world);
        SpawnWanderers(*world);
    }
    void steps() {
        Character& player = world->characters[kPlayer];
        // Gives the player a new walk whenever its queue is empty, kRight while its column is
        // under 200 and kLeft otherwise, so that stepping it has work to do too.
        if (ActionCount(player) == 0) RequestWalk(player, player.cellX < 200 ? kRight : kLeft);
        StepActions(*world, kPlayer);
        for (int i = kFirstWanderer; i <= kLastWanderer; ++i) StepActions(*world, i);
    }
};

void BM_WanderTickAndTenSteps(benchmark::State& state) {
    WanderWorld w;
    for (auto _ : state) {
        WanderTick(*w.world, w.state, 1'700'000'000);
        w.steps();
    }
}
BENCHMARK(BM_WanderTickAndTenSteps)->Unit(benchmark::kMicrosecond);

// One 800 ms tick's worth: the tick and nine frames of steps at 90 ms.
void BM_WanderTickAndNineFrames(benchmark::State& state) {
    WanderWorld w;
    for (auto _ : state) {
        WanderTick(*w.world, w.state, 1'700'000'000);
        // 800 / 90 is about 8.9, rounded up to nine.
        for (int frame = 0; frame < 9; ++frame) w.steps();
    }
}
BENCHMARK(BM_WanderTickAndNineFrames)->Unit(benchmark::kMicrosecond);

void PrintSummary(const SummaryReporter& r) {
    std::printf("\nPlanRoute per call (target <= 50 us), beside the std::queue + vector<bool> peer:\n");
    for (std::size_t i = 0; i < Cases().size(); ++i) {
        const std::string arg = "/" + std::to_string(i);
        // Names are the function and its argument, such as "BM_PlanRoute/0"; times come in
        // microseconds, the unit set at registration. A missing time is NaN, so the ratio is too,
        // and both print as NO FIGURE.
        const double ours = r.time("BM_PlanRoute" + arg), peer = r.time("BM_PeerRoute" + arg);
        std::printf("  %-50s %7s us  peer %7s us  peer/ours %sx  %s\n", Cases()[i].name, Shown(ours).c_str(),
                    Shown(peer).c_str(), Shown(peer / ours).c_str(), Verdict(ours, 50));
    }
    std::printf("One wander tick + steps of ten characters: %s us; with nine frames of steps: %s us\n",
                Shown(r.time("BM_WanderTickAndTenSteps"), 2).c_str(), Shown(r.time("BM_WanderTickAndNineFrames"), 2).c_str());
}

// The peer must do the same job: same outcome and the same walks on every case.
bool PeerAgrees() {
    bool agree = true;
    for (RouteCase& k : Cases()) {
        Reset(k);
        const bool a = PlanRouteOnce(*k.world, kMover, k.tx, k.ty);
        auto walksA = k.world->characters[kMover].actions;
        Reset(k);
        const bool b = PeerRoute(*k.world, kMover, k.tx, k.ty);
        auto walksB = k.world->characters[kMover].actions;
        bool same = a == b && walksA.size() == walksB.size();
        for (; same && !walksA.empty(); walksA.pop(), walksB.pop())
            same = walksA.front().direction == walksB.front().direction;
        if (!same) std::fprintf(stderr, "peer disagrees on: %s\n", k.name);
        // Goes on after a mismatch, so that each case that disagrees is named.
        agree = agree && same;
    }
    return agree;
}

}  // namespace

int main(int argc, char** argv) {
    // Checked before anything is timed: a comparison with a peer that does other work would mean
    // nothing.
    if (!PeerAgrees()) return 1;
    return RunBenchmarks(argc, argv, PrintSummary);
}
