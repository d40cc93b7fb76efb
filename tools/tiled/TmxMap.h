#pragma once
// The bridge between the game's map file and Tiled's TMX maps: a terrain tile layer on a tileset for
// the terrain sheet, and a passability layer on a two-tile tileset of our own.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "game/MapFile.h"
#include "platform/Outcome.h"
#include "tools/artwork/TerrainSheet.h"

namespace mapbridge {

inline constexpr int kLayerCells = game::kMapWidth * game::kMapHeight;  // each layer's, row by row
// The terrain sheet as the game cuts it: the tileset the terrain layer takes must be cut the same.
inline constexpr int kTile = art::kTileSize;
inline constexpr int kSheetColumns = art::kTerrainColumns;
inline constexpr int kSheetRows = art::kTerrainRows;
inline constexpr char kTerrainLayer[] = "terrain";
inline constexpr char kPassabilityLayer[] = "passability";
inline constexpr char kTerrainImage[] = "Map_0.bmp";          // matched by file name on import
inline constexpr char kPassabilityImage[] = "passability.png";
inline constexpr char kTerrainTileset[] = "terrain.tsx";       // written beside the map
inline constexpr char kPassabilityTileset[] = "passability.tsx";

// How the layers' tiles are written: the ways Tiled writes them.
enum class LayerEncoding { Csv, Base64, Base64Zlib, Base64Gzip };

// Where the two tilesets go: files of their own beside the map, or inside the map itself.
enum class TilesetPlacement { Files, Embedded };

// Cells of one kind that TMX cannot say exactly: how many, and the first of them, row by row.
struct UnsaidCells {
    int count = 0;
    int firstX = -1;
    int firstY = -1;
};

// A map in TMX and its two tilesets (empty when embedded), with what could not be said exactly:
// those cells come back otherwise from the map's TMX.
struct ExportedMap {
    QByteArray tmx;
    QByteArray terrainTileset;
    QByteArray passabilityTileset;
    UnsaidCells tilesOutsideSheet;  // neither a tile of the sheet nor nothing at all (0,0,0)
    UnsaidCells otherPassability;   // passability other than 0 and 1
    int unsaidCells() const { return tilesOutsideSheet.count + otherPassability.count; }
};

// The grid as a TMX map. The tilesets point at their pictures by the paths given (relative to the
// folder the map is written to). A tile outside the terrain sheet becomes an empty cell (as the
// game shows nothing of the sheet there); a passability other than 0 or 1 becomes open, as the
// game treats it.
ExportedMap ExportTmx(const game::MapGrid& grid, const QString& terrainImagePath, const QString& passabilityImagePath,
                      LayerEncoding encoding, TilesetPlacement tilesets = TilesetPlacement::Files);

// What a TMX map (or a tileset it names) may be at most: larger or deeper ones are refused before
// they can cost memory or time. A 400 x 400 map's two layers take at most 4 MB in CSV.
constexpr std::size_t kTmxSizeLimit = std::size_t(32) << 20;
constexpr int kTmxDepthLimit = 64;        // elements inside elements
constexpr int kTmxAttributeLimit = 256;   // attributes of one element
// All the tileset files a map names, read once each, may be this large together; a map may name
// this many tilesets (of files or its own).
constexpr std::size_t kTilesetFilesLimit = kTmxSizeLimit;
constexpr int kTilesetCountLimit = 65536;

// Why a TMX map is refused; the outcome's file (empty: the map itself) and values name what the
// words need, in order. Names from the file are quoted by their beginning only.
enum class TmxProblem {
    None,
    TooLarge,              // values: the limit in MB
    NotUtf8,               // another encoding than UTF-8 (Tiled writes UTF-8)
    Declaration,           // a document type declaration (and so entities); values: line
    TooDeep,               // values: line
    TooManyAttributes,     // values: line
    NotAMap,               // no <map> element
    XmlError,              // values: the reader's message, line
    Orientation,           // values: the map's orientation
    Infinite,
    MapSize,               // values: width, height
    TileSize,              // values: tile width, tile height
    TilesetMissing,        // file: the tileset
    TilesetNotAFile,       // file: the tileset (a folder, pipe, device or socket stands there)
    TilesetUnreadable,     // file: the tileset; systemError: why
    NotATileset,           // file: the tileset
    TilesetWithoutPicture,
    TilesetFilesTooLarge,  // values: the limit in MB
    TooManyTilesets,       // values: the limit
    TerrainTilesetCut,     // the terrain tileset is not cut as the game cuts its sheet
    LayerInChunks,         // values: layer
    LayerEncoding,         // values: layer, encoding
    LayerCompression,      // values: layer, compression
    LayerUnpack,           // values: layer, compression
    LayerNotWholeTiles,    // values: layer
    LayerNotTileNumber,    // values: layer
    LayerCellCount,        // values: layer, cells
    LayerTooLarge,         // values: layer
    LayerMissing,          // values: layer
    LayerTwice,            // values: layer
    FlippedTile,           // values: layer, column, row
    TileOfNoTileset,       // values: layer, column, row
    TileOfOtherTileset,    // values: layer, column, row, the tile's picture, the layer's picture
    TileOutsidePicture,    // values: layer, column, row
};
using TmxOutcome = platform::Outcome<TmxProblem>;

// Reads a TMX map as Tiled writes it into the grid (every cell's tile and passability; objects stay
// as they are); a refused map leaves the grid as it was. Tilesets may be external (read from
// tmxFolder, regular files only) or embedded, with any first gid, and are told apart by their
// pictures' file names. A map is refused for another size, tile size or orientation, a layer
// missing or given twice, a tile of an unknown tileset or beyond the game's picture, a flipped tile
// (the game cannot draw one), an encoding or compression Tiled's readers would not expect, and
// anything past the bounds above. tmxFolder is the system's name of the map's folder (bytes).
// The external tilesets it read are added to tilesetsRead when given.
TmxOutcome ImportTmx(const QByteArray& tmx, const std::string& tmxFolder, game::MapGrid& grid,
                     std::vector<std::string>* tilesetsRead = nullptr);

// The terrain at 16 pixels a cell, each tile as the palette shows it; cells whose tile lies outside
// the sheet are left transparent.
QImage RenderTerrain(const game::MapGrid& grid, const QImage& terrainSheet);

// What the game's reader makes of a map file's text, problem by problem with counts; the text and
// the number of problems found.
struct CheckReport {
    std::string text;
    int problems = 0;
};
CheckReport CheckMapText(std::string_view text);

}  // namespace mapbridge
