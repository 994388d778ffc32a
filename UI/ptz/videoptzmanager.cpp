#include "videoptzmanager.h"

#include "video/videoplaystatusbean.h"

#include "ServiceManager.h"

VideoPtzManager::VideoPtzManager(VideoPlayStatusBean* pBean, N_HWND hWnd, int nIndex, QObject* parent)
    : QObject(parent), pStatusBean(pBean), hPlayWnd(hWnd), nPaneIndex(nIndex)
{
}

void VideoPtzManager::SetWndSize(int nWidth, int nHeight)
{
    rcWnd = QRect(0, 0, nWidth, nHeight);
}

void VideoPtzManager::OnAreaResized(int nWidth, int nHeight)
{
    rcWnd = QRect(0, 0, nWidth + 1, nHeight + 1);
    const int nMode = pStatusBean->oPlayStatus.nVideoAreaStatus;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if ((nMode == 2 || nMode == 3) && pSvc)
        pSvc->AvSetVideoAreaStatus(hPlayWnd, static_cast<tagVideoAreaStatus>(0));
    ResetZoom();
    if (pSvc)
        pSvc->AvRefreshDisplay(hPlayWnd, nWidth, nHeight);
}

// Mouse PTZ needs a window that allows PTZ and no area mode switched on.
void VideoPtzManager::UpdatePtzEnabled()
{
    bPtzEnabled = pStatusBean->oAllowed.bAllowPtz && pStatusBean->oPlayStatus.nVideoAreaStatus == 0;
}

void VideoPtzManager::OnEnter() { UpdatePtzEnabled(); }

void VideoPtzManager::OnLeave() {}

void VideoPtzManager::OnDoubleClick()
{
    if (CServiceManager* pSvc = CServiceManager::GetInstance())
        pSvc->AvRefreshDisplay(hPlayWnd, rcWnd.width(), rcWnd.height());
}

void VideoPtzManager::ResetZoom() { rcZoom = rcWnd; }
