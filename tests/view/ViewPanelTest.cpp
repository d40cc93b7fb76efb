// The OpenGL view panel: set-up, the texture layout, rendering and tilt, mouse forwarding.
#include <GL/gl.h>

#include <QOpenGLContext>

#include "tests/view/PanelFixture.h"
#include "view/Picking.h"

using namespace viewtest;

namespace {

constexpr platform::Color kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kYellow = 0xFFFF00;

// Quadrants of distinct colours, so that any flip or channel swap shows.
void PaintQuadrants(platform::Bitmap& scene) {
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) scene.SetPixel(x, y, y < 256 ? (x < 256 ? kRed : kGreen) : (x < 256 ? kBlue : kYellow));
}

// The first panel column, on row y, that is not the black clear colour.
int LeftEdge(const QImage& frame, int y) {
    for (int x = 0; x < frame.width(); ++x)
        if ((frame.pixel(x, y) & 0xFFFFFF) != 0) return x;
    return -1;
}

}  // namespace

TEST(ViewPanelHidden, WorksWithoutAWindowUntilShown) {
    MyOpenGLPanel panel;
    platform::Bitmap* scene = panel.GetSceneBitmap();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Width(), 512);
    EXPECT_EQ(scene->Height(), 512);
    EXPECT_EQ(scene->Pixel(0, 0), platform::clWhite);
    EXPECT_EQ(scene->Pixel(511, 511), platform::clWhite);
    EXPECT_TRUE(panel.copyBitmap.bytes.empty());
    // Nothing of this may touch OpenGL before the panel has a context.
    panel.SetupGL();
    panel.RefreshTexture();
    panel.PresentFrame();
    EXPECT_FALSE(panel.IsGLReady());
    EXPECT_FALSE(panel.HasRenderedFrame());
    EXPECT_FALSE(PickPoint(panel, 100, 100).valid);
}

TEST_F(PanelTest, SetUpMakesTheSceneTextureWithADepthBuffer) {
    panel->PresentFrame();
    EXPECT_GE(panel->DepthBits(), 24);
    EXPECT_NE(panel->textureId, 0u);
    const QSurfaceFormat format = panel->context()->format();
    EXPECT_LE(format.samples(), 1);
    EXPECT_GE(format.depthBufferSize(), 24);
    EXPECT_GE(std::make_pair(format.majorVersion(), format.minorVersion()), std::make_pair(2, 1));
    EXPECT_NE(format.profile(), QSurfaceFormat::CoreProfile);  // the fixed-function calls need it
    ASSERT_EQ(panel->copyBitmap.width, 512);
    ASSERT_EQ(panel->copyBitmap.height, 512);
    ASSERT_EQ(panel->copyBitmap.bytes.size(), 786'432u);
    EXPECT_EQ(std::count(panel->copyBitmap.bytes.begin(), panel->copyBitmap.bytes.end(), 0xFF), 786'432);
    EXPECT_EQ(panel->tiltAngle, 0.0f);
}

TEST_F(PanelTest, TextureIsSceneBottomRowFirstInRedGreenBlueAndLeavesTheScene) {
    platform::Bitmap& scene = *panel->GetSceneBitmap();
    PaintQuadrants(scene);
    scene.SetPixel(0, 511, 0x123456);
    scene.SetPixel(1, 511, 0xABCDEF);
    scene.SetPixel(511, 0, 0x010203);
    const QImage before = scene.Image().copy();
    panel->RefreshTexture();
    EXPECT_TRUE(scene.Image() == before);  // only the copy is reordered

    const auto& b = panel->copyBitmap.bytes;
    const auto rgb = [&](std::size_t offset) {
        return platform::Color(b[offset] << 16 | b[offset + 1] << 8 | b[offset + 2]);
    };
    EXPECT_EQ(rgb(0), 0x123456u);                    // scene (0, 511): first
    EXPECT_EQ(rgb(3), 0xABCDEFu);
    EXPECT_EQ(rgb(1533), kYellow);                   // scene (511, 511): end of the first row
    EXPECT_EQ(rgb(1536), kBlue);                     // scene (0, 510): rows follow without a gap
    EXPECT_EQ(rgb(511u * 1536u), kRed);              // scene (0, 0): the last row
    EXPECT_EQ(rgb(786'432u - 3u), 0x010203u);        // scene (511, 0): the very end
}

TEST_F(PanelTest, RenderShowsTheSceneUprightOnTheSquare) {
    PaintQuadrants(*panel->GetSceneBitmap());
    panel->RefreshTexture();
    panel->PresentFrame();
    const QImage frame = Frame();
    ASSERT_EQ(frame.size(), QSize(512, 512));
    // About 1.1 panel pixels per scene pixel from (3, 31): scene (100, 100) at about (113, 141).
    EXPECT_EQ(At(frame, 113, 141), kRed);
    EXPECT_EQ(At(frame, 333, 141), kGreen);
    EXPECT_EQ(At(frame, 113, 416), kBlue);
    EXPECT_EQ(At(frame, 333, 416), kYellow);
    // Black beyond the square's left and top edges; its right and bottom edges lie outside.
    EXPECT_EQ(At(frame, 1, 200), 0u);
    EXPECT_EQ(At(frame, 200, 20), 0u);
    EXPECT_EQ(LeftEdge(frame, 200), 3);
    EXPECT_EQ(At(frame, 511, 511), kYellow);
    EXPECT_EQ(At(frame, 511, 40), kGreen);
}

TEST_F(PanelTest, TiltTurnsTheUpperEdgeAwayAndAFullTurnLooksLikeTheStart) {
    PaintQuadrants(*panel->GetSceneBitmap());
    panel->RefreshTexture();
    panel->PresentFrame();
    const QImage start = Frame();

    SpeedButton2Click(*panel);
    SpeedButton2Click(*panel);
    EXPECT_EQ(panel->tiltAngle, -40.0f);
    panel->PresentFrame();
    const QImage tilted = Frame();
    // The upper edge is now further away (narrower), the lower one nearer (wider).
    int top = 0;
    while (top < 512 && LeftEdge(tilted, top) < 0) ++top;
    ASSERT_LT(top, 400);
    EXPECT_GT(LeftEdge(tilted, top + 2), LeftEdge(tilted, 500) + 20);
    EXPECT_EQ(LeftEdge(start, 100), LeftEdge(start, 500));

    for (int i = 2; i < 18; ++i) SpeedButton2Click(*panel);
    EXPECT_EQ(panel->tiltAngle, -360.0f);
    panel->PresentFrame();
    const QImage turned = Frame();
    int differing = 0;
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) differing += ColorDistance(At(turned, x, y), At(start, x, y)) > 8;
    EXPECT_LT(differing, 512 * 4);  // at most a few edge pixels
}

TEST_F(PanelTest, ProjectionTakesAHeightOfZeroAsOne) {
    panel->resize(512, 0);
    panel->makeCurrent();
    panel->SetupProjection();
    GLint viewport[4];
    GLdouble projection[16];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    EXPECT_EQ(viewport[2], 512);
    EXPECT_EQ(viewport[3], 1);
    // gluPerspective: [0] = f / aspect, [5] = f, with f = cot(22.5 degrees) and aspect 512 / 1.
    EXPECT_NEAR(projection[5], 2.41421356, 1e-6);
    EXPECT_NEAR(projection[0] * 512.0, projection[5], 1e-6);

    panel->resize(512, 512);
    panel->makeCurrent();
    panel->SetupProjection();
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    EXPECT_EQ(viewport[3], 512);
    EXPECT_NEAR(projection[0], projection[5], 1e-9);
    // Near 0.1 and far 100 (the driver keeps matrices in single precision).
    const double n = 0.1, f = 100.0;
    EXPECT_NEAR(projection[10], (f + n) / (n - f), 1e-6);
    EXPECT_NEAR(projection[14], 2 * f * n / (n - f), 1e-6);
}

TEST_F(PanelTest, MouseEventsGoToTheHandlersWithWidgetPoints) {
    struct Event {
        char kind;
        Qt::MouseButton button;
        int x, y;
    };
    std::vector<Event> events;
    panel->onMouseDown = [&](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) { events.push_back({'d', b, x, y}); };
    panel->onMouseMove = [&](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) { events.push_back({'m', b, x, y}); };
    panel->onMouseUp = [&](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) { events.push_back({'u', b, x, y}); };
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(40, 50));
    QTest::mouseMove(panel, QPoint(60, 70));
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(61, 71));
    QTest::mouseClick(panel, Qt::RightButton, {}, QPoint(7, 8));
    ASSERT_GE(events.size(), 5u);
    EXPECT_EQ(events.front().kind, 'd');
    EXPECT_EQ(events.front().button, Qt::LeftButton);
    EXPECT_EQ(events.front().x, 40);
    EXPECT_EQ(events.front().y, 50);
    const auto moved = std::find_if(events.begin(), events.end(), [](const Event& e) { return e.kind == 'm'; });
    ASSERT_NE(moved, events.end());
    EXPECT_EQ(moved->button, Qt::NoButton);
    EXPECT_EQ(moved->x, 60);
    EXPECT_EQ(moved->y, 70);
    const Event& last = events.back();
    EXPECT_EQ(last.kind, 'u');
    EXPECT_EQ(last.button, Qt::RightButton);
    EXPECT_EQ(last.x, 7);
    EXPECT_EQ(last.y, 8);
}

TEST_F(PanelTest, SceneDrawnBeforeTheFirstShowBecomesTheFirstTexture) {
    // A second panel, drawn into while hidden, then shown.
    auto* late = new MyOpenGLPanel(window.get());
    late->setGeometry(40, 40, 512, 512);
    PaintQuadrants(*late->GetSceneBitmap());
    late->show();
    QElapsedTimer waited;
    waited.start();
    while (!late->IsGLReady() && waited.elapsed() < 5000) QTest::qWait(10);
    ASSERT_TRUE(late->IsGLReady());
    const auto& b = late->copyBitmap.bytes;
    ASSERT_EQ(b.size(), 786'432u);
    EXPECT_EQ(b[0], 0x00);  // scene (0, 511) is blue: 0, 0, 255
    EXPECT_EQ(b[2], 0xFF);
    late->PresentFrame();
    EXPECT_EQ(At(late->grabFramebuffer().convertToFormat(QImage::Format_RGB32), 113, 141), kRed);
    delete late;  // releases its texture while its context lives
    panel->PresentFrame();
    EXPECT_TRUE(panel->HasRenderedFrame());
}
