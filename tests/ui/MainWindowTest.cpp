// The main window: its construction, the chat entry, key preview and the exit controls.
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "UiTestSupport.h"
#include "game/Actions.h"
#include "game/MyOnlineRPG.h"
#include "platform/Big5.h"
#include "ui/FormControls.h"
#include "ui/MapEditor.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit5.h"
#include "view/MyOpenGLPanel.h"

using uitest::Big5;
using uitest::GameForms;

namespace {

std::string SaysLine(const char* name, const char* text) { return Big5(name) + Big5(" 說: ") + Big5(text); }

}  // namespace

// --- Construction (no display needed: the window stays hidden) ---

TEST(MainWindowConstruction, BuildsTheGameInOrderAndEndsNarrow) {
    // The map file sets cell (8, 8) and (3, 0); the start objects are put on top of the file.
    std::string map = "0,1,1,0,0,1,1,0,0,1,1,0,0,9,9,1\n";
    for (int row = 1; row <= 7; ++row) map += ",0,1,1,0\n";
    for (int x = 0; x < 8; ++x) map += ",0,1,1,0";
    map += ",0,3,4,1\n\n";
    GameForms game(true, map);
    ASSERT_TRUE(game.created);
    MyOnlineRPG& world = game.World();

    EXPECT_EQ(Form1->width(), 575);
    EXPECT_EQ(ui::OuterWidth(*Form1), 581);
    EXPECT_EQ(Form1->height(), 488);
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_FALSE(Form1->Timer1->isActive());
    EXPECT_FALSE(Form1->Timer2->isActive());

    // The world draws into the panel's bitmap; the player stands at (0, 0) with its first set-up.
    EXPECT_EQ(world.sceneBitmap, Form1->panel->GetSceneBitmap());
    const MyCharacter& player = world.characters[kPlayer];
    EXPECT_EQ(player.cellX, 0);
    EXPECT_EQ(player.cellY, 0);
    EXPECT_EQ(player.anims[2].frameDelay, 80);
    EXPECT_EQ(player.clampToMap, 1);
    for (int i = 21; i <= 29; ++i) EXPECT_EQ(world.characters[i].active, 1) << i;
    EXPECT_EQ(world.characters[20].active, 0);

    // Map read after the characters, start objects after the map.
    EXPECT_EQ(world.grid[3][0].tileCol, 9);
    EXPECT_EQ(world.grid[3][0].blocked, 1);
    EXPECT_EQ(world.grid[8][8].tileCol, 3);
    EXPECT_EQ(world.grid[8][8].tileRow, 4);
    EXPECT_EQ(world.grid[8][8].blocked, 1);
    EXPECT_EQ(world.grid[8][8].objectId, 0);
    EXPECT_EQ(world.objects[1].active, 1);

    EXPECT_EQ(Form1->brushSheet, 0);
    EXPECT_EQ(Form1->brushCol, 0);
    EXPECT_EQ(Form1->brushRow, 0);
    EXPECT_TRUE(Form1->paintPassable);
    EXPECT_FALSE(Form1->painting);
}

TEST(MainWindowConstruction, PaletteShowsTheTerrainSheetFromItsTopLeft) {
    GameForms game;
    ASSERT_TRUE(game.created);
    const QImage palette = Form1->Image2->pixmap().toImage();
    ASSERT_EQ(palette.size(), QSize(281, 274));
    const struct {
        int x, y, col, row;
    } samples[] = {{0, 0, 1, 1}, {15, 31, 1, 2}, {16, 16, 2, 2}, {280, 273, 18, 18}};
    for (const auto& s : samples)
        EXPECT_EQ(palette.pixel(s.x, s.y) & 0xFFFFFF, uitest::TerrainColor(s.col, s.row) & 0xFFFFFF) << s.x << "," << s.y;
}

TEST(MainWindowConstruction, ControlsOfTheTablesArePlacedAndTheHiddenOnesHidden) {
    GameForms game;
    ASSERT_TRUE(game.created);
    const struct {
        QWidget* control;
        QRect geometry;
        bool hidden;
    } controls[] = {
        {Form1->Image3, {1, 0, 50, 49}, false},          {Form1->ToolBar1, {1, 55, 496, 42}, false},
        {Form1->SpeedButton8, {34, 102, 337, 25}, false}, {Form1->Edit1, {50, 103, 305, 24}, true},
        {Form1->panel, {5, 140, 512, 512}, false},       {Form1->Image2, {605, 55, 281, 274}, false},
        {Form1->Shape1, {775, 8, 41, 33}, false},         {Form1->SpeedButton1, {654, 412, 97, 32}, false},
        {Form1->SpeedButton2, {879, 312, 97, 57}, true},  {Form1->SpeedButton3, {686, 119, 97, 25}, true},
        {Form1->SpeedButton4, {789, 119, 97, 25}, true},  {Form1->SpeedButton5, {879, 412, 98, 43}, true},
        {Form1->Button2, {911, 150, 33, 41}, true},
    };
    for (const auto& c : controls) {
        EXPECT_EQ(c.control->geometry(), c.geometry) << c.control->metaObject()->className();
        EXPECT_EQ(c.control->isHidden(), c.hidden) << c.control->metaObject()->className();
    }
    EXPECT_EQ(Form1->windowTitle(), QString::fromUtf8("MyBrambleProject - [單機版]"));
    EXPECT_EQ(Form1->palette().color(QPalette::Window), QColor(166, 202, 240));
    EXPECT_EQ(Form1->SpeedButton8->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(Form1->ToolButton5->text(), QString::fromUtf8("離開遊戲"));
    EXPECT_EQ(Form1->ToolButton6->text(), QString::fromUtf8("關於作者"));
}

TEST(MainWindowConstruction, MissingFormPicturesLeaveEmptyPictures) {
    GameForms game;  // only the four sheets are there
    ASSERT_TRUE(game.created);
    EXPECT_TRUE(Form1->Image3->pixmap().isNull());
    EXPECT_TRUE(Form1->Image4->pixmap().isNull());
    EXPECT_EQ(Form1->Image4->geometry(), QRect(384, 8, 57, 31));
    EXPECT_TRUE(game.messages.texts.empty());
}

// --- Chat ---

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        UI_REQUIRE_DISPLAY();
        game = std::make_unique<GameForms>();
        game->LogIn(QStringLiteral("Ann"));
        if (HasFatalFailure()) return;
        world = &game->World();
    }
    std::unique_ptr<GameForms> game;
    MyOnlineRPG* world = nullptr;
};

TEST_F(MainWindow, ChatButtonOpensTheBoxAndEnterSendsTheLine) {
    uitest::OpenChatBox(*Form1);
    EXPECT_TRUE(Form1->Edit1->isVisible());
    EXPECT_FALSE(Form1->SpeedButton8->isVisible());
    EXPECT_EQ(Form1->focusWidget(), Form1->Edit1);

    uitest::TypeText(*Form1->Edit1, QStringLiteral("hi there"));
    QTest::keyClick(Form1->Edit1, Qt::Key_Return);
    ASSERT_EQ(world->chatLog.size(), 1u);
    EXPECT_EQ(world->chatLog[0], SaysLine("Ann", "hi there"));
    EXPECT_FALSE(Form1->Edit1->isVisible());
    EXPECT_TRUE(Form1->SpeedButton8->isVisible());
    EXPECT_EQ(Form1->focusWidget(), Form1);
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("hi there")) << "sending keeps the text";

    // Opening again selects the old text whole; Enter at once sends the same line again.
    uitest::OpenChatBox(*Form1);
    EXPECT_EQ(Form1->Edit1->selectedText(), QStringLiteral("hi there"));
    QTest::keyClick(Form1->Edit1, Qt::Key_Enter);
    ASSERT_EQ(world->chatLog.size(), 2u);
    EXPECT_EQ(world->chatLog[1], world->chatLog[0]);

    // Typing replaces the selected text; an empty box still makes a line.
    uitest::OpenChatBox(*Form1);
    QTest::keyClick(Form1->Edit1, Qt::Key_Backspace);
    QTest::keyClick(Form1->Edit1, Qt::Key_Return);
    ASSERT_EQ(world->chatLog.size(), 3u);
    EXPECT_EQ(world->chatLog[2], SaysLine("Ann", ""));
}

TEST_F(MainWindow, ChatBoxHoldsAtMostFortyBig5Bytes) {
    uitest::OpenChatBox(*Form1);
    uitest::TypeText(*Form1->Edit1, QString(45, QChar('x')));
    EXPECT_EQ(Form1->ChatText(), std::string(40, 'x'));

    Form1->Edit1->clear();
    uitest::TypeText(*Form1->Edit1, QString::fromUtf8("一二三四五六七八九十一二三四五六七八九十多"));
    EXPECT_EQ(Form1->ChatText(), Big5("一二三四五六七八九十一二三四五六七八九十"));

    // 39 bytes leave room for a letter but not for a Chinese character.
    Form1->Edit1->setText(QString(39, QChar('y')));
    uitest::TypeText(*Form1->Edit1, QString::fromUtf8("中"));
    EXPECT_EQ(Form1->ChatText().size(), 39u);
    QTest::keyClick(Form1->Edit1, Qt::Key_Z);
    EXPECT_EQ(Form1->ChatText(), std::string(39, 'y') + "z");
}

TEST_F(MainWindow, TheAccessCodeIsNeverAddedToTheChatLog) {
    uitest::OpenChatBox(*Form1);
    Form1->Edit1->setText(QString::fromStdString(platform::Big5ToUtf8(EditCode())));
    QTest::keyClick(Form1->Edit1, Qt::Key_Return);
    EXPECT_TRUE(world->chatLog.empty());
    EXPECT_FALSE(Form1->Edit1->isVisible()) << "everything else about sending stays";
    EXPECT_TRUE(Form1->IsEditMode()) << "the text stays, so edit mode stays on";
}

TEST_F(MainWindow, ReleaseOverTheBackgroundClosesTheChatBoxButNotOverAControl) {
    uitest::OpenChatBox(*Form1);
    uitest::TypeText(*Form1->Edit1, QStringLiteral("keep"));
    uitest::ClickAt(*Form1->Label2, QPoint(5, 5));  // a label is a control
    EXPECT_TRUE(Form1->Edit1->isVisible());
    uitest::ClickAt(*Form1->ToolBar1, QPoint(300, 20));  // so is the tool bar's empty part
    EXPECT_TRUE(Form1->Edit1->isVisible());
    uitest::ClickAt(*Form1->panel, QPoint(200, 100));  // in play mode a press on the view leaves it open
    EXPECT_TRUE(Form1->Edit1->isVisible());

    uitest::ClickAt(*Form1, QPoint(450, 120), Qt::MiddleButton);
    EXPECT_FALSE(Form1->Edit1->isVisible());
    EXPECT_TRUE(Form1->SpeedButton8->isVisible());
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("keep"));
    EXPECT_EQ(Form1->focusWidget(), Form1);
    EXPECT_TRUE(world->chatLog.empty());
}

// A left press holds the mouse for the chat button; the release of any other button goes to
// whatever lies under the pointer once the chat box has replaced the button.
TEST_F(MainWindow, ReleaseAfterPressingTheChatButtonDependsOnTheButton) {
    const struct {
        Qt::MouseButton button;
        QPoint releaseAt;  // in the window
        bool staysOpen;
    } cases[] = {
        {Qt::LeftButton, {40, 110}, true},    // the strip of the chat button the box does not cover
        {Qt::RightButton, {200, 110}, true},  // over the chat box
        {Qt::RightButton, {40, 110}, false},  // the strip: the window's background by then
        {Qt::RightButton, {450, 20}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << " released at " << c.releaseAt.x() << "," << c.releaseAt.y());
        Form1->CloseChatBox();
        uitest::PressAt(*Form1->SpeedButton8, QPoint(100, 12), c.button);
        EXPECT_TRUE(Form1->Edit1->isVisible());
        uitest::ReleaseAt(*Form1, c.releaseAt, c.button);
        EXPECT_EQ(Form1->Edit1->isVisible(), c.staysOpen);
        EXPECT_NE(Form1->SpeedButton8->isVisible(), Form1->Edit1->isVisible()) << "exactly one of the two shows";
    }
}

// --- Key preview ---

TEST_F(MainWindow, ArrowKeysTypedIntoTheChatBoxAlsoWalkThePlayer) {
    uitest::OpenChatBox(*Form1);
    uitest::TypeText(*Form1->Edit1, QStringLiteral("abc"));
    MyCharacter& player = world->characters[kPlayer];
    const int direction = player.cellX > 0 ? kLeft : kRight;
    QTest::keyClick(Form1->Edit1, direction == kLeft ? Qt::Key_Left : Qt::Key_Right);
    EXPECT_EQ(ActionCount(player), 1u) << "the key went to the player's keys";
    EXPECT_EQ(Form1->Edit1->cursorPosition(), direction == kLeft ? 2 : 3) << "and on to the chat box";
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("abc"));
    EXPECT_EQ(Form1->focusWidget(), Form1->Edit1);
}

TEST_F(MainWindow, KeysReachThePlayerWhenTheWindowItselfHasTheFocus) {
    Form1->setFocus();
    QTest::keyClick(Form1, Qt::Key_Down);
    EXPECT_EQ(ActionCount(world->characters[kPlayer]), 1u);
}

TEST_F(MainWindow, SpaceHeldSurvivesAutoRepeatReleasesInTheChatBox) {
    uitest::OpenChatBox(*Form1);
    QTest::keyPress(Form1->Edit1, Qt::Key_Space);
    EXPECT_TRUE(Form1->playerKeys.spaceHeld);
    // X11 auto-repeat sends a release before each repeated press: it must not clear the flag.
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(Form1->Edit1, &repeatRelease);
    EXPECT_TRUE(Form1->playerKeys.spaceHeld);
    QTest::keyRelease(Form1->Edit1, Qt::Key_Space);
    EXPECT_FALSE(Form1->playerKeys.spaceHeld);
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral(" ")) << "the chat box got the space too";
}

TEST_F(MainWindow, KeysOfOtherWindowsDoNotReachThePlayer) {
    Form1->ToolButton6Click();
    QTest::keyClick(Form5->Button1, Qt::Key_Up);
    EXPECT_EQ(ActionCount(world->characters[kPlayer]), 0u);
}

// --- Timers ---

TEST_F(MainWindow, TimersDriveFramesAndWanderers) {
    ASSERT_TRUE(game->RunUntil([&] { return Form1->wanderState.wanderCount >= 1; }, 3000));
    EXPECT_TRUE(Form1->panel->HasRenderedFrame());
    // The first compositions have drawn the terrain over the white scene.
    const platform::Bitmap& scene = *Form1->panel->GetSceneBitmap();
    EXPECT_NE(scene.Pixel(100, 100), platform::clWhite);
}

// --- Exits ---

TEST_F(MainWindow, ToolBarExitButtonEndsTheApplication) {
    uitest::ClickAt(*Form1->ToolButton5, QPoint(27, 18));
    EXPECT_EQ(game->applicationEnds, 1);
}

TEST_F(MainWindow, ExitPictureEndsTheApplicationOnADoubleClickOnly) {
    QTest::mouseClick(Form1->Image4, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(game->applicationEnds, 0);
    QTest::mouseDClick(Form1->Image4, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(game->applicationEnds, 1);
}

TEST_F(MainWindow, CloseBoxEndsTheWholeApplication) {
    Form1->close();
    EXPECT_EQ(game->applicationEnds, 1);
    EXPECT_FALSE(Form1->isVisible());
}

TEST_F(MainWindow, AboutButtonOpensTheAboutBox) {
    uitest::ClickAt(*Form1->ToolButton6, QPoint(27, 18));
    EXPECT_TRUE(Form5->isVisible());
    EXPECT_EQ(game->applicationEnds, 0);
}
