// The tools that work on regions: selecting a rectangle (and moving what is selected), selecting
// every cell of a tile, and placing the region the brush holds.
#include "game/EditorTool.h"

namespace game {

namespace {

SelectionMode ModeOf(ToolModifiers modifiers) {
    return modifiers.shift ? SelectionMode::Add : modifiers.ctrl ? SelectionMode::Subtract : SelectionMode::Replace;
}

// A drag selects the rectangle it covers: in place of the selection, added with Shift, taken away
// with Ctrl; a click without a drag selects nothing. A drag that starts inside the selection
// (without Shift) moves its cells instead, or with Ctrl copies them.
class SelectTool : public EditorTool {
public:
    void press(ToolContext& context, std::optional<GridPoint> cell, ToolModifiers modifiers) override {
        start_ = now_ = cell;
        mode_ = ModeOf(modifiers);
        moving_ = cell && !modifiers.shift && context.selection().contains(cell->x, cell->y);
        copying_ = moving_ && modifiers.ctrl;
        moved_ = context.selection().bounds();
    }
    void move(ToolContext&, std::optional<GridPoint> cell) override {
        if (!cell) return;  // off the map's square: the last cell stands
        if (!start_) start_ = cell;
        now_ = cell;
    }
    void release(ToolContext& context) override {
        if (start_ && now_) {
            const int dx = now_->x - start_->x, dy = now_->y - start_->y;
            if (moving_)
                context.moveSelection(dx, dy, copying_);
            else if (dx == 0 && dy == 0 && mode_ == SelectionMode::Replace)
                context.editSelection().clear();
            else
                context.editSelection().apply(CellRect::between(*start_, *now_), mode_);
        }
        abandon();
    }
    void abandon() override { start_ = now_ = std::nullopt; }
    ToolPreview preview() const override {
        if (!start_ || !now_) return {};
        if (!moving_) return {std::pair{*start_, *now_}};
        const int dx = now_->x - start_->x, dy = now_->y - start_->y;
        return {std::pair{GridPoint{moved_.left + dx, moved_.top + dy}, GridPoint{moved_.right + dx, moved_.bottom + dy}}};
    }
    ToolCursor cursor() const override { return ToolCursor::Cross; }

private:
    std::optional<GridPoint> start_, now_;
    SelectionMode mode_ = SelectionMode::Replace;
    bool moving_ = false, copying_ = false;
    CellRect moved_;  // the selection's bounds at the press, for the preview of a move
};

// A press selects every cell of the whole world with the pressed cell's tile and passability.
class SameTileTool : public EditorTool {
public:
    void press(ToolContext& context, std::optional<GridPoint> cell, ToolModifiers modifiers) override {
        if (!cell || !IsOnMap(cell->x, cell->y)) return;
        const MapGrid::Column* columns = context.grid().columns();
        const MapCell like = columns[cell->x][std::size_t(cell->y)];
        context.editSelection().applyWhere(
            [&](int x, int y) { return SamePaint(columns[x][std::size_t(y)], like); }, ModeOf(modifiers));
    }
    void move(ToolContext&, std::optional<GridPoint>) override {}
    void release(ToolContext&) override {}
    ToolCursor cursor() const override { return ToolCursor::Cross; }
};

// Places the brush's region with its top-left cell under the pointer, again at each cell a drag
// reaches.
class StampTool : public EditorTool {
public:
    void press(ToolContext& context, std::optional<GridPoint> cell, ToolModifiers) override {
        last_.reset();
        move(context, cell);
    }
    void move(ToolContext& context, std::optional<GridPoint> cell) override {
        if (!cell || cell == last_ || !context.regionBrush()) return;
        context.placeRegion(*context.regionBrush(), *cell);
        last_ = cell;
    }
    void release(ToolContext&) override { last_.reset(); }
    ToolCursor cursor() const override { return ToolCursor::Paint; }

private:
    std::optional<GridPoint> last_;
};

}  // namespace

std::unique_ptr<EditorTool> MakeRegionTool(Tool tool) {
    switch (tool) {
        case Tool::Select: return std::make_unique<SelectTool>();
        case Tool::SameTile: return std::make_unique<SameTileTool>();
        case Tool::Stamp: return std::make_unique<StampTool>();
        default: return nullptr;
    }
}

}  // namespace game
