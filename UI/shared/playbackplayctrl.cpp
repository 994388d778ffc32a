#include "playbackplayctrl.h"

#include "core/svc.h"
#include "core/syslog.h"
#include "core/txt_rc.h"
#include "widgets/videoctrlpanelbtn.h"
#include "video/playctrllayout.h"
#include "widgets/sliderdisplay.h"

#include "beans/Av.h"
#include "beans/Device.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

const char* const kPlayctrlSource = "UI/playback_playctrl";

enum : int
{
    kPbTypeNormal = 0,
    kPbTypeTag = 100,
    kPbTypeLock = 200,
    kPbTypeSmart = 300,
    kPbTypeEvent = 1000,
    kPbTypeLocalRecord = 2000,
    kPbTypeLocalPicture = 2001,
    kPbTypeVca = 3000,
};

bool IsEventLikeType(int nType)
{
    return nType == kPbTypeTag || nType == kPbTypeLock || (nType >= 1000 && nType <= 1004) || nType == kPbTypeVca
           || (nType >= 3002 && nType <= 3010);
}

VideoCtrlPanelBtn* CtrlButton(const char* szName, const QString& strTip, QWidget* parent)
{
    auto* b = new VideoCtrlPanelBtn(parent);
    b->setObjectName(QLatin1String(szName));
    b->setToolTip(strTip);
    // Reached by Tab; a click leaves the keyboard with the windows.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

QLabel* Divider(QWidget* parent, bool bFixedHeight)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QStringLiteral("PlayCtrlDivider"));
    if (bFixedHeight)
        l->setFixedHeight(40);
    return l;
}

} // namespace

const int PlaybackPlayctrl::kNormalSpeeds[12] = {304, 303, 105, 104, 103, 1, 2, 3, 4, 5, 6, 204};
const int PlaybackPlayctrl::kLocalSpeeds[5] = {3, 4, 5, 6, 7};

PlaybackPlayctrl::PlaybackPlayctrl(QWidget* parent) : QWidget(parent)
{
    BuildLayout();
    btnSync->setCheckable(true);
    btnPlay->setCheckable(true);
    btnFullScreen->setCheckable(true);
    btnLock->hide();
    btnTag->hide();
    btnTagDetail->hide();
    sliderSensitivity->setRange(1, 8);
    sliderSensitivity->setValue(5);

    m_pLayout = new PlayCtrlLayout(this, false);
    m_pLayout->SetLayoutList({VIDEO_LAYOUT_1, VIDEO_LAYOUT_3, VIDEO_LAYOUT_4, VIDEO_LAYOUT_4_2, VIDEO_LAYOUT_5_2, VIDEO_LAYOUT_6,
                              VIDEO_LAYOUT_7, VIDEO_LAYOUT_8, VIDEO_LAYOUT_9, VIDEO_LAYOUT_10, VIDEO_LAYOUT_10_2,
                              VIDEO_LAYOUT_13, VIDEO_LAYOUT_16});
    m_pLayout->hide();

    SetPlaybackType(kPbTypeNormal);
    SwitchSync(false);
    m_pSpeedList = nullptr;
    m_nSpeedCount = 0;
    m_bKeepSpeed = false;
    btnSmartEdit->setCheckable(true);
    btnLock->setCheckable(true);
    SetFullScreenBtn(false);

    connect(btnPlay, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnPlayClicked);
    connect(btnSync, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnSyncClicked);
    connect(sliderSpeed, &QSlider::valueChanged, this, &PlaybackPlayctrl::OnSpeedChanged);
    connect(btnLayout, &QPushButton::clicked, this, &PlaybackPlayctrl::on_btnLayout_clicked);
    connect(btnDownload, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnDownLoad);
    connect(btnSmartEdit, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnSmartCusotm);
    connect(btnSmartAll, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnSmartAll);
    connect(btnSmartClear, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnSmartClear);
    connect(btnSmartSearch, &QPushButton::clicked, this, &PlaybackPlayctrl::OnSmartRecordSearch);
    connect(btnLock, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnLockRecord);
    ApplySmartTipRule();
}

PlaybackPlayctrl::~PlaybackPlayctrl()
{
    delete m_pLayout;
}

void PlaybackPlayctrl::BuildLayout()
{
    setObjectName(QStringLiteral("PlaybackPlayctrl"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("LivePlayCtrl"));
    frame->setFixedHeight(42);
    outer->addWidget(frame);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(1, 0, 1, 0);
    row->setSpacing(0);

    btnLayout = CtrlButton("btnSplitPanel", tr("Layout"), frame);
    btnCloseAll = CtrlButton("btnClosePanel", tr("Close All Windows"), frame);
    btnSnapAll = CtrlButton("btnSnapAll", tr("Snapshot All"), frame);
    dividerFirst = Divider(frame, true);
    btnLock = CtrlButton("btnLock", tr("Start Locking"), frame);
    btnTag = CtrlButton("btnTag", tr("Default Tag"), frame);
    btnTagDetail = CtrlButton("btnTagDetail", tr("Custom Tag"), frame);
    for (QWidget* w : {static_cast<QWidget*>(btnLayout), static_cast<QWidget*>(btnCloseAll), static_cast<QWidget*>(btnSnapAll),
                       static_cast<QWidget*>(dividerFirst), static_cast<QWidget*>(btnLock), static_cast<QWidget*>(btnTag),
                       static_cast<QWidget*>(btnTagDetail)})
        row->addWidget(w);

    smartFrame = new QFrame(frame);
    smartFrame->setObjectName(QStringLiteral("smart_frame"));
    auto* smart = new QHBoxLayout(smartFrame);
    smart->setContentsMargins(0, 0, 0, 0);
    smart->setSpacing(0);
    auto* areaRow = new QHBoxLayout();
    areaRow->setSpacing(2);
    btnSmartEdit = CtrlButton("SmartAreaEdit", tr("Motion Detection: Draw Area"), smartFrame);
    btnSmartAll = CtrlButton("SmartAreaAll", tr("Motion Detection: Full Screen"), smartFrame);
    btnSmartClear = CtrlButton("SmartAreaClear", tr("Clear All"), smartFrame);
    areaRow->addWidget(btnSmartEdit);
    areaRow->addWidget(btnSmartAll);
    areaRow->addWidget(btnSmartClear, 0, Qt::AlignVCenter);
    smart->addLayout(areaRow);
    auto* sensitive = new QLabel(tr("Sensitivity"), smartFrame);
    sensitive->setObjectName(QStringLiteral("label_sensitive"));
    // Its colour comes from the skin's style sheet, so that it reads on the light skin too.
    smart->addWidget(sensitive);
    auto* minus = new QPushButton(QStringLiteral("-"), smartFrame);
    minus->setObjectName(QStringLiteral("btnSpeedDe"));
    minus->setFixedSize(18, 18);
    smart->addWidget(minus);
    sliderSensitivity = new SliderDisplay(smartFrame, false);
    sliderSensitivity->setObjectName(QStringLiteral("PlaybackSpeed"));
    sliderSensitivity->setOrientation(Qt::Horizontal);
    sliderSensitivity->setFixedWidth(80);
    sliderSensitivity->setPageStep(1);
    smart->addWidget(sliderSensitivity);
    auto* plus = new QPushButton(QStringLiteral("+"), smartFrame);
    plus->setObjectName(QStringLiteral("btnSpeedIn"));
    plus->setFixedSize(18, 18);
    smart->addWidget(plus);
    // One step of sensitivity a click.
    connect(minus, &QPushButton::clicked, this, [this] { sliderSensitivity->setValue(sliderSensitivity->value() - 1); });
    connect(plus, &QPushButton::clicked, this, [this] { sliderSensitivity->setValue(sliderSensitivity->value() + 1); });
    smart->addWidget(Divider(smartFrame, false));
    btnSmartSearch = CtrlButton("SmartAreaSearch", tr("Search"), smartFrame);
    smart->addWidget(btnSmartSearch);
    row->addWidget(smartFrame);

    row->addStretch();
    btnSync = CtrlButton("btnSync", tr("Normal Playback"), frame);
    btnStepBack = CtrlButton("btnStepBack", tr("Rewind by Frame"), frame);
    row->addWidget(btnSync);
    row->addWidget(btnStepBack);
    dividers[0] = Divider(frame, true);
    row->addWidget(dividers[0]);
    btnPlay = CtrlButton("btnResume", tr("Play"), frame);
    btnPlay->setMaximumWidth(60);
    row->addWidget(btnPlay);
    dividers[1] = Divider(frame, true);
    row->addWidget(dividers[1]);
    btnStop = CtrlButton("btnStopPanel", tr("Stop"), frame);
    btnStepForward = CtrlButton("btnStepForward", tr("Forward by Frame"), frame);
    row->addWidget(btnStop);
    row->addWidget(btnStepForward);

    auto* speedBlock = new QHBoxLayout();
    speedBlock->setSpacing(5);
    speedBlock->setContentsMargins(5, 0, 0, 0);
    auto* speedColumn = new QVBoxLayout();
    speedColumn->setContentsMargins(0, 0, 0, 2);
    auto* spacerLabel = new QLabel(frame);
    spacerLabel->setObjectName(QStringLiteral("label"));
    spacerLabel->setFixedSize(105, 1);
    speedColumn->addWidget(spacerLabel);
    sliderSpeed = new SliderDisplay(frame, false);
    sliderSpeed->setObjectName(QStringLiteral("PlaybackSpeed"));
    sliderSpeed->setToolTip(tr("Speed"));
    sliderSpeed->setOrientation(Qt::Horizontal);
    sliderSpeed->setFixedWidth(105);
    sliderSpeed->setSingleStep(1);
    sliderSpeed->setPageStep(1);
    sliderSpeed->setTickPosition(QSlider::NoTicks);
    sliderSpeed->setMouseTracking(true);
    speedColumn->addWidget(sliderSpeed);
    speedBlock->addLayout(speedColumn);
    labelSpeed = new QLabel(QStringLiteral("1x"), frame);
    labelSpeed->setObjectName(QStringLiteral("label_speed"));
    labelSpeed->setFixedWidth(30);
    labelSpeed->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    speedBlock->addWidget(labelSpeed);
    row->addLayout(speedBlock);

    row->addStretch();
    btnDownload = CtrlButton("btnDownload", tr("Download"), frame);
    row->addWidget(btnDownload);
    dividers[2] = Divider(frame, true);
    row->addWidget(dividers[2]);
    btnFullScreen = CtrlButton("btnFullScreen", tr("Full Screen"), frame);
    row->addWidget(btnFullScreen);
}

void PlaybackPlayctrl::SelectSpeedList(const int* pList, int nCount)
{
    m_pSpeedList = pList;
    m_nSpeedCount = nCount;
    // The range first: a shorter list clamps the slider (and reports it) before 1x is chosen.
    sliderSpeed->setRange(0, nCount - 1);
    if (!m_bKeepSpeed)
        SetSpeed(PLAYBACK_SPEED_1);
    m_bKeepSpeed = false;
}

void PlaybackPlayctrl::SetPlaybackType(int nType)
{
    m_nType = nType;
    SelectSpeedList(kNormalSpeeds, 12);
    const bool normal = nType == kPbTypeNormal;
    const bool eventLike = IsEventLikeType(nType);
    const bool smart = nType == kPbTypeSmart;
    const bool local = nType == kPbTypeLocalRecord;
    const bool picture = nType == kPbTypeLocalPicture;
    if (!normal && !eventLike && !smart && !local && !picture) {
        SYS_LOG_AT(LOG_LEVEL_INVALID, kPlayctrlSource, __LINE__, QStringLiteral("Invalid playback type [%1]").arg(nType));
        for (QLabel* d : dividers)
            d->show();
        update();
        return;
    }
    btnLayout->setVisible(normal || local);
    btnCloseAll->setVisible(normal || local);
    btnSnapAll->setVisible(normal);
    if (!picture)
        dividerFirst->setVisible(normal || local);
    // Tags and locks are marked in normal playback.
    btnLock->setVisible(normal);
    btnTag->setVisible(normal);
    btnTagDetail->setVisible(normal);
    smartFrame->setVisible(smart);
    btnSync->setVisible(normal);
    btnStepBack->setVisible(normal || eventLike);
    btnStepForward->setVisible(normal || eventLike);
    btnPlay->setVisible(!picture);
    btnStop->setVisible(normal || eventLike || local);
    sliderSpeed->setVisible(normal || eventLike || local);
    labelSpeed->setVisible(normal || eventLike || local);
    btnDownload->setVisible(normal || eventLike);
    for (QLabel* d : dividers)
        d->setVisible(!picture);
    if (smart)
        ApplySmartAreaRule();
    if (local)
        SelectSpeedList(kLocalSpeeds, 5);
    update();
}

void PlaybackPlayctrl::UpdateCtrlStatus(bool bSync, int nSrc, bool bNoRecords, const CPlayStatusBean& status, bool bLocking)
{
    const bool playing = status.bPlaying != 0;
    const bool paused = status.bPaused != 0;
    const bool idle = !playing || paused;
    // A window that plays nothing has no channel to read.
    CChannelBean chn;
    if (CServiceManager* svc = Svc(); svc && status.lChnId > 0)
        ShowSvcFailure(svc->GetChnInfo(status.lChnId, chn));
    const bool stepAllowed = nSrc == RECORD_SRC_CENTER || nSrc == RECORD_SRC_BACKUP || (chn.nCapSet & PB_CHN_CAP_FRAME_STEP) != 0;

    switch (m_nType) {
    case kPbTypeNormal:
        btnLock->setEnabled(nSrc == RECORD_SRC_CENTER && playing);
        btnLock->setChecked(bLocking);
        ApplyLockRule();
        btnTag->setEnabled(nSrc == RECORD_SRC_CENTER && playing);
        btnTagDetail->setEnabled(nSrc == RECORD_SRC_CENTER && playing);
        ApplyPlayRule(idle);
        btnPlay->setEnabled(!idle || !bNoRecords || bSync);
        btnStop->setEnabled(playing || bSync);
        SetSpeed(status.nSpeed);
        sliderSpeed->setEnabled(playing || bSync);
        ApplySyncRule(bSync);
        btnStepBack->setEnabled(playing && stepAllowed && !bSync);
        btnStepForward->setEnabled(playing && stepAllowed && !bSync);
        break;
    case kPbTypeTag:
    case kPbTypeLock:
    case kPbTypeEvent:
    case kPbTypeLocalRecord:
    case kPbTypeVca:
        ApplyPlayRule(idle);
        btnPlay->setEnabled(playing);
        btnStop->setEnabled(playing);
        SetSpeed(status.nSpeed);
        sliderSpeed->setEnabled(playing);
        btnStepBack->setEnabled(playing && stepAllowed);
        btnStepForward->setEnabled(playing && stepAllowed);
        break;
    case kPbTypeSmart:
        ApplyPlayRule(paused);
        btnPlay->setEnabled(playing);
        btnSmartEdit->setEnabled(playing);
        ApplySmartAreaRule();
        btnSmartSearch->setEnabled(playing);
        sliderSensitivity->setEnabled(playing);
        break;
    default:
        SYS_LOG_AT(LOG_LEVEL_INVALID, kPlayctrlSource, __LINE__, QStringLiteral("Invalid playback type [%1]").arg(m_nType));
        break;
    }
}

void PlaybackPlayctrl::SetFullScreenBtn(bool bFull)
{
    btnFullScreen->setChecked(bFull);
    btnFullScreen->setToolTip(bFull ? tr("Exit Full Screen") : tr("Full Screen"));
}

void PlaybackPlayctrl::SetSmartEditChecked(bool bChecked)
{
    btnSmartEdit->setChecked(bChecked);
}

int PlaybackPlayctrl::GetSensitivity() const
{
    return sliderSensitivity->value();
}

int PlaybackPlayctrl::GetSelectedSpeed() const
{
    const int pos = sliderSpeed->value();
    return m_pSpeedList && pos >= 0 && pos < m_nSpeedCount ? m_pSpeedList[pos] : 0;
}

void PlaybackPlayctrl::SetSpeed(int nSpeed)
{
    if (!m_pSpeedList) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kPlayctrlSource, __LINE__, QStringLiteral("pSpeedList is null"));
        return;
    }
    for (int i = 0; i < m_nSpeedCount; ++i) {
        if (m_pSpeedList[i] == nSpeed) {
            sliderSpeed->setValue(i);
            return;
        }
    }
}

void PlaybackPlayctrl::OnSpeedChanged(int nPos)
{
    if (!m_pSpeedList) {
        SYS_LOG_AT(LOG_LEVEL_INVALID, kPlayctrlSource, __LINE__, QStringLiteral("Invalid param (pSpeedList: %1)").arg(0));
        return;
    }
    if (nPos < 0 || nPos >= m_nSpeedCount)
        return;
    labelSpeed->setText(TxtRc::GetSpeedText(m_pSpeedList[nPos]) + QLatin1Char('x'));
    emit changePlaySpeed(static_cast<PLAYBACK_SPEED_E>(m_pSpeedList[nPos]));
}

void PlaybackPlayctrl::SwitchSync(bool bSync)
{
    ApplySyncRule(bSync);
    emit sync_play(bSync);
    SelectSpeedList(kNormalSpeeds, 12);
}

void PlaybackPlayctrl::OnBtnPlayClicked()
{
    const bool c = btnPlay->isChecked();
    ApplyPlayRule(c);
    emit play_record(c);
}

void PlaybackPlayctrl::OnBtnSyncClicked()
{
    const bool c = btnSync->isChecked();
    if (c)
        m_bKeepSpeed = true;
    SwitchSync(!c);
}

void PlaybackPlayctrl::on_btnLayout_clicked()
{
    if (m_pLayout->isVisible()) {
        m_pLayout->hide();
        return;
    }
    const QPoint at = btnLayout->mapToGlobal(QPoint(0, 0));
    m_pLayout->MakeEntries();
    m_pLayout->move(at.x(), at.y() - m_pLayout->height() - 5);
    m_pLayout->show();
    m_pLayout->raise();
}

void PlaybackPlayctrl::OnBtnDownLoad()
{
    emit download_event();
}

void PlaybackPlayctrl::OnBtnSmartCusotm(bool bChecked)
{
    const bool state = bChecked ? btnSmartEdit->isChecked() : false;
    btnSmartEdit->setChecked(state);
    ApplySmartTipRule();
    emit smart_area(state);
}

void PlaybackPlayctrl::OnBtnSmartAll()
{
    emit clear_all_area(true);
}

void PlaybackPlayctrl::OnBtnSmartClear()
{
    emit clear_all_area(false);
}

void PlaybackPlayctrl::OnSmartRecordSearch()
{
    emit samrtrecord_search(true);
    btnSmartEdit->setChecked(false);
    ApplySmartTipRule();
    emit smart_area(false);
}

void PlaybackPlayctrl::OnBtnLockRecord(bool bChecked)
{
    ApplyLockRule();
    emit rec_lock(bChecked);
}

void PlaybackPlayctrl::OnSetBtnLockStatus(bool bChecked)
{
    btnLock->setChecked(bChecked);
    ApplyLockRule();
}

// The play button shows what a click does: checked while the window is busy.
void PlaybackPlayctrl::ApplyPlayRule(bool bFlag)
{
    btnPlay->setChecked(!bFlag);
    btnPlay->setToolTip(bFlag ? tr("Play") : tr("Pause"));
}

// Checked in normal mode; the tool tip names the current mode.
void PlaybackPlayctrl::ApplySyncRule(bool bSync)
{
    btnSync->setChecked(!bSync);
    btnSync->setToolTip(bSync ? tr("Synchronous Playback") : tr("Normal Playback"));
}

void PlaybackPlayctrl::ApplyLockRule()
{
    btnLock->setToolTip(btnLock->isChecked() ? tr("Stop Locking") : tr("Start Locking"));
}

void PlaybackPlayctrl::ApplySmartAreaRule()
{
    const bool on = btnSmartEdit->isChecked() && btnSmartEdit->isEnabled();
    btnSmartAll->setEnabled(on);
    btnSmartClear->setEnabled(on);
}

void PlaybackPlayctrl::ApplySmartTipRule()
{
    btnSmartEdit->setToolTip(btnSmartEdit->isChecked() ? tr("Motion Detection: Finish Drawing") : tr("Motion Detection: Draw Area"));
    ApplySmartAreaRule();
}
