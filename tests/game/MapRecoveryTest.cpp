// The file unsaved painting is kept in: what it holds, and what happens to one that is not whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "game/MapRecovery.h"
#include "tests/support/TestSupport.h"

using namespace game;

namespace {

namespace fs = std::filesystem;

const std::string kPath = "map/mapdata.map.recovery";
const std::string kHash(64, 'a');

KeptPainting Painted() {
    auto now = std::make_unique<MapGrid>();
    SavedPaint saved;
    const auto paint = [&](int x, int y, MapCell cell) {
        saved.note(x, y, now->at(x, y));
        now->edit(x, y) = cell;
    };
    paint(399, 399, {3, 255, 0, -1, 7});  // any blocked value, any sheet
    paint(0, 0, {0, 5, 6, -1, 1});
    paint(17, 3, {0, 1, 1, 2, 0});        // an object is not painting
    paint(20, 4, {0, 2, 2, -1, 0});       // painted, then painted back as saved
    paint(20, 4, kDefaultCell);
    return {kHash, UnsavedCells(*now, saved)};
}

// What a kept painting says: the map it was made on, and each cell's place and paint.
std::string Described(const KeptPainting& painting) {
    std::string text = painting.mapHash;
    for (const CellChange& c : painting.cells)
        text += " " + std::to_string(c.x) + "," + std::to_string(c.y) + ":" + std::to_string(c.after.tileSheet) + "/" +
                std::to_string(c.after.tileCol) + "/" + std::to_string(c.after.tileRow) + "/" +
                std::to_string(c.after.blocked);
    return text;
}

}  // namespace

TEST(MapRecovery, KeepsTheCellsThatDifferFromTheSavedMapAndReadsThemBack) {
    testsupport::TempWorkDir dir;
    const KeptPainting painting = Painted();
    ASSERT_EQ(painting.cells.size(), 2u);
    EXPECT_EQ(painting.cells[1].after.blocked, 7);
    testsupport::WriteFileBytes(kPath, RecoveryBytes(painting));
    const RecoveryLoad load = LoadRecovery(kPath);
    ASSERT_EQ(load.kind, RecoveryLoad::Kind::Found);
    EXPECT_EQ(Described(load.painting), kHash + " 0,0:0/5/6/1 399,399:3/255/0/7");

    testsupport::WriteFileBytes(kPath, RecoveryBytes({"", {}}));
    EXPECT_EQ(Described(LoadRecovery(kPath).painting), "") << "no map file, no cells";
    EXPECT_EQ(LoadRecovery("map/nothing.recovery").kind, RecoveryLoad::Kind::None);
    EXPECT_EQ(RecoveryPathFor("map/mapdata.map"), "map/mapdata.map.recovery");
}

// Anything but a whole kept painting is set aside, never taken in part.
TEST(MapRecovery, AFileThatIsNoWholeKeptPaintingIsSetAside) {
    const std::string good = RecoveryBytes(Painted());
    const auto withCheck = [](std::string body) { return body + "check " + platform::HashOf(body) + "\n"; };
    const std::string header = "TinyBramble painting 1\nmap " + kHash + "\n";
    const struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"cut short in the cells", good.substr(0, good.size() - 80)},
        {"cut short in the check", good.substr(0, good.size() - 5)},
        {"one byte changed", [&] { std::string b = good; b[b.size() / 2] ^= 1; return b; }()},
        {"another header", "X" + good.substr(1)},
        {"more cells than the map", withCheck(header + "cells 160001\n")},
        {"fewer cells than it says", withCheck(header + "cells 2\n" + std::string(11, '\0'))},
        {"a count that is no number", withCheck(header + "cells 1x\n" + std::string(11, '\0'))},
        {"a cell off the map", withCheck(header + "cells 1\n" + std::string("\x90\x01\0\0\0\1\1\0\0\0\0", 11))},
        {"a short map hash", withCheck("TinyBramble painting 1\nmap abc\ncells 0\n")},
        {"far too large", std::string(5u << 20, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempWorkDir dir;
        testsupport::WriteFileBytes(kPath, c.bytes);
        const RecoveryLoad load = LoadRecovery(kPath);
        EXPECT_EQ(load.kind, RecoveryLoad::Kind::Broken);
        EXPECT_EQ(load.keptAside, kPath + ".broken-1");
        EXPECT_FALSE(fs::exists(kPath));
        EXPECT_EQ(testsupport::ReadFileBytes(load.keptAside), c.bytes) << "kept as it was";
    }

    testsupport::TempWorkDir dir;
    fs::create_directories(kPath);
    const RecoveryLoad folder = LoadRecovery(kPath);
    EXPECT_EQ(folder.kind, RecoveryLoad::Kind::Broken);
    EXPECT_TRUE(folder.keptAside.empty()) << "a folder is not ours to move";
    EXPECT_TRUE(fs::is_directory(kPath));
}
