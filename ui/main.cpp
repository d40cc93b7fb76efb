// Tiny Bramble RPG: the login dialog first, then the game in the main window.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <cstring>

#include "platform/GameFolders.h"
#include "ui/Startup.h"

namespace {

// --help and --version answer on the terminal, before any window system is needed.
bool AnswersOnTheTerminal(int argc, char** argv) {
    // Starts at 1 to skip the program name. Only whole-argument matches count, so other arguments
    // go on to the game.
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"--help", "-h", "--help-all", "--version", "-v"})
            if (std::strcmp(argv[i], option) == 0) return true;
    return false;
}

void AnswerOnTheTerminal(int argc, char** argv) {
    // A QCoreApplication needs no display, so this also works in a plain terminal session. It is
    // local because a process may hold just one application object at a time, and main builds the
    // graphical one afterwards when this is not called.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("tinybramble");
    QCoreApplication::setApplicationVersion(BRAMBLE_VERSION);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Tiny Bramble RPG: a single-player role-playing game on a 400 x 400 tile map with a map editor.\n"
        "Started from a folder holding images/ and map/, it plays that map; otherwise the map is kept in\n"
        "the user's data folder (tinybramble/map/mapdata.map). TINYBRAMBLE_EDIT_CODE sets the editor's\n"
        "access code.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);  // prints and exits
}

}  // namespace

int main(int argc, char** argv) {
    if (AnswersOnTheTerminal(argc, argv)) AnswerOnTheTerminal(argc, argv);
    // Must exist before the folders are chosen, because applicationDirPath() needs a living
    // application object.
    ui::GameApplication app(argc, argv);
    // Set before the windows are built, since their constructors already load pictures, and before
    // the map path is asked for.
    platform::SetGameFolders(platform::ChooseGameFolders(
        QDir::currentPath().toStdString(), QCoreApplication::applicationDirPath().toStdString(),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString()));
    return ui::RunApplication(app, platform::MapFilePath());
}
