#include "view/MyOpenGLPanel.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QSurfaceFormat>

namespace {
QSurfaceFormat PanelFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    // 24 depth bits are always there; asking for 32 can silently cost the double buffer.
    format.setDepthBufferSize(24);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setSamples(0);  // picking reads the depth buffer, which a multisampled one cannot give
    return format;
}
}  // namespace

MyOpenGLPanel::MyOpenGLPanel(QWidget* parent) : QOpenGLWidget(parent) {
    setFormat(PanelFormat());
    sceneBitmap = std::make_unique<platform::Bitmap>(kSceneSize, kSceneSize, platform::clWhite);
    sceneBitmap->SetPixelFormat24();
    renderCallback = &RenderScene;
    // Keep the framebuffer between paints: PresentFrame renders into it outside paintGL, and
    // picking reads its depth buffer until the next frame.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
    // OpenGL alone draws the panel.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

MyOpenGLPanel::~MyOpenGLPanel() {
    // The texture belongs to the context: release it while the context still exists. The
    // context itself goes with the QOpenGLWidget base, which is destroyed last.
    if (glReady_ && context()) {
        makeCurrent();
        glDeleteTextures(1, &textureId);
        textureId = 0;
        doneCurrent();
    }
    sceneBitmap.reset();
    copyBitmap = TextureBuffer{};
}

void MyOpenGLPanel::InstallSurfaceFormat() { QSurfaceFormat::setDefaultFormat(PanelFormat()); }

void MyOpenGLPanel::initializeGL() { SetupGL(); }

void MyOpenGLPanel::SetupGL() {
    if (glReady_ || !context() || !context()->isValid()) return;
    makeCurrent();
    CreateSceneTexture();

    glEnable(GL_TEXTURE_2D);
    glShadeModel(GL_SMOOTH);
    glClearColor(0.0f, 0.0f, 0.0f, 0.5f);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);

    SetupProjection();
    glReady_ = true;
}

void CopySceneForTexture(const platform::Bitmap& scene, TextureBuffer& out) {
    const int w = scene.Width(), h = scene.Height();
    out.width = w;
    out.height = h;
    out.bytes.resize(std::size_t(w) * std::size_t(h) * 3u);
    std::uint8_t* dst = out.bytes.data();
    const QImage& image = scene.Image();
    // Bottom row first, red-green-blue: the texture's t = 0 is the bottom of the scene.
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x, dst += 3) {
            const QRgb p = src[x];
            dst[0] = std::uint8_t(p >> 16);
            dst[1] = std::uint8_t(p >> 8);
            dst[2] = std::uint8_t(p);
        }
    }
}

void MyOpenGLPanel::CreateSceneTexture() {
    CopySceneForTexture(*sceneBitmap, copyBitmap);
    glGenTextures(1, &textureId);
    glBindTexture(GL_TEXTURE_2D, textureId);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, 3, copyBitmap.width, copyBitmap.height, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 copyBitmap.bytes.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glEnable(GL_TEXTURE_2D);
}

void MyOpenGLPanel::SetupProjection() {
    const int w = width();
    const int h = height() == 0 ? 1 : height();
    const qreal ratio = devicePixelRatio();
    glViewport(0, 0, GLsizei(w * ratio), GLsizei(h * ratio));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, GLdouble(w) / GLdouble(h), double(0.1f), 100.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void MyOpenGLPanel::resizeGL(int, int) {
    frameFresh_ = false;  // Qt has a new framebuffer: the next paint renders again
    if (glReady_) SetupProjection();
}

void MyOpenGLPanel::RefreshTexture() {
    if (!glReady_) return;
    CopySceneForTexture(*sceneBitmap, copyBitmap);
    makeCurrent();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // textureId is the only texture, bound at creation and by every render.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, copyBitmap.width, copyBitmap.height, GL_RGB, GL_UNSIGNED_BYTE,
                    copyBitmap.bytes.data());
}

void MyOpenGLPanel::RenderNow() {
    // Qt binds the panel's framebuffer only once it paints; initializeGL has none to ask.
    if (framesRendered_ == 0) glGetIntegerv(GL_DEPTH_BITS, &depthBits_);
    if (renderCallback) renderCallback(*this);
    ++framesRendered_;
}

void MyOpenGLPanel::PresentFrame() {
    if (!glReady_) return;
    makeCurrent();
    RenderNow();
    frameFresh_ = true;
    update();
}

void MyOpenGLPanel::paintGL() {
    if (!glReady_) return;
    // A frame PresentFrame has just rendered is shown as it is; any other paint (exposure,
    // a grab) renders the current state again.
    if (frameFresh_) {
        frameFresh_ = false;
        return;
    }
    RenderNow();
}

void MyOpenGLPanel::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (onMouseDown) onMouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void MyOpenGLPanel::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (onMouseMove) onMouseMove(Qt::NoButton, event->modifiers(), p.x(), p.y());
}

void MyOpenGLPanel::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (onMouseUp) onMouseUp(event->button(), event->modifiers(), p.x(), p.y());
}

void RenderScene(MyOpenGLPanel& panel) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glTranslatef(0.1f, -0.2f, -3.2f);
    glRotatef(panel.tiltAngle, 1.0f, 0.0f, 0.0f);
    glBindTexture(GL_TEXTURE_2D, panel.textureId);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(-1.0f, -1.0f, 1.0f);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(1.0f, -1.0f, 1.0f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(1.0f, 1.0f, 1.0f);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(-1.0f, 1.0f, 1.0f);
    glEnd();
}

void SpeedButton2Click(MyOpenGLPanel& panel) { panel.tiltAngle -= 20.0f; }
