#pragma once
// Where the game's files are: its pictures, and the map the player plays and edits.
#include <string>
#include <string_view>

#include "platform/RegularFile.h"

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

// The user's data folder as the XDG rules have it: xdgDataHome when it is an absolute path (a
// relative one is ignored), else home/.local/share; empty without either. Null means not set.
std::string UserDataHome(const char* xdgDataHome, const char* home);

struct FolderChoice {
    GameFolders folders;
    // Done, or why the folder that holds the player's world cannot be used (the game then plays a
    // blank world it cannot save): Missing with no folder when there is no data folder at all,
    // else the folder and the system's reason.
    FileOutcome playerFolder;
};

// The folders for a game started from workingDir whose program lies in programDir. A working
// directory that holds images/ and map/ (the source tree) is used as it is. Otherwise the pictures
// come from the installed data beside the program (programDir/../share/tinybramble) and the map is
// the player's own: dataHome/tinybramble/map/mapdata.map, or dataHome/tinybramble-player/map/
// mapdata.map when the first would be the installed default map itself (a game installed into the
// user's own ~/.local). It is copied from the installed default map the first time and never
// overwritten afterwards.
FolderChoice ChooseGameFolders(const std::string& workingDir, const std::string& programDir, const std::string& dataHome);

// The working directory and the running program's folder as the system names them: bytes, not
// necessarily UTF-8 (Qt's own paths would turn a Latin-1 name into another).
std::string WorkingFolder();
std::string ProgramFolder();

// Where the pictures are, chosen as ChooseGameFolders chooses them.
std::string ChooseImagesFolder(const std::string& workingDir, const std::string& programDir);

}  // namespace platform
