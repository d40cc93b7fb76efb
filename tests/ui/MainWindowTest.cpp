// The main window: its construction, the chat entry, key preview and the exit controls.
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "UiTestSupport.h"
#include "game/WalkQueue.h"
#include "game/World.h"
#include "platform/DisplayServer.h"
#include "ui/FormControls.h"
#include "game/EditCode.h"
#include "game/MapEditing.h"
#include "ui/MainWindow.h"
#include "ui/OverviewPanel.h"
#include "ui/LoginDialog.h"
#include "ui/AboutBox.h"
#include "view/ViewPanel.h"

using namespace ui;

using namespace uitest;

using uitest::GameForms;

namespace {

std::string SaysLine(const char* name, const char* text) { return std::string(name) + std::string(" 說: ") + std::string(text); }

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
    World& world = game.world();

    EXPECT_EQ(Main().width(), 575);
    EXPECT_EQ(ui::WidthWithFrame(Main()), 581);
    EXPECT_EQ(Main().height(), 488);
    EXPECT_FALSE(Main().isVisible());
    EXPECT_FALSE(Loop().wanderTimer().isActive());
    EXPECT_FALSE(Loop().frameTimer().isActive());

    // The player stands at (0, 0) with its first set-up.
    const Character& player = world.characters[kPlayer];
    EXPECT_EQ(player.cellX, 0);
    EXPECT_EQ(player.cellY, 0);
    EXPECT_EQ(player.anims[2].frameDelay, 80);
    EXPECT_EQ(player.clampToMap, 1);
    for (int i = 21; i <= 29; ++i) EXPECT_EQ(world.characters[i].active, 1) << i;
    EXPECT_EQ(world.characters[20].active, 0);

    // Map read after the characters, start objects after the map.
    EXPECT_EQ(world.grid.at(3, 0).tileCol, 9);
    EXPECT_EQ(world.grid.at(3, 0).blocked, 1);
    EXPECT_EQ(world.grid.at(8, 8).tileCol, 3);
    EXPECT_EQ(world.grid.at(8, 8).tileRow, 4);
    EXPECT_EQ(world.grid.at(8, 8).blocked, 1);
    EXPECT_EQ(world.grid.at(8, 8).objectId, 0);
    EXPECT_EQ(world.objects[1].active, 1);
}

TEST(MainWindowConstruction, PaletteShowsTheTerrainSheetFromItsTopLeft) {
    GameForms game;
    ASSERT_TRUE(game.created);
    const QImage palette = OpenEditor(Main()).palette->pixmap().toImage();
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
        {MainUi().logo, {1, 0, 50, 49}, false},          {MainUi().toolBar, {1, 55, 496, 42}, false},
        {MainUi().chatButton, {34, 102, 337, 25}, false}, {MainUi().chatBox, {50, 103, 305, 24}, true},
        {MainUi().viewPanel, {5, 140, 512, 512}, false},
        {MainUi().tiltButton, {879, 312, 97, 57}, true},  {MainUi().routeButton, {686, 119, 97, 25}, true},
        {MainUi().walkDownButton, {911, 150, 33, 41}, true},
    };
    // Where the design puts them matters less than that each lies in the window, clear of the view.
    for (const auto& c : controls) {
        const char* name = c.control->metaObject()->className();
        EXPECT_EQ(c.control->size(), c.geometry.size()) << name;
        EXPECT_TRUE(QRect(0, 0, MainWindow::kWideClientWidth, MainWindow::kClientHeight).contains(c.control->pos())) << name;
        if (c.control != MainUi().viewPanel) {
            EXPECT_FALSE(c.control->geometry().intersects(MainUi().viewPanel->geometry())) << name;
        }
        EXPECT_EQ(c.control->isHidden(), c.hidden) << name;
    }
    EXPECT_EQ(Main().windowTitle(), QString::fromUtf8("MyBrambleProject - [單機版][*]"));  // [*]: the modified marker
    EXPECT_EQ(MainUi().form->palette().color(QPalette::Window), QColor(166, 202, 240)) << "the form sky blue, on black";
    EXPECT_EQ(MainUi().chatButton->focusPolicy(), Qt::TabFocus) << "Tab reaches it; a click leaves the focus";
    EXPECT_EQ(MainUi().leaveButton->text(), QString::fromUtf8("離開遊戲"));
    EXPECT_EQ(MainUi().aboutButton->text(), QString::fromUtf8("關於作者"));
}

// The logo is pixel art: scaled like every sprite, nearest neighbour, so it shows only its own
// colours and its transparent edge stays sharp.
// Nothing of the editor is made before it is first opened (the overview's picture alone is 640,000
// bytes); once made it stays, hidden while the narrow window leaves it out.
TEST(MainWindowConstruction, TheEditorIsMadeWhenFirstOpenedAndHiddenWhenClosed) {
    GameForms game;
    ASSERT_TRUE(game.created);
    EXPECT_EQ(Main().editor(), nullptr);
    EXPECT_TRUE(MainUi().form->findChildren<ui::OverviewPanel*>().isEmpty());
    const ui::EditorControls& editor = OpenEditor(Main());
    ASSERT_TRUE(Main().editorShown());
    const struct {
        QWidget* control;
        QRect geometry;
    } controls[] = {{editor.palette, {605, 55, 281, 274}},
                    {editor.selectionFrame, {775, 8, 41, 33}},
                    {editor.saveButton, {654, 412, 97, 32}}};
    for (const auto& c : controls) {
        const char* name = c.control->metaObject()->className();
        EXPECT_EQ(c.control->size(), c.geometry.size()) << name;
        EXPECT_TRUE(QRect(0, 0, MainWindow::kWideClientWidth, MainWindow::kClientHeight).contains(c.control->pos())) << name;
        EXPECT_FALSE(c.control->geometry().intersects(MainUi().viewPanel->geometry())) << name;
        EXPECT_FALSE(c.control->isHidden()) << name;
    }
    EXPECT_TRUE(editor.overview->isHidden()) << "the overview waits to be asked for";
    emit MainUi().logo->activated();
    ASSERT_FALSE(Main().editorShown());
    EXPECT_EQ(&Main().editor()->controls(), &editor) << "made once";
    for (const auto& c : controls) EXPECT_TRUE(c.control->isHidden()) << c.control->metaObject()->className();
}

TEST(MainWindowConstruction, LogoIsScaledWithoutSmoothing) {
    testsupport::TempWorkDir dir;
    uitest::WriteFixtureSheets();
    QImage logo(74, 74, QImage::Format_RGB32);
    for (int y = 0; y < 74; ++y)
        for (int x = 0; x < 74; ++x) logo.setPixel(x, y, (x / 3 + y / 3) % 2 ? qRgb(200, 30, 30) : qRgb(30, 200, 30));
    for (int y = 60; y < 74; ++y)
        for (int x = 0; x < 14; ++x) logo.setPixel(x, y, qRgb(255, 0, 255));  // the key, bottom-left
    ASSERT_TRUE(logo.save("images/logo.bmp", "BMP"));
    app::Session session;
    ASSERT_TRUE(session.create("map/mapdata.map"));
    session.finishStart();  // as once the login dialog is on screen
    const QImage shown = session.mainWindow()->controls().logo->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shown.size(), QSize(50, 49));
    int foreign = 0, transparent = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb p = shown.pixel(x, y);
            if (qAlpha(p) == 0) {
                ++transparent;
                continue;
            }
            const bool own = p == qRgb(200, 30, 30) || p == qRgb(30, 200, 30);
            foreign += !own;
        }
    EXPECT_EQ(foreign, 0) << "blended or half-transparent pixels";
    EXPECT_GT(transparent, 0);
}

TEST(MainWindowConstruction, MissingFormPicturesLeaveEmptyPictures) {
    GameForms game;  // only the four sheets are there
    ASSERT_TRUE(game.created);
    EXPECT_TRUE(MainUi().logo->pixmap().isNull());
    EXPECT_TRUE(MainUi().exitSign->pixmap().isNull());
    EXPECT_EQ(MainUi().exitSign->geometry(), QRect(384, 8, 57, 31));
    EXPECT_TRUE(game.messages.texts.empty());
}

// --- Chat ---

class MainWindowInPlay : public ::testing::Test {
protected:
    void SetUp() override {
        UI_REQUIRE_DISPLAY();
        game = std::make_unique<GameForms>();
        game->logIn(QStringLiteral("Ann"));
        if (HasFatalFailure()) return;
        world = &game->world();
    }
    std::unique_ptr<GameForms> game;
    World* world = nullptr;
};

TEST_F(MainWindowInPlay, ChatButtonOpensTheBoxAndEnterSendsTheLine) {
    uitest::OpenChatBox(Main());
    EXPECT_TRUE(MainUi().chatBox->isVisible());
    EXPECT_FALSE(MainUi().chatButton->isVisible());
    EXPECT_EQ(Main().focusWidget(), MainUi().chatBox);

    uitest::TypeText(*MainUi().chatBox, QStringLiteral("hi there"));
    QTest::keyClick(MainUi().chatBox, Qt::Key_Return);
    ASSERT_EQ(world->chatLog.size(), 1u);
    EXPECT_EQ(world->chatLog[0], SaysLine("Ann", "hi there"));
    EXPECT_FALSE(MainUi().chatBox->isVisible());
    EXPECT_TRUE(MainUi().chatButton->isVisible());
    EXPECT_EQ(Main().focusWidget(), &Main());
    EXPECT_EQ(MainUi().chatBox->text(), QStringLiteral("hi there")) << "sending keeps the text";

    // Opening again selects the old text whole; Enter at once sends the same line again.
    uitest::OpenChatBox(Main());
    EXPECT_EQ(MainUi().chatBox->selectedText(), QStringLiteral("hi there"));
    QTest::keyClick(MainUi().chatBox, Qt::Key_Enter);
    ASSERT_EQ(world->chatLog.size(), 2u);
    EXPECT_EQ(world->chatLog[1], world->chatLog[0]);

    // Typing replaces the selected text; an empty box still makes a line.
    uitest::OpenChatBox(Main());
    QTest::keyClick(MainUi().chatBox, Qt::Key_Backspace);
    QTest::keyClick(MainUi().chatBox, Qt::Key_Return);
    ASSERT_EQ(world->chatLog.size(), 3u);
    EXPECT_EQ(world->chatLog[2], SaysLine("Ann", ""));
}

TEST_F(MainWindowInPlay, ChatBoxHoldsAtMostFortyBig5Bytes) {
    uitest::OpenChatBox(Main());
    uitest::TypeText(*MainUi().chatBox, QString(45, QChar('x')));
    EXPECT_EQ(Main().game().play().chatEntry(), std::string(40, 'x'));

    MainUi().chatBox->clear();
    uitest::TypeText(*MainUi().chatBox, QString::fromUtf8("一二三四五六七八九十一二三四五六七八九十多"));
    EXPECT_EQ(Main().game().play().chatEntry(), std::string("一二三四五六七八九十一二三四五六七八九十"));

    // 39 bytes leave room for a letter but not for a Chinese character.
    MainUi().chatBox->setText(QString(39, QChar('y')));
    uitest::TypeText(*MainUi().chatBox, QString::fromUtf8("中"));
    EXPECT_EQ(Main().game().play().chatEntry().size(), 39u);
    QTest::keyClick(MainUi().chatBox, Qt::Key_Z);
    std::string yyyz(39, 'y');
    yyyz += 'z';
    EXPECT_EQ(Main().game().play().chatEntry(), yyyz);
}

TEST_F(MainWindowInPlay, TheAccessCodeIsNeverAddedToTheChatLog) {
    uitest::OpenChatBox(Main());
    MainUi().chatBox->setText(QString::fromStdString(EditCode()));
    QTest::keyClick(MainUi().chatBox, Qt::Key_Return);
    EXPECT_TRUE(world->chatLog.empty());
    EXPECT_FALSE(MainUi().chatBox->isVisible()) << "everything else about sending stays";
    EXPECT_TRUE(Main().game().play().editorUnlocked()) << "the text stays, so edit mode stays on";
}

TEST_F(MainWindowInPlay, ReleaseOverTheBackgroundClosesTheChatBoxButNotOverAControl) {
    uitest::OpenChatBox(Main());
    uitest::TypeText(*MainUi().chatBox, QStringLiteral("keep"));
    uitest::ClickAt(*MainUi().serverTimeLabel, QPoint(5, 5));  // a label is a control
    EXPECT_TRUE(MainUi().chatBox->isVisible());
    uitest::ClickAt(*MainUi().toolBar, QPoint(300, 20));  // so is the tool bar's empty part
    EXPECT_TRUE(MainUi().chatBox->isVisible());
    uitest::ClickAt(*MainUi().viewPanel, QPoint(200, 100));  // in play mode a press on the view leaves it open
    EXPECT_TRUE(MainUi().chatBox->isVisible());

    uitest::ClickAt(Main(), QPoint(450, 120), Qt::MiddleButton);
    EXPECT_FALSE(MainUi().chatBox->isVisible());
    EXPECT_TRUE(MainUi().chatButton->isVisible());
    EXPECT_EQ(MainUi().chatBox->text(), QStringLiteral("keep"));
    EXPECT_EQ(Main().focusWidget(), &Main());
    EXPECT_TRUE(world->chatLog.empty());
}

// A left press holds the mouse for the chat button; the release of any other button goes to
// whatever lies under the pointer once the chat box has replaced the button.
TEST_F(MainWindowInPlay, ReleaseAfterPressingTheChatButtonDependsOnTheButton) {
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
        Main().closeChatBox();
        uitest::PressAt(*MainUi().chatButton, QPoint(100, 12), c.button);
        EXPECT_TRUE(MainUi().chatBox->isVisible());
        uitest::ReleaseAt(Main(), c.releaseAt, c.button);
        EXPECT_EQ(MainUi().chatBox->isVisible(), c.staysOpen);
        EXPECT_NE(MainUi().chatButton->isVisible(), MainUi().chatBox->isVisible()) << "exactly one of the two shows";
    }
}

// --- Key preview ---

TEST_F(MainWindowInPlay, ArrowKeysTypedIntoTheChatBoxAlsoWalkThePlayer) {
    uitest::OpenChatBox(Main());
    uitest::TypeText(*MainUi().chatBox, QStringLiteral("abc"));
    Character& player = world->characters[kPlayer];
    const int direction = player.cellX > 0 ? kLeft : kRight;
    QTest::keyClick(MainUi().chatBox, direction == kLeft ? Qt::Key_Left : Qt::Key_Right);
    EXPECT_EQ(ActionCount(player), 1u) << "the key went to the player's keys";
    EXPECT_EQ(MainUi().chatBox->cursorPosition(), direction == kLeft ? 2 : 3) << "and on to the chat box";
    EXPECT_EQ(MainUi().chatBox->text(), QStringLiteral("abc"));
    EXPECT_EQ(Main().focusWidget(), MainUi().chatBox);
}

TEST_F(MainWindowInPlay, KeysReachThePlayerWhenTheWindowItselfHasTheFocus) {
    Main().setFocus();
    QTest::keyClick(&Main(), Qt::Key_Down);
    EXPECT_EQ(ActionCount(world->characters[kPlayer]), 1u);
}

TEST_F(MainWindowInPlay, SpaceHeldSurvivesAutoRepeatReleasesInTheChatBox) {
    uitest::OpenChatBox(Main());
    QTest::keyPress(MainUi().chatBox, Qt::Key_Space);
    EXPECT_TRUE(Main().game().play().playerKeys().spaceHeld);
    // X11 auto-repeat sends a release before each repeated press: it must not clear the flag.
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(MainUi().chatBox, &repeatRelease);
    EXPECT_TRUE(Main().game().play().playerKeys().spaceHeld);
    QTest::keyRelease(MainUi().chatBox, Qt::Key_Space);
    EXPECT_FALSE(Main().game().play().playerKeys().spaceHeld);
    EXPECT_EQ(MainUi().chatBox->text(), QStringLiteral(" ")) << "the chat box got the space too";
}

TEST_F(MainWindowInPlay, KeysOfOtherWindowsDoNotReachThePlayer) {
    MainUi().aboutButton->click();
    QTest::keyClick(AboutUi().okButton, Qt::Key_Up);
    EXPECT_EQ(ActionCount(world->characters[kPlayer]), 0u);
}

// --- Timers ---

TEST_F(MainWindowInPlay, TimersDriveFramesAndWanderers) {
    ASSERT_TRUE(game->runUntil([&] { return Main().game().play().wanderState().wanderCount >= 1; }, 3000));
    EXPECT_TRUE(MainUi().viewPanel->hasRenderedFrame());
    // The first compositions have drawn the terrain over the white scene.
    const platform::Bitmap& scene = *MainUi().viewPanel->getSceneBitmap();
    EXPECT_NE(scene.pixel(100, 100), platform::kWhite);
}

// --- Exits ---

TEST_F(MainWindowInPlay, ToolBarExitButtonEndsTheApplication) {
    uitest::ClickAt(*MainUi().leaveButton, QPoint(27, 18));
    EXPECT_EQ(game->applicationEnds, 1);
}

TEST_F(MainWindowInPlay, ExitPictureEndsTheApplicationOnADoubleClickOnly) {
    QTest::mouseClick(MainUi().exitSign, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(game->applicationEnds, 0);
    QTest::mouseDClick(MainUi().exitSign, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(game->applicationEnds, 1);
}

TEST_F(MainWindowInPlay, CloseBoxEndsTheWholeApplication) {
    Main().close();
    EXPECT_EQ(game->applicationEnds, 1);
    EXPECT_FALSE(Main().isVisible());
}

TEST_F(MainWindowInPlay, AboutButtonOpensTheAboutBox) {
    uitest::ClickAt(*MainUi().aboutButton, QPoint(27, 18));
    EXPECT_TRUE(About().isVisible());
    EXPECT_EQ(game->applicationEnds, 0);
}

// --- Escape, and where the boxes open ---

TEST_F(MainWindowInPlay, EscapeClosesTheChatBoxKeepingItsTextAndTheAboutBox) {
    OpenChatBox(Main());
    uitest::TypeText(*MainUi().chatBox, QStringLiteral("half a line"));
    QTest::keyClick(MainUi().chatBox, Qt::Key_Escape);
    EXPECT_FALSE(MainUi().chatBox->isVisible());
    EXPECT_TRUE(MainUi().chatButton->isVisible());
    EXPECT_EQ(MainUi().chatBox->text(), QStringLiteral("half a line")) << "kept, as a click on the background keeps it";
    EXPECT_TRUE(world->chatLog.empty()) << "nothing sent";

    MainUi().aboutButton->click();
    ASSERT_TRUE(About().isVisible());
    QTest::keyClick(&About(), Qt::Key_Escape);
    EXPECT_FALSE(About().isVisible());
}

TEST_F(MainWindowInPlay, TheAboutBoxAndQuestionsOpenCentredOverTheGame) {
    // Wayland tells a program no window positions: its compositor places a dialog over the window
    // the dialog is transient for.
    const bool wayland = platform::OnWayland();
    const auto overTheGame = [&](QWidget& dialog) {
        if (wayland) return dialog.windowHandle() && dialog.windowHandle()->transientParent() == Main().windowHandle();
        return (dialog.frameGeometry().center() - Main().frameGeometry().center()).manhattanLength() <= 4;
    };
    Main().move(240, 160);
    game->run(50);
    MainUi().aboutButton->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&About()));
    EXPECT_TRUE(overTheGame(About())) << About().frameGeometry().center().x() << "," << About().frameGeometry().center().y();
    AboutUi().okButton->click();

    ui::SetQuestionSink({});  // a real question box
    bool boxOverTheGame = false;
    QTimer::singleShot(200, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            boxOverTheGame = overTheGame(*box);
            QTest::keyClick(box, Qt::Key_Escape);
        }
    });
    EXPECT_EQ(ui::AskQuestion("?", {"Yes", "No"}, 1, 1), 1);
    EXPECT_TRUE(boxOverTheGame);
}
