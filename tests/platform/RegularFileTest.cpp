// Reading and writing only regular files: what a write replaces, and what it never touches.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include <filesystem>
#include <functional>

#include "platform/RegularFile.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using platform::FileStatus;
using testsupport::StateOf;

TEST(WriteRegularFile, ReplacesAFileWholeKeepingItsPermissions) {
    testsupport::TempWorkDir dir;
    testsupport::WriteFileBytes("map/world.map", "old");
    fs::permissions("map/world.map", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const platform::FileOutcome written = platform::WriteRegularFile("map/world.map", "new bytes");
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(written.file, "map/world.map");
    EXPECT_EQ(testsupport::ReadFileBytes("map/world.map"), "new bytes");
    EXPECT_EQ(fs::status("map/world.map").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    for (const auto& entry : fs::directory_iterator("map")) EXPECT_EQ(entry.path().filename(), "world.map");
}

// A link to a map is written through: the file it names changes, the link stays a link. A link to
// nothing makes its file; a loop of links leads nowhere and is replaced.
TEST(WriteRegularFile, WritesThroughLinks) {
    testsupport::TempWorkDir dir;
    fs::create_directory("real");
    testsupport::WriteFileBytes("real/world.map", "old");
    fs::create_symlink("../real/world.map", "map/via.map");
    fs::create_symlink("via.map", "map/via-via.map");
    ASSERT_TRUE(platform::WriteRegularFile("map/via-via.map", "through two links").ok());
    EXPECT_EQ(testsupport::ReadFileBytes("real/world.map"), "through two links");
    EXPECT_TRUE(fs::is_symlink("map/via.map"));
    EXPECT_TRUE(fs::is_symlink("map/via-via.map"));

    fs::create_symlink("../real/new.map", "map/dangling.map");
    ASSERT_TRUE(platform::WriteRegularFile("map/dangling.map", "made").ok());
    EXPECT_EQ(testsupport::ReadFileBytes("real/new.map"), "made");
    EXPECT_TRUE(fs::is_symlink("map/dangling.map"));

    fs::create_symlink("loop.map", "map/loop.map");
    ASSERT_TRUE(platform::WriteRegularFile("map/loop.map", "instead").ok());
    EXPECT_EQ(StateOf("map/loop.map"), (testsupport::PathState{"file", {}, "instead"}));
}

// Nothing but a regular file is ever replaced: the thing at the path stays as it was, and no file
// is left beside it.
TEST(WriteRegularFile, RefusesWhatIsNoRegularFile) {
    testsupport::TempWorkDir dir;
    const struct {
        const char* what;
        std::function<void()> make;
        FileStatus code;
    } cases[] = {
        {"folder", [] { fs::create_directory("map/out"); }, FileStatus::Directory},
        {"named pipe", [] { testsupport::MakeFifo("map/out"); }, FileStatus::NotAFile},
        {"socket", [] { testsupport::MakeSocket("map/out"); }, FileStatus::NotAFile},
        {"link to a device", [] { fs::create_symlink("/dev/null", "map/out"); }, FileStatus::NotAFile},
        {"link to a named pipe", [] { testsupport::MakeFifo("map/pipe"); fs::create_symlink("pipe", "map/out"); },
         FileStatus::NotAFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all("map");
        fs::create_directory("map");
        c.make();
        const testsupport::PathState before = StateOf("map/out");
        const testsupport::Deadline deadline(10);
        EXPECT_EQ(platform::WriteRegularFile("map/out", "bytes").code, c.code);
        EXPECT_EQ(StateOf("map/out"), before);
        for (const auto& entry : fs::directory_iterator("map"))
            EXPECT_TRUE(entry.path().filename() == "out" || entry.path().filename() == "pipe") << entry.path();
    }
}

TEST(WriteRegularFiles, WritesAllOrNone) {
    testsupport::TempWorkDir dir;
    testsupport::WriteFileBytes("map/a", "old a");
    testsupport::MakeFifo("map/b");
    const platform::FileOutcome refused = platform::WriteRegularFiles({{"map/a", "new a"}, {"map/b", "new b"}});
    EXPECT_EQ(refused.code, FileStatus::NotAFile);
    EXPECT_EQ(refused.file, "map/b");
    EXPECT_EQ(testsupport::ReadFileBytes("map/a"), "old a") << "the first waits for the second";

    ASSERT_TRUE(platform::WriteRegularFiles({{"map/a", "new a"}, {"map/c", "new c"}}).ok());
    EXPECT_EQ(testsupport::ReadFileBytes("map/a"), "new a");
    EXPECT_EQ(testsupport::ReadFileBytes("map/c"), "new c");
}

// A rename that fails although every check passed (another user's file in a sticky folder, a bind
// mount) comes after others have replaced their files: those are put back, so nothing changed.
TEST(WriteRegularFiles, ARenameThatFailsPutsBackTheFilesAlreadyReplaced) {
    const struct {
        const char* failing;
        int error;
    } cases[] = {{"map/c", EPERM}, {"map/b", EBUSY}, {"map/a", EXDEV}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        testsupport::TempWorkDir dir;
        testsupport::WriteFileBytes("map/a", "old a");
        testsupport::WriteFileBytes("map/b", "old b");  // map/c is new
        platform::SetRenameForTests([&](const char* from, const char* to) {
            if (std::string(to) == c.failing) {
                errno = c.error;
                return -1;
            }
            return ::rename(from, to);
        });
        const platform::FileOutcome refused =
            platform::WriteRegularFiles({{"map/a", "new a"}, {"map/b", "new b"}, {"map/c", "new c"}});
        platform::SetRenameForTests({});
        EXPECT_EQ(refused.code, FileStatus::Unwritable);
        EXPECT_EQ(refused.file, c.failing) << "says which could not be replaced";
        EXPECT_EQ(refused.systemError, c.error);
        EXPECT_EQ(testsupport::ReadFileBytes("map/a"), "old a");
        EXPECT_EQ(testsupport::ReadFileBytes("map/b"), "old b");
        EXPECT_FALSE(fs::exists("map/c"));
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator("map")) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"a", "b"})) << "no file of the write's own left behind";
    }
}

// What a write cut off half-way (its process killed) left beside a file goes with the next write
// of that file: only files of exactly that naming, of processes that are gone; nothing else.
TEST(WriteRegularFiles, TheNextWriteRemovesWhatACutOffWriteLeft) {
    testsupport::TempWorkDir dir;
    testsupport::WriteFileBytes("map/mapdata.map", "old");
    // A process number no process has (the kernel's limit is below it).
    const std::string gone = "4194305";
    const std::string own = std::to_string(::getppid());  // a process that runs: its write may be under way
    const std::vector<std::string> leftovers = {".mapdata.map.new-" + gone + "-123-0", ".mapdata.map.old-" + gone + "-9-17"};
    const std::vector<std::string> kept = {".mapdata.map.new-" + own + "-123-0",   // a running process's
                                           ".mapdata.map.bak.new-" + gone + "-1-1",  // another file's
                                           ".mapdata.map.new-" + gone + "-1",        // not the naming
                                           ".mapdata.map.new-" + gone + "-1-1.txt",
                                           "mapdata.map.new-" + gone + "-1-1",
                                           ".mapdata.map.new-99999999999999999999999-1-1",  // no process's number
                                           ".mapdata.map.new--5-1-1"};
    for (const auto& name : leftovers) testsupport::WriteFileBytes("map/" + name, "left");
    for (const auto& name : kept) testsupport::WriteFileBytes("map/" + name, "kept");
    fs::create_directory("map/.mapdata.map.new-" + gone + "-5-5");  // not a regular file
    ASSERT_TRUE(platform::WriteRegularFile("map/mapdata.map", "new").ok());
    for (const auto& name : leftovers) EXPECT_FALSE(fs::exists("map/" + name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists("map/" + name)) << name;
    EXPECT_TRUE(fs::exists("map/.mapdata.map.new-" + gone + "-5-5"));
    EXPECT_EQ(testsupport::ReadFileBytes("map/mapdata.map"), "new");
}

// A copy of a whole file, however large: a second name of it where the file system allows, or a
// full copy; the file itself is left as it was.
TEST(WriteRegularFiles, ACopyOfAFileIsWhole) {
    testsupport::TempWorkDir dir;
    std::string large(13'000'000, 'x');
    for (std::size_t i = 0; i < large.size(); i += 4096) large[i] = char('a' + i % 26);
    testsupport::WriteFileBytes("map/mapdata.map", large);
    ASSERT_TRUE(platform::WriteRegularFiles({{"map/mapdata.map.bak", {}, nullptr, "map/mapdata.map"},
                                             {"map/mapdata.map", "new"}})
                    .ok());
    EXPECT_EQ(testsupport::ReadFileBytes("map/mapdata.map.bak"), large);
    EXPECT_EQ(testsupport::ReadFileBytes("map/mapdata.map"), "new");
    const platform::FileOutcome pipe = [] {
        testsupport::MakeFifo("map/pipe");
        return platform::WriteRegularFiles({{"map/copy", {}, nullptr, "map/pipe"}});
    }();
    EXPECT_FALSE(pipe.ok()) << "a copy of no regular file is refused";
    EXPECT_FALSE(fs::exists("map/copy"));
}

TEST(IsSameFile, KnowsAFileByAnyOfItsNames) {
    testsupport::TempWorkDir dir;
    testsupport::WriteFileBytes("map/a", "a");
    testsupport::WriteFileBytes("map/b", "a");
    fs::create_symlink("a", "map/link");
    fs::create_hard_link("map/a", "map/hard");
    EXPECT_TRUE(platform::IsSameFile("map/a", "map/a"));
    EXPECT_TRUE(platform::IsSameFile("map/a", "map/../map/a"));
    EXPECT_TRUE(platform::IsSameFile("map/a", "map/link"));
    EXPECT_TRUE(platform::IsSameFile("map/hard", "map/a"));
    EXPECT_FALSE(platform::IsSameFile("map/a", "map/b")) << "the same bytes, another file";
    EXPECT_FALSE(platform::IsSameFile("map/a", "map/none"));
    EXPECT_FALSE(platform::IsSameFile("map/none", "map/none"));
}
