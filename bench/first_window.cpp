// bench_first_window PROGRAM [ARGUMENTS...]: starts a program on the X display and prints
// "first_window_ms N", the milliseconds from its start until its first window is mapped (the
// moment a player sees it), then ends it. Runs the real game with its own start-up, the display
// check included, as a desktop starts it; any program can stand beside it.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "bench_first_window: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // Maps of top-level windows (or of a window manager's frames around them) are told to the root.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));  // the mask is in force

    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    double shown = -1;
    pollfd events{xcb_get_file_descriptor(x), POLLIN, 0};
    while (shown < 0 && std::chrono::steady_clock::now() - started < std::chrono::seconds(30)) {
        if (waitpid(child, nullptr, WNOHANG) == child) break;  // it ended without a window
        poll(&events, 1, 100);
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY && shown < 0)
                shown = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
            free(event);
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(x);
    if (shown < 0) {
        std::fprintf(stderr, "bench_first_window: %s showed no window\n", argv[1]);
        return 1;
    }
    std::printf("first_window_ms %.2f\n", shown);
    return 0;
}
