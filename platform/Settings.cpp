#include "platform/Settings.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <cerrno>
#include <sys/stat.h>

namespace platform {

namespace {

// QSettings would open whatever stands at the path: a named pipe there would block the game for
// good. Only a regular file (or none yet) is read and written; anything else leaves the defaults.
bool UsableSettingsFile(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return errno == ENOENT;
    return S_ISREG(status.st_mode);
}

}  // namespace

QString SettingsFilePath() {
    // Looked up at each use: the XDG rules (a relative XDG_CONFIG_HOME is ignored) are Qt's.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/tinybramble/settings.conf";
}

QVariant ReadSetting(const QString& key, const QVariant& otherwise) {
    if (!UsableSettingsFile(SettingsFilePath())) return otherwise;
    const QSettings settings(SettingsFilePath(), QSettings::IniFormat);
    return settings.value(key, otherwise);
}

void WriteSetting(const QString& key, const QVariant& value) {
    if (!UsableSettingsFile(SettingsFilePath())) return;
    QSettings settings(SettingsFilePath(), QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
}

}  // namespace platform
