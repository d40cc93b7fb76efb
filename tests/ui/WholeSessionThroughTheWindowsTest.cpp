// A whole play session through the real windows, and the screenshots of the game.
#include <algorithm>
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
#include "ui/Language.h"
#include "game/WalkQueue.h"
#include "game/World.h"
#include "ui/FormControls.h"
#include "game/EditCode.h"
#include "game/MapEditing.h"
#include "ui/MainWindow.h"
#include "ui/LoginDialog.h"
#include "ui/AboutBox.h"
#include "ui/SettingsWindow.h"
#include "view/ViewPanel.h"

using namespace ui;

using namespace uitest;

using uitest::GameForms;

namespace {

// Presses an arrow key through the window system, as the keyboard does.
void PressArrow(int direction) {
    // The direction is the index, so this order must match the values of the direction constants,
    // and only 0..3 is valid.
    const Qt::Key keys[4] = {Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left};
    QTest::keyClick(Main().windowHandle(), keys[direction]);
}

// Looks through cells 0..19 in both directions for object 0 and measures in steps, not in a
// straight line: from (5, 5) a find at (7, 6) is 3 away. On a tie the first one scanned stays,
// which is the one with the smaller column. Returns (-1, -1) when there is none.
QPoint NearestCollectible(const World& world, int x, int y) {
    QPoint best(-1, -1);
    int bestDistance = 1 << 30;
    for (int cx = 0; cx < 20; ++cx)
        for (int cy = 0; cy < 20; ++cy)
            if (world.grid.at(cx, cy).objectId == 0 && std::abs(cx - x) + std::abs(cy - y) < bestDistance) {
                bestDistance = std::abs(cx - x) + std::abs(cy - y);
                best = QPoint(cx, cy);
            }
    return best;
}

// Types into the chat box the way a user does: a press on the chat button, then the keys.
void Say(GameForms& game, const QString& text, bool enter) {
    uitest::OpenChatBox(Main());
    uitest::TypeText(*MainUi().chatBox, text);
    // Without Enter the text stays in the box unsent, which is how the tests below enter the
    // access code.
    if (enter) QTest::keyClick(MainUi().chatBox, Qt::Key_Return);
    game.run(20);
}

}  // namespace

// Plays two sessions in a row. The first sits in an inner block so that its windows and working
// directory are gone before the second begins; only the map's bytes and the painted cell's
// position are carried across.
TEST(PlaySession, LogInWalkChatEditPaintSaveAndStartAgain) {
    UI_REQUIRE_DISPLAY();
    std::string savedMap;
    QPoint paintedCell;
    {
        GameForms game;
        ASSERT_TRUE(game.created);
        Login().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Login()));

        // Log in: nickname, the third character, Enter.
        QTest::mouseClick(LoginUi().nicknameBox, Qt::LeftButton);
        QTest::keyClicks(LoginUi().nicknameBox, "Wren");
        QTest::mouseClick(LoginUi().kindChoices[2], Qt::LeftButton);
        QTest::keyClick(LoginUi().nicknameBox, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main()));
        ASSERT_FALSE(Login().isVisible());
        // Waits for a first rendered frame, so that the walk starts with the view already running.
        ASSERT_TRUE(game.runUntil([] { return MainUi().viewPanel->hasRenderedFrame(); }, 5000));
        World& world = game.world();
        Character& player = world.characters[kPlayer];
        EXPECT_EQ(std::string(player.name), "Wren");

        // Walk onto the nearest collectible with the arrow keys.
        const QPoint target = NearestCollectible(world, player.cellX, player.cellY);
        ASSERT_NE(target.x(), -1);
        // Goes sideways until the column fits, then up or down: from (3, 5) to (5, 4) that is
        // right, right, up. The limit of 60 steps ends the loop if something stands in the way,
        // and the position check after it then fails.
        for (int step = 0; step < 60 && (player.cellX != target.x() || player.cellY != target.y()); ++step) {
            const int direction = player.cellX < target.x()   ? kRight
                                  : player.cellX > target.x() ? kLeft
                                  : player.cellY < target.y() ? kDown
                                                              : kUp;
            PressArrow(direction);
            // The next direction is chosen from the player's cell, so the walk in progress must
            // have ended first.
            ASSERT_TRUE(game.runUntil([&] { return ActionCount(player) == 0; }, 3000)) << "a walk never ended";
        }
        EXPECT_EQ(QPoint(player.cellX, player.cellY), target);
        EXPECT_GE(player.collected, 1);
        // Collecting leaves -1 in the cell, where 0 marked the object.
        EXPECT_EQ(world.grid.at(target.x(), target.y()).objectId, -1);

        // A chat line.
        Say(game, QStringLiteral("hello bramble"), true);
        ASSERT_EQ(world.chatLog.size(), 1u);
        EXPECT_EQ(world.chatLog[0], std::string("Wren 說: hello bramble"));

        // The access code typed (not sent) opens the editor from the logo.
        Say(game, QString::fromStdString(EditCode()), false);
        // The text in the box is enough to unlock the editor; nothing has been sent.
        EXPECT_TRUE(Main().game().play().editorUnlocked());
        uitest::ClickAt(*MainUi().logo, QPoint(25, 25));
        EXPECT_EQ(ui::WidthWithFrame(Main()), ui::MainWindow::kWideClientWidth + 6);
        // Still the one line from before: the access code did not get into the chat log.
        EXPECT_EQ(world.chatLog.size(), 1u);

        // Pick a tile, make it impassable, paint one cell of the view.
        uitest::ClickAt(*EditorUi().palette, QPoint(5 * 16 + 3, 3 * 16 + 3));  // column 6, row 4
        uitest::ClickAt(*EditorUi().passableButton, QPoint(40, 16));
        Loop().wanderTimer().stop();  // keep the wanderers' walks from scrolling anything meanwhile
        game.run(200);
        // View cells are relative to the scroll position: with viewX at 3, view column 14 is map
        // column 17. It is read just before the click, since scrolling in between would make it
        // name another cell.
        paintedCell = QPoint(world.viewX + 14, world.viewY + 10);
        uitest::ClickAt(*MainUi().viewPanel, uitest::PanelPointOfViewCell(14, 10));
        const MapCell& cell = world.grid.at(paintedCell.x(), paintedCell.y());
        EXPECT_EQ(cell.tileCol, 6);
        EXPECT_EQ(cell.tileRow, 4);
        EXPECT_EQ(cell.blocked, 1);
        EXPECT_FALSE(MainUi().chatBox->isVisible()) << "the press on the view closed the chat box";

        // Save.
        uitest::ClickAt(*EditorUi().saveButton, QPoint(40, 16));
        // Compares the whole list, so any other message since the session started fails here as
        // well.
        EXPECT_EQ(game.messages.texts, std::vector<std::string>{"儲存檔案完成!"});
        // Read inside the block, while the first session's working directory is still there.
        savedMap = testsupport::ReadFileBytes("map/mapdata.map");
        uitest::ClickAt(*MainUi().leaveButton, QPoint(27, 18));
        // The fixture counts the request to end instead of carrying it out, so the test can go on.
        EXPECT_EQ(game.applicationEnds, 1);
    }

    // Start again with the saved map: the painted cell is there.
    GameForms again(true, savedMap);
    // The constructor wrote savedMap to map/mapdata.map before it created this session. Had
    // savedMap been empty, no map file would have been written.
    ASSERT_TRUE(again.created);
    const MapCell& cell = again.world().grid.at(paintedCell.x(), paintedCell.y());
    EXPECT_EQ(cell.tileCol, 6);
    EXPECT_EQ(cell.tileRow, 4);
    EXPECT_EQ(cell.blocked, 1);
}

// The game as a user sees it, with the project's own artwork and map, in each language. The
// pictures are written to $BRAMBLE_SCREENSHOT_DIR when it is set (scripts/screenshots.sh does that):
// login.png, game.png, editor.png and settings.png in Traditional Chinese, login-en.png ... in
// English, login-ja.png ... in each other language, with a nickname and chat lines in its script.
struct ScreenshotCase {
    ui::Language language;
    // Goes between the picture's name and ".png"; empty for Traditional Chinese, which gives plain
    // login.png.
    const char* suffix;
    const char* nickname;
    // Both lines are sent; the test expects exactly two entries in the log and compares the
    // second.
    const char* lines[2];
};

class Screenshots : public ::testing::TestWithParam<ScreenshotCase> {};

// The language codes become the test names. GoogleTest needs these to be unique and made of
// letters, digits and underscores, so a code such as zh_CN fits.
INSTANTIATE_TEST_SUITE_P(
    EachLanguage, Screenshots,
    ::testing::Values(ScreenshotCase{ui::Language::TraditionalChinese, "", "小明", {"大家好!", "Anyone near the pond?"}},
                      ScreenshotCase{ui::Language::English, "-en", "Wren", {"Hello, everyone!", "Anyone near the pond?"}},
                      ScreenshotCase{ui::Language::SimplifiedChinese, "-zh_CN", "张伟", {"大家好！", "这里是哪里？"}},
                      ScreenshotCase{ui::Language::Japanese, "-ja", "たろう", {"こんにちは！", "池の近くに誰かいる？"}},
                      ScreenshotCase{ui::Language::Korean, "-ko", "민수", {"안녕하세요!", "연못 근처에 누구 있어요?"}},
                      ScreenshotCase{ui::Language::Spanish, "-es", "José", {"¡Hola a todos!", "¿Alguien cerca del estanque?"}},
                      ScreenshotCase{ui::Language::German, "-de", "Jürgen", {"Hallo zusammen!", "Jemand am Teich?"}},
                      ScreenshotCase{ui::Language::French, "-fr", "François", {"Bonjour à tous !", "Quelqu’un près de l’étang ?"}},
                      ScreenshotCase{ui::Language::BrazilianPortuguese, "-pt_BR", "João", {"Olá, pessoal!", "Alguém perto do lago?"}}),
    [](const auto& info) { return ui::LanguageCode(info.param.language).toStdString(); });

// Walks through login, about box, play, editor and settings in one language, grabbing each window
// and checking that it shows more than a plain surface. The checks run whether or not the pictures
// are saved.
TEST_P(Screenshots, LoginGameAndEditorShowTheirContent) {
    UI_REQUIRE_DISPLAY();
    const ScreenshotCase& language = GetParam();
    // Set before the forms are made, so that they are built in this language.
    ui::SetLanguage(language.language);
    // Puts the default language back even when an ASSERT leaves the test early. Being declared
    // before `game`, it is destroyed after it, so the windows are gone by the time the language
    // changes.
    struct Restore {
        ~Restore() { ui::SetLanguage(ui::Language::TraditionalChinese); }
    } restore;
    const char* outDir = std::getenv("BRAMBLE_SCREENSHOT_DIR");
    auto save = [&](const QImage& image, const char* name) {
        if (!outDir) return;
        // For English, "login" becomes login-en.png. QImage::save does not make folders, so the
        // directory must exist.
        const QString file = QString::fromUtf8(outDir) + "/" + name + language.suffix + ".png";
        EXPECT_TRUE(image.save(file, "PNG")) << file.toStdString();
    };
    auto distinctColours = [](const QImage& image, const QRect& area) {
        std::set<QRgb> colours;
        // Samples every third pixel both ways, so a 30 x 30 area costs 100 reads. A blank area
        // gives 1. The area must lie inside the image.
        for (int y = area.top(); y <= area.bottom(); y += 3)
            for (int x = area.left(); x <= area.right(); x += 3) colours.insert(image.pixel(x, y));
        return colours.size();
    };

    GameForms game{GameForms::ProjectArtwork{}};
    // If creation fails, the first recorded message is printed as the reason.
    ASSERT_TRUE(game.created) << (game.messages.texts.empty() ? "" : game.messages.texts[0]);
    Login().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Login()));
    QTest::mouseClick(LoginUi().nicknameBox, Qt::LeftButton);
    uitest::TypeText(*LoginUi().nicknameBox, QString::fromUtf8(language.nickname));
    LoginUi().kindChoices[2]->setChecked(true);
    game.run(50);
    // The expected title is looked up through the same translation as the dialog's, so one line
    // serves every language.
    EXPECT_EQ(Login().windowTitle(), QCoreApplication::translate("ui::LoginDialog", "Log in"));
    EXPECT_EQ(LoginUi().nicknameBox->text(), QString::fromUtf8(language.nickname)) << "typed in its own script";
    const QImage login = Login().grab().toImage();
    EXPECT_GT(distinctColours(login, LoginUi().portraits[0]->geometry()), 3u) << "the portraits show";
    save(login, "login");

    // Characters are drawn in the compositions in which their next frame is due: grab the window
    // right after one that drew the player.
    auto waitForPlayerDrawn = [&] {
        // The result is not used: if the player has not been drawn within 2 seconds, the test
        // carries on and takes the picture anyway.
        game.runUntil(
            [&] {
                const auto& shown = Main().game().play().actors().shown;
                return std::any_of(shown.begin(), shown.end(), [](const auto& c) { return c.index == kPlayer; });
            },
            2000);
    };

    LoginUi().okButton->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main()));
    // The click returns with the box still open, which lets the test grab it and then close it by
    // its own OK button.
    MainUi().aboutButton->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&About()));
    const QImage about = About().grab().toImage();
    EXPECT_GT(distinctColours(about, AboutUi().icon->geometry()), 3u) << "the icon shows";
    save(about, "about");
    AboutUi().okButton->click();
    game.run(1500);
    for (const char* line : language.lines) Say(game, QString::fromUtf8(line), true);
    game.run(600);
    waitForPlayerDrawn();
    ASSERT_EQ(Main().game().world().chatLog.size(), 2u);
    // The two-argument arg() fills both places at once, so a "%2" inside a nickname would not be
    // replaced.
    EXPECT_EQ(QString::fromStdString(Main().game().world().chatLog[1]),
              QCoreApplication::translate("ui::MainWindow", "%1 says: %2")
                  .arg(QString::fromUtf8(language.nickname), QString::fromUtf8(language.lines[1])));
    const QImage play = Main().grab().toImage();
    // grab() leaves out the window frame, so this is the size of the client area alone.
    EXPECT_EQ(play.size(), QSize(575, 488));
    EXPECT_GT(distinctColours(play, QRect(20, 180, 480, 300)), 20u) << "the view shows the map";
    save(play, "game");

    // Left unsent, so that the logo press finds the code in the box; the log keeps its two lines
    // for the picture.
    Say(game, QString::fromStdString(EditCode()), false);
    uitest::ClickAt(*MainUi().logo, QPoint(25, 25));
    // Pixel (37, 37) divided by 16 gives 2 and 2: column 3, row 3 counted from 1.
    uitest::ClickAt(*EditorUi().palette, QPoint(2 * 16 + 5, 2 * 16 + 5));  // water
    // Stopped before the drag, so that the wanderers do not set off on new walks while view cells
    // are being aimed at.
    Loop().wanderTimer().stop();
    game.run(200);
    // The button stays down from here until the release below, so the moves form one drag over
    // view cells 3 to 9 of row 8. The short wait after each move lets the event loop run between
    // cells.
    uitest::PressAt(*MainUi().viewPanel, uitest::PanelPointOfViewCell(3, 8));
    for (int c = 4; c <= 9; ++c) {
        uitest::MoveTo(*MainUi().viewPanel, uitest::PanelPointOfViewCell(c, 8));
        game.run(30);
    }
    game.run(300);
    waitForPlayerDrawn();
    // Grabbed with the button still held; the release follows once the picture is taken.
    const QImage editor = Main().grab().toImage();
    uitest::ReleaseAt(*MainUi().viewPanel, uitest::PanelPointOfViewCell(9, 8));
    // The open editor makes the window 407 pixels wider than the 575 checked above, at the same
    // height.
    EXPECT_EQ(editor.size(), QSize(982, 488));
    EXPECT_GT(distinctColours(editor, QRect(605, 55, 281, 274)), 20u) << "the palette shows the terrain";
    save(editor, "editor");

    // Opened through the session rather than by a click, then given 100 ms of event loop to appear
    // before the grab.
    game.session.showSettings();
    game.run(100);
    const QImage settings = game.session.settingsWindow()->grab().toImage();
    EXPECT_GT(distinctColours(settings, settings.rect()), 3u) << "the settings window shows its controls";
    save(settings, "settings");
}
