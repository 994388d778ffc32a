// Live face monitoring under load: the real-time face tab with four windows
// playing face cameras, fed 50 faces a second by the service (each face a
// snapshot and, on these cameras, a comparison) for 10 minutes, or the
// seconds given as the first argument. Measured per face: the time from the
// service making the record to its card on the tab (median and worst; goal:
// worst < 100 ms), and the growth of the resident memory after the first
// minute (goal < 10 MB). The baseline is a plain list model that keeps the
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
#include <QtCore/QHash>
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
QMutex g_mutex;
QHash<long long, qint64> g_made; // record id -> when the service was asked for it (ns)

qint64 Now()
{
    return g_clock.nsecsElapsed();
}

// The baseline: the newest 20 records as rows of a string list model.
class PlainList : public QObject, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    PlainList() { connect(this, &PlainList::report, this, &PlainList::OnReport, Qt::QueuedConnection); }
    void OnNotify(CEventBean* e) override
    {
        if (e->nType == SVC_EVENT_LIVE_FACE_RECORD)
            emit report(new CEventBean(*e));
    }
    QHash<long long, qint64> shown;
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
            shown.insert(rec->lRecordId, Now());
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

Figures Latency(const QHash<long long, qint64>& shown, const QHash<long long, qint64>& made)
{
    std::vector<double> ms;
    for (auto it = shown.begin(); it != shown.end(); ++it) {
        auto m = made.find(it.key());
        if (m != made.end())
            ms.push_back(double(it.value() - m.value()) / 1e6);
    }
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
    svc->SetSysConfig(SYS_CFG_PREVENTION, &p);

    FaceLiveForm page;
    page.resize(1440, 860);
    page.show();
    // A snapshot counts as shown when its strip is brought up to date: every
    // record the strip holds then has its card.
    QHash<long long, qint64> shownPage;
    QObject::connect(&page, &FaceLiveForm::sigRefreshBtnStatus, [&](QList<CFaceRecordLogInfo>* list) {
        if (list != &page.SnapList())
            return;
        const qint64 now = Now();
        for (const CFaceRecordLogInfo& r : *list)
            if (!shownPage.contains(r.lRecordId))
                shownPage.insert(r.lRecordId, now);
    });
    PlainList plain;
    svc->AttachServiceEvent(&plain, EVENT_GROUP_FACE_LIVE);

    QList<CHN_ID> channels;
    {
        QList<CDeviceBean> devs;
        svc->DevQueryListByType({}, {}, devs);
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
    svc->SmartSubscribeGetList(SMART_SUBSCRIBE_FACE, subscribed);
    std::printf("windows subscribed: %d of %d\n", SimControl::SmartWindowCount(0), kPanes);
    if (subscribed.empty()) {
        svc->DetachServiceEvent(&plain, EVENT_GROUP_FACE_LIVE);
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
            if (id > 0) {
                QMutexLocker lock(&g_mutex);
                g_made.insert(id, t);
            }
        }
    });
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
    QHash<long long, qint64> made;
    {
        QMutexLocker lock(&g_mutex);
        made = g_made;
    }
    svc->DetachServiceEvent(&plain, EVENT_GROUP_FACE_LIVE);
    const Figures tab = Latency(shownPage, made);
    const Figures base = Latency(plain.shown, made);
    std::printf("faces made: %d in %d s (%d a second asked)\n", int(made.size()), seconds, kFacesPerSecond);
    std::printf("record to card, face tab:    median %.2f ms, worst %.2f ms over %d cards (goal: worst < 100 ms)\n", tab.median,
                tab.worst, tab.count);
    std::printf("record to row, plain model: median %.2f ms, worst %.2f ms over %d rows\n", base.median, base.worst, base.count);
    std::printf("ratio tab / plain model: median %.2f, worst %.2f\n", base.median > 0 ? tab.median / base.median : 0,
                base.worst > 0 ? tab.worst / base.worst : 0);
    std::printf("memory growth after the first %d s: %.2f MB (goal < 10 MB); cards %d + %d\n", settle,
                double(rssEnd - rssStart) / 1024.0, page.SnapCards()->count(), page.AllCards()->count());
    page.OnPageClose();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The allocator set up as the client sets it up, before any thread.
    LimitAllocatorArenas();
    QTemporaryDir root;
    UseOwnFolders(root);
    QApplication app(argc, argv);
    StartAllocatorTrimming(&app);
    const int seconds = argc > 1 ? std::max(5, atoi(argv[1])) : 600;
    CServiceManager* svc = StartSiteAsAdmin(true);
    int status = 1;
    if (svc) {
        g_clock.start();
        // The tab and the baseline are gone before the service ends.
        status = Run(app, svc, seconds);
        svc->SessionLogout();
    }
    CServiceManager* instance = CServiceManager::GetInstance();
    instance->CleanupService();
    CServiceManager::DelInstance();
    return status;
}

#include "bench_face_live.moc"
