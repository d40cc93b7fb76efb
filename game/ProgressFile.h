#pragma once
// Where a player's progress on a world is kept and how it is read and written: beside the map
// file, in a folder of its own, one file per nickname. Written whole or not at all; a file that
// cannot be taken is set aside under a name of its own, never deleted or written over.
#include <optional>
#include <string>
#include <string_view>

#include "game/Progress.h"
#include "platform/KeptFile.h"
#include "platform/RegularFile.h"

namespace game {

// The progress file of `nickname` (UTF-8) on the world kept at `mapPath`: progress/ beside the
// map, the nickname's bytes spelt in hexadecimal (any nickname makes a plain file name of its
// own). A nickname Big5 holds is spelt in its Big5 bytes, as earlier runs kept it; any other in
// its UTF-8 bytes after a "u", which no Big5 spelling starts with.
std::string ProgressPathFor(const std::string& mapPath, std::string_view nickname);

// What was kept of a player: as every kept file's load (KeptLoad: Nothing, a new game; Taken,
// `progress` is the player's; SetAside or CannotSetAside, kept but not progress this game can
// take, a new game; LeftAsIs, kept by a newer game, left as it is and not written this run).
struct ProgressLoad : platform::KeptLoad {
    Progress progress;
    ProgressProblem problem = ProgressProblem::None;
};

// Reads the progress kept at `path`, bounded as every file of the game is: at most
// kMaxProgressBytes are read, a named pipe or a folder is never opened as a file.
ProgressLoad LoadProgress(const std::string& path);
// What is kept at `path` when a login would continue it; only read, nothing set aside (the login
// dialog shows a kept nickname's character as it is typed).
std::optional<Progress> PeekProgress(const std::string& path);

// Writes `progress` at `path` (its folder made if need be), replacing the old file whole; a
// process killed meanwhile leaves the old file or the new one. Not waited for on the disk: it is
// kept every half minute while playing.
platform::FileOutcome SaveProgress(const std::string& path, const Progress& progress);

}  // namespace game
