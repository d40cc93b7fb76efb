#pragma once
// One run of the game: the login dialog, the main window and the about box, and how they meet.
#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/GamePads.h"
#include "app/GameLoop.h"
#include "ui/MainWindow.h"
#include "ui/PadControl.h"
#include "app/ProgressKeeper.h"
#include "app/RecoveryKeeper.h"
#include "app/StampKeeper.h"
#include "ui/SettingsWindow.h"
#include "ui/WindowScale.h"

namespace game {
class Game;
}

namespace ui {
class AboutBox;
class LoginDialog;
}  // namespace ui

namespace app {

class Session : public QObject {
    Q_OBJECT
public:
    Session();
    ~Session() override;  // destroys the windows in the reverse order of their creation

    // Creates the game and the login dialog, hidden (the game's pictures are read meanwhile), and
    // wires them: a login starts the game, and closing the login dialog ends the application.
    // A sprite sheet that cannot be loaded is shown in an error box, the login dialog is destroyed
    // and the result is false. The login dialog is shown at the display's scale; full screen
    // starts with the game. The map file at mapPath is read, and the main window made, by
    // finishStart.
    bool create(const std::string& mapPath, ui::DisplayChoice display = {});
    // Shows the login dialog. Once it is painted, finishStart follows.
    void start();
    // What the login dialog does not need, done once it is on screen, and before a login at the
    // latest: the map file is read (one that is there but cannot be read is shown in an error box,
    // and the game goes on with a blank map), then the main window is made, hidden, and its view
    // gets its OpenGL context; its exit controls close the login dialog. Later calls do nothing.
    void finishStart();
    // The session ends the game (SIGTERM, SIGHUP): what is unsaved is kept without a question,
    // the progress too, and the game ends.
    void endOnSignal();
    // Keeps the progress, the unsaved painting and the stamps now, waiting until they are
    // written; what fails is said on the terminal. Every end does it: the session's own, a
    // signal, and the exit Qt makes when the display server is gone (which leaves out a stroke
    // being painted: `finishStroke` false).
    void keepEverything(bool finishStroke = true);

    game::Game* game() const { return game_.get(); }
    RecoveryKeeper* recovery() const { return recovery_.get(); }  // none before finishStart
    StampKeeper* stampKeeper() const { return stamps_.get(); }    // none before finishStart
    ui::LoginDialog* loginDialog() const { return loginDialog_.get(); }
    ui::MainWindow* mainWindow() const { return mainWindow_.get(); }  // none before finishStart
    // Made when first asked for: most games never open it, and it is one of the larger windows.
    // None before the session has started.
    ui::AboutBox* aboutBox();
    // The settings window, made when first asked for (none before the session has started), and
    // shown.
    ui::SettingsWindow* settingsWindow();
    void showSettings();

    // The game's window at a scale the screen holds, or full screen, filled or at the largest
    // whole-number scale that fits: the same windows, shown so; the choice is kept for the next
    // start. The windows that open over the game come at the scale it is shown at.
    const ui::DisplayChoice& display() const { return display_; }
    void setScale(qreal scale);
    void setFullScreen(bool fullScreen);
    void setFillScreen(bool fill);
    // The scales a window may take on this screen now, smallest first.
    std::vector<qreal> windowScales() const;
    // The scale the windows over the game are shown at: the game's own, once it shows.
    qreal shownScale() const;
    // Where the game reads the time (tests drive their own clock).
    void setClock(platform::Clock clock);
    // The game's clocks and its loop; none before Create.
    GameLoop* loop() const { return loop_.get(); }
    // The player's progress; none before Create.
    ProgressKeeper* progress() const { return progress_.get(); }
    // The game controllers; tests read them by hand (poll) after moving a virtual pad.
    platform::GamePads& pads() { return pads_; }
    const ui::Bindings& bindings() const { return bindings_; }

protected:
    // Closing the login dialog ends the game: the main window may first ask about unsaved edits.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // An exit control of the main window: once the main window agrees, it hides and the login
    // dialog closes.
    void leave();
    // The main window agrees to leave (asking about unsaved painting); painting thrown away there
    // is not kept for the next start either.
    bool agreeToLeave();
    void showAboutBox();
    // A login: the start finished if it was not, then the game plays in the main window.
    void startPlaying(const std::string& nickname, int kind);
    // The login dialog, wired to the session: a login starts the game, closing it ends the application.
    void createLoginDialog();
    // The main window, wired to the session.
    void createMainWindow();
    void destroyWindows();
    void windowCommand(ui::MainWindow::WindowCommand command);
    // The game's window, and the settings window's choices, as display_ says.
    void showDisplay();
    ui::SettingsShown settingsShown() const;
    // The game is shown at another scale: the windows over it, and its tool tips, follow.
    void followScale(qreal scale);

    std::unique_ptr<ui::LoginDialog> loginDialog_;
    std::unique_ptr<game::Game> game_;
    std::unique_ptr<GameLoop> loop_;  // the game's clocks, from the login on: outlives the windows
    std::unique_ptr<ProgressKeeper> progress_;  // the player's progress, from the login on
    std::unique_ptr<RecoveryKeeper> recovery_;  // unsaved painting, from the map's reading on
    std::unique_ptr<StampKeeper> stamps_;  // the editor's stamps, from the map's reading on
    std::unique_ptr<ui::MainWindow> mainWindow_;
    std::unique_ptr<ui::AboutBox> aboutBox_;
    std::unique_ptr<ui::SettingsWindow> settingsWindow_;
    platform::Clock clock_ = &platform::MillisecondsSinceBoot;
    ui::Bindings bindings_ = ui::Bindings::load();
    platform::GamePads pads_{platform::GamePads::Start::Later};  // once the login dialog is on screen
    ui::PadControl padControl_{pads_, clock_};
    ui::DisplayChoice display_;
    bool leaving_ = false;  // the main window has agreed to leave: do not ask again
    bool startFinishing_ = false;  // finishStart is asked for or done
    bool ending_ = false;  // the game's end began: what fails is told on the terminal, never in a box
};

}  // namespace app
