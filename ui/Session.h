#pragma once
// One run of the game: the login dialog, the main window and the about box, and how they meet.
#include <QObject>
#include <memory>
#include <string>

namespace game {
class Game;
}

namespace ui {

class AboutBox;
class LoginDialog;
class MainWindow;

class Session : public QObject {
    Q_OBJECT
public:
    Session();
    ~Session() override;  // destroys the windows in the reverse order of their creation

    // Creates the login dialog, the game (started on the map file at mapPath) with its main window,
    // and the about box in this order, all hidden, and wires them: a login starts the game, the main
    // window's exit controls close the login dialog, and closing the login dialog ends the
    // application. A sprite sheet that cannot be loaded is shown in an error box, the windows
    // already made are destroyed and the result is false; a map file that is there but cannot be
    // read is shown in an error box, and the game goes on with a blank map.
    bool Create(const std::string& mapPath);
    // Shows the login dialog.
    void Start();

    game::Game* game() const { return game_.get(); }
    LoginDialog* loginDialog() const { return loginDialog_.get(); }
    MainWindow* mainWindow() const { return mainWindow_.get(); }
    AboutBox* aboutBox() const { return aboutBox_.get(); }

protected:
    // Closing the login dialog ends the game: the main window may first ask about unsaved edits.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // An exit control of the main window: once the main window agrees, it hides and the login
    // dialog closes.
    void leave();
    void showAboutBox();
    void destroyWindows();

    std::unique_ptr<LoginDialog> loginDialog_;
    std::unique_ptr<game::Game> game_;
    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<AboutBox> aboutBox_;
    bool leaving_ = false;  // the main window has agreed to leave: do not ask again
};

}  // namespace ui
