// The editor's regions on a whole world, each beside a naive peer of the same run: selecting every
// cell of a tile (target 5 ms) beside collecting them into a set; replacing 160,000 selected cells
// as one undo step and its undo (5 ms each) beside the same cells as one-cell strokes; moving a
// 100 x 100 selection (2 ms) beside moving it cell by cell, each cell a stroke of its own.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <memory>
#include <set>
#include <utility>

#include "SummaryReporter.h"
#include "game/MapDocument.h"
#include "game/World.h"

using namespace game;

namespace {

// A world of two tiles in a checkerboard, in a document, unlocked.
struct Editing {
    std::unique_ptr<World> world = std::make_unique<World>();
    MapDocument document{world->grid, "none.map"};
    Editing() {
        document.setUnlocked(true);
        world->grid.editEvery([](MapCell& cell) { cell.tileCol = 1; });
        for (int x = 0; x < kMapWidth; ++x)
            for (int y = (x % 2); y < kMapHeight; y += 2) world->grid.edit(x, y).tileCol = 2;
    }
};

void BM_SelectSameTileWholeWorld(benchmark::State& state) {
    Editing e;
    e.document.setTool(Tool::SameTile);
    for (auto _ : state) {
        e.document.beginStroke(GridPoint{0, 1});
        e.document.endStroke();
    }
    if (e.document.selection().count() != kMapWidth * kMapHeight / 2) state.SkipWithError("not selected");
}

// The naive peer: the cells of the tile gathered into a set of points, cell by cell.
void BM_NaiveSelectSameTileIntoASet(benchmark::State& state) {
    Editing e;
    for (auto _ : state) {
        std::set<std::pair<int, int>> cells;
        const MapCell like = e.world->grid.at(0, 1);
        for (int x = 0; x < kMapWidth; ++x)
            for (int y = 0; y < kMapHeight; ++y)
                if (SamePaint(e.world->grid.at(x, y), like)) cells.insert({x, y});
        benchmark::DoNotOptimize(cells.size());
    }
}

void BM_ReplaceWholeWorldSelection(benchmark::State& state) {
    Editing e;
    e.document.selectAll();
    e.document.setBrushTile(3, 1);
    for (auto _ : state) {
        e.document.fillSelection();
        state.PauseTiming();
        if (e.world->grid.at(399, 399).tileCol != 3 || e.document.undoStack().count() != 1) state.SkipWithError("not filled");
        e.document.undo();
        state.ResumeTiming();
    }
}

void BM_UndoWholeWorldReplace(benchmark::State& state) {
    Editing e;
    e.document.selectAll();
    e.document.setBrushTile(3, 1);
    for (auto _ : state) {
        state.PauseTiming();
        e.document.fillSelection();
        state.ResumeTiming();
        e.document.undo();
    }
    if (e.world->grid.at(399, 399).tileCol == 3) state.SkipWithError("not undone");
}

// The naive peer: every selected cell painted by a one-cell stroke of its own.
void BM_NaiveReplaceAsOneCellStrokes(benchmark::State& state) {
    Editing e;
    e.document.setTool(Tool::Brush);
    int turn = 0;
    for (auto _ : state) {
        e.document.setBrushTile(3 + turn++ % 2, 1);
        for (int x = 0; x < kMapWidth; ++x)
            for (int y = 0; y < kMapHeight; ++y) {
                e.document.beginStroke(GridPoint{x, y});
                e.document.endStroke();
            }
    }
}

void BM_Move100x100(benchmark::State& state) {
    Editing e;
    e.document.selectRectangle({100, 100}, {199, 199}, SelectionMode::Replace);
    e.document.setTool(Tool::Select);
    for (auto _ : state) {
        e.document.beginStroke(GridPoint{150, 150});
        e.document.continueStroke(GridPoint{160, 155});
        e.document.endStroke();
        state.PauseTiming();
        if (e.document.selection().bounds().left != 110 || e.document.undoStack().count() != 1) state.SkipWithError("not moved");
        e.document.undo();
        e.document.selectRectangle({100, 100}, {199, 199}, SelectionMode::Replace);
        state.ResumeTiming();
    }
}

// The naive peer: the move made cell by cell, each cell left and each cell put a stroke of its own.
void BM_NaiveMoveCellByCell(benchmark::State& state) {
    Editing e;
    e.document.setTool(Tool::Brush);
    for (auto _ : state) {
        for (int x = 100; x < 200; ++x)
            for (int y = 100; y < 200; ++y) {
                e.document.pick(GridPoint{x, y});
                e.document.beginStroke(GridPoint{x + 10, y + 5});
                e.document.endStroke();
            }
        state.PauseTiming();
        while (e.document.undoStack().canUndo()) e.document.undo();
        state.ResumeTiming();
    }
}

constexpr int kRepetitions = 5;
#define REGION_BENCHMARK(name, unit, seconds) \
    BENCHMARK(name)->Unit(benchmark::unit)->MinTime(seconds)->Repetitions(kRepetitions)->ReportAggregatesOnly(true)
REGION_BENCHMARK(BM_SelectSameTileWholeWorld, kMillisecond, 0.05);
REGION_BENCHMARK(BM_NaiveSelectSameTileIntoASet, kMillisecond, 0.1);
REGION_BENCHMARK(BM_ReplaceWholeWorldSelection, kMillisecond, 0.1);
REGION_BENCHMARK(BM_UndoWholeWorldReplace, kMillisecond, 0.05);
REGION_BENCHMARK(BM_NaiveReplaceAsOneCellStrokes, kMillisecond, 0.1);
REGION_BENCHMARK(BM_Move100x100, kMillisecond, 0.05);
REGION_BENCHMARK(BM_NaiveMoveCellByCell, kMillisecond, 0.1);

}  // namespace

void PrintSummary(const SummaryReporter& r) {
    const double same = r.time("BM_SelectSameTileWholeWorld"), naiveSame = r.time("BM_NaiveSelectSameTileIntoASet");
    std::printf("\nSelect same tile over the whole world (80,000 cells): %s ms (target <= 5: %s), into a set %s ms (%sx)\n",
                Shown(same, 3).c_str(), Verdict(same, 5), Shown(naiveSame, 2).c_str(), Shown(naiveSame / same, 1).c_str());
    const double replace = r.time("BM_ReplaceWholeWorldSelection"), undo = r.time("BM_UndoWholeWorldReplace");
    const double naive = r.time("BM_NaiveReplaceAsOneCellStrokes");
    std::printf("Replace of 160,000 selected cells as one step: %s ms (target <= 5: %s), its undo %s ms (target <= 5: %s); "
                "one-cell strokes %s ms (%sx)\n",
                Shown(replace, 2).c_str(), Verdict(replace, 5), Shown(undo, 2).c_str(), Verdict(undo, 5),
                Shown(naive, 2).c_str(), Shown(naive / replace, 1).c_str());
    const double move = r.time("BM_Move100x100"), naiveMove = r.time("BM_NaiveMoveCellByCell");
    std::printf("Move of a 100 x 100 selection, one step: %s ms (target <= 2: %s), cell by cell %s ms (%sx)\n",
                Shown(move, 3).c_str(), Verdict(move, 2), Shown(naiveMove, 2).c_str(), Shown(naiveMove / move, 1).c_str());
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return RunBenchmarks(argc, argv, PrintSummary);
}
