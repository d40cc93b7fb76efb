#pragma once
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <vector>


namespace testsupport {

// Runs a test in a fresh temporary working directory (with empty images/ and map/),
// and returns to the old one afterwards. The real folders are never touched.
class TempWorkDir {
public:
    TempWorkDir();
    ~TempWorkDir();
    std::filesystem::path path() const { return path_; }
    // Copies the project's committed images/ into this directory.
    void copyProjectImages() const;

private:
    QTemporaryDir dir_;
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// Points XDG_CONFIG_HOME at a fresh temporary folder while it lives, so the settings the game
// remembers start empty and never reach the user's own; the folder before is back afterwards.
class TempConfigDir {
public:
    TempConfigDir();
    ~TempConfigDir();
    TempConfigDir(const TempConfigDir&) = delete;
    TempConfigDir& operator=(const TempConfigDir&) = delete;
    std::filesystem::path path() const { return dir_.path().toStdString(); }

private:
    QTemporaryDir dir_;
    std::string previous_;
    bool hadPrevious_ = false;
};

// Ends the whole test program with a message if it is still inside the scope after `seconds`: a
// call that blocks forever fails instead of hanging the suite.
class Deadline {
public:
    explicit Deadline(unsigned seconds);
    ~Deadline();
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
};

// Makes a named pipe at path (no writer ever opens it).
void MakeFifo(const std::filesystem::path& path);
// Makes a Unix socket's file at path (nothing listens on it).
void MakeSocket(const std::filesystem::path& path);

// What stands at a path, without following a link: its kind, a link's target, a file's bytes.
// Two states compare equal when nothing there has changed.
struct PathState {
    std::string kind;  // "missing", "file", "link", "folder", "fifo", "socket", "device"
    std::string target;
    std::string bytes;
    bool operator==(const PathState&) const = default;
};
PathState StateOf(const std::filesystem::path& path);
std::ostream& operator<<(std::ostream& out, const PathState& state);

std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

std::filesystem::path ProjectSourceDir();

// A folder on a full disk while it lives: as root a small tmpfs mounted on it and filled; else the
// process's file-size limit set so low that no file larger than a few bytes can be written
// (SIGXFSZ is ignored meanwhile). makeRoom() gives room again.
class FullDisk {
public:
    explicit FullDisk(const std::filesystem::path& folder);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    void makeRoom();
    bool mounted() const { return mounted_; }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
    bool limited_ = false;
};

// Runs `command` (a program and its arguments, no shell) as the user nobody, through setpriv:
// another user acting on the game's files. Returns its exit status; -1 when it cannot run.
// Needs root: IsRoot() says whether it can.
int RunAsNobody(const std::vector<std::string>& command);
bool IsRoot();

}  // namespace testsupport
