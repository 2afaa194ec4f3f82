#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <vector>

namespace morvanta::bench {

// Nanoseconds per operation: the median of seven runs of `count` operations.
inline double nsPerOperation(int count, const std::function<void(int)> &operation) {
    std::vector<double> runs;
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < count; ++i)
            operation(i);
        runs.push_back(double(clock.nsecsElapsed()) / count);
    }
    std::nth_element(runs.begin(), runs.begin() + 3, runs.end());
    return runs[3];
}

} // namespace morvanta::bench
