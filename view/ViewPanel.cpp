#include "view/ViewPanel.h"

#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPaintEngine>
#include <QPainter>
#include <QSurfaceFormat>

#include <GL/glu.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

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
    // The panel is always 512 x 512; having that size from the start lets setupGL run before the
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
        deleteFramebuffer();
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

bool ViewPanel::createFramebuffer() {
    QOpenGLFunctions* f = context_->functions();
    if (!f->hasOpenGLFeature(QOpenGLFunctions::Framebuffers)) return false;
    f->glGenFramebuffers(1, &framebuffer_);
    f->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Four bytes a pixel, which read back without converting each one; the alpha is never shown.
    f->glGenRenderbuffers(1, &colorBuffer_);
    f->glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    f->glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kSceneSize, kSceneSize);
    f->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    f->glGenRenderbuffers(1, &depthBuffer_);
    f->glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    f->glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kSceneSize, kSceneSize);
    f->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    f->glBindRenderbuffer(GL_RENDERBUFFER, 0);
    return f->glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void ViewPanel::deleteFramebuffer() {
    QOpenGLFunctions* f = context_->functions();
    f->glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (framebuffer_ != 0) f->glDeleteFramebuffers(1, &framebuffer_);
    if (colorBuffer_ != 0) f->glDeleteRenderbuffers(1, &colorBuffer_);
    if (depthBuffer_ != 0) f->glDeleteRenderbuffers(1, &depthBuffer_);
    framebuffer_ = colorBuffer_ = depthBuffer_ = 0;
}

void ViewPanel::setupGL() {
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
    if (!makeCurrent() || !createFramebuffer()) {
        if (QOpenGLContext::currentContext() == context_.get()) {
            deleteFramebuffer();
            context_->doneCurrent();
        }
        context_.reset();
        surface_.reset();
        return;
    }
    glGetIntegerv(GL_DEPTH_BITS, &depthBits_);

    createSceneTexture();

    glEnable(GL_TEXTURE_2D);
    glShadeModel(GL_SMOOTH);
    glClearColor(0.0f, 0.0f, 0.0f, 0.5f);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);

    setupProjection();
    glReady_ = true;
}

namespace {
// A QRgb as the red, green, blue and alpha bytes GL reads and writes, and back, opaque. On a
// little-endian processor both are the same exchange of red and blue.
inline std::uint32_t RgbaBytesOf(QRgb p) {
    if constexpr (std::endian::native == std::endian::little)
        return 0xFF000000u | (p & 0x0000FF00u) | (p & 0xFFu) << 16 | (p >> 16 & 0xFFu);
    else
        return p << 8 | 0xFFu;
}
inline QRgb QRgbOf(std::uint32_t rgbaBytes) {
    if constexpr (std::endian::native == std::endian::little)
        return RgbaBytesOf(rgbaBytes);
    else
        return rgbaBytes >> 8 | 0xFF000000u;
}

// Eight at a time: the compiler vectorises a loop of known length, but only where it knows the
// two sides apart, hence the separate one for converting in place (one for both was several
// times slower).
template <std::uint32_t (*Convert)(std::uint32_t)>
void ConvertPixels(const std::uint32_t* __restrict from, std::uint32_t* __restrict to, int n) {
    int x = 0;
    for (; x + 8 <= n; x += 8)
        for (int i = 0; i < 8; ++i) to[x + i] = Convert(from[x + i]);
    for (; x < n; ++x) to[x] = Convert(from[x]);
}

template <std::uint32_t (*Convert)(std::uint32_t)>
void ConvertPixels(std::uint32_t* pixels, int n) {
    int x = 0;
    for (; x + 8 <= n; x += 8)
        for (int i = 0; i < 8; ++i) pixels[x + i] = Convert(pixels[x + i]);
    for (; x < n; ++x) pixels[x] = Convert(pixels[x]);
}
}  // namespace

void CopySceneForTexture(const platform::Bitmap& scene, TextureBuffer& out) {
    const int w = scene.width(), h = scene.height();
    out.width = w;
    out.height = h;
    out.bytes.resize(std::size_t(w) * std::size_t(h) * 4u);
    // Bottom row first, red-green-blue-255: the texture's t = 0 is the bottom of the scene.
    for (int y = 0; y < h; ++y)
        ConvertPixels<RgbaBytesOf>(reinterpret_cast<const QRgb*>(scene.image().constScanLine(y)),
                                   reinterpret_cast<std::uint32_t*>(out.bytes.data()) + std::size_t(h - 1 - y) * std::size_t(w), w);
}

QRect UpdateTextureCopy(const platform::Bitmap& scene, const QRect& area, TextureBuffer& copy) {
    // Each row is converted aside and compared with the copy's: what the composer redrew the same
    // is neither copied nor uploaded.
    thread_local std::vector<std::uint32_t> line;
    line.resize(std::size_t(area.width()));
    const int h = scene.height();
    QRect changed;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        ConvertPixels<RgbaBytesOf>(reinterpret_cast<const QRgb*>(scene.image().constScanLine(y)) + area.left(), line.data(),
                                   area.width());
        std::uint32_t* was = reinterpret_cast<std::uint32_t*>(copy.bytes.data()) + std::size_t(h - 1 - y) * std::size_t(copy.width) +
                             std::size_t(area.left());
        const std::uint32_t* now = line.data();
        if (std::memcmp(was, now, std::size_t(area.width()) * 4u) == 0) continue;
        int l = 0, r = area.width() - 1;
        while (was[l] == now[l]) ++l;
        while (was[r] == now[r]) --r;
        std::copy(now + l, now + r + 1, was + l);
        changed |= QRect(area.left() + l, y, r - l + 1, 1);
    }
    return changed;
}

void ViewPanel::createSceneTexture() {
    CopySceneForTexture(*sceneBitmap_, textureCopy_);
    glGenTextures(1, &textureId_);
    glBindTexture(GL_TEXTURE_2D, textureId_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, textureCopy_.width, textureCopy_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 textureCopy_.bytes.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glEnable(GL_TEXTURE_2D);
}

void ViewPanel::setupProjection() {
    // Frame pixels are framebuffer pixels, whatever size the panel is shown at.
    const QSize frame = frameSize();
    const int w = frame.width();
    const int h = frame.height() == 0 ? 1 : frame.height();
    glViewport(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, GLdouble(w) / GLdouble(h), double(0.1f), 100.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void ViewPanel::refreshTexture(const SceneDamage& changed) {
    if (!glReady_ || !makeCurrent()) return;
    const platform::Bitmap& scene = *sceneBitmap_;
    const QRect whole(0, 0, scene.width(), scene.height());
    std::vector<QRect> regions;
    if (textureCopy_.width != whole.width() || textureCopy_.height != whole.height()) {
        CopySceneForTexture(scene, textureCopy_);
        regions.push_back(whole);
    } else {
        for (const QRect& region : changed.regions())
            if (const QRect differs = UpdateTextureCopy(scene, region & whole, textureCopy_); !differs.isEmpty())
                regions.push_back(differs);
    }
    // The texture keeps its 512 x 512 texels: a scene of another size is not shown.
    if (regions.empty() || textureCopy_.width != kSceneSize || textureCopy_.height != kSceneSize) return;
    // textureId_ is the only texture, bound at creation and by every render. Each changed region
    // is a window into the whole buffer.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, textureCopy_.width);
    for (const QRect& region : regions) {
        if (region.isEmpty()) continue;
        const int bottomRow = textureCopy_.height - 1 - region.bottom();
        glTexSubImage2D(GL_TEXTURE_2D, 0, region.left(), bottomRow, region.width(), region.height(), GL_RGBA,
                        GL_UNSIGNED_BYTE,
                        textureCopy_.bytes.data() +
                            (std::size_t(bottomRow) * std::size_t(textureCopy_.width) + std::size_t(region.left())) * 4u);
        unrenderedTexels_.push_back(region);
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

QRect ViewPanel::framebufferAreaOf(const QRect& texels) const {
    const QRect whole(0, 0, kSceneSize, kSceneSize);
    // A frame pixel mixes the two texels nearest to its point of the texture in each direction,
    // and the texture repeats: one texel more all round, and a change at an edge reaches the
    // opposite edge too.
    QRect reach = texels.adjusted(-1, -1, 1, 1);
    if (reach.left() < 0 || reach.right() >= kSceneSize) reach.setLeft(0), reach.setRight(kSceneSize - 1);
    if (reach.top() < 0 || reach.bottom() >= kSceneSize) reach.setTop(0), reach.setBottom(kSceneSize - 1);
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (const int sx : {reach.left(), reach.right() + 1})
        for (const int sy : {reach.top(), reach.bottom() + 1}) {
            // Scene (0, 0) is the square's top-left corner (-1, 1, 1), scene (512, 512) its bottom right.
            const double ox = -1.0 + 2.0 * sx / kSceneSize, oy = 1.0 - 2.0 * sy / kSceneSize;
            const double* m = modelView_;
            const double* p = projection_;
            double eye[4], clip[4];
            for (int i = 0; i < 4; ++i) eye[i] = m[i] * ox + m[4 + i] * oy + m[8 + i] * 1.0 + m[12 + i];
            for (int i = 0; i < 4; ++i) clip[i] = p[i] * eye[0] + p[4 + i] * eye[1] + p[8 + i] * eye[2] + p[12 + i] * eye[3];
            if (!(clip[3] > 1e-6)) return whole;  // behind the eye: the corners do not bound it
            const double wx = viewport_[0] + (clip[0] / clip[3] + 1.0) * 0.5 * viewport_[2];
            const double wy = viewport_[1] + (clip[1] / clip[3] + 1.0) * 0.5 * viewport_[3];
            minX = std::min(minX, wx), maxX = std::max(maxX, wx);
            minY = std::min(minY, wy), maxY = std::max(maxY, wy);
        }
    // Two pixels more for where rasterising rounds differently from this arithmetic.
    const QRect area(QPoint(int(std::floor(minX)) - 2, int(std::floor(minY)) - 2),
                     QPoint(int(std::ceil(maxX)) + 2, int(std::ceil(maxY)) + 2));
    return area.intersected(whole);
}

void ViewPanel::presentFrame() {
    if (!glReady_ || !makeCurrent()) return;
    const ViewState view{tiltAngle_, frameSize()};
    const bool whole = renderedView_ != view;
    if (!whole && unrenderedTexels_.empty()) return;  // the frame would be the last one again
    // The panel areas to render: the whole frame, or those the changed texels reach, joined where
    // they touch.
    std::vector<QRect> areas;
    if (whole) areas.push_back(QRect(0, 0, kSceneSize, kSceneSize));
    for (const QRect& texels : unrenderedTexels_) {
        if (whole) break;
        QRect area = framebufferAreaOf(texels);
        if (area.isEmpty()) continue;
        for (auto other = areas.begin(); other != areas.end();) {
            if (other->intersects(area.adjusted(-1, -1, 1, 1))) {
                area |= *other;
                areas.erase(other);
                other = areas.begin();  // the larger area may now touch one passed over
            } else {
                ++other;
            }
        }
        areas.push_back(area);
    }
    if (areas.empty()) {  // the changes lie where the square does not show them
        unrenderedTexels_.clear();
        return;
    }
    {
        struct ScissorOff {
            ~ScissorOff() { glDisable(GL_SCISSOR_TEST); }
        } scissorOff;
        for (const QRect& area : areas) {
            if (!whole) {
                glScissor(area.x(), area.y(), area.width(), area.height());
                glEnable(GL_SCISSOR_TEST);
            }
            if (renderCallback_) renderCallback_(*this);
        }
    }
    ++framesRendered_;
    if (whole) {
        // The transformation the render left, for bounding later partial frames.
        glGetDoublev(GL_MODELVIEW_MATRIX, modelView_);
        glGetDoublev(GL_PROJECTION_MATRIX, projection_);
        glGetIntegerv(GL_VIEWPORT, viewport_);
        renderedView_ = view;
    }
    unrenderedTexels_.clear();
    // Read back after all the rendering: the first read waits for it, the others only copy.
    for (const QRect& area : areas) readBack(area);
}

void ViewPanel::readBack(const QRect& area) {
    // The hand-off to the screen, read into the rows of the picture the area shows in: GL gives
    // the bottom row first, so the area arrives upside down within its rows and is turned over
    // in place. The framebuffer's own byte order reads fastest and becomes an opaque QRgb here.
    if (shownFrame_.size() != QSize(kSceneSize, kSceneSize))
        shownFrame_ = QImage(kSceneSize, kSceneSize, QImage::Format_RGB32);
    const int top = kSceneSize - 1 - area.bottom(), rows = area.height(), width = area.width();
    const auto row = [&](int i) { return reinterpret_cast<std::uint32_t*>(shownFrame_.scanLine(top + i)) + area.x(); };
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, kSceneSize);
    glReadPixels(area.x(), area.y(), width, rows, GL_RGBA, GL_UNSIGNED_BYTE, row(0));
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    for (int i = 0, j = rows - 1; i <= j; ++i, --j) {
        std::uint32_t *a = row(i), *b = row(j);
        ConvertPixels<QRgbOf>(a, width);
        if (i != j) {
            ConvertPixels<QRgbOf>(b, width);
            std::swap_ranges(a, a + width, b);
        }
    }
    update(panelAreaOf(QRect(area.x(), top, width, rows)));
}

QSize ViewPanel::frameSize() const { return (QSizeF(size()) / frameScale_).toSize(); }

void ViewPanel::setFrameScale(qreal scale) {
    frameScale_ = scale;
    update();
}

QRect ViewPanel::panelAreaOf(const QRect& framePixels) const {
    return QRect(QPoint(int(std::floor(framePixels.left() * frameScale_)), int(std::floor(framePixels.top() * frameScale_))),
                 QPoint(int(std::ceil((framePixels.right() + 1) * frameScale_)) - 1,
                        int(std::ceil((framePixels.bottom() + 1) * frameScale_)) - 1));
}

namespace {
// Pixels [from, from + n) of a picture's row from a frame row, each frame pixel `Block` times
// over; `phase` picture pixels of the first block lie before `from`. A block size known to the
// compiler makes the inner loop a few stores.
template <int Block>
void BlockRow(const std::uint32_t* __restrict in, std::uint32_t* __restrict out, int n, int phase) {
    if constexpr (Block == 1) {
        std::memcpy(out, in, std::size_t(n) * 4u);
    } else {
        int x = 0;
        if (phase != 0) {  // the end of a block begun before `out`
            for (; phase < Block && x < n; ++phase) out[x++] = *in;
            ++in;
        }
        // Whole blocks, by index: the compiler vectorises this.
        const int blocks = (n - x) / Block;
        std::uint32_t* __restrict to = out + x;
        for (int j = 0; j < blocks; ++j)
            for (int i = 0; i < Block; ++i) to[j * Block + i] = in[j];
        for (x += blocks * Block; x < n; ++x) out[x] = in[blocks];
    }
}
void BlockRow(int block, const std::uint32_t* in, std::uint32_t* out, int n, int phase) {
    switch (block) {
        case 1: return BlockRow<1>(in, out, n, phase);
        case 2: return BlockRow<2>(in, out, n, phase);
        case 3: return BlockRow<3>(in, out, n, phase);
        case 4: return BlockRow<4>(in, out, n, phase);
        default:
            for (int x = 0; x < n; ++x, ++phase) out[x] = in[phase / block];
    }
}
}  // namespace

bool PaintFrameAsBlocks(QPainter& painter, const QRegion& region, const QImage& frame, qreal frameScale) {
    // Only onto an image of 32-bit pixels, whole blocks of its pixels, placed on whole pixels.
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image || frame.format() != QImage::Format_RGB32) return false;
    QImage& picture = *static_cast<QImage*>(device);
    if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32_Premultiplied) return false;
    const QTransform t = painter.deviceTransform();
    const qreal scaled = frameScale * t.m11();
    const int block = int(std::lround(scaled));
    if (t.type() > QTransform::TxScale || t.m11() != t.m22() || block < 1 || std::abs(scaled - block) > 1e-9 ||
        t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
        return false;
    const QPoint origin(int(t.dx()), int(t.dy()));  // the panel's top-left pixel in the picture
    // Where the painter may paint: the region asked for, within the system's clip (what of the
    // panel is not covered) and the picture.
    QRegion area = t.map(region) & QRect(origin, frame.size() * block) & picture.rect();
    if (!engine->systemClip().isEmpty()) area &= engine->systemClip();
    painter.end();  // nothing painted through it from here on
    for (const QRect& r : area) {
        const int left = r.left() - origin.x();
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto* out = reinterpret_cast<std::uint32_t*>(picture.scanLine(y)) + r.left();
            // A row of blocks is its first line again: made once, then copied.
            if (y > r.top() && (y - origin.y()) % block != 0) {
                std::memcpy(out, picture.scanLine(y - 1) + std::size_t(r.left()) * 4u, std::size_t(r.width()) * 4u);
                continue;
            }
            const auto* in = reinterpret_cast<const std::uint32_t*>(frame.constScanLine((y - origin.y()) / block));
            BlockRow(block, in + left / block, out, r.width(), left % block);
        }
    }
    return true;
}

void ViewPanel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (shownFrame_.isNull()) {
        // Before the first frame (or without OpenGL): the clear colour.
        painter.fillRect(rect(), Qt::black);
        return;
    }
    const QRect shown = panelAreaOf(QRect(0, 0, kSceneSize, kSceneSize));
    if (width() > shown.width()) painter.fillRect(QRect(shown.width(), 0, width() - shown.width(), height()), Qt::black);
    if (height() > shown.height()) painter.fillRect(QRect(0, shown.height(), width(), height() - shown.height()), Qt::black);
    // One frame pixel a block of frameScale x frameScale panel pixels, nearest-neighbour.
    if (PaintFrameAsBlocks(painter, event->region() & shown, shownFrame_, frameScale_)) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(shown, shownFrame_);
}

void ViewPanel::showEvent(QShowEvent*) {
    // The window is shown: it has its native window now, perhaps a new one.
    sight_.watch(window()->windowHandle());
}

QPoint ViewPanel::framePixelAt(QPointF point) const {
    // A screen pixel shows the frame pixel under its centre, at any size: the pointer's point
    // (the pixel's corner) moves half a screen pixel in.
    const qreal half = 0.5 / devicePixelRatio();
    return {int(std::floor((point.x() + half) / frameScale_)), int(std::floor((point.y() + half) / frameScale_))};
}

void ViewPanel::mousePressEvent(QMouseEvent* event) {
    const QPoint p = framePixelAt(event->position());
    emit mousePressed(event->button(), event->modifiers(), p.x(), p.y());
}

void ViewPanel::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = framePixelAt(event->position());
    emit mouseMoved(Qt::NoButton, event->modifiers(), p.x(), p.y());
}

void ViewPanel::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = framePixelAt(event->position());
    emit mouseReleased(event->button(), event->modifiers(), p.x(), p.y());
}

void RenderScene(ViewPanel& panel) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glTranslatef(0.1f, -0.2f, -3.2f);
    glRotatef(panel.tiltAngle(), 1.0f, 0.0f, 0.0f);
    glBindTexture(GL_TEXTURE_2D, panel.textureId());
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

void TiltView(ViewPanel& panel) { panel.setTiltAngle(panel.tiltAngle() - 20.0f); }

}  // namespace view
