#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "game/MapFile.h"
#include "game/World.h"
#include "support/TestSupport.h"

using namespace game;
using testsupport::Deadline;
using testsupport::MakeFifo;

namespace fs = std::filesystem;
using testsupport::ReadFileBytes;
using testsupport::TempWorkDir;
using testsupport::WriteFileBytes;

namespace {

struct WorldFixture : ::testing::Test {
    platform::Bitmap scene{512, 512};
    std::unique_ptr<World> world = std::make_unique<World>(&scene);
};

std::string Group(int sheet, int col, int row, long long blocked) {
    return std::to_string(sheet) + "," + std::to_string(col) + "," + std::to_string(row) + "," + std::to_string(blocked);
}

// A row of `groups` groups whose cell x is (x % 7, x % 11 + 1, x % 13 + 1, x % 2), as the writer lays it out.
std::string Row(int groups, bool leadingComma) {
    std::string line;
    for (int x = 0; x < groups; ++x) {
        if (x > 0 || leadingComma) line += ",";
        line += Group(x % 7, x % 11 + 1, x % 13 + 1, x % 2);
    }
    return line;
}

void ExpectRowPattern(const MapGrid& grid, int y, int groups) {
    for (int x = 0; x < groups; ++x) {
        const MapCell& c = grid[x][y];
        ASSERT_EQ(c.tileSheet, x % 7) << x << "," << y;
        ASSERT_EQ(c.tileCol, x % 11 + 1) << x << "," << y;
        ASSERT_EQ(c.tileRow, x % 13 + 1) << x << "," << y;
        ASSERT_EQ(c.blocked, x % 2) << x << "," << y;
    }
}

bool SameCell(const MapCell& a, const MapCell& b) {
    return a.tileSheet == b.tileSheet && a.tileCol == b.tileCol && a.tileRow == b.tileRow && a.objectId == b.objectId &&
           a.blocked == b.blocked;
}

void ExpectDefaultFrom(const MapGrid& grid, int x0, int y) {
    for (int x = x0; x < kMapWidth; ++x) ASSERT_TRUE(SameCell(grid[x][y], kDefaultCell)) << x << "," << y;
}

void ExpectDefaultRowsFrom(const MapGrid& grid, int y0) {
    for (int y = y0; y < kMapHeight; ++y) ExpectDefaultFrom(grid, 0, y);
}

}  // namespace

using MapFile = WorldFixture;

TEST_F(MapFile, WriteThenReadRestoresTerrainAndPassabilityButNotObjects) {
    TempWorkDir dir;
    std::uint32_t state = 12345;
    auto next = [&] { return state = state * 1664525u + 1013904223u; };
    for (int x = 0; x < kMapWidth; ++x)
        for (int y = 0; y < kMapHeight; ++y) {
            MapCell& c = world->grid[x][y];
            c.tileSheet = std::uint8_t(next() >> 24);
            c.tileCol = std::uint8_t(next() >> 24);
            c.tileRow = std::uint8_t(next() >> 24);
            c.blocked = (x + y) % 3 == 0 ? std::int32_t(next()) : std::int32_t(next() & 1);
            c.objectId = std::int16_t(x % 2);
        }
    world->grid[0][0].blocked = INT32_MIN;
    world->grid[1][0].blocked = INT32_MAX;
    const SaveResult result = WriteMapFile(*world);
    ASSERT_TRUE(result.saved);
    EXPECT_EQ(result.error, "");

    auto reread = std::make_unique<World>(&scene);
    ReadMapFile(*reread);
    for (int x = 0; x < kMapWidth; ++x)
        for (int y = 0; y < kMapHeight; ++y) {
            MapCell expected = world->grid[x][y];
            expected.objectId = -1;
            ASSERT_TRUE(SameCell(reread->grid[x][y], expected)) << x << "," << y;
        }
}

TEST_F(MapFile, WrittenBytesFollowTheFileLayout) {
    TempWorkDir dir;
    world->grid[1][0] = {3, 255, 7, -1, -5};
    world->grid[399][399] = {0, 12, 200, 0, 1};
    ASSERT_TRUE(WriteMapFile(*world).saved);

    std::string expected;
    for (int y = 0; y < kMapHeight; ++y) {
        for (int x = 0; x < kMapWidth; ++x) {
            if (x || y) expected += ",";
            if (x == 1 && y == 0)
                expected += "3,255,7,-5";
            else if (x == 399 && y == 399)
                expected += "0,12,200,1";
            else
                expected += "0,1,1,0";
        }
        expected += "\n";
    }
    expected += "\n";
    const std::string written = ReadFileBytes("map/mapdata.map");
    EXPECT_EQ(written.size(), expected.size());
    EXPECT_TRUE(written == expected);
    EXPECT_EQ(written.substr(0, 16), "0,1,1,0,3,255,7,");
    EXPECT_EQ(written.substr(written.size() - 2), "\n\n");
}

struct ReaderCase {
    const char* name;
    std::function<std::string()> text;
    std::function<void(const MapGrid&)> check;
};

void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

class MapReader : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(MapReader, ReadsTolerantly) {
    platform::Bitmap scene(8, 8);
    auto world = std::make_unique<World>(&scene);
    world->grid[200][1].tileCol = 77;  // a marker that only a line reaching cell 200 of row 1 may change
    ParseMapText(world->grid, GetParam().text());
    GetParam().check(world->grid);
}

namespace {

std::string Lines(int count, int groups) {
    std::string text;
    for (int y = 0; y < count; ++y) text += Row(groups, y > 0) + "\n";
    return text;
}

const ReaderCase kReaderCases[] = {
    {"ThreeLinesFillThreeRows", [] { return Lines(3, 400); },
     [](const MapGrid& g) {
         for (int y = 0; y < 3; ++y) ExpectRowPattern(g, y, 400);
         ExpectDefaultRowsFrom(g, 3);
     }},
    {"ShortLineFillsItsCellsOnly", [] { return Row(10, false) + "\n" + Row(10, true) + "\n"; },
     [](const MapGrid& g) {
         ExpectRowPattern(g, 0, 10);
         ExpectDefaultFrom(g, 10, 0);
         EXPECT_EQ(g[200][1].tileCol, 77);  // the rest of the row keeps what it held
     }},
    {"EmptyLineLeavesItsRowAndTheNextLineFillsTheNextRow",
     [] { return Row(400, false) + "\n\n" + Row(5, true) + "\n"; },
     [](const MapGrid& g) {
         ExpectRowPattern(g, 0, 400);
         EXPECT_EQ(g[200][1].tileCol, 77);
         ExpectRowPattern(g, 2, 5);
     }},
    {"TileValuesKeepTheirLowEightBitsAndBlockedIsWhole", [] { return "0,300,2,-5,1,1,1,2\n"; },
     [](const MapGrid& g) {
         EXPECT_EQ(g[0][0].tileCol, 44);
         EXPECT_EQ(g[0][0].blocked, -5);
         EXPECT_FALSE(IsBlocked(g[0][0]));
         EXPECT_EQ(g[1][0].blocked, 2);
         EXPECT_FALSE(IsBlocked(g[1][0]));
     }},
    {"LastLineWithoutLineBreakIsDropped", [] { return Row(4, false) + "\n" + Row(4, true); },
     [](const MapGrid& g) {
         ExpectRowPattern(g, 0, 4);
         EXPECT_EQ(g[200][1].tileCol, 77);
         ExpectDefaultFrom(g, 0, 2);
         EXPECT_TRUE(SameCell(g[0][1], kDefaultCell));
     }},
    {"OnlyTheFirstFourHundredLinesAreRead",
     [] {
         std::string text = Lines(400, 3);
         for (int y = 400; y < 450; ++y) text += ",9,9,9,1\n";
         return text;
     },
     [](const MapGrid& g) {
         ExpectRowPattern(g, 399, 3);
         for (int y = 0; y < 400; ++y) ASSERT_NE(g[0][y].tileCol, 9);
     }},
    {"CommasSeparateAlikeAndWordsReadLikeAtol", [] { return ",,1,,2,3,4,,,\t 5,+6,7x,abc\n"; },
     [](const MapGrid& g) {
         EXPECT_TRUE(SameCell(g[0][0], MapCell{1, 2, 3, -1, 4}));
         EXPECT_TRUE(SameCell(g[1][0], MapCell{5, 6, 7, -1, 0}));
     }},
    {"PartialLastGroupTakesNothingFromTheNextLine", [] { return "1,2,3,4,5,6\n7,8,9,1\n"; },
     [](const MapGrid& g) {
         EXPECT_TRUE(SameCell(g[0][0], MapCell{1, 2, 3, -1, 4}));
         EXPECT_TRUE(SameCell(g[1][0], kDefaultCell));
         EXPECT_TRUE(SameCell(g[0][1], MapCell{7, 8, 9, -1, 1}));
     }},
    {"GroupsPastTheFourHundredthAreIgnored", [] { return Row(400, false) + ",9,9,9,1,9,9,9,1\n" + Row(2, true) + "\n"; },
     [](const MapGrid& g) {
         ExpectRowPattern(g, 0, 400);
         ExpectRowPattern(g, 1, 2);
     }},
    {"NumbersBeyondThirtyTwoBitsWrap", [] { return "4294967552,4294967297,-4294967295,4294967297\n"; },
     [](const MapGrid& g) {
         EXPECT_EQ(g[0][0].tileSheet, 0);   // 2^32 + 256: low 8 bits 0
         EXPECT_EQ(g[0][0].tileCol, 1);     // 2^32 + 1
         EXPECT_EQ(g[0][0].tileRow, 1);     // -(2^32 - 1) wraps to 1
         EXPECT_EQ(g[0][0].blocked, 1);
     }},
    {"ZeroByteEndsTheLine", [] { return std::string("1,2,3,4,5,6\0,7,8\n,9,9,9,1\n", 26); },
     [](const MapGrid& g) {
         EXPECT_TRUE(SameCell(g[0][0], MapCell{1, 2, 3, -1, 4}));
         EXPECT_TRUE(SameCell(g[1][0], kDefaultCell));
         EXPECT_TRUE(SameCell(g[0][1], MapCell{9, 9, 9, -1, 1}));
     }},
    {"LineOfExactlyTheLimitIsReadWhole",
     [] {
         // The line's last character, the 9 of 89, is its 16383rd.
         std::string line = "1,2,3,4" + std::string(kMapLineLimit - 15, ',') + "5,6,7,89";
         return line + "\n6,6,6,1\n";
     },
     [](const MapGrid& g) {
         EXPECT_TRUE(SameCell(g[0][0], MapCell{1, 2, 3, -1, 4}));
         EXPECT_TRUE(SameCell(g[1][0], MapCell{5, 6, 7, -1, 89})) << "the last character belongs to the line";
         EXPECT_EQ(g[0][1].tileSheet, 6) << "and the next line is read";
     }},
    {"OverlongLineIsCutAtTheLimitAndEndsTheReading",
     [] {
         // The limit falls between the 8 and the 9 of the last number.
         std::string line = "1,2,3,4," + std::string(kMapLineLimit - 15, ',') + "5,6,7,89";
         return line + "\n6,6,6,1\n";
     },
     [](const MapGrid& g) {
         EXPECT_TRUE(SameCell(g[0][0], MapCell{1, 2, 3, -1, 4}));
         EXPECT_TRUE(SameCell(g[1][0], MapCell{5, 6, 7, -1, 8})) << "the line is what lies before the limit";
         EXPECT_TRUE(SameCell(g[0][1], kDefaultCell)) << "no line after an overlong one is read";
     }},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Cases, MapReader, ::testing::ValuesIn(kReaderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapFile, CrLfLinesReadExactlyLikeLfLines) {
    TempWorkDir dir;
    std::string lf, crlf;
    for (int y = 0; y < 5; ++y) {
        lf += Row(400, y > 0) + "\n";
        crlf += Row(400, y > 0) + "\r\n";
    }
    WriteFileBytes("map/mapdata.map", crlf);
    ReadMapFile(*world);
    auto viaLf = std::make_unique<World>(&scene);
    ParseMapText(viaLf->grid, lf);
    for (int x = 0; x < kMapWidth; ++x)
        for (int y = 0; y < kMapHeight; ++y) ASSERT_TRUE(SameCell(world->grid[x][y], viaLf->grid[x][y])) << x << "," << y;
    ExpectRowPattern(world->grid, 4, 400);
}

TEST_F(MapFile, MissingFileLeavesTheGridAsItWas) {
    TempWorkDir dir;
    world->grid[3][3].tileCol = 9;
    EXPECT_EQ(ReadMapFile(*world).status, MapReadStatus::Missing);
    EXPECT_EQ(world->grid[3][3].tileCol, 9);
    ExpectDefaultRowsFrom(world->grid, 4);
}

// Only a regular file is read. What cannot hold a map (a pipe, a device) counts as no map; what
// is there but cannot be read is reported, so that nobody saves over it unawares. Never a wait.
TEST_F(MapFile, OnlyARegularFileIsReadAndAnUnreadableOneIsReported) {
    TempWorkDir dir;
    const struct {
        const char* what;
        std::function<void()> make;
        MapReadStatus status;
    } cases[] = {
        {"named pipe", [] { MakeFifo("map/mapdata.map"); }, MapReadStatus::Missing},
        {"device", [] { fs::create_symlink("/dev/zero", "map/mapdata.map"); }, MapReadStatus::Missing},
        {"folder", [] { fs::create_directory("map/mapdata.map"); }, MapReadStatus::Unreadable},
        {"link loop", [] { fs::create_symlink("mapdata.map", "map/mapdata.map"); }, MapReadStatus::Unreadable},
        {"map", [] { WriteFileBytes("map/mapdata.map", "0,5,5,0\n"); }, MapReadStatus::Read},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all("map/mapdata.map");
        c.make();
        world->grid[0][0].tileCol = 9;
        const Deadline deadline(10);
        const MapReadResult result = ReadMapFile(*world);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(world->grid[0][0].tileCol, c.status == MapReadStatus::Read ? 5 : 9);
        if (c.status == MapReadStatus::Unreadable) {
            EXPECT_NE(result.error, 0);
        }
    }
}

TEST_F(MapFile, AMapItsUserMayWriteButNotReadIsReported) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads any file";
    TempWorkDir dir;
    WriteFileBytes("map/mapdata.map", "0,5,5,0\n");
    fs::permissions("map/mapdata.map", fs::perms::owner_write);
    const MapReadResult result = ReadMapFile(*world);
    fs::permissions("map/mapdata.map", fs::perms::owner_all);
    EXPECT_EQ(result.status, MapReadStatus::Unreadable);
    EXPECT_EQ(result.error, EACCES);
}

namespace {

void ExpectFailedSaveKeepsOldFile(World& world, const std::function<void()>& breakIt,
                                  const std::function<void()>& repair = {}) {
    const std::string old = "1,1,1,1\n";
    WriteFileBytes("map/mapdata.map", old);
    breakIt();
    const SaveResult result = WriteMapFile(world);
    if (repair) repair();
    EXPECT_FALSE(result.saved);
    EXPECT_NE(result.error, "") << "a failed save says why";
    EXPECT_EQ(ReadFileBytes("map/mapdata.map"), old);
    for (const auto& entry : fs::directory_iterator("map"))
        EXPECT_EQ(entry.path().filename(), "mapdata.map") << "no temporary file is left behind";
}

}  // namespace

TEST_F(MapFile, FolderInPlaceOfTheFileReportsFailure) {
    TempWorkDir dir;
    fs::create_directory("map/mapdata.map");
    fs::create_directory("map/mapdata.map/inside");
    const SaveResult result = WriteMapFile(*world);
    EXPECT_FALSE(result.saved);
    EXPECT_NE(result.error, "") << "a failed save says why";
    EXPECT_TRUE(fs::is_directory("map/mapdata.map/inside"));
}

TEST_F(MapFile, MissingMapFolderReportsFailure) {
    TempWorkDir dir;
    fs::remove("map");
    const SaveResult result = WriteMapFile(*world);
    EXPECT_FALSE(result.saved);
    EXPECT_NE(result.error, "") << "a failed save says why";
    EXPECT_FALSE(fs::exists("map"));
}

TEST_F(MapFile, WriteThatRunsOutOfSpaceKeepsTheOldFile) {
    TempWorkDir dir;
    // A file-size limit makes the write fail part-way, like a full disk, even for root.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ExpectFailedSaveKeepsOldFile(
        *world,
        [&] {
            rlimit small = saved;
            small.rlim_cur = 100000;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        },
        [&] {
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, oldHandler);
        });
}

TEST_F(MapFile, ReadOnlyFolderKeepsTheOldFile) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders; the file-size limit test covers this";
    TempWorkDir dir;
    ExpectFailedSaveKeepsOldFile(
        *world, [] { fs::permissions("map", fs::perms::owner_read | fs::perms::owner_exec); },
        [] { fs::permissions("map", fs::perms::owner_all); });
}
