// The game object without a window: start-up, the editor's lock, strokes, undo and redo, unsaved
// edits and saving, as the windows drive them.
#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "game/Game.h"
#include "game/MapFile.h"
#include "game/World.h"
#include "platform/Big5.h"
#include "tests/support/TestSupport.h"

using namespace game;

namespace {

namespace fs = std::filesystem;

const std::string kCode = "mapforge";
const std::string kMapPath = "map/mapdata.map";

void SaveSheet(const std::string& name, int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(QString::fromStdString("images/" + name), "BMP"));
}

// A game started in a working directory of its own with small sheets and, when given, a map file.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveSheet("Map_0.bmp", 288, 288);
        SaveSheet("Object_0.bmp", 72, 160);
        SaveSheet("Chara_0.bmp", 288, 256);
        SaveSheet("number_0.bmp", 390, 40);
    }
    void Start(const std::string& map = {}) {
        if (!map.empty()) testsupport::WriteFileBytes(kMapPath, map);
        ASSERT_TRUE(game.start(kMapPath).ok());
    }
    void Unlock() { game.setChatEntry(kCode); }
    const MapCell& Cell(int x, int y) { return game.world().grid.at(x, y); }
    // One stroke along row y from column x0 to x1 with the brush as it is.
    void Stroke(int y, int x0, int x1) {
        game.beginStroke(GridPoint{x0, y});
        for (int x = x0 + 1; x <= x1; ++x) game.continueStroke(GridPoint{x, y});
        game.endStroke();
    }

    testsupport::TempWorkDir dir;
    Game game{kCode};
};

}  // namespace

// --- Start-up ---

TEST_F(GameTest, StartSetsUpThePlayerAndTheWanderersThenReadsTheMapThenPlacesTheObjects) {
    // The map sets cell (8, 8), where a start object goes, and (3, 0).
    std::string map = "0,1,1,0,0,1,1,0,0,1,1,0,0,9,9,1\n";
    for (int row = 1; row <= 7; ++row) map += ",0,1,1,0\n";
    for (int x = 0; x < 8; ++x) map += ",0,1,1,0";
    map += ",0,3,4,1\n\n";
    Start(map);
    const World& world = game.world();
    const Character& player = world.characters[kPlayer];
    EXPECT_EQ(player.cellX, 0);
    EXPECT_EQ(player.cellY, 0);
    EXPECT_EQ(player.anims[2].frameDelay, 80) << "the player's first set-up";
    EXPECT_EQ(player.clampToMap, 1);
    for (int i = kFirstWanderer; i <= kLastWanderer; ++i) EXPECT_EQ(world.characters[i].active, 1) << i;
    EXPECT_EQ(world.characters[20].active, 0);
    EXPECT_EQ(Cell(3, 0).tileCol, 9);
    EXPECT_EQ(Cell(3, 0).blocked, 1);
    EXPECT_EQ(Cell(8, 8).tileCol, 3);
    EXPECT_EQ(Cell(8, 8).objectId, 0) << "the start objects go on top of the map";
    EXPECT_EQ(world.objects[1].active, 1);
    EXPECT_TRUE(game.mapRead().ok());
    EXPECT_EQ(game.mapPath(), kMapPath);
    EXPECT_FALSE(game.isModified());
    EXPECT_FALSE(game.saveReplacesUnreadMap());
    EXPECT_TRUE(game.brush().passable);
}

// The same whether the sheets are read by the start itself or on their own thread beforehand.
TEST_F(GameTest, ASheetThatCannotBeLoadedStopsTheStartAndIsNamed) {
    for (const bool meanwhile : {false, true}) {
        SCOPED_TRACE(meanwhile ? "read meanwhile" : "read by the start");
        Game fresh{kCode};
        fs::remove("images/Chara_0.bmp");
        if (meanwhile) fresh.beginReadingSheets();
        const platform::FileOutcome started = fresh.start(kMapPath);
        EXPECT_EQ(started.code, platform::FileStatus::Missing);
        EXPECT_EQ(started.file, "images/Chara_0.bmp");
        EXPECT_EQ(fresh.world().characters[kPlayer].active, 0) << "nothing after the sheets is done";

        SaveSheet("Chara_0.bmp", 288, 256);
        Game whole{kCode};
        if (meanwhile) whole.beginReadingSheets();
        ASSERT_TRUE(whole.start(kMapPath).ok());
        EXPECT_EQ(whole.world().characterSheets[0].bitmap.Width(), 288);
        EXPECT_EQ(whole.world().terrainSheets[0].bitmap.Height(), 288);
        EXPECT_EQ(whole.world().characters[kPlayer].active, 1);
    }
}

TEST_F(GameTest, AMapThatIsThereButUnreadableMustBeAgreedToBeforeASaveReplacesIt) {
    fs::create_symlink("mapdata.map", kMapPath);  // a link to itself
    Start();
    EXPECT_EQ(game.mapRead().code, platform::FileStatus::Unreadable);
    EXPECT_EQ(game.mapRead().file, kMapPath);
    EXPECT_TRUE(game.saveReplacesUnreadMap());
    EXPECT_TRUE(game.save().ok());
    EXPECT_FALSE(game.saveReplacesUnreadMap()) << "the file is the world's now";

    // A missing map is no such case: the world simply starts blank.
    Game fresh{kCode};
    fs::remove(kMapPath);
    ASSERT_TRUE(fresh.start(kMapPath).ok());
    EXPECT_EQ(fresh.mapRead().code, platform::FileStatus::Missing);
    EXPECT_FALSE(fresh.saveReplacesUnreadMap());
}

// --- The editor's lock ---

TEST_F(GameTest, TheEditorPaintsAndUndoesOnlyWhileTheChatEntryIsTheCode) {
    Start();
    const MapCell before = Cell(5, 5);
    game.setBrushTile(3, 2);
    for (const std::string entry : {"", "hello", "Mapforge", "mapforge "}) {
        SCOPED_TRACE(entry);
        game.setChatEntry(entry);
        EXPECT_FALSE(game.editorUnlocked());
        Stroke(5, 5, 6);
        EXPECT_FALSE(game.isPainting());
        EXPECT_EQ(Cell(5, 5), before);
    }
    Unlock();
    EXPECT_TRUE(game.editorUnlocked());
    Stroke(5, 5, 6);
    EXPECT_EQ(Cell(5, 5).tileCol, 3);

    game.setChatEntry("hello");
    game.undo();
    EXPECT_EQ(Cell(5, 5).tileCol, 3) << "locked: no undo";
    Unlock();
    game.undo();
    EXPECT_EQ(Cell(5, 5), before);
    game.setChatEntry("hello");
    game.redo();
    EXPECT_EQ(Cell(5, 5), before) << "locked: no redo";
}

TEST_F(GameTest, TheCodeItselfIsNeverSentAsAChatLine) {
    Start();
    game.login(platform::Utf8ToBig5("小明"), 0);
    game.setChatLinePattern(platform::Utf8ToBig5("%1 說: %2"));
    game.setChatEntry(platform::Utf8ToBig5("你好"));
    EXPECT_TRUE(game.sendChatLine());
    Unlock();
    EXPECT_FALSE(game.sendChatLine());
    ASSERT_EQ(game.world().chatLog.size(), 1u);
    EXPECT_EQ(game.world().chatLog[0], platform::Utf8ToBig5("小明 說: 你好"));
}

// --- Strokes, undo and redo ---

TEST_F(GameTest, AStrokeIsOneStepOfTheHistoryUndoneAndRedoneCellForCell) {
    Start();
    Unlock();
    game.world().grid.at(4, 3).objectId = 1;
    std::vector<MapCell> before;
    for (int x = 2; x <= 6; ++x) before.push_back(Cell(x, 3));
    game.setBrushTile(3, 2);
    game.beginStroke(GridPoint{2, 3});
    EXPECT_TRUE(game.isPainting());
    for (int x = 3; x <= 6; ++x) game.continueStroke(GridPoint{x, 3});
    game.continueStroke(std::nullopt);  // off the map's square: nothing
    EXPECT_EQ(game.undoStack().count(), 0) << "a stroke becomes a step when it ends";
    game.endStroke();
    EXPECT_FALSE(game.isPainting());
    ASSERT_EQ(game.undoStack().count(), 1);

    game.undo();
    for (int x = 2; x <= 6; ++x) EXPECT_EQ(Cell(x, 3), before[std::size_t(x - 2)]) << x;
    game.redo();
    for (int x = 2; x <= 6; ++x) {
        EXPECT_EQ(Cell(x, 3).tileCol, 3) << x;
        EXPECT_EQ(Cell(x, 3).tileRow, 2) << x;
    }
    EXPECT_EQ(Cell(4, 3).objectId, 1) << "objects are not painted";
}

TEST_F(GameTest, AStrokeThatChangesNothingIsNoStepAndABeginInsideAStrokeEndsIt) {
    Start();
    Unlock();
    game.setBrushTile(1, 1);  // the default cell's own tile, passable
    Stroke(4, 2, 5);
    EXPECT_EQ(game.undoStack().count(), 0);

    game.setBrushTile(5, 3);
    game.beginStroke(GridPoint{2, 4});
    game.beginStroke(GridPoint{7, 4});  // a second press inside the stroke
    game.endStroke();
    EXPECT_EQ(game.undoStack().count(), 2);
    game.undo();
    EXPECT_EQ(Cell(2, 4).tileCol, 5);
    EXPECT_EQ(Cell(7, 4).tileCol, 1);
}

TEST_F(GameTest, NoUndoWhilePaintingAndTheHistoryKeepsItsLimit) {
    Start();
    Unlock();
    game.setBrushTile(3, 2);
    Stroke(1, 1, 1);
    game.beginStroke(GridPoint{2, 1});
    game.undo();
    EXPECT_EQ(Cell(1, 1).tileCol, 3) << "no undo inside a stroke";
    game.endStroke();

    for (int i = 0; i < Game::kUndoLimit + 20; ++i) {
        game.setBrushTile(2 + i % 2, 2);
        Stroke(10, 0, 0);
    }
    EXPECT_EQ(game.undoStack().count(), Game::kUndoLimit);
}

// --- Unsaved edits and saving ---

TEST_F(GameTest, TheMapIsModifiedUntilSavedOrUndoneBackToTheSavedMap) {
    Start();
    Unlock();
    QSignalSpy modified(&game, &Game::modifiedChanged);
    game.setBrushTile(3, 2);
    Stroke(3, 1, 2);
    EXPECT_TRUE(game.isModified());
    ASSERT_EQ(modified.count(), 1);
    EXPECT_TRUE(modified.takeFirst().at(0).toBool());

    ASSERT_TRUE(game.save().ok());
    EXPECT_FALSE(game.isModified());
    EXPECT_EQ(game.undoStack().count(), 1) << "saving is not an edit: the history stays";
    MapGrid saved;
    ASSERT_TRUE(ReadMapFile(saved, kMapPath).ok());
    EXPECT_EQ(saved.at(1, 3).tileCol, 3);

    game.setBrushTile(5, 3);
    Stroke(6, 1, 3);
    EXPECT_TRUE(game.isModified());
    game.undo();
    EXPECT_FALSE(game.isModified()) << "undone back to the saved map";
    game.undo();
    EXPECT_TRUE(game.isModified()) << "undone past the saved map";
    game.redo();
    EXPECT_FALSE(game.isModified());
    EXPECT_EQ(modified.count(), 5) << "saved, modified, saved, modified, saved";
}

TEST_F(GameTest, AFailedSaveSaysWhyAndKeepsTheEdits) {
    Start();
    Unlock();
    game.setBrushTile(3, 2);
    Stroke(3, 1, 2);
    fs::remove_all("map");  // nowhere to save
    const platform::FileOutcome saved = game.save();
    EXPECT_EQ(saved.code, platform::FileStatus::Unwritable);
    EXPECT_EQ(saved.systemError, ENOENT);
    EXPECT_EQ(saved.file, kMapPath);
    EXPECT_TRUE(game.isModified());
    EXPECT_EQ(Cell(1, 3).tileCol, 3);
}

TEST_F(GameTest, TheBrushSaysWhenItChanges) {
    Start();
    QSignalSpy changed(&game, &Game::brushChanged);
    game.setBrushTile(4, 7);
    game.togglePassable();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(game.brush().col, 4);
    EXPECT_EQ(game.brush().row, 7);
    EXPECT_FALSE(game.brush().passable);
    Unlock();
    Stroke(9, 9, 9);
    EXPECT_EQ(Cell(9, 9).blocked, 1);
}

// The save writes only a regular map: through a link to one, never over a pipe, device or folder.
TEST_F(GameTest, TheSaveWritesThroughALinkAndNeverReplacesWhatIsNoRegularFile) {
    fs::create_directory("worlds");
    testsupport::WriteFileBytes("worlds/mine.map", "0,2,2,0\n");
    fs::create_symlink("../worlds/mine.map", kMapPath);
    Start();
    EXPECT_EQ(Cell(0, 0).tileCol, 2) << "read through the link";
    Unlock();
    game.setBrushTile(7, 7);
    Stroke(0, 0, 0);
    ASSERT_TRUE(game.save().ok());
    EXPECT_TRUE(fs::is_symlink(kMapPath)) << "the link stays a link";
    MapGrid saved;
    ASSERT_TRUE(ReadMapFile(saved, "worlds/mine.map").ok());
    EXPECT_EQ(saved.at(0, 0).tileCol, 7);

    const struct {
        const char* what;
        std::function<void()> make;
        platform::FileStatus code;
    } cases[] = {
        {"named pipe", [] { testsupport::MakeFifo(kMapPath); }, platform::FileStatus::NotAFile},
        {"link to a device", [] { fs::create_symlink("/dev/null", kMapPath); }, platform::FileStatus::NotAFile},
        {"folder", [] { fs::create_directory(kMapPath); }, platform::FileStatus::Directory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(kMapPath);
        c.make();
        const testsupport::PathState before = testsupport::StateOf(kMapPath);
        Game odd{kCode};
        const testsupport::Deadline deadline(10);
        ASSERT_TRUE(odd.start(kMapPath).ok());
        EXPECT_EQ(odd.mapRead().code, c.code) << "told at start-up";
        EXPECT_EQ(odd.save().code, c.code);
        EXPECT_EQ(testsupport::StateOf(kMapPath), before);
    }
}

// --- The map file changed by another program ---

TEST_F(GameTest, AMapChangedOnDiskIsNoticedAndReadAgainKeepingTheObjects) {
    Start("0,2,2,0\n");
    EXPECT_FALSE(game.mapChangedOnDisk());
    fs::last_write_time(kMapPath, fs::last_write_time(kMapPath) + std::chrono::seconds(5));
    EXPECT_FALSE(game.mapChangedOnDisk()) << "touched, the same bytes";

    Unlock();
    game.setBrushTile(5, 5);
    Stroke(3, 1, 2);
    ASSERT_TRUE(game.isModified());
    testsupport::WriteFileBytes(kMapPath, "0,7,7,1,0,8,8,0\n");  // the map tool imported a map
    EXPECT_TRUE(game.mapChangedOnDisk());
    EXPECT_FALSE(game.diskChangeSeen());
    game.keepEditsOverDiskChange();
    EXPECT_TRUE(game.diskChangeSeen()) << "not asked about again";
    EXPECT_TRUE(game.mapChangedOnDisk()) << "but a save would still replace it";

    QSignalSpy modified(&game, &Game::modifiedChanged);
    ASSERT_TRUE(game.reloadMap().ok());
    EXPECT_EQ(Cell(0, 0).tileCol, 7);
    EXPECT_EQ(Cell(0, 0).blocked, 1);
    EXPECT_EQ(Cell(1, 0).tileCol, 8);
    EXPECT_EQ(Cell(1, 3), kDefaultCell) << "the painting is gone with the old map";
    EXPECT_EQ(Cell(8, 8).objectId, 0) << "the objects are the game's, not the file's";
    EXPECT_EQ(game.undoStack().count(), 0) << "no undo across a reload";
    EXPECT_FALSE(game.isModified());
    ASSERT_EQ(modified.count(), 1);
    EXPECT_FALSE(modified.takeFirst().at(0).toBool());
    EXPECT_FALSE(game.mapChangedOnDisk());

    ASSERT_TRUE(game.save().ok());
    EXPECT_FALSE(game.mapChangedOnDisk()) << "what the game saved is what it knows";
    fs::remove(kMapPath);
    EXPECT_FALSE(game.mapChangedOnDisk()) << "a map that is gone is made anew by the next save";
}

// A quick drag reports points far apart: every cell on the line between them is painted, in the
// same stroke; a point off the map's square breaks the line.
TEST_F(GameTest, AQuickDragPaintsTheWholeLineAsOneStep) {
    Start();
    Unlock();
    game.setBrushTile(4, 4);
    game.beginStroke(GridPoint{10, 10});
    game.continueStroke(GridPoint{20, 14});
    game.continueStroke(std::nullopt);
    game.continueStroke(GridPoint{30, 30});
    game.endStroke();
    for (const GridPoint& p : CellsOnLine({10, 10}, {20, 14})) EXPECT_EQ(Cell(p.x, p.y).tileCol, 4) << p.x << "," << p.y;
    EXPECT_EQ(Cell(30, 30).tileCol, 4);
    EXPECT_EQ(Cell(25, 22).tileCol, 1) << "no line across the break";
    ASSERT_EQ(game.undoStack().count(), 1);
    game.undo();
    for (const GridPoint& p : CellsOnLine({10, 10}, {20, 14})) EXPECT_EQ(Cell(p.x, p.y), kDefaultCell);
}

// The game knows the map by the very bytes it read: a map replaced a moment after the read (here
// the moment the reader returns) is news, whether at the start or at a reload.
TEST_F(GameTest, AChangeRightAfterTheReadIsNoticed) {
    const struct {
        const char* when;
        int changeAfterRead;  // the map file's read after which another program replaces it
    } cases[] = {{"at the start", 1}, {"at a reload", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        Game fresh{kCode};
        testsupport::WriteFileBytes(kMapPath, "0,2,2,0\n");
        int reads = 0;
        platform::SetAfterReadHook([&](const std::string& path) {
            if (path == kMapPath && ++reads == c.changeAfterRead)
                testsupport::WriteFileBytes(kMapPath, "0,9,9,1,0,9,9,1\n");  // another program's import
        });
        ASSERT_TRUE(fresh.start(kMapPath).ok());
        if (c.changeAfterRead == 2) {
            ASSERT_TRUE(fresh.reloadMap().ok());
        }
        platform::SetAfterReadHook({});
        EXPECT_EQ(fresh.world().grid.at(0, 0).tileCol, 2) << "what was read";
        EXPECT_TRUE(fresh.mapChangedOnDisk()) << "the map on disk is not the one read";
    }
}

// A map file with gigabytes past what the reader can look at (a sparse tail costs the disk
// nothing) is read and stamped at once: only the bytes the reader takes are hashed.
TEST_F(GameTest, AMapWithAHugeTailIsReadAndStampedQuickly) {
    testsupport::WriteFileBytes(kMapPath, "0,4,4,0\n");
    std::filesystem::resize_file(kMapPath, std::uintmax_t(16) << 30);
    const testsupport::Deadline deadline(20);
    Start();
    EXPECT_EQ(Cell(0, 0).tileCol, 4);
    EXPECT_FALSE(game.mapChangedOnDisk());
    fs::last_write_time(kMapPath, fs::last_write_time(kMapPath) + std::chrono::seconds(5));
    EXPECT_FALSE(game.mapChangedOnDisk()) << "touched, the same bytes where the reader looks";
}
