#pragma once
// Reading and writing the game's files. Only regular files are read or replaced: a named pipe, a
// device or a socket at a game path never blocks the game and is never replaced by a file.
#include <cstddef>
#include <cstdint>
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
};
using FileOutcome = Outcome<FileStatus>;

struct FileContents {
    FileOutcome outcome;
    std::string bytes;  // at most the limit asked for
};

// Reads at most maxBytes from the start of the file at path. Opens without blocking and reads
// only when it is a regular file.
FileContents ReadRegularFile(const std::string& path, std::size_t maxBytes);

// Replaces the file at path with bytes, atomically: a new file beside it takes every byte and
// reaches the disk before it takes the old one's name, so a failure leaves the old file as it
// was and no partial file behind. A symbolic link is written through to the file it names (the
// link stays a link); a folder, named pipe, device or socket at the path is refused. A replaced
// file keeps its permissions. A file-size limit fails the write (EFBIG) instead of ending the
// process.
FileOutcome WriteRegularFile(const std::string& path, std::string_view bytes);

// What a regular file is like now: whether it is there, its size and modification time, and, when
// asked for, a hash of its bytes. Two stamps with equal hashes mean the same content.
struct FileStamp {
    bool present = false;       // a regular file stands at the path (after links)
    std::int64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds since the epoch
    std::string hash;           // BLAKE2b-256 of the bytes; empty unless asked for (or not present)
    bool SameTimeAndSize(const FileStamp& other) const {
        return present == other.present && size == other.size && modified == other.modified;
    }
};
FileStamp StampOf(const std::string& path, bool withHash);

// Whether WriteRegularFile may write at path: Done when a regular file or nothing stands there (or
// a link to either), else what stands there. Lets a caller refuse before it does the work.
FileOutcome CheckWritable(const std::string& path);

// Whether two paths name the same file (after links), as the system knows it; false when either is
// not there.
bool IsSameFile(const std::string& a, const std::string& b);

// Several files written as WriteRegularFile writes one, together: every file is first written
// beside its target, and none replaces its target unless all could be written.
struct FileToWrite {
    std::string path;
    std::string_view bytes;
};
FileOutcome WriteRegularFiles(const std::vector<FileToWrite>& files);

}  // namespace platform
