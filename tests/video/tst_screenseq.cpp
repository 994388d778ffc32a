/*
 * Runs the two sequence displays, one paging through all channels and one stepping through the
 * custom views, and checks what they emit when started, stepped, paused and stopped. Signals land
 * directly in local lists or counters, since display and test share one thread, so a result can be
 * read right after the call; steps are made by calling Next, Prev or OnTimeout and not by waiting
 * for the timer. The login made at the start serves all tests, and the last one logs out and in
 * again.
 */
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "video/screenseqdisplay.h"

#include "ServiceManager.h"

#include <QtCore/QTimer>
#include <QtTest/QtTest>

namespace {

// Layout 3 leads to pages of four channels in these tests, while 20 puts the whole list on one
// page.
CViewBean ViewOf(int layout)
{
    CViewBean view;
    view.lId = 0;
    view.nKind = 0;
    view.nLayout = layout;
    view.strName = "All";
    return view;
}

} // namespace

// Screen sequences: which view or page of channels comes next.
class TestScreenSeq : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void channelsInPlayOrder()
    {
        const QList<CHN_ID> all = DefaultVideoSeqDisplay::LoadChannelList();
        QStringList names;
        for (CHN_ID id : all) {
            CChannelBean chn;
            QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(id, chn), 0);
            names << QString::fromStdString(chn.strChnName);
        }
        // IPCs by name first, then the other devices by name (the two face
        // terminals' cameras, the recorders), then group members.
        QCOMPARE(names.mid(0, 3), (QStringList{"Entrance Counter", "Gate LPR Camera", "Hall Fisheye"}));
        QCOMPARE(names.at(7), QStringLiteral("Yard Analytics Camera"));
        auto deviceAt = [&all](int i) {
            CDeviceBean dev;
            // QCOMPARE leaves its function without a value and so cannot be used in a lambda that
            // returns a string; qFail records the failure and the lambda runs on.
            if (const int rc = CServiceManager::GetInstance()->DevGetElement(all.at(i) & 0xffffffff, dev); rc != 0)
                QTest::qFail(qPrintable(QStringLiteral("DevGetElement answered %1").arg(rc)), __FILE__, __LINE__);
            return QString::fromStdString(dev.strName);
        };
        QCOMPARE(deviceAt(8), QStringLiteral("Lobby Face Terminal"));
        QCOMPARE(deviceAt(9), QStringLiteral("Main Gate Face Terminal"));
        QCOMPARE(deviceAt(10), QStringLiteral("NVR Building A"));
        // Group members are listed only while on line: the offline loading bay camera is not among them.
        const int groupPart = all.size() - 8 - 2 - 16 - 8;
        // Without a group part the next check would pass on an empty list and show nothing.
        QVERIFY(groupPart > 0);
        QCOMPARE(all.mid(8 + 2 + 24).count(all.at(3)), 0); // "Loading Bay Camera" (offline)
    }

    void defaultPages()
    {
        const QList<CHN_ID> all = DefaultVideoSeqDisplay::LoadChannelList();
        const int c = all.size();
        // With more than eight channels, pages starting at c - 4, 0 and 4 differ, so a wrong step
        // shows.
        QVERIFY(c > 8);
        DefaultVideoSeqDisplay seq;
        QList<std::list<CHN_ID>> pages;
        connect(&seq, &DefaultVideoSeqDisplay::defalutseq_play_chnlist, this,
                [&pages](CViewBean, std::list<CHN_ID> page) { pages << page; });
        // Builds the expected page: with 10 channels, index 8 gives channels 8, 9, 0 and 1.
        auto pageAt = [&](int index) {
            std::list<CHN_ID> page;
            for (int k = 0; k < 4; ++k)
                page.push_back(all.at((index + k) % c));
            return page;
        };
        seq.Start(ViewOf(3), 20);
        QCOMPARE(seq.nPageSize, 4);
        QVERIFY(seq.GetTimer()->isActive());
        QCOMPARE(seq.GetTimer()->interval(), 20000);
        // Start shows the first page at once, without waiting 20 seconds for a tick.
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages.last() == pageAt(0));
        seq.Prev(); // from the first page back to the last, wrapping
        QCOMPARE(seq.nIndex, c - 4);
        QVERIFY(pages.last() == pageAt(c - 4));
        // The first step goes from c - 4 to c, which wraps to 0; the second reaches 4.
        seq.Next();
        seq.Next();
        QCOMPARE(seq.nIndex, 4);
        QVERIFY(pages.last() == pageAt(4));
        // Walking on wraps around the end into the first channels.
        int index = 4;
        // After c steps the index is back at 4. With 10 channels it runs 4, 8, 2, 6, 0, 4, so
        // pages need not begin at multiples of four.
        for (int i = 0; i < c; ++i) {
            seq.Next();
            index = (index + 4) % c;
            QVERIFY(pages.last() == pageAt(index));
        }

        seq.Stop();
        QCOMPARE(seq.bRunning, 0);
        QVERIFY(!seq.GetTimer()->isActive());
    }

    void onePageShowsAll()
    {
        DefaultVideoSeqDisplay seq;
        int emitted = 0;
        connect(&seq, &DefaultVideoSeqDisplay::defalutseq_play_chnlist, this,
                [&emitted](CViewBean, std::list<CHN_ID> page) {
                    ++emitted;
                    QCOMPARE(int(page.size()), DefaultVideoSeqDisplay::LoadChannelList().size());
                });
        seq.Start(ViewOf(20), 5);
        // Neither a step nor a tick shows the page again, as it already holds the whole list.
        seq.Next();
        seq.OnTimeout();
        QCOMPARE(emitted, 1);
        QCOMPARE(seq.nIndex, 0);
    }

    void pauseKeepsTheTimerStopped()
    {
        DefaultVideoSeqDisplay seq;
        seq.Start(ViewOf(3), 20);
        seq.TogglePause();
        QCOMPARE(seq.bPaused, 1);
        QVERIFY(!seq.GetTimer()->isActive());
        // A step by hand still works while paused, but must not start the timer again.
        seq.Next();
        QCOMPARE(seq.nIndex, 4);
        QVERIFY(!seq.GetTimer()->isActive());
        seq.TogglePause();
        QVERIFY(seq.GetTimer()->isActive());
        QCOMPARE(seq.GetTimer()->remainingTime() > 19000, true);

        DefaultVideoSeqDisplay stopped;
        stopped.TogglePause(); // not running: nothing
        QCOMPARE(stopped.bPaused, 0);
    }

    void customViewsCycle()
    {
        CustomVideoSeqDisplay seq;
        QStringList shown;
        connect(&seq, &CustomVideoSeqDisplay::customseq_play_view, this,
                [&shown](CViewBean view) { shown << QString::fromStdString(view.strName); });
        seq.Start(30);
        QCOMPARE(seq.bRunning, 1);
        QCOMPARE(seq.GetTimer()->interval(), 30000);
        seq.Next();
        seq.Next(); // from the second back to the first
        seq.Prev(); // from the first back to the second
        QCOMPARE(shown, (QStringList{"Lobby", "Parking", "Lobby", "Parking"}));
        seq.TogglePause();
        seq.Next();
        QVERIFY(!seq.GetTimer()->isActive());
        QCOMPARE(shown.last(), QStringLiteral("Lobby"));
        seq.Stop();
        QCOMPARE(seq.bRunning, 0);
        // Stopping clears the pause too, so it does not carry over to a next start.
        QCOMPARE(seq.bPaused, 0);
    }

    void customWithoutViewsWaits()
    {
        SVC_VERIFY(CServiceManager::GetInstance()->SessionLogout()); // the service then lists no view
        CustomVideoSeqDisplay seq;
        int emitted = 0;
        connect(&seq, &CustomVideoSeqDisplay::customseq_play_view, this, [&emitted] { ++emitted; });
        seq.Start(20);
        seq.OnTimeout();
        QCOMPARE(emitted, 0);
        QCOMPARE(seq.bRunning, 1);
        QVERIFY(seq.GetTimer()->isActive());
        // The first tick after views can be read shows one.
        QCOMPARE(TestEnv::Login("admin"), 0);
        seq.OnTimeout();
        QCOMPARE(emitted, 1);
    }
};

CORVANE_TEST(TestScreenSeq)
#include "tst_screenseq.moc"
