#pragma once
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/WindowSight.h"
#include "view/SceneDamage.h"

class QOffscreenSurface;
class QPainter;
class QOpenGLContext;

namespace view {

// The upload buffer of the scene texture: `height` rows of `width` pixels, the scene's bottom row
// first, four bytes red, green, blue, 255 per pixel, no gaps between rows. (Four bytes, because
// drivers take them into a texture without converting each texel: a software rasteriser takes
// three several times slower.)
struct TextureBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

// The view panel: owns the 512 x 512 scene bitmap that the composer draws into, turns it into a
// texture and draws that on one square in a perspective view, tilted about x.
//
// Life cycle on Qt. The panel is a plain widget, 512 x 512 from construction on; shown larger
// (setFrameScale), it shows each frame pixel as a block, and its mouse signals still speak of
// frame pixels. setupGL gives it
// its own OpenGL context on an offscreen surface and a 512 x 512 framebuffer object (8 bits a
// colour, whose alpha is never shown; 24 depth bits; no multisampling); it needs no shown window.
// It then builds the scene texture from the scene bitmap as it is at that moment, the fixed state
// and the projection; later calls do nothing. If no context can be had (no X display), the panel
// stays "not ready": refreshTexture and presentFrame do nothing, picking gives "no point", and the
// panel shows black.
//
// Rendering happens in the framebuffer object; presentFrame reads the frame back and the panel
// paints that picture (this hand-off is the buffer swap). Compositing a GL widget through a
// software rasteriser cost several times more for every frame.
//
// Only what changed is worked on: a refresh looks only where the composer says the scene changed
// and uploads what differs there, and a frame renders and reads back only the parts of the panel
// that those texels can reach, or nothing at all when neither the texture nor the tilt nor the
// size changed. Every pixel is the same as a whole frame's.
class ViewPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSceneSize = 512;

    explicit ViewPanel(QWidget* parent = nullptr);
    ~ViewPanel() override;

    platform::Bitmap* getSceneBitmap() { return sceneBitmap_.get(); }

    void setupGL();
    void createSceneTexture();  // needs the context current (setupGL does that)
    void setupProjection();     // viewport and 45-degree perspective; a height of 0 counts as 1
    // Scene bitmap -> texture copy -> texture, for what differs within the parts of the scene that
    // `changed` holds (all of it while the copy does not have the scene's size); the scene is
    // unchanged.
    void refreshTexture(const SceneDamage& changed);
    // Renders one frame with the render callback into the framebuffer object, reads it back and
    // asks for a repaint of the panel, which shows that picture. A frame that would equal the last
    // one renders nothing; one whose texture changed only in part renders and reads back only the
    // panel pixels those texels reach (the render callback then draws under a scissor).
    void presentFrame();

    // Makes the panel's context current with its framebuffer object bound, for picking and for
    // GL calls outside a frame. False while the panel is not ready.
    bool makeCurrent();
    QOpenGLContext* context() const { return context_.get(); }
    // The last frame as read back, top row first; null before the first frame.
    const QImage& shownFrame() const { return shownFrame_; }

    bool isGLReady() const { return glReady_; }
    // Whether anyone can see the panel: shown, in a window that is neither minimised nor wholly
    // covered. Frames nobody can see are not worth drawing.
    bool isSeen() const { return isVisible() && sight_.canBeSeen(); }
    bool hasRenderedFrame() const { return framesRendered_ > 0; }
    int depthBits() const { return depthBits_; }  // of the framebuffer object, known once set up

    // The reordered copy of the scene as last uploaded, reused for every upload.
    const TextureBuffer& textureCopy() const { return textureCopy_; }
    unsigned textureId() const { return textureId_; }  // the one texture that shows the scene

    // Draws one frame; starts as RenderScene. Called with the context current. A new callback may
    // draw anything: the next frame is rendered whole.
    using RenderCallback = std::function<void(ViewPanel&)>;
    void setRenderCallback(RenderCallback callback) {
        renderCallback_ = std::move(callback);
        renderedView_.reset();
    }

    // Panel pixels per frame pixel (1 until the window is shown larger): the panel's size over
    // this is its frame's size, which the projection and picking speak of.
    void setFrameScale(qreal scale);
    qreal frameScale() const { return frameScale_; }
    QSize frameSize() const;

    float tiltAngle() const { return tiltAngle_; }  // degrees about the x axis
    void setTiltAngle(float degrees) { tiltAngle_ = degrees; }

signals:
    // Mouse events at the frame pixel under the pointer (one frame pixel a unit, at any size the
    // panel is shown); moves carry Qt::NoButton.
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseMoved(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The frame pixel shown where the pointer is, `point` in widget coordinates.
    QPoint framePixelAt(QPointF point) const;
    bool createFramebuffer();
    void deleteFramebuffer();
    // The framebuffer rectangle (origin bottom left) whose pixels the scene rectangle `texels` can
    // reach through the last whole frame's transformation; the whole panel when unsure.
    QRect framebufferAreaOf(const QRect& texels) const;
    void readBack(const QRect& area);
    // The panel pixels that show a rectangle of frame pixels.
    QRect panelAreaOf(const QRect& framePixels) const;

    // What a frame was rendered with; a change renders the whole frame.
    struct ViewState {
        float tilt = 0;
        QSize size;
        bool operator==(const ViewState&) const = default;
    };

    TextureBuffer textureCopy_;
    std::vector<QRect> unrenderedTexels_;  // regions uploaded since the last frame, scene coordinates
    std::optional<ViewState> renderedView_;  // of the last whole frame; none before it
    double modelView_[16] = {}, projection_[16] = {};
    int viewport_[4] = {};
    platform::WindowSight sight_;
    unsigned textureId_ = 0;
    std::unique_ptr<platform::Bitmap> sceneBitmap_;  // 512 x 512, white at start
    RenderCallback renderCallback_;
    float tiltAngle_ = 0.0f;
    qreal frameScale_ = 1;
    std::unique_ptr<QOpenGLContext> context_;
    std::unique_ptr<QOffscreenSurface> surface_;
    unsigned framebuffer_ = 0;
    unsigned colorBuffer_ = 0;
    unsigned depthBuffer_ = 0;
    QImage shownFrame_;  // reused for every read-back
    bool glReady_ = false;
    long long framesRendered_ = 0;
    int depthBits_ = 0;
};

// The render callback: clears, places the square at (0.1, -0.2, -3.2) tilted by tiltAngle, and
// draws it with the scene texture. Needs the panel's context current.
void RenderScene(ViewPanel& panel);

// The tilt button: turns the square a further 20 degrees (lower edge towards the viewer).
void TiltView(ViewPanel& panel);

// Fills `out` with `scene` in the texture's layout (see TextureBuffer); `out` keeps its storage
// between calls once it has the scene's size.
void CopySceneForTexture(const platform::Bitmap& scene, TextureBuffer& out);

// Paints `frame` as the panel shows it, each pixel a block of frameScale x frameScale panel pixels,
// within `region` (panel coordinates), straight into the picture `painter` paints on, and ends the
// painter; Qt's scaled drawing costs several times as much. Only where that picture is an image of
// 32-bit pixels and a block is a whole number of its pixels on whole pixels; false, painting
// nothing, elsewhere.
bool PaintFrameAsBlocks(QPainter& painter, const QRegion& region, const QImage& frame, qreal frameScale);

// Brings `copy`, which has the scene's size, up to date with `scene` within `area`; returns the
// bounds of the pixels that differed there (none when nothing did).
QRect UpdateTextureCopy(const platform::Bitmap& scene, const QRect& area, TextureBuffer& copy);

}  // namespace view
