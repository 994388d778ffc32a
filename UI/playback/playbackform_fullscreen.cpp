// The playback page's full screen: the control bar over the video, the timeline folded away, Escape back.
#include "playbackform.h"
#include "playbackform_shared.h"
#include "shared/playbackplayctrl.h"
#include "playbacktimelineform.h"

#include "core/fullscreenwindow.h"
#include "core/screenplace.h"
#include "video/playctrllayout.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDesktopWidget>
#include <QtWidgets/QFrame>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>

namespace {

void Repolish(QWidget* w)
{
    w->style()->unpolish(w);
    w->style()->polish(w);
    w->update();
}

} // namespace

void PlayBackForm::on_pushButton_clicked()
{
    const bool show = m_pTimeline->isHidden();
    m_pTimeline->setVisible(show);
    m_pPushButton->setChecked(show);
}

void PlayBackForm::PlaceCtrlBar(bool bWithTimeline)
{
    const QRect screen = QApplication::desktop()->screenGeometry(this);
    int bottom = screen.bottom() + 1;
    if (m_pPushBtnFrame->isVisible())
        bottom -= m_pPushBtnFrame->height();
    if (bWithTimeline && m_pTimeline->isVisible())
        bottom -= m_pTimeline->height();
    m_pPlayCtrl->setGeometry(0, bottom - m_pPlayCtrl->height() - screen.top(), screen.width(), m_pPlayCtrl->height());
}

void PlayBackForm::OnFullScreen()
{
    if (!m_bFullScreen) {
        // The screen the page is on while it is still inside its window:
        // once a window of its own it stands nowhere until shown.
        m_rcFullScreen = ScreenPlace::ScreenRect(ScreenPlace::ScreenOf(this));
        m_pLiveFrm->setProperty("state", QStringLiteral("active"));
        m_pLine->hide();
        m_pPushBtnFrame->show();
        m_pBlankFrame->show();
        m_bFullScreen = true;
        AdjustPanels();
        m_pTimeline->hide();
        m_pPushButton->setChecked(false);
        PlaceCtrlBar(false);
        FullScreenWindow::Detach(this, [this] { EndFullScreen(); });
        QTimer::singleShot(100, this, &PlayBackForm::OnFullScreenTimeout);
    } else {
        m_pLiveFrm->setProperty("state", QStringLiteral("normal"));
        m_pLine->show();
        m_bFullScreen = false;
        FullScreenWindow::Return(this);
        emit sig_full_screen(m_ePageId, false);
        AdjustPanels();
        m_pBlankFrame->hide();
        m_pPushBtnFrame->hide();
    }
    Repolish(m_pLiveFrm);
    m_pPlayCtrl->SetFullScreenBtn(m_bFullScreen);
    m_pVideoPlay->SetFullScreenState(m_bFullScreen);
}

void PlayBackForm::EndFullScreen()
{
    if (m_bFullScreen)
        OnFullScreen();
}

void PlayBackForm::OnFullScreenTimeout()
{
    if (!m_bFullScreen)
        return;
    emit sig_full_screen(m_ePageId, true);
    FullScreenWindow::Show(this, m_rcFullScreen);
}

bool PlayBackForm::eventFilter(QObject* watched, QEvent* event)
{
    if (m_bFullScreen) {
        if (watched == m_pPlayCtrl && (event->type() == QEvent::Leave || event->type() == QEvent::WindowDeactivate)) {
            if (!m_pPlayCtrl->GetLayoutPicker()->isVisible())
                m_pPlayCtrl->hide();
        } else if (watched == m_pBlankFrame && event->type() == QEvent::Enter) {
            PlaceCtrlBar(true);
            m_pPlayCtrl->show();
        }
    }
    return PageForm::eventFilter(watched, event);
}

void PlayBackForm::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_bFullScreen)
        OnFullScreen();
    PageForm::keyReleaseEvent(event);
}
