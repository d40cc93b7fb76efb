// The Tiled bridge on the default world: export, import and render of the full 400 x 400 map,
// beside Tiled's own tmxrasterizer rendering the same export in the same run; and Tiled opening
// and saving the game's map through our extension, beside Tiled opening and saving the TMX.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "SummaryReporter.h"
#include "game/MapFile.h"
#include "platform/RegularFile.h"
#include "tools/tiled/TmxMap.h"

using namespace game;

namespace {

const QString kSource = QStringLiteral(BRAMBLE_SOURCE_DIR);

// Holds the inputs that the benchmarks share. The members are built before the constructor's body
// runs, so the temporary folders already exist when it writes files and asks for
// TiledEnvironment(). Each QTemporaryDir deletes its folder when the fixture is destroyed.
struct Fixture {
    MapGrid world;
    QImage sheet{kSource + "/images/Map_0.bmp"};
    QTemporaryDir dir;
    mapbridge::ExportedMap exported;
    QTemporaryDir tiledConfig;  // Tiled's, with our extension installed
    QTemporaryDir cache;        // where the extension and the map tool hand maps over

    Fixture() {
        ParseMapText(world, platform::ReadRegularFile((kSource + "/map/mapdata.map").toStdString(), kMapReadLimit).bytes);
        // Exported once as CSV: the import, tmxrasterizer and Tiled runs then all start from the
        // same bytes.
        exported = mapbridge::ExportTmx(world, kSource + "/images/Map_0.bmp", kSource + "/images/passability.png",
                                        mapbridge::LayerEncoding::Csv);
        for (const auto& [name, bytes] : {std::pair{mapbridge::kTerrainTileset, exported.terrainTileset},
                                          std::pair{mapbridge::kPassabilityTileset, exported.passabilityTileset},
                                          std::pair{"world.tmx", exported.tmx}}) {
            // The QFile goes out of scope at the end of each pass, which flushes and closes it, so
            // the files are complete before another process opens them.
            QFile file(dir.filePath(name));
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
        }
        // The game's folder the extension opens: map/world.map with images/ beside map/.
        QDir(dir.path()).mkpath("map");
        // A copy, so Tiled is given a file in the temporary folder and not the one in the source
        // tree.
        QFile::copy(kSource + "/map/mapdata.map", dir.filePath("map/world.map"));
        // A link spares copying the images; when the temporary folder is deleted, Qt removes the
        // link itself and does not descend into its target.
        QFile::link(kSource + "/images", dir.filePath("images"));
        QProcess install;
        // The install must see the same configuration and cache folders as the later Tiled runs,
        // or those would look for the extension elsewhere.
        install.setProcessEnvironment(TiledEnvironment());
        install.start(kMapTool, {"tiled-extension", "install"});
        // -1 waits without a time limit, where the default gives up after 30 seconds; BM_Tiled
        // relies on the install having ended.
        install.waitForFinished(-1);
    }

    // Starts from the system's environment so that PATH and the like still hold, then replaces
    // three variables: no display is needed, and the user's own Tiled settings stay out of the
    // runs.
    QProcessEnvironment TiledEnvironment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", tiledConfig.path());
        env.insert("XDG_CACHE_HOME", cache.path());
        return env;
    }

    static inline const QString kMapTool = QStringLiteral(BRAMBLE_BINARY_DIR "/tools/tinybramble-map");
};

// Built on the first call, so after main has made its QCoreApplication, and destroyed at exit.
// Callers fetch it before their timing loop, which keeps the set-up out of the figures. They share
// one world, so a benchmark that changed it would alter the input of those after it.
Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_Export(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(mapbridge::ExportTmx(f.world, "Map_0.bmp", "passability.png",
                                                      mapbridge::LayerEncoding(state.range(0))));
}

void BM_Import(benchmark::State& state) {
    Fixture& f = Shared();
    // The import fills a grid of its own, reused from pass to pass, and leaves the shared world as
    // it was parsed.
    MapGrid grid;
    for (auto _ : state) benchmark::DoNotOptimize(mapbridge::ImportTmx(f.exported.tmx, QFile::encodeName(f.dir.path()).toStdString(), grid));
}

void BM_Render(benchmark::State& state) {
    Fixture& f = Shared();
    // The sheet was loaded with the fixture, so reading the image file is not part of this figure.
    for (auto _ : state) benchmark::DoNotOptimize(mapbridge::RenderTerrain(f.world, f.sheet));
}

// Render and the PNG file's encoding, which tmxrasterizer's figure includes too.
void BM_RenderToPng(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        // A new array for each pass, so every encoding starts from an empty output; it goes to
        // memory, not to disk.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        mapbridge::RenderTerrain(f.world, f.sheet).save(&buffer, "PNG");
        benchmark::DoNotOptimize(png.size());
    }
}

// Tiled's renderer on the same export, a child process of this one.
void BM_Tmxrasterizer(benchmark::State& state) {
    Fixture& f = Shared();
    if (QStandardPaths::findExecutable("tmxrasterizer").isEmpty()) return state.SkipWithError("tmxrasterizer is not installed");
    for (auto _ : state) {
        // A new process each pass: its start, its reading of the TMX and its writing of the PNG
        // all count. The passability layer is hidden so that the terrain alone is drawn, as in
        // RenderTerrain.
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
        process.start("tmxrasterizer", {"--no-smoothing", "--hide-layer", "passability", f.dir.filePath("world.tmx"),
                                        f.dir.filePath("tiled.png")});
        process.waitForFinished(-1);
    }
}

// Tiled converting one file into another on the command line: it opens the first with the format
// its name asks for and saves the second in the format named.
void BM_Tiled(benchmark::State& state, const char* format, const char* from, const char* to) {
    Fixture& f = Shared();
    if (QStandardPaths::findExecutable("tiled").isEmpty()) return state.SkipWithError("Tiled is not installed");
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(f.TiledEnvironment());
        process.start("tiled", {"--export-map", format, f.dir.filePath(from), f.dir.filePath(to)});
        process.waitForFinished(-1);
        // SkipWithError does not leave the loop by itself, hence the return; Tiled's own error
        // output becomes the message.
        if (process.exitCode() != 0) return state.SkipWithError(process.readAllStandardError().constData());
    }
}

// The layer encoding's number becomes part of the benchmark's name, and PrintSummary asks for "/0"
// and "/2": renumbering the enum means changing those names too.
BENCHMARK(BM_Export)->Arg(int(mapbridge::LayerEncoding::Csv))->Arg(int(mapbridge::LayerEncoding::Base64Zlib))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderToPng)->Unit(benchmark::kMillisecond)->Iterations(3);
// The count is fixed because the library by default judges the number of passes largely by this
// process's CPU time, which leaves out the child's work. It also adds "/iterations:3" to the name
// that PrintSummary looks up.
BENCHMARK(BM_Tmxrasterizer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_Tiled, tmx_to_tmx, "tmx", "world.tmx", "out.tmx")->Unit(benchmark::kMillisecond)->Iterations(10);
// Differs from the run above only in the file opened, and the next one differs from it in the
// format and file saved, so each ratio shows the cost of one direction through the extension.
BENCHMARK_CAPTURE(BM_Tiled, map_to_tmx, "tmx", "map/world.map", "out.tmx")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_Tiled, tmx_to_map, "tinybramble", "world.tmx", "map/out.map")->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

void PrintSummary(const SummaryReporter& r) {
    const auto verdict = [](double ms) { return Verdict(ms, 100); };  // well under: below 100 ms
    const double exportCsv = r.time("BM_Export/0"), exportZlib = r.time("BM_Export/2"), import = r.time("BM_Import");
    const double render = r.time("BM_Render"), png = r.time("BM_RenderToPng/iterations:3");
    const double tiled = r.time("BM_Tmxrasterizer/iterations:3");
    std::printf("\nThe full 400 x 400 default world (target: each well under 100 ms):\n");
    std::printf("  export to TMX, CSV layers      %7s ms  %s\n", Shown(exportCsv).c_str(), verdict(exportCsv));
    std::printf("  export to TMX, base64 + zlib   %7s ms  %s\n", Shown(exportZlib).c_str(), verdict(exportZlib));
    std::printf("  import from TMX                %7s ms  %s\n", Shown(import).c_str(), verdict(import));
    std::printf("  render the terrain picture     %7s ms  %s\n", Shown(render).c_str(), verdict(render));
    std::printf("  render and encode it as PNG    %7s ms\n", Shown(png).c_str());
    // Divided by the figure that includes PNG encoding, since tmxrasterizer encodes one too: 300
    // ms against 60 ms would be 5 times ours.
    std::printf("  Tiled's tmxrasterizer, same map to PNG: %s ms (%sx ours with the PNG)\n", Shown(tiled).c_str(),
                Shown(tiled / png).c_str());

    const double peer = r.time("BM_Tiled/tmx_to_tmx/iterations:10");
    const double open = r.time("BM_Tiled/map_to_tmx/iterations:10"), save = r.time("BM_Tiled/tmx_to_map/iterations:10");
    // Judges the ratio and not the milliseconds: 450 ms beside a peer of 300 ms gives 1.5,
    // measured against the limit of 2.
    const auto within = [&](double ms) { return Verdict(ms / peer, 2); };
    std::printf("\nTiled on the command line, the same world (target: within 2x of Tiled with the TMX):\n");
    std::printf("  TMX to TMX (Tiled's own)            %7s ms\n", Shown(peer).c_str());
    std::printf("  opening the .map through ours       %7s ms  %sx  %s\n", Shown(open).c_str(), Shown(open / peer, 2).c_str(),
                within(open));
    std::printf("  saving the .map through ours        %7s ms  %sx  %s\n", Shown(save).c_str(), Shown(save / peer, 2).c_str(),
                within(save));
}

int main(int argc, char** argv) {
    // Must outlive the run, as the fixture and benchmarks start child processes through Qt; the
    // QImage work needs no GUI application.
    QCoreApplication app(argc, argv);
    return RunBenchmarks(argc, argv, PrintSummary);
}
