#include "smartsearch.h"

#include "videoplaystatusbean.h"

#include "core/svc.h"

#include <algorithm>

CSmartSearch::CSmartSearch(QObject* parent)
    : QObject(parent)
{
    std::fill(std::begin(nGrid), std::end(nGrid), 1);
}

void CSmartSearch::SetPlayWnd(VideoPlayStatusBean* pBean, N_HWND hPlayWnd)
{
    pStatusBean = pBean;
    hWnd = hPlayWnd;
}

bool CSmartSearch::ZoomOn() const
{
    const int area = pStatusBean ? pStatusBean->oPlayStatus.nVideoAreaStatus : 0;
    return area == 2 || area == 3;
}

void CSmartSearch::SetSmartArea(bool bOn)
{
    bDrawing = bOn;
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->AvSetSmartArea(hWnd, bDrawing ? 1 : 0, nGrid));
}

void CSmartSearch::ToggleAreaStatus()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    tagVideoAreaStatus status = static_cast<tagVideoAreaStatus>(0);
    const int code = svc->AvGetVideoAreaStatus(hWnd, status);
    if (code != 0) {
        ShowSvcError(code);
        return;
    }
    const int next = (bDrawing && !ZoomOn() && status != 4) ? 4 : 0;
    ShowSvcFailure(svc->AvSetVideoAreaStatus(hWnd, static_cast<tagVideoAreaStatus>(next)));
}

void CSmartSearch::SetDrawRect(const QPoint& a, const QPoint& b, qreal)
{
    rcVideo = QRect(a, b);
    nCellWidth = static_cast<int>((b.x() - a.x() + 1) / double(kColumns) + 0.5);
    nCellHeight = static_cast<int>((b.y() - a.y() + 1) / double(kRows) + 0.5);
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->AvCirSmartPaneCoord(hWnd, rcVideo), SvcWhy::Replaced);
}

int CSmartSearch::PushGrid()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return kSvcMissing;
    const int rc = svc->AvSetSmartPaneStatus(hWnd, nGrid);
    return rc != SVC_OK ? rc : svc->AvSetSmartArea(hWnd, bDrawing ? 1 : 0, nGrid);
}

void CSmartSearch::OpenSmartAreaDraw(bool bOpen)
{
    if (bOpen)
        ShowSvcFailure(PushGrid());
    emit smartarea_draw(bOpen);
}

int CSmartSearch::SetAllArea(bool bAll)
{
    std::fill(std::begin(nGrid), std::end(nGrid), bAll ? 1 : 0);
    return PushGrid();
}

void CSmartSearch::MousePress(const QPoint& pt, qreal)
{
    ptPress = pt;
    if (!pStatusBean || pStatusBean->oPlayStatus.lChnId == -1)
        return;
    // Unsigned division: a point left of or above the video lands outside the grid.
    const unsigned row = static_cast<unsigned>(pt.y()) / static_cast<unsigned>(std::max(1, nCellHeight));
    const unsigned col = static_cast<unsigned>(pt.x()) / static_cast<unsigned>(std::max(1, nCellWidth));
    if (pStatusBean->oPlayStatus.bPlaying == 0)
        return;
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->AvMouseLBtnDown(hWnd, QPointF(pt)));
    if (row <= kRows - 1 && col <= kColumns - 1) {
        int& cell = nGrid[row * kColumns + col];
        cell = cell == 0 ? 1 : 0;
    }
}

void CSmartSearch::MouseMove(const QPoint& pt, qreal)
{
    ptCurrent = pt;
    if (bDrawing && !ZoomOn())
        if (CServiceManager* svc = Svc())
            SvcCodeNotShown(svc->AvMouseMove(hWnd, QPointF(pt)), SvcWhy::Replaced);
}

void CSmartSearch::MouseRelease(const QPoint& pt, qreal)
{
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->AvMouseLBtnUp(hWnd, QPointF(pt)));
    const unsigned cw = static_cast<unsigned>(std::max(1, nCellWidth));
    const unsigned ch = static_cast<unsigned>(std::max(1, nCellHeight));
    const unsigned pressCol = std::min(static_cast<unsigned>(ptPress.x()) / cw, unsigned(kColumns - 1));
    const unsigned pressRow = std::min(static_cast<unsigned>(ptPress.y()) / ch, unsigned(kRows - 1));
    const int value = nGrid[pressRow * kColumns + pressCol];
    const int x = qBound(0, pt.x(), std::max(0, rcVideo.right()));
    const int y = qBound(0, pt.y(), std::max(0, rcVideo.bottom()));
    const unsigned relCol = std::min(static_cast<unsigned>(x) / cw, unsigned(kColumns - 1));
    const unsigned relRow = std::min(static_cast<unsigned>(y) / ch, unsigned(kRows - 1));
    for (unsigned r = std::min(pressRow, relRow); r <= std::max(pressRow, relRow); ++r)
        for (unsigned c = std::min(pressCol, relCol); c <= std::max(pressCol, relCol); ++c)
            nGrid[r * kColumns + c] = value;
    PushGrid();
}
