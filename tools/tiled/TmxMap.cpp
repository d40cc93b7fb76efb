#include "tools/tiled/TmxMap.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <zlib.h>

#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "tools/PassabilityTiles.h"
#include "tools/TerrainSheet.h"

namespace mapbridge {

using game::kMapHeight;
using game::kMapWidth;

namespace {

constexpr int kTile = art::kTileSize;
constexpr int kSheetColumns = art::kTerrainColumns;
constexpr int kSheetRows = art::kTerrainRows;
constexpr int kCells = kMapWidth * kMapHeight;
constexpr std::uint32_t kFlipFlags = 0xF0000000u;  // horizontal, vertical, diagonal, hexagonal turn
constexpr int kTerrainFirstGid = 1;
constexpr int kPassabilityFirstGid = kTerrainFirstGid + kSheetColumns * kSheetRows;

bool InSheet(const game::MapCell& cell) {
    return cell.tileSheet == 0 && cell.tileCol >= 1 && cell.tileCol <= kSheetColumns && cell.tileRow >= 1 &&
           cell.tileRow <= kSheetRows;
}

// --- Writing ---

QByteArray LittleEndianGids(const std::vector<std::uint32_t>& gids) {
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

QByteArray Gzip(const QByteArray& raw) {
    z_stream stream{};
    // 16 + 15: a gzip wrapper around a deflate stream with the largest window.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + 15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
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
        text.reserve(kCells * 4 + kMapHeight + 1);
        text += '\n';
        for (int i = 0; i < kCells; ++i) {
            text += QByteArray::number(gids[std::size_t(i)]);
            if (i + 1 < kCells) text += ',';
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

QByteArray TilesetXml(const char* name, int columns, int count, const QString& imagePath, int imageWidth,
                      int imageHeight) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeStartElement("tileset");
    xml.writeAttribute("version", "1.8");
    xml.writeAttribute("name", name);
    xml.writeAttribute("tilewidth", QString::number(kTile));
    xml.writeAttribute("tileheight", QString::number(kTile));
    xml.writeAttribute("tilecount", QString::number(count));
    xml.writeAttribute("columns", QString::number(columns));
    xml.writeStartElement("image");
    xml.writeAttribute("source", imagePath);
    xml.writeAttribute("width", QString::number(imageWidth));
    xml.writeAttribute("height", QString::number(imageHeight));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

// --- Reading ---

struct Tileset {
    int firstGid = 0;
    int tileCount = 0;
    int columns = 0;
    int tileWidth = 0;
    QString image;  // the picture's file name
};

struct Layer {
    std::vector<std::uint32_t> gids;
};

TmxOutcome Refuse(TmxProblem problem, std::vector<std::string> values = {}) { return {problem, {}, 0, std::move(values)}; }

std::string Text(QStringView text) { return text.toString().toStdString(); }

// Reads the <tileset> element the reader stands on (its attributes given) into `tileset`.
TmxOutcome ReadTilesetElement(QXmlStreamReader& xml, Tileset& tileset) {
    const auto attributes = xml.attributes();
    tileset.tileCount = attributes.value("tilecount").toInt();
    tileset.columns = attributes.value("columns").toInt();
    tileset.tileWidth = attributes.value("tilewidth").toInt();
    while (xml.readNextStartElement()) {
        if (xml.name() == u"image") tileset.image = QFileInfo(xml.attributes().value("source").toString()).fileName();
        xml.skipCurrentElement();
    }
    if (tileset.image.isEmpty()) return Refuse(TmxProblem::TilesetWithoutPicture);
    return {};
}

TmxOutcome ReadExternalTileset(const QString& path, Tileset& tileset) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {TmxProblem::TilesetUnreadable, path.toStdString(), 0, {}};
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != u"tileset") return {TmxProblem::NotATileset, path.toStdString(), 0, {}};
    TmxOutcome read = ReadTilesetElement(xml, tileset);
    if (read.ok() && xml.hasError()) return {TmxProblem::TilesetXmlError, path.toStdString(), 0, {Text(xml.errorString())}};
    return read;
}

std::optional<QByteArray> Inflate(const QByteArray& packed, const QString& compression) {
    constexpr qsizetype kRawSize = qsizetype(kCells) * 4;
    if (compression.isEmpty()) return packed;
    if (compression == u"zlib") {
        // qUncompress wants the expected length in four big-endian bytes before the zlib stream.
        QByteArray framed(4, '\0');
        framed[0] = char((kRawSize >> 24) & 0xFF);
        framed[1] = char((kRawSize >> 16) & 0xFF);
        framed[2] = char((kRawSize >> 8) & 0xFF);
        framed[3] = char(kRawSize & 0xFF);
        framed += packed;
        QByteArray raw = qUncompress(framed);
        if (raw.isEmpty()) return std::nullopt;
        return raw;
    }
    if (compression == u"gzip") {
        QByteArray raw(kRawSize + 1, '\0');
        z_stream stream{};
        if (inflateInit2(&stream, 16 + 15) != Z_OK) return std::nullopt;
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
        stream.avail_in = uInt(packed.size());
        stream.next_out = reinterpret_cast<Bytef*>(raw.data());
        stream.avail_out = uInt(raw.size());
        const int result = inflate(&stream, Z_FINISH);
        raw.resize(qsizetype(stream.total_out));
        inflateEnd(&stream);
        if (result != Z_STREAM_END) return std::nullopt;
        return raw;
    }
    return std::nullopt;
}

// Reads the <data> element the reader stands on into layer.gids.
TmxOutcome ReadData(QXmlStreamReader& xml, const QString& layerName, Layer& layer) {
    const QString encoding = xml.attributes().value("encoding").toString();
    const QString compression = xml.attributes().value("compression").toString();
    const std::string name = layerName.toStdString();
    layer.gids.clear();
    layer.gids.reserve(kCells);
    if (encoding.isEmpty()) {  // one <tile> element per cell
        while (xml.readNextStartElement()) {
            if (xml.name() == u"chunk") return Refuse(TmxProblem::LayerInChunks, {name});
            if (xml.name() == u"tile") layer.gids.push_back(xml.attributes().value("gid").toUInt());
            xml.skipCurrentElement();
        }
    } else if (encoding == u"csv") {
        const QByteArray text = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).toLatin1();
        const char* p = text.constData();
        const char* const end = p + text.size();
        while (p < end) {
            while (p < end && (*p == ',' || *p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
            if (p == end) break;
            std::uint64_t value = 0;
            const char* digits = p;
            while (p < end && *p >= '0' && *p <= '9') value = value * 10 + std::uint64_t(*p++ - '0');
            if (p == digits || value > 0xFFFFFFFFu) return Refuse(TmxProblem::LayerNotTileNumber, {name});
            layer.gids.push_back(std::uint32_t(value));
        }
    } else if (encoding == u"base64") {
        if (!compression.isEmpty() && compression != u"zlib" && compression != u"gzip")
            return Refuse(TmxProblem::LayerCompression, {name, compression.toStdString()});
        const QByteArray packed = QByteArray::fromBase64(xml.readElementText().trimmed().toLatin1());
        const std::optional<QByteArray> raw = Inflate(packed, compression);
        if (!raw) return Refuse(TmxProblem::LayerUnpack, {name, compression.toStdString()});
        if (raw->size() % 4 != 0) return Refuse(TmxProblem::LayerNotWholeTiles, {name});
        const auto* bytes = reinterpret_cast<const unsigned char*>(raw->constData());
        for (qsizetype i = 0; i + 3 < raw->size(); i += 4)
            layer.gids.push_back(std::uint32_t(bytes[i]) | std::uint32_t(bytes[i + 1]) << 8 |
                                 std::uint32_t(bytes[i + 2]) << 16 | std::uint32_t(bytes[i + 3]) << 24);
    } else {
        return Refuse(TmxProblem::LayerEncoding, {name, encoding.toStdString()});
    }
    if (int(layer.gids.size()) != kCells) return Refuse(TmxProblem::LayerCellCount, {name, std::to_string(layer.gids.size())});
    return {};
}

// The tileset a gid belongs to: the one with the greatest first gid not above it, if the gid
// lies within its tiles.
const Tileset* TilesetOf(const std::vector<Tileset>& tilesets, std::uint32_t gid) {
    const Tileset* best = nullptr;
    for (const Tileset& t : tilesets)
        if (std::uint32_t(t.firstGid) <= gid && (!best || t.firstGid > best->firstGid)) best = &t;
    if (best && gid - std::uint32_t(best->firstGid) < std::uint32_t(best->tileCount)) return best;
    return nullptr;
}

}  // namespace

ExportedMap ExportTmx(const game::MapGrid& grid, const QString& terrainImagePath, const QString& passabilityImagePath,
                      LayerEncoding encoding) {
    ExportedMap out;
    std::vector<std::uint32_t> terrain(kCells), passability(kCells);
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x) {
            const game::MapCell& cell = grid.at(x, y);
            const std::size_t i = std::size_t(y) * kMapWidth + std::size_t(x);
            const bool inSheet = InSheet(cell);
            terrain[i] = inSheet ? std::uint32_t(kTerrainFirstGid + (cell.tileRow - 1) * kSheetColumns + cell.tileCol - 1) : 0;
            passability[i] = game::IsBlocked(cell) ? std::uint32_t(kPassabilityFirstGid + art::kPassabilityBlocked) : 0;
            if (!inSheet || (cell.blocked != 0 && cell.blocked != 1)) {
                if (out.changedCells++ == 0) {
                    out.firstChangedX = x;
                    out.firstChangedY = y;
                }
            }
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
    xml.writeAttribute("nextlayerid", "3");
    xml.writeAttribute("nextobjectid", "1");
    for (const auto& [firstGid, source] : {std::pair{kTerrainFirstGid, kTerrainTileset},
                                           std::pair{kPassabilityFirstGid, kPassabilityTileset}}) {
        xml.writeEmptyElement("tileset");
        xml.writeAttribute("firstgid", QString::number(firstGid));
        xml.writeAttribute("source", source);
    }
    WriteLayer(xml, 1, kTerrainLayer, terrain, encoding);
    WriteLayer(xml, 2, kPassabilityLayer, passability, encoding);
    xml.writeEndElement();
    xml.writeEndDocument();

    out.terrainTileset = TilesetXml("terrain", kSheetColumns, kSheetColumns * kSheetRows, terrainImagePath,
                                    kSheetColumns * kTile, kSheetRows * kTile);
    out.passabilityTileset = TilesetXml("passability", 2, 2, passabilityImagePath, 2 * kTile, kTile);
    return out;
}

TmxOutcome ImportTmx(const QByteArray& tmx, const QString& tmxFolder, game::MapGrid& grid) {
    QXmlStreamReader xml(tmx);
    if (!xml.readNextStartElement() || xml.name() != u"map") return Refuse(TmxProblem::NotAMap);
    const auto map = xml.attributes();
    if (map.value("orientation") != u"orthogonal") return Refuse(TmxProblem::Orientation, {Text(map.value("orientation"))});
    if (map.value("infinite") == u"1") return Refuse(TmxProblem::Infinite);
    if (map.value("width").toInt() != kMapWidth || map.value("height").toInt() != kMapHeight)
        return Refuse(TmxProblem::MapSize, {Text(map.value("width")), Text(map.value("height"))});
    if (map.value("tilewidth").toInt() != kTile || map.value("tileheight").toInt() != kTile)
        return Refuse(TmxProblem::TileSize, {Text(map.value("tilewidth")), Text(map.value("tileheight"))});

    std::vector<Tileset> tilesets;
    std::map<QString, Layer> layers;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"tileset") {
            Tileset tileset;
            tileset.firstGid = xml.attributes().value("firstgid").toInt();
            const QString source = xml.attributes().value("source").toString();
            TmxOutcome read;
            if (source.isEmpty()) {
                read = ReadTilesetElement(xml, tileset);
            } else {
                xml.skipCurrentElement();
                read = ReadExternalTileset(QDir(tmxFolder).filePath(source), tileset);
            }
            if (!read.ok()) return read;
            tilesets.push_back(tileset);
        } else if (xml.name() == u"layer") {
            const QString name = xml.attributes().value("name").toString();
            Layer layer;
            bool hasData = false;
            while (xml.readNextStartElement()) {
                if (xml.name() == u"data") {
                    if (TmxOutcome read = ReadData(xml, name, layer); !read.ok()) return read;
                    hasData = true;
                } else {
                    xml.skipCurrentElement();
                }
            }
            if (hasData && !layers.count(name)) layers[name] = std::move(layer);
        } else {
            xml.skipCurrentElement();  // object layers, image layers, properties: nothing the game keeps
        }
    }
    if (xml.hasError()) return Refuse(TmxProblem::XmlError, {Text(xml.errorString())});

    for (const char* name : {kTerrainLayer, kPassabilityLayer})
        if (!layers.count(QString::fromLatin1(name))) return Refuse(TmxProblem::LayerMissing, {name});

    // Both layers are checked whole before a single cell changes.
    const Layer& terrain = layers[QString::fromLatin1(kTerrainLayer)];
    const Layer& passability = layers[QString::fromLatin1(kPassabilityLayer)];
    for (const auto& [layer, name, image] : {std::tuple{&terrain, kTerrainLayer, kTerrainImage},
                                            std::tuple{&passability, kPassabilityLayer, kPassabilityImage}}) {
        for (int i = 0; i < kCells; ++i) {
            const std::uint32_t gid = layer->gids[std::size_t(i)];
            if (gid == 0) continue;
            const std::string column = std::to_string(i % kMapWidth), row = std::to_string(i / kMapWidth);
            if (gid & kFlipFlags) return Refuse(TmxProblem::FlippedTile, {name, column, row});
            const Tileset* tileset = TilesetOf(tilesets, gid);
            if (!tileset) return Refuse(TmxProblem::TileOfNoTileset, {name, column, row});
            if (tileset->image != QString::fromLatin1(image))
                return Refuse(TmxProblem::TileOfOtherTileset, {name, column, row, tileset->image.toStdString(), image});
        }
    }
    for (const Tileset& t : tilesets)
        if (t.image == QString::fromLatin1(kTerrainImage) && (t.columns != kSheetColumns || t.tileWidth != kTile))
            return Refuse(TmxProblem::TerrainTilesetCut);

    for (int i = 0; i < kCells; ++i) {
        game::MapCell& cell = grid.at(i % kMapWidth, i / kMapWidth);
        const std::uint32_t tile = terrain.gids[std::size_t(i)];
        if (tile == 0) {
            cell.tileSheet = cell.tileCol = cell.tileRow = 0;  // nothing of the sheet, as the game shows it
        } else {
            const int local = int(tile) - TilesetOf(tilesets, tile)->firstGid;
            cell.tileSheet = 0;
            cell.tileCol = std::uint8_t(local % kSheetColumns + 1);
            cell.tileRow = std::uint8_t(local / kSheetColumns + 1);
        }
        const std::uint32_t pass = passability.gids[std::size_t(i)];
        cell.blocked = pass != 0 && int(pass) - TilesetOf(tilesets, pass)->firstGid == art::kPassabilityBlocked ? 1 : 0;
    }
    return {};
}

QImage RenderTerrain(const game::MapGrid& grid, const QImage& terrainSheet) {
    const QImage sheet = terrainSheet.convertToFormat(QImage::Format_ARGB32);
    QImage out(kMapWidth * kTile, kMapHeight * kTile, QImage::Format_ARGB32);
    if (out.isNull()) return out;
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
                const int sx = (cell.tileCol - 1) * kTile, sy = (cell.tileRow - 1) * kTile;
                std::memcpy(to, sheet.constScanLine(sy + j) + std::size_t(sx) * 4, kTileRowBytes);
            }
        }
    return out;
}

CheckReport CheckMapText(std::string_view text) {
    game::MapGrid grid;
    const game::MapTextShape shape = game::ScanMapText(grid, text);

    CheckReport report;
    auto problem = [&](int count, const std::string& what, const std::string& first) {
        if (count == 0) return;
        report.problems += count;
        report.text += "  " + what + ": " + std::to_string(count) + (first.empty() ? "" : " (the first " + first + ")") + "\n";
    };
    auto row = [](int y) { return "row " + std::to_string(y); };
    auto cell = [](int x, int y) { return "at column " + std::to_string(x) + ", row " + std::to_string(y); };

    int shortRows = 0, longRows = 0, partial = 0, cut = 0, firstShort = -1, firstLong = -1, firstPartial = -1, firstCut = -1;
    int outside = 0, oddBlocked = 0;
    std::string firstOutside, firstOdd;
    for (int y = 0; y < shape.rowsRead; ++y) {
        const game::MapTextShape::Row& r = shape.rows[std::size_t(y)];
        if (r.groups < kMapWidth && shortRows++ == 0) firstShort = y;
        if (r.groups > kMapWidth && longRows++ == 0) firstLong = y;
        if (r.partialGroup && partial++ == 0) firstPartial = y;
        if (r.cut && cut++ == 0) firstCut = y;
        for (int x = 0; x < std::min(r.groups, kMapWidth); ++x) {
            const game::MapCell& c = grid.at(x, y);
            if (!InSheet(c) && outside++ == 0)
                firstOutside = cell(x, y) + ": " + std::to_string(c.tileSheet) + "," + std::to_string(c.tileCol) + "," +
                               std::to_string(c.tileRow);
            if (c.blocked != 0 && c.blocked != 1 && oddBlocked++ == 0)
                firstOdd = cell(x, y) + ": " + std::to_string(c.blocked);
        }
    }
    problem(kMapHeight - shape.rowsRead, "rows missing (the file ends after " + std::to_string(shape.rowsRead) + ")", "");
    problem(shortRows, "rows with fewer than 400 groups", firstShort < 0 ? "" : row(firstShort));
    problem(longRows, "rows with more than 400 groups (the rest is not read)", firstLong < 0 ? "" : row(firstLong));
    problem(partial, "rows ending in a group of fewer than four numbers", firstPartial < 0 ? "" : row(firstPartial));
    problem(cut, "lines longer than 16383 characters (cut there; nothing after is read)", firstCut < 0 ? "" : row(firstCut));
    problem(outside, "tiles outside the terrain sheet (the game shows black)", firstOutside);
    problem(oddBlocked, "passability values other than 0 and 1 (the game lets walkers in)", firstOdd);
    problem(shape.unterminatedLastLine ? 1 : 0, "last line without a line break (the game does not read it)", "");
    report.text = (report.problems == 0 ? "no problems: the game reads every cell as written\n"
                                        : std::to_string(report.problems) + " problems:\n") +
                  report.text;
    return report;
}

}  // namespace mapbridge
