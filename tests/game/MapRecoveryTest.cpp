// The file unsaved painting is kept in: what it holds, and what happens to one that is not whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "game/MapRecovery.h"
#include "game/ProgressFile.h"
#include "tests/support/TestSupport.h"

using namespace game;

namespace {

namespace fs = std::filesystem;

// A relative path, and the same string RecoveryPathFor gives for map/mapdata.map, which the first
// test checks.
const std::string kPath = "map/mapdata.map.recovery";
// Sixty-four characters, long enough to be taken as a map hash; the case with the hash abc is
// refused. The parentheses matter: with braces this would be a two-character string.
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
    // One string for the whole painting lets a single comparison check the hash, the cells and
    // their order.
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
    ASSERT_EQ(load.kind, RecoveryLoad::Kind::Taken);
    EXPECT_EQ(Described(load.painting), kHash + " 0,0:0/5/6/1 399,399:3/255/0/7");

    testsupport::WriteFileBytes(kPath, RecoveryBytes({"", {}}));
    EXPECT_EQ(Described(LoadRecovery(kPath).painting), "") << "no map file, no cells";
    EXPECT_EQ(LoadRecovery("map/nothing.recovery").kind, RecoveryLoad::Kind::Nothing);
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
        EXPECT_EQ(load.kind, RecoveryLoad::Kind::SetAside);
        EXPECT_EQ(load.keptAside, kPath + ".broken-1");
        EXPECT_FALSE(fs::exists(kPath));
        EXPECT_EQ(testsupport::ReadFileBytes(load.keptAside), c.bytes) << "kept as it was";
    }

}

// Both kept files are read alike (platform::LoadKept): whatever stands at the path and is not the
// keeper's (a folder, a named pipe, a link to a file of another kind) is set aside, never removed
// or written through; where it cannot be set aside, it is left as it is and not to be written.
TEST(KeptFiles, BothLoadsSetAsideAlike) {
    const struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        platform::FileStatus read;
    } cases[] = {
        {"a folder", [](const std::string& p) { fs::create_directories(p); }, platform::FileStatus::Directory},
        {"a named pipe", [](const std::string& p) { testsupport::MakeFifo(p); }, platform::FileStatus::NotAFile},
        {"a link to notes",
         [](const std::string& p) {
             testsupport::WriteFileBytes("notes.txt", "my notes");
             fs::create_symlink(fs::absolute("notes.txt"), p);
         },
         platform::FileStatus::Done},
    };
    const struct Loader {
        const char* what;
        std::string path;
        std::function<platform::KeptLoad(const std::string&)> load;
    } loaders[] = {
        {"progress", ProgressPathFor(kPath, "Tester"), [](const std::string& p) -> platform::KeptLoad { return LoadProgress(p); }},
        {"painting", kPath, [](const std::string& p) -> platform::KeptLoad { return LoadRecovery(p); }},
    };
    for (const Loader& loader : loaders)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(loader.what) + ", " + c.what);
            testsupport::TempWorkDir dir;
            fs::create_directories(fs::path(loader.path).parent_path());
            c.make(loader.path);
            const platform::KeptLoad load = loader.load(loader.path);
            EXPECT_EQ(load.kind, platform::KeptLoad::Kind::SetAside);
            EXPECT_EQ(load.read.code, c.read);
            EXPECT_EQ(load.keptAside, loader.path + ".broken-1");
            EXPECT_TRUE(load.writable());
            EXPECT_FALSE(fs::exists(fs::symlink_status(loader.path))) << "the way is free";
            if (fs::exists("notes.txt")) {
                EXPECT_EQ(testsupport::ReadFileBytes("notes.txt"), "my notes");
            }

            // Every name to set it aside under is taken: it stays, and is not to be written over.
            c.make(loader.path + ".again");
            for (int n = 1; n < 1000; ++n)
                if (!fs::exists(fs::symlink_status(loader.path + ".broken-" + std::to_string(n))))
                    testsupport::WriteFileBytes(loader.path + ".broken-" + std::to_string(n), "earlier");
            fs::rename(loader.path + ".again", loader.path);
            const platform::KeptLoad stuck = loader.load(loader.path);
            EXPECT_EQ(stuck.kind, platform::KeptLoad::Kind::CannotSetAside);
            EXPECT_FALSE(stuck.writable());
            EXPECT_TRUE(fs::exists(fs::symlink_status(loader.path))) << "left as it is";
        }
}
