// Tiny Bramble RPG: the login dialog first, then the game in the main window.
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/DisplayServer.h"
#include "platform/Fonts.h"
#include "platform/GameFolders.h"
#include "platform/GamePads.h"
#include "app/CommandLine.h"
#include "ui/Language.h"
#include "ui/Messages.h"
#include "app/Startup.h"
#include "words/Words.h"

namespace {

QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    // The command line is read before any window system is needed: --help answers on a terminal,
    // in the language the game would speak (no window system needed for its translation either).
    const app::CommandLine line = app::ParseCommandLine(Arguments(argc, argv));
    if (line.action != app::CommandLine::Action::Play) {
        // Named as the program, not as the path it was started by: the usage line says its name.
        int count = 1;
        char name[] = "tinybramble";
        char* names[] = {name, nullptr};
        const QCoreApplication translations(count, names);
        ui::SetTranslationsFolder(ui::FindTranslationsFolder(QCoreApplication::applicationDirPath()));
        ui::SetLanguage(ui::StartLanguage(line.language));
        const app::CommandLine answer = app::ParseCommandLine(Arguments(argc, argv));
        const bool refused = answer.action == app::CommandLine::Action::Refuse;
        std::fputs(answer.text.toLocal8Bit().constData(), refused ? stderr : stdout);
        return refused ? 2 : 0;
    }
    auto display = std::make_unique<platform::DisplayProbe>();
    if (!display->available()) {
        std::fputs("tinybramble: there is no display to show the game on (no X server answers at DISPLAY, and "
                   "WAYLAND_DISPLAY is not set)\n",
                   stderr);
        return 1;
    }
    if (!line.gameControllers) platform::GamePads::disableAll();
    const platform::FontConfigurationReader fonts;
    app::GameApplication app(argc, argv);
    display.reset();  // Qt is connected now
    ui::SetTranslationsFolder(ui::FindTranslationsFolder(QCoreApplication::applicationDirPath()));
    ui::SetLanguage(ui::StartLanguage(line.language));
    const platform::FolderChoice folders = platform::ChooseGameFolders(
        platform::WorkingFolder(), platform::ProgramFolder(),
        platform::UserDataHome(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
    platform::SetGameFolders(folders.folders);
    if (!folders.playerFolder.ok()) ui::ShowError(words::PlayerFolderProblem(folders.playerFolder));
    const int status = app::RunApplication(app, platform::MapFilePath(), ui::StartDisplay(line.scale));
    // The game's windows and files are done with; only Qt's own teardown is left.
    if (platform::OnWayland()) platform::EndProgram(status);
    return status;
}
