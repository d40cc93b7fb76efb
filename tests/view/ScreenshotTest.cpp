// The game's own artwork and map, composed and shown on the tilted square, as a picture.
// Set BRAMBLE_VIEW_SCREENSHOT=<file.png> to keep the picture (docs/view-tilted.png comes from here).
#include <QSet>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "game/MapFile.h"
#include "game/MyOnlineRPG.h"
#include "platform/Big5.h"
#include "platform/TickCount.h"
#include "support/TestSupport.h"
#include "tests/view/PanelFixture.h"
#include "view/FrameLoop.h"
#include "view/SceneComposer.h"

using namespace viewtest;

TEST_F(PanelTest, TiltedViewOfTheGameScene) {
    testsupport::TempWorkDir dir;
    dir.CopyProjectImages();
    platform::TestClock clock;
    const auto owned = std::make_unique<MyOnlineRPG>(panel->GetSceneBitmap());
    MyOnlineRPG& world = *owned;
    LoadSpriteSheets(world);
    SetupPlayerAtStart(world);
    for (int index = 21; index <= 29; ++index) SetupCharacter(world, index, (index * 7) % 4);
    ReadMapFile(world, (testsupport::ProjectSourceDir() / "map" / "mapdata.map").string());
    PlaceStartObjects(world);
    SetupCharacter(world, 0, 1);
    MyCharacter& player = world.characters[0];
    player.cellX = 6;
    player.cellY = 5;
    const std::string name = platform::Utf8ToBig5("小明");
    std::memcpy(player.name, name.data(), name.size());
    for (const char* line : {"小明 說: 大家好!", "小明 說: 這裡是哪裡?"}) world.chatLog.push_back(platform::Utf8ToBig5(line));

    SceneComposer composer;
    FrameLoop loop;
    for (int tick = 0; tick < 3; ++tick) {
        Timer2Timer(loop, world, composer, *panel);
        clock.Advance(90);
    }
    SpeedButton2Click(*panel);
    SpeedButton2Click(*panel);
    Timer2Timer(loop, world, composer, *panel);
    // The picture as the panel shows it; the same as the framebuffer holds.
    const QImage frame = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(frame == Frame());

    const std::filesystem::path saved = dir.Path() / "view-tilted.png";
    ASSERT_TRUE(frame.save(QString::fromStdString(saved.string())));
    if (const char* keep = std::getenv("BRAMBLE_VIEW_SCREENSHOT")) {
        ASSERT_TRUE(frame.save(QString::fromUtf8(keep)));
    }

    // Black around the turned square's narrower upper edge, the scene in the middle.
    EXPECT_EQ(At(frame, 0, 0), 0u);
    EXPECT_EQ(At(frame, 511, 0), 0u);
    EXPECT_EQ(At(frame, 0, 20), 0u);
    EXPECT_NE(At(frame, 256, 256), 0u);
    QSet<QRgb> colours;
    for (int y = 100; y < 400; y += 3)
        for (int x = 50; x < 450; x += 3) colours.insert(frame.pixel(x, y));
    EXPECT_GT(colours.size(), 50);  // terrain, sprites and text, not a flat fill
}
