#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>

#include "platform/RegularFile.h"

namespace platform {

namespace {

// The lock is held for the few milliseconds of another copy's write; longer means a program
// that keeps it, and the player's choice is not worth a frozen game.
constexpr int kLockWaitMs = 300;
int writes = 0;

std::string Native(const QString& path) { return QFile::encodeName(path).toStdString(); }

// QSettings would open whatever stands at the path: a named pipe there would block the game for
// good. Only a regular file (or none yet) is read and written; anything else leaves the defaults.
bool UsableSettingsFile(const QString& path) { return CheckWritable(Native(path)).ok(); }

// As the settings file keeps a value: lists as lists, anything else as its text.
bool SameValue(const QVariant& kept, const QVariant& wanted) {
    if (kept.isValid() != wanted.isValid()) return false;
    if (!wanted.isValid()) return true;
    if (wanted.userType() == QMetaType::QStringList) return kept.toStringList() == wanted.toStringList();
    return kept.userType() != QMetaType::QStringList && kept.toString() == wanted.toString();
}

// The settings' text with the changes made: QSettings writes it into a private folder, where no
// lock of anybody else's is in its way.
std::optional<QByteArray> ChangedText(const QSettings& current, const SettingsChanges& changes) {
    QTemporaryDir staging;
    if (!staging.isValid()) return std::nullopt;
    const QString stagedPath = staging.filePath(QStringLiteral("settings.conf"));
    {
        QSettings staged(stagedPath, QSettings::IniFormat);
        for (const QString& key : current.allKeys()) staged.setValue(key, current.value(key));
        for (const auto& [key, value] : changes) {
            if (value.isValid())
                staged.setValue(key, value);
            else
                staged.remove(key);
        }
        staged.sync();
        if (staged.status() != QSettings::NoError) return std::nullopt;
    }
    QFile staged(stagedPath);
    if (!staged.exists()) return QByteArray();  // every key removed
    if (!staged.open(QIODevice::ReadOnly)) return std::nullopt;
    return staged.readAll();
}

}  // namespace

QString SettingsFilePath() {
    // Looked up at each use: the XDG rules (a relative XDG_CONFIG_HOME is ignored) are Qt's.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/tinybramble/settings.conf";
}

QVariant ReadSetting(const QString& key, const QVariant& otherwise) {
    const QString path = SettingsFilePath();
    if (!UsableSettingsFile(path)) return otherwise;
    const QSettings settings(path, QSettings::IniFormat);  // reading takes no lock
    return settings.value(key, otherwise);
}

SettingsWrite WriteSettings(const SettingsChanges& changes) {
    const QString path = SettingsFilePath();
    if (!UsableSettingsFile(path) || !QDir().mkpath(QFileInfo(path).absolutePath())) return SettingsWrite::NotWritable;
    // The lock QSettings takes, so copies of the game (and of its older versions) write in turn. A
    // lock path QLockFile can never take (a folder, a pipe) would only spend the wait: refused at once.
    const QString lockPath = path + QStringLiteral(".lock");
    if (!UsableSettingsFile(lockPath)) return SettingsWrite::Locked;
    QLockFile lock(lockPath);
    if (!lock.tryLock(kLockWaitMs)) return SettingsWrite::Locked;

    // Read under the lock, so another copy's last write is kept.
    const QSettings current(path, QSettings::IniFormat);
    SettingsChanges changed;
    for (const auto& change : changes)
        if (!SameValue(current.value(change.first), change.second)) changed.push_back(change);
    if (changed.empty()) return SettingsWrite::Unchanged;

    const std::optional<QByteArray> text = ChangedText(current, changed);
    if (!text) return SettingsWrite::NotWritable;
    ++writes;
    const FileOutcome written = WriteRegularFile(Native(path), std::string_view(text->constData(), std::size_t(text->size())));
    return written.ok() ? SettingsWrite::Written : SettingsWrite::NotWritable;
}

int SettingsFileWrites() { return writes; }

}  // namespace platform
