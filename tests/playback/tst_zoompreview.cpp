#include "testenv.h"
#include "testmain.h"
#include "playbackday.h"

#include "playback/playbackform.h"
#include "playback/playbacktimelineform.h"
#include "playback/zoompreviewwidget.h"
#include "core/txt_rc.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "widgets/custom_calendar.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QPushButton>

#include <memory>

namespace {

CHN_ID ZpChn(long long dev, int idx) { return static_cast<CHN_ID>((static_cast<long long>(idx) << 32) | dev); }

// Every play or seek request the preview's window sends to its worker.
struct ZpRequests
{
    explicit ZpRequests(VideoPlaybackMgr* mgr)
        : seeks(mgr, &VideoPlaybackMgr::set_play_pos),
          plays(mgr, QOverload<CHN_ID, const RECORD_LIST&, N_TIME_T, quint32, qint32, N_HWND, qint32, bool>::of(&VideoPlaybackMgr::play_record))
    {
    }
    int Count() const { return seeks.count() + plays.count(); }
    QSignalSpy seeks;
    QSignalSpy plays;
};

bool ZpPaused(VideoPlay* video)
{
    CPlayStatusBean status;
    return CServiceManager::GetInstance()->AvPlayGetStatus(video->GetPlayWnd(), status) == 0 && status.bPaused != 0;
}

// A minute into a recording of two minutes or more, the n-th from the end,
// within the day the timeline shows: the day searched is this machine's, in
// the camera's time, and may reach into the camera's next day.
N_TIME_T ZpTimeInRecording(const RECORD_LIST& list, CHN_ID chn, const QDate& day, int nFromEnd)
{
    int begin = 0;
    int end = 0;
    TxtRc::GetDevDayBeginEndTime(chn, day, begin, end, static_cast<RECORD_SRC_E>(0));
    QList<N_TIME_T> times;
    for (const CRecordBean& r : list)
        if (r.nEndTime - r.nBeginTime >= 120 && r.nBeginTime + 60 >= begin && r.nBeginTime + 60 <= end)
            times << r.nBeginTime + 60;
    return times.size() > nFromEnd ? times.at(times.size() - 1 - nFromEnd) : -1;
}

} // namespace

// The four zoom previews of the playback page: prepared for the selected
// window, placed above the pointer, showing the service's frame of the
// hovered time, and the rules that keep them from asking twice, too early or
// showing after the hover ended.
class TestZoomPreview : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void unpreparedPreviewTakesNoRequest()
    {
        ZoomPreviewWidget preview;
        QCOMPARE(int(preview.windowFlags()), 0x40C0B);
        QCOMPARE(preview.objectName(), QStringLiteral("ZoomPreviewWidget"));
        QVERIFY(preview.IsHiddenFlag());
        ZpRequests requests(preview.GetVideo()->GetPlaybackMgr());
        preview.PlayAt(1000000, RECORD_SRC_DEVICE);
        QCOMPARE(preview.GetRequestedTime(), N_TIME_T(-1));
        QVERIFY(!preview.IsPending());
        // No window, or a window without a channel: nothing to prepare.
        preview.LoadFromWindow(nullptr, RECORD_SRC_DEVICE);
        VideoPlay idle(false, 0, -1);
        preview.LoadFromWindow(&idle, RECORD_SRC_DEVICE);
        QCOMPARE(preview.GetChannel(), CHN_ID(-1));
        // No frame timer armed, and what was queued has been handled.
        QVERIFY(!preview.IsFrameTimerActive());
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(requests.Count(), 0);
    }

    void sourceIndexes_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("index");
        QTest::newRow("center") << 1 << 0;
        QTest::newRow("device") << 2 << 1;
        QTest::newRow("backup") << 4 << 2;
        QTest::newRow("local") << 8 << 3;
        QTest::newRow("device and center") << 3 << 0;
        QTest::newRow("none") << 0 << 0;
    }
    void sourceIndexes()
    {
        QFETCH(int, source);
        QFETCH(int, index);
        QCOMPARE(PlayBackForm::ZoomPreviewIndex(source), index);
    }

    void hoverShowsTheRecordedFrame()
    {
        PlayBackForm page(1);
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const CHN_ID chn = ZpChn(5, 1); // device recordings only
        // Yesterday: a whole day of recordings, whatever the hour.
        const QDate day = QDate::currentDate().addDays(-1);
        ChoosePlaybackDay(page, day);
        page.SetCheckedChnList({chn});
        page.GetQueryButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!page.GetTimeline()->GetRecords().value(RECORD_SRC_DEVICE).empty(), 10000);

        // Only the source with recordings is prepared; its first playback
        // stops at once.
        ZoomPreviewWidget* device = page.GetZoomPreview(1);
        QTRY_VERIFY_WITH_TIMEOUT(device->IsReady(), 10000);
        QCOMPARE(device->GetChannel(), chn);
        QCOMPARE(page.GetZoomPreview(0)->GetChannel(), CHN_ID(-1));
        QTRY_VERIFY_WITH_TIMEOUT(ZpPaused(device->GetVideo()), 5000);

        // Placed above the pointer, all four.
        page.OnBarZoomPreview(QPoint(600, 500));
        for (int i = 0; i < PlayBackForm::kZoomPreviewCount; ++i) {
            QCOMPARE(page.GetZoomPreview(i)->geometry(), QRect(460, 320, 280, 160));
            QCOMPARE(page.GetZoomPreview(i)->styleSheet(), QStringLiteral("border:2px solid #FFD493"));
        }

        // The frame of the hovered time, shown after the seek, not at once.
        const RECORD_LIST list = page.GetTimeline()->GetRecords().value(RECORD_SRC_DEVICE);
        const N_TIME_T t1 = ZpTimeInRecording(list, chn, day, 0);
        const N_TIME_T t2 = ZpTimeInRecording(list, chn, day, 1);
        QVERIFY(t1 > 0 && t2 > 0);
        ZpRequests requests(device->GetVideo()->GetPlaybackMgr());
        page.OnPlayRecordZoomPreview(t1, RECORD_SRC_DEVICE);
        QCOMPARE(requests.Count(), 1);
        QVERIFY(!device->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(device->isVisible(), 10000);
        QVERIFY(!page.GetZoomPreview(0)->isVisible());
        QImage frame;
        long long ms = 0;
        QTRY_VERIFY_WITH_TIMEOUT(SimControl::SurfaceFrame(device->GetVideo()->GetPlayWnd(), frame, &ms) && !frame.isNull()
                                     && std::llabs(ms - t1 * 1000LL) <= 2000,
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT(ZpPaused(device->GetVideo()), 5000);

        // The same time and source again: no second request.
        page.OnPlayRecordZoomPreview(t1, RECORD_SRC_DEVICE);
        QCOMPARE(requests.Count(), 1);

        // The hover ends: all hide; a frame arriving later plays and pauses
        // but does not show.
        page.OnBarZoomPreviewHide();
        QVERIFY(!device->isVisible());
        device->GetVideo()->GetPlaybackMgr()->PausePlay(false);
        QTRY_VERIFY_WITH_TIMEOUT(!ZpPaused(device->GetVideo()), 5000);
        device->SetHiddenFlag(false);
        device->PlayAt(t2, RECORD_SRC_DEVICE);
        page.OnBarZoomPreviewHide();
        QCOMPARE(requests.Count(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(ZpPaused(device->GetVideo()), 10000);
        QVERIFY(!device->isVisible());
        QVERIFY(device->IsHiddenFlag());

        // Over a window's progress bar: the first preview, nearer the pointer.
        page.OnPlayBackPreview(t1, QPoint(600, 500));
        ZoomPreviewWidget* first = page.GetZoomPreview(0);
        QCOMPARE(first->geometry(), QRect(460, 330, 280, 160));
        QCOMPARE(first->styleSheet(), QStringLiteral("border:1px solid #575757"));
        QVERIFY(!first->IsHiddenFlag());
        QCOMPARE(first->GetRequestedTime(), t1);

        // Selecting a window without recordings leaves the previews as they are.
        page.GetVideoManager()->SetSelPane(1);
        QVERIFY(page.GetZoomTimer()->isActive());
        QCOMPARE(page.GetZoomTimer()->interval(), PlayBackForm::kZoomDelayMs);
        page.OnZoomTimeOut();
        QCOMPARE(device->GetChannel(), chn);
        QVERIFY(device->IsReady());

        // Closing the tab closes them.
        page.OnPageClose();
        QCOMPARE(device->GetChannel(), CHN_ID(-1));
        QVERIFY(!device->IsReady());
    }
};

CORVANE_TEST(TestZoomPreview)
#include "tst_zoompreview.moc"
