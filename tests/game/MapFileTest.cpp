/*
 * Checks that a map grid survives the trip to text and back, that odd text is parsed in a fixed
 * way, and that a failed load or save leaves what was there before. Row builds text from a pattern
 * worked out from x, and ExpectRowPattern works out the same pattern again to check the parsed
 * cells. A table of cases feeds strings straight to the parser, while the file tests use real
 * files, pipes, links and folders under a relative path, so they create a TempWorkDir first. Two
 * of the failed saves share a helper that writes an old file, breaks something, saves, repairs and
 * then compares.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "game/MapFile.h"
#include <cerrno>
#include "tests/support/TestSupport.h"

using namespace game;
using testsupport::Deadline;
using testsupport::MakeFifo;

namespace fs = std::filesystem;
using testsupport::ReadFileBytes;
using testsupport::TempWorkDir;
using testsupport::WriteFileBytes;

namespace {

// Googletest builds a new fixture for each test, so no grid edits carry over from one test to the
// next.
struct GridFixture : ::testing::Test {
    MapGrid grid;
    const std::string path = "map/mapdata.map";
};

// The four numbers of one cell in file order. The object number has no place in the text.
std::string Group(int sheet, int col, int row, long long blocked) {
    return std::to_string(sheet) + "," + std::to_string(col) + "," + std::to_string(row) + "," + std::to_string(blocked);
}

// A row of `groups` groups whose cell x is (x % 7, x % 11 + 1, x % 13 + 1, x % 2), as the writer lays it out.
std::string Row(int groups, bool leadingComma) {
    // The periods 7, 11, 13 and 2 share no factor, so no two cells of a 400-cell row are alike and
    // a shifted cell shows up. Cell 8, for example, is "1,9,9,0". Only cell 0, "0,1,1,0", equals a
    // default cell.
    std::string line;
    for (int x = 0; x < groups; ++x) {
        if (x > 0 || leadingComma) line += ",";
        line += Group(x % 7, x % 11 + 1, x % 13 + 1, x % 2);
    }
    return line;
}

// An ASSERT here ends this helper at the first wrong cell, but the test that called it goes on.
void ExpectRowPattern(const MapGrid& grid, int y, int groups) {
    for (int x = 0; x < groups; ++x) {
        const MapCell& c = grid.at(x, y);
        ASSERT_EQ(c.tileSheet, x % 7) << x << "," << y;
        ASSERT_EQ(c.tileCol, x % 11 + 1) << x << "," << y;
        ASSERT_EQ(c.tileRow, x % 13 + 1) << x << "," << y;
        ASSERT_EQ(c.blocked, x % 2) << x << "," << y;
    }
}

// The object number counts too, so a cell expected from a file must carry -1 there.
bool SameCell(const MapCell& a, const MapCell& b) {
    return a.tileSheet == b.tileSheet && a.tileCol == b.tileCol && a.tileRow == b.tileRow && a.objectId == b.objectId &&
           a.blocked == b.blocked;
}

void ExpectDefaultFrom(const MapGrid& grid, int x0, int y) {
    for (int x = x0; x < kMapWidth; ++x) ASSERT_TRUE(SameCell(grid.at(x, y), kDefaultCell)) << x << "," << y;
}

void ExpectDefaultRowsFrom(const MapGrid& grid, int y0) {
    for (int y = y0; y < kMapHeight; ++y) ExpectDefaultFrom(grid, 0, y);
}

}  // namespace

using MapFile = GridFixture;

TEST_F(MapFile, WriteThenReadRestoresTerrainAndPassabilityButNotObjects) {
    TempWorkDir dir;
    // The fixed seed gives the same cells on every run. The arithmetic is unsigned, so overflow
    // simply wraps at 32 bits.
    std::uint32_t state = 12345;
    auto next = [&] { return state = state * 1664525u + 1013904223u; };
    for (int x = 0; x < kMapWidth; ++x)
        for (int y = 0; y < kMapHeight; ++y) {
            MapCell& c = grid.edit(x, y);
            c.tileSheet = std::uint8_t(next() >> 24);
            c.tileCol = std::uint8_t(next() >> 24);
            c.tileRow = std::uint8_t(next() >> 24);
            // Where x + y divides by 3, blocked gets a full 32-bit value, negative ones included,
            // to show that the file keeps the whole number and not just a yes or no.
            c.blocked = (x + y) % 3 == 0 ? std::int32_t(next()) : std::int32_t(next() & 1);
            // Objects are 0 or 1 here, never -1, so the -1 expected after reading proves that they
            // were not saved.
            c.objectId = std::int16_t(x % 2);
        }
    // The two ends of the range must survive being written as decimal text and read again.
    grid.edit(0, 0).blocked = INT32_MIN;
    grid.edit(1, 0).blocked = INT32_MAX;
    const platform::FileOutcome saved = WriteMapFile(grid, path);
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved.systemError, 0);

    MapGrid reread;
    ASSERT_TRUE(ReadMapFile(reread, path).ok());
    for (int x = 0; x < kMapWidth; ++x)
        for (int y = 0; y < kMapHeight; ++y) {
            MapCell expected = grid.at(x, y);
            expected.objectId = -1;
            ASSERT_TRUE(SameCell(reread.at(x, y), expected)) << x << "," << y;
        }
}

TEST_F(MapFile, WrittenBytesFollowTheFileLayout) {
    TempWorkDir dir;
    // The initializer order is sheet, column, row, object, blocked. The -1 is therefore the object
    // and is left out of the text, which reads "3,255,7,-5".
    grid.edit(1, 0) = {3, 255, 7, -1, -5};
    grid.edit(399, 399) = {0, 12, 200, 0, 1};
    ASSERT_TRUE(WriteMapFile(grid, path).ok());

    std::string expected;
    for (int y = 0; y < kMapHeight; ++y) {
        for (int x = 0; x < kMapWidth; ++x) {
            // Only the very first group of the file has no comma before it. Every later line
            // therefore begins with a comma, which is what Row's leadingComma imitates.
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
    // An extra line break after the last row makes the file end in an empty line.
    expected += "\n";
    const std::string written = ReadFileBytes("map/mapdata.map");
    EXPECT_EQ(written.size(), expected.size());
    // Compared as a plain truth value, so that a mismatch does not print two texts of over a
    // million characters.
    EXPECT_TRUE(written == expected);
    EXPECT_EQ(written.substr(0, 16), "0,1,1,0,3,255,7,");
    EXPECT_EQ(written.substr(written.size() - 2), "\n\n");
}

// One parser case: the text is built when the test runs, and check looks at the grid it produced.
struct ReaderCase {
    const char* name;
    std::function<std::string()> text;
    std::function<void(const MapGrid&)> check;
};

// Googletest calls this to show a parameter, which would otherwise be printed as raw bytes.
void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

class MapReader : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(MapReader, ReadsTolerantly) {
    MapGrid grid;
    grid.edit(200, 1).tileCol = 77;  // a marker that only a line reaching cell 200 of row 1 may change
    ParseMapText(grid, GetParam().text());
    GetParam().check(grid);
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
         EXPECT_EQ(g.at(200, 1).tileCol, 77);  // the rest of the row keeps what it held
     }},
    {"EmptyLineLeavesItsRowAndTheNextLineFillsTheNextRow",
     [] { return Row(400, false) + "\n\n" + Row(5, true) + "\n"; },
     [](const MapGrid& g) {
         // The empty line uses up row 1, whose marker stays, so the third line lands in row 2.
         ExpectRowPattern(g, 0, 400);
         EXPECT_EQ(g.at(200, 1).tileCol, 77);
         ExpectRowPattern(g, 2, 5);
     }},
    {"TileValuesKeepTheirLowEightBitsAndBlockedIsWhole", [] { return "0,300,2,-5,1,1,1,2\n"; },
     [](const MapGrid& g) {
         // 300 is 256 + 44, so 44 remains in the eight bits. The -5 and the 2 are stored
         // unchanged, yet neither counts as blocked.
         EXPECT_EQ(g.at(0, 0).tileCol, 44);
         EXPECT_EQ(g.at(0, 0).blocked, -5);
         EXPECT_FALSE(IsBlocked(g.at(0, 0)));
         EXPECT_EQ(g.at(1, 0).blocked, 2);
         EXPECT_FALSE(IsBlocked(g.at(1, 0)));
     }},
    {"LastLineWithoutLineBreakIsDropped", [] { return Row(4, false) + "\n" + Row(4, true); },
     [](const MapGrid& g) {
         // Row 1 keeps both its default first cell and its marker, so nothing of the unfinished
         // line was used.
         ExpectRowPattern(g, 0, 4);
         EXPECT_EQ(g.at(200, 1).tileCol, 77);
         ExpectDefaultFrom(g, 0, 2);
         EXPECT_TRUE(SameCell(g.at(0, 1), kDefaultCell));
     }},
    {"OnlyTheFirstFourHundredLinesAreRead",
     [] {
         std::string text = Lines(400, 3);
         // Column 9 cannot come from the first cell of a pattern row, which has column 1, so a 9
         // there would betray one of the 50 surplus lines.
         for (int y = 400; y < 450; ++y) text += ",9,9,9,1\n";
         return text;
     },
     [](const MapGrid& g) {
         ExpectRowPattern(g, 399, 3);
         for (int y = 0; y < 400; ++y) ASSERT_NE(g.at(0, y).tileCol, 9);
     }},
    {"CommasSeparateAlikeAndWordsReadLikeAtol", [] { return ",,1,,2,3,4,,,\t 5,+6,7x,abc\n"; },
     [](const MapGrid& g) {
         // A run of commas separates like a single one, so the first group is 1,2,3,4. In the
         // second, the tab and space before 5 are skipped, "+6" gives 6, "7x" stops at the x and
         // gives 7, and "abc" gives 0.
         EXPECT_TRUE(SameCell(g.at(0, 0), MapCell{1, 2, 3, -1, 4}));
         EXPECT_TRUE(SameCell(g.at(1, 0), MapCell{5, 6, 7, -1, 0}));
     }},
    {"PartialLastGroupTakesNothingFromTheNextLine", [] { return "1,2,3,4,5,6\n7,8,9,1\n"; },
     [](const MapGrid& g) {
         // The 5 and 6 lack two numbers to make a group and are dropped. Were they joined with the
         // next line, cell 1 would become 5,6,7,8 and row 1 would start in the wrong place.
         EXPECT_TRUE(SameCell(g.at(0, 0), MapCell{1, 2, 3, -1, 4}));
         EXPECT_TRUE(SameCell(g.at(1, 0), kDefaultCell));
         EXPECT_TRUE(SameCell(g.at(0, 1), MapCell{7, 8, 9, -1, 1}));
     }},
    {"GroupsPastTheFourHundredthAreIgnored", [] { return Row(400, false) + ",9,9,9,1,9,9,9,1\n" + Row(2, true) + "\n"; },
     [](const MapGrid& g) {
         // The two surplus groups must not spill into row 1, which takes its cells from its own
         // line.
         ExpectRowPattern(g, 0, 400);
         ExpectRowPattern(g, 1, 2);
     }},
    {"NumbersBeyondThirtyTwoBitsWrap", [] { return "4294967552,4294967297,-4294967295,4294967297\n"; },
     [](const MapGrid& g) {
         EXPECT_EQ(g.at(0, 0).tileSheet, 0);   // 2^32 + 256: low 8 bits 0
         EXPECT_EQ(g.at(0, 0).tileCol, 1);     // 2^32 + 1
         EXPECT_EQ(g.at(0, 0).tileRow, 1);     // -(2^32 - 1) wraps to 1
         EXPECT_EQ(g.at(0, 0).blocked, 1);
     }},
    {"ZeroByteEndsTheLine", [] { return std::string("1,2,3,4,5,6\0,7,8\n,9,9,9,1\n", 26); },
     [](const MapGrid& g) {
         // The text needs its explicit length of 26, since a plain literal would stop at the zero
         // byte. Without the cut there, 5,6,7,8 would form a whole group and fill cell 1. The next
         // line still goes to row 1.
         EXPECT_TRUE(SameCell(g.at(0, 0), MapCell{1, 2, 3, -1, 4}));
         EXPECT_TRUE(SameCell(g.at(1, 0), kDefaultCell));
         EXPECT_TRUE(SameCell(g.at(0, 1), MapCell{9, 9, 9, -1, 1}));
     }},
    {"LineOfExactlyTheLimitIsReadWhole",
     [] {
         // The line's last character, the 9 of 89, is its 16383rd.
         std::string line = "1,2,3,4" + std::string(kMapLineLimit - 15, ',') + "5,6,7,89";
         // 7 characters, then the limit less 15 commas, then 8 characters add up to exactly the
         // limit. The line break comes after it and does not count.
         return line + "\n6,6,6,1\n";
     },
     [](const MapGrid& g) {
         EXPECT_TRUE(SameCell(g.at(0, 0), MapCell{1, 2, 3, -1, 4}));
         EXPECT_TRUE(SameCell(g.at(1, 0), MapCell{5, 6, 7, -1, 89})) << "the last character belongs to the line";
         EXPECT_EQ(g.at(0, 1).tileSheet, 6) << "and the next line is read";
     }},
    {"OverlongLineIsCutAtTheLimitAndEndsTheReading",
     [] {
         // The limit falls between the 8 and the 9 of the last number.
         std::string line = "1,2,3,4," + std::string(kMapLineLimit - 15, ',') + "5,6,7,89";
         // One more leading comma than in the case before makes the line a single character longer
         // than the limit, so the final 89 is read as 8.
         return line + "\n6,6,6,1\n";
     },
     [](const MapGrid& g) {
         EXPECT_TRUE(SameCell(g.at(0, 0), MapCell{1, 2, 3, -1, 4}));
         EXPECT_TRUE(SameCell(g.at(1, 0), MapCell{5, 6, 7, -1, 8})) << "the line is what lies before the limit";
         EXPECT_TRUE(SameCell(g.at(0, 1), kDefaultCell)) << "no line after an overlong one is read";
     }},
};

}  // namespace

// The case name becomes the end of the test name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, MapReader, ::testing::ValuesIn(kReaderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapFile, CrLfLinesReadExactlyLikeLfLines) {
    TempWorkDir dir;
    std::string lf, crlf;
    for (int y = 0; y < 5; ++y) {
        lf += Row(400, y > 0) + "\n";
        // The carriage return follows directly on the line's last number and must neither change
        // it nor count as a value.
        crlf += Row(400, y > 0) + "\r\n";
    }
    WriteFileBytes("map/mapdata.map", crlf);
    ASSERT_TRUE(ReadMapFile(grid, path).ok());
    MapGrid viaLf;
    ParseMapText(viaLf, lf);
    for (int x = 0; x < kMapWidth; ++x)
        for (int y = 0; y < kMapHeight; ++y) ASSERT_TRUE(SameCell(grid.at(x, y), viaLf.at(x, y))) << x << "," << y;
    // Two equally wrong readings would still match each other, so one row is also held against the
    // pattern.
    ExpectRowPattern(grid, 4, 400);
}

TEST_F(MapFile, MissingFileLeavesTheGridAsItWas) {
    TempWorkDir dir;
    grid.edit(3, 3).tileCol = 9;
    const platform::FileOutcome read = ReadMapFile(grid, path);
    EXPECT_EQ(read.code, platform::FileStatus::Missing);
    EXPECT_EQ(read.file, path);
    EXPECT_EQ(grid.at(3, 3).tileCol, 9);
    ExpectDefaultRowsFrom(grid, 4);
}

// Only a regular file is read; each other thing at the path is told apart, so that nobody saves over
// it unawares. Never a wait.
TEST_F(MapFile, OnlyARegularFileIsReadAndAnUnreadableOneIsReported) {
    TempWorkDir dir;
    const struct {
        const char* what;
        std::function<void()> make;
        platform::FileStatus status;
    } cases[] = {
        {"named pipe", [] { MakeFifo("map/mapdata.map"); }, platform::FileStatus::NotAFile},
        {"device", [] { fs::create_symlink("/dev/zero", "map/mapdata.map"); }, platform::FileStatus::NotAFile},
        {"folder", [] { fs::create_directory("map/mapdata.map"); }, platform::FileStatus::Directory},
        {"link loop", [] { fs::create_symlink("mapdata.map", "map/mapdata.map"); }, platform::FileStatus::Unreadable},
        {"map", [] { WriteFileBytes("map/mapdata.map", "0,5,5,0\n"); }, platform::FileStatus::Done},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The grid and path are shared by all cases, so each round clears what the last one made.
        // A link is removed itself, not its target.
        fs::remove_all("map/mapdata.map");
        c.make();
        // Set again each round, so that a 9 afterwards means this read left the grid alone. Only
        // the real map turns it into 5.
        grid.edit(0, 0).tileCol = 9;
        // Opening a pipe for reading can block until a writer appears, and /dev/zero never ends,
        // so a careless read would hang here.
        const Deadline deadline(10);
        const platform::FileOutcome result = ReadMapFile(grid, path);
        EXPECT_EQ(result.code, c.status);
        EXPECT_EQ(grid.at(0, 0).tileCol, c.status == platform::FileStatus::Done ? 5 : 9);
        if (c.status == platform::FileStatus::Unreadable) {
            // The link names itself, since its target is looked up within the map folder, and the
            // system gives up with ELOOP.
            EXPECT_EQ(result.systemError, ELOOP);
        }
    }
}

TEST_F(MapFile, AMapItsUserMayWriteButNotReadIsReported) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads any file";
    TempWorkDir dir;
    WriteFileBytes("map/mapdata.map", "0,5,5,0\n");
    // This replaces all permissions, leaving the owner write access alone.
    fs::permissions("map/mapdata.map", fs::perms::owner_write);
    const platform::FileOutcome result = ReadMapFile(grid, path);
    fs::permissions("map/mapdata.map", fs::perms::owner_all);
    EXPECT_EQ(result.code, platform::FileStatus::Unreadable);
    EXPECT_EQ(result.systemError, EACCES);
}

namespace {

// Order matters: the old file must exist before breakIt makes writing impossible, and repair runs
// before the checks, so that the limit or locked folder does not outlast the save. The old text
// differs from anything the grid would write, so a partial overwrite would be noticed.
void ExpectFailedSaveKeepsOldFile(const MapGrid& grid, int reason, const std::function<void()>& breakIt,
                                  const std::function<void()>& repair = {}) {
    const std::string old = "1,1,1,1\n";
    WriteFileBytes("map/mapdata.map", old);
    breakIt();
    const platform::FileOutcome result = WriteMapFile(grid, "map/mapdata.map");
    if (repair) repair();
    EXPECT_EQ(result.code, platform::FileStatus::Unwritable);
    EXPECT_EQ(result.systemError, reason) << "a failed save says why";
    EXPECT_EQ(ReadFileBytes("map/mapdata.map"), old);
    for (const auto& entry : fs::directory_iterator("map"))
        EXPECT_EQ(entry.path().filename(), "mapdata.map") << "no temporary file is left behind";
}

}  // namespace

TEST_F(MapFile, FolderInPlaceOfTheFileReportsFailure) {
    TempWorkDir dir;
    fs::create_directory("map/mapdata.map");
    // A folder with something in it cannot be removed by a plain delete, and finding it afterwards
    // shows that the save did not clear the way for itself.
    fs::create_directory("map/mapdata.map/inside");
    EXPECT_EQ(WriteMapFile(grid, path).code, platform::FileStatus::Directory);
    EXPECT_TRUE(fs::is_directory("map/mapdata.map/inside"));
}

TEST_F(MapFile, MissingMapFolderReportsFailure) {
    TempWorkDir dir;
    // This removes only an empty folder. The save must then fail and not create the folder itself.
    fs::remove("map");
    const platform::FileOutcome result = WriteMapFile(grid, path);
    EXPECT_EQ(result.code, platform::FileStatus::Unwritable);
    EXPECT_EQ(result.systemError, ENOENT);
    EXPECT_FALSE(fs::exists("map"));
}

TEST_F(MapFile, WriteThatRunsOutOfSpaceKeepsTheOldFile) {
    TempWorkDir dir;
    // A file-size limit makes the write fail part-way, like a full disk, even for root. The signal
    // that limit sends would end this process: the writer turns it into a failure it reports.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    ExpectFailedSaveKeepsOldFile(
        grid, EFBIG,
        [&] {
            rlimit small = saved;
            // A full map takes about 1.28 million bytes, at least 8 for each of 160000 cells, so
            // the write gets well under way before it fails. Only the soft limit is lowered,
            // because a process without privileges could not raise the hard one again.
            small.rlim_cur = 100000;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        },
        [&] { setrlimit(RLIMIT_FSIZE, &saved); });
}

TEST_F(MapFile, ReadOnlyFolderKeepsTheOldFile) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders; the file-size limit test covers this";
    TempWorkDir dir;
    ExpectFailedSaveKeepsOldFile(
        grid, EACCES, [] { fs::permissions("map", fs::perms::owner_read | fs::perms::owner_exec); },
        [] { fs::permissions("map", fs::perms::owner_all); });
}
