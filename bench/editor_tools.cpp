// The editor on a whole world: a fill of all 160,000 cells as one undo step and its undo (targets
// 5 ms each) beside the same cells painted one at a time through a brush stroke; the overview
// brought up to date after a one-cell stroke (100 us) and after a whole-world fill (10 ms) beside
// drawing it anew; the recovery copy kept after each (1 ms, 50 ms) beside writing the whole map
// file instead, and the part of it the frame's thread does. The terrain brush: a one-cell stroke
// (20 us), a 100 x 100 rectangle (2 ms) and a whole-world fill as one step (20 ms), each beside the
// plain tile tool of the same size.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "SummaryReporter.h"
#include "game/MapDocument.h"
#include "game/MapFile.h"
#include "game/MapRecovery.h"
#include "game/World.h"
#include "platform/BackgroundWriter.h"
#include "view/OverviewPicture.h"

using namespace game;

namespace {

namespace fs = std::filesystem;

// A blank world in a document, unlocked, with the fill tool.
struct Editing {
    std::unique_ptr<World> world = std::make_unique<World>();
    MapDocument document{world->grid, "none.map"};
    int turn = 0;
    Editing() {
        document.setUnlocked(true);
        document.setTool(Tool::Fill);
    }
    // Fills the whole world with the other of two tiles.
    void fill() {
        document.setBrushTile(2 + turn++ % 2, 1);
        document.beginStroke(GridPoint{0, 0});
        document.endStroke();
    }
};

void BM_FillWholeWorld(benchmark::State& state) {
    Editing e;
    e.document.setBrushTile(2, 1);
    for (auto _ : state) {
        e.document.beginStroke(GridPoint{0, 0});
        e.document.endStroke();
        state.PauseTiming();
        if (e.world->grid.at(399, 399).tileCol != 2) state.SkipWithError("not filled");
        e.document.undo();  // the blank world again, for the next fill; the history holds one step
        state.ResumeTiming();
    }
}

void BM_UndoWholeWorldFill(benchmark::State& state) {
    Editing e;
    e.fill();
    for (auto _ : state) {
        e.document.undo();
        state.PauseTiming();
        e.document.redo();
        state.ResumeTiming();
    }
}

// The naive peer: the same cells painted one at a time, each through a brush stroke of its own,
// as the editor had it; each is a step of the history.
void BM_NaiveFillAsOneCellStrokes(benchmark::State& state) {
    Editing e;
    e.document.setTool(Tool::Brush);
    for (auto _ : state) {
        e.document.setBrushTile(2 + e.turn++ % 2, 1);
        for (int x = 0; x < kMapWidth; ++x)
            for (int y = 0; y < kMapHeight; ++y) {
                e.document.beginStroke(GridPoint{x, y});
                e.document.endStroke();
            }
    }
}

// Its undo: as many steps as the history holds (MapDocument::kUndoLimit), which take back only
// that many cells of the 160,000.
void BM_NaiveUndoOfOneCellStrokes(benchmark::State& state) {
    Editing e;
    e.document.setTool(Tool::Brush);
    e.document.setBrushTile(2, 1);
    for (int x = 0; x < kMapWidth; ++x)
        for (int y = 0; y < kMapHeight; ++y) {
            e.document.beginStroke(GridPoint{x, y});
            e.document.endStroke();
        }
    for (auto _ : state) {
        while (e.document.undoStack().canUndo()) e.document.undo();
        state.PauseTiming();
        while (e.document.undoStack().canRedo()) e.document.redo();
        state.ResumeTiming();
    }
}

// --- The terrain brush, beside the plain tile tool of the same size ---

// A stroke from `from` to `to` with `tool` on a blank world, terrain or plain, taken back unseen
// after each run so every run paints the same meadow.
void Stroke(benchmark::State& state, Tool tool, GridPoint from, GridPoint to, bool terrain, std::size_t cells) {
    Editing e;
    e.document.setTool(tool);
    e.document.setPaintsTerrain(terrain);
    e.document.setBrushTile(16, 3);  // plain water
    for (auto _ : state) {
        e.document.beginStroke(from);
        if (tool == Tool::Rectangle) e.document.continueStroke(to);
        e.document.endStroke();
        state.PauseTiming();
        if (e.document.undoStack().count() != 1 || e.world->grid.at(to.x, to.y).tileCol != 16) state.SkipWithError("not painted");
        e.document.undo();
        state.ResumeTiming();
    }
    state.counters["cells"] = double(cells);
}
void BM_TerrainOneCellStroke(benchmark::State& state) { Stroke(state, Tool::Brush, {200, 200}, {200, 200}, true, 9); }
void BM_PlainOneCellStroke(benchmark::State& state) { Stroke(state, Tool::Brush, {200, 200}, {200, 200}, false, 1); }
void BM_TerrainRectangle100(benchmark::State& state) { Stroke(state, Tool::Rectangle, {100, 100}, {199, 199}, true, 102 * 102); }
void BM_PlainRectangle100(benchmark::State& state) { Stroke(state, Tool::Rectangle, {100, 100}, {199, 199}, false, 100 * 100); }
void BM_TerrainFillWholeWorld(benchmark::State& state) { Stroke(state, Tool::Fill, {0, 0}, {399, 399}, true, 160000); }

// --- The overview ---

void BM_OverviewAfterOneCellStroke(benchmark::State& state) {
    auto world = std::make_unique<World>();
    view::OverviewPicture overview;
    overview.update(*world);
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world->grid.edit(turn % kMapWidth, 7).tileCol = std::uint8_t(2 + turn % 2);
        ++turn;
        state.ResumeTiming();
        benchmark::DoNotOptimize(overview.update(*world));
    }
}

// Every cell written, as a fill writes them (too many to note one by one), without the fill's
// history: that set-up alone costs ten times the update.
void BM_OverviewAfterWholeWorldFill(benchmark::State& state) {
    auto world = std::make_unique<World>();
    view::OverviewPicture overview;
    overview.update(*world);
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto tile = std::uint8_t(2 + turn++ % 2);
        world->grid.editEvery([&](MapCell& cell) { cell.tileCol = tile; });
        state.ResumeTiming();
        benchmark::DoNotOptimize(overview.update(*world));
    }
}

// The naive peer: the whole picture drawn anew after every stroke.
void BM_OverviewDrawnAnew(benchmark::State& state) {
    auto world = std::make_unique<World>();
    for (auto _ : state) {
        view::OverviewPicture overview;
        benchmark::DoNotOptimize(overview.update(*world));
    }
}

// --- The recovery copy ---

struct Keeping {
    fs::path dir = fs::temp_directory_path() / ("bramble-bench-keep-" + std::to_string(::getpid()));
    std::string path = (dir / "mapdata.map.recovery").string();
    Keeping() { fs::create_directories(dir); }
    ~Keeping() { fs::remove_all(dir); }
};

void KeepAfter(benchmark::State& state, bool wholeWorld, bool withWrite) {
    Keeping k;
    Editing e;
    e.document.setTool(wholeWorld ? Tool::Fill : Tool::Brush);
    e.document.setBrushTile(2, 1);
    platform::BackgroundWriter writer(k.path);
    for (auto _ : state) {
        state.PauseTiming();
        e.document.setBrushTile(2 + e.turn++ % 2, 1);
        e.document.beginStroke(GridPoint{5, 5});
        e.document.endStroke();
        if (e.document.undoStack().count() > 2) e.document.undo(), e.document.redo();
        state.ResumeTiming();
        // What the keeper does on the frame's thread: the unsaved cells, copied for the writer.
        KeptPainting painting{e.document.savedStamp().hash, UnsavedCells(e.document.grid(), e.document.savedPaint())};
        if (painting.cells.empty()) state.SkipWithError("nothing to keep");
        if (withWrite) {
            // And on the writer's thread: the bytes, their hash and the file.
            writer.write([painting = std::move(painting)] { return RecoveryBytes(painting); });
            if (!writer.finish().ok()) state.SkipWithError("the copy was not written");
        } else {
            benchmark::DoNotOptimize(painting.cells.data());
        }
    }
}
void BM_KeepAfterOneCellStroke(benchmark::State& state) { KeepAfter(state, false, true); }
void BM_KeepAfterOneCellStrokeOnTheFramesThread(benchmark::State& state) { KeepAfter(state, false, false); }
void BM_KeepAfterWholeWorldFill(benchmark::State& state) { KeepAfter(state, true, true); }
void BM_KeepAfterWholeWorldFillOnTheFramesThread(benchmark::State& state) { KeepAfter(state, true, false); }

// The naive peer: the whole map written as the copy, as a save writes it.
void BM_KeepAsTheWholeMapFile(benchmark::State& state) {
    Keeping k;
    auto world = std::make_unique<World>();
    for (auto _ : state)
        if (!WriteMapFile(world->grid, k.path).ok()) state.SkipWithError("the map was not written");
}

// Each the median of five repetitions, each repetition measuring about `seconds`: the peers and the
// benchmarks whose set-up between iterations costs many times what they measure (a whole-world
// fill before each) keep the run within half a minute.
constexpr int kRepetitions = 5;
#define EDITOR_BENCHMARK(name, unit, seconds) \
    BENCHMARK(name)->Unit(benchmark::unit)->MinTime(seconds)->Repetitions(kRepetitions)->ReportAggregatesOnly(true)
EDITOR_BENCHMARK(BM_FillWholeWorld, kMillisecond, 0.1);
EDITOR_BENCHMARK(BM_UndoWholeWorldFill, kMillisecond, 0.05);
EDITOR_BENCHMARK(BM_NaiveFillAsOneCellStrokes, kMillisecond, 0.1);
EDITOR_BENCHMARK(BM_NaiveUndoOfOneCellStrokes, kMillisecond, 0.05);
EDITOR_BENCHMARK(BM_TerrainOneCellStroke, kMicrosecond, 0.05);
EDITOR_BENCHMARK(BM_PlainOneCellStroke, kMicrosecond, 0.05);
EDITOR_BENCHMARK(BM_TerrainRectangle100, kMillisecond, 0.05);
EDITOR_BENCHMARK(BM_PlainRectangle100, kMillisecond, 0.05);
EDITOR_BENCHMARK(BM_TerrainFillWholeWorld, kMillisecond, 0.1);
EDITOR_BENCHMARK(BM_OverviewAfterOneCellStroke, kMicrosecond, 0.05);
EDITOR_BENCHMARK(BM_OverviewAfterWholeWorldFill, kMillisecond, 0.05);
EDITOR_BENCHMARK(BM_OverviewDrawnAnew, kMillisecond, 0.1);
EDITOR_BENCHMARK(BM_KeepAfterOneCellStroke, kMillisecond, 0.05);
EDITOR_BENCHMARK(BM_KeepAfterOneCellStrokeOnTheFramesThread, kMillisecond, 0.05);
EDITOR_BENCHMARK(BM_KeepAfterWholeWorldFill, kMillisecond, 0.05);
EDITOR_BENCHMARK(BM_KeepAfterWholeWorldFillOnTheFramesThread, kMillisecond, 0.05);
EDITOR_BENCHMARK(BM_KeepAsTheWholeMapFile, kMillisecond, 0.05);

}  // namespace

void PrintSummary(const SummaryReporter& r) {
    const auto shown = [](double value, int decimals) { return Shown(value, decimals); };
    const double fill = r.time("BM_FillWholeWorld"), undo = r.time("BM_UndoWholeWorldFill");
    const double naiveFill = r.time("BM_NaiveFillAsOneCellStrokes"), naiveUndo = r.time("BM_NaiveUndoOfOneCellStrokes");
    std::printf("\nWhole-world fill as one step: %s ms (target <= 5: %s), naive one-cell strokes %s ms (%sx); "
                "its undo %s ms (target <= 5: %s), naive: the 500 steps the history holds %s ms (%sx), and "
                "159,500 cells not taken back\n",
                shown(fill, 2).c_str(), Verdict(fill, 5), shown(naiveFill, 2).c_str(), shown(naiveFill / fill, 1).c_str(),
                shown(undo, 2).c_str(), Verdict(undo, 5), shown(naiveUndo, 2).c_str(), shown(naiveUndo / undo, 1).c_str());
    const double oneCell = r.time("BM_TerrainOneCellStroke"), plainCell = r.time("BM_PlainOneCellStroke");
    const double rect = r.time("BM_TerrainRectangle100"), plainRect = r.time("BM_PlainRectangle100");
    const double terrainFill = r.time("BM_TerrainFillWholeWorld");
    std::printf("Terrain brush: a one-cell stroke %s us (target <= 20: %s), the plain tile tool %s us (%sx); a 100 x 100 "
                "rectangle %s ms (target <= 2: %s), plain %s ms (%sx); a whole-world fill as one step %s ms (target "
                "<= 20: %s), plain %s ms (%sx)\n",
                shown(oneCell, 2).c_str(), Verdict(oneCell, 20), shown(plainCell, 2).c_str(),
                shown(oneCell / plainCell, 1).c_str(), shown(rect, 3).c_str(), Verdict(rect, 2), shown(plainRect, 3).c_str(),
                shown(rect / plainRect, 1).c_str(), shown(terrainFill, 2).c_str(), Verdict(terrainFill, 20),
                shown(fill, 2).c_str(), shown(terrainFill / fill, 1).c_str());
    const double anew = r.time("BM_OverviewDrawnAnew"), stroke = r.time("BM_OverviewAfterOneCellStroke"),
                 filled = r.time("BM_OverviewAfterWholeWorldFill");
    std::printf("Overview after a one-cell stroke: %s us (target <= 100: %s), drawn anew %s ms (%sx); after a "
                "whole-world fill: %s ms (target <= 10: %s)\n",
                shown(stroke, 2).c_str(), Verdict(stroke, 100), shown(anew, 2).c_str(), shown(anew * 1000 / stroke, 0).c_str(),
                shown(filled, 2).c_str(), Verdict(filled, 10));
    const double whole = r.time("BM_KeepAsTheWholeMapFile"), keepStroke = r.time("BM_KeepAfterOneCellStroke"),
                 keepFill = r.time("BM_KeepAfterWholeWorldFill");
    std::printf("Recovery copy after a one-cell stroke: %s ms (target <= 1: %s), %s ms of it on the frame's thread; "
                "after a whole-world fill: %s ms (target <= 50: %s), %s ms on the frame's thread; the whole map file "
                "instead: %s ms (%sx the one-cell copy)\n",
                shown(keepStroke, 3).c_str(), Verdict(keepStroke, 1),
                shown(r.time("BM_KeepAfterOneCellStrokeOnTheFramesThread"), 3).c_str(), shown(keepFill, 2).c_str(),
                Verdict(keepFill, 50), shown(r.time("BM_KeepAfterWholeWorldFillOnTheFramesThread"), 2).c_str(),
                shown(whole, 2).c_str(), shown(whole / keepStroke, 1).c_str());
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return RunBenchmarks(argc, argv, PrintSummary);
}
