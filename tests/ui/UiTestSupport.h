#pragma once
// Fixtures for driving the game's forms: small sprite sheets in a temporary working directory,
// the forms created as start-up creates them, and a recorder for the application's end.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include <QApplication>
#include <QProgressBar>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <vector>

#include "game/Game.h"
#include "tests/support/TestClock.h"
#include "tests/support/TestSupport.h"
#include "ui/AboutBox.h"
#include "ui/LoginDialog.h"
#include "ui/EditorPanel.h"
#include "ui/MainWindow.h"
#include "ui/Messages.h"
#include "app/Session.h"

namespace game {
class Game;
struct World;
}

namespace uitest {

using namespace game;

// The game's window in its own pixels: playing, and with the editor open.
const QSize kPlay(ui::MainWindow::kNarrowClientWidth, ui::MainWindow::kClientHeight);
const QSize kWide(ui::MainWindow::kWideClientWidth, ui::MainWindow::kClientHeight);

// Records message boxes instead of showing them, and answers questions from `answers` in turn
// (closing the box, the escape answer, once they run out).
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    // Records again after real boxes were let through.
    void install();
    std::vector<std::string> texts;
    std::vector<ui::MessageKind> kinds;
    std::vector<std::string> questions;
    std::vector<int> defaultAnswers;  // of each question asked: what Enter chooses
    std::vector<int> answers;
};

// The first top-level widget of type W, or null.
template <class W>
W* FindTopLevel() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<W*>(w)) return found;
    return nullptr;
}

// Whole-window tests need a real display (OpenGL); under the offscreen platform they are skipped.
bool HaveDisplay();
#define UI_REQUIRE_DISPLAY() \
    if (!uitest::HaveDisplay()) GTEST_SKIP() << "needs an X display: run under xvfb-run"

// The colour of cell (col, row) of the fixture terrain sheet: 18 x 18 cells of 16 x 16 pixels,
// each of its own colour, so any cut or palette pixel tells which cell it came from.
QRgb TerrainColor(int col, int row);
constexpr int kFixtureTerrainCells = 18;

// Writes the four sprite sheets the game needs into images/ of the working directory; `skip`
// names one of them ("Map_0.bmp", ...) to leave out.
void WriteFixtureSheets(const std::string& skip = {});


// Creates the game's session the way start-up does, in a temporary working directory with the
// fixture sheets, messages recorded and the application's end counted instead of performed.
// While it lives, Main(), Login() and About() are its windows.
class GameForms {
public:
    // mapFile: the bytes of map/mapdata.map to start with; none when empty.
    explicit GameForms(bool withSheets = true, const std::string& mapFile = {});
    // The project's own artwork and map, copied into the temporary working directory.
    struct ProjectArtwork {};
    explicit GameForms(ProjectArtwork);
    // The fixture sheets, then `prepare` in the working directory (files to find, answers to give)
    // before the game starts.
    struct Before {
        std::function<void(GameForms&)> prepare;
    };
    explicit GameForms(const Before& before);
    ~GameForms();
    GameForms(const GameForms&) = delete;
    GameForms& operator=(const GameForms&) = delete;

    testsupport::TempWorkDir dir;
    testsupport::TempConfigDir config;  // a first start: nothing remembered
    MessageRecorder messages;
    // The frame loop's clock: the test clock's value plus the real time since the forms were made,
    // so the game's timers and its tick count run together; Advance() moves it on further.
    testsupport::TestClock clock;
    app::Session session;
    int applicationEnds = 0;
    int loggedInKind = -1;  // the kind the last login chose
    bool created = false;

    // Logs in through the login dialog's OK and waits until the main window is on screen.
    void logIn(const QString& nickname = QStringLiteral("Tester"), int radio = 1);
    // Runs the event loop for about `ms` milliseconds.
    void run(int ms);
    // Runs until `done` holds or `ms` pass; returns whether it held.
    bool runUntil(const std::function<bool()>& done, int ms);
    // One frame tick now (after `advance` ms of game time), so the view holds a rendered frame.
    void frame(std::uint32_t advance = 100);
    game::Game& game();
    game::World& world();

private:
    void create();
    QElapsedTimer realTime_;
};

// The view panel's point that shows the middle of view cell (c, r) at tilt 0: the square starts about
// 3 pixels right of the panel's left side and 31 below its top, at about 1.1 panel pixels per scene
// pixel (scene columns 0..463 over the panel's 512 pixels, rows 0..438).
QPoint PanelPointOfViewCell(int c, int r);

// The windows of the live GameForms and their controls.
ui::MainWindow& Main();
ui::LoginDialog& Login();
ui::AboutBox& About();
// The live game's clocks and loop.
app::GameLoop& Loop();
const ui::MainWindowControls& MainUi();
// The editor's controls: the editor has been opened (it is made then).
const ui::EditorControls& EditorUi();
// Opens the editor of `window` as a map maker does, the window shown or not: the access code in the
// chat box, then the logo pressed. Returns its controls.
const ui::EditorControls& OpenEditor(ui::MainWindow& window);
const ui::LoginDialogControls& LoginUi();
const ui::AboutBoxControls& AboutUi();

// The game's windows as the window system knows them. None is ever made anew while the game runs:
// a scale, full screen or a size changes only how they are shown.
struct Identities {
    const QWidget* main = nullptr;
    WId mainWindow = 0;
    const QWidget* login = nullptr;
    const QWidget* view = nullptr;
    const QWidget* chatBox = nullptr;
    bool operator==(const Identities&) const = default;
};
Identities IdentitiesNow();

// Opens the chat box as a left press on the chat button does, through the window.
void OpenChatBox(ui::MainWindow& window);
// Types text into the focused chat box: Latin text as key clicks, anything else as an input
// method commit (key clicks cannot carry Chinese text).
void TypeText(QWidget& target, const QString& text);

// Mouse actions through the window system, as the user makes them: Qt's own routing and
// implicit grab decide which control receives each event. `pos` is in `widget` coordinates.
void PressAt(QWidget& widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton);
void ReleaseAt(QWidget& widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton);
void MoveTo(QWidget& widget, QPoint pos);
void ClickAt(QWidget& widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton);

}  // namespace uitest
