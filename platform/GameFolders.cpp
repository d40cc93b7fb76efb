#include "platform/GameFolders.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {
GameFolders& CurrentFolders() {
    static GameFolders folders;
    return folders;
}
}  // namespace

void SetGameFolders(GameFolders folders) { CurrentFolders() = std::move(folders); }

std::string ImagePath(std::string_view fileName) { return CurrentFolders().images + "/" + std::string(fileName); }

const std::string& MapFilePath() { return CurrentFolders().mapFile; }

std::string UserDataHome(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && fs::path(xdgDataHome).is_absolute()) return xdgDataHome;
    if (home && *home) return (fs::path(home) / ".local" / "share").string();
    return {};
}

namespace {
bool IsSourceTree(const fs::path& work) {
    std::error_code error;
    return fs::is_directory(work / "images", error) && fs::is_directory(work / "map", error);
}

fs::path InstalledData(const std::string& programDir) { return fs::path(programDir) / ".." / "share" / "tinybramble"; }

// The same place on disk, whatever links and dots lead there.
bool SamePlace(const fs::path& a, const fs::path& b) {
    std::error_code error;
    const fs::path ca = fs::weakly_canonical(a, error);
    if (error) return false;
    const fs::path cb = fs::weakly_canonical(b, error);
    return !error && ca == cb;
}
}  // namespace

std::string WorkingFolder() {
    std::error_code error;
    const fs::path folder = fs::current_path(error);
    return error ? std::string(".") : folder.string();
}

std::string ProgramFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : program.parent_path().string();
}

std::string ChooseImagesFolder(const std::string& workingDir, const std::string& programDir) {
    if (IsSourceTree(workingDir)) return GameFolders{}.images;
    return (InstalledData(programDir) / "images").lexically_normal().string();
}

FolderChoice ChooseGameFolders(const std::string& workingDir, const std::string& programDir, const std::string& dataHome) {
    if (IsSourceTree(workingDir)) return {GameFolders{}, {}};
    const fs::path installed = InstalledData(programDir);
    FolderChoice choice{{ChooseImagesFolder(workingDir, programDir), {}}, {}};
    if (dataHome.empty()) {
        choice.playerFolder = {FileStatus::Missing, {}, 0, {}};
        return choice;
    }
    // An install into the data folder itself (prefix ~/.local) puts its default map where the
    // player's would be: the player's world then lives beside it, where no install writes.
    const bool installedHere = SamePlace(fs::path(dataHome) / "tinybramble", installed);
    const fs::path folder = fs::path(dataHome) / (installedHere ? "tinybramble-player" : "tinybramble") / "map";
    const fs::path userMap = folder / "mapdata.map";
    choice.folders.mapFile = userMap.string();

    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder)) {
        choice.playerFolder = {FileStatus::Unwritable, folder.string(), error ? error.value() : ENOTDIR, {}};
        return choice;
    }
    // The player's map is theirs once it exists, whatever it holds: only a missing one is made.
    if (!fs::exists(fs::symlink_status(userMap, error))) {
        if (fs::copy_file(installed / "map" / "mapdata.map", userMap, fs::copy_options::skip_existing, error))
            fs::permissions(userMap, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
    }
    // A folder the game may read but not write in: every save would fail.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) choice.playerFolder = {FileStatus::Unwritable, folder.string(), errno, {}};
    return choice;
}

}  // namespace platform
