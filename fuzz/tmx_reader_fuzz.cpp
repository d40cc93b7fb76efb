// Feeds arbitrary bytes to the TMX reader as a map, beside the two tilesets an export writes: no
// crash, no out-of-bounds access, and, run with a memory limit, no input that outgrows the reader's
// bounds.
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/RegularFile.h"
#include "tools/tiled/TmxMap.h"

namespace {

const char* kTilesets[][2] = {
    {"terrain.tsx",
     "<?xml version=\"1.0\"?>\n<tileset name=\"terrain\" tilewidth=\"16\" tileheight=\"16\" tilecount=\"324\" "
     "columns=\"18\"><image source=\"Map_0.bmp\" width=\"288\" height=\"288\"/></tileset>\n"},
    {"passability.tsx",
     "<?xml version=\"1.0\"?>\n<tileset name=\"passability\" tilewidth=\"16\" tileheight=\"16\" tilecount=\"2\" "
     "columns=\"2\"><image source=\"passability.png\" width=\"32\" height=\"16\"/></tileset>\n"},
};

// A folder holding the tilesets that the seeds' maps name.
const std::string& TilesetFolder() {
    static QTemporaryDir* folder = [] {
        auto* dir = new QTemporaryDir;
        for (const auto& [name, text] : kTilesets)
            if (!platform::WriteRegularFile(QDir(dir->path()).filePath(name).toStdString(), text).ok()) std::abort();
        return dir;
    }();
    static const std::string path = folder->path().toStdString();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static game::MapGrid& grid = *new game::MapGrid;  // kept between inputs: 1.9 MB
    const QByteArray tmx = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    std::vector<std::string> tilesets;
    const mapbridge::TmxOutcome outcome = mapbridge::ImportTmx(tmx, TilesetFolder(), grid, &tilesets);
    // A map is taken only whole: its two layers' cells lie in the game's sheet.
    if (outcome.ok())
        for (const game::MapCell& cell : grid)
            if (cell.tileCol > 18 || cell.tileRow > 18 || cell.tileSheet != 0) std::abort();
    return 0;
}
