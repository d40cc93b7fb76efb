#pragma once
// Whom the game may trust with a path it writes: OpenSSH's StrictModes rule. A folder is trusted
// when it is the user's own or root's and nobody else may write into it, unless its sticky bit
// keeps others to their own entries (as /tmp's does); a folder writable by its group counts as
// the user's alone when that group is the user's own private one. A link is followed only when it
// is the user's (or root's) and lies, like what it leads to, in trusted folders all the way up.
// Otherwise another user could put a link where the game writes and have it replace any of the
// player's files. Every file the game keeps or writes goes through this one check.
#include <string>

namespace platform {

enum class TrustProblem {
    None,
    OthersOwn,        // `where`, a folder on the way (or a link), belongs to another user
    OthersMayChange,  // another user may write into `where`, a folder on the way, without a sticky bit
    Unknown,          // `where` could not be looked at (systemError says why)
};

struct Trust {
    TrustProblem problem = TrustProblem::None;
    std::string where;  // the folder or link in the way
    int systemError = 0;
    bool ok() const { return problem == TrustProblem::None; }
};

// Whether the folders `path` lies in are trusted, all the way up to /, after links: each folder
// named on the way and each folder the links lead to. Folders not there yet are left out: the
// game makes them its own. A folder with an access list that lets named users or groups in counts
// as one others may change when its group bits (the list's mask) let them write.
Trust CheckFoldersOf(const std::string& path);

// Whether the game may write at `path`: its folders are trusted, and so are a link standing at
// it and every link and folder it leads through. When trusted, `target` (if given) is the name the
// write replaces, as checked: `path`, or the end of its links. The write puts its file there and
// resolves nothing again: a link that another user put on the way since would be followed.
Trust CheckWritePath(const std::string& path, std::string* target = nullptr);

}  // namespace platform
