#include "platform/Settings.h"

#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/RegularFile.h"

namespace platform {

namespace {

// The lock is held for the few milliseconds of another copy's write; longer means a program
// that keeps it, and the player's choice is not worth a frozen game.
constexpr int kLockWaitMs = 300;
int writes = 0;
SettingsNotKeptTeller notKeptTeller;
bool toldNotKept = false;  // since the last write that succeeded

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

namespace {

// The write itself; `failed` says why when it fails.
SettingsWrite Write(const SettingsChanges& changes, FileOutcome& failed) {
    const QString path = SettingsFilePath();
    const std::string file = Native(path);
    if (const FileOutcome usable = CheckWritable(file); !usable.ok()) {
        failed = usable;
        failed.file = file;
        return SettingsWrite::NotWritable;
    }
    std::error_code folderError;
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    if (!std::filesystem::create_directories(folder, folderError) && folderError) {
        failed = {FileStatus::Unwritable, folder.string(), folderError.value(), {}};
        return SettingsWrite::NotWritable;
    }
    // The lock QSettings takes, so copies of the game (and of its older versions) write in turn. A
    // lock path QLockFile can never take (a folder, a pipe) would only spend the wait: refused at once.
    const QString lockPath = path + QStringLiteral(".lock");
    failed = {FileStatus::Locked, Native(lockPath), 0, {}};
    if (!UsableSettingsFile(lockPath)) return SettingsWrite::Locked;
    QLockFile lock(lockPath);
    if (!lock.tryLock(kLockWaitMs)) {
        if (lock.error() == QLockFile::PermissionError) failed = {FileStatus::Unwritable, file, EACCES, {}};
        return SettingsWrite::Locked;
    }

    // Read under the lock, so another copy's last write is kept.
    const QSettings current(path, QSettings::IniFormat);
    SettingsChanges changed;
    for (const auto& change : changes)
        if (!SameValue(current.value(change.first), change.second)) changed.push_back(change);
    if (changed.empty()) return SettingsWrite::Unchanged;

    const std::optional<QByteArray> text = ChangedText(current, changed);
    if (!text) {
        failed = {FileStatus::Unwritable, file, errno, {}};
        return SettingsWrite::NotWritable;
    }
    ++writes;
    failed = WriteRegularFile(file, std::string_view(text->constData(), std::size_t(text->size())));
    if (failed.file.empty()) failed.file = file;
    return failed.ok() ? SettingsWrite::Written : SettingsWrite::NotWritable;
}

}  // namespace

SettingsWrite WriteSettings(const SettingsChanges& changes) {
    FileOutcome failed;
    const SettingsWrite written = Write(changes, failed);
    if (written == SettingsWrite::Written) {
        toldNotKept = false;
    } else if ((written == SettingsWrite::NotWritable || written == SettingsWrite::Locked) && !toldNotKept &&
               notKeptTeller) {
        toldNotKept = true;
        notKeptTeller(failed);
    }
    return written;
}

void SetSettingsNotKeptTeller(SettingsNotKeptTeller teller) {
    notKeptTeller = std::move(teller);
    toldNotKept = false;
}

int SettingsFileWrites() { return writes; }

}  // namespace platform
