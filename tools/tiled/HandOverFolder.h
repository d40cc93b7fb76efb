#pragma once
// The folder where Tiled and the map tool hand maps to each other: ~/.cache/tinybramble/tiled (by
// the XDG rules). A map is written there by one and read by the other a moment later, so it must
// be a folder nobody but the user can put a file into or swap one in: the user's own, not a link,
// written by nobody else, on a path whose folders nobody else may rename.
#include <filesystem>
#include <string>

namespace mapbridge {

enum class FolderProblem {
    None,
    CannotMake,       // it could not be made (systemError says why)
    Link,             // a symbolic link stands at its path
    NotAFolder,       // something else than a folder stands there
    OthersFolder,     // it belongs to another user
    OthersMayWrite,   // another user may write into it
    PathOthersOwn,    // a folder above it belongs to another user (`where`)
    PathOthersMayChange,  // a folder above it others may write into without a sticky bit (`where`)
};

struct FolderCheck {
    FolderProblem problem = FolderProblem::None;
    std::filesystem::path folder;
    std::filesystem::path where;  // the folder above it that is in the way
    int systemError = 0;
    bool ok() const { return problem == FolderProblem::None; }
};

std::filesystem::path HandOverFolderPath();

// Whether `folder` is the user's alone, as above. Checks, changes nothing.
FolderCheck CheckPrivateFolder(const std::filesystem::path& folder);

// Makes the hand-over folder where it is missing (only the user may enter it), takes away others'
// right to write into it where the user's own has it, and checks it.
FolderCheck PrepareHandOverFolder();

}  // namespace mapbridge
