// The scene composer, without a window: exact pixels of tiles, sprites, labels and chat lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "tests/support/TestClock.h"
#include "tests/view/SceneOracle.h"
#include "tests/view/ViewFixtures.h"

using namespace viewtest;
using testsupport::TestClock;

namespace {

int CountPixels(const Bitmap& b, int left, int top, int right, int bottom, Color c) {
    int n = 0;
    for (int y = std::max(0, top); y < std::min(bottom, b.height()); ++y)
        for (int x = std::max(0, left); x < std::min(right, b.width()); ++x) n += b.pixel(x, y) == c;
    return n;
}

int CountDifferences(const Bitmap& a, const Bitmap& b, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

void SetName(Character& c, const char* utf8) {
    const std::string name(utf8);
    std::memset(c.name, 0, sizeof c.name);
    std::memcpy(c.name, name.data(), std::min(name.size(), sizeof c.name - 1));
}

const Color kTile = TileColor(1, 1);  // the default cell's tile

}  // namespace

TEST(ComposeScene, StretchesEachTileOverItsCellNearestNeighbour) {
    TestClock clock;
    ViewWorld v(clock);
    v.w().grid.edit(2, 1) = {0, 4, 4, -1, 0};  // the tile whose every pixel differs, at view cell (2, 1)
    v.w().grid.edit(0, 0) = {0, 3, 2, -1, 0};
    v.compose();

    int wrong = 0;
    for (int j = 0; j < 24; ++j)
        for (int i = 0; i < 24; ++i) wrong += v.scene.pixel(48 + i, 24 + j) != PatternPixel(i * 16 / 24, j * 16 / 24);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(CountPixels(v.scene, 0, 0, 24, 24, TileColor(3, 2)), 24 * 24);
    EXPECT_EQ(v.scene.pixel(47, 24), kTile);
    EXPECT_EQ(v.scene.pixel(72, 47), kTile);
    // The view is the top-left 384 x 288; the rest stays white.
    EXPECT_EQ(v.scene.pixel(383, 287), kTile);
    EXPECT_EQ(v.scene.pixel(384, 0), platform::kWhite);
    EXPECT_EQ(v.scene.pixel(0, 288), platform::kWhite);
}

TEST(ComposeScene, TileReferencesOutsideTheSheetsDrawTheMissingColour) {
    struct Case {
        const char* what;
        std::uint8_t sheet, col, row;
    };
    const Case cases[] = {
        {"column past the sheet", 0, 5, 1},
        {"row past the sheet", 0, 1, 200},
        {"column 0", 0, 0, 1},
        {"sheet slot never loaded", 3, 1, 1},
        {"sheet index 16, past the table", 16, 1, 1},
        {"sheet index 255", 255, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestClock clock;
        ViewWorld v(clock);
        v.w().grid.edit(4, 3) = {c.sheet, c.col, c.row, -1, 0};
        v.compose();
        EXPECT_EQ(CountPixels(v.scene, 96, 72, 120, 96, platform::kMissingPixelColor), 24 * 24);
        EXPECT_EQ(v.scene.pixel(95, 72), kTile);
        EXPECT_EQ(v.scene.pixel(120, 95), kTile);
    }
}

TEST(ComposeScene, ObjectsStandOnTheirCellBottomWithTheKeyColourTransparent) {
    TestClock clock;
    ViewWorld v(clock);
    v.w().grid.edit(3, 4).objectId = 1;  // kind 1, frame 0 = object sheet cell (1, 5)
    v.compose();
    // Frame top-left at (72, 5 * 24 - 32) = (72, 88): the body starts 4 pixels further in,
    // 8 pixels above the cell, over the tile of the cell above.
    const Color body = ObjectColor(1, 5);
    EXPECT_EQ(CountPixels(v.scene, 72 + kObjBodyLeft, 88 + kObjBodyTop, 72 + kObjBodyRight, 120, body),
              (kObjBodyRight - kObjBodyLeft) * (32 - kObjBodyTop));
    EXPECT_EQ(CountPixels(v.scene, 0, 0, 512, 512, body), (kObjBodyRight - kObjBodyLeft) * (32 - kObjBodyTop));
    EXPECT_EQ(v.scene.pixel(72 + kObjBodyLeft - 1, 100), kTile);  // key pixels leave the tile
    EXPECT_EQ(v.scene.pixel(72 + kObjBodyLeft, 88 + kObjBodyTop - 1), kTile);
    EXPECT_EQ(CountPixels(v.scene, 0, 0, 512, 512, kKey), 0);
}

TEST(ComposeScene, ObjectKindAdvancesOncePerCompositionAndTheFirstCellShowsTheOlderFrame) {
    TestClock clock;
    ViewWorld v(clock);
    // Scan order: (2, 1), (5, 1), then (3, 4).
    const int cells[3][2] = {{2, 1}, {5, 1}, {3, 4}};
    for (const auto& c : cells) v.w().grid.edit(c[0], c[1]).objectId = 1;
    const auto frameAt = [&](int k) {
        return v.scene.pixel(cells[k][0] * 24 + 10, cells[k][1] * 24 + 12);  // inside the body
    };
    const Color frame[3] = {ObjectColor(1, 5), ObjectColor(2, 5), ObjectColor(3, 5)};

    v.compose();  // the first composition advances nothing
    for (int k = 0; k < 3; ++k) EXPECT_EQ(frameAt(k), frame[0]) << k;
    EXPECT_EQ(v.w().objects[1].anims[0].curFrame, 0);

    const Color expected[3][3] = {{frame[0], frame[1], frame[1]}, {frame[1], frame[2], frame[2]},
                                  {frame[2], frame[0], frame[0]}};
    for (int round = 0; round < 3; ++round) {
        clock.advance(80);
        v.compose();
        for (int k = 0; k < 3; ++k) EXPECT_EQ(frameAt(k), expected[round][k]) << "round " << round << " cell " << k;
        EXPECT_EQ(v.w().objects[1].anims[0].curFrame, (round + 1) % 3);
    }
}

// The actor pass steps the objects in view, also while nobody sees the frame; a kind that comes
// back into view out of step waits one pass.
TEST(ComposeScene, ObjectKindBackInViewOutOfStepSkipsOneAdvance) {
    TestClock clock;
    ViewWorld v(clock);
    const auto pass = [&] {
        clock.advance(80);
        v.game.play().advanceActors(clock.now);
    };
    v.w().grid.edit(2, 2).objectId = 0;
    v.compose();  // parity true, no advance
    v.w().grid.edit(2, 2).objectId = -1;
    pass();  // parity false, not in view
    v.w().grid.edit(2, 2).objectId = 0;
    pass();  // parity true again against frameParity 0: no advance
    EXPECT_EQ(v.w().objects[0].anims[0].curFrame, 0);
    pass();  // back in step
    EXPECT_EQ(v.w().objects[0].anims[0].curFrame, 1);
    pass();
    EXPECT_EQ(v.w().objects[0].anims[0].curFrame, 2);
    clock.advance(80);
    v.compose();
    EXPECT_EQ(v.scene.pixel(2 * 24 + 10, 2 * 24 + 12), ObjectColor(3, 1)) << "drawn as the pass noted it";
}

TEST(ComposeScene, CharacterIsDrawnWithItsOffsetsAndKeyColour) {
    TestClock clock;
    ViewWorld v(clock);
    Character& player = v.addCharacter(0, 3, 4);
    player.offsetX = 8;
    player.offsetY = -4;
    v.compose();
    // Standing (not playing): the rest frame 1 of "down" = sheet cell (2, 3), its top-left at
    // (3 * 24 + 8, 5 * 24 - 32 - 4) = (80, 84).
    const Color body = CharaColor(2, 3);
    const int bodyPixels = (kCharaBodyRight - kCharaBodyLeft) * (32 - kCharaBodyTop);
    EXPECT_EQ(CountPixels(v.scene, 80 + kCharaBodyLeft, 84 + kCharaBodyTop, 80 + kCharaBodyRight, 84 + 32, body),
              bodyPixels);
    EXPECT_EQ(CountPixels(v.scene, 0, 0, 512, 512, body), bodyPixels);
    EXPECT_EQ(v.scene.pixel(80 + kCharaBodyLeft - 1, 100), kTile);
    EXPECT_EQ(v.scene.pixel(80 + kCharaBodyLeft, 84 + kCharaBodyTop - 1), kTile);
    EXPECT_EQ(player.anims[2].curFrame, 0);  // a standing character's curFrame stays
}

TEST(ComposeScene, PlayingCharacterShowsCurFrameAndAdvancesIt) {
    TestClock clock;
    ViewWorld v(clock);
    Character& c = v.addCharacter(21, 6, 6);
    c.anims[2].playing = 1;
    c.anims[2].curFrame = 2;
    v.compose();
    EXPECT_GT(CountPixels(v.scene, 6 * 24, 7 * 24 - 32, 7 * 24, 7 * 24, CharaColor(3, 3)), 0);
    EXPECT_EQ(c.anims[2].curFrame, 0);  // (2 + 1) mod 3
    EXPECT_EQ(v.stepped(), std::vector<int>({21}));
}

TEST(ComposeScene, NameLabelIsBlueWithAYellowOutlineAboveTheCell) {
    TestClock clock;
    ViewWorld v(clock);
    // Right of the view: not drawn, but labelled in the part of the bitmap nothing else draws on.
    Character& c = v.addCharacter(21, 17, 2);
    SetName(c, "小明Wm");
    v.compose();
    EXPECT_EQ(v.stepped(), std::vector<int>({21}));  // stepped though outside the view
    EXPECT_EQ(CountPixels(v.scene, 0, 0, 512, 512, CharaColor(2, 3)), 0);

    // Blue text at the anchor with a one-pixel yellow outline: from the ink of the name written
    // once, the pixels of the ink are blue and those beside the ink (left, right, above, below)
    // are yellow; the rest is untouched.
    const auto reference = [&](int X, int Y, int size) {
        Bitmap ink(512, 512, platform::kWhite);
        ink.canvas.brushStyle = platform::BrushStyle::None;
        ink.canvas.fontSize = size;
        ink.drawText(X, Y, c.name);
        const auto inked = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < 512 && y < 512 && ink.pixel(x, y) != platform::kWhite;
        };
        Bitmap ref(512, 512, platform::kWhite);
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 512; ++x) {
                if (inked(x, y))
                    ref.setPixel(x, y, platform::kBlue);
                else if (inked(x - 1, y) || inked(x + 1, y) || inked(x, y - 1) || inked(x, y + 1))
                    ref.setPixel(x, y, platform::kYellow);
            }
        return ref;
    };
    // Anchor: X = 17 * 24 - 5 = 403, Y = 3 * 24 - 32 - 18 = 22; the first labels use the canvas's 8 points.
    const Bitmap first = reference(403, 22, 8);
    EXPECT_GT(CountPixels(first, 384, 0, 512, 80, platform::kBlue), 10);
    EXPECT_GT(CountPixels(first, 384, 0, 512, 80, platform::kYellow), 10);
    EXPECT_EQ(CountDifferences(v.scene, first, 384, 0, 512, 80), 0);

    // Later labels are 11 points high: the chat lines' size stays in force.
    c.cellY = 11;  // Y = 12 * 24 - 50 = 238
    clock.advance(100);
    v.compose();
    const Bitmap later = reference(403, 238, 11);
    EXPECT_EQ(CountDifferences(v.scene, later, 384, 200, 512, 290), 0);
    EXPECT_NE(CountDifferences(reference(403, 238, 8), later, 384, 200, 512, 290), 0);
}

TEST(ComposeScene, LabelOfACharacterLeftOfTheViewShowsPartly) {
    TestClock clock;
    ViewWorld v(clock);
    v.addCharacter(0, 18, 6);  // view origin (10, 0) once the player is followed
    v.w().viewX = 10;
    Character& c = v.addCharacter(21, 9, 5);
    SetName(c, "WWWWWWWWWW");
    v.compose();
    // Only the player's body is drawn.
    EXPECT_EQ(CountPixels(v.scene, 0, 0, 512, 512, CharaColor(2, 3)), (kCharaBodyRight - kCharaBodyLeft) * (32 - kCharaBodyTop));
    // X = (9 - 10) * 24 - 5 = -29, Y = 6 * 24 - 50 = 94: the label's right end shows at the left edge.
    EXPECT_GT(CountPixels(v.scene, 0, 90, 60, 110, platform::kBlue), 0);
}

TEST(ComposeScene, ChatLinesBackgroundAndColourFollowTheCanvasState) {
    const auto chatLines = [](World& world, int n) {
        for (int i = 0; i < n; ++i) world.chatLog.push_back(std::string("說話 line " + std::to_string(i)));
    };
    Bitmap measure(8, 8);
    measure.canvas.fontSize = 11;
    const int h = measure.lineHeight();
    ASSERT_GT(h, 8);

    {
        SCOPED_TRACE("no label drawn: opaque white behind the initial black");
        TestClock clock;
        ViewWorld v(clock);
        chatLines(v.w(), 12);
        v.compose();
        // Lines 0..7 at y = 10 + i * h; lines 8..11 are not written.
        EXPECT_EQ(CountPixels(v.scene, 231, 10, 232, 10 + 8 * h, kTile), 0);
        EXPECT_EQ(v.scene.pixel(231, 9), kTile);
        EXPECT_EQ(v.scene.pixel(231, 10 + 8 * h), kTile);
        EXPECT_EQ(v.scene.pixel(229, 20), kTile);
        EXPECT_GT(CountPixels(v.scene, 230, 10, 330, 10 + h, platform::kBlack), 0);
        EXPECT_EQ(CountPixels(v.scene, 0, 0, 512, 512, platform::kBlue), 0);
        EXPECT_EQ(v.scene.canvas.fontSize, 11);
    }
    {
        SCOPED_TRACE("a label earlier in the composition: clear background, blue text");
        TestClock clock;
        ViewWorld v(clock);
        SetName(v.addCharacter(0, 0, 10), "Al");
        chatLines(v.w(), 1);
        v.compose();
        EXPECT_GT(CountPixels(v.scene, 230, 10, 330, 10 + h, kTile), 0);
        EXPECT_GT(CountPixels(v.scene, 230, 10, 330, 10 + h, platform::kBlue), 0);
        EXPECT_EQ(CountPixels(v.scene, 230, 10, 330, 10 + h, platform::kWhite), 0);

        SCOPED_TRACE("no label in this composition: white background again, text still blue");
        v.w().characters[0].anims[2].frameDelay = 100000;  // not due any more
        clock.advance(100);
        v.compose();
        EXPECT_EQ(CountPixels(v.scene, 231, 10, 232, 10 + h, kTile), 0);
        EXPECT_GT(CountPixels(v.scene, 230, 10, 330, 10 + h, platform::kBlue), 0);
        EXPECT_EQ(CountPixels(v.scene, 230, 10, 330, 10 + h, platform::kBlack), 0);
    }
    {
        SCOPED_TRACE("an empty chat log writes nothing");
        TestClock clock;
        ViewWorld v(clock);
        v.compose();
        EXPECT_EQ(CountPixels(v.scene, 0, 0, 384, 288, kTile), 384 * 288);
    }
}

TEST(ComposeScene, ActorPassWaits60msAfterTheLastOne) {
    TestClock clock;
    ViewWorld v(clock);
    Character& player = v.addCharacter(0, 3, 4);
    player.anims[2].frameDelay = 0;
    v.w().chatLog.push_back("hello");
    const Color body = CharaColor(2, 3);

    v.compose();
    ASSERT_GT(CountPixels(v.scene, 0, 0, 384, 288, body), 0);
    EXPECT_EQ(v.actors().lastActorTick, 1'000'000u);
    EXPECT_EQ(v.stepped(), std::vector<int>({0}));

    clock.advance(59);
    player.cellX = 30;  // the view would follow to column 22
    v.compose();
    EXPECT_EQ(v.actors().actorPassTick, 1'000'059u);
    EXPECT_EQ(v.actors().lastActorTick, 1'000'000u);
    EXPECT_EQ(CountPixels(v.scene, 0, 0, 384, 288, body), 0);         // terrain only
    EXPECT_EQ(CountPixels(v.scene, 0, 0, 384, 288, platform::kBlack), 0);  // no chat text
    EXPECT_EQ(v.w().viewX, 0);
    EXPECT_TRUE(v.stepped().empty());

    clock.advance(1);
    v.compose();
    EXPECT_EQ(v.stepped(), std::vector<int>({0}));
    EXPECT_EQ(v.w().viewX, 22);
    EXPECT_EQ(v.actors().lastActorTick, 1'000'060u);
}

TEST(ComposeScene, Frame90msCharacterAppearsInEveryOtherCompositionAt80ms) {
    TestClock clock;
    ViewWorld v(clock);
    v.addCharacter(21, 4, 4);  // frameDelay 90
    const bool expectDrawn[] = {true, false, true, false, true};
    for (bool drawn : expectDrawn) {
        v.compose();
        EXPECT_EQ(CountPixels(v.scene, 0, 0, 384, 288, CharaColor(2, 3)) > 0, drawn) << clock.now;
        EXPECT_EQ(v.stepped().size(), drawn ? 1u : 0u) << clock.now;
        clock.advance(80);
    }
}

// The 90 ms frame timer jitters by a millisecond or two against the same 90 ms delay: such a
// character must show in every composition, not vanish from every other one.
TEST(ComposeScene, Frame90msCharacterShowsInEveryCompositionOfAJitteringNinetyMsTimer) {
    TestClock clock;
    ViewWorld v(clock);
    v.addCharacter(21, 4, 4);  // frameDelay 90
    for (std::uint32_t gap : {89u, 91u, 88u, 90u, 86u, 92u}) {
        v.compose();
        EXPECT_GT(CountPixels(v.scene, 0, 0, 384, 288, CharaColor(2, 3)), 0) << clock.now;
        EXPECT_EQ(v.stepped().size(), 1u) << clock.now;
        clock.advance(gap);
    }
}

TEST(ComposeScene, StepsThePlayerThenTheWanderersInSlotOrder) {
    TestClock clock;
    ViewWorld v(clock);
    for (int index = 29; index >= 21; --index) v.addCharacter(index, index - 20, 3);
    v.addCharacter(0, 2, 8);
    v.addCharacter(6, 5, 5).visible = 2;   // only exactly 1 counts as visible
    v.addCharacter(7, 6, 5).active = 0;
    v.compose();
    EXPECT_EQ(v.stepped(), std::vector<int>({0, 21, 22, 23, 24, 25, 26, 27, 28, 29}));
    EXPECT_EQ(v.w().characters[6].anims[2].lastFrameTick, 0);
}

TEST(ComposeScene, ViewFollowsThePlayerWithoutUpperLimitAndShowsNothingPastTheMapsEdge) {
    TestClock clock;
    ViewWorld v(clock);
    v.addCharacter(0, 399, 5);
    v.compose();
    EXPECT_EQ(v.w().viewX, 391);
    EXPECT_EQ(v.w().viewY, 0);

    const Color stale = 0x123456;
    v.scene.fill(stale);
    clock.advance(100);
    v.compose();
    // Columns 391..399 fill x 0..215; past the map's right edge the view shows nothing, not what
    // it held before.
    EXPECT_EQ(v.scene.pixel(215, 100), kTile);
    EXPECT_EQ(CountPixels(v.scene, 216, 0, 384, 288, platform::kMissingPixelColor), 168 * 288);
    EXPECT_GT(CountPixels(v.scene, 192, 0, 216, 288, CharaColor(2, 3)), 0);  // the player in column 399

    // The same past the bottom edge: rows 393..399 fill y 0..167.
    v.w().characters[0].cellX = 5;
    v.w().characters[0].cellY = 399;
    clock.advance(100);
    v.compose();  // the view follows
    v.scene.fill(stale);
    clock.advance(100);
    v.compose();
    EXPECT_EQ(v.w().viewY, 393);
    EXPECT_EQ(v.scene.pixel(100, 167), kTile);
    EXPECT_EQ(CountPixels(v.scene, 0, 168, 384, 288, platform::kMissingPixelColor), 384 * 120);

    v.w().characters[0].cellX = 3;
    v.w().characters[0].cellY = 2;
    clock.advance(100);
    v.compose();
    EXPECT_EQ(v.w().viewX, 0);  // negative results become 0
    EXPECT_EQ(v.w().viewY, 0);
}

TEST(ComposeScene, UsesTheNotedAnimationAndCellAfterTheStep) {
    TestClock clock;
    ViewWorld v(clock);
    Character& player = v.addCharacter(0, 5, 5);
    SetName(player, "P");
    RequestWalk(player, kRight);
    v.compose();
    // Drawn before the step: the standing "down" frame without offset, at (120, 112).
    EXPECT_EQ(CountPixels(v.scene, 120, 112, 144, 144, CharaColor(2, 3)),
              (kCharaBodyRight - kCharaBodyLeft) * (32 - kCharaBodyTop));
    EXPECT_EQ(player.animIndex, 1);
    EXPECT_EQ(player.offsetX, 4);
    EXPECT_EQ(player.anims[2].lastFrameTick, 1'000'000);
    EXPECT_EQ(player.anims[1].lastFrameTick, 0);
    // The label belongs to the noted cell: X = 5 * 24 - 5 = 115, Y = 6 * 24 - 50 = 94.
    EXPECT_GT(CountPixels(v.scene, 112, 90, 130, 110, platform::kBlue), 0);
}

// The composer only draws what the pass noted: composing again moves, turns and animates nobody
// and draws the same picture.
TEST(ComposeScene, DrawsTheNotedCharactersAndStepsNobody) {
    TestClock clock;
    ViewWorld v(clock);
    Character& player = v.addCharacter(0, 5, 5);
    SetName(player, "P");
    RequestWalk(player, kRight);
    v.game.play().advanceActors(clock.now);
    ASSERT_EQ(v.actors().shown.size(), 1u);
    EXPECT_EQ(v.actors().shown[0].offsetX, 0) << "noted before the step";
    const int offset = player.offsetX, frame = player.anims[1].curFrame;
    const std::size_t queued = ActionCount(player);

    // The first composition leaves the canvas at the chat lines' font size, which later labels
    // take: compare the second and the third.
    ComposeScene(v.w(), v.actors(), v.composer, v.scene);
    ComposeScene(v.w(), v.actors(), v.composer, v.scene);
    const Bitmap first = v.scene;
    EXPECT_TRUE(ComposeScene(v.w(), v.actors(), v.composer, v.scene).empty()) << "it says it changed nothing";
    EXPECT_EQ(player.offsetX, offset);
    EXPECT_EQ(player.cellX, 5);
    EXPECT_EQ(player.anims[1].curFrame, frame);
    EXPECT_EQ(ActionCount(player), queued);
    EXPECT_EQ(v.w().viewX, 0);
    EXPECT_EQ(CountDifferences(first, v.scene, 0, 0, 384, 288), 0);
    EXPECT_GT(CountPixels(v.scene, 120, 112, 144, 144, CharaColor(2, 3)), 0) << "the noted frame at the noted cell";
}

TEST(ComposeScene, OutOfRangeValuesDrawNothingAndReadNothingOutside) {
    TestClock clock;
    ViewWorld v(clock);
    v.w().grid.edit(1, 1).objectId = 100;
    v.w().grid.edit(2, 1).objectId = -7;
    v.w().grid.edit(3, 1).objectId = 5;  // an inactive kind
    v.w().objects[1].anims[0].frameCount = 0;  // playing with no frames
    v.w().grid.edit(4, 1).objectId = 1;
    v.w().objects[0].animIndex = 9;
    v.w().grid.edit(5, 1).objectId = 0;
    Character& c = v.addCharacter(21, 6, 6);
    c.animIndex = 40;
    Character& d = v.addCharacter(22, 7, 6);
    d.anims[2].playing = 1;
    d.anims[2].frameCount = 0;
    d.anims[2].curFrame = 12;  // no such frame: nothing to draw
    v.compose();
    EXPECT_EQ(v.stepped(), std::vector<int>({22}));
    v.compose();
    for (int x : {1, 2, 3, 5}) EXPECT_EQ(CountPixels(v.scene, x * 24, 24, x * 24 + 24, 48, kTile), 576) << x;
    EXPECT_EQ(v.w().objects[1].anims[0].curFrame, 0);
    EXPECT_EQ(d.anims[2].curFrame, 12);
}

// What the composer says it changed holds every pixel that changed, composition after composition
// of a busy play: characters walking in and out of view and below it, objects animating, cells
// painted and picked up, chat lines coming, the view scrolling and reaching the map's edge. The
// whole-scene comparison is the oracle.
TEST(ComposeScene, WhatItSaysChangedHoldsEveryChangedPixel) {
    TestClock clock;
    ViewWorld v(clock);
    World& w = v.w();
    std::mt19937 gen(7);  // the test's own choices
    for (int i = 0; i < 12; ++i) w.grid.edit(1 + i, 1 + i % 9).objectId = std::int16_t(i % 2);
    const int characterSlots[] = {0, 21, 22, 23, 24, 25, 26};
    for (const int slot : characterSlots) {
        Character& c = v.addCharacter(slot, 2 + slot % 12, 2 + slot % 9);
        SetName(c, slot == 0 ? "勇者" : "NPC");
        c.anims[2].playing = slot % 2;
    }
    int wholeScenes = 0, quiet = 0;
    for (int step = 0; step < 300; ++step) {
        SCOPED_TRACE(step);
        for (const int slot : characterSlots)
            if (gen() % 3 == 0) RequestWalk(w.characters[slot], int(gen() % 4));
        if (step % 7 == 0) w.grid.edit(int(gen() % 20), int(gen() % 16)).tileCol = std::uint8_t(1 + gen() % 4);
        if (step % 11 == 0) w.grid.edit(int(gen() % 16), int(gen() % 12)).objectId = std::int16_t(int(gen() % 3) - 1);
        // Every other line long enough to reach past the view, where nothing is drawn under it.
        if (step % 13 == 0)
            w.chatLog.insert(w.chatLog.begin(), "line " + std::to_string(step) + (step % 2 ? " and a tail past the view's right edge" : ""));
        if (step == 150) w.characters[kPlayer].cellX = 396;  // the view goes to the map's edge
        if (step == 200) w.characters[kPlayer].cellY = 398;
        const Bitmap before = v.scene;
        clock.advance(step % 5 == 0 ? 30 : 90);  // now and then too soon for the actor pass
        const SceneDamage damage = v.compose();
        int missed = 0;
        for (const QPoint& p : DifferingPixels(before, v.scene)) missed += !damage.holds(p);
        ASSERT_EQ(missed, 0);
        if (damage.regions() == std::vector<QRect>{QRect(0, 0, 512, 512)}) ++wholeScenes;
        if (damage.empty()) ++quiet;
    }
    EXPECT_LT(wholeScenes, 100) << "told changes, not the whole scene every time";

    // Nothing changed: nothing said, the chat lines past the view included; one cell painted: that
    // cell.
    w.characters[kPlayer].cellX = w.characters[kPlayer].cellY = 50;
    for (int i = 0; i < 3; ++i) {
        clock.advance(90);
        v.compose();
    }
    const ActorPass& pass = v.actors();
    ComposeScene(w, pass, v.composer, v.scene);
    const auto& overlays = v.composer.drawn->overlays;
    ASSERT_TRUE(std::any_of(overlays.begin(), overlays.end(), [&](const DrawnThing& thing) {
        return thing.sprite.bounds.right() >= game::kViewColumns * w.tileWidth;
    })) << "a chat line reaches past the view";
    EXPECT_TRUE(ComposeScene(w, pass, v.composer, v.scene).empty());
    const int x = pass.viewX + 3, y = pass.viewY + 2;
    w.grid.edit(x, y).tileCol = std::uint8_t(w.grid.at(x, y).tileCol % 4 + 1);
    const SceneDamage painted = ComposeScene(w, pass, v.composer, v.scene);
    QRect bounds;
    for (const QRect& r : painted.regions()) bounds |= r;
    EXPECT_EQ(bounds, QRect(3 * w.tileWidth, 2 * w.tileHeight, w.tileWidth, w.tileHeight));
}

// The editor's selection: each selected cell's side that borders an unselected one is a two-pixel
// line of black and white dashes, whatever the tile under it (seen by its pattern, not a colour),
// and a change of the selection is told as a change of the whole scene.
TEST(ComposeScene, TheSelectionIsOutlinedInDashesAndItsChangesAreTold) {
    TestClock clock;
    ViewWorld v(clock);
    game::Selection selection;
    selection.apply({2, 1, 3, 1}, game::SelectionMode::Replace);  // view cells (2, 1) and (3, 1): 48..95 x 24..47
    v.composer.marks.selection = &selection;
    v.composer.marks.selectionRevision = selection.revision();
    const SceneDamage first = v.compose();
    const auto dash = [](int along) { return (along / 4) % 2 ? 0xFFFFFFu : 0x000000u; };
    const auto at = [&](int x, int y) { return v.scene.pixel(x, y) & 0xFFFFFFu; };
    // The top edge (inside the corners, where the sides cross it): dashes of four pixels, black
    // then white, over both cells; the row below it the other way round.
    for (int x = 50; x < 94; ++x) {
        EXPECT_EQ(at(x, 24), dash(x)) << x;
        EXPECT_EQ(at(x, 25), dash(x + 4)) << x;
        EXPECT_EQ(at(x, 47), dash(x)) << "the bottom edge " << x;
    }
    for (int y = 24; y < 48; ++y) {
        EXPECT_EQ(at(48, y), dash(y)) << "the left edge " << y;
        EXPECT_EQ(at(95, y), dash(y)) << "the right edge " << y;
    }
    EXPECT_EQ(v.scene.pixel(71, 30), kTile) << "no line between two selected cells";
    EXPECT_EQ(v.scene.pixel(47, 30), kTile) << "nothing outside";
    EXPECT_FALSE(first.empty());

    clock.advance(90);
    EXPECT_TRUE(v.compose().empty()) << "the same selection: nothing to tell";
    selection.apply({5, 5, 5, 5}, game::SelectionMode::Add);
    v.composer.marks.selectionRevision = selection.revision();
    clock.advance(90);
    EXPECT_EQ(v.compose().regions(), std::vector<QRect>{QRect(0, 0, 512, 512)}) << "a change of the selection";
    v.composer.marks.selection = nullptr;
    clock.advance(90);
    EXPECT_EQ(v.compose().regions(), std::vector<QRect>{QRect(0, 0, 512, 512)}) << "and its end";
    EXPECT_EQ(v.scene.pixel(50, 24), kTile);
}

// A region about to be placed is drawn where a press would put it, its missing cells and the part
// off the view left alone, and a move of it is told.
TEST(ComposeScene, AFloatingRegionIsDrawnWhereAPressWouldPlaceIt) {
    TestClock clock;
    ViewWorld v(clock);
    const game::Region region{2, 1, {{0, 3, 2, -1, 0}, {0, 4, 1, -1, 1}}, {1, 0}};  // its second cell missing
    v.composer.marks.floating = &region;
    v.composer.marks.floatingAt = {1, 1};
    v.compose();
    EXPECT_EQ(CountPixels(v.scene, 24, 24, 48, 48, TileColor(3, 2)), 24 * 24);
    EXPECT_EQ(v.scene.pixel(50, 30), kTile) << "the cell the region lacks shows the map";
    EXPECT_EQ(v.w().grid.at(1, 1).tileCol, 1) << "nothing placed on the map";
    v.composer.marks.floatingAt = {2, 1};
    clock.advance(90);
    EXPECT_EQ(v.compose().regions(), std::vector<QRect>{QRect(0, 0, 512, 512)});
    EXPECT_EQ(CountPixels(v.scene, 48, 24, 72, 48, TileColor(3, 2)), 24 * 24);
    EXPECT_EQ(v.scene.pixel(30, 30), kTile);
}
