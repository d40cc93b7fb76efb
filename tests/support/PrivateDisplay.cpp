#include "tests/support/PrivateDisplay.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

namespace testsupport {

namespace {

// Starts `arguments` as a child that ends with this process, however that ends. -1 when it cannot.
pid_t Spawn(const std::vector<std::string>& arguments) {
    const pid_t child = fork();
    if (child != 0) return child;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    std::perror(("private display: " + arguments[0]).c_str());
    _exit(127);
}

// Whether a compositor accepts connections at `path`. Its socket file is there from the moment
// it binds, before it listens: only a connection that succeeds says it is ready.
bool AcceptsConnections(const std::filesystem::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = path.string();
    if (name.size() >= sizeof(address.sun_path)) return false;
    name.copy(address.sun_path, name.size());
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return false;
    const bool accepted = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(probe);
    return accepted;
}

}  // namespace

bool PrivateDisplay::startX11(int width, int height) {
    int told[2];
    if (pipe(told) != 0) {
        std::perror("private display: pipe");
        return false;
    }
    // -displayfd: the server takes the first free number and writes it there once it listens.
    server_ = Spawn({"Xvfb", "-displayfd", std::to_string(told[1]), "-screen", "0",
                     std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp", "-noreset"});
    close(told[1]);
    std::string number;
    pollfd waiting{told[0], POLLIN, 0};
    char c = 0;
    while (server_ > 0 && poll(&waiting, 1, 20000) == 1 && read(told[0], &c, 1) == 1 && c != '\n') number += c;
    close(told[0]);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
        std::fprintf(stderr, "private display: Xvfb did not start (is it installed?)\n");
        return false;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
}

bool PrivateDisplay::startWayland(int width, int height, int scale) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) {
        char folder[] = "/tmp/bramble-wayland-XXXXXX";  // mkdtemp makes it 0700, as Wayland wants
        if (!mkdtemp(folder)) {
            std::perror("private display: runtime folder");
            return false;
        }
        runtimeFolder_ = folder;
        setenv("XDG_RUNTIME_DIR", folder, 1);
        runtime = std::getenv("XDG_RUNTIME_DIR");
    }
    const std::string socket = "bramble-test-" + std::to_string(getpid());
    server_ = Spawn({"weston", "--backend=headless-backend.so", "--use-pixman", "--socket=" + socket,
                     "--width=" + std::to_string(width), "--height=" + std::to_string(height),
                     "--scale=" + std::to_string(scale), "--idle-time=0", "--log=/dev/null"});
    const auto path = std::filesystem::path(runtime) / socket;
    for (int i = 0; i < 2000 && server_ > 0; ++i) {
        if (AcceptsConnections(path)) {
            setenv("WAYLAND_DISPLAY", socket.c_str(), 1);
            setenv("QT_QPA_PLATFORM", "wayland", 1);
            // A headless Weston has no seat, and Qt 6.4's Wayland text input then crashes on a key
            // sent to a line edit (it asks the missing seat for its text input). Tests type no
            // text through an input method.
            setenv("QT_IM_MODULE", "compose", 1);
            unsetenv("DISPLAY");
            return true;
        }
        if (waitpid(server_, nullptr, WNOHANG) == server_) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::fprintf(stderr, "private display: Weston did not start (are weston and qt6-wayland installed?)\n");
    return false;
}

PrivateDisplay::~PrivateDisplay() {
    if (server_ > 0) {
        kill(server_, SIGTERM);
        while (waitpid(server_, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    removeRuntimeFolder();
}

void PrivateDisplay::removeRuntimeFolder() {
    if (!runtimeFolder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(runtimeFolder_, ignored);
        runtimeFolder_.clear();
    }
}

}  // namespace testsupport
