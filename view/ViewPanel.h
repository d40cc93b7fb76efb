#pragma once
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Bitmap.h"

class QOffscreenSurface;
class QOpenGLContext;

namespace view {

// The upload buffer of the scene texture: `height` rows of `width` pixels, the scene's bottom row
// first, three bytes red, green, blue per pixel, no gaps between rows.
struct TextureBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

// The view panel: owns the 512 x 512 scene bitmap that the composer draws into, turns it into a
// texture and draws that on one square in a perspective view, tilted about x.
//
// Life cycle on Qt. The panel is a plain widget, 512 x 512 from construction on. SetupGL gives it
// its own OpenGL context on an offscreen surface and a 512 x 512 framebuffer object (colour
// without alpha, 24 depth bits, no multisampling); it needs no shown window, so the main window
// calls it right after placing the panel. It then builds the scene texture from the scene bitmap
// as it is at that moment, the fixed state and the projection; later calls do nothing. If no
// context can be had (no X display), the panel stays "not ready": RefreshTexture and
// PresentFrame do nothing, picking gives "no point", and the panel shows black.
//
// Rendering happens in the framebuffer object; PresentFrame reads the frame back and the panel
// paints that picture (this hand-off is the buffer swap). Compositing a GL widget through a
// software rasteriser cost several times more for every frame.
class ViewPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSceneSize = 512;

    explicit ViewPanel(QWidget* parent = nullptr);
    ~ViewPanel() override;

    platform::Bitmap* GetSceneBitmap() { return sceneBitmap_.get(); }

    void SetupGL();
    void CreateSceneTexture();  // needs the context current (SetupGL does that)
    void SetupProjection();     // viewport and 45-degree perspective; a height of 0 counts as 1
    void RefreshTexture();      // scene bitmap -> texture copy -> texture; the scene is unchanged
    // Renders one frame with the render callback into the framebuffer object, reads it back and
    // asks for a repaint of the panel, which shows that picture.
    void PresentFrame();

    // Makes the panel's context current with its framebuffer object bound, for picking and for
    // GL calls outside a frame. False while the panel is not ready.
    bool makeCurrent();
    QOpenGLContext* context() const { return context_.get(); }
    // The last frame as read back, top row first; null before the first frame.
    const QImage& ShownFrame() const { return shownFrame_; }

    bool IsGLReady() const { return glReady_; }
    bool HasRenderedFrame() const { return framesRendered_ > 0; }
    int DepthBits() const { return depthBits_; }  // of the framebuffer object, known once set up

    // The reordered copy of the scene, reused for every upload.
    const TextureBuffer& TextureCopy() const { return textureCopy_; }
    unsigned TextureId() const { return textureId_; }  // the one texture that shows the scene

    // Draws one frame; starts as RenderScene. Called with the context current.
    using RenderCallback = std::function<void(ViewPanel&)>;
    void SetRenderCallback(RenderCallback callback) { renderCallback_ = std::move(callback); }

    float TiltAngle() const { return tiltAngle_; }  // degrees about the x axis
    void SetTiltAngle(float degrees) { tiltAngle_ = degrees; }

signals:
    // Mouse events in widget coordinates; moves carry Qt::NoButton.
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseMoved(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool CreateFramebuffer();
    void DeleteFramebuffer();

    TextureBuffer textureCopy_;
    unsigned textureId_ = 0;
    std::unique_ptr<platform::Bitmap> sceneBitmap_;  // 512 x 512, white at start
    RenderCallback renderCallback_;
    float tiltAngle_ = 0.0f;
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

}  // namespace view
