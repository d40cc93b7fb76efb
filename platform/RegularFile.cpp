#include "platform/RegularFile.h"

#include "platform/FolderTrust.h"

#include <fcntl.h>
#include <sys/file.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cerrno>
#include <csignal>
#include <chrono>
#include <climits>
#include <filesystem>
#include <optional>
#include <utility>

namespace platform {

namespace fs = std::filesystem;

namespace {

struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

FileOutcome Failed(FileStatus status, const std::string& path, int error) { return {status, path, error, {}}; }
FileOutcome Untrusted(const std::string& path, const Trust& trust) {
    return {FileStatus::NotTrusted, path, trust.systemError, {trust.where}};
}
FileContents ReadFailed(FileStatus status, const std::string& path, int error) {
    return {Failed(status, path, error), {}, {}};
}

// What stands where a write puts its file (the target its trust check named).
struct WriteSpot {
    FileStatus standing;  // Done: a regular file; Missing: nothing yet (or a link); else refused
    int error = 0;
    mode_t mode = 0;      // of the regular file replaced
};

WriteSpot SpotAt(const std::string& target) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) == 0) {
        if (S_ISREG(info.st_mode)) return {FileStatus::Done, 0, info.st_mode};
        // A link here is one of a loop, or one put here since the check: replaced itself, never
        // followed.
        if (S_ISLNK(info.st_mode)) return {FileStatus::Missing};
        return {S_ISDIR(info.st_mode) ? FileStatus::Directory : FileStatus::NotAFile};
    }
    if (errno == ENOENT) return {FileStatus::Missing};
    return {FileStatus::Unwritable, errno};
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

void IgnoreFileSizeSignal() {
    // Past a file-size limit the kernel would end the process with SIGXFSZ; ignored, the write
    // fails with EFBIG and the caller reports it.
    static std::atomic_flag done = ATOMIC_FLAG_INIT;
    if (!done.test_and_set()) std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace

std::string HashOf(std::string_view bytes) {
    return QCryptographicHash::hash(QByteArrayView(bytes.data(), qsizetype(bytes.size())), QCryptographicHash::Blake2b_256)
        .toHex()
        .toStdString();
}

namespace {
std::function<void(const std::string&)>& AfterRead() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

FileStamp StampOfInfo(const struct stat& info) {
    return {true, std::int64_t(info.st_size),
            std::int64_t(info.st_mtim.tv_sec) * 1'000'000'000 + std::int64_t(info.st_mtim.tv_nsec), {}};
}
}  // namespace

void SetAfterReadHook(std::function<void(const std::string&)> hook) { AfterRead() = std::move(hook); }

FileContents ReadRegularFile(const std::string& path, std::size_t maxBytes, bool stamped) {
    // O_NONBLOCK: opening a named pipe for reading would otherwise wait for a writer.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return ReadFailed(FileStatus::Missing, path, error);
        if (error == ENXIO) return ReadFailed(FileStatus::NotAFile, path, error);  // a socket
        return ReadFailed(FileStatus::Unreadable, path, error);
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) return ReadFailed(FileStatus::Unreadable, path, errno);
    if (S_ISDIR(info.st_mode)) return ReadFailed(FileStatus::Directory, path, EISDIR);
    if (!S_ISREG(info.st_mode)) return ReadFailed(FileStatus::NotAFile, path, 0);

    // A regular file is read up to the size it has; one that claims no size (as some system files
    // do) is read in growing steps up to the limit.
    FileContents contents{{FileStatus::Done, path, 0, {}}, {}, {}};
    const bool sized = info.st_size > 0;
    const std::size_t want = sized ? std::min<std::size_t>(std::size_t(info.st_size), maxBytes) : maxBytes;
    contents.bytes.resize(sized ? want : std::min<std::size_t>(want, 4096));
    std::size_t got = 0;
    while (got < want) {
        if (got == contents.bytes.size()) contents.bytes.resize(std::min(want, got * 2));
        const ssize_t n = ::read(file.fd, contents.bytes.data() + got, contents.bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return ReadFailed(FileStatus::Unreadable, path, errno);
        }
        if (n == 0) break;
        got += std::size_t(n);
    }
    contents.bytes.resize(got);
    contents.stamp = StampOfInfo(info);
    if (stamped) contents.stamp.hash = HashOf(contents.bytes);
    if (AfterRead()) AfterRead()(path);
    return contents;
}

namespace {

// A new file holding every byte, beside the file it is to replace and not yet in its place.
struct StagedFile {
    FileOutcome outcome;
    std::string temporary;  // its own name until it is put in place
    std::string target;     // the name it takes
    FileStamp stamp;        // its size and time, which it keeps in its place
};

std::function<int(const char*, const char*)>& RenameHook() {
    static std::function<int(const char*, const char*)> hook;
    return hook;
}

std::function<void(const std::string&)>& AfterTrustCheck() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

int Rename(const std::string& from, const std::string& to) {
    return RenameHook() ? RenameHook()(from.c_str(), to.c_str()) : ::rename(from.c_str(), to.c_str());
}

// A file that stands beside `target` while a write is under way: the new bytes ("new") or a second
// name of the file replaced, to put it back ("old"). Unique: the process, the time and a count.
// (Not rand(): the game's generator is the wanderers' alone.)
std::string SideName(const std::string& target, const char* kind) {
    static std::atomic<unsigned> serial{0};
    const fs::path folder = fs::path(target).parent_path();
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    return ((folder.empty() ? fs::path(".") : folder) /
            ("." + fs::path(target).filename().string() + "." + kind + "-" + std::to_string(::getpid()) + "-" +
             std::to_string(stamp) + "-" + std::to_string(serial++)))
        .string();
}

// Whether `name` is a side file of `target`'s, and of which process.
std::optional<long> SideFileProcess(const std::string& name, const std::string& target) {
    const std::string prefix = "." + fs::path(target).filename().string() + ".";
    if (!name.starts_with(prefix)) return std::nullopt;
    std::string_view rest = std::string_view(name).substr(prefix.size());
    if (!rest.starts_with("new-") && !rest.starts_with("old-")) return std::nullopt;
    rest.remove_prefix(4);
    long numbers[3] = {};
    for (long& number : numbers) {
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        const std::size_t digits = std::size_t(end - rest.data());
        if (error != std::errc() || digits == 0 || rest.front() == '-' || rest.front() == '+') return std::nullopt;
        rest.remove_prefix(digits);
        if (&number != &numbers[2]) {
            if (!rest.starts_with("-")) return std::nullopt;
            rest.remove_prefix(1);
        }
    }
    if (!rest.empty()) return std::nullopt;
    return numbers[0];
}

// Side files of `target`'s that a write cut off (its process killed) left behind: regular files of
// this user whose process is gone.
void RemoveLeftovers(const std::string& target) {
    const fs::path folder = fs::path(target).parent_path();
    std::error_code error;
    for (fs::directory_iterator entry(folder.empty() ? fs::path(".") : folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const std::optional<long> process = SideFileProcess(name, target);
        if (!process || *process == ::getpid() || *process <= 0 || *process > INT_MAX) continue;
        if (::kill(pid_t(*process), 0) == 0 || errno != ESRCH) continue;
        struct stat info {};
        const std::string path = entry->path().string();
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
            ::unlink(path.c_str());
    }
}

// Why `target` could not be replaced by a rename, as far as can be told beforehand: 0 when it can.
int ReplaceProblem(const std::string& target) {
    struct stat file {}, folder {};
    if (::lstat(target.c_str(), &file) != 0) return 0;  // nothing there yet
    const fs::path parent = fs::path(target).parent_path();
    if (::stat(parent.empty() ? "." : parent.c_str(), &folder) != 0) return errno;
    if (file.st_dev != folder.st_dev) return EBUSY;  // something mounted over it
    // A sticky folder (as /tmp) lets only a file's owner, the folder's owner or root replace it.
    if ((folder.st_mode & S_ISVTX) && ::geteuid() != 0 && file.st_uid != ::geteuid() && folder.st_uid != ::geteuid())
        return EPERM;
    return 0;
}

// Copies the regular file at `source` into `fd`, whole.
int CopyInto(int fd, const std::string& source) {
    const Descriptor from{::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    struct stat info {};
    if (from.fd < 0) return errno;
    if (::fstat(from.fd, &info) != 0) return errno;
    if (!S_ISREG(info.st_mode)) return EINVAL;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(from.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return 0;
        if (!WriteAll(fd, std::string_view(buffer, std::size_t(n)))) return errno;
    }
}

StagedFile Stage(const FileToWrite& f) {
    const std::string& path = f.path;
    std::string target;
    if (const Trust trust = CheckWritePath(path, &target); !trust.ok()) return {Untrusted(path, trust), {}, {}, {}};
    if (AfterTrustCheck()) AfterTrustCheck()(path);
    const WriteSpot spot = SpotAt(target);
    if (spot.standing != FileStatus::Done && spot.standing != FileStatus::Missing)
        return {Failed(spot.standing, path, spot.error), {}, {}, {}};
    const bool replacing = spot.standing == FileStatus::Done;

    RemoveLeftovers(target);
    // A copy of a whole file is a second name of it where the file system allows.
    if (!f.copyOf.empty()) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string temporary = SideName(target, "new");
            if (::linkat(AT_FDCWD, f.copyOf.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                struct stat info {};
                if (::stat(temporary.c_str(), &info) == 0 && S_ISREG(info.st_mode))
                    return {{FileStatus::Done, path, 0, {}}, temporary, target, StampOfInfo(info)};
                ::unlink(temporary.c_str());
                return {Failed(FileStatus::Unwritable, path, EINVAL), {}, {}, {}};
            }
            if (errno != EEXIST) break;
        }
    }
    // A new file of a unique name beside the target: created exclusively, so nothing else's file is
    // ever opened, with the permissions the old file had or, for a new one, the user's default.
    std::string temporary;
    Descriptor file{-1};
    for (int attempt = 0; file.fd < 0 && attempt < 100; ++attempt) {
        temporary = SideName(target, "new");
        file.fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file.fd < 0 && errno != EEXIST) return {Failed(FileStatus::Unwritable, path, errno), {}, {}, {}};
    }
    if (file.fd < 0) return {Failed(FileStatus::Unwritable, path, EEXIST), {}, {}, {}};

    auto abandon = [&](int failure) {
        ::unlink(temporary.c_str());
        return StagedFile{Failed(FileStatus::Unwritable, path, failure), {}, {}, {}};
    };
    if (replacing && ::fchmod(file.fd, spot.mode & 07777) != 0) return abandon(errno);
    if (!f.copyOf.empty()) {
        if (const int failure = CopyInto(file.fd, f.copyOf); failure != 0) return abandon(failure);
    } else if (!WriteAll(file.fd, f.bytes)) {
        return abandon(errno);
    }
    if (f.synced && ::fsync(file.fd) != 0) return abandon(errno);
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) return abandon(errno);
    const int descriptor = file.fd;
    file.fd = -1;
    if (::close(descriptor) != 0) return abandon(errno);
    return {{FileStatus::Done, path, 0, {}}, temporary, target, StampOfInfo(info)};
}

}  // namespace

FileOutcome CheckWritable(const std::string& path) {
    std::string target;
    if (const Trust trust = CheckWritePath(path, &target); !trust.ok()) return Untrusted(path, trust);
    const WriteSpot spot = SpotAt(target);
    if (spot.standing == FileStatus::Done || spot.standing == FileStatus::Missing) return {FileStatus::Done, path, 0, {}};
    return Failed(spot.standing, path, spot.error);
}

FileStamp StampOf(const std::string& path, std::size_t hashedBytes) {
    if (hashedBytes == 0) {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
        return StampOfInfo(info);
    }
    // The bytes a reader of hashedBytes would take, however large the file: a sparse tail of
    // gigabytes costs nothing.
    const FileContents read = ReadRegularFile(path, hashedBytes, true);
    return read.outcome.ok() ? read.stamp : FileStamp{};
}

bool IsSameFile(const std::string& a, const std::string& b) {
    struct stat first {}, second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

FileOutcome WriteRegularFile(const std::string& path, std::string_view bytes, FileStamp* written) {
    return WriteRegularFiles({{path, bytes, written}});
}

FileOutcome WriteRegularFiles(const std::vector<FileToWrite>& files) {
    IgnoreFileSizeSignal();
    std::vector<StagedFile> staged;
    // Second names of the files replaced, to put them back; whether a file stood there at all.
    struct Stash {
        std::string name;
        bool replacing = false;
    };
    std::vector<Stash> stashes;
    auto removeSideFiles = [&] {
        for (const StagedFile& s : staged) ::unlink(s.temporary.c_str());
        for (const Stash& stash : stashes)
            if (!stash.name.empty()) ::unlink(stash.name.c_str());
    };
    auto abandonAll = [&](FileOutcome failure) {
        removeSideFiles();
        return failure;
    };
    for (const FileToWrite& f : files) {
        StagedFile s = Stage(f);
        if (!s.outcome.ok()) return abandonAll(s.outcome);
        staged.push_back(std::move(s));
    }
    for (std::size_t i = 0; i < staged.size(); ++i)
        if (const int problem = ReplaceProblem(staged[i].target); problem != 0)
            return abandonAll(Failed(FileStatus::Unwritable, files[i].path, problem));
    for (const StagedFile& s : staged) {
        struct stat info {};
        Stash stash{SideName(s.target, "old"), ::lstat(s.target.c_str(), &info) == 0};
        if (!stash.replacing || ::link(s.target.c_str(), stash.name.c_str()) != 0) stash.name.clear();
        stashes.push_back(std::move(stash));
    }
    for (std::size_t i = 0; i < staged.size(); ++i) {
        if (Rename(staged[i].temporary, staged[i].target) == 0) continue;
        const int error = errno;
        // Each file already in place gives way to the one it replaced; a new one simply goes.
        for (std::size_t j = 0; j < i; ++j) {
            if (!stashes[j].name.empty() && Rename(stashes[j].name, staged[j].target) == 0)
                stashes[j].name.clear();
            else if (!stashes[j].replacing)
                ::unlink(staged[j].target.c_str());
        }
        staged.erase(staged.begin(), staged.begin() + std::ptrdiff_t(i));
        return abandonAll(Failed(FileStatus::Unwritable, files[i].path, error));
    }
    for (std::size_t i = 0; i < files.size(); ++i)
        if (files[i].written) *files[i].written = staged[i].stamp;
    staged.clear();  // in place: not to be removed
    removeSideFiles();
    return {FileStatus::Done, files.empty() ? std::string() : files.back().path, 0, {}};
}

void SetRenameForTests(std::function<int(const char*, const char*)> rename) { RenameHook() = std::move(rename); }
void SetAfterTrustCheckForTests(std::function<void(const std::string&)> hook) { AfterTrustCheck() = std::move(hook); }

FileLock::~FileLock() {
    if (fd_ < 0) return;
    // Removed while still held: a copy that opened it meanwhile finds it gone and makes a new one.
    ::unlink(path_.c_str());
    ::close(fd_);
}

FileLock::FileLock(FileLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        FileLock gone(std::move(*this));
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

FileOutcome TakeLock(const std::string& path, FileLock& lock) {
    lock = FileLock();
    const std::string lockPath = path + ".lock";
    if (const Trust trust = CheckFoldersOf(lockPath); !trust.ok()) return Untrusted(lockPath, trust);
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Never through a link, never blocking on a pipe; whatever the file holds is no matter.
        Descriptor file{::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600)};
        if (file.fd < 0) {
            const int error = errno;
            if (error == EISDIR) return Failed(FileStatus::Directory, lockPath, error);
            return Failed(FileStatus::Unwritable, lockPath, error);
        }
        struct stat held {}, named {};
        if (::fstat(file.fd, &held) != 0) return Failed(FileStatus::Unwritable, lockPath, errno);
        if (!S_ISREG(held.st_mode)) return Failed(FileStatus::NotAFile, lockPath, 0);
        if (::flock(file.fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK) return Failed(FileStatus::Locked, lockPath, 0);
            return Failed(FileStatus::Unwritable, lockPath, errno);
        }
        // The copy that held it may have removed it as it let go: then this one is nobody's lock.
        if (::stat(lockPath.c_str(), &named) != 0 || named.st_ino != held.st_ino || named.st_dev != held.st_dev)
            continue;
        lock.fd_ = std::exchange(file.fd, -1);
        lock.path_ = lockPath;
        return {FileStatus::Done, lockPath, 0, {}};
    }
    return Failed(FileStatus::Locked, lockPath, 0);
}

std::string SetAside(const std::string& path) {
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = path + ".broken-" + std::to_string(n);
        if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        if (errno != EEXIST) return {};
    }
    return {};
}

}  // namespace platform
