// Test entry: the Qt application must exist before any test touches fonts or widgets.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#ifdef BRAMBLE_TESTS_WITH_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;  // the game layer links no widgets
#endif

#include <QTemporaryDir>

#include "platform/Fonts.h"
#ifdef BRAMBLE_TESTS_IN_CHINESE
#include "ui/Language.h"
#endif

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <glob.h>

// Leak reports name the library each allocation came from, and the suppression file excuses the
// system's GL driver by that name. The driver is unloaded before the report is made, which would
// leave its allocations nameless: keep it loaded to the end.
void KeepTheGlDriverLoaded() {
    glob_t found{};
    if (glob("/usr/lib/*/dri/swrast_dri.so", 0, nullptr, &found) == 0)
        for (std::size_t i = 0; i < found.gl_pathc; ++i) dlopen(found.gl_pathv[i], RTLD_LAZY | RTLD_NODELETE);
    globfree(&found);
}
#else
void KeepTheGlDriverLoaded() {}
#endif

int main(int argc, char** argv) {
    KeepTheGlDriverLoaded();
#ifdef BRAMBLE_TESTS_WANT_DISPLAY
    const bool haveDisplay = std::getenv("DISPLAY") != nullptr;
#else
    const bool haveDisplay = false;
#endif
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", haveDisplay ? "xcb" : "offscreen", 1);
    TestApplication app(argc, argv);
    TestApplication::setApplicationName("Tiny Bramble RPG");
    platform::InstallFontSubstitutions();
    // No test reads or writes the user's own settings.
    const QTemporaryDir config;
    setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
#ifdef BRAMBLE_TESTS_IN_CHINESE
    // The windows' tests check the game's own texts unless they choose English themselves.
    ui::SetTranslationsFolder(QStringLiteral(BRAMBLE_BINARY_DIR "/translations"));
    if (!ui::SetLanguage(ui::Language::TraditionalChinese)) {
        std::fprintf(stderr, "the Traditional Chinese translation is missing from %s/translations\n", BRAMBLE_BINARY_DIR);
        return 1;
    }
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
