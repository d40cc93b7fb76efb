// The peers the game's memory stands beside, measured in the same sitting: a bare Qt window of the
// login dialog's size, shown and painted once; with --gl the same window holding what the view
// panel holds of OpenGL: a context on an offscreen surface (the panel's format), a 512 x 512
// framebuffer object (colour and 24 depth bits), a 512 x 512 texture, and one frame drawn with it
// and read back into the picture the window paints. Prints "peak_rss_kb" and where the resident
// memory lies (MemoryBreakdown.h). Needs a display.
#include <GL/gl.h>

#include <QApplication>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QSurfaceFormat>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <vector>

#include "MemoryBreakdown.h"

namespace {

constexpr int kSize = 512;

// The window, painting the frame read back when there is one.
class PeerWindow : public QWidget {
public:
    QImage frame;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (frame.isNull()) painter.fillRect(rect(), Qt::white);
        else painter.drawImage(0, 0, frame);
    }
};

// The view's OpenGL, at the least: false when there is none.
bool DrawOneFrame(QImage& into) {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    format.setSamples(0);
    auto* context = new QOpenGLContext(qApp);  // lives to the end, as the panel's does
    context->setFormat(format);
    if (!context->create()) return false;
    auto* surface = new QOffscreenSurface;
    surface->setFormat(context->format());
    surface->create();
    if (!context->makeCurrent(surface)) return false;
    QOpenGLFunctions* f = context->functions();
    GLuint framebuffer = 0, colour = 0, depth = 0, texture = 0;
    f->glGenFramebuffers(1, &framebuffer);
    f->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    f->glGenRenderbuffers(1, &colour);
    f->glBindRenderbuffer(GL_RENDERBUFFER, colour);
    f->glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kSize, kSize);
    f->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    f->glGenRenderbuffers(1, &depth);
    f->glBindRenderbuffer(GL_RENDERBUFFER, depth);
    f->glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kSize, kSize);
    f->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    if (f->glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;

    std::vector<unsigned char> texels(std::size_t(kSize) * kSize * 4, 0x80);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glViewport(0, 0, kSize, kSize);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0), glVertex3f(-0.9f, -0.9f, 0);
    glTexCoord2f(1, 0), glVertex3f(0.9f, -0.9f, 0);
    glTexCoord2f(1, 1), glVertex3f(0.9f, 0.9f, 0);
    glTexCoord2f(0, 1), glVertex3f(-0.9f, 0.9f, 0);
    glEnd();
    into = QImage(kSize, kSize, QImage::Format_RGBA8888);
    glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, into.bits());
    into = std::move(into).mirrored();
    return glGetError() == GL_NO_ERROR;
}

}  // namespace

int main(int argc, char** argv) {
    const bool gl = argc > 1 && std::strcmp(argv[1], "--gl") == 0;
    QApplication app(argc, argv);
    PeerWindow window;
    window.resize(426, 449);  // the login dialog's size
    if (gl && !DrawOneFrame(window.frame)) {
        std::fprintf(stderr, "window_peer: no OpenGL context with a framebuffer object here\n");
        return 1;
    }
    window.show();
    QTimer::singleShot(500, &app, &QCoreApplication::quit);  // painted, and the display answered
    app.exec();
    std::printf("peak_rss_kb %ld\n", benchmemory::PeakRssKb());
    benchmemory::PrintResidentByPart();
    return 0;
}
