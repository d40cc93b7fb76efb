#pragma once
// One run of the game: the login dialog, the main window and the about box, and how they meet.
#include <QObject>
#include <memory>

namespace ui {

class AboutBox;
class LoginDialog;
class MainWindow;

class Session : public QObject {
    Q_OBJECT
public:
    Session();
    ~Session() override;  // destroys the windows in the reverse order of their creation

    // Creates the login dialog, the main window (the whole game) and the about box in this order,
    // all hidden, and wires them: a login starts the game, the main window's exit controls close
    // the login dialog, and closing the login dialog ends the application. An exception shows its
    // message in an error box, destroys the windows already made and gives false.
    bool Create();
    // Shows the login dialog.
    void Start();

    LoginDialog* loginDialog() const { return loginDialog_.get(); }
    MainWindow* mainWindow() const { return mainWindow_.get(); }
    AboutBox* aboutBox() const { return aboutBox_.get(); }

private:
    void showAboutBox();
    void destroyWindows();

    std::unique_ptr<LoginDialog> loginDialog_;
    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<AboutBox> aboutBox_;
};

}  // namespace ui
