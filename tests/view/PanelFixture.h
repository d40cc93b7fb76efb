#pragma once
// A shown view panel inside a window, for the tests that need OpenGL (run them under xvfb-run).
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <memory>

#include "view/ViewPanel.h"

namespace viewtest {

using namespace view;

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() == "offscreen")
            GTEST_SKIP() << "OpenGL needs a display: run this suite under CTest or xvfb-run";
        window = std::make_unique<QWidget>();
        window->resize(600, 700);
        // As the main window does it: placed, set up, then shown.
        panel = new ViewPanel(window.get());
        panel->setGeometry(5, 140, 512, 512);
        panel->setupGL();
        ASSERT_TRUE(panel->isGLReady());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // What the panel's framebuffer holds now, top row first, read straight from GL (not through
    // the panel's own read-back).
    static QImage glFrame(ViewPanel& from) {
        if (!from.makeCurrent()) return {};
        QImage image(ViewPanel::kSceneSize, ViewPanel::kSceneSize, QImage::Format_RGBA8888);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
        return image.mirrored(false, true).convertToFormat(QImage::Format_RGB32);
    }
    QImage glFrame() { return glFrame(*panel); }

    static platform::Color colorAt(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

    std::unique_ptr<QWidget> window;
    ViewPanel* panel = nullptr;  // owned by window
};

// Uploads the part of the panel's scene that `changed` names, or all of it.
inline void Refresh(ViewPanel& panel, const QRect& changed = QRect(0, 0, ViewPanel::kSceneSize, ViewPanel::kSceneSize)) {
    SceneDamage damage(QSize(ViewPanel::kSceneSize, ViewPanel::kSceneSize));
    damage.add(changed);
    panel.refreshTexture(damage);
}

// Channel-wise distance of two colours, for samples taken through linear filtering.
inline int ColorDistance(platform::Color a, platform::Color b) {
    int d = 0;
    for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return d;
}

}  // namespace viewtest
