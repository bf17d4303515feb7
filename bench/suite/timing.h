#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

namespace bench {

/// Processor time is what a piece of code costs whether or not the machine is busy.
inline double cpuMilliseconds(clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double millisecondsOf(auto&& work) {
    const double before = cpuMilliseconds();
    work();
    return cpuMilliseconds() - before;
}

inline double median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

double medianOf(int runs, auto&& sample) {
    std::vector<double> samples;
    while (std::ssize(samples) < runs) samples.push_back(sample());
    return median(std::move(samples));
}

}  // namespace bench
