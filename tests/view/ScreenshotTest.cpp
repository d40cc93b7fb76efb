// The game's own artwork and map, composed and shown on the tilted square, as a picture.
// Set BRAMBLE_VIEW_SCREENSHOT=<file.png> to keep the picture (docs/view-tilted.png comes from here).
#include <QSet>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "game/Game.h"
#include "game/MapFile.h"
#include "game/World.h"
#include "platform/Clock.h"
#include "tests/support/TestClock.h"
#include "tests/support/TestSupport.h"
#include "tests/view/PanelFixture.h"
#include "view/FrameLoop.h"
#include "view/Picking.h"
#include "view/SceneComposer.h"

using namespace game;
using namespace view;
using namespace viewtest;

TEST_F(PanelTest, TiltedViewOfTheGameScene) {
    testsupport::TempWorkDir dir;
    dir.copyProjectImages();
    testsupport::TestClock clock;
    Game game;
    World& world = game.world();
    ASSERT_TRUE(LoadSpriteSheets(world).ok());
    SetupPlayerAtStart(world);
    for (int index = 21; index <= 29; ++index) SetupCharacter(world, index, (index * 7) % 4);
    ASSERT_TRUE(ReadMapFile(world.grid, (testsupport::ProjectSourceDir() / "map" / "mapdata.map").string()).ok());
    PlaceStartObjects(world);
    SetupCharacter(world, 0, 1);
    Character& player = world.characters[0];
    player.cellX = 6;
    player.cellY = 5;
    const std::string name = std::string("小明");
    std::memcpy(player.name, name.data(), name.size());
    for (const char* line : {"小明 說: 大家好!", "小明 說: 這裡是哪裡?"}) world.chatLog.push_back(std::string(line));

    FrameLoop loop;
    loop.clock = clock.source();
    for (int tick = 0; tick < 3; ++tick) {
        FrameTick(loop, game.play(), *panel);
        clock.advance(90);
    }
    TiltView(*panel);
    TiltView(*panel);
    FrameTick(loop, game.play(), *panel);
    // The picture as the panel shows it; the same as the framebuffer holds.
    const QImage frame = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(frame == glFrame());

    const std::filesystem::path saved = dir.path() / "view-tilted.png";
    ASSERT_TRUE(frame.save(QString::fromStdString(saved.string())));
    if (const char* keep = std::getenv("BRAMBLE_VIEW_SCREENSHOT")) {
        ASSERT_TRUE(frame.save(QString::fromUtf8(keep)));
    }

    // Black around the turned square's narrower upper edge, the scene in the middle.
    EXPECT_EQ(colorAt(frame, 0, 0), 0u);
    EXPECT_EQ(colorAt(frame, 511, 0), 0u);
    EXPECT_EQ(colorAt(frame, 0, 20), 0u);
    EXPECT_NE(colorAt(frame, 256, 256), 0u);
    QSet<QRgb> colours;
    for (int y = 100; y < 400; y += 3)
        for (int x = 50; x < 450; x += 3) colours.insert(frame.pixel(x, y));
    EXPECT_GT(colours.size(), 50);  // terrain, sprites and text, not a flat fill

    // Every shown point of the square is the scene pixel that picking says lies under it: the
    // texture is upright, tilted the right way and placed where the editor will paint. Points
    // near a colour edge of the scene are left out, since the texture is filtered there.
    const platform::Bitmap& scene = *panel->getSceneBitmap();
    auto uniformAround = [&](int px, int py) {
        for (int j = -2; j <= 2; ++j)
            for (int i = -2; i <= 2; ++i)
                if (scene.pixel(px + i, py + j) != scene.pixel(px, py)) return false;
        return true;
    };
    int checked = 0, wrong = 0;
    for (int y = 20; y < 512; y += 6) {
        for (int x = 0; x < 512; x += 6) {
            const PickResult p = PickPoint(*panel, x, y);
            if (!p.valid || !p.onSquare) continue;
            const int px = int(512.0 * (p.x + 1.0) / 2.0), py = int(512.0 * (1.0 - p.y) / 2.0);
            if (px < 2 || py < 2 || px > 509 || py > 509 || !uniformAround(px, py)) continue;
            ++checked;
            wrong += ColorDistance(colorAt(frame, x, y), scene.pixel(px, py)) > 6;
        }
    }
    EXPECT_GT(checked, 1000);
    EXPECT_LE(wrong, checked / 100) << wrong << " of " << checked << " points show another scene pixel";
}
