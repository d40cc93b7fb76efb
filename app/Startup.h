#pragma once
// Application start-up: the session's windows, the message loop, and the end.
#include <QApplication>
#include <functional>
#include <string>

#include "ui/WindowScale.h"

namespace app {

// The game's application object: names the application (message boxes take it as their title),
// maps the forms' fonts, ends only when the login dialog closes, and shows an exception that
// escapes an event handler in an error box and carries on, as the game's message loop does.
class GameApplication : public QApplication {
    Q_OBJECT
public:
    GameApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The application's name and the settings every application object of the game gets.
void ConfigureApplication(QApplication& app);

// Shows the exception being handled in an error box (an unexpected failure: the game reports what
// it expects as outcomes). Call it inside a catch block.
void ShowCurrentException();

// Runs one step of the message loop the way the loop does: an exception is shown in an error box.
// Returns the step's result, or false after an exception.
bool DispatchShowingExceptions(const std::function<bool()>& step);

// Ends the application: closing the login dialog does this. Tests record it instead.
void EndApplication();
void SetEndApplicationHandler(std::function<void()> handler);  // empty: quit the message loop

// The whole start-up: the session's windows on the map file at mapPath and at the display's
// scale, then the message loop from the login dialog until the application ends. Returns 0, also after a failed start-up (no window
// is shown then).
int RunApplication(QApplication& app, const std::string& mapPath, const ui::DisplayChoice& display = {});

}  // namespace app
