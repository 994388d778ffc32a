#pragma once
// Small fixture of the wall canvas tests: wall records built in the test,
// the walls of the default site, a canvas on one of them, the pop-up texts
// shown, and waiting for a condition.

#include "widgets/pop_info.h"
#include "wall/canvas/wall_scene.h"
#include "testenv.h"
#include "wallsite.h"

#include "beans/Wall.h"
#include "ServiceManager.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QScopedPointer>
#include <QtWidgets/QWidget>
#include <QtTest/QtTest>

namespace WallTest {

using WallSite::Camera;
using WallSite::Channel;
using WallSite::kController;
using WallSite::kControlRoom;
using WallSite::kCounterCam;
using WallSite::kDecoder;
using WallSite::kLoadingBay;
using WallSite::kLobbyWall;
using WallSite::kNvrA;
using WallSite::kUnits;

// A wall of columns x rows screens of a resolution (20: 1920 x 1080), every
// screen bound to output 100 + its number unless listed as unbound.
inline CVideoWallInfo Wall(int nColumns, int nRows, int nType = 0, long long lDevId = 1, QList<int> unbound = {})
{
    CVideoWallInfo wall;
    wall.lWallId = 77;
    wall.nWallType = nType;
    wall.lDevId = lDevId;
    wall.nColumns = nColumns;
    wall.nRows = nRows;
    wall.nResolution = 20;
    for (int n = 1; n <= nColumns * nRows; ++n)
        if (!unbound.contains(n))
            wall.mapBind[n].lOutputId = 100 + n;
    return wall;
}

inline CADUCapability Capability(int nOpenMode, bool bLayers = true, bool bOverlap = true, int nMaxWnd = 64)
{
    CADUCapability cap;
    cap.nOpenWndMode = nOpenMode;
    cap.nLayerSupport = bLayers ? 1 : 0;
    cap.nOverlapSupport = bOverlap ? 1 : 0;
    cap.nMaxWnd = nMaxWnd;
    cap.nSplitMode = 2;
    for (int layout : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20})
        cap.listLayout.push_back(layout);
    return cap;
}

inline CVideoWallSceneWndBean WindowRecord(int nId, int nNo, const QRect& area, int nLayout = 0, int nLayer = 10)
{
    CVideoWallSceneWndBean w;
    w.nWndId = nId;
    w.nWndNo = nNo;
    w.nLeft = area.left();
    w.nTop = area.top();
    w.nRight = area.right();
    w.nBottom = area.bottom();
    w.nLayout = nLayout;
    w.nLayer = nLayer;
    return w;
}

// A canvas on a wall of the site, read from the service, in a mode.
inline WallScene* LoadCanvas(QScopedPointer<WallScene>& holder, WALL_ID wallId, int nMode = WallScene::OperateService,
                             const QSize& size = QSize(900, 900))
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CVideoWallInfo wall;
    if (const int rc = svc->VideoWallGetWall(wallId, wall); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("VideoWallGetWall answered %1").arg(rc)), __FILE__, __LINE__);
    CADUCapability cap;
    if (const int rc = svc->VideoWallGetCap(wall, cap); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("VideoWallGetCap answered %1").arg(rc)), __FILE__, __LINE__);
    holder.reset(new WallScene(nMode != WallScene::OperateLocal));
    holder->SetOperateMode(nMode);
    holder->resize(size);
    holder->SetWall(wall, cap);
    holder->RefreshCurScene();
    return holder.data();
}

// Pop-up texts as they are shown, over a host window of their own.
inline QWidget* CatchPops(QObject* pReceiver, QStringList& listShown)
{
    auto* host = new QWidget;
    host->resize(800, 600);
    PopInfo* pop = PopInfo::GetInstance();
    pop->pMainFrame = host;
    pop->SetIntervalForTest(1);
    QObject::connect(pop, &PopInfo::already_show_msg, pReceiver, [&listShown](PopMsg& msg) { listShown << msg.strText; });
    return host;
}

// A guard against a hang, not a measure: a loaded machine may take seconds.
template <class F>
bool WaitFor(F&& cond, int nTimeoutMs = 15000)
{
    return QTest::qWaitFor(std::forward<F>(cond), qMax(nTimeoutMs, 15000) * TestEnv::kSlowFactor);
}

// The notifications a test's code pops: caught from the pop-up as it shows
// them, one a millisecond.
class PopCapture : public QObject
{
public:
    PopCapture()
    {
        PopInfo::GetInstance()->SetIntervalForTest(1);
        PopInfo::GetInstance()->pMainFrame = &m_host;
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& msg) { m_pops << msg; });
    }
    ~PopCapture() override { PopInfo::GetInstance()->pMainFrame = nullptr; }
    void Clear() { m_pops.clear(); }
    // Waits for a text to be popped.
    bool Popped(const QString& text)
    {
        return WaitFor([&] {
            for (const PopMsg& msg : qAsConst(m_pops))
                if (msg.strText == text)
                    return true;
            return false;
        },
                       2000);
    }

private:
    QList<PopMsg> m_pops;
    QWidget m_host;
};

} // namespace WallTest
