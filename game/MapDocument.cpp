#include "game/MapDocument.h"

#include "game/MapFile.h"
#include "game/TerrainBrush.h"

#include <functional>
#include <utility>

namespace game {

namespace {

// One stroke of painting as a step of the undo history. The stroke is already on the map when it
// is pushed: the push's own redo has nothing to write (a whole-world fill would write it all again).
// Each cell it writes is noted in the saved paint first, as it stands before the write.
class PaintStrokeCommand : public QUndoCommand {
public:
    PaintStrokeCommand(MapGrid& grid, SavedPaint& saved, Stroke stroke, QUndoCommand* parent = nullptr)
        : QUndoCommand(parent), grid_(grid), saved_(saved), stroke_(std::move(stroke)) {}
    void undo() override {
        for (const CellChange& c : stroke_.changes()) saved_.note(c.x, c.y, c.after);
        stroke_.undo(grid_);
    }
    void redo() override {
        if (std::exchange(onTheMap_, false)) return;
        for (const CellChange& c : stroke_.changes()) saved_.note(c.x, c.y, c.before);
        stroke_.redo(grid_);
    }

private:
    MapGrid& grid_;
    SavedPaint& saved_;
    Stroke stroke_;
    bool onTheMap_ = true;
};

// The selection as a step of the history changed it, both ways (a move takes the selection with
// its cells). Like the stroke, it is already so when pushed.
class SelectionChange : public QUndoCommand {
public:
    SelectionChange(std::function<void(const Selection&)> show, Selection before, Selection after, QUndoCommand* parent)
        : QUndoCommand(parent), show_(std::move(show)), before_(std::move(before)), after_(std::move(after)) {}
    void undo() override { show_(before_); }
    void redo() override {
        if (!std::exchange(onTheMap_, false)) show_(after_);
    }

private:
    std::function<void(const Selection&)> show_;
    Selection before_, after_;
    bool onTheMap_ = true;
};

}  // namespace

MapDocument::MapDocument(MapGrid& grid, std::string mapPath) : grid_(grid), mapPath_(std::move(mapPath)) {
    undoStack_.setUndoLimit(kUndoLimit);
    connect(&undoStack_, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
    for (int tool = 0; tool < kTools; ++tool) tools_.push_back(MakeEditorTool(Tool(tool)));
}

MapDocument::~MapDocument() = default;

void MapDocument::read() {
    if (readDone_) return;
    readDone_ = true;
    // The stamp is the very bytes' that were read: a change made a moment later is news.
    mapRead_ = ReadMapFile(grid_, mapPath_, &onDisk_);
    keepSaved();
    // A file that is there but cannot be read would otherwise be replaced unseen by a save.
    mapUnread_ = mapRead_.code == platform::FileStatus::Unreadable || mapRead_.code == platform::FileStatus::Directory;
}

// --- Editing ---

void MapDocument::setUnlocked(bool unlocked) {
    if (!unlocked) endStroke();
    unlocked_ = unlocked;
}

void MapDocument::setBrushTile(int col, int row) {
    dropRegionBrush();
    brush_.col = col;
    brush_.row = row;
    emit brushChanged();
}

void MapDocument::togglePassable() {
    brush_.passable = !brush_.passable;
    emit brushChanged();
}

void MapDocument::pick(std::optional<GridPoint> cell) {
    if (!unlocked_ || painting_ || !cell || !IsOnMap(cell->x, cell->y)) return;
    const MapCell& picked = grid_.at(cell->x, cell->y);
    dropRegionBrush();
    brush_ = {picked.tileSheet, picked.tileCol, picked.tileRow, !IsBlocked(picked)};
    emit brushChanged();
}

void MapDocument::dropRegionBrush() {
    if (!regionBrush_) return;
    regionBrush_.reset();
    if (tool_ == Tool::Stamp) setTool(Tool::Brush);
}

void MapDocument::setTool(Tool tool) {
    if (tool == tool_) return;
    endStroke();
    tool_ = tool;
    emit toolChanged(tool);
}

void MapDocument::setPaintsTerrain(bool on) {
    if (on == paintsTerrain_) return;
    endStroke();
    paintsTerrain_ = on;
    emit paintsTerrainChanged(on);
}

std::optional<Terrain> MapDocument::brushTerrain() const {
    const TileTerrain& t = TerrainOfTile(brush_.sheet, brush_.col, brush_.row);
    if (!t.isTerrain) return std::nullopt;
    return t.paints;
}

TerrainPainter& MapDocument::terrainPainter() {
    if (!terrainPainter_) terrainPainter_ = std::make_unique<TerrainPainter>();
    return *terrainPainter_;
}

void MapDocument::paintTerrain(std::span<const GridPoint> cells, bool distinct) {
    const SheetTile plain{brush_.col, brush_.row};
    const std::vector<CellPaint>& planned = terrainPainter().plan(grid_, cells, *strokeTerrain_, plain);
    if (!selection_.empty()) {
        // The joins keep inside the selection too: the cells round it stay as they are.
        for (const CellPaint& c : planned)
            if (selection_.contains(c.cell.x, c.cell.y)) stroke_.put(grid_, c.cell.x, c.cell.y, c.paint);
    } else if (distinct) {
        stroke_.putDistinct(grid_, planned);
    } else {
        for (const CellPaint& c : planned) stroke_.put(grid_, c.cell.x, c.cell.y, c.paint);
    }
}

std::vector<GridPoint> MapDocument::cellsAPressChanges(std::optional<GridPoint> cell) {
    std::vector<GridPoint> changed;
    const std::optional<Terrain> terrain = brushTerrain();
    if (!paintsTerrain_ || !terrain || !cell || !IsOnMap(cell->x, cell->y)) return changed;
    // What the tool would lay at the press, as its class does (PaintTools.cpp).
    const bool inSelection = selection_.empty() || selection_.contains(cell->x, cell->y);
    std::vector<GridPoint> pressed;
    if (tool_ == Tool::Fill && !selection_.empty() && inSelection) pressed = SelectedCells(selection_);
    else if (tool_ == Tool::Fill && inSelection) pressed = CellsOfTerrainToFill(grid_, *cell);
    else if ((tool_ == Tool::Brush || tool_ == Tool::Rectangle) && inSelection) pressed = {*cell};
    if (pressed.empty()) return changed;
    for (const CellPaint& c : terrainPainter().plan(grid_, pressed, *terrain, {brush_.col, brush_.row}))
        if (selection_.empty() || selection_.contains(c.cell.x, c.cell.y)) changed.push_back(c.cell);
    return changed;
}

std::optional<std::pair<GridPoint, GridPoint>> MapDocument::draggedRectangle() const {
    if (captureStart_ && captureEnd_) return std::pair{*captureStart_, *captureEnd_};
    if (painting_) return strokeTool().preview().rectangle;
    // The region the brush holds, where a press would place it.
    if (tool_ == Tool::Stamp && regionBrush_ && pointer_ && unlocked_)
        return std::pair{*pointer_, GridPoint{pointer_->x + regionBrush_->width - 1, pointer_->y + regionBrush_->height - 1}};
    return std::nullopt;
}

ToolContext MapDocument::context() {
    ToolContext here{grid_, selection_, stroke_, strokeTerrain_.has_value(),
                     [this](std::span<const GridPoint> cells, bool distinct) { paintCells(cells, distinct); }};
    here.setRegionBrush(regionBrush_ ? &*regionBrush_ : nullptr);
    return here;
}

void MapDocument::tellSelection() {
    if (selection_.revision() == selectionShown_) return;
    selectionShown_ = selection_.revision();
    emit selectionChanged();
}

void MapDocument::commit(Stroke stroke) {
    for (const CellChange& c : stroke.changes()) saved_.note(c.x, c.y, c.before);
    if (stroke.finish()) undoStack_.push(new PaintStrokeCommand(grid_, saved_, std::move(stroke)));
}

// --- Regions ---

void MapDocument::selectAll() {
    if (!mayEdit()) return;
    selection_.selectAll();
    tellSelection();
}

void MapDocument::selectNone() {
    if (!mayEdit() || selection_.empty()) return;
    selection_.clear();
    tellSelection();
}

void MapDocument::selectRectangle(GridPoint a, GridPoint b, SelectionMode mode) {
    if (!mayEdit()) return;
    selection_.apply(CellRect::between(a, b), mode);
    tellSelection();
}

void MapDocument::fillSelection() {
    if (!mayEdit() || selection_.empty()) return;
    Stroke filled;
    filled.paintDistinct(grid_, SelectedCells(selection_), brush_);
    commit(std::move(filled));
}

void MapDocument::clearSelectedCells() {
    if (!mayEdit() || selection_.empty()) return;
    Stroke cleared;
    const Brush ground{kDefaultCell.tileSheet, kDefaultCell.tileCol, kDefaultCell.tileRow, !IsBlocked(kDefaultCell)};
    cleared.paintDistinct(grid_, SelectedCells(selection_), ground);
    commit(std::move(cleared));
}

Region MapDocument::copyToBrush() {
    Region copied = copySelection();
    if (mayEdit() && !copied.empty()) setRegionBrush(copied);
    return copied;
}

Region MapDocument::cutToBrush() {
    if (!mayEdit()) return {};
    Region cut = copyToBrush();
    clearSelectedCells();
    return cut;
}

void MapDocument::setRegionBrush(Region region) {
    if (region.empty()) return;
    endStroke();
    regionBrush_ = std::move(region);
    ++regionBrushRevision_;
    setTool(Tool::Stamp);
    emit brushChanged();
}

void MapDocument::pointAt(std::optional<GridPoint> cell) { pointer_ = cell; }

std::optional<MapDocument::Floating> MapDocument::floating() const {
    if (tool_ != Tool::Stamp || !regionBrush_ || !pointer_ || !unlocked_) return std::nullopt;
    return Floating{&*regionBrush_, *pointer_, regionBrushRevision_};
}

void MapDocument::beginCapture(std::optional<GridPoint> cell) {
    if (!mayEdit()) return;
    captureStart_ = captureEnd_ = cell;
    if (!cell) captureStart_ = GridPoint{-1, -1};  // waits for the first cell the pointer reaches
}

void MapDocument::continueCapture(std::optional<GridPoint> cell) {
    if (!captureStart_ || !cell) return;
    if (!captureEnd_) captureStart_ = cell;
    captureEnd_ = cell;
}

bool MapDocument::endCapture() {
    const std::optional<GridPoint> start = std::exchange(captureStart_, std::nullopt);
    const std::optional<GridPoint> end = std::exchange(captureEnd_, std::nullopt);
    if (!start || !end || *start == *end || !unlocked_) return false;  // a press alone picked
    setRegionBrush(CopyRectangle(grid_, *start, *end));
    return true;
}

void MapDocument::placeRegionAt(GridPoint cell) {
    if (!mayEdit() || !regionBrush_) return;
    Stroke placed;
    PlaceRegion(grid_, placed, *regionBrush_, cell);
    commit(std::move(placed));
}

void MapDocument::keepStamp(int slot) {
    if (slot < 0 || slot >= kStampSlots || !unlocked_) return;
    Region kept = copySelection();
    if (kept.empty() && regionBrush_) kept = *regionBrush_;
    if (kept.empty()) {
        kept = {1, 1, {{std::uint8_t(brush_.sheet), std::uint8_t(brush_.col), std::uint8_t(brush_.row), -1,
                        brush_.passable ? 0 : 1}},
                {1}};
    }
    stamps_[std::size_t(slot)] = std::move(kept);
    emit stampsChanged();
}

bool MapDocument::takeStamp(int slot) {
    if (slot < 0 || slot >= kStampSlots || !mayEdit() || !stamps_[std::size_t(slot)]) return false;
    setRegionBrush(*stamps_[std::size_t(slot)]);
    return true;
}

void MapDocument::paintCells(std::span<const GridPoint> cells, bool distinct) {
    std::vector<GridPoint> inside;
    inside.reserve(cells.size());
    for (const GridPoint& p : cells)
        if (IsOnMap(p.x, p.y) && (selection_.empty() || selection_.contains(p.x, p.y))) inside.push_back(p);
    if (strokeTerrain_)
        paintTerrain(inside, distinct);
    else if (distinct)
        stroke_.paintDistinct(grid_, inside, brush_);
    else
        for (const GridPoint& p : inside) stroke_.paint(grid_, p.x, p.y, brush_);
}

void MapDocument::beginStroke(std::optional<GridPoint> cell, ToolModifiers modifiers) {
    if (!unlocked_) return;
    if (painting_) finishStroke();  // a second button's press inside a stroke
    painting_ = true;
    strokeTool_ = tool_;
    strokePaintsTerrain_ = paintsTerrain_;
    strokeTerrain_ = paintsTerrain_ ? brushTerrain() : std::nullopt;
    if (strokeLaysNothing()) return;
    // What a move's undo gives back: only the select tool moves the selection with cells.
    if (strokeTool_ == Tool::Select && !selection_.empty()) selectionAtPress_ = selection_;
    ToolContext here = context();
    strokeTool().press(here, cell, modifiers);
    tellSelection();
}

void MapDocument::continueStroke(std::optional<GridPoint> cell) {
    if (!painting_ || !unlocked_ || strokeLaysNothing()) return;
    ToolContext here = context();
    strokeTool().move(here, cell);
}

void MapDocument::endStroke() {
    if (painting_) finishStroke();
}

void MapDocument::finishStroke() {
    ToolContext here = context();
    if (unlocked_ && !strokeLaysNothing())
        strokeTool().release(here);
    else
        strokeTool().abandon();
    painting_ = false;
    noteStroke();
    std::optional<Selection> before = std::exchange(selectionAtPress_, std::nullopt);
    if (stroke_.finish()) {
        if (before && before->revision() != selection_.revision()) {
            // A move: the cells and the selection go back and forth together.
            auto* step = new QUndoCommand;
            new PaintStrokeCommand(grid_, saved_, std::move(stroke_), step);
            new SelectionChange([this](const Selection& shown) {
                selection_.replaceWith(shown);
                tellSelection();
            }, std::move(*before), selection_, step);
            undoStack_.push(step);
        } else {
            undoStack_.push(new PaintStrokeCommand(grid_, saved_, std::move(stroke_)));
        }
    }
    stroke_ = {};
    strokeNoted_ = 0;
    tellSelection();
}

void MapDocument::undo() {
    if (unlocked_ && !painting_) undoStack_.undo();
}

void MapDocument::redo() {
    if (unlocked_ && !painting_) undoStack_.redo();
}

// --- Saving ---

void MapDocument::keepSaved() {
    noteStroke();  // (none is being painted: read, saved or read again)
    saved_.clear();
}

const SavedPaint& MapDocument::savedPaint() const {
    noteStroke();
    return saved_;
}

void MapDocument::noteStroke() const {
    // A stroke's changes hold each cell as it was before the stroke, which nothing else wrote
    // since: noting them when asked is as good as noting each write.
    const std::vector<CellChange>& changes = stroke_.changes();
    for (; strokeNoted_ < changes.size(); ++strokeNoted_) {
        const CellChange& c = changes[strokeNoted_];
        saved_.note(c.x, c.y, c.before);
    }
}

void MapDocument::restorePainting(const std::vector<CellChange>& cells) {
    endStroke();
    Stroke restored;
    for (const CellChange& c : cells)
        if (IsOnMap(c.x, c.y)) restored.put(grid_, c.x, c.y, c.after);
    for (const CellChange& c : restored.changes()) saved_.note(c.x, c.y, c.before);
    if (restored.finish()) undoStack_.push(new PaintStrokeCommand(grid_, saved_, std::move(restored)));
}

std::vector<SaveQuestion> MapDocument::saveQuestions() {
    std::vector<SaveQuestion> questions;
    if (mapUnread_) questions.push_back(SaveQuestion::ReplaceUnreadMap);
    if (changedOutside()) questions.push_back(SaveQuestion::ReplaceOutsideChange);
    return questions;
}

platform::FileOutcome MapDocument::save() {
    platform::FileStamp written;
    platform::FileOutcome saved = WriteMapFile(grid_, mapPath_, &written);
    if (saved.ok()) {
        keepSaved();
        undoStack_.setClean();
        mapUnread_ = false;
        onDisk_ = written;
        keptOver_ = {};  // whatever comes next on disk is news
    }
    return saved;
}

// --- The map file changed by another program ---

OutsideChangeCheck MapDocument::checkOutsideChange() {
    // The kept-over change first: it is known by size and time, without reading the file again.
    if (changeKept() || !changedOutside()) return {};
    if (isModified()) return {OutsideChange::NeedsAnswer, {}};
    platform::FileOutcome read = reload();
    return {read.ok() ? OutsideChange::Reloaded : OutsideChange::NotReloaded, std::move(read)};
}

void MapDocument::keepEdits() { keptOver_ = MapStamp(mapPath_); }

bool MapDocument::changedOutside() {
    const platform::FileStamp now = platform::StampOf(mapPath_);
    if (!now.present || now.sameTimeAndSize(onDisk_)) return false;
    const platform::FileStamp hashed = MapStamp(mapPath_);
    if (!hashed.present) return false;
    if (!hashed.sameContent(onDisk_)) return true;
    onDisk_ = hashed;  // touched, not changed
    return false;
}

bool MapDocument::changeKept() {
    if (!keptOver_.present) return false;
    // Size and time as they were when the player chose: the same file, as changedOutside judges.
    if (platform::StampOf(mapPath_).sameTimeAndSize(keptOver_)) return true;
    const platform::FileStamp now = MapStamp(mapPath_);
    return now.present && now.sameContent(keptOver_);
}

platform::FileOutcome MapDocument::reload() {
    MapGrid fresh;
    platform::FileStamp stamp;
    platform::FileOutcome read = ReadMapFile(fresh, mapPath_, &stamp);
    if (!read.ok()) return read;
    endStroke();
    for (int x = 0; x < kMapWidth; ++x)
        for (int y = 0; y < kMapHeight; ++y) {
            MapCell cell = fresh.at(x, y);
            cell.objectId = grid_.at(x, y).objectId;  // objects are the game's, not the file's
            if (!(cell == grid_.at(x, y))) grid_.edit(x, y) = cell;
        }
    onDisk_ = stamp;
    keepSaved();
    undoStack_.clear();  // clean again: says modifiedChanged(false) when it was modified
    keptOver_ = {};
    mapRead_ = read;
    mapUnread_ = false;
    return read;
}

}  // namespace game
