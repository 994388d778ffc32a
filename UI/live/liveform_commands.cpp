// The live page's commands on the page as a whole: the PTZ display mode,
// full screen with the bar at the bottom edge, saving the screen as a view,
// recording every playing channel, and the sequence controls.
#include "live/liveform.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/settingsfile.h"
#include "core/svc.h"
#include "core/fullscreenwindow.h"
#include "core/screenplace.h"
#include "live/liveplayctrl.h"
#include "live/livevideochnpanel.h"
#include "shared/view_panel.h"
#include "live/viewsavedlg.h"
#include "ptz/videoptzfixed.h"
#include "video/livevideomanager.h"
#include "video/video_play.h"
#include "video/playctrllayout.h"

#include "CommonUtil.h"
#include "SvcConfigIds.h"
#include "SvcResult.h"
#include "beans/Config.h"

#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>

namespace {

const int kFullScreenDelayMs = 100;
// "Start Recording All" records at most this many windows.
const int kMaxRecordAll = 16;

QString ConfigIni()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
}

const char* const kPtzGroup = "PtzShowModeInfo";
const char* const kPtzKey = "LivePtzShowMode";

void RepolishCommandFrame(QWidget* pWidget)
{
    pWidget->style()->unpolish(pWidget);
    pWidget->style()->polish(pWidget);
}

} // namespace

// ---- The PTZ display mode

bool LiveForm::ReadPtzShowMode()
{
    QSettings ini(ConfigIni(), QSettings::IniFormat);
    ini.beginGroup(QLatin1String(kPtzGroup));
    if (ini.value(QLatin1String(kPtzKey)).toString().isEmpty())
        return true;
    return ini.value(QLatin1String(kPtzKey), false).toBool();
}

void LiveForm::WritePtzShowMode() const
{
    const bool floating = s_bPtzSuspended;
    SettingsFile::Write(ConfigIni(), [floating](QSettings& ini) {
        ini.beginGroup(QLatin1String(kPtzGroup));
        ini.setValue(QLatin1String(kPtzKey), floating);
        ini.endGroup();
    });
}

// The docked panel's frame goes with it, so no empty frame is left standing.
void LiveForm::SetDockedPtzVisible(bool bShow)
{
    if (oVideoPtzFixed)
        oVideoPtzFixed->setVisible(bShow);
    ptz_frame->setVisible(bShow);
}

void LiveForm::ShowFixedPtz(bool bShow)
{
    SetDockedPtzVisible(bShow);
    // Made in the page's first later step: a half-made page has none yet.
    if (oVideoPtzFixed)
        oVideoPtzFixed->m_bShown = bShow;
    oVideoPlay->SetFixedPtzShow(bShow);
}

void LiveForm::slotUpdatePtzMode(bool bFloating)
{
    s_bPtzSuspended = bFloating;
    ShowFixedPtz(!bFloating);
    oVideoPlay->SetPtzSuspended(bFloating);
    oVideoPlay->OnShowPtz(oVideoPlay->GetSelPaneId());
}

// In docked mode every request of a window's PTZ button toggles the docked panel.
void LiveForm::slotFixedPtzShow(int nId)
{
    if (nId == -1) {
        ShowFixedPtz(false);
        return;
    }
    oVideoPlay->SetPtzSuspended(s_bPtzSuspended);
    ShowFixedPtz(!(s_bPtzSuspended || (oVideoPtzFixed && oVideoPtzFixed->m_bShown)));
}

void LiveForm::slotCloseFixedPtz()
{
    ShowFixedPtz(false);
}

void LiveForm::slotSwitchWindow(bool bIsShow)
{
    SetDockedPtzVisible(bIsShow);
}

void LiveForm::slotHideFixedPtz()
{
    SetDockedPtzVisible(false);
}

void LiveForm::slotSuspendPtzStatus(int nIndex)
{
    oVideoPlay->OnShowPtz(nIndex);
}

// ---- Full screen

void LiveForm::OnFullScreen()
{
    if (!m_bFullScreen) {
        // The screen the page is on while it is still inside its window:
        // once a window of its own it stands nowhere until shown.
        const QRect screen = ScreenPlace::ScreenRect(ScreenPlace::ScreenOf(this));
        m_rcFullScreen = screen;
        const int barHeight = oPlayCtrl->height();
        blankFrame->show();
        LiveFrm->setProperty("state", "active");
        RepolishCommandFrame(LiveFrm);
        oLeftPanel->hide();
        oPlayCtrl->hide();
        // The bar waits along the bottom of the screen for the mouse.
        oPlayCtrl->setGeometry(0, screen.height() - barHeight, screen.width(), barHeight);
        FullScreenWindow::Detach(this, [this] { EndFullScreen(); });
        s_bPtzSuspended = true;
        oVideoPlay->SetPtzSuspended(true);
        if (oVideoPtzFixed && oVideoPtzFixed->m_bShown)
            ShowFixedPtz(false);
        oVideoPlay->ShowPtzModeButton(false);
        QTimer::singleShot(kFullScreenDelayMs, this, &LiveForm::OnFullScreenTimeout);
    } else {
        FullScreenWindow::Return(this);
        oVideoPlay->ShowPtzModeButton(true);
        emit sig_full_screen(m_ePageId, false);
        blankFrame->hide();
        LiveFrm->setProperty("state", "normal");
        RepolishCommandFrame(LiveFrm);
        oLeftPanel->show();
        oPlayCtrl->show();
    }
    m_bFullScreen = !m_bFullScreen;
    oPlayCtrl->SetFullScreen(m_bFullScreen);
    oVideoPlay->SetFullScreenState(m_bFullScreen);
}

void LiveForm::EndFullScreen()
{
    if (m_bFullScreen)
        OnFullScreen();
}

void LiveForm::OnFullScreenTimeout()
{
    // Left again before the window showed.
    if (!m_bFullScreen)
        return;
    FullScreenWindow::Show(this, m_rcFullScreen);
    emit sig_full_screen(m_ePageId, true);
}

// In full screen the bar shows when the mouse reaches the bottom strip and
// goes when it leaves the bar, unless its layout pop-up is open. Nothing is
// consumed.
bool LiveForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == oSidebarframe && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        PlaceSidebar();
    if (m_bFullScreen) {
        if (watched == oPlayCtrl && (event->type() == QEvent::Leave || event->type() == QEvent::WindowDeactivate)
            && !oPlayCtrl->LayoutPopup()->isVisible())
            oPlayCtrl->hide();
        else if (watched == blankFrame && event->type() == QEvent::Enter)
            oPlayCtrl->show();
    }
    return PageForm::eventFilter(watched, event);
}

void LiveForm::PlaceSidebar()
{
    if (m_pSidebar)
        m_pSidebar->setGeometry(oSidebarframe->x(), oSidebarframe->y(), m_pSidebar->width(), oSidebarframe->height());
}

void LiveForm::keyReleaseEvent(QKeyEvent* event)
{
    if (m_bFullScreen && event->key() == Qt::Key_Escape)
        OnFullScreen();
}

// ---- Saving the screen as a view

void LiveForm::onSaveAsView()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    // Saving over the current view needs its record: unread, the screen
    // would be offered as a new view and the view's name lost.
    CViewBean view;
    if (m_lCurViewId != -1 && ShowSvcFailure(svc->ViewGetElement(m_lCurViewId, view)))
        return;
    oVideoPlay->GetCurView(view);
    ViewSaveDlg dlg(this);
    dlg.setWindowTitle(tr("Save View"));
    dlg.SetCurrentView(view.nKind == 1 ? m_lCurViewId : -1, QString::fromUtf8(view.strName.c_str()));
    if (dlg.exec() != QDialog::Accepted)
        return;
    QString name;
    int rc = SVC_OK;
    if (dlg.GetNewName(name)) {
        view.lId = -1;
        view.strName = name.toUtf8().toStdString();
        view.nKind = 1;
        rc = svc->ViewAddElement(view);
    } else {
        rc = svc->ViewModifyElement(view);
    }
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    ShowNotice(MSG_KIND_INFO, tr("View saved successfully."));
    m_lCurViewId = view.lId;
}

// ---- Recording every playing channel

// The register of all four live pages is walked in channel order. Every
// window of a channel records (a camera shown twice, sub and main stream,
// is two recordings); a window the service refuses says why through its
// own record event, and what this walk leaves unrecorded is said once.
void LiveForm::slotOpenAllRec()
{
    CServiceManager* svc = Svc();
    CRecordParam param;
    // Without the recording settings nothing is started: the user is told why.
    if (ShowSvcFailure(svc ? svc->GetSysConfig(SYS_CFG_RECORD, &param) : kSvcMissing))
        return;
    if (param.nMaxRecordCount > kMaxRecordAll) {
        param.nMaxRecordCount = kMaxRecordAll;
        if (ShowSvcFailure(svc->SetSysConfig(SYS_CFG_RECORD, &param)))
            return;
    }
    const int limit = param.nMaxRecordCount;
    int started = 0;
    bool bOverLimit = false;
    bool bSequence = false;
    const PlayWndMap* registry = LiveVideoChnPanel::GetPlayWndMap();
    for (auto it = registry->cbegin(); it != registry->cend(); ++it) {
        for (N_HWND hWnd : it.value()) {
            if (started >= limit) {
                bOverLimit = true;
                break;
            }
            const int rc = svc->AvStartRecord(hWnd);
            if (rc == SVC_OK)
                ++started;
            else if (rc == SVC_ERR_NOT_SUPPORTED)
                bSequence = true;
            else
                SvcCodeNotShown(rc, SvcWhy::Event);
        }
    }
    if (bOverLimit)
        ShowNotice(MSG_KIND_ERROR, tr("The maximum local recording channels has been exceeded."));
    if (bSequence)
        ShowNotice(MSG_KIND_INFO, tr("Local recording is not supported in sequence display."));
}

void LiveForm::slotCloseAllRec()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    const PlayWndMap* registry = LiveVideoChnPanel::GetPlayWndMap();
    for (auto it = registry->cbegin(); it != registry->cend(); ++it)
        for (N_HWND hWnd : it.value())
            ShowSvcFailure(svc->AvStopRecord(hWnd));
}

// ---- Sequences

void LiveForm::OnNext()
{
    if (oVideoPlay->IsSeqDisplaying()) {
        oVideoPlay->SeqNext();
    } else if (VideoPlay* pane = oVideoPlay->GetSelPane()) {
        if (VideoSeqDisplay* seq = pane->GetSeqDisplay())
            seq->Next();
    }
}

void LiveForm::OnPrev()
{
    if (oVideoPlay->IsSeqDisplaying()) {
        oVideoPlay->SeqPrev();
    } else if (VideoPlay* pane = oVideoPlay->GetSelPane()) {
        if (VideoSeqDisplay* seq = pane->GetSeqDisplay())
            seq->Prev();
    }
}

void LiveForm::OnPause()
{
    if (oVideoPlay->IsSeqDisplaying()) {
        oVideoPlay->ToggleSeqPause();
    } else if (VideoPlay* pane = oVideoPlay->GetSelPane()) {
        if (VideoSeqDisplay* seq = pane->GetSeqDisplay())
            seq->TogglePause();
    }
}

void LiveForm::OnResume()
{
    OnPause();
}

void LiveForm::updatePlayCtrl()
{
    VideoPlay* pane = oVideoPlay->GetSelPane();
    VideoSeqDisplay* seq = pane ? pane->GetSeqDisplay() : nullptr;
    // A sequence that ran keeps its resources after its stop: only one
    // that runs offers its buttons.
    const bool enabled = (seq && seq->GetId() > 0 && seq->GetResCount() > 0) || oVideoPlay->IsSeqDisplaying();
    const bool paused = (seq && seq->IsPaused()) || oVideoPlay->IsSeqPaused();
    oPlayCtrl->UpdateSeqButtons(enabled, paused);
}
