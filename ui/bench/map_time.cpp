// SPDX-License-Identifier: MIT
// Starts a program and measures, from just before it is started, the time
// until its first window is mapped on the X server, then its peak resident
// memory once it has been idle for a second. Prints "<ms> <KiB>"; with
// --time-only, "<ms>" as soon as the window is mapped. Under a window
// manager the window mapped is the manager's frame around the program's
// window, which it maps once it has framed and placed it: when the window
// appears. Windows that bypass the window manager (menus, tool tips) do
// not count.
// Usage: map_time [--time-only] PROGRAM
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long peakResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Waits until a window is mapped on the X server: null then, else what went
// wrong. Polls the connection so that a program that dies or never shows a
// window is noticed.
const char *waitForMap(xcb_connection_t *connection, pid_t child)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    pollfd x{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (std::chrono::steady_clock::now() < deadline) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
            if ((event->response_type & ~0x80) == XCB_MAP_NOTIFY
                && !reinterpret_cast<const xcb_map_notify_event_t *>(event)->override_redirect)
                return nullptr;
        }
        if (xcb_connection_has_error(connection))
            return "lost the X server";
        if (waitpid(child, nullptr, WNOHANG) == child)
            return "exited before its window was mapped";
        poll(&x, 1, 10);
    }
    return "no window mapped in 30 s";
}

} // namespace

int main(int argc, char **argv)
{
    const bool timeOnly = argc == 3 && std::string(argv[1]) == "--time-only";
    if (argc != 2 && !timeOnly) {
        std::fprintf(stderr, "usage: %s [--time-only] PROGRAM\n", argv[0]);
        return 2;
    }
    const char *program = argv[argc - 1];
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X server\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    const char *failure = waitForMap(connection, child);
    const double mapped = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!failure && !timeOnly)
        std::this_thread::sleep_for(std::chrono::seconds(1));
    const long peak = peakResidentKiB(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(connection);
    if (failure) {
        std::fprintf(stderr, "%s: %s\n", program, failure);
        return 1;
    }
    if (timeOnly)
        std::printf("%.2f\n", mapped);
    else
        std::printf("%.2f %ld\n", mapped, peak);
    return 0;
}
