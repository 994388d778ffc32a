/*
 * Builds the two-way audio tab and turns what the user does on it into calls to the video window
 * and the service. Requests for a talk from the tree, a drop or the control bar pass ConfirmStart
 * and end in m_pVideo->StartIntercom. That call changes no state here: the form counts a talk as
 * running only when SetVoiceState or showEvent puts a state saying so into m_oVoiceState.
 * RefreshView draws everything from m_oVoiceState, m_oChnBean and m_bAudioOnly, so set these
 * before calling it.
 */
#include "intercom_form.h"

#include "intercompanel.h"
#include "intercomplayctrl.h"
#include "voicestate.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "framework/mymessagbox.h"
#include "video/playareas.h"
#include "video/video_play.h"

#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kDragTreeNode = 1002;
// The window plays a recorded file.
const int kPlayTypeFile = 5;

// The drag describes itself through dynamic properties of the mime data, not through formats. A
// foreign drag lacks them; a missing property reads as 0, which is not kDragTreeNode, so it is
// refused just like null data.
bool IsAudioNodeDrag(const QMimeData* pData)
{
    return pData && pData->property("type").toInt() == kDragTreeNode && pData->property("lNodeType").toInt() == TREE_NODE_AUDIO;
}

} // namespace

// ---- IntercomDevice ------------------------------------------------------------

IntercomDevice::IntercomDevice(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("IntercomDevice"));
    resize(441, 320);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* videoFrame = new QFrame(this);
    videoFrame->setObjectName(QStringLiteral("VideoFrame"));
    videoFrame->setFrameShape(QFrame::NoFrame);
    outer->addWidget(videoFrame);
    auto* label = new QLabel(videoFrame);
    label->setObjectName(QStringLiteral("IntercomDevice"));
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->setAlignment(label, Qt::AlignHCenter | Qt::AlignVCenter);
    videoFrame->setLayout(row);
    // Without this Qt delivers neither dragEnterEvent nor dropEvent to the widget.
    setAcceptDrops(true);
}

// The answer given here decides whether the drop can follow: after an ignored enter Qt does not
// deliver dropEvent for that drag.
void IntercomDevice::dragEnterEvent(QDragEnterEvent* event)
{
    event->setDropAction(Qt::MoveAction);
    if (IsAudioNodeDrag(event->mimeData()))
        event->accept();
    else
        event->ignore();
}

// Only passes the channel id on. The takeover questions are asked later, in OnPlayAudio, which the
// form connects to play_audio.
void IntercomDevice::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!IsAudioNodeDrag(data))
        return;
    emit play_audio(static_cast<CHN_ID>(data->property("id").toLongLong()));
}

// ---- IntercomStatus ------------------------------------------------------------

IntercomStatus::IntercomStatus(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("IntercomStatusLine"));
    resize(715, 25);
    setFixedHeight(25);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("IntercomStatus"));
    frame->setFrameShape(QFrame::NoFrame);
    outer->addWidget(frame);
    auto* row = new QHBoxLayout(frame);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(20);
    row->setContentsMargins(2, 0, 0, 0);
    lblName = new QLabel(frame);
    lblName->setObjectName(QStringLiteral("lblName"));
    // Channel names come from outside.
    lblName->setTextFormat(Qt::PlainText);
    row->addWidget(lblName);
    lblStatus = new QLabel(frame);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setTextFormat(Qt::PlainText);
    row->addWidget(lblStatus);
    // Takes up the spare width, so both labels stay at the left edge.
    row->addItem(new QSpacerItem(561, 18, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

// ---- IntercomForm --------------------------------------------------------------

IntercomForm::IntercomForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("IntercomForm"));
    resize(345, 401);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    // Named as the skins know them before anything below polishes them: a
    // name changed after the polish is not styled until the next skin switch.
    frame->setObjectName(QStringLiteral("AudioFrame"));
    frame->setFrameShape(QFrame::NoFrame);
    outer->addWidget(frame);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setObjectName(QStringLiteral("verticalLayout_5"));
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    splitter = new QSplitter(Qt::Horizontal, frame);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setHandleWidth(0);
    frameLayout->addWidget(splitter);

    auto* left = new QFrame(splitter);
    left->setObjectName(QStringLiteral("BehPanelBackgroud"));
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    leftLayout->setSpacing(0);
    leftLayout->setContentsMargins(10, 0, 1, 0);
    btnGroup = new QPushButton(tr("Audio Channel"), left);
    btnGroup->setObjectName(QStringLiteral("PanelCtrl"));
    btnGroup->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    leftLayout->addWidget(btnGroup);
    oGroup = new IntercomPanel(left);
    leftLayout->addWidget(oGroup);

    auto* right = new QFrame(splitter);
    right->setObjectName(QStringLiteral("BehTopRightFrame"));
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setObjectName(QStringLiteral("verticalLayout"));
    rightLayout->setSpacing(0);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout = new QGridLayout;
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    // Only the grid has a stretch factor, so it gets the height the two fixed lines leave: of a
    // right pane 400 high, the status line takes 25 and the control bar 40, and 335 remain for the
    // video.
    rightLayout->addLayout(gridLayout, 1);
    oStatus = new IntercomStatus(right);
    rightLayout->addWidget(oStatus);
    oPlayCtrl = new IntercomPlayCtrl(right);
    rightLayout->addWidget(oPlayCtrl);

    // Has to be set before the RefreshView at the end of the constructor, because RefreshState
    // picks the talk or the broadcast buttons by it.
    oPlayCtrl->m_bIntercomMode = true;
    m_bAudioOnly = false;
    // For channel ids in this form -1 means none.
    m_lSelChnId = -1;
    m_oChnBean.lChnId = -1;
    // Made where the grid shows them: moved there later, each would be
    // styled all over again.
    m_pDevice = new IntercomDevice(right);
    m_pVideo = new VideoPlay(true, 0, PLAY_AREA_INTERCOM, right, 3, TAB_PAGE_AUDIO);
    m_pVideo->setStyleSheet(QStringLiteral("QFrame{border:none;}"));
    // Extra width goes to the right pane alone. The sizes below work as shares when they do not
    // add up to the real width: 300 and 900 in a splitter 800 wide give about 200 and 600, as far
    // as minimum sizes allow.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 900});

    // The tree, the video and the placeholder all report to OnPlayAudio, so a double click and a
    // drop ask the same questions before a talk starts.
    connect(oGroup, &IntercomPanel::play_audio, this, &IntercomForm::OnPlayAudio);
    connect(oGroup, &IntercomPanel::sel_changed, this, &IntercomForm::OnSelChanged);
    connect(oPlayCtrl, &IntercomPlayCtrl::set_mute, this, &IntercomForm::OnSetMute);
    connect(oPlayCtrl, &IntercomPlayCtrl::set_silent, this, &IntercomForm::OnSetSilent);
    connect(oPlayCtrl, &IntercomPlayCtrl::set_mic_vol, this, &IntercomForm::OnSetMicVol);
    connect(oPlayCtrl, &IntercomPlayCtrl::set_speaker_vol, this, &IntercomForm::OnSetSpeakerVol);
    connect(oPlayCtrl, &IntercomPlayCtrl::ctrl_intercom, this, &IntercomForm::OnCtrlIntercom);
    connect(m_pVideo, &VideoPlay::play_audio, this, &IntercomForm::OnPlayAudio);
    connect(m_pDevice, &IntercomDevice::play_audio, this, &IntercomForm::OnPlayAudio);
    // Neither the video nor the placeholder is in the grid yet; this call puts the fitting one
    // there and hides the other.
    RefreshView();
}

IntercomForm::~IntercomForm() = default;

// Judges by the last state stored here and does not ask the service.
bool IntercomForm::TalkRunning() const { return VoiceState::TalkRunning(m_oVoiceState); }

// Can be called at any time and any number of times: it sends no request for a talk and only
// brings the widgets in line with the stored state.
void IntercomForm::RefreshView()
{
    QString name, status;
    // A talk can run while the id is -1, because SetVoiceState sets that when the channel lookup
    // fails. The status line then stays blank rather than naming a wrong channel.
    if (TalkRunning() && m_oChnBean.lChnId != -1) {
        name = tr("Channel: %1").arg(VoiceState::ChannelName(m_oChnBean));
        status = tr("Two-way audio in use");
    }
    oStatus->lblName->setText(name);
    oStatus->lblStatus->setText(status);
    // Paints at once instead of waiting for the event loop, so the new text is visible even if the
    // caller goes on working.
    oStatus->repaint();

    QWidget* shown = m_bAudioOnly ? static_cast<QWidget*>(m_pDevice) : static_cast<QWidget*>(m_pVideo);
    QWidget* hidden = m_bAudioOnly ? static_cast<QWidget*>(m_pVideo) : static_cast<QWidget*>(m_pDevice);
    // Both widgets use cell 0,0, so the hidden one leaves the layout before the other enters. The
    // indexOf test keeps a repeated refresh from adding the shown widget twice.
    hidden->hide();
    gridLayout->removeWidget(hidden);
    if (gridLayout->indexOf(shown) < 0)
        gridLayout->addWidget(shown, 0, 0);
    shown->show();

    oPlayCtrl->RefreshState(m_oVoiceState);
}

// Follows a state handed in by the page, whoever started the talk. pState must not be null; it is
// copied, so the caller keeps its own object.
void IntercomForm::SetVoiceState(CVoiceStateInfo* pState)
{
    m_oVoiceState = *pState;
    if (TalkRunning()) {
        m_oChnBean.nChnType = CHN_TYPE_AUDIO;
        m_oChnBean.lChnId = m_oVoiceState.lTalkChnId;
        CServiceManager* svc = Svc();
        const int rc = svc ? svc->GetChnInfo(m_oChnBean.lChnId, m_oChnBean) : kSvcMissing;
        if (rc != SVC_OK) {
            // With the channel unknown the form falls back to the video view: nCamAudio 1 and
            // nVideoChn -1 describe a camera's audio without a known video channel, and PlayLive
            // below receives that -1.
            m_oChnBean.lChnId = -1;
            m_oChnBean.oAudioChn.nCamAudio = 1;
            m_oChnBean.oAudioChn.nVideoChn = -1;
            m_bAudioOnly = false;
        } else {
            // nCamAudio 0 marks a stand-alone audio channel. There is no camera picture to play,
            // so the video is closed, the placeholder takes its place and PlayLive is skipped.
            m_bAudioOnly = m_oChnBean.oAudioChn.nCamAudio == 0;
            if (m_bAudioOnly) {
                m_pVideo->OnClickClose();
                RefreshView();
                return;
            }
        }
        m_pVideo->PlayLive(m_oChnBean.oAudioChn.nVideoChn, 0, false, false, WND_PLAY_TYPE_LIVE);
    } else {
        m_oChnBean.lChnId = -1;
        m_bAudioOnly = false;
        m_pVideo->OnClickClose();
    }
    RefreshView();
}

// Ends the talk before closing the picture. m_oVoiceState is left alone, so TalkRunning and the
// microphone button keep showing the old state until SetVoiceState brings the new one.
void IntercomForm::StopTalk()
{
    m_pVideo->StopIntercom();
    m_pVideo->OnClickClose();
    m_bAudioOnly = false;
    RefreshView();
}

// Stops a running talk whatever window it belongs to, unlike CloseForm, and does so before the
// tree is loaded again.
void IntercomForm::InitForm()
{
    if (TalkRunning())
        StopTalk();
    oGroup->ReloadTree();
}

void IntercomForm::CloseForm()
{
    // A talk with a window handle in hTalkWnd belongs to another window and goes on when this tab
    // closes.
    if (TalkRunning() && m_oVoiceState.hTalkWnd == 0)
        StopTalk();
}

// A start counts only when it comes from the user. A stop by the user ends whatever talk runs; any
// other stop ends only one with hTalkWnd 0.
void IntercomForm::OnCtrlIntercom(bool bStart, bool bByUser)
{
    if (bStart) {
        if (!bByUser)
            return;
        if (m_lSelChnId == -1) {
            ShowNotice(MSG_KIND_ERROR, tr("Please select an audio channel."));
            // The click has already toggled the checkable button. Without this refresh it would
            // stay pressed though no talk began; RefreshState sets it back by the stored state.
            // The other ways out of the start branch refresh for the same reason.
            RefreshView();
            return;
        }
        CChannelBean chn;
        CServiceManager* svc = Svc();
        if (const int rc = svc ? svc->GetChnInfo(m_lSelChnId, chn) : kSvcMissing) {
            ShowSvcError(rc);
            RefreshView();
            return;
        }
        // An offline channel starts nothing and brings no message; the button just springs back.
        if (SvcStatusIsOnline(chn.nStatus) && ConfirmStart())
            m_pVideo->StartIntercom(m_lSelChnId);
        RefreshView();
        return;
    }
    if (TalkRunning() && (bByUser || m_oVoiceState.hTalkWnd == 0))
        StopTalk();
}

// Neither looks up the channel nor tests whether it is online, and does not touch m_lSelChnId, so
// the microphone button still refers to the channel selected in the tree.
void IntercomForm::OnPlayAudio(CHN_ID lChnId)
{
    if (ConfirmStart())
        m_pVideo->StartIntercom(lChnId);
}

void IntercomForm::OnSelChanged(TREE_NODE_TYPE_E eType, CHN_ID lChnId)
{
    // Ids of other nodes are not channel ids. Selecting a device after an audio channel therefore
    // clears the choice, and the microphone button then asks for a channel.
    m_lSelChnId = eType == TREE_NODE_AUDIO ? lChnId : -1;
}

// Nothing is redrawn here: the button has toggled itself, and the slider is enabled or disabled at
// the next RefreshState.
void IntercomForm::OnSetMute(bool bMute)
{
    if (CServiceManager* svc = Svc())
        bMute ? svc->AvMicClose() : svc->AvMicOpen();
}

void IntercomForm::OnSetSilent(bool bSilent)
{
    if (CServiceManager* svc = Svc())
        bSilent ? svc->AvSpeakerClose() : svc->AvSpeakerOpen();
}

// nVolume lies in 0 to 255, the range the control bar gives its sliders.
void IntercomForm::OnSetMicVol(int nVolume)
{
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->AvSetMicVolume(nVolume) : kSvcMissing;
    if (rc != SVC_OK)
        ShowSvcError(rc);
}

void IntercomForm::OnSetSpeakerVol(int nVolume)
{
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->AvSetSpeakerVolume(nVolume) : kSvcMissing;
    if (rc != SVC_OK)
        ShowSvcError(rc);
}

// Reads the state afresh when the tab appears, but updates neither m_oChnBean nor the video; those
// follow SetVoiceState. If the call fails, the error is shown and the view is still drawn.
void IntercomForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    CServiceManager* svc = Svc();
    if (const int rc = svc ? svc->AvGetVoiceStatus(m_oVoiceState) : kSvcMissing)
        ShowSvcError(rc);
    RefreshView();
}

// Answers whether a new talk may take over the audio, and stops nothing itself. With a broadcast
// and a sound both running the user gets two questions, broadcast first, and one refusal is enough
// to return false.
bool IntercomForm::ConfirmStart()
{
    if (VoiceState::BroadcastRunning(m_oVoiceState)
        && MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Broadcast is in use. Stop now?"), QString(), QString()) != 1)
        return false;
    if (m_oVoiceState.hSoundPlay == 0)
        return true;
    CServiceManager* svc = Svc();
    if (!svc)
        return false;
    CPlayStatusBean status;
    // When the playing sound cannot be described, here or in the channel lookup below, no question
    // can be put, so the error is shown and the start is refused.
    if (const int playRc = svc->AvPlayGetStatus(reinterpret_cast<N_HWND>(m_oVoiceState.hSoundWnd), status)) {
        ShowSvcError(playRc);
        return false;
    }
    QString question;
    // A recorded file is asked about without a name; other playback needs the channel from
    // lSoundChnId to fill in the question.
    if (status.nPlayType == kPlayTypeFile) {
        question = tr("Audio is playing. Stop now?");
    } else {
        CChannelBean chn;
        const int rc = svc->GetChnInfo(m_oVoiceState.lSoundChnId, chn);
        if (rc != SVC_OK) {
            ShowSvcError(rc);
            return false;
        }
        question = tr("Audio is playing for %1, Stop now?").arg(VoiceState::ChannelName(chn));
    }
    return MyMessagBox::ShowMessage(MSGBOX_YES_NO, question, QString(), QString()) == 1;
}
