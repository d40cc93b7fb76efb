#pragma once
// The windows' words for what the game reports: every outcome becomes a text here, once.
#include <QString>

#include "game/Nickname.h"
#include "game/MapRecovery.h"
#include "game/ProgressFile.h"
#include "platform/RegularFile.h"

namespace words {

// Why a nickname cannot log in; empty when it can.
QString NicknameRefusal(const platform::Outcome<game::NicknameCheck>& check);

// A sprite sheet that cannot be loaded: the game cannot start.
QString SheetFailure(const platform::FileOutcome& sheet);

// The folder for the player's world, when it cannot be used.
QString PlayerFolderProblem(const platform::FileOutcome& folder);

// The map file at start-up, when something is there that cannot be read; empty otherwise.
QString MapReadProblem(const platform::FileOutcome& read);

// The question before a save replaces a map file that could not be read at start-up, and its answers.
QString OverwriteUnreadMapQuestion(const std::string& mapPath);
QString OverwriteAnswer();
QString CancelAnswer();

// The map file changed on disk: read again without a word of loss, or the question when the map
// has unsaved edits, and its answers; the question before a save replaces such a change.
QString MapReloaded(const std::string& mapPath);
QString ReloadOverEditsQuestion(const std::string& mapPath);
QString ReloadAnswer();
QString KeepEditsAnswer();
QString ReplaceOutsideChangeQuestion(const std::string& mapPath);

// What a save did (one that failed names its file and the system's reason beneath the words that
// it failed); a save that did not happen.
QString SaveReport(const platform::FileOutcome& saved);
QString MapNotSaved();

// The question when leaving with unsaved edits, and its answers.
QString LeaveWithEditsQuestion();
QString SaveAnswer();
QString DiscardAnswer();

// A kept progress the game cannot take (set aside, or left for a newer game), why, and that the
// player starts afresh; none when it was taken or there was none.
QString ProgressLoadProblem(const game::ProgressLoad& load, const std::string& path);
// Another copy of the game keeps this player's progress on this world: this one does not.
QString ProgressHeldElsewhere(const std::string& path);
// The question before a kept nickname's game is started anew, and its answer.
QString StartAfreshQuestion();
QString StartAfreshAnswer();
// A progress write that failed, once.
QString ProgressNotSaved(const platform::FileOutcome& saved);
// The progress cannot be kept at all this run (its lock or its folder refused it).
QString ProgressNotKeptHere(const platform::FileOutcome& refused);

// Painting kept from a game that ended without saving it: the question at the next start (saying
// when the map file changed since), its answers, and the question before it is thrown away.
QString KeptPaintingQuestion(std::size_t cells, const std::string& recoveryPath, bool mapChangedSince);
QString BringBackAnswer();
QString ThrowAwayAnswer();
QString ThrowAwayPaintingQuestion();
QString KeepItAnswer();
// A kept painting that cannot be read: set aside (or, when it could not be, nothing kept this run),
// and nothing brought back.
QString KeptPaintingBroken(const std::string& recoveryPath, const platform::KeptLoad& load);
// Another copy of the game keeps this map's painting: this one keeps none.
QString PaintingHeldElsewhere(const std::string& recoveryPath);
// Unsaved painting cannot be kept beside the map, once.
QString PaintingNotKept(const platform::FileOutcome& written);
// The editor's stamps file cannot be read: set aside (or left as it is), the stamps start empty.
QString StampsBroken(const std::string& stampsPath, const platform::KeptLoad& load);
// The stamps cannot be kept (another copy keeps them, or a write failed), once.
QString StampsNotKept(const platform::FileOutcome& outcome);
// The settings (the last login, the scale, the language, the keys) cannot be kept: they last this
// run. Once, until a write succeeds again.
QString SettingsNotKept(const platform::FileOutcome& outcome);
// A kept painting, saved or thrown away since, cannot be removed: the next start offers it again.
QString KeptPaintingNotRemoved(const platform::FileOutcome& removed);

}  // namespace words
