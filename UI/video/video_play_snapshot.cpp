// Snapshots of the video window: one, continuous, manual, and the zoomed and fisheye pictures beside them.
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

#include "video/manualsnap.h"
#include "video/videoptzmanager.h"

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

namespace {

// "name.jpg" -> "name<strTag>.jpg"
QString Tagged(const QString& strName, const QLatin1String& strTag)
{
    QString out = strName;
    // The tag goes before the last dot: "cam.01.jpg" with "_ptz" becomes "cam.01_ptz.jpg". A name
    // without a dot gets it at the end.
    const int nDot = out.lastIndexOf(QLatin1Char('.'));
    out.insert(nDot < 0 ? out.size() : nDot, strTag);
    return out;
}

// Restores the stored snapshot settings when the manual dialog ends, however
// it ends.
class ManualSnapScope
{
public:
    explicit ManualSnapScope(bool& bFlag) : bManual(bFlag) { bManual = true; }
    // Writes false, not the earlier value, so two scopes on the same flag must not be nested.
    ~ManualSnapScope() { bManual = false; }

private:
    bool& bManual;
};

} // namespace

// Reads the snapshot settings and either takes the picture at once or opens the manual dialog,
// which triggers the same two methods through its start signal. Without a service, the defaults of
// CSnapshotParam decide.
void VideoPlay::RunSnapRequest(bool bContinuous)
{
    CServiceManager* pSvc = Svc();
    CSnapshotParam oParam;
    if (pSvc)
        ShowSvcFailure(pSvc->GetSysConfig(SYS_CFG_SNAPSHOT, &oParam));
    if (oParam.nSnapMode != 1) {
        bContinuous ? ClickContinuousSnap() : Snap();
        return;
    }
    // The service writes manual snapshots as BMP itself, so the stored format
    // is never touched: a crash with the dialog open cannot leave it changed.
    const ManualSnapScope scope(bManualSnap);
    ManualSnap oDlg(oParam.nPicFormat, nullptr);
    connect(&oDlg, &ManualSnap::start_Snap, this, bContinuous ? &VideoPlay::ClickContinuousSnap : &VideoPlay::Snap);
    // Each finished file name goes back to the dialog while it is open. Both connections end when
    // oDlg is destroyed.
    connect(this, &VideoPlay::snap_finished, &oDlg, &ManualSnap::OnGetSnapItem);
    oDlg.exec();
    // A continuous series may still be running when the dialog closes. Without the stop, its
    // remaining pictures would be taken after the scope has cleared bManualSnap.
    pConSnapTimer->stop();
}

void VideoPlay::onClickSnap() { RunSnapRequest(false); }

void VideoPlay::onClickContinuousSnap() { RunSnapRequest(true); }

void VideoPlay::ClickContinuousSnap()
{
    CSnapshotParam oParam;
    if (CServiceManager* pSvc = Svc())
        ShowSvcFailure(pSvc->GetSysConfig(SYS_CFG_SNAPSHOT, &oParam));
    nConSnapCount = oParam.nSnapCount;
    nConSnapInterval = oParam.nSnapInterval;
    // A new request restarts the count, so it replaces a series still running.
    nConSnapIndex = 0;
    // The interval is in seconds and the timer wants milliseconds: 2 becomes 2000. The first
    // picture is taken right away below, not at the first tick.
    pConSnapTimer->start(nConSnapInterval * 1000);
    Snap();
}

void VideoPlay::ClickConSnap()
{
    ++nConSnapIndex;
    // The first picture came from ClickContinuousSnap, hence the -1. For a count of 5 the ticks
    // raise the index to 1, 2, 3 and 4; the last one stops the timer and still takes the fifth
    // picture.
    if (nConSnapIndex >= nConSnapCount - 1)
        pConSnapTimer->stop();
    Snap();
}

void VideoPlay::Snap()
{
    if (!pStatusBean->oAllowed.bAllowSnap)
        return;
    CServiceManager* pSvc = Svc();
    if (!pSvc)
        return;
    const N_HWND hWnd = GetPlayWnd();
    QString strName;
    const int nCode = pSvc->AvSnapshot(hWnd, bManualSnap ? 1 : 0, strName);
    tagVideoAreaStatus eArea = static_cast<tagVideoAreaStatus>(0);
    // The mode is asked from the service right after the picture is taken, instead of using the
    // cached one. Both codes are checked afterwards, the snapshot's first.
    const int nAreaCode = pSvc->AvGetVideoAreaStatus(hWnd, eArea);
    if (nCode != 0) {
        ShowSvcError(nCode);
        return;
    }
    if (nAreaCode != 0) {
        ShowSvcError(nAreaCode);
        return;
    }
    // Rewrites the file before snap_finished is sent, so receivers open the finished composition.
    if (eArea == 3)
        ComposeZoomSnapshot(strName);
    emit snap_finished(strName);
    const int nMode = pStatusBean->oPlayStatus.nVideoAreaStatus;
    if (nMode == 8) {
        // nPtz stays 0 if the query fails, and then no fisheye picture is announced.
        int nPtz = 0, nFix = 0;
        ShowSvcFailure(pSvc->AvGetFishEyePtzFixMode(hWnd, nPtz, nFix));
        if (nPtz != 0) {
            // Only the name is formed here; this method writes no second picture.
            QString strFisheye = Tagged(strName, QLatin1String("_fisheye"));
            emit snap_finished(strFisheye);
        }
    } else if (nMode == 9) {
        QString strPtz = Tagged(strName, QLatin1String("_ptz"));
        emit snap_finished(strPtz);
    }
    // In manual mode the dialog has already received the names, so no pop-up is shown.
    if (!bManualSnap) {
        QString strText = tr("Snapshot succeeded (%1).").arg(CCommonUtil::GetFileName(strName));
        strText.replace(QLatin1String("$"), QLatin1String(" $"));
        QString strFile;
        CCommonUtil::ConvertFolderPath(strName, strFile);
        PopInfo::GetInstance()->ShowMsg(PopMsg(MSG_KIND_FILE_READY, strText, CCommonUtil::GetFilePath(strName), -1, strFile));
    }
}

// Replaces the snapshot with a double picture: the full view with the zoomed region framed on the
// left, and that region enlarged to full height on the right. If the file cannot be read or a size
// is zero, it stays untouched.
void VideoPlay::ComposeZoomSnapshot(const QString& strFile)
{
    QImage oPicture(strFile);
    if (oPicture.isNull())
        return;
    const int A = oVideoPlayArea->width(), B = oVideoPlayArea->height();
    if (A == 0 || B == 0)
        return;
    const int Wi = oPicture.width(), Hi = oPicture.height();
    const QRect rc = pPtzMgr->GetZoomRect();
    const int x1 = rc.left(), y1 = rc.top(), x2 = rc.right(), y2 = rc.bottom();
    // Scales from window to picture pixels, multiplying first because 100 / 640 alone would be 0.
    // For a 1920x1080 picture in a 640x360 area, a rectangle from (100,50) to (259,139) becomes
    // (300,150) to (779,419).
    const int left = Wi * x1 / A;
    const int top = Hi * y1 / B;
    const int right = left + (x2 - x1 + 1) * Wi / A - 1;
    const int bottom = top + (y2 - y1 + 1) * Hi / B - 1;
    const QRect region(QPoint(left, top), QPoint(right, bottom));
    // Copied before the frame is painted, so the yellow line does not appear in the enlargement.
    QImage oCopy = oPicture.copy(region);
    if (oCopy.height() == 0)
        return;
    // The width keeps the region's proportions: 480x270 at a height of 1080 becomes 1920 wide.
    const QImage oScaled = oCopy.scaled(oCopy.width() * Hi / oCopy.height(), Hi, Qt::IgnoreAspectRatio);
    {
        // The block ends the painter before the picture is drawn into the output; the one below
        // ends before saving.
        QPainter p(&oPicture);
        p.setPen(QPen(QColor(255, 255, 0), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        p.drawRect(region);
    }
    QImage oOut(oScaled.width() + Wi, Hi, QImage::Format_RGB32);
    {
        QPainter p(&oOut);
        p.drawImage(0, 0, oPicture);
        p.drawImage(Wi, 0, oScaled);
    }
    oOut.save(strFile, nullptr, 100);
}
