// The wall page's floating PTZ panel: shown under the selected window when
// its pane's preview allows PTZ, and following the selection from then on.
#include "wall/operate/wall_operateform.h"

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_screen.h"
#include "wall/operate/wallarea.h"
#include "wall/operate/wallctrlpanel.h"

#include "ptz/videoptz.h"

void WallOperateForm::RefreshSelPane()
{
    WallPane* pane = m_pArea->GetSelPane();
    m_pCtrlPanel->SetCurPane(pane);
    if (!m_pPtz)
        return;
    if (pane && m_bPtzFollow && pane->CanShowPtz())
        OnShowPtz(pane->GetScreen(), true);
    else
        m_pPtz->hide();
}

void WallOperateForm::OnShowPtz(WallScreen* pScreen, bool bShow)
{
    if (!m_pPtz) {
        // Made on first use: most operators never open a preview.
        m_pPtz = new VideoPtz(nullptr);
        m_pPtz->setParent(this, m_pPtz->windowFlags());
        m_pPtz->hide();
    }
    WallPane* pane = pScreen ? pScreen->GetSelPane() : nullptr;
    if (!bShow || !pane) {
        m_bPtzFollow = false;
        m_pPtz->hide();
        return;
    }
    m_pPtz->SetInfo(tr("Window"), pane->GetWndInfo().lChnId, 0, pane->GetPreviewWnd());
    m_bPtzFollow = true;
    const QPoint at = pScreen->mapTo(this, QPoint(0, pScreen->height()));
    m_pPtz->move(at);
    m_pPtz->show();
    m_pPtz->raise();
}
