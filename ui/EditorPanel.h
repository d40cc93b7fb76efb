#pragma once
// The map editor in the right part of the main window: the palette and the brush, the tools, the
// blocked cells' marks, saving, going to a cell and the world's overview. Made when the editor is
// first opened, so a player who never opens it pays nothing for it (the overview's picture alone
// is 640,000 bytes). It turns its controls' events into calls of the map document and acts the
// open editor's commands (ui/Actions.h); the main window places it and asks what it shows.
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/MapEditing.h"
#include "game/Region.h"
#include "ui/Actions.h"

class QButtonGroup;
class QTimer;
class QPushButton;
class QWidget;

namespace game {
class Game;
class MapDocument;
}
namespace view {
class ViewPanel;
struct SceneMarks;
}

namespace ui {

class Bindings;
class MouseLabel;
class OverviewPanel;
class SelectionFrame;

// The editor's controls, for whoever needs to reach one (the tests). They are the form's children.
struct EditorControls {
    MouseLabel* editorTitle = nullptr;
    MouseLabel* brushPreview = nullptr;
    MouseLabel* palette = nullptr;
    SelectionFrame* selectionFrame = nullptr;
    QPushButton* passableButton = nullptr;
    QPushButton* topLayerButton = nullptr;  // does nothing: the map has one layer
    QPushButton* saveButton = nullptr;
    // The tools (checkable, one at a time), the blocked cells' marks and going to a cell.
    QPushButton* brushToolButton = nullptr;
    QPushButton* fillToolButton = nullptr;
    QPushButton* rectangleToolButton = nullptr;
    QButtonGroup* toolButtons = nullptr;  // by game::Tool
    QPushButton* terrainToolButton = nullptr;  // checked: the tools lay terrain (the terrain brush)
    QPushButton* marksButton = nullptr;   // checked: blocked cells are marked on the view
    QPushButton* goToButton = nullptr;
    QPushButton* overviewButton = nullptr;  // checked: the overview is shown over the editor's tools
    MouseLabel* overviewTitle = nullptr;
    OverviewPanel* overview = nullptr;
    // The selection's size ("12 × 3, 36 cells"), empty without one: a screen reader hears it.
    MouseLabel* selectionStatus = nullptr;
};

class EditorPanel : public QObject {
    Q_OBJECT
public:
    // Builds the editor's controls into `form` (at their design places, hidden) over the started
    // game; the player's keys are `bindings`, which outlive it. The form owns the panel and its
    // controls.
    EditorPanel(game::Game& game, const Bindings& bindings, QWidget& form);

    const EditorControls& controls() const { return c_; }
    // Shows or hides the controls: hidden they are out of the Tab order and of a reader's sight.
    void showControls(bool shown);
    bool overviewShown() const { return overviewShown_; }
    // The buttons in the order Tab reaches them.
    QList<QWidget*> tabOrder() const;
    // Every text in the language in force.
    void retranslate();
    // What the view shows of the editor now: the blocked cells' marks (unless hidden) and the
    // rectangle being dragged or set by keyboard.
    view::SceneMarks sceneMarks() const;
    // One of the open editor's commands (the rows that act on the open editor).
    void perform(Action action);
    // The cell under the pointer on the view while no press lasts (none: off the map), where the
    // terrain brush's cursor shows the cells a press would change.
    void pointerOver(std::optional<game::GridPoint> cell);
    // Shift and a walk: the selection runs from the player's cell where it began to the player's
    // cell now, as the player walks; a walk without Shift ends that.
    void selectAlongTheWalk();
    void stopSelectingAlongTheWalk();
    // Escape: selects nothing; whether there was a selection to drop.
    bool dropSelection();

signals:
    void saveRequested();
    void goToRequested();

private:
    void build();
    void drawPalette();
    void showBrush();
    void showTool(game::Tool tool);
    void showTerrain(bool on);
    void chooseTerrainBrush();
    // What the terrain rules make of a tile, in the player's words: its terrain ("water"), an edge
    // set's two ("water on grass") or "No terrain".
    QString terrainOfTile(int sheet, int col, int row) const;
    // The cells a press at the pointer (or, by keyboard, at the player's cell) would change.
    std::vector<QPoint> pressCells() const;
    void moveSelectionFrame(QPoint palettePoint);
    void pickBrush(QPoint palettePoint);
    void pickBrushThroughFrame(QPoint framePoint);
    // The editor by keyboard: the tool acts on the player's cell (a rectangle takes two presses,
    // one at each corner); the palette's choice moves by (dx, dy) tiles.
    void paintAtPlayer();
    void movePaletteChoice(int dx, int dy);
    game::GridPoint playerCell() const;
    game::MapDocument& document() const;
    void showSelection();
    // Copy and cut: the region to the brush and to the desktop's clipboard as text.
    void copy(bool cut);
    // Paste: the clipboard's region (this game's copy, or another's text) as the brush.
    void paste();
    void followTheWalk();

    game::Game& game_;
    const Bindings& bindings_;
    QWidget& form_;
    EditorControls c_;
    bool overviewShown_ = false;  // over the editor's tools, the window as wide as the editor
    bool blockedMarksShown_ = true;
    std::optional<game::GridPoint> keyboardCorner_;  // a rectangle's first corner, set by keyboard
    std::optional<game::GridPoint> pointerCell_;       // under the pointer on the view, no press lasting
    // The last cursor worked out, and what it was worked out for (the cell, the map's revision, the
    // brush tile and the tool): a frame asks for it again only when one of these changed.
    struct PressCellsFor {
        game::GridPoint cell;
        std::uint64_t revision;
        int col, row, tool;
        bool operator==(const PressCellsFor&) const = default;
    };
    mutable std::optional<PressCellsFor> pressCellsFor_;
    mutable std::vector<QPoint> pressCells_;
    std::optional<game::GridPoint> walkCorner_;  // where a Shift+walk selection began
    QTimer* walkTimer_ = nullptr;
    // What this game last put on the clipboard: pasted back as it was (with the cells a
    // selection of another shape lacks), while the clipboard still holds its text.
    game::Region copied_;
    QString copiedText_;
};

}  // namespace ui
