#include "platform/Settings.h"

#include <QSettings>
#include <QStandardPaths>

namespace platform {

QString SettingsFilePath() {
    // Looked up at each use: the XDG rules (a relative XDG_CONFIG_HOME is ignored) are Qt's.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/tinybramble/settings.conf";
}

QVariant ReadSetting(const QString& key, const QVariant& otherwise) {
    const QSettings settings(SettingsFilePath(), QSettings::IniFormat);
    return settings.value(key, otherwise);
}

void WriteSetting(const QString& key, const QVariant& value) {
    QSettings settings(SettingsFilePath(), QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
}

}  // namespace platform
