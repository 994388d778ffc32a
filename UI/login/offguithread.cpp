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
    // Painting and timers go on, but no click or key can start another
    // action (a second login, a lock, a switch) in the middle of this call.
    if (!thread->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop also ends when the application leaves; the call is waited for.
    thread->wait();
    return result->load();
}
