/*
 * Builds the control panel of a video wall and routes its buttons to the current scene, screen or
 * pane. The selection comes in through SetCurScene and SetCurPane, which keep plain pointers and
 * load the window bar; the handlers then test the pointer they need before acting on it. Wall
 * info, capability and scene mode are copies taken from the scene, and UpdateButtons works out
 * from them, the page and the permission flags which buttons show. Handlers that change what the
 * bar displays end with RefreshBar.
 */
#include "wall/operate/wallctrlpanel.h"

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/led/wallctrlled.h"
#include "wall/operate/wallctrlwindow.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/syslog.h"
#include "core/txt_rc.h"
#include "widgets/videoctrlpanelbtn.h"
#include "video/playctrllayout.h"
#include "widgets/custombtn.h"

#include <QtCore/QVariant>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

const char* const kCtrlPanelLogSource = "UI/wall_ctrlpanel";

// "Open Window" offers these, in this order (2 windows and the first kind
// of 5 are not offered).
const VIDEO_LAYOUT_E kWallSplitLayouts[] = {VIDEO_LAYOUT_M_N, VIDEO_LAYOUT_1, VIDEO_LAYOUT_3, VIDEO_LAYOUT_4, VIDEO_LAYOUT_4_2,
                                            VIDEO_LAYOUT_5_2, VIDEO_LAYOUT_6, VIDEO_LAYOUT_7, VIDEO_LAYOUT_8, VIDEO_LAYOUT_9,
                                            VIDEO_LAYOUT_10, VIDEO_LAYOUT_10_2, VIDEO_LAYOUT_13, VIDEO_LAYOUT_16, VIDEO_LAYOUT_17,
                                            VIDEO_LAYOUT_25, VIDEO_LAYOUT_32, VIDEO_LAYOUT_36, VIDEO_LAYOUT_64};

} // namespace

// The order matters: widgets get their form names, slots are bound by those names, the names are
// swapped for the style sheets, and SetCurScene(nullptr) comes last because it touches nearly all
// of the widgets.
WallCtrlPanel::WallCtrlPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WallCtrlPanel"));
    setMaximumHeight(220);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    m_pActionRow = new QFrame(this);
    m_pActionRow->setObjectName(QStringLiteral("WallPlayCtrlPanel"));
    m_pActionRow->setFixedHeight(42);
    auto* row = new QHBoxLayout(m_pActionRow);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    // Each button carries two names: the form name, needed for binding slots, and the style name,
    // parked in a property until the binding is done. The save button starts as "btnSave" and ends
    // as "btnWallSavePanel".
    auto pic = [this](const char* formName, const char* styleName, const QString& tip) {
        auto* b = new VideoCtrlPanelBtn(m_pActionRow);
        b->setObjectName(QLatin1String(formName));
        b->setProperty("styleName", QLatin1String(styleName));
        b->setToolTip(tip);
        b->setFixedSize(40, 40);
        return b;
    };
    m_pBtnSave = pic("btnSave", "btnWallSavePanel", tr("Save Scene"));
    m_pDivider = new QLabel(m_pActionRow);
    m_pDivider->setObjectName(QStringLiteral("PlayCtrlDivider"));
    m_pDivider->setFixedHeight(40);
    m_pBtnAudioManager = pic("btnAudioManager", "btnAudioManager", tr("Audio Management"));
    m_pDivider2 = new QLabel(m_pActionRow);
    m_pDivider2->setObjectName(QStringLiteral("PlayCtrlDivider"));
    m_pDivider2->setFixedHeight(40);
    m_pBtnSplit = pic("btnSplit", "btnSplitPanel", tr("Open Window"));
    m_pBtnOpen = pic("btnOpen", "btnOpenWnd", tr("Open Window by Coordinates"));
    m_pBtnClose = pic("btnClose", "btnClosePanel", tr("Close All Windows"));
    m_pBtnSplitJoint = pic("btnSplitJoint", "btnSplitJointPanel", tr("Splice Screens"));
    m_pBtnEnable = pic("btnEnable", "btnEnalePanel", tr("Enable All LEDs"));
    m_pBtnDisable = pic("btnDisable", "btnDisablePanel", tr("Disable All LEDs"));
    m_pBtnLock = pic("btnLock", "btnLockPanel", tr("Lock All Windows"));
    m_pBtnUnlock = pic("btnUnlock", "btnUnlockPanel", tr("Unlock All Windows"));
    m_pBtnPlay = pic("btnPlay", "btnPlayPanel", tr("Start All Decoding"));
    m_pBtnStop = pic("btnStop", "btnStopPanel", tr("Stop All Decoding"));
    m_pBtnSortByPos = pic("btnSortByPos", "btnSortByPosition", tr("Renumber Windows"));
    m_pBtnOK = new CustomMainBtn(m_pActionRow);
    m_pBtnOK->setObjectName(QStringLiteral("btnOK"));
    m_pBtnOK->setText(tr("Ok"));
    m_pBtnOK->setToolTip(tr("Ok"));
    m_pBtnCancel = new CustomComBtn(m_pActionRow);
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_pBtnCancel->setText(tr("Cancel"));
    m_pBtnCancel->setToolTip(tr("Cancel"));
    row->addWidget(m_pBtnSave);
    row->addWidget(m_pDivider);
    row->addWidget(m_pBtnAudioManager);
    row->addWidget(m_pDivider2);
    for (QWidget* w : {m_pBtnSplit, m_pBtnOpen, m_pBtnClose, m_pBtnSplitJoint})
        row->addWidget(w);
    row->addStretch();
    for (QWidget* w : {m_pBtnEnable, m_pBtnDisable, m_pBtnLock, m_pBtnUnlock, m_pBtnPlay, m_pBtnStop, m_pBtnSortByPos})
        row->addWidget(w);
    row->addStretch();
    row->addWidget(m_pBtnOK);
    row->addSpacing(10);
    row->addWidget(m_pBtnCancel);
    row->addSpacing(20);
    outer->addWidget(m_pActionRow);

    m_pStack = new QStackedWidget(this);
    m_pStack->setObjectName(QStringLiteral("stackedWidget"));
    m_pWindow = new WallCtrlWindow(m_pStack);
    m_pWindow->setObjectName(QStringLiteral("oWindow"));
    m_pLedPage = new WallCtrlLed(m_pStack);
    m_pLedPage->setObjectName(QStringLiteral("oLED"));
    connect(m_pLedPage, &WallCtrlLed::sig_AddLed, this, &WallCtrlPanel::OnAddLed);
    connect(m_pLedPage, &WallCtrlLed::sig_EditLed, this, &WallCtrlPanel::OnEditlLed);
    connect(m_pLedPage, &WallCtrlLed::sig_DelLed, this, &WallCtrlPanel::OnDellLed);
    connect(m_pLedPage, &WallCtrlLed::sig_EnableLed, this, &WallCtrlPanel::OnEnablelLed);
    // The order fixes the page numbers used throughout: 0 is the window bar, 1 the LED page.
    // SetPage, the tab handlers and the scene's show type rely on it.
    m_pStack->addWidget(m_pWindow);
    m_pStack->addWidget(m_pLedPage);
    outer->addWidget(m_pStack);

    m_pTabRow = new QFrame(this);
    m_pTabRow->setObjectName(QStringLiteral("WallCtrlPanelFrame"));
    m_pTabRow->setMaximumHeight(28);
    auto* tabs = new QHBoxLayout(m_pTabRow);
    tabs->setObjectName(QStringLiteral("horizontalLayout_2"));
    tabs->setSpacing(0);
    tabs->setContentsMargins(0, 0, 0, 0);
    m_pBtnWindow = new CustomBtn(m_pTabRow);
    m_pBtnWindow->setObjectName(QStringLiteral("btnWindow"));
    m_pBtnWindow->setText(tr("Window"));
    m_pBtnLED = new CustomBtn(m_pTabRow);
    m_pBtnLED->setObjectName(QStringLiteral("btnLED"));
    m_pBtnLED->setText(tr("Virtual LED"));
    tabs->addStretch();
    for (CustomBtn* b : {m_pBtnWindow, m_pBtnLED}) {
        b->setFocusPolicy(Qt::StrongFocus);
        b->setCheckable(true);
        tabs->addWidget(b);
    }
    tabs->addStretch();
    outer->addWidget(m_pTabRow);
    m_pTabs = new QButtonGroup(this);
    // In an exclusive group a click on the checked tab leaves it checked but still emits clicked,
    // which is what lets the tab handlers fold the bar away.
    m_pTabs->setExclusive(true);
    m_pTabs->addButton(m_pBtnWindow);
    m_pTabs->addButton(m_pBtnLED);

    // Connects the on_<name>_clicked slots to the children bearing those names. After the renaming
    // below it would no longer find most of them. Split, Ok and Cancel have no such slot here and
    // are connected by hand further down.
    QMetaObject::connectSlotsByName(this);
    // Style sheets address the buttons by these names.
    for (VideoCtrlPanelBtn* b : m_pActionRow->findChildren<VideoCtrlPanelBtn*>())
        b->setObjectName(b->property("styleName").toString());
    m_pBtnCancel->setObjectName(QStringLiteral("BtnWallCancelBlack"));
    m_pBtnWindow->setObjectName(QStringLiteral("btnWindowPanel"));
    // Both tabs now share one object name, so a lookup by name cannot tell them apart; use the
    // member pointers.
    m_pBtnLED->setObjectName(QStringLiteral("btnWindowPanel"));
    m_pBtnOK->hide();
    m_pBtnCancel->hide();

    m_pLayout = new PlayCtrlLayout(this, false);
    m_pLayout->hide();
    QList<VIDEO_LAYOUT_E> layouts;
    for (VIDEO_LAYOUT_E layout : kWallSplitLayouts)
        layouts << layout;
    m_pLayout->SetLayoutList(layouts);

    connect(m_pWindow, &WallCtrlWindow::maximize, this, &WallCtrlPanel::OnMaximize);
    connect(m_pWindow, &WallCtrlWindow::close_wnd, this, &WallCtrlPanel::OnCloseWnd);
    connect(m_pWindow, &WallCtrlWindow::set_layout, this, &WallCtrlPanel::OnSetLayout);
    connect(m_pWindow, &WallCtrlWindow::set_bottom, this, &WallCtrlPanel::OnSetBottom);
    connect(m_pWindow, &WallCtrlWindow::set_top, this, &WallCtrlPanel::OnSetTop);
    connect(m_pWindow, &WallCtrlWindow::set_lock, this, &WallCtrlPanel::OnSetLock);
    connect(m_pWindow, &WallCtrlWindow::live_view, this, &WallCtrlPanel::OnLiveView);
    connect(m_pWindow, &WallCtrlWindow::stop_play, this, &WallCtrlPanel::OnStopPlay);
    connect(m_pWindow, &WallCtrlWindow::play_back, this, &WallCtrlPanel::OnPlayback);
    connect(m_pWindow, &WallCtrlWindow::pause_play, this, &WallCtrlPanel::OnPausePlay);
    connect(m_pWindow, &WallCtrlWindow::speed_play, this, &WallCtrlPanel::OnSpeedPlay);
    connect(m_pWindow, &WallCtrlWindow::play_record, this, &WallCtrlPanel::OnPlayRecord);
    connect(m_pWindow, &WallCtrlWindow::get_play_time, this, &WallCtrlPanel::OnGetPlayTime);
    // A window's sequence: paused, resumed and stepped on its binding.
    connect(m_pWindow, &WallCtrlWindow::patrol_pause, this, [this](bool bPause) {
        // The chain stops at the first null pointer, which has then been logged, and the bar is
        // redrawn only when the scene answers 0.
        if (NeedScreen(__LINE__) && NeedScene(__LINE__) && m_pCurScene->PatrolPause(m_pCurScreen, bPause) == 0)
            RefreshBar();
    });
    connect(m_pWindow, &WallCtrlWindow::patrol_prev, this, [this] {
        if (NeedScreen(__LINE__) && NeedScene(__LINE__))
            m_pCurScene->PatrolPrevious(m_pCurScreen);
    });
    connect(m_pWindow, &WallCtrlWindow::patrol_next, this, [this] {
        if (NeedScreen(__LINE__) && NeedScene(__LINE__))
            m_pCurScene->PatrolNext(m_pCurScreen);
    });
    connect(m_pWindow, &WallCtrlWindow::sig_Audio, this, &WallCtrlPanel::OnAudio);
    connect(m_pWindow, &WallCtrlWindow::set_Sound, this, &WallCtrlPanel::OnSetSound);
    connect(m_pWindow, &WallCtrlWindow::set_SoundVolume, this, &WallCtrlPanel::OnSetSoundVolume);
    connect(m_pBtnSplit, &QPushButton::clicked, this, &WallCtrlPanel::OnSplitScene);
    connect(m_pLayout, &PlayCtrlLayout::OnClickLayout, this, &WallCtrlPanel::OnSplitLayout);
    connect(m_pBtnOK, &QPushButton::clicked, this, &WallCtrlPanel::OnConfirm);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &WallCtrlPanel::OnCancel);
    // Starts without a scene: the panel is disabled, page 0 is chosen and the current pane is
    // cleared.
    SetCurScene(nullptr);
}

WallCtrlPanel::~WallCtrlPanel() = default;

// Expects the style name, since the constructor has replaced the form names: "btnOpenWnd" finds
// the button made as "btnOpen", while "btnOpen" gives null.
VideoCtrlPanelBtn* WallCtrlPanel::Button(const char* szName) const
{
    return m_pActionRow->findChild<VideoCtrlPanelBtn*>(QLatin1String(szName));
}

// Callers pass their own __LINE__, so the log entry points at the handler that lacked a scene and
// not at this check. NeedScreen and NeedPane work the same way.
bool WallCtrlPanel::NeedScene(int nLine) const
{
    if (m_pCurScene)
        return true;
    SYS_LOG_AT(LOG_LEVEL_FAILED, kCtrlPanelLogSource, nLine, QStringLiteral("pCurScene is null"));
    return false;
}

bool WallCtrlPanel::NeedScreen(int nLine) const
{
    if (m_pCurScreen)
        return true;
    SYS_LOG_AT(LOG_LEVEL_FAILED, kCtrlPanelLogSource, nLine, QStringLiteral("pCurScreen is null"));
    return false;
}

bool WallCtrlPanel::NeedPane(int nLine) const
{
    if (m_pCurPane)
        return true;
    SYS_LOG_AT(LOG_LEVEL_FAILED, kCtrlPanelLogSource, nLine, QStringLiteral("pCurPane is null"));
    return false;
}

// May be called again with the same scene to reload its data: connections are dropped or made only
// when the scene differs, so repeated calls do not double them.
void WallCtrlPanel::SetCurScene(WallScene* pScene)
{
    // Cuts everything the former scene sends to this panel, so its playback no longer reaches the
    // bar.
    if (m_pCurScene && m_pCurScene != pScene)
        disconnect(m_pCurScene, nullptr, this, nullptr);
    if (pScene && m_pCurScene != pScene) {
        // The current pane's playback moves the timeline and its end refreshes the bar.
        connect(pScene, &WallScene::refresh_play_time, this, &WallCtrlPanel::OnPanePlayTime);
        connect(pScene, &WallScene::finish_playback, this, &WallCtrlPanel::OnPanePlaybackFinished);
    }
    m_pCurScene = pScene;
    int page = 0;
    std::list<CVideoWallLEDBean> leds;
    // Without a scene the cached wall info, capability and mode keep their last values, and the
    // panel is disabled below.
    if (pScene) {
        m_oWallInfo = pScene->GetWallInfo();
        m_oCapability = pScene->GetCapability();
        m_nSceneMode = pScene->GetOperateMode();
        leds = pScene->GetSceneRecord().listLed;
        // Show type 1 selects the LED page; any other value falls back to the window page.
        page = pScene->GetShowType() == 1 ? 1 : 0;
    }
    setEnabled(pScene && m_oWallInfo.lWallId > 0);
    m_pBtnLED->setVisible(m_oCapability.nMaxLed > 0);
    // SetPage ends in UpdateButtons, which reads m_pCurScene and the cached values, so all of
    // these must be assigned by now.
    SetPage(page);
    // Without a scene the list is empty, which clears the LED page.
    m_pLedPage->SetLedList(leds);
    // The first option needs a VIDEO_WALL_JN wall and a nonzero mode, the second a nonzero mode
    // and layer support. The audio option is false without a scene, because the null test comes
    // before the call.
    m_pWindow->SetOptions(m_oWallInfo.nWallType == VIDEO_WALL_JN && m_nSceneMode != 0,
                          m_nSceneMode != 0 && m_oCapability.nLayerSupport != 0, pScene && pScene->IsAudioOutValid(), m_nSceneMode,
                          m_oWallInfo.nWallType);
    m_pWindow->bDecodeSupported = m_oCapability.bDecodeSupport;
    // With a scene given, the current pane is kept until SetCurPane is called.
    if (!pScene)
        SetCurPane(nullptr);
}

// The screen is taken from the pane, so the two are changed together, and a null pane clears both.
void WallCtrlPanel::SetCurPane(WallPane* pPane)
{
    m_pCurPane = pPane;
    m_pCurScreen = pPane ? pPane->GetScreen() : nullptr;
    m_pWindow->SetCurPane(pPane);
}

// Hands the bar the pane it already has, so that it reads the pane's state afresh after an action.
void WallCtrlPanel::RefreshBar()
{
    m_pWindow->SetCurPane(m_pCurPane);
}

// Changes the panel only. The scene's show type is not touched, so the tab handlers set it
// themselves, and a folded stack stays folded.
void WallCtrlPanel::SetPage(int nPage)
{
    m_nPage = nPage;
    m_pStack->setCurrentIndex(nPage);
    m_pActionRow->show();
    m_pBtnWindow->setEnabled(true);
    m_pBtnLED->setEnabled(true);
    if (nPage == 0)
        m_pBtnWindow->setChecked(true);
    else if (nPage == 1)
        m_pBtnLED->setChecked(true);
    UpdateButtons();
}

// Example: a VIDEO_WALL_DECODER wall with layer support, mode 1 and page 0 shows Split, Open,
// Lock, Unlock, Close, Play and Stop. Renumbering, audio and the two LED buttons stay hidden, and
// on page 1 Enable and Disable replace Play and Stop.
void WallCtrlPanel::UpdateButtons()
{
    const int mode = m_nSceneMode, kind = m_oWallInfo.nWallType;
    const bool layers = m_oCapability.nLayerSupport != 0;
    // Needs the user's bConfigure flag as well as the wall: mode 2 and decoding-card walls offer
    // no saving.
    m_pBtnSave->setVisible(bConfigure && mode != 2 && kind != VIDEO_WALL_CARD);
    m_pDivider->setVisible(mode != 2);
    for (QWidget* w : {m_pBtnSplit, m_pBtnOpen, m_pBtnLock, m_pBtnUnlock})
        w->setVisible(layers && m_nPage == 0 && mode != 0);
    m_pBtnClose->setVisible(layers && mode != 0);
    // Four conditions must hold: bSpliceOffered, an nOpenWndMode of 2, the window page and a
    // nonzero mode.
    m_pBtnSplitJoint->setVisible(bSpliceOffered && m_oCapability.nOpenWndMode == 2 && m_nPage == 0 && mode != 0);
    m_pBtnSortByPos->setVisible(kind != VIDEO_WALL_DECODER && m_nPage == 0 && mode != 0);
    // The scene is tested before it is asked, because this also runs from SetCurScene(nullptr).
    const bool audio = mode != 2 && m_pCurScene && m_pCurScene->IsAudioOutValid() && m_nPage == 0 && kind == VIDEO_WALL_JN;
    m_pBtnAudioManager->setVisible(audio);
    m_pDivider2->setVisible(audio);
    m_pBtnPlay->setVisible(m_nPage == 0);
    m_pBtnStop->setVisible(m_nPage == 0);
    m_pBtnEnable->setVisible(m_nPage == 1);
    m_pBtnDisable->setVisible(m_nPage == 1);
    // One button serves both pages, so its tip follows the page; on_btnClose_clicked chooses the
    // matching action.
    if (m_nPage == 0)
        m_pBtnClose->setToolTip(tr("Close All Windows"));
    else if (m_nPage == 1)
        m_pBtnClose->setToolTip(tr("Delete All LEDs"));
}

// Holds until the next SetCurScene, which sets the tab's visibility again from nMaxLed.
void WallCtrlPanel::HideLed()
{
    m_pBtnLED->hide();
    m_pLedPage->hide();
}

void WallCtrlPanel::HideWindowBar()
{
    m_pWindow->hide();
}

// False swaps the action buttons, the tabs and the bar for Ok and Cancel; OnConfirm and OnCancel
// bring them back. With true, all the buttons are shown first and UpdateButtons then hides those
// that do not apply, so that call has to come last.
void WallCtrlPanel::SetNormalMode(bool bNormal)
{
    for (QWidget* w : {m_pBtnSave, m_pBtnSplit, m_pBtnClose, m_pBtnLock, m_pBtnPlay, m_pBtnStop, m_pBtnOpen, m_pBtnUnlock,
                       m_pBtnSortByPos, m_pBtnSplitJoint, m_pBtnEnable, m_pBtnDisable})
        w->setVisible(bNormal);
    m_pBtnAudioManager->setVisible(bNormal);
    m_pTabRow->setVisible(bNormal);
    m_pStack->setVisible(bNormal);
    m_pBtnOK->setVisible(!bNormal);
    m_pBtnCancel->setVisible(!bNormal);
    // Back to normal: what the wall and the user may do decides again.
    if (bNormal)
        UpdateButtons();
}

void WallCtrlPanel::HideWindowAudio()
{
    m_pWindow->SetAudioVisible(false);
}

void WallCtrlPanel::on_btnAudioManager_clicked()
{
    if (!NeedScene(__LINE__))
        return;
    // The local holds on to the scene the call was made on. Setting it again re-reads its info,
    // capability and LED list, so a change in audio output shows in the buttons.
    WallScene* scene = m_pCurScene;
    scene->OnAudioManage();
    SetCurScene(scene);
}

void WallCtrlPanel::OnAudio()
{
    if (!NeedPane(__LINE__))
        return;
    m_pCurPane->OnAudio();
    RefreshBar();
}

void WallCtrlPanel::OnSetSound(bool bOn)
{
    // The bar is refreshed only when the pane answers 0; otherwise it is left as it stands.
    if (NeedPane(__LINE__) && m_pCurPane->OnSetSound(bOn) == 0)
        RefreshBar();
}

void WallCtrlPanel::OnSetSoundVolume(int nVolume)
{
    if (NeedPane(__LINE__))
        m_pCurPane->OnSetSoundVolume(nVolume);
}

void WallCtrlPanel::OnConfirm()
{
    SetNormalMode(true);
    // Sent before the check boxes are cleared, so a directly connected slot still finds the
    // windows the user ticked.
    emit play_WndsPatrol();
    emit hide_CheckBox();
    emit clear_CheckBox();
}

// The same way back as OnConfirm, but without play_WndsPatrol: the ticks are dropped and nothing
// is started.
void WallCtrlPanel::OnCancel()
{
    SetNormalMode(true);
    emit hide_CheckBox();
    emit clear_CheckBox();
}

void WallCtrlPanel::OnMaximize()
{
    if (!NeedScreen(__LINE__))
        return;
    if (!m_pCurScene) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kCtrlPanelLogSource, __LINE__, QStringLiteral("m_pCurScene is null"));
        return;
    }
    m_pCurScene->ToggleMaximize(m_pCurScreen);
    RefreshBar();
}

void WallCtrlPanel::OnCloseWnd()
{
    if (!NeedScreen(__LINE__))
        return;
    m_pCurScreen->OnClose();
}

void WallCtrlPanel::OnSetBottom()
{
    if (!NeedScreen(__LINE__))
        return;
    m_pCurScreen->ToBottom();
}

void WallCtrlPanel::OnSetTop()
{
    if (!NeedScreen(__LINE__))
        return;
    m_pCurScreen->ToTop();
}

void WallCtrlPanel::OnSetLock()
{
    if (!NeedScreen(__LINE__))
        return;
    m_pCurScreen->SetLocked();
    RefreshBar();
}

void WallCtrlPanel::OnLiveView()
{
    if (!NeedPane(__LINE__))
        return;
    m_pCurPane->ReplayLive();
    RefreshBar();
}

void WallCtrlPanel::OnStopPlay()
{
    if (!NeedPane(__LINE__))
        return;
    // A window running a sequence stops the sequence, not one pane.
    if (m_pCurScreen && m_pCurScreen->RunsPatrol()) {
        // Stopping a sequence may leave another pane selected, so the pane is fetched anew from
        // the screen; RefreshBar would hand the bar the old one.
        if (m_pCurScreen->OnStopPatrol() == 0)
            SetCurPane(m_pCurScreen->GetSelPane());
        // Leaves even when the stop was refused, so a failed sequence stop does not turn into
        // stopping a single pane.
        return;
    }
    if (m_pCurPane->OnStop() == 0)
        RefreshBar();
}

void WallCtrlPanel::OnPlayback()
{
    if (!NeedPane(__LINE__))
        return;
    m_pCurPane->OnSearchRecord();
    RefreshBar();
}

void WallCtrlPanel::OnPausePlay(bool bPause)
{
    if (!NeedPane(__LINE__))
        return;
    if (bPause)
        m_pCurPane->OnPause();
    else
        m_pCurPane->OnResume();
    // Only a window running a sequence has its bar redrawn here; for a single pane's playback the
    // bar is left alone.
    if (m_pCurScreen && m_pCurScreen->RunsPatrol())
        RefreshBar();
}

void WallCtrlPanel::OnSpeedPlay(PLAYBACK_SPEED_E eSpeed)
{
    if (!NeedPane(__LINE__))
        return;
    m_pCurPane->SetPlaySpeed(eSpeed);
}

void WallCtrlPanel::OnPlayRecord(N_TIME_T nTime, RECORD_SRC_E eSrc)
{
    if (!NeedPane(__LINE__))
        return;
    m_pCurPane->PlayRecordAt(nTime, eSrc);
}

// Returns without a log entry when there is no pane, unlike the handlers around it. The result of
// GetPlayTime is not used here; times reach the bar through OnPanePlayTime.
void WallCtrlPanel::OnGetPlayTime()
{
    if (m_pCurPane)
        m_pCurPane->GetPlayTime();
}

void WallCtrlPanel::OnPanePlayTime(N_TIME_T nTime, WallPane* pPane)
{
    // The signal comes from the scene and names its pane, so times from panes other than the
    // current one must be dropped, or they would move the wrong timeline.
    if (pPane && pPane == m_pCurPane)
        m_pWindow->SetPlayTime(nTime);
}

void WallCtrlPanel::OnPanePlaybackFinished(WallPane* pPane)
{
    if (pPane && pPane == m_pCurPane)
        RefreshBar();
}

void WallCtrlPanel::OnSetLayout(VIDEO_LAYOUT_E enLayout)
{
    if (!NeedScreen(__LINE__))
        return;
    if (!NeedScene(__LINE__))
        return;
    // The scene is asked first, and the screen takes the new layout only if it agrees. A refusal
    // leaves both the screen and the bar unchanged.
    if (m_pCurScene->OnSetLayout(m_pCurScreen, enLayout)) {
        m_pCurScreen->ChangeLayout(enLayout);
        RefreshBar();
    }
}

void WallCtrlPanel::OnSplitScene()
{
    m_pLayout->ToggleAbove(m_pBtnSplit);
}

void WallCtrlPanel::OnSplitLayout(VIDEO_LAYOUT_E enLayout)
{
    // The layout list closes whether or not the wall passes the check.
    m_pLayout->hide();
    // A true answer also vouches for the scene pointer, since CheckWallBound starts with
    // NeedScene.
    if (CheckWallBound())
        m_pCurScene->OnSplitScene(enLayout);
}

bool WallCtrlPanel::CheckWallBound()
{
    if (!NeedScene(__LINE__))
        return false;
    // Read afresh, so the test sees the present bindings and not those of the last SetCurScene.
    // The cached copies are replaced on the way, but the buttons are not updated.
    m_oWallInfo = m_pCurScene->GetWallInfo();
    m_oCapability = m_pCurScene->GetCapability();
    m_nSceneMode = m_pCurScene->GetOperateMode();
    int bound = 0;
    // An entry in the map is not enough: it counts only when its output id is above 0.
    for (const auto& bind : m_oWallInfo.mapBind)
        bound += bind.second.lOutputId > 0 ? 1 : 0;
    // A wall of 3 columns and 2 rows needs 6 bound outputs. With 5 the notice appears and no
    // window is opened, even over the bound area.
    if (bound >= m_oWallInfo.nColumns * m_oWallInfo.nRows)
        return true;
    ShowNotice(MSG_KIND_ERROR, tr("Window opening is not allowed on areas that are not bound to any decoding channel."));
    return false;
}

void WallCtrlPanel::on_btnPlay_clicked()
{
    if (NeedScene(__LINE__))
        m_pCurScene->PlaySelected();
}

void WallCtrlPanel::on_btnStop_clicked()
{
    if (NeedScene(__LINE__))
        m_pCurScene->StopSelected();
}

void WallCtrlPanel::on_btnLock_clicked()
{
    if (NeedScene(__LINE__))
        m_pCurScene->LockAllWindows();
}

void WallCtrlPanel::on_btnUnlock_clicked()
{
    if (NeedScene(__LINE__))
        m_pCurScene->UnlockAllWindows();
}

void WallCtrlPanel::on_btnOpen_clicked()
{
    if (NeedScene(__LINE__))
        m_pCurScene->OpenWindowByInfo();
}

void WallCtrlPanel::on_btnClose_clicked()
{
    if (!NeedScene(__LINE__))
        return;
    // Asks the scene's show type, not m_nPage, so what is deleted follows what the scene is
    // showing: LEDs for 1, windows otherwise.
    if (m_pCurScene->GetShowType() == 1)
        m_pCurScene->DeleteLed();
    else
        m_pCurScene->DeleteWindows();
}

void WallCtrlPanel::on_btnEnable_clicked()
{
    if (NeedScene(__LINE__))
        m_pCurScene->SetAllLedEnable(true);
}

void WallCtrlPanel::on_btnDisable_clicked()
{
    if (NeedScene(__LINE__))
        m_pCurScene->SetAllLedEnable(false);
}

void WallCtrlPanel::OnAddLed()
{
    if (!NeedScene(__LINE__))
        return;
    // Equal corners give a QRect of 1 by 1 at the origin, not a null one, so isNull() is false for
    // it.
    QRect none(QPoint(0, 0), QPoint(0, 0));
    m_pCurScene->OnAddLed(none);
}

void WallCtrlPanel::OnEditlLed(COMMON_ID lLedId)
{
    if (NeedScene(__LINE__))
        m_pCurScene->OnEditlLed(lLedId);
}

void WallCtrlPanel::OnDellLed(COMMON_ID lLedId)
{
    if (NeedScene(__LINE__))
        m_pCurScene->OnDellLed(lLedId);
}

void WallCtrlPanel::OnEnablelLed(COMMON_ID lLedId, bool bEnable)
{
    if (NeedScene(__LINE__))
        m_pCurScene->OnEnablelLed(lLedId, bEnable);
}

void WallCtrlPanel::on_btnWindow_clicked()
{
    if (!NeedScene(__LINE__))
        return;
    m_pBtnClose->setToolTip(tr("Close All Windows"));
    // The current tab again folds the bar away; once more unfolds it.
    m_pStack->setVisible(!(m_pStack->currentIndex() == 0 && m_pStack->isVisible()));
    // Must follow the fold test, because it moves the stack to index 0. Run earlier, coming from
    // the LED page would look like a second click on this tab and fold the bar.
    SetPage(0);
    // Keeps the scene in step with the page; on_btnClose_clicked depends on this value.
    m_pCurScene->SetShowType(0);
}

void WallCtrlPanel::on_btnLED_clicked()
{
    if (!NeedScene(__LINE__))
        return;
    m_pBtnClose->setToolTip(tr("Delete All LEDs"));
    // Mirrors the window tab. From a visible page 0 the test fails and the stack stays open; a
    // second click finds index 1 visible and folds it; a third finds it hidden and opens it again.
    m_pStack->setVisible(!(m_pStack->currentIndex() == 1 && m_pStack->isVisible()));
    SetPage(1);
    m_pCurScene->SetShowType(1);
}

void WallCtrlPanel::hideEvent(QHideEvent* event)
{
    // The layout list is shown and hidden on its own, so it is closed here to keep it from
    // outliving the panel on screen.
    m_pLayout->hide();
    QWidget::hideEvent(event);
}
