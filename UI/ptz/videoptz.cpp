#include "ptz/videoptz.h"

#include "core/pop_info.h"
#include "core/syslog.h"
#include "core/txterrcode.h"
#include "framework/mymessagbox.h"
#include "ptz/liveaddpreset.h"
#include "ptz/livewatchdlg.h"
#include "widgets/sliderdisplay.h"

#include "ServiceManager.h"
#include "SvcEvents.h"

#include <QtGui/QBitmap>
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
    m_oTrack.nCruiseId = 0;
    m_oTrack.strName = "Recorded Patrol";
    BuildForm();
    // Slots named after the form's widgets bind by the form's names; the
    // style sheet's names come after.
    QMetaObject::connectSlotsByName(this);
    SetStyleNames();
    LoadDirectionMasks();
    for (QPushButton* b : {btnW, btnNW, btnN, btnNE, btnE, btnSE, btnS, btnSW, btnZoomPlus, btnZoomSub, btnFocusPlus, btnFocusSub})
        connect(b, &QPushButton::released, this, &VideoPtz::OnBtnReleased);
    connect(sldSpeed, &QSlider::valueChanged, this, &VideoPtz::OnSetSpeed);
    connect(btnPtzMode, &QPushButton::clicked, this, &VideoPtz::slotBtnPtzPopup);
    connect(cbxPreset, &PresetComboBoxInPtz::showPresetList, this, &VideoPtz::OnGetPresetList);
    connect(cbxPatrol, &PatrolComboBoxInPtz::showPatrolList, this, &VideoPtz::OnGetPatrolList);
    connect(cbxPatrol, QOverload<int>::of(&QComboBox::activated), this, &VideoPtz::getCurrentInfo);
    connect(this, &VideoPtz::report_event, this, &VideoPtz::updateCruiseStatus, Qt::QueuedConnection);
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

    const std::pair<QPushButton*, const char*> tips[] = {
        {btnStartPatrol, QT_TR_NOOP("Start Patrol")},     {btnRec, QT_TR_NOOP("Record Patrol")},
        {btnGotoPreset, QT_TR_NOOP("Go to Preset")},      {btnDelPreset, QT_TR_NOOP("Delete Preset")},
        {btnDelPatrol, QT_TR_NOOP("Delete Patrol Route")}, {btnAddPreset, QT_TR_NOOP("Add Preset")},
        {btnPlan, QT_TR_NOOP("Set Patrol")},              {stopBtn, QT_TR_NOOP("Stop Patrol")},
        {stopRecordBtn, QT_TR_NOOP("Finish Recording")},  {btn3D, QT_TR_NOOP("3D Positioning")},
        {btn3DOff, QT_TR_NOOP("3D Positioning")},         {btnPreset, QT_TR_NOOP("Preset")},
        {btnPresetOff, QT_TR_NOOP("Preset")},             {btnPatrol, QT_TR_NOOP("Patrol")},
        {btnPatrolOff, QT_TR_NOOP("Patrol")},             {btnWatch, QT_TR_NOOP("Auto Guard")},
        {btnAddPatrol, QT_TR_NOOP("Add Patrol")},         {btnPatrolEdit, QT_TR_NOOP("Edit Preset Patrol")},
        {btnFocusPlus, QT_TR_NOOP("Focus +")},            {btnFocusSub, QT_TR_NOOP("Focus -")},
        {btnZoomPlus, QT_TR_NOOP("Zoom +")},              {btnZoomSub, QT_TR_NOOP("Zoom -")},
        {btnLightOff_2, QT_TR_NOOP("Light Off")},         {btnLightOn_2, QT_TR_NOOP("Light On")},
        {btnWiperOff_2, QT_TR_NOOP("Wiper Off")},         {btnWiperOn_2, QT_TR_NOOP("Wiper On")},
        {btnIROff_2, QT_TR_NOOP("IR Off")},               {btnIROn_2, QT_TR_NOOP("IR On")},
        {btnHeatOff_2, QT_TR_NOOP("Heater Off")},         {btnHeatOn_2, QT_TR_NOOP("Heater On")},
        {btnSnowOff_2, QT_TR_NOOP("Snow Removal Off")},   {btnSnowOn_2, QT_TR_NOOP("Snow Removal On")},
    };
    for (const auto& t : tips)
        t.first->setToolTip(tr(t.second));
    btnStop->setToolTip(QString());

    for (QWidget* hidden : std::initializer_list<QWidget*>{btnPtzMode, ptzwidget_2, widget_hide, btn3DOff, btnPresetOff, btnPatrolOff,
                                                           cbxPatrol, btnStartPatrol, stopBtn, btnRec, stopRecordBtn, btnAddPatrol,
                                                           btnDelPatrol, btnPlan, btnPatrolEdit})
        hidden->hide();
    ResetAuxPairs();
}

void VideoPtz::SetStyleNames()
{
    setObjectName(QStringLiteral("PopWindBackgroud"));
    ptzwidget->setObjectName(QStringLiteral("PopWindBackgroud"));
    widgetHead->setObjectName(QStringLiteral("PopWindTitle"));
    btnClose->setObjectName(QStringLiteral("CloseBtn4"));
    btnPtzMode->setObjectName(QStringLiteral("PtzPopupBtn"));
    btn3D->setObjectName(QStringLiteral("3DPosition"));
    btn3DOff->setObjectName(QStringLiteral("3DPositionOff"));
    btnAddPreset->setObjectName(QStringLiteral("PtzAdd"));
    btnAddPatrol->setObjectName(QStringLiteral("PtzAdd"));
    btnDelPreset->setObjectName(QStringLiteral("PtzDel"));
    btnDelPatrol->setObjectName(QStringLiteral("PtzDel"));
    btnPatrolEdit->setObjectName(QStringLiteral("PtzEdit"));
    const std::pair<QPushButton*, const char*> names[] = {
        {btnN, "North"}, {btnNE, "NorthEast"}, {btnE, "East"}, {btnSE, "SouthEast"}, {btnS, "South"}, {btnSW, "SouthWest"},
        {btnW, "West"}, {btnNW, "NorthWest"}, {btnGotoPreset, "GotoPreset"}, {btnPlan, "PatrolPlan"}, {btnRec, "PatrolRecord"},
        {btnStartPatrol, "PatrolStart"}, {btnStop, "PtzStop"}, {stopBtn, "PatrolStop"}, {stopRecordBtn, "PatrolRecordStop"},
        {btnFocus, "PtzFocus"}, {btnZoom, "PtzZoom"}, {btnFocusPlus, "PtzIncrease"}, {btnZoomPlus, "PtzIncrease"},
        {btnFocusSub, "PtzDecrease"}, {btnZoomSub, "PtzDecrease"},
        // An "On" button shows the switched-off picture: it is the one that changes it.
        {btnIROn_2, "IROff"}, {btnIROff_2, "IROn"}, {btnWiperOn_2, "WiperOff"}, {btnWiperOff_2, "WiperOn"},
        {btnHeatOn_2, "HeatOff"}, {btnHeatOff_2, "HeatOn"}, {btnLightOn_2, "LightOff"}, {btnLightOff_2, "LightOn"},
        {btnSnowOn_2, "WipeSnowOff"}, {btnSnowOff_2, "WipeSnowOn"},
    };
    for (const auto& n : names)
        n.first->setObjectName(QLatin1String(n.second));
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
    const std::pair<QPushButton*, const char*> masks[] = {
        {btnW, ":/pic/ptz/ptz-left.png"},   {btnNW, ":/pic/ptz/ptz-left-up.png"},    {btnN, ":/pic/ptz/ptz-up.png"},
        {btnNE, ":/pic/ptz/ptz-right-up.png"}, {btnE, ":/pic/ptz/ptz-right.png"},    {btnSE, ":/pic/ptz/ptz-right-down.png"},
        {btnS, ":/pic/ptz/ptz-down.png"},   {btnSW, ":/pic/ptz/ptz-left-down.png"}, {btnStop, ":/pic/ptz/ptz-stop.png"},
    };
    for (const auto& m : masks) {
        const QPixmap pic(QLatin1String(m.second));
        if (!pic.isNull())
            m.first->setMask(pic.scaled(m.first->size()).mask());
    }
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
    RefreshLists();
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

// ---- Presets

void VideoPtz::RefreshLists()
{
    if (m_lChnId < 0) {
        SYS_LOG(3, QStringLiteral("Invalid Chn [%1]").arg(m_lChnId));
        return;
    }
    cbxPreset->setCurrentIndex(-1);
    cbxPatrol->setCurrentIndex(-1);
    if (m_nTab == 1) {
        OnGetPatrolList();
        m_nEventPending = 0;
        updateCruiseStatus();
    } else {
        SetRecordingLock(false);
        on_btnPreset_clicked();
    }
}

void VideoPtz::on_btnPreset_clicked()
{
    m_nTab = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{cbxPreset, btnAddPreset, btnGotoPreset, btnDelPreset})
        w->show();
    for (QWidget* w : std::initializer_list<QWidget*>{cbxPatrol, btnRec, stopRecordBtn, btnStartPatrol, stopBtn, btnDelPatrol, btnPlan,
                                                      btnAddPatrol, btnPatrolEdit})
        w->hide();
    btnPreset->hide();
    btnPresetOff->show();
    btnPatrol->show();
    btnPatrolOff->hide();
}

void VideoPtz::on_btnPatrol_clicked()
{
    m_nTab = 1;
    for (QWidget* w : std::initializer_list<QWidget*>{cbxPreset, btnAddPreset, btnGotoPreset, btnDelPreset})
        w->hide();
    // Routes are edited on the dome itself until the route editor comes.
    for (QWidget* w : std::initializer_list<QWidget*>{cbxPatrol, btnRec, btnStartPatrol, btnDelPatrol})
        w->show();
    for (QWidget* w : std::initializer_list<QWidget*>{stopRecordBtn, stopBtn, btnPlan, btnAddPatrol, btnPatrolEdit})
        w->hide();
    btnPatrol->hide();
    btnPatrolOff->show();
    btnPreset->show();
    btnPresetOff->hide();
    m_nEventPending = 0;
    OnGetPatrolList();
    updateCruiseStatus();
}

void VideoPtz::OnGetPresetList()
{
    const QString current = cbxPreset->currentText();
    cbxPreset->clear();
    std::list<CResourceBean> presets;
    if (CServiceManager* svc = PtzPanelSvc())
        svc->PtzGetPresetList(m_lChnId, presets);
    for (const CResourceBean& p : presets)
        cbxPreset->addItem(QStringLiteral("%1[%2]").arg(p.lId).arg(QString::fromStdString(p.strName)), static_cast<int>(p.lId));
    cbxPreset->setCurrentIndex(cbxPreset->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void VideoPtz::on_btnGotoPreset_clicked()
{
    const bool selected = cbxPreset->currentIndex() >= 0;
    OnGotoPreset(selected ? cbxPreset->currentData().toInt() : 0, selected);
}

void VideoPtz::OnGotoPreset(int lResId, bool bIndexVal)
{
    if (!bIndexVal) {
        ShowPtzPop(1, tr("Please select a preset."));
        return;
    }
    if (CServiceManager* svc = PtzPanelSvc())
        if (const int rc = svc->PtzGotoPreset(m_lChnId, lResId))
            ShowError(rc);
}

void VideoPtz::on_btnDelPreset_clicked()
{
    if (cbxPreset->currentIndex() < 0) {
        ShowPtzPop(1, tr("Please select a preset."));
        return;
    }
    CServiceManager* svc = PtzPanelSvc();
    if (!svc)
        return;
    if (const int rc = svc->PtzDelPreset(m_lChnId, cbxPreset->currentData().toInt())) {
        ShowError(rc);
        return;
    }
    cbxPreset->setCurrentIndex(-1);
}

void VideoPtz::on_btnAddPreset_clicked()
{
    OnNewPreset(this);
}

void VideoPtz::OnNewPreset(QWidget* qWidget)
{
    LiveAddPreset dlg(qWidget);
    dlg.SetChannel(m_lChnId);
    if (dlg.exec() != QDialog::Accepted)
        return;
    CResourceBean preset;
    dlg.GetPreset(preset);
    CServiceManager* svc = PtzPanelSvc();
    const int rc = svc ? svc->PtzSetPreset(m_lChnId, preset) : 0;
    if (rc != 0) {
        // The preset was not stored: show the dome's real list again.
        ShowError(rc);
        OnGetPresetList();
        return;
    }
    cbxPreset->clear();
    cbxPreset->addItem(QStringLiteral("%1[%2]").arg(preset.lId).arg(QString::fromStdString(preset.strName)), static_cast<int>(preset.lId));
    cbxPreset->setCurrentIndex(cbxPreset->findData(static_cast<int>(preset.lId)));
}

// ---- Patrols

void VideoPtz::SetPatrolControlsEnabled(bool bEnabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{cbxPatrol, btnDelPatrol, btnPlan, btnStartPatrol, btnStop, stopRecordBtn, btnAddPatrol,
                                                      btnPatrolEdit})
        w->setEnabled(bEnabled);
    btnRec->setEnabled(bEnabled && m_nTrackCapable != 0);
}

void VideoPtz::OnGetPatrolList()
{
    const QString current = cbxPatrol->currentText();
    m_listCruise.clear();
    auto* model = static_cast<QStandardItemModel*>(cbxPatrol->model());
    model->clear();
    SetPatrolControlsEnabled(true);
    std::list<CCruiseBean> routes;
    CServiceManager* svc = PtzPanelSvc();
    if (!svc || svc->PtzGetCruiseList(m_lChnId, routes) != 0)
        return;
    m_listCruise = routes;
    for (const CCruiseBean& c : m_listCruise) {
        const QString name = c.nCruiseId == 0 ? tr("Recorded Patrol") : QString::fromStdString(c.strName);
        auto* item = new QStandardItem(QStringLiteral("%1[%2]").arg(c.nCruiseId).arg(name));
        item->setData(c.nCruiseId, Qt::UserRole);
        item->setToolTip(item->text());
        model->appendRow(item);
    }
    cbxPatrol->setCurrentIndex(cbxPatrol->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// The id and name of the selected route: the id from the entry's data and
// the name from the list read from the service, so names holding "[" or
// "]" select and start like any other.
void VideoPtz::getCurrentInfo(int)
{
    m_nSelPatrolId = -1;
    m_strSelPatrolName.clear();
    const int index = cbxPatrol->currentIndex();
    if (index < 0)
        return;
    const int id = cbxPatrol->itemData(index, Qt::UserRole).toInt();
    for (const CCruiseBean& c : m_listCruise)
        if (c.nCruiseId == id) {
            m_nSelPatrolId = id;
            m_strSelPatrolName = id == 0 ? tr("Recorded Patrol") : QString::fromStdString(c.strName);
        }
    if (m_nSelPatrolId < 0 && id == 0) {
        m_nSelPatrolId = 0;
        m_strSelPatrolName = tr("Recorded Patrol");
    }
    if (m_nSelPatrolId < 0)
        return;
    cbxPatrol->setToolTip(cbxPatrol->currentText());
    btnPatrolEdit->setEnabled(m_nSelPatrolId != 0);
    btnDelPatrol->setEnabled(m_nSelPatrolId != 0);
}

void VideoPtz::SelectPatrolById(int nId)
{
    cbxPatrol->setCurrentIndex(cbxPatrol->findData(nId, Qt::UserRole));
}

void VideoPtz::ShowPatrolRunning(bool bRunning)
{
    btnStartPatrol->setVisible(!bRunning);
    stopBtn->setVisible(bRunning);
    for (QWidget* w : std::initializer_list<QWidget*>{btnAddPatrol, btnDelPatrol, cbxPatrol, btnPatrolEdit})
        w->setEnabled(!bRunning);
    btnRec->setEnabled(!bRunning && m_nTrackCapable != 0);
}

void VideoPtz::on_btnStartPatrol_clicked()
{
    getCurrentInfo();
    if (m_strSelPatrolName.isEmpty()) {
        ShowPtzPop(0, tr("Please select a valid patrol route."));
        return;
    }
    if (OnStartPatrol(m_nSelPatrolId))
        m_nStartedHere = 1;
}

bool VideoPtz::OnStartPatrol(int lCurrentCruiseId)
{
    CServiceManager* svc = PtzPanelSvc();
    if (!svc)
        return false;
    const int rc = lCurrentCruiseId != 0 ? svc->PtzStartCruise(m_lChnId, lCurrentCruiseId)
                                         : svc->PtzRecordCruiseTrackStart(m_lChnId, m_oTrack);
    if (rc != 0) {
        ShowError(rc);
        return false;
    }
    m_nRunningPatrolId = lCurrentCruiseId;
    ShowPatrolRunning(true);
    return true;
}

void VideoPtz::on_stopBtn_clicked()
{
    if (m_nSelPatrolId != 0) {
        OnStopPatrol(m_nRunningPatrolId, false);
        return;
    }
    if (CServiceManager* svc = PtzPanelSvc())
        if (const int rc = svc->PtzRecordCruiseTrackStop(m_lChnId, m_oTrack))
            ShowError(rc);
}

void VideoPtz::OnStopPatrol(int lCurrentCruiseId, bool bPreview)
{
    CServiceManager* svc = PtzPanelSvc();
    if (!svc)
        return;
    if (const int rc = svc->PtzStopCruise(m_lChnId, lCurrentCruiseId)) {
        ShowError(rc);
        return;
    }
    if (bPreview || !m_nStartedHere)
        cbxPatrol->setCurrentIndex(-1);
    m_nStartedHere = 0;
    if (lCurrentCruiseId == m_nRunningPatrolId)
        SelectPatrolById(lCurrentCruiseId);
    ShowPatrolRunning(false);
}

void VideoPtz::on_btnDelPatrol_clicked()
{
    if (cbxPatrol->currentText().isEmpty()) {
        ShowPtzPop(0, tr("Please select a valid patrol route."));
        return;
    }
    if (MyMessagBox::ShowMessage(1, tr("Are you sure you want to delete it?"), QString(), QString()) != 1)
        return;
    OnDelPatrol(cbxPatrol->currentData(Qt::UserRole).toInt());
}

void VideoPtz::OnDelPatrol(int lCurrentCruiseId)
{
    CServiceManager* svc = PtzPanelSvc();
    if (!svc)
        return;
    const int rc = lCurrentCruiseId != 0 ? svc->PtzDelCruise(m_lChnId, lCurrentCruiseId)
                                         : svc->PtzRecordCruiseTrackDel(m_lChnId, m_oTrack);
    if (rc != 0) {
        ShowError(rc);
        return;
    }
    cbxPatrol->setCurrentIndex(-1);
}

void VideoPtz::OnSetCruiseInfo(int nId)
{
    SelectPatrolById(nId);
}

void VideoPtz::SetRecordingLock(bool bOn)
{
    for (QWidget* w : std::initializer_list<QWidget*>{btnStartPatrol, btnDelPatrol, btnPlan, btnStop, cbxPatrol, btnAddPatrol, btnPatrolEdit,
                                                      btnLightOn_2, btnLightOff_2, btnWiperOn_2, btnWiperOff_2, btnIROn_2, btnIROff_2,
                                                      btnHeatOn_2, btnHeatOff_2, btnSnowOn_2, btnSnowOff_2, btn3D, btn3DOff, btnFocus,
                                                      btnFocusPlus, btnFocusSub, btnPreset, btnGotoPreset, btnAddPreset, btnDelPreset,
                                                      btnWatch})
        w->setEnabled(!bOn);
}

void VideoPtz::on_btnRec_clicked()
{
    m_nSelPatrolId = 0;
    m_strSelPatrolName = tr("Recorded Patrol");
    auto* model = static_cast<QStandardItemModel*>(cbxPatrol->model());
    auto* item = new QStandardItem(QStringLiteral("0[%1]").arg(tr("Recorded Patrol")));
    item->setData(0, Qt::UserRole);
    item->setToolTip(item->text());
    model->appendRow(item);
    SelectPatrolById(0);
    getCurrentInfo();
    CServiceManager* svc = PtzPanelSvc();
    if (!svc)
        return;
    if (const int rc = svc->PtzRecordCruiseTrackRec(m_lChnId, m_oTrack)) {
        ShowError(rc);
        return;
    }
    SetRecordingLock(true);
    btnRec->hide();
    stopRecordBtn->show();
}

void VideoPtz::on_stopRecordBtn_clicked()
{
    CServiceManager* svc = PtzPanelSvc();
    if (!svc)
        return;
    if (const int rc = svc->PtzRecordCruiseTrackRecStop(m_lChnId, m_oTrack)) {
        ShowError(rc);
        return;
    }
    ShowPtzPop(1, tr("Patrol route recorded successfully."));
    SetRecordingLock(false);
    btnRec->show();
    stopRecordBtn->hide();
    m_nSelPatrolId = 0;
    m_strSelPatrolName = tr("Recorded Patrol");
    SelectPatrolById(0);
    getCurrentInfo();
}

void VideoPtz::updateCruiseStatus()
{
    CServiceManager* svc = PtzPanelSvc();
    if (!svc || m_lChnId < 0)
        return;
    CCruiseStatus status;
    if (m_nEventPending) {
        if (svc->UpdateCruiseStatus(m_lChnId, status) != 0)
            return;
    } else if (const int rc = svc->GetCruiseStatus(m_lChnId, status)) {
        ShowError(rc);
        return;
    }
    bool known = false;
    for (const CCruiseBean& c : m_listCruise)
        known = known || c.nCruiseId == status.nCruiseId;
    if (!known && status.nCruiseId > 0) {
        OnGetPatrolList();
        m_nListStale = 1;
    }
    if (status.bCruiseRunning) {
        ShowPatrolRunning(true);
        m_nSelPatrolId = status.nCruiseId;
        m_strSelPatrolName = status.nCruiseId == 0 ? tr("Recorded Patrol") : QString();
        for (const CCruiseBean& c : m_listCruise)
            if (c.nCruiseId == status.nCruiseId && c.nCruiseId != 0)
                m_strSelPatrolName = QString::fromStdString(c.strName);
        SelectPatrolById(status.nCruiseId);
        m_nRunningPatrolId = status.nCruiseId;
        return;
    }
    ShowPatrolRunning(false);
    emit lStopPreview(status.nCruiseId);
    if (m_nListStale) {
        cbxPatrol->setCurrentIndex(-1);
        m_nListStale = 0;
        OnGetPatrolList();
    }
    if (status.bTrackRecording) {
        SetRecordingLock(true);
        btnRec->hide();
        stopRecordBtn->show();
        m_nSelPatrolId = 0;
        m_strSelPatrolName = tr("Recorded Patrol");
        SelectPatrolById(0);
    } else {
        SetRecordingLock(false);
        btnRec->show();
        stopRecordBtn->hide();
        getCurrentInfo();
        if (m_nSelPatrolId == 0)
            btnPatrolEdit->setEnabled(false);
    }
}

void VideoPtz::OnNotify(CEventBean* pData)
{
    // A service thread: only a flag and a queued signal.
    if (!pData || (pData->nType != SVC_EVENT_PATROL_STATE && pData->nType != SVC_EVENT_PATROL_STATE_2))
        return;
    if (m_nTab != 1)
        return;
    m_nEventPending = 1;
    emit report_event();
}
