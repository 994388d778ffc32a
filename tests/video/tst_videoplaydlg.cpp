#include "testenv.h"
#include "testmain.h"
#include "videotest.h"

#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "video/videoplaydlg.h"

#include "ServiceManager.h"

#include <QtTest/QtTest>

#include <memory>

// The borderless dialog that holds one video window for previews.
class TestVideoPlayDlg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void windowFillsTheDialogAndRefusesDrops()
    {
        QWidget owner;
        owner.resize(800, 600);
        auto* dlg = new VideoPlayDlg(true, &owner);
        owner.show();
        dlg->show();
        dlg->resize(640, 360);
        QTRY_COMPARE(dlg->GetPlay()->size(), QSize(640, 360));
        QVERIFY(!dlg->GetPlay()->acceptDrops());
        // Embedded in its owner, not a window of its own.
        QCOMPARE(dlg->windowFlags() & Qt::WindowType_Mask, Qt::Widget);
        QVERIFY(!dlg->isWindow());
    }

    void livePreviewAsksForTheSubStream()
    {
        QWidget owner;
        owner.resize(800, 600);
        auto* dlg = new VideoPlayDlg(true, &owner);
        owner.show();
        dlg->resize(400, 300);
        dlg->PlayLive(VideoTest::Channel(VideoTest::kCounterCam));
        QVERIFY(VideoTest::WaitFor([&] { return dlg->GetPlay()->GetPlayStatus().nPlayType == 2; }, 10000));
        QCOMPARE(dlg->GetPlay()->GetPlayStatus().nStream, 1);
        QCOMPARE(dlg->GetPlay()->GetPlayStatus().lChnId, VideoTest::Channel(VideoTest::kCounterCam));
        dlg->StopPlay();
        QVERIFY(VideoTest::WaitFor([&] { return dlg->GetPlay()->GetPlayStatus().nPlayType == 0; }, 10000));
    }

    void recordsPlayFromTheBeginTime()
    {
        CServiceManager* svc = CServiceManager::GetInstance();
        // The first recorded span of yesterday on a device of the site.
        const QDate day = QDate::currentDate().addDays(-1);
        const N_TIME_T dayBegin = static_cast<N_TIME_T>(QDateTime(day, QTime(0, 0)).toSecsSinceEpoch());
        CHN_ID chn = 0;
        RECORD_LIST records;
        for (long long dev = 1; dev <= 9 && records.empty(); ++dev) {
            chn = VideoTest::Channel(dev);
            if (svc->AvSearchRecord(chn, static_cast<tagRecordSrc>(2), RECORD_TYPE_ALL, dayBegin, dayBegin + 86399, records) != 0)
                records.clear();
        }
        QVERIFY(!records.empty());
        const N_TIME_T begin = records.front().nBeginTime;
        const N_TIME_T end = qMin<N_TIME_T>(records.front().nEndTime, begin + 600);

        QWidget owner;
        owner.resize(800, 600);
        auto* dlg = new VideoPlayDlg(false, &owner);
        owner.show();
        dlg->resize(400, 300);
        dlg->PlayRecord(chn, begin, end, records);
        QVERIFY(VideoTest::WaitFor([&] { return dlg->GetPlay()->GetPlayStatus().nPlayType == 4; }, 10000));
        QCOMPARE(dlg->GetPlay()->GetPlaybackMgr()->lChnId, chn);
        N_TIME_T now = 0;
        QCOMPARE(svc->AvGetPlayTime(reinterpret_cast<N_HWND>(dlg->GetPlay()->GetPlayWnd()), now), 0);
        QVERIFY2(now >= begin && now < end, qPrintable(QString::number(now - begin)));
        dlg->StopPlay();
    }
};

CORVANE_TEST(TestVideoPlayDlg)
#include "tst_videoplaydlg.moc"
