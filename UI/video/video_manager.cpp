/*
 * Runs the grid of video windows of one screen: it builds them step by step, lays them out, tracks
 * the selected one and places the floating panels over them. Init plans the work and BuildStep
 * does it, and the layout manager must exist before a layout method is called. The windows and
 * their handles sit in two arrays under the same index, and after a change the service and the
 * layout manager have to be told anew. Selection goes through SetSelPane, which moves the border,
 * lets the panels follow and informs the page. The tool panels are made on first use, so their
 * pointers may be null.
 */
#include "video_manager.h"
#include "framework/pageparts.h"

#include "layout_manager.h"
#include "video_play.h"
#include "video_pagedialogs.h"
#include "videocamerainfo.h"
#include "videoplaystatusbean.h"

#include "core/svc.h"
#include "core/syslog.h"
#include "video/cfisheyeex.h"
#include "video/manualsnap.h"
#include "video/video_pagedialogs.h"
#include "video/video_ptzpanel.h"
#include "video/videoptzmanager.h"

#include "Beans.h"
#include "CommonUtil.h"
#include "SvcConfigIds.h"

#include <QtCore/QPointer>
#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kAreaFisheyeView = 8;
const int kAreaTracking = 9;
const int kPlayLive = 2;
const int kPermSysConfig = USER_PERM_SYSTEM_CONFIG;
// Given to setParent, these flags turn a child into a separate top-level window. Qt still deletes
// it with its parent, but its position is then in screen coordinates and hiding the parent does
// not hide it.
const Qt::WindowFlags kToolFlags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;

// The selection border lives in the skins, keyed on this property of the
// window: a style sheet set on a window would restyle all it holds (tens of
// widgets) at every selection, where only its frames named VideoFrame change.
const char* const kPaneSelected = "paneSelected";

// Stores the mark and restyles the frames only when it really changes, since Qt does not look at a
// style sheet's property rules again by itself when a property is set.
void MarkPaneSelected(QWidget* pPane, bool bSelected)
{
    const QVariant was = pPane->property(kPaneSelected);
    // A window never marked has an invalid value, which toBool would read as false. The validity
    // test lets a first false be stored all the same.
    if (was.isValid() && was.toBool() == bSelected)
        return;
    pPane->setProperty(kPaneSelected, bSelected);
    if (!was.isValid())
        return; // newly made: its frames take the rule as they are first polished
    for (QWidget* frame : pPane->findChildren<QWidget*>(QStringLiteral("VideoFrame"))) {
        frame->style()->unpolish(frame);
        frame->style()->polish(frame);
        // A frame takes its new border width, and lays out inside it, on this.
        QEvent changed(QEvent::StyleChange);
        QCoreApplication::sendEvent(frame, &changed);
        frame->update();
    }
}

} // namespace

// Makes only the empty grid. The page buttons and the layout manager come with InitLater, the
// windows with BuildStep.
VideoManager::VideoManager(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VideoManager"));
    resize(400, 300);
    setWindowTitle(QString());
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, -1, -1, -1);
    verticalLayout->addLayout(gridLayout);
    // One stop for all its windows; a click on one gives it the keyboard.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Video Windows"));
}

// The PTZ and fisheye panels are children of the manager's parent, so they would outlive the
// manager if they were not deleted here. Panels that were never made are null, which delete
// accepts, and a deleted child leaves its parent's list, so Qt does not delete it again.
VideoManager::~VideoManager()
{
    for (VideoPlay*& pane : arrPane) {
        delete pane;
        pane = nullptr;
    }
    delete pLayoutMgr;
    delete pPtz;
    delete pFisheye;
    delete pCameraInfo;
    delete btnPrev;
    delete btnNext;
    delete labPage;
}

// Besides the starting layout, this decides how many windows are built at first, through
// InitLater.
VIDEO_LAYOUT_E VideoManager::DefaultLayoutOf(int nId)
{
    switch (nId) {
    case 9:
        return VIDEO_LAYOUT_1;
    case 10:
        return VIDEO_LAYOUT_2;
    case 16:
        return VIDEO_LAYOUT_3;
    default:
        return VIDEO_LAYOUT_4;
    }
}

// A custom layout may have no count of its own. With bCustomFallback it is taken as 9, for callers
// that need enough windows; the callers that page or number windows pass false and get the 0.
int VideoManager::WndCount(int nLayout, bool bCustomFallback)
{
    const int n = CCommonUtil::GetWndCountByViewLayout(nLayout);
    if (n == 0 && bCustomFallback && nLayout >= VIDEO_LAYOUT_CUSTOM_FIRST && nLayout <= VIDEO_LAYOUT_CUSTOM_LAST)
        return 9;
    return n;
}

// Returns before any window exists. Code that needs the windows belongs in fnWhole, which runs
// once after the last step.
void VideoManager::Init(int nId, bool bLiveFlag, int nCount, std::function<void()> fnWhole)
{
    InitLater(nId, bLiveFlag, nCount);
    BuildInParts(std::move(fnWhole));
}

// Each pass does one step and then queues the next, carrying the callback along. With four windows
// to make, four passes add them, the fifth registers and lays them out, and the sixth finds
// nothing left and calls fnWhole.
void VideoManager::BuildInParts(std::function<void()> fnWhole)
{
    PageParts::Later([this, fn = std::move(fnWhole)]() mutable {
        if (BuildStep())
            BuildInParts(std::move(fn));
        else if (fn)
            fn();
    });
}

// Prepares the build without making a window, for callers that drive BuildStep themselves. To be
// called once, since CreatePanels makes its widgets each time.
void VideoManager::InitLater(int nId, bool bLiveFlag, int nCount)
{
    nScreenId = nId;
    bLive = bLiveFlag;
    CreatePanels();
    nInitCount = qBound(0, nCount, int(kMaxPanes));
    // Enough windows for the default layout, even when fewer were asked for: with nCount 1 and a
    // layout of 4, four are built, but only the first gets its status refreshed at the end.
    nLaterCount = qMax(nInitCount, qMin(WndCount(DefaultLayoutOf(nScreenId), true), int(kMaxPanes)));
    nLaterNext = 0;
}

// Returns true as long as it did something, the closing step included, and false once nLaterNext
// is negative.
bool VideoManager::BuildStep()
{
    if (nLaterNext < 0)
        return false;
    if (nLaterNext < nLaterCount) {
        AddPane(nLaterNext++);
        return true;
    }
    // Registering waits for the last window, so the service and the layout manager are told once
    // and not per window. The list has to be handed over before the layout is set, because the
    // layout places the windows in it. EnsurePanes then finds them already made.
    nLaterNext = -1;
    RegisterHandles();
    UpdatePaneList();
    SetPaneLayout(DefaultLayoutOf(nScreenId));
    for (int i = 0; i < nInitCount; ++i)
        if (arrPane[i])
            arrPane[i]->RefreshPlayStatus(-1);
    return true;
}

// Makes the paging controls and the layout manager. The layout methods use pLayoutMgr without a
// null test, so this has to run before them.
void VideoManager::CreatePanels()
{
    btnPrev = new QPushButton(this);
    btnNext = new QPushButton(this);
    labPage = new QLabel(this);

    // Frameless top-level tool windows over the video.
    btnPrev->setParent(this, kToolFlags);
    btnNext->setParent(this, kToolFlags);
    labPage->setParent(this, kToolFlags);
    connect(btnPrev, &QPushButton::clicked, this, &VideoManager::OnPre);
    connect(btnNext, &QPushButton::clicked, this, &VideoManager::OnNext);
    btnPrev->setFixedSize(64, 64);
    btnNext->setFixedSize(64, 64);
    labPage->setFixedSize(48, 22);
    labPage->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    btnPrev->setObjectName(QStringLiteral("btnPrevInPlay"));
    btnNext->setObjectName(QStringLiteral("btnNextInPlay"));
    labPage->setObjectName(QStringLiteral("PerLabel"));
    // They stay hidden until the pointer nears a side edge in single-pane mode.
    btnPrev->hide();
    btnNext->hide();
    labPage->hide();
    pLayoutMgr = new LayoutManager(gridLayout);
}

// The tool panels are frameless top-level windows over the video, made
// when first needed: most play areas never show them, and every widget
// made costs again at each skin switch.
VideoPtzPanel* VideoManager::GetPtz()
{
    if (pPtz)
        return pPtz;
    // A page can supply its own panel through this factory; otherwise the standard one is made.
    const auto& makePtz = VideoPageDialogs::Instance().fnPtzPanel;
    pPtz = makePtz ? makePtz() : new VideoPtzPanel(nullptr);
    // Hidden before and after the change of parent, so the panel cannot appear before it has been
    // given a place.
    pPtz->hide();
    pPtz->setParent(parentWidget(), kToolFlags);
    pPtz->hide();
    // The choice may have been made before the panel existed. ShowPtzModeButton keeps it in
    // nPtzModeButton, and a negative value means that nobody has chosen.
    if (nPtzModeButton >= 0)
        pPtz->ShowPtzModeButton(nPtzModeButton != 0);
    connect(pPtz, &VideoPtzPanel::sigPtzSuspended, this, &VideoManager::sigPtzSuspendedShow);
    connect(pPtz, &VideoPtzPanel::sigSet3DStatus, this, &VideoManager::sigMgrSet3DStatus);
    connect(pPtz, &VideoPtzPanel::sizeChanged, this, QOverload<>::of(&VideoManager::resetPtzPos));
    // Catches up on the windows made before the panel. Those made later are connected in
    // ConnectPane, so each window is connected once.
    for (VideoPlay* pane : arrPane)
        if (pane)
            ConnectPtzClosed(pane);
    return pPtz;
}

// Made on first use like the PTZ panel, and a child of the manager's parent in the same way.
CFisheyeEx* VideoManager::GetFisheye()
{
    if (pFisheye)
        return pFisheye;
    pFisheye = new CFisheyeEx(nullptr);
    pFisheye->hide();
    pFisheye->setParent(parentWidget(), kToolFlags);
    pFisheye->hide();
    connect(pFisheye, &CFisheyeEx::fisheye_fixptzmode, this, &VideoManager::OnSetFisheyeFixPtzMode);
    return pFisheye;
}

VideoCameraInfo* VideoManager::GetCameraInfo()
{
    if (!pCameraInfo) {
        pCameraInfo = new VideoCameraInfo(this);
        pCameraInfo->hide();
        pCameraInfo->setParent(this, kToolFlags);
        pCameraInfo->hide();
    }
    return pCameraInfo;
}

// Needs pPtz to exist, which both callers make sure of. A window without a PTZ manager is skipped.
void VideoManager::ConnectPtzClosed(VideoPlay* pPane)
{
    if (VideoPtzManager* ptz = pPane->GetPtzMgr())
        connect(pPtz, &VideoPtzPanel::ptzClosed, ptz, &VideoPtzManager::ptzClosedSlot);
}

// ---- Windows

bool VideoManager::IsValidPane(int nIndex) const
{
    // An index within range whose window has not been made is invalid too. This check logs, so
    // where an empty slot is normal GetPane or a direct test is used.
    if (nIndex >= 0 && nIndex < kMaxPanes && arrPane[nIndex])
        return true;
    SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Invalid pane [%1]").arg(nIndex));
    return false;
}

// The quiet counterpart of IsValidPane: null for an index out of range or a window not yet made.
VideoPlay* VideoManager::GetPane(int nIndex) const
{
    return nIndex >= 0 && nIndex < kMaxPanes ? arrPane[nIndex] : nullptr;
}

N_HWND VideoManager::GetPaneHandle(int nIndex) const
{
    return nIndex >= 0 && nIndex < kMaxPanes ? arrHandle[nIndex] : nullptr;
}

// A slot without a window is not idle. The index is not checked, so the caller must keep it within
// range.
bool VideoManager::IsIdle(int nIndex) const
{
    return arrPane[nIndex] && arrPane[nIndex]->GetPlayStatus().nPlayType == VIDEO_PLAY_TYPE_IDLE;
}

// Does nothing when the slot is already filled. It does not tell the service or the layout
// manager, so the caller must follow up with RegisterHandles and UpdatePaneList, once for a whole
// batch.
void VideoManager::AddPane(int nIndex)
{
    if (nIndex < 0 || nIndex >= kMaxPanes) {
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Invalid pane [%1]").arg(nIndex));
        return;
    }
    if (arrPane[nIndex])
        return;
    // Made inside the area and hidden until a layout places it: moving a
    // styled window in later would restyle all it holds once more.
    auto* pane = new VideoPlay(bLive, nIndex, nScreenId, this, 3, TAB_PAGE_NONE);
    pane->hide();
    // The first mark is stored without restyling, which suits a window that has not been polished
    // yet. From here on a selection counts as a change and restyles the frames.
    MarkPaneSelected(pane, false);
    arrPane[nIndex] = pane;
    arrHandle[nIndex] = pane->GetPlayWnd();
    ConnectPane(nIndex);
}

void VideoManager::ConnectPane(int nIndex)
{
    if (!IsValidPane(nIndex))
        return;
    VideoPlay* p = arrPane[nIndex];
    connect(p, &VideoPlay::swap_wnd, this, &VideoManager::OnSwapWnd);
    connect(p, &VideoPlay::click_pane, this, &VideoManager::SetSelPane);
    // Connected by name, so the signatures are matched only at run time: renaming the slot would
    // still compile, and double clicks would stop working.
    connect(p, SIGNAL(double_click_pane(int)), this, SLOT(OnDoubleClickPane(int)));
    // Slots run in the order they are connected, so the page hears of the request before OnShowPtz
    // opens or closes the panel.
    connect(p, &VideoPlay::show_ptz, this, &VideoManager::sigLivePtzShowMode);
    connect(p, &VideoPlay::show_ptz, this, &VideoManager::OnShowPtz);
    connect(p, &VideoPlay::full_screen, this, &VideoManager::sig_full_screen);
    connect(p, &VideoPlay::close_all_inthread, this, &VideoManager::OnCloseAllInThread);
    connect(p, &VideoPlay::sys_config, this, &VideoManager::OnSysCfg);
    connect(p, &VideoPlay::close_wnd, this, &VideoManager::OnCloseWnd);
    connect(p, &VideoPlay::view_CameraInfo, this, &VideoManager::OnViewCameraInfo);
    connect(p, &VideoPlay::size_changed, this, QOverload<int>::of(&VideoManager::resetPtzPos));
    connect(p, &VideoPlay::show_fisheye, this, &VideoManager::onShowFisheye);
    connect(p, &VideoPlay::refresh_status, this, &VideoManager::OnRefreshPlayStatus);
    connect(p, &VideoPlay::set_panestyle, this, &VideoManager::UpdatePaneSelStatus);
    connect(p, &VideoPlay::playstatus_changed, this, &VideoManager::playstatus_changed);
    connect(p, &VideoPlay::snap_all, this, &VideoManager::OnClickSnapAll);
    // The worker thread stops the sequence once when it starts: queued then.
    if (VideoSeqDisplay* seq = p->GetSeqDisplay()) {
        connect(seq, &VideoSeqDisplay::start_timer, this, &VideoManager::seq_state_changed);
        connect(seq, &VideoSeqDisplay::stop_timer, this, &VideoManager::seq_state_changed);
    }
    connect(p, &VideoPlay::mouse_move_in_pane, this, &VideoManager::OnMouseMoveInPane);
    if (VideoPtzManager* ptz = p->GetPtzMgr())
        connect(this, &VideoManager::ptzOpened, ptz, &VideoPtzManager::ptzOpenedSlot);
    if (pPtz)
        ConnectPtzClosed(p);
}

// Hands over the whole handle array, so it must be called again after any slot changes. A failure
// is not shown to the user, who did not ask for this.
void VideoManager::RegisterHandles()
{
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->AvSetScreenWnd(nScreenId, arrHandle), SvcWhy::Unasked);
}

// Empty slots are left out, so a place in the list equals the window's index only while there are
// no gaps. EnsurePanes and BuildStep keep it so by filling from 0 upwards.
void VideoManager::UpdatePaneList()
{
    QList<QWidget*> list;
    for (VideoPlay* pane : arrPane)
        if (pane)
            list << pane;
    pLayoutMgr->SetPaneList(list);
}

// Fills the missing slots below nCount and never removes a window. Growing from 4 to 9 makes
// indexes 4 to 8 and registers once; when nothing was missing, nothing is sent. Counts above
// kMaxPanes are cut off.
void VideoManager::EnsurePanes(int nCount)
{
    if (nCount < 1)
        return;
    bool created = false;
    for (int i = 0; i < nCount && i < kMaxPanes; ++i) {
        if (!arrPane[i]) {
            AddPane(i);
            created = true;
        }
    }
    if (created) {
        RegisterHandles();
        UpdatePaneList();
    }
}

// ---- Layouts

void VideoManager::LeaveSinglePane()
{
    if (!bSinglePane)
        return;
    // Brings the grid back, but does not switch the enlarged window back to its saved stream as
    // OnDoubleClickPane does.
    pLayoutMgr->RefreshLayout();
    bSinglePane = false;
    for (VideoPlay* pane : arrPane)
        if (pane)
            pane->SetMaximized(false);
    btnPrev->hide();
    btnNext->hide();
    labPage->hide();
}

// Makes the missing windows first, then lays them out, then corrects streams, selection and
// panels, since each of these depends on the new arrangement.
void VideoManager::SetPaneLayout(VIDEO_LAYOUT_E enLayout)
{
    const int layout = static_cast<int>(enLayout);
    if (LayoutManager::LayoutFromId(layout) == VIDEO_LAYOUT_INVALID) {
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Invalid layout [%1]").arg(layout));
        return;
    }
    // A request for the current layout is dropped only if the layout manager agrees that it is
    // current. StepSinglePane can set a layout there without changing nCurLayout, and the request
    // must then be carried out. In single-pane mode the grid is restored first and the layout is
    // set in any case.
    if (layout == nCurLayout || bSinglePane) {
        if (bSinglePane) {
            pLayoutMgr->RefreshLayout();
            bSinglePane = false;
            for (VideoPlay* pane : arrPane)
                if (pane)
                    pane->SetMaximized(false);
        } else if (pLayoutMgr->nCurLayout == layout) {
            return;
        }
    }
    EnsurePanes(WndCount(layout, true));
    pLayoutMgr->SetLayout(enLayout, false);
    nCurLayout = layout;
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->SetLastScreenState(nScreenId, LayoutManager::LayoutFromId(nCurLayout), -1), SvcWhy::Unasked);
    ReapplyStreams();
    // A selected window outside the new layout gives way to the first one: with index 7 selected,
    // going from 9 windows to 4 selects 0. This comes before the panels are placed, because they
    // are put at nSelPane.
    if (nSelPane >= WndCount(layout, true))
        SetSelPane(0);
    if (pPtz && pPtz->isVisible())
        ShowPtzAt(nSelPane);
    if (pFisheye && pFisheye->isVisible())
        ShowFisheyeAt(nSelPane);
}

// Goes over only the windows the layout shows, so it has to run after SetLayout has updated
// nShowPaneCount.
void VideoManager::ReapplyStreams()
{
    const int shown = qMin(pLayoutMgr->nShowPaneCount, kMaxPanes);
    for (int i = 0; i < shown; ++i)
        if (arrPane[i])
            arrPane[i]->ChangeStream(255, true);
}

void VideoManager::SetPaneLayoutByNum(int nCount)
{
    SetPaneLayout(LayoutManager::GetLayoutByNum(nCount));
}

void VideoManager::SetDefaultLayout()
{
    SetPaneLayout(DefaultLayoutOf(nScreenId));
}

// ---- Selection

VideoPlay* VideoManager::GetSelPane() const
{
    return nSelPane >= 0 && nSelPane < kMaxPanes ? arrPane[nSelPane] : nullptr;
}

// Moves the border and nSelPane, without the signals and panel updates that SetSelPane adds.
void VideoManager::UpdatePaneSelStatus(int nPaneId)
{
    if (!IsValidPane(nPaneId))
        return;
    // The old mark is removed before the new one is decided. When the same window is selected
    // again, its border is thus worked out afresh from its present area status.
    if (nSelPane >= 0 && arrPane[nSelPane])
        MarkPaneSelected(arrPane[nSelPane], false);
    nSelPane = nPaneId;
    // A fisheye view or a tracking window keeps the plain border.
    const int area = arrPane[nPaneId]->GetPlayStatus().nVideoAreaStatus;
    MarkPaneSelected(arrPane[nPaneId], !(area == kAreaFisheyeView || area == kAreaTracking));
    ShowKeyboardPane();
}

// Border, camera information and PTZ panel follow only a real change of window. The fisheye panel
// and the signals are refreshed even when the same window is chosen again, since its channel may
// have changed.
void VideoManager::SetSelPane(int nPaneId)
{
    // A page that selects its first pane before its layout made any (the
    // alarm view, built at login) selects nothing: no fault to log.
    if (nPaneId == 0 && !arrPane[0])
        return;
    if (!IsValidPane(nPaneId))
        return;
    const bool changed = nPaneId != nSelPane;
    if (changed) {
        UpdatePaneSelStatus(nPaneId);
        if (pCameraInfo && !pCameraInfo->isHidden())
            RefreshCameraInfo(nPaneId);
    }
    const CPlayStatusBean status = arrPane[nSelPane]->GetPlayStatus();
    RefreshFisheye();
    if (changed)
        FollowSelectionPtz();
    emit sel_chn(status.lChnId);
    emit sel_pane_refresh();
    // An id of -1 stands for no sequence, so a patrol is reported only while one is really running
    // in the window.
    if (VideoSeqDisplay* seq = arrPane[nSelPane]->GetSeqDisplay())
        if (seq->GetId() != -1 && seq->IsRunning())
            emit sel_patrol(static_cast<int>(seq->GetId()));
}

// Prefers the selected window if it is idle and visible, then the first idle one in the layout.
// With none idle it falls back to the selected window, or to 0 if that lies outside the layout.
// The result may therefore be a window that is playing, and there is no answer for full.
int VideoManager::GetFreePane()
{
    if (bSinglePane)
        return nSelPane;
    if (nSelPane >= 0 && arrPane[nSelPane] && IsIdle(nSelPane) && !arrPane[nSelPane]->isHidden())
        return nSelPane;
    const int shown = pLayoutMgr->nShowPaneCount;
    for (int i = 0; i < shown && i < kMaxPanes; ++i)
        if (arrPane[i] && IsIdle(i))
            return i;
    return nSelPane >= 0 && nSelPane < shown ? nSelPane : 0;
}

// ---- Single-pane mode

void VideoManager::SetPageLabel(int nIndex, int nCount, int nExtra)
{
    // The index counts from 0 and the label from 1, so index 2 of 9 reads "3/9". The fixed width
    // is set anew each time because "10/16" needs more room.
    const QString text = QStringLiteral("%1/%2").arg(nIndex + 1).arg(nCount);
    labPage->setText(text);
    labPage->setFixedWidth(QFontMetrics(QApplication::font()).boundingRect(text).width() + nExtra);
}

// Switches between the grid and one enlarged window, and selects the window clicked in either
// case.
void VideoManager::OnDoubleClickPane(int nPaneId)
{
    if (!IsValidPane(nPaneId))
        return;
    if (bSinglePane) {
        // A custom layout may need more windows than have been made so far, and they must exist
        // before the grid is restored.
        if (pLayoutMgr->nCurLayout >= VIDEO_LAYOUT_CUSTOM_FIRST && pLayoutMgr->nCurLayout <= VIDEO_LAYOUT_CUSTOM_LAST)
            EnsurePanes(WndCount(pLayoutMgr->nCurLayout, true));
        pLayoutMgr->RefreshLayout();
        bSinglePane = false;
        // Entering single-pane mode may have switched the stream. It is put back only if the
        // window still plays and really differs, so a needless change is avoided.
        const CPlayStatusBean status = arrPane[nPaneId]->GetPlayStatus();
        if (status.bPlaying && status.nStream != nSavedStream)
            arrPane[nPaneId]->ChangeStream(nSavedStream, true);
        btnPrev->hide();
        btnNext->hide();
        labPage->hide();
    } else {
        pLayoutMgr->ShowSinglePane(nPaneId);
        bSinglePane = true;
        // Besides switching the stream, this fills nSavedStream, which the way back relies on.
        ApplyMaximizedStream(nPaneId, true);
        SetPageLabel(nPaneId, WndCount(pLayoutMgr->nCurLayout, false), 6);
    }
    for (VideoPlay* pane : arrPane)
        if (pane)
            pane->SetMaximized(bSinglePane);
    SetSelPane(nPaneId);
}

// Remembers the window's stream and moves to stream 0 if it may. That takes a live page, a playing
// window that is not recording, the setting for maximized windows and a channel that really
// supports stream 0.
void VideoManager::ApplyMaximizedStream(int nIndex, bool bForce)
{
    if (!arrPane[nIndex])
        return;
    const CPlayStatusBean status = arrPane[nIndex]->GetPlayStatus();
    // Saved before any of the tests, so leaving single-pane mode compares with the right stream
    // even when no switch was made.
    nSavedStream = status.nStream;
    if (nSavedStream == 0)
        return;
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    CVideoParam video;
    SvcCodeNotShown(svc->GetSysConfig(SYS_CFG_VIDEO, &video), SvcWhy::Unasked);
    if (status.bLocalRecord || status.bCentralRecord || status.bPlaying != 1 || video.nMaxWndMainStream != 1 || !bLive)
        return;
    CChannelBean chn;
    if (svc->GetChnInfo(status.lChnId, chn) != 0)
        return;
    int stream = 0;
    if (svc->GetRealSupportStream(chn, stream) && stream == 0)
        arrPane[nIndex]->ChangeStream(0, bForce);
}

void VideoManager::OnPre()
{
    StepSinglePane(-1);
}

void VideoManager::OnNext()
{
    StepSinglePane(1);
}

// Leaves the enlarged window and shows its neighbour, going round at both ends.
void VideoManager::StepSinglePane(int nStep)
{
    VideoPlay* sel = GetSelPane();
    // The window being left gets its own stream back first, because ApplyMaximizedStream below
    // overwrites nSavedStream with the next window's.
    if (sel && sel->GetPlayStatus().nStream != nSavedStream)
        sel->ChangeStream(nSavedStream, false);
    const int n = WndCount(pLayoutMgr->nCurLayout, false);
    // A custom layout without a count cannot be paged through. It is replaced by the grid of 9,
    // and single-pane mode ends.
    if (n == 0) {
        EnsurePanes(9);
        pLayoutMgr->SetLayout(VIDEO_LAYOUT_9, true);
        bSinglePane = false;
        btnPrev->hide();
        btnNext->hide();
        labPage->hide();
        return;
    }
    // The remainder keeps the sign in C++, so n is added before the second one. With 4 windows,
    // stepping back from 0 gives -1, then 3; stepping on from 3 gives 4, then 0.
    const int target = ((nSelPane + nStep) % n + n) % n;
    ApplyMaximizedStream(target, false);
    pLayoutMgr->ShowSinglePane(target);
    SetPageLabel(target, n, 12);
    SetSelPane(target);
}

// The controls are top-level windows, so their places are worked out in screen coordinates. In an
// area 600 high, a button of 64 sits 268 below the top.
void VideoManager::PlacePageButtons()
{
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    btnPrev->move(origin + QPoint(2, (height() - btnPrev->height()) / 2));
    btnNext->move(origin + QPoint(width() - btnNext->width() - 2, (height() - btnNext->height()) / 2));
    labPage->move(origin + QPoint((width() - labPage->width()) / 2, height() - labPage->height() - 2));
}

// Shows the paging controls while the pointer is in the left or right quarter in single-pane mode,
// and hides them otherwise. At a width of 1000 these are 0 to 249 and 750 to 999. A layout of one
// window has nowhere to page to.
void VideoManager::OnMouseMoveInPane(QPoint pos)
{
    const int w = width();
    const int quarter = static_cast<int>(0.25 * w);
    const int rightStart = static_cast<int>(0.75 * w);
    const bool inHeight = pos.y() >= 0 && pos.y() < height();
    const bool left = pos.x() >= 0 && pos.x() <= quarter - 1;
    const bool right = pos.x() >= rightStart && pos.x() <= rightStart + quarter - 1;
    if (WndCount(pLayoutMgr->nCurLayout, false) != 1 && bSinglePane && inHeight && (left || right)) {
        // Placed again at each showing, since separate windows do not move along with the area.
        PlacePageButtons();
        btnPrev->show();
        btnNext->show();
        labPage->show();
        btnPrev->raise();
        btnNext->raise();
        labPage->raise();
    } else {
        btnPrev->hide();
        btnNext->hide();
        labPage->hide();
    }
}

// Moving onto a control leaves this widget, because the control is a window of its own. Without
// the test it would vanish just as the user reaches for it. The geometry of a top-level window is
// in screen coordinates, like the cursor's position.
void VideoManager::leaveEvent(QEvent* event)
{
    const QPoint cursor = QCursor::pos();
    if (!btnPrev->geometry().contains(cursor) && !btnNext->geometry().contains(cursor) && !labPage->geometry().contains(cursor)) {
        btnPrev->hide();
        btnNext->hide();
        labPage->hide();
    }
    QWidget::leaveEvent(event);
}

// ---- Swaps and closing

void VideoManager::OnSwapWnd(int nSource, int nTarget)
{
    if (nSource < 0 || nSource >= kMaxPanes || nTarget < 0 || nTarget >= kMaxPanes || !arrPane[nSource] || !arrPane[nTarget])
        return;
    // Windows and slots are exchanged together: after dragging 1 onto 3, the dragged window sits
    // in slot 3 and knows itself as 3. The handles are then read again from the exchanged windows,
    // so both arrays keep matching.
    arrPane[nSource]->SetPaneIndex(nTarget);
    arrPane[nTarget]->SetPaneIndex(nSource);
    std::swap(arrPane[nSource], arrPane[nTarget]);
    arrHandle[nSource] = arrPane[nSource]->GetPlayWnd();
    arrHandle[nTarget] = arrPane[nTarget]->GetPlayWnd();
    pLayoutMgr->SwapPane(arrPane[nSource], arrPane[nTarget]);
    // The selection stays with the dragged window, which now has the target's index.
    nSelPane = nTarget;
    RegisterHandles();
    // The panels were set up for a window by its index, which may now belong to another, so they
    // are closed.
    if (pPtz)
        pPtz->close();
    if (pFisheye)
        pFisheye->close();
}

// Clears the wish to see the panels as well as hiding them. If only hidden, they would come back
// at the next selection of a suitable window.
void VideoManager::ResetPlayState()
{
    LeaveSinglePane();
    if (pFisheye) {
        pFisheye->bWanted = false;
        pFisheye->hide();
    }
    if (pPtz) {
        pPtz->m_bShown = false;
        pPtz->hide();
    }
    emit sigCloseFixedPtz();
}

// On a page that is not live nothing is stopped here: the request is passed on by signal.
void VideoManager::OnCloseAllInThread()
{
    if (!bLive) {
        emit close_all_panel();
        return;
    }
    for (VideoPlay* pane : arrPane)
        if (pane)
            pane->StopPlay();
    ResetPlayState();
}

void VideoManager::ResetScreen()
{
    if (nScreenId < 0) {
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Invalid screen [%1]").arg(nScreenId));
        return;
    }
    OnCloseAllInThread();
    SetDefaultLayout();
}

// Stops the window and hides the panels that serve it. Their m_bShown and bWanted stay set, so
// they can return when another suitable window is selected.
void VideoManager::ClosePane(int nIndex)
{
    if (!IsValidPane(nIndex))
        return;
    arrPane[nIndex]->StopPlay();
    arrPane[nIndex]->update();
    if (pPtz && pPtz->nWndIndex == nIndex) {
        emit sigHideFixedPtz();
        pPtz->hide();
    }
    if (pFisheye && pFisheye->nWndIndex == nIndex)
        pFisheye->hide();
}

// The panel half of ClosePane, for a window that reports its own closing.
void VideoManager::OnCloseWnd(int nWndId)
{
    if (pPtz && pPtz->nWndIndex == nWndId) {
        emit sigHideFixedPtz();
        pPtz->hide();
    }
    if (pFisheye && pFisheye->nWndIndex == nWndId)
        pFisheye->hide();
}

// Writes an entry for each of the kMaxPanes slots, with an empty one for those outside the layout.
// If no layout is set, oView.nLayout keeps its former value.
void VideoManager::GetCurView(CViewBean& oView)
{
    oView.mapRes.clear();
    if (pLayoutMgr->nCurLayout >= 0)
        oView.nLayout = pLayoutMgr->nCurLayout;
    const int n = WndCount(pLayoutMgr->nCurLayout, false);
    for (int i = 0; i < kMaxPanes; ++i) {
        CViewRes res;
        if (i < n && arrPane[i])
            arrPane[i]->GetViewRes(res);
        oView.mapRes[i] = res;
    }
}

void VideoManager::SetFullScreenState(bool bFull)
{
    for (VideoPlay* pane : arrPane)
        if (pane)
            pane->SetFullScreen(bFull);
}

// ---- Tool panels

QPoint VideoManager::GetPanelPos(int nIndex, int nPanelHeight) const
{
    // Used unchecked: the callers have made sure that the index is valid and the window exists.
    VideoPlay* pane = arrPane[nIndex];
    const QPoint p = mapToGlobal(pane->pos());
    const int paneBottom = p.y() + pane->height();
    const QPoint t = mapToGlobal(pos());
    const int bottom = t.y() + height();
    int y = paneBottom;
    // Below the window if it fits, else above, else along the area's bottom. In an area from 0 to
    // 600, a panel of 200 for a window from 300 to 600 goes to 100. For a window that fills the
    // area, above would be -200, so it goes to 400.
    if (bottom < paneBottom + nPanelHeight) {
        y = p.y() - nPanelHeight;
        if (y < t.y())
            y = bottom - nPanelHeight;
    }
    return QPoint(p.x(), y);
}

// A panel wider than a window of the right-hand column would reach past
// the screen's edge: it is moved back onto the screen that holds the manager.
QPoint VideoManager::OnScreen(const QPoint& ptPanel, const QSize& szPanel) const
{
    // A widget has no window handle until its native window is created; the primary screen stands
    // in for that time.
    const QScreen* screen = window()->windowHandle() ? window()->windowHandle()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return ptPanel;
    const QRect area = screen->availableGeometry();
    // QRect's right edge is the last pixel inside, hence the 1. On a screen from 0 to 1919, a
    // panel 300 wide asked for at 1700 moves to 1620. If it is wider than the screen, the left
    // edge wins and its right side is cut off.
    const int x = qMax(area.left(), qMin(ptPanel.x(), area.right() + 1 - szPanel.width()));
    const int y = qMax(area.top(), qMin(ptPanel.y(), area.bottom() + 1 - szPanel.height()));
    return QPoint(x, y);
}

// Places the panel at a window and shows it only in floating mode. An invalid index hides the
// panel but does not create one for that.
void VideoManager::ShowPtzAt(int nIndex)
{
    if (nIndex < 0 || nIndex >= kMaxPanes || !arrPane[nIndex]) {
        if (pPtz)
            pPtz->hide();
        return;
    }
    VideoPtzPanel* ptz = GetPtz();
    ptz->m_bShown = true;
    ptz->move(OnScreen(GetPanelPos(nIndex, ptz->frameGeometry().height()), ptz->frameGeometry().size()));
    if (bPtzFloating) {
        ptz->show();
        emit ptzOpened();
    }
}

// Like ShowPtzAt, but without a docked form: the panel is always shown once it is placed. Setting
// bWanted lets it return at later selections.
void VideoManager::ShowFisheyeAt(int nIndex)
{
    if (nIndex < 0 || nIndex >= kMaxPanes || !arrPane[nIndex]) {
        if (pFisheye)
            pFisheye->hide();
        return;
    }
    CFisheyeEx* fisheye = GetFisheye();
    fisheye->bWanted = true;
    fisheye->move(OnScreen(GetPanelPos(nIndex, fisheye->frameGeometry().height()), fisheye->frameGeometry().size()));
    fisheye->show();
}

// Serves both forms of the panel: the fixed one is told by signal if it is shown, the floating one
// directly. The latter is made here if it does not exist yet.
void VideoManager::UpdatePtzInfo(int nIndex)
{
    if (nIndex < 0 || nIndex >= kMaxPanes || !arrPane[nIndex])
        return;
    const QString title = QStringLiteral("Window%1").arg(nIndex + 1);
    const CHN_ID chn = arrPane[nIndex]->GetPlayStatus().lChnId;
    if (bFixedPtzShown)
        emit sigUpdatePtzInfo(title, chn, nIndex, arrHandle[nIndex]);
    GetPtz()->SetInfo(title, chn, nIndex, arrHandle[nIndex]);
}

void VideoManager::UpdateFisheyeInfo(int nIndex)
{
    if (nIndex < 0 || nIndex >= kMaxPanes || !arrPane[nIndex])
        return;
    CServiceManager* svc = Svc();
    QString name;
    CChannelBean chn;
    if (svc && svc->GetChnInfo(arrPane[nIndex]->GetPlayStatus().lChnId, chn) == 0)
        name = QString::fromStdString(chn.strChnName);
    int ptzMode = 0;
    int fixMode = 0;
    // Both values are reset after a failure, in case the call had already written one of them.
    if (!svc || svc->AvGetFishEyePtzFixMode(arrHandle[nIndex], ptzMode, fixMode) != 0)
        ptzMode = fixMode = 0;
    CFisheyeEx* fisheye = GetFisheye();
    fisheye->SetFixPtzMode(static_cast<FISHEYE_FIX_MODE_E>(fixMode), static_cast<FISHEYE_PTZ_MODE_E>(ptzMode));
    fisheye->SetWndInfo(nIndex, name);
}

// Shows the panel if it is wanted and the selected window plays and supports fisheye. Otherwise it
// is only hidden and bWanted stays, so it reappears with the next suitable window.
void VideoManager::RefreshFisheye()
{
    VideoPlay* sel = GetSelPane();
    if (!sel)
        return;
    if (sel->GetPlayStatus().nPlayType != VIDEO_PLAY_TYPE_IDLE && pFisheye && pFisheye->bWanted && sel->GetCapability().bFisheye) {
        UpdateFisheyeInfo(nSelPane);
        ShowFisheyeAt(nSelPane);
    } else if (pFisheye) {
        pFisheye->hide();
    }
}

// Updates the floating panel and the fixed one for a new selection, and sends sigWindowFixedPtz
// once in either case, with whether the fixed one applies.
void VideoManager::FollowSelectionPtz()
{
    VideoPlay* sel = GetSelPane();
    if (!sel)
        return;
    if (sel->GetPlayStatus().nPlayType != VIDEO_PLAY_TYPE_IDLE) {
        if (pPtz && pPtz->m_bShown && sel->IsPtzEnabled()) {
            UpdatePtzInfo(nSelPane);
            ShowPtzAt(nSelPane);
        } else if (pPtz) {
            pPtz->hide();
        }
        const bool fixed = bFixedPtzShown && sel->IsPtzEnabled() && !bPtzFloating;
        if (fixed)
            UpdatePtzInfo(nSelPane);
        emit sigWindowFixedPtz(fixed);
    } else {
        if (pPtz)
            pPtz->hide();
        emit sigWindowFixedPtz(false);
    }
}

void VideoManager::OnShowPtz(int nId)
{
    if (nId < 0 || nId >= kMaxPanes || !arrPane[nId]) {
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Invalid pane [%1]").arg(nId));
        if (pPtz) {
            pPtz->m_bShown = false;
            pPtz->hide();
        }
        return;
    }
    // Asked for by the user: made now if need be.
    GetPtz();
    // Asking again for the selected window closes the open panel, so the same request works as a
    // switch.
    if (nId == nSelPane && pPtz->isVisible()) {
        pPtz->m_bShown = false;
        pPtz->hide();
        return;
    }
    // m_bShown has to be set before SetSelPane, because FollowSelectionPtz reads it to decide
    // whether the panel moves along.
    if (bPtzFloating) {
        pPtz->m_bShown = true;
        pPtz->show();
    } else {
        pPtz->m_bShown = false;
    }
    SetSelPane(nId);
    emit ptzOpened();
    VideoPlay* pane = arrPane[nId];
    if (pane->GetPlayStatus().nPlayType != VIDEO_PLAY_TYPE_IDLE) {
        if (!pPtz->m_bShown) {
            pPtz->hide();
        } else if (pane->IsPtzEnabled()) {
            UpdatePtzInfo(nId);
            ShowPtzAt(nId);
            // Opened from the keyboard's window: steered by keys from there on.
            if (pPtz->isVisible() && window()->isActiveWindow())
                pPtz->TakeKeyboard(window());
        } else {
            pPtz->hide();
        }
        // Returns after announcing the fixed panel, so the closing false below does not cancel it.
        if (bFixedPtzShown && pane->IsPtzEnabled() && !bPtzFloating) {
            UpdatePtzInfo(nId);
            emit sigWindowFixedPtz(true);
            return;
        }
    } else {
        pPtz->hide();
    }
    emit sigWindowFixedPtz(false);
}

void VideoManager::onShowFisheye(int nId)
{
    // As unsigned, -1 becomes a very large number, so one comparison rejects negative indexes as
    // well as those that are too high.
    if (static_cast<unsigned>(nId) >= static_cast<unsigned>(kMaxPanes)) {
        if (pFisheye) {
            pFisheye->bWanted = false;
            pFisheye->hide();
        }
        return;
    }
    GetFisheye();
    if (nId == nSelPane && pFisheye->isVisible()) {
        pFisheye->bWanted = false;
        pFisheye->hide();
        return;
    }
    // Set before the selection changes, because RefreshFisheye reads it there. If the window is
    // idle or has no fisheye support, that call hides the panel again.
    pFisheye->bWanted = true;
    pFisheye->show();
    SetSelPane(nId);
}

void VideoManager::OnSetFisheyeFixPtzMode(int lWndId, FISHEYE_FIX_MODE_E lFixMode, FISHEYE_PTZ_MODE_E lPtzMode, bool bisFisheye)
{
    if (!IsValidPane(lWndId))
        return;
    // The window's dewarping is the service's: the pane passes the modes
    // to its handle and restyles itself.
    arrPane[lWndId]->SetFisheyeMode(lWndId, static_cast<int>(lFixMode), static_cast<int>(lPtzMode), bisFisheye);
}

// Moves only panels that are visible, since the methods used here would otherwise bring a hidden
// one up.
void VideoManager::resetPtzPos(int paneId)
{
    if (paneId != nSelPane)
        return;
    if (pPtz && pPtz->isVisible())
        ShowPtzAt(paneId);
    if (pFisheye && pFisheye->isVisible())
        ShowFisheyeAt(paneId);
}

void VideoManager::resetPtzPos()
{
    resetPtzPos(nSelPane);
}

void VideoManager::ShowPtzModeButton(bool bShow)
{
    nPtzModeButton = bShow ? 1 : 0;
    if (pPtz)
        pPtz->ShowPtzModeButton(bShow);
}

// The panels are top-level windows and would stay on the screen after the area has gone. Their
// wish flags are not cleared here.
void VideoManager::hideEvent(QHideEvent* event)
{
    emit sigHideFixedPtz();
    if (pPtz)
        pPtz->hide();
    if (pFisheye)
        pFisheye->hide();
    if (pCameraInfo)
        pCameraInfo->close();
    QWidget::hideEvent(event);
}

void VideoManager::OnViewCameraInfo(int nId)
{
    VideoCameraInfo* info = GetCameraInfo();
    // Shown first, because RefreshCameraInfo does nothing while it is hidden.
    info->show();
    const QPoint centre = mapToGlobal(geometry().center());
    info->move(centre - QPoint(info->width() / 2, info->height() / 2));
    if (!info->isHidden() && IsValidPane(nId))
        RefreshCameraInfo(nId);
}

void VideoManager::RefreshCameraInfo(int nIndex)
{
    if (!pCameraInfo || pCameraInfo->isHidden() || nIndex < 0 || nIndex >= kMaxPanes || !arrPane[nIndex])
        return;
    const CPlayStatusBean status = arrPane[nIndex]->GetPlayStatus();
    pCameraInfo->RefreshInfo(status.lChnId, arrHandle[nIndex], nIndex, status.nPlayType);
}

// The panels are updated only when the report comes from the selected window. The capabilities are
// read whenever the selected window plays live, whichever window reported.
void VideoManager::OnRefreshPlayStatus(int nId)
{
    if (nSelPane < 0 || nSelPane >= kMaxPanes)
        return;
    if (nId == nSelPane && arrPane[nId]) {
        VideoPlay* pane = arrPane[nId];
        const CPlayStatusBean status = pane->GetPlayStatus();
        if (status.nPlayType != VIDEO_PLAY_TYPE_IDLE && ((pPtz && pPtz->m_bShown) || bFixedPtzShown) && pane->IsPtzEnabled()) {
            UpdatePtzInfo(nId);
        } else {
            if (pPtz)
                pPtz->hide();
            if (bFixedPtzShown && status.nPlayType == VIDEO_PLAY_TYPE_WAIT_LINK)
                emit sigLivePtzShowMode(nId);
        }
        if (status.nPlayType != VIDEO_PLAY_TYPE_IDLE && pFisheye && pFisheye->bWanted && pane->GetCapability().bFisheye)
            UpdateFisheyeInfo(nId);
        else if (pFisheye)
            pFisheye->hide();
        emit sel_pane_refresh();
    }
    if (arrPane[nSelPane] && arrPane[nSelPane]->GetPlayStatus().nPlayType == kPlayLive)
        RefreshCapabilities();
}

void VideoManager::RefreshCapabilities()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    // The client reads them for its buttons: a failure is logged, and a
    // window without a handle has nothing to read (it offers nothing).
    for (int i = 0; i < kMaxPanes; ++i) {
        if (!arrPane[i])
            continue;
        // Starts at 0 for each window, so one without a handle does not inherit its predecessor's
        // capabilities.
        unsigned int caps = 0;
        if (arrHandle[i])
            SvcCodeNotShown(svc->AvPlayGetCapability(arrHandle[i], &caps), SvcWhy::Unasked);
        arrPane[i]->GetStatusBean()->ApplyCapability(caps, bLive, nScreenId);
    }
}

void VideoManager::OnSysCfg()
{
    // The menus offer it only with the system configuration permission; a
    // request from elsewhere is held to the same right.
    CServiceManager* svc = Svc();
    if (!svc || !svc->SessionQueryUserPermission(kPermSysConfig))
        return;
    if (const auto& fn = VideoPageDialogs::Instance().fnSystemSettings)
        fn(this);
}

// Takes the pictures at once unless the settings ask for the manual dialog, which then starts
// SnapAll itself and collects what the windows deliver.
void VideoManager::OnClickSnapAll()
{
    CSnapshotParam oParam;
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->GetSysConfig(SYS_CFG_SNAPSHOT, &oParam));
    if (oParam.nSnapMode != 1) {
        SnapAll();
        return;
    }
    // Manual snapshots are written as BMP per call by the service, so the
    // stored picture format is never changed while the dialog is open.
    ManualSnap oDlg(oParam.nPicFormat, nullptr);
    connect(&oDlg, &ManualSnap::start_Snap, this, &VideoManager::SnapAll);
    // The dialog runs its own event loop, in which a window may be deleted. A QPointer turns null
    // then, and the clean-up passes it over.
    QList<QPointer<VideoPlay>> listPanes;
    for (VideoPlay* pane : arrPane) {
        if (!pane)
            continue;
        connect(pane, &VideoPlay::snap_finished, &oDlg, &ManualSnap::OnGetSnapItem);
        pane->SetManualSnap(true);
        listPanes << pane;
    }
    // Blocks until the dialog is closed, so the manual mode is on exactly as long as the dialog
    // can receive pictures.
    oDlg.exec();
    for (const QPointer<VideoPlay>& pane : listPanes) {
        if (!pane)
            continue;
        disconnect(pane, &VideoPlay::snap_finished, &oDlg, &ManualSnap::OnGetSnapItem);
        pane->SetManualSnap(false);
    }
}

// Windows that are not playing are passed over without a report.
void VideoManager::SnapAll()
{
    for (VideoPlay* pane : arrPane)
        if (pane && pane->GetPlayStatus().bPlaying)
            pane->Snap();
}
