#include "videoplayctrl.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace {
VideoPlayBtn* MakeBtn(QWidget* parent, QHBoxLayout* pLayout, const char* szName, const QString& strTip, bool bCheckable)
{
    auto* pBtn = new VideoPlayBtn(parent);
    pBtn->setObjectName(QLatin1String(szName));
    pBtn->setToolTip(strTip);
    pBtn->setCheckable(bCheckable);
    pBtn->setIconSize(QSize(20, 20));
    pLayout->addWidget(pBtn);
    return pBtn;
}
} // namespace

VideoPlayCtrl::VideoPlayCtrl(N_HWND hWnd, bool bLive, QWidget* parent)
    : QWidget(parent), hPlayWnd(hWnd), bLivePlaying(bLive)
{
    setObjectName(QStringLiteral("VideoPlayCtrl"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(22);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(5);
    pLayout->setContentsMargins(2, 0, 2, 0);
    btnPlay = MakeBtn(this, pLayout, "Resume1", tr("Play"), true);
    btnSnap = MakeBtn(this, pLayout, "Snapshot", tr("Snapshot"), false);
    btnRec = MakeBtn(this, pLayout, "RecordStart", tr("Start Local Recording"), true);
    btnFisheye = MakeBtn(this, pLayout, "FishEye", tr("Fisheye Control"), false);
    btnPtz = MakeBtn(this, pLayout, "Ptz", tr("PTZ Control"), false);
    btnZoom = MakeBtn(this, pLayout, "ZoomStart", tr("Enable Digital Zoom"), true);
    btnCut = MakeBtn(this, pLayout, "CutBegin", tr("Start Clipping"), true);
    btnSound = MakeBtn(this, pLayout, "Sound", QString(), true);
    btnIntercom = MakeBtn(this, pLayout, "Intercom", QString(), true);
    btnPlayBack = MakeBtn(this, pLayout, "InstantPlayback", tr("Start Instant Playback"), false);
    btnStop = MakeBtn(this, pLayout, "StopInstantPlayback", tr("Stop Instant Playback"), false);
    btnAlarmOut = MakeBtn(this, pLayout, "AlarmOut", tr("Alarm Output Control"), false);
    btnImageEnhance = MakeBtn(this, pLayout, "ImageEnhance", tr("Video Setting"), false);
    btnImageEnhance->hide();
    btnAccess = MakeBtn(this, pLayout, "Access", tr("Open Door"), true);
    FrmTrackPTZ = new QFrame(this);
    FrmTrackPTZ->setObjectName(QStringLiteral("FrmTrackPTZ"));
    auto* pTrackLayout = new QHBoxLayout(FrmTrackPTZ);
    pTrackLayout->setSpacing(0);
    pTrackLayout->setContentsMargins(1, 0, 1, 0);
    btnTrackPTZ = MakeBtn(FrmTrackPTZ, pTrackLayout, "TrackPTZ", tr("Tracking Mode"), true);
    pLayout->addWidget(FrmTrackPTZ);
    btnLinkBall = MakeBtn(this, pLayout, "btnLinkBall", QString(), false);
    btnSpeed = new CustomBtn(this);
    btnSpeed->setObjectName(QStringLiteral("PlaybackSpeed"));
    btnSpeed->setToolTip(tr("Speed"));
    btnSpeed->setText(QStringLiteral("1x"));
    btnSpeed->hide();
    pLayout->addWidget(btnSpeed);
    pLayout->addStretch(1);
    labCamInfo = new QLabel(this);
    labCamInfo->setObjectName(QStringLiteral("LabVideoPlayCtrl"));
    pLayout->addWidget(labCamInfo);
    pLayout->addSpacing(10);
    connect(btnSound, &QPushButton::clicked, this, &VideoPlayCtrl::set_sound);
    connect(btnIntercom, &QPushButton::clicked, this, &VideoPlayCtrl::set_intercom);
    ShowLinkType(0);
}

void VideoPlayCtrl::ShowPlaySpeed(bool bShow, int nSpeed)
{
    static const char* const kText[] = {"1/4x", "1/2x", "1x", "2x", "4x", "8x", "16x"};
    if (nSpeed >= 1 && nSpeed <= 7)
        btnSpeed->setText(QLatin1String(kText[nSpeed - 1]));
    btnSpeed->setVisible(bShow);
}

void VideoPlayCtrl::ShowPanel()
{
    bHiddenByLeave = false;
    show();
}

void VideoPlayCtrl::HidePanel()
{
    bHiddenByLeave = true;
    hide();
}

void VideoPlayCtrl::ShowLinkType(int nType)
{
    nLinkType = nType;
    switch (nType) {
    case 1: btnLinkBall->setToolTip(tr("Track")); break;
    case 2: btnLinkBall->setToolTip(tr("Link")); break;
    case 3: btnLinkBall->setToolTip(tr("Drag to Zoom")); break;
    default: btnLinkBall->setToolTip(tr("Auto-Track ")); break;
    }
    btnLinkBall->setProperty("state", nType);
}
