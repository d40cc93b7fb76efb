// A whole play session through the real windows, and the screenshots of the game.
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <set>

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

using uitest::GameForms;

namespace {

// Presses an arrow key through the window system, as the keyboard does.
void PressArrow(int direction) {
    const Qt::Key keys[4] = {Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left};
    QTest::keyClick(Form1->windowHandle(), keys[direction]);
}

QPoint NearestCollectible(const MyOnlineRPG& world, int x, int y) {
    QPoint best(-1, -1);
    int bestDistance = 1 << 30;
    for (int cx = 0; cx < 20; ++cx)
        for (int cy = 0; cy < 20; ++cy)
            if (world.grid[cx][cy].objectId == 0 && std::abs(cx - x) + std::abs(cy - y) < bestDistance) {
                bestDistance = std::abs(cx - x) + std::abs(cy - y);
                best = QPoint(cx, cy);
            }
    return best;
}

// Types into the chat box the way a user does: a press on the chat button, then the keys.
void Say(GameForms& game, const QString& text, bool enter) {
    uitest::OpenChatBox(*Form1);
    uitest::TypeText(*Form1->Edit1, text);
    if (enter) QTest::keyClick(Form1->Edit1, Qt::Key_Return);
    game.Run(20);
}

}  // namespace

TEST(PlaySession, LogInWalkChatEditPaintSaveAndStartAgain) {
    UI_REQUIRE_DISPLAY();
    std::string savedMap;
    QPoint paintedCell;
    {
        GameForms game;
        ASSERT_TRUE(game.created);
        Form2->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form2));

        // Log in: nickname, the third character, Enter.
        QTest::mouseClick(Form2->Edit2, Qt::LeftButton);
        QTest::keyClicks(Form2->Edit2, "Wren");
        QTest::mouseClick(Form2->RadioButton3, Qt::LeftButton);
        QTest::keyClick(Form2->Edit2, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
        ASSERT_FALSE(Form2->isVisible());
        ASSERT_TRUE(game.RunUntil([] { return Form1->panel->HasRenderedFrame(); }, 5000));
        MyOnlineRPG& world = game.World();
        MyCharacter& player = world.characters[kPlayer];
        EXPECT_EQ(std::string(player.name), "Wren");

        // Walk onto the nearest collectible with the arrow keys.
        const QPoint target = NearestCollectible(world, player.cellX, player.cellY);
        ASSERT_NE(target.x(), -1);
        for (int step = 0; step < 60 && (player.cellX != target.x() || player.cellY != target.y()); ++step) {
            const int direction = player.cellX < target.x()   ? kRight
                                  : player.cellX > target.x() ? kLeft
                                  : player.cellY < target.y() ? kDown
                                                              : kUp;
            PressArrow(direction);
            ASSERT_TRUE(game.RunUntil([&] { return ActionCount(player) == 0; }, 3000)) << "a walk never ended";
        }
        EXPECT_EQ(QPoint(player.cellX, player.cellY), target);
        EXPECT_GE(player.collected, 1);
        EXPECT_EQ(world.grid[target.x()][target.y()].objectId, -1);

        // A chat line.
        Say(game, QStringLiteral("hello bramble"), true);
        ASSERT_EQ(world.chatLog.size(), 1u);
        EXPECT_EQ(world.chatLog[0], uitest::Big5("Wren 說: hello bramble"));

        // The access code typed (not sent) opens the editor from the logo.
        Say(game, QString::fromStdString(platform::Big5ToUtf8(EditCode())), false);
        EXPECT_TRUE(Form1->IsEditMode());
        uitest::ClickAt(*Form1->Image3, QPoint(25, 25));
        EXPECT_EQ(ui::OuterWidth(*Form1), 988);
        EXPECT_EQ(world.chatLog.size(), 1u);

        // Pick a tile, make it impassable, paint one cell of the view.
        uitest::ClickAt(*Form1->Image2, QPoint(5 * 16 + 3, 3 * 16 + 3));  // column 6, row 4
        uitest::ClickAt(*Form1->SpeedButton6, QPoint(40, 16));
        Form1->Timer1->stop();  // keep the wanderers' walks from scrolling anything meanwhile
        game.Run(200);
        paintedCell = QPoint(world.viewX + 14, world.viewY + 10);
        uitest::ClickAt(*Form1->panel, uitest::PanelPointOfViewCell(14, 10));
        const MapCell& cell = world.grid[paintedCell.x()][paintedCell.y()];
        EXPECT_EQ(cell.tileCol, 6);
        EXPECT_EQ(cell.tileRow, 4);
        EXPECT_EQ(cell.blocked, 1);
        EXPECT_FALSE(Form1->Edit1->isVisible()) << "the press on the view closed the chat box";

        // Save.
        uitest::ClickAt(*Form1->SpeedButton1, QPoint(40, 16));
        EXPECT_EQ(game.messages.texts, std::vector<std::string>{"儲存檔案完成!"});
        savedMap = testsupport::ReadFileBytes("map/mapdata.map");
        uitest::ClickAt(*Form1->ToolButton5, QPoint(27, 18));
        EXPECT_EQ(game.applicationEnds, 1);
    }

    // Start again with the saved map: the painted cell is there.
    GameForms again(true, savedMap);
    ASSERT_TRUE(again.created);
    const MapCell& cell = again.World().grid[paintedCell.x()][paintedCell.y()];
    EXPECT_EQ(cell.tileCol, 6);
    EXPECT_EQ(cell.tileRow, 4);
    EXPECT_EQ(cell.blocked, 1);
}

// The game as a user sees it, with the project's own artwork and map. The pictures are written to
// $BRAMBLE_SCREENSHOT_DIR when it is set (scripts/screenshots.sh does that).
TEST(Screenshots, LoginGameAndEditorShowTheirContent) {
    UI_REQUIRE_DISPLAY();
    const char* outDir = std::getenv("BRAMBLE_SCREENSHOT_DIR");
    auto save = [&](const QImage& image, const char* name) {
        if (!outDir) return;
        EXPECT_TRUE(image.save(QString::fromUtf8(outDir) + "/" + name, "PNG")) << name;
    };
    auto distinctColours = [](const QImage& image, const QRect& area) {
        std::set<QRgb> colours;
        for (int y = area.top(); y <= area.bottom(); y += 3)
            for (int x = area.left(); x <= area.right(); x += 3) colours.insert(image.pixel(x, y));
        return colours.size();
    };

    GameForms game{GameForms::ProjectArtwork{}};
    ASSERT_TRUE(game.created) << (game.messages.texts.empty() ? "" : game.messages.texts[0]);
    Form2->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form2));
    QTest::mouseClick(Form2->Edit2, Qt::LeftButton);
    uitest::TypeText(*Form2->Edit2, QString::fromUtf8("小明"));
    Form2->RadioButton3->setChecked(true);
    game.Run(50);
    const QImage login = Form2->grab().toImage();
    EXPECT_GT(distinctColours(login, Form2->Image1->geometry()), 3u) << "the portraits show";
    save(login, "login.png");

    // Characters are drawn in the compositions in which their next frame is due: grab the window
    // right after one that drew the player.
    std::uint32_t playerDrawnAt = 0;
    Form1->sceneComposer.stepActions = [&](MyOnlineRPG& world, int index) {
        if (index == kPlayer) playerDrawnAt = Form1->sceneComposer.actorPassTick;
        StepActions(world, index);
    };
    auto waitForPlayerDrawn = [&] {
        game.RunUntil([&] { return playerDrawnAt != 0 && playerDrawnAt == Form1->sceneComposer.lastActorTick; }, 2000);
    };

    Form2->BitBtn1Click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    Form1->ToolButton6Click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form5));
    const QImage about = Form5->grab().toImage();
    EXPECT_GT(distinctColours(about, Form5->Image1->geometry()), 3u) << "the icon shows";
    save(about, "about.png");
    Form5->Button1Click();
    game.Run(1500);
    Say(game, QString::fromUtf8("大家好!"), true);
    Say(game, QStringLiteral("Anyone near the pond?"), true);
    game.Run(600);
    waitForPlayerDrawn();
    const QImage play = Form1->grab().toImage();
    EXPECT_EQ(play.size(), QSize(575, 488));
    EXPECT_GT(distinctColours(play, QRect(20, 180, 480, 300)), 20u) << "the view shows the map";
    save(play, "game.png");

    Say(game, QString::fromStdString(platform::Big5ToUtf8(EditCode())), false);
    uitest::ClickAt(*Form1->Image3, QPoint(25, 25));
    uitest::ClickAt(*Form1->Image2, QPoint(2 * 16 + 5, 2 * 16 + 5));  // water
    Form1->Timer1->stop();
    game.Run(200);
    uitest::PressAt(*Form1->panel, uitest::PanelPointOfViewCell(3, 8));
    for (int c = 4; c <= 9; ++c) {
        uitest::MoveTo(*Form1->panel, uitest::PanelPointOfViewCell(c, 8));
        game.Run(30);
    }
    game.Run(300);
    waitForPlayerDrawn();
    const QImage editor = Form1->grab().toImage();
    uitest::ReleaseAt(*Form1->panel, uitest::PanelPointOfViewCell(9, 8));
    EXPECT_EQ(editor.size(), QSize(982, 488));
    EXPECT_GT(distinctColours(editor, QRect(605, 55, 281, 274)), 20u) << "the palette shows the terrain";
    save(editor, "editor.png");
}
