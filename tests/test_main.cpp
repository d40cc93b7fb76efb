// Test entry: the Qt application must exist before any test touches fonts or widgets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#ifdef BRAMBLE_TESTS_WITH_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;  // the game layer links no widgets
#endif

#include "platform/Fonts.h"

int main(int argc, char** argv) {
#ifdef BRAMBLE_TESTS_WANT_DISPLAY
    const bool haveDisplay = std::getenv("DISPLAY") != nullptr;
#else
    const bool haveDisplay = false;
#endif
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", haveDisplay ? "xcb" : "offscreen", 1);
    TestApplication app(argc, argv);
    TestApplication::setApplicationName("Tiny Bramble RPG");
    platform::InstallFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
