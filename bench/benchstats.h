#pragma once
// The figures the benchmarks print: medians of timed runs, CPU time and
// memory of the process.
#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QTimer>

#include <algorithm>
#include <cstring>
#include <functional>
#include <sys/resource.h>
#include <time.h>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

// CPU seconds of the whole process, user and system.
inline double CpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// CPU seconds of the calling thread alone.
inline double ThreadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

// Turns the event loop for ms milliseconds, asleep while no event waits: a
// loop of processEvents() with a time-out polls, and then shows a whole
// core on the GUI thread whatever the client does.
inline void RunEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A figure of /proc/self/status in KiB ("VmRSS:", "VmHWM:"); -1 when it
// cannot be read.
inline long StatusKb(const char* szKey)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(szKey))
            return line.mid(int(std::strlen(szKey))).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The resident memory in KiB; -1 when it cannot be read.
inline long long ResidentKb()
{
    return StatusKb("VmRSS:");
}

// What the program's allocations hold now in KiB (glibc: arenas and mapped
// chunks); -1 where it cannot be read. Resident memory that grows while this
// stays put is the allocator's free pages, code and mapped files, not data
// anyone keeps.
inline long long HeapInUseKb()
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long long>((m.uordblks + m.hblkhd) / 1024);
#else
    return -1;
#endif
}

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
    return MedianRepaintMs(
        nRuns, [] {}, work);
}
