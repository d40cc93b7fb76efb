/*
 * Draws the game's pictures and default map in memory, then turns them into named byte strings
 * that can be written to disk. BuildArtwork keeps the sheets, form pictures and map grid as locals
 * because the contact sheet at the end reuses them. WriteArtwork takes that list and stores each
 * entry under a root folder.
 */
#include "tools/artwork/Artwork.h"

#include <QBuffer>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "tools/artwork/PassabilityTiles.h"
#include "tools/artwork/Sheets.h"
#include "tools/artwork/TerrainSheet.h"
#include "tools/artwork/WorldMap.h"

namespace art {

namespace {

std::string Encode(const QImage& image, const char* format) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format)) throw std::runtime_error(std::string("cannot encode a picture as ") + format);
    // The size is passed explicitly because image bytes can contain zeros, which would cut a C
    // string short.
    return std::string(data.constData(), std::size_t(data.size()));
}

std::string Encode(const Canvas& canvas, const char* format) { return Encode(canvas.toImage(), format); }

}  // namespace

std::vector<ArtworkFile> BuildArtwork() {
    const Canvas terrain = BuildTerrainSheet();
    const Canvas characters = BuildCharacterSheet();
    const Canvas objects = BuildObjectSheet();
    const Canvas digits = BuildNumberSheet();
    const auto pictures = BuildFormPictures();

    game::MapGrid world;
    BuildWorldMap(world);

    std::vector<ArtworkFile> files;
    files.push_back({"images/Map_0.bmp", Encode(terrain, "BMP")});
    files.push_back({"images/Chara_0.bmp", Encode(characters, "BMP")});
    files.push_back({"images/Object_0.bmp", Encode(objects, "BMP")});
    files.push_back({"images/number_0.bmp", Encode(digits, "BMP")});
    for (const auto& [name, picture] : pictures) files.push_back({"images/" + name, Encode(picture, "BMP")});
    files.push_back({"images/passability.png", Encode(BuildPassabilityTiles(), "PNG")});
    files.push_back({"map/mapdata.map", game::FormatMapText(world)});

    // Cells go in row by row, so cell (x, y) lands at index y * kMapWidth + x.
    std::vector<MapCellView> cells;
    for (int y = 0; y < game::kMapHeight; ++y)
        for (int x = 0; x < game::kMapWidth; ++x) cells.push_back({world.at(x, y).tileCol, world.at(x, y).tileRow});
    files.push_back({"docs/contact-sheet.png",
                     Encode(BuildContactSheet(terrain, characters, objects, digits, pictures, cells), "PNG")});
    return files;
}

void WriteArtwork(const std::filesystem::path& root) {
    // The whole list is built before the first file is opened, so an encoding failure leaves the
    // disk untouched; a write failure leaves earlier files in place.
    for (const ArtworkFile& file : BuildArtwork()) {
        const std::filesystem::path path = root / file.path;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(file.bytes.data(), std::streamsize(file.bytes.size()));
        // Closing flushes buffered bytes, so the single check below catches a failed open, write
        // or flush.
        out.close();
        if (!out) throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace art
