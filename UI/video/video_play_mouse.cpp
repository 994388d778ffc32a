// The video window under the mouse and keys: clicks, drags, the wheel, the context menu, drag and drop.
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

// Routes mouse, wheel, key and drop input of the window to whoever should handle it. While the
// smart search grid is drawing, presses and releases go to it; otherwise they go to the PTZ
// manager, and a left drag that neither of them takes becomes a drag of the whole pane. Drops are
// sorted by a type number stored as a property on the mime data, or by their URLs, and leave
// mostly as signals. The event filter watches other widgets to keep the overlays placed and to
// report pointer moves.
bool VideoPlay::SmartGridActive() const { return pSmartSearch && pSmartSearch->IsDrawing(); }

void VideoPlay::mousePressEvent(QMouseEvent* e)
{
    const QPoint pt(qRound(e->localPos().x()), qRound(e->localPos().y()));
    // A right press only selects the pane. It leaves ptPress alone, and the menu arrives
    // separately through contextMenuEvent.
    if (e->button() == Qt::RightButton) {
        emit click_pane(nPaneIndex);
        return;
    }
    // Kept as the origin for the drag distance measured in mouseMoveEvent.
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
    // In a move event Qt's button() is always NoButton, so the set of held buttons is tested
    // instead.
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
    // Not an else branch: during grid drawing the PTZ manager still sees the move if something
    // plays. In an idle pane it is not asked.
    if (pStatusBean->oPlayStatus.nPlayType != VIDEO_PLAY_TYPE_IDLE && pPtzMgr->OnMouseMove(pt))
        bTaken = true;
    // The distance is the sum of both axes. With Qt's default of 10, a press at (100,100) and a
    // move to (106,105) gives 11 and starts the drag.
    if (!bTaken && (pt - ptPress).manhattanLength() >= QApplication::startDragDistance()) {
        auto* pData = new QMimeData;
        // Dynamic properties are not mime formats, so they travel only with this object inside the
        // process. dragEnterEvent and dropEvent read the same three names back.
        pData->setProperty("type", 1001);
        pData->setProperty("screenId", nScreenId);
        pData->setProperty("id", nPaneIndex);
        auto* pDrag = new QDrag(this);
        // The QDrag takes ownership of pData, so pData must not be deleted here.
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
    // angleDelta is in eighths of a degree; one notch of a common wheel gives 120 or -120.
    pPtzMgr->OnWheel(pt, e->angleDelta().y());
    QWidget::wheelEvent(e);
}

void VideoPlay::keyPressEvent(QKeyEvent* e)
{
    // Returning without the base class leaves the event accepted, so Escape stops here. QWidget
    // would ignore it and let it travel on to the parent.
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
            // Both calls place the tool bar and slider, so the second decides. With a frame height
            // of 400 and a visible bar of 30, the slider goes to 360 and then to 362.
            ResizeCtrlStatus();
            ResizeCtrlManual();
        }
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseMove: {
        // Moves within a second of the last resize are not reported: one at 400 ms is held back,
        // one at 1000 ms goes out. Before the first resize the timer is invalid and moves pass.
        if (!tmLastResize.isValid() || tmLastResize.elapsed() >= 1000) {
            const auto* me = static_cast<QMouseEvent*>(event);
            emit mouse_move_in_pane(QPoint(qRound(me->localPos().x()), qRound(me->localPos().y())));
        }
        break;
    }
    case QEvent::Resize:
        tmLastResize.start();
        // resizeEvent sets bResized, and the play area's next resize uses it up, so the PTZ
        // rectangle is set from the area's new size and not from this widget's.
        if (bResized && watched == oVideoPlayArea) {
            bResized = false;
            // Corners are inclusive: an area 640 wide ends at 639. Returning true keeps the resize
            // event from reaching the play area itself.
            pPtzMgr->SetWindowRect(QPoint(0, 0), QPoint(oVideoPlayArea->width() - 1, oVideoPlayArea->height() - 1));
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Returns a menu the caller must delete, or null where none is offered; each early return deletes
// the unfinished menu first.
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
            // The action outlives the menu, so its text is set from the current audio state on
            // every build.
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
    // The menu also has this widget as Qt parent; deleting it here detaches it from that parent,
    // so it is not deleted twice. exec blocks, so it lives until the choice is made.
    std::unique_ptr<QMenu> pMenu(BuildContextMenu());
    if (pMenu && !pMenu->isEmpty())
        pMenu->exec(e->globalPos());
}

void VideoPlay::dragEnterEvent(QDragEnterEvent* e)
{
    e->setDropAction(Qt::MoveAction);
    const QMimeData* pData = e->mimeData();
    // A missing property converts to 0, so drags from other programs match neither 1001 nor 1002.
    const int nType = pData->property("type").toInt();
    if (nType == 1001) {
        if (pData->property("screenId").toInt() == nScreenId)
            e->accept();
        else
            e->ignore();
        return;
    }
    // Any URL list is accepted at this point; dropEvent checks the suffix later.
    if (pData->hasFormat(QStringLiteral("text/uri-list"))) {
        e->acceptProposedAction();
        return;
    }
    if (nType == 1002) {
        // These node types must stay the same as the ones handled in dropEvent, or a drag would be
        // accepted and then do nothing, or be refused although it could play.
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
        // Dropping a pane on itself, or on a pane whose zoom button is checked, swaps nothing.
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
        // Sent for every drop without URLs, also after one of the cases above has handled it.
        emit video_play_dropevent(e);
        return;
    }
    // Only the first file counts. A URL that is not local, such as a web address, gives an empty
    // name here.
    const QString strFile = pData->urls().first().toLocalFile();
    if (strFile.isEmpty()) {
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("File name is empty"));
        return;
    }
    // suffix() is the part after the last dot, so "cam.01.TS" gives "TS" and passes the
    // comparison, which ignores case.
    const QString strSuffix = QFileInfo(strFile).suffix();
    if (strSuffix.compare(QLatin1String("ts"), Qt::CaseInsensitive) != 0) {
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("File suffix [%1] is not ts").arg(strSuffix));
        return;
    }
    // Through the playback manager, which keeps the file's length, the
    // slider and the position timer, and says why a file does not play.
    emit play_file(GetPlayWnd(), strFile);
}
