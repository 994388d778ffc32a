// One clock in every zone: a machine east or west of its camera lists the
// same recordings at the same instants in every search that lists them
// (the day, each event type, smart search, the wall's record query, the
// calendar's marks), and the playback entry of the operation log names the
// times the list showed. What a UTC machine's service holds is the measure.
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"
#include "testzone.h"
#include "playbackday.h"

#include "admin/log_logic.h"
#include "framework/treemodel.h"
#include "playback/playbackfileview.h"
#include "playback/playbackform.h"
#include "playback/playbackrightpanel.h"
#include "playback/playbacktimelineform.h"
#include "playback/timelineviewheader.h"
#include "playback/zoompreviewwidget.h"
#include "shared/playbackplayctrl.h"
#include "video/playbackchnpanel.h"
#include "video/smartsearch.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "wall/canvas/wallqueryrecord.h"
#include "widgets/calendardate.h"
#include "widgets/custom_calendar.h"
#include "widgets/customdatetimeedit.h"
#include "widgets/pop_info.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtTest/QtTest>

#include <functional>
#include <iterator>
#include <vector>

class TestZoneTimes : public QObject
{
    Q_OBJECT

    // 2026-12-21 06:45 UTC: 14:45 in Shanghai, 01:45 in New York, so that
    // today is a different stretch of the camera's day in each.
    static constexpr qint64 kNow = 1797835500;
    static constexpr const char* kCamera = "Lobby PTZ Dome";
    static constexpr int kWaitMs = 20000 * TestEnv::kSlowFactor;

    static QString ListFormat() { return QStringLiteral("yyyy/MM/dd  hh:mm:ss"); }

    static CServiceManager* Service()
    {
        return CServiceManager::GetInstance();
    }

    // A recording as instants.
    struct Piece
    {
        qint64 begin = 0;
        qint64 end = 0;
    };

    using Search = std::function<int(N_TIME_T nBegin, N_TIME_T nEnd, RECORD_LIST& listOut)>;

    // What the service of a machine in UTC answers for the instants [from, to]
    // of a camera whose clock runs nMinutes east of UTC: there its device times
    // are its wall clock read as UTC.
    static QVector<Piece> OnUtcMachine(int nMinutes, qint64 nFrom, qint64 nTo, const Search& search)
    {
        const TestZone::Scope utc("UTC");
        const qint64 shift = nMinutes * 60LL;
        RECORD_LIST list;
        // A failed search gives a row that no list shows.
        if (search(static_cast<N_TIME_T>(nFrom + shift), static_cast<N_TIME_T>(nTo + shift), list) != 0)
            return {{-1, -1}};
        QVector<Piece> out;
        for (const CRecordBean& r : list)
            out.append({r.nBeginTime - shift, r.nEndTime - shift});
        return out;
    }

    static Search RecordSearch(CHN_ID lChn, int nSrc, int nType)
    {
        return [=](N_TIME_T b, N_TIME_T e, RECORD_LIST& out) {
            return Service()->AvSearchRecord(lChn, static_cast<tagRecordSrc>(nSrc), static_cast<tagRecordType>(nType), b, e, out);
        };
    }

    // How this machine reads an instant.
    static QString Local(qint64 nInstant)
    {
        return QDateTime::fromSecsSinceEpoch(nInstant).toString(ListFormat());
    }

    // The pieces as a list shows them, cut to [from, to].
    static QStringList Texts(const QVector<Piece>& pieces, qint64 nFrom, qint64 nTo)
    {
        QStringList out;
        for (const Piece& p : pieces)
            out << Local(std::max(p.begin, nFrom)) + QLatin1Char('~') + Local(std::min(p.end, nTo));
        return out;
    }

    // A search of every remote source, in the order the lists show them.
    static QVector<Piece> AllSources(const std::function<QVector<Piece>(int nSrc)>& search)
    {
        QVector<Piece> out;
        for (int src : {RECORD_SRC_CENTER, RECORD_SRC_DEVICE, RECORD_SRC_BACKUP})
            out += search(src);
        return out;
    }

    // Empty when the lists are the same; else where they part.
    static QString Diff(const QStringList& actual, const QStringList& expected)
    {
        for (int i = 0; i < std::max(actual.size(), expected.size()); ++i)
            if (actual.value(i) != expected.value(i))
                return QStringLiteral("row %1 of %2 (%3 expected): \"%4\", expected \"%5\"")
                    .arg(i)
                    .arg(actual.size())
                    .arg(expected.size())
                    .arg(actual.value(i), expected.value(i));
        return QString();
    }

    // The rows of a file list, in its order.
    static QStringList FileRows(PlaybackFileView* pView)
    {
        TreeModel* model = pView->GetModel();
        QStringList out;
        for (int c = 0; c < model->rowCount(); ++c) {
            const QModelIndex chn = model->index(c, 0);
            for (int r = 0; r < model->rowCount(chn); ++r)
                out << model->index(r, 0, chn).data(Qt::DisplayRole).toString();
        }
        return out;
    }

    // Where a timeline draws the recordings of a type (-1 every type) on the
    // day it shows, read on its own ruler.
    static QStringList TimelineRows(PlayBackTimelineForm* pTimeline, const QDate& day, int nType = -1)
    {
        const TimeLineViewHeader* ruler = pTimeline->GetHeader();
        const QDateTime first(day, QTime(0, 0));
        const QDateTime last(day, QTime(23, 59, 59));
        auto shown = [&](N_TIME_T t) { return QDateTime::fromSecsSinceEpoch(ruler->ToShown(t)); };
        QStringList out;
        for (const RECORD_LIST& list : pTimeline->GetRecords())
            for (const CRecordBean& r : list)
                if (nType < 0 || r.nRecordType == nType)
                    out << std::max(shown(r.nBeginTime), first).toString(ListFormat()) + QLatin1Char('~')
                               + std::min(shown(r.nEndTime), last).toString(ListFormat());
        return out;
    }

    // The first and last instant of a day on this machine's clock.
    static qint64 DayBegin(const QDate& day)
    {
        return QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
    }

    static qint64 DayEnd(const QDate& day)
    {
        return QDateTime(day.addDays(1), QTime(0, 0)).toSecsSinceEpoch() - 1;
    }

    // The days of the month that should carry a mark: those with a recording
    // of any remote source in this machine's day.
    static QList<QDate> DaysWithRecordings(CHN_ID lChn, int nMinutes, const QDate& month)
    {
        QList<QDate> days;
        for (QDate d(month.year(), month.month(), 1); d.month() == month.month(); d = d.addDays(1))
            for (int src : {RECORD_SRC_CENTER, RECORD_SRC_DEVICE, RECORD_SRC_BACKUP})
                if (!OnUtcMachine(nMinutes, DayBegin(d), DayEnd(d), RecordSearch(lChn, src, RECORD_TYPE_ALL)).isEmpty()) {
                    days << d;
                    break;
                }
        return days;
    }

    static QList<QDate> MarkedDays(CustomCalendar* pCalendar)
    {
        QList<QDate> days;
        const CalendarDate* grid = pCalendar->DayGrid();
        for (int i = 0; i < CalendarDate::kCells; ++i)
            if (grid->RecordMarkColor(i).isValid())
                days << grid->CellDate(i);
        return days;
    }

    // The page's entry for a code as the drop-down chooses it.
    static void ChooseType(PlayBackForm& page, int nCode)
    {
        RcdTypeComboBox* combo = page.GetRecordTypeCombo();
        QTreeWidget* tree = combo->GetTreeView();
        for (QTreeWidgetItem* item : tree->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive)) {
            if (item->data(0, Qt::UserRole).toInt() != nCode)
                continue;
            QTreeWidgetItem* parent = item->parent();
            combo->setRootModelIndex(parent ? tree->model()->index(tree->indexOfTopLevelItem(parent), 0) : QModelIndex());
            combo->setCurrentIndex(parent ? parent->indexOfChild(item) : tree->indexOfTopLevelItem(item));
            combo->setRootModelIndex(QModelIndex());
            break;
        }
        page.OnSetPlaybackType(0);
        QCOMPARE(page.GetPlaybackType(), nCode == 300 ? 300 : 1000);
    }

    // The playback entries (start, or with nText 46 stop) of the log after
    // the one of that id, newest first, as the log page's table shows them.
    static QStringList PlaybackEntriesAfter(long long lLogId, int nText = 45)
    {
        unsigned int count = 0;
        std::list<CLogBean> logs;
        QStringList out;
        if (Service()->LogQueryElement("fl_log_module= 0", count) == 0 && Service()->LogGetElement(0, 50, logs) == 0)
            for (const CLogBean& log : logs)
                if (log.nLogTextCode == nText && log.lLogId > lLogId)
                    out << LogText::TableDescription(log);
        return out;
    }

    static long long NewestLogId()
    {
        unsigned int count = 0;
        std::list<CLogBean> logs;
        if (Service()->LogQueryElement("", count) == 0 && Service()->LogGetElement(0, 1, logs) == 0 && !logs.empty())
            return logs.front().lLogId;
        return 0;
    }

    // A date and time as the log page writes them.
    static QString LogTime(const QDateTime& t)
    {
        const QLocale locale = QLocale::system();
        return locale.toString(t.date(), QLocale::ShortFormat) + QLatin1Char(' ') + locale.toString(t.time(), QLocale::LongFormat);
    }

    // Whether a playback entry names a play of a source's day as its list shows
    // it: from the day's first recording (or midnight) to the end of one of them.
    static bool NamesListedRun(const QString& strEntry, const QVector<Piece>& listed, qint64 nFirst, qint64 nLast)
    {
        if (listed.isEmpty())
            return false;
        const QString started =
            QStringLiteral("(start time:%1, end time:").arg(LogTime(QDateTime::fromSecsSinceEpoch(std::max(listed.front().begin, nFirst))));
        for (const Piece& p : listed)
            if (strEntry.contains(started + LogTime(QDateTime::fromSecsSinceEpoch(std::min(p.end, nLast))) + QLatin1Char(')')))
                return true;
        return false;
    }

    CHN_ID m_lChn = -1;
    long long m_lDev = -1;

    // The page shown as a user has it.
    static void Show(PlayBackForm& page)
    {
        PopInfo::GetInstance()->pMainFrame = &page;
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
    }

    static void Zones()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("minutes");
        for (const char* zone : {"UTC", "America/New_York", "Asia/Shanghai"})
            for (int minutes : {480, -300})
                QTest::newRow(qPrintable(QStringLiteral("%1, camera at UTC%2%3")
                                             .arg(QLatin1String(zone), minutes > 0 ? QStringLiteral("+") : QString())
                                             .arg(minutes / 60)))
                    << QByteArray(zone) << minutes;
    }

    // The camera's clock for the row; the machine's zone is the caller's scope.
    void CameraAt(int nMinutes)
    {
        QCOMPARE(SimControl::SetDeviceTimeZone(m_lDev, nMinutes), 0);
        QVERIFY(SimControl::WaitIdle(5000));
    }

    // Every remote source of the camera over the instants [from, to].
    QVector<Piece> Recorded(int nMinutes, qint64 nFrom, qint64 nTo) const
    {
        return AllSources([&](int src) { return OnUtcMachine(nMinutes, nFrom, nTo, RecordSearch(m_lChn, src, RECORD_TYPE_ALL)); });
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QDateTime::fromSecsSinceEpoch(kNow, Qt::UTC), QDateTime(QDate(2026, 12, 21), QTime(6, 45), Qt::UTC));
        SimControl::SetClock(kNow);
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_lDev = TestEnv::DeviceId(kCamera);
        QVERIFY(m_lDev > 0);
        m_lChn = TestEnv::ChannelId(m_lDev, 0, 1);
    }

    void cleanupTestCase()
    {
        SimControl::SetClock(0);
        PopInfo::DestroyInstance();
    }

    void dayList_data() { Zones(); }

    // Today's recordings of every source up to now, in the file list and on
    // the timeline; the window plays the first, and the log's playback
    // entry names what it played in the times of the list.
    void dayList()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, minutes);
        CameraAt(minutes);
        const TestZone::Scope machine(zone.constData());
        const QDate today = QDateTime::fromSecsSinceEpoch(kNow).date();
        const qint64 first = DayBegin(today);
        const qint64 last = DayEnd(today);
        QVector<Piece> sources[3];
        for (int i = 0; i < 3; ++i)
            sources[i] = OnUtcMachine(minutes, first, last, RecordSearch(m_lChn, 1 << i, RECORD_TYPE_ALL));
        const QVector<Piece> expected = sources[0] + sources[1] + sources[2];
        // The window plays the first source recorded that day.
        const QVector<Piece>& played = !sources[0].isEmpty() ? sources[0] : sources[1];
        QVERIFY(!played.isEmpty());
        const long long logged = NewestLogId();
        PlayBackForm page(1);
        Show(page);
        ChoosePlaybackDay(page, today);
        page.SetCheckedChnList({m_lChn});
        page.GetQueryButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(FileRows(page.GetRightPanel()->oPlayback_FileView), Texts(expected, first, last), kWaitMs);
        QCOMPARE(TimelineRows(page.GetTimeline(), today), Texts(expected, first, last));

        // The window plays its first recording of the day to the end of its
        // run (the zoom previews each source's), and the log page shows each
        // play in the times of the list.
        QTRY_VERIFY_WITH_TIMEOUT(page.GetVideoManager()->GetPane(0)->GetPlayStatus().bPlaying, kWaitMs);
        auto windowLogged = [&] {
            for (const QString& entry : PlaybackEntriesAfter(logged))
                if (NamesListedRun(entry, played, first, last))
                    return true;
            return false;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(windowLogged(), qPrintable(PlaybackEntriesAfter(logged).join(QLatin1Char('\n'))), kWaitMs);
        for (const QString& entry : PlaybackEntriesAfter(logged))
            QVERIFY2(NamesListedRun(entry, sources[0], first, last) || NamesListedRun(entry, sources[1], first, last)
                         || NamesListedRun(entry, sources[2], first, last),
                     qPrintable(entry));
        page.OnCloseAll();
    }

    void wholeDayLogsOnePlayback_data() { Zones(); }

    // A whole day searched and played: one entry for the channel, from the
    // day's first recording to its last in the times of the list (the play
    // goes on through the gaps and past the recorder's midnight), and one
    // stop when the page closes it. The previews the zoom prepares for each
    // source write none.
    void wholeDayLogsOnePlayback()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, minutes);
        CameraAt(minutes);
        const TestZone::Scope machine(zone.constData());
        const QDate day = QDateTime::fromSecsSinceEpoch(kNow).date().addDays(-1);
        const qint64 first = DayBegin(day);
        const qint64 last = DayEnd(day);
        QVector<Piece> sources[3];
        for (int i = 0; i < 3; ++i)
            sources[i] = OnUtcMachine(minutes, first, last, RecordSearch(m_lChn, 1 << i, RECORD_TYPE_ALL));
        const QVector<Piece>& played = !sources[0].isEmpty() ? sources[0] : sources[1];
        QVERIFY(!played.isEmpty());
        const QString span = QStringLiteral("(start time:%1, end time:%2)")
                                 .arg(LogTime(QDateTime::fromSecsSinceEpoch(std::max(played.front().begin, first))),
                                      LogTime(QDateTime::fromSecsSinceEpoch(std::min(played.back().end, last))));
        const long long logged = NewestLogId();
        {
            PlayBackForm page(1);
            Show(page);
            ChoosePlaybackDay(page, day);
            page.SetCheckedChnList({m_lChn});
            page.GetQueryButton()->click();
            QTRY_VERIFY_WITH_TIMEOUT(page.GetVideoManager()->GetPane(0)->GetPlayStatus().bPlaying, kWaitMs);
            for (int i = 0; i < 3; ++i)
                if (!sources[i].isEmpty())
                    QTRY_VERIFY_WITH_TIMEOUT(page.GetZoomPreview(PlayBackForm::ZoomPreviewIndex(1 << i))->IsReady(), kWaitMs);
            // The entry is written as the play call returns, which may be
            // after the window already reports playing.
            QTRY_COMPARE_WITH_TIMEOUT(PlaybackEntriesAfter(logged).size(), 1, kWaitMs);
            const QStringList started = PlaybackEntriesAfter(logged);
            QVERIFY2(started.first().contains(span), qPrintable(started.first() + QStringLiteral("\nexpected ") + span));
            page.OnCloseAll();
            QTRY_COMPARE_WITH_TIMEOUT(PlaybackEntriesAfter(logged, 46).size(), 1, kWaitMs);
        }
        // The previews stopped with the page.
        QVERIFY(SimControl::WaitIdle(5000));
        QCOMPARE(PlaybackEntriesAfter(logged, 46).size(), 1);
        QCOMPARE(PlaybackEntriesAfter(logged).size(), 1);
    }

    void calendarMarks_data() { Zones(); }

    // The month marks the days of this machine's clock that hold a recording.
    void calendarMarks()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, minutes);
        CameraAt(minutes);
        const TestZone::Scope machine(zone.constData());
        const QDate today = QDateTime::fromSecsSinceEpoch(kNow).date();
        const QList<QDate> expected = DaysWithRecordings(m_lChn, minutes, today);
        QVERIFY(expected.contains(today));
        PlayBackForm page(1);
        Show(page);
        ChoosePlaybackDay(page, today);
        QSignalSpy marks(page.GetVideoManager()->GetPane(0)->GetPlaybackMgr(), &VideoPlaybackMgr::refresh_dailyrecresult);
        page.SetCheckedChnList({m_lChn});
        QTRY_VERIFY_WITH_TIMEOUT(marks.count() >= 1, kWaitMs);
        QCOMPARE(MarkedDays(page.GetCalendar()), expected);
    }

    void eventLists_data() { Zones(); }

    // Each event type over the longest range the page takes, the week to
    // the end of today.
    void eventLists()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, minutes);
        CameraAt(minutes);
        const TestZone::Scope machine(zone.constData());
        const QDate today = QDateTime::fromSecsSinceEpoch(kNow).date();
        const QDateTime start(today.addDays(-6), QTime(0, 0));
        const QDateTime end(today.addDays(1), QTime(0, 0));
        const struct
        {
            int nCode;
            const char* szName;
        } types[] = {{1000, "every event"}, {1001, "motion"}, {1002, "alarm input"}, {1003, "video loss"}, {1004, "audio"}};
        // Worked out before the page is there: its threads read this machine's zone.
        QList<QStringList> expected;
        for (const auto& type : types)
            expected << Texts(OnUtcMachine(minutes, start.toSecsSinceEpoch(), end.toSecsSinceEpoch(),
                                           RecordSearch(m_lChn, RECORD_SRC_DEVICE, PlayBackForm::GetRecordTypeCode(type.nCode))),
                              start.toSecsSinceEpoch(), end.toSecsSinceEpoch());
        QVERIFY(!expected.first().isEmpty());
        PlayBackForm page(1);
        Show(page);
        VideoPlaybackMgr* mgr = page.GetVideoManager()->GetPane(0)->GetPlaybackMgr();
        for (size_t i = 0; i < std::size(types); ++i) {
            ChooseType(page, types[i].nCode);
            page.SetCheckedChnList({m_lChn});
            page.GetStartTimeEdit()->setDateTime(start);
            page.GetEndTimeEdit()->setDateTime(end);
            QSignalSpy answered(mgr, &VideoPlaybackMgr::refresh_alarmrecord);
            page.GetQueryButton()->click();
            QTRY_VERIFY_WITH_TIMEOUT(answered.count() >= 1, kWaitMs);
            const QString diff = Diff(FileRows(page.GetRightPanel()->oPlayback_FileView), expected.at(static_cast<int>(i)));
            QVERIFY2(diff.isEmpty(), qPrintable(QLatin1String(types[i].szName) + QStringLiteral(": ") + diff));
        }
    }

    void smartSearch_data() { Zones(); }

    // Motion anywhere in the picture over today.
    void smartSearch()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, minutes);
        CameraAt(minutes);
        const TestZone::Scope machine(zone.constData());
        const QDate today = QDateTime::fromSecsSinceEpoch(kNow).date();
        PlayBackForm page(1);
        Show(page);
        ChooseType(page, 300);
        CodeNotChecked(page.GetSmartSearch()->SetAllArea(true));
        // The page waits for a channel meanwhile: nothing of it runs while
        // the measure is taken in UTC.
        const std::vector<int> cells(22 * 18, 1);
        const int sensitivity = page.GetPlayCtrl()->GetSensitivity();
        const QVector<Piece> expected = OnUtcMachine(minutes, DayBegin(today), DayEnd(today), [&](N_TIME_T b, N_TIME_T e, RECORD_LIST& out) {
            return Service()->AvSmartRecordSearch(m_lChn, RECORD_SRC_CENTER | RECORD_SRC_DEVICE, b, e, cells.data(), sensitivity, out);
        });
        QVERIFY(!expected.isEmpty());
        QVERIFY(page.GetChannelPanel()->GetModel()->SetCurItem(QVariant(qlonglong(m_lChn)), TREE_NODE_CHANNEL));
        page.GetSelSmartChn(m_lChn);
        ChoosePlaybackDay(page, today);
        page.GetQueryButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(TimelineRows(page.GetTimeline(), today, RECORD_TYPE_SMART),
                                  Texts(expected, DayBegin(today), DayEnd(today)), kWaitMs);
        page.OnPageClose();
    }

    void wallRecordQuery_data() { Zones(); }

    // The wall window's "Search Recording": the day's timeline and the month's marks.
    void wallRecordQuery()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, minutes);
        CameraAt(minutes);
        const TestZone::Scope machine(zone.constData());
        const QDate today = QDateTime::fromSecsSinceEpoch(kNow).date();
        const QStringList expected = Texts(Recorded(minutes, DayBegin(today), DayEnd(today)), DayBegin(today), DayEnd(today));
        QVERIFY(!expected.isEmpty());
        const QList<QDate> marked = DaysWithRecordings(m_lChn, minutes, today);
        WallQueryRecord dlg;
        // It opens on today by this machine's own clock, not the service's:
        // the day chosen next is the one it shows.
        dlg.SetChannel(m_lChn);
        dlg.Calendar()->ShowDateTime(QDateTime(today, QTime(12, 0)));
        dlg.OnDateChanged(today);
        QTRY_COMPARE_WITH_TIMEOUT(TimelineRows(dlg.Timeline(), today), expected, kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(MarkedDays(dlg.Calendar()), marked, kWaitMs);
    }
};

CORVANE_TEST(TestZoneTimes)
#include "tst_zonetimes.moc"
