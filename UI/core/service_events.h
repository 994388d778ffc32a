#pragma once
// Service events as values the GUI thread owns. The service calls its
// observers on its own threads with payloads that are valid only during the
// call (service/include/SvcEvents.h); this layer is the observer. It copies
// each event there into an SvcEvent that owns copies of its payloads, and
// hands it to pages as a queued signal, so a page's slot runs on the GUI
// thread and never casts, frees or discards anything:
//
//   ServiceEvents::Connect(this, {EVENT_GROUP_FACE_LIB}, &Page::OnServiceEvent);
//   void Page::OnServiceEvent(const SvcEvent& ev)
//   {
//       if (ev.Type() == SVC_EVENT_FACE_LIBRARIES_MEMBERS_CHANGED && ev.Ids())
//           Reload(*ev.Ids());
//   }
//
// Payloads are shared between the copies one event hands to several pages
// and go with the last of them: a queued call dropped because its page was
// destroyed frees what it carried. Events of one group reach a page in the
// order the service raised them (one dispatcher thread posts them all).
//
// One observer per event group is attached on the first Connect and detached
// by DetachAll before the service is cleaned up. The task group is the
// exception: the service tells each observer attaching to it of the
// downloads a killed run left, so each receiver gets an observer of its own,
// attached with the connection and detached when the receiver goes.
//
// An event, alarm or voice state copied before a session's end is that
// session's: it reaches no page once the end has begun (SessionTag), so the
// next user sees nothing the last one was told. What announces the end
// itself (the forced logout, a lost push subscription) always goes through.
//
// Beside these queued connections, ConnectOnServiceThread calls a handler
// on the service's thread itself, for state any thread reads (see there).
//
// Alarms (IObserver<CAlarmBean>) and voice-talk states (IObserver<
// CVoiceStateInfo>) come the same way: ConnectAlarms, ConnectVoice, one
// observer attached on first use, each record a copy queued to each page.

#include "Observer.h"
#include "SvcEvents.h"
#include "SvcTypes.h"
#include "core/session_tag.h"
#include "beans/Alarm.h"
#include "beans/Av.h"
#include "beans/Face.h"
#include "beans/Struct.h"
#include "beans/Vehicle.h"
#include "beans/VehicleEvents.h"
#include "beans/Wall.h"

#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>
#include <initializer_list>
#include <list>
#include <memory>
#include <string>

// One service event with owned copies of its payloads. Cheap to copy.
class SvcEvent
{
public:
    SvcEvent() = default;
    // An event made by the client itself (numbers only).
    explicit SvcEvent(int nType, long long lParam1 = 0, long long lParam2 = 0, long long lParam3 = 0);
    // Copies a raw event and what its pointer parameters point to, as its
    // type says. Runs on the thread the raw event is valid on.
    static SvcEvent Copy(const CEventBean& oRaw);

    int Type() const { return m_nType; }
    // The numbers; a pointer parameter reads 0 (its payload is below).
    long long Param1() const { return m_lParam[0]; }
    long long Param2() const { return m_lParam[1]; }
    long long Param3() const { return m_lParam[2]; }
    // The result code an event reports beside its subject (13, 14, 107, 31
    // and the window error 65); 0 for every other type.
    int Error() const;
    // The type and numbers as the service's record, to hand an event back
    // to the service (a window's events 66 and 67); no payload goes along.
    CEventBean Numbers() const { return CEventBean(m_nType, m_lParam[0], m_lParam[1], m_lParam[2]); }
    // The native window a snapshot request (window event 71) names.
    N_HWND SnapshotWindow() const;

    // The payloads, null when the event carries none (another type, or the
    // service sent none).
    const CAlarmBean* Alarm() const;                          // 9, 42, 43
    const std::list<std::string>* SoundTexts() const;         // 43
    const std::list<CLinkLiveBean>* LiveLinks() const;        // 42
    const std::list<COMMON_ID>* Ids() const;                  // 90
    const std::list<CVehicleEventItem>* VehicleItems() const; // 93, 94
    const VideoWallChangeList* WallItems() const;             // 46, 48, 49
    const CFaceRecordLogInfo* FaceRecord() const;             // 86, 97
    const CVehicleRecordLogInfo* VehicleRecord() const;       // 99
    const CStructDataInfo* StructRecord() const;              // 104
    const CDownloadTaskBean* DownloadTask() const;            // 72, kind 1
    const std::list<long long>* BatchDevices() const;         // 72, kind 2
    const CNewSubRecplanBean* BatchResult() const;            // 72, kind 3
    const QString* RecordPath() const;                        // window event 69

    // Payload copies alive in this process: what a dropped event left.
    static long long LivePayloads();

    // Copied before the end of a session (see above): delivered to nobody.
    bool OfEndedSession() const;

private:
    template <class T>
    const T* Payload(int nSlot, std::initializer_list<int> types) const;

    int m_nType = 0;
    long long m_lParam[3] = {0, 0, 0};
    quint64 m_nSessionEnds = SessionTag::Ends();
    std::shared_ptr<const void> m_pPayload[2];
};
Q_DECLARE_METATYPE(SvcEvent)
Q_DECLARE_METATYPE(CAlarmBean)
Q_DECLARE_METATYPE(CVoiceStateInfo)

// A receiver's end of its connection to one source: a child of the
// receiver that calls it, on the GUI thread, with what the source emitted
// and the receiver's session still wants. The source emits on the service's
// thread, queued to this plain slot: a queued call whose receiver is being
// destroyed at that moment on the GUI thread left Qt 5.15 one count on a
// functor connection's slot object, which then was never freed; a slot of
// the receiver's own meta-object has no such object.
class ServiceEventRelay : public QObject
{
    Q_OBJECT
public:
    ServiceEventRelay(QObject* pReceiver, int nGroup) : QObject(pReceiver), m_nGroup(nGroup) {}
    int Group() const { return m_nGroup; }

    std::function<void(const SvcEvent&)> onEvent;
    std::function<void(const CAlarmBean&)> onAlarm;
    std::function<void(const CVoiceStateInfo&)> onVoice;

public slots:
    void TakeEvent(const SvcEvent& ev);
    void TakeAlarm(const CAlarmBean& alarm, quint64 nEnds);
    void TakeVoice(const CVoiceStateInfo& state, quint64 nEnds);

private:
    const int m_nGroup;
};

// The source of events of one group (or, for the task group, of one
// receiver). Lives on the GUI thread; emits from the service's thread.
class ServiceEvents : public QObject, private IObserver<CEventBean>
{
    Q_OBJECT
public:
    // Connects receiver's slot to the events of each group, queued: the slot
    // runs on the GUI thread, and not at all once the receiver is destroyed.
    // GUI thread only. Returns false if a group could not be attached (the
    // service is gone or refused); the next Connect tries again.
    template <class R>
    static bool Connect(R* pReceiver, std::initializer_list<tagEventGroup> groups, void (R::*slot)(const SvcEvent&))
    {
        bool ok = true;
        for (tagEventGroup group : groups) {
            ServiceEvents* source = SourceFor(pReceiver, group);
            if (!source) {
                ok = false;
                continue;
            }
            // Connected before attaching: attaching to the task group makes
            // the service report at once, on its own thread.
            Relay(source, pReceiver, group).onEvent = [pReceiver, slot](const SvcEvent& ev) { (pReceiver->*slot)(ev); };
            ok = source->Attach() && ok;
        }
        return ok;
    }
    // Ends the connections of receiver to the groups (a page that stops
    // following them before it goes). Calls already queued still arrive.
    static void Disconnect(QObject* pReceiver, std::initializer_list<tagEventGroup> groups);

    // Alarms as they are raised, each a copy queued to the receiver's slot.
    // GUI thread only; false if the service is gone or refused.
    template <class R>
    static bool ConnectAlarms(R* pReceiver, void (R::*slot)(const CAlarmBean&))
    {
        ServiceEvents* source = RecordSource(kAlarms);
        Relay(source, pReceiver, kAlarms).onAlarm = [pReceiver, slot](const CAlarmBean& alarm) { (pReceiver->*slot)(alarm); };
        return source->Attach();
    }
    // The voice-talk state whenever it changes, the same way.
    template <class R>
    static bool ConnectVoice(R* pReceiver, void (R::*slot)(const CVoiceStateInfo&))
    {
        ServiceEvents* source = RecordSource(kVoice);
        Relay(source, pReceiver, kVoice).onVoice = [pReceiver, slot](const CVoiceStateInfo& state) { (pReceiver->*slot)(state); };
        return source->Attach();
    }

    // A handler called on the service's own thread as each event of the
    // group is raised, whatever session it was raised under. For state that
    // every thread reads and the service's events make stale (the devices'
    // clock settings of core/txt_rc): it must be dropped before any thread
    // reads it next, not once the GUI thread gets to a queued copy, and
    // also when a session's end drops that copy. The handler is quick,
    // touches no widget and takes no lock held around a service call.
    // Any thread. A handler stays for the life of the process (DetachAll
    // detaches its group; the next call attaches it again); one given twice
    // is called once. False while the group could not be attached: the next
    // call tries again.
    using ServiceThreadHandler = void (*)(const SvcEvent& ev);
    static bool ConnectOnServiceThread(tagEventGroup eGroup, ServiceThreadHandler fnHandler);

    // Tests: a voice-talk state handed to the layer as the service's
    // observer call hands it (any thread), for the voice state has no
    // simulated source. Events come through SimControl::RaiseEvent.
    static void RaiseVoice(const CVoiceStateInfo& oState);

    // Detaches every shared group from the service; no event is copied once
    // it returns. The client's exit calls it before cleaning the service up.
    static void DetachAll();
    // Whether a group's shared observer is attached now.
    static bool Attached(tagEventGroup eGroup);
    // Makes SvcEvent and the records queueable; done as the library loads.
    static void RegisterTypes();

    ~ServiceEvents() override;

signals:
    // Emitted on the service's thread: connect queued (Connect does).
    void arrived(const SvcEvent& ev);
    // With the count of ended sessions when the record was copied.
    void alarmArrived(const CAlarmBean& alarm, quint64 nEnds);
    void voiceArrived(const CVoiceStateInfo& state, quint64 nEnds);

private:
    // The groups of the alarm and voice sources: none of the service's.
    static constexpr tagEventGroup kAlarms = EVENT_GROUP_COUNT;
    static constexpr tagEventGroup kVoice = tagEventGroup(EVENT_GROUP_COUNT + 1);

    explicit ServiceEvents(tagEventGroup eGroup, QObject* pParent);
    static ServiceEvents* SourceFor(QObject* pReceiver, tagEventGroup eGroup);
    // The receiver's end of a connection to the source (a child of it).
    static ServiceEventRelay& Relay(ServiceEvents* pSource, QObject* pReceiver, tagEventGroup eGroup);
    static ServiceEvents* RecordSource(tagEventGroup eKind);
    bool Attach();
    void Detach();
    void OnNotify(CEventBean* pEvent) override;

    // The alarm and voice observers, members so that one object can be all.
    class AlarmObserver : public IObserver<CAlarmBean>
    {
    public:
        explicit AlarmObserver(ServiceEvents* pOwner) : m_pOwner(pOwner) {}
        void OnNotify(CAlarmBean* pAlarm) override;

    private:
        ServiceEvents* const m_pOwner;
    };
    class VoiceObserver : public IObserver<CVoiceStateInfo>
    {
    public:
        explicit VoiceObserver(ServiceEvents* pOwner) : m_pOwner(pOwner) {}
        void OnNotify(CVoiceStateInfo* pState) override;

    private:
        ServiceEvents* const m_pOwner;
    };

    const tagEventGroup m_eGroup;
    bool m_bAttached = false;
    AlarmObserver m_oAlarms{this};
    VoiceObserver m_oVoice{this};
};
