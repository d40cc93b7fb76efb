// The login dialog, the about box and the application's start-up.
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QAccessible>
#include <QTest>
#include <QTimer>
#include <cstring>

#include "UiTestSupport.h"
#include "game/Game.h"
#include "game/MapFile.h"
#include "game/World.h"
#include "ui/FormControls.h"
#include "app/Startup.h"
#include "ui/MainWindow.h"
#include "ui/LoginDialog.h"
#include "ui/AboutBox.h"
#include "view/ViewPanel.h"

using namespace ui;

using namespace uitest;

using uitest::GameForms;

namespace {

// Copies the name out of the world's character buffer up to its terminating zero, as UTF-8 bytes,
// so it can be compared with QString::toStdString(). It goes through Main(), so the forms must
// exist when it is called.
std::string PlayerName() { return std::string(Main().game().world().characters[kPlayer].name); }

// Qt lists hidden top-level widgets too, so a window that was built but not shown does not count
// here; visibility is what decides.
bool AnyTopLevelVisible() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) return true;
    return false;
}

}  // namespace

// --- Nickname checks: refused nicknames leave everything as it was (no window shown) ---

struct RefusedNickname {
    // Becomes the test's name suffix as well as its printed form, so it must be unique within the
    // suite and made of letters and digits.
    const char* label;
    QString nickname;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup and prints the label in failure reports
// instead of dumping the struct's bytes.
void PrintTo(const RefusedNickname& n, std::ostream* os) { *os << n.label; }

class LoginRefusal : public ::testing::TestWithParam<RefusedNickname> {};

TEST_P(LoginRefusal, ShowsItsMessageAndLeavesTheDialogAsItWas) {
    GameForms game;
    ASSERT_TRUE(game.created);
    Login().show();
    // Written straight into the world, past the login, so that even a refused nickname that was
    // stored in part would show up as a change from "before".
    std::strcpy(Main().game().world().characters[kPlayer].name, "before");
    // Typed into and erased: the nickname a first start offers is withdrawn, an empty box is none.
    QTest::keyClicks(LoginUi().nicknameBox, "x");
    QTest::keyClick(LoginUi().nicknameBox, Qt::Key_Backspace);
    EXPECT_TRUE(LoginUi().nicknameBox->placeholderText().isEmpty());
    LoginUi().nicknameBox->setText(GetParam().nickname);
    for (int press = 1; press <= 2; ++press) {  // the message comes each time OK is pressed
        LoginUi().okButton->click();
        // An assertion that stops the test, because back() on the next line needs a message to be
        // there. The exact count also catches a press that reports twice.
        ASSERT_EQ(game.messages.texts.size(), std::size_t(press));
        EXPECT_EQ(game.messages.texts.back(), GetParam().message);
    }
    EXPECT_EQ(PlayerName(), "before");
    EXPECT_EQ(LoginUi().progressBar->value(), 0);
    EXPECT_TRUE(Login().isVisible());
    EXPECT_FALSE(Main().isVisible());
    EXPECT_FALSE(Loop().wanderTimer().isActive());
    EXPECT_FALSE(Loop().frameTimer().isActive());
    EXPECT_EQ(LoginUi().nicknameBox->text(), GetParam().nickname);
}

// The limit is 24 with a Chinese character counting as two: thirteen of them make 26, and twelve
// plus one Latin letter make 25, one too many. A count of plain characters would let both through.
INSTANTIATE_TEST_SUITE_P(
    Nicknames, LoginRefusal,
    ::testing::Values(RefusedNickname{"Empty", QString(), "請自己取一個的暱稱啦!"},
                      RefusedNickname{"Latin25", QString(25, QChar('a')), "暱稱最多只能有24個字元喔!"},
                      RefusedNickname{"Chinese13", QString::fromUtf8("一二三四五六七八九十百千萬"),
                                      "暱稱最多只能有24個字元喔!"},
                      RefusedNickname{"Mixed25", QString::fromUtf8("一二三四五六七八九十百千a"),
                                      "暱稱最多只能有24個字元喔!"}),
    [](const auto& info) { return std::string(info.param.label); });

// --- Accepted nicknames start the game ---

struct AcceptedNickname {
    const char* label;
    QString nickname;
};

void PrintTo(const AcceptedNickname& n, std::ostream* os) { *os << n.label; }

class LoginAccepted : public ::testing::TestWithParam<AcceptedNickname> {};

// The length limit and the stored size use different units: the twelve Chinese characters count as
// 24 towards the limit but take 36 bytes in UTF-8, so the name buffer must hold those and a
// terminator. A name cut short fails the comparison.
TEST_P(LoginAccepted, StoresTheNameWholeAndStartsTheGame) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    game.logIn(GetParam().nickname);
    EXPECT_TRUE(game.messages.texts.empty());
    EXPECT_EQ(PlayerName(), GetParam().nickname.toStdString());
    EXPECT_EQ(LoginUi().progressBar->value(), 100);
    EXPECT_FALSE(Login().isVisible());
    EXPECT_TRUE(Main().isVisible());
    EXPECT_TRUE(Loop().frameTimer().isActive());
    EXPECT_TRUE(Loop().wanderTimer().isActive());
    // Both intervals are in milliseconds: a frame about eleven times a second, and a wanderers'
    // tick every 0.8 seconds.
    EXPECT_EQ(Loop().frameTimer().interval(), 90);
    EXPECT_EQ(Loop().wanderTimer().interval(), 800);
    // The dialog goes away on a successful login just as it does when closed, but here its going
    // must not be taken for the player leaving.
    EXPECT_EQ(game.applicationEnds, 0);
}

// These sit exactly on the limit: 24 Latin letters, and twelve Chinese characters at two apiece.
// The single space shows that blanks are not trimmed, since a trimmed one would be refused as
// empty.
INSTANTIATE_TEST_SUITE_P(Nicknames, LoginAccepted,
                         ::testing::Values(AcceptedNickname{"Latin24", QString(24, QChar('z'))},
                                           AcceptedNickname{"OneSpace", QStringLiteral(" ")},
                                           AcceptedNickname{"Chinese12", QString::fromUtf8("一二三四五六七八九十百千")}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(Login, EnterInTheNicknameBoxConfirms) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    Login().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Login()));
    Login().activateWindow();
    LoginUi().nicknameBox->setFocus();
    QTest::keyClicks(LoginUi().nicknameBox, "Pip");
    // Sent to the box and not to the OK button, so the login happens only if the dialog turns
    // Enter in the box into a confirmation. The checks follow without a wait: the login is
    // complete when the key press returns.
    QTest::keyClick(LoginUi().nicknameBox, Qt::Key_Return);
    EXPECT_EQ(PlayerName(), "Pip");
    EXPECT_TRUE(Loop().frameTimer().isActive());
    EXPECT_FALSE(Login().isVisible());
}

// Typing starts in the nickname box; Tab then goes on in the form's tab order.
TEST(Login, TypingAtOnceFillsTheNicknameBoxAndTabFollowsTheTabOrder) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    // The dialog's own focus child: activation itself is up to the window system (and other test
    // programs may share the display).
    Login().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Login()));
    ASSERT_EQ(Login().focusWidget(), LoginUi().nicknameBox);
    QTest::keyClicks(Login().focusWidget(), "Wren");
    EXPECT_EQ(LoginUi().nicknameBox->text(), "Wren");
    QTest::keyClick(Login().focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Login().focusWidget(), LoginUi().kindChoices[0]);
    QTest::keyClick(Login().focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Login().focusWidget(), LoginUi().nicknameBox);
    // Shift+Tab from the first control wraps round to the last one, which fixes Close as the end
    // of the tab order.
    QTest::keyClick(Login().focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Login().focusWidget(), LoginUi().closeButton);
    // The focus is on Close by now, so Enter is addressed to the nickname box itself instead of to
    // the focus widget.
    QTest::keyClick(LoginUi().nicknameBox, Qt::Key_Return);
    EXPECT_EQ(PlayerName(), "Wren");
}

TEST(Login, AClickOnAPortraitChoosesItsCharacter) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    Login().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Login()));
    // The first choice is checked from the start, so the round begins elsewhere, and each click
    // names a different kind from the one before it. It ends on 2, the kind the login below must
    // take.
    for (int kind : {3, 1, 2, 0, 2}) {
        SCOPED_TRACE(kind);
        QLabel& portrait = *LoginUi().portraits[kind];
        uitest::ClickAt(portrait, portrait.rect().center());
        EXPECT_TRUE(LoginUi().kindChoices[kind]->isChecked());
    }
    LoginUi().nicknameBox->setText(QStringLiteral("Pip"));
    LoginUi().okButton->click();
    EXPECT_EQ(game.loggedInKind, 2);
}

// The next start fills in the last login, ready to keep or to type over.
TEST(Login, TheLastLoginIsFilledInAtTheNextStart) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    {
        // A dialog of its own, built before the login and gone at the end of the block, so it can
        // show only what was remembered up to then.
        ui::LoginDialog first;
        EXPECT_TRUE(first.controls().nicknameBox->text().isEmpty()) << "nothing remembered at a first start";
        EXPECT_EQ(first.controls().nicknameBox->placeholderText(), QString::fromUtf8("玩家")) << "but one offered";
        EXPECT_TRUE(first.controls().kindChoices[0]->isChecked());
    }
    // The second argument counts the radio buttons from 1, so 4 stands for kindChoices[3], which
    // the next dialog must have checked.
    game.logIn(QString::fromUtf8("小明"), 4);
    ui::LoginDialog next;
    next.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    EXPECT_EQ(next.controls().nicknameBox->text(), QString::fromUtf8("小明"));
    EXPECT_TRUE(next.controls().kindChoices[3]->isChecked());
    // No click or setFocus comes first, since either could disturb the selection. With the cursor
    // merely at the end of the remembered name, the box would read "小明Ann".
    QTest::keyClicks(next.focusWidget(), "Ann");
    EXPECT_EQ(next.controls().nicknameBox->text(), "Ann") << "the remembered name is selected: typing replaces it";
}

// The chosen radio button decides the kind; the first one is checked at start.
TEST(Login, TheCheckedChoiceGivesThePlayerItsKind) {
    UI_REQUIRE_DISPLAY();
    // First walking frame of direction 0 for kinds 0..3.
    const AnimationFrame firstFrame[4] = {{1, 1}, {4, 5}, {10, 1}, {7, 1}};
    for (int radio = 1; radio <= 4; ++radio) {
        SCOPED_TRACE(radio);
        // A fresh set of forms for each round, so a login never runs on a world an earlier one has
        // changed. The player reference below is valid only as long as these forms.
        GameForms game;
        game.logIn(QStringLiteral("K"), radio);
        EXPECT_EQ(game.loggedInKind, radio - 1);
        const Character& player = Main().game().world().characters[kPlayer];
        // Radio buttons count from 1 and kinds from 0: radio 3 is kind 2, whose first frame is
        // column 10, row 1 of the sheet.
        EXPECT_EQ(player.anims[0].frames[0].col, firstFrame[radio - 1].col);
        EXPECT_EQ(player.anims[0].frames[0].row, firstFrame[radio - 1].row);
        // The player's first set-up, before the login, has 80 here, so 90 shows that the login has
        // set the character up anew.
        EXPECT_EQ(player.anims[2].frameDelay, 90);
        EXPECT_EQ(player.clampToMap, 1);
        // Before the login the player stands at cell (0, 0), so a row of at least 1 means the
        // login has also placed it.
        EXPECT_GE(player.cellY, 1);
    }
}

TEST(Login, FirstChoiceIsCheckedAtStartAndTheChoicesAreOneGroup) {
    GameForms game;
    ASSERT_TRUE(game.created);
    EXPECT_TRUE(LoginUi().kindChoices[0]->isChecked());
    LoginUi().kindChoices[2]->click();
    int checked = 0;
    for (QRadioButton* r : {LoginUi().kindChoices[0], LoginUi().kindChoices[1], LoginUi().kindChoices[2], LoginUi().kindChoices[3]})
        checked += r->isChecked();
    // If the buttons were not one exclusive group, the first would stay checked beside the third
    // and the count would be 2.
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(LoginUi().kindChoices[2]->isChecked());
}

TEST(Login, ClosingTheDialogBeforeLoginEndsTheApplication) {
    GameForms game;
    ASSERT_TRUE(game.created);
    Login().show();
    LoginUi().closeButton->click();
    // Exactly one end: closing and hiding the dialog must not report it twice.
    EXPECT_EQ(game.applicationEnds, 1);
    EXPECT_FALSE(Login().isVisible());
    EXPECT_FALSE(Main().isVisible());
}

TEST(Login, EscapeEndsTheGameAsTheCloseBoxDoesAskingNothing) {
    GameForms game;
    ASSERT_TRUE(game.created);
    Login().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Login()));
    // The key goes to the nickname box, which has to let Escape pass on to the dialog for it to
    // close.
    QTest::keyClick(LoginUi().nicknameBox, Qt::Key_Escape);
    EXPECT_EQ(game.applicationEnds, 1);
    EXPECT_FALSE(Login().isVisible());
    EXPECT_TRUE(game.messages.questions.empty());
}

// The nickname box is named by its label, in the player's language: the first thing a screen
// reader says when the dialog opens.
TEST(Login, TheNicknameBoxIsNamedByItsLabel) {
    GameForms game;
    ASSERT_TRUE(game.created);
    // Qt's accessibility cache owns the interface, so the test must not delete it.
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(LoginUi().nicknameBox);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->role(), QAccessible::EditableText);
    EXPECT_EQ(box->text(QAccessible::Name), LoginUi().nicknameLabel->text());
    // Needed beside the comparison above, which two empty texts would satisfy.
    EXPECT_FALSE(box->text(QAccessible::Name).isEmpty());
}

TEST(Login, DialogHasItsCaptionSizeAndCaptions) {
    GameForms game;
    ASSERT_TRUE(game.created);
    EXPECT_EQ(Login().windowTitle(), QString::fromUtf8("登入遊戲"));
    // The size without the window frame, so it does not depend on the window manager's
    // decorations.
    EXPECT_EQ(Login().size(), QSize(426, 449));
    EXPECT_EQ(LoginUi().okButton->text(), "OK");
    // text() keeps the ampersand, which marks C as the shortcut letter and is not drawn as such.
    EXPECT_EQ(LoginUi().closeButton->text(), "&Close");
    EXPECT_EQ(LoginUi().progressBar->minimum(), 0);
    EXPECT_EQ(LoginUi().progressBar->maximum(), 100);
    EXPECT_EQ(LoginUi().nicknameBox->geometry(), QRect(112, 72, 193, 21));
    EXPECT_EQ(LoginUi().okButton->geometry(), QRect(87, 344, 97, 29));
}

// --- About box ---

TEST(AboutBox, OpensOnceHoweverOftenItIsAskedForAndClosesByHiding) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    game.logIn();
    MainUi().aboutButton->click();
    MainUi().aboutButton->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&About()));
    int aboutBoxes = 0;
    // topLevelWidgets() also lists hidden windows, hence the visibility test. The cast gives null
    // for windows of other classes, and the whole condition adds 0 or 1.
    for (QWidget* w : QApplication::topLevelWidgets()) aboutBoxes += w->isVisible() && qobject_cast<AboutBox*>(w);
    EXPECT_EQ(aboutBoxes, 1);
    EXPECT_EQ(About().windowTitle(), QString::fromUtf8("關於作者"));
    EXPECT_EQ(AboutUi().details->item(1, 1)->text(), QString::fromUtf8("簡易角色版演遊戲製作"));
    EXPECT_EQ(AboutUi().details->columnWidth(0), 150);

    QTest::mouseClick(AboutUi().okButton, Qt::LeftButton);
    EXPECT_FALSE(About().isVisible());

    // The keyboard alone: Tab leaves the table for OK, and Enter closes the box from either.
    for (const bool tabFirst : {true, false}) {
        SCOPED_TRACE(tabFirst ? "Tab to OK, then Enter" : "Enter in the table");
        MainUi().aboutButton->click();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&About()));
        About().activateWindow();
        // QApplication::focusWidget() answers for the active window, so the key presses below
        // would miss the about box, or find no widget, if it were not active yet.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&About()));
        AboutUi().details->setFocus();
        if (tabFirst) {
            // A QTableWidget by default spends Tab on moving between its cells; this passes only
            // when the table gives the key up to the focus chain.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), AboutUi().okButton);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(About().isVisible());
    }
    EXPECT_TRUE(Main().isVisible());
    EXPECT_TRUE(Loop().frameTimer().isActive());
    EXPECT_EQ(game.applicationEnds, 0);
    // Closing has only hidden the box, so the button must be able to bring it back.
    MainUi().aboutButton->click();
    EXPECT_TRUE(About().isVisible());
}

// --- Start-up ---

class StartupMissingSheet : public ::testing::TestWithParam<const char*> {};

TEST_P(StartupMissingSheet, ShowsTheErrorNamingTheFileAndNoWindow) {
    testsupport::TempWorkDir dir;
    // Set up before the session, so that the error raised inside create() is recorded.
    uitest::MessageRecorder messages;
    // Writes the fixture sheets except the one named, which leaves a single file missing in each
    // run.
    uitest::WriteFixtureSheets(GetParam());
    app::Session session;
    ASSERT_FALSE(session.create("map/mapdata.map"));
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.kinds[0], ui::MessageKind::Error);
    EXPECT_NE(messages.texts[0].find(std::string("images/") + GetParam()), std::string::npos) << messages.texts[0];
    EXPECT_EQ(session.mainWindow(), nullptr);
    EXPECT_EQ(session.loginDialog(), nullptr);
    EXPECT_EQ(session.aboutBox(), nullptr);
    EXPECT_FALSE(AnyTopLevelVisible());
}

// The name generator drops the last six characters, "_0.bmp", so "Map_0.bmp" becomes "Map".
// GoogleTest does not accept a dot in a test name.
INSTANTIATE_TEST_SUITE_P(EachSheet, StartupMissingSheet,
                         ::testing::Values("Map_0.bmp", "Object_0.bmp", "Chara_0.bmp", "number_0.bmp"),
                         [](const auto& info) { return std::string(info.param).substr(0, std::strlen(info.param) - 6); });

TEST(Startup, FailedStartReturnsZeroWithoutRunningTheLoop) {
    testsupport::TempWorkDir dir;
    uitest::MessageRecorder messages;
    bool loopRan = false;
    // A zero timer fires as soon as events are processed, so it tells whether RunApplication
    // entered the loop before returning.
    QTimer::singleShot(0, [&] {
        loopRan = true;
        QCoreApplication::quit();
    });
    EXPECT_EQ(app::RunApplication(*qApp, "map/mapdata.map"), 0);
    EXPECT_FALSE(loopRan) << "start-up entered the message loop";
    EXPECT_EQ(messages.texts.size(), 1u);
    EXPECT_FALSE(AnyTopLevelVisible());
    QTest::qWait(20);  // let the queued timer go before it can disturb another test
    // Shows that the timer was really pending: without this, loopRan could have been false above
    // for a reason unrelated to start-up.
    EXPECT_TRUE(loopRan);
}

TEST(Startup, CreatesTheFormsInOrderAndRunsUntilTheLoginDialogCloses) {
    UI_REQUIRE_DISPLAY();
    testsupport::TempWorkDir dir;
    uitest::MessageRecorder messages;
    uitest::WriteFixtureSheets();
    // Both start at the value that fails the test, so a timer that never fired could not pass for
    // a good start.
    bool loginShown = false, mainShown = true;
    // Queued beforehand because RunApplication blocks until the application ends; the checks on
    // the live windows have to run from inside its loop.
    QTimer::singleShot(100, [&] {
        auto* login = uitest::FindTopLevel<ui::LoginDialog>();
        auto* main = uitest::FindTopLevel<ui::MainWindow>();
        loginShown = login && login->isVisible();
        mainShown = main && main->isVisible();
        if (login) login->controls().closeButton->click();  // ends the application
    });
    EXPECT_EQ(app::RunApplication(*qApp, "map/mapdata.map"), 0);
    EXPECT_TRUE(loginShown);
    EXPECT_FALSE(mainShown);
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(uitest::FindTopLevel<ui::MainWindow>(), nullptr) << "the windows are destroyed when the application ends";
    EXPECT_EQ(uitest::FindTopLevel<ui::LoginDialog>(), nullptr);
}

// An unexpected exception in the message loop is shown, and the game goes on.
TEST(Startup, ExceptionsAreShownWithTheirMessageOrAnEmptyOne) {
    uitest::MessageRecorder messages;
    EXPECT_TRUE(app::DispatchShowingExceptions([] { return true; }));
    EXPECT_FALSE(app::DispatchShowingExceptions([]() -> bool { throw std::runtime_error("not ours"); }));
    // An int carries no what() text, so the handler has nothing to quote and shows an empty
    // message.
    EXPECT_FALSE(app::DispatchShowingExceptions([]() -> bool { throw 7; }));
    // Two messages for three calls: the one that returned normally adds none.
    EXPECT_EQ(messages.texts, (std::vector<std::string>{"not ours", ""}));
    for (auto kind : messages.kinds) EXPECT_EQ(kind, ui::MessageKind::Error);
}

// --- Odd files at start-up ---

// A named pipe anywhere the game reads is "cannot be read", at once: a sheet gives the error box
// naming it, a form picture stays empty, the map starts blank and the pipe is reported.
TEST(StartupOddFiles, NamedPipesNeverMakeStartUpWait) {
    testsupport::TempWorkDir dir;
    uitest::MessageRecorder messages;
    uitest::WriteFixtureSheets("Map_0.bmp");
    testsupport::MakeFifo("images/Map_0.bmp");
    {
        // Opening a pipe for reading normally blocks until a writer appears, and none does here.
        // The deadline bounds that wait, and the inner block ends both it and the failed session
        // before the second half.
        const testsupport::Deadline deadline(10);
        app::Session session;
        EXPECT_FALSE(session.create("map/mapdata.map"));
    }
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_NE(messages.texts[0].find("images/Map_0.bmp"), std::string::npos) << messages.texts[0];

    // The pipe has to go first, so that a real sheet can take its name.
    std::filesystem::remove("images/Map_0.bmp");
    uitest::WriteFixtureSheets();
    testsupport::MakeFifo("images/logo.bmp");
    testsupport::MakeFifo("map/mapdata.map");
    messages.texts.clear();
    const testsupport::Deadline deadline(10);
    app::Session session;
    // Succeeds with both pipes in place: the logo is optional, unlike the four sheets, and the map
    // is not read until the start is finished.
    ASSERT_TRUE(session.create("map/mapdata.map"));
    session.finishStart();  // as once the login dialog is on screen
    ASSERT_EQ(messages.texts.size(), 1u) << "a pipe is no map: the world starts blank, and the player is told";
    EXPECT_NE(messages.texts[0].find("map/mapdata.map"), std::string::npos) << messages.texts[0];
    EXPECT_TRUE(session.mainWindow()->controls().logo->pixmap().isNull());
    EXPECT_EQ(session.game()->world().grid.at(20, 20).tileCol, 1);
}

// The login dialog needs neither the map nor the view's OpenGL context: both come once it is on
// screen, and a map that cannot be read is said over it.
TEST(StartupOrder, TheLoginDialogComesFirstAndTheMapOnceItIsPainted) {
    UI_REQUIRE_DISPLAY();
    testsupport::TempWorkDir dir;
    uitest::MessageRecorder messages;
    uitest::WriteFixtureSheets();
    // The entry exists but cannot be opened, because following it never ends. Unlike withdrawn
    // read permission, this fails for a privileged user too.
    std::filesystem::create_symlink("mapdata.map", "map/mapdata.map");  // a link to itself
    app::Session session;
    ASSERT_TRUE(session.create("map/mapdata.map"));
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_FALSE(session.game()->document().readDone());
    EXPECT_EQ(session.mainWindow(), nullptr);  // nor its window, with the view's OpenGL context

    session.start();
    // Runs the event loop until the first message or for five seconds. The test never calls
    // finishStart() itself, so the map must be read as a result of the dialog appearing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.texts.empty(); }, 5000));
    EXPECT_TRUE(session.loginDialog()->isVisible());
    EXPECT_NE(messages.texts[0].find("map/mapdata.map"), std::string::npos) << messages.texts[0];
    // True although the read failed: it says that the attempt is over, not that it succeeded.
    EXPECT_TRUE(session.game()->document().readDone());
    EXPECT_TRUE(session.mainWindow()->controls().viewPanel->isGLReady());
}

// However quick the login, the game starts on the map file.
TEST(StartupOrder, ALoginBeforeThePaintStillPlaysTheMapFile) {
    UI_REQUIRE_DISPLAY();
    testsupport::TempWorkDir dir;
    testsupport::TempConfigDir config;
    uitest::MessageRecorder messages;
    dir.copyProjectImages();
    std::filesystem::copy_file(testsupport::ProjectSourceDir() / "map" / "mapdata.map", "map/mapdata.map");
    game::MapGrid file;
    // The same file read separately into a grid of its own, as the reference for the comparison
    // below.
    ASSERT_TRUE(game::ReadMapFile(file, "map/mapdata.map").ok());
    app::Session session;
    ASSERT_TRUE(session.create("map/mapdata.map"));
    // The point of the test: at the moment of the login the map is still unread, so the login
    // itself has to bring it in.
    ASSERT_FALSE(session.game()->document().readDone());
    session.loginDialog()->controls().nicknameBox->setText("Quick");
    session.loginDialog()->controls().okButton->click();  // the login dialog was never shown
    ASSERT_TRUE(session.game()->document().readDone());
    EXPECT_TRUE(session.mainWindow()->isVisible());
    int differing = 0;
    for (int x = 0; x < game::kMapWidth; ++x)
        for (int y = 0; y < game::kMapHeight; ++y) {
            const game::MapCell& cell = session.game()->world().grid.at(x, y);
            const game::MapCell& read = file.at(x, y);
            // A cell adds 1 however many of its fields differ, so a wrong map gives one failure
            // with a count instead of one for each cell. The objectId is not compared, as start
            // objects are put on top of the map after it is read.
            differing += cell.tileSheet != read.tileSheet || cell.tileCol != read.tileCol ||
                         cell.tileRow != read.tileRow || cell.blocked != read.blocked;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(messages.texts.empty());
}

// A map that is there but cannot be read is said at start-up, and a save asks before it
// replaces the file: the world did not come from it.
TEST(StartupOddFiles, AnUnreadableMapIsReportedAndNotOverwrittenUnasked) {
    testsupport::TempWorkDir dir;
    uitest::MessageRecorder messages;
    uitest::WriteFixtureSheets();
    std::filesystem::create_symlink("mapdata.map", "map/mapdata.map");  // a link to itself
    app::Session session;
    ASSERT_TRUE(session.create("map/mapdata.map"));
    session.finishStart();  // as once the login dialog is on screen
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.kinds[0], ui::MessageKind::Error);
    EXPECT_NE(messages.texts[0].find("map/mapdata.map"), std::string::npos) << messages.texts[0];
    EXPECT_NE(messages.texts[0].find("符號連結形成迴圈"), std::string::npos) << "the reason";

    ui::MainWindow& window = *session.mainWindow();
    QPushButton* save = uitest::OpenEditor(window).saveButton;
    save->click();  // the question is closed without an answer
    ASSERT_EQ(messages.questions.size(), 1u);
    EXPECT_EQ(messages.texts.back(), "檔案無法寫入!");
    // is_symlink looks at the link itself without following it, so it works on a loop.
    EXPECT_TRUE(std::filesystem::is_symlink("map/mapdata.map")) << "left as it was";

    messages.answers = {0};  // overwrite
    save->click();
    EXPECT_EQ(messages.texts.back(), "儲存檔案完成!");
    // is_regular_file does follow links, so it holds only once the save has put a real file in the
    // loop's place.
    EXPECT_TRUE(std::filesystem::is_regular_file("map/mapdata.map"));
    save->click();
    // The first two saves asked once each; the third adds no question, because the file now comes
    // from this world.
    EXPECT_EQ(messages.questions.size(), 2u) << "the map is ours now: no more questions";
}
