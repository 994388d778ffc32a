#include "ptz/videoptzfixed.h"

#include "core/pop_info.h"
#include "core/syslog.h"
#include "core/txterrcode.h"
#include "ptz/ptztabs.h"
#include "ptz/videoptz.h"
#include "widgets/sliderdisplay.h"

#include "Beans.h"
#include "ServiceManager.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kDockedWidth = 252;
const int kDockedHeight = 270;
const int kDockedExpandedHeight = 379;

QPushButton* DockedButton(QWidget* parent, const char* szName, int x, int y, int w, int h)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(szName));
    b->setGeometry(x, y, w, h);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

CServiceManager* DockedSvc()
{
    return CServiceManager::GetInstance();
}

} // namespace

VideoPtzFixed::VideoPtzFixed(QWidget* parent) : QWidget(parent)
{
    BuildForm();
    SetStyleNames();
    // Shown only now: a widget shown earlier keeps the style of its form name.
    ResetAuxPairs();
    ApplyPtzDirectionMasks({btnW, btnNW, btnN, btnNE, btnE, btnSE, btnS, btnSW, btnStop});
    setObjectName(QStringLiteral("oVideoPtzFixed"));
    setFixedWidth(kDockedWidth);
    setFixedHeight(kDockedHeight);

    // Movement, lens, stop, 3D and guard are the floating panel's to send.
    const std::pair<QPushButton*, void (VideoPtzFixed::*)()> pressed[] = {
        {btnN, &VideoPtzFixed::sigBtnNPressed},   {btnNE, &VideoPtzFixed::sigBtnNEPressed},
        {btnE, &VideoPtzFixed::sigBtnEPressed},   {btnSE, &VideoPtzFixed::sigBtnSEPressed},
        {btnS, &VideoPtzFixed::sigBtnSPressed},   {btnSW, &VideoPtzFixed::sigBtnSWPressed},
        {btnW, &VideoPtzFixed::sigBtnWPressed},   {btnNW, &VideoPtzFixed::sigBtnNWPressed},
        {btnZoomPlus, &VideoPtzFixed::sigBtnZoomPlusPressed}, {btnZoomSub, &VideoPtzFixed::sigBtnZoomSubPressed},
        {btnFocusPlus, &VideoPtzFixed::sigBtnFocusPlusPressed}, {btnFocusSub, &VideoPtzFixed::sigBtnFocusSubPressed},
    };
    for (const auto& p : pressed) {
        connect(p.first, &QPushButton::pressed, this, p.second);
        connect(p.first, &QPushButton::released, this, &VideoPtzFixed::sigReleased);
    }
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
        {btnLightOn_2, &VideoPtzFixed::slotBtnLightOn_2Clicked}, {btnLightOff_2, &VideoPtzFixed::slotBtnLightOff_2Clicked},
        {btnIROn_2, &VideoPtzFixed::slotBtnIROn_2Clicked},       {btnIROff_2, &VideoPtzFixed::slotBtnIROff_2Clicked},
        {btnWiperOn_2, &VideoPtzFixed::slotBtnWiperOn_2Clicked}, {btnWiperOff_2, &VideoPtzFixed::slotBtnWiperOff_2Clicked},
        {btnHeatOn_2, &VideoPtzFixed::slotBtnHeatOn_2Clicked},   {btnHeatOff_2, &VideoPtzFixed::slotBtnHeatOff_2Clicked},
        {btnSnowOn_2, &VideoPtzFixed::slotBtnSnowOn_2Clicked},   {btnSnowOff_2, &VideoPtzFixed::slotBtnSnowOff_2_clicked},
    };
    for (const auto& a : aux)
        connect(a.first, &QPushButton::clicked, this, a.second);

    PtzTabWidgets tabs;
    tabs.cbxPreset = cbxPreset;
    tabs.cbxPatrol = cbxPatrol;
    tabs.btnPreset = btnPreset;
    tabs.btnPresetOff = btnPresetOff;
    tabs.btnPatrol = btnPatrol;
    tabs.btnPatrolOff = btnPatrolOff;
    tabs.btnAddPreset = btnAddPreset;
    tabs.btnGotoPreset = btnGotoPreset;
    tabs.btnDelPreset = btnDelPreset;
    tabs.btnStartPatrol = btnStartPatrol;
    tabs.stopBtn = stopBtn;
    tabs.btnRec = btnRec;
    tabs.stopRecordBtn = stopRecordBtn;
    tabs.btnAddPatrol = btnAddPatrol;
    tabs.btnDelPatrol = btnDelPatrol;
    tabs.btnPlan = btnPlan;
    tabs.btnPatrolEdit = btnPatrolEdit;
    tabs.btnStop = btnStop;
    tabs.lockedWhileRecording = {btnLightOn_2, btnLightOff_2, btnWiperOn_2, btnWiperOff_2, btnIROn_2, btnIROff_2, btnHeatOn_2,
                                 btnHeatOff_2, btnSnowOn_2, btnSnowOff_2, btn3D, btn3DOff, btnFocus, btnFocusPlus, btnFocusSub, btnWatch};
    m_pTabs = new PtzTabs(this, tabs, tr("Do you want to delete it?"));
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
    slotBtnPresetClicked();
    if (CServiceManager* svc = DockedSvc())
        svc->AttachServiceEvent(this, EVENT_GROUP_PTZ_PATROL);
}

VideoPtzFixed::~VideoPtzFixed()
{
    if (CServiceManager* svc = DockedSvc())
        svc->DetachServiceEvent(this, EVENT_GROUP_PTZ_PATROL);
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

    widgetHead = new QWidget(frame);
    widgetHead->setObjectName(QStringLiteral("widgetHead"));
    widgetHead->setFixedHeight(20);
    auto* head = new QHBoxLayout(widgetHead);
    head->setObjectName(QStringLiteral("horizontalLayout_3"));
    head->setSpacing(6);
    head->setContentsMargins(2, 0, 0, 0);
    titleName = new QLabel(widgetHead);
    titleName->setObjectName(QStringLiteral("titleName"));
    titleName->setTextFormat(Qt::PlainText); // a channel name
    btnPtzMode = new QPushButton(widgetHead);
    btnPtzMode->setObjectName(QStringLiteral("btnPtzMode"));
    btnClose = new QPushButton(widgetHead);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    head->addWidget(titleName, 1);
    head->addWidget(btnPtzMode);
    head->addWidget(btnClose);
    v->addWidget(widgetHead);

    ptzwidget = new QWidget(frame);
    ptzwidget->setObjectName(QStringLiteral("ptzwidget"));
    ptzwidget->setFixedSize(kDockedWidth, 121);
    QWidget* w = ptzwidget;
    btnNW = DockedButton(w, "btnNW", 18, 15, 39, 39);
    btnN = DockedButton(w, "btnN", 45, 8, 39, 39);
    btnNE = DockedButton(w, "btnNE", 73, 14, 39, 39);
    btnW = DockedButton(w, "btnW", 12, 42, 39, 39);
    btnE = DockedButton(w, "btnE", 81, 40, 39, 39);
    btnSW = DockedButton(w, "btnSW", 19, 68, 39, 39);
    btnS = DockedButton(w, "btnS", 46, 76, 39, 39);
    btnSE = DockedButton(w, "btnSE", 73, 66, 39, 39);
    btnStop = DockedButton(w, "btnStop", 38, 34, 56, 56);
    for (QPushButton* b : {btnNW, btnN, btnNE, btnW, btnE, btnSW, btnS, btnSE, btnStop})
        b->setCursor(Qt::PointingHandCursor);
    btnStop->raise();
    btnFocusPlus = DockedButton(w, "btnFocusPlus", 148, 25, 21, 21);
    btnFocus = DockedButton(w, "btnFocus", 170, 25, 41, 21);
    btnFocusSub = DockedButton(w, "btnFocusSub", 212, 25, 21, 21);
    btnZoomPlus = DockedButton(w, "btnZoomPlus", 148, 54, 21, 21);
    btnZoom = DockedButton(w, "btnZoom", 170, 54, 41, 21);
    btnZoomSub = DockedButton(w, "btnZoomSub", 212, 54, 21, 21);
    btn3D = DockedButton(w, "btn3D", 148, 82, 83, 21);
    btn3DOff = DockedButton(w, "btn3DOff", 148, 82, 83, 21);
    v->addWidget(ptzwidget);

    ptzwidget_down = new QWidget(frame);
    ptzwidget_down->setObjectName(QStringLiteral("ptzwidget_down"));
    ptzwidget_down->setFixedSize(kDockedWidth, 115);
    QWidget* d = ptzwidget_down;
    btnPreset = DockedButton(d, "btnPreset", 47, 18, 48, 23);
    btnPresetOff = DockedButton(d, "btnPresetOff", 47, 18, 48, 23);
    btnPatrol = DockedButton(d, "btnPatrol", 102, 18, 48, 23);
    btnPatrolOff = DockedButton(d, "btnPatrolOff", 102, 18, 48, 23);
    btnWatch = DockedButton(d, "btnWatch", 157, 18, 48, 23);
    cbxPreset = new PresetComboBoxInPtz(d);
    cbxPreset->setObjectName(QStringLiteral("cbxPreset"));
    cbxPatrol = new PatrolComboBoxInPtz(d);
    cbxPatrol->setObjectName(QStringLiteral("cbxPatrol"));
    for (CustomBaseComboBox* c : std::initializer_list<CustomBaseComboBox*>{cbxPreset, cbxPatrol}) {
        c->setGeometry(46, 50, 163, 20);
        c->setMaxVisibleItems(8);
        c->setView(new QListView(c));
    }
    cbxPatrol->setModel(new QStandardItemModel(cbxPatrol));
    btnAddPreset = DockedButton(d, "btnAddPreset", 46, 82, 24, 24);
    btnStartPatrol = DockedButton(d, "btnStartPatrol", 46, 82, 24, 24);
    stopBtn = DockedButton(d, "stopBtn", 46, 82, 24, 24);
    btnGotoPreset = DockedButton(d, "btnGotoPreset", 81, 82, 24, 24);
    btnRec = DockedButton(d, "btnRec", 81, 82, 24, 24);
    stopRecordBtn = DockedButton(d, "stopRecordBtn", 81, 82, 24, 24);
    btnDelPreset = DockedButton(d, "btnDelPreset", 116, 82, 24, 24);
    btnAddPatrol = DockedButton(d, "btnAddPatrol", 116, 82, 24, 24);
    btnDelPatrol = DockedButton(d, "btnDelPatrol", 150, 82, 24, 24);
    btnPlan = DockedButton(d, "btnPlan", 150, 82, 24, 24);
    btnPatrolEdit = DockedButton(d, "btnPatrolEdit", 185, 82, 24, 24);
    v->addWidget(ptzwidget_down);

    widget_show = new QWidget(frame);
    widget_show->setObjectName(QStringLiteral("widget_show"));
    widget_show->setFixedHeight(12);
    auto* showRow = new QHBoxLayout(widget_show);
    showRow->setObjectName(QStringLiteral("horizontalLayout_7"));
    showRow->setContentsMargins(0, 0, 0, 0);
    btnShowPtz = new QPushButton(widget_show);
    btnShowPtz->setObjectName(QStringLiteral("btnShowPtz"));
    btnShowPtz->setFixedSize(68, 12);
    showRow->addWidget(btnShowPtz, 0, Qt::AlignHCenter);
    v->addWidget(widget_show);

    label_3 = new QLabel(frame);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setFixedHeight(2);
    v->addWidget(label_3);

    // The auxiliary switches sit on the frame itself, as on the floating panel.
    frame_ptz_2 = new QWidget(frame);
    frame_ptz_2->setObjectName(QStringLiteral("frame_ptz_2"));
    frame_ptz_2->setFixedSize(kDockedWidth, 90);
    QWidget* a = frame_ptz_2;
    label_4 = new QLabel(a);
    label_4->setObjectName(QStringLiteral("label_4"));
    label_4->setGeometry(0, 79, kDockedWidth, 2);
    btnLightOn_2 = DockedButton(a, "btnLightOn_2", 12, 46, 32, 32);
    btnLightOff_2 = DockedButton(a, "btnLightOff_2", 12, 46, 32, 32);
    btnWiperOn_2 = DockedButton(a, "btnWiperOn_2", 60, 46, 32, 32);
    btnWiperOff_2 = DockedButton(a, "btnWiperOff_2", 60, 46, 32, 32);
    btnIROn_2 = DockedButton(a, "btnIROn_2", 108, 46, 32, 32);
    btnIROff_2 = DockedButton(a, "btnIROff_2", 108, 46, 32, 32);
    btnHeatOn_2 = DockedButton(a, "btnHeatOn_2", 156, 46, 32, 32);
    btnHeatOff_2 = DockedButton(a, "btnHeatOff_2", 156, 46, 32, 32);
    btnSnowOn_2 = DockedButton(a, "btnSnowOn_2", 205, 46, 32, 32);
    btnSnowOff_2 = DockedButton(a, "btnSnowOff_2", 205, 46, 32, 32);
    auto* layoutWidget = new QWidget(a);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(11, 10, 223, 22);
    layoutWidget->setFixedSize(223, 22);
    auto* row = new QHBoxLayout(layoutWidget);
    row->setContentsMargins(0, 0, 0, 0);
    speedLabel = new QLabel(tr("Speed:"), layoutWidget);
    speedLabel->setObjectName(QStringLiteral("speedLabel"));
    row->addWidget(speedLabel);
    row->addStretch();
    auto* speedRow = new QHBoxLayout;
    speedRow->setObjectName(QStringLiteral("horizontalLayout"));
    speedRow->setSpacing(2);
    btnSpeedDe = new QPushButton(layoutWidget);
    btnSpeedDe->setObjectName(QStringLiteral("btnSpeedDe"));
    btnSpeedDe->setFixedSize(18, 18);
    sldSpeed = new SliderDisplay(layoutWidget, true);
    sldSpeed->setObjectName(QStringLiteral("sldSpeed"));
    sldSpeed->setOrientation(Qt::Horizontal);
    sldSpeed->setFixedSize(126, 12);
    sldSpeed->setRange(1, 9);
    sldSpeed->setPageStep(1);
    btnSpeedIn = new QPushButton(layoutWidget);
    btnSpeedIn->setObjectName(QStringLiteral("btnSpeedIn"));
    btnSpeedIn->setFixedSize(18, 18);
    speedRow->addWidget(btnSpeedDe);
    speedRow->addWidget(sldSpeed);
    speedRow->addWidget(btnSpeedIn);
    row->addLayout(speedRow);
    v->addWidget(frame_ptz_2);

    widget_hide = new QWidget(frame);
    widget_hide->setObjectName(QStringLiteral("widget_hide"));
    widget_hide->setFixedHeight(12);
    auto* hideRow = new QHBoxLayout(widget_hide);
    hideRow->setObjectName(QStringLiteral("horizontalLayout_9"));
    hideRow->setContentsMargins(0, 0, 0, 0);
    btnHidePtz = new QPushButton(widget_hide);
    btnHidePtz->setObjectName(QStringLiteral("btnHidePtz"));
    btnHidePtz->setFixedSize(68, 12);
    hideRow->addWidget(btnHidePtz, 0, Qt::AlignHCenter);
    v->addWidget(widget_hide);
    v->addStretch();

    SetPtzToolTips({btnStartPatrol, btnRec, btnGotoPreset, btnDelPreset, btnDelPatrol, btnAddPreset, btnPlan, stopBtn, stopRecordBtn, btn3D,
                    btn3DOff, btnPreset, btnPresetOff, btnPatrol, btnPatrolOff, btnWatch, btnAddPatrol, btnPatrolEdit, btnFocusPlus,
                    btnFocusSub, btnZoomPlus, btnZoomSub, btnLightOff_2, btnLightOn_2, btnWiperOff_2, btnWiperOn_2, btnIROff_2,
                    btnIROn_2, btnHeatOff_2, btnHeatOn_2, btnSnowOff_2, btnSnowOn_2});
    for (QWidget* hidden : std::initializer_list<QWidget*>{frame_ptz_2, widget_hide, btn3DOff, btnPresetOff, btnPatrolOff, cbxPatrol,
                                                           btnStartPatrol, stopBtn, btnRec, stopRecordBtn, btnAddPatrol, btnDelPatrol,
                                                           btnPlan, btnPatrolEdit})
        hidden->hide();
}

void VideoPtzFixed::SetStyleNames()
{
    SetPtzStyleNames({btnN, btnNE, btnE, btnSE, btnS, btnSW, btnW, btnNW, btnStop, btnFocus, btnZoom, btnFocusPlus, btnZoomPlus,
                      btnFocusSub, btnZoomSub, btn3D, btn3DOff, btnAddPreset, btnAddPatrol, btnDelPreset, btnDelPatrol, btnPatrolEdit,
                      btnGotoPreset, btnPlan, btnRec, btnStartPatrol, stopBtn, stopRecordBtn, btnIROn_2, btnIROff_2, btnWiperOn_2,
                      btnWiperOff_2, btnHeatOn_2, btnHeatOff_2, btnLightOn_2, btnLightOff_2, btnSnowOn_2, btnSnowOff_2});
    ptzwidget->setObjectName(QStringLiteral("PopWindBackgroud"));
    ptzwidget_down->setObjectName(QStringLiteral("PopWindBackgroud"));
    widgetHead->setObjectName(QStringLiteral("PopWindTitle"));
    btnClose->setObjectName(QStringLiteral("CloseBtn4"));
    btnPtzMode->setObjectName(QStringLiteral("PtzFixedBtn"));
    frame_ptz_2->setObjectName(QStringLiteral("PopWindBackgroud01"));
    widget_show->setObjectName(QStringLiteral("PopWindBackgroud02"));
    widget_hide->setObjectName(QStringLiteral("PopWindBackgroud02"));
    label_3->setObjectName(QStringLiteral("SpilitLabel"));
    label_4->setObjectName(QStringLiteral("SpilitLabel"));
    for (QComboBox* c : std::initializer_list<QComboBox*>{cbxPreset, cbxPatrol}) {
        c->setObjectName(QStringLiteral("PatrolComboBoxInPtz"));
        c->view()->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
    }
}

void VideoPtzFixed::ConnectFloating(VideoPtz* f)
{
    connect(this, &VideoPtzFixed::sigBtnNPressed, f, &VideoPtz::on_btnN_pressed);
    connect(this, &VideoPtzFixed::sigBtnNEPressed, f, &VideoPtz::on_btnNE_pressed);
    connect(this, &VideoPtzFixed::sigBtnEPressed, f, &VideoPtz::on_btnE_pressed);
    connect(this, &VideoPtzFixed::sigBtnSEPressed, f, &VideoPtz::on_btnSE_pressed);
    connect(this, &VideoPtzFixed::sigBtnSPressed, f, &VideoPtz::on_btnS_pressed);
    connect(this, &VideoPtzFixed::sigBtnSWPressed, f, &VideoPtz::on_btnSW_pressed);
    connect(this, &VideoPtzFixed::sigBtnWPressed, f, &VideoPtz::on_btnW_pressed);
    connect(this, &VideoPtzFixed::sigBtnNWPressed, f, &VideoPtz::on_btnNW_pressed);
    connect(this, &VideoPtzFixed::sigBtnZoomPlusPressed, f, &VideoPtz::on_btnZoomPlus_pressed);
    connect(this, &VideoPtzFixed::sigBtnZoomSubPressed, f, &VideoPtz::on_btnZoomSub_pressed);
    connect(this, &VideoPtzFixed::sigBtnFocusPlusPressed, f, &VideoPtz::on_btnFocusPlus_pressed);
    connect(this, &VideoPtzFixed::sigBtnFocusSubPressed, f, &VideoPtz::on_btnFocusSub_pressed);
    connect(this, &VideoPtzFixed::sigReleased, f, &VideoPtz::OnBtnReleased);
    connect(this, &VideoPtzFixed::sigBtnStopClicked, f, &VideoPtz::on_btnStop_clicked);
    connect(this, &VideoPtzFixed::sigBtn3DClicked, f, &VideoPtz::on_btn3D_clicked);
    connect(this, &VideoPtzFixed::sigBtn3DOffClicked, f, &VideoPtz::on_btn3DOff_clicked);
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
    connect(this, &VideoPtzFixed::sigCloseFixedPtz, f, &VideoPtz::ptzClosed);
}

QString VideoPtzFixed::GetTitle() const
{
    return titleName->text();
}

bool VideoPtzFixed::Is3DOn() const
{
    return !btn3DOff->isHidden();
}

void VideoPtzFixed::ShowError(int nCode)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(nCode)));
}

void VideoPtzFixed::slotSetInfo(QString str, CHN_ID lChnId, int nWndId, N_HWND hWnd)
{
    if (lChnId < 0) {
        SYS_LOG(3, QStringLiteral("Invalid Chn [%1]").arg(lChnId));
        return;
    }
    CChannelBean chn;
    if (CServiceManager* svc = DockedSvc())
        svc->GetChnInfo(lChnId, chn);
    if (chn.oVideoChn.bPtz != 0 && (chn.nAbility & 0x08)) {
        titleName->setText(str);
        m_lChnId = lChnId;
        m_nWndId = nWndId;
        m_hWnd = hWnd;
        m_nTrackCapable = chn.oVideoChn.bTrackRecord;
        m_pTabs->SetChannel(lChnId, m_nTrackCapable);
        OnSetInfoTimeOut();
        return;
    }
    Reset3DState();
    hide();
}

void VideoPtzFixed::OnSetInfoTimeOut()
{
    if (m_lChnId < 0) {
        titleName->clear();
        return;
    }
    CChannelBean chn;
    CServiceManager* svc = DockedSvc();
    if (svc && svc->GetChnInfo(m_lChnId, chn) == 0) {
        titleName->setText(QString::fromStdString(chn.strChnName));
        sldSpeed->setValue(chn.oVideoChn.nPtzSpeed);
    }
    Sync3DState();
    m_pTabs->Refresh();
    ResetAuxPairs();
}

void VideoPtzFixed::slotSetSpeed(int value)
{
    CServiceManager* svc = DockedSvc();
    if (!svc || m_lChnId < 0)
        return;
    if (const int rc = svc->PtzSetSpeed(m_lChnId, value))
        ShowError(rc);
}

// Only reads the pane's state: the floating panel switches it.
void VideoPtzFixed::Sync3DState()
{
    CServiceManager* svc = DockedSvc();
    if (!svc || m_lChnId < 0)
        return;
    tagVideoAreaStatus status = static_cast<tagVideoAreaStatus>(0);
    if (const int rc = svc->AvGetVideoAreaStatus(m_hWnd, status)) {
        ShowError(rc);
        return;
    }
    slotSet3DState(static_cast<int>(status) == 1);
}

void VideoPtzFixed::Reset3DState()
{
    CServiceManager* svc = DockedSvc();
    if (!svc || !m_hWnd)
        return;
    tagVideoAreaStatus status = static_cast<tagVideoAreaStatus>(0);
    if (const int rc = svc->AvGetVideoAreaStatus(m_hWnd, status)) {
        ShowError(rc);
        return;
    }
    if (static_cast<int>(status) != 1)
        return;
    svc->AvSetVideoAreaStatus(m_hWnd, static_cast<tagVideoAreaStatus>(0));
    slotSet3DState(false);
}

void VideoPtzFixed::slotSet3DState(bool bOn)
{
    btn3D->setVisible(!bOn);
    btn3DOff->setVisible(bOn);
}

void VideoPtzFixed::slotBtnShowPtzClicked()
{
    setFixedHeight(kDockedExpandedHeight);
    frame_ptz_2->show();
    widget_hide->show();
    widget_show->hide();
}

void VideoPtzFixed::slotBtnHidePtzClicked()
{
    setFixedHeight(kDockedHeight);
    frame_ptz_2->hide();
    widget_hide->hide();
    widget_show->show();
}

void VideoPtzFixed::slotBtnPtzMode()
{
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

void VideoPtzFixed::ResetAuxPairs()
{
    for (QPushButton* on : {btnLightOn_2, btnWiperOn_2, btnIROn_2, btnHeatOn_2, btnSnowOn_2})
        on->show();
    for (QPushButton* off : {btnLightOff_2, btnWiperOff_2, btnIROff_2, btnHeatOff_2, btnSnowOff_2})
        off->hide();
}

// The pair swaps here; the floating panel sends the command and swaps its own.
void VideoPtzFixed::SwapAux(QPushButton* pHide, QPushButton* pShow)
{
    pHide->hide();
    pShow->show();
}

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

void VideoPtzFixed::slotBtnSnowOff_2_clicked()
{
    SwapAux(btnSnowOff_2, btnSnowOn_2);
    emit sigBtnSnowOff_2_clicked();
}

void VideoPtzFixed::OnNotify(CEventBean* pData)
{
    // A service thread: the tabs only set a flag and queue a signal.
    if (pData)
        m_pTabs->Notify(pData->nType);
}
