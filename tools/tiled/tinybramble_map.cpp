// tinybramble-map: the bridge for map makers between the game's map file and Tiled.
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "game/MapFile.h"
#include "platform/Bitmap.h"
#include "platform/GameFolders.h"
#include "platform/RegularFile.h"
#include "tools/tiled/TmxMap.h"
#include "ui/SystemReason.h"

namespace {

constexpr const char* kUsage =
    "usage: tinybramble-map export [--encoding csv|base64|zlib|gzip] MAP TMX\n"
    "       tinybramble-map import TMX MAP\n"
    "       tinybramble-map render MAP PNG\n"
    "       tinybramble-map check MAP\n"
    "\n"
    "export  writes the map as a Tiled map (TMX) with a terrain layer and a passability layer, and\n"
    "        the two tilesets (terrain.tsx, passability.tsx) beside it\n"
    "import  reads a Tiled map saved from such a map back into the game's map file\n"
    "render  draws the map's terrain at 16 pixels a cell into a PNG picture\n"
    "check   reads the map file as the game does and reports what it cannot read as written\n"
    "\n"
    "Every file is written whole or not at all. Exit status: 0 done (check: no problems), 1 the map\n"
    "has problems or was refused, 2 a usage error or a file that cannot be read or written.\n";

constexpr std::size_t kTmxReadLimit = std::size_t(256) << 20;

int Fail(const std::string& message, int status = 2) {
    std::fprintf(stderr, "tinybramble-map: %s\n", message.c_str());
    return status;
}

// --- The tool's words for what the game's files and the TMX reader report ---

std::string Reason(const platform::FileOutcome& file, ui::FileAccess access) {
    switch (file.code) {
        case platform::FileStatus::Missing: return "no such file";
        case platform::FileStatus::NotAFile: return "not a file";
        case platform::FileStatus::Directory: return "a folder";
        case platform::FileStatus::NotAPicture: return "not a BMP picture";
        default: return ui::SystemReason(file.systemError, access).toStdString();
    }
}

std::string CannotRead(const platform::FileOutcome& file) {
    return "cannot read " + file.file + ": " + Reason(file, ui::FileAccess::Reading);
}

std::string CannotWrite(const platform::FileOutcome& file) {
    return "cannot write " + file.file + ": " + Reason(file, ui::FileAccess::Writing);
}

std::string Refusal(const mapbridge::TmxOutcome& refused) {
    using mapbridge::TmxProblem;
    const auto& v = refused.values;
    auto value = [&](std::size_t i) { return i < v.size() ? v[i] : std::string(); };
    const std::string layer = "layer \"" + value(0) + "\"";
    const std::string cell = "the tile at column " + value(1) + ", row " + value(2);
    switch (refused.code) {
        case TmxProblem::None: return {};
        case TmxProblem::NotAMap: return "not a TMX map (no <map> element)";
        case TmxProblem::XmlError: return "the map cannot be read: " + value(0);
        case TmxProblem::Orientation: return "the map is " + value(0) + "; the game's map is orthogonal";
        case TmxProblem::Infinite: return "the map is infinite; the game's map is 400 x 400 cells";
        case TmxProblem::MapSize: return "the map is " + value(0) + " x " + value(1) + " cells; the game's map is 400 x 400";
        case TmxProblem::TileSize:
            return "the map's tiles are " + value(0) + " x " + value(1) + " pixels; the game's are 16 x 16";
        case TmxProblem::TilesetUnreadable: return "cannot read the tileset " + refused.file;
        case TmxProblem::NotATileset: return refused.file + " is not a tileset";
        case TmxProblem::TilesetXmlError: return refused.file + ": " + value(0);
        case TmxProblem::TilesetWithoutPicture:
            return "a tileset without a picture (a collection of images) is not one the game knows";
        case TmxProblem::TerrainTilesetCut:
            return "the tileset for Map_0.bmp is not cut as the game cuts it (16 x 16 tiles, 18 columns)";
        case TmxProblem::LayerInChunks: return layer + " is in chunks (an infinite map)";
        case TmxProblem::LayerEncoding: return layer + " is written as " + value(1) + ", which Tiled does not write";
        case TmxProblem::LayerCompression:
            return layer + " is compressed with " + value(1) + "; save the map with CSV, Base64, zlib or gzip layer data";
        case TmxProblem::LayerUnpack: return layer + ": its " + value(1) + " data cannot be unpacked";
        case TmxProblem::LayerNotWholeTiles: return layer + " does not hold whole tile numbers";
        case TmxProblem::LayerNotTileNumber: return layer + " holds something that is not a tile number";
        case TmxProblem::LayerCellCount: return layer + " holds " + value(1) + " cells instead of 160000";
        case TmxProblem::LayerMissing: return "the map has no tile layer named \"" + value(0) + "\"";
        case TmxProblem::FlippedTile: return layer + ": " + cell + " is flipped or turned, which the game cannot draw";
        case TmxProblem::TileOfNoTileset: return layer + ": " + cell + " is of no tileset";
        case TmxProblem::TileOfOtherTileset:
            return layer + ": " + cell + " is of the tileset for " + value(3) + "; this layer takes tiles of " + value(4) +
                   " only";
    }
    return "refused";
}

// Reads a whole file, as the game reads the map (only a regular file, never waiting).
bool ReadWhole(const std::string& path, std::size_t limit, std::string& bytes, std::string& error) {
    platform::FileContents file = platform::ReadRegularFile(path, limit);
    if (!file.outcome.ok()) {
        error = CannotRead(file.outcome);
        return false;
    }
    bytes = std::move(file.bytes);
    return true;
}

std::string_view Bytes(const QByteArray& bytes) { return {bytes.constData(), std::size_t(bytes.size())}; }

// The map file's cells as the game reads them; null (with the error) when the file cannot be read.
std::unique_ptr<game::MapGrid> ReadMap(const std::string& path, std::string& error) {
    auto grid = std::make_unique<game::MapGrid>();
    if (const platform::FileOutcome read = game::ReadMapFile(*grid, path); !read.ok()) {
        error = CannotRead(read);
        return nullptr;
    }
    return grid;
}

std::string ImagesFolder() {
    return QFileInfo(QString::fromStdString(platform::ChooseImagesFolder(
                         QDir::currentPath().toStdString(), QCoreApplication::applicationDirPath().toStdString())))
        .absoluteFilePath()
        .toStdString();
}

int Export(const std::string& mapPath, const std::string& tmxPath, mapbridge::LayerEncoding encoding) {
    std::string error;
    const auto grid = ReadMap(mapPath, error);
    if (!grid) return Fail(error);

    const QDir tmxFolder = QFileInfo(QString::fromStdString(tmxPath)).absoluteDir();
    const QString images = QString::fromStdString(ImagesFolder());
    const mapbridge::ExportedMap map =
        mapbridge::ExportTmx(*grid, tmxFolder.relativeFilePath(images + "/" + mapbridge::kTerrainImage),
                             tmxFolder.relativeFilePath(images + "/" + mapbridge::kPassabilityImage), encoding);
    if (const platform::FileOutcome written = platform::WriteRegularFiles(
            {{tmxFolder.filePath(mapbridge::kTerrainTileset).toStdString(), Bytes(map.terrainTileset)},
             {tmxFolder.filePath(mapbridge::kPassabilityTileset).toStdString(), Bytes(map.passabilityTileset)},
             {tmxPath, Bytes(map.tmx)}});
        !written.ok())
        return Fail(CannotWrite(written));
    if (map.changedCells > 0)
        std::printf(
            "%d cells cannot be said exactly in TMX and were changed, the first at column %d, row %d: a tile outside "
            "the terrain sheet became an empty cell, a passability other than 0 or 1 became open (as the game "
            "treats both). `tinybramble-map check %s` lists them.\n",
            map.changedCells, map.firstChangedX, map.firstChangedY, mapPath.c_str());
    return 0;
}

int Import(const std::string& tmxPath, const std::string& mapPath) {
    std::string tmx, error;
    if (!ReadWhole(tmxPath, kTmxReadLimit, tmx, error)) return Fail(error);
    game::MapGrid grid;
    const QString folder = QFileInfo(QString::fromStdString(tmxPath)).absolutePath();
    if (const mapbridge::TmxOutcome imported = mapbridge::ImportTmx(QByteArray::fromStdString(tmx), folder, grid);
        !imported.ok())
        return Fail(tmxPath + " is not taken: " + Refusal(imported), 1);
    if (const platform::FileOutcome written = game::WriteMapFile(grid, mapPath); !written.ok())
        return Fail(CannotWrite(written));
    return 0;
}

int Render(const std::string& mapPath, const std::string& pngPath) {
    std::string error;
    const auto grid = ReadMap(mapPath, error);
    if (!grid) return Fail(error);
    const std::string sheetPath = ImagesFolder() + "/" + mapbridge::kTerrainImage;
    QImage sheet;
    if (const platform::FileOutcome loaded = platform::LoadPicture(sheetPath, sheet); !loaded.ok())
        return Fail("the terrain sheet: " + CannotRead(loaded));
    const QImage picture = mapbridge::RenderTerrain(*grid, sheet);
    QByteArray png;
    QBuffer buffer(&png);
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return Fail("cannot make the picture of " + mapPath);
    if (const platform::FileOutcome written =
            platform::WriteRegularFile(pngPath, Bytes(png));
        !written.ok())
        return Fail(CannotWrite(written));
    return 0;
}

int Check(const std::string& mapPath) {
    std::string text, error;
    if (!ReadWhole(mapPath, game::kMapReadLimit, text, error)) return Fail(error);
    const mapbridge::CheckReport report = mapbridge::CheckMapText(text);
    std::printf("%s: %s", mapPath.c_str(), report.text.c_str());
    return report.problems == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        std::fputs(kUsage, args.empty() ? stderr : stdout);
        return args.empty() ? 2 : 0;
    }
    const std::string command = args[0];
    args.erase(args.begin());

    mapbridge::LayerEncoding encoding = mapbridge::LayerEncoding::Csv;
    if (command == "export" && args.size() >= 2 && args[0] == "--encoding") {
        const std::string name = args[1];
        if (name == "csv") encoding = mapbridge::LayerEncoding::Csv;
        else if (name == "base64") encoding = mapbridge::LayerEncoding::Base64;
        else if (name == "zlib") encoding = mapbridge::LayerEncoding::Base64Zlib;
        else if (name == "gzip") encoding = mapbridge::LayerEncoding::Base64Gzip;
        else return Fail("unknown encoding \"" + name + "\"\n" + kUsage);
        args.erase(args.begin(), args.begin() + 2);
    }
    if (command == "export" && args.size() == 2) return Export(args[0], args[1], encoding);
    if (command == "import" && args.size() == 2) return Import(args[0], args[1]);
    if (command == "render" && args.size() == 2) return Render(args[0], args[1]);
    if (command == "check" && args.size() == 1) return Check(args[0]);
    return Fail("unknown command or wrong number of arguments\n" + std::string(kUsage));
}
