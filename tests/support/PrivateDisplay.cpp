#include "tests/support/PrivateDisplay.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace testsupport {

bool PrivateDisplay::start(const char* screen) {
    int told[2];
    if (pipe(told) != 0) {
        std::perror("private display: pipe");
        return false;
    }
    server_ = fork();
    if (server_ < 0) {
        std::perror("private display: fork");
        return false;
    }
    if (server_ == 0) {
        // The server ends with the test program, however that ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(told[0]);
        const std::string fd = std::to_string(told[1]);
        // -displayfd: the server takes the first free number and writes it there once it listens.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp", "-noreset",
               static_cast<char*>(nullptr));
        std::perror("private display: Xvfb");
        _exit(127);
    }
    close(told[1]);
    std::string number;
    pollfd waiting{told[0], POLLIN, 0};
    char c = 0;
    while (poll(&waiting, 1, 20000) == 1 && read(told[0], &c, 1) == 1 && c != '\n') number += c;
    close(told[0]);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
        std::fprintf(stderr, "private display: Xvfb did not start (is it installed?)\n");
        return false;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
}

PrivateDisplay::~PrivateDisplay() {
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    while (waitpid(server_, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace testsupport
