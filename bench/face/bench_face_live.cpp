// Live face monitoring under load: the real-time face tab with four windows
// playing face cameras, fed 50 faces a second by the service (each face a
// snapshot and, on these cameras, a comparison) for 10 minutes, or the
// seconds given as the first argument. Measured per face: the time from the
// service delivering the record to its card on the tab (median and worst;
// goal: worst < 100 ms), and the growth of the resident memory after the
// first minute (goal < 10 MB). The service's own time to make a record (its
// store, its pictures) is shown apart, and the whole span from asking for a
// face to its card. The baseline is a plain list model that keeps the
// newest 20 records, fed the same events in the same run. Memory is set up
// as the client sets it up (arenas capped, free pages handed back). Run by
// hand: bench_face_live [seconds].

#include "../benchsite.h"
#include "../benchstats.h"

#include "core/allocator.h"
#include "face/face_liveform.h"
#include "video/livevideomanager.h"

#include "Observer.h"
#include "SvcConfigIds.h"
#include "SvcEvents.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QMutex>
#include <QtCore/QStringListModel>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>

#include <atomic>
#include <cstdio>
#include <thread>

namespace {

const int kFacesPerSecond = 50;
const int kPanes = 4;

QElapsedTimer g_clock;

qint64 Now()
{
    return g_clock.nsecsElapsed();
}

// The moments of each face, in a table laid out before the run: the
// bookkeeping must not count as growth of the tab.
class Moments
{
public:
    enum Kind
    {
        Asked,
        Delivered,
        Card,
        Row,
        kKinds
    };

    explicit Moments(int nFaces)
    {
        size_t n = 1;
        while (n < size_t(nFaces) * 2)
            n <<= 1;
        m_slots.assign(n, Slot());
    }
    // The first moment of the kind for the record; false when the table is full.
    bool Note(long long lId, Kind eKind, qint64 nNs)
    {
        QMutexLocker lock(&m_mutex);
        const size_t mask = m_slots.size() - 1;
        for (size_t i = size_t(lId * 0x9E3779B97F4A7C15ULL) & mask, probes = 0; probes <= mask; i = (i + 1) & mask, ++probes) {
            Slot& s = m_slots[i];
            if (s.id == lId || s.id == 0) {
                s.id = lId;
                if (s.at[eKind] < 0)
                    s.at[eKind] = nNs;
                return true;
            }
        }
        return false;
    }
    int Count(Kind eKind)
    {
        QMutexLocker lock(&m_mutex);
        int n = 0;
        for (const Slot& s : m_slots)
            n += s.id != 0 && s.at[eKind] >= 0;
        return n;
    }
    // Milliseconds from one moment to another, of the records that have both.
    std::vector<double> Spans(Kind eFrom, Kind eTo)
    {
        QMutexLocker lock(&m_mutex);
        std::vector<double> ms;
        for (const Slot& s : m_slots)
            if (s.id != 0 && s.at[eFrom] >= 0 && s.at[eTo] >= 0)
                ms.push_back(double(s.at[eTo] - s.at[eFrom]) / 1e6);
        return ms;
    }

private:
    struct Slot
    {
        long long id = 0;
        qint64 at[kKinds] = {-1, -1, -1, -1};
    };
    QMutex m_mutex;
    std::vector<Slot> m_slots;
};

Moments* g_moments = nullptr;

// Attached before the tab and the baseline, so that it hears a record first.
class Delivery : public IObserver<CEventBean>
{
public:
    void OnNotify(CEventBean* e) override
    {
        auto* rec = reinterpret_cast<CFaceRecordLogInfo*>(e->lParam2);
        if (e->nType == SVC_EVENT_LIVE_FACE_RECORD && rec && rec->bSnapshot)
            g_moments->Note(rec->lRecordId, Moments::Delivered, Now());
    }
};

// The baseline: the newest 20 records as rows of a string list model.
class PlainList : public QObject, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    PlainList() { connect(this, &PlainList::report, this, &PlainList::OnReport, Qt::QueuedConnection); }
    void OnNotify(CEventBean* e) override
    {
        if (e->nType != SVC_EVENT_LIVE_FACE_RECORD)
            return;
        // The record is the service's during this call only.
        auto* copy = new CEventBean(*e);
        if (const auto* rec = reinterpret_cast<const CFaceRecordLogInfo*>(e->lParam2))
            copy->lParam2 = reinterpret_cast<long long>(new CFaceRecordLogInfo(*rec));
        emit report(copy);
    }
    QStringListModel model;
signals:
    void report(CEventBean* e);
private slots:
    void OnReport(CEventBean* e)
    {
        auto* rec = reinterpret_cast<CFaceRecordLogInfo*>(e->lParam2);
        if (rec && rec->bSnapshot) {
            model.insertRow(0);
            model.setData(model.index(0), QString::fromStdString(rec->strAlarmSource));
            if (model.rowCount() > 20)
                model.removeRow(20);
            g_moments->Note(rec->lRecordId, Moments::Row, Now());
        }
        delete rec;
        delete e;
    }
};

struct Figures
{
    double median = 0;
    double worst = 0;
    int count = 0;
};

Figures Latency(Moments::Kind eFrom, Moments::Kind eTo)
{
    const std::vector<double> ms = g_moments->Spans(eFrom, eTo);
    Figures f;
    f.count = int(ms.size());
    f.median = Median(ms);
    f.worst = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
    return f;
}

// The part of the run that needs the service logged in; 0 or 1.
int Run(QApplication& app, CServiceManager* svc, int seconds)
{
    CPreventionParam p;
    p.nMaskDetect = 1;
    p.nTempDetect = 1;
    p.strTempThreshold = QStringLiteral("37.3");
    BENCH_REQUIRE(svc->SetSysConfig(SYS_CFG_PREVENTION, &p));

    Delivery delivery;
    BENCH_REQUIRE(svc->AttachServiceEvent(&delivery, EVENT_GROUP_FACE_LIVE));
    FaceLiveForm page;
    page.resize(1440, 860);
    page.show();
    // A snapshot counts as shown when its strip is brought up to date: every
    // record the strip holds then has its card.
    QObject::connect(&page, &FaceLiveForm::sigRefreshBtnStatus, [&](QList<CFaceRecordLogInfo>* list) {
        if (list != &page.SnapList())
            return;
        const qint64 now = Now();
        for (const CFaceRecordLogInfo& r : *list)
            g_moments->Note(r.lRecordId, Moments::Card, now);
    });
    PlainList plain;
    BENCH_REQUIRE(svc->AttachServiceEvent(&plain, EVENT_GROUP_FACE_LIVE));

    QList<CHN_ID> channels;
    {
        QList<CDeviceBean> devs;
        BENCH_REQUIRE(svc->DevQueryListByType({}, {}, devs));
        for (const CDeviceBean& d : devs)
            if (d.strName == "NVR Building A")
                for (unsigned i = 1; i <= kPanes; ++i)
                    channels << static_cast<CHN_ID>((static_cast<unsigned long long>(i) << 32) | static_cast<uint32_t>(d.lDevId));
    }
    page.VideoArea()->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(3));
    QElapsedTimer wait;
    wait.start();
    // One after the other: a window counts as taken once it plays.
    for (int n = 0; n < channels.size(); ++n) {
        page.VideoArea()->OnPlayStream(channels[n], 255, 0, 0);
        while (SimControl::SmartWindowCount(0) <= n && wait.elapsed() < 20000)
            app.processEvents(QEventLoop::AllEvents, 50);
    }
    std::list<long long> subscribed;
    BENCH_REQUIRE(svc->SmartSubscribeGetList(SMART_SUBSCRIBE_FACE, subscribed));
    std::printf("windows subscribed: %d of %d\n", SimControl::SmartWindowCount(0), kPanes);
    if (subscribed.empty()) {
        BENCH_REQUIRE(svc->DetachServiceEvent(&plain, EVENT_GROUP_FACE_LIVE));
        BENCH_REQUIRE(svc->DetachServiceEvent(&delivery, EVENT_GROUP_FACE_LIVE));
        page.OnPageClose();
        return 1;
    }
    const std::vector<long long> chn(subscribed.begin(), subscribed.end());

    std::atomic<bool> stop{false};
    std::thread feeder([&] {
        const qint64 gapNs = 1000000000LL / kFacesPerSecond;
        qint64 next = Now();
        for (long long n = 0; !stop.load(); ++n) {
            while (Now() < next && !stop.load())
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            next += gapNs;
            const qint64 t = Now();
            const long long id = SimControl::InjectFaceRecord(chn[size_t(n) % chn.size()], 0, -1, n % 7 == 0 ? 38.0f : 36.5f,
                                                              n % 5 == 0 ? 1 : 2);
            if (id > 0)
                g_moments->Note(id, Moments::Asked, t);
        }
    });
    // The test control logs every service call for the tests to read; the
    // client has no such log, so it is kept short.
    QTimer callLog;
    QObject::connect(&callLog, &QTimer::timeout, [] { SimControl::ClearCallLog(); });
    callLog.start(1000);
    const int settle = std::min(60, seconds / 4);
    long long rssStart = -1;
    QTimer::singleShot(settle * 1000, [&] { rssStart = ResidentKb(); });
    QTimer::singleShot(seconds * 1000, [&] { app.quit(); });
    app.exec();
    stop = true;
    feeder.join();
    SimControl::WaitIdle(5000);
    app.processEvents();
    const long long rssEnd = ResidentKb();
    BENCH_REQUIRE(svc->DetachServiceEvent(&plain, EVENT_GROUP_FACE_LIVE));
    BENCH_REQUIRE(svc->DetachServiceEvent(&delivery, EVENT_GROUP_FACE_LIVE));
    const Figures service = Latency(Moments::Asked, Moments::Delivered);
    const Figures tab = Latency(Moments::Delivered, Moments::Card);
    const Figures base = Latency(Moments::Delivered, Moments::Row);
    const Figures whole = Latency(Moments::Asked, Moments::Card);
    std::printf("faces made: %d in %d s (%d a second asked)\n", g_moments->Count(Moments::Asked), seconds, kFacesPerSecond);
    std::printf("service, asked to delivered: median %.2f ms, worst %.2f ms\n", service.median, service.worst);
    std::printf("record to card, face tab:    median %.2f ms, worst %.2f ms over %d cards (goal: worst < 100 ms)\n", tab.median,
                tab.worst, tab.count);
    std::printf("record to row, plain model: median %.2f ms, worst %.2f ms over %d rows\n", base.median, base.worst, base.count);
    std::printf("ratio tab / plain model: median %.2f, worst %.2f\n", base.median > 0 ? tab.median / base.median : 0,
                base.worst > 0 ? tab.worst / base.worst : 0);
    std::printf("asked to card, face tab: median %.2f ms, worst %.2f ms\n", whole.median, whole.worst);
    std::printf("memory growth after the first %d s: %.2f MB (goal < 10 MB); cards %d + %d\n", settle,
                double(rssEnd - rssStart) / 1024.0, page.SnapCards()->count(), page.AllCards()->count());
    std::printf("faces without a card (pushed out in the turn they came): %d\n",
                g_moments->Count(Moments::Asked) - g_moments->Count(Moments::Card));
    page.OnPageClose();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The allocator set up as the client sets it up, before any thread.
    SetUpAllocator();
    QTemporaryDir root;
    UseOwnFolders(root);
    QApplication app(argc, argv);
    StartAllocatorTrimming(&app);
    const int seconds = argc > 1 ? std::max(5, atoi(argv[1])) : 600;
    Moments moments(seconds * kFacesPerSecond + 1000);
    g_moments = &moments;
    CServiceManager* svc = StartSiteAsAdmin(true);
    int status = 1;
    if (svc) {
        g_clock.start();
        // The tab and the baseline are gone before the service ends.
        status = Run(app, svc, seconds);
        BENCH_REQUIRE(svc->SessionLogout());
    }
    CServiceManager* instance = CServiceManager::GetInstance();
    BENCH_REQUIRE(instance->CleanupService());
    CServiceManager::DelInstance();
    return status;
}

#include "bench_face_live.moc"
