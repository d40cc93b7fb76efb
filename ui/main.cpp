// Tiny Bramble RPG: the login dialog first, then the game in the main window.
#include "ui/Startup.h"
#include "view/MyOpenGLPanel.h"

int main(int argc, char** argv) {
    MyOpenGLPanel::InstallSurfaceFormat();  // before the application object exists
    ui::GameApplication app(argc, argv);
    return ui::RunApplication(app);
}
