#include "game/Game.h"

#include "game/Chat.h"
#include "game/MapFile.h"
#include "game/Nickname.h"
#include "game/RoutePlanner.h"
#include "game/World.h"

namespace game {

namespace {

// One stroke of painting as a step of the undo history. The stroke is already on the map when it
// is pushed: the first redo writes what is there again.
class PaintStrokeCommand : public QUndoCommand {
public:
    PaintStrokeCommand(MapGrid& grid, Stroke stroke) : grid_(grid), stroke_(std::move(stroke)) {}
    void undo() override { stroke_.Undo(grid_); }
    void redo() override { stroke_.Redo(grid_); }

private:
    MapGrid& grid_;
    Stroke stroke_;
};

}  // namespace

Game::Game(std::string big5EditCode)
    : editCode_(std::move(big5EditCode)),
      world_(std::make_unique<World>()),
      routePlanner_(std::make_unique<RoutePlanner>()) {
    undoStack_.setUndoLimit(kUndoLimit);
    connect(&undoStack_, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
}

Game::~Game() = default;

platform::FileOutcome Game::start(const std::string& mapPath) {
    platform::FileOutcome started = startWithoutMap(mapPath);
    if (started.ok()) readMap();
    return started;
}

void Game::beginReadingSheets() {
    if (!sheetsRead_.valid())
        sheetsRead_ = std::async(std::launch::async, &ReadSpriteSheets);
}

platform::FileOutcome Game::startWithoutMap(const std::string& mapPath) {
    SheetsRead read = sheetsRead_.valid() ? sheetsRead_.get() : ReadSpriteSheets();
    const platform::FileOutcome sheets = read.outcome;
    PutSpriteSheets(*world_, std::move(read));
    if (!sheets.ok()) return sheets;
    SetupPlayerAtStart(*world_);
    SpawnWanderers(*world_);
    mapPath_ = mapPath;
    return {};
}

void Game::readMap() {
    if (mapReadDone_) return;
    mapReadDone_ = true;
    // A map that is missing starts the world blank; one that is there but cannot be read is
    // remembered, as a save would otherwise replace it unseen.
    // The stamp is the very bytes' that were read: a change made a moment later is news.
    mapRead_ = ReadMapFile(world_->grid, mapPath_, &mapOnDisk_);
    mapUnread_ = mapRead_.code == platform::FileStatus::Unreadable || mapRead_.code == platform::FileStatus::Directory;
    PlaceStartObjects(*world_);
}

void Game::login(std::string_view big5Nickname, int kind) {
    StoreNickname(*world_, big5Nickname);
    SetupCharacter(*world_, kPlayer, kind);
}

const ActorPass& Game::advanceActors(std::uint32_t now) {
    RunActorPass(*world_, actors_, now);
    return actors_;
}

void Game::wanderTick(std::time_t now) { WanderTick(*world_, wanderState_, now); }

void Game::keyPressed(GameKey key) { PlayerKeyDown(*world_, playerKeys_, key); }

void Game::keyReleased(GameKey key) { PlayerKeyUp(playerKeys_, key); }

void Game::routePlayerToMarker() { RoutePlayerToMarker(*world_, *routePlanner_); }

void Game::walkPlayerDown() { WalkPlayerDown(*world_); }

void Game::setChatEntry(std::string big5Text) { chatEntry_ = std::move(big5Text); }

bool Game::sendChatLine() { return SendChatLine(*world_, chatEntry_, editCode_, chatLinePattern_); }

void Game::setChatLinePattern(std::string big5Pattern) { chatLinePattern_ = std::move(big5Pattern); }

bool Game::editorUnlocked() const { return IsEditCode(chatEntry_, editCode_); }

void Game::setBrushTile(int col, int row) {
    brush_.col = col;
    brush_.row = row;
    emit brushChanged();
}

void Game::togglePassable() {
    brush_.passable = !brush_.passable;
    emit brushChanged();
}

void Game::beginStroke(std::optional<GridPoint> cell) {
    if (!editorUnlocked()) return;
    if (painting_) finishStroke();  // a second button's press inside a stroke
    painting_ = true;
    strokeEnd_.reset();
    continueStroke(cell);
}

void Game::continueStroke(std::optional<GridPoint> cell) {
    if (!painting_ || !editorUnlocked()) return;
    if (cell) {
        for (const GridPoint& p : CellsOnLine(strokeEnd_.value_or(*cell), *cell)) stroke_.Paint(world_->grid, p.x, p.y, brush_);
    }
    strokeEnd_ = cell;
}

void Game::endStroke() {
    if (painting_) finishStroke();
}

void Game::finishStroke() {
    painting_ = false;
    if (stroke_.Finish()) undoStack_.push(new PaintStrokeCommand(world_->grid, std::move(stroke_)));
    stroke_ = {};
}

void Game::undo() {
    if (editorUnlocked() && !painting_) undoStack_.undo();
}

void Game::redo() {
    if (editorUnlocked() && !painting_) undoStack_.redo();
}

platform::FileOutcome Game::save() {
    platform::FileStamp written;
    platform::FileOutcome saved = WriteMapFile(world_->grid, mapPath_, &written);
    if (saved.ok()) {
        undoStack_.setClean();
        mapUnread_ = false;
        mapOnDisk_ = written;
        mapDismissed_ = {};  // whatever comes next on disk is news
    }
    return saved;
}

bool Game::mapChangedOnDisk() {
    const platform::FileStamp now = platform::StampOf(mapPath_);
    if (!now.present || now.SameTimeAndSize(mapOnDisk_)) return false;
    const platform::FileStamp hashed = MapStamp(mapPath_);
    if (!hashed.present) return false;
    if (!hashed.SameContent(mapOnDisk_)) return true;
    mapOnDisk_ = hashed;  // touched, not changed
    return false;
}

bool Game::diskChangeSeen() {
    if (!mapDismissed_.present) return false;
    // Size and time as they were when the player chose: the same file, as mapChangedOnDisk judges.
    if (platform::StampOf(mapPath_).SameTimeAndSize(mapDismissed_)) return true;
    const platform::FileStamp now = MapStamp(mapPath_);
    return now.present && now.SameContent(mapDismissed_);
}

void Game::keepEditsOverDiskChange() { mapDismissed_ = MapStamp(mapPath_); }

platform::FileOutcome Game::reloadMap() {
    MapGrid fresh;
    platform::FileStamp stamp;
    platform::FileOutcome read = ReadMapFile(fresh, mapPath_, &stamp);
    if (!read.ok()) return read;
    endStroke();
    for (int x = 0; x < kMapWidth; ++x)
        for (int y = 0; y < kMapHeight; ++y) {
            MapCell& cell = world_->grid.at(x, y);
            const std::int16_t object = cell.objectId;  // objects are the game's, not the file's
            cell = fresh.at(x, y);
            cell.objectId = object;
        }
    undoStack_.clear();  // clean again: says modifiedChanged(false) when it was modified
    mapOnDisk_ = stamp;
    mapDismissed_ = {};
    mapRead_ = read;
    mapUnread_ = false;
    return read;
}

}  // namespace game
