// Whom the game trusts with the files it writes: the player's own folders and links, or root's,
// and no folder or link another user may change.
#include <gtest/gtest.h>

#include <sys/xattr.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iostream>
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


// What a write checked is where it writes: a link another user puts at the path between the check
// and the write (a sticky folder lets anyone add names to it) is replaced or refused, never
// followed to the player's own file.
TEST(FolderTrust, ALinkPutThereAfterTheCheckIsNeverFollowed) {
    const struct Case {
        const char* what;
        fs::perms mode;  // of the folder written into
        bool asNobody;   // the link is another user's
    } cases[] = {
        {"the player's own folder", fs::perms(0755), false},
        {"a sticky folder anyone may write into", fs::perms::all | fs::perms::sticky_bit, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.asNobody && !testsupport::IsRoot()) {
            std::cout << "skipped: acting as another user (setpriv as nobody) needs root\n";
            continue;
        }
        testsupport::TempWorkDir dir;
        fs::permissions(".", fs::perms(0755));
        testsupport::WriteFileBytes("notes.txt", "my notes");
        const fs::path notes = fs::absolute("notes.txt");
        fs::create_directories("shared");
        fs::permissions("shared", c.mode);
        const std::string kept = fs::absolute("shared/mapdata.map.recovery").string();
        platform::SetAfterTrustCheckForTests([&](const std::string&) {
            if (c.asNobody)
                ASSERT_EQ(testsupport::RunAsNobody({"ln", "-s", notes.string(), kept}), 0);
            else
                fs::create_symlink(notes, kept);
        });
        const platform::FileOutcome written = platform::WriteRegularFile(kept, "the save's bytes");
        platform::SetAfterTrustCheckForTests({});
        EXPECT_EQ(testsupport::ReadFileBytes(notes), "my notes") << "the player's own file untouched";
        if (written.ok()) {
            EXPECT_FALSE(fs::is_symlink(kept)) << "the link itself was replaced";
            EXPECT_EQ(testsupport::ReadFileBytes(kept), "the save's bytes");
        }
    }
}

// A folder whose access list lets a named user write into it is one others may change, however
// its owning group stands; the same folder without the list is the player's.
TEST(FolderTrust, AFolderSharedThroughAnAccessListIsOneOthersMayChange) {
    testsupport::TempWorkDir dir;
    fs::create_directories("shared");
    fs::permissions("shared", fs::perms(0755));
    // The kernel's form of "user::rwx user:nobody:rwx group::r-x mask::rwx other::r-x".
    struct Entry {
        std::uint16_t tag, perm;
        std::uint32_t id;
    };
    const std::uint32_t version = 2, anyone = 0xFFFFFFFFu;
    const Entry entries[] = {{0x01, 7, anyone}, {0x02, 7, 65534}, {0x04, 5, anyone}, {0x10, 7, anyone}, {0x20, 5, anyone}};
    std::string list(reinterpret_cast<const char*>(&version), sizeof version);
    list.append(reinterpret_cast<const char*>(entries), sizeof entries);
    if (::setxattr("shared", "system.posix_acl_access", list.data(), list.size(), 0) != 0)
        GTEST_SKIP() << "this file system keeps no access lists: " << std::strerror(errno);
    ASSERT_TRUE(fs::status("shared").permissions() == fs::perms(0775)) << "the list's mask shows as the group's bits";
    EXPECT_EQ(platform::CheckWritePath("shared/mapdata.map").problem, platform::TrustProblem::OthersMayChange);
    EXPECT_EQ(platform::WriteRegularFile("shared/mapdata.map", "bytes").code, FileStatus::NotTrusted);
    EXPECT_FALSE(fs::exists("shared/mapdata.map"));

    ASSERT_EQ(::removexattr("shared", "system.posix_acl_access"), 0);
    fs::permissions("shared", fs::perms(0755));
    EXPECT_TRUE(platform::CheckWritePath("shared/mapdata.map").ok());
}
