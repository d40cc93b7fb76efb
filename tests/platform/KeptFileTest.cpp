// The one piece every kept file uses: its lock and its writes (kept only
// once written, tried again when they failed, a failure told once).
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/KeptFile.h"
#include "platform/RegularFile.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using platform::FileStatus;

namespace {

// `flock -o PATH ...`: another running program holding the lock, as a second copy of the game would.
struct LockHolder {
    pid_t pid = 0;
    explicit LockHolder(const std::string& lockPath) {
        // -o: the lock is flock's own, not its command's; a group of their own, to end both.
        std::vector<std::string> args{"flock", "-o", lockPath, "sh", "-c", "touch " + lockPath + ".held; exec sleep 60"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
        if (::posix_spawnp(&pid, "flock", nullptr, &attributes, argv.data(), environ) != 0) pid = 0;
        posix_spawnattr_destroy(&attributes);
    }
    void end() {
        if (pid <= 0) return;
        ::kill(-pid, SIGKILL);  // as a power cut or a crash would: nothing is cleaned up
        ::waitpid(pid, nullptr, 0);
        pid = 0;
    }
    ~LockHolder() { end(); }
};

// Whether the holder holds the lock, once it says so (within 10 s).
bool Held(const std::string& lockPath) {
    for (int i = 0; i < 500 && !fs::exists(lockPath + ".held"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return fs::exists(lockPath + ".held");
}

}  // namespace
// Whatever a lock file holds (nothing, after a power cut; an older game's text; garbage), it is
// nobody's unless a running program holds it; one that does keeps it until it ends, however it ends.
TEST(FileLock, OnlyARunningHolderKeepsTheLock) {
    testsupport::TempWorkDir dir;
    const std::string path = "map/mapdata.map.recovery";
    for (const std::string& left : {std::string(), std::string("12345\ntinybramble\nhost\n"), std::string("\x01\xff garbage", 10)}) {
        SCOPED_TRACE(left.size());
        testsupport::WriteFileBytes(path + ".lock", left);
        platform::FileLock lock;
        EXPECT_TRUE(platform::TakeLock(path, lock).ok());
        EXPECT_TRUE(lock.held());
        platform::FileLock second;
        EXPECT_EQ(platform::TakeLock(path, second).code, FileStatus::Locked) << "one keeper at a time";
        EXPECT_FALSE(second.held());
        lock = platform::FileLock();
        EXPECT_FALSE(fs::exists(path + ".lock")) << "let go, its file goes";
        EXPECT_TRUE(platform::TakeLock(path, second).ok()) << "and the next one takes it";
    }

    LockHolder holder(path + ".lock");
    ASSERT_GT(holder.pid, 0) << "flock(1) is needed";
    ASSERT_TRUE(Held(path + ".lock"));
    platform::FileLock lock;
    EXPECT_EQ(platform::TakeLock(path, lock).code, FileStatus::Locked);
    holder.end();
    EXPECT_TRUE(platform::TakeLock(path, lock).ok()) << "its holder gone, the lock is free";
}

// The lock file is never opened through a link nor blocked on: a link there is refused and its
// target left alone; a folder or a pipe there is said as such.
TEST(FileLock, NeverThroughALinkNorOnAPipe) {
    testsupport::TempWorkDir dir;
    testsupport::WriteFileBytes("notes.txt", "my notes");
    fs::create_symlink(fs::absolute("notes.txt"), "map/a.lock");
    testsupport::MakeFifo("map/b.lock");
    fs::create_directories("map/c.lock");
    platform::FileLock lock;
    EXPECT_EQ(platform::TakeLock("map/a", lock).code, FileStatus::Unwritable);
    EXPECT_EQ(testsupport::ReadFileBytes("notes.txt"), "my notes");
    EXPECT_EQ(platform::TakeLock("map/b", lock).code, FileStatus::NotAFile);
    EXPECT_EQ(platform::TakeLock("map/c", lock).code, FileStatus::Directory);
    EXPECT_FALSE(lock.held());
}

namespace {

struct Value {
    std::string text;
    friend bool operator==(const Value&, const Value&) = default;
};

platform::KeptFile<Value> File(const std::string& path) {
    return platform::KeptFile<Value>(path, [](const Value& v) { return v.text; });
}

}  // namespace

// A value counts as kept once written: an unchanged one is not written again, one whose write
// failed is written at the next keep once there is room, and the failure is told once.
TEST(KeptFile, AFailedWriteIsTriedAgainAndToldOnce) {
    testsupport::TempWorkDir dir;
    const std::string path = "map/full/kept";
    auto file = std::make_unique<platform::KeptFile<Value>>(path, [](const Value& v) { return v.text; });
    {
        testsupport::FullDisk full("map/full");
        ASSERT_TRUE(file->start().ok()) << "the lock's empty file still fits";
        EXPECT_TRUE(file->keep({std::string(20000, 'a')}));
        EXPECT_FALSE(file->finish().ok());
        const auto failure = file->failureToTell();
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->file, path);
        EXPECT_FALSE(file->failureToTell()) << "told once";
        EXPECT_TRUE(file->keep({std::string(20000, 'a')})) << "not written: handed over again";
        EXPECT_FALSE(file->finish().ok());
        EXPECT_FALSE(file->failureToTell()) << "the same failure, told already";

        full.makeRoom();
        EXPECT_TRUE(file->keep({std::string(20000, 'a')})) << "tried again, now that there is room";
        EXPECT_TRUE(file->finish().ok());
        EXPECT_EQ(testsupport::ReadFileBytes(path), std::string(20000, 'a'));
        EXPECT_FALSE(file->failureToTell()) << "the last outcome is what counts";
        EXPECT_FALSE(file->keep({std::string(20000, 'a')})) << "written: not again";
        EXPECT_TRUE(file->clear());
        EXPECT_TRUE(file->finish().ok());
        EXPECT_FALSE(fs::exists(path));
        file.reset();
    }
}

// A second keeper of the same file keeps nothing; the first one's lock goes with it.
TEST(KeptFile, ASecondKeeperOfTheFileKeepsNothing) {
    testsupport::TempWorkDir dir;
    auto first = File("map/kept");
    auto second = File("map/kept");
    ASSERT_TRUE(first.start().ok());
    EXPECT_EQ(second.start().code, FileStatus::Locked);
    EXPECT_FALSE(second.keeping());
    EXPECT_FALSE(second.keep({"second"}));
    EXPECT_TRUE(first.keep({"first"}));
    EXPECT_TRUE(first.finish().ok());
    EXPECT_EQ(testsupport::ReadFileBytes("map/kept"), "first");
    first.stop();
    EXPECT_FALSE(first.keep({"after"})) << "stopped: nothing more is written";
    EXPECT_EQ(testsupport::ReadFileBytes("map/kept"), "first");
}
