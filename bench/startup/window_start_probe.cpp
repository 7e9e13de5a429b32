// Starts a program and prints, on one line, how long its first top-level
// window took to be mapped and to be first drawn, in milliseconds from the
// exec; the program's resident memory one second after the map, in KiB; and
// the processor time it has used by then, in milliseconds, which unlike the
// other times does not grow when other processes hold the processor:
//
//   <mapped ms> <drawn ms> <rss KiB> <cpu ms>
//
// Needs an X server without a window manager, such as Xvfb: top-level
// windows are then children of the root window, and a damage record on the
// root sees every drawing into them.
//
// usage: window_start_probe PROGRAM [ARGUMENT...]
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// VmRSS of a process in KiB, or -1 when it cannot be read.
long ResidentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

// Ends the child and returns the processor time, user and system, it used.
double StopChild(pid_t pid) {
    kill(pid, SIGTERM);
    rusage usage{};
    wait4(pid, nullptr, 0, &usage);
    const auto ms = [](const timeval& t) {
        return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "window_start_probe: cannot open the X display %s\n",
                     XDisplayName(nullptr));
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "window_start_probe: the X server lacks the DAMAGE extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    const Damage damage = XDamageCreate(display, root, XDamageReportRawRectangles);
    XSync(display, False);

    // 1. Start the program; the clock starts just before the fork.
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return 2;
    }
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }

    // 2. Wait for the first managed top-level window to be mapped, then for
    //    the first drawing inside it.
    Window window = None;
    XRectangle area{};
    Clock::time_point mapped{};
    Clock::time_point drawn{};
    const Clock::time_point deadline = start + std::chrono::seconds(30);
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (drawn == Clock::time_point{}) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            const Clock::time_point now = Clock::now();
            if (event.type == MapNotify && window == None && !event.xmap.override_redirect &&
                event.xmap.event == root) {
                window = event.xmap.window;
                mapped = now;
                XWindowAttributes attributes;
                XGetWindowAttributes(display, window, &attributes);
                area = {short(attributes.x), short(attributes.y), ushort(attributes.width),
                        ushort(attributes.height)};
            } else if (event.type == damageEvent + XDamageNotify && window != None) {
                const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
                const XRectangle& r = notify.area;
                const bool inside = r.x >= area.x && r.y >= area.y &&
                                    r.x + r.width <= area.x + area.width &&
                                    r.y + r.height <= area.y + area.height;
                if (inside && drawn == Clock::time_point{}) drawn = now;
            }
        }
        if (drawn != Clock::time_point{}) break;
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "window_start_probe: %s ended before drawing a window\n", argv[1]);
            return 1;
        }
        if (Clock::now() > deadline) {
            std::fprintf(stderr, "window_start_probe: no window drawn within 30 s\n");
            StopChild(pid);
            return 1;
        }
        poll(&connection, 1, 5);
    }

    // 3. Resident memory once the program has settled.
    std::this_thread::sleep_until(mapped + std::chrono::seconds(1));
    const long rss = ResidentKib(pid);
    const double cpu = StopChild(pid);
    XDamageDestroy(display, damage);
    XCloseDisplay(display);

    std::printf("%.2f %.2f %ld %.1f\n", MillisecondsBetween(start, mapped),
                MillisecondsBetween(start, drawn), rss, cpu);
    return 0;
}
