// Reading a TMX map that may come from anywhere: every size, depth and count is bounded before it
// can cost memory or time, and nothing outside the map's own files is read.
#include <QDir>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/RegularFile.h"
#include "tools/artwork/PassabilityTiles.h"
#include "tools/artwork/TerrainSheet.h"
#include "tools/tiled/TmxMap.h"

namespace mapbridge {

using game::kMapHeight;
using game::kMapWidth;

namespace {

constexpr std::size_t kRawLayerBytes = std::size_t(kLayerCells) * 4;
// The Base64 text of one layer: its 640,000 bytes, a little more when they do not compress.
constexpr qsizetype kPackedLayerLimit = qsizetype(kRawLayerBytes / 3 * 4 + 64 * 1024);
constexpr std::uint32_t kFlipFlags = 0xF0000000u;  // horizontal, vertical, diagonal, hexagonal turn
constexpr std::size_t kQuoteLimit = 40;            // characters of a name a message quotes

TmxOutcome Refuse(TmxProblem problem, std::vector<std::string> values = {}) { return {problem, {}, 0, std::move(values)}; }
TmxOutcome RefuseFile(TmxProblem problem, const std::string& file, std::vector<std::string> values = {}) {
    return {problem, file, 0, std::move(values)};
}

// A name from the file as a message may quote it: its beginning only.
std::string Quote(QStringView text) {
    if (text.size() <= qsizetype(kQuoteLimit)) return text.toString().toStdString();
    return text.left(qsizetype(kQuoteLimit)).toString().toStdString() + "...";
}

std::string Number(qint64 n) { return std::to_string(n); }

// --- The shape of the text, before any XML reader sees it ---

// Whether the XML reader will read `text` as UTF-8, byte for byte as the checks below see it: in
// another encoding the same markup has other bytes (UTF-16 writes "<!" as "<\0!\0").
bool Utf8Text(std::string_view text) {
    if (text.find('\0') != std::string_view::npos || text.starts_with("\xFE\xFF") || text.starts_with("\xFF\xFE"))
        return false;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (!text.starts_with("<?xml")) return true;
    const std::string_view declaration = text.substr(0, text.find("?>"));
    const std::size_t name = declaration.find("encoding");
    if (name == std::string_view::npos) return true;
    const std::size_t open = declaration.find_first_of("\"'", name);
    if (open == std::string_view::npos) return false;
    const std::size_t close = declaration.find(declaration[open], open + 1);
    if (close == std::string_view::npos) return false;
    const QString encoding = QString::fromLatin1(declaration.substr(open + 1, close - open - 1)).toLower();
    return encoding == QLatin1String("utf-8") || encoding == QLatin1String("utf8");
}

// Walks the raw text once, as an XML reader would split it into markup, and refuses a document
// type declaration (Tiled never writes one, and with it every entity), elements nested deeper than
// kTmxDepthLimit, a tag with more than kTmxAttributeLimit attributes and a map of more than
// kTilesetCountLimit tilesets. Cheap and bounded: an
// XML reader keeps a stack entry for each open element and compares each attribute with the
// others, so such files would cost it memory or minutes.
TmxOutcome CheckShape(std::string_view text, const std::string& file) {
    if (!Utf8Text(text)) return RefuseFile(TmxProblem::NotUtf8, file);
    int depth = 0, line = 1, tilesets = 0;
    const auto refuse = [&](TmxProblem problem) {
        return RefuseFile(problem, file, {Number(line)});
    };
    auto skipTo = [&](std::size_t& i, std::string_view end) {
        const std::size_t found = text.find(end, i);
        const std::size_t stop = found == std::string_view::npos ? text.size() : found + end.size();
        line += int(std::count(text.begin() + std::ptrdiff_t(i), text.begin() + std::ptrdiff_t(stop), '\n'));
        i = stop;
    };
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\n') ++line;
        if (c != '<') {
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        if (rest.starts_with("<!--")) {
            skipTo(i, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            skipTo(i, "]]>");
        } else if (rest.starts_with("<?")) {
            skipTo(i, "?>");
        } else if (rest.starts_with("<!")) {
            return refuse(TmxProblem::Declaration);
        } else {
            // A tag: count its attributes (an '=' outside quotes each) up to its '>'.
            const bool closing = rest.starts_with("</");
            int attributes = 0;
            char quote = 0;
            std::size_t j = i + 1;
            for (; j < text.size(); ++j) {
                const char t = text[j];
                if (t == '\n') ++line;
                if (quote) {
                    if (t == quote) quote = 0;
                } else if (t == '"' || t == '\'') {
                    quote = t;
                } else if (t == '=') {
                    if (++attributes > kTmxAttributeLimit) return refuse(TmxProblem::TooManyAttributes);
                } else if (t == '>') {
                    break;
                }
            }
            const bool empty = j > i && text[j - 1] == '/';
            // Tilesets are counted here alone: a map of too many is refused before any XML reading.
            constexpr std::string_view kTileset = "<tileset";
            if (!closing && depth == 1 && rest.starts_with(kTileset) && rest.size() > kTileset.size() &&
                std::string_view(" \t\r\n/>").find(rest[kTileset.size()]) != std::string_view::npos &&
                ++tilesets > kTilesetCountLimit)
                return RefuseFile(TmxProblem::TooManyTilesets, file, {Number(kTilesetCountLimit)});
            if (closing) {
                --depth;
            } else if (!empty && ++depth > kTmxDepthLimit) {
                return refuse(TmxProblem::TooDeep);
            }
            i = j + 1;
        }
    }
    return {};
}

// The reader's error, with the line it stands on.
TmxOutcome XmlError(const QXmlStreamReader& xml, const std::string& file) {
    return RefuseFile(TmxProblem::XmlError, file, {xml.errorString().toStdString(), Number(xml.lineNumber())});
}

// --- Tilesets ---

struct Tileset {
    std::uint32_t firstGid = 0;
    std::uint32_t tileCount = 0;
    int columns = 0;
    int tileWidth = 0;
    QString image;  // the picture's file name
};

// Reads the <tileset> element the reader stands on into `tileset` (its first gid set already).
TmxOutcome ReadTilesetElement(QXmlStreamReader& xml, const std::string& file, Tileset& tileset) {
    const auto attributes = xml.attributes();
    tileset.tileCount = attributes.value("tilecount").toUInt();
    tileset.columns = attributes.value("columns").toInt();
    tileset.tileWidth = attributes.value("tilewidth").toInt();
    while (xml.readNextStartElement()) {
        if (xml.name() == u"image") tileset.image = QFileInfo(xml.attributes().value("source").toString()).fileName();
        xml.skipCurrentElement();
    }
    if (xml.hasError()) return XmlError(xml, file);
    if (tileset.image.isEmpty()) return RefuseFile(TmxProblem::TilesetWithoutPicture, file);
    return {};
}

// An external tileset: read as the map is, from a regular file only and within the same bounds;
// `budget` is what all the map's tileset files may still take together.
TmxOutcome ReadExternalTileset(const std::string& path, Tileset& tileset, std::size_t& budget) {
    const platform::FileContents file = platform::ReadRegularFile(path, std::min(kTmxSizeLimit, budget) + 1);
    switch (file.outcome.code) {
        case platform::FileStatus::Done: break;
        case platform::FileStatus::Missing: return RefuseFile(TmxProblem::TilesetMissing, path);
        case platform::FileStatus::NotAFile:
        case platform::FileStatus::Directory: return RefuseFile(TmxProblem::TilesetNotAFile, path);
        default: return {TmxProblem::TilesetUnreadable, path, file.outcome.systemError, {}};
    }
    if (file.bytes.size() > kTmxSizeLimit) return RefuseFile(TmxProblem::TooLarge, path, {Number(kTmxSizeLimit >> 20)});
    if (file.bytes.size() > budget) return Refuse(TmxProblem::TilesetFilesTooLarge, {Number(kTilesetFilesLimit >> 20)});
    budget -= file.bytes.size();
    if (TmxOutcome shape = CheckShape(file.bytes, path); !shape.ok()) return shape;
    QXmlStreamReader xml(QByteArray::fromRawData(file.bytes.data(), qsizetype(file.bytes.size())));
    if (!xml.readNextStartElement()) return xml.hasError() ? XmlError(xml, path) : RefuseFile(TmxProblem::NotATileset, path);
    if (xml.name() != u"tileset") return RefuseFile(TmxProblem::NotATileset, path);
    return ReadTilesetElement(xml, path, tileset);
}

// The tilesets of a map, sorted by first gid, so a gid's tileset is one binary search away.
class Tilesets {
public:
    void add(Tileset tileset) { sets_.push_back(std::move(tileset)); }
    void sort() {
        std::stable_sort(sets_.begin(), sets_.end(), [](const Tileset& a, const Tileset& b) { return a.firstGid < b.firstGid; });
    }
    // The tileset a gid belongs to: the one with the greatest first gid not above it (the first
    // one given among equals, as Tiled takes it), if the gid lies within its tiles.
    const Tileset* of(std::uint32_t gid) const {
        auto after = std::upper_bound(sets_.begin(), sets_.end(), gid,
                                      [](std::uint32_t g, const Tileset& t) { return g < t.firstGid; });
        if (after == sets_.begin()) return nullptr;
        const Tileset& t = *std::lower_bound(sets_.begin(), after, std::prev(after)->firstGid,
                                             [](const Tileset& s, std::uint32_t f) { return s.firstGid < f; });
        return gid - t.firstGid < t.tileCount ? &t : nullptr;
    }
    const std::vector<Tileset>& all() const { return sets_; }

private:
    std::vector<Tileset> sets_;
};

// --- Layers ---

std::optional<std::vector<unsigned char>> Inflate(const QByteArray& packed, bool gzip) {
    // Into exactly the layer's bytes and one more, so anything longer shows without being kept.
    std::vector<unsigned char> raw(kRawLayerBytes + 1);
    z_stream stream{};
    if (inflateInit2(&stream, gzip ? 16 + 15 : 15) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    stream.avail_in = uInt(packed.size());
    stream.next_out = raw.data();
    stream.avail_out = uInt(raw.size());
    const int result = inflate(&stream, Z_FINISH);
    raw.resize(stream.total_out);
    inflateEnd(&stream);
    if (result != Z_STREAM_END) return std::nullopt;  // broken, or longer than a layer
    return raw;
}

// The layer's cells from a CSV text: numbers checked for overflow as their digits are read.
TmxOutcome ReadCsv(QStringView text, const std::string& layer, std::vector<std::uint32_t>& gids) {
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const char16_t c = text[i].unicode();
        if (c == ',' || c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            ++i;
            continue;
        }
        std::uint64_t value = 0;
        const qsizetype digits = i;
        for (; i < n && text[i].unicode() >= '0' && text[i].unicode() <= '9'; ++i) {
            value = value * 10 + (text[i].unicode() - '0');
            if (value > 0xFFFFFFFFu) return Refuse(TmxProblem::LayerNotTileNumber, {layer});
        }
        if (i == digits) return Refuse(TmxProblem::LayerNotTileNumber, {layer});
        if (gids.size() == std::size_t(kLayerCells)) return Refuse(TmxProblem::LayerTooLarge, {layer});
        gids.push_back(std::uint32_t(value));
    }
    return {};
}

// Reads the <data> element the reader stands on into gids.
TmxOutcome ReadData(QXmlStreamReader& xml, const std::string& file, const std::string& layer, std::vector<std::uint32_t>& gids) {
    const QString encoding = xml.attributes().value("encoding").toString();
    const QString compression = xml.attributes().value("compression").toString();
    gids.clear();
    gids.reserve(kLayerCells);
    if (encoding.isEmpty()) {  // one <tile> element per cell
        while (xml.readNextStartElement()) {
            if (xml.name() == u"chunk") return Refuse(TmxProblem::LayerInChunks, {layer});
            if (xml.name() == u"tile") {
                if (gids.size() == std::size_t(kLayerCells)) return Refuse(TmxProblem::LayerTooLarge, {layer});
                gids.push_back(xml.attributes().value("gid").toUInt());
            }
            xml.skipCurrentElement();
        }
    } else if (encoding == u"csv") {
        const QString text = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (xml.hasError()) return XmlError(xml, file);
        if (TmxOutcome read = ReadCsv(text, layer, gids); !read.ok()) return read;
    } else if (encoding == u"base64") {
        if (!compression.isEmpty() && compression != u"zlib" && compression != u"gzip")
            return Refuse(TmxProblem::LayerCompression, {layer, Quote(compression)});
        const QString text = xml.readElementText();
        if (xml.hasError()) return XmlError(xml, file);
        if (text.size() > kPackedLayerLimit) return Refuse(TmxProblem::LayerTooLarge, {layer});
        const QByteArray packed = QByteArray::fromBase64(text.trimmed().toLatin1());
        std::vector<unsigned char> raw;
        if (compression.isEmpty()) {
            raw.assign(packed.begin(), packed.end());
        } else if (auto inflated = Inflate(packed, compression == u"gzip")) {
            raw = std::move(*inflated);
        } else {
            return Refuse(TmxProblem::LayerUnpack, {layer, compression.toStdString()});
        }
        if (raw.size() % 4 != 0) return Refuse(TmxProblem::LayerNotWholeTiles, {layer});
        for (std::size_t i = 0; i + 3 < raw.size(); i += 4)
            gids.push_back(std::uint32_t(raw[i]) | std::uint32_t(raw[i + 1]) << 8 | std::uint32_t(raw[i + 2]) << 16 |
                           std::uint32_t(raw[i + 3]) << 24);
    } else {
        return Refuse(TmxProblem::LayerEncoding, {layer, Quote(encoding)});
    }
    if (xml.hasError()) return XmlError(xml, file);
    if (gids.size() != std::size_t(kLayerCells)) return Refuse(TmxProblem::LayerCellCount, {layer, Number(qint64(gids.size()))});
    return {};
}

// The two layers the game keeps, each as its 160,000 gids row by row.
struct NeededLayer {
    const char* name;
    const char* image;  // the picture its tiles must come from
    std::vector<std::uint32_t> gids;
    bool found = false;
};

// Checks every cell of a layer against the tilesets: no flipped tile, none of an unknown or
// another tileset, none beyond the game's picture whatever the tileset claims.
TmxOutcome CheckLayer(const NeededLayer& layer, const Tilesets& tilesets) {
    const bool terrain = std::string_view(layer.name) == kTerrainLayer;
    const QString image = QString::fromLatin1(layer.image);
    for (int i = 0; i < kLayerCells; ++i) {
        const std::uint32_t gid = layer.gids[std::size_t(i)];
        if (gid == 0) continue;
        // The words are made only for a refusal: a map that is taken has 160,000 cells to a layer.
        const auto refuse = [&](TmxProblem problem, std::vector<std::string> more = {}) {
            std::vector<std::string> where{layer.name, Number(i % kMapWidth), Number(i / kMapWidth)};
            where.insert(where.end(), more.begin(), more.end());
            return Refuse(problem, std::move(where));
        };
        if (gid & kFlipFlags) return refuse(TmxProblem::FlippedTile);
        const Tileset* tileset = tilesets.of(gid);
        if (!tileset) return refuse(TmxProblem::TileOfNoTileset);
        if (tileset->image != image) return refuse(TmxProblem::TileOfOtherTileset, {Quote(tileset->image), layer.image});
        const std::uint32_t local = gid - tileset->firstGid;
        const bool inPicture = terrain ? local / kSheetColumns < std::uint32_t(kSheetRows) : local < 2;
        if (!inPicture) return refuse(TmxProblem::TileOutsidePicture);
    }
    return {};
}

}  // namespace

TmxOutcome ImportTmx(const QByteArray& tmx, const std::string& tmxFolder, game::MapGrid& grid,
                     std::vector<std::string>* tilesetsRead) {
    if (std::size_t(tmx.size()) > kTmxSizeLimit) return Refuse(TmxProblem::TooLarge, {Number(kTmxSizeLimit >> 20)});
    if (TmxOutcome shape = CheckShape(std::string_view(tmx.constData(), std::size_t(tmx.size())), {}); !shape.ok())
        return shape;

    QXmlStreamReader xml(tmx);
    if (!xml.readNextStartElement()) return xml.hasError() ? XmlError(xml, {}) : Refuse(TmxProblem::NotAMap);
    if (xml.name() != u"map") return Refuse(TmxProblem::NotAMap);
    const auto map = xml.attributes();
    if (map.value("orientation") != u"orthogonal") return Refuse(TmxProblem::Orientation, {Quote(map.value("orientation"))});
    if (map.value("infinite") == u"1") return Refuse(TmxProblem::Infinite);
    if (map.value("width").toInt() != kMapWidth || map.value("height").toInt() != kMapHeight)
        return Refuse(TmxProblem::MapSize, {Quote(map.value("width")), Quote(map.value("height"))});
    if (map.value("tilewidth").toInt() != kTile || map.value("tileheight").toInt() != kTile)
        return Refuse(TmxProblem::TileSize, {Quote(map.value("tilewidth")), Quote(map.value("tileheight"))});

    Tilesets tilesets;
    // A tileset file named again (a map may name one many times) is read once.
    std::map<std::string, Tileset> tilesetFiles;
    std::size_t tilesetBudget = kTilesetFilesLimit;
    NeededLayer layers[2] = {{kTerrainLayer, kTerrainImage, {}}, {kPassabilityLayer, kPassabilityImage, {}}};
    while (xml.readNextStartElement()) {
        if (xml.name() == u"tileset") {
            Tileset tileset;
            const std::uint32_t firstGid = xml.attributes().value("firstgid").toUInt();
            tileset.firstGid = firstGid;
            const QString source = xml.attributes().value("source").toString();
            TmxOutcome read;
            if (source.isEmpty()) {
                read = ReadTilesetElement(xml, {}, tileset);
            } else {
                xml.skipCurrentElement();
                // File names are the system's bytes: the folder's as given, the source's as written.
                const std::string path = (std::filesystem::path(tmxFolder) / source.toUtf8().toStdString()).lexically_normal().string();
                if (const auto known = tilesetFiles.find(path); known != tilesetFiles.end()) {
                    tileset = known->second;
                    tileset.firstGid = firstGid;
                } else {
                    if (tilesetsRead) tilesetsRead->push_back(path);
                    read = ReadExternalTileset(path, tileset, tilesetBudget);
                    if (read.ok()) tilesetFiles.emplace(path, tileset);
                }
            }
            if (!read.ok()) return read;
            tilesets.add(std::move(tileset));
        } else if (xml.name() == u"layer") {
            const QString name = xml.attributes().value("name").toString();
            NeededLayer* needed = nullptr;
            for (NeededLayer& layer : layers)
                if (name == QLatin1String(layer.name)) needed = &layer;
            if (!needed) {
                xml.skipCurrentElement();  // a layer the game has no place for
                continue;
            }
            if (needed->found) return Refuse(TmxProblem::LayerTwice, {needed->name});
            while (xml.readNextStartElement()) {
                if (xml.name() != u"data") {
                    xml.skipCurrentElement();
                    continue;
                }
                if (TmxOutcome read = ReadData(xml, {}, needed->name, needed->gids); !read.ok()) return read;
                needed->found = true;
            }
        } else {
            xml.skipCurrentElement();  // object layers, image layers, properties: nothing the game keeps
        }
    }
    if (xml.hasError()) return XmlError(xml, {});

    for (const NeededLayer& layer : layers)
        if (!layer.found) return Refuse(TmxProblem::LayerMissing, {layer.name});
    tilesets.sort();
    for (const Tileset& t : tilesets.all())
        if (t.image == QString::fromLatin1(kTerrainImage) && (t.columns != kSheetColumns || t.tileWidth != kTile))
            return Refuse(TmxProblem::TerrainTilesetCut);
    // Both layers are checked whole before a single cell changes.
    for (const NeededLayer& layer : layers)
        if (TmxOutcome checked = CheckLayer(layer, tilesets); !checked.ok()) return checked;

    const std::vector<std::uint32_t>& terrain = layers[0].gids;
    const std::vector<std::uint32_t>& passability = layers[1].gids;
    const std::span<game::MapGrid::Column> columns = grid.editColumns();
    for (int i = 0; i < kLayerCells; ++i) {
        game::MapCell& cell = columns[std::size_t(i % kMapWidth)][std::size_t(i / kMapWidth)];
        if (const std::uint32_t tile = terrain[std::size_t(i)]; tile == 0) {
            cell.tileSheet = cell.tileCol = cell.tileRow = 0;  // nothing of the sheet, as the game shows it
        } else {
            const std::uint32_t local = tile - tilesets.of(tile)->firstGid;
            cell.tileSheet = 0;
            cell.tileCol = std::uint8_t(local % kSheetColumns + 1);
            cell.tileRow = std::uint8_t(local / kSheetColumns + 1);
        }
        const std::uint32_t pass = passability[std::size_t(i)];
        cell.blocked = pass != 0 && pass - tilesets.of(pass)->firstGid == std::uint32_t(art::kPassabilityBlocked) ? 1 : 0;
    }
    return {};
}

}  // namespace mapbridge
