/*
 * Gives tests a disposable world to run in: a temporary working directory, a private config
 * directory, a time limit, odd kinds of file and a disk that is full. The types change state of
 * the whole process (working directory, environment, alarm, file size limit) in their constructors
 * and undo most of it in their destructors, so they belong in a test's scope, one of a kind at a
 * time. Helpers that make or read files throw when they fail, which ends the test at the cause.
 */
#include "tests/support/TestSupport.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace testsupport {

// The old working directory is recorded before the move, and relative paths such as "map/a" then
// land in the new folder.
TempWorkDir::TempWorkDir() : path_(dir_.path().toStdString()), previous_(fs::current_path()) {
    if (!dir_.isValid()) throw std::runtime_error("cannot create a temporary directory");
    fs::create_directory(path_ / "images");
    fs::create_directory(path_ / "map");
    fs::current_path(path_);
}

TempWorkDir::~TempWorkDir() {
    fs::current_path(previous_);
    // By bytes: Qt's own removal gives up on a name that is not text in the locale's encoding.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void TempWorkDir::copyProjectImages() const {
    for (const auto& entry : fs::directory_iterator(ProjectSourceDir() / "images"))
        if (entry.is_regular_file())
            fs::copy_file(entry.path(), path_ / "images" / entry.path().filename(), fs::copy_options::overwrite_existing);
}

TempConfigDir::TempConfigDir() {
    // The value is copied, since the setenv below may invalidate getenv's pointer. The flag tells
    // a variable set to nothing from one not set, which the destructor must unset.
    if (const char* before = std::getenv("XDG_CONFIG_HOME")) {
        previous_ = before;
        hadPrevious_ = true;
    }
    setenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit().constData(), 1);
}

TempConfigDir::~TempConfigDir() {
    if (hadPrevious_)
        setenv("XDG_CONFIG_HOME", previous_.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

namespace {
// Runs inside a signal handler, so it keeps to write and _exit, which are async-signal-safe;
// streams or exit could deadlock on a lock the blocked call holds.
void DeadlinePassed(int) {
    static const char message[] = "\nDeadline passed: a call blocked; the test program ends here.\n";
    [[maybe_unused]] const auto written = ::write(2, message, sizeof message - 1);
    ::_exit(3);
}
}  // namespace

// A process has one alarm: a second Deadline replaces the first one's time, and the end of either
// cancels it.
Deadline::Deadline(unsigned seconds) {
    std::signal(SIGALRM, &DeadlinePassed);
    ::alarm(seconds);
}

Deadline::~Deadline() { ::alarm(0); }

void MakeFifo(const fs::path& path) {
    if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("cannot make a named pipe at " + path.string());
}

void MakeSocket(const fs::path& path) {
    // bind makes the file, and it outlives the descriptor: after the close a socket remains that
    // nobody listens on.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) ::close(fd);
    if (!bound) throw std::runtime_error("cannot make a socket at " + path.string());
}

PathState StateOf(const fs::path& path) {
    std::error_code error;
    // Looks at the path without following it: a link to /dev/null gives "link" with that target,
    // not "device".
    const fs::file_status status = fs::symlink_status(path, error);
    switch (status.type()) {
        case fs::file_type::not_found: return {"missing", {}, {}};
        case fs::file_type::symlink: return {"link", fs::read_symlink(path).string(), {}};
        case fs::file_type::regular: return {"file", {}, ReadFileBytes(path)};
        case fs::file_type::directory: return {"folder", {}, {}};
        case fs::file_type::fifo: return {"fifo", {}, {}};
        case fs::file_type::socket: return {"socket", {}, {}};
        default: return {"device", {}, {}};
    }
}

std::ostream& operator<<(std::ostream& out, const PathState& state) {
    return out << state.kind << (state.target.empty() ? "" : " -> " + state.target) << " (" << state.bytes.size()
               << " bytes)";
}

std::string ReadFileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFileBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

fs::path ProjectSourceDir() { return fs::path(BRAMBLE_SOURCE_DIR); }

FullDisk::FullDisk(const fs::path& folder) : folder_(folder) {
    fs::create_directories(folder_);
    if (::geteuid() == 0 && ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=64k,mode=0755") == 0) {
        mounted_ = true;
        // Filled to the last block: every new file's first block fails.
        const int fd = ::open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const std::string block(4096, 'x');
        // Whole blocks first, then single bytes, until a write fails.
        while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
        }
        while (fd >= 0 && ::write(fd, block.data(), 1) > 0) {
        }
        if (fd >= 0) ::close(fd);
        return;
    }
    // Without this, a write past the limit would kill the process; ignored, it fails with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops, so makeRoom can raise it again. A 10-byte write to a new file
    // stores 8, and the next one fails.
    limit.rlim_cur = 8;
    limited_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// May be called early by a test and again by the destructor; mounted_ stays set because the
// unmount is still due.
void FullDisk::makeRoom() {
    if (mounted_) {
        ::unlink((folder_ / "filler").c_str());
        return;
    }
    if (!limited_) return;
    struct rlimit limit {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    limited_ = false;
}

FullDisk::~FullDisk() {
    makeRoom();
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

bool IsRoot() { return ::geteuid() == 0; }

int RunAsNobody(const std::vector<std::string>& command) {
    if (!IsRoot()) return -1;
    std::vector<std::string> all{"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"};
    all.insert(all.end(), command.begin(), command.end());
    std::vector<char*> argv;
    // Pointers into the strings are taken only once the list is complete, as growing it could move
    // them.
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawnp(&child, "setpriv", nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -1;
    // A command killed by a signal gives -1, like one that never started.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testsupport
