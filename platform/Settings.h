#pragma once
// What the player chooses (the language, the window's scale, the last login) is kept between
// starts in one settings file in the user's configuration folder:
// $XDG_CONFIG_HOME/tinybramble/settings.conf (usually ~/.config/...). Tests point XDG_CONFIG_HOME
// at a folder of their own.
#include <QString>
#include <QVariant>

#include <functional>
#include <utility>
#include <vector>

#include "platform/RegularFile.h"

namespace platform {

QString SettingsFilePath();

// The value kept under key, or `otherwise` when there is none (or the file cannot be read, or
// something other than a regular file stands at its path).
QVariant ReadSetting(const QString& key, const QVariant& otherwise = {});

// Keys and the values they take; an invalid QVariant removes the key.
using SettingsChanges = std::vector<std::pair<QString, QVariant>>;

enum class SettingsWrite {
    Written,      // the file holds the changes
    Unchanged,    // the file held them already: nothing was written
    NotWritable,  // something other than a regular file stands at the path, or the write failed
    Locked,       // another program holds the file's lock, or something else stands at its path
};

// Keeps the changes in one write of the whole file, replacing it atomically. Only the keys named
// are written: what another copy of the game kept meanwhile stays. The lock the file shares with
// Qt's own settings is waited for briefly, never for good, so a lock held elsewhere (or a folder
// at its path) costs this one choice, which then lasts only this run.
SettingsWrite WriteSettings(const SettingsChanges& changes);
inline SettingsWrite WriteSetting(const QString& key, const QVariant& value) { return WriteSettings({{key, value}}); }

// Told why a write failed (the file, and the reason: another program's lock, a folder another user
// may change, a full disk), the first time one fails and again only after a write has succeeded
// since: the player hears once that the choices last only this run. The game sets the teller; none
// is told while there is none.
using SettingsNotKeptTeller = std::function<void(const FileOutcome&)>;
void SetSettingsNotKeptTeller(SettingsNotKeptTeller teller);

// How many times this process wrote the settings file: one change the player makes is one write.
int SettingsFileWrites();

}  // namespace platform
