#include "view/Picking.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "game/World.h"
#include "view/ViewPanel.h"

namespace view {

PickResult PickPoint(ViewPanel& panel, int x, int y) {
    PickResult result;
    // The mouse keeps sending points while a drag leaves the panel: the depth buffer has no
    // pixel for them, and before the first frame it holds nothing worth reading.
    if (!panel.isGLReady() || !panel.hasRenderedFrame()) return result;
    if (x < 0 || y < 0 || x >= panel.frameSize().width() || y >= panel.frameSize().height()) return result;

    if (!panel.makeCurrent()) return result;
    GLdouble modelView[16], projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);

    // Frame pixels are framebuffer pixels one to one.
    const int wyPixel = viewport[3] - 1 - y;
    if (x < viewport[0] || x >= viewport[0] + viewport[2] || wyPixel < viewport[1] ||
        wyPixel >= viewport[1] + viewport[3])
        return result;

    const float wx = float(x);
    const float wy = float(wyPixel);
    GLfloat depth = 1.0f;
    glReadPixels(x, wyPixel, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);

    GLdouble ox = 0, oy = 0, oz = 0;
    if (gluUnProject(wx, wy, depth, modelView, projection, viewport, &ox, &oy, &oz) != GL_TRUE) return result;
    if (!std::isfinite(ox) || !std::isfinite(oy) || !std::isfinite(oz)) return result;
    result.x = float(ox);
    result.y = float(oy);
    result.z = float(oz);
    result.valid = true;
    result.onSquare = depth < 1.0f;
    return result;
}

std::optional<game::GridPoint> ModelPointToCell(float ox, float oy, int sceneWidth, int sceneHeight, int viewX, int viewY, int cellWidth,
                           int cellHeight) {
    if (cellWidth <= 0 || cellHeight <= 0) return std::nullopt;
    const float px = float(double(sceneWidth) * ((double(ox) + 1.0) * 0.5));
    const float py = float(double(sceneHeight) * ((1.0 - double(oy)) * 0.5));
    // Converting a float beyond the int range is undefined; such a point is no cell anyway.
    constexpr float kLimit = 1.0e9f;
    if (!(std::fabs(px) < kLimit) || !(std::fabs(py) < kLimit)) return std::nullopt;
    // Truncation toward zero on both steps.
    return game::GridPoint{std::int32_t(px) / cellWidth + viewX, std::int32_t(py) / cellHeight + viewY};
}

std::optional<game::GridPoint> ScreenToCell(ViewPanel& panel, const game::World& world, int x, int y) {
    const PickResult p = PickPoint(panel, x, y);
    // The background unprojects onto the far plane, dozens of cells away: with the view near
    // the bottom or right of the map that could still be a map cell, so it maps to none.
    if (!p.valid || !p.onSquare) return std::nullopt;
    const platform::Bitmap* scene = panel.getSceneBitmap();
    return ModelPointToCell(p.x, p.y, scene->width(), scene->height(), world.viewX, world.viewY, world.tileWidth,
                            world.tileHeight);
}

}  // namespace view
