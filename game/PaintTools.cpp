// The painting tools: the brush, the fill and the rectangle.
#include "game/EditorTool.h"
#include "game/TerrainBrush.h"

namespace game {

namespace {

// Paints the cell under the pointer and every cell on the straight line from the point before, so
// a quick drag leaves no gap; no cell (off the map's square) paints nothing and starts afresh.
class BrushTool : public EditorTool {
public:
    void press(ToolContext& context, std::optional<GridPoint> cell, ToolModifiers) override {
        last_.reset();
        move(context, cell);
    }
    void move(ToolContext& context, std::optional<GridPoint> cell) override {
        if (cell) context.paint(CellsOnLine(last_.value_or(*cell), *cell));
        last_ = cell;
    }
    void release(ToolContext&) override { last_.reset(); }
    ToolCursor cursor() const override { return ToolCursor::Paint; }

private:
    std::optional<GridPoint> last_;
};

// Paints the pressed cell's area at the press (CellsToFill, or the terrain's area while it lays
// terrain); a press inside a selection paints every selected cell.
class FillTool : public EditorTool {
public:
    void press(ToolContext& context, std::optional<GridPoint> cell, ToolModifiers) override {
        if (!cell) return;
        if (!context.selection().empty()) {
            if (context.selection().contains(cell->x, cell->y)) context.paintDistinct(SelectedCells(context.selection()));
            return;
        }
        context.paintDistinct(context.laysTerrain() ? CellsOfTerrainToFill(context.grid(), *cell)
                                                    : CellsToFill(context.grid(), *cell));
    }
    void move(ToolContext&, std::optional<GridPoint>) override {}
    void release(ToolContext&) override {}
    ToolCursor cursor() const override { return ToolCursor::Fill; }
};

// Paints at the release, from the cell pressed to the last cell the pointer was over; a press off
// the map's square takes the first cell the pointer reaches.
class RectangleTool : public EditorTool {
public:
    void press(ToolContext& context, std::optional<GridPoint> cell, ToolModifiers) override {
        corners_.reset();
        move(context, cell);
    }
    void move(ToolContext&, std::optional<GridPoint> cell) override {
        if (!cell) return;  // a release off the map's square ends at the last cell
        corners_ = std::pair{corners_ ? corners_->first : *cell, *cell};
    }
    void release(ToolContext& context) override {
        if (corners_) context.paintDistinct(CellsInRectangle(corners_->first, corners_->second));
        corners_.reset();
    }
    void abandon() override { corners_.reset(); }
    ToolPreview preview() const override { return {corners_}; }
    ToolCursor cursor() const override { return ToolCursor::Cross; }

private:
    std::optional<std::pair<GridPoint, GridPoint>> corners_;
};

}  // namespace

std::unique_ptr<EditorTool> MakeEditorTool(Tool tool) {
    switch (tool) {
        case Tool::Brush: return std::make_unique<BrushTool>();
        case Tool::Fill: return std::make_unique<FillTool>();
        case Tool::Rectangle: return std::make_unique<RectangleTool>();
        default: return MakeRegionTool(tool);
    }
}

}  // namespace game
