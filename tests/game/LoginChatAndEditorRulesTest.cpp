// The rules behind the windows' controls: the nickname, the chat line, the access code and painting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "game/Chat.h"
#include "game/EditCode.h"
#include "game/MapEditing.h"
#include "game/Nickname.h"
#include "game/World.h"
#include "platform/Big5.h"

using namespace game;

// Nicknames are kept as typed, in any script, and measured as the design measures them: Big5
// bytes, a character Big5 lacks counting as a wide one.
TEST(LoginRules, NicknamesAreCheckedInBig5Bytes) {
    const struct {
        const char* nickname;
        NicknameCheck check;
    } cases[] = {
        {"", NicknameCheck::Empty},
        {" ", NicknameCheck::Accepted},
        {"abcdefghijklmnopqrstuvwx", NicknameCheck::Accepted},   // 24 bytes
        {"abcdefghijklmnopqrstuvwxy", NicknameCheck::TooLong},  // 25
        {"一二三四五六七八九十百千", NicknameCheck::Accepted},   // 12 characters, 24 bytes
        {"一二三四五六七八九十百千a", NicknameCheck::TooLong},
        {"张伟张伟张伟张伟张伟张伟", NicknameCheck::Accepted},  // simplified: wide, 24
        {"张伟张伟张伟张伟张伟张伟a", NicknameCheck::TooLong},
        {"민수민수민수민수민수민수", NicknameCheck::Accepted},
        {"민수민수민수민수민수민수a", NicknameCheck::TooLong},
        {"たろうたろうたろうたろう", NicknameCheck::Accepted},
        {"たろうたろうたろうたろうa", NicknameCheck::TooLong},
        {"ééééééééééää", NicknameCheck::Accepted},  // accents Big5 lacks count 2 each
        {"éééééééééééée", NicknameCheck::TooLong},
        {"😀😀😀😀😀😀😀😀😀😀😀😀", NicknameCheck::Accepted},  // 48 bytes of UTF-8
        {"😀😀😀😀😀😀😀😀😀😀😀😀a", NicknameCheck::TooLong},
    };
    for (const auto& c : cases) EXPECT_EQ(CheckNickname(std::string(c.nickname)).code, c.check) << c.nickname;
    // The longest accepted nickname fits the player's name field whole.
    auto world = std::make_unique<World>();
    StoreNickname(*world, "😀😀😀😀😀😀😀😀😀😀😀😀");
    EXPECT_EQ(std::string(world->characters[kPlayer].name), "😀😀😀😀😀😀😀😀😀😀😀😀");
}

TEST(LoginRules, NicknameIsStoredWithItsTerminatingZero) {
    auto world = std::make_unique<World>();
    std::memset(world->characters[kPlayer].name, 'q', sizeof world->characters[kPlayer].name);
    StoreNickname(*world, std::string(24, 'n'));
    EXPECT_EQ(std::string(world->characters[kPlayer].name), std::string(24, 'n'));
    StoreNickname(*world, "ab");
    EXPECT_EQ(std::string(world->characters[kPlayer].name), "ab");
    EXPECT_EQ(world->characters[kPlayer].name[3], 0) << "the rest of the old name does not show through";
}

TEST(ChatRules, LinesNameThePlayerAndTheCodeStaysSecret) {
    auto world = std::make_unique<World>();
    std::strcpy(world->characters[kPlayer].name, std::string("小明").c_str());
    const std::string says = std::string("%1 說: %2");
    EXPECT_TRUE(SendChatLine(*world, std::string("你好"), "mapforge", says));
    EXPECT_TRUE(SendChatLine(*world, "", "mapforge", says));
    EXPECT_FALSE(SendChatLine(*world, "mapforge", "mapforge", says));
    EXPECT_TRUE(SendChatLine(*world, "Mapforge", "mapforge", "%1 says: %2"));
    ASSERT_EQ(world->chatLog.size(), 3u);
    EXPECT_EQ(world->chatLog[0], std::string("小明 說: 你好"));
    EXPECT_EQ(world->chatLog[1], std::string("小明 說: "));
    EXPECT_EQ(world->chatLog[2], std::string("小明 says: Mapforge"));

    // Any script, as typed.
    std::strcpy(world->characters[kPlayer].name, "민수");
    EXPECT_TRUE(SendChatLine(*world, "こんにちは, ça va? 你们好", "mapforge", says));
    EXPECT_EQ(world->chatLog.back(), "민수 說: こんにちは, ça va? 你们好");

    // The longest line: a 24-byte name and 40 bytes of text make 69 bytes as the design counts them.
    std::memset(world->characters[kPlayer].name, 'n', 24);
    EXPECT_EQ(platform::Big5LengthOfUtf8(FormatChatLine(says, world->characters[kPlayer].name, std::string(40, 't'))), 69u);
}

// What the player types goes in as it is: a name or a text holding "%1" or "%2" is not read again.
TEST(ChatRules, ThePatternIsFilledInOnce) {
    const struct {
        const char* pattern;
        const char* name;
        const char* text;
        const char* line;
    } cases[] = {
        {"%1 says: %2", "Ann", "hi", "Ann says: hi"},
        {"%1 says: %2", "%2", "%1", "%2 says: %1"},
        {"%2 <- %1", "Ann", "100%", "100% <- Ann"},
        {"%1: %3 %", "Ann", "x", "Ann: %3 %"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatChatLine(c.pattern, c.name, c.text), c.line) << c.pattern;
}

TEST(EditorRules, PaintingWritesTheLowBitsKeepsTheObjectAndSkipsCellsOffTheMap) {
    auto world = std::make_unique<World>();
    world->grid.edit(399, 0).objectId = 1;
    EXPECT_TRUE(PaintCell(world->grid, 399, 0, Brush{0, 11, -1, false}));
    const MapCell& cell = world->grid.at(399, 0);
    EXPECT_EQ(cell.tileSheet, 0);
    EXPECT_EQ(cell.tileCol, 11);
    EXPECT_EQ(cell.tileRow, 255);
    EXPECT_EQ(cell.blocked, 1);
    EXPECT_EQ(cell.objectId, 1);
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {400, 5}, {5, 400}})
        EXPECT_FALSE(PaintCell(world->grid, x, y, Brush{})) << x << "," << y;
}

TEST(EditCodeSetting, DefaultsToMapforgeAndTakesTheEnvironmentValue) {
    const struct {
        const char* setting;
        std::string expected;
    } cases[] = {
        {nullptr, "mapforge"},
        {"", "mapforge"},                       // an empty code would open the editor on an empty box
        {"s3cret", "s3cret"},                   // letter case and digits as given
        {"地圖", "地圖"},
        {"snow\xE2\x98\x83", "snow\xE2\x98\x83"},  // any script: the chat box keeps it as typed
        {"\xFF\xFE", "mapforge"},            // not UTF-8: nobody could type it
        // The chat box holds 40 bytes as the design counts them: a longer code could never be typed.
        {"0123456789012345678901234567890123456789", "0123456789012345678901234567890123456789"},
        {"01234567890123456789012345678901234567890", "mapforge"},
        {"一二三四五六七八九十一二三四五六七八九十", std::string("一二三四五六七八九十一二三四五六七八九十")},
        {"一二三四五六七八九十一二三四五六七八九十a", "mapforge"},
        {"민수민수민수민수민수민수민수민수민수민수", "민수민수민수민수민수민수민수민수민수민수"},
        {"민수민수민수민수민수민수민수민수민수민수a", "mapforge"},
    };
    for (const auto& c : cases) EXPECT_EQ(EditCodeFrom(c.setting), c.expected) << (c.setting ? c.setting : "(unset)");
}

// A stroke notes each cell it changed once, with what the cell held before the stroke began.
TEST(EditorRules, AStrokeNotesEachChangedCellOnceAndUndoesToWhatWasThere) {
    auto world = std::make_unique<World>();
    world->grid.edit(3, 4) = {0, 7, 7, 1, 1};
    const MapCell before34 = world->grid.at(3, 4);
    Stroke stroke;
    const Brush water{0, 2, 3, false}, grass{0, 1, 1, true};
    EXPECT_TRUE(stroke.paint(world->grid, 3, 4, water));
    EXPECT_TRUE(stroke.paint(world->grid, 3, 4, grass));  // the same cell again
    EXPECT_TRUE(stroke.paint(world->grid, 5, 5, grass));  // already plain grass: no change
    EXPECT_TRUE(stroke.paint(world->grid, 6, 5, water));
    EXPECT_TRUE(stroke.paint(world->grid, 6, 5, grass));  // painted back to what it was: no change
    EXPECT_TRUE(stroke.paint(world->grid, 399, 399, water));
    EXPECT_FALSE(stroke.paint(world->grid, 400, 0, water));
    ASSERT_TRUE(stroke.finish());
    ASSERT_EQ(stroke.changes().size(), 2u);
    EXPECT_EQ(stroke.changes()[0].x, 3);
    EXPECT_EQ(stroke.changes()[0].before.tileCol, 7);
    EXPECT_EQ(stroke.changes()[0].after.tileCol, 1);
    EXPECT_EQ(stroke.changes()[1].x, 399);

    world->grid.edit(3, 4).objectId = -1;  // the player picked the object up meanwhile: not the stroke's
    stroke.undo(world->grid);
    EXPECT_EQ(world->grid.at(3, 4).tileCol, before34.tileCol);
    EXPECT_EQ(world->grid.at(3, 4).blocked, 1);
    EXPECT_EQ(world->grid.at(3, 4).objectId, -1);
    EXPECT_EQ(world->grid.at(399, 399).tileCol, 1);
    stroke.redo(world->grid);
    EXPECT_EQ(world->grid.at(3, 4).tileCol, 1);
    EXPECT_EQ(world->grid.at(3, 4).blocked, 0);
    EXPECT_EQ(world->grid.at(399, 399).tileCol, 2);
    EXPECT_EQ(world->grid.at(399, 399).blocked, 1);

    Stroke nothing;
    nothing.paint(world->grid, 10, 10, grass);
    EXPECT_FALSE(nothing.finish()) << "painting a tile over itself is no step";
}

// The line between two cells: both ends, each cell touching the one before, as many cells as the
// longer side, and as many cells either way round.
TEST(EditorRules, TheLineBetweenTwoCellsLeavesNoGap) {
    const struct {
        GridPoint a, b;
    } cases[] = {{{5, 5}, {5, 5}}, {{0, 0}, {9, 0}}, {{3, 8}, {3, 1}}, {{0, 0}, {6, 6}},
                 {{2, 1}, {12, 5}}, {{7, 20}, {4, 2}}, {{399, 0}, {0, 399}}, {{-3, 2}, {4, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.x << "," << c.a.y << " to " << c.b.x << "," << c.b.y);
        const std::vector<GridPoint> line = CellsOnLine(c.a, c.b);
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.front(), c.a);
        EXPECT_EQ(line.back(), c.b);
        EXPECT_EQ(int(line.size()), std::max(std::abs(c.b.x - c.a.x), std::abs(c.b.y - c.a.y)) + 1);
        for (std::size_t i = 1; i < line.size(); ++i)
            EXPECT_LE(std::max(std::abs(line[i].x - line[i - 1].x), std::abs(line[i].y - line[i - 1].y)), 1) << i;
        std::vector<GridPoint> back = CellsOnLine(c.b, c.a);
        std::reverse(back.begin(), back.end());
        const auto key = [](const GridPoint& p) { return std::pair{p.x, p.y}; };
        std::vector<std::pair<int, int>> forwardCells, backwardCells;
        for (const GridPoint& p : line) forwardCells.push_back(key(p));
        for (const GridPoint& p : back) backwardCells.push_back(key(p));
        std::sort(forwardCells.begin(), forwardCells.end());
        std::sort(backwardCells.begin(), backwardCells.end());
        EXPECT_EQ(forwardCells.size(), backwardCells.size());
    }
}
