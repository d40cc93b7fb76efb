// Keeping the player's progress with 10,000 objects changed since the last keep: what the frame's
// thread spends on a keep, beside the keep the game made before in the same run (the progress
// scanned into a list, compared and written on the frame's thread).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include "game/ObjectKind.h"
#include "game/Progress.h"
#include "game/ProgressFile.h"
#include "game/World.h"
#include "platform/KeptFile.h"
#include "SummaryReporter.h"

using namespace game;

namespace {

namespace fs = std::filesystem;

struct Keeping {
    fs::path dir = fs::temp_directory_path() / ("bramble-bench-progress-" + std::to_string(::getpid()));
    std::string path = (dir / "progress" / "4265.progress").string();
    World world;
    int turn = 0;
    Keeping() {
        fs::create_directories(dir / "progress");
        world.grid.fill(kDefaultCell);
        world.characters[kPlayer].cellX = 200;
        world.characters[kPlayer].cellY = 200;
    }
    ~Keeping() { fs::remove_all(dir); }
    // The same 10,000 cells, spread over the map, each holding another object than at the last
    // keep, written over ten frames, each followed by `afterEachFrame`; the player moved.
    void change(const std::function<void()>& afterEachFrame = {}) {
        ++turn;
        for (int frame = 0; frame < 10; ++frame) {
            for (int i = frame * 1000; i < (frame + 1) * 1000; ++i)
                world.grid.edit(i % kMapWidth, (i / kMapWidth) * 16).objectId = std::int16_t(1 + turn % 2);
            if (afterEachFrame) afterEachFrame();
        }
        world.characters[kPlayer].cellX = 100 + turn % 100;
    }
};

// Before: the frame's thread took the progress (a list of every object), compared it with what it
// kept last and wrote the file.
void BM_KeepOnTheFramesThread(benchmark::State& state) {
    Keeping k;
    Progress kept;
    for (auto _ : state) {
        state.PauseTiming();
        k.change();
        state.ResumeTiming();
        Progress now = ProgressOf(k.world);
        now.kind = 1;
        if (now == kept) state.SkipWithError("nothing changed");
        if (!SaveProgress(k.path, now).ok()) state.SkipWithError("not written");
        kept = std::move(now);
    }
}

// Now: the frame's thread takes a snapshot (a copy of the objects the keeper followed frame by
// frame) and hands it over; the text is made and written on the writer's thread, waited for
// outside the timing. `followed`: the frames' writes were followed as the game follows them;
// else the keep finds more written than the grid notes and looks at every cell.
void KeepHandedToTheWriter(benchmark::State& state, bool followed) {
    Keeping k;
    platform::KeptFile<ProgressSnapshot> file(k.path, [](const ProgressSnapshot& s) { return ProgressText(s); });
    if (!file.start().ok()) state.SkipWithError("no lock");
    ProgressTaker taker;
    const auto follow = [&] { taker.follow(k.world.grid); };
    for (auto _ : state) {
        state.PauseTiming();
        if (!file.finish().ok()) state.SkipWithError("not written");
        k.change(followed ? std::function<void()>(follow) : std::function<void()>());
        state.ResumeTiming();
        if (!file.keep(taker.take(k.world, 1, file.handed()))) state.SkipWithError("not handed over");
    }
    if (!file.finish().ok()) state.SkipWithError("not written");
}
void BM_KeepHandedToTheWriter(benchmark::State& state) { KeepHandedToTheWriter(state, true); }
void BM_KeepAfterUnfollowedWrites(benchmark::State& state) { KeepHandedToTheWriter(state, false); }

// What following costs a frame that wrote 1,000 objects.
void BM_FollowAFramesThousandObjects(benchmark::State& state) {
    Keeping k;
    ProgressTaker taker;
    taker.follow(k.world.grid);
    for (auto _ : state) {
        state.PauseTiming();
        ++k.turn;
        for (int i = 0; i < 1000; ++i) k.world.grid.edit(i % kMapWidth, (i / kMapWidth) * 16).objectId = std::int16_t(1 + k.turn % 2);
        state.ResumeTiming();
        taker.follow(k.world.grid);
    }
}

// And a keep when nothing changed: the snapshot is taken and compared, nothing handed over.
void BM_KeepUnchanged(benchmark::State& state) {
    Keeping k;
    platform::KeptFile<ProgressSnapshot> file(k.path, [](const ProgressSnapshot& s) { return ProgressText(s); });
    if (!file.start().ok()) state.SkipWithError("no lock");
    ProgressTaker taker;
    k.change();
    file.keep(taker.take(k.world, 1, file.handed()));
    if (!file.finish().ok()) state.SkipWithError("not written");
    for (auto _ : state)
        if (file.keep(taker.take(k.world, 1, file.handed()))) state.SkipWithError("handed over again");
}

BENCHMARK(BM_KeepOnTheFramesThread)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeepHandedToTheWriter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeepAfterUnfollowedWrites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FollowAFramesThousandObjects)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeepUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace

// The target from this run: the frame's thread's part of a keep, beside the keep made before.
void PrintSummary(const SummaryReporter& r) {
    const double before = r.time("BM_KeepOnTheFramesThread"), now = r.time("BM_KeepHandedToTheWriter");
    const double cpu = r.cpuTime("BM_KeepHandedToTheWriter");
    std::printf("\nProgress kept, 10,000 objects changed: %s us on the frame's thread, CPU %s us (target <= 50: "
                "%s, CPU %s); before %s us there (%sx); unchanged: %s us\n",
                Shown(now, 1).c_str(), Shown(cpu, 1).c_str(), Verdict(now, 50), Verdict(cpu, 50),
                Shown(before, 1).c_str(), Shown(before / now, 1).c_str(), Shown(r.time("BM_KeepUnchanged"), 2).c_str());
    std::printf("A keep after more writes than the grid notes (every cell looked at): %s us; following a frame's "
                "1,000 objects: %s us\n",
                Shown(r.time("BM_KeepAfterUnfollowedWrites"), 1).c_str(), Shown(r.time("BM_FollowAFramesThousandObjects"), 2).c_str());
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return RunBenchmarks(argc, argv, PrintSummary);
}
