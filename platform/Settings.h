#pragma once
// What the player chooses (the language, the window's scale, the last login) is kept between
// starts in one settings file in the user's configuration folder:
// $XDG_CONFIG_HOME/tinybramble/settings.conf (usually ~/.config/...). Tests point XDG_CONFIG_HOME
// at a folder of their own.
#include <QString>
#include <QVariant>

namespace platform {

QString SettingsFilePath();

// The value kept under key, or `otherwise` when there is none (or the file cannot be read, or
// something other than a regular file stands at its path).
QVariant ReadSetting(const QString& key, const QVariant& otherwise = {});
// Keeps value under key at once; a settings file that cannot be written is left alone, as the
// choice then only lasts this run.
void WriteSetting(const QString& key, const QVariant& value);

}  // namespace platform
