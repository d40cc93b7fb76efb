#include "platform/FolderTrust.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

bool MineOrSystems(uid_t owner) { return owner == ::geteuid() || owner == 0; }

// The group is the owner's private one: the owner's primary group, with nobody else in it.
bool OwnersPrivateGroup(uid_t owner, gid_t group) {
    std::vector<char> buffer(16384);
    struct passwd user {}, *foundUser = nullptr;
    struct group entry {}, *foundGroup = nullptr;
    if (::getpwuid_r(owner, &user, buffer.data(), buffer.size() / 2, &foundUser) != 0 || !foundUser) return false;
    if (user.pw_gid != group) return false;
    if (::getgrgid_r(group, &entry, buffer.data() + buffer.size() / 2, buffer.size() / 2, &foundGroup) != 0 ||
        !foundGroup)
        return false;
    for (char** member = entry.gr_mem; *member; ++member)
        if (std::strcmp(*member, user.pw_name) != 0) return false;
    return true;
}

// A POSIX access list beyond the mode bits: then the group bits are the list's mask, the most any
// named user or group may do, and no longer the owning group's own.
bool HasAccessList(const fs::path& folder) {
    return ::getxattr(folder.c_str(), "system.posix_acl_access", nullptr, 0) > 0;
}

Trust CheckFolder(const fs::path& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return {TrustProblem::Unknown, folder.string(), errno};
    if (!MineOrSystems(info.st_uid)) return {TrustProblem::OthersOwn, folder.string()};
    if (info.st_mode & S_ISVTX) return {};
    if (info.st_mode & S_IWOTH) return {TrustProblem::OthersMayChange, folder.string()};
    if ((info.st_mode & S_IWGRP) && (HasAccessList(folder) || !OwnersPrivateGroup(info.st_uid, info.st_gid)))
        return {TrustProblem::OthersMayChange, folder.string()};
    return {};
}

}  // namespace

Trust CheckFoldersOf(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error).lexically_normal();
    if (error) return {TrustProblem::Unknown, path, error.value()};
    // Every folder named on the way and every one a link on the way leads to, with theirs above.
    std::set<fs::path> folders;
    fs::path named;
    for (const fs::path& part : absolute.parent_path()) {
        named /= part;
        fs::path real = fs::canonical(named, error);
        if (error) break;  // not there yet: the game makes the rest
        for (fs::path p = real;; p = p.parent_path()) {
            if (!folders.insert(p).second) break;
            if (p == p.parent_path()) break;
        }
    }
    for (const fs::path& folder : folders)
        if (Trust trust = CheckFolder(folder); !trust.ok()) return trust;
    return {};
}

Trust CheckWritePath(const std::string& path, std::string* target) {
    std::string at = path;
    // A chain of links, each in trusted folders and of a trusted owner; the bound stops a cycle.
    for (int hops = 0; hops < 40; ++hops) {
        if (Trust folders = CheckFoldersOf(at); !folders.ok()) return folders;
        struct stat info {};
        if (::lstat(at.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            if (target) *target = at;
            return {};
        }
        if (!MineOrSystems(info.st_uid)) return {TrustProblem::OthersOwn, at};
        std::error_code error;
        const fs::path next = fs::read_symlink(at, error);
        if (error) return {TrustProblem::Unknown, at, error.value()};
        at = (next.is_absolute() ? next : fs::path(at).parent_path() / next).string();
    }
    // A loop of links: the write replaces the link itself, in a trusted folder.
    if (target) *target = path;
    return {};
}

}  // namespace platform
