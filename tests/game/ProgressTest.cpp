// A player's progress: kept as text and read back whole, every broken form refused with its own
// reason, and put back on a world that may have changed since.
#include <gtest/gtest.h>

#include <string>

#include "ActorWorld.h"
#include "game/Progress.h"
#include "game/World.h"

using namespace actortest;

namespace {

Progress Sample() { return {2, 12, 7, 3, 41, {{8, 8, 0}, {399, 399, 1}, {0, 0, 63}}}; }

}  // namespace

TEST(Progress, IsKeptAsTextAndReadBackWhole) {
    for (const Progress& p : {Sample(), Progress{}, Progress{3, 399, 0, 0, 2147483647, {}}}) {
        const std::string text = ProgressText(p);
        const ProgressRead read = ParseProgress(text);
        ASSERT_EQ(read.problem, ProgressProblem::None) << text;
        EXPECT_EQ(read.progress, p);
    }
    EXPECT_EQ(ProgressText(Sample()).substr(0, 22), "TinyBrambleProgress 1\n") << "stamped with its version";
}

TEST(Progress, BrokenTextIsRefusedWithItsReason) {
    const std::string whole = ProgressText(Sample());
    const auto with = [&](const std::string& from, const std::string& to) {
        std::string text = whole;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const struct {
        const char* name;
        std::string text;
        ProgressProblem problem;
    } cases[] = {
        {"empty", "", ProgressProblem::NotProgress},
        {"garbage", "\x89PNG\r\n\x1a\n", ProgressProblem::NotProgress},
        {"a map file", "0,1,1,0,0,0\n", ProgressProblem::NotProgress},
        {"cut before the objects", whole.substr(0, whole.find("objects")), ProgressProblem::CutShort},
        {"cut within the objects", whole.substr(0, whole.rfind("0 0 63")), ProgressProblem::CutShort},
        {"a newer version", with("Progress 1", "Progress 2"), ProgressProblem::NewerVersion},
        {"an older version", with("Progress 1", "Progress 0"), ProgressProblem::OtherVersion},
        {"a version that is no number", with("Progress 1", "Progress one"), ProgressProblem::Malformed},
        {"a kind out of range", with("kind 2", "kind 4"), ProgressProblem::Malformed},
        {"a cell off the map", with("cell 12 7", "cell 400 7"), ProgressProblem::Malformed},
        {"a negative cell", with("cell 12 7", "cell -1 7"), ProgressProblem::Malformed},
        {"a number too large for any field", with("collected 41", "collected 99999999999999999999"),
         ProgressProblem::Malformed},
        {"a field without its space", with("kind 2", "kind2"), ProgressProblem::Malformed},
        {"two spaces", with("facing 3", "facing  3"), ProgressProblem::Malformed},
        {"a field missing", with("facing 3\n", ""), ProgressProblem::Malformed},
        {"more objects said than given", with("objects 3", "objects 4"), ProgressProblem::CutShort},
        {"fewer objects said than given", with("objects 3", "objects 2"), ProgressProblem::Malformed},
        {"an object off the map", with("399 399 1", "399 400 1"), ProgressProblem::Malformed},
        {"an object of no kind", with("0 0 63", "0 0 64"), ProgressProblem::Malformed},
        {"more objects than the map has cells", with("objects 3", "objects 160001"), ProgressProblem::Malformed},
        {"too large", whole + std::string(kMaxProgressBytes, '\n'), ProgressProblem::TooLarge},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseProgress(c.text).problem, c.problem) << c.name;
}

TEST(Progress, IsTakenFromTheWorldAndPutBackOnIt) {
    auto world = MakeWorld();
    Character& player = Put(*world, kPlayer, 30, 40);
    player.facing = 1;
    player.collected = 5;
    world->grid.edit(31, 40).objectId = 1;
    world->grid.edit(2, 6).objectId = 0;
    const Progress kept = ProgressOf(*world);
    EXPECT_EQ(kept.objects, (std::vector<PlacedObject>{{2, 6, 0}, {31, 40, 1}}));

    auto later = MakeWorld();
    PlaceStartObjects(*later);  // the design's start, as every start places it
    Put(*later, kPlayer, 7, 8);
    ApplyProgress(*later, kept);
    EXPECT_EQ(ProgressOf(*later), kept) << "where the player left it, the start objects gone";
    EXPECT_EQ(later->grid.at(8, 8).objectId, -1) << "a start coin picked up stays gone";
}

// The world changed since (the editor, Tiled): a player whose cell is blocked now stands on the
// nearest cell open to them; the walls are not walked through.
TEST(Progress, APlayerOnACellBlockedSinceStandsOnTheNearestOpenOne) {
    const struct {
        const char* name;
        GridPoint origin;
        std::vector<std::string> rows;  // '#' blocked, from origin
        GridPoint kept, expected;
    } cases[] = {
        {"open", {10, 10}, {"..."}, {11, 10}, {11, 10}},
        {"blocked, open beside", {10, 10}, {"#.."}, {10, 10}, {11, 10}},
        {"in a block of walls", {10, 10}, {"#####", "#####", "#####", "#####"}, {12, 11}, {12, 9}},
        {"at the map's corner", {0, 0}, {"#"}, {0, 0}, {1, 0}},
        {"at the far corner", {398, 399}, {"##"}, {399, 399}, {399, 398}},
    };
    for (const auto& c : cases) {
        auto world = MakeWorld();
        Put(*world, kPlayer, 7, 8);
        Draw(*world, c.origin.x, c.origin.y, c.rows);
        Progress p;
        p.cellX = c.kept.x;
        p.cellY = c.kept.y;
        ApplyProgress(*world, p);
        const Character& player = world->characters[kPlayer];
        EXPECT_EQ((GridPoint{player.cellX, player.cellY}), c.expected) << c.name;
        EXPECT_FALSE(IsBlocked(world->grid.at(player.cellX, player.cellY))) << c.name;
    }
}
