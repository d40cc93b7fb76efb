#pragma once
// Where the game's files are: its pictures, and the map the player plays and edits.
#include <string>
#include <string_view>

namespace platform {

struct GameFolders {
    std::string images = "images";            // the sprite sheets and the windows' pictures
    std::string mapFile = "map/mapdata.map";  // the player's map
};

// The folders in use; until then, images/ and map/ of the working directory.
void SetGameFolders(GameFolders folders);

// A picture's path: the images folder and the file name.
std::string ImagePath(std::string_view fileName);
const std::string& MapFilePath();

// The folders for a game started from workingDir whose program lies in programDir. A working
// directory that holds images/ and map/ (the source tree) is used as it is. Otherwise the pictures
// come from the installed data beside the program (programDir/../share/tinybramble) and the map is
// the player's own in dataHome/tinybramble/map (dataHome: the user's data folder, such as
// ~/.local/share), copied there from the installed default map the first time and never
// overwritten afterwards.
GameFolders ChooseGameFolders(const std::string& workingDir, const std::string& programDir,
                              const std::string& dataHome);

// Where the pictures are, chosen as ChooseGameFolders chooses them.
std::string ChooseImagesFolder(const std::string& workingDir, const std::string& programDir);

}  // namespace platform
