// The map editor: access code, logo, palette, painting through the view, saving.
#include <sys/resource.h>

#include <QTest>
#include <QTimer>
#include <csignal>
#include <filesystem>
#include <functional>

#include <QSpinBox>
#include <QUndoStack>
#include <QWindow>

#include "UiTestSupport.h"
#include "game/WalkQueue.h"
#include "game/MapFile.h"
#include "game/World.h"
#include "ui/FormControls.h"
#include "game/EditCode.h"
#include "game/MapEditing.h"
#include "game/Terrain.h"
#include "ui/GoToCellDialog.h"
#include "ui/Language.h"
#include "ui/MainWindow.h"
#include "ui/OverviewPanel.h"
#include "ui/LoginDialog.h"
#include "view/ViewPanel.h"
#include "view/Picking.h"
#include "view/SceneComposer.h"

using namespace ui;

using namespace uitest;

using uitest::GameForms;

namespace {

// Compares the five fields the tests set, objectId included, so a "nothing was painted" check also
// notices a lost or changed object.
bool SameCell(const MapCell& a, const MapCell& b) {
    return a.tileSheet == b.tileSheet && a.tileCol == b.tileCol && a.tileRow == b.tileRow && a.objectId == b.objectId &&
           a.blocked == b.blocked;
}

// Each test gets a fresh fixture, so edits to the grid, the brush and the history do not carry
// over between tests. The helpers without a game argument, such as Main() and MainUi(), are used
// beside `game`, so one game at a time is the rule here.
class MapEditor : public ::testing::Test {
protected:
    // The display check comes first because start() builds real windows. start() is a method of
    // its own so that a test can call it again in mid-test and go on with a new game.
    void SetUp() override {
        UI_REQUIRE_DISPLAY();
        start();
    }

    // A game of its own, logged in, its timers stopped and two frames rendered.
    void start() {
        // The old game is destroyed before the next one is built. With the assignment alone, the
        // new GameForms would be constructed while the old one was still alive.
        game.reset();
        game = std::make_unique<GameForms>();
        game->logIn();
        // An ASSERT that fails inside logIn() only returns from logIn(), so the failure has to be
        // looked for here before the world is used.
        if (HasFatalFailure()) return;
        world = &game->world();
        // Stop the game's own timers: the tests render frames themselves, so nothing moves
        // the view origin under them.
        Loop().wanderTimer().stop();
        // From here on frames come from game->frame() alone. A test that needs the view or the
        // scene brought up to date must ask for a frame itself.
        Loop().frameTimer().stop();
        game->frame();
        game->frame();
    }

    // Putting the code in the box is enough: the box need not be open and Enter need not be
    // pressed. setText replaces the whole text, so any other setText afterwards locks the editor
    // again.
    void enterEditMode() { MainUi().chatBox->setText(QString::fromStdString(EditCode())); }

    // The logo toggles the panel, so call this only while the panel is closed; a second call would
    // close it and fail the width check. The ASSERT returns from this helper alone, and the
    // calling test runs on.
    void openEditorPanel() {
        enterEditMode();
        uitest::ClickAt(*MainUi().logo, QPoint(25, 25));
        ASSERT_EQ(Main().width(), MainWindow::kWideClientWidth);
    }

    // Columns and rows here count from the view's top-left cell, as in cellAtView(), not from the
    // map's.
    static QPoint panelPointOfViewCell(int c, int r) { return uitest::PanelPointOfViewCell(c, r); }

    // Adds the view's origin at the moment of the call, so the same (c, r) names another map cell
    // once the view has moved. The result is a reference: a test that compares before and after
    // copies it into a MapCell first.
    const MapCell& cellAtView(int c, int r) { return world->grid.at(world->viewX + c, world->viewY + r); }

    // Owns the whole running game. start() replaces it, and references to the old game's widgets,
    // document or world end with it.
    std::unique_ptr<GameForms> game;
    // Points into `game` without owning it and is set anew by each start().
    World* world = nullptr;
};

}  // namespace

// --- Access code ---

TEST_F(MapEditor, EditModeFollowsTheChatBoxTextByteForByte) {
    EXPECT_FALSE(Main().game().play().editorUnlocked());
    enterEditMode();
    EXPECT_TRUE(Main().game().play().editorUnlocked());
    // The upper-cased text can differ from the code only through its letters, so this step relies
    // on the code having at least one small letter.
    MainUi().chatBox->setText(MainUi().chatBox->text().toUpper());
    EXPECT_FALSE(Main().game().play().editorUnlocked()) << "letter case counts";
    // For a code without capitals, toLower() brings back the exact code, which leaves the trailing
    // space as the one difference being tested.
    MainUi().chatBox->setText(MainUi().chatBox->text().toLower() + " ");
    EXPECT_FALSE(Main().game().play().editorUnlocked());
}

// --- Logo ---

TEST_F(MapEditor, LogoShowsTheCreditInPlayModeAndTogglesTheWidthsInEditMode) {
    // The chat box does not hold the code yet, so this click must give the message and leave the
    // width alone.
    uitest::ClickAt(*MainUi().logo, QPoint(25, 25));
    EXPECT_EQ(game->messages.texts, std::vector<std::string>{"Vestry大學 Quillon 設計"});
    EXPECT_EQ(ui::WidthWithFrame(Main()), 581);

    enterEditMode();
    const int wide = MainWindow::kWideClientWidth + 6;  // with the window manager's frame
    // The panel opens, closes and opens again. The odd number of clicks matters: the panel is left
    // open for the last part of the test, which expects the width to stay at `wide`.
    const int widths[] = {wide, 581, wide};
    for (int expected : widths) {
        uitest::ClickAt(*MainUi().logo, QPoint(25, 25));
        EXPECT_EQ(ui::WidthWithFrame(Main()), expected);
        // Only the width may change with the panel; the height is the same in both states.
        EXPECT_EQ(Main().height(), 488);
    }
    EXPECT_EQ(game->messages.texts.size(), 1u) << "no message in edit mode";

    // Leaving edit mode does not close the panel; the logo then shows the credit again.
    MainUi().chatBox->setText(QStringLiteral("hello"));
    uitest::ClickAt(*MainUi().logo, QPoint(25, 25));
    EXPECT_EQ(ui::WidthWithFrame(Main()), wide);
    EXPECT_EQ(game->messages.texts.size(), 2u);
}

// --- Palette ---

TEST_F(MapEditor, PaletteClickSelectsTheCellUnderThePointer) {
    openEditorPanel();
    const struct {
        // A point inside the palette, in pixels, followed by the column and row it must select.
        // Tiles are 16 pixels square and count from 1: (275, 100) gives 275 / 16 = 17 and 100 / 16
        // = 6, so column 18, row 7. The pair (0, 16) and (15, 31) are opposite corners of one tile
        // and must agree.
        QPoint at;
        int col, row;
    } cases[] = {{{0, 16}, 1, 2}, {{15, 31}, 1, 2}, {{275, 100}, 18, 7}, {{280, 273}, 18, 18}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x() << "," << c.at.y());
        // The pointer moves there first, so the frame lies under it and selects on the release.
        uitest::ClickAt(*EditorUi().palette, c.at);
        // The palette's top-left corner is at (605, 55) in the frame's coordinates. Dividing and
        // multiplying by 16 rounds down to the tile's edge: for (275, 100) that is 605 + 272 = 877
        // and 55 + 96 = 151.
        EXPECT_EQ(EditorUi().selectionFrame->geometry().topLeft(), QPoint(605 + c.at.x() / 16 * 16, 55 + c.at.y() / 16 * 16));
        EXPECT_EQ(Main().game().document().brush().col, c.col);
        EXPECT_EQ(Main().game().document().brush().row, c.row);
        const QImage preview = EditorUi().brushPreview->pixmap().toImage();
        // Fatal, because the next line reads pixel (8, 8) and needs an image that has one.
        ASSERT_EQ(preview.size(), QSize(16, 16));
        // Compares the middle of the preview with the tile's colour; the mask drops the alpha
        // byte, which may differ between the two images.
        EXPECT_EQ(preview.pixel(8, 8) & 0xFFFFFF, uitest::TerrainColor(c.col, c.row) & 0xFFFFFF);
    }
}

TEST_F(MapEditor, PressOnThePaletteOutsideTheFrameSelectsAtOnce) {
    openEditorPanel();
    // Sent without a move beforehand, so the selection frame is not under the pointer and the
    // palette itself gets the press. The point (40, 70) gives 40 / 16 = 2 and 70 / 16 = 4, so
    // column 3, row 5. The checks stand before the release to show that the press alone selects.
    QTest::mousePress(EditorUi().palette, Qt::RightButton, {}, QPoint(40, 70));  // any button
    EXPECT_EQ(Main().game().document().brush().col, 3);
    EXPECT_EQ(Main().game().document().brush().row, 5);
    QTest::mouseRelease(EditorUi().palette, Qt::RightButton, {}, QPoint(40, 70));
}

TEST_F(MapEditor, SelectionFrameFollowsThePointerAndSelectsOnRelease) {
    openEditorPanel();
    // The move alone places the frame on the tile: 37 / 16 * 16 = 32 and 50 / 16 * 16 = 48. The
    // brush is not touched by it, as the check after the press shows.
    uitest::MoveTo(*EditorUi().palette, QPoint(37, 50));
    EXPECT_EQ(EditorUi().selectionFrame->geometry(), QRect(605 + 32, 55 + 48, 16, 16));
    // A click at the same place lands on the frame: nothing on the press, the selection on the release.
    uitest::PressAt(*EditorUi().palette, QPoint(37, 50));
    // Column 0 is the brush before any choice, since the palette's columns start at 1.
    EXPECT_EQ(Main().game().document().brush().col, 0);
    uitest::ReleaseAt(*EditorUi().palette, QPoint(37, 50));
    EXPECT_EQ(Main().game().document().brush().col, 3);
    EXPECT_EQ(Main().game().document().brush().row, 4);
}

TEST_F(MapEditor, ReleaseOnTheFrameBeforeAnyMoveSelectsFromTheTranslatedPoint) {
    openEditorPanel();
    // Where the frame lies before the pointer has been over the palette. It is larger than a tile
    // and above the palette's top edge, and the arithmetic below depends on this exact place.
    ASSERT_EQ(EditorUi().selectionFrame->geometry(), QRect(775, 8, 41, 33));
    // Point (5, 5) of the frame is (780, 13) in its parent; less the palette's (605, 55) that is
    // (175, -42). Then 175 / 16 + 1 = 11, and -42 / 16 + 1 = -1, because integer division rounds
    // toward zero. Rounding down would give row -2.
    uitest::ClickAt(*EditorUi().selectionFrame, QPoint(5, 5));  // palette point (175, -42)
    EXPECT_EQ(Main().game().document().brush().col, 11);
    EXPECT_EQ(Main().game().document().brush().row, -1);

    // Painting writes the low 8 bits.
    uitest::ClickAt(*MainUi().viewPanel, panelPointOfViewCell(4, 4));
    // The brush keeps row -1 as it is; only the cell narrows it. -1 in eight bits is 255, while
    // column 11 fits unchanged.
    EXPECT_EQ(cellAtView(4, 4).tileCol, 11);
    EXPECT_EQ(cellAtView(4, 4).tileRow, 255);
}

// --- Painting ---

TEST_F(MapEditor, PressAndDragOnTheViewPaintTheCellsUnderThePointer) {
    openEditorPanel();
    uitest::ClickAt(*EditorUi().palette, QPoint(40, 20));  // column 3, row 2
    // A copy, not a reference, since the press below overwrites this cell and the object must be
    // compared with what was there.
    const MapCell before = cellAtView(2, 3);

    uitest::PressAt(*MainUi().viewPanel, panelPointOfViewCell(2, 3));
    // Painting begins with the press: the cell is checked before any move or release has been
    // sent.
    EXPECT_TRUE(Main().game().document().isPainting());
    const MapCell& pressed = cellAtView(2, 3);
    EXPECT_EQ(pressed.tileSheet, 0);
    EXPECT_EQ(pressed.tileCol, 3);
    EXPECT_EQ(pressed.tileRow, 2);
    EXPECT_EQ(pressed.blocked, 0);
    EXPECT_EQ(pressed.objectId, before.objectId) << "the cell's object stays";

    // One move for each cell, so this covers cells the pointer really visits.
    // AQuickDragOnTheViewIsOneStrokeWithoutGaps covers the cells between two distant reports.
    for (int c = 3; c <= 5; ++c) uitest::MoveTo(*MainUi().viewPanel, panelPointOfViewCell(c, 3));
    uitest::ReleaseAt(*MainUi().viewPanel, panelPointOfViewCell(5, 3));
    EXPECT_FALSE(Main().game().document().isPainting());
    for (int c = 3; c <= 5; ++c) EXPECT_EQ(cellAtView(c, 3).tileCol, 3) << c;

    // After the release a move paints nothing.
    const MapCell untouched = cellAtView(7, 3);
    uitest::MoveTo(*MainUi().viewPanel, panelPointOfViewCell(7, 3));
    EXPECT_TRUE(SameCell(cellAtView(7, 3), untouched));
}

TEST_F(MapEditor, PaintingBeforeAnyPaletteClickWritesSheetZeroColumnZeroRowZero) {
    // The panel stays closed here: painting needs edit mode but not an open panel. A blank cell
    // has tile column 1, so the 0 expected below is a real change and not the cell's old value.
    enterEditMode();
    uitest::ClickAt(*MainUi().viewPanel, panelPointOfViewCell(6, 6));
    const MapCell& cell = cellAtView(6, 6);
    EXPECT_EQ(cell.tileSheet, 0);
    EXPECT_EQ(cell.tileCol, 0);
    EXPECT_EQ(cell.tileRow, 0);
    EXPECT_EQ(cell.blocked, 0);
}

TEST_F(MapEditor, ModeButtonSwitchesPassabilityForCellsPaintedAfterwards) {
    openEditorPanel();
    // Painted before the switch. It must still read 0 at the end, which shows that the button
    // changes the brush and leaves painted cells alone.
    uitest::ClickAt(*MainUi().viewPanel, panelPointOfViewCell(1, 5));
    EditorUi().passableButton->click();
    // The button's text names the mode now in force, not the one a click would bring: with this
    // text showing, the next cell is painted as blocked.
    EXPECT_EQ(EditorUi().passableButton->text(), QString::fromUtf8("無法通過"));
    uitest::ClickAt(*MainUi().viewPanel, panelPointOfViewCell(2, 5));
    EXPECT_EQ(cellAtView(1, 5).blocked, 0);
    EXPECT_EQ(cellAtView(2, 5).blocked, 1);
    EditorUi().passableButton->click();
    EXPECT_EQ(EditorUi().passableButton->text(), QString::fromUtf8("可通過"));
    EXPECT_TRUE(Main().game().document().brush().passable);
}

TEST_F(MapEditor, RightPressPaintsNothingButClosesTheChatBox) {
    uitest::OpenChatBox(Main());
    enterEditMode();  // the box is open and Enter not pressed: edit mode already holds
    // Written straight into the grid, past the document, so it makes no undo step. Tile (7, 8)
    // differs from the blank cell's, which lets the last part of the test recognise what the right
    // press picked.
    world->grid.edit(world->viewX + 3, world->viewY + 3) = MapCell{0, 7, 8, -1, 0};
    const MapCell before = cellAtView(3, 3);
    uitest::PressAt(*MainUi().viewPanel, panelPointOfViewCell(3, 3), Qt::RightButton);
    EXPECT_FALSE(Main().game().document().isPainting());
    EXPECT_TRUE(SameCell(cellAtView(3, 3), before));
    // The open box closes on a right press too, although that press paints nothing.
    EXPECT_FALSE(MainUi().chatBox->isVisible());
    uitest::ReleaseAt(*MainUi().viewPanel, panelPointOfViewCell(3, 3), Qt::RightButton);

    // A left press paints (what the right press picked) and closes the open box too.
    uitest::OpenChatBox(Main());
    uitest::ClickAt(*MainUi().viewPanel, panelPointOfViewCell(4, 3));
    // `before` holds column 7, so this passes only if the brush took its tile from the right
    // press; the palette was not used in this test.
    EXPECT_EQ(cellAtView(4, 3).tileCol, before.tileCol);
    EXPECT_FALSE(MainUi().chatBox->isVisible());
}

TEST_F(MapEditor, PlayModePressOnTheViewDoesNothing) {
    // No code has been entered, so the same click that paints in the other tests must leave both
    // the cell and the painting state alone.
    const MapCell before = cellAtView(3, 3);
    uitest::ClickAt(*MainUi().viewPanel, panelPointOfViewCell(3, 3));
    EXPECT_TRUE(SameCell(cellAtView(3, 3), before));
    EXPECT_FALSE(Main().game().document().isPainting());
}

TEST_F(MapEditor, PressOffTheMapStartsADragThatPaintsOnceOnTheMap) {
    enterEditMode();
    // The drag starts although there is no cell under the pointer. If the press were ignored, the
    // following move onto the map would paint nothing.
    uitest::PressAt(*MainUi().viewPanel, QPoint(200, 5));  // the black band above the square
    EXPECT_TRUE(Main().game().document().isPainting());
    uitest::MoveTo(*MainUi().viewPanel, panelPointOfViewCell(8, 2));
    // The brush is still at its first value, so the painted cell goes from column 1 to column 0.
    EXPECT_EQ(cellAtView(8, 2).tileCol, 0);
    // Leaving edit mode in the middle of a drag stops the painting of moves.
    MainUi().chatBox->setText(QStringLiteral("x"));
    const MapCell before = cellAtView(9, 2);
    uitest::MoveTo(*MainUi().viewPanel, panelPointOfViewCell(9, 2));
    // The button is still held here. Each move needs edit mode to be on, not just a press that was
    // made while it was on.
    EXPECT_TRUE(SameCell(cellAtView(9, 2), before));
    uitest::ReleaseAt(*MainUi().viewPanel, panelPointOfViewCell(9, 2));
    EXPECT_FALSE(Main().game().document().isPainting());
}

// --- Saving ---

TEST_F(MapEditor, SaveButtonWritesTheMapFileWithItsMessage) {
    openEditorPanel();
    // Set directly in the grid so that the file can be recognised by one cell whose tile and
    // passability all differ from a blank one.
    world->grid.edit(17, 23) = MapCell{0, 5, 6, -1, 1};
    uitest::ClickAt(*EditorUi().saveButton, QPoint(40, 16));
    EXPECT_EQ(game->messages.texts, std::vector<std::string>{"儲存檔案完成!"});

    // Read into a separate grid: checking world->grid would only show what is in memory, not what
    // reached the file.
    MapGrid reread;
    ASSERT_TRUE(ReadMapFile(reread, "map/mapdata.map").ok());
    EXPECT_EQ(reread.at(17, 23).tileCol, 5);
    EXPECT_EQ(reread.at(17, 23).tileRow, 6);
    EXPECT_EQ(reread.at(17, 23).blocked, 1);
}

TEST_F(MapEditor, FailedSaveReportsItAndKeepsTheOldFile) {
    openEditorPanel();
    // A short valid map that the game did not write. It serves as the content that must survive,
    // and it also makes the save ask before replacing it.
    const std::string old = "0,2,2,0\n";
    testsupport::WriteFileBytes("map/mapdata.map", old);
    // A file-size limit makes the write fail part-way, like a full disk, even for root.
    rlimit saved{};
    // The limit in force is kept for putting back later. The test must not go on to change it if
    // it could not be read.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, the write
    // returns an error instead, which is the path under test.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Less than one byte for each of the 160000 cells of a 400 by 400 map, so the write cannot
    // finish. Only the soft limit is lowered; the hard limit stays, which is what lets the old
    // value be restored without privileges.
    small.rlim_cur = 50000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    game->messages.answers = {0};  // another program wrote the file: replace it
    EditorUi().saveButton->click();
    // The limit and the signal handler belong to the whole process, so both are put back before
    // any check and before another test writes a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(game->messages.questions.size(), 1u);
    // The design's words, and beneath them the file and the system's reason.
    EXPECT_EQ(game->messages.texts, std::vector<std::string>{"檔案無法寫入!\n\"map/mapdata.map\"：檔案超過允許的大小。"});
    // Byte for byte the old file: a write that stops part-way must not leave a shortened map
    // behind.
    EXPECT_EQ(testsupport::ReadFileBytes("map/mapdata.map"), old);
}

// --- The other editor buttons ---

TEST_F(MapEditor, DrawOnTopButtonDoesNothing) {
    openEditorPanel();
    // Gives the brush a known tile first: 20 / 16 + 1 = 2 for both column and row. The button must
    // leave that choice as it is.
    uitest::ClickAt(*EditorUi().palette, QPoint(20, 20));
    const MapCell before = cellAtView(2, 2);
    uitest::ClickAt(*EditorUi().topLayerButton, QPoint(40, 16));
    EXPECT_TRUE(game->messages.texts.empty());
    EXPECT_TRUE(SameCell(cellAtView(2, 2), before));
    EXPECT_EQ(Main().game().document().brush().col, 2);
    EXPECT_TRUE(Main().game().document().brush().passable);
    EXPECT_EQ(EditorUi().topLayerButton->text(), QString::fromUtf8("繪在最上層"));
}

TEST_F(MapEditor, HiddenButtonsKeepTheirHandlers) {
    Character& player = world->characters[kPlayer];
    // click() works on a button that is not shown, whereas a simulated mouse click needs a visible
    // widget under the pointer.
    MainUi().walkDownButton->click();
    MainUi().walkDownButton->click();  // queues whatever is queued already
    EXPECT_EQ(ActionCount(player), 2u);
    while (!player.actions.empty()) player.actions.pop();

    MainUi().tiltButton->click();
    EXPECT_FLOAT_EQ(MainUi().viewPanel->tiltAngle(), -20.0f);

    MainUi().routeButton->click();
    EXPECT_EQ(player.routeTargetX, 4);
    EXPECT_EQ(player.routeTargetY, 2);
}

// --- Undo, redo and unsaved edits ---

namespace {

// Positions of the answers in the question. The tests put them in messages.answers before the step
// that asks, because the question is answered during that step.
constexpr int kSave = 0, kDiscard = 1, kStay = 2;  // the answers to "save before leaving?"

// One stroke along row r of the view, from column c0 to c1, with the palette tile (col, row).
void PaintStroke(int r, int c0, int c1) {
    // PaintStroke(3, 1, 2) presses on view cell (1, 3), moves to (2, 3) and releases there. With
    // c0 equal to c1 there is no move at all. The editor must already be in edit mode, and the
    // whole call makes one undo step.
    uitest::PressAt(*MainUi().viewPanel, PanelPointOfViewCell(c0, r));
    for (int c = c0 + 1; c <= c1; ++c) uitest::MoveTo(*MainUi().viewPanel, PanelPointOfViewCell(c, r));
    uitest::ReleaseAt(*MainUi().viewPanel, PanelPointOfViewCell(c1, r));
}

// The keys go to the main window. Tests that have clicked or typed elsewhere call
// Main().setFocus() first, because a chat box with the focus uses keys such as Ctrl+Z for its own
// text.
void PressKeys(Qt::Key key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(&Main(), key, modifiers); }

// The title as the window system shows it.
QString ShownTitle() { return Main().windowHandle() ? Main().windowHandle()->title() : QString(); }

}  // namespace

// What a stroke and the history do is the map document's (tested there); here, that the window's
// keys reach it.
TEST_F(MapEditor, TheUndoAndRedoKeysReachTheHistory) {
    openEditorPanel();
    uitest::ClickAt(*EditorUi().palette, QPoint(40, 20));  // column 3, row 2
    PaintStroke(3, 2, 6);
    // A reference to the live stack, so the index read after each key is the current one.
    const QUndoStack& history = Main().game().document().undoStack();
    ASSERT_EQ(history.count(), 1);
    Main().setFocus();
    // The index is 1 with the stroke applied and 0 with it undone. The five keys take it 1 to 0,
    // 1, 0 and 1; the last, with Alt added, must leave it at 1. Each row depends on the rows
    // before it, so their order matters.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int index;  // the history's afterwards
    } keys[] = {{Qt::Key_Z, Qt::ControlModifier, 0},
                {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, 1},
                {Qt::Key_Z, Qt::ControlModifier, 0},
                {Qt::Key_Y, Qt::ControlModifier, 1},
                {Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier, 1}};
    for (const auto& k : keys) {
        PressKeys(k.key, k.modifiers);
        EXPECT_EQ(history.index(), k.index) << k.key << " " << k.modifiers;
    }
    // The sequence ends with the stroke applied, and column 4 lies inside its range of 2 to 6.
    EXPECT_EQ(cellAtView(4, 3).tileCol, 3);
}

TEST_F(MapEditor, TheTitleMarksUnsavedEditsUntilSavedOrUndoneBackToTheSavedMap) {
    openEditorPanel();
    // The title is read from the native window, so the window has to exist and be shown before
    // ShownTitle() can be relied on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main()));
    EXPECT_FALSE(Main().isWindowModified());
    EXPECT_EQ(ShownTitle(), QString::fromUtf8("MyBrambleProject - [單機版]"));

    uitest::ClickAt(*EditorUi().palette, QPoint(40, 20));
    PaintStroke(3, 1, 2);
    EXPECT_TRUE(Main().isWindowModified());
    // Qt puts the star in the title when the window is marked as modified, so the flag and the
    // visible title are checked side by side.
    EXPECT_TRUE(ShownTitle().contains('*')) << ShownTitle().toStdString();

    Main().setFocus();
    PressKeys(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(game->messages.texts, std::vector<std::string>{"儲存檔案完成!"});
    EXPECT_FALSE(Main().isWindowModified());
    EXPECT_FALSE(ShownTitle().contains('*'));
    EXPECT_EQ(Main().game().document().undoStack().count(), 1) << "saving is not an edit: the history stays";

    // Point (70, 36) is column 5, row 3: a different tile, so the second stroke is told apart from
    // the first.
    uitest::ClickAt(*EditorUi().palette, QPoint(70, 36));
    PaintStroke(6, 1, 3);
    EXPECT_TRUE(Main().isWindowModified());
    Main().setFocus();
    // The save happened at history index 1 and the second stroke brought it to 2. Undo goes to 1,
    // the saved map; another undo goes to 0, which differs from the file again; the redo returns
    // to 1. "Modified" therefore means away from the saved index, not "something can be undone".
    PressKeys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(Main().isWindowModified()) << "undone back to the saved map";
    PressKeys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Main().isWindowModified()) << "undone past the saved map";
    PressKeys(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_FALSE(Main().isWindowModified());
}

TEST_F(MapEditor, KeysDoNothingToTheMapWhileTheEditorIsLocked) {
    openEditorPanel();
    uitest::ClickAt(*EditorUi().palette, QPoint(40, 20));
    PaintStroke(3, 1, 2);
    MainUi().chatBox->setText(QStringLiteral("hello"));  // the editor locks
    Main().setFocus();
    // There is a stroke to undo and an unsaved map to save, so both keys would have a visible
    // effect if the lock did not hold them back.
    PressKeys(Qt::Key_Z, Qt::ControlModifier);
    PressKeys(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(cellAtView(1, 3).tileCol, 3);
    EXPECT_TRUE(game->messages.texts.empty()) << "no save";
    EXPECT_TRUE(Main().isWindowModified());
}

TEST_F(MapEditor, CtrlZInTheChatBoxUndoesTheTextNotThePainting) {
    openEditorPanel();
    uitest::ClickAt(*EditorUi().palette, QPoint(40, 20));
    PaintStroke(3, 1, 2);
    uitest::OpenChatBox(Main());
    // The keys below test which undo is used, and that depends on the chat box really having the
    // focus.
    ASSERT_EQ(QApplication::focusWidget(), MainUi().chatBox);
    QTest::keyClick(MainUi().chatBox, Qt::Key_X);  // replaces the selected code
    EXPECT_EQ(MainUi().chatBox->text(), QStringLiteral("x"));
    QTest::keyClick(MainUi().chatBox, Qt::Key_Z, Qt::ControlModifier);
    // The box's undo brings the code back, so edit mode holds again; the history's index below
    // must still be 1 for the one stroke.
    EXPECT_EQ(Main().game().play().chatEntry(), EditCode()) << "the chat box's own undo";
    EXPECT_EQ(cellAtView(1, 3).tileCol, 3) << "the painting stays";
    EXPECT_EQ(Main().game().document().undoStack().index(), 1);
}

TEST_F(MapEditor, CtrlZStillReachesThePlayersKeys) {
    openEditorPanel();
    uitest::ClickAt(*EditorUi().palette, QPoint(40, 20));
    // The stroke gives Ctrl+Z something to undo, so one key press can be checked for both of its
    // effects.
    PaintStroke(8, 1, 2);
    Character& player = world->characters[kPlayer];
    while (!player.actions.empty()) player.actions.pop();
    // The collectible goes to the cell in front of the player. Facing down, that is the cell one
    // row below, the (x, y) worked out on the next line.
    player.facing = kDown;
    const int x = player.cellX, y = player.cellY + 1;
    ASSERT_TRUE(IsOnMap(x, y));
    // -1 stands for no object. Clearing the cell first means that a collectible found there later
    // was placed by the key.
    world->grid.edit(x, y).objectId = -1;
    Main().setFocus();
    // Pressed and not released: space has to be down while Ctrl+Z arrives, and is let go only
    // afterwards.
    QTest::keyPress(&Main(), Qt::Key_Space);
    PressKeys(Qt::Key_Z, Qt::ControlModifier);
    QTest::keyRelease(&Main(), Qt::Key_Space);
    EXPECT_EQ(world->grid.at(x, y).objectId, kCollectible) << "a key while space is held places a collectible";
    EXPECT_EQ(Main().game().document().undoStack().index(), 0) << "and Ctrl+Z undoes the stroke";
}

// Every way of leaving asks while the map has unsaved edits, and only then.
TEST_F(MapEditor, EveryWayOfLeavingAsksAboutUnsavedEditsAndOnlyThen) {
    // The lambdas look up the widgets when they run and keep no pointers to them. That matters in
    // the second loop, where start() destroys the game and builds another before each exit.
    const struct {
        const char* name;
        std::function<void()> leave;
    } exits[] = {
        {"tool bar", [] { uitest::ClickAt(*MainUi().leaveButton, QPoint(27, 18)); }},
        {"exit sign", [] { QTest::mouseDClick(MainUi().exitSign, Qt::LeftButton, {}, QPoint(10, 10)); }},
        {"close box", [] { Main().close(); }},
        {"login dialog", [] { Login().close(); }},
    };
    openEditorPanel();
    uitest::ClickAt(*EditorUi().palette, QPoint(40, 20));
    for (const auto& exit : exits) {
        SCOPED_TRACE(exit.name);
        // The questions are counted for each exit on its own, so those of the previous pass are
        // removed first.
        game->messages.questions.clear();
        PaintStroke(3, 1, 2);
        // Staying keeps the same game usable for the next exit, so the first loop needs no
        // restart. Undoing everything at the end of the pass lets the next stroke begin from an
        // unmodified map.
        game->messages.answers = {kStay};
        exit.leave();
        EXPECT_EQ(game->messages.questions.size(), 1u);
        EXPECT_EQ(game->applicationEnds, 0) << "stay";
        EXPECT_TRUE(Main().isVisible());
        EXPECT_TRUE(Main().game().document().isModified());
        while (Main().game().document().undoStack().canUndo()) Main().game().document().undo();  // back to the map as loaded
    }
    for (const auto& exit : exits) {
        SCOPED_TRACE(exit.name);
        // Here every exit really ends the game, so each one needs a new game. It has no edits,
        // because nothing is painted after start().
        start();
        exit.leave();
        EXPECT_TRUE(game->messages.questions.empty()) << "no edits, no question";
        EXPECT_EQ(game->applicationEnds, 1);
    }
}

TEST_F(MapEditor, LeavingCanSaveOrDiscardTheEdits) {
    openEditorPanel();
    uitest::ClickAt(*EditorUi().palette, QPoint(40, 20));
    PaintStroke(3, 1, 2);
    game->messages.answers = {kDiscard};
    MainUi().leaveButton->click();
    EXPECT_EQ(game->applicationEnds, 1);
    // No file is there before the first save, so its absence shows that discarding wrote nothing.
    EXPECT_FALSE(std::filesystem::exists("map/mapdata.map")) << "discarded: nothing written";

    // A new game for the second half, since the first has ended. The panel must be opened and the
    // tile chosen again, because neither outlives the old game.
    start();
    openEditorPanel();
    uitest::ClickAt(*EditorUi().palette, QPoint(40, 20));
    PaintStroke(3, 1, 2);
    game->messages.answers = {kSave};
    MainUi().leaveButton->click();
    EXPECT_EQ(game->applicationEnds, 1);
    EXPECT_EQ(game->messages.texts.back(), "儲存檔案完成!");
    MapGrid saved;
    ASSERT_TRUE(ReadMapFile(saved, "map/mapdata.map").ok());
    // The end of the application is only counted, so the game object still lives and its view
    // origin can still be used. Column 1 of the stroke along row 3 is the cell looked up in the
    // file.
    EXPECT_EQ(saved.at(world->viewX + 1, world->viewY + 3).tileCol, 3);
}

TEST_F(MapEditor, AFailedSaveWhenLeavingKeepsTheGameOpenAndTheEdits) {
    openEditorPanel();
    uitest::ClickAt(*EditorUi().palette, QPoint(40, 20));
    PaintStroke(3, 1, 2);
    // Without the folder the save cannot create its file. The player asked to save, so leaving now
    // would lose the edits; the checks below expect the leaving to be called off.
    std::filesystem::remove_all("map");  // nowhere to save
    game->messages.answers = {kSave};
    Main().close();
    EXPECT_EQ(game->messages.texts, std::vector<std::string>{"檔案無法寫入!\n\"map/mapdata.map\"：所在的資料夾不存在。"});
    EXPECT_EQ(game->applicationEnds, 0);
    EXPECT_TRUE(Main().isVisible());
    EXPECT_TRUE(Main().game().document().isModified());
    EXPECT_EQ(cellAtView(1, 3).tileCol, 3);
}

// --- The map file changed by another program ---

namespace {

// Delivers the activation directly and returns once it has been handled, so the tests need no
// second window and do not wait for the window manager.
void Activate() {
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&Main(), &activate);
}

// Answer positions for two questions: the first pair when the file changed outside, the second
// when a save would overwrite such a change. In both pairs 1 is the answer that loses nothing.
constexpr int kReload = 0, kKeep = 1, kReplace = 0, kDontReplace = 1;

}  // namespace

// Another program (the map tool's import) writes the map while the game runs: the game notices
// when its window is active again. Without unsaved edits it reads the map again and says so.
TEST_F(MapEditor, AMapChangedOnDiskIsReadAgainWhenTheWindowIsActive) {
    // Saving first gives the game a file whose state it knows; the write that follows is then a
    // change made by somebody else.
    ASSERT_TRUE(game->game().document().save().ok());
    // Four numbers make a cell. These two groups are cells (0, 0) and (1, 0), each with tile
    // column 9 and blocked 1, which the checks below look for.
    testsupport::WriteFileBytes("map/mapdata.map", "0,9,9,1,0,9,9,1\n");
    Activate();
    ASSERT_EQ(game->messages.texts.size(), 1u);
    EXPECT_NE(game->messages.texts[0].find("map/mapdata.map"), std::string::npos) << game->messages.texts[0];
    EXPECT_EQ(world->grid.at(0, 0).tileCol, 9);
    EXPECT_EQ(world->grid.at(1, 0).blocked, 1);
    EXPECT_TRUE(game->messages.questions.empty());
    // The same change must not be reported twice: once the file has been read again, its new state
    // is the known one.
    Activate();
    EXPECT_EQ(game->messages.texts.size(), 1u) << "said once";
}

// With unsaved edits the player chooses, and Enter (the default) keeps the edits; a save over the
// outside change asks again, and Enter keeps the file.
TEST_F(MapEditor, WithUnsavedEditsTheQuestionComesFirstAndEachAnswerDoesWhatItSays) {
    // As above, the game must know the file before an outside write can count as a change.
    ASSERT_TRUE(game->game().document().save().ok());
    openEditorPanel();
    uitest::ClickAt(*EditorUi().palette, QPoint(40, 20));
    PaintStroke(3, 1, 2);
    const std::string outside = "0,9,9,1\n";
    testsupport::WriteFileBytes("map/mapdata.map", outside);

    // Keeping the edits settles the question for this one change only as far as activation goes;
    // the file still differs from what the game last wrote.
    game->messages.answers = {kKeep};
    Activate();
    ASSERT_EQ(game->messages.questions.size(), 1u);
    EXPECT_EQ(game->messages.defaultAnswers.back(), kKeep) << "Enter keeps the edits";
    EXPECT_EQ(cellAtView(1, 3).tileCol, 3) << "the edits stay";
    EXPECT_TRUE(Main().isWindowModified());
    Activate();
    EXPECT_EQ(game->messages.questions.size(), 1u) << "not asked again about the same change";

    // Having kept the edits does not give leave to overwrite. The save asks again, and refusing
    // leaves both sides as they were: the outside file on disk and the unsaved edits in the game.
    game->messages.answers = {kDontReplace};
    uitest::ClickAt(*EditorUi().saveButton, QPoint(40, 16));
    ASSERT_EQ(game->messages.questions.size(), 2u);
    EXPECT_EQ(game->messages.defaultAnswers.back(), kDontReplace) << "Enter keeps the file";
    EXPECT_EQ(testsupport::ReadFileBytes("map/mapdata.map"), outside);
    EXPECT_TRUE(Main().isWindowModified());

    // Now the save goes through, and the game's own file becomes the known one. That lets the next
    // outside write count as a new change.
    game->messages.answers = {kReplace};
    uitest::ClickAt(*EditorUi().saveButton, QPoint(40, 16));
    EXPECT_EQ(game->messages.texts.back(), "儲存檔案完成!");
    EXPECT_NE(testsupport::ReadFileBytes("map/mapdata.map"), outside);

    // Another outside change, and this time the player reads it again: the edits and their
    // history are gone.
    PaintStroke(5, 1, 2);
    // The stroke along row 5 was made after the save, so there are unsaved edits again and the
    // question is put once more.
    testsupport::WriteFileBytes("map/mapdata.map", outside);
    game->messages.answers = {kReload};
    Activate();
    EXPECT_EQ(world->grid.at(0, 0).tileCol, 9);
    // The outside file holds only cell (0, 0), so this cell falls back to column 1 instead of the
    // stroke's 3. The history goes too, since its steps belong to a map that is no longer loaded.
    EXPECT_EQ(cellAtView(1, 5).tileCol, 1);
    EXPECT_FALSE(Main().isWindowModified());
    EXPECT_EQ(Main().game().document().undoStack().count(), 0);
}

// Every question whose answer loses something leaves it unlost on Enter.
TEST_F(MapEditor, EnterAtEveryQuestionKeepsTheData) {
    openEditorPanel();
    uitest::ClickAt(*EditorUi().palette, QPoint(40, 20));
    PaintStroke(3, 1, 2);
    // Staying keeps the game running, so the default answer offered by the question can be looked
    // at afterwards.
    game->messages.answers = {2};  // stay
    MainUi().leaveButton->click();
    ASSERT_EQ(game->messages.defaultAnswers.size(), 1u);
    EXPECT_EQ(game->messages.defaultAnswers[0], 0) << "leaving with edits: Enter saves them";
}

// A press, one far move and a release on the view are one stroke along the line between them.
TEST_F(MapEditor, AQuickDragOnTheViewIsOneStrokeWithoutGaps) {
    openEditorPanel();
    uitest::ClickAt(*EditorUi().palette, QPoint(40, 20));  // column 3, row 2
    // Only three events are sent for eleven cells: the press at column 2, one move to column 12
    // and the release. The nine cells in between have to be filled in by the editor.
    uitest::PressAt(*MainUi().viewPanel, panelPointOfViewCell(2, 6));
    uitest::MoveTo(*MainUi().viewPanel, panelPointOfViewCell(12, 6));  // one report for ten cells
    uitest::ReleaseAt(*MainUi().viewPanel, panelPointOfViewCell(12, 6));
    for (int c = 2; c <= 12; ++c) EXPECT_EQ(cellAtView(c, 6).tileCol, 3) << c;
    EXPECT_EQ(Main().game().document().undoStack().count(), 1) << "one stroke";
}

// --- Tools, marks and going anywhere ---

namespace {

game::Tool ToolNow() { return Main().game().document().tool(); }

// The scene's pixels in view cell (c, r), as the last frame left them.
QImage CellPixels(int c, int r) { return MainUi().viewPanel->getSceneBitmap()->image().copy(c * 24, r * 24, 24, 24); }

// Counts the pixels of `a` that differ, alpha included. `b` must be at least as large as `a`; here
// both come from CellPixels(), 24 by 24, so the highest count is 576.
int DifferentPixels(const QImage& a, const QImage& b) {
    int different = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) different += a.pixel(x, y) != b.pixel(x, y);
    return different;
}

// A frame composed now: ticks until the scene has been drawn again (a window that is being
// resized may not be seen for a moment, and a frame it does not see is not composed).
void ComposeAFrame(GameForms& game) {
    // A QImage gets another cache key when its pixels are changed, so a new key shows that the
    // scene has been drawn since this line.
    const qint64 before = MainUi().viewPanel->getSceneBitmap()->image().cacheKey();
    EXPECT_TRUE(game.runUntil(
        [&] {
            // The frame timer is stopped, so waiting alone would draw nothing: every try asks for
            // a frame itself, for at most 3000 milliseconds.
            game.frame();
            return MainUi().viewPanel->getSceneBitmap()->image().cacheKey() != before;
        },
        3000))
        << "no frame composed";
}

// The scene pixel (x, y) without its alpha.
QRgb ScenePixel(int x, int y) { return MainUi().viewPanel->getSceneBitmap()->image().pixel(x, y) & 0xFFFFFF; }

}  // namespace

TEST_F(MapEditor, TheToolKeysAndButtonsChooseTheToolAndLettersInTheChatBoxStayText) {
    openEditorPanel();
    EXPECT_EQ(ToolNow(), game::Tool::Brush);
    EXPECT_TRUE(EditorUi().brushToolButton->isChecked());
    Main().setFocus();
    // Fill comes first because the brush is already chosen at the start; a first row with B would
    // pass even if the key did nothing. B comes last, when it has to change the tool back.
    const struct {
        Qt::Key key;
        game::Tool tool;
        QPushButton* button;
    } keys[] = {{Qt::Key_F, game::Tool::Fill, EditorUi().fillToolButton},
                {Qt::Key_P, game::Tool::Rectangle, EditorUi().rectangleToolButton},
                {Qt::Key_B, game::Tool::Brush, EditorUi().brushToolButton}};
    for (const auto& k : keys) {
        QTest::keyClick(&Main(), k.key);
        EXPECT_EQ(ToolNow(), k.tool) << k.key;
        EXPECT_TRUE(k.button->isChecked()) << k.key;
    }
    uitest::ClickAt(*EditorUi().rectangleToolButton, QPoint(40, 14));
    EXPECT_EQ(ToolNow(), game::Tool::Rectangle);
    EXPECT_EQ(EditorUi().fillToolButton->toolTip(), QString::fromUtf8("填滿工具 (F)"));

    uitest::OpenChatBox(Main());
    // As keys of the editor these letters would choose the fill, choose the brush and switch the
    // marks off, so each would leave a trace in the checks below.
    QTest::keyClicks(MainUi().chatBox, QStringLiteral("fbm"));
    EXPECT_EQ(MainUi().chatBox->text(), QStringLiteral("fbm"));
    EXPECT_EQ(ToolNow(), game::Tool::Rectangle) << "typed, not a tool";
    EXPECT_TRUE(EditorUi().marksButton->isChecked());

    // With the panel closed the keys do nothing.
    enterEditMode();
    // The code has to be back in the box before this click. With "fbm" in it the editor is locked,
    // and the logo would show its message instead of closing the panel.
    uitest::ClickAt(*MainUi().logo, QPoint(25, 25));
    ASSERT_FALSE(Main().editorShown());
    Main().setFocus();
    QTest::keyClick(&Main(), Qt::Key_F);
    // The editor is unlocked at this point, so it is the closed panel alone that makes F do
    // nothing.
    EXPECT_EQ(ToolNow(), game::Tool::Rectangle);
}

TEST_F(MapEditor, FillAndRectangleThroughTheViewAreOneUndoStepEach) {
    openEditorPanel();
    uitest::ClickAt(*EditorUi().palette, QPoint(40, 20));  // column 3, row 2
    Main().setFocus();
    QTest::keyClick(&Main(), Qt::Key_F);
    uitest::ClickAt(*MainUi().viewPanel, panelPointOfViewCell(3, 3));
    const QUndoStack& history = Main().game().document().undoStack();
    ASSERT_EQ(history.count(), 1);
    // Cells (0, 0) and (399, 399) are opposite corners, so together they show that the fill went
    // far beyond the part in view.
    EXPECT_EQ(world->grid.at(0, 0).tileCol, 3) << "the whole blank world";
    EXPECT_EQ(world->grid.at(399, 399).tileCol, 3);
    QTest::keyClick(&Main(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(world->grid.at(399, 399).tileCol, 1);

    QTest::keyClick(&Main(), Qt::Key_P);
    uitest::ClickAt(*EditorUi().palette, QPoint(70, 36));  // column 5, row 3
    // Dragged up and to the left on purpose: the press at (5, 4) is the lower right corner, and
    // the marked rectangle must still come out with its corners in order.
    uitest::PressAt(*MainUi().viewPanel, panelPointOfViewCell(5, 4));
    uitest::MoveTo(*MainUi().viewPanel, panelPointOfViewCell(3, 2));
    ComposeAFrame(*game);
    EXPECT_EQ(cellAtView(4, 3).tileCol, 1) << "nothing painted while dragging";
    // Fatal, because the next line reads through it and there must be a rectangle to read.
    ASSERT_TRUE(Main().sceneMarks().rectangle);
    // QRect built from two points includes both, so this is three by three cells, from (3, 2) to
    // (5, 4) in the view.
    EXPECT_EQ(*Main().sceneMarks().rectangle, QRect(QPoint(world->viewX + 3, world->viewY + 2), QPoint(world->viewX + 5, world->viewY + 4)));
    // Samples every seventh pixel row along the height of the outline. With 24 pixels to a cell
    // its left edge is at x = 72, the white line at 73 and the right edge at 6 * 24 - 1 = 143.
    for (int y = 2 * 24; y < 5 * 24; y += 7) {
        // The outline over everything, black outside and white inside, on the cells' own edge.
        EXPECT_EQ(ScenePixel(3 * 24, y), 0x000000u) << y;
        EXPECT_EQ(ScenePixel(3 * 24 + 1, y), 0xFFFFFFu) << y;
        EXPECT_EQ(ScenePixel(6 * 24 - 1, y), 0x000000u) << y;
    }
    // The rectangle follows the pointer until the release, so the final one runs from (2, 1) to
    // (5, 4) and not to the earlier (3, 2).
    uitest::MoveTo(*MainUi().viewPanel, panelPointOfViewCell(2, 1));
    uitest::ReleaseAt(*MainUi().viewPanel, panelPointOfViewCell(2, 1));
    EXPECT_FALSE(Main().sceneMarks().rectangle);
    // Goes one cell beyond the rectangle on every side, columns 1 to 6 and rows 0 to 5, so a
    // rectangle that is too large by one is noticed as well.
    for (int c = 1; c <= 6; ++c)
        for (int r = 0; r <= 5; ++r)
            EXPECT_EQ(cellAtView(c, r).tileCol, c >= 2 && c <= 5 && r >= 1 && r <= 4 ? 5 : 1) << c << "," << r;
    // QUndoStack deletes undone steps when a new one is pushed. The fill had been undone, so the
    // stack was at index 0; the rectangle makes it one step at index 1, not two.
    EXPECT_EQ(history.count(), 1) << "the rectangle replaced the undone fill";
    EXPECT_EQ(history.index(), 1);
}

TEST_F(MapEditor, ARightPressPicksTheCellsTileAndPassabilityIntoTheBrush) {
    openEditorPanel();
    // Column 5, row 6 and blocked 1 all differ from the brush at the start, so each picked value
    // can be seen.
    world->grid.edit(world->viewX + 4, world->viewY + 4) = MapCell{0, 5, 6, -1, 1};
    uitest::PressAt(*MainUi().viewPanel, panelPointOfViewCell(4, 4), Qt::RightButton);
    uitest::ReleaseAt(*MainUi().viewPanel, panelPointOfViewCell(4, 4), Qt::RightButton);
    const game::Brush& brush = Main().game().document().brush();
    EXPECT_EQ(brush.col, 5);
    EXPECT_EQ(brush.row, 6);
    EXPECT_FALSE(brush.passable);
    EXPECT_FALSE(Main().game().document().isPainting());
    EXPECT_FALSE(Main().game().document().isModified()) << "a pick paints nothing";
    EXPECT_EQ(EditorUi().passableButton->text(), QString::fromUtf8("無法通過"));
    // Tile (5, 6) starts at (5 - 1) * 16 = 64 and (6 - 1) * 16 = 80 inside the palette; a pick
    // moves the frame just as a click on that tile would.
    EXPECT_EQ(EditorUi().selectionFrame->geometry(), QRect(605 + 64, 55 + 80, 16, 16));
    EXPECT_EQ(EditorUi().brushPreview->pixmap().toImage().pixel(8, 8) & 0xFFFFFF, uitest::TerrainColor(5, 6) & 0xFFFFFF);

    uitest::ClickAt(*MainUi().viewPanel, panelPointOfViewCell(7, 2));
    // The object is taken from the painted cell itself, because a pick copies the tile and the
    // passability but leaves objects alone.
    EXPECT_TRUE(SameCell(cellAtView(7, 2), MapCell{0, 5, 6, cellAtView(7, 2).objectId, 1})) << "pick then paint";
}

TEST_F(MapEditor, BlockedCellsAreMarkedOnlyWhileTheEditorIsOpenInEditMode) {
    // No object in or around the cells: an object's animation would change their pixels too.
    for (int c = 1; c <= 6; ++c)
        for (int r = 1; r <= 5; ++r) world->grid.edit(world->viewX + c, world->viewY + r).objectId = -1;
    // Both cells show the same tile and differ only in `blocked`, 1 against 2, so a difference in
    // the marks can come from that value alone.
    world->grid.edit(world->viewX + 3, world->viewY + 3) = MapCell{0, 1, 1, -1, 1};
    world->grid.edit(world->viewX + 4, world->viewY + 3) = MapCell{0, 1, 1, -1, 2};  // any other value walks
    ComposeAFrame(*game);
    // Taken before the panel opens, so these are the cells without marks. CellPixels() copies the
    // pixels, and later frames do not change them.
    const QImage unmarked = CellPixels(3, 3), passable = CellPixels(4, 3);
    // The pixels of the blocked cell the marks change, in a frame drawn now.
    const auto marked = [&] {
        // A new frame for every call, since a key or a click only changes what the next frame will
        // draw.
        ComposeAFrame(*game);
        return DifferentPixels(CellPixels(3, 3), unmarked);
    };
    openEditorPanel();
    // A quarter of the cell's 576 pixels is 144. The bound leaves the exact pattern free and asks
    // only that the mark is easy to see.
    EXPECT_GT(marked(), 24 * 24 / 4) << "stripes over a good part of the cell";
    EXPECT_EQ(DifferentPixels(CellPixels(4, 3), passable), 0) << "a passable cell is not marked";

    Main().setFocus();
    // M and the button switch the same setting: the key hides the marks here and the click below
    // brings them back.
    QTest::keyClick(&Main(), Qt::Key_M);
    EXPECT_FALSE(EditorUi().marksButton->isChecked());
    EXPECT_EQ(marked(), 0) << "hidden";
    uitest::ClickAt(*EditorUi().marksButton, QPoint(40, 14));
    EXPECT_GT(marked(), 0);
    MainUi().chatBox->setText(QStringLiteral("hello"));  // out of edit mode: the panel stays open
    EXPECT_EQ(marked(), 0);
    enterEditMode();
    EXPECT_GT(marked(), 0);

    // Saved with the marks shown, the file holds the map alone.
    Main().setFocus();
    QTest::keyClick(&Main(), Qt::Key_S, Qt::ControlModifier);
    MapGrid reread;
    ASSERT_TRUE(ReadMapFile(reread, "map/mapdata.map").ok());
    // Pairs of a view column and the value expected in row 3. The 2 must come back as 2: a save
    // keeps the stored value and does not turn it into 0 or 1.
    for (const auto& [x, blocked] : {std::pair{3, 1}, std::pair{4, 2}, std::pair{5, 0}}) {
        const MapCell& cell = reread.at(world->viewX + x, world->viewY + 3);
        EXPECT_EQ(cell.blocked, blocked) << x;
        EXPECT_EQ(cell.tileCol, 1) << x;
    }
    // Closes the panel in edit mode with the marks still switched on, so the closed panel alone
    // must hide them.
    uitest::ClickAt(*MainUi().logo, QPoint(25, 25));  // the panel closed
    EXPECT_EQ(marked(), 0);
}

TEST_F(MapEditor, GoToACellByKeysReachesEveryCornerOfTheMap) {
    openEditorPanel();
    const game::GridPoint corners[] = {{399, 399}, {0, 0}, {399, 0}, {0, 399}, {200, 123}};
    for (const game::GridPoint& corner : corners) {
        SCOPED_TRACE(testing::Message() << corner.x << "," << corner.y);
        // Queued before the key is sent, because the dialog is modal and keyClick() does not
        // return until it closes. The timer then fires inside the dialog's event loop. Capturing
        // by reference holds for the same reason: the loop's variables are still alive.
        QTimer::singleShot(0, [&] {
            // Typed once the dialog has the keyboard; whatever fails, the dialog closes.
            EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() && QApplication::activeModalWidget()->isActiveWindow(); }, 5000));
            auto* dialog = qobject_cast<GoToCellDialog*>(QApplication::activeModalWidget());
            // Fatal only for this lambda, which it leaves; the corner's checks after the dialog
            // still run.
            ASSERT_TRUE(dialog);
            const auto type = [&](QSpinBox* box, int value) {
                EXPECT_TRUE(box->hasFocus());
                // Selects the number already in the box, so that the digits replace it and are not
                // added to it.
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(box, QString::number(value));
            };
            type(dialog->columnBox(), corner.x);
            QTest::keyClick(dialog->columnBox(), Qt::Key_Tab);
            type(dialog->rowBox(), corner.y);
            QTest::keyClick(dialog->rowBox(), Qt::Key_Return);
            // If Return did not close the dialog, it is closed here; otherwise the key press that
            // opened it would never return and the test would hang.
            if (dialog->isVisible()) dialog->reject();
        });
        Main().setFocus();
        QTest::keyClick(&Main(), Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
        const Character& player = world->characters[kPlayer];
        EXPECT_EQ(player.cellX, corner.x);
        EXPECT_EQ(player.cellY, corner.y);
        game->frame();
        // The view starts 8 columns and 6 rows before the player and stops at 0: cell (200, 123)
        // gives (192, 117), and (0, 0) gives (0, 0). At the far edge there is no such stop, so
        // (399, 399) gives (391, 393).
        EXPECT_EQ(world->viewX, std::max(0, corner.x - 8)) << "the view shows it";
        EXPECT_EQ(world->viewY, std::max(0, corner.y - 6));
    }
    // Escape goes nowhere.
    QTimer::singleShot(0, [] {
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() && QApplication::activeModalWidget()->isActiveWindow(); }, 5000));
        if (QWidget* dialog = QApplication::activeModalWidget()) QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::keyClick(&Main(), Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    // 200 is the column of the last entry in the list of corners; the player is still there.
    EXPECT_EQ(world->characters[kPlayer].cellX, 200);
}

TEST_F(MapEditor, TheOverviewFollowsPaintingAndAClickGoesThere) {
    openEditorPanel();
    OverviewPanel& overview = *EditorUi().overview;
    EXPECT_FALSE(overview.isVisible()) << "shown when asked for";
    uitest::ClickAt(*EditorUi().palette, QPoint(40, 20));  // column 3, row 2
    // Kept before the overview opens, to show that it covers the tools without making the window
    // larger.
    const QSize window = Main().size();
    uitest::ClickAt(*EditorUi().overviewButton, QPoint(40, 14));
    ASSERT_TRUE(overview.isVisible());
    EXPECT_EQ(Main().size(), window) << "over the editor's tools: the window keeps its size";
    ASSERT_EQ(overview.size(), QSize(400, 400)) << "a pixel a cell at x1";
    EXPECT_TRUE(Main().rect().contains(QRect(overview.mapTo(&Main(), QPoint()), overview.size())));
    // The tools under it are out of sight and out of the Tab order; its button stays, to close it.
    for (QWidget* under : {static_cast<QWidget*>(EditorUi().palette), static_cast<QWidget*>(EditorUi().saveButton),
                           static_cast<QWidget*>(EditorUi().brushToolButton)})
        EXPECT_FALSE(under->isVisible()) << under->objectName().toStdString();
    EXPECT_TRUE(EditorUi().overviewButton->isVisible());
    EXPECT_FALSE(QRect(overview.mapTo(&Main(), QPoint()), overview.size())
                     .intersects(QRect(EditorUi().overviewButton->mapTo(&Main(), QPoint()), EditorUi().overviewButton->size())));
    // Brings the picture up to date before the painting, so the new colour below has to arrive by
    // the overview's own refresh and not through this call.
    overview.refresh();
    uitest::ClickAt(*MainUi().viewPanel, panelPointOfViewCell(2, 2));
    const int x = world->viewX + 2, y = world->viewY + 2;
    // One pixel stands for one cell, so cell (x, y) of the map is read at the same place in the
    // picture. runUntil gives it up to 1000 milliseconds.
    EXPECT_TRUE(game->runUntil([&] { return (overview.picture().image().pixel(x, y) & 0xFFFFFF) == (uitest::TerrainColor(3, 2) & 0xFFFFFF); },
                               1000))
        << "within its refresh";

    // The reverse of the same rule: pixel (399, 10) takes the player to cell (399, 10), here in
    // the last column.
    uitest::ClickAt(overview, QPoint(399, 10));
    EXPECT_EQ(world->characters[kPlayer].cellX, 399);
    EXPECT_EQ(world->characters[kPlayer].cellY, 10);

    // Closed again, the tools are back; the editor closed, the window as the play area.
    uitest::ClickAt(*EditorUi().overviewButton, QPoint(40, 14));
    EXPECT_EQ(Main().width(), MainWindow::kWideClientWidth);
    EXPECT_TRUE(EditorUi().palette->isVisible());
    EXPECT_FALSE(overview.isVisible());
    // Opened once more so that the logo closes the panel with the overview showing; the overview
    // must go with it.
    EditorUi().overviewButton->click();
    uitest::ClickAt(*MainUi().logo, QPoint(25, 25));
    EXPECT_EQ(Main().width(), MainWindow::kNarrowClientWidth);
    EXPECT_FALSE(overview.isVisible());
}

// With the keyboard alone: the palette's choice moves with Ctrl and the arrows, the tool acts
// where the player stands (Insert), I picks the tile there.
TEST_F(MapEditor, TheEditorWorksByKeyboardAlone) {
    openEditorPanel();
    Main().setFocus();
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&Main(), key, modifiers); };
    // Puts the player on the cell at once, without walking. The ASSERT leaves only this lambda, so
    // the test goes on after a failure.
    const auto standAt = [&](int x, int y) { ASSERT_TRUE(Main().game().play().putPlayerAt({x, y})); };
    // The brush begins with no choice. The first Right lands on tile (1, 1), the second goes to
    // (2, 1) and Down to (2, 2). `brush` below refers to the live brush, so later key presses show
    // through it.
    press(Qt::Key_Right, Qt::ControlModifier);
    press(Qt::Key_Right, Qt::ControlModifier);
    press(Qt::Key_Down, Qt::ControlModifier);
    const game::Brush& brush = Main().game().document().brush();
    EXPECT_EQ(brush.col, 2) << "from no choice, the first tile, then one to the right";
    EXPECT_EQ(brush.row, 2);
    EXPECT_EQ(EditorUi().selectionFrame->geometry(), QRect(605 + 16, 55 + 16, 16, 16)) << "the palette shows the choice";
    // From column 2 a single step reaches the edge; the other 29 must leave it at column 1 and not
    // wrap round.
    for (int i = 0; i < 30; ++i) press(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(brush.col, 1) << "never past the palette's edge";
    EXPECT_EQ(world->characters[kPlayer].actions.size(), 0u) << "Ctrl and an arrow do not walk";
    press(Qt::Key_Right, Qt::ControlModifier);  // column 2, row 2

    standAt(30, 40);
    press(Qt::Key_Insert);
    EXPECT_EQ(world->grid.at(30, 40).tileCol, 2) << "the brush paints where the player stands";
    EXPECT_EQ(world->grid.at(31, 40).tileCol, 1);

    // The rectangle: a corner, a walk, the other corner.
    press(Qt::Key_P);
    press(Qt::Key_Right, Qt::ControlModifier);  // column 3
    standAt(50, 50);
    // The rectangle takes two presses by keyboard: this one fixes the first corner, and the one
    // after the walk finishes it. Nothing is painted in between.
    press(Qt::Key_Insert);
    standAt(52, 51);
    // Brings the marks up to the player's new cell; without the walk to (52, 51) the outline would
    // still be the first corner alone.
    game->frame();
    ASSERT_TRUE(Main().sceneMarks().rectangle) << "outlined from the first corner to the player";
    EXPECT_EQ(*Main().sceneMarks().rectangle, QRect(QPoint(50, 50), QPoint(52, 51)));
    press(Qt::Key_Return, Qt::ControlModifier);  // Insert's other key
    EXPECT_FALSE(Main().sceneMarks().rectangle);
    // Three columns by two rows are painted. The loops run one cell further on every side, where
    // the blank column 1 must remain.
    for (int x = 49; x <= 53; ++x)
        for (int y = 49; y <= 52; ++y)
            EXPECT_EQ(world->grid.at(x, y).tileCol, x >= 50 && x <= 52 && y >= 50 && y <= 51 ? 3 : 1) << x << "," << y;

    // A pick where the player stands, then a fill from another cell.
    standAt(30, 40);
    // Cell (30, 40) was painted with column 2 earlier, while the brush is now at column 3, so the
    // pick has to change it.
    press(Qt::Key_I);
    EXPECT_EQ(brush.col, 2);
    press(Qt::Key_F);
    standAt(200, 200);
    press(Qt::Key_Insert);
    EXPECT_EQ(world->grid.at(0, 399).tileCol, 2) << "the blank world filled from the player's cell";
    // The fill spreads over cells like the one it starts from, so the rectangle, with its other
    // tile, is passed round and stays.
    EXPECT_EQ(world->grid.at(51, 50).tileCol, 3) << "the rectangle is not the blank world";
    EXPECT_EQ(Main().game().document().undoStack().count(), 3) << "a stroke, a rectangle and a fill";
}

// --- The terrain brush ---

namespace {

// A cell's tile and passability as the terrain rules have them.
MapCell TerrainCellOf(game::SheetTile t, bool blocked) { return {0, std::uint8_t(t.col), std::uint8_t(t.row), -1, blocked ? 1 : 0}; }

// The palette's point inside tile (col, row).
QPoint PalettePointOf(game::SheetTile t) { return QPoint((t.col - 1) * 16 + 5, (t.row - 1) * 16 + 5); }

}  // namespace

TEST_F(MapEditor, TWithAPaletteTilePaintsItsTerrainWithItsShoreAndSaysWhichTerrain) {
    openEditorPanel();
    game::MapDocument& document = Main().game().document();
    // Choosing the tile only tells the editor which terrain is meant; until T is pressed the brush
    // still lays the plain tile.
    uitest::ClickAt(*EditorUi().palette, PalettePointOf(game::terrain_tiles::kWater));
    EXPECT_EQ(EditorUi().brushPreview->accessibleDescription(), QString::fromUtf8("水")) << "the brush's terrain, heard";
    // Kept from before T for comparison, since the palette's picture itself changes while the
    // terrain brush is on.
    const QImage plainPalette = EditorUi().palette->pixmap().toImage();
    Main().setFocus();
    QTest::keyClick(&Main(), Qt::Key_T);
    ASSERT_TRUE(document.paintsTerrain());
    EXPECT_EQ(ToolNow(), game::Tool::Brush);
    EXPECT_TRUE(EditorUi().terrainToolButton->isChecked());
    EXPECT_EQ(EditorUi().terrainToolButton->accessibleDescription(), QString::fromUtf8("水"));
    EXPECT_EQ(EditorUi().terrainToolButton->toolTip(), QString::fromUtf8("地形筆刷 (T)"));

    // The palette marks each terrain tile's corners in its terrains' colours and fades the others.
    const QImage terrainPalette = EditorUi().palette->pixmap().toImage();
    // The top-left pixel of the tile on the palette. The mask names the corners that are water:
    // with kSE alone, the north-west corner is still grass and the south-east one is water.
    const QPoint pondsCorner((game::kWaterOnGrass.forMask(game::kSE).col - 1) * 16, (game::kWaterOnGrass.forMask(game::kSE).row - 1) * 16);
    EXPECT_EQ(terrainPalette.pixelColor(pondsCorner), QColor(0x5a, 0xa8, 0x4c)) << "its north-west corner: grass";
    EXPECT_EQ(terrainPalette.pixelColor(pondsCorner + QPoint(15, 15)), QColor(0x48, 0x96, 0xd4)) << "its south-east: water";
    // The middle of tile (12, 9): 11 * 16 + 8 = 184 and 8 * 16 + 8 = 136.
    const QPoint oak(11 * 16 + 8, 8 * 16 + 8);  // a tree, of no terrain
    EXPECT_GT(terrainPalette.pixelColor(oak).lightness(), plainPalette.pixelColor(oak).lightness());
    // The tile under the pointer on the palette, by its terrain.
    uitest::MoveTo(*EditorUi().palette, PalettePointOf(game::kWaterOnGrass.forMask(game::kSE)));
    EXPECT_EQ(EditorUi().selectionFrame->accessibleDescription(), QString::fromUtf8("草地 上的水"));

    // The cursor over the view shows the cells a press changes: the pond and its ring.
    uitest::MoveTo(*MainUi().viewPanel, panelPointOfViewCell(5, 5));
    std::vector<QPoint> cursor = Main().sceneMarks().pressCells;
    // The marks promise no order, so the cells are sorted by column and then row. The first is
    // then the top-left cell of the ring and the last its bottom-right one.
    std::sort(cursor.begin(), cursor.end(), [](QPoint a, QPoint b) { return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y()); });
    // One cell of water and the eight around it, whose corners touch it. Fatal, because front()
    // and back() need a filled list.
    ASSERT_EQ(cursor.size(), 9u);
    EXPECT_EQ(cursor.front(), QPoint(world->viewX + 4, world->viewY + 4));
    EXPECT_EQ(cursor.back(), QPoint(world->viewX + 6, world->viewY + 6));
    ComposeAFrame(*game);
    EXPECT_EQ(ScenePixel(4 * 24, 4 * 24), 0xFFFFFFu) << "the cursor's dotted outline";
    EXPECT_EQ(ScenePixel(4 * 24 + 1, 4 * 24), 0x000000u);

    uitest::ClickAt(*MainUi().viewPanel, panelPointOfViewCell(5, 5));
    EXPECT_TRUE(game::SamePaint(cellAtView(5, 5), TerrainCellOf(game::terrain_tiles::kWater, true)));
    // Each neighbour is water at just the corners that touch the pond at (5, 5): the cell up and
    // to the left at its south-east corner, the cell above along its lower two, the one down and
    // to the right at its north-west. Corner tiles stay walkable, while the tile with two water
    // corners is blocked. Cell (7, 7) touches nothing and is unchanged.
    EXPECT_TRUE(game::SamePaint(cellAtView(4, 4), TerrainCellOf(game::kWaterOnGrass.forMask(game::kSE), false)));
    EXPECT_TRUE(game::SamePaint(cellAtView(5, 4), TerrainCellOf(game::kWaterOnGrass.forMask(game::kSW | game::kSE), true)));
    EXPECT_TRUE(game::SamePaint(cellAtView(6, 6), TerrainCellOf(game::kWaterOnGrass.forMask(game::kNW), false)));
    EXPECT_TRUE(game::SamePaint(cellAtView(7, 7), kDefaultCell));
    EXPECT_EQ(document.undoStack().count(), 1);

    // By keyboard: the cursor stands on the player's cell, the paint-where-I-stand key lays it.
    ASSERT_TRUE(Main().game().play().putPlayerAt({60, 60}));
    QEvent leave(QEvent::Leave);  // the pointer leaves the view: the cursor goes to the player's cell
    // Sent by hand, so the result does not depend on where the real pointer is.
    QApplication::sendEvent(MainUi().viewPanel, &leave);
    const std::vector<QPoint> here = Main().sceneMarks().pressCells;
    EXPECT_EQ(here.size(), 9u);
    EXPECT_NE(std::find(here.begin(), here.end(), QPoint(60, 60)), here.end());
    EXPECT_NE(std::find(here.begin(), here.end(), QPoint(61, 61)), here.end());
    // Pressed with the cursor already showing these cells, so what the marks promised can be
    // compared with what is laid.
    QTest::keyClick(&Main(), Qt::Key_Insert);
    EXPECT_TRUE(game::SamePaint(world->grid.at(60, 60), TerrainCellOf(game::terrain_tiles::kWater, true)));
    EXPECT_TRUE(game::SamePaint(world->grid.at(61, 61), TerrainCellOf(game::kWaterOnGrass.forMask(game::kNW), false)));
    EXPECT_EQ(document.undoStack().count(), 2);
}

TEST_F(MapEditor, ADragAndARectangleLayTerrainUntilThePlainBrushIsChosenInBothLanguages) {
    openEditorPanel();
    game::MapDocument& document = Main().game().document();
    // The tile shows sand in its north-west corner and grass elsewhere; the brush takes the
    // terrain that lies on top, so an edge tile serves as well as a full one.
    uitest::ClickAt(*EditorUi().palette, PalettePointOf(game::kSandOnGrass.forMask(game::kNW)));  // an edge tile: sand
    uitest::ClickAt(*EditorUi().terrainToolButton, QPoint(40, 14));
    ASSERT_TRUE(document.paintsTerrain());
    EXPECT_EQ(document.brushTerrain(), game::Terrain::Sand);

    // A drag: a strip of sand, one step, its rim joined.
    uitest::PressAt(*MainUi().viewPanel, panelPointOfViewCell(2, 2));
    // One distant move again: the cells in between must be filled as terrain, with the rim worked
    // out for the whole strip.
    uitest::MoveTo(*MainUi().viewPanel, panelPointOfViewCell(6, 2));
    uitest::ReleaseAt(*MainUi().viewPanel, panelPointOfViewCell(6, 2));
    for (int c = 2; c <= 6; ++c) EXPECT_TRUE(game::SamePaint(cellAtView(c, 2), TerrainCellOf(game::terrain_tiles::kSand, false))) << c;
    // The cell above the middle of the strip has sand along both lower corners. Cell (7, 3) lies
    // diagonally past the strip's end and has it at its north-west corner only. Unlike water, a
    // sand edge stays walkable.
    EXPECT_TRUE(game::SamePaint(cellAtView(4, 1), TerrainCellOf(game::kSandOnGrass.forMask(game::kSW | game::kSE), false)));
    EXPECT_TRUE(game::SamePaint(cellAtView(7, 3), TerrainCellOf(game::kSandOnGrass.forMask(game::kNW), false)));
    EXPECT_EQ(document.undoStack().count(), 1);

    // P keeps the terrain: a rectangle of deep water is a pond of water round it, then a shore.
    Main().setFocus();
    QTest::keyClick(&Main(), Qt::Key_P);
    EXPECT_TRUE(document.paintsTerrain());
    EXPECT_TRUE(EditorUi().terrainToolButton->isChecked());
    uitest::ClickAt(*EditorUi().palette, PalettePointOf(game::terrain_tiles::kDeepWater));
    uitest::PressAt(*MainUi().viewPanel, panelPointOfViewCell(10, 6));
    uitest::MoveTo(*MainUi().viewPanel, panelPointOfViewCell(11, 7));
    uitest::ReleaseAt(*MainUi().viewPanel, panelPointOfViewCell(11, 7));
    EXPECT_TRUE(game::SamePaint(cellAtView(10, 6), TerrainCellOf(game::terrain_tiles::kDeepWater, true)));
    // Deep water joins water and not grass, so two rings are needed. Around the rectangle from
    // (10, 6) to (11, 7), cell (9, 5) is water with a deep corner, and (8, 4), one further out, is
    // grass with a water corner. Cell (13, 9) is the outer ring's opposite corner.
    EXPECT_TRUE(game::SamePaint(cellAtView(9, 5), TerrainCellOf(game::kDeepInWater.forMask(game::kSE), true)));
    EXPECT_TRUE(game::SamePaint(cellAtView(8, 4), TerrainCellOf(game::kWaterOnGrass.forMask(game::kSE), false)));
    EXPECT_TRUE(game::SamePaint(cellAtView(13, 9), TerrainCellOf(game::kWaterOnGrass.forMask(game::kNW), false)));
    EXPECT_EQ(document.undoStack().count(), 2);
    // Cell (8, 4) lies in the outer ring, so one undo has to take back the rings together with the
    // rectangle.
    QTest::keyClick(&Main(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(game::SamePaint(cellAtView(8, 4), kDefaultCell)) << "the rectangle, undone whole";

    // In English the same tools say the same.
    ASSERT_TRUE(SetLanguage(Language::English));
    QCoreApplication::processEvents();  // the windows retranslate
    EXPECT_EQ(EditorUi().terrainToolButton->text(), QStringLiteral("Terrain"));
    EXPECT_EQ(EditorUi().terrainToolButton->toolTip(), QStringLiteral("Terrain brush (T)"));
    EXPECT_EQ(EditorUi().brushPreview->accessibleDescription(), QStringLiteral("deep water"));
    uitest::MoveTo(*EditorUi().palette, PalettePointOf(game::kWaterOnSand.forMask(game::kNE)));
    EXPECT_EQ(EditorUi().selectionFrame->accessibleDescription(), QStringLiteral("water on sand"));
    // The middle of tile (12, 9), which belongs to no terrain.
    uitest::MoveTo(*EditorUi().palette, QPoint(11 * 16 + 8, 8 * 16 + 8));
    EXPECT_EQ(EditorUi().palette->toolTip(), QStringLiteral("No terrain"));
    // The language is set for the whole program, and other tests compare texts in Chinese, so it
    // is put back here.
    ASSERT_TRUE(SetLanguage(Language::TraditionalChinese));
    QCoreApplication::processEvents();
    EXPECT_EQ(EditorUi().terrainToolButton->text(), QString::fromUtf8("地形"));
    EXPECT_EQ(EditorUi().brushPreview->accessibleDescription(), QString::fromUtf8("深水"));

    // B: the plain brush again, its tile and passability only.
    QTest::keyClick(&Main(), Qt::Key_B);
    EXPECT_FALSE(document.paintsTerrain());
    EXPECT_FALSE(EditorUi().terrainToolButton->isChecked());
    EXPECT_TRUE(Main().sceneMarks().pressCells.empty());
    uitest::ClickAt(*MainUi().viewPanel, panelPointOfViewCell(14, 2));
    // The tile is deep water as before, but the cell is walkable: the plain brush uses its own
    // passability, not the one that belongs to the terrain.
    EXPECT_TRUE(game::SamePaint(cellAtView(14, 2), TerrainCellOf(game::terrain_tiles::kDeepWater, false)));
    // With the terrain brush this diagonal neighbour would have got a shore; the plain brush
    // changes only the cell under the pointer.
    EXPECT_TRUE(game::SamePaint(cellAtView(13, 1), kDefaultCell));
}

TEST_F(MapEditor, TheTerrainBrushKeepsInsideASelectionDraggedOnTheView) {
    openEditorPanel();
    Main().setFocus();
    QTest::keyClick(&Main(), Qt::Key_R);  // the select tool: a row of three cells
    uitest::PressAt(*MainUi().viewPanel, panelPointOfViewCell(3, 3));
    uitest::MoveTo(*MainUi().viewPanel, panelPointOfViewCell(5, 3));
    uitest::ReleaseAt(*MainUi().viewPanel, panelPointOfViewCell(5, 3));
    // Cells 3 to 5 of row 3. If the selection were empty or larger, the checks on the cells around
    // it would mean something else.
    ASSERT_EQ(Main().game().document().selection().count(), 3);
    uitest::ClickAt(*EditorUi().palette, PalettePointOf(game::terrain_tiles::kWater));
    QTest::keyClick(&Main(), Qt::Key_T);
    uitest::ClickAt(*MainUi().viewPanel, panelPointOfViewCell(4, 3));
    EXPECT_TRUE(game::SamePaint(cellAtView(4, 3), TerrainCellOf(game::terrain_tiles::kWater, true)));
    // Inside the selection the shore is still laid: the water at (4, 3) touches this cell along
    // its two eastern corners.
    EXPECT_TRUE(game::SamePaint(cellAtView(3, 3), TerrainCellOf(game::kWaterOnGrass.forMask(game::kNE | game::kSE), true)));
    // These neighbours of the pond and of the row are outside the selection, so they stay blank
    // even where the terrain brush would otherwise put a shore.
    for (const QPoint p : {QPoint(3, 2), QPoint(4, 2), QPoint(5, 2), QPoint(4, 4), QPoint(2, 3), QPoint(6, 3)})
        EXPECT_TRUE(game::SamePaint(cellAtView(p.x(), p.y()), kDefaultCell)) << "outside the selection: " << p.x() << "," << p.y();
    // The fill with the terrain brush lays it on the whole selection.
    QTest::keyClick(&Main(), Qt::Key_F);
    // Changing to the fill keeps the terrain brush, as P does; only B goes back to plain tiles.
    EXPECT_TRUE(Main().game().document().paintsTerrain());
    uitest::ClickAt(*MainUi().viewPanel, panelPointOfViewCell(5, 3));
    // The two end cells were shore or blank before and are full water now, and cell (6, 3) beside
    // them still gets no shore.
    for (int c = 3; c <= 5; ++c) EXPECT_TRUE(game::SamePaint(cellAtView(c, 3), TerrainCellOf(game::terrain_tiles::kWater, true))) << c;
    EXPECT_TRUE(game::SamePaint(cellAtView(6, 3), kDefaultCell));
}
