// A monkey at the keyboard and mouse: a seeded random stream of what a player and a map maker do,
// sent as real events through the windows, with the world's rules checked after every action.
//
//   TINYBRAMBLE_MONKEY_SEED=<n>    another stream (the seed in use is printed)
//   TINYBRAMBLE_MONKEY_EVENTS=<n>  how many actions (default 400)
// bench/monkey_soak.sh runs a long stream and reports its speed and memory.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>

#include "UiTestSupport.h"
#include "game/EditCode.h"
#include "game/MapEditing.h"
#include "game/MapDocument.h"
#include "game/MapFile.h"
#include "game/MapRecovery.h"
#include "game/World.h"
#include "ui/FormControls.h"
#include "app/RecoveryKeeper.h"
#include "view/ViewPanel.h"

using namespace game;
using namespace uitest;

namespace {

unsigned long EnvNumber(const char* name, unsigned long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoul(value, nullptr, 10) : fallback;
}

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

std::set<std::pair<int, int>> Collectibles(const World& world) {
    std::set<std::pair<int, int>> cells;
    for (int x = 0; x < kMapWidth; ++x)
        for (int y = 0; y < kMapHeight; ++y)
            if (world.grid.at(x, y).objectId == kCollectible) cells.insert({x, y});
    return cells;
}

// The player's stream of actions, one at a time.
class Monkey {
public:
    Monkey(GameForms& game, unsigned long seed) : game_(game), random_(seed) {}

    // Does one random action; returns what it was, for the failure messages.
    std::string act() {
        placing_ = false;
        const int roll = below(100);
        if (roll < 28) return arrow();
        if (roll < 33) return spaceWithAKey();
        if (roll < 46) return paintStroke();
        if (roll < 52) return toolsShown() ? pickFromPalette() : wait();
        if (roll < 55) return toolsShown() ? click(*EditorUi().passableButton, "passability button") : wait();
        if (roll < 66) return chat();
        if (roll < 71) return enterTheCode();
        if (roll < 75) return click(*MainUi().logo, "logo");
        if (roll < 78) return toolsShown() ? click(*EditorUi().saveButton, "save") : wait();
        if (roll < 84) return undoOrRedo();
        if (!editorShown()) return wait();
        if (roll < 89) return editorKey();
        if (roll < 92) return pickFromTheView();
        if (roll < 95) return overview();
        if (roll < 97) return goToACell();
        return wait();
    }

    // Whether the last action could have put a collectible down: a key while space was held, as
    // typing a space into the chat box does too.
    bool mayHavePlaced() const { return placing_; }

private:
    int below(int n) { return int(random_() % unsigned(n)); }

    std::string arrow() {
        const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left};
        QTest::keyClick(Main().windowHandle(), keys[below(4)]);
        game_.run(below(120));
        return "arrow";
    }

    std::string spaceWithAKey() {
        const Qt::Key keys[] = {Qt::Key_A, Qt::Key_Q, Qt::Key_Left, Qt::Key_Down, Qt::Key_Z};
        QTest::keyPress(Main().windowHandle(), Qt::Key_Space);
        QTest::keyClick(Main().windowHandle(), keys[below(5)]);
        QTest::keyRelease(Main().windowHandle(), Qt::Key_Space);
        placing_ = true;
        return "space held with a key";
    }

    // The editor's part of the window shows only while the window is wide.
    static bool editorShown() { return Main().width() >= ui::MainWindow::kWideClientWidth; }
    // The editor's tools within reach: the editor shown, and the overview not over them.
    static bool toolsShown() { return editorShown() && EditorUi().palette->isVisible(); }

    // A point of the view that the window shows: the window cuts the panel's lower part off.
    QPoint viewPoint() {
        const view::ViewPanel& panel = *MainUi().viewPanel;
        return QPoint(below(panel.width()), below(Main().height() - panel.y()));
    }

    std::string paintStroke() {
        uitest::PressAt(*MainUi().viewPanel, viewPoint());
        for (int n = below(6); n > 0; --n) uitest::MoveTo(*MainUi().viewPanel, viewPoint());
        uitest::ReleaseAt(*MainUi().viewPanel, viewPoint());
        return "press, drag and release on the view";
    }

    std::string pickFromPalette() {
        uitest::ClickAt(*EditorUi().palette, QPoint(below(281), below(274)));
        return "palette";
    }

    std::string click(QWidget& widget, const char* what) {
        uitest::ClickAt(widget, QPoint(widget.width() / 2, widget.height() / 2));
        return what;
    }

    // The tools, the marks and painting where the player stands, by their keys.
    std::string editorKey() {
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        static const Key keys[] = {
            {Qt::Key_B, Qt::NoModifier},      {Qt::Key_F, Qt::NoModifier},         {Qt::Key_P, Qt::NoModifier},
            {Qt::Key_M, Qt::NoModifier},      {Qt::Key_I, Qt::NoModifier},         {Qt::Key_Insert, Qt::NoModifier},
            {Qt::Key_Return, Qt::ControlModifier}, {Qt::Key_Right, Qt::ControlModifier}, {Qt::Key_Down, Qt::ControlModifier},
        };
        const Key& k = keys[below(std::size(keys))];
        QTest::keyClick(Main().windowHandle(), k.key, k.modifiers);
        return "editor key " + QKeySequence(k.key | k.modifiers).toString().toStdString();
    }

    std::string pickFromTheView() {
        uitest::ClickAt(*MainUi().viewPanel, viewPoint(), Qt::RightButton);
        return "right press on the view";
    }

    std::string overview() {
        if (!EditorUi().overview->isVisible() || below(3) == 0) return click(*EditorUi().overviewButton, "overview button");
        const QWidget& panel = *EditorUi().overview;
        uitest::ClickAt(*EditorUi().overview, QPoint(below(panel.width()), below(panel.height())));
        return "go to a cell on the overview";
    }

    // The question is modal: it is answered from inside its own event loop. The keys go to the
    // window's widget, as sending them to its QWindow would run that timer before the dialog opens.
    std::string goToACell() {
        const bool goes = below(4) != 0;
        const int column = below(game::kMapWidth + 20), row = below(game::kMapHeight + 20);
        QTimer::singleShot(0, [=] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) return;  // the editor locked: nothing was asked
            if (!goes) return QTest::keyClick(dialog, Qt::Key_Escape);
            // The dialog's own focus: under a busy display it may not be the active window yet.
            for (const int value : {column, row}) {
                QWidget* field = dialog->focusWidget();
                if (!field) break;
                QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(field, QString::number(value));
                QTest::keyClick(field, Qt::Key_Tab);
            }
            if (QApplication::activeModalWidget() == dialog) QTest::keyClick(dialog, Qt::Key_Return);
        });
        QTest::keyClick(&Main(), Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
        return goes ? "go to a cell " + std::to_string(column) + "," + std::to_string(row) : "go to a cell, cancelled";
    }

    std::string chat() {
        static const char* const lines[] = {
            "hello there", "大家好!", "小明 說: 這裡是哪裡?",
            "snow \xE2\x98\x83 and \xF0\x9F\x98\x80",  // characters Big5 cannot hold
        };
        uitest::OpenChatBox(Main());
        placing_ = true;
        if (below(4) == 0) {
            // A paste far longer than the box takes.
            QGuiApplication::clipboard()->setText(QString::fromUtf8("很長的貼上文字").repeated(20) + QString(200, 'x'));
            QTest::keyClick(MainUi().chatBox, Qt::Key_V, Qt::ControlModifier);
        } else {
            uitest::TypeText(*MainUi().chatBox, QString::fromUtf8(lines[below(4)]));
        }
        if (below(3) != 0) QTest::keyClick(MainUi().chatBox, Qt::Key_Return);
        return "chat line";
    }

    std::string enterTheCode() {
        uitest::OpenChatBox(Main());
        uitest::TypeText(*MainUi().chatBox, QString::fromStdString(EditCode()));
        Main().closeChatBox();
        return "the access code";
    }

    std::string undoOrRedo() {
        const bool undo = below(2) == 0;
        QTest::keyClick(Main().windowHandle(), undo ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
        return undo ? "undo" : "redo";
    }

    std::string wait() {
        game_.run(30 + below(150));
        return "wait";
    }

    GameForms& game_;
    std::mt19937 random_;
    bool placing_ = false;
};

}  // namespace

TEST(Monkey, ARandomStreamOfPlayThroughTheRealWindowsKeepsTheWorldsRules) {
    UI_REQUIRE_DISPLAY();
    const unsigned long seed = EnvNumber("TINYBRAMBLE_MONKEY_SEED", 20261216);
    const unsigned long events = EnvNumber("TINYBRAMBLE_MONKEY_EVENTS", 400);
    std::printf("monkey: seed %lu, %lu actions (TINYBRAMBLE_MONKEY_SEED, TINYBRAMBLE_MONKEY_EVENTS)\n", seed, events);
    RecordProperty("seed", std::to_string(seed));

    GameForms game{GameForms::ProjectArtwork{}};
    ASSERT_TRUE(game.created);
    game.logIn(QStringLiteral("Monkey"));
    if (HasFatalFailure()) return;
    World& world = game.world();
    const Character& player = world.characters[kPlayer];
    Monkey monkey(game, seed);

    QElapsedTimer clock;
    clock.start();
    long warmRss = 0;
    qint64 warmMs = 0;
    for (unsigned long n = 0; n < events; ++n) {
        const auto collectiblesBefore = Collectibles(world);
        const int collectedBefore = player.collected;
        const std::pair<int, int> cellBefore{player.cellX, player.cellY};
        const std::string action = monkey.act();
        QCoreApplication::processEvents();
        SCOPED_TRACE(testing::Message() << "action " << n << ": " << action << " (seed " << seed << ")");

        for (const Character& c : world.characters)
            ASSERT_TRUE(c.active == 0 || IsOnMap(c.cellX, c.cellY)) << "a character off the map";
        const std::pair<int, int> cell{player.cellX, player.cellY};
        // Clicks on the view and going to a cell may put the player anywhere.
        if (cell != cellBefore && action.find("view") == std::string::npos && action.find("go to") == std::string::npos) {
            ASSERT_FALSE(IsBlocked(world.grid.at(cell.first, cell.second))) << "the player walked onto a blocked cell";
        }

        // Collectibles go only by being picked up, and come only by being put down.
        const auto collectibles = Collectibles(world);
        int vanished = 0, appeared = 0;
        for (const auto& c : collectiblesBefore) vanished += !collectibles.count(c);
        for (const auto& c : collectibles) appeared += !collectiblesBefore.count(c);
        ASSERT_EQ(vanished, player.collected - collectedBefore) << "collectibles gone without being picked up";
        if (!monkey.mayHavePlaced()) {
            ASSERT_EQ(appeared, 0) << "a collectible out of nowhere";
        }

        if (n == events / 10) {
            warmRss = ResidentKb();
            warmMs = clock.elapsed();
        }
    }
    const double seconds = clock.elapsed() / 1000.0;
    const long endRss = ResidentKb();
    const double hours = (clock.elapsed() - warmMs) / 3.6e6;
    std::printf("monkey: %lu actions in %.1f s (%.1f a second); resident memory %ld kB after warm-up, %ld kB at the end",
                events, seconds, events / seconds, warmRss, endRss);
    // A rate from less than a few minutes mostly measures what a young process still sets up.
    if (hours * 3600 >= 120)
        std::printf(" (%+.2f MB an hour)", (endRss - warmRss) / 1024.0 / hours);
    else
        std::printf(" (too short a run for a rate an hour: bench/monkey_soak.sh)");
    std::printf("\n");

    // The painting kept for a crash, put on the map as saved, is the world as it is now.
    game::MapDocument& document = game.game().document();
    game.session.recovery()->keepNow();
    MapGrid recovered = world.grid;
    document.savedPaint().forEachNoted([&](int x, int y, const game::MapCell& saved) { recovered.edit(x, y) = saved; });
    if (document.isModified()) {
        const game::RecoveryLoad kept = game::LoadRecovery(game::RecoveryPathFor(document.mapPath()));
        ASSERT_EQ(kept.kind, game::RecoveryLoad::Kind::Taken);
        for (const game::CellChange& c : kept.painting.cells) recovered.edit(c.x, c.y) = c.after;
    }
    int lost = 0;
    for (int x = 0; x < kMapWidth; ++x)
        for (int y = 0; y < kMapHeight; ++y) lost += !game::SamePaint(recovered.at(x, y), world.grid.at(x, y));
    EXPECT_EQ(lost, 0) << "cells whose painting a crash now would lose";

    // The last save reads back as the world: save now, in edit mode, and read the file.
    MainUi().chatBox->setText(QString::fromStdString(EditCode()));
    game.messages.answers.clear();
    EditorUi().saveButton->click();
    ASSERT_EQ(game.messages.texts.back(), "儲存檔案完成!");
    MapGrid saved;
    ASSERT_TRUE(ReadMapFile(saved, "map/mapdata.map").ok());
    int different = 0;
    for (int x = 0; x < kMapWidth; ++x)
        for (int y = 0; y < kMapHeight; ++y) {
            const MapCell& a = saved.at(x, y);
            const MapCell& b = world.grid.at(x, y);
            different += a.tileSheet != b.tileSheet || a.tileCol != b.tileCol || a.tileRow != b.tileRow ||
                         (a.blocked == 1) != (b.blocked == 1);
        }
    EXPECT_EQ(different, 0);
}
