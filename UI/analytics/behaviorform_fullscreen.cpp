// The behaviour page's full screen: the picture or the playback alone, the controls on hover, Escape back.
#include "analytics/behaviorform.h"
#include "analytics/behaviorform_shared.h"

#include "analytics/behavior_logic.h"
#include "analytics/behaviorexport.h"
#include "analytics/behaviorshowpicture.h"
#include "core/dialog_folders.h"
#include "core/fullscreenwindow.h"
#include "core/screenplace.h"
#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txterrcode.h"
#include "framework/commonpagewdt.h"
#include "framework/nofocusdelegate.h"
#include "framework/progressbardialog.h"
#include "framework/waitingdlg.h"
#include "shared/common_videoplay_wdt.h"
#include "widgets/cscopeselectwgt.h"
#include "widgets/cshowpicturewidget.h"
#include "widgets/custombtn.h"

#include "SvcConfigIds.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <cstring>

// Takes the whole page out of its tab as a full-screen window and hides all but the picture or the
// playback. m_bPicFullScreen and m_bBackFullScreen say which of the two is shown; the button
// handlers change their flag before anything else acts on it, because the layout is worked out
// from the flags. Escape and the callback given to FullScreenWindow::Detach end in those same
// handlers, so there is one way back. While the picture is full screen, hovering swaps m_pBlank
// for the controls.
bool BehaviorForm::eventFilter(QObject* watched, QEvent* event)
{
    if (m_bPicFullScreen) {
        // WindowDeactivate counts as leaving too, since switching to another window by keyboard
        // need not bring a Leave event, and the controls would stay over the picture.
        if (watched == m_pPicCtrl && (event->type() == QEvent::Leave || event->type() == QEvent::WindowDeactivate)) {
            m_pPicCtrl->hide();
            m_pBlank->show();
        } else if (watched == m_pBlank && event->type() == QEvent::Enter) {
            m_pPicCtrl->show();
            m_pBlank->hide();
        }
    }
    return PageForm::eventFilter(watched, event);
}

void BehaviorForm::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (m_bPicFullScreen)
            OnBtnPicFullScreenClicked();
        else if (m_bBackFullScreen)
            OnBtnBackFullScreenClicked();
    }
    PageForm::keyReleaseEvent(event);
}

// Works from the two flags alone, so it must run after they change.
void BehaviorForm::UpdateFullScreenLayout()
{
    const bool full = m_bPicFullScreen || m_bBackFullScreen;
    // The normal width limit would keep the panel narrow on a full screen; QWIDGETSIZE_MAX lifts
    // it.
    m_pRight->setMaximumWidth(full ? QWIDGETSIZE_MAX : kBehaviorRightWidth);
    for (QWidget* w : {static_cast<QWidget*>(m_pLeft), static_cast<QWidget*>(m_pDivider), static_cast<QWidget*>(m_pTimeRow),
                       static_cast<QWidget*>(m_pTypeRow), static_cast<QWidget*>(m_pResults)})
        w->setVisible(!full);
    if (m_bPicFullScreen) {
        m_pViewer->SetPrevNextButtons(true, true);
        m_pCaption->hide();
        m_pPlayback->hide();
        m_pPicCtrl->hide();
        m_pBlank->show();
        m_pViewer->show();
    } else if (m_bBackFullScreen) {
        m_pPlayback->show();
        m_pPlayback->SetFramesHidden(true);
        m_pCaption->hide();
        m_pPicCtrl->hide();
        m_pViewer->hide();
        m_pBlank->hide();
    } else {
        m_pViewer->SetPrevNextButtons(true, true);
        m_pCaption->show();
        m_pPlayback->show();
        m_pPicCtrl->show();
        m_pViewer->show();
        m_pPlayback->SetFramesHidden(false);
        m_pBlank->hide();
    }
}

// The checked state is set from the flag, because leaving by Escape does not click the button.
void BehaviorForm::UpdatePicFullScreenBtn()
{
    m_pBtnFull->setChecked(m_bPicFullScreen);
    m_pBtnFull->setToolTip(m_bPicFullScreen ? tr("Exit Full Screen") : tr("Full Screen"));
}

void BehaviorForm::SetPageFullScreen(bool bFull)
{
    if (bFull) {
        // The screen the page is on while it is still inside its window.
        const QRect screen = ScreenPlace::ScreenRect(ScreenPlace::ScreenOf(this));
        // Laid out before detaching, so the window first appears with only the wanted pane.
        UpdateFullScreenLayout();
        FullScreenWindow::Detach(this, [this] { EndFullScreen(); });
        emit sig_full_screen(TAB_PAGE_BEHAVIOR, true);
        FullScreenWindow::Show(this, screen);
    } else {
        // Coming back does less here: the callers still have to restore the control flags, redo
        // the layout and emit the signal.
        FullScreenWindow::Return(this);
    }
}

// Does nothing when neither flag is set, so a repeated call has no effect.
void BehaviorForm::EndFullScreen()
{
    if (m_bPicFullScreen)
        OnBtnPicFullScreenClicked();
    else if (m_bBackFullScreen)
        OnBtnBackFullScreenClicked();
}

void BehaviorForm::OnBtnPicFullScreenClicked()
{
    if (!m_bPicFullScreen) {
        m_picCtrlFlags = m_pPicCtrl->windowFlags();
        m_bPicFullScreen = true;
        SetPageFullScreen(true);
    } else {
        m_bPicFullScreen = false;
        SetPageFullScreen(false);
        // setWindowFlags hides the widget, so the layout has to follow it: its normal branch shows
        // the controls again.
        m_pPicCtrl->setWindowFlags(m_picCtrlFlags);
        UpdateFullScreenLayout();
        emit sig_full_screen(TAB_PAGE_BEHAVIOR, false);
    }
    UpdatePicFullScreenBtn();
}

void BehaviorForm::OnBtnBackFullScreenClicked()
{
    if (!m_bBackFullScreen) {
        m_bBackFullScreen = true;
        // Kept for the way back, where SetCtrlWindowFlags puts them in place before the normal
        // layout is applied.
        m_backCtrlFlags = m_pPlayback->GetCtrlWindowFlags();
        SetPageFullScreen(true);
    } else {
        m_bBackFullScreen = false;
        SetPageFullScreen(false);
        m_pPlayback->SetCtrlWindowFlags(m_backCtrlFlags);
        UpdateFullScreenLayout();
        emit sig_full_screen(TAB_PAGE_BEHAVIOR, false);
    }
    // Runs in both directions, once the flag has its new value and the page has moved.
    m_pPlayback->SetFullScreen(m_bBackFullScreen);
}
