// Times the main program's start-up against three reference windows: a
// bare window of the same size, that window with one Chinese label (the
// floor for any window that shows Chinese text), and the toolkit controls
// the main window is made of, alone (the floor for this window). Each start
// is a fresh process, timed from just before it is spawned (exec and
// linking included) to its first finished paint, as its start-up build
// reports it; the four take turns, so that a machine busy with other work
// slows them alike, and each ratio is taken round by round. Runs on X when
// an X server is available (DISPLAY set), offscreen otherwise. Also prints
// each program's peak resident memory, which includes what it does just
// after its first paint.
//
// Usage: bench_startup [rounds]   (21 by default)
#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

struct Start
{
    double ms = 0;      // spawn to first finished paint
    double peakMb = 0;  // peak resident memory
};

long long nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// One start of program; exits the benchmark when the program reports no paint.
Start startOnce(const char *program, const std::vector<char *> &environment)
{
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char *argv[] = {const_cast<char *>(program), nullptr};

    pid_t child = 0;
    const long long spawned = nowNs();
    const int error = posix_spawn(&child, program, &actions, nullptr, argv, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (error != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", program, std::strerror(error));
        std::exit(1);
    }
    std::string reported;
    char buffer[64];
    ssize_t n = 0;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
        if (n > 0)
            reported.append(buffer, size_t(n));
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const long long painted = std::atoll(reported.c_str());
    if (painted <= spawned || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s reported no first paint (is another copy of it running?)\n", program);
        std::exit(1);
    }
    return {(painted - spawned) / 1e6, usage.ru_maxrss / 1024.0};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 21;
    if (rounds < 1 || rounds > 1000) {
        std::fprintf(stderr, "usage: %s [rounds, 1 to 1000]\n", argv[0]);
        return 2;
    }
    const char *display = std::getenv("DISPLAY");
    const bool onX = display && *display;
    const std::string platform = std::string("QT_QPA_PLATFORM=") + (onX ? "xcb" : "offscreen");
    std::vector<std::string> keep;
    for (char **e = environ; *e; ++e) {
        if (std::string(*e).rfind("QT_QPA_PLATFORM=", 0) != 0)
            keep.emplace_back(*e);
    }
    keep.push_back(platform);
    std::vector<char *> environment;
    for (std::string &entry : keep)
        environment.push_back(entry.data());
    environment.push_back(nullptr);

    struct Program
    {
        const char *name;
        const char *path;
        std::vector<double> ms, mb;
    };
    Program programs[] = {{"main window", LORVANE_STARTUP_PROGRAM, {}, {}},
                          {"bare window", LORVANE_STARTUP_BARE, {}, {}},
                          {"bare window with one Chinese label", LORVANE_STARTUP_LABEL, {}, {}},
                          {"the main window's controls alone", LORVANE_STARTUP_CONTROLS, {}, {}}};
    for (Program &p : programs)
        startOnce(p.path, environment); // warm the file cache; not counted
    std::vector<double> toBare, toLabel, memoryToLabel, toControls, memoryToControls;
    for (int round = 0; round < rounds; ++round) {
        for (Program &p : programs) {
            const Start start = startOnce(p.path, environment);
            p.ms.push_back(start.ms);
            p.mb.push_back(start.peakMb);
        }
        toBare.push_back(programs[0].ms.back() / programs[1].ms.back());
        toLabel.push_back(programs[0].ms.back() / programs[2].ms.back());
        memoryToLabel.push_back(programs[0].mb.back() / programs[2].mb.back());
        toControls.push_back(programs[0].ms.back() / programs[3].ms.back());
        memoryToControls.push_back(programs[0].mb.back() / programs[3].mb.back());
    }

    std::printf("start-up to the first finished paint on \"%s\" (fresh processes from spawn, exec and linking "
                "included; median of %d rounds, the four in turn):\n",
                onX ? "xcb" : "offscreen", rounds);
    for (Program &p : programs) {
        std::printf("  %-36s %6.1f ms (fastest %6.1f)   peak RSS %5.1f MB\n", p.name, median(p.ms),
                    *std::min_element(p.ms.begin(), p.ms.end()), median(p.mb));
    }
    std::printf("  main window / window with one label: time %.2f (target <= 1.2), peak RSS %.2f (target <= 1.1)\n",
                median(toLabel), median(memoryToLabel));
    std::printf("  main window / bare window: time %.2f\n", median(toBare));
    std::printf("  main window / its controls alone: time %.2f, peak RSS %.2f\n", median(toControls),
                median(memoryToControls));
    return 0;
}
