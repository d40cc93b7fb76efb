#pragma once
#include <QOpenGLWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Bitmap.h"

// The upload buffer of the scene texture: `height` rows of `width` pixels, the scene's bottom row
// first, three bytes red, green, blue per pixel, no gaps between rows.
struct TextureBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

// The view panel: owns the 512 x 512 scene bitmap that the composer draws into, turns it into a
// texture and draws that on one square in a perspective view, tilted by tiltAngle about x.
//
// Life cycle on Qt. Construction needs no window and no GL: the main window can build the panel
// and the world (which takes GetSceneBitmap()) while everything is hidden. QOpenGLWidget gets its
// context when the panel is first shown; initializeGL then runs SetupGL (the scene texture from
// the current scene bitmap, the fixed state, the projection). Calling SetupGL() yourself is
// allowed at any time: before the context exists it does nothing (set-up happens on first show),
// afterwards it does nothing more after the first time. Until then RefreshTexture, PresentFrame
// and picking do nothing (picking gives "no point").
//
// Call InstallSurfaceFormat() in main() before the QApplication is created.
class MyOpenGLPanel : public QOpenGLWidget {
    Q_OBJECT
public:
    static constexpr int kSceneSize = 512;

    explicit MyOpenGLPanel(QWidget* parent = nullptr);
    ~MyOpenGLPanel() override;

    // OpenGL 2.1 compatibility, depth 24, double buffer, no multisampling, as the default format.
    static void InstallSurfaceFormat();

    platform::Bitmap* GetSceneBitmap() { return sceneBitmap.get(); }

    void SetupGL();
    void CreateSceneTexture();  // needs the context current (SetupGL does that)
    void SetupProjection();     // viewport and 45-degree perspective; a height of 0 counts as 1
    void RefreshTexture();      // scene bitmap -> copyBitmap -> texture; the scene is unchanged
    // Renders one frame with renderCallback into the panel's framebuffer at once, then asks Qt
    // to put it on screen (Qt's composition after paintGL is the buffer swap).
    void PresentFrame();

    bool IsGLReady() const { return glReady_; }
    bool HasRenderedFrame() const { return framesRendered_ > 0; }
    int DepthBits() const { return depthBits_; }  // of the framebuffer, known from the first frame on

    // Mouse events in widget coordinates; moves carry Qt::NoButton. Set by the main window.
    using MouseHandler = std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y)>;
    MouseHandler onMouseDown;
    MouseHandler onMouseMove;
    MouseHandler onMouseUp;

    TextureBuffer copyBitmap;             // reordered copy of the scene, reused for every upload
    unsigned textureId = 0;               // the one texture that shows the scene
    std::unique_ptr<platform::Bitmap> sceneBitmap;  // 512 x 512, white at start
    // Draws one frame; starts as RenderScene. Called with the context current.
    std::function<void(MyOpenGLPanel&)> renderCallback;
    float tiltAngle = 0.0f;               // degrees about the x axis

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void RenderNow();

    bool glReady_ = false;
    bool frameFresh_ = false;  // the framebuffer holds a frame PresentFrame rendered and Qt has not shown yet
    long long framesRendered_ = 0;
    int depthBits_ = 0;
};

// The render callback: clears, places the square at (0.1, -0.2, -3.2) tilted by tiltAngle, and
// draws it with the scene texture. Needs the panel's context current.
void RenderScene(MyOpenGLPanel& panel);

// The tilt button: turns the square a further 20 degrees (lower edge towards the viewer).
void SpeedButton2Click(MyOpenGLPanel& panel);

// Fills `out` with `scene` in the texture's layout (see TextureBuffer); `out` keeps its storage
// between calls once it has the scene's size.
void CopySceneForTexture(const platform::Bitmap& scene, TextureBuffer& out);
