// Map file reading and writing, each beside a naive peer measured in the same run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>
#include <string>

#include "game/MapFile.h"
#include "game/ProgressFile.h"
#include "game/World.h"
#include "SummaryReporter.h"

using namespace game;

namespace {

namespace fs = std::filesystem;

// Removing the folder in the destructor also clears what the benchmarks add under it: the
// formatted and fprintf copies and the progress file. std::abort skips destructors, so an aborted
// run leaves the folder behind.
struct Fixture {
    MapGrid grid;
    // The process id in the name keeps two runs at the same time out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("bramble-bench-" + std::to_string(::getpid()));
    // Built from dir, so it has to stay declared after it: members are initialised in order of
    // declaration.
    std::string path = (dir / "mapdata.map").string();

    Fixture() {
        fs::create_directories(dir);
        // The remainders run from 0 to 149, so each of the three bytes lies between 100 and 249
        // and fits a uint8_t. At x = 399, y = 399 they are 100 + 798 % 150 = 148, then 199 and
        // 199.
        for (int x = 0; x < kMapWidth; ++x)
            for (int y = 0; y < kMapHeight; ++y)  // three-digit values everywhere: the largest map there is
                grid.edit(x, y) = {std::uint8_t(100 + (x + y) % 150), std::uint8_t(100 + x % 150),
                                     std::uint8_t(100 + y % 150), -1, (x * y) % 2};
        if (!WriteMapFile(grid, path).ok()) std::abort();
    }
    ~Fixture() { fs::remove_all(dir); }
};

// Built on the first call, which each benchmark makes before its timed loop, so writing the first
// map file is not measured. The grid and the files carry over from one benchmark to the next.
Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_ReadMapFile(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadMapFile(f.grid, f.path));
        benchmark::DoNotOptimize(f.grid.at(399, 399));
    }
    // Set after the loop, when the iteration count is final and asking for the file size costs no
    // measured time. Ten iterations over a 2,000,000-byte file count as 20,000,000 bytes.
    state.SetBytesProcessed(state.iterations() * std::int64_t(fs::file_size(f.path)));
}

// The obvious stream parser: getline per line, then std::stoi per token.
void BM_ReadNaiveGetlineStoi(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        std::ifstream in(f.path);
        std::string line, token;
        for (int y = 0; y < kMapHeight && std::getline(in, line); ++y) {
            std::stringstream tokens(line);
            int values[4], n = 0, x = 0;
            while (std::getline(tokens, token, ',')) {
                // A line that begins with a comma gives an empty first token, and std::stoi throws
                // on an empty string.
                if (token.empty()) continue;
                values[n++] = std::stoi(token);
                // Four numbers make one cell: "100,101,102,0,103" fills cell x and leaves 103 as
                // the first value of the next. Resetting n also keeps the index inside values.
                if (n == 4) {
                    MapCell& c = f.grid.edit(x++, y);
                    c.tileSheet = std::uint8_t(values[0]);
                    c.tileCol = std::uint8_t(values[1]);
                    c.tileRow = std::uint8_t(values[2]);
                    c.blocked = values[3];
                    n = 0;
                }
            }
        }
        benchmark::DoNotOptimize(f.grid.at(399, 399));
    }
}

// The limit: the same bytes read raw, nothing parsed.
void BM_ReadRawBytes(benchmark::State& state) {
    Fixture& f = Shared();
    // Allocated once, outside the loop, so only opening, reading and closing are timed. A file
    // longer than kMapReadLimit would be read only up to that length.
    std::string buffer(kMapReadLimit, '\0');
    for (auto _ : state) {
        FILE* file = std::fopen(f.path.c_str(), "rb");
        const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file);
        std::fclose(file);
        benchmark::DoNotOptimize(got);
    }
}

// Formatting and writing to a file, without the final sync and rename.
void BM_WriteMapText(benchmark::State& state) {
    Fixture& f = Shared();
    // A file of its own, so the map the read benchmarks parse is left alone.
    const std::string out = (f.dir / "formatted.map").string();
    for (auto _ : state) {
        const std::string text = FormatMapText(f.grid);
        FILE* file = std::fopen(out.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
}

// The peer: one fprintf per group.
void BM_WriteFprintf(benchmark::State& state) {
    Fixture& f = Shared();
    const std::string out = (f.dir / "fprintf.map").string();
    for (auto _ : state) {
        FILE* file = std::fopen(out.c_str(), "w");
        for (int y = 0; y < kMapHeight; ++y) {
            for (int x = 0; x < kMapWidth; ++x) {
                const MapCell& c = f.grid.at(x, y);
                // Only the very first group goes without a comma before it, so every row after row
                // 0 starts with one.
                if (x || y) std::fputc(',', file);
                std::fprintf(file, "%d,%d,%d,%d", c.tileSheet, c.tileCol, c.tileRow, c.blocked);
            }
            std::fputc('\n', file);
        }
        std::fputc('\n', file);
        std::fclose(file);
    }
}

// The whole save as the editor does it: temporary file, sync to disk, atomic rename.
void BM_WriteMapFileWithSync(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) benchmark::DoNotOptimize(WriteMapFile(f.grid, f.path));
}

// A player's progress with 10,000 objects changed on the map, kept as the game keeps it (whole,
// synced, renamed into place) and read back, beside the map file's own save above.
Progress ManyObjects() {
    Progress p{1, 200, 200, 2, 1234, {}};
    // No two objects share a position, since the remainder and the quotient together identify i.
    // With a width of 400, i = 9999 lands at 399 and 24 * 3 = 72.
    for (int i = 0; i < 10000; ++i) p.objects.push_back({i % kMapWidth, i / kMapWidth * 3, i % 2});
    return p;
}

void BM_SaveProgress(benchmark::State& state) {
    Fixture& f = Shared();
    const Progress progress = ManyObjects();
    // The fixture creates only its own folder; the progress folder below it is left to
    // SaveProgress.
    const std::string path = (f.dir / "progress" / "4265.progress").string();
    for (auto _ : state) benchmark::DoNotOptimize(SaveProgress(path, progress));
}

void BM_LoadProgress(benchmark::State& state) {
    Fixture& f = Shared();
    const std::string path = (f.dir / "progress" / "4265.progress").string();
    // Saves its own file first, untimed, so this benchmark also works when a filter leaves
    // BM_SaveProgress out.
    if (!SaveProgress(path, ManyObjects()).ok()) std::abort();
    for (auto _ : state) {
        const ProgressLoad load = LoadProgress(path);
        // A load that gave up early would otherwise pass for a fast one.
        if (load.kind != ProgressLoad::Kind::Taken) std::abort();
        benchmark::DoNotOptimize(load.progress.objects.data());
    }
}

// PrintSummary looks results up by these function names, so a rename has to be made there too.
BENCHMARK(BM_ReadMapFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadNaiveGetlineStoi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRawBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteMapText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFprintf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteMapFileWithSync)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveProgress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProgress)->Unit(benchmark::kMillisecond);

}  // namespace

// The ratios the targets speak of, from this run.
void PrintSummary(const SummaryReporter& r) {
    const double read = r.time("BM_ReadMapFile"), write = r.time("BM_WriteMapText");
    // The two ratios point opposite ways: naive is better when larger, raw when smaller. With 4 ms
    // for ours, 20 ms naive and 2 ms raw they are 5 and 2, and both meet their targets.
    const double naive = r.time("BM_ReadNaiveGetlineStoi") / read, raw = read / r.time("BM_ReadRawBytes");
    std::printf("\nReadMapFile: %s ms, CPU %s ms (target <= 5: %s); naive/ours = %sx (target >= 3: %s); "
                "ours/raw = %sx (target <= 3: %s)\n",
                Shown(read, 2).c_str(), Shown(r.cpuTime("BM_ReadMapFile"), 2).c_str(), Verdict(read, 5),
                Shown(naive).c_str(), VerdictAtLeast(naive, 3), Shown(raw).c_str(), Verdict(raw, 3));
    const double fprintfOverOurs = r.time("BM_WriteFprintf") / write;
    std::printf("WriteMapFile (format + write): %s ms, CPU %s ms (target <= 5: %s); fprintf/ours = %sx "
                "(target >= 3: %s); with sync and rename: %s ms\n",
                Shown(write, 2).c_str(), Shown(r.cpuTime("BM_WriteMapText"), 2).c_str(), Verdict(write, 5),
                Shown(fprintfOverOurs).c_str(), VerdictAtLeast(fprintfOverOurs, 3), Shown(r.time("BM_WriteMapFileWithSync"), 2).c_str());
    // Here the ratio is a fraction of the map's save: 0.5 ms against 20 ms is 0.025, within 0.05.
    // It is shown to three decimals because two would blur values this small.
    const double save = r.time("BM_SaveProgress"), mapSave = r.time("BM_WriteMapFileWithSync"), load = r.time("BM_LoadProgress");
    std::printf("SaveProgress, 10,000 objects, replaced whole: %s ms (target <= 1: %s), %s of the map's own "
                "save (target <= 0.05: %s); LoadProgress: %s ms (target <= 1: %s)\n",
                Shown(save, 3).c_str(), Verdict(save, 1), Shown(save / mapSave, 3).c_str(), Verdict(save / mapSave, 0.05),
                Shown(load, 3).c_str(), Verdict(load, 1));
}

int main(int argc, char** argv) {
    // Takes argc by reference and may remove arguments meant for Qt, so it comes before
    // RunBenchmarks reads them.
    QCoreApplication app(argc, argv);
    return RunBenchmarks(argc, argv, PrintSummary);
}
