#pragma once
// Hand-written TMX maps for the tests of the map tool: the two layers the game keeps, in any of
// Tiled's encodings, with embedded tilesets, and whatever a test changes.
#include <QByteArray>
#include <QProcess>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/Geometry.h"

namespace handmaps {

using game::kMapHeight;
using game::kMapWidth;

// A hand-written TMX map: the two layers in the given encoding, embedded tilesets at first gids of
// our choice, and whatever else a case changes.
struct HandMap {
    std::string encoding = "csv", compression;
    int terrainFirstGid = 1, passabilityFirstGid = 325;
    std::function<std::uint32_t(int x, int y)> terrain = [](int x, int y) { return 1u + std::uint32_t(x + y) % 324; };
    std::function<std::uint32_t(int x, int y)> passability = [](int x, int y) { return (x * y) % 5 == 0 ? 326u : 0u; };
    std::string mapAttributes = R"(orientation="orthogonal" width="400" height="400" tilewidth="16" tileheight="16")";
    std::string passabilityName = "passability";
    std::string passabilityImage = "passability.png";
    std::string terrainTileCount = "324";
    std::string terrainTileset;  // when set, stands in for the embedded terrain tileset
    std::string terrainData;     // when set, stands in for the terrain layer's <data> element
    std::string moreLayers;      // after the two layers
};

inline std::string LayerData(const HandMap& m, const std::function<std::uint32_t(int, int)>& gid) {
    std::vector<std::uint32_t> gids;
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x) gids.push_back(gid(x, y));
    if (m.encoding == "csv") {
        std::string text;
        for (std::size_t i = 0; i < gids.size(); ++i) text += (i ? "," : "") + std::to_string(gids[i]);
        return "<data encoding=\"csv\">\n" + text + "\n</data>";
    }
    QByteArray raw;
    for (std::uint32_t g : gids)
        for (int k = 0; k < 4; ++k) raw += char((g >> (8 * k)) & 0xFF);
    if (m.compression == "zlib") raw = qCompress(raw).mid(4);
    if (m.compression == "gzip") {
        QProcess gzip;
        gzip.start("gzip", {"-n", "-c"});
        gzip.write(raw);
        gzip.closeWriteChannel();
        gzip.waitForFinished();
        raw = gzip.readAllStandardOutput();
    }
    const std::string compression = m.compression.empty() ? "" : " compression=\"" + m.compression + "\"";
    return "<data encoding=\"base64\"" + compression + ">" + raw.toBase64().toStdString() + "</data>";
}

inline std::string HandTmx(const HandMap& m) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.8\" " + m.mapAttributes +
           " infinite=\"0\">\n" +
           (m.terrainTileset.empty()
                ? " <tileset firstgid=\"" + std::to_string(m.terrainFirstGid) +
                      "\" name=\"t\" tilewidth=\"16\" tileheight=\"16\" tilecount=\"" + m.terrainTileCount +
                      "\" columns=\"18\">\n  <image source=\"somewhere/Map_0.bmp\" width=\"288\" height=\"288\"/>\n"
                      " </tileset>\n"
                : m.terrainTileset) +
           " <tileset firstgid=\"" + std::to_string(m.passabilityFirstGid) +
           "\" name=\"p\" tilewidth=\"16\" tileheight=\"16\" tilecount=\"2\" columns=\"2\">\n"
           "  <image source=\"" + m.passabilityImage + "\" width=\"32\" height=\"16\"/>\n </tileset>\n"
           " <layer id=\"1\" name=\"terrain\" width=\"400\" height=\"400\">\n  " +
           (m.terrainData.empty() ? LayerData(m, m.terrain) : m.terrainData) +
           "\n </layer>\n <layer id=\"2\" name=\"" + m.passabilityName + "\" width=\"400\" height=\"400\">\n  " +
           LayerData(m, [&](int x, int y) {
               const std::uint32_t g = m.passability(x, y);
               return g == 0 ? 0u : g - 325u + std::uint32_t(m.passabilityFirstGid);
           }) +
           "\n </layer>\n" + m.moreLayers + "</map>\n";
}

}  // namespace handmaps
