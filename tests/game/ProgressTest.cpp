// A player's progress: kept as text and read back whole, every broken form refused with its own
// reason, and put back on a world that may have changed since.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ActorWorld.h"
#include "game/ActorPass.h"
#include "game/Character.h"
#include "game/Progress.h"
#include "game/ProgressFile.h"
#include "game/World.h"
#include "tests/support/TestSupport.h"

using namespace actortest;

namespace {

// The values stand in the order kind, cell x, cell y, facing, collected, objects. The objects take
// in two corners of the map and the kinds 0 and 63, the highest one accepted. The broken-text
// cases search for these very numbers, so a change here has to be made there as well.
Progress Sample() { return {2, 12, 7, 3, 41, {{8, 8, 0}, {399, 399, 1}, {0, 0, 63}}}; }

}  // namespace

TEST(Progress, IsKeptAsTextAndReadBackWhole) {
    // Besides the sample, a default progress with no objects, and one with the highest kind, the
    // last column and the largest 32-bit count.
    for (const Progress& p : {Sample(), Progress{}, Progress{3, 399, 0, 0, 2147483647, {}}}) {
        const std::string text = ProgressText(p);
        const ProgressRead read = ParseProgress(text);
        ASSERT_EQ(read.problem, ProgressProblem::None) << text;
        EXPECT_EQ(read.progress, p);
    }
    // Twenty-two characters are the whole first line, its newline included.
    EXPECT_EQ(ProgressText(Sample()).substr(0, 22), "TinyBrambleProgress 1\n") << "stamped with its version";
}

TEST(Progress, BrokenTextIsRefusedWithItsReason) {
    const std::string whole = ProgressText(Sample());
    // Returns a copy of the good text with the first match of from replaced, so each case differs
    // in one place. If from is not in the text, find gives npos and replace throws, so a stale
    // case cannot pass unnoticed.
    const auto with = [&](const std::string& from, const std::string& to) {
        std::string text = whole;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // The reason depends on which way the text is wrong. With three objects given, a count of 4
    // runs out of text and is CutShort, while a count of 2 leaves text over and is Malformed. A
    // count of 160001, one above the 400 x 400 cells, is Malformed and not CutShort, so it is
    // refused for the number itself.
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
        {"cut within a line", whole.substr(0, whole.size() - 2), ProgressProblem::CutShort},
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
    // The name goes into the failure message, as the cases share one line.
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
    // The list does not follow the order of placing: the object on (31, 40) was put down first and
    // comes second.
    EXPECT_EQ(kept.objects, (std::vector<PlacedObject>{{2, 6, 0}, {31, 40, 1}}));

    auto later = MakeWorld();
    PlaceStartObjects(*later);  // the design's start, as every start places it
    // A different cell from the kept one, so the position checked below can only come from the
    // progress.
    Put(*later, kPlayer, 7, 8);
    ApplyProgress(*later, kept);
    // Compares a progress taken anew with the one applied, which covers cell, facing, count and
    // objects in one go.
    EXPECT_EQ(ProgressOf(*later), kept) << "where the player left it, the start objects gone";
    EXPECT_EQ(later->grid.at(8, 8).objectId, -1) << "a start coin picked up stays gone";
}

// A player continued after the login's set-up (which faces down) is drawn facing as kept, and
// walks on from there.
TEST(Progress, TheContinuedPlayerIsDrawnFacingAsKept) {
    for (int kind = 0; kind < kCharacterKinds; ++kind)
        for (int facing = kUp; facing <= kLeft; ++facing) {
            auto world = MakeWorld();
            SetupCharacter(*world, kPlayer, kind);
            Progress kept;
            kept.kind = kind;
            kept.cellX = 20;
            kept.cellY = 20;
            kept.facing = facing;
            ApplyProgress(*world, kept);
            ActorPass pass;
            RunActorPass(*world, pass, 100000);
            const auto shown = std::find_if(pass.shown.begin(), pass.shown.end(),
                                            [](const auto& s) { return s.index == kPlayer; });
            ASSERT_NE(shown, pass.shown.end()) << "kind " << kind << " facing " << facing;
            EXPECT_EQ(shown->frame.row, kKindBlocks[kind].row + facing) << "kind " << kind << " facing " << facing;
            EXPECT_EQ(ProgressOf(*world).facing, facing);
        }
}

// What the frame's thread takes (the objects as one layer) is the same text once made, on the
// writer's thread, as the progress it stands for.
TEST(Progress, ASnapshotMakesTheSameTextAsItsProgress) {
    auto world = MakeWorld();
    PlaceStartObjects(*world);
    Character& player = Put(*world, kPlayer, 30, 40);
    player.facing = 2;
    player.collected = 9;
    world->grid.edit(0, 0).objectId = 3;
    world->grid.edit(399, 399).objectId = 1;
    Progress kept = ProgressOf(*world);
    kept.kind = 2;
    auto layer = std::make_shared<ObjectLayer>();
    TakeObjects(world->grid, *layer);
    Progress fields = kept;
    fields.objects.clear();
    const ProgressSnapshot snapshot{fields, layer};
    EXPECT_EQ(ProgressText(snapshot), ProgressText(kept));
    auto other = std::make_shared<ObjectLayer>(*layer);
    EXPECT_EQ(snapshot, (ProgressSnapshot{fields, other})) << "the same objects, another layer";
    (*other)[5] = 2;
    EXPECT_NE(snapshot, (ProgressSnapshot{fields, other}));

    // Taken one after another: an unchanged world gives the last snapshot's layer (without a look
    // at the grid while nothing is written on it), a changed one a layer of its own, and a layer
    // nothing holds any longer is taken into again.
    ProgressTaker taker;
    std::optional<ProgressSnapshot> first = taker.take(*world, 2, nullptr);
    EXPECT_EQ(ProgressText(*first), ProgressText(kept));
    EXPECT_EQ(taker.take(*world, 2, &*first).objects, first->objects) << "unchanged";
    world->grid.edit(7, 7).objectId = -1;  // written, the same object as before
    EXPECT_EQ(taker.take(*world, 2, &*first).objects, first->objects) << "looked at: unchanged";
    world->grid.edit(7, 7).objectId = 1;
    const ProgressSnapshot changed = taker.take(*world, 2, &*first);
    EXPECT_NE(changed.objects, first->objects);
    EXPECT_EQ((*changed.objects)[7 * kMapHeight + 7], 1);
    EXPECT_EQ((*first->objects)[7 * kMapHeight + 7], -1) << "the snapshot handed over stays as it was";
    const ObjectLayer* freed = first->objects.get();
    first.reset();
    world->grid.edit(7, 8).objectId = 1;
    EXPECT_EQ(taker.take(*world, 2, &changed).objects.get(), freed) << "a free layer is used again";
}

// The world changed since (the editor, Tiled): a player whose cell is blocked now stands on the
// nearest cell open to them; the walls are not walked through.
TEST(Progress, APlayerOnACellBlockedSinceStandsOnTheNearestOpenOne) {
    const struct {
        // In the block of walls, x 10 to 14 and y 10 to 13 are blocked. From (12, 11) the way out
        // is two cells up to (12, 9), against three in the other directions. Where several open
        // cells are equally near, as around (10, 10), the one to the right is expected, so these
        // cases also fix how ties are broken.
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
        // The walls must stand before the progress is applied, since that is when the kept cell is
        // judged.
        Draw(*world, c.origin.x, c.origin.y, c.rows);
        // Just the cell is set; the other fields keep their defaults, as the search for a free
        // cell is what counts here.
        Progress p;
        p.cellX = c.kept.x;
        p.cellY = c.kept.y;
        ApplyProgress(*world, p);
        const Character& player = world->characters[kPlayer];
        EXPECT_EQ((GridPoint{player.cellX, player.cellY}), c.expected) << c.name;
        // Checked apart from the expected cell, so a case with a wrong expectation cannot accept a
        // player inside a wall.
        EXPECT_FALSE(IsBlocked(world->grid.at(player.cellX, player.cellY))) << c.name;
    }
}

// --- The file ---

namespace {

namespace fs = std::filesystem;

const std::string kMap = "map/mapdata.map";

// A folder that does not exist gives an empty list; iterating over it would throw.
std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    if (fs::exists(folder))
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted to compare them with a plain
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(ProgressFile, EachNicknameHasAPlainFileOfItsOwnBesideTheMap) {
    EXPECT_EQ(ProgressPathFor("map/mapdata.map", "Tester"), "map/progress/546573746572.progress");
    EXPECT_EQ(ProgressPathFor("/home/a/.local/share/tinybramble/map/mapdata.map", "小"),
              "/home/a/.local/share/tinybramble/map/progress/a470.progress");
    EXPECT_EQ(ProgressPathFor(kMap, "../../etc"), "map/progress/2e2e2f2e2e2f657463.progress") << "no path in a name";
    EXPECT_NE(ProgressPathFor(kMap, "Ann"), ProgressPathFor(kMap, "ann"));
}

// A nickname Big5 holds keeps the file earlier runs gave it (its Big5 bytes); any other is spelt
// in its UTF-8 bytes, marked so that no spelling of one is the spelling of another.
TEST(ProgressFile, NicknamesInAnyScriptHaveFilesOfTheirOwnAndOldOnesKeepTheirs) {
    const struct {
        const char* nickname;
        const char* file;
    } cases[] = {
        {"小明", "a470a9fa"},               // as earlier runs named it
        {"Jos?", "4a6f733f"},
        {"José", "u4a6f73c3a9"},             // no longer the same as "Jos?"
        {"张伟", "ue5bca0e4bc9f"},
        {"민수", "uebafbcec8898"},
        {"たろう", "ue3819fe3828de38186"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgressPathFor(kMap, c.nickname), std::string("map/progress/") + c.file + ".progress") << c.nickname;
}

TEST(ProgressFile, IsSavedAndContinuedAndANewNicknameStartsAfresh) {
    testsupport::TempWorkDir dir;
    const std::string path = ProgressPathFor(kMap, "Tester");
    EXPECT_EQ(LoadProgress(path).kind, ProgressLoad::Kind::Nothing);
    EXPECT_EQ(PeekProgress(path), std::nullopt);
    ASSERT_TRUE(SaveProgress(path, Sample()).ok()) << "its folder made";
    EXPECT_EQ(PeekProgress(path), Sample()) << "what a login would continue";
    const ProgressLoad load = LoadProgress(path);
    EXPECT_EQ(load.kind, ProgressLoad::Kind::Taken);
    EXPECT_EQ(load.progress, Sample());
    EXPECT_EQ(LoadProgress(ProgressPathFor(kMap, "Other")).kind, ProgressLoad::Kind::Nothing);
}

// A broken save never stops the game: it is set aside under a name of its own (never deleted or
// written over), the reason is given, and the game starts afresh. A newer game's save stays where
// it is, to be written over by nobody.
TEST(ProgressFile, ABrokenSaveIsSetAsideWithItsReason) {
    const std::string whole = ProgressText(Sample());
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
        ProgressLoad::Kind kind;
        platform::FileStatus read;
        ProgressProblem problem;
    } cases[] = {
        {"garbage", [](const std::string& p) { testsupport::WriteFileBytes(p, "\x01\x02garbage"); },
         ProgressLoad::Kind::SetAside, platform::FileStatus::Done, ProgressProblem::NotProgress},
        {"cut short", [&](const std::string& p) { testsupport::WriteFileBytes(p, whole.substr(0, 40)); },
         ProgressLoad::Kind::SetAside, platform::FileStatus::Done, ProgressProblem::CutShort},
        {"another version", [](const std::string& p) { testsupport::WriteFileBytes(p, "TinyBrambleProgress 0\n"); },
         ProgressLoad::Kind::SetAside, platform::FileStatus::Done, ProgressProblem::OtherVersion},
        {"2 GB, sparse",
         [](const std::string& p) {
             testsupport::WriteFileBytes(p, "TinyBrambleProgress 1\n");
             fs::resize_file(p, std::uintmax_t(2) << 30);
         },
         ProgressLoad::Kind::SetAside, platform::FileStatus::Done, ProgressProblem::TooLarge},
        {"a named pipe", [](const std::string& p) { testsupport::MakeFifo(p); }, ProgressLoad::Kind::SetAside,
         platform::FileStatus::NotAFile, ProgressProblem::None},
        {"a folder", [](const std::string& p) { fs::create_directories(p); }, ProgressLoad::Kind::SetAside,
         platform::FileStatus::Directory, ProgressProblem::None},
        {"a newer version", [](const std::string& p) { testsupport::WriteFileBytes(p, "TinyBrambleProgress 9\nnew\n"); },
         ProgressLoad::Kind::LeftAsIs, platform::FileStatus::Done, ProgressProblem::NewerVersion},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempWorkDir dir;
        const std::string path = ProgressPathFor(kMap, "Tester");
        fs::create_directories(fs::path(path).parent_path());
        // A set-aside file of an earlier run is never written over.
        testsupport::WriteFileBytes(path + ".broken-1", "earlier");
        c.make(path);
        // A look, as the login dialog takes one while a nickname is typed, continues nothing and
        // sets nothing aside.
        EXPECT_EQ(PeekProgress(path), std::nullopt);
        EXPECT_TRUE(fs::exists(fs::symlink_status(path)));
        EXPECT_EQ(FilesIn(fs::path(path).parent_path()).size(), 2u);
        const ProgressLoad load = LoadProgress(path);
        EXPECT_EQ(load.kind, c.kind);
        EXPECT_EQ(load.read.code, c.read);
        EXPECT_EQ(load.problem, c.problem);
        EXPECT_EQ(testsupport::ReadFileBytes(path + ".broken-1"), "earlier");
        if (c.kind == ProgressLoad::Kind::LeftAsIs) {
            EXPECT_TRUE(load.keptAside.empty());
            EXPECT_TRUE(fs::exists(path)) << "left where it is";
            continue;
        }
        EXPECT_EQ(load.keptAside, path + ".broken-2");
        EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << "the way is free for a new save";
        EXPECT_TRUE(fs::exists(fs::symlink_status(load.keptAside)));
        EXPECT_TRUE(SaveProgress(path, Sample()).ok());
        EXPECT_EQ(LoadProgress(path).kind, ProgressLoad::Kind::Taken);
    }
}

// A save killed at any moment of its write leaves the last whole save: the reader finds the old
// progress or the new one, never a part.
TEST(ProgressFile, AKillDuringTheWriteLeavesTheLastWholeSave) {
    testsupport::TempWorkDir dir;
    const std::string path = ProgressPathFor(kMap, "Tester");
    Progress small = Sample();
    Progress large = Sample();
    for (int i = 0; i < 150000; ++i) large.objects.push_back({i % 400, i / 400, 1});
    ASSERT_TRUE(SaveProgress(path, small).ok());
    for (const int delayUs : {200, 900, 2500, 6000, 15000}) {
        SCOPED_TRACE(delayUs);
        const pid_t child = fork();
        if (child == 0) {
            for (;;) (void)SaveProgress(path, large), (void)SaveProgress(path, small);
        }
        usleep(useconds_t(delayUs));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const ProgressLoad load = LoadProgress(path);
        ASSERT_EQ(load.kind, ProgressLoad::Kind::Taken) << int(load.problem);
        EXPECT_TRUE(load.progress == small || load.progress == large);
    }
    // What a killed write left beside the file goes with the next write.
    ASSERT_TRUE(SaveProgress(path, small).ok());
    EXPECT_EQ(FilesIn(fs::path(path).parent_path()), std::vector<std::string>{"546573746572.progress"});
}
