/*
 * Checks the way from picture files to the cells cut out for drawing: loading the sheets, giving a
 * character its animation frames, and cutting one cell into a bitmap. The cutting tests use sheets
 * whose pixels hold their own coordinates, so a wrong offset shows in the colour read back. Cells
 * are counted from 1, so cell (col, row) starts at pixel ((col - 1) * cell width, (row - 1) * cell
 * height). The loading tests run in a temporary working folder because the sheets are named by
 * relative paths, and the start-cell test reseeds std::rand to know the draws in advance.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QImage>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "game/World.h"
#include "tests/support/TestSupport.h"

using namespace game;

namespace {

std::unique_ptr<World> NewWorld() { return std::make_unique<World>(); }

// A sheet whose every pixel encodes its own coordinates.
SpriteSheet CoordinateSheet(int width, int height, int cellW, int cellH) {
    SpriteSheet sheet;
    sheet.bitmap = platform::Bitmap(width, height);
    // x goes above bit 12 and y into the low 12 bits, so coordinates below 4096 never mix: pixel
    // (33, 17) becomes 0x21011.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) sheet.bitmap.setPixel(x, y, platform::Color((x << 12) | y));
    sheet.cellWidth = cellW;
    sheet.cellHeight = cellH;
    return sheet;
}

void SaveBmp(const std::string& path, int w, int h) {
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(Qt::green);
    // A fatal assertion in a helper leaves only the helper. The calling test carries on after a
    // failed save, with the failure recorded.
    ASSERT_TRUE(image.save(QString::fromStdString(path), "BMP"));
}

}  // namespace

// First cell (col, row) of each kind's block; frame f of direction d is (col + f, row + d).
struct KindCase {
    int kind, col, row;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// KindCase. Without it, failure messages would show the parameter as raw bytes.
void PrintTo(const KindCase& k, std::ostream* os) { *os << "kind " << k.kind; }
class SetupCharacterKinds : public ::testing::TestWithParam<KindCase> {};

// A block is three columns of frames by four rows of directions. For kind 1, whose block starts at
// (4, 5), direction 2 and frame 1 give cell (5, 7).
TEST_P(SetupCharacterKinds, GivesEachDirectionItsRowOfTheKindsBlock) {
    auto world = NewWorld();
    const KindCase k = GetParam();
    SetupCharacter(*world, 21, k.kind);
    const Character& c = world->characters[21];
    EXPECT_EQ(c.active, 1);
    EXPECT_EQ(c.visible, 1);
    EXPECT_EQ(c.facing, 2);
    EXPECT_EQ(c.animIndex, 2);
    EXPECT_EQ(c.clampToMap, 0);
    for (int d = 0; d < 4; ++d) {
        const Animation& a = c.anims[d];
        EXPECT_EQ(a.frameCount, 3);
        EXPECT_EQ(a.frameDelay, 90);
        EXPECT_EQ(a.restFrame, 1);
        // The animation starts at frame 0, although the frame for standing still is 1.
        EXPECT_EQ(a.curFrame, 0);
        EXPECT_EQ(a.sheetIndex, 0);
        for (int f = 0; f < 3; ++f) {
            EXPECT_EQ(a.frames[f].col, k.col + f) << "direction " << d;
            EXPECT_EQ(a.frames[f].row, k.row + d) << "direction " << d;
        }
    }
    // Every animation's sheet table points direction d at character sheet d.
    for (const Animation& a : c.anims)
        for (int d = 0; d < 4; ++d) EXPECT_EQ(a.sheets[d], &world->characterSheets[d]);
}

// The columns do not rise with the kind: kind 2 starts at column 10 and kind 3 at column 7. A
// formula that simply multiplies the kind would swap those two.
INSTANTIATE_TEST_SUITE_P(Kinds, SetupCharacterKinds,
                         ::testing::Values(KindCase{0, 1, 1}, KindCase{1, 4, 5}, KindCase{2, 10, 1}, KindCase{3, 7, 1}));

TEST(SetupCharacter, DrawsTheStartCellFromTheNextTwoRandomNumbers) {
    auto world = NewWorld();
    for (unsigned seed : {1u, 7u, 12345u, 99u}) {
        std::srand(seed);
        // The two initialisers run in the order written, so r1 is the first number of the sequence
        // and r2 the second. Seeding again below rewinds it, and SetupCharacter then has to use
        // the first for the column and the second for the row, with no other draw before them.
        const int r1 = std::rand(), r2 = std::rand();
        std::srand(seed);
        SetupCharacter(*world, 3, 0);
        EXPECT_EQ(world->characters[3].cellX, r1 % 12);
        EXPECT_EQ(world->characters[3].cellY, r2 % 12 + 1);
    }
    // These calls go on from wherever the last seed left the generator, so they check the ranges
    // only: 0 to 11 for the column, 1 to 12 for the row.
    for (int i = 0; i < 200; ++i) {
        SetupCharacter(*world, 5, 1);
        EXPECT_GE(world->characters[5].cellX, 0);
        EXPECT_LE(world->characters[5].cellX, 11);
        EXPECT_GE(world->characters[5].cellY, 1);  // never row 0
        EXPECT_LE(world->characters[5].cellY, 12);
    }
}

TEST(SetupCharacter, KindOutsideTheFourKeepsTheFramesItHad) {
    auto world = NewWorld();
    // An unknown kind is no failure: the character still becomes active and gets its frame count,
    // and only the choice of cells is left out.
    SetupCharacter(*world, 22, 9);  // never set up before: frames stay (0, 0)
    EXPECT_EQ(world->characters[22].active, 1);
    EXPECT_EQ(world->characters[22].anims[1].frameCount, 3);
    EXPECT_EQ(world->characters[22].anims[1].frames[2].col, 0);
    EXPECT_EQ(world->characters[22].anims[1].frames[2].row, 0);

    SetupCharacter(*world, 23, 1);
    SetupCharacter(*world, 23, -1);  // keeps kind 1's frames
    // Kind 1 starts at (4, 5), so direction 3 has its frame 0 in row 5 + 3 = 8.
    EXPECT_EQ(world->characters[23].anims[3].frames[0].col, 4);
    EXPECT_EQ(world->characters[23].anims[3].frames[0].row, 8);
}

TEST(SetupCharacter, SecondSetUpResetsAnimationButKeepsQueueClampAndName) {
    auto world = NewWorld();
    // The player's start differs from a plain set-up in its fixed cell (0, 0), the clamp and a
    // delay of 80 instead of 90. The second set-up below puts back the cell and the delay but not
    // the clamp.
    SetupPlayerAtStart(*world);
    Character& p = world->characters[0];
    EXPECT_EQ(p.cellX, 0);
    EXPECT_EQ(p.cellY, 0);
    EXPECT_EQ(p.clampToMap, 1);
    EXPECT_EQ(p.anims[0].frameDelay, 80);
    EXPECT_EQ(p.anims[2].frames[1].col, 2);  // kind 0
    EXPECT_EQ(p.facing, 2);

    // Each value set from here on differs from what a set-up would give or from the empty state,
    // so a field that is reset can be told from one that is kept.
    p.anims[2].curFrame = 2;
    p.anims[2].playing = 1;
    p.anims[2].lastFrameTick = 1234;
    p.facing = 1;
    p.collected = 4;
    p.actions.push({ActionKind::Walk, 5, 5, 1});
    std::strcpy(p.name, "Hero");
    SetupCharacter(*world, 0, 2);

    EXPECT_EQ(p.anims[2].curFrame, 0);
    EXPECT_EQ(p.anims[2].frameDelay, 90);
    EXPECT_EQ(p.anims[2].playing, 1);          // left as it was
    EXPECT_EQ(p.anims[2].lastFrameTick, 1234); // left as it was
    EXPECT_EQ(p.facing, 2);
    EXPECT_EQ(p.collected, 4);
    EXPECT_EQ(p.actions.size(), 1u);
    EXPECT_EQ(p.clampToMap, 1);
    EXPECT_STREQ(p.name, "Hero");
    EXPECT_EQ(p.anims[0].frames[0].col, 10);  // now kind 2
    // Row 0 cannot be drawn, so a row of at least 1 proves that the cell was drawn anew and is no
    // longer the player's (0, 0).
    EXPECT_GE(p.cellY, 1);
}

TEST(CutSheetCell, CopiesTheCellPixelForPixelAndTakesTheCellSize) {
    const SpriteSheet sheet = CoordinateSheet(64, 48, 16, 16);
    // The target starts at the wrong size on purpose: the cut has to resize it, not just fill the
    // 3 x 3 pixels it finds.
    platform::Bitmap target(3, 3);
    CutSheetCell(sheet, 3, 2, target);
    // The size checks are fatal because the loop below reads all 16 x 16 pixels.
    ASSERT_EQ(target.width(), 16);
    ASSERT_EQ(target.height(), 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(target.pixel(x, y), platform::Color(((32 + x) << 12) | (16 + y)));
}

struct OutsideCase {
    const char* what;
    int sheetW, sheetH, col, row;
    // For "partly right" the sheet is 70 wide and column 5 starts at x = 64, which leaves 6
    // columns. For "partly below" it is 40 high and row 3 starts at y = 32, which leaves 8 rows.
    int insideCols, insideRows;  // how much of the 16 x 16 cell lies on the sheet, from its top-left
};
void PrintTo(const OutsideCase& c, std::ostream* os) { *os << c.what; }
class CutSheetCellOutside : public ::testing::TestWithParam<OutsideCase> {};

TEST_P(CutSheetCellOutside, FillsWhatLiesOutsideTheSheetAndReadsNothingThere) {
    const OutsideCase c = GetParam();
    const SpriteSheet sheet = CoordinateSheet(c.sheetW, c.sheetH, 16, 16);
    platform::Bitmap target;
    CutSheetCell(sheet, c.col, c.row, target);
    ASSERT_EQ(target.width(), 16);
    ASSERT_EQ(target.height(), 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // The inside part is counted from the cell's top-left corner, so it cannot describe a
            // cell that hangs over the left or top edge. Column 0 and negative columns lie wholly
            // outside and use 0.
            const bool inside = x < c.insideCols && y < c.insideRows;
            const platform::Color expected =
                inside ? platform::Color((((c.col - 1) * 16 + x) << 12) | ((c.row - 1) * 16 + y)) : platform::kMissingPixelColor;
            ASSERT_EQ(target.pixel(x, y), expected) << c.what << " at " << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CutSheetCellOutside,
    ::testing::Values(OutsideCase{"column 0", 64, 48, 0, 1, 0, 0}, OutsideCase{"row 0", 64, 48, 1, 0, 0, 0},
                      OutsideCase{"past the right edge", 64, 48, 5, 1, 0, 0},
                      OutsideCase{"past the bottom edge", 64, 48, 1, 4, 0, 0},
                      OutsideCase{"partly right", 70, 48, 5, 1, 6, 16}, OutsideCase{"partly below", 64, 40, 2, 3, 16, 8},
                      OutsideCase{"row 255", 64, 48, 2, 255, 0, 0}, OutsideCase{"negative column", 64, 48, -3, 2, 0, 0}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, and the
        // names must differ within the suite. "column 0" becomes "column_0".
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(CutSheetCell, HugeIndexesAndUnloadedSheetsReadNothing) {
    const SpriteSheet sheet = CoordinateSheet(64, 48, 16, 16);
    platform::Bitmap target;
    // Multiplying these indexes by 16 does not fit in a 32-bit int, so the cut must cope with them
    // before or without such a product.
    CutSheetCell(sheet, 2147483647, -2147483647, target);
    EXPECT_EQ(target.pixel(15, 15), platform::kMissingPixelColor);

    SpriteSheet unloaded;  // no picture, no cell size
    CutSheetCell(unloaded, 1, 1, target);
    EXPECT_TRUE(target.empty());
    platform::Bitmap scene(24, 24, platform::kWhite);  // the composer's stretch of an empty cut
    // The source rectangle is taken from the empty cut. Stretching it over the scene has to paint
    // the missing-pixel colour and not leave the white beneath.
    scene.copyRect({0, 0, 24, 24}, target, {0, 0, target.width(), target.height()});
    EXPECT_EQ(scene.pixel(12, 12), platform::kMissingPixelColor);
}

TEST(CutAnimationFrame, CutsTheFramesCellOfTheReferencedSheet) {
    auto world = NewWorld();
    // The sheet has 12 columns and 8 rows of cells. It can be filled before or after the set-up,
    // since the animations hold pointers to the world's sheets.
    world->characterSheets[0] = CoordinateSheet(24 * 12, 32 * 8, 24, 32);  // every animation draws through entry 0
    SetupCharacter(*world, 21, 0);
    platform::Bitmap target;
    CutAnimationFrame(world->characters[21].anims[2], 1, target);  // kind 0, down, frame 1 = cell (2, 3)
    ASSERT_EQ(target.width(), 24);
    ASSERT_EQ(target.height(), 32);
    // Cell (2, 3) starts at x = 24, y = 64 and ends at x = 47, y = 95, so these two pixels pin
    // down both corners.
    EXPECT_EQ(target.pixel(0, 0), platform::Color((24 << 12) | 64));
    EXPECT_EQ(target.pixel(23, 31), platform::Color((47 << 12) | 95));
}

TEST(LoadSpriteSheets, LoadsTheFourSheetsWithTheirCellSizes) {
    // This has to come before the first SaveBmp and outlive the load, as both use paths relative
    // to the working folder.
    testsupport::TempWorkDir dir;
    SaveBmp("images/Map_0.bmp", 32, 16);
    SaveBmp("images/Object_0.bmp", 72, 160);
    SaveBmp("images/Chara_0.bmp", 288, 256);
    SaveBmp("images/number_0.bmp", 390, 40);
    auto world = NewWorld();
    ASSERT_TRUE(LoadSpriteSheets(*world).ok());
    EXPECT_EQ(world->terrainSheets[0].bitmap.width(), 32);
    const struct {
        const SpriteSheet& sheet;
        int w, h;
    } expected[] = {{world->terrainSheets[0], 16, 16},
                    {world->objectSheets[0], 24, 32},
                    {world->characterSheets[0], 24, 32},
                    {world->numberSheets[0], 39, 40}};
    for (const auto& e : expected) {
        EXPECT_FALSE(e.sheet.bitmap.empty());
        EXPECT_EQ(e.sheet.cellWidth, e.w);
        EXPECT_EQ(e.sheet.cellHeight, e.h);
    }
    // Only entry 0 of the terrain sheets has a picture; the next one stays empty.
    EXPECT_TRUE(world->terrainSheets[1].bitmap.empty());
    EXPECT_EQ(world->characterSheets[0].bitmap.pixel(5, 5), 0x00FF00u);
}

TEST(LoadSpriteSheets, AMissingOrCorruptSheetIsNamedAndStopsTheLoading) {
    testsupport::TempWorkDir dir;
    SaveBmp("images/Map_0.bmp", 32, 16);
    // The bytes begin with the BMP signature, so the file looks right at first and fails only when
    // it is decoded.
    testsupport::WriteFileBytes("images/Object_0.bmp", "BM this is not a picture");
    SaveBmp("images/Chara_0.bmp", 288, 256);
    auto world = NewWorld();
    const platform::FileOutcome corrupt = LoadSpriteSheets(*world);
    EXPECT_EQ(corrupt.code, platform::FileStatus::NotAPicture);
    EXPECT_EQ(corrupt.file, "images/Object_0.bmp");
    EXPECT_FALSE(world->terrainSheets[0].bitmap.empty()) << "the terrain sheet comes first";
    EXPECT_TRUE(world->characterSheets[0].bitmap.empty()) << "nothing after the failed sheet";

    std::filesystem::remove("images/Map_0.bmp");
    // A new world is used so that nothing loaded above can hide the failure. It lives until the
    // end of this statement, and the outcome is kept by value.
    const platform::FileOutcome missing = LoadSpriteSheets(*NewWorld());
    EXPECT_EQ(missing.code, platform::FileStatus::Missing);
    EXPECT_EQ(missing.file, "images/Map_0.bmp");
}

// Anything at a sheet's path that is not a regular file cannot be a sheet, and that is known at
// once: a named pipe must not make start-up wait for a writer.
TEST(LoadSpriteSheets, ASheetThatIsNoFileIsNamedAtOnce) {
    testsupport::TempWorkDir dir;
    // The terrain sheet is loaded first, so no other file is needed. In the link loop the relative
    // target is resolved from the link's own folder, which makes the link point to itself.
    const struct {
        const char* what;
        std::function<void()> make;
        platform::FileStatus code;
    } cases[] = {
        {"named pipe", [] { testsupport::MakeFifo("images/Map_0.bmp"); }, platform::FileStatus::NotAFile},
        {"folder", [] { std::filesystem::create_directory("images/Map_0.bmp"); }, platform::FileStatus::Directory},
        {"device", [] { std::filesystem::create_symlink("/dev/zero", "images/Map_0.bmp"); }, platform::FileStatus::NotAFile},
        {"link loop", [] { std::filesystem::create_symlink("Map_0.bmp", "images/Map_0.bmp"); }, platform::FileStatus::Unreadable},
    };
    auto world = NewWorld();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case left, and does nothing the first time. It removes a link
        // itself, never its target, so /dev/zero is not touched.
        std::filesystem::remove_all("images/Map_0.bmp");
        c.make();
        // Set before the load, because opening a pipe for reading would block until a writer came.
        const testsupport::Deadline deadline(10);
        const platform::FileOutcome loaded = LoadSpriteSheets(*world);
        EXPECT_EQ(loaded.code, c.code);
        EXPECT_EQ(loaded.file, "images/Map_0.bmp");
    }
}
