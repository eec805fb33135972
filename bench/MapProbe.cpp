// Start-up as a person sees it: from starting a program to the first window the X server
// maps (its first MapNotify), for several programs in one interleaved run, so that the
// ratios between them hold even while the machine's load changes. Every program is ended
// as soon as its window is mapped. Prints the median and the ratio to the first program.
//   usage: map_probe RUNS NAME=PROGRAM [ARGS...] NAME=PROGRAM ... (DISPLAY names the server)
// bench/startup_map.sh starts a private Xvfb and runs it for the eleven editors.

#include "InterleavedRuns.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Waits for the next MapNotify on the root window's children; false after 30 seconds.
bool WaitForMap(xcb_connection_t* connection)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
            std::free(event);
            if (mapped)
                return true;
        }
        pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&fd, 1, 100);
    }
    return false;
}

// One start of the program; the milliseconds to its first mapped window, or -1.
double TimeOneStart(xcb_connection_t* connection, const Program& program)
{
    std::vector<char*> argv;
    for (const std::string& a : program.Arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    const bool mapped = WaitForMap(connection);
    const auto end = std::chrono::steady_clock::now();
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // Unmapping and destroying the killed program's windows sends no MapNotify; drain anyway.
    xcb_flush(connection);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
        std::free(event);
    return mapped ? std::chrono::duration<double, std::milli>(end - start).count() : -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: map_probe RUNS NAME=PROGRAM [ARGS...] NAME=PROGRAM ...\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<Program> programs = ProgramsOf(argc, argv, 2, [](const char*) { return true; });
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "map_probe: cannot reach the X server named by DISPLAY\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screens.data->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    // One start of each before the timed runs, so that every program's files are cached.
    for (const Program& program : programs)
        TimeOneStart(connection, program);
    for (int run = 0; run < runs; ++run)
        for (Program& program : programs) {
            const double ms = TimeOneStart(connection, program);
            if (ms < 0) {
                std::fprintf(stderr, "map_probe: %s mapped no window\n", program.Name.c_str());
                return 1;
            }
            program.Milliseconds.push_back(ms);
        }
    PrintMedians(programs, runs);
    xcb_disconnect(connection);
    return 0;
}
