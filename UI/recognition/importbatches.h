#pragma once
// What the CSV imports of members share to go through thousands of lines a
// second: lines are read in batches on the import's thread, each batch is
// parsed (its pictures read and checked) on a pool of the import's own while
// the batch before it goes to the service in one call per library.
//
// Threads: Parse runs fn on the pool's threads, each taking the next item
// until none is left; the items must not be touched by anybody else until
// Wait has returned. fn touches its item and what was set up before.

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QFuture>
#include <QtCore/QList>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>

#include <atomic>
#include <memory>
#include <vector>

namespace ImportBatches {

// What the pictures of one batch hold, about.
constexpr qint64 kBatchPictureBytes = 16 * 1024 * 1024;

// A pool of up to four threads (no more than the machine's cores).
inline void SetUpPool(QThreadPool& pool)
{
    pool.setMaxThreadCount(qBound(1, QThread::idealThreadCount(), 4));
}

template <class T, class Fn>
QList<QFuture<void>> Parse(QThreadPool& pool, std::vector<T>& items, Fn fn)
{
    auto next = std::make_shared<std::atomic<size_t>>(0);
    QList<QFuture<void>> running;
    for (int i = 0; i < pool.maxThreadCount() && size_t(i) < items.size(); ++i)
        running << QtConcurrent::run(&pool, [next, &items, fn] {
            for (size_t at = (*next)++; at < items.size(); at = (*next)++)
                fn(items[at]);
        });
    return running;
}

inline void Wait(QList<QFuture<void>>& running)
{
    for (QFuture<void>& f : running)
        f.waitForFinished();
    running.clear();
}

// The lines of the next batch: at most nMax, fewer when the last batch's
// nLines lines held large pictures, so that a batch stays bounded.
inline int NextSize(qint64 nPictureBytes, int nLines, int nMax)
{
    nMax = qMax(1, nMax);
    if (nLines <= 0 || nPictureBytes <= 0)
        return nMax;
    return static_cast<int>(qBound<qint64>(1, kBatchPictureBytes * nLines / nPictureBytes, nMax));
}

} // namespace ImportBatches
