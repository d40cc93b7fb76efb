// Unsaved painting kept beside the map as it goes, and brought back at the next start: through the
// game's windows, with the keeper's real timer.
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "UiTestSupport.h"
#include "game/EditCode.h"
#include "game/MapFile.h"
#include "game/MapRecovery.h"
#include "game/World.h"
#include "platform/RegularFile.h"
#include "ui/MainWindow.h"
#include "ui/Messages.h"
#include "app/RecoveryKeeper.h"

using namespace uitest;

namespace {

namespace fs = std::filesystem;

const std::string kKept = "map/mapdata.map.recovery";

void Unlock() { MainUi().chatBox->setText(QString::fromStdString(game::EditCode())); }

// A stroke on the view along row r from column c0 to c1.
void PaintRow(int r, int c0, int c1) {
    uitest::PressAt(*MainUi().viewPanel, PanelPointOfViewCell(c0, r));
    for (int c = c0 + 1; c <= c1; ++c) uitest::MoveTo(*MainUi().viewPanel, PanelPointOfViewCell(c, r));
    uitest::ReleaseAt(*MainUi().viewPanel, PanelPointOfViewCell(c1, r));
}

// Logs in and shows a frame, the game's own frames stopped: a press on the view finds its cell in
// the frame shown.
void LogInWithAFrame(GameForms& game) {
    game.logIn();
    if (testing::Test::HasFatalFailure()) return;
    Loop().frameTimer().stop();
    game.frame();
}

// What the kept file holds, or none.
std::optional<game::KeptPainting> Kept(const std::string& path = kKept) {
    if (!fs::exists(path)) return std::nullopt;
    game::RecoveryLoad load = game::LoadRecovery(path);
    EXPECT_EQ(load.kind, game::RecoveryLoad::Kind::Taken);
    return load.kind == game::RecoveryLoad::Kind::Taken ? std::optional(std::move(load.painting)) : std::nullopt;
}

// A kept painting of cells (x, 7) for x in 0..count-1 with tile column 9, on the map with `mapHash`.
std::string KeptBytes(int count, const std::string& mapHash) {
    game::KeptPainting painting{mapHash, {}};
    for (int x = 0; x < count; ++x) painting.cells.push_back({x, 7, {}, {0, 9, 3, -1, 1}});
    return game::RecoveryBytes(painting);
}

}  // namespace

TEST(PaintingKept, WithinASecondOfAStrokesEndAndGoneOnceSaved) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    LogInWithAFrame(game);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(game.session.recovery() && game.session.recovery()->keeping());
    Unlock();
    PaintRow(3, 1, 4);
    ASSERT_TRUE(game.runUntil([] { return fs::exists(kKept); }, 1000)) << "kept within a second";
    std::optional<game::KeptPainting> kept = Kept();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->cells.size(), 4u);
    EXPECT_TRUE(kept->mapHash.empty()) << "there was no map file";
    EXPECT_FALSE(fs::exists("map/mapdata.map")) << "never in the map file";

    // A stroke is kept whole once it ends, however long it is held.
    uitest::PressAt(*MainUi().viewPanel, PanelPointOfViewCell(1, 5));
    uitest::MoveTo(*MainUi().viewPanel, PanelPointOfViewCell(2, 5));
    game.run(2 * app::RecoveryKeeper::kKeepDelayMs + 200);
    EXPECT_EQ(Kept()->cells.size(), 4u) << "not the stroke being painted";
    uitest::ReleaseAt(*MainUi().viewPanel, PanelPointOfViewCell(2, 5));
    EXPECT_TRUE(game.runUntil([] { return Kept() && Kept()->cells.size() == 6u; }, 1000));

    // Undone, it is kept undone; saved, nothing is left to keep.
    Main().setFocus();
    QTest::keyClick(&Main(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(game.runUntil([] { return Kept() && Kept()->cells.size() == 4u; }, 1000));
    QTest::keyClick(&Main(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(game.runUntil([] { return !fs::exists(kKept); }, 1000));
}

// The next start asks; Enter (the default) brings the painting back, unsaved, as one step to undo.
TEST(PaintingKept, TheNextStartBringsItBackUnsaved) {
    UI_REQUIRE_DISPLAY();
    GameForms game(GameForms::Before{[](GameForms&) { testsupport::WriteFileBytes(kKept, KeptBytes(3, "")); }});
    ASSERT_EQ(game.messages.questions.size(), 1u);
    EXPECT_NE(game.messages.questions[0].find("map/mapdata.map.recovery"), std::string::npos) << game.messages.questions[0];
    EXPECT_EQ(game.messages.defaultAnswers[0], 0) << "Enter brings it back";
    EXPECT_EQ(game.messages.questions[0].find("另一個程式"), std::string::npos) << "the map did not change";
    const game::MapDocument& document = game.game().document();
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(document.undoStack().count(), 1);
    EXPECT_EQ(game.world().grid.at(2, 7).tileCol, 9);
    EXPECT_EQ(game.world().grid.at(2, 7).blocked, 1);
    EXPECT_TRUE(fs::exists(kKept)) << "kept until saved";
    game.logIn();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Main().isWindowModified()) << "shown unsaved";
}

TEST(PaintingKept, ThrowingItAwayAsksFirst) {
    UI_REQUIRE_DISPLAY();
    // Throw it away, then "keep it" after all: asked again, and brought back.
    {
        GameForms game(GameForms::Before{[](GameForms& g) {
            testsupport::WriteFileBytes(kKept, KeptBytes(2, ""));
            g.messages.answers = {1, 1, 0};
        }});
        EXPECT_EQ(game.messages.questions.size(), 3u);
        EXPECT_EQ(game.messages.defaultAnswers, (std::vector<int>{0, 1, 0})) << "each default keeps it";
        EXPECT_EQ(game.world().grid.at(1, 7).tileCol, 9);
    }
    // Thrown away for good.
    GameForms game(GameForms::Before{[](GameForms& g) {
        testsupport::WriteFileBytes(kKept, KeptBytes(2, ""));
        g.messages.answers = {1, 0};
    }});
    EXPECT_EQ(game.messages.questions.size(), 2u);
    EXPECT_FALSE(game.game().document().isModified());
    EXPECT_FALSE(fs::exists(kKept));
}

// Painting made on a map another program has changed since is offered with that said.
TEST(PaintingKept, AChangedMapIsSaid) {
    UI_REQUIRE_DISPLAY();
    GameForms game(GameForms::Before{[](GameForms&) {
        testsupport::WriteFileBytes("map/mapdata.map", "0,2,2,0\n");
        testsupport::WriteFileBytes(kKept, KeptBytes(2, std::string(64, 'b')));
    }});
    ASSERT_EQ(game.messages.questions.size(), 1u);
    EXPECT_NE(game.messages.questions[0].find("另一個程式"), std::string::npos) << game.messages.questions[0];
    EXPECT_EQ(game.world().grid.at(0, 7).tileCol, 9) << "brought back over the changed map";
    EXPECT_EQ(game.world().grid.at(0, 0).tileCol, 2);
}

TEST(PaintingKept, ABrokenFileIsReportedAndSetAside) {
    UI_REQUIRE_DISPLAY();
    const std::string broken = KeptBytes(5, "").substr(0, 60);
    GameForms game(GameForms::Before{[&](GameForms&) { testsupport::WriteFileBytes(kKept, broken); }});
    EXPECT_TRUE(game.messages.questions.empty());
    ASSERT_EQ(game.messages.texts.size(), 1u);
    EXPECT_NE(game.messages.texts[0].find(kKept + ".broken-1"), std::string::npos) << game.messages.texts[0];
    EXPECT_EQ(testsupport::ReadFileBytes(kKept + ".broken-1"), broken);
    EXPECT_FALSE(game.game().document().isModified());
}

// A second copy of the game on the same map neither offers the first one's painting nor keeps its own.
TEST(PaintingKept, ASecondCopyLeavesTheFirstOnesFileAlone) {
    UI_REQUIRE_DISPLAY();
    platform::FileLock first;
    const std::string kept = KeptBytes(2, "");
    GameForms game(GameForms::Before{[&](GameForms&) {
        testsupport::WriteFileBytes(kKept, kept);
        ASSERT_TRUE(platform::TakeLock(kKept, first).ok());
    }});
    EXPECT_TRUE(game.messages.questions.empty());
    EXPECT_FALSE(game.session.recovery()->keeping());
    ASSERT_EQ(game.messages.texts.size(), 1u) << "told, once";
    EXPECT_NE(game.messages.texts[0].find("另一個遊戲"), std::string::npos) << game.messages.texts[0];
    LogInWithAFrame(game);
    if (HasFatalFailure()) return;
    Unlock();
    PaintRow(3, 1, 2);
    ASSERT_TRUE(game.game().document().isModified()) << "painted";
    game.run(2 * app::RecoveryKeeper::kKeepDelayMs);
    EXPECT_EQ(testsupport::ReadFileBytes(kKept), kept);
}

// A copy that cannot be written is told once, with the file and the reason; the painting stays.
TEST(PaintingKept, ACopyThatCannotBeWrittenIsToldOnce) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    LogInWithAFrame(game);
    if (HasFatalFailure()) return;
    fs::create_directories(kKept);  // a folder where the copy goes
    Unlock();
    PaintRow(3, 1, 2);
    game.run(2 * app::RecoveryKeeper::kKeepDelayMs + 100);
    PaintRow(4, 1, 2);
    PaintRow(5, 1, 2);
    ASSERT_TRUE(game.runUntil([&] { return !game.messages.texts.empty(); }, 2000));
    game.run(2 * app::RecoveryKeeper::kKeepDelayMs + 100);
    PaintRow(6, 1, 2);
    game.run(2 * app::RecoveryKeeper::kKeepDelayMs + 100);
    ASSERT_EQ(game.messages.texts.size(), 1u) << "told once";
    EXPECT_NE(game.messages.texts[0].find(kKept), std::string::npos) << game.messages.texts[0];
    EXPECT_TRUE(game.game().document().isModified());
    EXPECT_TRUE(fs::is_directory(kKept));

    // Nor again at the game's end.
    testing::internal::CaptureStderr();
    game.session.recovery()->keepNow();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(game.messages.texts.size(), 1u);
    EXPECT_EQ(said.find(kKept), std::string::npos) << said;

    // The way free again, the copy not written is written: it counted as kept only once written.
    fs::remove(kKept);
    game.session.recovery()->keepNow();
    const std::optional<game::KeptPainting> kept = Kept();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->cells.size(), 8u);
}

// What a power cut just after the start leaves (an empty lock file) or another host's game (one
// that is no lock of this one's) is nobody's: the painting is kept.
TEST(PaintingKept, ALockFileNoRunningCopyHoldsIsTakenOver) {
    UI_REQUIRE_DISPLAY();
    for (const std::string& left : {std::string(), std::string("4242\ntinybramble\nelsewhere\n")}) {
        SCOPED_TRACE(left.size());
        GameForms game(GameForms::Before{[&](GameForms&) { testsupport::WriteFileBytes(kKept + ".lock", left); }});
        EXPECT_TRUE(game.session.recovery()->keeping());
        LogInWithAFrame(game);
        if (HasFatalFailure()) return;
        Unlock();
        PaintRow(3, 1, 2);
        ASSERT_TRUE(game.runUntil([] { return fs::exists(kKept); }, 2000)) << "kept";
        EXPECT_TRUE(game.messages.texts.empty()) << game.messages.texts.front();
    }
}

// A full disk at a stroke, room again later: the copy is written at the next chance, and the end
// says nothing of a failure that is over.
TEST(PaintingKept, ACopyThatFailedIsWrittenOnceThereIsRoom) {
    UI_REQUIRE_DISPLAY();
    std::unique_ptr<testsupport::FullDisk> full;
    GameForms game(GameForms::Before{[&](GameForms&) { full = std::make_unique<testsupport::FullDisk>("map"); }});
    LogInWithAFrame(game);
    if (HasFatalFailure()) return;
    Unlock();
    for (int row = 3; row < 9; ++row) PaintRow(row, 1, 8);  // more than a few bytes to keep
    game.run(2 * app::RecoveryKeeper::kKeepDelayMs + 100);
    EXPECT_FALSE(Kept());
    PaintRow(9, 1, 2);
    ASSERT_TRUE(game.runUntil([&] { return !game.messages.texts.empty(); }, 2000)) << "the failure told";
    EXPECT_FALSE(Kept());
    full->makeRoom();
    PaintRow(10, 1, 2);
    ASSERT_TRUE(game.runUntil([] { return fs::exists(kKept); }, 2000)) << "tried again: kept";
    testing::internal::CaptureStderr();
    game.session.recovery()->keepNow();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "") << "the last outcome is what is said";
    const std::optional<game::KeptPainting> kept = Kept();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->cells.size(), 6u * 8 + 4);
    EXPECT_EQ(game.messages.texts.size(), 1u);
    full.reset();
}

// The game is ended (a signal) while the start-up question about the kept painting is open: the
// kept copy is never removed, not for a moment, and stays as it was.
TEST(PaintingKept, AnEndWhileTheQuestionIsOpenLeavesTheKeptCopyAlone) {
    UI_REQUIRE_DISPLAY();
    const std::string kept = KeptBytes(3, "");
    bool presentAfterTheEnd = false;
    GameForms* forms = nullptr;
    GameForms game(GameForms::Before{[&](GameForms& g) {
        forms = &g;
        testsupport::WriteFileBytes(kKept, kept);
        ui::SetQuestionSink([&](const std::string&, const std::vector<std::string>&, int, int escape) {
            forms->session.endOnSignal();
            presentAfterTheEnd = testsupport::ReadFileBytes(kKept) == kept;
            return escape;
        });
    }});
    EXPECT_TRUE(presentAfterTheEnd) << "not removed while the question was open";
    game.session.recovery()->keepNow();
    EXPECT_EQ(testsupport::ReadFileBytes(kKept), kept);
    game.messages.install();
}

namespace {
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}
}  // namespace

// The game ends (a signal, say) before a failed copy was told: no box holds the end up, the
// terminal is told, once however often the end keeps.
TEST(PaintingKept, ACopyThatCannotBeWrittenAtTheGamesEndIsSaidOnTheTerminal) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    LogInWithAFrame(game);
    if (HasFatalFailure()) return;
    fs::create_directories(kKept);
    Unlock();
    PaintRow(3, 1, 2);
    testing::internal::CaptureStderr();
    game.session.recovery()->keepNow();
    game.session.recovery()->keepNow();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(game.messages.texts.empty());
    EXPECT_EQ(Count(said, "tinybramble: "), 1u) << said;
    EXPECT_NE(said.find(kKept), std::string::npos) << said;
}

// Painting saved since whose copy cannot be removed: the game's end tells the terminal that the
// next start offers it again.
TEST(PaintingKept, ACopyThatCannotBeRemovedIsSaid) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    LogInWithAFrame(game);
    if (HasFatalFailure()) return;
    Unlock();
    PaintRow(3, 1, 2);
    ASSERT_TRUE(game.runUntil([] { return fs::exists(kKept); }, 2000));
    game.session.recovery()->keepNow();
    fs::remove(kKept);
    fs::create_directories(kKept + "/inside");  // a folder that cannot simply be removed
    OpenEditor(Main()).saveButton->click();
    ASSERT_FALSE(game.game().document().isModified());
    game.run(2 * app::RecoveryKeeper::kKeepDelayMs + 100);

    testing::internal::CaptureStderr();
    game.session.recovery()->keepNow();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("tinybramble: "), std::string::npos) << said;
    EXPECT_NE(said.find(kKept), std::string::npos) << said;
    EXPECT_TRUE(fs::is_directory(kKept));
}

// Run by the test below as a program of its own: strokes of ten cells, one row each, over and
// over, with the keeper's timer running between the moves, until it is killed.
TEST(PaintingKept, DISABLED_PaintsUntilKilled) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    game.logIn();
    if (HasFatalFailure()) return;
    std::printf("kept %s\n", fs::absolute(kKept).c_str());
    std::fflush(stdout);
    Unlock();
    game::MapDocument& document = game.game().document();
    QElapsedTimer painting;
    painting.start();
    for (int row = 0; row < game::kMapHeight && painting.elapsed() < 60000; ++row) {
        document.setBrushTile(row % 200 + 2, 1);  // never the blank map's own tile
        document.beginStroke(game::GridPoint{0, row});
        for (int x = 1; x < 10; ++x) {
            game.run(x == 5 ? 60 : 5);
            document.continueStroke(game::GridPoint{x, row});
        }
        document.endStroke();
        game.run(row % 3 == 0 ? 400 : 20);  // now and then long enough for a keep
    }
}

namespace {

// Starts the painter above as a program of its own (on a display server of its own when asked);
// returns where it keeps its painting, or empty when it did not get that far.
std::string StartPainter(QProcess& child, const QTemporaryDir& scratch, bool ownDisplay) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), scratch.path());
    if (ownDisplay) environment.insert(QStringLiteral("BRAMBLE_PRIVATE_DISPLAY"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=PaintingKept.DISABLED_PaintsUntilKilled"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30000 && child.state() != QProcess::NotRunning) {
        child.waitForReadyRead(100);
        while (child.canReadLine()) {
            const std::string line = child.readLine().trimmed().toStdString();
            if (line.starts_with("kept ")) return line.substr(5);
        }
    }
    return {};
}

// What the painter kept: every stroke of some first rows, each whole, and nothing else; never a
// file cut short.
void ExpectWholeStrokes(const std::string& path) {
    const std::optional<game::KeptPainting> kept = Kept(path);
    ASSERT_TRUE(kept) << "something kept after 1.5 s of painting";
    ASSERT_EQ(kept->cells.size() % 10, 0u) << "whole strokes only";
    const std::size_t rows = kept->cells.size() / 10;
    EXPECT_GT(rows, 0u);
    for (const game::CellChange& c : kept->cells) {
        EXPECT_TRUE(c.x >= 0 && c.x < 10 && c.y >= 0 && std::size_t(c.y) < rows) << c.x << "," << c.y;
        EXPECT_EQ(c.after.tileCol, c.y % 200 + 2);
    }
}

// The processes whose parent is `parent`.
std::vector<pid_t> ChildrenOf(qint64 parent) {
    std::vector<pid_t> children;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // pid (name) state ppid ...: the name may hold spaces, so read after its closing bracket.
        const std::size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 1));
        std::string state;
        qint64 ppid = 0;
        if (rest >> state >> ppid && ppid == parent) children.push_back(pid_t(std::stol(entry.path().filename())));
    }
    return children;
}

}  // namespace

// Killed at any moment of a stroke: what is kept is every stroke of some first rows, each whole.
TEST(PaintingKept, AGameKilledAtAnyMomentKeepsWholeStrokes) {
    UI_REQUIRE_DISPLAY();
    QTemporaryDir scratch;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        QProcess child;
        const std::string path = StartPainter(child, scratch, false);
        ASSERT_FALSE(path.empty()) << child.readAllStandardError().toStdString();
        // Some keeps first, then a moment of its own in each round.
        QTest::qWait(1500 + 700 * round + int(QRandomGenerator::global()->bounded(500)));
        child.kill();
        child.waitForFinished(10000);
        ExpectWholeStrokes(path);
        fs::remove(path);
    }
}

// The display server gone (the X server, or the Wayland compositor on the Wayland pass): the game
// ends by itself, and what it painted is kept.
TEST(PaintingKept, AGameWhoseDisplayIsGoneEndsAndKeepsWholeStrokes) {
    UI_REQUIRE_DISPLAY();
    QTemporaryDir scratch;
    QProcess child;
    const std::string path = StartPainter(child, scratch, true);
    ASSERT_FALSE(path.empty()) << child.readAllStandardError().toStdString();
    QTest::qWait(1500 + int(QRandomGenerator::global()->bounded(500)));
    const std::vector<pid_t> servers = ChildrenOf(child.processId());
    ASSERT_FALSE(servers.empty()) << "the painter's display server";
    for (const pid_t server : servers) ::kill(server, SIGKILL);
    const bool ended = child.waitForFinished(15000);
    if (!ended) child.kill();
    EXPECT_TRUE(ended) << "the game still runs without its display";
    ExpectWholeStrokes(path);
}
