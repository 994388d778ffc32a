// Service events reach the GUI thread as values that own their payloads:
// copied while the service's pointer is valid, delivered queued, freed with
// the last copy, also when the receiver went before its calls were handled.
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "core/service_events.h"
#include "core/session_tag.h"

#include "SimControl.h"

#include <QtCore/QMutex>
#include <QtCore/QThread>
#include <QtTest/QtTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

class Receiver : public QObject
{
public:
    std::vector<SvcEvent> events;
    std::vector<QThread*> threads;
    // What the payload said when the slot ran (the service's copy is gone by then).
    std::vector<QString> payloads;
    std::function<QString(const SvcEvent&)> read;
    std::vector<long long> alarms;
    std::vector<long long> voices;

    void OnEvent(const SvcEvent& ev)
    {
        events.push_back(ev);
        threads.push_back(QThread::currentThread());
        payloads.push_back(read ? read(ev) : QString());
    }
    void OnVoice(const CVoiceStateInfo& state)
    {
        voices.push_back(state.lTalkChnId);
        threads.push_back(QThread::currentThread());
    }
    void OnAlarm(const CAlarmBean& alarm)
    {
        alarms.push_back(alarm.lAlarmId);
        threads.push_back(QThread::currentThread());
    }
};

QString Join(const std::list<long long>& ids)
{
    QStringList parts;
    for (long long id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

long long Ptr(const void* p)
{
    return reinterpret_cast<long long>(p);
}

// What the service-thread handler saw: its events' types and threads.
struct ServiceThreadSeen
{
    QMutex mutex;
    QList<int> types;
    QList<QThread*> threads;
};
ServiceThreadSeen& Seen()
{
    static ServiceThreadSeen seen;
    return seen;
}
void OnServiceThread(const SvcEvent& ev)
{
    QMutexLocker lock(&Seen().mutex);
    Seen().types << ev.Type();
    Seen().threads << QThread::currentThread();
}
QList<int> SeenTypes()
{
    QMutexLocker lock(&Seen().mutex);
    return Seen().types;
}

} // namespace

class TestServiceEvents : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The alarms' site: its cameras raise what the alarm case injects.
        QCOMPARE(TestEnv::FreshService("alarms"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    // Each kind of payload arrives on the GUI thread as its own copy: the
    // service's record is changed and freed before the slot runs.
    void payloadsArriveOnTheGuiThreadAsCopies_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("expected");
        QTest::newRow("library ids") << int(EVENT_GROUP_FACE_LIB) << int(SVC_EVENT_FACE_LIBRARIES_MEMBERS_CHANGED) << "3,5";
        QTest::newRow("alarm and texts") << int(EVENT_GROUP_MAIN_3) << int(SVC_EVENT_ALARM_SOUND_TEXTS) << "77:hello ${1}";
        QTest::newRow("batch devices") << int(EVENT_GROUP_TASK) << int(SVC_EVENT_BACKGROUND_TASK) << "9,8";
        QTest::newRow("vehicle record") << int(EVENT_GROUP_VEHICLE_LIVE) << int(SVC_EVENT_LIVE_VEHICLE_RECORD) << "AB123";
        QTest::newRow("numbers only") << int(EVENT_GROUP_FACE_LIB) << int(SVC_EVENT_FACE_LIBRARY_CHANGED) << "42/1";
    }
    void payloadsArriveOnTheGuiThreadAsCopies()
    {
        QFETCH(int, group);
        QFETCH(int, type);
        QFETCH(QString, expected);
        auto ids = std::make_unique<std::list<COMMON_ID>>(std::list<COMMON_ID>{3, 5});
        auto devices = std::make_unique<std::list<long long>>(std::list<long long>{9, 8});
        auto alarm = std::make_unique<CAlarmBean>();
        alarm->lAlarmId = 77;
        auto texts = std::make_unique<std::list<std::string>>(std::list<std::string>{"hello ${1}"});
        auto vehicle = std::make_unique<CVehicleRecordLogInfo>();
        vehicle->strPlateNo = "AB123";

        CEventBean raw(type, 0, 0, 0);
        Receiver r;
        switch (type) {
        case SVC_EVENT_FACE_LIBRARIES_MEMBERS_CHANGED:
            raw.lParam1 = Ptr(ids.get());
            r.read = [](const SvcEvent& ev) { return ev.Ids() ? Join(*ev.Ids()) : QStringLiteral("none"); };
            break;
        case SVC_EVENT_ALARM_SOUND_TEXTS:
            raw = CEventBean(type, Ptr(alarm.get()), Ptr(texts.get()), 0);
            r.read = [](const SvcEvent& ev) {
                if (!ev.Alarm() || !ev.SoundTexts() || ev.SoundTexts()->empty())
                    return QStringLiteral("none");
                return QString::number(ev.Alarm()->lAlarmId) + QLatin1Char(':') + QString::fromStdString(ev.SoundTexts()->front());
            };
            break;
        case SVC_EVENT_BACKGROUND_TASK:
            raw = CEventBean(type, 1, Ptr(devices.get()), 2);
            r.read = [](const SvcEvent& ev) {
                // Another kind's payload is not this one read as another type.
                if (ev.DownloadTask() || ev.BatchResult())
                    return QStringLiteral("wrong kind");
                return ev.BatchDevices() ? Join(*ev.BatchDevices()) : QStringLiteral("none");
            };
            break;
        case SVC_EVENT_LIVE_VEHICLE_RECORD:
            raw.lParam2 = Ptr(vehicle.get());
            r.read = [](const SvcEvent& ev) { return ev.VehicleRecord() ? QString::fromStdString(ev.VehicleRecord()->strPlateNo) : QStringLiteral("none"); };
            break;
        default:
            raw = CEventBean(type, 42, 1, 0);
            r.read = [](const SvcEvent& ev) {
                return ev.Ids() ? QStringLiteral("payload") : QStringLiteral("%1/%2").arg(ev.Param1()).arg(ev.Param2());
            };
            break;
        }
        QVERIFY(ServiceEvents::Connect(&r, {tagEventGroup(group)}, &Receiver::OnEvent));
        SimControl::RaiseEvent(group, raw);
        QVERIFY(SimControl::WaitIdle(15000));
        // The service's records change and go before the page reads its copy.
        ids->front() = -1;
        devices->clear();
        texts->front() = "changed";
        vehicle->strPlateNo = "changed";
        ids.reset();
        devices.reset();
        texts.reset();
        vehicle.reset();
        alarm.reset();
        QTRY_VERIFY(!r.events.empty());
        QCOMPARE(int(r.events.size()), 1);
        QCOMPARE(r.threads.front(), qApp->thread());
        QCOMPARE(r.events.front().Type(), type);
        QCOMPARE(r.payloads.front(), expected);
        // A pointer parameter is not handed on as a number.
        if (type != SVC_EVENT_FACE_LIBRARY_CHANGED && type != SVC_EVENT_BACKGROUND_TASK)
            QVERIFY(r.events.front().Param1() == 0 && r.events.front().Param2() == 0);
    }

    // A receiver destroyed with copies still queued to it: each copy and
    // its payload go with the queue, none is delivered to anyone.
    void aReceiverGoneWithQueuedEventsLeavesNothing()
    {
        std::list<COMMON_ID> ids{1, 2, 3};
        CFaceRecordLogInfo record;
        const long long before = SvcEvent::LivePayloads();
        auto r = std::make_unique<Receiver>();
        QVERIFY(ServiceEvents::Connect(r.get(), {EVENT_GROUP_FACE_LIB, EVENT_GROUP_FACE_LIVE}, &Receiver::OnEvent));
        for (int i = 0; i < 5; ++i) {
            SimControl::RaiseEvent(EVENT_GROUP_FACE_LIB, CEventBean(SVC_EVENT_FACE_LIBRARIES_MEMBERS_CHANGED, Ptr(&ids), 0, 0));
            SimControl::RaiseEvent(EVENT_GROUP_FACE_LIVE, CEventBean(SVC_EVENT_LIVE_FACE_RECORD, 0, Ptr(&record), 0));
        }
        QVERIFY(SimControl::WaitIdle(15000));
        // Queued, not yet handled: the GUI thread has not run its loop.
        QVERIFY(r->events.empty());
        QCOMPARE(SvcEvent::LivePayloads() - before, 10LL);
        r.reset();
        QCOMPARE(SvcEvent::LivePayloads(), before);
        TestWait::QueuedHandled();
        QCOMPARE(SvcEvent::LivePayloads(), before);
    }

    // A receiver that disconnects (and connects again, as a library tree
    // following its groups does) still gets what was queued to it before,
    // nothing after, and keeps nothing of its connections once they have
    // gone: connecting a hundred times leaves no relays behind.
    void aDisconnectedReceiverGetsWhatWasQueuedAndKeepsNothing_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("type");
        QTest::newRow("shared group") << int(EVENT_GROUP_FACE_LIB) << int(SVC_EVENT_FACE_LIBRARY_CHANGED);
        QTest::newRow("own source") << int(EVENT_GROUP_TASK) << int(SVC_EVENT_BACKGROUND_TASK);
    }
    void aDisconnectedReceiverGetsWhatWasQueuedAndKeepsNothing()
    {
        QFETCH(int, group);
        QFETCH(int, type);
        const auto g = static_cast<tagEventGroup>(group);
        Receiver r;
        for (int i = 0; i < 100; ++i) {
            QVERIFY(ServiceEvents::Connect(&r, {g}, &Receiver::OnEvent));
            ServiceEvents::Disconnect(&r, {g});
        }
        QVERIFY(ServiceEvents::Connect(&r, {g}, &Receiver::OnEvent));
        SimControl::RaiseEvent(g, CEventBean(type, 1, 0, 0));
        QVERIFY(SimControl::WaitIdle(15000));
        ServiceEvents::Disconnect(&r, {g});
        SimControl::RaiseEvent(g, CEventBean(type, 2, 0, 0));
        QVERIFY(SimControl::WaitIdle(15000));
        TestWait::QueuedHandled();
        QCOMPARE(int(r.events.size()), 1);
        QCOMPARE(r.events.front().Param1(), 1LL);
        QTRY_COMPARE(r.findChildren<QObject*>().size(), 0);
    }

    // Voice states come as copies to each receiver on the GUI thread; a
    // receiver gone before its calls were handled gets none.
    void voiceStatesArriveAsCopies()
    {
        Receiver stays;
        auto goes = std::make_unique<Receiver>();
        QVERIFY(ServiceEvents::ConnectVoice(&stays, &Receiver::OnVoice));
        QVERIFY(ServiceEvents::ConnectVoice(goes.get(), &Receiver::OnVoice));
        CVoiceStateInfo state;
        state.lTalkChnId = 12;
        ServiceEvents::RaiseVoice(state);
        state.lTalkChnId = 13;
        goes.reset();
        QTRY_COMPARE(int(stays.voices.size()), 1);
        QCOMPARE(stays.voices.front(), 12LL);
        QCOMPARE(stays.threads.front(), qApp->thread());
    }

    // Each task receiver has an observer of its own (the service tells each
    // one of the downloads a killed run left); it goes with its receiver.
    void taskReceiversHaveTheirOwnObserver()
    {
        Receiver stays;
        auto goes = std::make_unique<Receiver>();
        QVERIFY(ServiceEvents::Connect(&stays, {EVENT_GROUP_TASK}, &Receiver::OnEvent));
        QVERIFY(ServiceEvents::Connect(goes.get(), {EVENT_GROUP_TASK}, &Receiver::OnEvent));
        SimControl::RaiseEvent(EVENT_GROUP_TASK, CEventBean(SVC_EVENT_BACKGROUND_TASK, 1, 0, 2));
        QTRY_COMPARE(int(stays.events.size()), 1);
        QTRY_COMPARE(int(goes->events.size()), 1);
        goes.reset();
        SimControl::RaiseEvent(EVENT_GROUP_TASK, CEventBean(SVC_EVENT_BACKGROUND_TASK, 2, 0, 2));
        QVERIFY(SimControl::WaitIdle(15000));
        QTRY_COMPARE(int(stays.events.size()), 2);
        QCOMPARE(stays.events.back().Param1(), 2LL);
    }

    // Alarms come through the same layer: each receiver its copy, on the GUI
    // thread; none after the exit's detach.
    void alarmsArriveOnTheGuiThread()
    {
        Receiver a;
        Receiver b;
        QVERIFY(ServiceEvents::ConnectAlarms(&a, &Receiver::OnAlarm));
        QVERIFY(ServiceEvents::ConnectAlarms(&b, &Receiver::OnAlarm));
        const long long cam = TestEnv::ChannelId(TestEnv::DeviceId("Camera Wall NVR"), 0, 5);
        const long long id = SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, cam, 1);
        QVERIFY(id > 0);
        QVERIFY(SimControl::WaitAlarms(15000));
        QTRY_COMPARE(int(a.alarms.size()), 1);
        QTRY_COMPARE(int(b.alarms.size()), 1);
        QCOMPARE(a.alarms.front(), id);
        QCOMPARE(a.threads.front(), qApp->thread());

        ServiceEvents::DetachAll();
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, cam, 1) > 0);
        QVERIFY(SimControl::WaitAlarms(15000));
        TestWait::QueuedHandled();
        QCOMPARE(int(a.alarms.size()), 1);
    }

    // At exit every shared group is detached: nothing is copied after, and
    // a later receiver attaches its group again.
    void detachAllStopsEveryGroup()
    {
        Receiver r;
        QVERIFY(ServiceEvents::Connect(&r, {EVENT_GROUP_VIEW}, &Receiver::OnEvent));
        QVERIFY(ServiceEvents::Attached(EVENT_GROUP_VIEW));
        ServiceEvents::DetachAll();
        QVERIFY(!ServiceEvents::Attached(EVENT_GROUP_VIEW));
        QVERIFY(!ServiceEvents::Attached(EVENT_GROUP_FACE_LIB));
        SimControl::RaiseEvent(EVENT_GROUP_VIEW, CEventBean(SVC_EVENT_VIEWS_CHANGED, 0, 0, 0));
        QVERIFY(SimControl::WaitIdle(15000));
        TestWait::QueuedHandled();
        QVERIFY(r.events.empty());

        Receiver later;
        QVERIFY(ServiceEvents::Connect(&later, {EVENT_GROUP_VIEW}, &Receiver::OnEvent));
        SimControl::RaiseEvent(EVENT_GROUP_VIEW, CEventBean(SVC_EVENT_VIEWS_CHANGED, 0, 0, 0));
        QTRY_COMPARE(int(later.events.size()), 1);
        // The first receiver is still connected to the group's source.
        QCOMPARE(int(r.events.size()), 1);
    }

    // While the service is gone a receiver cannot attach; the next one does.
    void aMissingServiceIsTriedAgain()
    {
        ServiceEvents::DetachAll();
        Receiver r;
        SimControl::SetFacadeAvailable(false);
        const bool attached = ServiceEvents::Connect(&r, {EVENT_GROUP_SEQUENCE}, &Receiver::OnEvent);
        SimControl::SetFacadeAvailable(true);
        QVERIFY(!attached);
        QVERIFY(!ServiceEvents::Attached(EVENT_GROUP_SEQUENCE));
        Receiver next;
        QVERIFY(ServiceEvents::Connect(&next, {EVENT_GROUP_SEQUENCE}, &Receiver::OnEvent));
        SimControl::RaiseEvent(EVENT_GROUP_SEQUENCE, CEventBean(SVC_EVENT_SEQUENCES_CHANGED, 4, 2, 0));
        QTRY_COMPARE(int(next.events.size()), 1);
        QTRY_COMPARE(int(r.events.size()), 1);
    }

    // A handler on the service's thread has run when the service's call
    // returns, not when the GUI thread gets to it; an event the end of its
    // session drops for the pages still reaches it; DetachAll stops it, the
    // next call attaches again, and a handler given twice runs once.
    // Last: it ends the session.
    void serviceThreadHandlersRunAtOnceWhateverTheSession()
    {
        SimControl::SetFacadeAvailable(false);
        const bool without = ServiceEvents::ConnectOnServiceThread(EVENT_GROUP_13, &OnServiceThread);
        SimControl::SetFacadeAvailable(true);
        QVERIFY(!without);
        QVERIFY(ServiceEvents::ConnectOnServiceThread(EVENT_GROUP_13, &OnServiceThread));
        QVERIFY(ServiceEvents::ConnectOnServiceThread(EVENT_GROUP_13, &OnServiceThread));
        Receiver page;
        QVERIFY(ServiceEvents::Connect(&page, {EVENT_GROUP_13}, &Receiver::OnEvent));

        SimControl::RaiseEvent(EVENT_GROUP_13, CEventBean(SVC_EVENT_ORGS_CHANGED, 1, 0, 0));
        QVERIFY(SimControl::WaitIdle(15000));
        // Not one turn of the GUI thread's loop since.
        QCOMPARE(SeenTypes(), QList<int>{SVC_EVENT_ORGS_CHANGED});
        {
            QMutexLocker lock(&Seen().mutex);
            QVERIFY(Seen().threads.front() != qApp->thread());
        }
        // The session ends before the page's copy is handled: the page
        // hears nothing of it.
        SessionTag::NoteEnd();
        TestWait::QueuedHandled();
        QVERIFY(page.events.empty());

        ServiceEvents::DetachAll();
        SimControl::RaiseEvent(EVENT_GROUP_13, CEventBean(SVC_EVENT_ORGS_CHANGED, 2, 0, 0));
        QVERIFY(SimControl::WaitIdle(15000));
        QCOMPARE(SeenTypes().size(), 1);
        QVERIFY(ServiceEvents::ConnectOnServiceThread(EVENT_GROUP_13, &OnServiceThread));
        SimControl::RaiseEvent(EVENT_GROUP_13, CEventBean(SVC_EVENT_DEVICE_CHANGED, 3, 0, 0));
        QVERIFY(SimControl::WaitIdle(15000));
        QCOMPARE(SeenTypes(), (QList<int>{SVC_EVENT_ORGS_CHANGED, SVC_EVENT_DEVICE_CHANGED}));
    }
};

CORVANE_TEST(TestServiceEvents)
#include "tst_serviceevents.moc"
