// The Tiled extension: Tiled itself (headless) opens and saves the game's map file through it, and
// the map tool installs and removes it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/MapDocument.h"
#include "game/MapFile.h"
#include "game/Terrain.h"
#include "tests/support/TestSupport.h"
#include "tests/tools/HandMaps.h"
#include "tests/tools/Programs.h"
#include "tools/tiled/TiledExtension.h"
#include "tools/tiled/TmxMap.h"

namespace fs = std::filesystem;
using namespace game;
using programs::MapTool;
using programs::ProgramRun;
using testsupport::ReadFileBytes;
using testsupport::StateOf;
using testsupport::WriteFileBytes;

namespace {

constexpr int kTiledTimeoutMs = 60000;  // a run that waits on a pipe fails instead of hanging

// A game's folder (images/, map/mapdata.map) as the working directory, a configuration folder of
// its own with the extension installed, and a cache folder of its own, where the extension and the
// map tool hand maps to each other.
class TiledExtension : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_TILED();
        dir.copyProjectImages();
        fs::copy_file(testsupport::ProjectSourceDir() / "map" / "mapdata.map", "map/mapdata.map");
        fs::create_directory("cache");
        if (const char* cache = std::getenv("XDG_CACHE_HOME")) previousCache = cache;
        setenv("XDG_CACHE_HOME", (dir.path() / "cache").c_str(), 1);
        const ProgramRun installed = MapTool({"tiled-extension", "install"});
        ASSERT_EQ(installed.status, 0) << installed.err;
    }
    void TearDown() override {
        if (previousCache)
            setenv("XDG_CACHE_HOME", previousCache->c_str(), 1);
        else
            unsetenv("XDG_CACHE_HOME");
    }

    static ProgramRun tiled(const QStringList& arguments) {
        return programs::RunProgram("tiled", arguments, kTiledTimeoutMs);
    }
    // Tiled, as a user whose permissions hold: root's power to write anywhere is dropped.
    static ProgramRun tiledWithoutRootsPower(const QStringList& arguments) {
        if (geteuid() != 0) return tiled(arguments);
        return programs::RunProgram(
            "setpriv", QStringList{"--bounding-set=-dac_override,-dac_read_search,-fowner", "tiled"} + arguments, kTiledTimeoutMs);
    }

    fs::path extensionFile() const { return config.path() / "tiled" / "extensions" / "tinybramble.js"; }

    static std::unique_ptr<MapGrid> readTmx(const std::string& path) {
        auto grid = std::make_unique<MapGrid>();
        const mapbridge::TmxOutcome read =
            mapbridge::ImportTmx(QByteArray::fromStdString(ReadFileBytes(path)), fs::current_path().string(), *grid);
        EXPECT_TRUE(read.ok()) << path << ": problem " << int(read.code);
        return grid;
    }

    // The bytes the game's own save writes for the map it reads from text.
    static std::string gameSaves(const std::string& text) {
        auto grid = std::make_unique<MapGrid>();
        ParseMapText(*grid, text);
        return FormatMapText(*grid);
    }

    // The maps handed between Tiled and the map tool are removed.
    void expectNothingHandedOverLeft() const {
        const fs::path handOver = dir.path() / "cache" / "tinybramble" / "tiled";
        EXPECT_TRUE(fs::exists(handOver)) << "the hand-over folder was used";
        EXPECT_TRUE(fs::is_empty(handOver));
    }

    testsupport::TempWorkDir dir;
    testsupport::TempConfigDir config;
    std::optional<std::string> previousCache;
};

int DifferingCells(const MapGrid& a, const MapGrid& b) {
    int differing = 0;
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x) differing += !(a.at(x, y) == b.at(x, y));
    return differing;
}

// The map file's text with the cell at (x, y) written as `group`. Each of the file's groups starts
// with a comma: ",sheet,column,row,passability".
std::size_t GroupStart(const std::string& text, int x, int y) {
    std::size_t at = 0;
    for (int row = 0; row < y; ++row) at = text.find('\n', at) + 1;
    for (int comma = 0; comma < 4 * x + 1; ++comma) at = text.find(',', at) + 1;
    return at;
}

std::string WithCell(std::string text, int x, int y, const std::string& group) {
    const std::size_t at = GroupStart(text, x, y);
    std::size_t end = at;
    for (int comma = 0; comma < 3; ++comma) end = text.find(',', end) + 1;
    end = text.find_first_of(",\r\n", end);
    return text.replace(at, end - at, group);
}

}  // namespace

// --- Opening ---

TEST_F(TiledExtension, OpensTheGamesMapWithTheLayersAndTilesetsOfTheExport) {
    const ProgramRun opened = tiled({"--export-map", "tmx", "map/mapdata.map", "opened.tmx"});
    ASSERT_EQ(opened.status, 0) << opened.err;
    ASSERT_EQ(MapTool({"export", "map/mapdata.map", "exported.tmx"}).status, 0);
    EXPECT_EQ(DifferingCells(*readTmx("opened.tmx"), *readTmx("exported.tmx")), 0);

    const std::string tmx = ReadFileBytes("opened.tmx");
    for (const char* says : {"name=\"terrain\" tilewidth=\"16\" tileheight=\"16\" tilecount=\"324\" columns=\"18\"",
                             "source=\"images/Map_0.bmp\"", "name=\"passability\" tilewidth=\"16\"",
                             "source=\"images/passability.png\"", "<layer id=\"1\" name=\"terrain\"",
                             "<layer id=\"2\" name=\"passability\""})
        EXPECT_NE(tmx.find(says), std::string::npos) << says;
    expectNothingHandedOverLeft();
}

// The map Tiled opens carries the game's edge sets as corner sets: Tiled's terrain brush has them
// with no set-up. A script paints a pond with them as Tiled's brush does (each cell the tile of the
// "water on grass" set whose corners are the pond's) and saves through the extension: the game reads
// the pond the game's own brush paints, and every other cell as it was.
TEST_F(TiledExtension, TiledsTerrainBrushPaintsTheGamesPondWithTheSetsOfTheMapItOpened) {
    constexpr int kLeft = 30, kTop = 40;  // the pond's cells: kLeft + 1 .. kLeft + 2, kTop + 1 .. kTop + 2
    std::string world = ReadFileBytes("map/mapdata.map");
    for (int y = kTop - 1; y <= kTop + 4; ++y)
        for (int x = kLeft - 1; x <= kLeft + 4; ++x) world = WithCell(world, x, y, "0,1,1,0");  // a meadow there
    WriteFileBytes("map/in.map", world);
    WriteFileBytes(config.path() / "tiled" / "extensions" / "paint_pond.js", R"(
tiled.registerMapFormat("paintpond", {
    name: "a pond painted with the map's own terrain sets", extension: "paintpond",
    write: function (map, fileName) {
        var layer = null, tileset = null, set = null;
        for (var i = 0; i < map.layerCount; ++i) if (map.layerAt(i).name === "terrain") layer = map.layerAt(i);
        for (var i = 0; i < map.tilesets.length; ++i) if (map.tilesets[i].name === "terrain") tileset = map.tilesets[i];
        if (!tileset || tileset.wangSets.length !== 7) return "the terrain tileset has no seven terrain sets";
        for (var i = 0; i < tileset.wangSets.length; ++i) if (tileset.wangSets[i].name === "water on grass") set = tileset.wangSets[i];
        var L = )" + std::to_string(kLeft) + ", T = " + std::to_string(kTop) + R"(;
        var colour = function (cx, cy) { return cx >= L + 1 && cx <= L + 3 && cy >= T + 1 && cy <= T + 3 ? 2 : 1; };
        var edit = layer.edit();
        for (var y = T; y <= T + 3; ++y)
            for (var x = L; x <= L + 3; ++x) {
                var want = [0, colour(x + 1, y), 0, colour(x + 1, y + 1), 0, colour(x, y + 1), 0, colour(x, y)].join(",");
                var found = false;
                for (var id = 0; id < tileset.tileCount && !found; ++id)
                    if (set.wangId(tileset.tile(id)).join(",") === want) edit.setTile(x, y, tileset.tile(id)), found = true;
                if (!found) return "no tile for corners " + want;
            }
        edit.apply();
        return tiled.mapFormat("tinybramble").write(map, fileName);
    }
});
)");
    const ProgramRun painted = tiled({"--export-map", "paintpond", "map/in.map", "map/out.map"});
    ASSERT_EQ(painted.status, 0) << painted.err;

    auto before = std::make_unique<MapGrid>(), fromTiled = std::make_unique<MapGrid>(), ours = std::make_unique<MapGrid>();
    ParseMapText(*before, world);
    ASSERT_TRUE(ReadMapFile(*fromTiled, "map/out.map").ok());
    ParseMapText(*ours, world);
    MapDocument document(*ours, "map/none.map");
    document.setUnlocked(true);
    document.setPaintsTerrain(true);
    document.setTool(Tool::Rectangle);
    document.setBrushTile(game::terrain_tiles::kWater.col, game::terrain_tiles::kWater.row);
    document.beginStroke(GridPoint{kLeft + 1, kTop + 1});
    document.continueStroke(GridPoint{kLeft + 2, kTop + 2});
    document.endStroke();
    int pondCells = 0;
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x) {
            const MapCell& t = fromTiled->at(x, y);
            const MapCell& g = ours->at(x, y);
            ASSERT_EQ(t.tileCol, g.tileCol) << x << "," << y;
            ASSERT_EQ(t.tileRow, g.tileRow) << x << "," << y;
            // Tiled's brush lays tiles only: passability stays its layer's.
            ASSERT_EQ(t.blocked, before->at(x, y).blocked) << x << "," << y;
            pondCells += !(t == before->at(x, y));
        }
    EXPECT_EQ(pondCells, 16);
    expectNothingHandedOverLeft();
}

// --- Saving ---

TEST_F(TiledExtension, SavesATmxAsTheMapToolsImportWritesIt) {
    ASSERT_EQ(MapTool({"export", "--encoding", "zlib", "map/mapdata.map", "exported.tmx"}).status, 0);
    handmaps::HandMap hand;  // other first gids, embedded tilesets, every tile of the sheet
    hand.terrainFirstGid = 3;
    hand.passabilityFirstGid = 400;
    hand.terrainTileset =
        " <tileset firstgid=\"3\" name=\"t\" tilewidth=\"16\" tileheight=\"16\" tilecount=\"324\" columns=\"18\">\n"
        "  <image source=\"images/Map_0.bmp\" width=\"288\" height=\"288\"/>\n </tileset>\n";
    hand.terrain = [](int x, int y) { return 3u + std::uint32_t(x * 7 + y) % 324; };
    hand.passabilityImage = "images/passability.png";
    WriteFileBytes("hand.tmx", handmaps::HandTmx(hand));

    for (const char* tmx : {"exported.tmx", "hand.tmx"}) {
        SCOPED_TRACE(tmx);
        const ProgramRun saved = tiled({"--export-map", "tinybramble", tmx, "saved.map"});
        ASSERT_EQ(saved.status, 0) << saved.err;
        ASSERT_EQ(MapTool({"import", tmx, "imported.map"}).status, 0);
        EXPECT_TRUE(ReadFileBytes("saved.map") == ReadFileBytes("imported.map"));
        EXPECT_FALSE(fs::exists("saved.map.bak")) << "a save from Tiled is the game's save: no backup";
        fs::remove("saved.map");
        fs::remove("imported.map");
    }
    expectNothingHandedOverLeft();
}

TEST_F(TiledExtension, SavesTheMapItOpenedAsTheGameSavesItOrRefusesCellsTmxCannotSay) {
    const std::string world = ReadFileBytes("map/mapdata.map");
    std::string crlf, shortRows;
    for (char c : world) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // Row 5 ends after 100 cells, and the last row is missing.
    shortRows = world.substr(0, world.rfind('\n', world.size() - 2) + 1);
    const std::size_t cut = GroupStart(shortRows, 100, 5) - 1;
    shortRows.erase(cut, shortRows.find('\n', cut) - cut);
    std::string blocked;
    for (int y = 0; y < kMapHeight; ++y) {
        for (int x = 0; x < kMapWidth; ++x)
            blocked += ",0," + std::to_string(1 + x % 18) + "," + std::to_string(1 + y % 18) + "," + ((x + y) % 2 ? "1" : "0");
        blocked += "\n";
    }
    const struct {
        const char* name;
        std::string text;
        const char* refusal;  // null: saved as the game saves it
    } cases[] = {
        {"the default world", world, nullptr},
        {"CR LF line ends", crlf, nullptr},
        {"a short row and a missing one", shortRows, nullptr},
        {"every tile, blocked and open", blocked, nullptr},
        {"a tile outside the sheet", WithCell(world, 5, 2, "0,19,1,0"),
         "tiles outside the terrain sheet (the game shows black): 1 (the first at column 5, row 2)"},
        {"a passability of 2", WithCell(world, 8, 3, "0,4,4,2"),
         "passability values other than 0 and 1 (the game lets walkers in): 1 (the first at column 8, row 3)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFileBytes("map/in.map", c.text);
        const ProgramRun saved = tiled({"--export-map", "tinybramble", "map/in.map", "map/out.map"});
        if (c.refusal) {
            EXPECT_NE(saved.status, 0);
            EXPECT_NE(saved.err.find("Failed to load source map"), std::string::npos) << saved.err;
            EXPECT_NE(saved.err.find(c.refusal), std::string::npos) << saved.err;
            EXPECT_FALSE(fs::exists("map/out.map"));
        } else {
            ASSERT_EQ(saved.status, 0) << saved.err;
            EXPECT_TRUE(ReadFileBytes("map/out.map") == gameSaves(c.text));
        }
        EXPECT_TRUE(ReadFileBytes("map/in.map") == c.text);
        fs::remove("map/out.map");
    }
    EXPECT_TRUE(gameSaves(world) == world) << "the default world comes back byte for byte";
    expectNothingHandedOverLeft();
}

// A named pipe or a folder where the map should be, a folder the user may not write into, or a map
// the game cannot take: Tiled stops at once with the map tool's reason, and every file stays as it
// was.
TEST_F(TiledExtension, FilesThatCannotBeOpenedOrSavedFailAtOnceWithTheReason) {
    testsupport::MakeFifo("pipe.map");
    fs::create_directory("folder.map");
    fs::create_directories("locked");
    fs::copy_file("map/mapdata.map", "locked/mapdata.map");
    handmaps::HandMap other;
    other.terrainTileset =
        " <tileset firstgid=\"1\" name=\"t\" tilewidth=\"16\" tileheight=\"16\" tilecount=\"324\" columns=\"18\">\n"
        "  <image source=\"images/Map_0.bmp\" width=\"288\" height=\"288\"/>\n </tileset>\n";
    other.passabilityImage = "images/passability.png";
    WriteFileBytes("other.tmx", handmaps::HandTmx(other));
    other.mapAttributes = R"(orientation="orthogonal" width="500" height="400" tilewidth="16" tileheight="16")";
    WriteFileBytes("wide.tmx", handmaps::HandTmx(other));
    fs::permissions("locked", fs::perms::owner_read | fs::perms::owner_exec);

    const struct {
        QStringList arguments;
        const char* says;
    } cases[] = {
        {{"--export-map", "tmx", "pipe.map", "out.tmx"}, "cannot read pipe.map: not a regular file"},
        {{"--export-map", "tmx", "folder.map", "out.tmx"}, "cannot read folder.map: a folder"},
        {{"--export-map", "tinybramble", "other.tmx", "pipe.map"}, "cannot write pipe.map: not a regular file"},
        {{"--export-map", "tinybramble", "other.tmx", "folder.map"}, "cannot write folder.map: a folder"},
        {{"--export-map", "tinybramble", "other.tmx", "locked/mapdata.map"}, "cannot write locked/mapdata.map"},
        {{"--export-map", "tinybramble", "wide.tmx", "locked/mapdata.map"},
         "the map from Tiled is not taken: the map is 500 x 400 cells; the game's map is 400 x 400"},
    };
    const auto before = [] {
        return std::vector{StateOf("pipe.map"), StateOf("folder.map"), StateOf("locked/mapdata.map"), StateOf("other.tmx")};
    };
    const auto states = before();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ProgramRun run = tiledWithoutRootsPower(c.arguments);
        EXPECT_GT(run.status, 0) << "a refusal, not a hang or a crash\n" << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(before(), states);
        EXPECT_FALSE(fs::exists("out.tmx"));
    }
    fs::permissions("locked", fs::perms::owner_all);
    EXPECT_EQ(std::distance(fs::directory_iterator("locked"), fs::directory_iterator()), 1) << "nothing left beside the map";
    expectNothingHandedOverLeft();
}

// --- The hand-over folder ---

// A map Tiled saves waits a moment in the hand-over folder before the tool reads it, and the map
// the tool makes for Tiled before Tiled reads it: a folder anybody else could put a file into (or
// swap one) would let them choose the player's map. Each such folder is refused with the reason,
// and the map is left as it was; the user's own folder that others may write into is made
// private where the tool makes it.
TEST_F(TiledExtension, TheHandOverFolderIsTheUsersAloneOrRefused) {
    constexpr uid_t kOther = 65534;  // nobody
    const bool root = geteuid() == 0;  // making another user's folder takes root
    const fs::path cache = dir.path() / "cache";
    const fs::path handOver = cache / "tinybramble" / "tiled";
    const struct {
        const char* what;
        bool needsRoot;
        std::function<void()> make;
        const char* says;
    } cases[] = {
        {"a link to another user's folder anybody may write into", false,
         [&] {
             fs::create_directories("elsewhere");
             fs::permissions("elsewhere", fs::perms::all);
             if (geteuid() == 0) {
                 ASSERT_EQ(chown("elsewhere", kOther, kOther), 0);
             }
             fs::create_directories(cache / "tinybramble");
             fs::create_directory_symlink(dir.path() / "elsewhere", handOver);
         },
         "is a symbolic link"},
        {"another user's folder", true,
         [&] {
             fs::create_directories(handOver);
             ASSERT_EQ(chown(handOver.c_str(), kOther, kOther), 0);
         },
         "belongs to another user"},
        {"a cache folder another user made first, in a sticky folder as /tmp", true,
         [&] {
             fs::create_directories("shared");
             fs::permissions("shared", fs::perms::all | fs::perms::sticky_bit);
             fs::create_directories("shared/cache");
             ASSERT_EQ(chown("shared/cache", kOther, kOther), 0);
             fs::permissions("shared/cache", fs::perms::all | fs::perms::sticky_bit);
             setenv("XDG_CACHE_HOME", (dir.path() / "shared" / "cache").c_str(), 1);
         },
         "belongs to another user"},
        {"a folder above it anybody may rename things in", false,
         [&] {
             fs::create_directories(cache);
             fs::permissions(cache, fs::perms::all);
         },
         "other users can rename what lies in"},
    };
    const std::string map = ReadFileBytes("map/mapdata.map");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && !root) continue;  // the user's own folders are the other cases'
        fs::remove_all(cache);
        setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        c.make();
        const ProgramRun opened = MapTool({"tiled-open", "map/mapdata.map"});
        EXPECT_EQ(opened.status, 2) << opened.out;
        EXPECT_NE(opened.err.find(c.says), std::string::npos) << opened.err;
        EXPECT_TRUE(opened.out.empty()) << "no map handed over";
        const ProgramRun saved = tiledWithoutRootsPower({"--export-map", "tinybramble", "map/mapdata.map", "map/mapdata.map"});
        EXPECT_GT(saved.status, 0) << saved.err;
        EXPECT_NE(saved.err.find(c.says), std::string::npos) << saved.err;
        EXPECT_TRUE(ReadFileBytes("map/mapdata.map") == map) << "the map is left as it was";
        if (fs::exists("elsewhere")) {
            EXPECT_TRUE(fs::is_empty("elsewhere")) << "nothing written where others may look";
        }
        fs::remove_all("elsewhere");
        fs::remove_all("shared");
    }
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);

    // The user's own folder that others may write into: a map found there is not read, whoever
    // put it there; the tool makes the folder private when it makes a map for Tiled.
    fs::remove_all(cache);
    fs::create_directories(handOver);
    fs::permissions(handOver, fs::perms::all);
    ASSERT_EQ(MapTool({"export", "map/mapdata.map", "world.tmx"}).status, 0);
    fs::copy_file("world.tmx", handOver / "save-planted.tmx");
    const ProgramRun planted = MapTool({"tiled-save", (handOver / "save-planted.tmx").string().c_str(), "map/mapdata.map"});
    EXPECT_EQ(planted.status, 2);
    EXPECT_NE(planted.err.find("can be written into by other users"), std::string::npos) << planted.err;
    const ProgramRun made = MapTool({"tiled-folder"});
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(made.out, handOver.string() + "\n");
    EXPECT_EQ(fs::status(handOver).permissions() & (fs::perms::group_write | fs::perms::others_write), fs::perms::none);
    if (root) {
        // A file of another user's in the user's private folder (root put it there) is not read either.
        ASSERT_EQ(chown((handOver / "save-planted.tmx").c_str(), kOther, kOther), 0);
        const ProgramRun theirs = MapTool({"tiled-save", (handOver / "save-planted.tmx").string().c_str(), "map/mapdata.map"});
        EXPECT_EQ(theirs.status, 2);
        EXPECT_NE(theirs.err.find("is not a file of the user's own"), std::string::npos) << theirs.err;
    }
    EXPECT_TRUE(ReadFileBytes("map/mapdata.map") == map);
    fs::remove(handOver / "save-planted.tmx");

    // A new hand-over folder is the user's alone.
    fs::remove_all(cache);
    const ProgramRun fresh = MapTool({"tiled-open", "map/mapdata.map"});
    ASSERT_EQ(fresh.status, 0) << fresh.err;
    fs::remove(fs::path(fresh.out.substr(0, fresh.out.size() - 1)));
    for (const fs::path& own : {handOver.parent_path(), handOver})
        EXPECT_EQ(fs::status(own).permissions() & fs::perms::all, fs::perms::owner_all) << own;
}

// A hand-over file that cannot be written whole says why, as the system said it.
TEST_F(TiledExtension, AHandOverThatCannotBeWrittenSaysWhy) {
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 100'000;  // inherited by the tool; the map's TMX is larger
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const ProgramRun run = MapTool({"tiled-open", "map/mapdata.map"});
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("the file would be larger than the limit allows"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("Unknown error"), std::string::npos) << run.err;
    expectNothingHandedOverLeft();
}

// --- The running game ---

TEST_F(TiledExtension, TheGameNoticesASaveFromTiledAsAnyOutsideChange) {
    auto grid = std::make_unique<MapGrid>();
    MapDocument document(*grid, "map/mapdata.map");
    document.read();
    ASSERT_TRUE(document.mapRead().ok());
    const MapCell before = grid->at(0, 0);

    const ProgramRun opened = tiled({"--export-map", "tmx", "map/mapdata.map", "painted.tmx"});
    ASSERT_EQ(opened.status, 0) << opened.err;
    // Painted in Tiled: the first terrain tile becomes another.
    std::string tmx = ReadFileBytes("painted.tmx");
    const std::size_t data = tmx.find("<data encoding=\"csv\">\n") + std::string("<data encoding=\"csv\">\n").size();
    tmx.replace(data, tmx.find(',', data) - data, "40");
    WriteFileBytes("painted.tmx", tmx);
    const ProgramRun saved = tiled({"--export-map", "tinybramble", "painted.tmx", "map/mapdata.map"});
    ASSERT_EQ(saved.status, 0) << saved.err;

    EXPECT_EQ(document.checkOutsideChange().change, OutsideChange::Reloaded);
    EXPECT_NE(grid->at(0, 0), before);
    EXPECT_EQ(grid->at(0, 0).tileCol, 4);
    EXPECT_EQ(grid->at(0, 0).tileRow, 3);
}

// --- Installing ---

// The game removed (its package, its build folder) leaves the extension behind, naming a map tool
// that is gone: Tiled says so at its start, and every open and save fails at once with what to do
// (install the game again and the extension with it, or delete the extension), writing nothing.
TEST_F(TiledExtension, AMapToolGoneSinceIsToldWithWhatToDo) {
    ASSERT_EQ(MapTool({"export", "map/mapdata.map", "exported.tmx"}).status, 0);
    const fs::path installedTool = dir.path() / "installed" / "tinybramble-map";
    fs::create_directories(installedTool.parent_path());
    fs::copy_file(programs::MapToolPath().toStdString(), installedTool);
    ASSERT_EQ(programs::RunProgram(QString::fromStdString(installedTool.string()),
                                   {"tiled-extension", "install", "--force"}).status, 0);
    EXPECT_NE(ReadFileBytes(extensionFile()).find(installedTool.string()), std::string::npos);
    fs::remove_all(installedTool.parent_path());  // the game removed

    const std::string says[] = {"map tool " + installedTool.string() + " is not there any more",
                                "tinybramble-map tiled-extension install", "delete " + extensionFile().string()};
    const struct {
        const char* name;
        QStringList arguments;
        bool fails;
    } cases[] = {
        {"Tiled's start", {"--export-formats"}, false},
        {"opening", {"--export-map", "tmx", "map/mapdata.map", "opened.tmx"}, true},
        {"saving", {"--export-map", "tinybramble", "exported.tmx", "saved.map"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = tiled(c.arguments);
        if (c.fails)
            EXPECT_GT(run.status, 0) << "a refusal, not a hang or a crash\n" << run.err;
        else
            EXPECT_EQ(run.status, 0) << run.err;
        for (const std::string& word : says) EXPECT_NE(run.err.find(word), std::string::npos) << word << "\n" << run.err;
    }
    EXPECT_FALSE(fs::exists("opened.tmx"));
    EXPECT_FALSE(fs::exists("saved.map"));

    // What it says to do works: the game's map tool installs the extension again, and Tiled opens the map.
    ASSERT_EQ(MapTool({"tiled-extension", "install"}).status, 0);
    const ProgramRun start = tiled({"--export-formats"});
    EXPECT_EQ(start.err.find("is not there any more"), std::string::npos) << start.err;
    const ProgramRun opened = tiled({"--export-map", "tmx", "map/mapdata.map", "opened.tmx"});
    EXPECT_EQ(opened.status, 0) << opened.err;
}

TEST_F(TiledExtension, InstallsRemovesAndKeepsACopyTheUserChanged) {
    const std::string installed = ReadFileBytes(extensionFile());
    EXPECT_NE(installed.find("var mapTool = \"" + programs::MapToolPath().toStdString() + "\";"), std::string::npos)
        << "the extension runs the map tool that installed it";
    EXPECT_NE(tiled({"--export-formats"}).out.find(" tinybramble\n"), std::string::npos) << "Tiled loads it";

    ProgramRun run = MapTool({"tiled-extension", "install"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("installed already"), std::string::npos) << run.out;

    const std::string changed = installed + "// my own line\n";
    WriteFileBytes(extensionFile(), changed);
    const struct {
        QStringList arguments;
        int status;
        const char* says;
    } refusals[] = {
        {{"tiled-extension", "install"}, 1, "was changed since it was installed"},
        {{"tiled-extension", "remove"}, 1, "was changed since it was installed"},
        {{"tiled-extension", "install", "--force", "--encoding", "csv"}, 2, "--encoding belongs to export"},
        {{"tiled-extension", "update"}, 2, "tiled-extension takes install or remove"},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        run = MapTool(c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_TRUE(ReadFileBytes(extensionFile()) == changed);
    }
    ASSERT_EQ(MapTool({"tiled-extension", "install", "--force"}).status, 0);
    EXPECT_TRUE(ReadFileBytes(extensionFile()) == installed);

    // A copy installed for another map tool (the installed game's, or an older one) is ours, unchanged.
    const QByteArray text = QByteArray::fromStdString(ReadFileBytes(testsupport::ProjectSourceDir() / "tools/tiled/tinybramble.js"));
    WriteFileBytes(extensionFile(), mapbridge::TiledExtension(text, "/usr/games/tinybramble-map").toStdString());
    EXPECT_NE(ReadFileBytes(extensionFile()).find("var mapTool = \"/usr/games/tinybramble-map\";"), std::string::npos);
    run = MapTool({"tiled-extension", "install"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(ReadFileBytes(extensionFile()) == installed);

    run = MapTool({"tiled-extension", "remove"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(fs::exists(extensionFile()));
    EXPECT_EQ(tiled({"--export-formats"}).out.find("tinybramble"), std::string::npos);
    run = MapTool({"tiled-extension", "remove"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("nothing to remove"), std::string::npos) << run.out;

    WriteFileBytes(extensionFile(), changed);
    EXPECT_EQ(MapTool({"tiled-extension", "remove", "--force"}).status, 0);
    EXPECT_FALSE(fs::exists(extensionFile()));
}
