#include "offguithread.h"

#include <QtCore/QEventLoop>
#include <QtCore/QThread>

#include <atomic>
#include <memory>

int RunOffGuiThread(const std::function<int()>& fnCall)
{
    auto result = std::make_shared<std::atomic<int>>(3);
    std::unique_ptr<QThread> thread(QThread::create([fnCall, result] { *result = fnCall(); }));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start(QThread::InheritPriority);
    if (!thread->isFinished())
        loop.exec();
    // The loop also ends when the application leaves; the call is waited for.
    thread->wait();
    return result->load();
}
