// Whom the game trusts with the files it writes: the player's own folders and links, or root's,
// and no folder or link another user may change.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/FolderTrust.h"
#include "platform/RegularFile.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using platform::FileStatus;

// A folder another user owns or may write into, or a link another user made, is trusted with
// nothing: another user's link at a kept file never makes a write replace the player's own file.
// As another user through setpriv; skipped where that cannot be.
TEST(FolderTrust, AnotherUsersFolderOrLinkIsTrustedWithNothing) {
    if (!testsupport::IsRoot()) GTEST_SKIP() << "acting as another user (setpriv as nobody) needs root";
    const struct Case {
        const char* what;
        fs::perms mode;      // of map/
        bool nobodysFolder;  // map/ is made by nobody
        platform::TrustProblem problem;
    } cases[] = {
        {"a folder anyone may write into", fs::perms::all, false, platform::TrustProblem::OthersMayChange},
        {"a sticky folder anyone may write into", fs::perms::all | fs::perms::sticky_bit, false,
         platform::TrustProblem::OthersOwn},
        {"another user's folder", fs::perms(0755), true, platform::TrustProblem::OthersOwn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempWorkDir dir;
        fs::permissions(".", fs::perms(0755));  // nobody may pass through
        testsupport::WriteFileBytes("notes.txt", "my notes");
        const fs::path notes = fs::absolute("notes.txt");
        const fs::path map = fs::absolute("shared");
        if (c.nobodysFolder) {
            fs::permissions(".", fs::perms(0777));
            ASSERT_EQ(testsupport::RunAsNobody({"mkdir", map.string()}), 0);
            fs::permissions(".", fs::perms(0755));
        } else {
            fs::create_directories(map);
            fs::permissions(map, c.mode);
        }
        for (const char* name : {"mapdata.map.recovery", "progress.lock"})
            ASSERT_EQ(testsupport::RunAsNobody({"ln", "-s", notes.string(), (map / name).string()}), 0);

        const std::string kept = (map / "mapdata.map.recovery").string();
        const platform::FileOutcome written = platform::WriteRegularFile(kept, "the save's bytes");
        EXPECT_EQ(written.code, FileStatus::NotTrusted);
        ASSERT_EQ(written.values.size(), 1u);
        EXPECT_EQ(platform::CheckWritePath(kept).problem, c.problem);
        EXPECT_EQ(testsupport::ReadFileBytes(notes), "my notes") << "the player's own file untouched";
        EXPECT_TRUE(fs::is_symlink(kept));
        platform::FileLock lock;
        EXPECT_EQ(platform::TakeLock((map / "progress").string(), lock).code,
                  c.problem == platform::TrustProblem::OthersOwn && !c.nobodysFolder ? FileStatus::Unwritable
                                                                                    : FileStatus::NotTrusted)
            << "a sticky folder is trusted, but not the link in it";
        EXPECT_EQ(platform::CheckWritable(kept).code, FileStatus::NotTrusted);
        EXPECT_EQ(testsupport::ReadFileBytes(notes), "my notes");
        if (c.mode == (fs::perms::all | fs::perms::sticky_bit)) {
            EXPECT_TRUE(platform::WriteRegularFile((map / "own.map").string(), "mine").ok())
                << "a file of one's own in a sticky folder is written";
        }
    }

    // A link on the way into a folder another user may change is as that folder.
    testsupport::TempWorkDir dir;
    fs::create_directories("elsewhere/shared");
    fs::permissions("elsewhere/shared", fs::perms::all);
    fs::create_directory_symlink(fs::absolute("elsewhere/shared"), "linked");
    EXPECT_EQ(platform::WriteRegularFile("linked/mapdata.map", "bytes").code, FileStatus::NotTrusted);
    EXPECT_FALSE(fs::exists("elsewhere/shared/mapdata.map"));
    // The player's own folders and links are written through, as ever.
    fs::create_directories("own");
    fs::create_directory_symlink(fs::absolute("own"), "mine");
    EXPECT_TRUE(platform::WriteRegularFile("mine/mapdata.map", "bytes").ok());
    EXPECT_EQ(testsupport::ReadFileBytes("own/mapdata.map"), "bytes");
}

