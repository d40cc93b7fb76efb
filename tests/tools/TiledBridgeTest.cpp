// tinybramble-map, the map makers' bridge to Tiled: run as a program, checked against our own map
// file and, where Tiled is installed, by Tiled's own reader, writer and renderer.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/MapFile.h"
#include "game/Terrain.h"
#include "tests/support/TestSupport.h"
#include "tests/tools/HandMaps.h"
#include "tests/tools/Programs.h"

using handmaps::HandMap;
using handmaps::HandTmx;
using programs::ProgramRun;
using programs::MapTool;
using programs::RunProgram;

namespace fs = std::filesystem;
using namespace game;

namespace {

// The project's pictures and default map in a working directory of the test's own.
class TiledBridge : public ::testing::Test {
protected:
    // The pictures come first, then the default map. copy_file creates no folders, so map/ has to
    // exist by the time it runs.
    void SetUp() override {
        dir.copyProjectImages();
        fs::copy_file(testsupport::ProjectSourceDir() / "map" / "mapdata.map", "map/mapdata.map");
    }

    // A map whose tiles are the sheet's corners and edges, with cells no TMX can say exactly.
    std::string unusualMap() {
        // The grid lives on the heap, as it holds a cell for each of the 400 x 400 positions.
        const auto map = std::make_unique<MapGrid>();
        // Both tile numbers stay within the sheet's 1 to 18: at x = 2, y = 5 they are 1 + 19 % 18
        // = 2 and 1 + 27 % 18 = 10, and 7 % 3 is not 0, so the cell is open. The special cells
        // below must come after this loop, which would overwrite them.
        for (int x = 0; x < kMapWidth; ++x)
            for (int y = 0; y < kMapHeight; ++y)
                map->edit(x, y) = {0, std::uint8_t(1 + (x * 7 + y) % 18), std::uint8_t(1 + (x + y * 5) % 18), -1, (x + y) % 3 == 0};
        map->edit(0, 0) = {0, 18, 18, -1, 1};
        map->edit(1, 0) = {0, 1, 18, -1, 0};
        // This cell and the next are the two the export must count as outside the terrain sheet.
        // Another such cell here would change the totals and the first position that
        // CellsTmxCannotSayAreChangedToTheGamesMeaningAndCounted expects.
        map->edit(5, 2) = {0, 19, 1, -1, 0};   // outside the sheet
        map->edit(6, 2) = {3, 2, 2, -1, 0};    // a sheet the game never loads
        map->edit(7, 2) = {0, 0, 0, -1, 0};    // nothing, as painting before any palette pick writes
        map->edit(8, 3) = {0, 4, 4, -1, 2};    // passability 2: open
        // This and the next line are the two odd passability values, one above 1 and one negative.
        // Both must come back as 0, since only the meaning, open, can be kept.
        map->edit(9, 3) = {0, 4, 4, -1, -5};
        return FormatMapText((*map));
    }

    // A member, so it exists before SetUp runs. The tests and the programs they start name their
    // files relative to this folder.
    testsupport::TempWorkDir dir;
};

// Gives every picture the same 32-bit layout, which DifferentPixels needs to read its rows as
// QRgb. A file that cannot be read gives a null image of size 0 x 0, so callers check the size.
QImage ReadPicture(const std::string& path) {
    // The limit is static in Qt and stays lifted for the rest of the process. At 4 bytes a pixel
    // the world takes 163,840,000 bytes.
    QImageReader::setAllocationLimit(0);  // the whole world is 6400 x 6400 pixels, past Qt's default limit
    return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_ARGB32);
}

// Pixels that differ, counting every fully transparent pixel as the same whatever its colour.
int DifferentPixels(const QImage& a, const QImage& b) {
    // A mismatch in size gives -1, which no count can equal, and keeps the loops from reading past
    // the smaller picture.
    if (a.size() != b.size()) return -1;
    int different = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        // A pixel counts when the values differ and at least one of the two is visible: 0x00FFFFFF
        // against 0x00000000 adds nothing, against 0xFF000000 it adds one.
        for (int x = 0; x < a.width(); ++x) different += pa[x] != pb[x] && (qAlpha(pa[x]) != 0 || qAlpha(pb[x]) != 0);
    }
    return different;
}

}  // namespace

// --- Our own round trip ---

TEST_F(TiledBridge, TheDefaultWorldGoesToTiledAndBackByteForByteInEveryEncoding) {
    // The four exports share one terrain.tsx and one passability.tsx. Without --force an export
    // refuses to replace a tileset that differs, so the loop also shows that the layer encoding
    // does not alter the tilesets.
    for (const char* encoding : {"csv", "base64", "zlib", "gzip"}) {
        SCOPED_TRACE(encoding);
        const QString tmx = QString("world-%1.tmx").arg(encoding);
        const ProgramRun exported = MapTool({"export", "--encoding", encoding, "map/mapdata.map", tmx});
        ASSERT_EQ(exported.status, 0) << exported.err;
        EXPECT_EQ(exported.out, "") << "nothing changed, nothing to say";
        ASSERT_EQ(MapTool({"import", tmx, "back.map"}).status, 0);
        // Comparing inside EXPECT_TRUE keeps a failure from printing two whole maps, as EXPECT_EQ
        // would.
        EXPECT_TRUE(testsupport::ReadFileBytes("back.map") == testsupport::ReadFileBytes("map/mapdata.map"));
    }
    // The tilesets point at the pictures from beside the map.
    const std::string terrain = testsupport::ReadFileBytes("terrain.tsx");
    EXPECT_NE(terrain.find("source=\"images/Map_0.bmp\""), std::string::npos) << terrain;
    EXPECT_NE(testsupport::ReadFileBytes("passability.tsx").find("source=\"images/passability.png\""), std::string::npos);
}

TEST_F(TiledBridge, CellsTmxCannotSayAreChangedToTheGamesMeaningAndCounted) {
    testsupport::WriteFileBytes("unusual.map", unusualMap());
    const ProgramRun exported = MapTool({"export", "unusual.map", "unusual.tmx"});
    // Changed cells are a notice on standard output and not a failure, so the status stays 0.
    ASSERT_EQ(exported.status, 0) << exported.err;
    // (7, 2) says nothing at all, which an empty cell says exactly: it is not among them.
    EXPECT_NE(exported.out.find("4 cells"), std::string::npos) << exported.out;
    // The two are column or row 19 at (5, 2) and sheet 3 at (6, 2).
    EXPECT_NE(exported.out.find("tiles outside the terrain sheet (the game shows black): 2 (the first at column 5, row 2)"),
              std::string::npos)
        << exported.out;
    EXPECT_NE(exported.out.find("other than 0 and 1 (the game lets walkers in): 2 (the first at column 8, row 3)"),
              std::string::npos)
        << exported.out;
    ASSERT_EQ(MapTool({"import", "unusual.tmx", "back.map"}).status, 0);

    const auto before = std::make_unique<MapGrid>(), after = std::make_unique<MapGrid>();
    // unusualMap() builds the same text at each call, so this is the map that was exported. Both
    // grids go through ParseMapText, so the comparison is between cells as the game reads them.
    ParseMapText((*before), unusualMap());
    ParseMapText((*after), testsupport::ReadFileBytes("back.map"));
    int changed = 0;
    for (int x = 0; x < kMapWidth; ++x)
        for (int y = 0; y < kMapHeight; ++y) {
            const MapCell& a = before->at(x, y);
            const MapCell& b = after->at(x, y);
            // This counts raw values, while IsBlocked below compares their meaning: at (8, 3)
            // passability 2 becomes 0, which is a change here, yet the cell is open before and
            // after.
            changed += a.tileSheet != b.tileSheet || a.tileCol != b.tileCol || a.tileRow != b.tileRow || a.blocked != b.blocked;
            EXPECT_EQ(IsBlocked(a), IsBlocked(b)) << x << "," << y;
        }
    // The four are (5, 2), (6, 2), (8, 3) and (9, 3). The empty cell at (7, 2) must come back
    // untouched.
    EXPECT_EQ(changed, 4) << "as many as the export said";
    // A tile outside the sheet has no tile number to be written as, so it returns as an empty
    // cell, all zeros.
    for (const auto& [x, y] : {std::pair{5, 2}, {6, 2}})
        EXPECT_TRUE(after->at(x, y).tileSheet == 0 && after->at(x, y).tileCol == 0 && after->at(x, y).tileRow == 0);
    EXPECT_EQ(after->at(8, 3).blocked, 0);
    // The sheet's last tile has the largest index, (18 - 1) * 18 + 18 - 1 = 323 of 324, so an
    // error of one at the end of the tileset would show here.
    EXPECT_EQ(after->at(0, 0).tileCol, 18);
    EXPECT_EQ(after->at(0, 0).tileRow, 18);
}

// --- check ---

TEST_F(TiledBridge, CheckReportsEachProblemWithItsCount) {
    // One complete row of 400 open cells, without its line break, so that the cases can lengthen
    // it or cut it.
    const std::string row = [] {
        std::string r;
        for (int x = 0; x < kMapWidth; ++x) r += (x ? "," : "") + std::string("0,1,1,0");
        return r;
    }();
    // Rows 0 to 395 are good, so the first faulty row of the second case is row 396.
    std::string rows;
    for (int y = 0; y < 396; ++y) rows += row + "\n";
    // In the second case row 396 has one group and row 397 has 402. Row 398 starts with a bad tile
    // and passability 7, then substr(8) drops the first "0,1,1,0," of a good row, which keeps it
    // at 400 groups. The last piece has no line break and does not count as a row, so the file
    // ends after 399 rows and one is missing.
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> says;
    } cases[] = {
        {"the default world", testsupport::ReadFileBytes("map/mapdata.map"), {"no problems"}},
        {"short, long, odd and unterminated",
         rows + "0,1,1,0\n" + row + ",0,1,1,0,0,1,1,0\n" + "0,40,2,7," + row.substr(8) + "\n0,1,1",
         {"rows missing (the file ends after 399): 1", "rows with fewer than 400 groups: 1 (the first row 396)",
          "rows with more than 400 groups (the rest is not read): 1 (the first row 397)",
          "tiles outside the terrain sheet (the game shows black): 1 (the first at column 0, row 398",
          "passability values other than 0 and 1 (the game lets walkers in): 1 (the first at column 0, row 398: 7)",
          "last line without a line break (the game does not read it): 1"}},
        {"a partial group", row + "\n" + "0,1,1\n", {"rows ending in a group of fewer than four numbers: 1 (the first row 1)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::WriteFileBytes("check.map", c.text);
        const ProgramRun run = MapTool({"check", "check.map"});
        // The first expected text also decides the status: 0 for "no problems", otherwise 1.
        EXPECT_EQ(run.status, c.says[0] == "no problems" ? 0 : 1);
        // Only the presence of each text is checked. The partial-group map has just two rows, so
        // other problems may be reported beside the one looked for.
        for (const std::string& line : c.says) EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    }
}

// --- Refusals and failures: a clear message, a non-zero status, nothing written half ---

TEST_F(TiledBridge, UsageErrorsAndUnreadableFilesFailClearly) {
    // Opening a named pipe for reading waits for a writer, and this one has none, so the tool must
    // look at the kind of file before it opens it in the ordinary way.
    testsupport::MakeFifo("pipe.map");
    const struct {
        QStringList arguments;
        // Each case here ends with 2, for a command line or a file that cannot be used. A file
        // that can be read but whose content is refused gives 1, as the import refusals below
        // expect.
        int status;
        // The swapped names are recognised by their endings, whatever the case of the letters. On
        // a case-sensitive file system MAP/MAPDATA.MAP does not exist, so that check has to come
        // before the files are looked for.
        const char* says;
    } cases[] = {
        {{}, 2, "usage:"},
        {{"explode", "map/mapdata.map"}, 2, "unknown command"},
        {{"export", "map/mapdata.map"}, 2, "export takes 2 files"},
        {{"export", "--encoding", "zstd", "map/mapdata.map", "x.tmx"}, 2, "unknown encoding"},
        {{"check", "nothing.map"}, 2, "cannot read nothing.map: no such file"},
        {{"check", "pipe.map"}, 2, "cannot read pipe.map: not a regular file"},
        {{"import", "images", "x.map"}, 2, "cannot read images: a folder"},
        {{"import", "map/mapdata.map", "world.tmx"}, 2, "look swapped: import reads the TMX first"},
        {{"import", "MAP/MAPDATA.MAP", "World.TMX"}, 2, "look swapped"},
        {{"export", "map/mapdata.map", "no/such/folder/x.tmx"}, 2, "cannot write"},
        {{"render", "map/mapdata.map", "no/such/folder/x.png"}, 2, "cannot write"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const testsupport::Deadline deadline(60);
        const ProgramRun run = MapTool(c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    // The export with the unknown encoding aims at x.tmx in this folder, and its terrain.tsx would
    // have been put beside it.
    EXPECT_FALSE(fs::exists("terrain.tsx")) << "a failed export writes nothing";
}

TEST_F(TiledBridge, ImportReadsEachEncodingTiledWritesWithEmbeddedTilesetsAtAnyFirstGid) {
    // The first gids put the tilesets in both orders and leave gaps: terrain takes 324 numbers, so
    // in the first case 1 to 324 with passability right behind, while in the third passability
    // starts at 3 and terrain at 500.
    const struct {
        const char* encoding;
        const char* compression;
        int terrainFirstGid, passabilityFirstGid;
    } cases[] = {{"csv", "", 1, 325}, {"base64", "", 7, 1000}, {"base64", "zlib", 500, 3}, {"base64", "gzip", 40, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.encoding) + " " + c.compression);
        HandMap m;
        m.encoding = c.encoding;
        m.compression = c.compression;
        m.passabilityFirstGid = c.passabilityFirstGid;
        m.terrainFirstGid = c.terrainFirstGid;
        // Gid 0 is TMX's empty cell. With a first gid of 500, cell (5, 2) gets 500 + 17 = 517, and
        // cell (7, 4) is empty because 11 % 11 is 0.
        m.terrain = [&](int x, int y) {
            return (x + y) % 11 == 0 ? 0u : std::uint32_t(c.terrainFirstGid) + std::uint32_t(x * 3 + y) % 324;
        };
        testsupport::WriteFileBytes("hand.tmx", HandTmx(m));
        const ProgramRun run = MapTool({"import", "hand.tmx", "hand.map"});
        ASSERT_EQ(run.status, 0) << run.err;
        const auto map = std::make_unique<MapGrid>();
        ParseMapText((*map), testsupport::ReadFileBytes("hand.map"));
        int wrong = 0;
        for (int x = 0; x < kMapWidth; ++x)
            for (int y = 0; y < kMapHeight; ++y) {
                const MapCell& cell = map->at(x, y);
                // The same formula as in the lambda above, without the first gid. Index 17 is
                // column 18 of row 1, and index 18 is column 1 of row 2.
                const int local = int(x * 3 + y) % 324;
                const bool empty = (x + y) % 11 == 0;
                // An empty cell must have 0 for both column and row. This test sets no passability
                // of its own, so (x * y) % 5 has to stay in step with the pattern HandMap
                // supplies.
                wrong += cell.tileSheet != 0 || cell.tileCol != (empty ? 0 : local % 18 + 1) ||
                         cell.tileRow != (empty ? 0 : local / 18 + 1) || cell.blocked != ((x * y) % 5 == 0 ? 1 : 0);
            }
        EXPECT_EQ(wrong, 0);
    }
}

// The map an import replaces is kept whole as .bak, also when it is larger than anything the
// game's reader looks at.
TEST_F(TiledBridge, ImportKeepsTheWholeMapItReplaces) {
    std::string large(13'074'960, '1');
    // A line break every 1000 bytes, the first at offset 0, leaves lines of 999 digits. This is no
    // valid map, so the backup can match only if the bytes are kept and not written anew from a
    // parsed grid.
    for (std::size_t i = 0; i < large.size(); i += 1000) large[i] = '\n';
    testsupport::WriteFileBytes("large.map", large);
    testsupport::WriteFileBytes("hand.tmx", HandTmx(HandMap{}));
    const ProgramRun run = MapTool({"import", "hand.tmx", "large.map"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("kept as large.map.bak"), std::string::npos) << run.out;
    EXPECT_EQ(testsupport::ReadFileBytes("large.map.bak"), large);
}

// File names are bytes: a game's folder named in Latin-1 ("café" with the byte 0xE9) exports,
// imports and renders as any other, and every file keeps its name.
TEST_F(TiledBridge, AFolderNamedInLatin1WorksAsAnyOther) {
    // A lone 0xE9 is not valid UTF-8, so a name passed through Unicode text and back could lose
    // it. The path is absolute and still holds after the working directory changes back.
    const fs::path folder = fs::current_path() / "caf\xE9";
    fs::create_directories(folder / "map");
    fs::copy("images", folder / "images");
    fs::copy_file("map/mapdata.map", folder / "map" / "mapdata.map");
    const fs::path before = fs::current_path();
    // The started programs inherit this directory. Their arguments are plain ASCII, so the odd
    // byte reaches them only through the folder they run in.
    fs::current_path(folder);
    const ProgramRun exported = MapTool({"export", "map/mapdata.map", "world.tmx"});
    const ProgramRun imported = MapTool({"import", "world.tmx", "back.map"});
    const ProgramRun rendered = MapTool({"render", "map/mapdata.map", "world.png"});
    fs::current_path(before);
    EXPECT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(rendered.status, 0) << rendered.err;
    EXPECT_EQ(testsupport::ReadFileBytes(folder / "back.map"), testsupport::ReadFileBytes(folder / "map" / "mapdata.map"));
    for (const char* made : {"world.tmx", "terrain.tsx", "passability.tsx", "world.png"})
        EXPECT_TRUE(fs::is_regular_file(folder / made)) << made;
}

// Exported where the game's pictures are not to be found, the tilesets would name pictures that
// are not there: the export is refused with the reason. A map in a game's folder of its own
// finds the pictures beside it, wherever the command runs.
TEST_F(TiledBridge, ExportFindsTheGamesPicturesOrSaysItCannot) {
    fs::create_directories("elsewhere/maps");
    fs::copy_file("map/mapdata.map", "elsewhere/maps/world.map");
    // Neither this folder nor maps/ in it has an images folder, so the first export finds no
    // pictures. The second names a map whose game folder does have them.
    fs::current_path("elsewhere");
    const ProgramRun refused = MapTool({"export", "maps/world.map", "world.tmx"});
    const ProgramRun found = MapTool({"export", "../map/mapdata.map", "found.tmx"});
    // The working directory belongs to the whole process, so it is set back before the checks,
    // whose paths start from the test's folder.
    fs::current_path("..");
    EXPECT_NE(refused.status, 0);
    EXPECT_NE(refused.err.find("the game's pictures (Map_0.bmp, passability.png) are neither in images/"), std::string::npos)
        << refused.err;
    EXPECT_FALSE(fs::exists("elsewhere/world.tmx")) << "nothing written";
    EXPECT_EQ(found.status, 0) << found.err;
    const std::string tileset = testsupport::ReadFileBytes("elsewhere/terrain.tsx");
    const std::size_t source = tileset.find("source=\"");
    ASSERT_NE(source, std::string::npos) << tileset;
    // source=" is 8 characters long, so the name starts at source + 8 and ends before the next
    // quotation mark.
    const std::string picture = tileset.substr(source + 8, tileset.find('"', source + 8) - source - 8);
    // A relative picture name counts from the tileset's own folder. If the name is absolute, the /
    // operator drops "elsewhere", so the check holds for either kind.
    EXPECT_TRUE(fs::is_regular_file(fs::path("elsewhere") / picture)) << picture;
}

TEST_F(TiledBridge, ImportRefusesWhatTheGameCannotTakeAndLeavesTheMapAlone) {
    const struct {
        const char* what;
        // Starts from a HandMap that would import and spoils one thing, so the refusal has one
        // cause. In the flipped case 0x80000005 is gid 5 with the top bit set, where Tiled stores
        // a horizontal flip.
        std::function<void(HandMap&)> change;
        const char* says;
    } cases[] = {
        {"another size", [](HandMap& m) { m.mapAttributes = R"(orientation="orthogonal" width="300" height="400" tilewidth="16" tileheight="16")"; }, "300 x 400 cells"},
        {"another tile size", [](HandMap& m) { m.mapAttributes = R"(orientation="orthogonal" width="400" height="400" tilewidth="32" tileheight="32")"; }, "32 x 32 pixels"},
        {"isometric", [](HandMap& m) { m.mapAttributes = R"(orientation="isometric" width="400" height="400" tilewidth="16" tileheight="16")"; }, "isometric"},
        {"no passability layer", [](HandMap& m) { m.passabilityName = "walls"; }, "no tile layer named \"passability\""},
        {"an unknown tileset", [](HandMap& m) { m.passabilityImage = "dungeon.png"; }, "tileset for dungeon.png"},
        {"a flipped tile", [](HandMap& m) { m.terrain = [](int x, int y) { return x == 3 && y == 2 ? 0x80000005u : 1u; }; }, "column 3, row 2 is flipped"},
        {"a tile of no tileset", [](HandMap& m) { m.terrain = [](int x, int y) { return x == 9 && y == 9 ? 5000u : 1u; }; }, "column 9, row 9 is of no tileset"},
        {"zstd", [](HandMap& m) { m.encoding = "base64"; m.compression = "zstd"; }, "compressed with zstd"},
    };
    const std::string before = testsupport::ReadFileBytes("map/mapdata.map");
    // The cases all aim at the same map file, so a single import that got through would show as a
    // changed file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HandMap m;
        c.change(m);
        testsupport::WriteFileBytes("refused.tmx", HandTmx(m));
        const ProgramRun run = MapTool({"import", "refused.tmx", "map/mapdata.map"});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_TRUE(testsupport::ReadFileBytes("map/mapdata.map") == before) << "the map stays as it was";
    }
}

// --- Checked by Tiled itself ---

TEST_F(TiledBridge, TiledRendersOurExportAsOurRenderDoes) {
    // The macro skips by returning from the function it stands in, so it belongs in the test body,
    // ahead of any work that needs Tiled.
    REQUIRE_TILED();
    testsupport::WriteFileBytes("unusual.map", unusualMap());
    for (const char* map : {"map/mapdata.map", "unusual.map"}) {
        SCOPED_TRACE(map);
        // The second round writes a different map to the same world.tmx, which an export refuses
        // without --force.
        ASSERT_EQ(MapTool({"export", "--force", map, "world.tmx"}).status, 0);
        ASSERT_EQ(MapTool({"render", map, "ours.png"}).status, 0);
        // Our render shows the terrain alone, so Tiled's passability layer is hidden, and
        // smoothing is off to keep the pixels exact.
        const ProgramRun tiled = RunProgram("tmxrasterizer", {"--no-smoothing", "--hide-layer", "passability", "world.tmx", "tiled.png"});
        ASSERT_EQ(tiled.status, 0) << tiled.err;
        const QImage ours = ReadPicture("ours.png"), theirs = ReadPicture("tiled.png");
        // Two unreadable pictures would both be 0 x 0 and compare as equal. This requires the real
        // size, 400 cells of 16 pixels each way.
        ASSERT_EQ(ours.size(), QSize(6400, 6400));
        EXPECT_EQ(DifferentPixels(ours, theirs), 0);
    }
}

TEST_F(TiledBridge, WhatTiledSavesComesBackAsOurMapByteForByte) {
    REQUIRE_TILED();
    const std::string original = testsupport::ReadFileBytes("map/mapdata.map");
    // Through Tiled's JSON writer and back through its TMX writer.
    ASSERT_EQ(MapTool({"export", "map/mapdata.map", "world.tmx"}).status, 0);
    // Going through JSON makes Tiled write the second TMX from the map as it understood it.
    ASSERT_EQ(RunProgram("tiled", {"--export-map", "json", "world.tmx", "world.json"}).status, 0);
    ASSERT_EQ(RunProgram("tiled", {"--export-map", "tmx", "world.json", "resaved.tmx"}).status, 0);
    EXPECT_NE(testsupport::ReadFileBytes("resaved.tmx").find("tiledversion="), std::string::npos) << "Tiled wrote it";
    ASSERT_EQ(MapTool({"import", "resaved.tmx", "back.map"}).status, 0);
    EXPECT_TRUE(testsupport::ReadFileBytes("back.map") == original);

    // Tiled's own base64 + zlib layers.
    ASSERT_EQ(MapTool({"export", "--encoding", "zlib", "map/mapdata.map", "packed.tmx"}).status, 0);
    ASSERT_EQ(RunProgram("tiled", {"--export-map", "tmx", "packed.tmx", "repacked.tmx"}).status, 0);
    const std::string repacked = testsupport::ReadFileBytes("repacked.tmx");
    // If Tiled had saved the layers in another encoding, the import below would pass without
    // reading its zlib data.
    EXPECT_NE(repacked.find("compression=\"zlib\""), std::string::npos);
    EXPECT_NE(repacked.find("tiledversion="), std::string::npos);
    // A new name, since the back.map left from above already equals the original.
    ASSERT_EQ(MapTool({"import", "repacked.tmx", "back2.map"}).status, 0);
    EXPECT_TRUE(testsupport::ReadFileBytes("back2.map") == original);
}

// The terrain tileset carries the terrain rules' seven edge sets as Tiled's corner sets: Tiled's own
// reader finds them, every tile of every set with the terrains the game gives its corners.
TEST_F(TiledBridge, TiledReadsTheSevenEdgeSetsWithEveryTilesCorners) {
    REQUIRE_TILED();
    ASSERT_EQ(MapTool({"export", "map/mapdata.map", "world.tmx"}).status, 0);
    const ProgramRun exported = RunProgram("tiled", {"--export-tileset", "json", "terrain.tsx", "terrain.json"});
    ASSERT_EQ(exported.status, 0) << exported.err;
    const QJsonObject tileset = QJsonDocument::fromJson(QByteArray::fromStdString(testsupport::ReadFileBytes("terrain.json"))).object();
    const QJsonArray sets = tileset["wangsets"].toArray();
    // JSON that cannot be parsed ends up as an empty array, which stops the test here, before the
    // sets are indexed.
    ASSERT_EQ(sets.size(), qsizetype(game::kEdgeSets.size()));
    // nameOf uses the Terrain value as the index, so the order must follow that enum.
    const char* names[] = {"grass", "sand", "dirt", "cobble", "forest", "water", "deep water"};
    const auto nameOf = [&](game::Terrain t) { return QString(names[int(t)]); };
    for (std::size_t k = 0; k < game::kEdgeSets.size(); ++k) {
        const game::EdgeSet& set = game::kEdgeSets[k];
        const QJsonObject tiledSet = sets[qsizetype(k)].toObject();
        SCOPED_TRACE(tiledSet["name"].toString().toStdString());
        EXPECT_EQ(tiledSet["type"].toString(), "corner");
        EXPECT_EQ(tiledSet["name"].toString(), nameOf(set.inner) + " on " + nameOf(set.outer));
        // Tiled's colours are 1-based; a corner's terrain is its colour's name.
        QStringList colours{""};
        // The list already holds an empty name at index 0, so a corner without a colour reads as
        // "" and matches no terrain.
        for (const QJsonValue c : tiledSet["colors"].toArray()) colours << c.toObject()["name"].toString();
        std::map<int, QJsonArray> corners;
        for (const QJsonValue t : tiledSet["wangtiles"].toArray())
            corners[t.toObject()["tileid"].toInt()] = t.toObject()["wangid"].toArray();
        const auto terrainAt = [&](const QJsonArray& id, int index) { return colours.value(id[index].toInt(), "?"); };
        // Four corners make 16 masks. Mask 0 is left out, and the outer terrain's plain tile is
        // checked after the loop.
        for (int mask = 1; mask < 16; ++mask) {
            const game::SheetTile tile = set.forMask(mask);
            // The sheet counts columns and rows from 1, Tiled counts tiles from 0 along rows of
            // 18: column 3 of row 2 is 18 + 2 = 20.
            const int id = (tile.row - 1) * 18 + tile.col - 1;
            // This must come before corners[id], which would quietly insert an empty entry for a
            // missing tile.
            ASSERT_TRUE(corners.count(id)) << "mask " << mask << ": tile " << id << " is in no set";
            // The expected corners come from the game's own reading of the tile and not from the
            // mask, so the tileset is held to what the game would see.
            const game::Corners want = game::TerrainOfTile(tile).corners;
            const QJsonArray& got = corners[id];
            // Clockwise from the top: top right 1, bottom right 3, bottom left 5, top left 7; the edges 0.
            EXPECT_EQ(terrainAt(got, 1), nameOf(want.ne)) << "mask " << mask;
            EXPECT_EQ(terrainAt(got, 3), nameOf(want.se)) << "mask " << mask;
            EXPECT_EQ(terrainAt(got, 5), nameOf(want.sw)) << "mask " << mask;
            EXPECT_EQ(terrainAt(got, 7), nameOf(want.nw)) << "mask " << mask;
            for (const int edge : {0, 2, 4, 6}) EXPECT_EQ(got[edge].toInt(), 0);
        }
        // The outer terrain's plain tile paints it whole, as the game's rule gives it.
        const game::SheetTile outer = game::TerrainCell(game::Whole(set.outer)).tile;
        // A tile missing from the set gives an empty array here. Its corners then read as "", so
        // the checks below fail without a crash.
        const QJsonArray whole = corners[(outer.row - 1) * 18 + outer.col - 1];
        for (const int corner : {1, 3, 5, 7}) EXPECT_EQ(terrainAt(whole, corner), nameOf(set.outer));
    }
}
