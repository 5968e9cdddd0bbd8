// Starts two programs alternately, each until it exits, and compares their median wall time and
// median peak memory: Velumark's start-up against the bare Qt floor.

#include "BenchUtil.h"

#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

namespace {

// One child's start-up: wall time in microseconds and the ru_maxrss peak, which this program reads
// as KiB.
struct Run {
    double microseconds;
    double peakKiB;
};

// Times from just before the spawn until wait4 reaps the child; a failed spawn, a death by signal
// or a nonzero exit aborts the whole benchmark.
Run runOnce(const char *program)
{
    char *const arguments[] = { const_cast<char *>(program), nullptr };
    const auto start = bench::Clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program, nullptr, nullptr, arguments, environ) != 0)
        std::abort();
    int status = 0;
    rusage usage {};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::abort();
    return { bench::microsecondsSince(start), static_cast<double>(usage.ru_maxrss) };
}

} // namespace

int main(int argc, char **argv)
{
    // Arguments are a label, our program, the floor program and an optional run count, 30 by
    // default.
    if (argc < 4)
        return 2;
    const std::string label = argv[1];
    const int runs = argc > 4 ? std::atoi(argv[4]) : 30;
    std::vector<double> oursTime, floorTime, oursMemory, floorMemory;
    runOnce(argv[2]); // warm the caches for both
    runOnce(argv[3]);
    // Each round runs ours then the floor, so machine drift falls on both alike.
    for (int i = 0; i < runs; ++i) {
        const Run ours = runOnce(argv[2]);
        const Run floor = runOnce(argv[3]);
        // Stored as milliseconds and MiB, the units the reports print.
        oursTime.push_back(ours.microseconds / 1000.0);
        floorTime.push_back(floor.microseconds / 1000.0);
        oursMemory.push_back(ours.peakKiB / 1024.0);
        floorMemory.push_back(floor.peakKiB / 1024.0);
    }
    bench::report("start-up " + label, bench::median(oursTime), bench::median(floorTime), 1.15, "ms");
    bench::report("peak memory " + label, bench::median(oursMemory), bench::median(floorMemory), 1.1, "MB");
    return 0;
}
