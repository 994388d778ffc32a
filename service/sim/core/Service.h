#pragma once
// State of the simulated service behind the facade: store, events, session.
// Every module reaches it, so it stands with the core; the start and end that
// bring the modules up stand above them all (facade/Service.cpp).

#include "core/EventBus.h"

struct sqlite3;

#include <atomic>
#include <mutex>
#include <string>

namespace Svc {

struct SessionUser
{
    long long lUserId = 0;
    std::string strName;
    int nLevel = 2;
    std::string strServer;
    int nPort = 0;
    // A session opened on a device of the cloud account.
    bool bCloud = false;
};

// The cloud account logged in with SessionLoginCloud; it outlives the device
// sessions opened through it, so the device can be switched.
struct CloudAccount
{
    long long lId = 0;
    std::string strName;
    int nArea = 1;
};

class Service
{
public:
    static Service& Instance();

    EventHub& Events() { return m_events; }

    // Opens the store, builds the simulated site on first start.
    int Startup();
    // Ends the session, drains events, checkpoints the store.
    void Cleanup();
    bool IsStarted() const { return m_started.load(); }

    // Raises an event on its group (after the change it reports was committed);
    // a push type only while the session subscribed to pushes.
    void Raise(int nType, long long p1 = 0, long long p2 = 0, long long p3 = 0);

    // Session.
    bool LoggedIn() const { return m_loggedIn.load(); }
    SessionUser User() const;
    void SetUser(const SessionUser& user);
    void ClearUser();
    // Changes with every login and logout: long work of one session stops
    // when it no longer matches.
    unsigned long long SessionGeneration() const { return m_generation.load(); }
    // The generation of the open session, 0 while nobody is logged in; read
    // as one, so a logout meanwhile never pairs an old state with a new count.
    unsigned long long OpenSession() const;
    // Pushed information (alarms, notices) of the session: registered with
    // SessionSetCallBack, renewed with SubscribePushInfo, dropped at logout.
    bool PushSubscribed() const { return m_pushSubscribed.load(); }
    void SetPushSubscribed(bool bOn) { m_pushSubscribed = bOn; }
    // Whether pushed information may reach the session now: Raise drops
    // push types (EventHub::IsPushType) otherwise; modules that push through
    // their own observers (alarm records) ask this first.
    bool PushAllowed() const { return m_loggedIn.load() && m_pushSubscribed.load(); }
    // The per-user initialisation of the current session has completed.
    bool SessionInitialised() const { return m_initialised.load() == m_generation.load(); }
    void SetSessionInitialised(unsigned long long nGeneration) { m_initialised = nGeneration; }

    bool CloudLoggedIn() const { return m_cloudLoggedIn.load(); }
    CloudAccount Cloud() const;
    void SetCloud(const CloudAccount& account);
    void ClearCloud();

    // Test control: stop and remove the store and everything derived from it.
    void ResetStore();

private:
    Service() = default;

    EventHub m_events;
    std::mutex m_startMutex;
    std::atomic<bool> m_started{false};
    std::atomic<bool> m_loggedIn{false};
    std::atomic<unsigned long long> m_generation{1};
    std::atomic<unsigned long long> m_initialised{0};
    std::atomic<bool> m_pushSubscribed{false};
    std::atomic<bool> m_cloudLoggedIn{false};
    mutable std::mutex m_mutex;
    SessionUser m_user;
    CloudAccount m_cloud;
};

// The start of an operation that reads the store: 0 and this thread's
// connection, 1000 when the store is unusable. Who may read is the
// operation's row of the rights table.
int ReadConnection(sqlite3*& db);

} // namespace Svc
