#pragma once
// Reading the game's files: only regular files are read, so a named pipe, a device or a socket at
// a game path can never block start-up waiting for a writer.
#include <cstddef>
#include <string>

namespace platform {

enum class FileStatus {
    Read,        // the bytes are there
    Missing,     // nothing at the path
    NotAFile,    // a named pipe, socket or device: nothing the game can read
    Directory,   // a folder stands at the path
    Unreadable,  // a file is there but cannot be read (permissions, an I/O error, a link loop)
};

struct FileContents {
    FileStatus status = FileStatus::Missing;
    std::string bytes;  // at most the limit asked for
    int error = 0;      // errno of the failure, 0 when read
};

// Reads at most maxBytes from the start of the file at path. Opens without blocking and reads
// only when it is a regular file.
FileContents ReadRegularFile(const std::string& path, std::size_t maxBytes);

}  // namespace platform
