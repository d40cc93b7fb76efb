// The game without a window: start-up, and the map document and the play session as the windows
// drive them — the editor's lock, strokes, undo and redo, unsaved edits, saving, and the map file
// changed by another program.
#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <chrono>
#include <filesystem>
#include <algorithm>
#include <functional>
#include <string>

#include "game/Game.h"
#include "game/MapFile.h"
#include "game/World.h"
#include "tests/support/TestSupport.h"

using namespace game;

namespace {

namespace fs = std::filesystem;

// The tests type this exact text into the chat entry to open the editor. It is passed to each Game
// built here, so the lock under test does not depend on any outside setting.
const std::string kCode = "mapforge";
const std::string kMapPath = "map/mapdata.map";

// The path is relative, so the sheet lands in the current working directory, and the images folder
// must already exist because saving an image creates no folder. A failed ASSERT_TRUE leaves this
// helper only, not the test that called it. The sheets are one flat colour because the tests look
// at sizes and outcomes, not at pixels.
void SaveSheet(const std::string& name, int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(QString::fromStdString("images/" + name), "BMP"));
}

// A game started in a working directory of its own with small sheets and, when given, a map file.
class GameTest : public ::testing::Test {
protected:
    // GoogleTest calls this after the fixture's members are built, so the Game already exists
    // while its sheets do not. That works because the sheets are read by start() or
    // beginReadingSheets(), not by the constructor.
    void SetUp() override {
        SaveSheet("Map_0.bmp", 288, 288);
        SaveSheet("Object_0.bmp", 72, 160);
        SaveSheet("Chara_0.bmp", 288, 256);
        SaveSheet("number_0.bmp", 390, 40);
    }
    // The map must be on disk before the game starts, since start() is what reads it. An empty
    // string writes nothing, so the game finds either no map or whatever the test has put at the
    // path itself.
    void start(const std::string& map = {}) {
        if (!map.empty()) testsupport::WriteFileBytes(kMapPath, map);
        ASSERT_TRUE(game.start().ok());
    }
    // There is no separate unlocked flag to set: the editor is open for as long as the chat entry
    // equals the code, so a later setChatEntry with other text locks it again.
    void unlock() { game.play().setChatEntry(kCode); }
    // This refers to the live cell in the grid, so a test that needs the contents from before an
    // edit must copy them into a MapCell first.
    const MapCell& cell(int x, int y) { return game.world().grid.at(x, y); }
    MapDocument& document() { return game.document(); }
    // Whether a save must ask `question` first.
    bool saveAsks(SaveQuestion question) {
        // The questions are worked out afresh on each call, so the answer reflects the map file
        // and the edits as they are now.
        const std::vector<SaveQuestion> questions = document().saveQuestions();
        return std::find(questions.begin(), questions.end(), question) != questions.end();
    }
    // One stroke along row y from column x0 to x1 with the brush as it is.
    void stroke(int y, int x0, int x1) {
        // The row comes first in the argument list. beginStroke paints the first cell itself, so
        // the loop starts one column further on, and x0 equal to x1 gives a stroke of one cell:
        // stroke(9, 9, 9) paints just (9, 9).
        game.document().beginStroke(GridPoint{x0, y});
        for (int x = x0 + 1; x <= x1; ++x) game.document().continueStroke(GridPoint{x, y});
        game.document().endStroke();
    }

    // The order of these two members matters: the working directory is set up before the Game is
    // built and is taken down after the Game is destroyed.
    testsupport::TempWorkDir dir;
    Game game{kMapPath, kCode};
};

}  // namespace

// --- Start-up ---

TEST_F(GameTest, StartSetsUpThePlayerAndTheWanderersThenReadsTheMapThenPlacesTheObjects) {
    // The map sets cell (8, 8), where a start object goes, and (3, 0).
    std::string map = "0,1,1,0,0,1,1,0,0,1,1,0,0,9,9,1\n";
    // Each cell is four numbers: sheet, column, row and blocked. The first line holds the four
    // cells of row 0, the last being (3, 0) with 9,9 and blocked. Seven short lines then fill rows
    // 1 to 7, which makes the next line row 8. Eight plain cells there take up x 0 to 7, so
    // 0,3,4,1 falls on (8, 8). The leading commas do not shift the cells.
    for (int row = 1; row <= 7; ++row) map += ",0,1,1,0\n";
    for (int x = 0; x < 8; ++x) map += ",0,1,1,0";
    map += ",0,3,4,1\n\n";
    start(map);
    const World& world = game.world();
    const Character& player = world.characters[kPlayer];
    EXPECT_EQ(player.cellX, 0);
    EXPECT_EQ(player.cellY, 0);
    EXPECT_EQ(player.anims[2].frameDelay, 80) << "the player's first set-up";
    EXPECT_EQ(player.clampToMap, 1);
    for (int i = kFirstWanderer; i <= kLastWanderer; ++i) EXPECT_EQ(world.characters[i].active, 1) << i;
    EXPECT_EQ(world.characters[20].active, 0);
    EXPECT_EQ(cell(3, 0).tileCol, 9);
    EXPECT_EQ(cell(3, 0).blocked, 1);
    EXPECT_EQ(cell(8, 8).tileCol, 3);
    // The map text has no number for an object, so the 0 here can only have been put there by the
    // game. Tile column 3 from the file and object 0 in the same cell show that neither step wiped
    // out the other.
    EXPECT_EQ(cell(8, 8).objectId, 0) << "the start objects go on top of the map";
    EXPECT_EQ(world.objects[1].active, 1);
    EXPECT_TRUE(game.document().mapRead().ok());
    EXPECT_EQ(game.document().mapPath(), kMapPath);
    EXPECT_FALSE(game.document().isModified());
    EXPECT_TRUE(document().saveQuestions().empty());
    EXPECT_TRUE(game.document().brush().passable);
}

// The same whether the sheets are read by the start itself or on their own thread beforehand.
TEST_F(GameTest, ASheetThatCannotBeLoadedStopsTheStartAndIsNamed) {
    for (const bool meanwhile : {false, true}) {
        SCOPED_TRACE(meanwhile ? "read meanwhile" : "read by the start");
        Game fresh{kMapPath, kCode};
        fs::remove("images/Chara_0.bmp");
        // The sheet is already gone when the reading begins, so the failure happens ahead of
        // start(). It must be held until start() returns it, with the same code and file name as
        // when start() does the reading.
        if (meanwhile) fresh.beginReadingSheets();
        const platform::FileOutcome started = fresh.start();
        EXPECT_EQ(started.code, platform::FileStatus::Missing);
        EXPECT_EQ(started.file, "images/Chara_0.bmp");
        EXPECT_EQ(fresh.world().characters[kPlayer].active, 0) << "nothing after the sheets is done";

        // Putting the sheet back serves the second half of this pass, which must succeed, and
        // leaves the folder whole for the next pass. A new Game is used so that nothing is carried
        // over from the failed start.
        SaveSheet("Chara_0.bmp", 288, 256);
        Game whole{kMapPath, kCode};
        if (meanwhile) whole.beginReadingSheets();
        ASSERT_TRUE(whole.start().ok());
        EXPECT_EQ(whole.world().characterSheets[0].bitmap.width(), 288);
        EXPECT_EQ(whole.world().terrainSheets[0].bitmap.height(), 288);
        EXPECT_EQ(whole.world().characters[kPlayer].active, 1);
    }
}

TEST_F(GameTest, AMapThatIsThereButUnreadableMustBeAgreedToBeforeASaveReplacesIt) {
    // The target is resolved from the link's own folder, so map/mapdata.map leads back to itself
    // and opening it fails whatever rights the test runs with. Taking away read permission would
    // not stop a test run as root.
    fs::create_symlink("mapdata.map", kMapPath);  // a link to itself
    start();
    EXPECT_EQ(game.document().mapRead().code, platform::FileStatus::Unreadable);
    EXPECT_EQ(game.document().mapRead().file, kMapPath);
    EXPECT_EQ(document().saveQuestions(), std::vector{SaveQuestion::ReplaceUnreadMap});
    // save() does not insist on an answer: it goes ahead although a question was pending. Putting
    // the questions to the player before calling it is up to the caller.
    EXPECT_TRUE(game.document().save().ok());
    EXPECT_TRUE(document().saveQuestions().empty()) << "the file is the world's now";

    // A missing map is no such case: the world simply starts blank.
    Game fresh{kMapPath, kCode};
    fs::remove(kMapPath);
    ASSERT_TRUE(fresh.start().ok());
    EXPECT_EQ(fresh.document().mapRead().code, platform::FileStatus::Missing);
    EXPECT_TRUE(fresh.document().saveQuestions().empty());
    int others = 0;
    // This counts cells that differ from the default and hold no object, -1 meaning none. Cells
    // with an object are left out because the start objects make them differ even on a blank map.
    for (const MapCell& cell : fresh.world().grid) others += !(cell == kDefaultCell) && cell.objectId == -1;
    EXPECT_EQ(others, 0) << "blank but for the start objects";
}

// --- The editor's lock ---

TEST_F(GameTest, TheEditorPaintsAndUndoesOnlyWhileTheChatEntryIsTheCode) {
    start();
    const MapCell before = cell(5, 5);
    game.document().setBrushTile(3, 2);
    // The entry must match the code exactly: nothing typed, other text, a different letter case
    // and a trailing space each leave the editor locked.
    for (const std::string entry : {"", "hello", "Mapforge", "mapforge "}) {
        SCOPED_TRACE(entry);
        game.play().setChatEntry(entry);
        EXPECT_FALSE(game.play().editorUnlocked());
        // Here beginStroke has to refuse, and the continueStroke and endStroke after it must then
        // do nothing, since no stroke is open.
        stroke(5, 5, 6);
        EXPECT_FALSE(game.document().isPainting());
        EXPECT_EQ(cell(5, 5), before);
    }
    unlock();
    EXPECT_TRUE(game.play().editorUnlocked());
    stroke(5, 5, 6);
    EXPECT_EQ(cell(5, 5).tileCol, 3);

    // The step is in the history by now, so this undo would have something to take back if the
    // lock did not stop it. The refused undo must also leave the step in place for the undo after
    // the unlock.
    game.play().setChatEntry("hello");
    game.document().undo();
    EXPECT_EQ(cell(5, 5).tileCol, 3) << "locked: no undo";
    unlock();
    game.document().undo();
    EXPECT_EQ(cell(5, 5), before);
    game.play().setChatEntry("hello");
    game.document().redo();
    EXPECT_EQ(cell(5, 5), before) << "locked: no redo";
}

TEST_F(GameTest, TheCodeItselfIsNeverSentAsAChatLine) {
    start();
    game.play().login(std::string("小明"), 0);
    game.play().setChatLinePattern(std::string("%1 說: %2"));
    game.play().setChatEntry(std::string("你好"));
    EXPECT_TRUE(game.play().sendChatLine());
    unlock();
    // The refused line must leave no trace: the log still holds just the one line sent before it.
    EXPECT_FALSE(game.play().sendChatLine());
    ASSERT_EQ(game.world().chatLog.size(), 1u);
    EXPECT_EQ(game.world().chatLog[0], std::string("小明 說: 你好"));
}

// --- Strokes, undo and redo ---

TEST_F(GameTest, AStrokeIsOneStepOfTheHistoryUndoneAndRedoneCellForCell) {
    start();
    unlock();
    // The object goes in the middle of the coming stroke and is set before the copies are taken,
    // so the undo is compared with it included. Editing the grid directly bypasses the document
    // and adds no step to the history.
    game.world().grid.edit(4, 3).objectId = 1;
    std::vector<MapCell> before;
    for (int x = 2; x <= 6; ++x) before.push_back(cell(x, 3));
    game.document().setBrushTile(3, 2);
    game.document().beginStroke(GridPoint{2, 3});
    EXPECT_TRUE(game.document().isPainting());
    for (int x = 3; x <= 6; ++x) game.document().continueStroke(GridPoint{x, 3});
    game.document().continueStroke(std::nullopt);  // off the map's square: nothing
    EXPECT_EQ(game.document().undoStack().count(), 0) << "a stroke becomes a step when it ends";
    game.document().endStroke();
    EXPECT_FALSE(game.document().isPainting());
    ASSERT_EQ(game.document().undoStack().count(), 1);

    game.document().undo();
    for (int x = 2; x <= 6; ++x) EXPECT_EQ(cell(x, 3), before[std::size_t(x - 2)]) << x;
    game.document().redo();
    for (int x = 2; x <= 6; ++x) {
        EXPECT_EQ(cell(x, 3).tileCol, 3) << x;
        EXPECT_EQ(cell(x, 3).tileRow, 2) << x;
    }
    EXPECT_EQ(cell(4, 3).objectId, 1) << "objects are not painted";
}

TEST_F(GameTest, AStrokeThatChangesNothingIsNoStepAndABeginInsideAStrokeEndsIt) {
    start();
    unlock();
    game.document().setBrushTile(1, 1);  // the default cell's own tile, passable
    stroke(4, 2, 5);
    EXPECT_EQ(game.document().undoStack().count(), 0);

    game.document().setBrushTile(5, 3);
    game.document().beginStroke(GridPoint{2, 4});
    game.document().beginStroke(GridPoint{7, 4});  // a second press inside the stroke
    game.document().endStroke();
    EXPECT_EQ(game.document().undoStack().count(), 2);
    // The first stroke became a step when the second press ended it, so the two are undone
    // separately: (7, 4) goes back to the default column 1 while (2, 4) keeps 5.
    game.document().undo();
    EXPECT_EQ(cell(2, 4).tileCol, 5);
    EXPECT_EQ(cell(7, 4).tileCol, 1);
}

TEST_F(GameTest, NoUndoWhilePaintingAndTheHistoryKeepsItsLimit) {
    start();
    unlock();
    game.document().setBrushTile(3, 2);
    stroke(1, 1, 1);
    game.document().beginStroke(GridPoint{2, 1});
    // The finished stroke at (1, 1) is already in the history, so an undo let through here would
    // show by turning that cell back to column 1.
    game.document().undo();
    EXPECT_EQ(cell(1, 1).tileCol, 3) << "no undo inside a stroke";
    game.document().endStroke();

    for (int i = 0; i < MapDocument::kUndoLimit + 20; ++i) {
        // The column alternates between 2 and 3 so that each stroke changes the cell; painting the
        // same tile twice would add no step. With the two steps from above, 22 more than the limit
        // are pushed, and the count must still stop at the limit.
        game.document().setBrushTile(2 + i % 2, 2);
        stroke(10, 0, 0);
    }
    EXPECT_EQ(game.document().undoStack().count(), MapDocument::kUndoLimit);
}

// --- Unsaved edits and saving ---

TEST_F(GameTest, TheMapIsModifiedUntilSavedOrUndoneBackToTheSavedMap) {
    start();
    unlock();
    // The spy is attached after the start, so it counts only what the edits and saves below cause.
    QSignalSpy modified(&document(), &MapDocument::modifiedChanged);
    game.document().setBrushTile(3, 2);
    stroke(3, 1, 2);
    EXPECT_TRUE(game.document().isModified());
    ASSERT_EQ(modified.count(), 1);
    // takeFirst also removes the signal from the spy, so the count of 5 at the end begins from
    // zero here.
    EXPECT_TRUE(modified.takeFirst().at(0).toBool());

    ASSERT_TRUE(game.document().save().ok());
    EXPECT_FALSE(game.document().isModified());
    EXPECT_EQ(game.document().undoStack().count(), 1) << "saving is not an edit: the history stays";
    // The file is read back into a grid of its own, so the check is on what reached the disk and
    // not on the world in memory.
    MapGrid saved;
    ASSERT_TRUE(ReadMapFile(saved, kMapPath).ok());
    EXPECT_EQ(saved.at(1, 3).tileCol, 3);

    game.document().setBrushTile(5, 3);
    stroke(6, 1, 3);
    EXPECT_TRUE(game.document().isModified());
    // The save was made with one step in the history and this stroke added a second. Undoing to
    // one step meets the saved state, undoing to none leaves it again, and the redo returns to it.
    // Each crossing sends one signal.
    game.document().undo();
    EXPECT_FALSE(game.document().isModified()) << "undone back to the saved map";
    game.document().undo();
    EXPECT_TRUE(game.document().isModified()) << "undone past the saved map";
    game.document().redo();
    EXPECT_FALSE(game.document().isModified());
    EXPECT_EQ(modified.count(), 5) << "saved, modified, saved, modified, saved";
}

TEST_F(GameTest, AFailedSaveSaysWhyAndKeepsTheEdits) {
    start();
    unlock();
    game.document().setBrushTile(3, 2);
    stroke(3, 1, 2);
    // Removing the whole folder makes the write fail with ENOENT, which also shows that save()
    // does not create the missing folder.
    fs::remove_all("map");  // nowhere to save
    const platform::FileOutcome saved = game.document().save();
    EXPECT_EQ(saved.code, platform::FileStatus::Unwritable);
    EXPECT_EQ(saved.systemError, ENOENT);
    EXPECT_EQ(saved.file, kMapPath);
    EXPECT_TRUE(game.document().isModified());
    EXPECT_EQ(cell(1, 3).tileCol, 3);
}

TEST_F(GameTest, TheBrushSaysWhenItChanges) {
    start();
    QSignalSpy changed(&document(), &MapDocument::brushChanged);
    game.document().setBrushTile(4, 7);
    // The brush starts out passable, so one toggle makes it blocking, and the cell painted below
    // gets blocked = 1. Both changes are made before the unlock: the lock holds back painting, not
    // the choice of brush.
    game.document().togglePassable();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(game.document().brush().col, 4);
    EXPECT_EQ(game.document().brush().row, 7);
    EXPECT_FALSE(game.document().brush().passable);
    unlock();
    stroke(9, 9, 9);
    EXPECT_EQ(cell(9, 9).blocked, 1);
}

// The save writes only a regular map: through a link to one, never over a pipe, device or folder.
TEST_F(GameTest, TheSaveWritesThroughALinkAndNeverReplacesWhatIsNoRegularFile) {
    fs::create_directory("worlds");
    testsupport::WriteFileBytes("worlds/mine.map", "0,2,2,0\n");
    // A relative link is resolved from the folder it lies in, here map, hence the leading "..".
    fs::create_symlink("../worlds/mine.map", kMapPath);
    start();
    EXPECT_EQ(cell(0, 0).tileCol, 2) << "read through the link";
    unlock();
    game.document().setBrushTile(7, 7);
    stroke(0, 0, 0);
    ASSERT_TRUE(game.document().save().ok());
    EXPECT_TRUE(fs::is_symlink(kMapPath)) << "the link stays a link";
    MapGrid saved;
    ASSERT_TRUE(ReadMapFile(saved, "worlds/mine.map").ok());
    EXPECT_EQ(saved.at(0, 0).tileCol, 7);

    // Each row puts something at the map's path that is not a regular file and gives the status
    // that both the read and the save must report.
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
        // This clears what the previous case left. On a symbolic link remove_all deletes the link
        // and not its target, so the linked map and the device are left alone.
        fs::remove_all(kMapPath);
        c.make();
        const testsupport::PathState before = testsupport::StateOf(kMapPath);
        Game odd{kMapPath, kCode};
        // Opening a named pipe for reading can wait forever when nobody writes to it, so the
        // deadline is set before the start and also covers the save.
        const testsupport::Deadline deadline(10);
        // An unusable map does not fail the start, as a missing sheet does; it is reported through
        // mapRead() instead.
        ASSERT_TRUE(odd.start().ok());
        EXPECT_EQ(odd.document().mapRead().code, c.code) << "told at start-up";
        EXPECT_EQ(odd.document().save().code, c.code);
        EXPECT_EQ(testsupport::StateOf(kMapPath), before);
    }
}

// --- The map file changed by another program ---

TEST_F(GameTest, AMapChangedOnDiskWithEditsAsksAndIsReadAgainKeepingTheObjects) {
    start("0,2,2,0\n");
    EXPECT_EQ(document().checkOutsideChange().change, OutsideChange::None);
    // Moving the time on by hand makes the stamp differ for certain, whatever the file system's
    // clock resolution. A new time alone is not a change: the contents decide.
    fs::last_write_time(kMapPath, fs::last_write_time(kMapPath) + std::chrono::seconds(5));
    EXPECT_EQ(document().checkOutsideChange().change, OutsideChange::None) << "touched, the same bytes";

    unlock();
    game.document().setBrushTile(5, 5);
    stroke(3, 1, 2);
    ASSERT_TRUE(game.document().isModified());
    testsupport::WriteFileBytes(kMapPath, "0,7,7,1,0,8,8,0\n");  // the map tool imported a map
    EXPECT_EQ(document().checkOutsideChange().change, OutsideChange::NeedsAnswer);
    EXPECT_EQ(cell(1, 3).tileCol, 5) << "nothing read before the player answers";
    // Keeping the edits settles the question for the file as it is now, but does not accept that
    // file as the one the world came from. That is why the check falls silent while a save still
    // asks.
    document().keepEdits();
    EXPECT_EQ(document().checkOutsideChange().change, OutsideChange::None) << "not asked about again";
    EXPECT_TRUE(saveAsks(SaveQuestion::ReplaceOutsideChange)) << "but a save asks before it replaces it";

    // The map is already modified when the spy is attached, so the reload should send a single
    // signal, with false.
    QSignalSpy modified(&document(), &MapDocument::modifiedChanged);
    ASSERT_TRUE(document().reload().ok());
    EXPECT_EQ(cell(0, 0).tileCol, 7);
    EXPECT_EQ(cell(0, 0).blocked, 1);
    EXPECT_EQ(cell(1, 0).tileCol, 8);
    EXPECT_EQ(cell(1, 3), kDefaultCell) << "the painting is gone with the old map";
    EXPECT_EQ(cell(8, 8).objectId, 0) << "the objects are the game's, not the file's";
    EXPECT_EQ(game.document().undoStack().count(), 0) << "no undo across a reload";
    EXPECT_FALSE(game.document().isModified());
    ASSERT_EQ(modified.count(), 1);
    EXPECT_FALSE(modified.takeFirst().at(0).toBool());
    EXPECT_TRUE(document().saveQuestions().empty());

    ASSERT_TRUE(game.document().save().ok());
    EXPECT_TRUE(document().saveQuestions().empty()) << "what the game saved is what it knows";
    fs::remove(kMapPath);
    EXPECT_EQ(document().checkOutsideChange().change, OutsideChange::None)
        << "a map that is gone is made anew by the next save";
    EXPECT_TRUE(document().saveQuestions().empty());
}

TEST_F(GameTest, AMapChangedOnDiskWithoutEditsIsReadAgainAtOnce) {
    start("0,2,2,0\n");
    // This text is as long as the one it replaces, so the file's size alone would not give the
    // change away.
    testsupport::WriteFileBytes(kMapPath, "0,6,6,0\n");
    const OutsideChangeCheck check = document().checkOutsideChange();
    EXPECT_EQ(check.change, OutsideChange::Reloaded);
    EXPECT_TRUE(check.read.ok());
    EXPECT_EQ(cell(0, 0).tileCol, 6);
    EXPECT_EQ(document().checkOutsideChange().change, OutsideChange::None) << "told once";

    // Kept edits over one change do not hide the next one.
    unlock();
    // Without an unsaved edit the next check would read the new map at once, as above, instead of
    // asking.
    stroke(3, 1, 2);
    testsupport::WriteFileBytes(kMapPath, "0,7,7,0\n");
    ASSERT_EQ(document().checkOutsideChange().change, OutsideChange::NeedsAnswer);
    document().keepEdits();
    // The earlier answer covered other contents, so it must not silence the question about these.
    testsupport::WriteFileBytes(kMapPath, "0,8,8,0,0,8,8,0\n");
    EXPECT_EQ(document().checkOutsideChange().change, OutsideChange::NeedsAnswer);
}

// A quick drag reports points far apart: every cell on the line between them is painted, in the
// same stroke; a point off the map's square breaks the line.
TEST_F(GameTest, AQuickDragPaintsTheWholeLineAsOneStep) {
    start();
    unlock();
    game.document().setBrushTile(4, 4);
    game.document().beginStroke(GridPoint{10, 10});
    // The longer side of this line is 10, so it covers 11 cells although just its two ends are
    // reported.
    game.document().continueStroke(GridPoint{20, 14});
    game.document().continueStroke(std::nullopt);
    game.document().continueStroke(GridPoint{30, 30});
    game.document().endStroke();
    for (const GridPoint& p : CellsOnLine({10, 10}, {20, 14})) EXPECT_EQ(cell(p.x, p.y).tileCol, 4) << p.x << "," << p.y;
    EXPECT_EQ(cell(30, 30).tileCol, 4);
    // (25, 22) is the exact midpoint between (20, 14) and (30, 30), so it would have been painted
    // had the line been drawn across the break.
    EXPECT_EQ(cell(25, 22).tileCol, 1) << "no line across the break";
    ASSERT_EQ(game.document().undoStack().count(), 1);
    game.document().undo();
    for (const GridPoint& p : CellsOnLine({10, 10}, {20, 14})) EXPECT_EQ(cell(p.x, p.y), kDefaultCell);
}

// The game knows the map by the very bytes it read: a map replaced a moment after the read (here
// the moment the reader returns) is news, whether at the start or at a reload.
TEST_F(GameTest, AChangeRightAfterTheReadIsNoticed) {
    const struct {
        const char* when;
        // The start reads the map once and the reload reads it a second time, so 1 and 2 pick
        // which of them is followed by the replacement.
        int changeAfterRead;  // the map file's read after which another program replaces it
    } cases[] = {{"at the start", 1}, {"at a reload", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        Game fresh{kMapPath, kCode};
        testsupport::WriteFileBytes(kMapPath, "0,2,2,0\n");
        int reads = 0;
        platform::SetAfterReadHook([&](const std::string& path) {
            // The counter goes up only when the path is the map's, so reads of other files do not
            // count. It equals the chosen number just once, so the file is replaced a single time.
            if (path == kMapPath && ++reads == c.changeAfterRead)
                testsupport::WriteFileBytes(kMapPath, "0,9,9,1,0,9,9,1\n");  // another program's import
        });
        ASSERT_TRUE(fresh.start().ok());
        if (c.changeAfterRead == 2) {
            ASSERT_TRUE(fresh.document().reload().ok());
        }
        // The hook must go before the questions are asked, which may look at the file again. It
        // also refers to variables of this pass, so it must not outlive them.
        platform::SetAfterReadHook({});
        EXPECT_EQ(fresh.world().grid.at(0, 0).tileCol, 2) << "what was read";
        const std::vector<SaveQuestion> asked = fresh.document().saveQuestions();
        // No checkOutsideChange came first: saveQuestions() finds the difference by itself.
        EXPECT_EQ(asked, std::vector{SaveQuestion::ReplaceOutsideChange}) << "the map on disk is not the one read";
    }
}

// A map file with gigabytes past what the reader can look at (a sparse tail costs the disk
// nothing) is read and stamped at once: only the bytes the reader takes are hashed.
TEST_F(GameTest, AMapWithAHugeTailIsReadAndStampedQuickly) {
    testsupport::WriteFileBytes(kMapPath, "0,4,4,0\n");
    // This stretches the file to 16 GiB, with zeros after the eight bytes written. The cast comes
    // before the shift because 16 << 30 does not fit in a 32-bit int.
    std::filesystem::resize_file(kMapPath, std::uintmax_t(16) << 30);
    const testsupport::Deadline deadline(20);
    // Called without a map, so the stretched file stays as it was prepared.
    start();
    EXPECT_EQ(cell(0, 0).tileCol, 4);
    EXPECT_TRUE(document().saveQuestions().empty());
    // The new time makes the check look at the contents again, and that second look falls under
    // the same deadline.
    fs::last_write_time(kMapPath, fs::last_write_time(kMapPath) + std::chrono::seconds(5));
    EXPECT_EQ(document().checkOutsideChange().change, OutsideChange::None) << "touched, the same bytes where the reader looks";
}
