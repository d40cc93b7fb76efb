// Where the installed game keeps the player's world: in the user's own data folder, never in an
// installed file, and what happens when that folder cannot be used.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/GameFolders.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using platform::FileStatus;

TEST(GameFolders, TheDataFolderFollowsTheXdgRules) {
    const struct {
        const char* xdgDataHome;
        const char* home;
        std::string expected;
    } cases[] = {
        {"/data/me", "/home/me", "/data/me"},
        {nullptr, "/home/me", "/home/me/.local/share"},
        {"relative/data", "/home/me", "/home/me/.local/share"},  // a relative XDG_DATA_HOME is ignored
        {"", "/home/me", "/home/me/.local/share"},
        {"/data/me", nullptr, "/data/me"},
        {nullptr, nullptr, ""},
        {"relative", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::UserDataHome(c.xdgDataHome, c.home), c.expected)
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

namespace {

// An installed game under prefix/, started from a folder that is not the source tree.
class InstalledFolders : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(prefix / "bin");
        fs::create_directories(prefix / "share/tinybramble/images");
        fs::create_directories(prefix / "share/tinybramble/map");
        testsupport::WriteFileBytes(prefix / "share/tinybramble/map/mapdata.map", "0,1,1,0\n");
        fs::create_directory(elsewhere);
    }
    platform::FolderChoice choose(const fs::path& dataHome) {
        return platform::ChooseGameFolders(elsewhere.string(), (prefix / "bin").string(), dataHome.string());
    }
    testsupport::TempWorkDir dir;
    const fs::path root = dir.path();
    const fs::path prefix = root / "usr";
    const fs::path elsewhere = root / "elsewhere";
};

}  // namespace

TEST_F(InstalledFolders, ThePlayersWorldIsACopyOfTheDefaultInTheirDataFolderAndStaysTheirs) {
    const platform::FolderChoice first = choose(root / "home/.local/share");
    EXPECT_TRUE(first.playerFolder.ok());
    EXPECT_EQ(first.folders.images, (prefix / "share/tinybramble/images").lexically_normal().string());
    const fs::path world = root / "home/.local/share/tinybramble/map/mapdata.map";
    EXPECT_EQ(first.folders.mapFile, world.string());
    EXPECT_EQ(testsupport::ReadFileBytes(world), "0,1,1,0\n");

    testsupport::WriteFileBytes(world, "0,2,2,0\n");
    testsupport::WriteFileBytes(prefix / "share/tinybramble/map/mapdata.map", "0,3,3,0\n");  // a new release
    choose(root / "home/.local/share");
    EXPECT_EQ(testsupport::ReadFileBytes(world), "0,2,2,0\n") << "the player's world is never overwritten";
}

// Installed into the user's own ~/.local, the default map lies where the player's would: the
// world then lives apart, so saving never writes the installed file and a reinstall never resets it.
TEST_F(InstalledFolders, InstalledIntoTheDataFolderThePlayersWorldLivesApart) {
    const platform::FolderChoice choice = choose(prefix / "share");
    ASSERT_TRUE(choice.playerFolder.ok());
    const fs::path world = prefix / "share/tinybramble-player/map/mapdata.map";
    EXPECT_EQ(choice.folders.mapFile, world.string());
    EXPECT_EQ(testsupport::ReadFileBytes(world), "0,1,1,0\n");
    EXPECT_FALSE(platform::IsSameFile(choice.folders.mapFile, (prefix / "share/tinybramble/map/mapdata.map").string()));

    // The same through a link to the data folder.
    fs::create_directory_symlink(prefix / "share", root / "linked");
    EXPECT_EQ(choose(root / "linked").folders.mapFile, (root / "linked/tinybramble-player/map/mapdata.map").string());
}

TEST_F(InstalledFolders, AFolderThatCannotHoldTheWorldIsReportedAndTheGameStillHasItsPictures) {
    testsupport::WriteFileBytes(root / "data-is-a-file", "x");
    const platform::FolderChoice onAFile = choose(root / "data-is-a-file");
    EXPECT_EQ(onAFile.playerFolder.code, FileStatus::Unwritable);
    EXPECT_EQ(onAFile.playerFolder.file, (root / "data-is-a-file/tinybramble/map").string());
    EXPECT_NE(onAFile.playerFolder.systemError, 0);
    EXPECT_FALSE(onAFile.folders.images.empty());

    const platform::FolderChoice none = choose({});
    EXPECT_EQ(none.playerFolder.code, FileStatus::Missing);
    EXPECT_TRUE(none.playerFolder.file.empty());

    if (geteuid() == 0) return;  // root writes into read-only folders
    fs::create_directories(root / "readonly");
    fs::permissions(root / "readonly", fs::perms::owner_read | fs::perms::owner_exec);
    const platform::FolderChoice readOnly = choose(root / "readonly");
    fs::permissions(root / "readonly", fs::perms::owner_all);
    EXPECT_EQ(readOnly.playerFolder.code, FileStatus::Unwritable);
    EXPECT_EQ(readOnly.playerFolder.systemError, EACCES);
}

TEST(GameFolders, TheSourceTreePlaysItsOwnFolders) {
    testsupport::TempWorkDir dir;  // holds images/ and map/
    const platform::FolderChoice choice = platform::ChooseGameFolders(dir.path().string(), "/nowhere/bin", "/nowhere");
    EXPECT_TRUE(choice.playerFolder.ok());
    EXPECT_EQ(choice.folders.images, "images");
    EXPECT_EQ(choice.folders.mapFile, "map/mapdata.map");
}

// Started from a game's folder named in Latin-1 ("café" with the byte 0xE9), the game knows it as
// the folder it plays: the names it is given are the system's bytes, as they stand.
TEST(GameFolders, AGameFolderNamedInLatin1IsKnownByItsBytes) {
    testsupport::TempWorkDir dir;
    const fs::path folder = dir.path() / "caf\xE9";
    fs::create_directories(folder / "images");
    fs::create_directories(folder / "map");
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    const std::string working = platform::WorkingFolder();
    const platform::FolderChoice choice = platform::ChooseGameFolders(working, platform::ProgramFolder(), "/nowhere");
    fs::current_path(before);
    EXPECT_EQ(working, folder.string());
    EXPECT_EQ(choice.folders.images, "images") << "the game's own folder, not the installed data";
    EXPECT_EQ(choice.folders.mapFile, "map/mapdata.map");
    EXPECT_TRUE(fs::is_regular_file(fs::path(platform::ProgramFolder()) / "tests_game")) << platform::ProgramFolder();
}
