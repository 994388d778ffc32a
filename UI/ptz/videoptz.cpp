#include "ptz/videoptz.h"

#include "core/pop_info.h"
#include "core/syslog.h"
#include "core/txterrcode.h"
#include "ptz/livewatchdlg.h"
#include "ptz/ptztabs.h"
#include "widgets/sliderdisplay.h"

#include "ServiceManager.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kPanelWidth = 426;
const int kCollapsedHeight = 153;
const int kExpandedHeight = 243;
const int kPanelFocusStop = 0x0201;
const int kPanelZoomStop = 0x0909;
const int kPanelMoveStop = 0x0908;

CServiceManager* PtzPanelSvc()
{
    return CServiceManager::GetInstance();
}

QPushButton* PlacedButton(QWidget* parent, const char* szName, int x, int y, int w, int h)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(szName));
    b->setGeometry(x, y, w, h);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void ShowPtzPop(int nType, const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(nType, strText));
}

} // namespace

VideoPtz::VideoPtz(QWidget* parent) : QWidget(parent)
{
    BuildForm();
    // Slots named after the form's widgets bind by the form's names; the
    // style sheet's names come after.
    QMetaObject::connectSlotsByName(this);
    SetStyleNames();
    // Shown only now: a widget shown earlier keeps the style of its form name.
    ResetAuxPairs();
    LoadDirectionMasks();
    for (QPushButton* b : {btnW, btnNW, btnN, btnNE, btnE, btnSE, btnS, btnSW, btnZoomPlus, btnZoomSub, btnFocusPlus, btnFocusSub})
        connect(b, &QPushButton::released, this, &VideoPtz::OnBtnReleased);
    connect(sldSpeed, &QSlider::valueChanged, this, &VideoPtz::OnSetSpeed);
    connect(btnPtzMode, &QPushButton::clicked, this, &VideoPtz::slotBtnPtzPopup);
    connect(cbxPreset, &PresetComboBoxInPtz::showPresetList, this, &VideoPtz::OnGetPresetList);
    connect(cbxPatrol, &PatrolComboBoxInPtz::showPatrolList, this, &VideoPtz::OnGetPatrolList);
    connect(cbxPatrol, QOverload<int>::of(&QComboBox::activated), this, &VideoPtz::getCurrentInfo);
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
    m_pTabs = new PtzTabs(this, tabs, tr("Are you sure you want to delete it?"));
    // A patrol event reaches the panel's own signal first (owners may listen).
    connect(m_pTabs, &PtzTabs::eventArrived, this, &VideoPtz::report_event);
    connect(m_pTabs, &PtzTabs::stopPreview, this, &VideoPtz::lStopPreview);
    setWindowFlags(Qt::Tool | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(kPanelWidth, kCollapsedHeight);
    if (CServiceManager* svc = PtzPanelSvc())
        svc->AttachServiceEvent(this, EVENT_GROUP_PTZ_PATROL);
}

VideoPtz::~VideoPtz()
{
    if (CServiceManager* svc = PtzPanelSvc())
        svc->DetachServiceEvent(this, EVENT_GROUP_PTZ_PATROL);
}

void VideoPtz::BuildForm()
{
    setObjectName(QStringLiteral("VideoPtz"));
    setMinimumWidth(411);
    auto* v = new QVBoxLayout(this);
    v->setObjectName(QStringLiteral("verticalLayout_2"));
    v->setSpacing(0);
    v->setContentsMargins(0, 0, 0, 0);

    widgetHead = new QWidget(this);
    widgetHead->setObjectName(QStringLiteral("widgetHead"));
    widgetHead->setFixedHeight(20);
    auto* head = new QHBoxLayout(widgetHead);
    head->setObjectName(QStringLiteral("horizontalLayout_3"));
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

    ptzwidget = new QWidget(this);
    ptzwidget->setObjectName(QStringLiteral("ptzwidget"));
    // 20 + 119 + 2 + 12 = 153 high collapsed, with the auxiliary area 243.
    ptzwidget->setFixedSize(kPanelWidth, 119);
    QWidget* w = ptzwidget;
    btnNW = PlacedButton(w, "btnNW", 20, 14, 39, 39);
    btnN = PlacedButton(w, "btnN", 47, 7, 39, 39);
    btnNE = PlacedButton(w, "btnNE", 75, 13, 39, 39);
    btnW = PlacedButton(w, "btnW", 14, 41, 39, 39);
    btnE = PlacedButton(w, "btnE", 83, 39, 39, 39);
    btnSW = PlacedButton(w, "btnSW", 21, 67, 39, 39);
    btnS = PlacedButton(w, "btnS", 48, 75, 39, 39);
    btnSE = PlacedButton(w, "btnSE", 75, 65, 39, 39);
    btnStop = PlacedButton(w, "btnStop", 40, 33, 56, 56);
    for (QPushButton* b : {btnNW, btnN, btnNE, btnW, btnE, btnSW, btnS, btnSE, btnStop})
        b->setCursor(Qt::PointingHandCursor);
    btnStop->raise();
    btnFocusPlus = PlacedButton(w, "btnFocusPlus", 144, 22, 21, 21);
    btnFocus = PlacedButton(w, "btnFocus", 166, 22, 41, 21);
    btnFocusSub = PlacedButton(w, "btnFocusSub", 208, 22, 21, 21);
    btnZoomPlus = PlacedButton(w, "btnZoomPlus", 144, 51, 21, 21);
    btnZoom = PlacedButton(w, "btnZoom", 166, 51, 41, 21);
    btnZoomSub = PlacedButton(w, "btnZoomSub", 208, 51, 21, 21);
    for (QPushButton* b : {btnFocusPlus, btnFocusSub, btnZoomPlus, btnZoomSub})
        b->setIconSize(QSize(24, 24));
    btn3D = PlacedButton(w, "btn3D", 144, 79, 83, 21);
    btn3D->setIconSize(QSize(16, 16));
    btn3DOff = PlacedButton(w, "btn3DOff", 144, 79, 83, 21);
    btnPreset = PlacedButton(w, "btnPreset", 251, 20, 48, 23);
    btnPresetOff = PlacedButton(w, "btnPresetOff", 251, 20, 48, 23);
    btnPatrol = PlacedButton(w, "btnPatrol", 306, 20, 48, 23);
    btnPatrolOff = PlacedButton(w, "btnPatrolOff", 306, 20, 48, 23);
    btnWatch = PlacedButton(w, "btnWatch", 361, 20, 48, 23);
    cbxPreset = new PresetComboBoxInPtz(w);
    cbxPreset->setObjectName(QStringLiteral("cbxPreset"));
    cbxPatrol = new PatrolComboBoxInPtz(w);
    cbxPatrol->setObjectName(QStringLiteral("cbxPatrol"));
    for (CustomBaseComboBox* c : std::initializer_list<CustomBaseComboBox*>{cbxPreset, cbxPatrol}) {
        c->setGeometry(250, 50, 163, 20);
        c->setMaxVisibleItems(8);
        c->setView(new QListView(c));
    }
    cbxPatrol->setModel(new QStandardItemModel(cbxPatrol));
    btnAddPreset = PlacedButton(w, "btnAddPreset", 250, 81, 24, 24);
    btnGotoPreset = PlacedButton(w, "btnGotoPreset", 285, 81, 24, 24);
    btnDelPreset = PlacedButton(w, "btnDelPreset", 320, 81, 24, 24);
    btnStartPatrol = PlacedButton(w, "btnStartPatrol", 250, 81, 24, 24);
    stopBtn = PlacedButton(w, "stopBtn", 250, 81, 24, 24);
    btnRec = PlacedButton(w, "btnRec", 285, 81, 24, 24);
    stopRecordBtn = PlacedButton(w, "stopRecordBtn", 285, 81, 24, 24);
    btnAddPatrol = PlacedButton(w, "btnAddPatrol", 320, 81, 24, 24);
    btnDelPatrol = PlacedButton(w, "btnDelPatrol", 354, 81, 24, 24);
    btnPlan = PlacedButton(w, "btnPlan", 354, 81, 24, 24);
    btnPatrolEdit = PlacedButton(w, "btnPatrolEdit", 389, 81, 24, 24);
    v->addWidget(ptzwidget);

    label_3 = new QLabel(this);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setFixedHeight(2);
    v->addWidget(label_3);

    widget_show = new QWidget(this);
    widget_show->setObjectName(QStringLiteral("widget_show"));
    widget_show->setFixedSize(kPanelWidth, 12);
    btnShowPtz = PlacedButton(widget_show, "btnShowPtz", 179, 0, 68, 12);
    v->addWidget(widget_show);

    ptzwidget_2 = new QWidget(this);
    ptzwidget_2->setObjectName(QStringLiteral("ptzwidget_2"));
    ptzwidget_2->setFixedSize(kPanelWidth, 90);
    QWidget* a = ptzwidget_2;
    label_2 = new QLabel(a);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setGeometry(0, 43, kPanelWidth, 2);
    label_4 = new QLabel(a);
    label_4->setObjectName(QStringLiteral("label_4"));
    label_4->setGeometry(0, 88, kPanelWidth, 2);
    btnLightOn_2 = PlacedButton(a, "btnLightOn_2", 90, 50, 32, 32);
    btnLightOff_2 = PlacedButton(a, "btnLightOff_2", 90, 50, 32, 32);
    btnWiperOn_2 = PlacedButton(a, "btnWiperOn_2", 146, 50, 32, 32);
    btnWiperOff_2 = PlacedButton(a, "btnWiperOff_2", 146, 50, 32, 32);
    btnIROn_2 = PlacedButton(a, "btnIROn_2", 202, 50, 32, 32);
    btnIROff_2 = PlacedButton(a, "btnIROff_2", 202, 50, 32, 32);
    btnHeatOn_2 = PlacedButton(a, "btnHeatOn_2", 257, 50, 32, 32);
    btnHeatOff_2 = PlacedButton(a, "btnHeatOff_2", 257, 50, 32, 32);
    btnSnowOn_2 = PlacedButton(a, "btnSnowOn_2", 314, 50, 32, 32);
    btnSnowOff_2 = PlacedButton(a, "btnSnowOff_2", 314, 50, 32, 32);
    layoutWidget = new QWidget(a);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(79, 13, 277, 22);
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
    sldSpeed->setFixedSize(180, 12);
    sldSpeed->setRange(1, 9);
    sldSpeed->setPageStep(1);
    btnSpeedIn = new QPushButton(layoutWidget);
    btnSpeedIn->setObjectName(QStringLiteral("btnSpeedIn"));
    btnSpeedIn->setFixedSize(18, 18);
    speedRow->addWidget(btnSpeedDe);
    speedRow->addWidget(sldSpeed);
    speedRow->addWidget(btnSpeedIn);
    row->addLayout(speedRow);
    v->addWidget(ptzwidget_2);

    widget_hide = new QWidget(this);
    widget_hide->setObjectName(QStringLiteral("widget_hide"));
    widget_hide->setFixedSize(kPanelWidth, 12);
    btnHidePtz = PlacedButton(widget_hide, "btnHidePtz", 179, 0, 68, 12);
    v->addWidget(widget_hide);

    SetPtzToolTips({btnStartPatrol, btnRec, btnGotoPreset, btnDelPreset, btnDelPatrol, btnAddPreset, btnPlan, stopBtn, stopRecordBtn, btn3D,
                    btn3DOff, btnPreset, btnPresetOff, btnPatrol, btnPatrolOff, btnWatch, btnAddPatrol, btnPatrolEdit, btnFocusPlus,
                    btnFocusSub, btnZoomPlus, btnZoomSub, btnLightOff_2, btnLightOn_2, btnWiperOff_2, btnWiperOn_2, btnIROff_2,
                    btnIROn_2, btnHeatOff_2, btnHeatOn_2, btnSnowOff_2, btnSnowOn_2});
    btnStop->setToolTip(QString());

    for (QWidget* hidden : std::initializer_list<QWidget*>{btnPtzMode, ptzwidget_2, widget_hide, btn3DOff, btnPresetOff, btnPatrolOff,
                                                           cbxPatrol, btnStartPatrol, stopBtn, btnRec, stopRecordBtn, btnAddPatrol,
                                                           btnDelPatrol, btnPlan, btnPatrolEdit})
        hidden->hide();
}

void VideoPtz::SetStyleNames()
{
    setObjectName(QStringLiteral("PopWindBackgroud"));
    ptzwidget->setObjectName(QStringLiteral("PopWindBackgroud"));
    widgetHead->setObjectName(QStringLiteral("PopWindTitle"));
    btnClose->setObjectName(QStringLiteral("CloseBtn4"));
    btnPtzMode->setObjectName(QStringLiteral("PtzPopupBtn"));
    SetPtzStyleNames({btnN, btnNE, btnE, btnSE, btnS, btnSW, btnW, btnNW, btnStop, btnFocus, btnZoom, btnFocusPlus, btnZoomPlus,
                      btnFocusSub, btnZoomSub, btn3D, btn3DOff, btnAddPreset, btnAddPatrol, btnDelPreset, btnDelPatrol, btnPatrolEdit,
                      btnGotoPreset, btnPlan, btnRec, btnStartPatrol, stopBtn, stopRecordBtn, btnIROn_2, btnIROff_2, btnWiperOn_2,
                      btnWiperOff_2, btnHeatOn_2, btnHeatOff_2, btnLightOn_2, btnLightOff_2, btnSnowOn_2, btnSnowOff_2});
    ptzwidget_2->setObjectName(QStringLiteral("PopWindBackgroud01"));
    widget_show->setObjectName(QStringLiteral("PopWindBackgroud02"));
    widget_hide->setObjectName(QStringLiteral("PopWindBackgroud02"));
    for (QLabel* l : {label_2, label_3, label_4})
        l->setObjectName(QStringLiteral("SpilitLabel"));
    for (QComboBox* c : std::initializer_list<QComboBox*>{cbxPreset, cbxPatrol}) {
        c->setObjectName(QStringLiteral("PatrolComboBoxInPtz"));
        c->view()->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
    }
}

// Only the painted part of a direction button reacts to the mouse.
void VideoPtz::LoadDirectionMasks()
{
    ApplyPtzDirectionMasks({btnW, btnNW, btnN, btnNE, btnE, btnSE, btnS, btnSW, btnStop});
}

QString VideoPtz::GetTitle() const
{
    return titleName->text();
}

void VideoPtz::SetModeButtonVisible(bool bVisible)
{
    btnPtzMode->setVisible(bVisible);
}

void VideoPtz::ShowError(int nCode)
{
    ShowPtzPop(0, TxtErrCode::GetInstance()->GetErrText(nCode));
}

void VideoPtz::SendPtzCommand(int nCmd)
{
    CServiceManager* svc = PtzPanelSvc();
    if (!svc || m_lChnId < 0)
        return;
    if (const int rc = svc->PtzSetCommand(m_lChnId, static_cast<tagPtzCmd>(nCmd)))
        ShowError(rc);
}

// ---- Binding

void VideoPtz::SetInfo(const QString& name, CHN_ID channel, int windowId, N_HWND handle)
{
    if (channel < 0) {
        SYS_LOG(3, QStringLiteral("Invalid Chn [%1]").arg(channel));
        return;
    }
    CChannelBean chn;
    if (CServiceManager* svc = PtzPanelSvc())
        svc->GetChnInfo(channel, chn);
    if (chn.oVideoChn.bPtz != 0 && (chn.nAbility & 0x08)) {
        titleName->setText(name);
        m_lChnId = channel;
        nWndIndex = windowId;
        m_hWnd = handle;
        m_nTrackCapable = chn.oVideoChn.bTrackRecord;
        m_pTabs->SetChannel(channel, m_nTrackCapable);
        OnSetInfoTimeOut();
        return;
    }
    Reset3DState();
    hide();
}

void VideoPtz::OnSetInfoTimeOut()
{
    if (m_lChnId < 0) {
        titleName->clear();
        return;
    }
    CChannelBean chn;
    CServiceManager* svc = PtzPanelSvc();
    if (svc && svc->GetChnInfo(m_lChnId, chn) == 0) {
        titleName->setText(QString::fromStdString(chn.strChnName));
        // A changed value sends the stored speed to the dome; the same value sends nothing.
        sldSpeed->setValue(chn.oVideoChn.nPtzSpeed);
    }
    Sync3DState();
    m_pTabs->Refresh();
    ResetAuxPairs();
}

void VideoPtz::ResetAuxPairs()
{
    for (QPushButton* on : {btnLightOn_2, btnWiperOn_2, btnIROn_2, btnHeatOn_2, btnSnowOn_2})
        on->show();
    for (QPushButton* off : {btnLightOff_2, btnWiperOff_2, btnIROff_2, btnHeatOff_2, btnSnowOff_2})
        off->hide();
}

// ---- Movement and lens

int VideoPtz::ReleaseCommand(bool bFocusHeld, bool bZoomHeld)
{
    return bFocusHeld ? kPanelFocusStop : (bZoomHeld ? kPanelZoomStop : kPanelMoveStop);
}

void VideoPtz::on_btnW_pressed() { SendPtzCommand(0x0504); }
void VideoPtz::on_btnNW_pressed() { SendPtzCommand(0x0702); }
void VideoPtz::on_btnN_pressed() { SendPtzCommand(0x0402); }
void VideoPtz::on_btnNE_pressed() { SendPtzCommand(0x0802); }
void VideoPtz::on_btnE_pressed() { SendPtzCommand(0x0502); }
void VideoPtz::on_btnSE_pressed() { SendPtzCommand(0x0804); }
void VideoPtz::on_btnS_pressed() { SendPtzCommand(0x0404); }
void VideoPtz::on_btnSW_pressed() { SendPtzCommand(0x0704); }

void VideoPtz::on_btnZoomPlus_pressed()
{
    m_nZoomHeld = 1;
    SendPtzCommand(0x0302);
}

void VideoPtz::on_btnZoomSub_pressed()
{
    m_nZoomHeld = 1;
    SendPtzCommand(0x0304);
}

void VideoPtz::on_btnFocusPlus_pressed()
{
    // The "+" button focuses far: 0x0204, not 0x0202.
    m_nFocusHeld = 1;
    SendPtzCommand(0x0204);
}

void VideoPtz::on_btnFocusSub_pressed()
{
    m_nFocusHeld = 1;
    SendPtzCommand(0x0202);
}

void VideoPtz::OnBtnReleased()
{
    const int cmd = ReleaseCommand(m_nFocusHeld != 0, m_nZoomHeld != 0);
    if (m_nFocusHeld)
        m_nFocusHeld = 0;
    else if (m_nZoomHeld)
        m_nZoomHeld = 0;
    SendPtzCommand(cmd);
}

void VideoPtz::on_btnStop_clicked()
{
    SendPtzCommand(kPanelMoveStop);
}

// ---- Auxiliary switches: the pair swaps even when the dome refused.

void VideoPtz::SwapAux(QPushButton* pHide, QPushButton* pShow, int nCmd)
{
    SendPtzCommand(nCmd);
    pHide->hide();
    pShow->show();
}

void VideoPtz::on_btnLightOn_2_clicked() { SwapAux(btnLightOn_2, btnLightOff_2, 0x0B01); }
void VideoPtz::on_btnLightOff_2_clicked() { SwapAux(btnLightOff_2, btnLightOn_2, 0x0B02); }
void VideoPtz::on_btnWiperOn_2_clicked() { SwapAux(btnWiperOn_2, btnWiperOff_2, 0x0A01); }
void VideoPtz::on_btnWiperOff_2_clicked() { SwapAux(btnWiperOff_2, btnWiperOn_2, 0x0A02); }
void VideoPtz::on_btnIROn_2_clicked() { SwapAux(btnIROn_2, btnIROff_2, 0x0D01); }
void VideoPtz::on_btnIROff_2_clicked() { SwapAux(btnIROff_2, btnIROn_2, 0x0D02); }
void VideoPtz::on_btnHeatOn_2_clicked() { SwapAux(btnHeatOn_2, btnHeatOff_2, 0x0C01); }
void VideoPtz::on_btnHeatOff_2_clicked() { SwapAux(btnHeatOff_2, btnHeatOn_2, 0x0C02); }
void VideoPtz::on_btnSnowOn_2_clicked() { SwapAux(btnSnowOn_2, btnSnowOff_2, 0x1301); }
void VideoPtz::on_btnSnowOff_2_clicked() { SwapAux(btnSnowOff_2, btnSnowOn_2, 0x1302); }

void VideoPtz::OnSetSpeed(int value)
{
    CServiceManager* svc = PtzPanelSvc();
    if (!svc || m_lChnId < 0)
        return;
    if (const int rc = svc->PtzSetSpeed(m_lChnId, value))
        ShowError(rc);
}

// ---- 3D positioning

void VideoPtz::on_btn3D_clicked()
{
    CServiceManager* svc = PtzPanelSvc();
    if (!svc)
        return;
    const int rc = svc->AvSetVideoAreaStatus(m_hWnd, static_cast<tagVideoAreaStatus>(1));
    if (rc == 0)
        Sync3DState();
    else
        ShowError(rc);
}

void VideoPtz::on_btn3DOff_clicked()
{
    CServiceManager* svc = PtzPanelSvc();
    if (!svc)
        return;
    const int rc = svc->AvSetVideoAreaStatus(m_hWnd, static_cast<tagVideoAreaStatus>(0));
    if (rc == 0)
        Sync3DState();
    else
        ShowError(rc);
}

void VideoPtz::Sync3DState()
{
    CServiceManager* svc = PtzPanelSvc();
    if (!svc || m_lChnId < 0)
        return;
    tagVideoAreaStatus status = static_cast<tagVideoAreaStatus>(0);
    if (const int rc = svc->AvGetVideoAreaStatus(m_hWnd, status)) {
        ShowError(rc);
        return;
    }
    const bool on = static_cast<int>(status) == 1;
    btn3D->setVisible(!on);
    btn3DOff->setVisible(on);
    svc->AvSet3DPosition(m_hWnd, on ? 1 : 0);
    if (on)
        svc->AvSetDigitalZoom(m_hWnd, 0); // positioning and digital zoom exclude each other
    emit sigSet3DStatus(on);
}

void VideoPtz::Reset3DState()
{
    CServiceManager* svc = PtzPanelSvc();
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
    btn3D->show();
    btn3DOff->hide();
    svc->AvSet3DPosition(m_hWnd, 0);
    emit sigSet3DStatus(false);
}

// ---- Showing, moving, closing

void VideoPtz::on_btnShowPtz_clicked()
{
    ptzwidget_2->show();
    widget_hide->show();
    widget_show->hide();
    // Fixed, so that showing a part never lets the layout grow the panel.
    setFixedSize(kPanelWidth, kExpandedHeight);
}

void VideoPtz::on_btnHidePtz_clicked()
{
    widget_show->show();
    ptzwidget_2->hide();
    widget_hide->hide();
    setFixedSize(kPanelWidth, kCollapsedHeight);
}

void VideoPtz::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_bShown)
        emit sizeChanged();
}

void VideoPtz::mousePressEvent(QMouseEvent* event)
{
    m_ptPress = QPoint(qRound(event->localPos().x()), qRound(event->localPos().y()));
    QWidget::mousePressEvent(event);
}

void VideoPtz::mouseMoveEvent(QMouseEvent* event)
{
    // Only a drag that began on the title (not on its close button) moves the panel.
    const bool inTitle = m_ptPress.x() > 0 && m_ptPress.x() < widgetHead->width() - btnClose->width() && m_ptPress.y() > 0
                         && m_ptPress.y() < widgetHead->height();
    if (!(event->buttons() & Qt::LeftButton) || !inTitle)
        return;
    QPoint pos = event->globalPos() - m_ptPress;
    QWidget* parent = parentWidget();
    if (parent && !isWindow())
        pos = parent->mapFromGlobal(pos);
    if (parent) {
        const QPoint origin = isWindow() ? parent->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
        pos.setX(qMax(origin.x(), qMin(pos.x(), origin.x() + parent->width() - width())));
        pos.setY(qMax(origin.y(), qMin(pos.y(), origin.y() + parent->height() - height())));
    }
    move(pos);
}

void VideoPtz::mouseReleaseEvent(QMouseEvent* event)
{
    m_ptPress = QPoint(0, 0);
    QWidget::mouseReleaseEvent(event);
}

void VideoPtz::on_btnClose_clicked()
{
    m_bShown = false;
    hide();
    Reset3DState();
    emit ptzClosed();
}

void VideoPtz::slotBtnPtzPopup()
{
    hide();
    emit sigPtzSuspended(false);
}

void VideoPtz::on_btnWatch_clicked()
{
    LiveWatchDlg dlg(m_lChnId, this);
    if (dlg.LoadGuard() == 0)
        dlg.exec();
}

// ---- Presets and patrols: the tabs do the work.

void VideoPtz::on_btnPreset_clicked() { m_pTabs->ShowPresetTab(); }
void VideoPtz::on_btnPatrol_clicked() { m_pTabs->ShowPatrolTab(); }
void VideoPtz::OnGetPresetList() { m_pTabs->LoadPresets(); }
void VideoPtz::on_btnGotoPreset_clicked() { m_pTabs->GotoSelectedPreset(); }
void VideoPtz::on_btnDelPreset_clicked() { m_pTabs->DeleteSelectedPreset(); }
void VideoPtz::on_btnAddPreset_clicked() { OnNewPreset(this); }
void VideoPtz::OnGotoPreset(int lResId, bool bIndexVal) { m_pTabs->GotoPreset(lResId, bIndexVal); }
void VideoPtz::OnNewPreset(QWidget* qWidget) { m_pTabs->NewPreset(qWidget); }
void VideoPtz::OnGetPatrolList() { m_pTabs->LoadPatrols(); }
void VideoPtz::getCurrentInfo(int) { m_pTabs->TakeSelection(); }
void VideoPtz::on_btnStartPatrol_clicked() { m_pTabs->StartSelectedPatrol(); }
bool VideoPtz::OnStartPatrol(int lCurrentCruiseId) { return m_pTabs->StartPatrol(lCurrentCruiseId); }
void VideoPtz::on_stopBtn_clicked() { m_pTabs->StopClicked(); }
void VideoPtz::OnStopPatrol(int lCurrentCruiseId, bool bPreview) { m_pTabs->StopPatrol(lCurrentCruiseId, bPreview); }
void VideoPtz::on_btnDelPatrol_clicked() { m_pTabs->DeleteSelectedPatrol(); }
void VideoPtz::OnDelPatrol(int lCurrentCruiseId) { m_pTabs->DeletePatrol(lCurrentCruiseId); }
void VideoPtz::OnSetCruiseInfo(int nId) { m_pTabs->SelectPatrolById(nId); }
void VideoPtz::on_btnRec_clicked() { m_pTabs->RecordClicked(); }
void VideoPtz::on_stopRecordBtn_clicked() { m_pTabs->FinishRecording(); }
void VideoPtz::updateCruiseStatus() { m_pTabs->UpdateStatus(); }

void VideoPtz::OnNotify(CEventBean* pData)
{
    // A service thread: the tabs only set a flag and queue a signal.
    if (pData)
        m_pTabs->Notify(pData->nType);
}
