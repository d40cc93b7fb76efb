#include "platform/GameFolders.h"

#include <filesystem>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {
GameFolders& Current() {
    static GameFolders folders;
    return folders;
}
}  // namespace

void SetGameFolders(GameFolders folders) { Current() = std::move(folders); }

std::string ImagePath(std::string_view fileName) { return Current().images + "/" + std::string(fileName); }

const std::string& MapFilePath() { return Current().mapFile; }

namespace {
bool IsSourceTree(const fs::path& work) {
    std::error_code error;
    return fs::is_directory(work / "images", error) && fs::is_directory(work / "map", error);
}

fs::path InstalledData(const std::string& programDir) { return fs::path(programDir) / ".." / "share" / "tinybramble"; }
}  // namespace

std::string ChooseImagesFolder(const std::string& workingDir, const std::string& programDir) {
    if (IsSourceTree(workingDir)) return GameFolders{}.images;
    return (InstalledData(programDir) / "images").lexically_normal().string();
}

GameFolders ChooseGameFolders(const std::string& workingDir, const std::string& programDir,
                              const std::string& dataHome) {
    std::error_code error;
    if (IsSourceTree(workingDir)) return GameFolders{};

    const fs::path installed = InstalledData(programDir);
    const fs::path userMap = fs::path(dataHome) / "tinybramble" / "map" / "mapdata.map";
    // The player's map is theirs once it exists, whatever it holds: only a missing one is made.
    if (!fs::exists(fs::symlink_status(userMap, error))) {
        fs::create_directories(userMap.parent_path(), error);
        if (fs::copy_file(installed / "map" / "mapdata.map", userMap, fs::copy_options::skip_existing, error))
            fs::permissions(userMap, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
    }
    return GameFolders{ChooseImagesFolder(workingDir, programDir), userMap.string()};
}

}  // namespace platform
