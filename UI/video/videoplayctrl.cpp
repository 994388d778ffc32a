/*
 * Runs the toolbar of one video window: it lays out the buttons, opens the pop-ups and keeps the
 * stream label current. A timer started on show and stopped on hide polls the bit rate and
 * resolution for the window handle and passes them to the label. Clicks on speed and linkage place
 * a pop-up above their button, while the volume pop-ups open when the mouse enters a checked sound
 * or intercom button. User choices leave as signals; the toolbar does not carry them out itself.
 * The pop-ups are created on first use, so their pointers may be null wherever they are hidden or
 * updated.
 */
#include "videoplayctrl.h"

#include "videocamerainfo.h"
#include "videospeed.h"
#include "videovolume.h"

#include "core/svc.h"
#include "core/txt_rc.h"
#include "video/patrollist.h"
#include "video/videolinkball.h"
#include "widgets/elidedlabel.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>

namespace {
// Refresh period of the stream label in milliseconds, that is five times a second.
const int kCamInfoMs = 200;

// The object name given here is the one connectSlotsByName looks for, not the final one. With
// bFixed the button stays at its size hint; otherwise it keeps the size policy it was created
// with.
VideoPlayBtn* MakeBtn(QWidget* parent, QHBoxLayout* pLayout, const char* szForm, bool bFixed)
{
    auto* pBtn = new VideoPlayBtn(parent);
    pBtn->setObjectName(QLatin1String(szForm));
    pBtn->setIconSize(QSize(20, 20));
    if (bFixed)
        pBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pLayout->addWidget(pBtn);
    return pBtn;
}

// An empty tip leaves the tool tip alone. The linkage button relies on this, as ShowLinkType sets
// its tip according to the type.
void Name(QWidget* pWidget, const char* szName, const QString& strTip = QString())
{
    pWidget->setObjectName(QLatin1String(szName));
    if (!strTip.isEmpty())
        pWidget->setToolTip(strTip);
}
} // namespace

VideoPlayCtrl::VideoPlayCtrl(N_HWND hWnd, bool bLive, QWidget* parent)
    : QWidget(parent), hPlayWnd(hWnd), bLivePlaying(bLive)
{
    setObjectName(QStringLiteral("VideoPlayCtrl"));
    // Without this attribute a QWidget subclass does not paint the background that a style sheet
    // gives it.
    setAttribute(Qt::WA_StyledBackground);
    resize(741, 22);
    setMinimumHeight(22);
    setMaximumHeight(22);
    auto* horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setSpacing(5);
    horizontalLayout->setContentsMargins(2, 0, 2, 0);
    btnPlay = MakeBtn(this, horizontalLayout, "btnPlay", false);
    btnSnap = MakeBtn(this, horizontalLayout, "btnSnap", true);
    btnRec = MakeBtn(this, horizontalLayout, "btnRec", true);
    btnFisheye = MakeBtn(this, horizontalLayout, "btnFisheye", false);
    btnPtz = MakeBtn(this, horizontalLayout, "btnPtz", true);
    btnZoom = MakeBtn(this, horizontalLayout, "btnZoom", true);
    btnCut = MakeBtn(this, horizontalLayout, "btnCut", false);
    btnSound = MakeBtn(this, horizontalLayout, "btnSound", true);
    btnIntercom = MakeBtn(this, horizontalLayout, "btnIntercom", true);
    btnPlayBack = MakeBtn(this, horizontalLayout, "btnPlayBack", false);
    btnStop = MakeBtn(this, horizontalLayout, "btnStop", false);
    btnAlarmOut = MakeBtn(this, horizontalLayout, "btnAlarmOut", true);
    btnImageEnhance = MakeBtn(this, horizontalLayout, "btnImageEnhance", false);
    btnImageEnhance->setAcceptDrops(true);
    btnAccess = MakeBtn(this, horizontalLayout, "btnAccess", false);
    btnAccess->setAcceptDrops(true);
    FrmTrackPTZ = new QFrame(this);
    FrmTrackPTZ->setObjectName(QStringLiteral("FrmTrackPTZ"));
    auto* horizontalLayout_2 = new QHBoxLayout(FrmTrackPTZ);
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(1, 0, 1, 0);
    btnTrackPTZ = MakeBtn(FrmTrackPTZ, horizontalLayout_2, "btnTrackPTZ", false);
    btnTrackPTZ->setAcceptDrops(true);
    horizontalLayout->addWidget(FrmTrackPTZ);
    btnLinkBall = MakeBtn(this, horizontalLayout, "btnLinkBall", false);
    btnLinkBall->setAcceptDrops(true);
    btnSpeed = new CustomBtn(this);
    btnSpeed->setObjectName(QStringLiteral("btnSpeed"));
    btnSpeed->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    QFont oFont = btnSpeed->font();
    oFont.setPointSize(9);
    btnSpeed->setFont(oFont);
    btnSpeed->setText(QStringLiteral("1x"));
    btnSpeed->setIconSize(QSize(20, 20));
    horizontalLayout->addWidget(btnSpeed);
    // No width of its own to ask for: the stream label, which may shrink now,
    // must not give up its text to an empty gap.
    horizontalLayout->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Elided in narrow panes (64 of them at once) rather than cut off.
    labCamInfo = new ElidedLabel(this);
    labCamInfo->setObjectName(QStringLiteral("labCamInfo"));
    horizontalLayout->addWidget(labCamInfo);
    horizontalLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    // Binds on_btnSpeed_clicked and on_btnLinkBall_clicked. The sound and intercom slots do not
    // follow the naming pattern and are connected explicitly further down.
    QMetaObject::connectSlotsByName(this);

    // Names for the style sheets, once the by-name slots are bound.
    Name(btnPlay, "Resume1", tr("Play"));
    Name(btnSnap, "Snapshot", tr("Snapshot"));
    Name(btnRec, "RecordStart", tr("Start Local Recording"));
    Name(btnFisheye, "FishEye", tr("Fisheye Control"));
    Name(btnPtz, "Ptz", tr("PTZ Control"));
    Name(btnZoom, "ZoomStart", tr("Enable Digital Zoom"));
    Name(btnCut, "CutBegin", tr("Start Clipping"));
    Name(btnSound, "Sound");
    Name(btnIntercom, "Intercom");
    Name(btnPlayBack, "InstantPlayback", tr("Start Instant Playback"));
    Name(btnStop, "StopInstantPlayback", tr("Stop Instant Playback"));
    Name(btnAlarmOut, "AlarmOut", tr("Alarm Output Control"));
    Name(btnImageEnhance, "ImageEnhance", tr("Video Setting"));
    Name(btnAccess, "Access", tr("Open Door"));
    Name(btnTrackPTZ, "TrackPTZ", tr("Tracking Mode"));
    Name(btnLinkBall, "btnLinkBall");
    Name(btnSpeed, "PlaybackSpeed", tr("Speed"));
    Name(labCamInfo, "LabVideoPlayCtrl");
    // The checked state is needed for clicked(bool) to carry on or off, and for eventFilter to
    // tell whether a volume pop-up may open.
    for (QPushButton* pBtn : {static_cast<QPushButton*>(btnSound), static_cast<QPushButton*>(btnIntercom),
                              static_cast<QPushButton*>(btnCut), static_cast<QPushButton*>(btnPlay),
                              static_cast<QPushButton*>(btnRec), static_cast<QPushButton*>(btnZoom),
                              static_cast<QPushButton*>(btnTrackPTZ), static_cast<QPushButton*>(btnAccess)})
        pBtn->setCheckable(true);
    btnImageEnhance->hide();
    btnSpeed->hide();

    // Only created here; showEvent and ShowPanel start it.
    pCamInfoTimer = new QTimer(this);
    connect(pCamInfoTimer, &QTimer::timeout, this, &VideoPlayCtrl::OnUpdateCamInfo);
    connect(btnSound, &QPushButton::clicked, this, &VideoPlayCtrl::OnSoundClicked);
    connect(btnIntercom, &QPushButton::clicked, this, &VideoPlayCtrl::OnIntercomClicked);
    // The filter lets the toolbar see the mouse enter these two buttons, which is what opens their
    // volume pop-ups.
    btnSound->installEventFilter(this);
    btnIntercom->installEventFilter(this);
    // Gives the button its first picture and tip. No signal is sent, so nobody takes this for a
    // choice by the user.
    ShowLinkType(0);
}

// The pop-up is a child of the toolbar and is returned hidden the first time; ShowVolume fills in
// its state, places it and shows it.
VideoVolume* VideoPlayCtrl::GetSpeakerVolume()
{
    if (!pSpeakerVolume) {
        pSpeakerVolume = new VideoVolume(true, false, this);
        pSpeakerVolume->hide();
    }
    return pSpeakerVolume;
}

VideoVolume* VideoPlayCtrl::GetIntercomVolume()
{
    if (!pIntercomVolume) {
        pIntercomVolume = new VideoVolume(true, true, this);
        pIntercomVolume->hide();
    }
    return pIntercomVolume;
}

VideoSpeed* VideoPlayCtrl::GetSpeedPopup()
{
    if (!pSpeedPopup) {
        pSpeedPopup = new VideoSpeed(this);
        pSpeedPopup->hide();
        // A speed reported before the pop-up existed is applied now. The signal is connected only
        // afterwards, so nothing emitted during this first selection is passed on as a new speed.
        if (nSpeedIndex >= 0)
            pSpeedPopup->SetIndex(nSpeedIndex);
        connect(pSpeedPopup, &VideoSpeed::setPlaySpeed, this, &VideoPlayCtrl::setPlaySpeed);
    }
    return pSpeedPopup;
}

VideoLinkBall* VideoPlayCtrl::GetLinkBallPopup()
{
    if (!pLinkBallPopup) {
        pLinkBallPopup = new VideoLinkBall(this);
        pLinkBallPopup->hide();
        connect(pLinkBallPopup, &VideoLinkBall::sig_SelLinkType, this, &VideoPlayCtrl::OnSelLinkType);
    }
    return pLinkBallPopup;
}

// Either pointer is null until its button has first been hovered over while checked, or its getter
// has been called from elsewhere.
void VideoPlayCtrl::HideVolumes()
{
    for (VideoVolume* pPopup : {pSpeakerVolume, pIntercomVolume})
        if (pPopup)
            pPopup->hide();
}

// Deleting a child takes it off its parent's list, so QWidget does not delete these a second time.
// The linkage pop-up is also a child and goes with the toolbar's remaining children.
VideoPlayCtrl::~VideoPlayCtrl()
{
    delete pCamInfoTimer;
    delete pSpeakerVolume;
    delete pIntercomVolume;
    delete pSpeedPopup;
}

void VideoPlayCtrl::SetSpeedVisible(bool bShow) { btnSpeed->setVisible(bShow); }

// A speed that VideoSpeed has no index for is ignored: button text, remembered index and pop-up
// all keep their former values, so the three stay in step.
void VideoPlayCtrl::ShowPlaySpeed(int nSpeed)
{
    const int nIndex = VideoSpeed::IndexOfSpeed(nSpeed);
    if (nIndex < 0)
        return;
    btnSpeed->setText(TxtRc::GetSpeedText(nSpeed) + QLatin1Char('x'));
    nSpeedIndex = nIndex;
    if (pSpeedPopup)
        pSpeedPopup->SetIndex(nIndex);
}

// Brings the label up to date at once, restarts the polling and raises the toolbar above its
// siblings. It does not call show(); that is left to the caller.
void VideoPlayCtrl::ShowPanel()
{
    OnUpdateCamInfo();
    pCamInfoTimer->start(kCamInfoMs);
    raise();
    bHiddenByLeave = false;
}

// The timer and pop-ups are dealt with here as well as in hideEvent, because hide() on a toolbar
// that is already hidden sends no event. Only this method sets bHiddenByLeave; a toolbar hidden in
// another way keeps the flag as it was.
void VideoPlayCtrl::HidePanel()
{
    pCamInfoTimer->stop();
    HideVolumes();
    if (pSpeedPopup)
        pSpeedPopup->hide();
    hide();
    bHiddenByLeave = true;
}

// Changes the display only and emits nothing, so it can also be used to show a type set elsewhere.
// A value other than 1, 2 or 3 gets the picture for automatic tracking, yet GetLinkType returns
// the value as passed: after ShowLinkType(7) it returns 7.
void VideoPlayCtrl::ShowLinkType(int nType)
{
    nLinkType = nType;
    QString strPic, strTip;
    switch (nType) {
    case 1:
        strPic = QStringLiteral(":/pic/video/link_manual.png");
        strTip = tr("Track");
        break;
    case 3:
        strPic = QStringLiteral(":/pic/video/link_rect.png");
        strTip = tr("Drag to Zoom");
        break;
    case 2:
        strPic = QStringLiteral(":/pic/video/link_click.png");
        strTip = tr("Link");
        break;
    default:
        strPic = QStringLiteral(":/pic/video/link_auto.png");
        strTip = tr("Auto-Track ");
        break;
    }
    btnLinkBall->setStyleSheet(QStringLiteral("QPushButton{min-height:24px;max-height:24px;min-width:24px;max-width:24px;"
                                              "background-image:url(%1);border:none;}"
                                              "QPushButton:hover{background-color:#62a8f6;}")
                                   .arg(strPic));
    btnLinkBall->setToolTip(strTip);
}

// Without a bit rate the label is cleared, even if a resolution is known. With the texts "2M" and
// "1920x1080" a live window shows the stream name followed by "(2M, 1920x1080)"; a window not
// playing live shows the bracket alone, and an empty resolution leaves "(2M)".
void VideoPlayCtrl::ShowCamInfo(int nStream, const QString& strBitRate, const QString& strResolution)
{
    if (strBitRate.isEmpty()) {
        labCamInfo->SetFullText(QString());
        return;
    }
    QString strText = bLivePlaying ? PatrolList::GetStreamText(nStream) : QString();
    strText += QLatin1Char('(') + strBitRate;
    if (!strResolution.isEmpty())
        strText += QStringLiteral(", ") + strResolution;
    strText += QLatin1Char(')');
    labCamInfo->SetFullText(strText);
}

void VideoPlayCtrl::OnUpdateCamInfo()
{
    // The texts start empty, so one that is not filled in stays empty; a missing bit rate then
    // clears the label in ShowCamInfo instead of leaving old figures. The stream id stays -1 when
    // there is no service.
    QString strResolution, strBitRate;
    int nStream = -1;
    VideoCameraInfo::GetResolutionText(hPlayWnd, strResolution);
    VideoCameraInfo::GetBitRateText(hPlayWnd, strBitRate);
    if (CServiceManager* pSvc = Svc())
        SvcCodeNotShown(pSvc->AvGetCurStreamID(hPlayWnd, nStream), SvcWhy::Replaced);
    ShowCamInfo(nStream, strBitRate, strResolution);
}

// Aligns the pop-up's left edge with the button and puts its bottom at the button's top. For a
// button at (600, 1) and a pop-up 100 px high, the toolbar point is (600, -99), then taken to
// screen coordinates. The pop-up needs its final height before the call, since the height enters
// the position.
void VideoPlayCtrl::PlaceAbove(QWidget* pPopup, QWidget* pButton)
{
    const QPoint pt = pButton->mapTo(this, QPoint(0, 0));
    pPopup->move(mapToGlobal(QPoint(pt.x(), 0)) + QPoint(0, pt.y() - pPopup->height()));
    pPopup->show();
}

void VideoPlayCtrl::on_btnSpeed_clicked() { PlaceAbove(GetSpeedPopup(), btnSpeed); }

void VideoPlayCtrl::on_btnLinkBall_clicked() { PlaceAbove(GetLinkBallPopup(), btnLinkBall); }

// Clicking only ever closes the volume pop-up; opening it is up to eventFilter. As clicked is not
// emitted by setChecked, setting the button from outside sends no set_sound.
void VideoPlayCtrl::OnSoundClicked(bool checked)
{
    emit set_sound(checked);
    if (!checked && pSpeakerVolume)
        pSpeakerVolume->hide();
}

void VideoPlayCtrl::OnIntercomClicked(bool checked)
{
    emit set_intercom(checked);
    if (!checked && pIntercomVolume)
        pIntercomVolume->hide();
}

void VideoPlayCtrl::OnSelLinkType(VIDEO_LINK_BALL_E enType)
{
    // Stored before the signal goes out, so a receiver that asks GetLinkType already gets the new
    // type.
    ShowLinkType(enType);
    emit sigSelLinkType(enType);
}

void VideoPlayCtrl::ShowVolume(VideoVolume* pPopup, QWidget* pButton, bool bIntercom)
{
    // The other volume pop-up is closed first, so that the two are not open together.
    if (VideoVolume* pOther = bIntercom ? pSpeakerVolume : pIntercomVolume)
        pOther->hide();
    const QPoint pt = pButton->mapTo(this, QPoint(0, 0));
    // Centred over the button, with its bottom at the button's top: a button at x = 200, 24 px
    // wide, and a pop-up 60 px wide give 200 + 12 - 30 = 182.
    const QPoint local(pt.x() + pButton->width() / 2 - pPopup->width() / 2, pt.y() - pPopup->height());
    pPopup->move(mapToGlobal(local));
    CVoiceStateInfo oVoice;
    // Shown when there is no service to ask: both volumes full, both talk switches off.
    oVoice.nSpeakerVolume = 100;
    oVoice.nMicVolume = 100;
    oVoice.nTalkSpeaker = 0;
    oVoice.nTalkMic = 0;
    if (CServiceManager* pSvc = Svc())
        ShowSvcFailure(pSvc->AvGetVoiceStatus(oVoice));
    // The intercom pop-up takes both on/off states from the service. The speaker pop-up opens only
    // while sound is on, so its speaker state is passed as on and its microphone state as off.
    if (bIntercom)
        pPopup->SetState(oVoice.nTalkSpeaker != 0, oVoice.nSpeakerVolume, oVoice.nTalkMic != 0, oVoice.nMicVolume);
    else
        pPopup->SetState(true, oVoice.nSpeakerVolume, false, oVoice.nMicVolume);
    pPopup->show();
}

// Reacts only to a checked button, so hovering over one that is off creates no pop-up. The event
// is passed on, not consumed, and the button still gets its hover look.
bool VideoPlayCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter) {
        if (watched == btnSound && btnSound->isChecked())
            ShowVolume(GetSpeakerVolume(), btnSound, false);
        else if (watched == btnIntercom && btnIntercom->isChecked())
            ShowVolume(GetIntercomVolume(), btnIntercom, true);
    }
    return QWidget::eventFilter(watched, event);
}

// The empty body leaves the press accepted, so it does not travel on to the parent widget as a
// click there.
void VideoPlayCtrl::mousePressEvent(QMouseEvent*) {}

void VideoPlayCtrl::enterEvent(QEvent* e)
{
    // A cursor set on a parent would otherwise apply over the toolbar too.
    setCursor(Qt::ArrowCursor);
    QWidget::enterEvent(e);
}

void VideoPlayCtrl::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Fills the label straight away; the timer's first tick comes only after 200 ms.
    OnUpdateCamInfo();
    pCamInfoTimer->start(kCamInfoMs);
}

// Also reached when a parent is hidden, a case HidePanel does not see; polling and open pop-ups
// end here too.
void VideoPlayCtrl::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    pCamInfoTimer->stop();
    HideVolumes();
    if (pSpeedPopup)
        pSpeedPopup->hide();
}
