// Continuing where one left off, through the real windows: a nickname played before on the same
// world comes back at its cell with its coins and the objects as left, a new one starts at the
// design's start, a broken save is told and set aside while the game plays, and two copies of the
// game on one save do not tear it. A game killed while it keeps its progress leaves its last whole save.
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QLabel>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <string>

#include "UiTestSupport.h"
#include "game/Game.h"
#include "game/ProgressFile.h"
#include "game/WalkQueue.h"
#include "game/World.h"
#include "platform/Settings.h"
#include "ui/FormControls.h"
#include "ui/FormScale.h"
#include "app/ProgressKeeper.h"

using namespace uitest;

namespace {

namespace fs = std::filesystem;

std::string NameOfPlayer() { return std::string(Main().game().world().characters[game::kPlayer].name); }

const char kMap[] = "map/mapdata.map";

// Plays as `nickname`, leaves the player at (x, y) with `coins`, a coin picked from (8, 8) and one
// put at (20, 21), and returns what the game kept of it when it ended.
std::string PlayAndLeave(const QString& nickname, int x, int y, int coins) {
    GameForms game;
    game.logIn(nickname);
    if (::testing::Test::HasFatalFailure()) return {};
    game::World& world = game.world();
    world.characters[game::kPlayer].cellX = x;
    world.characters[game::kPlayer].cellY = y;
    world.characters[game::kPlayer].collected = coins;
    world.grid.edit(8, 8).objectId = -1;
    world.grid.edit(20, 21).objectId = game::kCollectible;
    game.session.progress()->keepNow();  // as every orderly end does
    const std::string path = game::ProgressPathFor(kMap, std::string(nickname.toUtf8().constData()));
    EXPECT_TRUE(fs::exists(path));
    return testsupport::ReadFileBytes(path);
}

}  // namespace

TEST(ContinueWhereYouLeftOff, AKnownNicknameContinuesAndANewOneStartsAfresh) {
    UI_REQUIRE_DISPLAY();
    const std::string kept = PlayAndLeave(QStringLiteral("Tester"), 30, 31, 4);
    if (HasFatalFailure()) return;
    ASSERT_FALSE(kept.empty());

    GameForms game;
    const std::string path = game::ProgressPathFor(kMap, "Tester");
    fs::create_directories(fs::path(path).parent_path());
    testsupport::WriteFileBytes(path, kept);
    game.logIn(QStringLiteral("Tester"), 3);  // another character chosen: it plays, and is kept
    if (HasFatalFailure()) return;
    const game::World& world = game.world();
    const game::Character& player = world.characters[game::kPlayer];
    EXPECT_EQ(player.cellX, 30);
    EXPECT_EQ(player.cellY, 31);
    EXPECT_EQ(player.collected, 4);
    EXPECT_EQ(world.grid.at(8, 8).objectId, -1) << "a coin picked up stays gone";
    EXPECT_EQ(world.grid.at(20, 21).objectId, game::kCollectible) << "a coin put down stays";
    EXPECT_EQ(game.loggedInKind, 2);
    EXPECT_EQ(player.anims[0].frames[0].col, game::kKindBlocks[2].col) << "the character chosen plays";
    EXPECT_TRUE(game.session.progress()->continued());
    EXPECT_TRUE(game.messages.texts.empty()) << game.messages.texts.front();
    game.session.progress()->keepNow();
    EXPECT_EQ(game::LoadProgress(path).progress.kind, 2) << "and is kept";
}

// What the login dialog shows is what plays: the next start fills in the last login's character
// (here Tansy, another nickname's), but a nickname with kept progress shows its own (Rook) as soon
// as it stands in the box, typed or filled in. Another character chosen then plays, facing as kept.
TEST(ContinueWhereYouLeftOff, TheLoginDialogShowsTheCharacterThatPlays) {
    UI_REQUIRE_DISPLAY();
    const std::string path = game::ProgressPathFor(kMap, "Tester");
    GameForms game(GameForms::Before{[&](GameForms&) {
        platform::WriteSettings({{QStringLiteral("lastNickname"), QStringLiteral("Tester")},
                                 {QStringLiteral("lastCharacter"), 2}});
        ASSERT_TRUE(game::SaveProgress(path, {1, 30, 31, game::kLeft, 4, {}}).ok());
    }});
    ASSERT_TRUE(game.created);
    Login().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Login()));
    const auto chosen = [] {
        for (int kind = 0; kind < 4; ++kind)
            if (LoginUi().kindChoices[kind]->isChecked()) return kind;
        return -1;
    };
    EXPECT_EQ(LoginUi().nicknameBox->text(), QStringLiteral("Tester"));
    EXPECT_EQ(chosen(), 1) << "the kept character, not the last login's";

    LoginUi().nicknameBox->selectAll();
    QTest::keyClicks(LoginUi().nicknameBox, "Newcomer");
    EXPECT_EQ(LoginUi().progressState->text(), QString::fromUtf8("新遊戲"));
    LoginUi().kindChoices[0]->setChecked(true);
    LoginUi().nicknameBox->selectAll();
    QTest::keyClicks(LoginUi().nicknameBox, "Tester");
    EXPECT_EQ(LoginUi().progressState->text(), QString::fromUtf8("繼續遊戲"));
    EXPECT_EQ(chosen(), 1) << "typed: the kept character again";

    // Another character chosen stands (the dialog retranslated meanwhile) and plays.
    LoginUi().kindChoices[3]->setChecked(true);
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&Login(), &languageChange);
    EXPECT_EQ(chosen(), 3);
    LoginUi().okButton->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main()));
    const game::Character& player = game.world().characters[game::kPlayer];
    EXPECT_EQ(player.anims[0].frames[0].col, game::kKindBlocks[3].col) << "Moss plays";
    EXPECT_EQ(player.animIndex, game::kLeft) << "drawn facing as kept";
    EXPECT_EQ(player.cellX, 30);
    game.session.progress()->keepNow();
    const game::ProgressLoad load = game::LoadProgress(path);
    EXPECT_EQ(load.progress.kind, 3) << "and is kept";
    EXPECT_EQ(load.progress.facing, game::kLeft);
}

TEST(ContinueWhereYouLeftOff, ANewNicknameStartsAtTheDesignsStart) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    game.logIn(QStringLiteral("Newcomer"));
    if (HasFatalFailure()) return;
    // The design's login puts the player on a cell of the map's top-left corner, at random.
    const game::Character& player = game.world().characters[game::kPlayer];
    EXPECT_TRUE(player.cellX >= 0 && player.cellX < 12 && player.cellY >= 1 && player.cellY <= 12)
        << player.cellX << "," << player.cellY;
    EXPECT_EQ(player.collected, 0);
    EXPECT_EQ(game.world().grid.at(8, 8).objectId, game::kCollectible) << "the design's start objects";
    EXPECT_FALSE(game.session.progress()->continued());
}

// A broken save is told once, in words naming it and where it was kept, and the game plays
// from the start; the next save is whole.
TEST(ContinueWhereYouLeftOff, ABrokenSaveIsToldSetAsideAndTheGamePlays) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    const std::string path = game::ProgressPathFor(kMap, "Tester");
    fs::create_directories(fs::path(path).parent_path());
    testsupport::WriteFileBytes(path, "TinyBrambleProgress 1\nkind 9\n");
    game.logIn(QStringLiteral("Tester"));
    if (HasFatalFailure()) return;
    ASSERT_EQ(game.messages.texts.size(), 1u);
    EXPECT_EQ(game.messages.texts[0], "無法讀取你的進度 \"" + path + "\"（它不是這個遊戲寫的進度）。它已保留為 \"" + path +
                                          ".broken-1\"。你將重新開始。");
    EXPECT_EQ(testsupport::ReadFileBytes(path + ".broken-1"), "TinyBrambleProgress 1\nkind 9\n");
    EXPECT_LT(game.world().characters[game::kPlayer].cellX, 12) << "the game plays from the start";
    EXPECT_EQ(game.world().grid.at(8, 8).objectId, game::kCollectible);
    game.session.progress()->keepNow();
    EXPECT_EQ(game::LoadProgress(path).kind, game::ProgressLoad::Kind::Taken);
}

// A lock file no running copy holds (empty after a power cut, or another game's text) is no bar:
// the game continues and keeps its progress, without a word.
TEST(ContinueWhereYouLeftOff, ALockFileNoRunningCopyHoldsIsTakenOver) {
    UI_REQUIRE_DISPLAY();
    const std::string kept = PlayAndLeave(QStringLiteral("Tester"), 30, 31, 4);
    if (HasFatalFailure()) return;
    for (const std::string& left : {std::string(), std::string("\x7f\x01 not a lock at all")}) {
        SCOPED_TRACE(left.size());
        GameForms game;
        const std::string path = game::ProgressPathFor(kMap, "Tester");
        fs::create_directories(fs::path(path).parent_path());
        testsupport::WriteFileBytes(path, kept);
        testsupport::WriteFileBytes(path + ".lock", left);
        game.logIn(QStringLiteral("Tester"));
        if (HasFatalFailure()) return;
        EXPECT_TRUE(game.session.progress()->continued());
        EXPECT_TRUE(game.session.progress()->keeping());
        EXPECT_TRUE(game.messages.texts.empty()) << game.messages.texts.front();
        game.world().characters[game::kPlayer].collected = 77;
        game.session.progress()->keepNow();
        EXPECT_EQ(game::LoadProgress(path).progress.collected, 77);
    }
}

// A save that can be neither read nor set aside (every name to set it aside under taken) is
// never written over: this run keeps no progress for the nickname, and says so.
TEST(ContinueWhereYouLeftOff, ASaveThatCannotBeSetAsideIsNeverWrittenOver) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    const std::string path = game::ProgressPathFor(kMap, "Tester");
    fs::create_directories(fs::path(path).parent_path());
    const std::string broken = "TinyBrambleProgress 1\nkind 9\n";
    testsupport::WriteFileBytes(path, broken);
    for (int n = 1; n < 1000; ++n) testsupport::WriteFileBytes(path + ".broken-" + std::to_string(n), "earlier");
    game.logIn(QStringLiteral("Tester"));
    if (HasFatalFailure()) return;
    ASSERT_EQ(game.messages.texts.size(), 1u);
    EXPECT_NE(game.messages.texts[0].find("也無法把它移到一旁"), std::string::npos) << game.messages.texts[0];
    EXPECT_FALSE(game.session.progress()->keeping());
    game.world().characters[game::kPlayer].collected = 5;
    game.session.progress()->keepNow();
    game.session.progress()->keep();
    EXPECT_EQ(testsupport::ReadFileBytes(path), broken) << "never written over";
    EXPECT_EQ(testsupport::ReadFileBytes(path + ".broken-999"), "earlier");
}

// A progress folder another user may write into (a shared game folder) keeps nothing: the game
// says so once and plays on, and another user's link at the save never has the player's own
// file written over (as another user where that can be).
TEST(ContinueWhereYouLeftOff, AFolderAnotherUserMayChangeKeepsNoProgress) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    const std::string path = game::ProgressPathFor(kMap, "Tester");
    fs::create_directories(fs::path(path).parent_path());
    fs::permissions(fs::path(path).parent_path(), fs::perms::all);
    testsupport::WriteFileBytes("notes.txt", "my notes");
    const bool asNobody = testsupport::IsRoot();
    if (asNobody) {
        fs::permissions(".", fs::perms(0755));
        ASSERT_EQ(testsupport::RunAsNobody({"ln", "-s", fs::absolute("notes.txt").string(), fs::absolute(path).string()}), 0);
    }
    game.logIn(QStringLiteral("Tester"));
    if (HasFatalFailure()) return;
    ASSERT_EQ(game.messages.texts.size(), 1u);
    EXPECT_NE(game.messages.texts[0].find("不只屬於你"), std::string::npos) << game.messages.texts[0];
    EXPECT_FALSE(game.session.progress()->keeping());
    game.world().characters[game::kPlayer].collected = 5;
    game.session.progress()->keepNow();
    EXPECT_EQ(testsupport::ReadFileBytes("notes.txt"), "my notes");
    EXPECT_FALSE(fs::exists(path + ".lock")) << "nothing written there, its lock neither";
    if (!asNobody) std::printf("(the other user's link not tried: acting as nobody needs root)\n");
}

// At the game's end a progress that cannot be written (its folder gone) holds nothing up: no box,
// the terminal is told, once.
TEST(ContinueWhereYouLeftOff, AProgressThatCannotBeWrittenAtTheEndIsSaidOnTheTerminal) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    game.logIn(QStringLiteral("Tester"));
    if (HasFatalFailure()) return;
    const std::string path = game::ProgressPathFor(kMap, "Tester");
    fs::remove_all(fs::path(path).parent_path());
    game.world().characters[game::kPlayer].collected = 5;
    testing::internal::CaptureStderr();
    game.session.progress()->keepNow();
    game.session.progress()->keepNow();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(game.messages.texts.empty()) << game.messages.texts.front();
    EXPECT_NE(said.find(path), std::string::npos) << said;
    EXPECT_EQ(said.find("tinybramble: "), said.rfind("tinybramble: ")) << "once: " << said;
}

// Two copies of the game on one world and nickname: the second says it cannot keep the progress
// while the first plays, and writes nothing; the first's saves stay whole.
TEST(ContinueWhereYouLeftOff, TwoGamesOnOneSaveDoNotTearIt) {
    UI_REQUIRE_DISPLAY();
    GameForms first;
    first.logIn(QStringLiteral("Tester"));
    if (HasFatalFailure()) return;
    game::Game second(kMap);
    app::ProgressKeeper keeper(second);
    EXPECT_EQ(keeper.logIn("Tester", 1), 1);
    keeper.play();
    ASSERT_EQ(first.messages.texts.size(), 1u);
    EXPECT_NE(first.messages.texts[0].find("另一個遊戲"), std::string::npos) << first.messages.texts[0];
    second.world().characters[game::kPlayer].cellX = 99;
    keeper.keepNow();
    first.world().characters[game::kPlayer].cellX = 12;
    first.session.progress()->keepNow();
    const game::ProgressLoad load = game::LoadProgress(keeper.path());
    ASSERT_EQ(load.kind, game::ProgressLoad::Kind::Taken);
    EXPECT_EQ(load.progress.cellX, 12) << "the first game's save, whole";
}

// Run by the test below as a program of its own: plays and keeps its progress over and over, a
// coin more each time, telling each whole keep, until it is killed (or a minute has passed).
TEST(ContinueWhereYouLeftOff, DISABLED_KeepsItsProgressUntilKilled) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    game.logIn(QStringLiteral("Tester"));
    if (HasFatalFailure()) return;
    std::printf("save %s\n", fs::absolute(game.session.progress()->path()).c_str());
    QElapsedTimer playing;
    playing.start();
    for (int coins = 1; playing.elapsed() < 60000; ++coins) {
        game.world().characters[game::kPlayer].collected = coins;
        game.session.progress()->keepNow();
        std::printf("kept %d\n", coins);
        std::fflush(stdout);
    }
}

// Runs the game above in a program of its own and kills it after some forty keeps, at whatever
// point of a keep it is. Returns its save's path and the last keep it told.
namespace {
struct Killed {
    std::string save;
    int lastKept = 0;
};
Killed KillWhileKeeping(const QString& scratch) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), scratch);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ContinueWhereYouLeftOff.DISABLED_KeepsItsProgressUntilKilled"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    Killed killed;
    auto readLines = [&] {
        while (child.canReadLine()) {
            const std::string line = child.readLine().trimmed().toStdString();
            if (line.starts_with("save ")) killed.save = line.substr(5);
            if (line.starts_with("kept ")) killed.lastKept = std::stoi(line.substr(5));
        }
    };
    QElapsedTimer waited;
    waited.start();
    while (killed.lastKept < 40 && waited.elapsed() < 60000 && child.state() != QProcess::NotRunning) {
        child.waitForReadyRead(100);
        readLines();
    }
    child.kill();
    child.waitForFinished(10000);
    readLines();
    EXPECT_GE(killed.lastKept, 40) << "the game did not keep its progress: "
                                   << child.readAllStandardError().toStdString();
    return killed;
}
}  // namespace

// A game killed at any moment while it keeps its progress: the save holds the last keep it told
// (or the one it was writing) whole, and the next game continues from it, the dead game's lock
// no bar. Three kills, each at a moment of its own.
TEST(ContinueWhereYouLeftOff, AGameKilledWhileKeepingContinuesFromItsLastWholeSave) {
    UI_REQUIRE_DISPLAY();
    QTemporaryDir scratch;  // everything of the killed games': they cannot clean up after themselves
    game::ProgressLoad load;
    Killed killed;
    for (int round = 0; round < 3; ++round) {
        killed = KillWhileKeeping(scratch.path());
        if (HasFailure()) return;
        load = game::LoadProgress(killed.save);
        ASSERT_EQ(load.kind, game::ProgressLoad::Kind::Taken) << "round " << round << ": " << killed.save;
        EXPECT_TRUE(load.progress.collected == killed.lastKept || load.progress.collected == killed.lastKept + 1)
            << load.progress.collected << " kept, " << killed.lastKept << " told";
    }

    GameForms game;
    const std::string path = game::ProgressPathFor(kMap, "Tester");
    fs::create_directories(fs::path(path).parent_path());
    fs::copy_file(killed.save, path);
    fs::copy_file(killed.save + ".lock", path + ".lock");  // left by the dead game
    game.logIn(QStringLiteral("Tester"));
    if (HasFatalFailure()) return;
    EXPECT_TRUE(game.session.progress()->continued());
    EXPECT_EQ(game.world().characters[game::kPlayer].collected, load.progress.collected);
    EXPECT_TRUE(game.messages.texts.empty()) << game.messages.texts.front();
}

// The login dialog says which it will be as the nickname is typed, in the player's language;
// starting a kept nickname afresh asks first, and Cancel keeps the old game.
TEST(ContinueWhereYouLeftOff, TheLoginDialogSaysContinueOrNewGameAndAsksBeforeStartingAfresh) {
    UI_REQUIRE_DISPLAY();
    const std::string kept = PlayAndLeave(QStringLiteral("Tester"), 30, 31, 4);
    if (HasFatalFailure()) return;
    GameForms game;
    const std::string path = game::ProgressPathFor(kMap, "Tester");
    fs::create_directories(fs::path(path).parent_path());
    testsupport::WriteFileBytes(path, kept);
    Login().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Login()));
    LoginUi().nicknameBox->setText(QStringLiteral("Tester"));
    EXPECT_EQ(LoginUi().progressState->text(), QString::fromUtf8("繼續遊戲"));
    EXPECT_TRUE(LoginUi().startAfresh->isVisible());
    LoginUi().nicknameBox->setText(QStringLiteral("Somebody"));
    EXPECT_EQ(LoginUi().progressState->text(), QString::fromUtf8("新遊戲"));
    EXPECT_FALSE(LoginUi().startAfresh->isVisible()) << "nothing to start afresh";

    // Start afresh, cancelled: the dialog stays, nothing is lost.
    LoginUi().nicknameBox->setText(QStringLiteral("Tester"));
    LoginUi().startAfresh->setChecked(true);
    game.messages.answers = {1};  // Cancel
    LoginUi().okButton->click();
    ASSERT_EQ(game.messages.questions.size(), 1u);
    EXPECT_EQ(game.messages.defaultAnswers[0], 1) << "Enter keeps the old game";
    EXPECT_TRUE(Login().isVisible());
    EXPECT_EQ(testsupport::ReadFileBytes(path), kept);

    // Agreed: the game starts as the design starts it, and the old progress is gone at once (the
    // new game's handed to the writer's thread at the login, written as soon as it gets to it).
    game.messages.answers = {0};
    LoginUi().okButton->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main()));
    EXPECT_FALSE(game.session.progress()->continued());
    EXPECT_EQ(game.world().characters[game::kPlayer].collected, 0);
    EXPECT_TRUE(game.runUntil([&] { return testsupport::ReadFileBytes(path) != kept; }, 5000)) << "the old game replaced";
    const game::ProgressLoad load = game::LoadProgress(path);
    ASSERT_EQ(load.kind, game::ProgressLoad::Kind::Taken);
    EXPECT_EQ(load.progress.collected, 0) << "the new game's progress in its place";
}

// A nickname and a chat line in any script are kept as typed: over the character, in the chat,
// in the settings' last nickname and in the progress file's name, so the next start continues.
TEST(ContinueWhereYouLeftOff, NicknamesAndChatLinesInAnyScriptAreKeptAsTypedThroughARestart) {
    UI_REQUIRE_DISPLAY();
    const struct {
        const char* nickname;
        const char* line;
    } cases[] = {
        {"たろう", "こんにちは、カタカナ"},
        {"민수", "안녕하세요"},
        {"张伟", "你们好，这里是哪里"},
        {"José François Jürgen", "ça va? ¿qué tal? Grüße"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nickname);
        const QString nickname = QString::fromUtf8(c.nickname);
        std::string kept;
        {
            GameForms game;
            game.logIn(nickname);
            if (HasFatalFailure()) return;
            EXPECT_EQ(NameOfPlayer(), c.nickname);
            game.frame(60);
            bool labelled = false;
            for (const game::ShownCharacter& shown : game.game().play().actors().shown)
                labelled = labelled || (shown.index == game::kPlayer && shown.name == c.nickname);
            EXPECT_TRUE(labelled) << "the name over the character";
            OpenChatBox(Main());
            TypeText(*MainUi().chatBox, QString::fromUtf8(c.line));
            QTest::keyClick(MainUi().chatBox, Qt::Key_Return);
            ASSERT_FALSE(game.world().chatLog.empty());
            EXPECT_EQ(game.world().chatLog.back(), std::string(c.nickname) + " 說: " + c.line);
            game.world().characters[game::kPlayer].cellX = 40;
            game.session.progress()->keepNow();
            const std::string path = game::ProgressPathFor(kMap, c.nickname);
            kept = testsupport::ReadFileBytes(path);
            EXPECT_FALSE(kept.empty()) << path;
            ui::LoginDialog next;  // the next start's login, from the same settings
            EXPECT_EQ(next.controls().nicknameBox->text(), nickname);
        }
        GameForms restarted;
        const std::string path = game::ProgressPathFor(kMap, c.nickname);
        fs::create_directories(fs::path(path).parent_path());
        testsupport::WriteFileBytes(path, kept);
        restarted.logIn(nickname);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(restarted.session.progress()->continued());
        EXPECT_EQ(restarted.world().characters[game::kPlayer].cellX, 40);
        EXPECT_EQ(NameOfPlayer(), c.nickname);
    }
}

// A player who played yesterday, under a nickname Big5 holds, finds the progress file the game
// then named by the nickname's Big5 bytes, and continues.
TEST(ContinueWhereYouLeftOff, AnEarlierRunsBig5NicknameContinues) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    game::Progress yesterday;
    yesterday.kind = 2;
    yesterday.cellX = 33;
    yesterday.cellY = 34;
    yesterday.collected = 5;
    ASSERT_TRUE(game::SaveProgress("map/progress/a470a9fa.progress", yesterday).ok());  // 小明 in Big5
    game.logIn(QString::fromUtf8("小明"));
    if (HasFatalFailure()) return;
    EXPECT_TRUE(game.session.progress()->continued());
    const game::Character& player = game.world().characters[game::kPlayer];
    EXPECT_EQ(player.cellX, 33);
    EXPECT_EQ(player.collected, 5);
}

// --- The coins counted ---

// The count shows in the digit sheet's figures, changes at the pick-up itself, and is told to a
// screen reader; a continued game shows its kept count at once.
TEST(CoinsCounted, TheCountShowsAndChangesAtEachPickUp) {
    UI_REQUIRE_DISPLAY();
    GameForms game(GameForms::ProjectArtwork{});
    game.logIn();
    if (HasFatalFailure()) return;
    Loop().wanderTimer().stop();
    Loop().frameTimer().stop();
    game::World& world = game.world();
    game::Character& player = world.characters[game::kPlayer];
    EXPECT_EQ(MainUi().coins->accessibleName(), QString::fromUtf8("金幣：0"));
    EXPECT_EQ(MainUi().coins->width(), world.numberSheets[0].cellWidth) << "one figure";
    const QImage zero = MainUi().coins->grab().toImage();

    // A coin on the cell to the right, and a step onto it.
    for (int dx = 1; dx <= 2; ++dx) world.grid.edit(player.cellX + dx, player.cellY).blocked = 0;
    world.grid.edit(player.cellX + 1, player.cellY).objectId = game::kCollectible;
    const int before = player.collected;
    game.game().play().keyPressed(game::GameKey::Right);
    game.game().play().keyReleased(game::GameKey::Right);
    EXPECT_TRUE(game.runUntil([&] {
        game.frame(100);
        return player.collected == before + 1;
    }, 5000)) << "no pick-up";
    EXPECT_EQ(MainUi().coins->accessibleName(), QString::fromUtf8("金幣：1"));
    EXPECT_NE(MainUi().coins->grab().toImage(), zero) << "another figure shown";

    player.collected = 12;
    game.game().play().coinsRestored();
    EXPECT_EQ(MainUi().coins->width(), 2 * world.numberSheets[0].cellWidth) << "two figures";
    EXPECT_EQ(ui::DesignGeometry(*MainUi().coins).right(), 377) << "right-aligned before the exit sign";
}
