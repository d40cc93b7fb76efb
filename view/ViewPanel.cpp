#include "view/ViewPanel.h"

#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QSurfaceFormat>

#include <GL/glu.h>

namespace view {

namespace {
QSurfaceFormat PanelFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    // 24 depth bits are always there; the framebuffer object asks for exactly that many.
    format.setDepthBufferSize(24);
    format.setSamples(0);  // picking reads the depth buffer, which a multisampled one cannot give
    return format;
}
}  // namespace

ViewPanel::ViewPanel(QWidget* parent) : QWidget(parent) {
    // The panel is always 512 x 512; having that size from the start lets SetupGL run before the
    // main window places it.
    resize(kSceneSize, kSceneSize);
    sceneBitmap_ = std::make_unique<platform::Bitmap>(kSceneSize, kSceneSize, platform::kWhite);
    renderCallback_ = &RenderScene;
    // The picture of the last frame covers the whole panel.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ViewPanel::~ViewPanel() {
    // Texture and framebuffer object belong to the context: release them while it is current,
    // then the context, then the surface it was current on.
    if (context_ && surface_ && context_->makeCurrent(surface_.get())) {
        if (textureId_ != 0) glDeleteTextures(1, &textureId_);
        textureId_ = 0;
        DeleteFramebuffer();
        context_->doneCurrent();
    }
    context_.reset();
    surface_.reset();
    sceneBitmap_.reset();
    textureCopy_ = TextureBuffer{};
}

bool ViewPanel::makeCurrent() {
    if (!context_ || !surface_ || !context_->makeCurrent(surface_.get())) return false;
    context_->functions()->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

bool ViewPanel::CreateFramebuffer() {
    QOpenGLFunctions* f = context_->functions();
    if (!f->hasOpenGLFeature(QOpenGLFunctions::Framebuffers)) return false;
    f->glGenFramebuffers(1, &framebuffer_);
    f->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Colour without alpha, so the read-back picture is opaque as it comes.
    f->glGenRenderbuffers(1, &colorBuffer_);
    f->glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    f->glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, kSceneSize, kSceneSize);
    f->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    f->glGenRenderbuffers(1, &depthBuffer_);
    f->glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    f->glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kSceneSize, kSceneSize);
    f->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    f->glBindRenderbuffer(GL_RENDERBUFFER, 0);
    return f->glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void ViewPanel::DeleteFramebuffer() {
    QOpenGLFunctions* f = context_->functions();
    f->glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (framebuffer_ != 0) f->glDeleteFramebuffers(1, &framebuffer_);
    if (colorBuffer_ != 0) f->glDeleteRenderbuffers(1, &colorBuffer_);
    if (depthBuffer_ != 0) f->glDeleteRenderbuffers(1, &depthBuffer_);
    framebuffer_ = colorBuffer_ = depthBuffer_ = 0;
}

void ViewPanel::SetupGL() {
    if (glReady_) return;
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(PanelFormat());
    // The fixed-function calls need a compatibility context; without a display there is none.
    if (!context->create() || context->format().profile() == QSurfaceFormat::CoreProfile) return;
    auto surface = std::make_unique<QOffscreenSurface>();
    surface->setFormat(context->format());
    surface->create();
    if (!surface->isValid()) return;
    context_ = std::move(context);
    surface_ = std::move(surface);
    if (!makeCurrent() || !CreateFramebuffer()) {
        if (QOpenGLContext::currentContext() == context_.get()) {
            DeleteFramebuffer();
            context_->doneCurrent();
        }
        context_.reset();
        surface_.reset();
        return;
    }
    glGetIntegerv(GL_DEPTH_BITS, &depthBits_);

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

void ViewPanel::CreateSceneTexture() {
    CopySceneForTexture(*sceneBitmap_, textureCopy_);
    glGenTextures(1, &textureId_);
    glBindTexture(GL_TEXTURE_2D, textureId_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, 3, textureCopy_.width, textureCopy_.height, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 textureCopy_.bytes.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glEnable(GL_TEXTURE_2D);
}

void ViewPanel::SetupProjection() {
    // Panel pixels are framebuffer pixels: the framebuffer object has the panel's 512 x 512
    // whatever the screen's device pixel ratio.
    const int w = width();
    const int h = height() == 0 ? 1 : height();
    glViewport(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, GLdouble(w) / GLdouble(h), double(0.1f), 100.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void ViewPanel::RefreshTexture() {
    if (!glReady_) return;
    CopySceneForTexture(*sceneBitmap_, textureCopy_);
    if (!makeCurrent()) return;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // textureId_ is the only texture, bound at creation and by every render.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, textureCopy_.width, textureCopy_.height, GL_RGB, GL_UNSIGNED_BYTE,
                    textureCopy_.bytes.data());
}

void ViewPanel::PresentFrame() {
    if (!glReady_ || !makeCurrent()) return;
    if (renderCallback_) renderCallback_(*this);
    ++framesRendered_;

    // The hand-off to the screen: one read of the whole colour buffer into the reused picture.
    // BGRA as 8_8_8_8_REV is a QRgb on any byte order; the colour buffer has no alpha, so it
    // reads as opaque.
    if (shownFrame_.size() != QSize(kSceneSize, kSceneSize))
        shownFrame_ = QImage(kSceneSize, kSceneSize, QImage::Format_RGB32);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, kSceneSize, kSceneSize, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, shownFrame_.bits());
    // GL gives the bottom row first; turned over in place, without a new buffer.
    shownFrame_ = std::move(shownFrame_).mirrored(false, true);
    update();
}

void ViewPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (shownFrame_.isNull()) {
        // Before the first frame (or without OpenGL): the clear colour.
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // One frame pixel per panel pixel.
    painter.drawImage(QPoint(0, 0), shownFrame_);
    if (width() > kSceneSize) painter.fillRect(QRect(kSceneSize, 0, width() - kSceneSize, height()), Qt::black);
    if (height() > kSceneSize) painter.fillRect(QRect(0, kSceneSize, width(), height() - kSceneSize), Qt::black);
}

void ViewPanel::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit mousePressed(event->button(), event->modifiers(), p.x(), p.y());
}

void ViewPanel::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit mouseMoved(Qt::NoButton, event->modifiers(), p.x(), p.y());
}

void ViewPanel::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit mouseReleased(event->button(), event->modifiers(), p.x(), p.y());
}

void RenderScene(ViewPanel& panel) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glTranslatef(0.1f, -0.2f, -3.2f);
    glRotatef(panel.TiltAngle(), 1.0f, 0.0f, 0.0f);
    glBindTexture(GL_TEXTURE_2D, panel.TextureId());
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

void TiltView(ViewPanel& panel) { panel.SetTiltAngle(panel.TiltAngle() - 20.0f); }

}  // namespace view
