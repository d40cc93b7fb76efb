// The login dialog, the about box and the application's start-up.
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cstring>

#include "UiTestSupport.h"
#include "game/MyOnlineRPG.h"
#include "platform/Big5.h"
#include "platform/Exception.h"
#include "ui/Startup.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit5.h"
#include "view/MyOpenGLPanel.h"

using uitest::Big5;
using uitest::GameForms;

namespace {

std::string PlayerName() { return std::string(Form1->world->characters[kPlayer].name); }

bool AnyTopLevelVisible() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) return true;
    return false;
}

}  // namespace

// --- Nickname checks: refused nicknames leave everything as it was (no window shown) ---

struct RefusedNickname {
    const char* label;
    QString nickname;
    const char* message;
};

void PrintTo(const RefusedNickname& n, std::ostream* os) { *os << n.label; }

class LoginRefusal : public ::testing::TestWithParam<RefusedNickname> {};

TEST_P(LoginRefusal, ShowsItsMessageAndLeavesTheDialogAsItWas) {
    GameForms game;
    ASSERT_TRUE(game.created);
    Form2->show();
    std::strcpy(Form1->world->characters[kPlayer].name, "before");
    Form2->Edit2->setText(GetParam().nickname);
    for (int press = 1; press <= 2; ++press) {  // the message comes each time OK is pressed
        Form2->BitBtn1Click();
        ASSERT_EQ(game.messages.texts.size(), std::size_t(press));
        EXPECT_EQ(game.messages.texts.back(), GetParam().message);
    }
    EXPECT_EQ(PlayerName(), "before");
    EXPECT_EQ(Form2->ProgressBar1->value(), 0);
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_FALSE(Form1->Timer1->isActive());
    EXPECT_FALSE(Form1->Timer2->isActive());
    EXPECT_EQ(Form2->Edit2->text(), GetParam().nickname);
}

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

TEST_P(LoginAccepted, StoresTheNameWholeAndStartsTheGame) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    game.LogIn(GetParam().nickname);
    EXPECT_TRUE(game.messages.texts.empty());
    EXPECT_EQ(PlayerName(), platform::ToBig5(GetParam().nickname));
    EXPECT_EQ(Form2->ProgressBar1->value(), 100);
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_TRUE(Form1->Timer2->isActive());
    EXPECT_TRUE(Form1->Timer1->isActive());
    EXPECT_EQ(Form1->Timer2->interval(), 90);
    EXPECT_EQ(Form1->Timer1->interval(), 800);
    EXPECT_EQ(game.applicationEnds, 0);
}

INSTANTIATE_TEST_SUITE_P(Nicknames, LoginAccepted,
                         ::testing::Values(AcceptedNickname{"Latin24", QString(24, QChar('z'))},
                                           AcceptedNickname{"OneSpace", QStringLiteral(" ")},
                                           AcceptedNickname{"Chinese12", QString::fromUtf8("一二三四五六七八九十百千")}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(Login, EnterInTheNicknameBoxConfirms) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    Form2->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form2));
    Form2->activateWindow();
    Form2->Edit2->setFocus();
    QTest::keyClicks(Form2->Edit2, "Pip");
    QTest::keyClick(Form2->Edit2, Qt::Key_Return);
    EXPECT_EQ(PlayerName(), "Pip");
    EXPECT_TRUE(Form1->Timer2->isActive());
    EXPECT_FALSE(Form2->isVisible());
}

TEST(Login, FocusStartsOnOkAndTabFollowsTheTabOrder) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    // The dialog's own focus child: activation itself is up to the window system (and other test
    // programs may share the display).
    Form2->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form2));
    EXPECT_EQ(Form2->focusWidget(), Form2->BitBtn1);
    QWidget* expected[] = {Form2->BitBtn2, Form2->Edit2, Form2->RadioButton1};
    for (QWidget* next : expected) {
        QTest::keyClick(Form2->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(Form2->focusWidget(), next);
    }
}

// The chosen radio button decides the kind; the first one is checked at start.
TEST(Login, TheCheckedChoiceGivesThePlayerItsKind) {
    UI_REQUIRE_DISPLAY();
    // First walking frame of direction 0 for kinds 0..3.
    const AnimationFrame firstFrame[4] = {{1, 1}, {4, 5}, {10, 1}, {7, 1}};
    for (int radio = 1; radio <= 4; ++radio) {
        SCOPED_TRACE(radio);
        GameForms game;
        game.LogIn(QStringLiteral("K"), radio);
        EXPECT_EQ(chosenKind, radio - 1);
        const MyCharacter& player = Form1->world->characters[kPlayer];
        EXPECT_EQ(player.anims[0].frames[0].col, firstFrame[radio - 1].col);
        EXPECT_EQ(player.anims[0].frames[0].row, firstFrame[radio - 1].row);
        EXPECT_EQ(player.anims[2].frameDelay, 90);
        EXPECT_EQ(player.clampToMap, 1);
        EXPECT_GE(player.cellY, 1);
    }
}

TEST(Login, FirstChoiceIsCheckedAtStartAndTheChoicesAreOneGroup) {
    GameForms game;
    ASSERT_TRUE(game.created);
    EXPECT_TRUE(Form2->RadioButton1->isChecked());
    Form2->RadioButton3->click();
    int checked = 0;
    for (QRadioButton* r : {Form2->RadioButton1, Form2->RadioButton2, Form2->RadioButton3, Form2->RadioButton4})
        checked += r->isChecked();
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(Form2->RadioButton3->isChecked());
}

TEST(Login, ClosingTheDialogBeforeLoginEndsTheApplication) {
    GameForms game;
    ASSERT_TRUE(game.created);
    Form2->show();
    Form2->BitBtn2Click();
    EXPECT_EQ(game.applicationEnds, 1);
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_FALSE(Form1->isVisible());
}

TEST(Login, DialogHasItsCaptionSizeAndCaptions) {
    GameForms game;
    ASSERT_TRUE(game.created);
    EXPECT_EQ(Form2->windowTitle(), QString::fromUtf8("登入遊戲"));
    EXPECT_EQ(Form2->size(), QSize(426, 449));
    EXPECT_EQ(Form2->BitBtn1->text(), "OK");
    EXPECT_EQ(Form2->BitBtn2->text(), "&Close");
    EXPECT_EQ(Form2->ProgressBar1->minimum(), 0);
    EXPECT_EQ(Form2->ProgressBar1->maximum(), 100);
    EXPECT_EQ(Form2->Edit2->geometry(), QRect(112, 72, 193, 21));
    EXPECT_EQ(Form2->BitBtn1->geometry(), QRect(87, 344, 97, 29));
}

// --- About box ---

TEST(AboutBox, OpensOnceHoweverOftenItIsAskedForAndClosesByHiding) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    game.LogIn();
    Form1->ToolButton6Click();
    Form1->ToolButton6Click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form5));
    int aboutBoxes = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) aboutBoxes += w->isVisible() && qobject_cast<TForm5*>(w);
    EXPECT_EQ(aboutBoxes, 1);
    EXPECT_EQ(Form5->windowTitle(), QString::fromUtf8("關於作者"));
    EXPECT_EQ(Form5->ValueListEditor1->item(1, 1)->text(), QString::fromUtf8("簡易角色版演遊戲製作"));
    EXPECT_EQ(Form5->ValueListEditor1->columnWidth(0), 150);

    QTest::mouseClick(Form5->Button1, Qt::LeftButton);
    EXPECT_FALSE(Form5->isVisible());
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_TRUE(Form1->Timer2->isActive());
    EXPECT_EQ(game.applicationEnds, 0);
    Form1->ToolButton6Click();
    EXPECT_TRUE(Form5->isVisible());
}

// --- Start-up ---

class StartupMissingSheet : public ::testing::TestWithParam<const char*> {};

TEST_P(StartupMissingSheet, ShowsTheErrorNamingTheFileAndNoWindow) {
    testsupport::TempWorkDir dir;
    testsupport::MessageRecorder messages;
    uitest::WriteFixtureSheets(GetParam());
    ASSERT_FALSE(ui::CreateForms());
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.kinds[0], platform::MessageKind::Error);
    EXPECT_NE(messages.texts[0].find(std::string("images/") + GetParam()), std::string::npos) << messages.texts[0];
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(Form2, nullptr);
    EXPECT_EQ(Form5, nullptr);
    EXPECT_FALSE(AnyTopLevelVisible());
}

INSTANTIATE_TEST_SUITE_P(EachSheet, StartupMissingSheet,
                         ::testing::Values("Map_0.bmp", "Object_0.bmp", "Chara_0.bmp", "number_0.bmp"),
                         [](const auto& info) { return std::string(info.param).substr(0, std::strlen(info.param) - 6); });

TEST(Startup, FailedStartReturnsZeroWithoutRunningTheLoop) {
    testsupport::TempWorkDir dir;
    testsupport::MessageRecorder messages;
    bool loopRan = false;
    QTimer::singleShot(0, [&] {
        loopRan = true;
        QCoreApplication::quit();
    });
    EXPECT_EQ(ui::RunApplication(*qApp), 0);
    EXPECT_FALSE(loopRan) << "start-up entered the message loop";
    EXPECT_EQ(messages.texts.size(), 1u);
    EXPECT_FALSE(AnyTopLevelVisible());
    QTest::qWait(20);  // let the queued timer go before it can disturb another test
    EXPECT_TRUE(loopRan);
}

TEST(Startup, CreatesTheFormsInOrderAndRunsUntilTheLoginDialogCloses) {
    UI_REQUIRE_DISPLAY();
    testsupport::TempWorkDir dir;
    testsupport::MessageRecorder messages;
    uitest::WriteFixtureSheets();
    bool loginShown = false, mainShown = true;
    QTimer::singleShot(100, [&] {
        loginShown = Form2 && Form2->isVisible();
        mainShown = Form1 && Form1->isVisible();
        Form2->BitBtn2Click();  // ends the application
    });
    EXPECT_EQ(ui::RunApplication(*qApp), 0);
    EXPECT_TRUE(loginShown);
    EXPECT_FALSE(mainShown);
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(Form1, nullptr) << "the forms are destroyed when the application ends";
}

// Exceptions are shown as start-up and the message loop show them.
TEST(Startup, ExceptionsAreShownWithTheirMessageOrAnEmptyOne) {
    testsupport::MessageRecorder messages;
    EXPECT_TRUE(ui::DispatchShowingExceptions([] { return true; }));
    EXPECT_FALSE(ui::DispatchShowingExceptions([]() -> bool { throw platform::Exception("sheet gone"); }));
    EXPECT_FALSE(ui::DispatchShowingExceptions([]() -> bool { throw std::runtime_error("not ours"); }));
    EXPECT_FALSE(ui::DispatchShowingExceptions([]() -> bool { throw 7; }));
    EXPECT_EQ(messages.texts, (std::vector<std::string>{"sheet gone", "", ""}));
    for (auto kind : messages.kinds) EXPECT_EQ(kind, platform::MessageKind::Error);
}
