// The smart search grid over the video window.
#include "video_play.h"
#include "video_play_shared.h"
#include "core/dialog_folders.h"

#include "actionmanager.h"
#include "customslider.h"
#include "playareas.h"
#include "smartsearch.h"
#include "video_playbackmgr.h"
#include "videoplayctrl.h"
#include "videoplaystatus.h"
#include "videoplaystatusbean.h"

#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "framework/mymessagbox.h"
#include "widgets/custommenu.h"

#include "CommonUtil.h"
#include "SvcResult.h"
#include "SvcConfigIds.h"

#include <QtCore/QDateTime>
#include <QtCore/QDebug>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QDrag>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>

#include <memory>

// Attaches a smart search object to the window and drives its drawing grid. The object is
// borrowed: SetSmartSearch stores or clears the pointer and deletes nothing, and the mouse
// handlers consult the same pointer through SmartGridActive. It has to be attached before
// DrawSmartArea or OnOpenSmartAreaDrea can do more than log.
void VideoPlay::SetSmartSearch(bool bOn, CSmartSearch* pSearch)
{
    if (bOn) {
        pSmartSearch = pSearch;
        // A null search is accepted: nothing is bound, yet the bean's flag below still follows
        // bOn.
        if (pSmartSearch)
            pSmartSearch->SetPlayWnd(pStatusBean, GetPlayWnd());
    } else {
        pSmartSearch = nullptr;
    }
    pStatusBean->bSmartSearch = bOn;
}

void VideoPlay::DrawSmartArea(bool bOn)
{
    if (!pSmartSearch) {
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("SmartSearch is null"));
        return;
    }
    pSmartSearch->SetSmartArea(bOn);
    if (CServiceManager* pSvc = Svc())
        ShowSvcFailure(pSvc->AvSetSmartAreaStatus(GetPlayWnd(), bOn ? 1 : 0));
    // Runs for both on and off, and also when the service has refused the status.
    pSmartSearch->ToggleAreaStatus();
    // Corners are inclusive, in logical pixels of this widget: 640 by 480 gives (639,479). The
    // pixel ratio is passed separately.
    if (bOn)
        pSmartSearch->SetDrawRect(QPoint(0, 0), QPoint(width() - 1, height() - 1), devicePixelRatioF());
}

void VideoPlay::OnOpenSmartAreaDrea()
{
    if (!pSmartSearch) {
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("SmartSearch is null"));
        return;
    }
    pSmartSearch->OpenSmartAreaDraw(true);
}
