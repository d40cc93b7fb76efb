// tinybramble-map: the bridge for map makers between the game's map file and Tiled.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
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

struct Grid {
    game::MapGrid cells;
    Grid() {
        for (auto& column : cells)
            for (auto& cell : column) cell = game::kDefaultCell;
    }
};

int Fail(const std::string& message, int status = 2) {
    std::fprintf(stderr, "tinybramble-map: %s\n", message.c_str());
    return status;
}

std::string Reason(const platform::FileContents& file) {
    switch (file.status) {
        case platform::FileStatus::Missing: return "no such file";
        case platform::FileStatus::NotAFile: return "not a file";
        case platform::FileStatus::Directory: return "a folder";
        default: return std::strerror(file.error);
    }
}

// Reads a whole file, as the game reads the map (only a regular file, never waiting).
bool ReadWhole(const std::string& path, std::size_t limit, std::string& bytes, std::string& error) {
    platform::FileContents file = platform::ReadRegularFile(path, limit);
    if (file.status != platform::FileStatus::Read) {
        error = "cannot read " + path + ": " + Reason(file);
        return false;
    }
    bytes = std::move(file.bytes);
    return true;
}

// Writes several files, each whole: nothing is committed unless every one was written.
bool WriteAll(const std::vector<std::pair<QString, QByteArray>>& files, std::string& error) {
    std::vector<std::unique_ptr<QSaveFile>> out;
    for (const auto& [path, bytes] : files) {
        auto file = std::make_unique<QSaveFile>(path);
        if (!file->open(QIODevice::WriteOnly) || file->write(bytes) != bytes.size()) {
            error = "cannot write " + path.toStdString() + ": " + file->errorString().toStdString();
            return false;
        }
        out.push_back(std::move(file));
    }
    for (auto& file : out)
        if (!file->commit()) {
            error = "cannot write " + file->fileName().toStdString() + ": " + file->errorString().toStdString();
            return false;
        }
    return true;
}

// The map file's cells as the game reads them; null (with the error) when the file cannot be read.
std::unique_ptr<Grid> ReadMap(const std::string& path, std::string& error) {
    std::string text;
    if (!ReadWhole(path, game::kMapReadLimit, text, error)) return nullptr;
    auto grid = std::make_unique<Grid>();
    game::ParseMapText(grid->cells, text);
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
        mapbridge::ExportTmx(grid->cells, tmxFolder.relativeFilePath(images + "/" + mapbridge::kTerrainImage),
                             tmxFolder.relativeFilePath(images + "/" + mapbridge::kPassabilityImage), encoding);
    if (!WriteAll({{tmxFolder.filePath(mapbridge::kTerrainTileset), map.terrainTileset},
                   {tmxFolder.filePath(mapbridge::kPassabilityTileset), map.passabilityTileset},
                   {QString::fromStdString(tmxPath), map.tmx}},
                  error))
        return Fail(error);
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
    const auto grid = std::make_unique<Grid>();
    const QString folder = QFileInfo(QString::fromStdString(tmxPath)).absolutePath();
    if (const std::string refusal = mapbridge::ImportTmx(QByteArray::fromStdString(tmx), folder, grid->cells);
        !refusal.empty())
        return Fail(tmxPath + " is not taken: " + refusal, 1);
    const QByteArray text = QByteArray::fromStdString(game::FormatMapText(grid->cells));
    if (!WriteAll({{QString::fromStdString(mapPath), text}}, error)) return Fail(error);
    return 0;
}

int Render(const std::string& mapPath, const std::string& pngPath) {
    std::string error;
    const auto grid = ReadMap(mapPath, error);
    if (!grid) return Fail(error);
    const std::string sheetPath = ImagesFolder() + "/" + mapbridge::kTerrainImage;
    const QImage sheet = platform::LoadPicture(sheetPath);
    if (sheet.isNull()) return Fail("cannot read the terrain sheet " + sheetPath);
    const QImage picture = mapbridge::RenderTerrain(grid->cells, sheet);
    QSaveFile file(QString::fromStdString(pngPath));
    if (picture.isNull() || !file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG") || !file.commit())
        return Fail("cannot write " + pngPath + ": " + file.errorString().toStdString());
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
