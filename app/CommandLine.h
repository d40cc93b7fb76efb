#pragma once
// The game's command line: what a start was asked to do.
#include <QString>
#include <QStringList>
#include <optional>

#include "ui/Language.h"
#include "ui/WindowScale.h"

namespace app {

struct CommandLine {
    enum class Action {
        Play,     // start the game
        Answer,   // print `text` (the help or the version) and end with status 0
        Refuse,   // print `text` (what is wrong, and the usage) on the error stream and end with status 2
    };
    Action action = Action::Play;
    QString text;
    std::optional<ui::Language> language;  // --language
    std::optional<qreal> scale;        // --scale
    bool gameControllers = true;       // --no-game-controllers
};

// arguments as the program got them, the program's own name first. Qt's own window-system options
// (-platform, -display, ...) are let through for the application object.
CommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace app
