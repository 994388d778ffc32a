#include "wall/operate/wallctrlwindow.h"
#include "ChannelRights.h"

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/operate/wallaudiovolume.h"

#include "core/txt_rc.h"
#include "framework/pageparts.h"
#include "playback/playbacktimelineform.h"
#include "video/playctrllayout.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QVariant>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <list>

namespace {

const int kWallLiveType = WND_PLAY_TYPE_WALL_LIVE;
const int kWallInputType = WND_PLAY_TYPE_ENCODER_INPUT;
const int kWallPlaybackType = WND_PLAY_TYPE_PLAYBACK;
const int kWallSequenceType = WND_PLAY_TYPE_WALL_SEQUENCE;
const int kBarRecordType = 21;

} // namespace

const int WallCtrlWindow::kSpeedCodes[12] = {304, 303, 302, 104, 103, 1, 2, 3, 4, 202, 203, 204};

WallCtrlWindow::WallCtrlWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WallCtrlWindow"));
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    // The record bar shows only while a window plays back: a step of its
    // own while the page is made in steps, still first in the column.
    // The Tab stop before this window's: the nearest one made before it,
    // not one of the widgets that hold it.
    QWidget* before = previousInFocusChain();
    while (before && before != this
           && (before->isAncestorOf(this) || !(before->focusPolicy() & Qt::TabFocus) || before->focusProxy()))
        before = before->previousInFocusChain();
    if (before == this)
        before = nullptr;
    PageParts::Later([this, outer, before = QPointer<QWidget>(before)] {
        m_pTimeline = new PlayBackTimelineForm(this);
        m_pTimeline->setObjectName(QStringLiteral("oTimeline"));
        m_pTimeline->setFixedHeight(48);
        m_pTimeline->ShowPanel(false);
        m_pTimeline->ShowTitle(false);
        m_pTimeline->ShowSearchButton(true);
        m_pTimeline->SetCrossDay(false);
        m_pTimeline->hide();
        outer->insertWidget(0, m_pTimeline);
        // Tab reaches it first in the column as well.
        PageParts::TabAfter(before.data(), m_pTimeline);
        connect(m_pTimeline, &PlayBackTimelineForm::click_search, this, &WallCtrlWindow::play_back);
        connect(m_pTimeline, &PlayBackTimelineForm::playRecord, this, &WallCtrlWindow::play_record);
        connect(m_pTimeline, &PlayBackTimelineForm::get_play_time, this, &WallCtrlWindow::get_play_time);
    });
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("FrameCtrlWindow"));
    frame->setFrameShape(QFrame::NoFrame);
    outer->addWidget(frame);
    auto* rows = new QVBoxLayout(frame);
    rows->setObjectName(QStringLiteral("verticalLayout"));
    rows->setContentsMargins(0, 4, 0, 4);
    rows->setSpacing(4);
    auto* first = new QHBoxLayout;
    first->setObjectName(QStringLiteral("horizontalLayout"));
    first->setSpacing(7);
    first->setContentsMargins(0, 0, 20, 0);
    first->addSpacing(60);
    auto pic = [frame](const char* formName, const char* objectName, const QString& tip) {
        auto* b = new WallCtrlWinPicBtn(frame);
        b->setObjectName(QLatin1String(formName));
        b->setProperty("styleName", QLatin1String(objectName));
        b->setToolTip(tip);
        b->setFixedSize(24, 24);
        return b;
    };
    m_pBtn1 = pic("btn1", "btnScreen1", QString());
    m_pBtn4 = pic("btn4", "btnScreen4", QString());
    m_pBtn9 = pic("btn9", "btnScreen9", QString());
    m_pBtn16 = pic("btn16", "btnScreen16", QString());
    m_pBtnLayout = pic("btnLayout", "btnWallScreenLayout", tr("More Layout"));
    m_pBtnPlay = pic("btnPlay", "btnPlayPanel", tr("Start Decoding"));
    m_pBtnStop = pic("btnStop", "btnStopPanel", tr("Stop Decoding"));
    m_pBtnAudio = pic("btnAudio", "btnWallAudio", tr("Audio"));
    m_pBtnTop = pic("btnTop", "btnWallTop", tr("Top"));
    m_pBtnBottom = pic("btnBottom", "btnWallBottom", tr("Bottom"));
    m_pBtnLock = pic("btnLock", "btnWallLock", tr("Lock"));
    m_pBtnFull = pic("btnFull", "btnFullScreen", tr("Full Screen"));
    for (QWidget* w : {m_pBtn1, m_pBtn4, m_pBtn9, m_pBtn16, m_pBtnLayout})
        first->addWidget(w);
    first->addStretch();
    first->addWidget(m_pBtnPlay);
    first->addWidget(m_pBtnStop);
    first->addWidget(m_pBtnAudio);
    first->addSpacing(20);
    for (QWidget* w : {m_pBtnTop, m_pBtnBottom, m_pBtnLock, m_pBtnFull})
        first->addWidget(w);
    rows->addLayout(first);

    auto* second = new QHBoxLayout;
    second->setObjectName(QStringLiteral("horizontalLayout_4"));
    second->setContentsMargins(0, 0, 10, 0);
    second->setSpacing(12);
    second->addSpacing(60);
    auto text = [frame](const char* formName, const QString& label) {
        auto* b = new CustomBtn(frame);
        b->setObjectName(QLatin1String(formName));
        b->setText(label);
        b->setMinimumSize(75, 23);
        return b;
    };
    m_pBtnLive = text("btnLive", tr("Live View"));
    m_pBtnPlayback = text("btnPlayback", tr("Playback"));
    m_pBtnClose = text("btnClose", tr("Close Window"));
    second->addWidget(m_pBtnLive);
    second->addWidget(m_pBtnPlayback);
    second->addWidget(m_pBtnClose);
    second->addStretch();
    m_pSlider = new QSlider(Qt::Horizontal, frame);
    m_pSlider->setObjectName(QStringLiteral("PlaybackSpeed"));
    m_pSlider->setMaximumWidth(100);
    m_pSlider->setPageStep(1);
    m_pSlider->setRange(0, 11);
    m_pSpeedLabel = new QLabel(frame);
    m_pSpeedLabel->setObjectName(QStringLiteral("WallPlayBackSpeed"));
    m_pSpeedLabel->setMinimumWidth(30);
    m_pSpeedLabel->setTextFormat(Qt::PlainText);
    second->addWidget(m_pSlider);
    second->addWidget(m_pSpeedLabel);
    m_pBtnPatrolPause = pic("btn_PatrolPause", "BtnWallPause", QString());
    m_pBtnPatrolPrev = pic("btn_PatrolPrev", "liveBtnPrevious", QString());
    m_pBtnPatrolNext = pic("btn_PatrolNext", "liveBtnNext", QString());
    for (QWidget* w : {m_pBtnPatrolPause, m_pBtnPatrolPrev, m_pBtnPatrolNext})
        second->addWidget(w);
    rows->addLayout(second);
    // The rows stay together at the top when the toolbar gives the bar more height.
    rows->addStretch();

    m_pBtnFull->setCheckable(true);
    m_pBtnLock->setCheckable(true);
    m_pLayout = new PlayCtrlLayout(this, false);
    m_pLayout->hide();
    m_pVolume = new WallAudioVolume(this);
    m_pVolume->hide();

    QMetaObject::connectSlotsByName(this);
    // Style sheets address the buttons by these names.
    for (WallCtrlWinPicBtn* b : findChildren<WallCtrlWinPicBtn*>())
        b->setObjectName(b->property("styleName").toString());
    m_pBtnLive->setObjectName(QStringLiteral("WallCtrlWinBtn"));
    m_pBtnPlayback->setObjectName(QStringLiteral("WallCtrlWinBtn"));
    m_pBtnClose->setObjectName(QStringLiteral("WallCtrlWinBtn"));
    m_pBtnLive->setProperty("formName", QStringLiteral("btnLive"));
    m_pBtnPlayback->setProperty("formName", QStringLiteral("btnPlayback"));
    m_pBtnClose->setProperty("formName", QStringLiteral("btnClose"));

    connect(m_pLayout, &PlayCtrlLayout::OnClickLayout, this, [this](VIDEO_LAYOUT_E layout) {
        m_pLayout->hide();
        emit set_layout(layout);
    });
    connect(m_pBtnStop, &QPushButton::clicked, this, &WallCtrlWindow::stop_play);
    connect(m_pBtnTop, &QPushButton::clicked, this, &WallCtrlWindow::set_top);
    connect(m_pBtnBottom, &QPushButton::clicked, this, &WallCtrlWindow::set_bottom);
    connect(m_pBtnFull, &QPushButton::clicked, this, &WallCtrlWindow::maximize);
    connect(m_pBtnLive, &QPushButton::clicked, this, &WallCtrlWindow::live_view);
    connect(m_pBtnClose, &QPushButton::clicked, this, &WallCtrlWindow::close_wnd);
    connect(m_pBtnPlayback, &QPushButton::clicked, this, &WallCtrlWindow::play_back);
    connect(m_pSlider, &QSlider::valueChanged, this, &WallCtrlWindow::OnSpeedChanged);
    connect(m_pBtnPatrolPrev, &QPushButton::clicked, this, &WallCtrlWindow::patrol_prev);
    connect(m_pBtnPatrolNext, &QPushButton::clicked, this, &WallCtrlWindow::patrol_next);
    connect(m_pVolume, &WallAudioVolume::setSpeaker, this, &WallCtrlWindow::set_Sound);
    connect(m_pVolume, &WallAudioVolume::setsldSpeakerValue, this, &WallCtrlWindow::set_SoundVolume);
    m_pBtnAudio->installEventFilter(this);
    SetCurPane(nullptr);
}

WallCtrlWindow::~WallCtrlWindow() = default;

WallCtrlWinPicBtn* WallCtrlWindow::Button(const char* szName) const
{
    return findChild<WallCtrlWinPicBtn*>(QLatin1String(szName));
}

CustomBtn* WallCtrlWindow::TextButton(const char* szName) const
{
    for (CustomBtn* b : findChildren<CustomBtn*>())
        if (b->property("formName").toString() == QLatin1String(szName))
            return b;
    return nullptr;
}

void WallCtrlWindow::SetCurPane(WallPane* pPane)
{
    WallScreen* screen = pPane ? pPane->GetScreen() : nullptr;
    SetScreen(screen);
    ShowPaneState(screen, pPane);
}

void WallCtrlWindow::SetScreen(WallScreen* pScreen)
{
    if (!pScreen) {
        SetLayoutList({});
        for (QWidget* w : {static_cast<QWidget*>(m_pBtnBottom), static_cast<QWidget*>(m_pBtnTop), static_cast<QWidget*>(m_pBtnClose),
                           static_cast<QWidget*>(m_pBtnAudio)})
            w->setEnabled(false);
        m_pBtnLock->setChecked(false);
        m_pBtnLock->setEnabled(false);
        m_pBtnFull->setChecked(false);
        m_pBtnFull->setEnabled(false);
        UpdateLockTip();
        return;
    }
    std::list<tagVideoLayout> layouts;
    pScreen->GetLayoutItems(layouts);
    QList<VIDEO_LAYOUT_E> list;
    for (tagVideoLayout layout : layouts)
        list << static_cast<VIDEO_LAYOUT_E>(layout);
    SetLayoutList(list);
    m_pBtnBottom->setEnabled(true);
    m_pBtnTop->setEnabled(true);
    m_pBtnClose->setEnabled(true);
    bool locked = false, canLock = false;
    pScreen->GetLockState(locked, canLock);
    m_pBtnLock->setChecked(locked);
    m_pBtnLock->setEnabled(canLock);
    bool full = false, canFull = false;
    pScreen->GetFullScreenState(full, canFull);
    m_pBtnFull->setChecked(full);
    m_pBtnFull->setEnabled(canFull);
    UpdateLockTip();
}

void WallCtrlWindow::SetLayoutList(const QList<VIDEO_LAYOUT_E>& listLayout)
{
    m_pBtn1->setEnabled(listLayout.contains(VIDEO_LAYOUT_1));
    m_pBtn4->setEnabled(listLayout.contains(VIDEO_LAYOUT_4));
    m_pBtn9->setEnabled(listLayout.contains(VIDEO_LAYOUT_9));
    m_pBtn16->setEnabled(listLayout.contains(VIDEO_LAYOUT_16));
    m_pBtnLayout->setEnabled(!listLayout.isEmpty());
    m_pLayout->SetLayoutList(listLayout);
}

void WallCtrlWindow::ShowPaneState(WallScreen* pScreen, WallPane* pPane)
{
    m_nPlayType = pPane ? pPane->GetWndInfo().nPlayType : WND_PLAY_TYPE_NONE;
    m_bPatrol = pScreen && pScreen->RunsPatrol();
    // A sequence decides what its window shows: its audio stays as it was.
    if (!m_bPatrol) {
        m_oAudioOut = pPane ? pPane->GetWndInfo().oAudioOut : CAudioOutInfo();
        if (pPane)
            m_pBtnAudio->setEnabled(true);
    } else {
        m_pBtnAudio->setEnabled(false);
    }
    if (pScreen && pScreen->GetScene())
        bDecodeSupported = pScreen->GetScene()->GetCapability().bDecodeSupport;
    const int rights = pPane ? pPane->GetChnRight() : 0;
    m_pBtnLive->hide();
    m_pBtnPlay->setCheckable(false);
    m_pBtnPlay->setChecked(false);
    m_pBtnPlay->setToolTip(tr("Start Decoding"));
    if (m_pTimeline)
        m_pTimeline->hide();
    m_pSlider->hide();
    m_pSpeedLabel->hide();
    for (QWidget* w : {m_pBtnPatrolPause, m_pBtnPatrolPrev, m_pBtnPatrolNext})
        w->hide();
    if (pScreen && pScreen->RunsPatrol()) {
        m_nPlayType = kWallSequenceType;
        ShowPatrolState(pScreen);
        return;
    }
    // Live and idle panes offer their recordings, where the wall decodes.
    m_pBtnPlayback->setVisible(m_nSceneMode != 2 && m_nWallKind != VIDEO_WALL_CARD);
    m_pBtnPlayback->setEnabled((rights & CHN_RIGHT_PLAYBACK) && bDecodeSupported);
    if (pPane && m_nPlayType == kWallPlaybackType) {
        ShowPlaybackState(pPane);
        return;
    }
    if (pPane && (m_nPlayType == kWallLiveType || m_nPlayType == kWallInputType)) {
        // Decoding: it can only be stopped.
        m_pBtnPlay->setEnabled(false);
        m_pBtnStop->setEnabled(true);
        return;
    }
    m_nPlayType = WND_PLAY_TYPE_NONE;
    m_pBtnPlay->setEnabled(pPane && pPane->GetWndInfo().lChnId > 0 && (rights & CHN_RIGHT_LIVE));
    m_pBtnStop->setEnabled(false);
}

void WallCtrlWindow::ShowPlaybackState(WallPane* pPane)
{
    m_pBtnLive->show();
    m_pBtnLive->setEnabled(pPane->GetChnRight() & 0x1);
    m_pBtnPlayback->hide();
    m_pBtnStop->setEnabled(true);
    if (!pPane->HasVisiblePreview()) {
        // Nothing here plays the recording: no timeline, no speed.
        m_pBtnPlay->setEnabled(false);
        m_pBtnPlay->setChecked(false);
        UpdatePlayTip();
        return;
    }
    m_pBtnPlay->setEnabled(true);
    m_pBtnPlay->setCheckable(true);
    m_pBtnPlay->setChecked(!pPane->IsPaused());
    const int pos = std::find(std::begin(kSpeedCodes), std::end(kSpeedCodes), pPane->GetPlaySpeed()) - std::begin(kSpeedCodes);
    if (pos < 12)
        m_pSlider->setValue(pos);
    if (m_pSpeedLabel->text().isEmpty())
        OnSpeedChanged(m_pSlider->value());
    m_pSlider->show();
    m_pSpeedLabel->show();
    if (m_pTimeline) {
        QMap<RECORD_SRC_E, RECORD_LIST> records = pPane->GetRecordMap();
        m_pTimeline->SetRecordResult(pPane->GetWndInfo().lChnId, pPane->GetPlayDate(), records, kBarRecordType, -1);
        const int src = pPane->GetRecordSrc();
        m_pTimeline->SetPlaySrc(static_cast<RECORD_SRC_E>(src));
        if (src != 0 && src != 0xffff) {
            m_pTimeline->ShowSources({static_cast<RECORD_SRC_E>(src)});
            m_pTimeline->show();
        }
    }
    UpdatePlayTip();
}

void WallCtrlWindow::ShowPatrolState(WallScreen* pScreen)
{
    const bool card = m_nWallKind == VIDEO_WALL_CARD;
    const bool running = !pScreen->IsPatrolPaused();
    if (!card) {
        m_pBtnPlayback->show();
        m_pBtnPlayback->setEnabled(false);
        for (QWidget* w : {m_pBtnPatrolPause, m_pBtnPatrolPrev, m_pBtnPatrolNext})
            w->show();
        m_pBtnPatrolPause->setCheckable(true);
        m_pBtnPatrolPause->setChecked(running);
    } else {
        m_pBtnPlayback->hide();
    }
    m_pBtnPlay->setEnabled(true);
    m_pBtnPlay->setCheckable(true);
    if (card)
        m_pBtnPlay->setChecked(running);
    m_pBtnStop->setEnabled(true);
    UpdatePlayTip();
    UpdatePatrolTips();
}

void WallCtrlWindow::UpdatePatrolTips()
{
    m_pBtnPatrolPause->setToolTip(m_pBtnPatrolPause->isChecked() ? tr("Pause") : tr("Resume"));
    m_pBtnPatrolPrev->setToolTip(tr("Previous"));
    m_pBtnPatrolNext->setToolTip(tr("Next"));
}

void WallCtrlWindow::on_btn_PatrolPause_clicked()
{
    if (m_nPlayType == kWallSequenceType)
        emit patrol_pause(!m_pBtnPatrolPause->isChecked());
    UpdatePatrolTips();
}

void WallCtrlWindow::OnSpeedChanged(int nPos)
{
    if (nPos < 0 || nPos > 11)
        return;
    const int code = kSpeedCodes[nPos];
    m_pSpeedLabel->setText(TxtRc::GetSpeedText(code) + QLatin1Char('x'));
    emit speed_play(static_cast<PLAYBACK_SPEED_E>(code));
}

void WallCtrlWindow::SetPlayTime(N_TIME_T nTime)
{
    if (m_pTimeline)
        m_pTimeline->SetPlayTime(static_cast<int>(nTime));
}

void WallCtrlWindow::UpdatePlayTip()
{
    m_pBtnPlay->setToolTip(m_pBtnPlay->isChecked() ? tr("Pause") : tr("Play"));
}

void WallCtrlWindow::SetOptions(bool bFullScreen, bool bWndOperate, bool bAudioOut, int nSceneMode, int nWallKind)
{
    m_pBtnAudio->setVisible(bFullScreen && bAudioOut && nSceneMode != 2);
    for (QWidget* w : {static_cast<QWidget*>(m_pBtnBottom), static_cast<QWidget*>(m_pBtnTop), static_cast<QWidget*>(m_pBtnLock),
                       static_cast<QWidget*>(m_pBtnClose)})
        w->setVisible(bWndOperate);
    m_pBtnFull->setVisible(bFullScreen);
    m_nSceneMode = nSceneMode;
    m_nWallKind = nWallKind;
}

void WallCtrlWindow::on_btnPlay_clicked()
{
    if (m_nPlayType == WND_PLAY_TYPE_NONE)
        emit live_view();
    else if (m_nPlayType == kWallPlaybackType || m_nPlayType == kWallSequenceType)
        emit pause_play(!m_pBtnPlay->isChecked());
    if (m_nPlayType != WND_PLAY_TYPE_NONE)
        UpdatePlayTip();
}

void WallCtrlWindow::on_btnLock_clicked()
{
    emit set_lock();
    UpdateLockTip();
}

void WallCtrlWindow::UpdateLockTip()
{
    m_pBtnLock->setToolTip(m_pBtnLock->isChecked() ? tr("Unlock") : tr("Lock"));
}

void WallCtrlWindow::on_btnLayout_clicked()
{
    m_pLayout->ToggleAbove(m_pBtnLayout);
}

void WallCtrlWindow::SetAudioVisible(bool bVisible)
{
    m_pBtnAudio->setVisible(bVisible);
}

bool WallCtrlWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The pop-up offers the volume of a pane that outputs audio, centred
    // just above the button.
    if (watched == m_pBtnAudio && event->type() == QEvent::Enter && m_oAudioOut.lAudioOutChnId > 0 && !m_bPatrol) {
        m_pVolume->hide();
        if (m_pBtnAudio->isEnabled()) {
            const QPoint top = m_pBtnAudio->mapToGlobal(QPoint(m_pBtnAudio->width() / 2, 0));
            m_pVolume->move(top.x() - m_pVolume->width() / 2, top.y() - m_pVolume->height());
            m_pVolume->SetState(m_oAudioOut.nMute == 0, m_oAudioOut.nVolume);
            m_pVolume->show();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WallCtrlWindow::hideEvent(QHideEvent* event)
{
    m_pVolume->hide();
    m_pLayout->hide();
    QWidget::hideEvent(event);
}
