/*
 * Builds the map editor's controls onto the game window's form and ties them to the map document.
 * User input goes into the document or is raised as a signal; the document's change signals then
 * come back to the show methods, which redraw the controls, so a click, a key and a change made
 * elsewhere end in the same picture. Key actions enter through perform and act at the player's
 * cell. The scene collects what to outline through sceneMarks. The controls must be built before
 * the signals are connected, and scaled after everything is placed.
 */
#include "ui/EditorPanel.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "game/Game.h"
#include "game/Terrain.h"
#include "game/World.h"
#include "ui/Accessibility.h"
#include "ui/Bindings.h"
#include "ui/FormControls.h"
#include "ui/FormScale.h"
#include "ui/Messages.h"
#include "ui/OverviewPanel.h"
#include "ui/Palette.h"
#include "view/SceneComposer.h"

namespace ui {

namespace {

// The palette in pixels at scale 1. Neither side is a whole number of cells: with 16-pixel cells,
// 17 of them take 272, leaving a strip 9 wide at the right and 2 high at the bottom, which still
// counts as a column and a row.
constexpr int kPaletteWidth = 281;
constexpr int kPaletteHeight = 274;
const QRect kSelectionFrameStart(775, 8, 41, 33);

// Each terrain's colour on the palette's tiles while the terrain brush is chosen (Tiled's terrain
// sets, written by the map tool, show the same).
QColor TerrainColour(game::Terrain t) {
    // There is no default case, so a compiler that checks enum switches can warn when a terrain is
    // added without a colour. The black after the switch serves only a value outside the
    // enumerators.
    switch (t) {
        case game::Terrain::Grass: return QColor(0x5a, 0xa8, 0x4c);
        case game::Terrain::Sand: return QColor(0xe8, 0xd4, 0x96);
        case game::Terrain::Dirt: return QColor(0xaa, 0x7c, 0x4e);
        case game::Terrain::Cobble: return QColor(0xa8, 0xa6, 0x9e);
        case game::Terrain::Forest: return QColor(0x1f, 0x5a, 0x2c);
        case game::Terrain::Water: return QColor(0x48, 0x96, 0xd4);
        case game::Terrain::Deep: return QColor(0x2c, 0x62, 0xaa);
    }
    return Qt::black;
}

// A button the keyboard reaches by Tab alone: a click leaves the focus where it was (with the
// game's keys), as the form's buttons always did.
QPushButton* EditorButton(QWidget* parent, const char* name, const QRect& geometry) {
    auto* button = Named(new QPushButton(parent), name);
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

}  // namespace

// The form is the QObject parent, so it deletes the panel with itself; the game and the bindings
// are held by reference and must outlive it. The document's signals tell of changes only, so the
// present state is put on the controls by hand here: the tool by showTool, the brush and the
// selection through retranslate. The panel starts hidden until showControls(true).
EditorPanel::EditorPanel(game::Game& game, const Bindings& bindings, QWidget& form)
    : QObject(&form), game_(game), bindings_(bindings), form_(form) {
    build();
    connect(&document(), &game::MapDocument::brushChanged, this, &EditorPanel::showBrush);
    connect(&document(), &game::MapDocument::toolChanged, this, &EditorPanel::showTool);
    connect(&document(), &game::MapDocument::paintsTerrainChanged, this, &EditorPanel::showTerrain);
    connect(&document(), &game::MapDocument::selectionChanged, this, &EditorPanel::showSelection);
    walkTimer_ = new QTimer(this);
    walkTimer_->setInterval(90);  // a frame tick: the player's cell changes no faster
    connect(walkTimer_, &QTimer::timeout, this, &EditorPanel::followTheWalk);
    drawPalette();
    showTool(document().tool());
    retranslate();
    showControls(false);
    // Made into a form that may already be shown at a scale: the new controls take it.
    ScaleForm(form_, FormScaleOf(&form_));
}

game::MapDocument& EditorPanel::document() const { return game_.document(); }

// The controls are children of the form, which owns them. Positions are form coordinates at scale
// 1, and all lie right of the narrow window's 575 pixels, so the narrow window cuts them off. Code
// that moves a control later must use the design geometry helpers, because the real geometry may
// be scaled by then.
void EditorPanel::build() {
    QWidget* form = &form_;
    c_.editorTitle = Named(new MouseLabel(form), "editorTitle");
    c_.editorTitle->setGeometry(607, 28, 234, 21);
    c_.editorTitle->setFont(PixelFont("新細明體", 21, true));
    QPalette blue = c_.editorTitle->palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 255));
    blue.setColor(QPalette::WindowText, Qt::white);
    c_.editorTitle->setPalette(blue);
    c_.editorTitle->setAutoFillBackground(true);

    c_.brushPreview = Named(new MouseLabel(form), "brushPreview");
    c_.brushPreview->setGeometry(847, 33, game::kTerrainCellSize, game::kTerrainCellSize);

    c_.palette = Named(new MouseLabel(form), "palette");
    c_.palette->setGeometry(605, 55, kPaletteWidth, kPaletteHeight);
    c_.palette->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without tracking, Qt sends moves only while a button is held, and the frame would not follow
    // a hovering pointer.
    c_.palette->setMouseTracking(true);
    connect(c_.palette, &MouseLabel::mouseMoved, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, QPoint p) { moveSelectionFrame(p); });
    connect(c_.palette, &MouseLabel::mousePressed, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint p) { pickBrush(p); });

    c_.selectionFrame = Named(new SelectionFrame(form), "selectionFrame");
    c_.selectionFrame->setGeometry(kSelectionFrameStart);
    c_.selectionFrame->raise();  // drawn over the palette
    SetAccessibleRole(*c_.selectionFrame, QAccessible::Graphic);
    // The frame lies over the tile under the pointer, so a click meant for that tile reaches the
    // frame and not the palette. Its release is therefore translated back into a palette position.
    connect(c_.selectionFrame, &SelectionFrame::released, this,
            [this](Qt::MouseButton, QPoint p) { pickBrushThroughFrame(p); });

    c_.passableButton = EditorButton(form, "passableButton", QRect(654, 361, 83, 33));
    c_.topLayerButton = EditorButton(form, "topLayerButton", QRect(743, 360, 83, 33));
    c_.saveButton = EditorButton(form, "saveButton", QRect(654, 412, 97, 32));
    connect(c_.passableButton, &QPushButton::clicked, &document(), &game::MapDocument::togglePassable);
    connect(c_.saveButton, &QPushButton::clicked, this, &EditorPanel::saveRequested);

    // The tools in a row under the palette; the marks, going to a cell and the overview right of
    // the save button.
    c_.toolButtons = new QButtonGroup(this);
    // The button's id in the group is its tool's enumerator. Both directions rest on this:
    // idClicked turns the id back into a tool, and showTool finds the button by the tool.
    const auto toolButton = [&](const char* name, const QRect& geometry, game::Tool tool) {
        QPushButton* button = EditorButton(form, name, geometry);
        button->setCheckable(true);
        c_.toolButtons->addButton(button, int(tool));
        return button;
    };
    c_.brushToolButton = toolButton("brushToolButton", QRect(605, 331, 90, 26), game::Tool::Brush);
    c_.fillToolButton = toolButton("fillToolButton", QRect(698, 331, 90, 26), game::Tool::Fill);
    c_.rectangleToolButton = toolButton("rectangleToolButton", QRect(791, 331, 95, 26), game::Tool::Rectangle);
    // idClicked comes from a click and not from setChecked, so showTool can check a button without
    // setting the tool a second time. Fill and Rectangle leave the terrain setting as it is; the
    // Brush button alone turns it off.
    connect(c_.toolButtons, &QButtonGroup::idClicked, this, [this](int id) {
        if (game::Tool(id) == game::Tool::Brush) document().setPaintsTerrain(false);  // the plain brush again
        document().setTool(game::Tool(id));
    });
    // The terrain brush: on, the brush lays terrain (and the fill and the rectangle too, once chosen).
    c_.terrainToolButton = EditorButton(form, "terrainToolButton", QRect(654, 450, 97, 28));
    c_.terrainToolButton->setCheckable(true);
    // Connected to clicked and not to toggled, because showTerrain calls setChecked when the
    // document changes and that must not write back to the document. Switching terrain off leaves
    // the chosen tool alone.
    connect(c_.terrainToolButton, &QPushButton::clicked, this, [this](bool on) {
        if (on)
            chooseTerrainBrush();
        else
            document().setPaintsTerrain(false);
    });
    c_.marksButton = EditorButton(form, "marksButton", QRect(760, 412, 60, 32));
    c_.marksButton->setCheckable(true);
    c_.marksButton->setChecked(blockedMarksShown_);
    // Here toggled is needed: the key action calls toggle() on the button, which emits toggled but
    // not clicked. The button's state and blockedMarksShown_ thus stay equal whichever way it is
    // switched.
    connect(c_.marksButton, &QPushButton::toggled, this, [this](bool shown) { blockedMarksShown_ = shown; });
    c_.goToButton = EditorButton(form, "goToButton", QRect(823, 412, 63, 32));
    connect(c_.goToButton, &QPushButton::clicked, this, &EditorPanel::goToRequested);
    c_.overviewButton = EditorButton(form, "overviewButton", QRect(760, 450, 126, 28));
    c_.overviewButton->setCheckable(true);
    // The button is visible only while the editor's controls are, so a click on it can pass true
    // for shown and merely swap the tools with the overview.
    connect(c_.overviewButton, &QPushButton::toggled, this, [this](bool shown) {
        overviewShown_ = shown;
        showControls(true);
    });

    // The overview over the editor's tools, a pixel a cell at x1, shown when asked for: the window
    // keeps its size and so the game its scale. Its button, under it, stays to close it again.
    c_.overviewTitle = Named(new MouseLabel(form), "overviewTitle");
    c_.overviewTitle->setGeometry(578, 28, game::kMapWidth, 21);
    c_.overviewTitle->setFont(c_.editorTitle->font());
    c_.overviewTitle->setPalette(blue);
    c_.overviewTitle->setAutoFillBackground(true);
    game::PlaySession& play = game_.play();
    // The view's position is fetched through the function whenever the overview asks for it, so a
    // moving view needs no notice from here. The function holds a reference to the play session,
    // which must live as long as the overview.
    c_.overview = Named(new OverviewPanel(
                            game_.world(), [&play] { return game::GridPoint{play.actors().viewX, play.actors().viewY}; },
                            form),
                        "overview");
    // The top, 49, is the title's 28 plus its height of 21, so the picture starts right under the
    // title.
    c_.overview->setGeometry(578, 49, game::kMapWidth, game::kMapHeight);
    c_.overview->showSelection(&document().selection());

    c_.selectionStatus = Named(new MouseLabel(form), "selectionStatus");
    c_.selectionStatus->setGeometry(607, 8, 165, 17);
    c_.selectionStatus->setFont(PixelFont("新細明體", 13));
    c_.selectionStatus->setFocusPolicy(Qt::TabFocus);  // a reader reaches it by Tab
    SetAccessibleRole(*c_.overview, QAccessible::Graphic);
    // A chosen place moves the player there only while the document is unlocked; otherwise the
    // click does nothing.
    connect(c_.overview, &OverviewPanel::cellChosen, this, [this](game::GridPoint cell) {
        if (document().unlocked()) game_.play().putPlayerAt(cell);
    });
}

// The order in which Tab visits the controls. showControls walks the same list to show and hide
// them, so a new focusable tool left out of it would stay visible under the overview and in the
// narrow window.
QList<QWidget*> EditorPanel::tabOrder() const {
    return {c_.selectionStatus, c_.brushToolButton, c_.fillToolButton, c_.rectangleToolButton, c_.terrainToolButton,
            c_.passableButton,  c_.topLayerButton,  c_.saveButton,     c_.marksButton,         c_.goToButton,
            c_.overviewButton};
}

// The first loop treats the whole tab order as tools, including the selection status and the
// overview button, which must stay while the overview is open. The later lines put those two back,
// so they have to follow the loop. With shown true and the overview open, what remains is the
// status, the overview button, the title and the overview itself.
void EditorPanel::showControls(bool shown) {
    // Out of the narrow window's reach, or under the overview, they are hidden: not in the Tab
    // order, nor shown to a reader.
    const bool tools = shown && !overviewShown_;
    for (QWidget* control : tabOrder()) control->setVisible(tools);
    c_.selectionStatus->setVisible(shown);  // above the overview, which shows the selection too
    for (QWidget* control : {static_cast<QWidget*>(c_.editorTitle), static_cast<QWidget*>(c_.brushPreview),
                             static_cast<QWidget*>(c_.palette), static_cast<QWidget*>(c_.selectionFrame)})
        control->setVisible(tools);
    c_.overviewButton->setVisible(shown);
    for (QWidget* control : {static_cast<QWidget*>(c_.overviewTitle), static_cast<QWidget*>(c_.overview)})
        control->setVisible(shown && overviewShown_);
}

// Runs at the start and again whenever the terrain brush is switched, since the terrain marks are
// painted into the picture itself. It begins from a fresh copy of the sheet each time, so old
// marks never remain.
void EditorPanel::drawPalette() {
    // The palette's picture has the control's size and shows the sheet's top-left part once.
    platform::Bitmap palette(kPaletteWidth, kPaletteHeight, platform::kWhite);
    const platform::Bitmap& sheet = game_.world().terrainSheets[0].bitmap;
    // The copy is limited to the smaller of palette and sheet; where a sheet is smaller than the
    // palette, the rest stays white.
    palette.copyFrom(0, 0, std::min(kPaletteWidth, sheet.width()), std::min(kPaletteHeight, sheet.height()), sheet, 0, 0);
    QImage picture = palette.image();
    // The painter lives inside this block, so it has finished with the picture before the pixmap
    // is made from it below.
    if (document().paintsTerrain()) {
        // Which tiles belong to a terrain, and which: each terrain tile's corners in their terrains'
        // colours; the tiles of no terrain faded.
        QPainter painter(&picture);
        constexpr int T = game::kTerrainCellSize, kCorner = 3;
        // Tiles count from 1, so column c starts at pixel (c - 1) * T. The test is on a tile's
        // start, which lets the cut-off last tiles be marked too: with T = 16, column 18 starts at
        // 272 and is drawn, while column 19 would start at 288, past 281.
        for (int row = 1; (row - 1) * T < kPaletteHeight; ++row)
            for (int col = 1; (col - 1) * T < kPaletteWidth; ++col) {
                const game::TileTerrain& t = game::TerrainOfTile(0, col, row);
                const QPoint at((col - 1) * T, (row - 1) * T);
                if (!t.isTerrain) {
                    // White at an alpha of 150 out of 255 covers about three fifths of the tile's
                    // own colour, so the tile stays recognisable.
                    painter.fillRect(QRect(at, QSize(T, T)), QColor(255, 255, 255, 150));
                    continue;
                }
                painter.fillRect(QRect(at, QSize(kCorner, kCorner)), TerrainColour(t.corners.nw));
                painter.fillRect(QRect(at + QPoint(T - kCorner, 0), QSize(kCorner, kCorner)), TerrainColour(t.corners.ne));
                painter.fillRect(QRect(at + QPoint(0, T - kCorner), QSize(kCorner, kCorner)), TerrainColour(t.corners.sw));
                painter.fillRect(QRect(at + QPoint(T - kCorner, T - kCorner), QSize(kCorner, kCorner)), TerrainColour(t.corners.se));
            }
    }
    SetDesignPixmap(*c_.palette, QPixmap::fromImage(picture));
}

// Gives the words for a tile, from the surest answer to the loosest: no terrain, one terrain
// throughout, an edge between two, and last the terrain the tile paints. For example, an edge tile
// of a set with inner grass and outer dirt reads "grass on dirt". The isTerrain test has to come
// first, because it alone looks at the sheet; the searches after it compare just column and row.
QString EditorPanel::terrainOfTile(int sheet, int col, int row) const {
    const auto name = [](game::Terrain t) {
        switch (t) {
            case game::Terrain::Grass: return tr("grass");
            case game::Terrain::Sand: return tr("sand");
            case game::Terrain::Dirt: return tr("dirt");
            case game::Terrain::Cobble: return tr("cobblestones");
            case game::Terrain::Forest: return tr("forest");
            case game::Terrain::Water: return tr("water");
            case game::Terrain::Deep: return tr("deep water");
        }
        return QString();
    };
    const game::TileTerrain& t = game::TerrainOfTile(sheet, col, row);
    if (!t.isTerrain) return tr("No terrain");
    if (const auto whole = game::WholeTerrainOf({col, row})) return name(*whole);
    // An edge tile: its set's inner terrain on the outer one.
    for (const game::EdgeSet& set : game::kEdgeSets)
        for (int mask = 1; mask < 16; ++mask)
            if (set.forMask(mask) == game::SheetTile{col, row}) return tr("%1 on %2").arg(name(set.inner), name(set.outer));
    return name(t.paints);
}

// The tool tip is emptied because moveSelectionFrame writes it only while terrain is on, and the
// last terrain's name would otherwise linger. The kept press cells are dropped because their key
// does not record whether terrain is being painted.
void EditorPanel::showTerrain(bool on) {
    c_.terrainToolButton->setChecked(on);
    drawPalette();
    c_.palette->setToolTip(QString());
    pressCellsFor_.reset();
}

// Shared by the button and the key. The button is checked here as well, so it is right even when
// the document was already painting terrain and has no change to report.
void EditorPanel::chooseTerrainBrush() {
    document().setTool(game::Tool::Brush);
    document().setPaintsTerrain(true);
    c_.terrainToolButton->setChecked(true);
}

void EditorPanel::pointerOver(std::optional<game::GridPoint> cell) { pointerCell_ = cell; }

// The cells a press would change with the terrain brush, for the scene to mark; none for the plain
// brush or during a stroke. The result is kept with the cell, grid revision, brush tile and tool
// it was worked out for, and reused while these are equal, so repeated calls over a resting
// pointer cost little. Anything else that comes to affect the result must join that key.
std::vector<QPoint> EditorPanel::pressCells() const {
    game::MapDocument& doc = document();
    if (!doc.paintsTerrain() || doc.isPainting()) return {};
    // With no cell under the pointer, the marks show what a press of the paint key would do where
    // the player stands.
    const game::GridPoint cell = pointerCell_.value_or(playerCell());
    const game::Brush& brush = doc.brush();
    const PressCellsFor now{cell, doc.grid().revision(), brush.col, brush.row, int(doc.tool())};
    if (pressCellsFor_ != now) {
        pressCells_.clear();
        for (const game::GridPoint& p : doc.cellsAPressChanges(cell)) pressCells_.push_back(QPoint(p.x, p.y));
        pressCellsFor_ = now;
    }
    return pressCells_;
}

// Sets the wording from scratch, so it can be called again at any time. Keys are read from the
// bindings during the call, so a changed key appears in the tool tips only after the next one. The
// texts that depend on the brush and the selection are refreshed at the end by their own methods.
void EditorPanel::retranslate() {
    c_.palette->setAccessibleName(tr("Tile palette"));
    c_.brushPreview->setAccessibleName(tr("Brush"));
    c_.selectionFrame->setAccessibleName(tr("Tile under the pointer"));
    c_.editorTitle->setText(tr("Map editor"));
    c_.topLayerButton->setText(tr("Paint on top"));
    c_.saveButton->setText(tr("Save map"));
    const struct {
        QPushButton* button;
        QString text, name;
        Action action;
    } keyed[] = {
        {c_.brushToolButton, tr("Brush"), tr("Brush tool"), Action::BrushTool},
        {c_.fillToolButton, tr("Fill"), tr("Fill tool"), Action::FillTool},
        {c_.rectangleToolButton, tr("Rectangle"), tr("Rectangle tool"), Action::RectangleTool},
        {c_.terrainToolButton, tr("Terrain"), tr("Terrain brush"), Action::TerrainTool},
        {c_.marksButton, tr("Marks"), tr("Mark blocked cells"), Action::ToggleBlockedMarks},
        {c_.goToButton, tr("Go to…"), tr("Go to a cell"), Action::GoToCell},
    };
    for (const auto& k : keyed) {
        // The key beside the name, where a pointer's tool tip and a screen reader tell it.
        const std::vector<QKeyCombination>& keys = bindings_.keys(k.action);
        // Only the action's first key is told. An action without keys gets an empty text here, and
        // its tool tip is then the name alone, with no empty brackets.
        const QString key = keys.empty() ? QString() : QKeySequence(keys.front()).toString(QKeySequence::NativeText);
        k.button->setText(k.text);
        k.button->setAccessibleName(k.name);
        k.button->setToolTip(key.isEmpty() ? k.name : tr("%1 (%2)").arg(k.name, key));
    }
    c_.overviewButton->setText(tr("Overview"));
    c_.overviewButton->setAccessibleName(tr("Show the world overview"));
    c_.overviewTitle->setText(tr("World overview"));
    c_.overview->setAccessibleName(tr("World overview"));
    c_.overview->setToolTip(tr("Click a place to go there"));
    showBrush();
    showSelection();
}

// The size is that of the bounding box, while the count is of the cells really selected, so the
// two can differ: four cells in an L within a box of 3 by 2 read "3 × 2, 4 cells".
void EditorPanel::showSelection() {
    const game::Selection& selection = document().selection();
    const game::CellRect box = selection.bounds();
    const QString size = selection.empty() ? QString()
                                           : tr("%1 × %2, %3 cells").arg(box.width()).arg(box.height()).arg(selection.count());
    c_.selectionStatus->setText(size);
    c_.selectionStatus->setAccessibleName(selection.empty() ? tr("Nothing selected") : tr("Selection: %1").arg(size));
}

// Takes a point inside the palette, at scale 1. The pointer's moves come here, and so does
// showBrush when the brush changes, which keeps the frame and its spoken description together.
void EditorPanel::moveSelectionFrame(QPoint p) {
    SetDesignGeometry(*c_.selectionFrame, SelectionFrameAt(DesignGeometry(*c_.palette).topLeft(), p.x(), p.y()));
    // The tile under the pointer, by its terrain: a reader hears it, the pointer's tip shows it.
    const PaletteCell cell = PaletteCellAt(p.x(), p.y());
    const QString terrain = terrainOfTile(0, cell.col, cell.row);
    c_.selectionFrame->setAccessibleDescription(terrain);
    if (document().paintsTerrain()) c_.palette->setToolTip(terrain);
}

// Only the document is told; its brushChanged signal leads to showBrush, which redraws the preview
// and moves the frame.
void EditorPanel::pickBrush(QPoint p) {
    const PaletteCell cell = PaletteCellAt(p.x(), p.y());
    document().setBrushTile(cell.col, cell.row);
}

void EditorPanel::pickBrushThroughFrame(QPoint p) {
    // From the frame's coordinates to the form's, then to the palette's. With the frame at (637,
    // 87) and the palette at (605, 55), a release at (5, 5) in the frame is (37, 37) in the
    // palette.
    pickBrush(p + DesignGeometry(*c_.selectionFrame).topLeft() - DesignGeometry(*c_.palette).topLeft());
}

void EditorPanel::showBrush() {
    const game::Brush& brush = document().brush();
    c_.passableButton->setText(brush.passable ? tr("Passable") : tr("Blocked"));
    // The brush's terrain, which the terrain brush lays: heard with the brush and the tool.
    const QString terrain = terrainOfTile(brush.sheet, brush.col, brush.row);
    c_.brushPreview->setAccessibleDescription(terrain);
    c_.terrainToolButton->setAccessibleDescription(terrain);
    platform::Bitmap cell;
    // A sheet number outside the loaded sheets leaves the cell empty, and the preview is then
    // plain white.
    if (brush.sheet >= 0 && brush.sheet < int(std::size(game_.world().terrainSheets)))
        game::CutSheetCell(game_.world().terrainSheets[brush.sheet], brush.col, brush.row, cell);
    QImage preview(game::kTerrainCellSize, game::kTerrainCellSize, QImage::Format_RGB32);
    preview.fill(Qt::white);
    QPainter painter(&preview);
    if (!cell.empty()) painter.drawImage(0, 0, cell.image());
    // Painting must end before the image is turned into a pixmap.
    painter.end();
    SetDesignPixmap(*c_.brushPreview, QPixmap::fromImage(preview));
    c_.brushPreview->repaint();
    // A tile picked from the map is framed on the palette where the palette shows it.
    const QRect palette = DesignGeometry(*c_.palette);
    const QPoint at((brush.col - 1) * game::kTerrainCellSize, (brush.row - 1) * game::kTerrainCellSize);
    // A tile of another sheet, or one beyond the part the palette shows, leaves the frame where it
    // was. The first column and row are 1: column 3, row 2 with 16-pixel cells gives the point
    // (32, 16).
    if (brush.sheet == 0 && brush.col >= 1 && brush.row >= 1 && at.x() < palette.width() && at.y() < palette.height())
        moveSelectionFrame(at);
}

void EditorPanel::showTool(game::Tool tool) {
    // A corner set by key belongs to the tool it was set with; a change of tool drops the
    // half-made rectangle.
    keyboardCorner_.reset();
    if (QAbstractButton* button = c_.toolButtons->button(int(tool))) {
        button->setChecked(true);
    } else if (QAbstractButton* checked = c_.toolButtons->checkedButton()) {
        // A tool of no button (the region tools, on their keys): none is shown as the one in use.
        c_.toolButtons->setExclusive(false);
        checked->setChecked(false);
        c_.toolButtons->setExclusive(true);
    }
}

// Collects what the scene draws over the map. The selection is handed over as a pointer into the
// document, not as a copy, so the marks are for use while that selection lives; the revision
// beside it tells whether its content has changed.
view::SceneMarks EditorPanel::sceneMarks() const {
    view::SceneMarks marks;
    marks.blockedCells = blockedMarksShown_;
    marks.pressCells = pressCells();
    if (!document().selection().empty()) {
        marks.selection = &document().selection();
        marks.selectionRevision = document().selection().revision();
    }
    if (const auto floating = document().floating()) {
        marks.floating = floating->region;
        marks.floatingAt = floating->at;
        marks.floatingRevision = floating->revision;
    }
    // A rectangle being dragged in the document comes before one begun by key, whose other corner
    // is wherever the player stands now.
    auto corners = document().draggedRectangle();
    if (!corners && keyboardCorner_) corners = std::pair{*keyboardCorner_, playerCell()};
    if (corners) {
        const auto [a, b] = *corners;
        // The corners may come in any order, and QRect built from two points includes both. Cells
        // (5, 2) and (3, 7) give left 3, top 2, right 5, bottom 7: 3 cells wide and 6 high.
        marks.rectangle = QRect(QPoint(std::min(a.x, b.x), std::min(a.y, b.y)), QPoint(std::max(a.x, b.x), std::max(a.y, b.y)));
    }
    return marks;
}

// The way in for the editor's key actions. Most go straight to the document, whose signals then
// update the buttons; an action that is neither listed nor a stamp's falls through the default
// without effect.
void EditorPanel::perform(Action action) {
    switch (action) {
        case Action::BrushTool:
            document().setPaintsTerrain(false);
            document().setTool(game::Tool::Brush);
            break;
        case Action::TerrainTool: chooseTerrainBrush(); break;
        case Action::FillTool:
            // With a selection, every selected cell at once: after S, find and replace.
            document().setTool(game::Tool::Fill);
            // Only the key does this; a click on the Fill button chooses the tool and leaves the
            // selected cells alone.
            document().fillSelection();
            break;
        case Action::SelectTool: document().setTool(game::Tool::Select); break;
        case Action::SameTileTool: document().setTool(game::Tool::SameTile); break;
        case Action::SelectAll: document().selectAll(); break;
        case Action::SelectNone: document().selectNone(); break;
        case Action::CopyRegion: copy(false); break;
        case Action::CutRegion: copy(true); break;
        case Action::PasteRegion: paste(); break;
        case Action::DeleteRegion: document().clearSelectedCells(); break;
        case Action::RectangleTool: document().setTool(game::Tool::Rectangle); break;
        case Action::ToggleBlockedMarks: c_.marksButton->toggle(); break;
        case Action::PaintHere:
            // During a stroke the key is ignored, since paintAtPlayer would begin and end a stroke
            // of its own in the middle of it.
            if (!document().isPainting()) paintAtPlayer();
            break;
        case Action::PickHere: document().pick(playerCell()); break;
        case Action::PaletteLeft: movePaletteChoice(-1, 0); break;
        case Action::PaletteUp: movePaletteChoice(0, -1); break;
        case Action::PaletteRight: movePaletteChoice(1, 0); break;
        case Action::PaletteDown: movePaletteChoice(0, 1); break;
        default:
            if (const auto slot = KeptStampOf(action)) document().keepStamp(*slot);
            if (const auto slot = TakenStampOf(action)) document().takeStamp(*slot);
            break;
    }
}

// An empty region returns early, so a copy with nothing to take leaves the clipboard and the
// previous copy untouched. The region is kept beside its text so that paste can recognise its own
// copy.
void EditorPanel::copy(bool cut) {
    const game::Region region = cut ? document().cutToBrush() : document().copyToBrush();
    if (region.empty()) return;
    copied_ = region;
    copiedText_ = QString::fromStdString(game::RegionText(region));
    QGuiApplication::clipboard()->setText(copiedText_);
}

void EditorPanel::paste() {
    const QString text = QGuiApplication::clipboard()->text();
    // The kept region is used when the clipboard still holds its text, which saves parsing it, and
    // also when the clipboard is empty. Any other text means something was copied since, and that
    // is read instead.
    if (!copied_.empty() && (text.isEmpty() || text == copiedText_)) {
        document().setRegionBrush(copied_);
        return;
    }
    if (text.isEmpty()) return;
    // At most one character more than the limit is passed on: a huge clipboard is not converted
    // whole, yet text that is too long still arrives longer than the limit and does not look
    // complete.
    game::RegionRead read = game::ParseRegionText(text.left(int(game::kRegionTextLimit) + 1).toStdString());
    if (!read.region) {
        ShowMessage(tr("The clipboard holds no region of the map (cells as the map file writes them): nothing "
                       "was pasted."));
        return;
    }
    document().setRegionBrush(std::move(*read.region));
}

// The first call fixes the corner, and further calls before stopSelectingAlongTheWalk keep it.
// Following at once selects the starting cell without waiting for the timer's first tick.
void EditorPanel::selectAlongTheWalk() {
    if (!walkCorner_) walkCorner_ = playerCell();
    walkTimer_->start();
    followTheWalk();
}

void EditorPanel::stopSelectingAlongTheWalk() {
    walkCorner_.reset();
    walkTimer_->stop();
}

void EditorPanel::followTheWalk() {
    if (!walkCorner_) return;
    const game::CellRect wanted = game::CellRect::between(*walkCorner_, playerCell());
    const game::Selection& now = document().selection();
    // Most ticks find the player in the same cell, and setting the same rectangle again is
    // skipped. Equal bounds alone do not prove it the same, since a selection with gaps can share
    // them.
    if (now.isRectangle() && now.bounds() == wanted) return;
    document().selectRectangle(*walkCorner_, playerCell(), game::SelectionMode::Replace);
}

// The walk is stopped first, even with nothing selected, or the next tick would select again. The
// result tells the caller whether there was a selection to drop.
bool EditorPanel::dropSelection() {
    stopSelectingAlongTheWalk();
    if (document().selection().empty()) return false;
    document().selectNone();
    return true;
}

game::GridPoint EditorPanel::playerCell() const {
    const game::Character& player = game_.world().characters[game::kPlayer];
    return {player.cellX, player.cellY};
}

// One press of the paint key, by tool: a stamp is placed at once, Select and Rectangle need a
// press at each of two corners, and the other tools make a complete stroke on the one cell.
void EditorPanel::paintAtPlayer() {
    const game::GridPoint here = playerCell();
    if (document().tool() == game::Tool::Stamp) {
        document().placeRegionAt(here);  // a pasted region or a stamp, its top-left cell here
        return;
    }
    if (document().tool() == game::Tool::Select) {
        // Two presses, one at each corner, as the rectangle's.
        if (!keyboardCorner_) {
            keyboardCorner_ = here;
            return;
        }
        document().selectRectangle(*keyboardCorner_, here, game::SelectionMode::Replace);
        keyboardCorner_.reset();
        return;
    }
    if (document().tool() == game::Tool::Rectangle && !keyboardCorner_) {
        keyboardCorner_ = here;  // outlined from here to wherever the player walks
        return;
    }
    // For a rectangle's second press the stroke runs from the kept corner: set at (4, 4) and
    // pressed again at (7, 6), it begins at the first and continues to the second. Other tools
    // have no corner, because showTool cleared it, so their stroke begins and ends here.
    document().beginStroke(keyboardCorner_.value_or(here));
    document().continueStroke(here);
    document().endStroke();
    // Cleared so that the next press sets a new first corner.
    keyboardCorner_.reset();
}

void EditorPanel::movePaletteChoice(int dx, int dy) {
    // Within the palette's cells: 18 columns and rows, the last ones a strip.
    const game::Brush& brush = document().brush();
    // Rounded up, so the cut-off last column counts: with 16-pixel cells, (281 + 15) / 16 is 18. A
    // step right from column 18 therefore stays there, and a brush picked from further out is
    // brought back within the palette.
    const int last = (kPaletteWidth + game::kTerrainCellSize - 1) / game::kTerrainCellSize;
    const int lastRow = (kPaletteHeight + game::kTerrainCellSize - 1) / game::kTerrainCellSize;
    document().setBrushTile(std::clamp(brush.col + dx, 1, last), std::clamp(brush.row + dy, 1, lastRow));
}

}  // namespace ui
