#include "testcodes.h"
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"
#include "testwait.h"

#include "../playback/downloadtasks.h"

#include "widgets/pop_info.h"
#include "core/svc.h"
#include "download/byfileitem.h"
#include "download/multidownloadwindow.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customdatetimeedit.h"
#include "framework/customtablewdt.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcConfigIds.h"
#include "SvcEvents.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>

#include <algorithm>
#include <ctime>
#include <memory>

namespace {

// The searched day and the service's clock the next morning: a run at any
// date, or across midnight, searches and checks the same day.
const QDate kDay(2026, 12, 16);
const long long kClock = 1797494400; // 2026-12-17 08:00:00 UTC

// The first n video channels of the site's two recorders, as the site
// numbers them.
QList<CHN_ID> VideoChannels(int n)
{
    QList<CHN_ID> ids;
    for (const char* name : {"NVR Building A", "NVR Building B"}) {
        std::list<CChannelBean> channels;
        if (const int rc = CServiceManager::GetInstance()->DevGetChannelList(TestEnv::DeviceId(name), CHN_TYPE_VIDEO, 0, channels); rc != 0)
            QTest::qFail(qPrintable(QStringLiteral("DevGetChannelList answered %1").arg(rc)), __FILE__, __LINE__);
        QList<CHN_ID> own;
        for (const CChannelBean& chn : channels)
            own << chn.lChnId;
        std::sort(own.begin(), own.end());
        for (CHN_ID id : own)
            if (ids.size() < n)
                ids << id;
    }
    return ids;
}

} // namespace

// The multi-channel download window: the 16-channel limit, the one-week
// search on its worker, and downloads by time and by file.
class TestMultiDownload : public QObject
{
    Q_OBJECT
    QWidget m_frame;
    std::unique_ptr<DownloadTasks> m_tasks;
    QByteArray m_oldTz;

    CServiceManager* svc() { return CServiceManager::GetInstance(); }

    // Searches the day for the channels and waits for the results.
    void Search(MultiDownloadWindow& window, const QList<CHN_ID>& channels)
    {
        QList<qint64> ids(channels.begin(), channels.end());
        window.ChannelTree()->SetCheckedList(ids, 3);
        window.StartEdit()->setDateTime(QDateTime(kDay, QTime(0, 0)));
        window.EndEdit()->setDateTime(QDateTime(kDay, QTime(23, 59, 59)));
        window.SearchButton()->click();
        QVERIFY(window.IsSearching());
        QTRY_VERIFY_WITH_TIMEOUT(!window.IsSearching(), 30000);
    }

private slots:
    void initTestCase()
    {
        // This machine two hours east of UTC, no summer time; the site's
        // recorders run on UTC+8.
        m_oldTz = qgetenv("TZ");
        qputenv("TZ", "<+02>-2");
        tzset();
        QCOMPARE(QDateTime(kDay, QTime(0, 0)).offsetFromUtc(), 7200);
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        SimControl::SetClock(kClock);
        m_frame.resize(800, 600);
        m_frame.show();
        PopInfo::GetInstance()->pMainFrame = &m_frame;
    }
    void init()
    {
        m_tasks.reset(new DownloadTasks);
        SVC_VERIFY(svc()->AttachServiceEvent(m_tasks.get(), EVENT_GROUP_TASK));
    }
    void cleanup()
    {
        for (const CDownloadTaskBean& t : m_tasks->Created())
            CodeNotChecked(svc()->BatchTaskStop(static_cast<unsigned int>(t.nTaskId)));
        CodeNotChecked(svc()->DetachServiceEvent(m_tasks.get(), EVENT_GROUP_TASK));
        m_tasks.reset();
    }
    void cleanupTestCase()
    {
        PopInfo::DestroyInstance();
        SimControl::SetClock(0);
        if (m_oldTz.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_oldTz);
        tzset();
    }

    // A search that could not be made says so, not that it found nothing:
    // without the service (its code), and when a channel's search fails
    // (the other channel's recordings are listed all the same).
    void aFailedSearchSaysSo_data()
    {
        QTest::addColumn<bool>("facade");
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("listed");
        QTest::newRow("no service") << false << "System failed." << 0;
        QTest::newRow("one channel fails") << true << "Failed to operate database." << 1;
    }
    void aFailedSearchSaysSo()
    {
        QFETCH(bool, facade);
        QFETCH(QString, note);
        QFETCH(int, listed);
        QStringList notes;
        PopInfo::GetInstance()->SetIntervalForTest(1);
        QObject sink;
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, &sink, [&notes](PopMsg& msg) { notes << msg.strText; });
        MultiDownloadWindow window;
        QSignalSpy done(&window, &MultiDownloadWindow::searchFinished);
        CSearchRecordInfo info;
        for (CHN_ID chn : VideoChannels(2))
            info.listChnId.push_back(chn);
        info.nRecordSrc = RECORD_SRC_DEVICE;
        info.nBeginTime = N_TIME_T(QDateTime(kDay, QTime(0, 0)).toSecsSinceEpoch());
        info.nEndTime = info.nBeginTime + 86399;
        SimControl::SetFacadeAvailable(facade);
        if (facade)
            SimControl::FailNext("AvSearchRecord", SVC_ERR_DB_OPERATION_FAILED);
        window.StartSearch(info);
        QTRY_VERIFY_WITH_TIMEOUT(!window.IsSearching(), 30000);
        SimControl::SetFacadeAvailable(true);
        SimControl::ClearFaults();
        QCOMPARE(done.count(), 1);
        QVERIFY(done.first().first().toInt() != 0);
        QTRY_VERIFY(notes.contains(note));
        QVERIFY(!notes.contains(QStringLiteral("No recording.")));
        QCOMPARE(int(window.Results().size()), listed);
        QCOMPARE(window.RangeShown(), listed > 0);
    }

    // Of two searches only the later one's answer is shown, also when the
    // earlier one answers last.
    void onlyTheLatestSearchIsShown()
    {
        const QList<CHN_ID> channels = VideoChannels(2);
        MultiDownloadWindow window;
        QSignalSpy done(&window, &MultiDownloadWindow::searchFinished);
        CSearchRecordInfo info;
        info.nRecordSrc = RECORD_SRC_DEVICE;
        info.nBeginTime = N_TIME_T(QDateTime(kDay, QTime(0, 0)).toSecsSinceEpoch());
        info.nEndTime = info.nBeginTime + 86399;
        info.listChnId = {channels.at(0)};
        SimControl::Delay("AvSearchRecord", 500);
        window.StartSearch(info);
        QVERIFY(SimControl::WaitDelayed("AvSearchRecord", 1, 15000));
        SimControl::Delay("AvSearchRecord", 0);
        info.listChnId = {channels.at(1)};
        window.StartSearch(info);
        QTRY_VERIFY_WITH_TIMEOUT(!window.IsSearching(), 30000);
        TestWait::QueuedHandled();
        QCOMPARE(done.count(), 1);
        QCOMPARE(int(window.Results().size()), 1);
        QCOMPARE(window.Results().begin()->first, channels.at(1));
    }

    void limitKeepsEarlierChannelsFirst_data()
    {
        QTest::addColumn<QList<CHN_ID>>("kept");
        QTest::addColumn<QList<CHN_ID>>("checked");
        QTest::addColumn<QList<CHN_ID>>("result");
        QTest::addColumn<bool>("over");
        // The site's channels: a narrowed id would meet another's.
        const QList<CHN_ID> site = VideoChannels(5);
        QCOMPARE(site.size(), 5);
        const CHN_ID c1 = site[0], c2 = site[1], c3 = site[2], c4 = site[3], gone = site[4];
        QTest::newRow("within") << QList<CHN_ID>{c1} << QList<CHN_ID>{c2, c1} << QList<CHN_ID>{c2, c1} << false;
        QTest::newRow("at the limit") << QList<CHN_ID>{} << QList<CHN_ID>{c1, c2, c3} << QList<CHN_ID>{c1, c2, c3} << false;
        QTest::newRow("kept win") << QList<CHN_ID>{c4, c2} << QList<CHN_ID>{c1, c2, c3, c4} << QList<CHN_ID>{c4, c2, c1} << true;
        QTest::newRow("kept gone") << QList<CHN_ID>{gone} << QList<CHN_ID>{c1, c2, c3, c4} << QList<CHN_ID>{c1, c2, c3} << true;
    }
    void limitKeepsEarlierChannelsFirst()
    {
        QFETCH(QList<CHN_ID>, kept);
        QFETCH(QList<CHN_ID>, checked);
        QFETCH(QList<CHN_ID>, result);
        QFETCH(bool, over);
        bool wasOver = false;
        QCOMPARE(MultiDownloadWindow::LimitChannels(kept, checked, 3, wasOver), result);
        QCOMPARE(wasOver, over);
    }

    void searchSpan_data()
    {
        QTest::addColumn<long long>("span");
        QTest::addColumn<int>("valid");
        QTest::newRow("one week") << 604800LL << 1;
        QTest::newRow("a second more") << 604801LL << 0;
        QTest::newRow("empty") << 0LL << 0;
        QTest::newRow("backwards") << -60LL << 0;
    }
    void searchSpan()
    {
        QFETCH(long long, span);
        QFETCH(int, valid);
        QCOMPARE(MultiDownloadWindow::CheckSearchTime(1765800000, 1765800000 + span, 604800), valid);
    }

    // Seventeen channels checked in the tree: sixteen stay, the ones kept first.
    void treeKeepsSixteenChannels()
    {
        const QList<CHN_ID> channels = VideoChannels(17);
        QCOMPARE(channels.size(), 17);
        MultiDownloadWindow window;
        QList<qint64> first(channels.begin(), channels.begin() + 2);
        window.ChannelTree()->SetCheckedList(first, 3);
        window.OnChnSelChanged();
        QCOMPARE(window.KeptChannels().size(), 2);
        QList<qint64> all(channels.begin(), channels.end());
        window.ChannelTree()->SetCheckedList(all, 3);
        window.OnChnSelChanged();
        QCOMPARE(window.KeptChannels().size(), 16);
        // The two kept before come first, whichever order the tree has them in.
        QList<CHN_ID> keptFirst = window.KeptChannels().mid(0, 2);
        std::sort(keptFirst.begin(), keptFirst.end());
        QCOMPARE(keptFirst, channels.mid(0, 2));
        QList<CHN_ID> checked;
        window.ChannelTree()->GetCheckedChnList(checked, false);
        QCOMPARE(checked.size(), 16);
    }

    // A search of two cameras lists their recordings and clears the trees; a
    // download by time then starts one task per camera for the whole range.
    void searchThenDownloadByTime()
    {
        const QList<CHN_ID> channels = VideoChannels(2);
        MultiDownloadWindow window;
        window.show();
        // Before any search there is nothing to download by time.
        window.Tabs()->setCurrentIndex(0);
        window.DownloadButton()->click();
        QVERIFY(window.isVisible());
        QVERIFY(m_tasks->Created().empty());

        Search(window, channels);
        QVERIFY(window.RangeShown());
        QCOMPARE(int(window.Results().size()), 2);
        QVERIFY(window.FileTable()->rowCount() >= 2);
        QCOMPARE(window.ChannelFilter()->count(), 3); // "All" and the two cameras
        QVERIFY(window.TypeFilter()->count() >= 1);
        QList<CHN_ID> checked;
        window.ChannelTree()->GetCheckedChnList(checked, false);
        QVERIFY(checked.isEmpty());

        window.LowButton()->setChecked(true);
        window.DownloadButton()->click();
        QVERIFY(window.isHidden());
        QTRY_COMPARE(int(m_tasks->Created().size()), 2);
        // Midnight here is 06:00 on the recorders' clock; the task starts at
        // that reading, which as this machine's time is 04:00 UTC.
        const N_TIME_T start = static_cast<N_TIME_T>(QDateTime(kDay, QTime(4, 0), Qt::UTC).toSecsSinceEpoch());
        for (const CDownloadTaskBean& t : m_tasks->Created()) {
            QVERIFY(channels.contains(t.lChnId));
            QCOMPARE(t.nStartTime, start);
        }
        CRecordParam param;
        QCOMPARE(svc()->GetSysConfig(SYS_CFG_RECORD, &param), 0);
        QCOMPARE(param.nDownloadSpeed, int(DOWNLOAD_SPEED_NORMAL));
    }

    // By file: only visible checked rows download, with the row's own values;
    // nothing checked keeps the window open.
    void downloadByFile()
    {
        const QList<CHN_ID> channels = VideoChannels(2);
        MultiDownloadWindow window;
        window.show();
        Search(window, channels);
        window.Tabs()->setCurrentIndex(1);
        window.DownloadButton()->click();
        QVERIFY(window.isVisible());
        CustomTableWdt* table = window.FileTable();
        QVERIFY(table->rowCount() >= 2);
        // Every row names its recording type: pieces typed by their event
        // read "Event", and the type filter finds them by that name.
        int events = 0;
        for (int r = 0; r < table->rowCount(); ++r) {
            QVERIFY2(!table->item(r, 5)->text().trimmed().isEmpty(), qPrintable(QString::number(r)));
            events += table->item(r, 5)->text().trimmed() == QLatin1String("Event") ? 1 : 0;
        }
        QVERIFY(events > 0);
        window.TypeFilter()->setCurrentIndex(window.TypeFilter()->findData(int(RECORD_TYPE_EVENT_1)));
        window.OnNameAndTypeFilter(0);
        int shown = 0;
        for (int r = 0; r < table->rowCount(); ++r)
            shown += table->isRowHidden(r) ? 0 : 1;
        QCOMPARE(shown, events);
        window.TypeFilter()->setCurrentIndex(window.TypeFilter()->findData(int(RECORD_TYPE_ALL)));
        // The second camera filtered away, then a row of each checked.
        const int second = window.ChannelFilter()->findData(QVariant::fromValue<qlonglong>(channels.at(1)));
        QVERIFY(second > 0);
        int firstRowOfSecond = -1;
        for (int r = 0; r < table->rowCount() && firstRowOfSecond < 0; ++r)
            if (static_cast<ByFileItem*>(table->item(r, 1))->GetValue() == channels.at(1))
                firstRowOfSecond = r;
        qobject_cast<QCheckBox*>(table->GetCellWidget(0, 0))->setChecked(true);
        qobject_cast<QCheckBox*>(table->GetCellWidget(firstRowOfSecond, 0))->setChecked(true);
        window.ChannelFilter()->setCurrentIndex(window.ChannelFilter()->findData(QVariant::fromValue<qlonglong>(channels.at(0))));
        window.OnNameAndTypeFilter(0);
        QVERIFY(table->isRowHidden(firstRowOfSecond));
        window.DownloadButton()->click();
        QTRY_COMPARE(int(m_tasks->Created().size()), 1);
        const CDownloadTaskBean task = m_tasks->Created().front();
        QCOMPARE(task.lChnId, channels.at(0));
        QCOMPARE(task.nStartTime, N_TIME_T(static_cast<ByFileItem*>(table->item(0, 2))->GetValue()));
        QCOMPARE(task.nEndTime, N_TIME_T(static_cast<ByFileItem*>(table->item(0, 3))->GetValue()));
        QVERIFY(window.isHidden());
        // Every row unchecked for the next opening.
        QVERIFY(!table->IsRowChecked(firstRowOfSecond));
    }
};

CORVANE_TEST(TestMultiDownload)
#include "tst_multidownload.moc"
