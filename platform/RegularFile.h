#pragma once
// Reading and writing the game's files. Only regular files are read or replaced: a named pipe, a
// device or a socket at a game path never blocks the game and is never replaced by a file.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Outcome.h"

namespace platform {

enum class FileStatus {
    Done,         // read, or written whole
    Missing,      // nothing at the path
    NotAFile,     // a named pipe, socket or device stands at the path
    Directory,    // a folder stands at the path
    Unreadable,   // a file is there but cannot be read (permissions, an I/O error, a link loop)
    Unwritable,   // the file cannot be written whole (permissions, a full disk, a file-size limit)
    NotAPicture,  // read, but not a picture the game can show
    NotTrusted,   // a folder on the way or a link at the path another user may change (values[0]
                  // names it): nothing is written there (FolderTrust.h)
    Locked,       // another running copy of the game holds the file's lock
};
using FileOutcome = Outcome<FileStatus>;

// What a regular file is like: whether it is there, its size and modification time, and, when
// asked for, a hash of (the first bytes of) its bytes. Two stamps with equal sizes and hashes mean
// the same content, as far as those bytes go.
struct FileStamp {
    bool present = false;       // a regular file stands at the path (after links)
    std::int64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds since the epoch
    std::string hash;           // HashOf the bytes; empty unless asked for (or not present)
    bool sameTimeAndSize(const FileStamp& other) const {
        return present == other.present && size == other.size && modified == other.modified;
    }
    bool sameContent(const FileStamp& other) const {
        return present == other.present && size == other.size && hash == other.hash;
    }
};

// The hash stamps keep: BLAKE2b-256, as strong as SHA-256 and several times faster.
std::string HashOf(std::string_view bytes);

struct FileContents {
    FileOutcome outcome;
    std::string bytes;  // at most the limit asked for
    FileStamp stamp;    // of the very file read: its size and time, and HashOf(bytes) when asked for
};

// Reads at most maxBytes from the start of the file at path. Opens without blocking and reads
// only when it is a regular file. With `stamped`, the stamp hashes the bytes read.
FileContents ReadRegularFile(const std::string& path, std::size_t maxBytes, bool stamped = false);

// Called with the path after each ReadRegularFile has read and before it returns: a test changes
// the file there to show that nothing reads it twice. None in the game.
void SetAfterReadHook(std::function<void(const std::string&)> hook);

// Replaces the file at path with bytes, atomically: a new file beside it takes every byte and
// reaches the disk before it takes the old one's name, so a failure leaves the old file as it
// was and no partial file behind. A symbolic link is written through to the file it names (the
// link stays a link) where the folder rule trusts it (FolderTrust.h); a path another user may
// change is refused (NotTrusted), as is a folder, named pipe, device or socket at the path. A replaced
// file keeps its permissions. A file-size limit fails the write (EFBIG) instead of ending the
// process.
FileOutcome WriteRegularFile(const std::string& path, std::string_view bytes, FileStamp* written = nullptr);

// The stamp of the file at path now: its size and time, and a hash of its first `hashedBytes`
// bytes when asked for, as a reader that reads no more than those sees it.
FileStamp StampOf(const std::string& path, std::size_t hashedBytes = 0);

// Whether WriteRegularFile may write at path: Done when a regular file or nothing stands there (or
// a link to either), else what stands there. Lets a caller refuse before it does the work.
FileOutcome CheckWritable(const std::string& path);

// Whether two paths name the same file (after links), as the system knows it; false when either is
// not there.
bool IsSameFile(const std::string& a, const std::string& b);

// Several files written as WriteRegularFile writes one, together: every file is first written
// beside its target, each target is checked to be replaceable, and then all replace their
// targets; should one still fail, those already replaced are put back, so either all files are in
// place or none. A write also removes what an earlier write of the same file, cut off (a killed
// process), left beside it: only files of its own naming, the user's own, of no running process.
struct FileToWrite {
    std::string path;
    std::string_view bytes;
    FileStamp* written = nullptr;  // when given, the size and time of the file written (no hash)
    std::string copyOf = {};       // when given, the bytes are this regular file's, whole
    // False: the new file is not waited for on the disk. It still replaces the old one whole, so
    // a killed process leaves one or the other; a power cut may lose the newest. For files kept
    // often and cheaply (a player's progress), where the wait would cost more than the file.
    bool synced = true;
};
FileOutcome WriteRegularFiles(const std::vector<FileToWrite>& files);

// Moves what stands at `path` to `path.broken-N`, the first N free, never over anything: a file
// the game cannot take is kept for its owner, not deleted or written over. Returns where it went;
// empty when it could not be moved.
std::string SetAside(const std::string& path);

// The lock that keeps a second copy of the game off the file at `path`: a lock on `path.lock` that
// the kernel holds for the process (flock) and drops when it ends, however it ends. So whatever a
// lock file holds (nothing, after a power cut; an older game's text) it is no copy's unless a
// running one holds it. Released (and its file removed) when destroyed.
class FileLock {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    bool held() const { return fd_ >= 0; }

private:
    friend FileOutcome TakeLock(const std::string& path, FileLock& lock);
    int fd_ = -1;
    std::string path_;
};
// Takes the lock at once into `lock`: Done; Locked when another running copy holds it; NotTrusted
// when its folder is not the player's (FolderTrust.h); else why its file cannot be made.
FileOutcome TakeLock(const std::string& path, FileLock& lock);

// For tests: renames go through `rename` (::rename when none), so a test can make one fail.
void SetRenameForTests(std::function<int(const char*, const char*)> rename);
// Called with the path once a write has checked whom to trust there and before it looks again: a
// test puts what another user would put there in between.
void SetAfterTrustCheckForTests(std::function<void(const std::string&)> hook);

}  // namespace platform
