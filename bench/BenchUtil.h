#pragma once

// Small helpers shared by the benchmarks: medians and the one-line report that bench/run reads.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0.0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0);
}

inline double microsecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// "<name>: <ours> vs floor <floor> = <ratio>x (target <= <target>x)"
inline void report(const std::string &name, double ours, double floor, double target, const char *unit)
{
    const double ratio = floor > 0 ? ours / floor : 0.0;
    std::printf(
        "%s: %.1f%s vs floor %.1f%s = %.2fx (target <= %.2fx)\n", name.c_str(), ours, unit, floor, unit, ratio, target);
    std::fflush(stdout);
}

} // namespace bench
