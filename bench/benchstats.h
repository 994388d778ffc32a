#pragma once
// The figures the benchmarks print: medians of timed runs.
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>

#include <algorithm>
#include <functional>
#include <vector>

// The middle value (the upper one of an even count); 0 for no values.
inline double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Median wall time in milliseconds of nRuns runs of work, each after prepare.
inline double MedianMs(int nRuns, const std::function<void()>& prepare, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < nRuns; ++i) {
        prepare();
        QElapsedTimer t;
        t.start();
        work();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return Median(times);
}

// The same for work on widgets: the events waiting before a run are handled
// untimed, and the repaint the work asked for is timed with it.
inline double MedianRepaintMs(int nRuns, const std::function<void()>& prepare, const std::function<void()>& work)
{
    return MedianMs(
        nRuns,
        [&prepare] {
            prepare();
            QCoreApplication::processEvents();
        },
        [&work] {
            work();
            QCoreApplication::processEvents();
        });
}

inline double MedianRepaintMs(int nRuns, const std::function<void()>& work)
{
    return MedianRepaintMs(nRuns, [] {}, work);
}
