// The editor's regions through the windows, as a map maker's hands and a screen reader meet them:
// Tiled's keys, a move by a drag on the view, a paste far away, selecting and placing by keyboard
// alone, the clipboard between games, the stamps kept for later games, and the selection's size
// said in both languages.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "UiTestSupport.h"
#include "app/StampKeeper.h"
#include "game/EditCode.h"
#include "game/Region.h"
#include "game/World.h"
#include "platform/DisplayServer.h"
#include "ui/Language.h"
#include "view/ViewPanel.h"

using namespace game;
using namespace uitest;

namespace {

// The fourth field is the object id, with -1 for no object, and the last is 1 where the cell is
// blocked. As clipboard text a cell becomes four numbers without the object id, so this one reads
// 0,2,2,1 and the sand below 0,3,3,0.
constexpr MapCell kWallCell{0, 2, 2, -1, 1};
constexpr MapCell kSandCell{0, 3, 3, -1, 0};

// Each test gets its own logged-in game with the editor open and both loop timers stopped. Input
// goes in as key and mouse events on the real widgets, and the results are read back from the
// document, the world's grid and the status label. Because nothing ticks by itself, a test that
// edits the grid directly calls game->frame() before it goes on to the windows.
class RegionsThroughTheWindows : public ::testing::Test {
protected:
    void SetUp() override {
        UI_REQUIRE_DISPLAY();
        start(std::make_unique<GameForms>());
    }
    // The language is set outside the game object, so it would outlast a test that switched to
    // English, while other tests compare Chinese text.
    void TearDown() override { ui::SetLanguage(ui::Language::TraditionalChinese); }

    // Takes ownership of the forms and points world into them. An ASSERT that fails inside logIn()
    // returns only from logIn(), so HasFatalFailure() is asked before anything relies on the
    // login.
    void start(std::unique_ptr<GameForms> forms) {
        game = std::move(forms);
        game->logIn();
        if (HasFatalFailure()) return;
        world = &game->world();
        // With both timers stopped, wandering characters cannot scroll the view between working
        // out a cell and clicking on it, and frames come when a test asks for them.
        Loop().wanderTimer().stop();
        Loop().frameTimer().stop();
        game->frame();
        OpenEditor(Main());
        ASSERT_TRUE(Main().editorShown());
        Main().setFocus();
        game->frame();
    }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&Main(), key, modifiers); }
    MapDocument& document() { return Main().game().document(); }
    // The visible text and the accessible name are checked separately because they differ: with
    // nothing selected the label is blank, yet the accessible name still says so in words.
    QString status() const { return EditorUi().selectionStatus->text(); }
    QString heard() const { return EditorUi().selectionStatus->accessibleName(); }
    // The view's cell (c, r) and its place on the view panel.
    GridPoint viewCell(int c, int r) const { return {world->viewX + c, world->viewY + r}; }
    // This is a place on the panel and does not depend on scrolling, whereas viewCell() adds the
    // view's present origin. With viewX at 10, column 3 of the view is map column 13. A map cell
    // needed after the view has moved must be worked out beforehand.
    static QPoint at(int c, int r) { return PanelPointOfViewCell(c, r); }

    std::unique_ptr<GameForms> game;
    // Borrowed from game, so it is valid only as long as that object lives.
    World* world = nullptr;
};

}  // namespace

TEST_F(RegionsThroughTheWindows, TheKeysSelectAndTheSizeIsSaidInBothLanguages) {
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(document().selection().count(), 160000);
    EXPECT_EQ(status(), QString::fromUtf8("400 × 400，共 160000 格"));
    EXPECT_EQ(heard(), QString::fromUtf8("選取範圍：400 × 400，共 160000 格")) << "what a screen reader hears";
    game->frame();
    EXPECT_TRUE(Main().sceneMarks().selection) << "outlined on the view";
    EXPECT_FALSE(EditorUi().overview->isVisible());
    press(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(document().selection().empty());
    EXPECT_EQ(status(), QString());
    EXPECT_EQ(heard(), QString::fromUtf8("沒有選取"));
    EXPECT_FALSE(Main().sceneMarks().selection);

    ASSERT_TRUE(ui::SetLanguage(ui::Language::English));
    // R and a drag on the view select the cells it covers.
    press(Qt::Key_R);
    EXPECT_EQ(document().tool(), Tool::Select);
    EXPECT_FALSE(EditorUi().toolButtons->checkedButton()) << "no painting tool's button says it is in use";
    PressAt(*MainUi().viewPanel, at(2, 2));
    MoveTo(*MainUi().viewPanel, at(13, 4));
    ReleaseAt(*MainUi().viewPanel, at(13, 4));
    // Both corners belong to the selection: columns 2 to 13 make 12 and rows 2 to 4 make 3, hence
    // the 36 cells announced below. The bounds are in map cells, not view cells.
    EXPECT_EQ(document().selection().bounds(), (CellRect{viewCell(2, 2).x, viewCell(2, 2).y, viewCell(13, 4).x, viewCell(13, 4).y}));
    EXPECT_EQ(status(), "12 × 3, 36 cells");
    EXPECT_EQ(heard(), "Selection: 12 × 3, 36 cells");
    // Escape selects nothing (it leaves full screen only once nothing is selected).
    press(Qt::Key_Escape);
    EXPECT_TRUE(document().selection().empty());
    EXPECT_EQ(heard(), "Nothing selected");
    // Letters typed into the chat box stay text.
    OpenChatBox(Main());
    // The key goes to the chat box itself. Escape has already emptied the selection, so a Ctrl+A
    // that reached the map would show up as 160000 selected cells.
    QTest::keyClick(MainUi().chatBox, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(document().selection().empty()) << "Ctrl+A selects the chat box's text there";
}

TEST_F(RegionsThroughTheWindows, TheOverviewDotsTheSelectedCells) {
    EditorUi().overviewButton->click();
    ASSERT_TRUE(EditorUi().overview->isVisible());
    document().selectRectangle({100, 100}, {109, 109}, SelectionMode::Replace);
    EditorUi().overview->refresh();
    const QImage shown = EditorUi().overview->grab().toImage();
    const QSize size = shown.size();
    const auto pixel = [&](int cellX, int cellY) {
        // Scales a map cell to a pixel of the grabbed picture, multiplying before dividing so that
        // integer division does not lose the fraction. The mask drops the alpha byte, leaving
        // plain RGB to compare.
        return shown.pixel(cellX * size.width() / kMapWidth, cellY * size.height() / kMapHeight) & 0xFFFFFF;
    };
    // Every other cell black or white by turns, the map between; nothing outside the selection.
    EXPECT_EQ(pixel(100, 100), 0x000000u);
    // The dots sit where x + y is even and alternate along those sums: 200 is black, 202 white and
    // 204 black. Cell (101, 100) has the odd sum 201 and shows the map.
    EXPECT_EQ(pixel(101, 101), 0xFFFFFFu);
    EXPECT_EQ(pixel(101, 103), 0x000000u);
    // Cell (120, 120) lies outside the selected 100 to 109 but has an even sum, so dots that
    // ignored the selection's edge would show here. The comparisons with it expect the same ground
    // colour at (101, 100) and (100, 100).
    const QRgb ground = pixel(120, 120);
    EXPECT_EQ(pixel(101, 100), ground) << "the map shows between the dots";
    EXPECT_NE(ground, 0x000000u);
    document().selectNone();
    EditorUi().overview->refresh();
    EXPECT_EQ(EditorUi().overview->grab().toImage().pixel(100 * size.width() / kMapWidth, 100 * size.height() / kMapHeight) & 0xFFFFFF,
              ground) << "gone with the selection";
}

TEST_F(RegionsThroughTheWindows, SThenFReplacesATileAcrossTheWorldInOneStep) {
    for (int x = 0; x < kMapWidth; x += 50) world->grid.edit(x, 7) = kWallCell;
    world->grid.edit(world->viewX + 3, world->viewY + 3) = kWallCell;
    game->frame();
    press(Qt::Key_S);
    ClickAt(*MainUi().viewPanel, at(3, 3));
    // Eight cells on row 7, at x = 0, 50 and so on up to 350, plus the clicked one. The count also
    // shows that no other cell on the map matches.
    EXPECT_EQ(document().selection().count(), 9);
    ClickAt(*EditorUi().palette, QPoint(40, 40));  // column 3, row 3: sand
    press(Qt::Key_F);
    for (int x = 0; x < kMapWidth; x += 50) EXPECT_TRUE(SamePaint(world->grid.at(x, 7), kSandCell)) << x;
    EXPECT_EQ(document().undoStack().count(), 1);
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(SamePaint(world->grid.at(350, 7), kWallCell)) << "one undo takes it all back";
}

TEST_F(RegionsThroughTheWindows, ADragInsideTheSelectionMovesItAndCtrlCopies) {
    world->grid.edit(viewCell(2, 2).x, viewCell(2, 2).y) = kWallCell;
    world->grid.edit(viewCell(3, 2).x, viewCell(3, 2).y) = kSandCell;
    game->frame();
    press(Qt::Key_R);
    PressAt(*MainUi().viewPanel, at(2, 2));
    MoveTo(*MainUi().viewPanel, at(3, 2));
    ReleaseAt(*MainUi().viewPanel, at(3, 2));
    ASSERT_EQ(document().selection().count(), 2);
    // This press lands on a selected cell, so the drag moves the cells instead of starting a new
    // rectangle. From (2, 2) to (6, 5) is 4 right and 3 down, which takes the sand from (3, 2) to
    // (7, 5).
    PressAt(*MainUi().viewPanel, at(2, 2));
    MoveTo(*MainUi().viewPanel, at(6, 5));
    ReleaseAt(*MainUi().viewPanel, at(6, 5));
    const auto cell = [&](int c, int r) { return world->grid.at(viewCell(c, r).x, viewCell(c, r).y); };
    EXPECT_TRUE(SamePaint(cell(6, 5), kWallCell)) << "moved with its passability";
    EXPECT_TRUE(SamePaint(cell(7, 5), kSandCell));
    EXPECT_TRUE(SamePaint(cell(2, 2), kDefaultCell)) << "the default ground left behind";
    // Ctrl and a drag copies.
    QTest::mousePress(MainUi().viewPanel, Qt::LeftButton, Qt::ControlModifier, at(6, 5));
    // QTest::mouseMove takes no modifiers, so Ctrl is given with the press and the release. The
    // drag starts at (6, 5) because the selection moved along with its cells.
    QTest::mouseMove(MainUi().viewPanel, at(6, 8));
    QTest::mouseRelease(MainUi().viewPanel, Qt::LeftButton, Qt::ControlModifier, at(6, 8));
    EXPECT_TRUE(SamePaint(cell(6, 5), kWallCell)) << "the copy leaves the cells";
    EXPECT_TRUE(SamePaint(cell(6, 8), kWallCell));
    // One step for the move and one for the copy; selecting adds none.
    EXPECT_EQ(document().undoStack().count(), 2);
}

TEST_F(RegionsThroughTheWindows, CopyGoToAndPasteFarAwayByKeyboardAlone) {
    const GridPoint wall = viewCell(4, 4);
    world->grid.edit(wall.x, wall.y) = kWallCell;
    world->grid.edit(viewCell(5, 4).x, viewCell(5, 4).y) = kSandCell;
    game->frame();
    ASSERT_TRUE(Main().game().play().putPlayerAt(viewCell(4, 4)));
    // Shift and a walk select from the player's cell as the player walks.
    press(Qt::Key_Right, Qt::ShiftModifier);
    // The walk needs several frames, and the limit of 20 turns a walk that never arrives into a
    // failed assertion instead of an endless loop.
    for (int i = 0; i < 20 && world->characters[kPlayer].cellX != viewCell(5, 4).x; ++i) game->frame(100);
    ASSERT_EQ(world->characters[kPlayer].cellX, viewCell(5, 4).x) << "Shift and an arrow walk";
    ASSERT_TRUE(game->runUntil([&] { return document().selection().count() == 2; }, 1000)) << "the selection follows the walk";
    press(Qt::Key_C, Qt::ControlModifier);
    // (A headless Weston has no seat, so no clipboard: there the copy is pasted from the game itself.)
    if (!platform::OnWayland()) {
        // Two cells of four numbers on one line, since the selection is a single row, ended by a
        // newline.
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "0,2,2,1,0,3,3,0\n") << "the map file's own groups";
    }
    // Far away (the go-to dialog's place), the paint-here key places the copied region.
    ASSERT_TRUE(Main().game().play().putPlayerAt({390, 395}));
    game->frame();
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(document().tool(), Tool::Stamp);
    // The region's top left cell lands on the player's cell, so the wall goes to (390, 395) and
    // the sand to its right.
    press(Qt::Key_Insert);
    EXPECT_TRUE(SamePaint(world->grid.at(390, 395), kWallCell));
    EXPECT_TRUE(SamePaint(world->grid.at(391, 395), kSandCell));
    EXPECT_EQ(document().undoStack().count(), 1);
    // Delete and Ctrl+X leave the default ground, one step each.
    press(Qt::Key_Delete);
    EXPECT_TRUE(SamePaint(world->grid.at(wall.x, wall.y), kDefaultCell)) << "the selection where it was";
    EXPECT_TRUE(SamePaint(world->grid.at(390, 395), kWallCell)) << "the pasted copy stays";
    // The paste and the delete; neither the copying nor the walking counts as a step.
    EXPECT_EQ(document().undoStack().count(), 2);
}

TEST_F(RegionsThroughTheWindows, ARightDragCapturesAndCtrlXCuts) {
    const GridPoint wall = viewCell(2, 3);
    world->grid.edit(wall.x, wall.y) = kWallCell;
    game->frame();
    PressAt(*MainUi().viewPanel, at(2, 3), Qt::RightButton);
    MoveTo(*MainUi().viewPanel, at(4, 4));
    ReleaseAt(*MainUi().viewPanel, at(4, 4), Qt::RightButton);
    ASSERT_TRUE(document().regionBrush()) << "the rectangle under the drag is the brush";
    // Columns 2 to 4 and rows 3 to 4, both ends included. The wall was under the first corner, so
    // it is cell (0, 0) of the brush and lands exactly where the brush is pressed.
    EXPECT_EQ(document().regionBrush()->width, 3);
    EXPECT_EQ(document().regionBrush()->height, 2);
    EXPECT_EQ(document().tool(), Tool::Stamp);
    ClickAt(*MainUi().viewPanel, at(8, 8));
    EXPECT_TRUE(SamePaint(world->grid.at(viewCell(8, 8).x, viewCell(8, 8).y), kWallCell)) << "a press places it";
    // A right press alone still picks.
    ClickAt(*MainUi().viewPanel, at(2, 3), Qt::RightButton);
    // A right press without a drag replaces the region with a single cell's paint, here the
    // impassable wall.
    EXPECT_FALSE(document().regionBrush());
    EXPECT_TRUE(!document().brush().passable);
    // Ctrl+X: the copy in the brush, the default ground left.
    press(Qt::Key_R);
    PressAt(*MainUi().viewPanel, at(2, 3));
    MoveTo(*MainUi().viewPanel, at(3, 3));
    ReleaseAt(*MainUi().viewPanel, at(3, 3));
    press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(SamePaint(world->grid.at(wall.x, wall.y), kDefaultCell));
    ASSERT_TRUE(document().regionBrush());
    EXPECT_TRUE(SamePaint(document().regionBrush()->at(0, 0), kWallCell));
    EXPECT_EQ(document().undoStack().count(), 2) << "the placing and the cut";
}

TEST_F(RegionsThroughTheWindows, TextFromAnotherGameIsPastedAndOtherTextIsRefused) {
    if (platform::OnWayland()) GTEST_SKIP() << "a headless Weston has no seat, so no clipboard: checked on X11";
    // Each line is a row of the region, so two lines of one cell give a brush one wide and two
    // high.
    QGuiApplication::clipboard()->setText("0,2,2,1\n0,2,2,1\n");
    press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(document().regionBrush());
    EXPECT_EQ(document().regionBrush()->height, 2);
    EXPECT_TRUE(game->messages.texts.empty());
    QGuiApplication::clipboard()->setText("a shopping list,\n3 eggs");
    press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(game->messages.texts.size(), 1u);
    EXPECT_NE(game->messages.texts[0].find("剪貼簿"), std::string::npos) << game->messages.texts[0];
    // The height is still that of the first paste, so refused text leaves the earlier brush in
    // place.
    EXPECT_EQ(document().regionBrush()->height, 2) << "nothing of it taken";
}

TEST_F(RegionsThroughTheWindows, StampsAreKeptForTheNextGame) {
    world->grid.edit(viewCell(1, 1).x, viewCell(1, 1).y) = kWallCell;
    game->frame();
    press(Qt::Key_R);
    ClickAt(*MainUi().viewPanel, at(1, 1));  // a click selects nothing
    PressAt(*MainUi().viewPanel, at(1, 1));
    MoveTo(*MainUi().viewPanel, at(2, 1));
    ReleaseAt(*MainUi().viewPanel, at(2, 1));
    // Ctrl and a digit keeps the selection as a stamp, and the digit alone takes it up as the
    // brush. Escape in between empties the selection, so the brush can come only from the stamp.
    press(Qt::Key_3, Qt::ControlModifier);
    press(Qt::Key_Escape);
    press(Qt::Key_3);
    ASSERT_TRUE(document().regionBrush());
    EXPECT_EQ(document().regionBrush()->width, 2);
    ASSERT_TRUE(game->session.stampKeeper());
    // The keeper has to finish before the file is read, or the text might not hold the new stamp
    // yet.
    game->session.stampKeeper()->finish();
    std::ifstream file(app::StampKeeper::defaultPath());
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::optional<Stamps> kept = ParseStampsText(text);
    ASSERT_TRUE(kept) << text;
    // Stamps are indexed from zero, so key 3 is entry 2.
    ASSERT_TRUE((*kept)[2]);
    EXPECT_TRUE(SamePaint((*kept)[2]->at(0, 0), kWallCell));
}

TEST(RegionsStampsFile, ABrokenStampsFileIsSaidOnceAndSetAside) {
    UI_REQUIRE_DISPLAY();
    // The damaged file must be in place before the game looks for its stamps, which is why it is
    // written in the Before callback and not after construction.
    GameForms game(GameForms::Before{[](GameForms&) {
        const std::filesystem::path path = app::StampKeeper::defaultPath();
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement. The stamp announces 2 by 1 cells, but the numbers of only one follow.
        std::ofstream(path) << "tinybramble-stamps 1\nstamp 1 2 1\n0,1,1,0\n";  // cut short
    }});
    ASSERT_TRUE(game.created);
    game.logIn();
    ASSERT_EQ(game.messages.texts.size(), 1u);
    EXPECT_NE(game.messages.texts[0].find("stamps.txt"), std::string::npos) << game.messages.texts[0];
    EXPECT_TRUE(std::filesystem::exists(app::StampKeeper::defaultPath() + ".broken-1")) << "kept for its owner";
    // No part of a damaged file is used: every stamp is empty, even the one whose first cell could
    // be read.
    for (const Stamps::value_type& stamp : game.game().document().stamps()) EXPECT_FALSE(stamp);
}
