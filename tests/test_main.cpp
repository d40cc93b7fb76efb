// Test entry: the Qt application must exist before any test touches fonts or widgets.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

#ifdef BRAMBLE_TESTS_WITH_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;  // the game layer links no widgets
#endif

#include <QTemporaryDir>

#include "platform/DisplayServer.h"
#include "platform/Fonts.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/StandInSeat.h"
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

// Whether this run only lists the tests (as CTest does to find them): no display is needed for that.
bool OnlyListing(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--gtest_list_tests") return true;
    return false;
}

int WaylandScale() {
    const char* scale = std::getenv("BRAMBLE_TEST_WAYLAND_SCALE");
    return scale && std::string_view(scale) == "2" ? 2 : 1;
}

int main(int argc, char** argv) {
    KeepTheGlDriverLoaded();
    bool seatless = false;  // our headless Weston: no seat gives any window focus
#ifdef BRAMBLE_TESTS_WANT_DISPLAY
    // Under CTest each test program has a display server of its own (BRAMBLE_PRIVATE_DISPLAY=1),
    // large enough for the game's window at x3: an X server, or with BRAMBLE_TEST_PLATFORM=wayland
    // a Wayland compositor (BRAMBLE_TEST_WAYLAND_SCALE=2: an output of twice the pixel density).
    testsupport::PrivateDisplay privateDisplay;
    if (std::getenv("BRAMBLE_PRIVATE_DISPLAY") && !OnlyListing(argc, argv)) {
        const char* platform = std::getenv("BRAMBLE_TEST_PLATFORM");
        seatless = platform && std::string_view(platform) == "wayland";
        const bool started = seatless ? privateDisplay.startWayland(2560, 1600, WaylandScale())
                                      : privateDisplay.startX11(2560, 1600);
        if (!started) return 1;
    }
    unsetenv("BRAMBLE_PRIVATE_DISPLAY");  // programs this one starts use its display, or none
    const bool haveDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
#else
    const bool haveDisplay = false;
#endif
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", !haveDisplay ? "offscreen" : std::getenv("DISPLAY") ? "xcb" : "wayland", 1);
    TestApplication app(argc, argv);
    TestApplication::setApplicationName("Tiny Bramble RPG");
    // Focus is given as a desktop's compositor would give it on a seat's behalf.
    std::unique_ptr<testsupport::StandInSeat> seat;
    if (seatless) seat = std::make_unique<testsupport::StandInSeat>();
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
    const int result = RUN_ALL_TESTS();
#ifdef BRAMBLE_TESTS_WANT_DISPLAY
    if (platform::OnWayland()) {
        // Everything of the tests' own ends here; then the program, without Qt's Wayland teardown
        // (the compositor ends with it).
        seat.reset();
        privateDisplay.removeRuntimeFolder();
        std::filesystem::remove_all(config.path().toStdString());
        platform::EndProgram(result);
    }
#endif
    return result;
}
