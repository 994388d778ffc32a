#pragma once
// Observer registry with its own dispatcher thread.
//
// Observers are called on the dispatcher thread, never on the caller's; a
// posting thread only enqueues. Detach removes the observer and waits until a
// callback already under way has returned (unless it is called from such a
// callback), so no callback arrives once Detach has returned and the observer
// may be deleted right after. Callbacks may call back into the service.

#include "Observer.h"
#include "SvcTypes.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Svc {

template <class Key, class T>
class ObserverHub
{
public:
    // Prepares the copy one observer receives (for payloads the receiver owns).
    using Prepare = std::function<void(T&)>;

    explicit ObserverHub(std::string strName) : m_name(std::move(strName)) {}
    ~ObserverHub() { Stop(); }
    ObserverHub(const ObserverHub&) = delete;
    ObserverHub& operator=(const ObserverHub&) = delete;

    void Attach(const Key& key, IObserver<T>* pObserver)
    {
        if (!pObserver)
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        auto& list = m_observers[key];
        for (IObserver<T>* p : list)
            if (p == pObserver)
                return;
        list.push_back(pObserver);
    }

    void Detach(const Key& key, IObserver<T>* pObserver)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        auto it = m_observers.find(key);
        if (it != m_observers.end()) {
            auto& list = it->second;
            for (auto p = list.begin(); p != list.end(); ++p) {
                if (*p == pObserver) {
                    list.erase(p);
                    break;
                }
            }
            if (list.empty())
                m_observers.erase(it);
        }
        WaitNotInFlight(lock, pObserver);
    }

    // Detaches every observer of a key (a window handle that goes away).
    void DetachKey(const Key& key)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        auto it = m_observers.find(key);
        if (it == m_observers.end())
            return;
        std::vector<IObserver<T>*> removed = it->second;
        m_observers.erase(it);
        for (IObserver<T>* p : removed)
            WaitNotInFlight(lock, p);
    }

    bool HasObservers(const Key& key) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_observers.find(key);
        return it != m_observers.end() && !it->second.empty();
    }

    // The observers of a key now.
    std::vector<IObserver<T>*> Observers(const Key& key) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_observers.find(key);
        return it == m_observers.end() ? std::vector<IObserver<T>*>() : it->second;
    }

    void Post(const Key& key, const T& value, Prepare prepare = Prepare(), std::shared_ptr<void> owner = nullptr)
    {
        PostTo(key, nullptr, value, std::move(prepare), std::move(owner));
    }

    // Delivered to one observer of the key only (every one when null), in
    // the order of everything posted.
    void PostTo(const Key& key, IObserver<T>* pOnly, const T& value, Prepare prepare = Prepare(), std::shared_ptr<void> owner = nullptr)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(Item{key, value, std::move(prepare), std::move(owner), pOnly});
        // While Stop drains the queue (a callback posting more), the draining
        // loop delivers this too: restarting here would clear the stop and
        // leave Stop joining a loop that never ends.
        if (!m_thread.joinable() && !m_draining) {
            m_stopping = false;
            m_thread = std::thread([this] { RunLoop(); });
        }
        m_queueCv.notify_one();
    }

    // True once every queued item has been delivered.
    bool WaitIdle(int nTimeoutMs)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_idleCv.wait_for(lock, std::chrono::milliseconds(nTimeoutMs),
                                 [this] { return m_queue.empty() && !m_busy; });
    }

    // Delivers what is queued, then ends the dispatcher thread.
    void Stop()
    {
        std::thread thread;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_thread.joinable())
                return;
            if (std::this_thread::get_id() == m_thread.get_id()) {
                // Stopped from a callback: the loop ends on its own.
                m_stopping = true;
                m_queueCv.notify_one();
                m_thread.detach();
                return;
            }
            m_stopping = true;
            m_draining = true;
            m_queueCv.notify_one();
            thread = std::move(m_thread);
        }
        thread.join();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_draining = false;
    }

private:
    struct Item
    {
        Key key;
        T value;
        Prepare prepare;
        std::shared_ptr<void> owner;
        IObserver<T>* only = nullptr;
    };

    void WaitNotInFlight(std::unique_lock<std::mutex>& lock, IObserver<T>* pObserver)
    {
        if (std::this_thread::get_id() == m_dispatcherId)
            return;
        m_inFlightCv.wait(lock, [&] { return m_inFlight.count(pObserver) == 0; });
    }

    bool IsAttached(const Key& key, IObserver<T>* pObserver) const
    {
        auto it = m_observers.find(key);
        if (it == m_observers.end())
            return false;
        for (IObserver<T>* p : it->second)
            if (p == pObserver)
                return true;
        return false;
    }

    void RunLoop()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_dispatcherId = std::this_thread::get_id();
        for (;;) {
            m_queueCv.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_queue.empty()) {
                if (m_stopping)
                    break;
                continue;
            }
            Item item = std::move(m_queue.front());
            m_queue.pop_front();
            m_busy = true;
            std::vector<IObserver<T>*> targets;
            auto it = m_observers.find(item.key);
            if (it != m_observers.end())
                targets = it->second;
            if (item.only)
                targets.erase(std::remove_if(targets.begin(), targets.end(), [&](IObserver<T>* p) { return p != item.only; }),
                              targets.end());
            for (IObserver<T>* observer : targets) {
                // Detached since the list was copied: skip it.
                if (!IsAttached(item.key, observer))
                    continue;
                ++m_inFlight[observer];
                lock.unlock();
                T copy = item.value;
                if (item.prepare)
                    item.prepare(copy);
                observer->OnNotify(&copy);
                lock.lock();
                if (--m_inFlight[observer] == 0)
                    m_inFlight.erase(observer);
                m_inFlightCv.notify_all();
            }
            lock.unlock();
            item.owner.reset(); // the payload goes after its last observer returned
            lock.lock();
            m_busy = false;
            if (m_queue.empty())
                m_idleCv.notify_all();
        }
        m_dispatcherId = std::thread::id();
        m_busy = false;
        m_idleCv.notify_all();
    }

    const std::string m_name;
    mutable std::mutex m_mutex;
    std::condition_variable m_queueCv;
    std::condition_variable m_idleCv;
    std::condition_variable m_inFlightCv;
    std::deque<Item> m_queue;
    std::map<Key, std::vector<IObserver<T>*>> m_observers;
    std::map<IObserver<T>*, int> m_inFlight;
    std::thread m_thread;
    std::atomic<std::thread::id> m_dispatcherId{};
    bool m_stopping = false;
    bool m_draining = false;
    bool m_busy = false;
};

// The hub of service events, keyed by event group.
class EventHub : public ObserverHub<int, CEventBean>
{
public:
    EventHub() : ObserverHub<int, CEventBean>("service-events") {}
    // The group that carries an event type (for events the client reports).
    static int GroupOfType(int nType);
    // Information the server pushes to a session (alarms and their linkage,
    // disk removal, errors to show): delivered only while the session
    // subscribed to it (SessionSetCallBack, SubscribePushInfo).
    static bool IsPushType(int nType);
};

} // namespace Svc
