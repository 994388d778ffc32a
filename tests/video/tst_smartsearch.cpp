#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "video/smartsearch.h"
#include "video/video_play.h"
#include "video/videoplaystatusbean.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtTest/QtTest>

#include <memory>

namespace {

int Marked(CSmartSearch& s)
{
    const int* g = s.GetSmartArea();
    return int(std::count(g, g + CSmartSearch::kCells, 1));
}

int Cell(CSmartSearch& s, int row, int col)
{
    return s.GetSmartArea()[row * CSmartSearch::kColumns + col];
}

// A playback window whose play status names a channel that plays.
struct SmartFixture
{
    SmartFixture()
    {
        wnd.reset(new VideoPlay(false, 0, 5));
        bean = wnd->GetStatusBean();
        bean->oPlayStatus.lChnId = (1LL << 32) | 5;
        bean->oPlayStatus.bPlaying = 1;
        smart.SetPlayWnd(bean, wnd->GetPlayWnd());
        smart.SetDrawRect(QPoint(0, 0), QPoint(703, 575), 1.0); // cells of 32 x 32
    }
    void Click(const QPoint& p)
    {
        smart.MousePress(p, 1.0);
        smart.MouseRelease(p, 1.0);
    }

    std::unique_ptr<VideoPlay> wnd;
    VideoPlayStatusBean* bean;
    CSmartSearch smart;
};

} // namespace

// The smart-search area: cells, clicks and drags, and the drawing mode.
class TestSmartSearch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void newGridIsAllMarked()
    {
        CSmartSearch s;
        QCOMPARE(Marked(s), 396);
        QVERIFY(!s.IsDrawing());
    }

    void cellSizes_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("704 x 576") << QSize(704, 576) << 32 << 32;
        QTest::newRow("1000 x 500") << QSize(1000, 500) << 45 << 28;
        QTest::newRow("tiny") << QSize(10, 10) << 0 << 1;
    }
    void cellSizes()
    {
        QFETCH(QSize, area);
        CSmartSearch s;
        s.SetDrawRect(QPoint(0, 0), QPoint(area.width() - 1, area.height() - 1), 1.0);
        QTEST(s.CellWidth(), "width");
        QTEST(s.CellHeight(), "height");
    }

    void clickAndDrag()
    {
        SmartFixture f;
        CodeNotChecked(f.smart.SetAllArea(false));
        QCOMPARE(Marked(f.smart), 0);
        f.Click(QPoint(5 * 32 + 3, 2 * 32 + 3)); // one click marks one cell
        QCOMPARE(Marked(f.smart), 1);
        QCOMPARE(Cell(f.smart, 2, 5), 1);
        f.Click(QPoint(5 * 32 + 3, 2 * 32 + 3)); // and a second clears it
        QCOMPARE(Marked(f.smart), 0);

        // From (row 2, column 3) to (row 5, column 1): rows 2..5, columns 1..3.
        f.smart.MousePress(QPoint(3 * 32 + 5, 2 * 32 + 5), 1.0);
        f.smart.MouseRelease(QPoint(1 * 32 + 5, 5 * 32 + 5), 1.0);
        QCOMPARE(Marked(f.smart), 12);
        for (int r = 2; r <= 5; ++r)
            for (int c = 1; c <= 3; ++c)
                QCOMPARE(Cell(f.smart, r, c), 1);

        // A release beyond the video is held to its edge: the last row and column.
        CodeNotChecked(f.smart.SetAllArea(false));
        f.smart.MousePress(QPoint(20 * 32 + 1, 16 * 32 + 1), 1.0);
        f.smart.MouseRelease(QPoint(5000, 5000), 1.0);
        QCOMPARE(Marked(f.smart), 2 * 2);
        QCOMPARE(Cell(f.smart, 17, 21), 1);
    }

    void pressOutsideTheGrid()
    {
        // 1000 x 500: cells 45 wide, so pixels 990..999 lie beyond column 21.
        SmartFixture f;
        f.smart.SetDrawRect(QPoint(0, 0), QPoint(999, 499), 1.0);
        CodeNotChecked(f.smart.SetAllArea(false));
        f.smart.MousePress(QPoint(995, 10), 1.0);
        QCOMPARE(Marked(f.smart), 0); // no cell inverted
        f.smart.MouseRelease(QPoint(995, 10), 1.0);
        QCOMPARE(Marked(f.smart), 0); // counts as column 21, which keeps its value
    }

    void pressWithoutChannelOrPicture()
    {
        SmartFixture f;
        f.bean->oPlayStatus.lChnId = -1;
        f.smart.MousePress(QPoint(10, 10), 1.0);
        QCOMPARE(Marked(f.smart), 396);
        f.bean->oPlayStatus.lChnId = (1LL << 32) | 5;
        f.bean->oPlayStatus.bPlaying = 0;
        f.smart.MousePress(QPoint(10, 10), 1.0);
        QCOMPARE(Marked(f.smart), 396);
    }

    void drawingModeInTheService()
    {
        SmartFixture f;
        // The service draws the grid only over a window that plays.
        f.wnd->resize(352, 288);
        f.wnd->show();
        f.wnd->StartLive((1LL << 32) | 5, 1, false, true, static_cast<PLAY_TYPE_E>(3));
        QTRY_COMPARE_WITH_TIMEOUT(f.wnd->GetPlayStatus().nPlayType, 2, 10000);
        tagVideoAreaStatus status = static_cast<tagVideoAreaStatus>(0);
        QList<bool> opened;
        connect(&f.smart, &CSmartSearch::smartarea_draw, this, [&opened](bool on) { opened << on; });
        f.smart.SetSmartArea(true);
        f.smart.ToggleAreaStatus();
        SVC_VERIFY(CServiceManager::GetInstance()->AvGetVideoAreaStatus(f.wnd->GetPlayWnd(), status));
        QCOMPARE(int(status), 4);
        f.smart.ToggleAreaStatus(); // already drawing: back to none
        SVC_VERIFY(CServiceManager::GetInstance()->AvGetVideoAreaStatus(f.wnd->GetPlayWnd(), status));
        QCOMPARE(int(status), 0);
        // Digital zoom on: no drawing mode.
        f.bean->oPlayStatus.nVideoAreaStatus = 2;
        f.smart.ToggleAreaStatus();
        SVC_VERIFY(CServiceManager::GetInstance()->AvGetVideoAreaStatus(f.wnd->GetPlayWnd(), status));
        QCOMPARE(int(status), 0);
        f.smart.OpenSmartAreaDraw(true);
        QCOMPARE(opened, QList<bool>{true});

        // The service follows the drag on the grid: every mouse call is taken.
        f.bean->oPlayStatus.nVideoAreaStatus = 0;
        SimControl::ClearCallLog();
        f.smart.MousePress(QPoint(10, 10), 1.0);
        f.smart.MouseMove(QPoint(40, 40), 1.0);
        f.smart.MouseRelease(QPoint(70, 70), 1.0);
        QStringList calls;
        for (const SimControl::CallRecord& r : SimControl::CallLog())
            if (QString::fromStdString(r.strOp).startsWith(QLatin1String("AvMouse")))
                calls << QStringLiteral("%1=%2").arg(QString::fromStdString(r.strOp)).arg(r.nCode);
        QCOMPARE(calls, (QStringList{"AvMouseLBtnDown=0", "AvMouseMove=0", "AvMouseLBtnUp=0"}));
    }
};

CORVANE_TEST(TestSmartSearch)
#include "tst_smartsearch.moc"
