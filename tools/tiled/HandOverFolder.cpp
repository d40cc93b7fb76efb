/*
 * Works out the hand-over folder's path, makes the folder, and decides whether it can be used.
 * PrepareHandOverFolder creates the levels from the top down and passes the result to
 * CheckPrivateFolder, which looks at the folder itself first and through CheckAbove at those over
 * it. The first test that fails ends the check, so a FolderCheck names one problem.
 */
#include "tools/tiled/HandOverFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QStandardPaths>

#include <cerrno>

#include "platform/FolderTrust.h"

namespace mapbridge {

namespace fs = std::filesystem;

namespace {

// Either bit is enough to fail: 0775 and 0702 are refused, 0755 passes.
constexpr mode_t kOthersWrite = S_IWGRP | S_IWOTH;

FolderCheck Found(FolderProblem problem, const fs::path& folder, const fs::path& where = {}, int systemError = 0) {
    return {problem, folder, where, systemError};
}

// The folders above it by the rule every file the game writes follows (platform/FolderTrust.h).
FolderCheck CheckAbove(const fs::path& folder) {
    const platform::Trust trust = platform::CheckFoldersOf(folder.string());
    switch (trust.problem) {
        case platform::TrustProblem::None: return Found(FolderProblem::None, folder);
        case platform::TrustProblem::OthersOwn: return Found(FolderProblem::PathOthersOwn, folder, trust.where);
        case platform::TrustProblem::OthersMayChange:
            return Found(FolderProblem::PathOthersMayChange, folder, trust.where);
        case platform::TrustProblem::Unknown: break;
    }
    // Unknown leaves the switch and counts as a failure, with the system's error, not as a pass.
    return Found(FolderProblem::CannotMake, folder, trust.where, trust.systemError);
}

}  // namespace

fs::path HandOverFolderPath() {
    return fs::path(QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)).toStdString()) /
           "tinybramble" / "tiled";
}

FolderCheck CheckPrivateFolder(const fs::path& given) {
    const fs::path folder = fs::absolute(given).lexically_normal();
    struct stat standing {};
    // lstat looks at a link itself; stat would follow it and the Link case could not be told.
    if (lstat(folder.c_str(), &standing) != 0) return {FolderProblem::CannotMake, folder, {}, errno};
    if (S_ISLNK(standing.st_mode)) return Found(FolderProblem::Link, folder);
    if (!S_ISDIR(standing.st_mode)) return Found(FolderProblem::NotAFolder, folder);
    if (standing.st_uid != geteuid()) return Found(FolderProblem::OthersFolder, folder);
    if (standing.st_mode & kOthersWrite) return Found(FolderProblem::OthersMayWrite, folder);
    return CheckAbove(folder);
}

FolderCheck PrepareHandOverFolder() {
    const fs::path folder = HandOverFolderPath();
    // The cache folder by the XDG rules; the two of the game's own only the user may enter.
    std::error_code error;
    // The error is not looked at: if the cache folder is still missing, the mkdir below fails and
    // reports it.
    fs::create_directories(folder.parent_path().parent_path(), error);
    for (const fs::path& own : {folder.parent_path(), folder}) {
        // EEXIST passes whatever stands there, since CheckPrivateFolder judges it at the end.
        if (mkdir(own.c_str(), 0700) != 0 && errno != EEXIST) return Found(FolderProblem::CannotMake, folder, own, errno);
        struct stat standing {};
        // chmod follows links, hence the tests first. A mode of 0775 becomes 0755.
        if (lstat(own.c_str(), &standing) == 0 && S_ISDIR(standing.st_mode) && standing.st_uid == geteuid() &&
            (standing.st_mode & kOthersWrite))
            chmod(own.c_str(), standing.st_mode & 07777 & ~kOthersWrite);
    }
    return CheckPrivateFolder(folder);
}

}  // namespace mapbridge
