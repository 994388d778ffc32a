/*
 * Builds the audio control bar and serves either a talk or a broadcast, chosen by m_bIntercomMode.
 * State comes in through RefreshState, which sets buttons, sliders and tooltips from a
 * CVoiceStateInfo; user actions go out as signals, and the bar never calls the service itself. The
 * enabled flag of a slider links the two directions: a change of value is reported only while its
 * slider is enabled. The owner sets the mode before the first RefreshState.
 */
#include "intercomplayctrl.h"

#include "voicestate.h"

#include "widgets/custombtn.h"
#include "widgets/repolish.h"
#include "widgets/sliderdisplay.h"

#include "Beans.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace {

// Checkable, so Qt flips the checked state before clicked is emitted and the click handlers below
// read the new state. Without focus the buttons do not take the keyboard from other widgets.
CustomTranPicBtn* MakeButton(QWidget* parent, const char* szName)
{
    auto* btn = new CustomTranPicBtn(parent);
    btn->setObjectName(QLatin1String(szName));
    btn->setCheckable(true);
    btn->setFocusPolicy(Qt::NoFocus);
    return btn;
}

// A slider centred vertically between two expanding spacers.
SliderDisplay* MakeSlider(QWidget* parent, QHBoxLayout* row, const char* szLayout)
{
    auto* column = new QVBoxLayout;
    column->setObjectName(QLatin1String(szLayout));
    column->setSpacing(0);
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* slider = new SliderDisplay(parent, true);
    slider->setOrientation(Qt::Horizontal);
    slider->setFixedWidth(120);
    column->addWidget(slider);
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    row->addLayout(column);
    return slider;
}

// The new frame becomes the parent of btn, so the skin can style the surroundings of the button.
// RefreshState shows and hides button and frame together.
QFrame* MakeButtonFrame(QWidget* parent, CustomTranPicBtn* btn, const char* szLayout)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::NoFrame);
    auto* l = new QHBoxLayout(f);
    l->setObjectName(QLatin1String(szLayout));
    l->setSpacing(0);
    l->setContentsMargins(0, 0, 0, 0);
    btn->setParent(f);
    l->addWidget(btn);
    return f;
}

} // namespace

IntercomPlayCtrl::IntercomPlayCtrl(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("IntercomPlayCtrl"));
    resize(862, 40);
    setFixedHeight(40);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFixedHeight(40);
    outer->addWidget(frame);

    auto* row = new QHBoxLayout(frame);
    row->setObjectName(QStringLiteral("horizontalLayout_3"));
    row->setSpacing(60);
    row->setContentsMargins(0, 0, 0, 0);
    // This spacer and its counterpart at the end of the row share the spare width and keep the
    // controls in the middle.
    row->addItem(new QSpacerItem(101, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto* speakerGroup = new QHBoxLayout;
    speakerGroup->setObjectName(QStringLiteral("horizontalLayout_2"));
    speakerGroup->setSpacing(10);
    label = new QLabel(frame);
    label->setObjectName(QStringLiteral("label"));
    speakerGroup->addWidget(label);
    btnSpeakerVol = MakeButton(frame, "btnSpeakerVol");
    speakerGroup->addWidget(btnSpeakerVol);
    sldSpeaker = MakeSlider(frame, speakerGroup, "verticalLayout_2");
    sldSpeaker->setObjectName(QStringLiteral("sldSpeaker"));
    label_2 = new QLabel(frame);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setFixedWidth(100);
    speakerGroup->addWidget(label_2);
    row->addLayout(speakerGroup);

    btnMic = MakeButton(frame, "btnMic");
    btnMic->setFixedSize(40, 40);
    micframe = MakeButtonFrame(frame, btnMic, "horizontalLayout_4");
    micframe->setObjectName(QStringLiteral("micframe"));
    micframe->setFixedWidth(42);
    row->addWidget(micframe);

    btnSpeaker = MakeButton(frame, "btnSpeaker");
    btnSpeaker->setFixedWidth(40);
    btnSpeaker->setMinimumHeight(40);
    speakerframe = MakeButtonFrame(frame, btnSpeaker, "horizontalLayout_5");
    speakerframe->setObjectName(QStringLiteral("speakerframe"));
    speakerframe->setMinimumWidth(42);
    speakerframe->setMaximumWidth(41);
    row->addWidget(speakerframe);

    auto* micGroup = new QHBoxLayout;
    micGroup->setObjectName(QStringLiteral("horizontalLayout"));
    micGroup->setSpacing(10);
    btnMicVol = MakeButton(frame, "btnMicVol");
    micGroup->addWidget(btnMicVol);
    sldMic = MakeSlider(frame, micGroup, "verticalLayout_3");
    sldMic->setObjectName(QStringLiteral("sldMic"));
    row->addLayout(micGroup);
    lblDevice = new QLabel(frame);
    lblDevice->setObjectName(QStringLiteral("AudioDeviceNote"));
    lblDevice->hide();
    row->addWidget(lblDevice);
    row->addItem(new QSpacerItem(100, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    // Connects the on_<name>_clicked slots by object name, so it must run while the buttons still
    // have names such as btnMic. If the renaming below came first, the four slots would find no
    // button and clicks would do nothing.
    QMetaObject::connectSlotsByName(this);

    // From here on the names serve the skins. Some are now shared, such as PlaybackSpeed by both
    // sliders and AudioMicFrame by both frames, so a search by name cannot tell those apart; use
    // the members.
    frame->setObjectName(QStringLiteral("AudioPlayCtrlPanel"));
    btnMic->setObjectName(QStringLiteral("AudioBigMic"));
    micframe->setObjectName(QStringLiteral("AudioMicFrame"));
    btnSpeakerVol->setObjectName(QStringLiteral("AudioSpeaker"));
    btnMicVol->setObjectName(QStringLiteral("AudioMicVol"));
    speakerframe->setObjectName(QStringLiteral("AudioMicFrame"));
    btnSpeaker->setObjectName(QStringLiteral("AudioBigSpeaker"));
    sldMic->setObjectName(QStringLiteral("PlaybackSpeed"));
    sldSpeaker->setObjectName(QStringLiteral("PlaybackSpeed"));
    label->setObjectName(QStringLiteral("NoneLabel"));

    // These two belong to the broadcast bar; RefreshState shows them in that mode.
    label->hide();
    label_2->hide();
    // Style sheets can select on this property; showEvent changes it for the broadcast skin.
    for (QWidget* w : {static_cast<QWidget*>(frame), static_cast<QWidget*>(speakerframe), static_cast<QWidget*>(micframe),
                       static_cast<QWidget*>(btnMicVol)})
        w->setProperty("enPane", QStringLiteral("intercom"));
    for (SliderDisplay* s : {sldMic, sldSpeaker}) {
        s->setRange(0, 255);
        s->setSingleStep(1);
    }
    // Connected after the ranges are set, so the setup itself reports no volume.
    connect(sldMic, &QSlider::valueChanged, this, &IntercomPlayCtrl::onMicVolChanged);
    connect(sldSpeaker, &QSlider::valueChanged, this, &IntercomPlayCtrl::onSpeakerVolChanged);
    m_bIntercomMode = true;
}

IntercomPlayCtrl::~IntercomPlayCtrl() = default;

// A checked volume button means switched off: nTalkMic 0 gives a checked btnMicVol, a disabled
// slider and the tooltip offering to turn the microphone on. setChecked does not emit clicked, so
// showing a state here does not send mute or start requests back to the service.
void IntercomPlayCtrl::RefreshState(const CVoiceStateInfo& oState)
{
    if (m_bIntercomMode) {
        if (VoiceState::TalkRunning(oState)) {
            btnMicVol->setChecked(oState.nTalkMic == 0);
            btnMicVol->setEnabled(true);
            btnSpeakerVol->setChecked(oState.nTalkSpeaker == 0);
            btnSpeakerVol->setEnabled(true);
            btnMic->setChecked(true);
            btnMic->setEnabled(true);
            btnMic->setToolTip(tr("Stop Two-way Audio"));
        } else {
            // Without a talk both volume buttons are checked and locked, which also disables the
            // sliders further down. Only the big button stays usable, to start one.
            btnMicVol->setChecked(true);
            btnMicVol->setEnabled(false);
            btnSpeakerVol->setChecked(true);
            btnSpeakerVol->setEnabled(false);
            btnMic->setChecked(false);
            btnMic->setEnabled(true);
            btnMic->setToolTip(tr("Start Two-way Audio"));
        }
        btnMic->show();
        micframe->show();
        btnSpeaker->hide();
        speakerframe->hide();
    } else {
        if (VoiceState::BroadcastRunning(oState)) {
            btnMicVol->setChecked(oState.nBroadcastMic == 0);
            btnMicVol->setEnabled(true);
            btnSpeakerVol->setChecked(oState.nBroadcastSpeaker == 0);
            btnSpeakerVol->setEnabled(oState.nBroadcastVoice > 0);
            btnSpeaker->setChecked(true);
            btnSpeaker->setEnabled(true);
            btnSpeaker->setToolTip(tr("Stop Voice Broadcast"));
        } else {
            btnMicVol->setChecked(true);
            btnMicVol->setEnabled(false);
            btnSpeakerVol->setChecked(true);
            btnSpeakerVol->setEnabled(false);
            btnSpeaker->setChecked(false);
            btnSpeaker->setEnabled(true);
            btnSpeaker->setToolTip(tr("Start Voice Broadcast"));
        }
        btnSpeaker->show();
        speakerframe->show();
        btnMic->hide();
        micframe->hide();
    }
    // Reads the checked state that the branches above have just set, so this has to come after
    // them.
    btnMicVol->setToolTip(btnMicVol->isChecked() ? tr("Turn MIC On") : tr("Turn MIC Off"));
    // Enabled before the value is set: a refresh that moves an enabled
    // slider reports the service's volume like a user's move.
    sldMic->setEnabled(!btnMicVol->isChecked());
    // The slider limits the value to its range while the tooltip shows the service's number: 300
    // would put the handle at 255 and still read 300. The tooltip is set here because
    // onMicVolChanged returns early for a disabled slider.
    sldMic->setValue(oState.nMicVolume);
    sldMic->setToolTip(QString::number(oState.nMicVolume));

    // The note belongs to the activity of this bar's own mode: a broadcast running elsewhere shows
    // none on the talk bar. An empty note hides the label, so it takes no room in the row.
    const bool running = m_bIntercomMode ? VoiceState::TalkRunning(oState) : VoiceState::BroadcastRunning(oState);
    const QString note = running ? VoiceState::DeviceNote(oState) : QString();
    lblDevice->setText(note);
    lblDevice->setVisible(!note.isEmpty());

    // The broadcast bar has no speaker volume and ends here. The talk mode does not reverse these
    // four calls, so a bar once refreshed for broadcast should stay in that mode.
    if (!m_bIntercomMode) {
        btnSpeakerVol->hide();
        sldSpeaker->hide();
        label->show();
        label_2->show();
        return;
    }
    btnSpeakerVol->setToolTip(btnSpeakerVol->isChecked() ? tr("Turn Audio On") : tr("Turn Audio Off"));
    // Same order as for the microphone slider: enabled first, then the value.
    sldSpeaker->setEnabled(!btnSpeakerVol->isChecked());
    sldSpeaker->setValue(oState.nSpeakerVolume);
}

// The switch to the broadcast look waits for the first show and is repeated at later ones. Qt does
// not apply style sheet rules anew when a property changes, hence a Repolish after each change.
void IntercomPlayCtrl::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_nBroadcastSkin != 1)
        return;
    frame->setProperty("enPane", QStringLiteral("broadcast"));
    Repolish(frame);
    speakerframe->setProperty("enPane", QStringLiteral("broadcast"));
    Repolish(speakerframe);
    // With an empty name the slider no longer matches rules written for PlaybackSpeed.
    sldMic->setObjectName(QString());
    Repolish(sldMic);
    btnMicVol->setProperty("enPane", QStringLiteral("broadcast"));
    Repolish(btnMicVol);
}

void IntercomPlayCtrl::onMicVolChanged(int value)
{
    // A disabled slider can be moved only by code, as RefreshState does with the microphone off,
    // so such a change is not sent on as the user's wish.
    if (!sldMic->isEnabled())
        return;
    sldMic->setToolTip(QString::number(value));
    emit set_mic_vol(value);
}

void IntercomPlayCtrl::onSpeakerVolChanged(int value)
{
    if (!sldSpeaker->isEnabled())
        return;
    emit set_speaker_vol(value);
}

// A click on an unchecked button arrives here with isChecked already true, so it emits
// set_silent(true), and the talk form closes the speaker.
void IntercomPlayCtrl::on_btnSpeakerVol_clicked() { emit set_silent(btnSpeakerVol->isChecked()); }
void IntercomPlayCtrl::on_btnMicVol_clicked() { emit set_mute(btnMicVol->isChecked()); }
void IntercomPlayCtrl::on_btnSpeaker_clicked() { emit ctrl_broadcast(btnSpeaker->isChecked()); }
// The second argument marks the request as the user's own; OnCtrlIntercom ignores a start without
// it.
void IntercomPlayCtrl::on_btnMic_clicked() { emit ctrl_intercom(btnMic->isChecked(), true); }
