#pragma once
// An X server of one test program's own (Xvfb), so that test programs that show windows can run
// side by side: no window of one covers another's, and no test waits for the others' display.
#include <sys/types.h>

namespace testsupport {

class PrivateDisplay {
public:
    PrivateDisplay() = default;
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;
    ~PrivateDisplay();  // ends the server

    // Starts Xvfb on the first free display number with one screen of `screen` (WxHxDEPTH) and
    // points DISPLAY at it. False, with the reason on stderr, when it cannot.
    bool start(const char* screen);

private:
    pid_t server_ = -1;
};

}  // namespace testsupport
