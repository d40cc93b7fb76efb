#include "tools/tiled/HandOverFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <set>

namespace mapbridge {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kOthersWrite = S_IWGRP | S_IWOTH;

FolderCheck Found(FolderProblem problem, const fs::path& folder, const fs::path& where = {}, int systemError = 0) {
    return {problem, folder, where, systemError};
}

bool MineOrSystems(uid_t owner) { return owner == geteuid() || owner == 0; }

// A folder above the hand-over folder: nobody else may rename what lies in it. Folders others may
// write into are safe only with the sticky bit (as /tmp), which keeps them to their own entries.
FolderCheck CheckAbove(const fs::path& folder, const fs::path& above) {
    struct stat standing {};
    if (stat(above.c_str(), &standing) != 0) return Found(FolderProblem::CannotMake, folder, above, errno);
    if (!MineOrSystems(standing.st_uid)) return Found(FolderProblem::PathOthersOwn, folder, above);
    if ((standing.st_mode & kOthersWrite) && !(standing.st_mode & S_ISVTX))
        return Found(FolderProblem::PathOthersMayChange, folder, above);
    return Found(FolderProblem::None, folder);
}

// The folders a path passes through, after links: of each folder named on the way and of what
// each link leads to.
std::set<fs::path> FoldersAbove(const fs::path& folder) {
    std::set<fs::path> above;
    fs::path named;
    for (const fs::path& part : folder.parent_path()) {
        named /= part;
        std::error_code error;
        fs::path real = fs::canonical(named, error);
        if (error) real = named;
        for (fs::path p = real;; p = p.parent_path()) {
            above.insert(p);
            if (p == p.parent_path()) break;
        }
    }
    return above;
}

}  // namespace

fs::path HandOverFolderPath() {
    return fs::path(QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)).toStdString()) /
           "tinybramble" / "tiled";
}

FolderCheck CheckPrivateFolder(const fs::path& given) {
    const fs::path folder = fs::absolute(given).lexically_normal();
    struct stat standing {};
    if (lstat(folder.c_str(), &standing) != 0) return {FolderProblem::CannotMake, folder, {}, errno};
    if (S_ISLNK(standing.st_mode)) return Found(FolderProblem::Link, folder);
    if (!S_ISDIR(standing.st_mode)) return Found(FolderProblem::NotAFolder, folder);
    if (standing.st_uid != geteuid()) return Found(FolderProblem::OthersFolder, folder);
    if (standing.st_mode & kOthersWrite) return Found(FolderProblem::OthersMayWrite, folder);
    for (const fs::path& above : FoldersAbove(folder))
        if (const FolderCheck check = CheckAbove(folder, above); !check.ok()) return check;
    return Found(FolderProblem::None, folder);
}

FolderCheck PrepareHandOverFolder() {
    const fs::path folder = HandOverFolderPath();
    // The cache folder by the XDG rules; the two of the game's own only the user may enter.
    std::error_code error;
    fs::create_directories(folder.parent_path().parent_path(), error);
    for (const fs::path& own : {folder.parent_path(), folder}) {
        if (mkdir(own.c_str(), 0700) != 0 && errno != EEXIST) return Found(FolderProblem::CannotMake, folder, own, errno);
        struct stat standing {};
        if (lstat(own.c_str(), &standing) == 0 && S_ISDIR(standing.st_mode) && standing.st_uid == geteuid() &&
            (standing.st_mode & kOthersWrite))
            chmod(own.c_str(), standing.st_mode & 07777 & ~kOthersWrite);
    }
    return CheckPrivateFolder(folder);
}

}  // namespace mapbridge
