#include "platform/Settings.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include "platform/RegularFile.h"

namespace platform {

namespace {

// QSettings would open whatever stands at the path: a named pipe there would block the game for
// good. Only a regular file (or none yet) is read and written; anything else leaves the defaults.
bool UsableSettingsFile(const QString& path) { return CheckWritable(QFile::encodeName(path).toStdString()).ok(); }

}  // namespace

QString SettingsFilePath() {
    // Looked up at each use: the XDG rules (a relative XDG_CONFIG_HOME is ignored) are Qt's.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/tinybramble/settings.conf";
}

QVariant ReadSetting(const QString& key, const QVariant& otherwise) {
    const QString path = SettingsFilePath();
    if (!UsableSettingsFile(path)) return otherwise;
    const QSettings settings(path, QSettings::IniFormat);
    return settings.value(key, otherwise);
}

void WriteSetting(const QString& key, const QVariant& value) {
    const QString path = SettingsFilePath();
    if (!UsableSettingsFile(path)) return;
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
}

}  // namespace platform
