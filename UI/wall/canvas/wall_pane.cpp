/*
 * Runs one pane of a wall window: it shows what the pane decodes, takes drops, clicks and menu
 * commands, and starts or stops decoding through the service. m_oWndInfo is the pane's record;
 * ShowResult turns it into the label, and RefreshStyle into border and icons, so both have to
 * follow a change to it. PlayLive stops the old video, checks the rights, picks a stream and
 * starts a WallDropPlayThread, whose result comes back in OnTaskFinished. While the parent screen
 * runs a sequence, its name and icon replace the pane's own and OnStop does nothing. In
 * OperateLocal mode decoding changes the record without asking the wall.
 */
#include "wall/canvas/wall_pane.h"
#include "core/hidpi_pixmap.h"
#include "core/plain_text.h"
#include "core/svc.h"
#include "wall/wall_svc.h"

#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "video/wallpanestatus.h"
#include "wall/canvas/wallqueryrecord.h"

#include "wall/canvas/alarmjnwallini.h"
#include "core/syslog.h"
#include "core/txterrcode.h"
#include "framework/dragpayload.h"
#include "framework/treemodel.h"
#include "widgets/custombtn.h"
#include "widgets/custommenu.h"
#include "video/video_play.h"

#include "CommonUtil.h"
#include "SvcConfigIds.h"
#include "SvcResult.h"

#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace {

const char* const kPaneLogSource = "UI/wall_pane";
// Stands for a stream not chosen yet. PlayLive replaces it with the configured default or, if that
// is 255 as well, with one that suits the window's layout.
const int kChooseStream = 255;

} // namespace

// ---- WallDropPlayThread

int WallDropPlayThread::RunTask()
{
    // Copied before the request, so that a refused one still tells the pane which channel and
    // stream it was about. Play type 0 then marks the pane as not decoding.
    m_oWndInfo.nSubWndId = m_oParam.nSubWndId;
    m_oWndInfo.lChnId = m_oParam.lChnId;
    m_oWndInfo.nStream = m_oParam.nStream;
    // Local mode skips the service and succeeds at once, so the pane looks as if it were playing
    // although the wall was not asked.
    if (m_nOperateMode != WallScene::OperateLocal) {
        CServiceManager* svc = Svc();
        const int rc = svc ? svc->VideoWallRealPlay(m_oParam) : kSvcMissing;
        if (rc != 0) {
            m_oWndInfo.nPlayType = 0;
            return rc;
        }
        m_oWndInfo.nPlayHandle = static_cast<int>(m_oParam.lPlayHandle);
    }
    m_oWndInfo.nPlayType = m_oParam.nPlayType;
    m_oWndInfo.nChnKind = m_oParam.nChnKind;
    return 0;
}

// ---- WallPane

WallPane::WallPane(WALL_ID lWallId, int nScreenId, int nOperateMode, WallScreen* parent)
    : WaitTaskWidget(parent, false, true), m_pParentScreen(parent), ui(new Form), m_nOperateMode(nOperateMode),
      m_lWallId(lWallId), m_nScreenId(nScreenId)
{
    setObjectName(QStringLiteral("WallPane"));
    setAcceptDrops(true);
    setMinimumSize(24, 24);
    resize(400, 300);
    m_nWallType = parent ? parent->GetWallType() : 0;

    ui->verticalLayout = new QVBoxLayout(this);
    ui->verticalLayout->setSpacing(0);
    ui->verticalLayout->setContentsMargins(0, 0, 0, 0);
    ui->frame = new WallGrid(this);
    ui->frame->setObjectName(QStringLiteral("frame"));
    // The grid paints all of the pane: nothing beneath needs painting.
    ui->frame->setAttribute(Qt::WA_OpaquePaintEvent);
    ui->frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ui->frame->setFrameShape(QFrame::NoFrame);
    ui->frame->setLineWidth(1);
    ui->verticalLayout_2 = new QVBoxLayout(ui->frame);
    ui->verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    ui->verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    ui->verticalLayout->addWidget(ui->frame);

    // Needs ui->frame, so it comes after the layout is built.
    RefreshStyle(false);
}

// A wall holds thousands of panes and most show no text: the label and the
// area holding it are made with the first text, not with every pane.
void WallPane::MakeLabel()
{
    if (ui->label)
        return;
    ui->oVideoPlayArea = new QWidget(ui->frame);
    ui->oVideoPlayArea->setObjectName(QStringLiteral("oVideoPlayArea"));
    ui->layout_frame = new QVBoxLayout(ui->oVideoPlayArea);
    ui->layout_frame->setObjectName(QStringLiteral("layout_frame"));
    ui->layout_frame->setContentsMargins(9, 9, 9, 9);
    ui->layout_frame->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    ui->horizontalLayout = new QHBoxLayout;
    ui->horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    // This spacer and the three others, one on each side, keep the label in the middle of the
    // pane.
    ui->horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    ui->label = new QLabel(ui->oVideoPlayArea);
    ui->label->setObjectName(QStringLiteral("LabWallPane"));
    ui->label->setFrameShape(QFrame::NoFrame);
    ui->label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Channel names come from outside: never rich text.
    ui->label->setTextFormat(Qt::PlainText);
    ui->horizontalLayout->addWidget(ui->label);
    ui->horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    ui->layout_frame->addLayout(ui->horizontalLayout);
    ui->layout_frame->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    ui->verticalLayout_2->insertWidget(0, ui->oVideoPlayArea);
    // A preview in progress keeps the pane.
    ui->oVideoPlayArea->setVisible(!m_pVideoPlay || m_pVideoPlay->isHidden());
}

WallPane::~WallPane()
{
    // The two strips are children of the pane. Deleting them here takes them off its child list,
    // so the QWidget destructor does not delete them a second time.
    delete m_pQueryRecord;
    delete m_pStatusBar;
    delete m_pCloseBar;
    delete ui;
}

WallPaneStatus* WallPane::StatusBar()
{
    // Made on first use. Code that must not create a strip for an idle pane tests m_pStatusBar
    // instead of calling this.
    if (!m_pStatusBar)
        m_pStatusBar = new WallPaneStatus(this);
    return m_pStatusBar;
}

WallPaneStatus* WallPane::CloseBar()
{
    if (!m_pCloseBar) {
        m_pCloseBar = new WallPaneStatus(this);
        m_pCloseBar->hide();
        // Connected only where the strip is made, so one click runs OnClose once however often
        // CloseBar is called.
        connect(m_pCloseBar->ui->btnClose, &QPushButton::clicked, this, &WallPane::OnClose);
    }
    return m_pCloseBar;
}

bool WallPane::HasContent() const
{
    if (!m_pParentScreen) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kPaneLogSource, __LINE__, QStringLiteral("pScreen is null"));
        return false;
    }
    // A sequence counts as content even if this pane has no channel. A bound channel counts even
    // when it is not decoding, which lets the user close such a pane too.
    return m_pParentScreen->RunsPatrol() || m_oWndInfo.lChnId > 0;
}

void WallPane::RefreshStyle(bool bHighlight)
{
    const bool runsPatrol = m_pParentScreen && m_pParentScreen->RunsPatrol();
    // The highlight wins over the selection, so a selected pane loses its selected border while it
    // is highlighted and gets it back with the next RefreshStyle(false).
    WallGrid::Border border = WallGrid::BorderNormal;
    if (bHighlight)
        border = WallGrid::BorderSequence;
    else if (m_bSelected)
        border = WallGrid::BorderSelected;
    ui->frame->SetLook(border, HasContent() && (runsPatrol || m_oWndInfo.nPlayType != 0));
    m_bShowStatus = true;
    const int type = m_oWndInfo.nPlayType;
    QString picture;
    if (runsPatrol)
        picture = QStringLiteral(":/piccommon/status/wall-seq-status.png");
    else if (type == WND_PLAY_TYPE_ALARM_LIVE || type == WND_PLAY_TYPE_ENCODER_INPUT || type == WND_PLAY_TYPE_WALL_LIVE)
        picture = QStringLiteral(":/piccommon/status/wall-live-status.png");
    else if (type == WND_PLAY_TYPE_PLAYBACK)
        picture = QStringLiteral(":/piccommon/status/wall-rec-status.png");
    else
        m_bShowStatus = false;
    // The icon is a picture of the label, its strip transparent by the skin's
    // rule: thousands of playing panes need no style sheet each.
    QLabel* status = m_bShowStatus ? StatusBar()->ui->labelStatus : nullptr;
    // The property remembers which picture the label holds. Refreshes come often, and the pixmap
    // is loaded again only when the path changes.
    if (status && status->property("picture").toString() != picture) {
        status->setProperty("picture", picture);
        status->setPixmap(HiDpi::Pixmap(picture, status));
    }
    if (m_pStatusBar)
        m_pStatusBar->ui->btnAlarm->hide();
    // A window running a sequence shows the sequence, not its panes' audio.
    m_bAudioOut = m_oWndInfo.oAudioOut.lAudioOutChnId > 0 && !runsPatrol;
    // Reads m_bShowStatus and m_bAudioOut, so both have to be settled before this call.
    PlaceStatusBars();
    ui->frame->m_bShowPattern = runsPatrol;
    // runsPatrol is true only with a parent screen, so the pointer needs no check of its own here.
    ui->frame->m_nLayout = runsPatrol ? m_pParentScreen->GetWndRecord().nLayout : 0;
    ui->frame->update();
}

void WallPane::PlaceStatusBars()
{
    // Both strips are placed from the right edge. In a pane 200 wide with a close strip of 16 and
    // a status strip of 32, the close strip goes to x = 184 and the status strip to 200 - 16 - 32
    // - 1 = 151, one pixel apart. Without a close strip the width counts as 1 and the status strip
    // goes to 166.
    int closeWidth = 1;
    if (m_bHover || m_pCloseBar) {
        WallPaneStatus* close = CloseBar();
        // SetShow comes before move because the strip sizes itself to what it shows, and its x
        // depends on that width. The same holds for the status strip below.
        close->SetShow(m_bHover, false, false, false);
        close->move(width() - close->width(), 1);
        close->raise();
        closeWidth = close->width();
    }
    // An empty status strip is hidden, not painted (thousands of idle panes).
    if (m_bShowStatus || m_bLinkLive || m_bAudioOut || m_pStatusBar) {
        // A strip that already exists is handled even with nothing left to show; otherwise one
        // that has just lost its last mark would stay on screen.
        WallPaneStatus* strip = StatusBar();
        strip->setVisible(strip->SetShow(false, m_bShowStatus, m_bLinkLive, m_bAudioOut) > 0);
        strip->move(width() - closeWidth - strip->width() - 1, 2);
        strip->raise();
    }
    if (m_pCloseBar)
        m_pCloseBar->raise();
}

QString WallPane::GetLabelText() const
{
    return m_strLabel;
}

// Channel names and errors run long and panes can be small: the middle goes,
// so that the name's start and the error's end stay readable; the tool tip
// has it all.
void WallPane::ElideLabel()
{
    if (!ui->label)
        return;
    const QMargins margins = ui->layout_frame->contentsMargins();
    // A pane 200 wide with margins of 9 and no frame leaves 200 - 9 - 9 = 182 pixels for the text.
    // The cut is made from m_strLabel, not from what the label shows, so a pane that grows gets
    // the lost middle back.
    const int room = width() - margins.left() - margins.right() - 2 * ui->frame->frameWidth();
    ui->label->setText(ui->label->fontMetrics().elidedText(m_strLabel, Qt::ElideMiddle, qMax(0, room)));
}

void WallPane::ShowResult(int nCode)
{
    m_nLastError = nCode;
    QString name;
    // The sequence's name goes before the channel's, since the window as a whole runs the
    // sequence.
    if (m_pParentScreen && m_pParentScreen->RunsPatrol()) {
        name = m_pParentScreen->GetPatrolName();
    } else if (m_oWndInfo.lChnId > 0) {
        CChannelBean chn;
        chn.nChnType = m_bEncoderDrop ? CHN_TYPE_LOCAL_INPUT : CHN_TYPE_VIDEO;
        CServiceManager* svc = Svc();
        if (svc && svc->GetChnInfo(m_oWndInfo.lChnId, chn) == 0)
            name = QString::fromUtf8(chn.strChnName.c_str());
    }
    // For a channel named "Gate", code 0 gives "Gate" and any other code gives "Gate:" followed by
    // the error's text.
    const QString text = nCode == 0 ? name : name + QLatin1Char(':') + TxtErrCode::GetInstance()->GetErrText(nCode);
    m_strLabel = text;
    // A pane with nothing to say stops here and stays without a label. Where a label exists
    // already, the code goes on to empty and hide it.
    if (text.isEmpty() && !ui->label)
        return;
    MakeLabel();
    ElideLabel();
    ui->label->setToolTip(PlainText::ToolTip(text));
    ui->label->setVisible(!text.isEmpty());
}

void WallPane::RefreshChnRight(CHN_ID lChnId)
{
    // A failed lookup or rights of 0 leave the rights last read in place. PlayLive is stricter and
    // sets them to 0 when the lookup fails.
    CChannelBean chn;
    chn.nChnType = m_oWndInfo.nChnKind;
    CServiceManager* svc = Svc();
    if (svc && svc->GetChnInfo(lChnId, chn) == 0 && chn.nRights != 0)
        m_nChnRight = static_cast<int>(chn.nRights);
}

void WallPane::SetSelected(bool bSelected)
{
    m_bSelected = bSelected;
    RefreshStyle(false);
}

void WallPane::SetWndInfo(const CVideoWallSceneSubWndInfo& oInfo)
{
    // Compared before the record is overwritten. An unchanged record skips the name and rights
    // lookups, except that a running sequence renews its label, whose text comes from the screen
    // and can change without the record.
    const bool same = oInfo == m_oWndInfo;
    m_oWndInfo = oInfo;
    if (same) {
        if (m_pParentScreen && m_pParentScreen->RunsPatrol()) {
            ShowResult(m_oWndInfo.nState);
            ui->frame->m_nLayout = m_pParentScreen->GetWndRecord().nLayout;
        }
        RefreshStyle(false);
        return;
    }
    // Set before ShowResult, which uses it to choose the type of channel to look up.
    m_bEncoderDrop = m_oWndInfo.nChnKind == CHN_TYPE_LOCAL_INPUT;
    // The label tells what stops the decoding, as the wall reports it.
    ShowResult(m_oWndInfo.nPlayType != 0 ? m_oWndInfo.nState : 0);
    if (m_oWndInfo.lChnId > 0)
        RefreshChnRight(m_oWndInfo.lChnId);
    RefreshStyle(false);
}

int WallPane::PlayLive(CHN_ID lChnId, int nStream, int nChnKind)
{
    // A stop that is refused is the only case with a non-zero result; the old video and its record
    // then stay. Later failures return 0 and are not visible to the caller: a missing permission
    // shows in the label, and a refused start arrives through OnTaskFinished.
    if (const int rc = OnStop())
        return rc;
    if (!m_pParentScreen) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kPaneLogSource, __LINE__, QStringLiteral("pScreen is null"));
        return 0;
    }
    if (WallScene* scene = m_pParentScreen->GetScene())
        scene->RemoveFromPatrolBinds({m_pParentScreen});
    CServiceManager* svc = Svc();
    CChannelBean chn;
    chn.nChnType = nChnKind == CHN_TYPE_LOCAL_INPUT ? CHN_TYPE_LOCAL_INPUT : CHN_TYPE_VIDEO;
    if (svc && svc->GetChnInfo(lChnId, chn) == 0)
        m_nChnRight = static_cast<int>(chn.nRights);
    else
        m_nChnRight = 0;
    // Live video needs bit 0 of the rights. Without it the channel is still entered in the record,
    // with play type 0, so that the label can name it beside the error.
    if (!(m_nChnRight & 0x1)) {
        m_oWndInfo.lChnId = lChnId;
        // The 255 marker is never stored as a stream here; 0 takes its place, and a later
        // ReplayLive or RestorePlay starts with that.
        m_oWndInfo.nStream = nStream == kChooseStream ? 0 : nStream;
        m_oWndInfo.nPlayType = 0;
        ShowResult(SVC_ERR_NO_DEVICE_PERMISSION);
        SYS_LOG_AT(LOG_LEVEL_INFO, kPaneLogSource, __LINE__, QStringLiteral("Chn [%1] no live privilege").arg(lChnId));
        return 0;
    }
    CVideoWallLiveParam param;
    param.lWallId = m_lWallId;
    param.nWndId = m_nScreenId;
    param.nSubWndId = m_oWndInfo.nSubWndId;
    param.lChnId = lChnId;
    param.nChnKind = chn.nChnType;
    if (chn.nChnType == CHN_TYPE_11 || m_bEncoderDrop)
        param.nPlayType = WND_PLAY_TYPE_ENCODER_INPUT;
    int stream = nStream;
    // Chosen in two steps: a configured default of 1 is used as it is, while a configured 255
    // leaves the choice to the layout of the window.
    if (stream == kChooseStream) {
        CVideoParam video;
        if (svc)
            ShowSvcFailure(svc->GetSysConfig(SYS_CFG_VIDEO, &video));
        stream = video.nDefaultStream;
        if (stream == kChooseStream)
            stream = CCommonUtil::SwitchStreamId(m_pParentScreen->GetWndRecord().nLayout);
    }
    // A local input takes stream 0 and skips the question of which streams the channel supports.
    if (chn.nChnType == CHN_TYPE_LOCAL_INPUT) {
        stream = 0;
    } else if (svc && !svc->GetRealSupportStream(chn, stream)) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kPaneLogSource, __LINE__, QStringLiteral("Unsupported encoding format"));
        m_oWndInfo.lChnId = lChnId;
        m_oWndInfo.nStream = stream;
    }
    param.nStream = stream;
    // Returns before the wall has answered. The task works on its own copy of the request, and the
    // pane's record takes over the new channel only in OnTaskFinished.
    StartTask(new WallDropPlayThread(param, m_nOperateMode));
    return 0;
}

void WallPane::BatchPlay(QList<CHN_ID>& listChn, int nStream, bool bScreen)
{
    emit batch_play(m_oWndInfo.nSubWndId, listChn, nStream, bScreen);
}

// Unlike PlayLive, this asks the service on the calling thread, so the record, the ini file and
// the label are all settled when it returns.
int WallPane::PlayLinkLive(CHN_ID lChnId)
{
    OnStop();
    if (!m_pParentScreen)
        return 1;
    m_bEncoderDrop = false;
    CServiceManager* svc = Svc();
    CChannelBean chn;
    if (svc)
        ShowSvcFailure(svc->GetChnInfo(lChnId, chn));
    CVideoWallLiveParam param;
    param.lWallId = m_lWallId;
    param.nWndId = m_nScreenId;
    param.nSubWndId = m_oWndInfo.nSubWndId;
    param.lChnId = lChnId;
    param.nPlayType = WND_PLAY_TYPE_ALARM_LIVE;
    int stream = CCommonUtil::SwitchWallStreamId(m_pParentScreen->GetWndRecord().nLayout);
    if (svc && !svc->GetRealSupportStream(chn, stream))
        SYS_LOG_AT(LOG_LEVEL_FAILED, kPaneLogSource, __LINE__, QStringLiteral("Unsupported encoding format"));
    param.nStream = stream;
    // Entered before the request, so that the label names the channel even if the start is
    // refused.
    m_oWndInfo.lChnId = lChnId;
    m_oWndInfo.nChnKind = 0;
    m_oWndInfo.nStream = stream;
    const int rc = m_nOperateMode == WallScene::OperateLocal ? 0 : (svc ? svc->VideoWallStartLive(param) : kSvcMissing);
    if (rc == 0) {
        m_bLinkLive = true;
        m_oWndInfo.nPlayType = WND_PLAY_TYPE_ALARM_LIVE;
        m_oWndInfo.nPlayHandle = static_cast<int>(param.lPlayHandle);
    } else {
        m_oWndInfo.nPlayType = 0;
        m_oWndInfo.nPlayHandle = -1;
        // Goes into the ini file below as TaskNo, where -1 means that there is no task.
        param.lPlayHandle = -1;
    }
    CAlarmJNWallIni* ini = CAlarmJNWallIni::GetInstance();
    ini->IsAlarming = true;
    ini->TaskNo = static_cast<int>(param.lPlayHandle);
    // Writes only the alarm flag and task number; what the file holds about the window and its
    // earlier panes is not touched.
    ini->SaveIni(CAlarmJNWallIni::SectionAlarm);
    ShowResult(rc);
    PlaceStatusBars();
    RefreshStyle(false);
    return 0;
}

void WallPane::ReplayLive()
{
    PlayLive(m_oWndInfo.lChnId, m_oWndInfo.nStream, m_oWndInfo.nChnKind);
}

int WallPane::RestorePlay()
{
    // A pane without a channel has nothing to restore, and that counts as success.
    if (m_oWndInfo.lChnId <= 0)
        return 0;
    return PlayLive(m_oWndInfo.lChnId, m_oWndInfo.nStream, m_oWndInfo.nChnKind);
}

void WallPane::DropEncoderInput(CHN_ID lChnId)
{
    // Set before PlayLive, which reads it to ask for the encoder input play type. DropData clears
    // it first, so it does not carry over to a drop of another kind.
    m_bEncoderDrop = true;
    if (!m_pParentScreen) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kPaneLogSource, __LINE__, QStringLiteral("pScreen is null"));
        return;
    }
    CChannelBean chn;
    chn.nChnType = CHN_TYPE_LOCAL_INPUT;
    CServiceManager* svc = Svc();
    if (svc && svc->GetChnInfo(lChnId, chn) == 0) {
        PlayLive(lChnId, kChooseStream, CHN_TYPE_LOCAL_INPUT);
        emit pane_selected(this, false);
    }
}

void WallPane::OnTaskFinished(int nResult, TaskThread* pThread)
{
    // Results of any other kind of task are ignored.
    auto* task = qobject_cast<WallDropPlayThread*>(pThread);
    if (!task)
        return;
    // The record is taken over field by field, for a refused start as well. nState gets the task's
    // result instead of the task's own copy, so the pane remembers why it is not decoding.
    const CVideoWallSceneSubWndInfo& r = task->m_oWndInfo;
    m_oWndInfo.nSubWndId = r.nSubWndId;
    m_oWndInfo.lChnId = r.lChnId;
    m_oWndInfo.nChnKind = r.nChnKind;
    m_oWndInfo.nStream = r.nStream;
    m_oWndInfo.nPlayType = r.nPlayType;
    m_oWndInfo.nPlayHandle = r.nPlayHandle;
    m_oWndInfo.nPreset = r.nPreset;
    m_oWndInfo.nState = nResult;
    m_oWndInfo.oAudioOut = r.oAudioOut;
    emit pane_selected(this, false);
    ShowResult(nResult);
    RefreshStyle(false);
}

int WallPane::OnStop()
{
    // A sequence belongs to the window, not to one pane, so there is nothing to stop here. The 0
    // tells callers such as PlayLive and StopAndUnbind to go on.
    if (m_pParentScreen && m_pParentScreen->RunsPatrol())
        return 0;
    const int type = m_oWndInfo.nPlayType;
    if (type == 0)
        return 0;
    int rc = 0;
    CServiceManager* svc = Svc();
    if (m_nOperateMode != WallScene::OperateLocal && svc) {
        const int sub = m_oWndInfo.nSubWndId;
        // Each play type has its own stop request. Playback and alarm video also pass the handle
        // kept from their start; the other two are found by window and pane alone.
        if (type == WND_PLAY_TYPE_WALL_LIVE || type == WND_PLAY_TYPE_ENCODER_INPUT) {
            rc = svc->VideoWallStopPlay(m_lWallId, m_nScreenId, sub);
        } else if (type == WND_PLAY_TYPE_PLAYBACK) {
            rc = svc->VideoWallStopPlayback(m_lWallId, m_nScreenId, sub, m_oWndInfo.nPlayHandle);
        } else if (type == WND_PLAY_TYPE_ALARM_LIVE) {
            if (m_pParentScreen)
                m_pParentScreen->ClearAlarmTakeover();
            m_bLinkLive = false;
            rc = svc->VideoWallStopLinkLive(m_lWallId, m_nScreenId, sub, m_oWndInfo.nPlayHandle);
        }
    }
    // A refused stop leaves the record alone, so the pane goes on showing what the wall still
    // plays.
    if (rc != 0) {
        ShowSvcError(rc);
        return rc;
    }
    // Channel and stream stay in the record, which is what lets ReplayLive and RestorePlay start
    // the same video again. Only ClearBinding takes the channel out.
    m_oWndInfo.nPlayType = 0;
    m_oWndInfo.nPlayHandle = 0;
    m_oWndInfo.nPreset = 0;
    m_oWndInfo.nState = 0;
    RefreshStyle(false);
    return 0;
}

void WallPane::UnbindOnWall()
{
    // In local mode there is no binding on the wall to undo, so only the record is cleared.
    // Otherwise a missing service counts as a refusal too.
    if (m_nOperateMode != WallScene::OperateLocal) {
        CServiceManager* svc = Svc();
        // An unbind the wall refused leaves the channel bound, and says so.
        const int rc = svc ? svc->VideoWallSubWndBindChn(m_lWallId, m_nScreenId, m_oWndInfo.nSubWndId, 0, 0, 0) : kSvcMissing;
        if (rc != 0) {
            ShowSvcError(rc);
            return;
        }
    }
    ClearBinding();
}

void WallPane::ClearBinding()
{
    // Cleared before ShowResult, which takes the name from this id. Outside a sequence the label
    // then comes out empty and is hidden.
    m_oWndInfo.lChnId = 0;
    m_nChnRight = 0;
    ShowResult(0);
    RefreshStyle(false);
}

void WallPane::OnClose()
{
    // With the local preview open, the first close ends only the preview;
    // what the wall plays stays until the next close.
    if (HasVisiblePreview()) {
        // Returning from this branch leaves the wall's decoding and the pane's channel as they
        // are.
        m_pVideoPlay->OnClickClose();
        OnHidePreview();
        emit pane_selected(this, false);
        return;
    }
    if (m_pCloseBar)
        m_pCloseBar->hide();
    if (m_pStatusBar) {
        m_pStatusBar->ui->btnClose->hide();
        m_pStatusBar->ui->btnAlarm->hide();
        m_pStatusBar->ui->labelStatus->hide();
        m_pStatusBar->ui->labelAlarming->hide();
    }
    // The channel is unbound only after the stop succeeded, so a pane that is still decoding keeps
    // its channel.
    if (OnStop() == 0)
        UnbindOnWall();
    emit pane_selected(this, false);
}

void WallPane::StopAndUnbind()
{
    if (OnStop() == 0)
        UnbindOnWall();
}

void WallPane::Unbind()
{
    // Nothing is stopped here and the play type stays as it is; StopAndUnbind is the call for a
    // pane that is still decoding.
    UnbindOnWall();
}

void WallPane::OnSetAlarmWnd()
{
    if (m_pParentScreen)
        m_pParentScreen->NotifyAlarmScreenChanged();
}

void WallPane::OnCancelAlarmWnd()
{
    if (!m_pParentScreen)
        return;
    // Cleared before PlaceStatusBars, which reads it to decide whether the alarming animation
    // shows.
    m_bLinkLive = false;
    m_pParentScreen->CancelAlarmWnd();
    PlaceStatusBars();
}

bool WallPane::AcceptsDrag(const QMimeData* data)
{
    // Drag data travels in dynamic properties of the drag's own QMimeData,
    // which only a drag started in this process carries: a drop from outside
    // has no "type" and is refused.
    if (!data)
        return false;
    const int type = DragPayload::Type(data);
    // A set of checked channels is accepted without a look at the node type, which matters only
    // for a single dragged node.
    if (type == DRAG_TYPE_CHECKED_CHANNELS)
        return true;
    if (type != DRAG_TYPE_TREE_NODE)
        return false;
    // A sequence resource dropped on a pane runs in its window.
    const int node = data->property("lNodeType").toInt();
    return node == TREE_NODE_CHANNEL || node == TREE_NODE_SIGNAL_SOURCE || node == TREE_NODE_SEQUENCE;
}

void WallPane::dragEnterEvent(QDragEnterEvent* event)
{
    // An enter event left unaccepted makes Qt treat the pane as no target, so no drop follows.
    if (m_nOperateMode == WallScene::OperateView || !AcceptsDrag(event->mimeData()))
        return;
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void WallPane::dropEvent(QDropEvent* event)
{
    if (DropData(event->mimeData()))
        event->acceptProposedAction();
}

bool WallPane::DropData(const QMimeData* data)
{
    // Tested again because this can also be called directly, without a drag that dragEnterEvent
    // has let in.
    if (m_nOperateMode == WallScene::OperateView || !AcceptsDrag(data))
        return false;
    m_bEncoderDrop = false;
    const int node = data->property("lNodeType").toInt();
    bool ok = false;
    // An id that is missing or not a number leaves ok false: a channel or signal source then goes
    // on as id 0, and a sequence is not started.
    const qint64 id = data->property("id").toLongLong(&ok);
    // Several channels are not played here. The list goes out with this pane's number, and the
    // receiver of batch_play deals with it.
    if (DragPayload::Type(data) == DRAG_TYPE_CHECKED_CHANNELS) {
        QList<CHN_ID> list;
        for (qint64 chn : DragPayload::ChannelIds(data))
            list.append(chn);
        emit batch_play(m_oWndInfo.nSubWndId, list, kChooseStream, true);
        emit pane_selected(this, false);
        return true;
    }
    if (node == TREE_NODE_SIGNAL_SOURCE) {
        DropEncoderInput(ok ? id : 0);
        return true;
    }
    if (node == TREE_NODE_SEQUENCE) {
        if (m_pParentScreen && ok)
            m_pParentScreen->StartPatrol(id);
        emit pane_selected(this, false);
        return true;
    }
    PlayLive(ok ? id : 0, kChooseStream, 0);
    emit pane_selected(this, false);
    return true;
}

void WallPane::mousePressEvent(QMouseEvent* event)
{
    // Refreshed before the signals, so that whoever reacts to the selection finds the current
    // rights.
    if (m_oWndInfo.lChnId > 0)
        RefreshChnRight(m_oWndInfo.lChnId);
    // The second argument is true for a left click with Ctrl alone; Ctrl with Shift does not
    // match.
    emit pane_selected(this, event->button() == Qt::LeftButton && event->modifiers() == Qt::ControlModifier);
    emit sel_chn(m_oWndInfo.lChnId);
    // Ignored so that Qt hands the press on to the parent widget. Moves and releases do the same,
    // while a double click is accepted and ends here.
    event->ignore();
}

void WallPane::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit pane_double_click();
    event->accept();
}

void WallPane::mouseMoveEvent(QMouseEvent* event)
{
    event->ignore();
}

void WallPane::mouseReleaseEvent(QMouseEvent* event)
{
    event->ignore();
}

void WallPane::enterEvent(QEvent* event)
{
    // Without content, or in view mode, there is nothing to close, so the button does not appear.
    m_bHover = HasContent() && m_nOperateMode != WallScene::OperateView;
    // Reads m_bHover and gives the close strip its size and place, so it runs between setting the
    // flag and showing the strip.
    PlaceStatusBars();
    if (m_bHover)
        CloseBar()->show();
    WaitTaskWidget::enterEvent(event);
}

void WallPane::leaveEvent(QEvent* event)
{
    // Cleared first, since PlaceStatusBars would otherwise bring the close button back.
    m_bHover = false;
    if (m_pCloseBar)
        m_pCloseBar->hide();
    PlaceStatusBars();
    WaitTaskWidget::leaveEvent(event);
}

void WallPane::moveEvent(QMoveEvent* event)
{
    PlaceStatusBars();
    WaitTaskWidget::moveEvent(event);
}

void WallPane::resizeEvent(QResizeEvent* event)
{
    // The room for the label follows the width of the pane, so the text is cut anew on every
    // resize.
    ElideLabel();
    PlaceStatusBars();
    WaitTaskWidget::resizeEvent(event);
}

void WallPane::contextMenuEvent(QContextMenuEvent* event)
{
    CustomMenu menu(this);
    const int type = m_oWndInfo.nPlayType;
    // Only live video from something other than a local input can be previewed. Once the preview
    // is open, PTZ control takes the place of the preview entry if the preview allows it.
    if ((type == WND_PLAY_TYPE_WALL_LIVE || type == WND_PLAY_TYPE_ALARM_LIVE) && m_oWndInfo.nChnKind != CHN_TYPE_LOCAL_INPUT) {
        if (!HasVisiblePreview())
            menu.addAction(tr("Preview"), this, &WallPane::OnPreview);
        else if (GetPreview()->IsPtzEnabled())
            menu.addAction(tr("PTZ Control"), this, &WallPane::OnShowPtz);
    }
    CServiceManager* svc = Svc();
    CVideoWallInfo wall;
    wall.lWallId = m_lWallId;
    CADUCapability cap;
    // The screen's capability is used when it has one, which spares a request to the service on
    // each right click. A failed request leaves cap at its defaults.
    if (m_pParentScreen && m_pParentScreen->GetCapability())
        cap = *m_pParentScreen->GetCapability();
    else if (svc)
        ShowSvcFailure(svc->VideoWallGetCap(wall, cap));
    if (cap.nWndManage && m_pParentScreen && m_nOperateMode != WallScene::OperateView) {
        // The actions are made when the menu first needs them, not with each pane.
        if (!m_pActSetAlarm) {
            // Parented to the pane and kept, so they are connected once. The menu only borrows
            // them: QMenu does not delete actions it was handed, and they outlive the menu on this
            // stack.
            m_pActSetAlarm = new QAction(tr("Set Alarming Window"), this);
            m_pActCancelAlarm = new QAction(tr("Cancel Alarming Window"), this);
            connect(m_pActSetAlarm, &QAction::triggered, this, &WallPane::OnSetAlarmWnd);
            connect(m_pActCancelAlarm, &QAction::triggered, this, &WallPane::OnCancelAlarmWnd);
        }
        menu.addAction(m_pParentScreen->IsAlarmWnd() ? m_pActCancelAlarm : m_pActSetAlarm);
        if (m_pParentScreen->IsAlarmTakeover())
            menu.addAction(tr("Resume Previous Video"), this, &WallPane::recover_play);
    }
    if (!menu.isEmpty())
        menu.addSeparator();
    // Listeners can add their own entries here. The menu lives on this stack frame, so they have
    // to do it before emit returns and must not keep a pointer to it.
    emit screen_contextmenuevent(menu);
    // Audio is offered only on a wall of type VIDEO_WALL_JN, outside local mode, when no sequence
    // runs and the scene's audio is valid.
    const bool audio = m_nWallType == VIDEO_WALL_JN && m_nOperateMode != WallScene::OperateLocal && m_pParentScreen
                       && !m_pParentScreen->RunsPatrol() && m_pParentScreen->IsSceneAudioValid();
    if ((audio || cap.nWndManage) && m_pParentScreen && !menu.isEmpty())
        menu.addSeparator();
    if (audio)
        menu.addAction(IsAudioOn() ? tr("Turn Audio Off") : tr("Turn Audio On"), this, &WallPane::OnAudio);
    if (cap.nWndManage && m_pParentScreen)
        menu.addAction(tr("Window Info"), this, &WallPane::OnWndInfo);
    if (menu.isEmpty())
        return;
    menu.exec(event->globalPos());
}

bool WallPane::event(QEvent* event)
{
    // While input is blocked, the handlers above do not run. Returning true ends the handling in
    // this pane, and the ignored state lets Qt offer mouse input to the parent widget.
    if (m_bBlockEvents && WallScreen::IsInputEvent(event)) {
        event->ignore();
        return true;
    }
    return WaitTaskWidget::event(event);
}
