// The OpenGL view panel: set-up, the texture layout, rendering and tilt, mouse forwarding.
#include <GL/gl.h>

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QProcess>
#include <QScreen>

#include "tests/view/PanelFixture.h"
#include "view/Picking.h"

using namespace viewtest;

namespace {

constexpr platform::Color kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kYellow = 0xFFFF00;

// Quadrants of distinct colours, so that any flip or channel swap shows.
void PaintQuadrants(platform::Bitmap& scene) {
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) scene.setPixel(x, y, y < 256 ? (x < 256 ? kRed : kGreen) : (x < 256 ? kBlue : kYellow));
}

// The first panel column, on row y, that is not the black clear colour.
int LeftEdge(const QImage& frame, int y) {
    for (int x = 0; x < frame.width(); ++x)
        if ((frame.pixel(x, y) & 0xFFFFFF) != 0) return x;
    return -1;
}

}  // namespace

TEST(ViewPanelUnshown, SetsUpWithoutAWindowOrStaysNotReadyWithoutADisplay) {
    ViewPanel panel;
    EXPECT_EQ(panel.size(), QSize(512, 512));
    platform::Bitmap* scene = panel.getSceneBitmap();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->width(), 512);
    EXPECT_EQ(scene->height(), 512);
    EXPECT_EQ(scene->pixel(0, 0), platform::kWhite);
    EXPECT_EQ(scene->pixel(511, 511), platform::kWhite);
    EXPECT_TRUE(panel.textureCopy().bytes.empty());
    // Before set-up nothing may touch OpenGL.
    Refresh(panel);
    panel.presentFrame();
    EXPECT_FALSE(panel.isGLReady());
    EXPECT_FALSE(panel.hasRenderedFrame());
    EXPECT_FALSE(PickPoint(panel, 100, 100).valid);

    panel.setupGL();
    EXPECT_FALSE(panel.isVisible());
    if (QGuiApplication::platformName() == "offscreen" && !qEnvironmentVariableIsSet("DISPLAY")) {
        // No context to be had: the panel stays not ready, and all of it stays harmless.
        EXPECT_FALSE(panel.isGLReady());
        panel.setupGL();
        Refresh(panel);
        panel.presentFrame();
        EXPECT_FALSE(panel.isGLReady());
        EXPECT_FALSE(panel.hasRenderedFrame());
        EXPECT_FALSE(PickPoint(panel, 100, 100).valid);
        EXPECT_TRUE(panel.shownFrame().isNull());
        const QImage shown = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown.pixel(256, 256) & 0xFFFFFFu, 0u);  // black, as the clear colour
        return;
    }
    if (QGuiApplication::platformName() == "offscreen") GTEST_SKIP() << "neither a display nor none at all";
    // A display: set-up needs no shown window, and a frame renders without one.
    ASSERT_TRUE(panel.isGLReady());
    EXPECT_NE(panel.textureId(), 0u);
    EXPECT_EQ(panel.textureCopy().bytes.size(), 1'048'576u);
    EXPECT_FALSE(PickPoint(panel, 100, 100).valid);  // no frame yet
    panel.presentFrame();
    EXPECT_TRUE(panel.hasRenderedFrame());
    EXPECT_TRUE(PickPoint(panel, 100, 100).onSquare);
    EXPECT_EQ(panel.shownFrame().pixel(100, 100) & 0xFFFFFFu, platform::kWhite);
}

// The same test again in a process without any display, where Qt can give no OpenGL context.
TEST(ViewPanelUnshown, WithoutADisplayNothingCrashes) {
    if (QGuiApplication::platformName() == "offscreen" && !qEnvironmentVariableIsSet("DISPLAY") &&
        !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        GTEST_SKIP() << "already without a display; the test above covers it";
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=ViewPanelUnshown.SetsUpWithoutAWindowOrStaysNotReadyWithoutADisplay"});
    ASSERT_TRUE(child.waitForFinished(60'000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << output.toStdString();
    EXPECT_FALSE(output.contains("SKIPPED")) << output.toStdString();
}

TEST_F(PanelTest, SetUpMakesTheSceneTextureWithADepthBuffer) {
    panel->presentFrame();
    EXPECT_GE(panel->depthBits(), 24);
    EXPECT_NE(panel->textureId(), 0u);
    const QSurfaceFormat format = panel->context()->format();
    EXPECT_LE(format.samples(), 1);
    EXPECT_GE(format.depthBufferSize(), 24);
    EXPECT_GE(std::make_pair(format.majorVersion(), format.minorVersion()), std::make_pair(2, 1));
    EXPECT_NE(format.profile(), QSurfaceFormat::CoreProfile);  // the fixed-function calls need it
    ASSERT_EQ(panel->textureCopy().width, 512);
    ASSERT_EQ(panel->textureCopy().height, 512);
    ASSERT_EQ(panel->textureCopy().bytes.size(), 1'048'576u);
    EXPECT_EQ(std::count(panel->textureCopy().bytes.begin(), panel->textureCopy().bytes.end(), 0xFF), 1'048'576);
    EXPECT_EQ(panel->tiltAngle(), 0.0f);
}

TEST_F(PanelTest, TextureIsSceneBottomRowFirstInRedGreenBlueOpaqueAndLeavesTheScene) {
    platform::Bitmap& scene = *panel->getSceneBitmap();
    PaintQuadrants(scene);
    scene.setPixel(0, 511, 0x123456);
    scene.setPixel(1, 511, 0xABCDEF);
    scene.setPixel(511, 0, 0x010203);
    const QImage before = scene.image().copy();
    Refresh(*panel);
    EXPECT_TRUE(scene.image() == before);  // only the copy is reordered

    const auto& b = panel->textureCopy().bytes;
    const auto rgb = [&](std::size_t offset) {
        EXPECT_EQ(b[offset + 3], 0xFF) << offset;
        return platform::Color(b[offset] << 16 | b[offset + 1] << 8 | b[offset + 2]);
    };
    EXPECT_EQ(rgb(0), 0x123456u);                    // scene (0, 511): first
    EXPECT_EQ(rgb(4), 0xABCDEFu);
    EXPECT_EQ(rgb(2044), kYellow);                   // scene (511, 511): end of the first row
    EXPECT_EQ(rgb(2048), kBlue);                     // scene (0, 510): rows follow without a gap
    EXPECT_EQ(rgb(511u * 2048u), kRed);              // scene (0, 0): the last row
    EXPECT_EQ(rgb(1'048'576u - 4u), 0x010203u);      // scene (511, 0): the very end
}

TEST_F(PanelTest, RenderShowsTheSceneUprightOnTheSquare) {
    PaintQuadrants(*panel->getSceneBitmap());
    Refresh(*panel);
    panel->presentFrame();
    const QImage frame = glFrame();
    ASSERT_EQ(frame.size(), QSize(512, 512));
    // About 1.1 panel pixels per scene pixel from (3, 31): scene (100, 100) at about (113, 141).
    EXPECT_EQ(colorAt(frame, 113, 141), kRed);
    EXPECT_EQ(colorAt(frame, 333, 141), kGreen);
    EXPECT_EQ(colorAt(frame, 113, 416), kBlue);
    EXPECT_EQ(colorAt(frame, 333, 416), kYellow);
    // Black beyond the square's left and top edges; its right and bottom edges lie outside.
    EXPECT_EQ(colorAt(frame, 1, 200), 0u);
    EXPECT_EQ(colorAt(frame, 200, 20), 0u);
    EXPECT_EQ(LeftEdge(frame, 200), 3);
    EXPECT_EQ(colorAt(frame, 511, 511), kYellow);
    EXPECT_EQ(colorAt(frame, 511, 40), kGreen);
}

TEST_F(PanelTest, TiltTurnsTheUpperEdgeAwayAndAFullTurnLooksLikeTheStart) {
    PaintQuadrants(*panel->getSceneBitmap());
    Refresh(*panel);
    panel->presentFrame();
    const QImage start = glFrame();

    TiltView(*panel);
    TiltView(*panel);
    EXPECT_EQ(panel->tiltAngle(), -40.0f);
    panel->presentFrame();
    const QImage tilted = glFrame();
    // The upper edge is now further away (narrower), the lower one nearer (wider).
    int top = 0;
    while (top < 512 && LeftEdge(tilted, top) < 0) ++top;
    ASSERT_LT(top, 400);
    EXPECT_GT(LeftEdge(tilted, top + 2), LeftEdge(tilted, 500) + 20);
    EXPECT_EQ(LeftEdge(start, 100), LeftEdge(start, 500));

    for (int i = 2; i < 18; ++i) TiltView(*panel);
    EXPECT_EQ(panel->tiltAngle(), -360.0f);
    panel->presentFrame();
    const QImage turned = glFrame();
    int differing = 0;
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) differing += ColorDistance(colorAt(turned, x, y), colorAt(start, x, y)) > 8;
    EXPECT_LT(differing, 512 * 4);  // at most a few edge pixels
}

TEST_F(PanelTest, ProjectionTakesAHeightOfZeroAsOne) {
    panel->resize(512, 0);
    panel->makeCurrent();
    panel->setupProjection();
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
    panel->setupProjection();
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
    QObject::connect(panel, &ViewPanel::mousePressed,
                     [&](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) { events.push_back({'d', b, x, y}); });
    QObject::connect(panel, &ViewPanel::mouseMoved,
                     [&](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) { events.push_back({'m', b, x, y}); });
    QObject::connect(panel, &ViewPanel::mouseReleased,
                     [&](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) { events.push_back({'u', b, x, y}); });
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

TEST_F(PanelTest, ShownPanelShowsTheRenderedFrame) {
    // Before the first frame the panel shows the clear colour, never the white start texture.
    const QImage blank = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(blank.size(), QSize(512, 512));
    EXPECT_EQ(colorAt(blank, 256, 256), 0u);
    EXPECT_EQ(colorAt(blank, 511, 511), 0u);

    platform::Bitmap& scene = *panel->getSceneBitmap();
    PaintQuadrants(scene);
    for (int y = 90; y < 110; ++y)
        for (int x = 90; x < 110; ++x) scene.setPixel(x, y, 0x123456);
    Refresh(*panel);
    panel->presentFrame();
    const QImage frame = glFrame();
    const QImage shown = panel->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(512, 512));
    // Opaque (the picture's format takes that on trust), every pixel as the framebuffer has it,
    // the right way up.
    const QImage& picture = panel->shownFrame();
    ASSERT_EQ(picture.format(), QImage::Format_RGB32);
    for (int y : {0, 141, 511})
        for (int x : {0, 113, 511})
            EXPECT_EQ(reinterpret_cast<const QRgb*>(picture.constScanLine(y))[x] >> 24, 0xFFu) << x << "," << y;
    EXPECT_TRUE(shown.convertToFormat(QImage::Format_RGB32) == frame);
    EXPECT_EQ(colorAt(shown, 113, 141), 0x123456u);  // scene (100, 100)
    EXPECT_EQ(colorAt(shown, 333, 141), kGreen);
    EXPECT_EQ(colorAt(shown, 113, 416), kBlue);
    EXPECT_EQ(colorAt(shown, 1, 200), 0u);
    // And in its place on the window.
    QTest::qWait(20);
    const QImage inWindow = window->grab().toImage();
    EXPECT_EQ(colorAt(inWindow, 5 + 113, 140 + 141), 0x123456u);
    EXPECT_EQ(colorAt(inWindow, 5 + 511, 140 + 511), kYellow);

    // The next frame replaces the picture.
    for (int i = 0; i < 2; ++i) TiltView(*panel);
    panel->presentFrame();
    const QImage tilted = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(tilted == glFrame());
    EXPECT_FALSE(tilted == frame);
}

// Panel pixels in `shown` (the panel's top-left at `at`) that are not the frame pixel under them
// as a block of `scale` x `scale`, within `area` (panel coordinates); those outside it that are
// not `untouched`.
int NotBlocks(const QImage& shown, QPoint at, const QImage& frame, int scale, const QRect& area, QRgb untouched = 0) {
    int wrong = 0;
    for (int y = 0; y < 512 * scale; ++y)
        for (int x = 0; x < 512 * scale; ++x) {
            const QRgb expected = area.contains(x, y) ? frame.pixel(x / scale, y / scale) : untouched;
            wrong += (shown.pixel(at.x() + x, at.y() + y) & 0xFFFFFFu) != (expected & 0xFFFFFFu);
        }
    return wrong;
}

// At x1, x2 and x3 the panel shows each frame pixel as a block: on the screen, in a picture the
// window is rendered into, and in a grab; painting a part paints that part only, wherever its
// edges cut the blocks.
TEST_F(PanelTest, AtEveryWholeScaleEachFramePixelIsABlockWhereverItIsPainted) {
    PaintQuadrants(*panel->getSceneBitmap());
    for (int y = 90; y < 110; ++y)
        for (int x = 90; x < 110; ++x) panel->getSceneBitmap()->setPixel(x, y, 0x123456);
    Refresh(*panel);
    TiltView(*panel);
    panel->presentFrame();
    const QImage frame = panel->shownFrame();
    for (const int scale : {1, 2, 3}) {
        SCOPED_TRACE(scale);
        const QSize size(512 * scale, 512 * scale);
        if (window->screen()->availableGeometry().height() < size.height() + 10) GTEST_SKIP() << "a screen of 2560 x 1600";
        window->resize(size + QSize(10, 10));
        panel->setGeometry(QRect(QPoint(5, 5), size));
        panel->setFrameScale(scale);
        const QRect whole(QPoint(0, 0), size);

        QImage picture(window->size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(0xFF0000FFu);
        window->render(&picture);
        EXPECT_EQ(NotBlocks(picture, {5, 5}, frame, scale, whole), 0) << "rendered into a picture";
        EXPECT_EQ(NotBlocks(panel->grab().toImage(), {}, frame, scale, whole), 0) << "grabbed";

        // A part whose edges fall inside blocks, into a picture of the other 32-bit format.
        const QRect part(3 * scale + 1, 20 * scale + scale - 1, 40 * scale + 1, 7 * scale + 2);
        QImage partly(size + QSize(9, 4), QImage::Format_RGB32);
        partly.fill(0xFF00FF00u);
        panel->render(&partly, QPoint(9, 4) + part.topLeft(), QRegion(part));  // (the part's corner goes there)
        EXPECT_EQ(NotBlocks(partly, {9, 4}, frame, scale, part, 0xFF00FF00u), 0) << "a part, and nothing else";

        // On the screen, painted through the window's backing store. Wayland lets no client read
        // the screen back.
        if (QGuiApplication::platformName() == QLatin1String("wayland")) continue;
        QTest::qWait(50);
        panel->repaint();
        QCoreApplication::processEvents();
        const QImage screen = window->screen()->grabWindow(window->winId()).toImage();
        EXPECT_EQ(NotBlocks(screen, {5, 5}, frame, scale, whole), 0) << "on the screen";
    }
}

TEST_F(PanelTest, SecondPanelRendersOnItsOwnContextWithoutBeingShown) {
    PaintQuadrants(*panel->getSceneBitmap());
    Refresh(*panel);
    // A second panel, drawn into before its set-up and never shown: that scene is its texture.
    auto* late = new ViewPanel(window.get());
    late->setGeometry(40, 40, 512, 512);
    platform::Bitmap& lateScene = *late->getSceneBitmap();
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) lateScene.setPixel(x, y, y < 256 ? kYellow : kBlue);
    late->setupGL();
    ASSERT_TRUE(late->isGLReady());
    EXPECT_FALSE(late->isVisible());
    EXPECT_NE(late->context(), panel->context());
    const auto& b = late->textureCopy().bytes;
    ASSERT_EQ(b.size(), 1'048'576u);
    EXPECT_EQ(b[0], 0x00);  // scene (0, 511) is blue: 0, 0, 255
    EXPECT_EQ(b[2], 0xFF);
    late->presentFrame();
    EXPECT_EQ(colorAt(glFrame(*late), 113, 141), kYellow);
    EXPECT_EQ(colorAt(late->shownFrame(), 113, 416), kBlue);
    delete late;  // releases its texture and framebuffer with its own context current

    // The first panel's texture and framebuffer are untouched.
    panel->presentFrame();
    EXPECT_TRUE(panel->hasRenderedFrame());
    const QImage frame = glFrame();
    EXPECT_EQ(colorAt(frame, 113, 141), kRed);
    EXPECT_EQ(colorAt(frame, 333, 416), kYellow);
    EXPECT_TRUE(PickPoint(*panel, 113, 141).onSquare);
}

TEST(SceneDamage, BoundsWhatWasAddedInFewRegions) {
    const struct {
        std::vector<QRect> added;
        std::vector<QRect> regions;
    } cases[] = {
        {{}, {}},
        {{{5, 7, 1, 1}}, {QRect(5, 7, 1, 1)}},
        // Blocks are 32 x 32: what touching blocks hold makes one region, apart one each.
        {{{60, 2, 1, 1}, {3, 30, 1, 1}}, {QRect(QPoint(3, 2), QPoint(60, 30))}},
        {{{5, 5, 1, 1}, {100, 6, 1, 1}}, {QRect(5, 5, 1, 1), QRect(100, 6, 1, 1)}},  // apart along a row
        {{{5, 5, 1, 1}, {6, 70, 1, 1}}, {QRect(5, 5, 1, 1), QRect(6, 70, 1, 1)}},    // a block row between
        {{{5, 5, 36, 1}, {5, 40, 1, 1}}, {QRect(QPoint(5, 5), QPoint(40, 5)), QRect(5, 40, 1, 1)}},  // an L
        {{{0, 0, 1, 1}, {127, 95, 1, 1}, {64, 40, 1, 1}}, {QRect(0, 0, 1, 1), QRect(64, 40, 1, 1), QRect(127, 95, 1, 1)}},
        {{{-10, -10, 20, 20}, {120, 90, 50, 50}}, {QRect(0, 0, 10, 10), QRect(120, 90, 8, 6)}},  // cut to the scene
        {{{0, 0, 128, 96}}, {QRect(0, 0, 128, 96)}},
    };
    for (const auto& c : cases) {
        SceneDamage damage(QSize(128, 96));
        for (const QRect& r : c.added) damage.add(r);
        EXPECT_EQ(damage.regions(), c.regions) << c.added.size();
        EXPECT_EQ(damage.empty(), c.added.empty());
        for (const QRect& r : c.added)
            if (r.intersects(QRect(0, 0, 128, 96))) {
                EXPECT_TRUE(damage.holds(r.intersected(QRect(0, 0, 128, 96)).center()));
            }
    }
}

TEST(TextureCopy, TakesWhatDiffersWithinTheAreaAndBoundsIt) {
    platform::Bitmap scene(128, 96, 0x336699);
    TextureBuffer copy;
    CopySceneForTexture(scene, copy);
    EXPECT_TRUE(UpdateTextureCopy(scene, QRect(0, 0, 128, 96), copy).isEmpty()) << "nothing differs";
    for (int y = 10; y < 50; ++y)
        for (int x = 20; x < 90; ++x) scene.setPixel(x, y, platform::Color(x * 256 + y));
    scene.setPixel(120, 90, 0x010203);  // outside the area: left for a later refresh
    EXPECT_EQ(UpdateTextureCopy(scene, QRect(0, 0, 100, 60), copy), QRect(20, 10, 70, 40));
    TextureBuffer whole;
    CopySceneForTexture(scene, whole);
    EXPECT_FALSE(copy.bytes == whole.bytes);
    EXPECT_EQ(UpdateTextureCopy(scene, QRect(100, 60, 28, 36), copy), QRect(120, 90, 1, 1));
    EXPECT_TRUE(copy.bytes == whole.bytes);
}

// Frames rendered in part, after changes anywhere on the scene and at any tilt, against the whole
// frame a second panel renders from the same scene: every pixel, and the depth picking reads.
TEST_F(PanelTest, PartialFramesEqualWholeFramesAtEveryTilt) {
    auto* reference = new ViewPanel(window.get());
    reference->setGeometry(40, 40, 512, 512);
    reference->setupGL();
    ASSERT_TRUE(reference->isGLReady());
    std::vector<QRect> scissors;
    panel->setRenderCallback([&](ViewPanel& p) {
        GLint box[4];
        glGetIntegerv(GL_SCISSOR_BOX, box);
        scissors.push_back(glIsEnabled(GL_SCISSOR_TEST) ? QRect(box[0], box[1], box[2], box[3]) : QRect());
        RenderScene(p);
    });
    // Changes inside, at the corners and edges (the texture repeats), large and one pixel.
    const QRect changes[] = {{100, 100, 1, 1}, {0, 0, 3, 2}, {509, 200, 3, 40}, {250, 508, 30, 4},
                             {511, 511, 1, 1}, {30, 300, 200, 150}, {300, 20, 2, 2}};
    platform::Bitmap& scene = *panel->getSceneBitmap();
    PaintQuadrants(scene);
    Refresh(*panel);
    platform::Color colour = 0x102030;  // a new one for every change
    for (const float tilt : {0.0f, -20.0f, -40.0f, -80.0f, -100.0f, -180.0f, -260.0f, -340.0f}) {
        panel->setTiltAngle(tilt);
        panel->presentFrame();  // whole: the tilt changed
        for (const QRect& change : changes) {
            colour = (colour + 0x0A1B2C) & 0xFFFFFF;
            for (int y = change.top(); y <= change.bottom(); ++y)
                for (int x = change.left(); x <= change.right(); ++x) scene.setPixel(x, y, colour);
            scissors.clear();
            Refresh(*panel, change);
            panel->presentFrame();

            reference->getSceneBitmap()->image() = scene.image().copy();
            Refresh(*reference);
            reference->setTiltAngle(tilt);
            reference->setRenderCallback(&RenderScene);  // renders the next frame whole
            reference->presentFrame();
            const QImage expected = glFrame(*reference);
            // A change renders under a scissor, or not at all where the square hides it.
            ASSERT_LE(scissors.size(), 1u);
            if (!scissors.empty()) {
                EXPECT_FALSE(scissors.front().isEmpty());
            }
            EXPECT_TRUE(panel->shownFrame() == expected) << "tilt " << tilt << ", change at " << change.x() << "," << change.y();
            EXPECT_TRUE(glFrame() == expected) << "tilt " << tilt << ", change at " << change.x() << "," << change.y();
            for (const QPoint p : {QPoint(113, 141), QPoint(5, 5), QPoint(500, 500), QPoint(256, 300)}) {
                const PickResult mine = PickPoint(*panel, p.x(), p.y()), theirs = PickPoint(*reference, p.x(), p.y());
                EXPECT_EQ(mine.onSquare, theirs.onSquare);
                EXPECT_FLOAT_EQ(mine.y, theirs.y) << "tilt " << tilt;
            }
        }
    }
    // A one-pixel change is rendered and read back in a small box around it.
    panel->setTiltAngle(0);
    panel->presentFrame();
    scene.setPixel(100, 100, 0xABCDEF);
    scissors.clear();
    Refresh(*panel, QRect(100, 100, 1, 1));
    panel->presentFrame();
    ASSERT_EQ(scissors.size(), 1u);
    EXPECT_LE(scissors.front().width(), 10);
    EXPECT_LE(scissors.front().height(), 10);
    EXPECT_TRUE(scissors.front().contains(113, 511 - 141));
    delete reference;
}

TEST_F(PanelTest, AFrameThatWouldNotChangeIsNotRendered) {
    int renders = 0;
    panel->setRenderCallback([&](ViewPanel& p) {
        ++renders;
        RenderScene(p);
    });
    panel->presentFrame();
    EXPECT_EQ(renders, 1);
    const QImage first = panel->shownFrame().copy();
    panel->refreshTexture(SceneDamage(QSize(512, 512)));  // nothing changed: nothing to upload
    panel->presentFrame();
    panel->presentFrame();
    EXPECT_EQ(renders, 1);
    EXPECT_TRUE(panel->shownFrame() == first);

    // Any of the scene, the tilt or the size renders again.
    panel->getSceneBitmap()->setPixel(300, 300, 0x123456);
    Refresh(*panel, QRect(300, 300, 1, 1));
    panel->presentFrame();
    EXPECT_EQ(renders, 2);
    TiltView(*panel);
    panel->presentFrame();
    EXPECT_EQ(renders, 3);
    panel->resize(512, 400);
    panel->presentFrame();
    EXPECT_EQ(renders, 4);
    panel->presentFrame();
    EXPECT_EQ(renders, 4);
}
