// Tiny Bramble RPG: the login dialog first, then the game in the main window.
#include "ui/Startup.h"

int main(int argc, char** argv) {
    ui::GameApplication app(argc, argv);
    return ui::RunApplication(app);
}
