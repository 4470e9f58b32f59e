// Starts the game and the bare window many times on the current X display and
// compares their start-up time, peak memory and CPU use while idle.
//
// startup_bench GAME BARE [RUNS]
//
// Start-up is the time from fork until the X server maps the program's first
// top-level window (a MapNotify on the root window; run it on a display with
// no window manager, such as a fresh Xvfb). Peak memory is the child's
// ru_maxrss after it has shown its window and drawn it for half a second.
// Idle is measured once per program, after the game has been clicked on to
// its board: CPU time and voluntary wake-ups of all its threads over ten
// seconds in which nothing touches it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Where "Pelaamaan" stands on the screen: the start screen's client area at
// (291, 167) pixels and the button's centre inside it at (148, 136).
constexpr int PlayButtonX = 291 + 148;
constexpr int PlayButtonY = 167 + 136;

constexpr auto SettleTime = 500ms;
constexpr auto IdleTime = 10s;

// A connection that hears every top-level window being mapped.
class MapWatcher {
public:
    MapWatcher() {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_)) {
            std::fprintf(stderr, "startup_bench: cannot open the X display\n");
            std::exit(2);
        }
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~MapWatcher() { xcb_disconnect(connection_); }
    MapWatcher(const MapWatcher&) = delete;
    MapWatcher& operator=(const MapWatcher&) = delete;

    // Throws away what was heard so far.
    void drain() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
            std::free(event);
    }

    // Waits for the next top-level window to be mapped; false on time-out.
    bool waitForMap(std::chrono::milliseconds timeout) {
        const auto deadline = Clock::now() + timeout;
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                std::free(event);
                if (mapped)
                    return true;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left <= 0ms)
                return false;
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left.count()));
        }
    }

private:
    xcb_connection_t* connection_ = nullptr;
};

struct Run {
    double mapMs = 0;
    long peakKiB = 0;
};

struct Idle {
    double cpuMs = 0;
    long wakeUps = 0;
};

pid_t start(const std::string& program) {
    const pid_t pid = fork();
    if (pid == 0) {
        // The programs' own start-up chatter would only clutter the table.
        if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0)
            dup2(quiet, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

long stopAndPeakKiB(pid_t pid) {
    kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return usage.ru_maxrss;
}

// CPU time (ns) and voluntary context switches of every thread of a process.
Idle sample(pid_t pid) {
    Idle total;
    const std::string taskDir = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(taskDir.c_str());
    if (dir == nullptr)
        return total;
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string thread = taskDir + "/" + entry->d_name;
        std::ifstream schedstat(thread + "/schedstat");
        double ns = 0;
        schedstat >> ns;
        total.cpuMs += ns / 1e6;
        std::ifstream status(thread + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                total.wakeUps += std::stol(line.substr(line.find(':') + 1));
    }
    closedir(dir);
    return total;
}

Run measureStart(MapWatcher& watcher, const std::string& program) {
    watcher.drain();
    const auto begin = Clock::now();
    const pid_t pid = start(program);
    if (!watcher.waitForMap(20s)) {
        std::fprintf(stderr, "startup_bench: %s mapped no window\n", program.c_str());
        stopAndPeakKiB(pid);
        std::exit(1);
    }
    Run run;
    run.mapMs = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    std::this_thread::sleep_for(SettleTime);
    run.peakKiB = stopAndPeakKiB(pid);
    return run;
}

// Shows the program, for the game clicks "Pelaamaan" and waits for the board,
// then measures ten untouched seconds.
Idle measureIdle(MapWatcher& watcher, const std::string& program, bool clickToBoard) {
    watcher.drain();
    const pid_t pid = start(program);
    watcher.waitForMap(20s);
    std::this_thread::sleep_for(SettleTime);
    if (clickToBoard) {
        const std::string click = "xdotool mousemove " + std::to_string(PlayButtonX) + " " +
                                  std::to_string(PlayButtonY) + " click 1";
        if (std::system(click.c_str()) != 0 || !watcher.waitForMap(20s))
            std::fprintf(stderr, "startup_bench: the board did not appear\n");
        std::this_thread::sleep_for(1s);
    }
    const Idle before = sample(pid);
    std::this_thread::sleep_for(IdleTime);
    const Idle after = sample(pid);
    stopAndPeakKiB(pid);
    return {after.cpuMs - before.cpuMs, after.wakeUps - before.wakeUps};
}

template <class T> double median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? double(values[n / 2]) : (double(values[n / 2 - 1]) + double(values[n / 2])) / 2;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_bench GAME BARE [RUNS]\n");
        return 2;
    }
    const std::string game = argv[1];
    const std::string bare = argv[2];
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 20;

    MapWatcher watcher;
    // One unmeasured start of each warms the page cache and the font cache.
    measureStart(watcher, game);
    measureStart(watcher, bare);

    std::vector<double> gameMs, bareMs;
    std::vector<long> gameKiB, bareKiB;
    for (int i = 0; i < runs; ++i) {
        const Run g = measureStart(watcher, game);
        const Run b = measureStart(watcher, bare);
        gameMs.push_back(g.mapMs);
        gameKiB.push_back(g.peakKiB);
        bareMs.push_back(b.mapMs);
        bareKiB.push_back(b.peakKiB);
    }
    const Idle gameIdle = measureIdle(watcher, game, true);
    const Idle bareIdle = measureIdle(watcher, bare, false);

    const double gMs = median(gameMs), bMs = median(bareMs);
    const double gMiB = median(gameKiB) / 1024, bMiB = median(bareKiB) / 1024;
    std::printf("Medians of %d starts each, interleaved.\n\n", runs);
    std::printf("| Measure | Game | Bare window | Ratio |\n|---|---|---|---|\n");
    std::printf("| Start to first window mapped | %.1f ms | %.1f ms | %.2f |\n", gMs, bMs,
                gMs / bMs);
    std::printf("| Peak resident memory | %.1f MiB | %.1f MiB | %.2f |\n", gMiB, bMiB, gMiB / bMiB);
    std::printf("| CPU over 10 s idle (game on the board) | %.2f ms | %.2f ms | |\n",
                gameIdle.cpuMs, bareIdle.cpuMs);
    std::printf("| Wake-ups over 10 s idle | %ld | %ld | |\n", gameIdle.wakeUps, bareIdle.wakeUps);
    return 0;
}
