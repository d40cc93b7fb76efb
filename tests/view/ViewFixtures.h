#pragma once
// Small synthetic sprite sheets and a world that draws into its own scene bitmap, so that the
// composer's pixels can be checked exactly.
#include <memory>

#include <vector>

#include "game/ActorPass.h"
#include "game/Game.h"
#include "game/WalkQueue.h"
#include "game/World.h"
#include "platform/Bitmap.h"
#include "tests/support/TestClock.h"
#include "view/SceneComposer.h"

namespace viewtest {

using namespace game;
using namespace view;

using platform::Bitmap;
using platform::Color;

constexpr Color kKey = 0xFF00FF;  // transparent colour of object and character frames

// Terrain sheet 0: 4 x 4 tiles of 16 x 16. Tile (c, r) is one plain colour, except tile (4, 4),
// whose every pixel differs, so a stretched copy shows which source pixel it took.
inline Color TileColor(int c, int r) { return Color((40 * c) << 16 | (40 * r) << 8 | 0x30); }
inline Color PatternPixel(int i, int j) { return Color((i * 15 + 5) << 16 | (j * 15 + 5) << 8 | 0xA0); }
// Bodies drawn on the key colour, different for every sheet cell.
inline Color ObjectColor(int c, int r) { return Color(0x10 << 16 | (c * 50) << 8 | r * 40); }
inline Color CharaColor(int c, int r) { return Color((c * 20) << 16 | 0xC0 << 8 | r * 30); }

// An object frame's body covers x 4..19, y 4..31 of its 24 x 32 cell; a character's x 6..17, y 10..31.
constexpr int kObjBodyLeft = 4, kObjBodyTop = 4, kObjBodyRight = 20;
constexpr int kCharaBodyLeft = 6, kCharaBodyTop = 10, kCharaBodyRight = 18;

inline Bitmap MakeTerrainSheet() {
    Bitmap b(64, 64);
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            for (int j = 0; j < 16; ++j)
                for (int i = 0; i < 16; ++i)
                    b.setPixel((c - 1) * 16 + i, (r - 1) * 16 + j, c == 4 && r == 4 ? PatternPixel(i, j) : TileColor(c, r));
    return b;
}

inline Bitmap MakeBodySheet(int cols, int rows, int left, int top, int right, Color (*color)(int, int)) {
    Bitmap b(cols * 24, rows * 32, kKey);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            for (int j = top; j < 32; ++j)
                for (int i = left; i < right; ++i) b.setPixel((c - 1) * 24 + i, (r - 1) * 32 + j, color(c, r));
    return b;
}

// A game on the synthetic sheets, with object kinds 0 and 1 set up and no characters, composed
// into a scene bitmap of its own at the times of a hand-driven clock.
struct ViewWorld {
    testsupport::TestClock& clock;
    Bitmap scene{512, 512, platform::kWhite};
    Game game;
    SceneComposer composer;

    explicit ViewWorld(testsupport::TestClock& c) : clock(c) {
        World& world = game.world();
        world.terrainSheets[0].bitmap = MakeTerrainSheet();
        world.terrainSheets[0].cellWidth = world.terrainSheets[0].cellHeight = 16;
        world.objectSheets[0].bitmap = MakeBodySheet(3, 5, kObjBodyLeft, kObjBodyTop, kObjBodyRight, ObjectColor);
        world.objectSheets[0].cellWidth = 24;
        world.objectSheets[0].cellHeight = 32;
        world.characterSheets[0].bitmap = MakeBodySheet(12, 8, kCharaBodyLeft, kCharaBodyTop, kCharaBodyRight, CharaColor);
        world.characterSheets[0].cellWidth = 24;
        world.characterSheets[0].cellHeight = 32;
        SetupObjectKind(world, 0);
        SetupObjectKind(world, 1);
    }

    // Makes slot `index` a character of kind 0 standing on (x, y), facing down.
    Character& addCharacter(int index, int x, int y) {
        SetupCharacter(w(), index, 0);
        Character& c = w().characters[index];
        c.cellX = x;
        c.cellY = y;
        return c;
    }

    World& w() { return game.world(); }
    const ActorPass& actors() const { return game.play().actors(); }

    // The slots the last composition's actor pass drew and stepped, in order.
    std::vector<int> stepped() const {
        std::vector<int> stepped;
        for (const ShownCharacter& c : actors().shown) stepped.push_back(c.index);
        return stepped;
    }

    // One composition as the frame loop makes it at the clock's time: the actor pass, then the
    // drawing; where it changed the scene.
    SceneDamage compose() {
        const ActorPass& actors = game.play().advanceActors(clock.now);
        return ComposeScene(w(), actors, composer, scene);
    }
};

}  // namespace viewtest
