#include "testenv.h"
#include "testmain.h"

#include "widgets/pop_info.h"
#include "core/txt_rc.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "video/videoplaystatusbean.h"

#include "ServiceManager.h"
#include "SvcResult.h"

#include <QtTest/QtTest>

#include <memory>

namespace {

const CHN_ID kChn = (1LL << 32) | 5; // the counter camera

CRecordBean Rec(N_TIME_T begin, N_TIME_T end, int src)
{
    CRecordBean r;
    r.lChnId = kChn;
    r.nBeginTime = begin;
    r.nEndTime = end;
    r.nRecordSrc = src;
    r.nRecordType = 21;
    return r;
}

CPlaybackTagInfo Tag(const char* id, N_TIME_T time, const char* name)
{
    CPlaybackTagInfo t;
    t.lChnId = kChn;
    t.strTagId = id;
    t.nTagTime = time;
    t.strTagName = name;
    return t;
}

// Device time of a local date and time of the test camera.
N_TIME_T DevTime(const QDate& day, int h, int m = 0)
{
    return TxtRc::SwitchTimeToDev(kChn, QDateTime(day, QTime(h, m)), static_cast<RECORD_SRC_E>(0));
}

// A playback window's status bean drives a manager that no worker answers:
// what the manager asks for is seen in its request signals.
struct Fixture
{
    Fixture()
    {
        wnd.reset(new VideoPlay(false, 0, 5));
        bean = wnd->GetStatusBean();
        mgr.reset(new VideoPlaybackMgr(bean, reinterpret_cast<N_HWND>(0x1234), 3));
        QObject::connect(mgr.get(), &VideoPlaybackMgr::search_record, [this](CHN_ID, QDate, quint32 mask, qint32) { masks << mask; });
        QObject::connect(mgr.get(), &VideoPlaybackMgr::search_and_playback,
                         [this](const CSearchRecordInfo&, quint32, QDate, N_HWND, qint32, N_TIME_T start) {
                             ++searchAndPlay;
                             searchStarts << start;
                         });
        QObject::connect(mgr.get(), QOverload<CHN_ID, const RECORD_LIST&, N_TIME_T, quint32, qint32, N_HWND, qint32, bool>::of(&VideoPlaybackMgr::play_record),
                         [this](CHN_ID, const RECORD_LIST&, N_TIME_T, quint32, qint32, N_HWND, qint32, bool) {
                             ++plays;
                         });
        QObject::connect(mgr.get(), QOverload<const RecordPair&, N_TIME_T, N_HWND, qint32>::of(&VideoPlaybackMgr::play_record),
                         [this](const RecordPair&, N_TIME_T start, N_HWND, qint32) {
                             recordStarts << start;
                         });
        QObject::connect(mgr.get(), &VideoPlaybackMgr::set_play_pos, [this](N_TIME_T t, N_HWND) { seeks << t; });
        QObject::connect(mgr.get(), &VideoPlaybackMgr::reset_panel, [this] { ++resets; });
    }

    // A cached day, as a search answer leaves it.
    void Answer(const QDate& day, const QMap<RECORD_SRC_E, RECORD_LIST>& map, int code = 0)
    {
        mgr->OnFinishRecSearch(kChn, code, day, map);
    }

    std::unique_ptr<VideoPlay> wnd;
    VideoPlayStatusBean* bean;
    std::unique_ptr<VideoPlaybackMgr> mgr;
    QList<quint32> masks;
    int searchAndPlay = 0;
    QList<N_TIME_T> searchStarts;
    int plays = 0;
    QList<N_TIME_T> recordStarts;
    QList<N_TIME_T> seeks;
    int resets = 0;
};

const RECORD_SRC_E kCenter = static_cast<RECORD_SRC_E>(1);
const RECORD_SRC_E kDevice = static_cast<RECORD_SRC_E>(2);
const RECORD_SRC_E kLocal = static_cast<RECORD_SRC_E>(8);

} // namespace

// The per-window playback manager: record cache, choosing and seeking,
// slider, tags and locks per local day, marks and smart search.
class TestPlaybackMgr : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void dayCache()
    {
        Fixture f;
        const QDate day(2026, 3, 10);
        QMap<RECORD_SRC_E, RECORD_LIST> out{{kCenter, {}}};
        QVERIFY(f.mgr->GetDateRecords(day, out, 0)); // no channel: nothing to ask
        QVERIFY(out.isEmpty());
        QVERIFY(f.masks.isEmpty());

        f.mgr->lChnId = kChn;
        QVERIFY(!f.mgr->GetDateRecords(day, out, 2000));
        QVERIFY(!f.mgr->GetDateRecords(day, out, 0));
        QCOMPARE(f.masks, (QList<quint32>{8, 7}));

        QList<int> sources;
        connect(f.mgr.get(), QOverload<QDate&, QMap<RECORD_SRC_E, RECORD_LIST>*, int>::of(&VideoPlaybackMgr::refresh_record), this,
                [&sources](QDate&, QMap<RECORD_SRC_E, RECORD_LIST>* map, int) {
                    sources.clear();
                    for (auto it = map->begin(); it != map->end(); ++it)
                        sources << int(it.key()) * 100 + int(it.value().size());
                });
        const N_TIME_T t = DevTime(day, 8);
        f.Answer(day, {{kCenter, {Rec(t, t + 60, 1)}}, {kDevice, {Rec(t, t + 60, 2)}}});
        // A later answer with the device source only replaces that source.
        f.Answer(day, {{kDevice, {Rec(t, t + 60, 2), Rec(t + 100, t + 200, 2)}}});
        QCOMPARE(sources, (QList<int>{101, 202}));
        // A failed search leaves the cache and refreshes nothing.
        sources.clear();
        f.Answer(day, {{kDevice, {}}}, 1);
        QVERIFY(sources.isEmpty());

        QVERIFY(f.mgr->GetDateRecords(day, out, 0));
        QCOMPARE(f.resets, 1);
        QCOMPARE(int(out.value(kDevice).size()), 2);
        QCOMPARE(f.masks.size(), 2);
    }

    void playRecordChoices()
    {
        Fixture f;
        const QDate day(2026, 3, 10);
        const N_TIME_T t = DevTime(day, 8);
        f.mgr->PlayRecord(t, 2, 3, false, false); // no channel
        f.mgr->lChnId = kChn;
        f.mgr->PlayRecord(t, 0, 3, false, false);
        f.mgr->PlayRecord(t, 65535, 3, false, false);
        QCOMPARE(f.searchAndPlay + f.plays + f.seeks.size(), 0);

        f.mgr->PlayRecord(t, 2, 3, false, false); // a day never searched: played from t once searched
        QCOMPARE(f.searchStarts, QList<N_TIME_T>{t});

        f.Answer(day, {{kCenter, {Rec(t, t + 60, 1)}}});
        f.mgr->PlayRecord(t, 1, 3, false, false);
        QCOMPARE(f.plays, 1);
        f.mgr->PlayRecord(t, 2, 3, true, false); // cached day without the source, smart: nothing
        QCOMPARE(f.searchAndPlay, 1);
        f.mgr->PlayRecord(t, 2, 3, false, false); // not smart: search and play
        QCOMPARE(f.searchAndPlay, 2);

        // Inside the playing range of the playing source: only a seek.
        f.mgr->OnFinishPlayback(kChn, 0, 1);
        f.bean->oPlayStatus.nBeginTime = t;
        f.bean->oPlayStatus.nEndTime = t + 60;
        f.mgr->PlayRecord(t + 30, 1, 3, false, false);
        QCOMPARE(f.seeks, QList<N_TIME_T>{t + 30});
        QCOMPARE(f.plays, 1);
        f.mgr->PlayRecord(t + 30, 1, 3, false, true); // restart: plays anew
        QCOMPARE(f.plays, 2);
    }

    void sourceChoice()
    {
        Fixture f;
        const QDate day(2026, 3, 11);
        f.mgr->lChnId = kChn;
        int begin = 0, end = 0;
        TxtRc::GetDevDayBeginEndTime(kChn, day, begin, end, static_cast<RECORD_SRC_E>(0));
        // A device record that ends exactly where the day begins, and local recordings.
        f.Answer(day, {{kDevice, {Rec(begin - 600, begin, 2)}}, {kLocal, {Rec(begin + 10, begin + 20, 8)}}});
        QDate d = day;
        int src = 99;
        f.mgr->GetPlaySrc(d, src);
        QCOMPARE(src, 2); // touching the day's bounds counts, local recordings never
        f.mgr->enPlaySrc = 1;
        f.mgr->GetPlaySrc(d, src);
        QCOMPARE(src, 1); // a current source of 1, 2 or 4 is kept

        // The same record does not make the day one with recordings (strict overlap).
        Fixture g;
        g.mgr->lChnId = kChn;
        QVERIFY(g.mgr->IsDateWithoutRecord()); // nothing cached
        g.Answer(day, {{kDevice, {Rec(begin - 600, begin, 2)}}});
        g.mgr->oDate = day;
        QVERIFY(g.mgr->IsDateWithoutRecord());
        g.Answer(day, {{kDevice, {Rec(begin - 600, begin, 2), Rec(begin + 60, begin + 120, 2)}}});
        QVERIFY(!g.mgr->IsDateWithoutRecord());
    }

    void sliderPositions()
    {
        Fixture f;
        CRecordBean r = Rec(1000, 2000, 2);
        f.bean->oPlayStatus.nBeginTime = 1000;
        f.bean->oPlayStatus.nEndTime = 2000;
        f.mgr->PlayRecordByTime(r, 0);
        QCOMPARE(f.recordStarts, QList<N_TIME_T>{0});
        f.mgr->OnSetPlayPos(0);
        f.mgr->OnSetPlayPos(1000);
        f.mgr->OnSetPlayPos(333);
        QCOMPARE(f.seeks, (QList<N_TIME_T>{1000, 2000, 1333}));
        // Outside the window's current range: the play record restarts from there.
        f.bean->oPlayStatus.nEndTime = 1500;
        f.mgr->OnSetPlayPos(900);
        QCOMPARE(f.recordStarts, (QList<N_TIME_T>{0, 1900}));

        QCOMPARE(VideoPlaybackMgr::SliderPermille(1500, 1000, 2000), 500);
        QCOMPARE(VideoPlaybackMgr::SliderPermille(5, 5, 5), -1);
        // Thirty days of recording at its last hour: no 32-bit overflow.
        const N_TIME_T start = 1700000000;
        const N_TIME_T stop = start + 30 * 86400;
        QCOMPARE(VideoPlaybackMgr::SliderPermille(stop - 3600, start, stop), 998);
    }

    // Playing by file hands the worker a record of its own: changing the
    // manager's play record afterwards does not reach the request.
    void playByFileHandsACopy()
    {
        Fixture f;
        std::unique_ptr<CRecordBean> sent;
        connect(f.mgr.get(), &VideoPlaybackMgr::sigPlayRecordByFile, this,
                [&sent](const CRecordBean& r, N_HWND, qint32) { sent.reset(new CRecordBean(r)); });
        CRecordBean r = Rec(1000, 2000, 2);
        f.mgr->PlayRecordByFile(r);
        QVERIFY(sent);
        f.mgr->PlayRecordByTime(r, 1500); // the play record is replayed from elsewhere
        CRecordBean other = Rec(5000, 6000, 2);
        f.mgr->PlayRecordByFile(other);
        QCOMPARE(sent->nBeginTime, 5000);
        f.mgr->PlayRecordByFile(r);
        QCOMPARE(sent->nBeginTime, 1000);
    }

    void leavingPlaybackEndsMarksAndHidesTheSlider()
    {
        Fixture f;
        QList<int> slider;
        int resets = 0;
        QList<N_TIME_T> lockBegins;
        connect(f.mgr.get(), &VideoPlaybackMgr::refresh_slider, this, [&slider](int v) { slider << v; });
        connect(f.mgr.get(), &VideoPlaybackMgr::resetDownloadStatus, this, [&resets](int) { ++resets; });
        connect(f.mgr.get(), &VideoPlaybackMgr::setRecordLockBeginTime, this, [&lockBegins](N_TIME_T t, int) { lockBegins << t; });
        f.bean->oPlayStatus.nPlayType = 4;
        f.bean->oPlayStatus.lChnId = kChn;
        CRecordBean r = Rec(1000, 2000, 2);
        f.mgr->PlayRecordByTime(r, 0);
        f.mgr->RefreshPlayTimer();
        QVERIFY(f.mgr->IsPlayTimerOn());
        f.mgr->OnRecordCut(true, false, true, 1200);
        QVERIFY(f.bean->bClipping);
        f.bean->oPlayStatus.nPlayType = 0;
        f.mgr->RefreshPlayTimer();
        QVERIFY(!f.mgr->IsPlayTimerOn());
        QVERIFY(!f.bean->bClipping);
        QCOMPARE(slider, QList<int>{-1});
        QCOMPARE(resets, 1);
        QCOMPARE(lockBegins, QList<N_TIME_T>{-1});
    }

    void clipAndLockMarks()
    {
        Fixture f;
        QWidget main;
        PopInfo::GetInstance()->pMainFrame = &main;
        QStringList shown;
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [&shown](PopMsg& m) { shown << m.strText; });
        QList<QPair<N_TIME_T, N_TIME_T>> cuts;
        QList<QPair<N_TIME_T, N_TIME_T>> locks;
        int resets = 0;
        connect(f.mgr.get(), &VideoPlaybackMgr::record_cut, this, [&cuts](N_TIME_T b, N_TIME_T e) { cuts << qMakePair(b, e); });
        connect(f.mgr.get(), &VideoPlaybackMgr::record_Lock, this, [&locks](N_TIME_T b, N_TIME_T e) { locks << qMakePair(b, e); });
        connect(f.mgr.get(), &VideoPlaybackMgr::resetDownloadStatus, this, [&resets](int) { ++resets; });
        f.bean->oPlayStatus.lChnId = kChn;

        f.mgr->OnRecordCut(false, false, true, 500); // a stop without a start
        QCOMPARE(resets, 1);
        QVERIFY(cuts.isEmpty());

        f.mgr->OnLockRecord(true, false, true, 100);
        QVERIFY(f.bean->bLocking);
        f.mgr->OnRecordCut(true, false, true, 200); // cancels the lock mark
        QVERIFY(!f.bean->bLocking);
        QVERIFY(f.bean->bClipping);
        f.mgr->OnLockRecord(true, false, true, 300); // cancels the clip mark
        QVERIFY(!f.bean->bClipping);
        f.mgr->OnLockRecord(false, false, true, 400);
        QCOMPARE(locks, (QList<QPair<N_TIME_T, N_TIME_T>>{{300, 400}}));
        f.mgr->OnRecordCut(true, false, true, 500);
        f.mgr->OnRecordCut(false, false, true, 560);
        QCOMPARE(cuts, (QList<QPair<N_TIME_T, N_TIME_T>>{{500, 560}}));
        // Without a given time the window's play time is asked, and this one has none.
        f.mgr->OnRecordCut(true, false, false, 0);
        QTRY_VERIFY(shown.contains(QStringLiteral("Failed to get playing time.")));
        QVERIFY(shown.contains(QStringLiteral("Invalid parameters.")));
        PopInfo::DestroyInstance();
    }

    void tagsPerDay()
    {
        Fixture f;
        const QDate day(2026, 3, 12);
        f.mgr->lChnId = kChn;
        RECORDTAG_LIST out;
        QList<int> searches;
        connect(f.mgr.get(), QOverload<CHN_ID, QDate, quint32>::of(&VideoPlaybackMgr::search_tags), this,
                [&searches](CHN_ID, QDate, quint32 src) { searches << int(src); });
        f.mgr->GetDateTags(day, out);
        QCOMPARE(searches, QList<int>{1}); // one day's tags come from the center
        const N_TIME_T t = DevTime(day, 9);
        f.mgr->OnFinishTagSearch(0, day, RECORDTAG_LIST{Tag("b", t + 10, "B"), Tag("a", t, "A"), Tag("c", t + 10, "C")});
        f.mgr->OnFinishAddTag(0, day, CPlaybackTagInfo(Tag("d", t + 10, "D")));
        f.mgr->GetDateTags(day, out);
        QStringList names;
        for (const CPlaybackTagInfo& tag : out)
            names << QString::fromStdString(tag.strTagName);
        QCOMPARE(names, (QStringList{"A", "B", "C", "D"})); // equal times keep their arrival order

        int refreshes = 0;
        connect(f.mgr.get(), QOverload<QDate, RECORDTAG_LIST&, int>::of(&VideoPlaybackMgr::refresh_recordTags), this,
                [&refreshes](QDate, RECORDTAG_LIST&, int) { ++refreshes; });
        f.mgr->OnFinishModifyDelTag(0, day, CPlaybackTagInfo(Tag("zz", t, "Z")), false); // no such tag
        QCOMPARE(refreshes, 1);
        f.mgr->GetDateTags(day, out);
        QCOMPARE(int(out.size()), 4);
        f.mgr->OnFinishModifyDelTag(0, day, CPlaybackTagInfo(Tag("b", t + 10, "B")), true);
        f.mgr->GetDateTags(day, out);
        QCOMPARE(int(out.size()), 3);

        // A tag that lands on a day not read yet (just past midnight on this
        // machine's clock) leaves that day to be read whole: its stored tags
        // are not hidden behind the new one.
        const QDate next = day.addDays(1);
        f.mgr->OnFinishAddTag(0, next, CPlaybackTagInfo(Tag("n", DevTime(next, 0, 1), "N")));
        f.mgr->GetDateTags(next, out);
        QVERIFY(out.empty());
        QCOMPARE(searches.size(), 2);
        f.mgr->OnFinishTagSearch(0, next, RECORDTAG_LIST{Tag("s", DevTime(next, 0, 0), "S"), Tag("n", DevTime(next, 0, 1), "N")});
        f.mgr->GetDateTags(next, out);
        QCOMPARE(int(out.size()), 2);
    }

    // A lock over midnight joins each day already read; a day not read yet
    // is read whole when shown, and removing the lock reports it once.
    void lockOverMidnight()
    {
        Fixture f;
        const QDate day(2026, 3, 13);
        // Hours of the day as the day's search counts it.
        int dayBegin = 0;
        int dayEnd = 0;
        TxtRc::GetDevDayBeginEndTime(kChn, day, dayBegin, dayEnd, static_cast<RECORD_SRC_E>(0));
        auto at = [dayBegin](int h) { return static_cast<N_TIME_T>(dayBegin + h * 3600); };
        f.mgr->lChnId = kChn;
        CPlaybackLockInfo earlier;
        earlier.lChnId = kChn;
        earlier.strLockId = "e";
        earlier.nBeginTime = at(8);
        earlier.nEndTime = at(9);
        f.mgr->OnFinishLockSearch(0, day, RECORDLOCK_LIST{earlier});
        CPlaybackLockInfo lock;
        lock.lChnId = kChn;
        lock.strLockId = "m";
        lock.nBeginTime = at(22);
        lock.nEndTime = at(26);
        QList<QDate> refreshed;
        int added = 0;
        int deleted = 0;
        int searches = 0;
        connect(f.mgr.get(), QOverload<QDate, RECORDLOCK_LIST&, int>::of(&VideoPlaybackMgr::refresh_recordLocks), this,
                [&refreshed](QDate d, RECORDLOCK_LIST&, int) { refreshed << d; });
        connect(f.mgr.get(), &VideoPlaybackMgr::add_lockinfo, this, [&added](CPlaybackLockInfo&, int) { ++added; });
        connect(f.mgr.get(), &VideoPlaybackMgr::finish_del_lock, this, [&deleted](int, CPlaybackLockInfo&) { ++deleted; });
        connect(f.mgr.get(), QOverload<CHN_ID, QDate, quint32>::of(&VideoPlaybackMgr::search_locks), this,
                [&searches](CHN_ID, QDate, quint32) { ++searches; });
        f.mgr->OnFinishAddLock(0, CPlaybackLockInfo(lock));
        QCOMPARE(refreshed, QList<QDate>{day});
        QCOMPARE(added, 1);
        RECORDLOCK_LIST out;
        f.mgr->GetDateLocks(day, out);
        QCOMPARE(int(out.size()), 2);
        f.mgr->GetDateLocks(day.addDays(1), out);
        QVERIFY(out.empty());
        QCOMPARE(searches, 1);

        CPlaybackLockInfo renamed = lock; // removed by its id, whatever else changed
        renamed.strRemarks = "x";
        f.mgr->OnFinishDelLock(0, CPlaybackLockInfo(renamed));
        QCOMPARE(deleted, 1);
        f.mgr->GetDateLocks(day, out);
        QCOMPARE(int(out.size()), 1);
        QCOMPARE(out.front().strLockId, std::string("e"));

        // Refused by the service: the cached day and the lists stay as they were.
        refreshed.clear();
        f.mgr->OnFinishAddLock(SVC_ERR_OBJECT_NOT_FOUND, CPlaybackLockInfo(lock));
        f.mgr->OnFinishDelLock(SVC_ERR_OBJECT_NOT_FOUND, CPlaybackLockInfo(out.front()));
        QVERIFY(refreshed.isEmpty());
        QCOMPARE(added, 1);
        QCOMPARE(deleted, 1);
        f.mgr->GetDateLocks(day, out);
        QCOMPARE(int(out.size()), 1);
    }

    void closePlaybackOrder()
    {
        Fixture f;
        f.mgr->lChnId = kChn;
        QStringList order;
        connect(f.mgr.get(), QOverload<QDate&, QMap<RECORD_SRC_E, RECORD_LIST>*, int>::of(&VideoPlaybackMgr::refresh_record), this,
                [&order](QDate&, QMap<RECORD_SRC_E, RECORD_LIST>* m, int) { order << QStringLiteral("records %1").arg(m->size()); });
        connect(f.mgr.get(), QOverload<QDate, RECORDTAG_LIST&, int>::of(&VideoPlaybackMgr::refresh_recordTags), this,
                [&order](QDate, RECORDTAG_LIST& l, int) { order << QStringLiteral("tags %1").arg(l.size()); });
        connect(f.mgr.get(), QOverload<QDate, RECORDLOCK_LIST&, int>::of(&VideoPlaybackMgr::refresh_recordLocks), this,
                [&order](QDate, RECORDLOCK_LIST& l, int) { order << QStringLiteral("locks %1").arg(l.size()); });
        connect(f.mgr.get(), &VideoPlaybackMgr::finish_setchannel, this, [&order] { order << "setchannel"; });
        connect(f.mgr.get(), &VideoPlaybackMgr::finish_close_playback, this, [&order] { order << "closed"; });
        connect(f.mgr.get(), &VideoPlaybackMgr::set_err_msg, this, [&order](int c) { order << QStringLiteral("err %1").arg(c); });
        f.mgr->ClosePlayback();
        QCOMPARE(order, (QStringList{"records 0", "tags 0", "locks 0", "setchannel", "closed", "err 0"}));
        QCOMPARE(f.mgr->lChnId, -1LL);
    }

    void smartSearch()
    {
        Fixture f;
        const QDate day(2026, 3, 14);
        const QDate other(2026, 3, 15);
        const N_TIME_T t = DevTime(day, 10);
        f.mgr->lChnId = kChn;
        f.Answer(other, {{kDevice, {Rec(t + 86400, t + 86460, 2)}}});
        int cells[396];
        std::fill(std::begin(cells), std::end(cells), 1);
        QVector<N_BOOL> sent;
        connect(f.mgr.get(), &VideoPlaybackMgr::record_smartsearch, this,
                [&sent](CHN_ID, QDate, quint32, N_HWND, const QVector<N_BOOL>& v, qint32, bool) { sent = v; });
        f.mgr->SmartRecordSearch(kChn, 2, day, cells, 50, false);
        QCOMPARE(sent.size(), 396); // the worker reads its own copy of the grid
        cells[0] = 0;
        QCOMPARE(sent[0], 1);
        QCOMPARE(f.mgr->GetRecordType(), 6);

        int smartPlays = 0;
        connect(f.mgr.get(), &VideoPlaybackMgr::smartplay_success, this, [&smartPlays] { ++smartPlays; });
        f.mgr->OnFinishSmartSearch(kChn, 0, day, SourceMap{{kDevice, {Rec(t, t + 600, 2)}}},
                                   SmartPair(kDevice, {Rec(t + 60, t + 70, 2)}), false);
        // Only this day is left in the cache, with the ordinary recordings.
        QCOMPARE(f.mgr->mapRecords.size(), 1);
        QCOMPARE(int(f.mgr->mapRecords.value(day).value(kDevice).size()), 1);
        QCOMPARE(f.mgr->enPlaySrc, 2);
        // Smart playback from the day's begin: played from the cache, or searched
        // first where the device's day begins on the local day before.
        QCOMPARE(f.plays + f.searchAndPlay, 1);
        f.mgr->OnFinishPlayback(kChn, 0, 2);
        QCOMPARE(smartPlays, 1);
    }
};

CORVANE_TEST(TestPlaybackMgr)
#include "tst_playbackmgr.moc"
