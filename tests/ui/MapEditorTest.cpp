// The map editor: access code, logo, palette, painting through the view, saving.
#include <sys/resource.h>

#include <QTest>
#include <QTimer>
#include <csignal>

#include "UiTestSupport.h"
#include "game/Actions.h"
#include "game/MapFile.h"
#include "game/MyOnlineRPG.h"
#include "platform/Big5.h"
#include "ui/FormControls.h"
#include "ui/MapEditor.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "view/MyOpenGLPanel.h"
#include "view/Picking.h"

using uitest::GameForms;

namespace {

bool SameCell(const MapCell& a, const MapCell& b) {
    return a.tileSheet == b.tileSheet && a.tileCol == b.tileCol && a.tileRow == b.tileRow && a.objectId == b.objectId &&
           a.blocked == b.blocked;
}

class MapEditor : public ::testing::Test {
protected:
    void SetUp() override {
        UI_REQUIRE_DISPLAY();
        game = std::make_unique<GameForms>();
        game->LogIn();
        if (HasFatalFailure()) return;
        world = &game->World();
        // Stop the game's own timers: the tests render frames themselves, so nothing moves
        // the view origin under them.
        Form1->Timer1->stop();
        Form1->Timer2->stop();
        game->Frame();
        game->Frame();
    }

    void EnterEditMode() { Form1->Edit1->setText(QString::fromStdString(platform::Big5ToUtf8(EditCode()))); }

    void OpenEditorPanel() {
        EnterEditMode();
        uitest::ClickAt(*Form1->Image3, QPoint(25, 25));
        ASSERT_EQ(Form1->width(), TForm1::kWideClientWidth);
    }

    static QPoint PanelPointOfViewCell(int c, int r) { return uitest::PanelPointOfViewCell(c, r); }

    MapCell& CellAtView(int c, int r) { return world->grid[world->viewX + c][world->viewY + r]; }

    std::unique_ptr<GameForms> game;
    MyOnlineRPG* world = nullptr;
};

}  // namespace

// --- Access code ---

TEST(EditCodeSetting, DefaultsToMapforgeAndTakesTheEnvironmentValue) {
    const struct {
        const char* setting;
        std::string expected;
    } cases[] = {
        {nullptr, "mapforge"},
        {"", "mapforge"},                       // an empty code would open the editor on an empty box
        {"s3cret", "s3cret"},                   // letter case and digits as given
        {"地圖", uitest::Big5("地圖")},         // compared as Big5 bytes, like the chat box's text
        {"snow\xE2\x98\x83", "mapforge"},       // a character Big5 cannot hold could never be typed
    };
    for (const auto& c : cases) EXPECT_EQ(EditCodeFrom(c.setting), c.expected) << (c.setting ? c.setting : "(unset)");
}

TEST_F(MapEditor, EditModeFollowsTheChatBoxTextByteForByte) {
    EXPECT_FALSE(Form1->IsEditMode());
    EnterEditMode();
    EXPECT_TRUE(Form1->IsEditMode());
    Form1->Edit1->setText(Form1->Edit1->text().toUpper());
    EXPECT_FALSE(Form1->IsEditMode()) << "letter case counts";
    Form1->Edit1->setText(Form1->Edit1->text().toLower() + " ");
    EXPECT_FALSE(Form1->IsEditMode());
}

// --- Logo ---

TEST_F(MapEditor, LogoShowsTheCreditInPlayModeAndTogglesTheWidthsInEditMode) {
    uitest::ClickAt(*Form1->Image3, QPoint(25, 25));
    EXPECT_EQ(game->messages.texts, std::vector<std::string>{"Vestry大學 Quillon 設計"});
    EXPECT_EQ(ui::OuterWidth(*Form1), 581);

    EnterEditMode();
    const int widths[] = {988, 581, 988};
    for (int expected : widths) {
        uitest::ClickAt(*Form1->Image3, QPoint(25, 25));
        EXPECT_EQ(ui::OuterWidth(*Form1), expected);
        EXPECT_EQ(Form1->height(), 488);
    }
    EXPECT_EQ(game->messages.texts.size(), 1u) << "no message in edit mode";

    // Leaving edit mode does not close the panel; the logo then shows the credit again.
    Form1->Edit1->setText(QStringLiteral("hello"));
    uitest::ClickAt(*Form1->Image3, QPoint(25, 25));
    EXPECT_EQ(ui::OuterWidth(*Form1), 988);
    EXPECT_EQ(game->messages.texts.size(), 2u);
}

// --- Palette ---

TEST_F(MapEditor, PaletteClickSelectsTheCellUnderThePointer) {
    OpenEditorPanel();
    const struct {
        QPoint at;
        int col, row;
    } cases[] = {{{0, 16}, 1, 2}, {{15, 31}, 1, 2}, {{275, 100}, 18, 7}, {{280, 273}, 18, 18}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x() << "," << c.at.y());
        // The pointer moves there first, so the frame lies under it and selects on the release.
        uitest::ClickAt(*Form1->Image2, c.at);
        EXPECT_EQ(Form1->Shape1->geometry().topLeft(), QPoint(605 + c.at.x() / 16 * 16, 55 + c.at.y() / 16 * 16));
        EXPECT_EQ(Form1->brushCol, c.col);
        EXPECT_EQ(Form1->brushRow, c.row);
        const QImage preview = Form1->Image1->pixmap().toImage();
        ASSERT_EQ(preview.size(), QSize(16, 16));
        EXPECT_EQ(preview.pixel(8, 8) & 0xFFFFFF, uitest::TerrainColor(c.col, c.row) & 0xFFFFFF);
    }
}

TEST_F(MapEditor, PressOnThePaletteOutsideTheFrameSelectsAtOnce) {
    OpenEditorPanel();
    QTest::mousePress(Form1->Image2, Qt::RightButton, {}, QPoint(40, 70));  // any button
    EXPECT_EQ(Form1->brushCol, 3);
    EXPECT_EQ(Form1->brushRow, 5);
    QTest::mouseRelease(Form1->Image2, Qt::RightButton, {}, QPoint(40, 70));
}

TEST_F(MapEditor, SelectionFrameFollowsThePointerAndSelectsOnRelease) {
    OpenEditorPanel();
    uitest::MoveTo(*Form1->Image2, QPoint(37, 50));
    EXPECT_EQ(Form1->Shape1->geometry(), QRect(605 + 32, 55 + 48, 16, 16));
    // A click at the same place lands on the frame: nothing on the press, the selection on the release.
    uitest::PressAt(*Form1->Image2, QPoint(37, 50));
    EXPECT_EQ(Form1->brushCol, 0);
    uitest::ReleaseAt(*Form1->Image2, QPoint(37, 50));
    EXPECT_EQ(Form1->brushCol, 3);
    EXPECT_EQ(Form1->brushRow, 4);
}

TEST_F(MapEditor, ReleaseOnTheFrameBeforeAnyMoveSelectsFromTheTranslatedPoint) {
    OpenEditorPanel();
    ASSERT_EQ(Form1->Shape1->geometry(), QRect(775, 8, 41, 33));
    uitest::ClickAt(*Form1->Shape1, QPoint(5, 5));  // palette point (175, -42)
    EXPECT_EQ(Form1->brushCol, 11);
    EXPECT_EQ(Form1->brushRow, -1);

    // Painting writes the low 8 bits.
    Form1->GLPanel_MouseDown(Qt::LeftButton, PanelPointOfViewCell(4, 4).x(), PanelPointOfViewCell(4, 4).y());
    Form1->GLPanel_MouseUp(Qt::LeftButton, 0, 0);
    EXPECT_EQ(CellAtView(4, 4).tileCol, 11);
    EXPECT_EQ(CellAtView(4, 4).tileRow, 255);
}

// --- Painting ---

TEST_F(MapEditor, PressAndDragOnTheViewPaintTheCellsUnderThePointer) {
    OpenEditorPanel();
    uitest::ClickAt(*Form1->Image2, QPoint(40, 20));  // column 3, row 2
    const MapCell before = CellAtView(2, 3);

    uitest::PressAt(*Form1->panel, PanelPointOfViewCell(2, 3));
    EXPECT_TRUE(Form1->painting);
    const MapCell& pressed = CellAtView(2, 3);
    EXPECT_EQ(pressed.tileSheet, 0);
    EXPECT_EQ(pressed.tileCol, 3);
    EXPECT_EQ(pressed.tileRow, 2);
    EXPECT_EQ(pressed.blocked, 0);
    EXPECT_EQ(pressed.objectId, before.objectId) << "the cell's object stays";

    for (int c = 3; c <= 5; ++c) uitest::MoveTo(*Form1->panel, PanelPointOfViewCell(c, 3));
    uitest::ReleaseAt(*Form1->panel, PanelPointOfViewCell(5, 3));
    EXPECT_FALSE(Form1->painting);
    for (int c = 3; c <= 5; ++c) EXPECT_EQ(CellAtView(c, 3).tileCol, 3) << c;

    // After the release a move paints nothing.
    const MapCell untouched = CellAtView(7, 3);
    uitest::MoveTo(*Form1->panel, PanelPointOfViewCell(7, 3));
    EXPECT_TRUE(SameCell(CellAtView(7, 3), untouched));
}

TEST_F(MapEditor, PaintingBeforeAnyPaletteClickWritesSheetZeroColumnZeroRowZero) {
    EnterEditMode();
    uitest::ClickAt(*Form1->panel, PanelPointOfViewCell(6, 6));
    const MapCell& cell = CellAtView(6, 6);
    EXPECT_EQ(cell.tileSheet, 0);
    EXPECT_EQ(cell.tileCol, 0);
    EXPECT_EQ(cell.tileRow, 0);
    EXPECT_EQ(cell.blocked, 0);
}

TEST_F(MapEditor, ModeButtonSwitchesPassabilityForCellsPaintedAfterwards) {
    EnterEditMode();
    uitest::ClickAt(*Form1->panel, PanelPointOfViewCell(1, 5));
    Form1->SpeedButton6Click();
    EXPECT_EQ(Form1->SpeedButton6->text(), QString::fromUtf8("無法通過"));
    uitest::ClickAt(*Form1->panel, PanelPointOfViewCell(2, 5));
    EXPECT_EQ(CellAtView(1, 5).blocked, 0);
    EXPECT_EQ(CellAtView(2, 5).blocked, 1);
    Form1->SpeedButton6Click();
    EXPECT_EQ(Form1->SpeedButton6->text(), QString::fromUtf8("可通過"));
    EXPECT_TRUE(Form1->paintPassable);
}

TEST_F(MapEditor, RightPressPaintsNothingButClosesTheChatBox) {
    uitest::OpenChatBox(*Form1);
    EnterEditMode();  // the box is open and Enter not pressed: edit mode already holds
    const MapCell before = CellAtView(3, 3);
    uitest::PressAt(*Form1->panel, PanelPointOfViewCell(3, 3), Qt::RightButton);
    EXPECT_FALSE(Form1->painting);
    EXPECT_TRUE(SameCell(CellAtView(3, 3), before));
    EXPECT_FALSE(Form1->Edit1->isVisible());
    uitest::ReleaseAt(*Form1->panel, PanelPointOfViewCell(3, 3), Qt::RightButton);

    // A left press paints and closes the open box too.
    uitest::OpenChatBox(*Form1);
    uitest::ClickAt(*Form1->panel, PanelPointOfViewCell(3, 3));
    EXPECT_EQ(CellAtView(3, 3).tileCol, 0);
    EXPECT_FALSE(Form1->Edit1->isVisible());
}

TEST_F(MapEditor, PlayModePressOnTheViewDoesNothing) {
    const MapCell before = CellAtView(3, 3);
    uitest::ClickAt(*Form1->panel, PanelPointOfViewCell(3, 3));
    EXPECT_TRUE(SameCell(CellAtView(3, 3), before));
    EXPECT_FALSE(Form1->painting);
}

TEST_F(MapEditor, PressOffTheMapStartsADragThatPaintsOnceOnTheMap) {
    EnterEditMode();
    uitest::PressAt(*Form1->panel, QPoint(200, 5));  // the black band above the square
    EXPECT_TRUE(Form1->painting);
    uitest::MoveTo(*Form1->panel, PanelPointOfViewCell(8, 2));
    EXPECT_EQ(CellAtView(8, 2).tileCol, 0);
    // Leaving edit mode in the middle of a drag stops the painting of moves.
    Form1->Edit1->setText(QStringLiteral("x"));
    const MapCell before = CellAtView(9, 2);
    uitest::MoveTo(*Form1->panel, PanelPointOfViewCell(9, 2));
    EXPECT_TRUE(SameCell(CellAtView(9, 2), before));
    uitest::ReleaseAt(*Form1->panel, PanelPointOfViewCell(9, 2));
    EXPECT_FALSE(Form1->painting);
}

// --- Saving ---

TEST_F(MapEditor, SaveButtonWritesTheMapFileWithItsMessage) {
    OpenEditorPanel();
    world->grid[17][23] = MapCell{0, 5, 6, -1, 1};
    uitest::ClickAt(*Form1->SpeedButton1, QPoint(40, 16));
    EXPECT_EQ(game->messages.texts, std::vector<std::string>{"儲存檔案完成!"});

    platform::Bitmap scene(512, 512);
    auto reread = std::make_unique<MyOnlineRPG>(&scene);
    ReadMapFile(*reread);
    EXPECT_EQ(reread->grid[17][23].tileCol, 5);
    EXPECT_EQ(reread->grid[17][23].tileRow, 6);
    EXPECT_EQ(reread->grid[17][23].blocked, 1);
}

TEST_F(MapEditor, FailedSaveReportsItAndKeepsTheOldFile) {
    OpenEditorPanel();
    const std::string old = "0,2,2,0\n";
    testsupport::WriteFileBytes("map/mapdata.map", old);
    // A file-size limit makes the write fail part-way, like a full disk, even for root.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 50000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    Form1->SpeedButton1Click();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(game->messages.texts, std::vector<std::string>{"檔案無法寫入!"});
    EXPECT_EQ(testsupport::ReadFileBytes("map/mapdata.map"), old);
}

// --- The other editor buttons ---

TEST_F(MapEditor, DrawOnTopButtonDoesNothing) {
    OpenEditorPanel();
    Form1->Image2MouseDown(Qt::LeftButton, 20, 20);
    const MapCell before = CellAtView(2, 2);
    uitest::ClickAt(*Form1->SpeedButton7, QPoint(40, 16));
    EXPECT_TRUE(game->messages.texts.empty());
    EXPECT_TRUE(SameCell(CellAtView(2, 2), before));
    EXPECT_EQ(Form1->brushCol, 2);
    EXPECT_TRUE(Form1->paintPassable);
    EXPECT_EQ(Form1->SpeedButton7->text(), QString::fromUtf8("繪在最上層"));
}

TEST_F(MapEditor, HiddenButtonsKeepTheirHandlers) {
    MyCharacter& player = world->characters[kPlayer];
    Form1->Button2Click();
    Form1->Button2Click();  // queues whatever is queued already
    EXPECT_EQ(ActionCount(player), 2u);
    while (!player.actions.empty()) player.actions.pop();

    Form1->SpeedButton2Click();
    EXPECT_FLOAT_EQ(Form1->panel->tiltAngle, -20.0f);

    Form1->SpeedButton3Click();
    EXPECT_EQ(player.routeTargetX, 4);
    EXPECT_EQ(player.routeTargetY, 2);
}
