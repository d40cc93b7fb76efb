#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {

namespace {

struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

FileContents Failed(FileStatus status, int error) { return {status, {}, error}; }

}  // namespace

FileContents ReadRegularFile(const std::string& path, std::size_t maxBytes) {
    // O_NONBLOCK: opening a named pipe for reading would otherwise wait for a writer.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return Failed(FileStatus::Missing, error);
        if (error == ENXIO) return Failed(FileStatus::NotAFile, error);  // a socket
        return Failed(FileStatus::Unreadable, error);
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) return Failed(FileStatus::Unreadable, errno);
    if (S_ISDIR(info.st_mode)) return Failed(FileStatus::Directory, EISDIR);
    if (!S_ISREG(info.st_mode)) return Failed(FileStatus::NotAFile, 0);

    // A regular file is read up to the size it has; one that claims no size (as some system files
    // do) is read in growing steps up to the limit.
    FileContents contents{FileStatus::Read, {}, 0};
    const bool sized = info.st_size > 0;
    const std::size_t want = sized ? std::min<std::size_t>(std::size_t(info.st_size), maxBytes) : maxBytes;
    contents.bytes.resize(sized ? want : std::min<std::size_t>(want, 4096));
    std::size_t got = 0;
    while (got < want) {
        if (got == contents.bytes.size()) contents.bytes.resize(std::min(want, got * 2));
        const ssize_t n = ::read(file.fd, contents.bytes.data() + got, contents.bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Failed(FileStatus::Unreadable, errno);
        }
        if (n == 0) break;
        got += std::size_t(n);
    }
    contents.bytes.resize(got);
    return contents;
}

}  // namespace platform
