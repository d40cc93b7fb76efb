/*
 * Turns the game's map into a Tiled map with its tilesets, draws its terrain as a picture, and
 * reports where a map's text departs from what the game expects. The export first reduces the grid
 * to two lists of gids (Tiled's map-wide tile numbers), one for terrain and one for passability,
 * and then writes each as a layer. The layers and the tileset elements must agree on the first
 * gids, so both take them from the same two constants. The picture and the report do not go
 * through the export, but all three use InSheet to tell which cells have a terrain tile.
 */
#include "tools/tiled/TmxMap.h"

#include <QXmlStreamWriter>
#include <zlib.h>

#include <cstring>
#include <vector>

#include "tools/artwork/PassabilityTiles.h"
#include "tools/artwork/TerrainSheet.h"

namespace mapbridge {

using game::kMapHeight;
using game::kMapWidth;

namespace {

constexpr int kTerrainFirstGid = 1;
// The two tilesets' ranges must not overlap: with N terrain tiles, terrain takes gids 1 to N and
// passability starts at N + 1. Gid 0 means "no tile" in TMX, which is why the first range starts
// at 1.
constexpr int kPassabilityFirstGid = kTerrainFirstGid + kSheetColumns * kSheetRows;

// Columns and rows count from 1 in a cell, so an empty cell (0,0,0) is outside the sheet too.
bool InSheet(const game::MapCell& cell) {
    return cell.tileSheet == 0 && cell.tileCol >= 1 && cell.tileCol <= kSheetColumns && cell.tileRow >= 1 &&
           cell.tileRow <= kSheetRows;
}

// --- Writing ---

QByteArray LittleEndianGids(const std::vector<std::uint32_t>& gids) {
    // TMX wants each gid as four bytes, lowest first. Shifting gives that order on any machine:
    // gid 300 becomes 44, 1, 0, 0.
    QByteArray bytes(qsizetype(gids.size() * 4), '\0');
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    for (std::uint32_t gid : gids) {
        *out++ = static_cast<unsigned char>(gid);
        *out++ = static_cast<unsigned char>(gid >> 8);
        *out++ = static_cast<unsigned char>(gid >> 16);
        *out++ = static_cast<unsigned char>(gid >> 24);
    }
    return bytes;
}

// Packs everything in one call and returns an empty array on failure, which a caller can tell from
// success because even empty input gives a gzip header and trailer.
QByteArray Gzip(const QByteArray& raw) {
    z_stream stream{};
    // 16 + 15: a gzip wrapper around a deflate stream with the largest window.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + 15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    // The bound depends on the stream's settings, so it is asked for after deflateInit2. With that
    // much room a single deflate with Z_FINISH can reach the end; a smaller buffer would need a
    // loop.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(raw.size())) + 32), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.constData()));
    stream.avail_in = uInt(raw.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return result == Z_STREAM_END ? out : QByteArray();
}

// Expects kLayerCells gids, row by row from the top left. The encoding changes only how the data
// element's text is written, never the numbers or their order.
void WriteLayer(QXmlStreamWriter& xml, int id, const char* name, const std::vector<std::uint32_t>& gids,
                LayerEncoding encoding) {
    xml.writeStartElement("layer");
    xml.writeAttribute("id", QString::number(id));
    xml.writeAttribute("name", name);
    xml.writeAttribute("width", QString::number(kMapWidth));
    xml.writeAttribute("height", QString::number(kMapHeight));
    xml.writeStartElement("data");
    if (encoding == LayerEncoding::Csv) {
        xml.writeAttribute("encoding", "csv");
        QByteArray text;
        // Only an estimate: three digits and a comma per cell, plus the line breaks. Longer
        // numbers make the text grow past it.
        text.reserve(kLayerCells * 4 + kMapHeight + 1);
        text += '\n';
        for (int i = 0; i < kLayerCells; ++i) {
            text += QByteArray::number(gids[std::size_t(i)]);
            // The comma also stands at the end of a row, before the line break, because the rows
            // are one continuous list; only the very last cell goes without.
            if (i + 1 < kLayerCells) text += ',';
            if ((i + 1) % kMapWidth == 0) text += '\n';
        }
        xml.writeCharacters(QString::fromLatin1(text));
    } else {
        xml.writeAttribute("encoding", "base64");
        QByteArray raw = LittleEndianGids(gids);
        if (encoding == LayerEncoding::Base64Zlib) {
            xml.writeAttribute("compression", "zlib");
            raw = qCompress(raw).mid(4);  // Qt puts the length before the zlib stream: TMX has none
        } else if (encoding == LayerEncoding::Base64Gzip) {
            xml.writeAttribute("compression", "gzip");
            raw = Gzip(raw);
        }
        xml.writeCharacters("\n   " + QString::fromLatin1(raw.toBase64()) + "\n  ");
    }
    xml.writeEndElement();
    xml.writeEndElement();
}

// A tileset's picture and cut: what its element holds whether it stands in a file of its own or in
// the map.
struct TilesetShape {
    const char* name;
    int columns;
    int count;
    // Written into the element as given, so a relative path must suit the place where that file is
    // saved.
    QString imagePath;
    int imageWidth;
    int imageHeight;
    bool terrainSets = false;  // the terrain rules' edge sets go with it, as Tiled's corner sets
};

// The picture's size is worked out from the sheet's columns and rows, not read from the image, so
// the image must have exactly that layout.
TilesetShape TerrainTileset(const QString& imagePath) {
    return {"terrain", kSheetColumns, kSheetColumns * kSheetRows, imagePath, kSheetColumns * kTile, kSheetRows * kTile, true};
}

// Two tiles side by side; the export places only the one at art::kPassabilityBlocked. The terrain
// sets stay off by the field's default.
TilesetShape PassabilityTileset(const QString& imagePath) { return {"passability", 2, 2, imagePath, 2 * kTile, kTile}; }

// A terrain's name and colour in Tiled's terrain sets.
struct TerrainLook {
    const char* name;
    const char* colour;
};
TerrainLook LookOf(game::Terrain t) {
    switch (t) {
        case game::Terrain::Grass: return {"grass", "#5aa84c"};
        case game::Terrain::Sand: return {"sand", "#e8d496"};
        case game::Terrain::Dirt: return {"dirt", "#aa7c4e"};
        case game::Terrain::Cobble: return {"cobble", "#a8a69e"};
        case game::Terrain::Forest: return {"forest", "#1f5a2c"};
        case game::Terrain::Water: return {"water", "#4896d4"};
        case game::Terrain::Deep: return {"deep water", "#2c62aa"};
    }
    // Reached only by a value outside the enum, which then passes for grass.
    return {"grass", "#5aa84c"};
}

// Ids within a tileset count from 0 while sheet tiles count from 1: column 1, row 2 has id
// kSheetColumns. The first gid is not in it, so the id holds for a tileset file as well as an
// embedded one.
int TileId(game::SheetTile t) { return (t.row - 1) * kSheetColumns + t.col - 1; }

// The terrain rules' edge sets as Tiled's corner sets: each set's two terrains (the outer one
// colour 1, the inner one colour 2) and every tile of its block with the terrains at its corners,
// with the outer and inner terrains' plain tiles, so Tiled's terrain brush paints what the game's
// does without any set-up.
void WriteTerrainSets(QXmlStreamWriter& xml) {
    xml.writeStartElement("wangsets");
    for (const game::EdgeSet& set : game::kEdgeSets) {
        const game::SheetTile outerPlain = game::TerrainCell(game::Whole(set.outer)).tile;
        const game::SheetTile innerPlain = game::TerrainCell(game::Whole(set.inner)).tile;
        xml.writeStartElement("wangset");
        // The inner terrain is named first: inner water with outer sand would read "water on
        // sand".
        xml.writeAttribute("name", QString("%1 on %2").arg(LookOf(set.inner).name, LookOf(set.outer).name));
        xml.writeAttribute("type", "corner");
        // Mask 15 has all four corners inner; that tile is the set's icon in Tiled.
        xml.writeAttribute("tile", QString::number(TileId(set.forMask(15))));
        // Tiled numbers the colours by their order here, from 1. The outer terrain must come
        // first, or the 1 and 2 in the wangids below would change places.
        for (const auto& [terrain, plain] : {std::pair{set.outer, outerPlain}, std::pair{set.inner, innerPlain}}) {
            xml.writeEmptyElement("wangcolor");
            xml.writeAttribute("name", LookOf(terrain).name);
            xml.writeAttribute("color", LookOf(terrain).colour);
            xml.writeAttribute("tile", QString::number(TileId(plain)));
            xml.writeAttribute("probability", "1");
        }
        // Tiled's corner ids run clockwise from the top: the corners at 1 (top right), 3, 5 and 7.
        const auto writeTile = [&](game::SheetTile tile, int mask) {
            // A bit set in the mask means the inner terrain at that corner. The mask kNE alone
            // gives "0,2,0,1,0,1,0,1"; the zeros are the edges, which a corner set leaves unused.
            const auto colour = [&](int bit) { return (mask & bit) ? 2 : 1; };
            xml.writeEmptyElement("wangtile");
            xml.writeAttribute("tileid", QString::number(TileId(tile)));
            xml.writeAttribute("wangid", QString("0,%1,0,%2,0,%3,0,%4")
                                             .arg(colour(game::kNE))
                                             .arg(colour(game::kSE))
                                             .arg(colour(game::kSW))
                                             .arg(colour(game::kNW)));
        };
        // The set's block is asked only for masks 1 to 15; with no inner corner, the outer
        // terrain's plain tile stands in for mask 0.
        writeTile(outerPlain, 0);
        for (int mask = 1; mask < 16; ++mask) writeTile(set.forMask(mask), mask);
        // Where the block's full tile is the plain tile itself, it has been written by the loop
        // already, and a second entry would list one tile twice.
        if (!(innerPlain == set.forMask(15))) writeTile(innerPlain, 15);
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// The tileset's element: a file's (with its version) when firstGid is 0, else a map's own.
void WriteTileset(QXmlStreamWriter& xml, const TilesetShape& tileset, int firstGid = 0) {
    xml.writeStartElement("tileset");
    // 0 can serve as the mark for a file because a tileset's first gid in a map is at least 1.
    if (firstGid == 0)
        xml.writeAttribute("version", "1.8");
    else
        xml.writeAttribute("firstgid", QString::number(firstGid));
    xml.writeAttribute("name", tileset.name);
    xml.writeAttribute("tilewidth", QString::number(kTile));
    xml.writeAttribute("tileheight", QString::number(kTile));
    xml.writeAttribute("tilecount", QString::number(tileset.count));
    xml.writeAttribute("columns", QString::number(tileset.columns));
    xml.writeStartElement("image");
    xml.writeAttribute("source", tileset.imagePath);
    xml.writeAttribute("width", QString::number(tileset.imageWidth));
    xml.writeAttribute("height", QString::number(tileset.imageHeight));
    xml.writeEndElement();
    if (tileset.terrainSets) WriteTerrainSets(xml);
    xml.writeEndElement();
}

// Leaves firstGid at 0, so the file carries no gid: the map that refers to it assigns one.
QByteArray TilesetFile(const TilesetShape& tileset) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    WriteTileset(xml, tileset);
    xml.writeEndDocument();
    return bytes;
}

// Counts every call but keeps the place of the first. The export goes through the grid row by row,
// so that is the topmost such cell, and the leftmost in its row.
void Note(UnsaidCells& cells, int x, int y) {
    if (cells.count++ == 0) {
        cells.firstX = x;
        cells.firstY = y;
    }
}

}  // namespace

// Refuses no cell: what the two layers cannot hold is left out or simplified, and counted in the
// result so that the caller can tell the user. The two tileset documents stay empty when the
// tilesets are embedded.
ExportedMap ExportTmx(const game::MapGrid& grid, const QString& terrainImagePath, const QString& passabilityImagePath,
                      LayerEncoding encoding, TilesetPlacement placement) {
    ExportedMap out;
    std::vector<std::uint32_t> terrain(kLayerCells), passability(kLayerCells);
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x) {
            const game::MapCell& cell = grid.at(x, y);
            const std::size_t i = std::size_t(y) * kMapWidth + std::size_t(x);
            const bool inSheet = InSheet(cell);
            // Column 3 of row 2 gives 1 + kSheetColumns + 2. A cell outside the sheet gets 0 and
            // so loses its numbers; the note below records that.
            terrain[i] = inSheet ? std::uint32_t(kTerrainFirstGid + (cell.tileRow - 1) * kSheetColumns + cell.tileCol - 1) : 0;
            // Only blocked cells get a tile; open ones stay empty in this layer.
            passability[i] = game::IsBlocked(cell) ? std::uint32_t(kPassabilityFirstGid + art::kPassabilityBlocked) : 0;
            // An empty cell comes back as nothing at all (0,0,0): that one is said exactly.
            if (!inSheet && (cell.tileSheet != 0 || cell.tileCol != 0 || cell.tileRow != 0)) Note(out.tilesOutsideSheet, x, y);
            // The layer can say only "tile" or "no tile", so a value such as 2 cannot be told from
            // 0 or 1 afterwards.
            if (cell.blocked != 0 && cell.blocked != 1) Note(out.otherPassability, x, y);
        }

    QXmlStreamWriter xml(&out.tmx);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeStartElement("map");
    xml.writeAttribute("version", "1.8");
    xml.writeAttribute("orientation", "orthogonal");
    xml.writeAttribute("renderorder", "right-down");
    xml.writeAttribute("width", QString::number(kMapWidth));
    xml.writeAttribute("height", QString::number(kMapHeight));
    xml.writeAttribute("tilewidth", QString::number(kTile));
    xml.writeAttribute("tileheight", QString::number(kTile));
    xml.writeAttribute("infinite", "0");
    // The next free ids: the layers below use 1 and 2, and there are no objects. Another layer
    // means raising this number.
    xml.writeAttribute("nextlayerid", "3");
    xml.writeAttribute("nextobjectid", "1");
    const TilesetShape terrainTileset = TerrainTileset(terrainImagePath);
    const TilesetShape passabilityTileset = PassabilityTileset(passabilityImagePath);
    if (placement == TilesetPlacement::Embedded) {
        WriteTileset(xml, terrainTileset, kTerrainFirstGid);
        WriteTileset(xml, passabilityTileset, kPassabilityFirstGid);
    } else {
        // The map holds only these names, so Tiled finds the tilesets only if the returned
        // documents are saved under them, beside the map.
        for (const auto& [firstGid, source] : {std::pair{kTerrainFirstGid, kTerrainTileset},
                                               std::pair{kPassabilityFirstGid, kPassabilityTileset}}) {
            xml.writeEmptyElement("tileset");
            xml.writeAttribute("firstgid", QString::number(firstGid));
            xml.writeAttribute("source", source);
        }
    }
    // Tiled draws layers in file order, so passability comes second to lie over the terrain.
    WriteLayer(xml, 1, kTerrainLayer, terrain, encoding);
    WriteLayer(xml, 2, kPassabilityLayer, passability, encoding);
    xml.writeEndElement();
    xml.writeEndDocument();

    if (placement == TilesetPlacement::Files) {
        out.terrainTileset = TilesetFile(terrainTileset);
        out.passabilityTileset = TilesetFile(passabilityTileset);
    }
    return out;
}

QImage RenderTerrain(const game::MapGrid& grid, const QImage& terrainSheet) {
    // Both pictures use four bytes a pixel, which lets whole tile rows be copied without
    // converting each pixel.
    const QImage sheet = terrainSheet.convertToFormat(QImage::Format_ARGB32);
    QImage out(kMapWidth * kTile, kMapHeight * kTile, QImage::Format_ARGB32);
    // A picture this large may fail to be allocated; the caller then gets the null image.
    if (out.isNull()) return out;
    // The picture given may be smaller than the full sheet. Only whole tiles count, and cells
    // whose tile lies beyond them stay transparent; a null sheet gives 0 columns and so an
    // entirely transparent map.
    const int sheetColumns = sheet.width() / kTile, sheetRows = sheet.height() / kTile;
    constexpr std::size_t kTileRowBytes = kTile * 4;
    // Each pixel is written once: a tile's row, or transparency where the sheet has no tile.
    for (int y = 0; y < kMapHeight; ++y)
        for (int j = 0; j < kTile; ++j) {
            uchar* line = out.scanLine(y * kTile + j);
            for (int x = 0; x < kMapWidth; ++x) {
                const game::MapCell& cell = grid.at(x, y);
                uchar* to = line + std::size_t(x) * kTileRowBytes;
                if (!InSheet(cell) || cell.tileCol > sheetColumns || cell.tileRow > sheetRows) {
                    std::memset(to, 0, kTileRowBytes);
                    continue;
                }
                // From counting at 1 to pixels: column 3, row 2 starts at x = 2 * kTile, y =
                // kTile. Row j of the tile is then copied.
                const int sx = (cell.tileCol - 1) * kTile, sy = (cell.tileRow - 1) * kTile;
                std::memcpy(to, sheet.constScanLine(sy + j) + std::size_t(sx) * 4, kTileRowBytes);
            }
        }
    return out;
}

// Reads the text with the game's own scanner into a grid used only here, then reports on both the
// shape of the lines and the values in the cells.
CheckReport CheckMapText(std::string_view text) {
    game::MapGrid grid;
    const game::MapTextShape shape = game::ScanMapText(grid, text);

    CheckReport report;
    // Adds up occurrences, not kinds: 3 short rows and 2 odd passability values make 5 problems in
    // two lines of text. A count of 0 adds no line.
    auto problem = [&](int count, const std::string& what, const std::string& first) {
        if (count == 0) return;
        report.problems += count;
        report.text += "  " + what + ": " + std::to_string(count) + (first.empty() ? "" : " (the first " + first + ")") + "\n";
    };
    // Rows and columns are reported as the grid counts them, from 0.
    auto row = [](int y) { return "row " + std::to_string(y); };
    auto cell = [](int x, int y) { return "at column " + std::to_string(x) + ", row " + std::to_string(y); };

    int shortRows = 0, longRows = 0, partial = 0, cut = 0, firstShort = -1, firstLong = -1, firstPartial = -1, firstCut = -1;
    int outside = 0, oddBlocked = 0;
    std::string firstOutside, firstOdd;
    // Rows that were never read are left out here and counted once each as missing below, not as
    // short rows or bad tiles.
    for (int y = 0; y < shape.rowsRead; ++y) {
        const game::MapTextShape::Row& r = shape.rows[std::size_t(y)];
        // The count goes up only when the first condition holds, and its old value is 0 only the
        // first time, so one line both counts and remembers the first. The tests below work the
        // same way.
        if (r.groups < kMapWidth && shortRows++ == 0) firstShort = y;
        if (r.groups > kMapWidth && longRows++ == 0) firstLong = y;
        if (r.partialGroup && partial++ == 0) firstPartial = y;
        if (r.cut && cut++ == 0) firstCut = y;
        // Stops at the groups the row really has, so a short row's absent cells are not reported
        // as bad tiles, and at the map's width, so a long row does not read past the grid.
        for (int x = 0; x < std::min(r.groups, kMapWidth); ++x) {
            const game::MapCell& c = grid.at(x, y);
            // Stricter than the export's note: an empty cell (0,0,0) is counted here, since it has
            // no tile to show.
            if (!InSheet(c) && outside++ == 0)
                firstOutside = cell(x, y) + ": " + std::to_string(c.tileSheet) + "," + std::to_string(c.tileCol) + "," +
                               std::to_string(c.tileRow);
            if (c.blocked != 0 && c.blocked != 1 && oddBlocked++ == 0)
                firstOdd = cell(x, y) + ": " + std::to_string(c.blocked);
        }
    }
    // With 398 of 400 rows read, this adds 2 problems.
    problem(kMapHeight - shape.rowsRead, "rows missing (the file ends after " + std::to_string(shape.rowsRead) + ")", "");
    problem(shortRows, "rows with fewer than 400 groups", firstShort < 0 ? "" : row(firstShort));
    problem(longRows, "rows with more than 400 groups (the rest is not read)", firstLong < 0 ? "" : row(firstLong));
    problem(partial, "rows ending in a group of fewer than four numbers", firstPartial < 0 ? "" : row(firstPartial));
    problem(cut, "lines longer than 16383 characters (cut there; nothing after is read)", firstCut < 0 ? "" : row(firstCut));
    problem(outside, "tiles outside the terrain sheet (the game shows black)", firstOutside);
    problem(oddBlocked, "passability values other than 0 and 1 (the game lets walkers in)", firstOdd);
    problem(shape.unterminatedLastLine ? 1 : 0, "last line without a line break (the game does not read it)", "");
    // The headline needs the total, so it is put in front after every check has added its line.
    report.text = (report.problems == 0 ? "no problems: the game reads every cell as written\n"
                                        : std::to_string(report.problems) + " problems:\n") +
                  report.text;
    return report;
}

}  // namespace mapbridge
