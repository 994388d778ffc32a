// What an operator does with a video window: snapshots, local and central
// recording, clipping, the mouse, context menu, zoom modes and drag and drop,
// audio and two-way audio, instant playback and the other actions.
#include "video_play.h"
#include "core/dialog_folders.h"
#include "ptz/videolinkball.h"

#include "actionmanager.h"
#include "customslider.h"
#include "playareas.h"
#include "smartsearch.h"
#include "video_playbackmgr.h"
#include "videoplayctrl.h"
#include "videoplaystatus.h"
#include "videoplaystatusbean.h"

#include "alarms/alarmoutctrldlg.h"
#include "download/recordcut.h"
#include "ptz/imageenhance.h"
#include "ptz/manualsnap.h"
#include "ptz/videoptzmanager.h"
#include "wall/wall_pane.h"
#include "wall/wallselectdlg.h"

#include "core/pop_info.h"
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

void Post(int nType, const QString& strText, const QString& strPath = QString(), const QString& strFile = QString())
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(nType, strText, strPath, -1, strFile));
}

// "name.jpg" -> "name<strTag>.jpg"
QString Tagged(const QString& strName, const QLatin1String& strTag)
{
    QString out = strName;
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
    ~ManualSnapScope() { bManual = false; }

private:
    bool& bManual;
};

} // namespace

void VideoPlay::ConnectActions()
{
    VideoPlayCtrl* c = pCtrl;
    connect(c->btnSnap, &QPushButton::clicked, this, &VideoPlay::onClickSnap);
    connect(c->btnRec, &QPushButton::clicked, this, &VideoPlay::onClickRec);
    connect(c->btnCut, &QPushButton::clicked, this, &VideoPlay::onClickCut);
    connect(c->btnZoom, &QPushButton::clicked, this, &VideoPlay::onClickZoom);
    connect(c->btnTrackPTZ, &QPushButton::clicked, this, &VideoPlay::onClickTrackPTZ);
    connect(c->btnPtz, &QPushButton::clicked, this, &VideoPlay::onClickPtz);
    connect(c->btnFisheye, &QPushButton::clicked, this, &VideoPlay::onClickFisheye);
    connect(c->btnPlayBack, &QPushButton::clicked, this, &VideoPlay::OnClickPlayback);
    connect(c->btnStop, &QPushButton::clicked, this, &VideoPlay::OnStopClicked);
    connect(c->btnPlay, &QPushButton::clicked, this, &VideoPlay::OnPlayClicked);
    connect(c->btnAlarmOut, &QPushButton::clicked, this, &VideoPlay::OnAlarmOut);
    connect(c->btnImageEnhance, &QPushButton::clicked, this, &VideoPlay::OnImageEnhance);
    connect(c->btnAccess, &QPushButton::clicked, this, &VideoPlay::slotBtnAccessClicked);
    connect(c, &VideoPlayCtrl::set_sound, this, &VideoPlay::OnSetSound);
    connect(c, &VideoPlayCtrl::set_intercom, this, &VideoPlay::OnSetIntercom);
    connect(c, &VideoPlayCtrl::setPlaySpeed, this, &VideoPlay::OnSetPlaySpeed);
    connect(c, &VideoPlayCtrl::sigSelLinkType, this, &VideoPlay::OnSelLinkType);
    connect(pConSnapTimer, &QTimer::timeout, this, &VideoPlay::ClickConSnap);
    connect(pPlaybackMgr, &VideoPlaybackMgr::record_cut, this, &VideoPlay::OnRecordCut);

    ActionManager* a = pActions;
    connect(a->pActSnapshot, &QAction::triggered, this, &VideoPlay::onClickSnap);
    connect(a->pActContinuousSnap, &QAction::triggered, this, &VideoPlay::onClickContinuousSnap);
    connect(a->pActLocalRecord, &QAction::triggered, this, &VideoPlay::OnRec);
    connect(a->pActCentralRecord, &QAction::triggered, this, &VideoPlay::OnManualRec);
    connect(a->pActStartClip, &QAction::triggered, this, &VideoPlay::OnCut);
    connect(a->pActStopClip, &QAction::triggered, this, &VideoPlay::OnCut);
    connect(a->pActDownload, &QAction::triggered, this, &VideoPlay::OnDownload);
    connect(a->pActDigitalZoom, &QAction::triggered, this, &VideoPlay::onClickZoom);
    connect(a->pActTracking, &QAction::triggered, this, &VideoPlay::onClickTrackPTZ);
    connect(a->pActStretch, &QAction::triggered, this, &VideoPlay::OnStretch);
    connect(a->pActScale, &QAction::triggered, this, &VideoPlay::onScale);
    connect(a->pActAutoTrack, &QAction::triggered, this, &VideoPlay::OnLinkAuto);
    connect(a->pActTrack, &QAction::triggered, this, &VideoPlay::OnLinkManual);
    connect(a->pActDragZoom, &QAction::triggered, this, &VideoPlay::OnLinkRect);
    connect(a->pActLink, &QAction::triggered, this, &VideoPlay::OnLinkClick);
    connect(a->pActPtz, &QAction::triggered, this, &VideoPlay::onClickPtz);
    connect(a->pActFisheye, &QAction::triggered, this, &VideoPlay::onClickFisheye);
    connect(a->pActInstantPlayback, &QAction::triggered, this, &VideoPlay::OnToggleInstant);
    connect(a->pActIntercom, &QAction::triggered, this, &VideoPlay::OnToggleIntercom);
    connect(a->pActAlarmOut, &QAction::triggered, this, &VideoPlay::OnAlarmOut);
    connect(a->pActVideoSettings, &QAction::triggered, this, &VideoPlay::OnImageEnhance);
    connect(a->pActPlayLocal, &QAction::triggered, this, &VideoPlay::OnPlayLocalVideo);
    connect(a->pActManualAlarm, &QAction::triggered, this, &VideoPlay::onClickAlarm);
    connect(a->pActOpenDoor, &QAction::triggered, this, &VideoPlay::slotBtnAccessClicked);
    connect(a->pActCameraInfo, &QAction::triggered, this, &VideoPlay::OnViewCameraInfo);
    connect(a->pActPlayToWall, &QAction::triggered, this, &VideoPlay::OnPlayToVideoWall);
}

// ---------------------------------------------------------------- snapshots

void VideoPlay::RunSnapRequest(bool bContinuous)
{
    CServiceManager* pSvc = Svc();
    CSnapshotParam oParam;
    if (pSvc)
        pSvc->GetSysConfig(SYS_CFG_SNAPSHOT, &oParam);
    if (oParam.nSnapMode != 1) {
        bContinuous ? ClickContinuousSnap() : Snap();
        return;
    }
    // The service writes manual snapshots as BMP itself, so the stored format
    // is never touched: a crash with the dialog open cannot leave it changed.
    const ManualSnapScope scope(bManualSnap);
    ManualSnap oDlg(oParam.nPicFormat, nullptr);
    connect(&oDlg, &ManualSnap::start_Snap, this, bContinuous ? &VideoPlay::ClickContinuousSnap : &VideoPlay::Snap);
    connect(this, &VideoPlay::snap_finished, &oDlg, &ManualSnap::OnGetSnapItem);
    oDlg.exec();
    pConSnapTimer->stop();
}

void VideoPlay::onClickSnap() { RunSnapRequest(false); }

void VideoPlay::onClickContinuousSnap() { RunSnapRequest(true); }

void VideoPlay::ClickContinuousSnap()
{
    CSnapshotParam oParam;
    if (CServiceManager* pSvc = Svc())
        pSvc->GetSysConfig(SYS_CFG_SNAPSHOT, &oParam);
    nConSnapCount = oParam.nSnapCount;
    nConSnapInterval = oParam.nSnapInterval;
    nConSnapIndex = 0;
    pConSnapTimer->start(nConSnapInterval * 1000);
    Snap();
}

void VideoPlay::ClickConSnap()
{
    ++nConSnapIndex;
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
    const int nAreaCode = pSvc->AvGetVideoAreaStatus(hWnd, eArea);
    if (nCode != 0) {
        ShowSvcError(nCode);
        return;
    }
    if (nAreaCode != 0) {
        ShowSvcError(nAreaCode);
        return;
    }
    if (eArea == 3)
        ComposeZoomSnapshot(strName);
    emit snap_finished(strName);
    const int nMode = pStatusBean->oPlayStatus.nVideoAreaStatus;
    if (nMode == 8) {
        int nPtz = 0, nFix = 0;
        pSvc->AvGetFishEyePtzFixMode(hWnd, nPtz, nFix);
        if (nPtz != 0) {
            QString strFisheye = Tagged(strName, QLatin1String("_fisheye"));
            emit snap_finished(strFisheye);
        }
    } else if (nMode == 9) {
        QString strPtz = Tagged(strName, QLatin1String("_ptz"));
        emit snap_finished(strPtz);
    }
    if (!bManualSnap) {
        QString strText = tr("Snapshot succeeded (%1).").arg(CCommonUtil::GetFileName(strName));
        strText.replace(QLatin1String("$"), QLatin1String(" $"));
        QString strFile;
        CCommonUtil::ConvertFolderPath(strName, strFile);
        Post(2, strText, CCommonUtil::GetFilePath(strName), strFile);
    }
}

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
    const int left = Wi * x1 / A;
    const int top = Hi * y1 / B;
    const int right = left + (x2 - x1 + 1) * Wi / A - 1;
    const int bottom = top + (y2 - y1 + 1) * Hi / B - 1;
    const QRect region(QPoint(left, top), QPoint(right, bottom));
    QImage oCopy = oPicture.copy(region);
    if (oCopy.height() == 0)
        return;
    const QImage oScaled = oCopy.scaled(oCopy.width() * Hi / oCopy.height(), Hi, Qt::IgnoreAspectRatio);
    {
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

// ---------------------------------------------------------------- recording and clipping

void VideoPlay::onClickRec(bool bOn)
{
    CServiceManager* pSvc = Svc();
    if (!pSvc)
        return;
    const N_HWND hWnd = GetPlayWnd();
    if (!bOn) {
        pSvc->AvStopRecord(hWnd);
        return;
    }
    // Every other answer comes back as event 126.
    if (pSvc->AvStartRecord(hWnd) == SVC_ERR_NOT_SUPPORTED) {
        Post(1, tr("Local recording is not supported in sequence display."));
        pCtrl->btnRec->setChecked(false);
    }
}

void VideoPlay::OnRec()
{
    if (!pStatusBean->oPlayStatus.bLocalRecord)
        onClickRec(true);
    else if (CServiceManager* pSvc = Svc())
        pSvc->AvStopRecord(GetPlayWnd());
}

void VideoPlay::OnManualRec()
{
    CServiceManager* pSvc = Svc();
    if (!pSvc)
        return;
    const N_HWND hWnd = GetPlayWnd();
    if (pStatusBean->oPlayStatus.bCentralRecord) {
        const int nCode = pSvc->AvStopManualRec(hWnd);
        if (nCode != 0) {
            ShowSvcError(nCode);
            return;
        }
        pStatusBean->SetCentralRecord(false);
        Post(1, tr("Central recording stopped."));
    } else {
        const int nCode = pSvc->AvStartManualRec(hWnd);
        if (nCode != 0) {
            ShowSvcError(nCode);
            return;
        }
        pStatusBean->SetCentralRecord(true);
        Post(1, tr("Central recording started."));
    }
}

void VideoPlay::onClickCut(bool bOn) { emit record_cut(bOn, nPaneIndex); }

void VideoPlay::OnCut() { emit record_cut(!pStatusBean->bClipping, nPaneIndex); }

void VideoPlay::OnRecordCut(N_TIME_T lBeginTime, N_TIME_T lEndTime)
{
    RecordCut oDlg(pStatusBean->oPlayStatus.lChnId, lBeginTime, lEndTime, pPlaybackMgr->enPlaySrc,
                   pPlaybackMgr->GetRecordType(), this);
    oDlg.exec();
}

void VideoPlay::OnDownload()
{
    const QDate oDate = pPlaybackMgr->GetPlayDate();
    const N_TIME_T lBegin = static_cast<N_TIME_T>(QDateTime(oDate, QTime(0, 0, 0)).toSecsSinceEpoch());
    const N_TIME_T lEnd = static_cast<N_TIME_T>(QDateTime(oDate, QTime(23, 59, 59)).toSecsSinceEpoch());
    emit download_event(lBegin, lEnd);
}

// ---------------------------------------------------------------- mouse, menu, drag and drop

bool VideoPlay::SmartGridActive() const { return pSmartSearch && pSmartSearch->IsDrawing(); }

void VideoPlay::mousePressEvent(QMouseEvent* e)
{
    const QPoint pt(qRound(e->localPos().x()), qRound(e->localPos().y()));
    if (e->button() == Qt::RightButton) {
        emit click_pane(nPaneIndex);
        return;
    }
    ptPress = pt;
    emit click_pane(nPaneIndex);
    if (SmartGridActive())
        pSmartSearch->MousePress(pt, devicePixelRatioF());
    else
        pPtzMgr->OnMousePress(pt);
}

void VideoPlay::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton)
        return;
    const QPoint pt(qRound(e->localPos().x()), qRound(e->localPos().y()));
    if (SmartGridActive())
        pSmartSearch->MouseRelease(pt, devicePixelRatioF());
    else
        pPtzMgr->OnMouseRelease(pt);
}

void VideoPlay::mouseMoveEvent(QMouseEvent* e)
{
    if (!(e->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(e);
        return;
    }
    const QPoint pt(qRound(e->localPos().x()), qRound(e->localPos().y()));
    bool bTaken = false;
    if (SmartGridActive()) {
        pSmartSearch->MouseMove(pt, devicePixelRatioF());
        bTaken = true;
    }
    if (pStatusBean->oPlayStatus.nPlayType != VIDEO_PLAY_TYPE_IDLE && pPtzMgr->OnMouseMove(pt))
        bTaken = true;
    if (!bTaken && (pt - ptPress).manhattanLength() >= QApplication::startDragDistance()) {
        auto* pData = new QMimeData;
        pData->setProperty("type", 1001);
        pData->setProperty("screenId", nScreenId);
        pData->setProperty("id", nPaneIndex);
        auto* pDrag = new QDrag(this);
        pDrag->setMimeData(pData);
        pDrag->exec(Qt::MoveAction);
        delete pDrag;
    }
    QWidget::mouseMoveEvent(e);
}

void VideoPlay::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() != Qt::RightButton) {
        emit double_click_pane(nPaneIndex);
        pPtzMgr->OnDoubleClick();
    }
}

void VideoPlay::wheelEvent(QWheelEvent* e)
{
    const QPoint pt(qRound(e->position().x()), qRound(e->position().y()));
    pPtzMgr->OnWheel(pt, e->angleDelta().y());
    QWidget::wheelEvent(e);
}

void VideoPlay::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        return;
    QWidget::keyPressEvent(e);
}

void VideoPlay::mouseMoveSlot(QPoint pt)
{
    setCursor(pPtzMgr->LoadPtzCursors(pt));
    pPtzMgr->OnHover(pt);
}

bool VideoPlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == VideoFrame) {
        if (event->type() == QEvent::Resize) {
            ResizeCtrlStatus();
            ResizeCtrlManual();
        }
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseMove: {
        if (!tmLastResize.isValid() || tmLastResize.elapsed() >= 1000) {
            const auto* me = static_cast<QMouseEvent*>(event);
            emit mouse_move_in_pane(QPoint(qRound(me->localPos().x()), qRound(me->localPos().y())));
        }
        break;
    }
    case QEvent::Resize:
        tmLastResize.start();
        if (bResized && watched == oVideoPlayArea) {
            bResized = false;
            pPtzMgr->SetWindowRect(QPoint(0, 0), QPoint(oVideoPlayArea->width() - 1, oVideoPlayArea->height() - 1));
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

QMenu* VideoPlay::BuildContextMenu()
{
    auto* pMenu = new CustomMenu(this);
    const PlayAreaInfo& area = PlayArea(nScreenId);
    if (nScreenId == PLAY_AREA_WALL_PREVIEW_PLAYBACK && bWallPreview) {
        if (nWallPaneType == 2) {
            delete pMenu;
            return nullptr;
        }
        if (bHasAudio) {
            pActions->pActAudio->setText(bAudioOn ? tr("Turn Audio Off") : tr("Turn Audio On"));
            pMenu->addAction(pActions->pActAudio);
        }
        pMenu->addAction(pActions->pActWindowInfo);
        return pMenu;
    }
    if (!bLive) {
        if (!area.bPlaybackHoverTools || SmartGridActive()) {
            delete pMenu;
            return nullptr;
        }
    } else if (area.bLiveToolsHidden) {
        delete pMenu;
        return nullptr;
    }
    pStatusBean->FillContextMenu(pMenu, pActions, bLive);
    if (bScreenMenu)
        emit screen_contextmenuevent(*pMenu);
    return pMenu;
}

void VideoPlay::contextMenuEvent(QContextMenuEvent* e)
{
    std::unique_ptr<QMenu> pMenu(BuildContextMenu());
    if (pMenu && !pMenu->isEmpty())
        pMenu->exec(e->globalPos());
}

void VideoPlay::dragEnterEvent(QDragEnterEvent* e)
{
    e->setDropAction(Qt::MoveAction);
    const QMimeData* pData = e->mimeData();
    const int nType = pData->property("type").toInt();
    if (nType == 1001) {
        if (pData->property("screenId").toInt() == nScreenId)
            e->accept();
        else
            e->ignore();
        return;
    }
    if (pData->hasFormat(QStringLiteral("text/uri-list"))) {
        e->acceptProposedAction();
        return;
    }
    if (nType == 1002) {
        switch (pData->property("lNodeType").toInt()) {
        case 0:
        case 2:
        case 3:
        case 11:
        case 14:
        case 20: e->accept(); return;
        default: break;
        }
    }
    e->ignore();
}

void VideoPlay::dropEvent(QDropEvent* e)
{
    const QMimeData* pData = e->mimeData();
    const int nType = pData->property("type").toInt();
    if (nType == 1001) {
        const int nFrom = pData->property("id").toInt();
        if (nFrom != nPaneIndex && !pCtrl->btnZoom->isChecked())
            emit swap_wnd(nFrom, nPaneIndex);
        return;
    }
    if (!pData->hasUrls()) {
        if (nType == 1002) {
            switch (pData->property("lNodeType").toInt()) {
            case 0:
            case 2:
            case 20: {
                std::list<CHN_ID> listChn;
                for (const QVariant& v : pData->property("chnList").toList())
                    listChn.push_back(static_cast<CHN_ID>(v.toLongLong()));
                emit play_group(listChn);
                break;
            }
            case 3:
                emit play_videochn(nPaneIndex, static_cast<CHN_ID>(pData->property("id").toLongLong()), 0);
                break;
            case 11:
                emit play_audio(static_cast<CHN_ID>(pData->property("id").toLongLong()));
                break;
            case 14:
                pSeq->Start(pData->property("id").toInt());
                break;
            default:
                break;
            }
        }
        emit video_play_dropevent(e);
        return;
    }
    const QString strFile = pData->urls().first().toLocalFile();
    if (strFile.isEmpty()) {
        SYS_LOG(3, QStringLiteral("File name is empty"));
        return;
    }
    const QString strSuffix = QFileInfo(strFile).suffix();
    if (strSuffix.compare(QLatin1String("ts"), Qt::CaseInsensitive) != 0) {
        SYS_LOG(3, QStringLiteral("File suffix [%1] is not ts").arg(strSuffix));
        return;
    }
    // Through the playback manager, which keeps the file's length, the
    // slider and the position timer, and says why a file does not play.
    emit play_file(GetPlayWnd(), strFile);
}

// ---------------------------------------------------------------- tool modes

void VideoPlay::onClickZoom()
{
    CServiceManager* pSvc = Svc();
    if (!pSvc)
        return;
    const N_HWND hWnd = GetPlayWnd();
    const int nMode = pStatusBean->oPlayStatus.nVideoAreaStatus;
    const bool bOn = !(nMode == 2 || nMode == 3);
    if (bOn) {
        pSvc->AvSetVideoAreaStatus(hWnd, static_cast<tagVideoAreaStatus>(2));
        pSvc->AvSetDigitalZoom(hWnd, 1);
        pSvc->AvSet3DPosition(hWnd, 0);
        pPtzMgr->ResetZoom();
    } else {
        pSvc->AvSetVideoAreaStatus(hWnd, static_cast<tagVideoAreaStatus>(0));
        pSvc->AvSetDigitalZoom(hWnd, 0);
        pPtzMgr->ResetZoom();
        pPtzMgr->UpdatePtzEnabled();
    }
    RefreshPlayStatus(-1);
    pStatusBean->SetDigitalZoom(bOn);
}

void VideoPlay::onClickTrackPTZ()
{
    const bool bTracking = pStatusBean->oPlayStatus.nVideoAreaStatus != 9;
    CServiceManager* pSvc = Svc();
    if (!pSvc || pSvc->AvSetVideoAreaStatus(GetPlayWnd(), static_cast<tagVideoAreaStatus>(bTracking ? 9 : 0)) != 0)
        return;
    // Manual linkage is offered only while tracking is on.
    if (pCtrl && pCtrl->GetLinkBallPopup())
        pCtrl->GetLinkBallPopup()->SetManualVisible(bTracking);
}

void VideoPlay::OnStretch()
{
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvSetRenderScale(GetPlayWnd(), 0) : 4;
    if (nCode != 0) {
        ShowSvcError(nCode);
        return;
    }
    pStatusBean->oPlayStatus.nRenderScale = 0;
    pPtzMgr->ResetZoom();
}

void VideoPlay::onScale()
{
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvSetRenderScale(GetPlayWnd(), 1) : 4;
    if (nCode != 0) {
        ShowSvcError(nCode);
        return;
    }
    pStatusBean->oPlayStatus.nRenderScale = 1;
    pPtzMgr->ResetZoom();
}

void VideoPlay::OnSelLinkType(VIDEO_LINK_BALL_E enType)
{
    int nStatus = 0;
    switch (static_cast<int>(enType)) {
    case 1: nStatus = 5; break;
    case 2: nStatus = 7; break;
    case 3: nStatus = 6; break;
    default: nStatus = 0; break;
    }
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvSetVideoAreaStatus(GetPlayWnd(), static_cast<tagVideoAreaStatus>(nStatus)) : 4;
    if (nCode != 0)
        ShowSvcError(nCode);
    else if (nStatus == 0)
        pPtzMgr->UpdatePtzEnabled();
}

void VideoPlay::OnLinkAuto() { OnSelLinkType(static_cast<VIDEO_LINK_BALL_E>(0)); }
void VideoPlay::OnLinkManual() { OnSelLinkType(static_cast<VIDEO_LINK_BALL_E>(1)); }
void VideoPlay::OnLinkRect() { OnSelLinkType(static_cast<VIDEO_LINK_BALL_E>(3)); }
void VideoPlay::OnLinkClick() { OnSelLinkType(static_cast<VIDEO_LINK_BALL_E>(2)); }

void VideoPlay::onClickPtz() { emit show_ptz(nPaneIndex); }

void VideoPlay::onClickFisheye() { emit show_fisheye(nPaneIndex); }

void VideoPlay::SetFisheyeMode(int nPane, int nFixMode, int nPtzMode, bool bFisheye)
{
    Q_UNUSED(bFisheye);
    if (nPane != nPaneIndex)
        return;
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvSetFishEyePtzFixMode(GetPlayWnd(), nPtzMode, nFixMode) : 4;
    if (nCode != 0)
        ShowSvcError(nCode);
    // A dewarped picture puts the window in the fisheye tool mode.
    RefreshPlayStatus();
    const int nMode = pStatusBean->oPlayStatus.nVideoAreaStatus;
    pCtrl->btnZoom->setVisible(!(nMode == 8 || nMode == 9));
    emit set_panestyle(nPaneIndex);
}

void VideoPlay::ResetMouseMove()
{
    const int nMode = pStatusBean->oPlayStatus.nVideoAreaStatus;
    if (nMode != 8 && nMode != 9)
        return;
    QPoint pt(0, 0);
    if (CServiceManager* pSvc = Svc())
        pSvc->AvMoveMouseEvent(GetPlayWnd(), static_cast<tagMouseMoveMode>(0), 0, 0, pt);
}

// ---------------------------------------------------------------- audio

bool VideoPlay::IsAudioBusy()
{
    CServiceManager* pSvc = Svc();
    if (!pSvc)
        return false;
    CVoiceOpenState oState;
    oState.nState = 0;
    oState.nChnId = -1;
    pSvc->QueryVoiceStatus(oState);
    if (oState.nState != 3 && oState.nState != 1)
        return false;
    CChannelBean oChn;
    if (pSvc->GetChnInfo(oState.nChnId, oChn) != 0)
        return true;
    // Channel names are stored as UTF-8 (read everywhere the same way).
    const QString strName = QString::fromUtf8(oChn.strChnName.c_str());
    const QString strText = oState.nState == 3
                                ? tr("Still processing the request to close audio from %1. Please wait.").arg(strName)
                                : tr("Still processing the request to start audio from %1. Please wait.").arg(strName);
    MyMessagBox::ShowMessage(2, strText);
    return true;
}

bool VideoPlay::CheckAudioConflict(int nKind)
{
    CServiceManager* pSvc = Svc();
    if (!pSvc)
        return true;
    CChannelBean oOwn;
    if (pSvc->GetChnInfo(pStatusBean->oPlayStatus.lChnId, oOwn) != 0)
        return true;
    CVoiceStateInfo oVoice;
    pSvc->AvGetVoiceStatus(oVoice);
    if (nKind == 0) {
        if (oVoice.hTalk != 0 && oVoice.lTalkChnId > 0) {
            CChannelBean oTalk;
            if (pSvc->GetChnInfo(oVoice.lTalkChnId, oTalk) != 0)
                return true;
            return MyMessagBox::ShowMessage(1, tr("Two-way audio is in use with channel %1. Stop now?")
                                                   .arg(QString::fromUtf8(oTalk.strChnName.c_str())))
                   == 1;
        }
        return true;
    }
    if (oVoice.hBroadcast != 0 && !oVoice.lstBroadcastChn.empty()) {
        if (MyMessagBox::ShowMessage(1, tr("Broadcast is in use. Stop now?")) != 1)
            return false;
    }
    if (oVoice.hSoundPlay != 0) {
        CPlayStatusBean oStatus;
        pSvc->AvPlayGetStatus(reinterpret_cast<N_HWND>(oVoice.hSoundWnd), oStatus);
        if (oStatus.nPlayType == VIDEO_PLAY_TYPE_FILE)
            return MyMessagBox::ShowMessage(1, tr("Audio is playing. Stop now?")) == 1;
        CChannelBean oSound;
        const int nCode = pSvc->GetChnInfo(oVoice.lSoundChnId, oSound);
        if (nCode != 0) {
            ShowSvcError(nCode);
            return false;
        }
        return MyMessagBox::ShowMessage(1, tr("Audio is playing for %1, Stop now?")
                                               .arg(QString::fromUtf8(oSound.strChnName.c_str())))
               == 1;
    }
    return true;
}

void VideoPlay::OnSetSound(bool bOn)
{
    if (IsAudioBusy()) {
        pStatusBean->SetSound(false);
        return;
    }
    if (!bOn) {
        emit stop_sound();
        return;
    }
    if (CheckAudioConflict(0))
        emit start_sound(GetPlayWnd());
    else
        pStatusBean->SetSound(false);
}

void VideoPlay::OnSetIntercom(bool bOn)
{
    if (IsAudioBusy()) {
        CVoiceOpenState oState;
        if (CServiceManager* pSvc = Svc())
            pSvc->QueryVoiceStatus(oState);
        pStatusBean->SetIntercom(oState.nState == 1 || oState.nState == 2);
        return;
    }
    if (!bOn) {
        emit stop_intercom();
        return;
    }
    if (CheckAudioConflict(1))
        emit start_intercom(GetPlayWnd());
    else
        pStatusBean->SetIntercom(false);
}

void VideoPlay::OnToggleIntercom() { OnSetIntercom(!pStatusBean->oPlayStatus.bIntercom); }

void VideoPlay::StartIntercom(CHN_ID lChnId)
{
    if (!IsAudioBusy())
        emit start_intercom(lChnId);
}

void VideoPlay::StopIntercom() { emit stop_intercom(); }

void VideoPlay::SetPreviewMode(int nScreen, bool bAudio)
{
    nScreenId = nScreen;
    const PlayAreaInfo& area = PlayArea(nScreen);
    bWallPreview = area.bWallPreview && nWallKind == 1;
    if (area.bWallAudio)
        pStatusBean->SetWallAudio(bWallPreview, bAudio);
    bAudioOn = bAudio;
}

void VideoPlay::SetWallPaneInfo(int nPaneType, bool bAudio)
{
    nWallPaneType = nPaneType;
    bHasAudio = bAudio;
    pStatusBean->SetWallPane(nPaneType, bAudio);
}

void VideoPlay::SetAudioState(bool bOn)
{
    bAudioOn = bOn;
    pStatusBean->SetWallAudio(bWallPreview, bOn);
}

// ---------------------------------------------------------------- instant playback

void VideoPlay::OnClickPlayback()
{
    CServiceManager* pSvc = Svc();
    if (!pSvc)
        return;
    const CHN_ID lChnId = pStatusBean->oPlayStatus.lChnId;
    N_TIME_T t = 0;
    if (pSvc->DevGetCurrentTime(lChnId, t) != 0)
        t = static_cast<N_TIME_T>(QDateTime::currentSecsSinceEpoch());
    RECORD_LIST listRecord;
    const int nCode = pSvc->AvSearchRecord(lChnId, static_cast<tagRecordSrc>(2), static_cast<tagRecordType>(21), t - 330, t,
                                           listRecord);
    if (nCode != 0) {
        ShowSvcError(nCode);
        return;
    }
    if (listRecord.empty()) {
        Post(1, tr("Instant playback failed."));
        return;
    }
    nLiveChnId = lChnId;
    nLiveStream = pStatusBean->oPlayStatus.nStream;
    const bool bTalk = pStatusBean->oPlayStatus.bIntercom != 0;
    N_BOOL bRun = 0, bPause = 0;
    emit sigGetMultiSeqStatus(bRun, bPause);
    if (bRun && !bPause)
        emit sigSetMultiSeqStatus(bRun, 1);
    if (pSeq->IsRunning() && !pSeq->IsPaused())
        pSeq->TogglePause();
    pPlaybackMgr->PlayRecordList(lChnId, listRecord, t - 330, t);
    emit show_ptz(-1);
    if (bTalk)
        emit start_intercom(GetPlayWnd());
}

void VideoPlay::OnToggleInstant()
{
    unsigned int nCaps = 0;
    if (CServiceManager* pSvc = Svc())
        pSvc->AvPlayGetCapability(GetPlayWnd(), &nCaps);
    if (nCaps & 0x1000)
        OnClickPlayback();
    else
        OnStopClicked();
}

void VideoPlay::OnStopClicked()
{
    AskLive(nLiveChnId, nLiveStream, false, false, static_cast<PLAY_TYPE_E>(3));
    pPlaybackMgr->StopPlayTimer();
    if (pSeq->IsRunning() && pSeq->IsPaused())
        pSeq->TogglePause();
}

void VideoPlay::OnPlayClicked(bool bOn)
{
    pPlaybackMgr->PausePlay(!bOn);
    pCtrl->btnPlay->setChecked(bOn);
}

void VideoPlay::OnSetPlaySpeed(int lSpeed)
{
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvSpeedPlay(GetPlayWnd(), static_cast<PLAYBACK_SPEED_E>(lSpeed)) : 4;
    if (nCode == 0)
        pCtrl->ShowPlaySpeed(lSpeed);
    else
        qDebug() << "AvSpeedPlay failed" << nCode;
}

// ---------------------------------------------------------------- other actions

void VideoPlay::OnPlayLocalVideo()
{
    CRecordParam oParam;
    if (CServiceManager* pSvc = Svc())
        pSvc->GetSysConfig(SYS_CFG_RECORD, &oParam);
    const QString strFile = QFileDialog::getOpenFileName(
        this, tr("Select Recording"), DialogFolders::StartFolder(DialogFolders::kRecord, oParam.strLocalPath),
        QStringLiteral("video file(*.ts *.mp4)"));
    DialogFolders::Remember(DialogFolders::kRecord, strFile, false);
    if (!strFile.isEmpty())
        PlayLocalFile(strFile);
}

bool VideoPlay::PlayLocalFile(const QString& strPath)
{
    const QString strSuffix = QFileInfo(strPath).suffix();
    if (strSuffix.compare(QLatin1String("ts"), Qt::CaseInsensitive) != 0
        && strSuffix.compare(QLatin1String("mp4"), Qt::CaseInsensitive) != 0)
        return false;
    emit play_file(GetPlayWnd(), strPath);
    return true;
}

void VideoPlay::onClickAlarm()
{
    CServiceManager* pSvc = Svc();
    if (!pSvc)
        return;
    CPlayStatusBean oStatus;
    int nCode = pSvc->AvPlayGetStatus(GetPlayWnd(), oStatus);
    if (nCode != 0) {
        ShowSvcError(nCode);
        return;
    }
    nCode = pSvc->AlarmTriggerEmergency(oStatus.lChnId);
    if (nCode != 0)
        ShowSvcError(nCode);
}

void VideoPlay::OnAlarmOut()
{
    // The dialog lists a device's outputs: give it the channel's device.
    long long lDevId = -1;
    CChannelBean oChn;
    CServiceManager* pSvc = Svc();
    if (pSvc && pSvc->GetChnInfo(pStatusBean->oPlayStatus.lChnId, oChn) == 0)
        lDevId = oChn.lDevId;
    AlarmOutCtrlDlg oDlg(lDevId, this);
    oDlg.exec();
}

void VideoPlay::OnImageEnhance()
{
    ImageEnhance oDlg(pStatusBean->oPlayStatus.lChnId, this);
    oDlg.exec();
}

void VideoPlay::slotBtnAccessClicked()
{
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvRemoteOpenDoor(GetPlayWnd()) : 4;
    if (nCode != 0)
        ShowSvcError(nCode);
    else
        Post(1, tr("Door opened successfully."));
}

void VideoPlay::OnViewCameraInfo() { emit view_CameraInfo(nPaneIndex); }

// ---------------------------------------------------------------- smart search

void VideoPlay::SetSmartSearch(bool bOn, CSmartSearch* pSearch)
{
    if (bOn) {
        pSmartSearch = pSearch;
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
        SYS_LOG(3, QStringLiteral("SmartSearch is null"));
        return;
    }
    pSmartSearch->SetSmartArea(bOn);
    if (CServiceManager* pSvc = Svc())
        pSvc->AvSetSmartAreaStatus(GetPlayWnd(), bOn ? 1 : 0);
    pSmartSearch->ToggleAreaStatus();
    if (bOn)
        pSmartSearch->SetDrawRect(QPoint(0, 0), QPoint(width() - 1, height() - 1), devicePixelRatioF());
}

void VideoPlay::OnOpenSmartAreaDrea()
{
    if (!pSmartSearch) {
        SYS_LOG(3, QStringLiteral("SmartSearch is null"));
        return;
    }
    pSmartSearch->OpenSmartAreaDraw(true);
}

// ---------------------------------------------------------------- video wall

void VideoPlay::OnPlayToVideoWall()
{
    WallSelectDlg dlg;
    if (dlg.exec() != QDialog::Accepted)
        return;
    WallPane* pane = dlg.GetSelPane();
    if (!pane) {
        SYS_LOG(4, QStringLiteral("Select pane is null"));
        return;
    }
    // The wall window takes over this window's stream (a refusal is shown
    // there); this window plays on.
    pane->PlayTransByWnd(GetPlayWnd());
}
