/*
 * Carries the service's events to the rest of the client as copies that outlive the service's
 * call. A ServiceEvents object observes one group; its OnNotify copies the raw event into a
 * SvcEvent and emits it, and a queued connection takes it to a relay beside the receiver, which
 * drops what belongs to an ended session. Alarms and voice states take the same path through two
 * small observers of their own. Handlers that must run on the service's thread bypass the signals
 * and are called directly from a fixed table for each group. Attaching is separate from making a
 * source or a relay.
 */
#include "core/service_events.h"

#include "core/svc.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QThread>

#include <atomic>
#include <mutex>

namespace {

// Raised and lowered on whichever thread makes or drops a copy, hence atomic.
std::atomic<long long> g_livePayloads{0};

// A payload copy that counts itself, so a test can prove none is left over.
template <class T>
struct Held
{
    explicit Held(const T& oValue) : value(oValue) { ++g_livePayloads; }
    ~Held() { --g_livePayloads; }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    const T value;
};

// The service's pointer parameter is valid only now: copy what it points to.
template <class T>
std::shared_ptr<const void> Own(long long lRaw)
{
    if (!lRaw)
        return nullptr;
    auto held = std::make_shared<Held<T>>(*reinterpret_cast<const T*>(lRaw));
    // This shared pointer owns the whole Held but points at its value, so Payload can cast the
    // void pointer straight to T. The last copy of the event to go destroys the Held and lowers
    // the count.
    return std::shared_ptr<const void>(held, &held->value);
}

// Which parameters of a type are pointers (0 = lParam1, 1 = lParam2), and
// the copies they become.
void CopyPayloads(const CEventBean& raw, std::shared_ptr<const void> (&payload)[2], bool (&pointer)[2])
{
    // Marks the slot as a pointer even when the copy is null, so the accessor then answers null
    // and the parameter reads 0.
    auto take = [&](int nSlot, std::shared_ptr<const void> p) {
        payload[nSlot] = std::move(p);
        pointer[nSlot] = true;
    };
    switch (raw.nType) {
    case SVC_EVENT_ALARM_MAIL: take(1, Own<CAlarmBean>(raw.lParam2)); break;
    case SVC_EVENT_ALARM_LIVE_LINK:
        take(0, Own<CAlarmBean>(raw.lParam1));
        take(1, Own<std::list<CLinkLiveBean>>(raw.lParam2));
        break;
    case SVC_EVENT_ALARM_SOUND_TEXTS:
        take(0, Own<CAlarmBean>(raw.lParam1));
        take(1, Own<std::list<std::string>>(raw.lParam2));
        break;
    case SVC_EVENT_FACE_LIBRARIES_MEMBERS_CHANGED: take(0, Own<std::list<COMMON_ID>>(raw.lParam1)); break;
    case SVC_EVENT_VEHICLES_CHANGED:
    case SVC_EVENT_VEHICLE_LIBRARIES_CHANGED: take(0, Own<std::list<CVehicleEventItem>>(raw.lParam1)); break;
    case SVC_EVENT_WALL_SCENES_CHANGED:
    case SVC_EVENT_WALL_WINDOWS_CHANGED:
    case SVC_EVENT_WALL_LED_CHANGED: take(0, Own<VideoWallChangeList>(raw.lParam1)); break;
    case SVC_EVENT_FACE_ACCESS_RECORD:
    case SVC_EVENT_LIVE_FACE_RECORD: take(1, Own<CFaceRecordLogInfo>(raw.lParam2)); break;
    case SVC_EVENT_LIVE_VEHICLE_RECORD: take(1, Own<CVehicleRecordLogInfo>(raw.lParam2)); break;
    case SVC_EVENT_LIVE_STRUCT_RECORD: take(1, Own<CStructDataInfo>(raw.lParam2)); break;
    case SVC_EVENT_BACKGROUND_TASK:
        // For a background task lParam3 tells what lParam2 points to. With any other value lParam2
        // is not followed and stays a plain number.
        switch (raw.lParam3) {
        case 1: take(1, Own<CDownloadTaskBean>(raw.lParam2)); break;
        case 2: take(1, Own<std::list<long long>>(raw.lParam2)); break;
        case 3: take(1, Own<CNewSubRecplanBean>(raw.lParam2)); break;
        default: break;
        }
        break;
    case SVC_WND_EVENT_LOCAL_RECORD_DONE: take(1, Own<QString>(raw.lParam2)); break;
    // Parameters of types not listed are kept as numbers. A type that passes a pointer needs a
    // case here and an accessor that names the same slot and the same T, as the void pointer
    // carries no type to check against.
    default: break;
    }
}

// The task group's observers are per receiver (see the header).
bool SharedGroup(tagEventGroup eGroup)
{
    return eGroup != EVENT_GROUP_TASK;
}

// The handlers a group calls on the service's thread. Handlers are only
// added, into a fixed table, so the service's thread reads them without a lock.
class ServiceThreadObserver : public IObserver<CEventBean>
{
public:
    static constexpr int kMaxHandlers = 8;

    bool Add(ServiceEvents::ServiceThreadHandler fn)
    {
        if (Has(fn))
            return true;
        // Another thread may have added the same handler since the check above, so it is looked
        // for again under the lock; without that it could enter the table twice and be called
        // twice for each event.
        std::lock_guard<std::mutex> lock(m_addMutex);
        if (Has(fn))
            return true;
        const int n = m_nHandlers.load();
        if (n >= kMaxHandlers)
            return false;
        // The slot is filled before the count is raised, because readers take no lock: with two
        // handlers in place, slot 2 is written first and only then does the count become 3, so a
        // reader never calls an empty slot.
        m_handlers[n].store(fn);
        m_nHandlers.store(n + 1);
        return true;
    }
    bool Has(ServiceEvents::ServiceThreadHandler fn) const
    {
        const int n = m_nHandlers.load();
        for (int i = 0; i < n; ++i)
            if (m_handlers[i].load() == fn)
                return true;
        return false;
    }
    bool Attached() const { return m_bAttached.load(); }
    bool Attach(tagEventGroup eGroup)
    {
        // Held across the service call, so two threads asking at once attach this observer once.
        // When the service is missing or refuses, the flag stays false and a later call tries
        // again.
        std::lock_guard<std::mutex> lock(m_attachMutex);
        if (m_bAttached.load())
            return true;
        CServiceManager* svc = Svc();
        if (svc && svc->AttachServiceEvent(this, eGroup) == SVC_OK)
            m_bAttached.store(true);
        return m_bAttached.load();
    }
    void Detach(tagEventGroup eGroup)
    {
        std::lock_guard<std::mutex> lock(m_attachMutex);
        // The exchange lets one caller through and turns a repeated detach into nothing. The
        // handlers stay in the table, so a later Attach brings them all back.
        if (!m_bAttached.exchange(false))
            return;
        if (CServiceManager* svc = Svc())
            SvcCodeNotShown(svc->DetachServiceEvent(this, eGroup), SvcWhy::Teardown);
    }
    void OnNotify(CEventBean* pEvent) override
    {
        const int n = m_nHandlers.load();
        if (!pEvent || n == 0)
            return;
        // One copy serves all the handlers, which run one after another inside the service's call:
        // a slow handler holds up the service's thread. The payload is freed on return unless a
        // handler kept a copy of the event.
        const SvcEvent ev = SvcEvent::Copy(*pEvent);
        for (int i = 0; i < n; ++i)
            m_handlers[i].load()(ev);
    }

private:
    std::mutex m_addMutex;
    std::mutex m_attachMutex;
    std::atomic<bool> m_bAttached{false};
    std::atomic<int> m_nHandlers{0};
    std::atomic<ServiceEvents::ServiceThreadHandler> m_handlers[kMaxHandlers] = {};
};

// Made once and never freed: a worker may still ask for its group while
// the process ends.
ServiceThreadObserver& ServiceThreadSource(int nGroup)
{
    // The language makes the first call thread-safe, so workers may race to get here. The index is
    // not checked; callers pass a number from 0 to EVENT_GROUP_COUNT - 1.
    static ServiceThreadObserver* all = new ServiceThreadObserver[EVENT_GROUP_COUNT];
    return all[nGroup];
}

// The sources are children of qApp and go with it; QPointer then reads null, which the functions
// below test before use.
QPointer<ServiceEvents> g_shared[EVENT_GROUP_COUNT];
// The alarm and the voice source.
QPointer<ServiceEvents> g_records[2];

} // namespace

SvcEvent::SvcEvent(int nType, long long lParam1, long long lParam2, long long lParam3)
    : m_nType(nType), m_lParam{lParam1, lParam2, lParam3}
{
}

SvcEvent SvcEvent::Copy(const CEventBean& oRaw)
{
    // For an alarm mail with lParam1 = 7 and an address in lParam2, the event ends up with the
    // parameters 7 and 0 and the alarm's copy in payload slot 1. lParam3 is never cleared, and the
    // task accessors rely on it.
    SvcEvent ev(oRaw.nType, oRaw.lParam1, oRaw.lParam2, oRaw.lParam3);
    bool pointer[2] = {false, false};
    CopyPayloads(oRaw, ev.m_pPayload, pointer);
    // An address of the service's means nothing once its call returned.
    for (int i = 0; i < 2; ++i)
        if (pointer[i])
            ev.m_lParam[i] = 0;
    return ev;
}

bool SvcEvent::OfEndedSession() const
{
    // These two are delivered whatever session they came from; other events are stale once the
    // session number they hold differs from the present one.
    if (m_nType == SVC_EVENT_FORCED_LOGOUT || m_nType == SVC_EVENT_PUSH_LOST)
        return false;
    return m_nSessionEnds != SessionTag::Ends();
}

int SvcEvent::Error() const
{
    // The error code sits in lParam2 for the first four types and in lParam3 for a failed wall
    // operation. Types without a case answer 0.
    switch (m_nType) {
    case SVC_EVENT_PRESET_LINK_FAILED:
    case SVC_EVENT_ALARM_OUT_LINK_FAILED:
    case SVC_EVENT_SHOW_ERROR:
    case SVC_WND_EVENT_PLAY_ERROR: return static_cast<int>(m_lParam[1]);
    case SVC_EVENT_WALL_OPERATION_FAILED: return static_cast<int>(m_lParam[2]);
    default: return 0;
    }
}

template <class T>
const T* SvcEvent::Payload(int nSlot, std::initializer_list<int> types) const
{
    // The type list guards the cast: only an event whose type is named may be read as T. Null
    // comes back for another type, and also when the service passed no object.
    for (int type : types)
        if (type == m_nType)
            return static_cast<const T*>(m_pPayload[nSlot].get());
    return nullptr;
}

const CAlarmBean* SvcEvent::Alarm() const
{
    // The alarm is in slot 1 for a mail event but in slot 0 for the two others, as CopyPayloads
    // stored it.
    if (m_nType == SVC_EVENT_ALARM_MAIL)
        return Payload<CAlarmBean>(1, {SVC_EVENT_ALARM_MAIL});
    return Payload<CAlarmBean>(0, {SVC_EVENT_ALARM_LIVE_LINK, SVC_EVENT_ALARM_SOUND_TEXTS});
}

const std::list<std::string>* SvcEvent::SoundTexts() const
{
    return Payload<std::list<std::string>>(1, {SVC_EVENT_ALARM_SOUND_TEXTS});
}

const std::list<CLinkLiveBean>* SvcEvent::LiveLinks() const
{
    return Payload<std::list<CLinkLiveBean>>(1, {SVC_EVENT_ALARM_LIVE_LINK});
}

const std::list<COMMON_ID>* SvcEvent::Ids() const
{
    return Payload<std::list<COMMON_ID>>(0, {SVC_EVENT_FACE_LIBRARIES_MEMBERS_CHANGED});
}

const std::list<CVehicleEventItem>* SvcEvent::VehicleItems() const
{
    return Payload<std::list<CVehicleEventItem>>(0, {SVC_EVENT_VEHICLES_CHANGED, SVC_EVENT_VEHICLE_LIBRARIES_CHANGED});
}

const VideoWallChangeList* SvcEvent::WallItems() const
{
    return Payload<VideoWallChangeList>(0, {SVC_EVENT_WALL_SCENES_CHANGED, SVC_EVENT_WALL_WINDOWS_CHANGED, SVC_EVENT_WALL_LED_CHANGED});
}

const CFaceRecordLogInfo* SvcEvent::FaceRecord() const
{
    return Payload<CFaceRecordLogInfo>(1, {SVC_EVENT_FACE_ACCESS_RECORD, SVC_EVENT_LIVE_FACE_RECORD});
}

const CVehicleRecordLogInfo* SvcEvent::VehicleRecord() const
{
    return Payload<CVehicleRecordLogInfo>(1, {SVC_EVENT_LIVE_VEHICLE_RECORD});
}

const CStructDataInfo* SvcEvent::StructRecord() const
{
    return Payload<CStructDataInfo>(1, {SVC_EVENT_LIVE_STRUCT_RECORD});
}

const CDownloadTaskBean* SvcEvent::DownloadTask() const
{
    // The event type alone is not enough here: three kinds of payload share it and slot 1. Without
    // the test of lParam3, a list of device ids would be read as a download task.
    return m_lParam[2] == 1 ? Payload<CDownloadTaskBean>(1, {SVC_EVENT_BACKGROUND_TASK}) : nullptr;
}

const std::list<long long>* SvcEvent::BatchDevices() const
{
    return m_lParam[2] == 2 ? Payload<std::list<long long>>(1, {SVC_EVENT_BACKGROUND_TASK}) : nullptr;
}

const CNewSubRecplanBean* SvcEvent::BatchResult() const
{
    return m_lParam[2] == 3 ? Payload<CNewSubRecplanBean>(1, {SVC_EVENT_BACKGROUND_TASK}) : nullptr;
}

const QString* SvcEvent::RecordPath() const
{
    return Payload<QString>(1, {SVC_WND_EVENT_LOCAL_RECORD_DONE});
}

N_HWND SvcEvent::SnapshotWindow() const
{
    // A handle, passed as the number it is.
    return m_nType == SVC_WND_EVENT_SNAPSHOT ? reinterpret_cast<N_HWND>(static_cast<quintptr>(m_lParam[0])) : nullptr;
}

long long SvcEvent::LivePayloads()
{
    return g_livePayloads.load();
}

// ---- ServiceEvents

ServiceEvents::ServiceEvents(tagEventGroup eGroup, QObject* pParent) : QObject(pParent), m_eGroup(eGroup)
{
}

ServiceEvents::~ServiceEvents()
{
    Detach();
}

// Registered as the library loads: a queued signal of a page may carry an
// event before any page connected to one.
[[maybe_unused]] static const bool g_typesRegistered = (ServiceEvents::RegisterTypes(), true);

void ServiceEvents::RegisterTypes()
{
    // The static array registers the types once, however often this is called. The connections in
    // Relay are made by signature text and queued, so Qt must know these types by name to copy the
    // arguments.
    static const int ids[] = {qRegisterMetaType<SvcEvent>("SvcEvent"), qRegisterMetaType<CAlarmBean>("CAlarmBean"),
                              qRegisterMetaType<CVoiceStateInfo>("CVoiceStateInfo")};
    Q_UNUSED(ids);
}

ServiceEvents* ServiceEvents::SourceFor(QObject* pReceiver, tagEventGroup eGroup)
{
    Q_ASSERT(QThread::currentThread() == qApp->thread());
    const int nGroup = static_cast<int>(eGroup);
    if (nGroup < 0 || nGroup >= EVENT_GROUP_COUNT)
        return nullptr;
    RegisterTypes();
    // A task source is made anew for each call and belongs to the receiver; the other groups share
    // one source under qApp, made at the first request. Either way the caller still has to call
    // Attach.
    if (!SharedGroup(eGroup)) {
        auto* own = new ServiceEvents(eGroup, pReceiver);
        // Before the receiver's connections go: nothing is copied for it after.
        connect(
            pReceiver, &QObject::destroyed, own, [own] { own->Detach(); }, Qt::DirectConnection);
        return own;
    }
    if (!g_shared[nGroup])
        g_shared[nGroup] = new ServiceEvents(eGroup, qApp);
    return g_shared[nGroup];
}

ServiceEvents* ServiceEvents::RecordSource(tagEventGroup eKind)
{
    Q_ASSERT(QThread::currentThread() == qApp->thread());
    RegisterTypes();
    // Slot 0 is the alarm source and slot 1 the voice source, which RaiseVoice reads by that
    // index.
    QPointer<ServiceEvents>& source = g_records[eKind == kAlarms ? 0 : 1];
    if (!source)
        source = new ServiceEvents(eKind, qApp);
    return source;
}

void ServiceEvents::AlarmObserver::OnNotify(CAlarmBean* pAlarm)
{
    // The session number is taken as the alarm arrives and travels with it, so that the relay can
    // compare it with the number at delivery.
    if (pAlarm)
        emit m_pOwner->alarmArrived(*pAlarm, SessionTag::Ends());
}

void ServiceEvents::VoiceObserver::OnNotify(CVoiceStateInfo* pState)
{
    if (pState)
        emit m_pOwner->voiceArrived(*pState, SessionTag::Ends());
}

bool ServiceEvents::Attach()
{
    // The main window's group: attaching tells it again of the operation-log
    // entries that wait for space, as each of its observers attaching did.
    if (m_bAttached && m_eGroup != EVENT_GROUP_MAIN_3)
        return true;
    CServiceManager* svc = Svc();
    int rc = kSvcMissing;
    // Alarms and voice have service calls and observer members of their own; other groups attach
    // this object itself. Detach must choose by the same tests, or it would hand the service an
    // observer it was not given.
    if (svc && m_eGroup == kAlarms)
        rc = svc->AlarmAttachEvent(&m_oAlarms);
    else if (svc && m_eGroup == kVoice)
        rc = svc->AvAttachVoiceTalkManager(&m_oVoice);
    else if (svc)
        rc = svc->AttachServiceEvent(this, m_eGroup);
    if (rc == SVC_OK)
        m_bAttached = true;
    return m_bAttached;
}

void ServiceEvents::Detach()
{
    if (!m_bAttached)
        return;
    // Cleared first, so a second call returns at once: a task source is detached when its receiver
    // is destroyed and again by its own destructor.
    m_bAttached = false;
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    if (m_eGroup == kAlarms)
        SvcCodeNotShown(svc->AlarmDetachEvent(&m_oAlarms), SvcWhy::Teardown);
    else if (m_eGroup == kVoice)
        SvcCodeNotShown(svc->AvDetachVoiceTalkManager(&m_oVoice), SvcWhy::Teardown);
    else
        SvcCodeNotShown(svc->DetachServiceEvent(this, m_eGroup), SvcWhy::Teardown);
}

void ServiceEventRelay::TakeEvent(const SvcEvent& ev)
{
    // Tested at delivery and not when the event is queued, since the session may end while the
    // event waits.
    if (onEvent && !ev.OfEndedSession())
        onEvent(ev);
}

void ServiceEventRelay::TakeAlarm(const CAlarmBean& alarm, quint64 nEnds)
{
    // An alarm sent with number 4 is dropped if Ends() answers 5 by the time it is delivered.
    if (onAlarm && nEnds == SessionTag::Ends())
        onAlarm(alarm);
}

void ServiceEventRelay::TakeVoice(const CVoiceStateInfo& state, quint64 nEnds)
{
    if (onVoice && nEnds == SessionTag::Ends())
        onVoice(state);
}

ServiceEventRelay& ServiceEvents::Relay(ServiceEvents* pSource, QObject* pReceiver, tagEventGroup eGroup)
{
    // Each connection gets its own relay. The caller sets the handler on the returned reference;
    // until then the Take slots find it empty and drop what comes. The queued connection moves the
    // call from the service's thread to the relay's.
    auto* relay = new ServiceEventRelay(pReceiver, static_cast<int>(eGroup));
    // By the meta-object's signals and slots, not a functor (see the class).
    if (eGroup == kAlarms)
        connect(pSource, SIGNAL(alarmArrived(CAlarmBean, quint64)), relay, SLOT(TakeAlarm(CAlarmBean, quint64)), Qt::QueuedConnection);
    else if (eGroup == kVoice)
        connect(pSource, SIGNAL(voiceArrived(CVoiceStateInfo, quint64)), relay, SLOT(TakeVoice(CVoiceStateInfo, quint64)),
                Qt::QueuedConnection);
    else
        connect(pSource, SIGNAL(arrived(SvcEvent)), relay, SLOT(TakeEvent(SvcEvent)), Qt::QueuedConnection);
    return *relay;
}

void ServiceEvents::Disconnect(QObject* pReceiver, std::initializer_list<tagEventGroup> groups)
{
    for (tagEventGroup group : groups) {
        const int nGroup = static_cast<int>(group);
        if (nGroup < 0 || nGroup >= EVENT_GROUP_COUNT)
            continue;
        // Calls already queued to a relay still arrive: it goes once they
        // have (its deletion is queued behind them; with the receiver, if
        // that goes first), so that a receiver connecting and disconnecting
        // again and again keeps no relays.
        for (ServiceEventRelay* relay : pReceiver->findChildren<ServiceEventRelay*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (relay->Group() != nGroup)
                continue;
            // No new event is queued to the relay after this. A task group has no shared source;
            // its own source is deleted below, which detaches it and ends its connections.
            if (g_shared[nGroup])
                disconnect(g_shared[nGroup], nullptr, relay, nullptr);
            relay->deleteLater();
        }
        if (SharedGroup(group))
            continue;
        // findChildren returns a list of its own, so deleting a child inside the loop does not
        // disturb it.
        for (ServiceEvents* own : pReceiver->findChildren<ServiceEvents*>(QString(), Qt::FindDirectChildrenOnly))
            if (own->m_eGroup == group)
                delete own;
    }
}

bool ServiceEvents::ConnectOnServiceThread(tagEventGroup eGroup, ServiceThreadHandler fnHandler)
{
    const int nGroup = static_cast<int>(eGroup);
    if (nGroup < 0 || nGroup >= EVENT_GROUP_COUNT || !fnHandler)
        return false;
    ServiceThreadObserver& source = ServiceThreadSource(nGroup);
    // Called for every lookup of a cache: no lock once it is in place.
    if (source.Attached() && source.Has(fnHandler))
        return true;
    // The handler goes into the table before the group is attached, so the first event already
    // finds it. If attaching fails it stays there, and the next call with the same handler only
    // tries to attach again. False also means the table of eight is full.
    if (!source.Add(fnHandler))
        return false;
    return source.Attach(eGroup);
}

void ServiceEvents::RaiseVoice(const CVoiceStateInfo& oState)
{
    // The observer takes a pointer to a non-const state, hence the local copy. The state then goes
    // the way of one from the service, marked with the present session number; without a voice
    // source nothing happens.
    CVoiceStateInfo state = oState;
    if (g_records[1])
        g_records[1]->m_oVoice.OnNotify(&state);
}

void ServiceEvents::DetachAll()
{
    // The sources are detached but not deleted, so their relays stay connected and a later Attach
    // resumes delivery. Task sources are not in these tables and detach with their receivers.
    for (QPointer<ServiceEvents>& source : g_shared)
        if (source)
            source->Detach();
    for (QPointer<ServiceEvents>& source : g_records)
        if (source)
            source->Detach();
    for (int nGroup = 0; nGroup < EVENT_GROUP_COUNT; ++nGroup)
        ServiceThreadSource(nGroup).Detach(static_cast<tagEventGroup>(nGroup));
}

bool ServiceEvents::Attached(tagEventGroup eGroup)
{
    const int nGroup = static_cast<int>(eGroup);
    // Tells of the shared sources only: the task group always answers false, and handlers on the
    // service's thread do not count.
    return nGroup >= 0 && nGroup < EVENT_GROUP_COUNT && g_shared[nGroup] && g_shared[nGroup]->m_bAttached;
}

void ServiceEvents::OnNotify(CEventBean* pEvent)
{
    // The copy is made before this returns, while the service's pointers are still valid; the
    // relays receive it later from their queues.
    if (pEvent)
        emit arrived(SvcEvent::Copy(*pEvent));
}
