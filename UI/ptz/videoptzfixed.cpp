/*
 * Builds a narrow docked panel that sends no movement, lens, auxiliary or 3D commands itself:
 * those buttons become signals, which ConnectFloating ties to the slots of a VideoPtz. Speed,
 * presets and patrols do not take that route; they go through PtzBinding and this panel's own
 * PtzTabs. So both panels have to be bound to the same channel for the buttons and the slider to
 * act on one camera. A click on a 3D button does not swap the pair here; slotSet3DState does, once
 * it is told the state.
 */
#include "ptz/videoptzfixed.h"

#include "core/svc.h"
#include "core/service_events.h"
#include "ptz/livepatrolroute.h"
#include "ptz/ptzkeys.h"
#include "ptz/ptztabs.h"
#include "ptz/videoptz.h"
#include "widgets/sliderdisplay.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kDockedWidth = 252;
// Collapsed, the head of 20, the controls of 121 and 115, the show strip of 12 and the separator
// of 2 make 270.
const int kDockedHeight = 270;
// Opening drops the show strip and adds the auxiliary area and the hide strip: 270 - 12 + 90 + 12
// = 360. The remaining 19 go to the stretch at the end of the layout.
const int kDockedExpandedHeight = 379;

// The floating panel's places moved into the narrow column.
const PtzFormPlaces kDockedPlaces = {{-2, 1}, {4, 3}, {-204, -2}, {-204, 0}, {-204, 1}, {12, 60, 108, 156, 205}, 46, {11, 10}, 126};

// The show and hide strips: one centred button.
QWidget* DockedStrip(QWidget* parent, const char* szStrip, const char* szRow, const char* szButton, QPushButton*& pButton)
{
    // pButton refers to the caller's own pointer and is set before the function returns. The
    // button is a child of the strip, which BuildForm relies on to find the strip again.
    auto* strip = new QWidget(parent);
    strip->setObjectName(QLatin1String(szStrip));
    strip->setFixedHeight(12);
    auto* row = new QHBoxLayout(strip);
    row->setObjectName(QLatin1String(szRow));
    row->setContentsMargins(0, 0, 0, 0);
    pButton = new QPushButton(strip);
    pButton->setObjectName(QLatin1String(szButton));
    pButton->setFixedSize(68, 12);
    row->addWidget(pButton, 0, Qt::AlignHCenter);
    return strip;
}

} // namespace

VideoPtzFixed::VideoPtzFixed(QWidget* parent) : QWidget(parent)
{
    BuildForm();
    SetStyleNames();
    // Shown only now: a widget shown earlier keeps the style of its form name.
    PtzFormBuild::ResetAuxPairs(*this);
    setObjectName(QStringLiteral("oVideoPtzFixed"));
    setFixedWidth(kDockedWidth);
    setFixedHeight(kDockedHeight);

    // Movement, lens, stop, 3D and guard are the floating panel's to send.
    const std::pair<QPushButton*, void (VideoPtzFixed::*)()> pressed[] = {
        {btnN, &VideoPtzFixed::sigBtnNPressed},
        {btnNE, &VideoPtzFixed::sigBtnNEPressed},
        {btnE, &VideoPtzFixed::sigBtnEPressed},
        {btnSE, &VideoPtzFixed::sigBtnSEPressed},
        {btnS, &VideoPtzFixed::sigBtnSPressed},
        {btnSW, &VideoPtzFixed::sigBtnSWPressed},
        {btnW, &VideoPtzFixed::sigBtnWPressed},
        {btnNW, &VideoPtzFixed::sigBtnNWPressed},
        {btnZoomPlus, &VideoPtzFixed::sigBtnZoomPlusPressed},
        {btnZoomSub, &VideoPtzFixed::sigBtnZoomSubPressed},
        {btnFocusPlus, &VideoPtzFixed::sigBtnFocusPlusPressed},
        {btnFocusSub, &VideoPtzFixed::sigBtnFocusSubPressed},
    };
    // A press is passed on as a signal of this panel, so the slot behind it can be attached later,
    // by ConnectFloating.
    for (const auto& p : pressed)
        connect(p.first, &QPushButton::pressed, this, p.second);
    // The release does not say which button it was: the floating panel works out the stop code
    // from the held flags its own press slots set.
    connect(new PtzKeys(*this, this), &PtzKeys::released, this, &VideoPtzFixed::sigReleased);
    connect(btnStop, &QPushButton::clicked, this, &VideoPtzFixed::sigBtnStopClicked);
    connect(btn3D, &QPushButton::clicked, this, &VideoPtzFixed::sigBtn3DClicked);
    connect(btn3DOff, &QPushButton::clicked, this, &VideoPtzFixed::sigBtn3DOffClicked);
    connect(btnWatch, &QPushButton::clicked, this, &VideoPtzFixed::sigBtnWatch_Clicked);
    connect(btnClose, &QPushButton::clicked, this, &VideoPtzFixed::sigCloseFixedPtz);
    connect(btnPtzMode, &QPushButton::clicked, this, &VideoPtzFixed::slotBtnPtzMode);
    connect(btnShowPtz, &QPushButton::clicked, this, &VideoPtzFixed::slotBtnShowPtzClicked);
    connect(btnHidePtz, &QPushButton::clicked, this, &VideoPtzFixed::slotBtnHidePtzClicked);
    connect(sldSpeed, &QSlider::valueChanged, this, &VideoPtzFixed::slotSetSpeed);
    const std::pair<QPushButton*, void (VideoPtzFixed::*)()> aux[] = {
        {btnLightOn_2, &VideoPtzFixed::slotBtnLightOn_2Clicked},
        {btnLightOff_2, &VideoPtzFixed::slotBtnLightOff_2Clicked},
        {btnIROn_2, &VideoPtzFixed::slotBtnIROn_2Clicked},
        {btnIROff_2, &VideoPtzFixed::slotBtnIROff_2Clicked},
        {btnWiperOn_2, &VideoPtzFixed::slotBtnWiperOn_2Clicked},
        {btnWiperOff_2, &VideoPtzFixed::slotBtnWiperOff_2Clicked},
        {btnHeatOn_2, &VideoPtzFixed::slotBtnHeatOn_2Clicked},
        {btnHeatOff_2, &VideoPtzFixed::slotBtnHeatOff_2Clicked},
        {btnSnowOn_2, &VideoPtzFixed::slotBtnSnowOn_2Clicked},
        {btnSnowOff_2, &VideoPtzFixed::slotBtnSnowOff_2_clicked},
    };
    // These go through slots and not from signal to signal, because the pair has to swap on this
    // panel as well.
    for (const auto& a : aux)
        connect(a.first, &QPushButton::clicked, this, a.second);

    m_pTabs = new PtzTabs(this, *this, tr("Do you want to delete it?"));
    connect(m_pTabs, &PtzTabs::eventArrived, this, &VideoPtzFixed::report_event);
    connect(m_pTabs, &PtzTabs::stopPreview, this, &VideoPtzFixed::sigStopPreview);
    connect(btnPreset, &QPushButton::clicked, this, &VideoPtzFixed::slotBtnPresetClicked);
    connect(btnPatrol, &QPushButton::clicked, this, &VideoPtzFixed::slotBtnPatrolClicked);
    connect(cbxPreset, &PresetComboBoxInPtz::showPresetList, m_pTabs, &PtzTabs::LoadPresets);
    connect(cbxPatrol, &PatrolComboBoxInPtz::showPatrolList, m_pTabs, &PtzTabs::LoadPatrols);
    connect(cbxPatrol, QOverload<int>::of(&QComboBox::activated), m_pTabs, [this] { m_pTabs->TakeSelection(); });
    connect(btnGotoPreset, &QPushButton::clicked, m_pTabs, &PtzTabs::GotoSelectedPreset);
    connect(btnDelPreset, &QPushButton::clicked, m_pTabs, &PtzTabs::DeleteSelectedPreset);
    connect(btnAddPreset, &QPushButton::clicked, m_pTabs, [this] { m_pTabs->NewPreset(this); });
    connect(btnStartPatrol, &QPushButton::clicked, m_pTabs, &PtzTabs::StartSelectedPatrol);
    connect(stopBtn, &QPushButton::clicked, m_pTabs, &PtzTabs::StopClicked);
    connect(btnDelPatrol, &QPushButton::clicked, m_pTabs, &PtzTabs::DeleteSelectedPatrol);
    connect(btnRec, &QPushButton::clicked, m_pTabs, &PtzTabs::RecordClicked);
    connect(stopRecordBtn, &QPushButton::clicked, m_pTabs, &PtzTabs::FinishRecording);
    connect(btnAddPatrol, &QPushButton::clicked, m_pTabs, &PtzTabs::AddPatrolClicked);
    connect(btnPatrolEdit, &QPushButton::clicked, m_pTabs, &PtzTabs::EditPatrolClicked);
    // Opens on the preset tab, which needs m_pTabs to exist by now.
    slotBtnPresetClicked();
    ServiceEvents::Connect(this, {EVENT_GROUP_PTZ_PATROL}, &VideoPtzFixed::OnServiceEvent);
}

VideoPtzFixed::~VideoPtzFixed()
{
}

void VideoPtzFixed::BuildForm()
{
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame_2"));
    frame->setFrameShape(QFrame::NoFrame);
    auto* v = new QVBoxLayout(frame);
    v->setObjectName(QStringLiteral("verticalLayout"));
    v->setSpacing(0);
    v->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    v->addWidget(PtzFormBuild::Head(*this, frame));

    ptzwidget = new QWidget(frame);
    ptzwidget->setObjectName(QStringLiteral("ptzwidget"));
    ptzwidget->setFixedSize(kDockedWidth, 121);
    v->addWidget(ptzwidget);
    ptzwidget_down = new QWidget(frame);
    ptzwidget_down->setObjectName(QStringLiteral("ptzwidget_down"));
    ptzwidget_down->setFixedSize(kDockedWidth, 115);
    v->addWidget(ptzwidget_down);
    // Two bands are given here, one above the other, where the floating panel passes the same
    // widget twice and gets a single band.
    PtzFormBuild::Controls(*this, ptzwidget, ptzwidget_down, kDockedPlaces);

    v->addWidget(DockedStrip(frame, "widget_show", "horizontalLayout_7", "btnShowPtz", btnShowPtz));
    // The strip itself went straight into the layout, so it is fetched back as the parent of its
    // button.
    widget_show = btnShowPtz->parentWidget();
    label_3 = new QLabel(frame);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setFixedHeight(2);
    v->addWidget(label_3);

    // The auxiliary switches sit on the frame itself, as on the floating panel.
    auxArea = new QWidget(frame);
    auxArea->setObjectName(QStringLiteral("frame_ptz_2"));
    auxArea->setFixedSize(kDockedWidth, 90);
    label_4 = new QLabel(auxArea);
    label_4->setObjectName(QStringLiteral("label_4"));
    label_4->setGeometry(0, 79, kDockedWidth, 2);
    PtzFormBuild::Auxiliary(*this, kDockedPlaces, tr("Speed:"));
    v->addWidget(auxArea);

    v->addWidget(DockedStrip(frame, "widget_hide", "horizontalLayout_9", "btnHidePtz", btnHidePtz));
    widget_hide = btnHidePtz->parentWidget();
    // Takes up the spare height, so the parts stay packed at the top when the panel is expanded.
    v->addStretch();
    PtzFormBuild::Finish(*this);
}

void VideoPtzFixed::SetStyleNames()
{
    PtzFormBuild::StyleNames(*this);
    ptzwidget_down->setObjectName(QStringLiteral("PopWindBackgroud"));
    btnPtzMode->setObjectName(QStringLiteral("PtzFixedBtn"));
}

// To be called once for a given panel: connect does not drop duplicates, so a second call would
// send each command twice. The connections end by themselves when either panel is destroyed.
void VideoPtzFixed::ConnectFloating(VideoPtzPanel* pFloating)
{
    // Only the PTZ page's own panel sends; an inert one has nothing to take the buttons.
    auto* f = qobject_cast<VideoPtz*>(pFloating);
    if (!f)
        return;
    // The chain for a held button: btnN is pressed, sigBtnNPressed reaches on_btnN_pressed and
    // 0x0402 is sent; on release sigReleased reaches OnBtnReleased, which sends the movement stop
    // 0x0908.
    connect(this, &VideoPtzFixed::sigBtnNPressed, f, &VideoPtz::on_btnN_pressed);
    connect(this, &VideoPtzFixed::sigBtnNEPressed, f, &VideoPtz::on_btnNE_pressed);
    connect(this, &VideoPtzFixed::sigBtnEPressed, f, &VideoPtz::on_btnE_pressed);
    connect(this, &VideoPtzFixed::sigBtnSEPressed, f, &VideoPtz::on_btnSE_pressed);
    connect(this, &VideoPtzFixed::sigBtnSPressed, f, &VideoPtz::on_btnS_pressed);
    connect(this, &VideoPtzFixed::sigBtnSWPressed, f, &VideoPtz::on_btnSW_pressed);
    connect(this, &VideoPtzFixed::sigBtnWPressed, f, &VideoPtz::on_btnW_pressed);
    connect(this, &VideoPtzFixed::sigBtnNWPressed, f, &VideoPtz::on_btnNW_pressed);
    // Zoom and focus have to reach the same panel as sigReleased: the press sets the held flag
    // there and the release reads it.
    connect(this, &VideoPtzFixed::sigBtnZoomPlusPressed, f, &VideoPtz::on_btnZoomPlus_pressed);
    connect(this, &VideoPtzFixed::sigBtnZoomSubPressed, f, &VideoPtz::on_btnZoomSub_pressed);
    connect(this, &VideoPtzFixed::sigBtnFocusPlusPressed, f, &VideoPtz::on_btnFocusPlus_pressed);
    connect(this, &VideoPtzFixed::sigBtnFocusSubPressed, f, &VideoPtz::on_btnFocusSub_pressed);
    connect(this, &VideoPtzFixed::sigReleased, f, &VideoPtz::OnBtnReleased);
    connect(this, &VideoPtzFixed::sigBtnStopClicked, f, &VideoPtz::on_btnStop_clicked);
    connect(this, &VideoPtzFixed::sigBtn3DClicked, f, &VideoPtz::on_btn3D_clicked);
    connect(this, &VideoPtzFixed::sigBtn3DOffClicked, f, &VideoPtz::on_btn3DOff_clicked);
    // The floating slot swaps its own pair too, so both panels show the same side after a click
    // here.
    connect(this, &VideoPtzFixed::sigBtnLightOn_2Clicked, f, &VideoPtz::on_btnLightOn_2_clicked);
    connect(this, &VideoPtzFixed::sigBtnLightOff_2Clicked, f, &VideoPtz::on_btnLightOff_2_clicked);
    connect(this, &VideoPtzFixed::sigBtnIROn_2Clicked, f, &VideoPtz::on_btnIROn_2_clicked);
    connect(this, &VideoPtzFixed::sigBtnIROff_2Clicked, f, &VideoPtz::on_btnIROff_2_clicked);
    connect(this, &VideoPtzFixed::sigBtnWiperOn_2Clicked, f, &VideoPtz::on_btnWiperOn_2_clicked);
    connect(this, &VideoPtzFixed::sigBtnWiperOff_2Clicked, f, &VideoPtz::on_btnWiperOff_2_clicked);
    connect(this, &VideoPtzFixed::sigBtnHeatOn_2Clicked, f, &VideoPtz::on_btnHeatOn_2_clicked);
    connect(this, &VideoPtzFixed::sigBtnHeatOff_2Clicked, f, &VideoPtz::on_btnHeatOff_2_clicked);
    connect(this, &VideoPtzFixed::sigBtnSnowOn_2Clicked, f, &VideoPtz::on_btnSnowOn_2_clicked);
    connect(this, &VideoPtzFixed::sigBtnSnowOff_2_clicked, f, &VideoPtz::on_btnSnowOff_2_clicked);
    connect(this, &VideoPtzFixed::sigBtnWatch_Clicked, f, &VideoPtz::on_btnWatch_clicked);
    // Ends at the signal ptzClosed and not at on_btnClose_clicked, so this click does not itself
    // hide the floating panel or take its window out of 3D.
    connect(this, &VideoPtzFixed::sigCloseFixedPtz, f, &VideoPtz::ptzClosed);
}

QString VideoPtzFixed::GetTitle() const
{
    return titleName->text();
}

// isHidden looks at the button's own state. isVisible would also be false while the panel or one
// of its parents is hidden, and 3D would then seem off.
bool VideoPtzFixed::Is3DOn() const
{
    return !btn3DOff->isHidden();
}


void VideoPtzFixed::slotSetInfo(QString str, CHN_ID lChnId, int nWndId, N_HWND hWnd)
{
    // Leaving 3D here only shows it: the floating panel tells the window.
    if (PtzBinding::Bind(*this, this, str, lChnId, hWnd) != PtzBinding::kBound)
        return;
    m_nWndId = nWndId;
    OnSetInfoTimeOut();
}

// Updates the form only. The call needs on and read, but they are not used afterwards, since
// applying the state to the window is left to the floating panel.
void VideoPtzFixed::OnSetInfoTimeOut()
{
    bool on = false;
    bool read = false;
    PtzBinding::Refresh(*this, on, read);
}

void VideoPtzFixed::slotSetSpeed(int value)
{
    PtzBinding::SendSpeed(m_lChnId, value);
}


// Shows a state decided elsewhere and sends nothing. Given true, btn3DOff is no longer hidden, so
// Is3DOn returns true from then on.
void VideoPtzFixed::slotSet3DState(bool bOn)
{
    btn3D->setVisible(!bOn);
    btn3DOff->setVisible(bOn);
}

void VideoPtzFixed::slotBtnShowPtzClicked()
{
    setFixedHeight(kDockedExpandedHeight);
    auxArea->show();
    widget_hide->show();
    widget_show->hide();
}

// Also called by slotBtnPtzMode when the panel may already be collapsed; repeating these calls
// then changes nothing.
void VideoPtzFixed::slotBtnHidePtzClicked()
{
    setFixedHeight(kDockedHeight);
    auxArea->hide();
    widget_hide->hide();
    widget_show->show();
}

void VideoPtzFixed::slotBtnPtzMode()
{
    // Collapsed before the signal goes out, so the panel is back at its height of 270 when
    // listeners react.
    slotBtnHidePtzClicked();
    emit sigSwitchPtzMode(true);
}

void VideoPtzFixed::slotBtnPresetClicked()
{
    m_pTabs->ShowPresetTab();
}

void VideoPtzFixed::slotBtnPatrolClicked()
{
    m_pTabs->ShowPatrolTab();
}


// The pair swaps here; the floating panel sends the command and swaps its own.
void VideoPtzFixed::SwapAux(QPushButton* pHide, QPushButton* pShow)
{
    // Hides and shows outright instead of toggling, so repeated calls cannot leave both buttons or
    // neither on view.
    pHide->hide();
    pShow->show();
}

// The ten switch slots work alike: swap the pair, then emit. For light on, btnLightOn_2 gives way
// to btnLightOff_2, and a connected floating panel sends 0x0B01.
void VideoPtzFixed::slotBtnLightOn_2Clicked()
{
    SwapAux(btnLightOn_2, btnLightOff_2);
    emit sigBtnLightOn_2Clicked();
}

void VideoPtzFixed::slotBtnLightOff_2Clicked()
{
    SwapAux(btnLightOff_2, btnLightOn_2);
    emit sigBtnLightOff_2Clicked();
}

void VideoPtzFixed::slotBtnIROn_2Clicked()
{
    SwapAux(btnIROn_2, btnIROff_2);
    emit sigBtnIROn_2Clicked();
}

void VideoPtzFixed::slotBtnIROff_2Clicked()
{
    SwapAux(btnIROff_2, btnIROn_2);
    emit sigBtnIROff_2Clicked();
}

void VideoPtzFixed::slotBtnWiperOn_2Clicked()
{
    SwapAux(btnWiperOn_2, btnWiperOff_2);
    emit sigBtnWiperOn_2Clicked();
}

void VideoPtzFixed::slotBtnWiperOff_2Clicked()
{
    SwapAux(btnWiperOff_2, btnWiperOn_2);
    emit sigBtnWiperOff_2Clicked();
}

void VideoPtzFixed::slotBtnHeatOn_2Clicked()
{
    SwapAux(btnHeatOn_2, btnHeatOff_2);
    emit sigBtnHeatOn_2Clicked();
}

void VideoPtzFixed::slotBtnHeatOff_2Clicked()
{
    SwapAux(btnHeatOff_2, btnHeatOn_2);
    emit sigBtnHeatOff_2Clicked();
}

void VideoPtzFixed::slotBtnSnowOn_2Clicked()
{
    SwapAux(btnSnowOn_2, btnSnowOff_2);
    emit sigBtnSnowOn_2Clicked();
}

// Slot and signal end in _clicked, unlike the other nine pairs. Both are connected by pointer, so
// the spelling has no effect on the wiring.
void VideoPtzFixed::slotBtnSnowOff_2_clicked()
{
    SwapAux(btnSnowOff_2, btnSnowOn_2);
    emit sigBtnSnowOff_2_clicked();
}

// Both panels subscribe to the same event group on their own and notify their own tabs, so this
// one does not depend on the floating panel for patrol events.
void VideoPtzFixed::OnServiceEvent(const SvcEvent& ev)
{
    m_pTabs->Notify(ev.Type());
}
