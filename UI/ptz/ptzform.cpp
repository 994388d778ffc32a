#include "ptz/ptzform.h"

#include "core/svc.h"
#include "core/syslog.h"
#include "ptz/ptztabs.h"
#include "widgets/sliderdisplay.h"

#include "Beans.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>

namespace {

struct PlacedInForm
{
    QPushButton* PtzForm::*button;
    const char* name;
    int x, y, w, h;
};

// The floating panel's places; the docked panel moves each group.
const PlacedInForm kPad[] = {
    {&PtzForm::btnNW, "btnNW", 20, 14, 39, 39},
    {&PtzForm::btnN, "btnN", 47, 7, 39, 39},
    {&PtzForm::btnNE, "btnNE", 75, 13, 39, 39},
    {&PtzForm::btnW, "btnW", 14, 41, 39, 39},
    {&PtzForm::btnE, "btnE", 83, 39, 39, 39},
    {&PtzForm::btnSW, "btnSW", 21, 67, 39, 39},
    {&PtzForm::btnS, "btnS", 48, 75, 39, 39},
    {&PtzForm::btnSE, "btnSE", 75, 65, 39, 39},
    {&PtzForm::btnStop, "btnStop", 40, 33, 56, 56},
};
const PlacedInForm kLens[] = {
    {&PtzForm::btnFocusPlus, "btnFocusPlus", 144, 22, 21, 21},
    {&PtzForm::btnFocus, "btnFocus", 166, 22, 41, 21},
    {&PtzForm::btnFocusSub, "btnFocusSub", 208, 22, 21, 21},
    {&PtzForm::btnZoomPlus, "btnZoomPlus", 144, 51, 21, 21},
    {&PtzForm::btnZoom, "btnZoom", 166, 51, 41, 21},
    {&PtzForm::btnZoomSub, "btnZoomSub", 208, 51, 21, 21},
    {&PtzForm::btn3D, "btn3D", 144, 79, 83, 21},
    {&PtzForm::btn3DOff, "btn3DOff", 144, 79, 83, 21},
};
const PlacedInForm kTabButtons[] = {
    {&PtzForm::btnPreset, "btnPreset", 251, 20, 48, 23},
    {&PtzForm::btnPresetOff, "btnPresetOff", 251, 20, 48, 23},
    {&PtzForm::btnPatrol, "btnPatrol", 306, 20, 48, 23},
    {&PtzForm::btnPatrolOff, "btnPatrolOff", 306, 20, 48, 23},
    {&PtzForm::btnWatch, "btnWatch", 361, 20, 48, 23},
};
const PlacedInForm kActions[] = {
    {&PtzForm::btnAddPreset, "btnAddPreset", 250, 81, 24, 24},
    {&PtzForm::btnGotoPreset, "btnGotoPreset", 285, 81, 24, 24},
    {&PtzForm::btnDelPreset, "btnDelPreset", 320, 81, 24, 24},
    {&PtzForm::btnStartPatrol, "btnStartPatrol", 250, 81, 24, 24},
    {&PtzForm::stopBtn, "stopBtn", 250, 81, 24, 24},
    {&PtzForm::btnRec, "btnRec", 285, 81, 24, 24},
    {&PtzForm::stopRecordBtn, "stopRecordBtn", 285, 81, 24, 24},
    {&PtzForm::btnAddPatrol, "btnAddPatrol", 320, 81, 24, 24},
    {&PtzForm::btnDelPatrol, "btnDelPatrol", 354, 81, 24, 24},
    {&PtzForm::btnPlan, "btnPlan", 354, 81, 24, 24},
    {&PtzForm::btnPatrolEdit, "btnPatrolEdit", 389, 81, 24, 24},
};
// Each pair: the "On" button, then its "Off" twin, at one place.
const std::pair<QPushButton * PtzForm::*, const char*> kAuxPairs[][2] = {
    {{&PtzForm::btnLightOn_2, "btnLightOn_2"}, {&PtzForm::btnLightOff_2, "btnLightOff_2"}},
    {{&PtzForm::btnWiperOn_2, "btnWiperOn_2"}, {&PtzForm::btnWiperOff_2, "btnWiperOff_2"}},
    {{&PtzForm::btnIROn_2, "btnIROn_2"}, {&PtzForm::btnIROff_2, "btnIROff_2"}},
    {{&PtzForm::btnHeatOn_2, "btnHeatOn_2"}, {&PtzForm::btnHeatOff_2, "btnHeatOff_2"}},
    {{&PtzForm::btnSnowOn_2, "btnSnowOn_2"}, {&PtzForm::btnSnowOff_2, "btnSnowOff_2"}},
};

QPushButton* FormButton(QWidget* parent, const char* szName, const QRect& rect)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(szName));
    b->setGeometry(rect);
    return b;
}

template <size_t N>
void PlaceGroup(PtzForm& f, QWidget* parent, const PlacedInForm (&group)[N], const QPoint& offset)
{
    for (const PlacedInForm& p : group)
        f.*p.button = FormButton(parent, p.name, QRect(p.x + offset.x(), p.y + offset.y(), p.w, p.h));
}

} // namespace

namespace PtzFormBuild {

QWidget* Head(PtzForm& f, QWidget* parent)
{
    f.widgetHead = new QWidget(parent);
    f.widgetHead->setObjectName(QStringLiteral("widgetHead"));
    f.widgetHead->setFixedHeight(20);
    auto* head = new QHBoxLayout(f.widgetHead);
    head->setObjectName(QStringLiteral("horizontalLayout_3"));
    head->setSpacing(6);
    head->setContentsMargins(2, 0, 0, 0);
    f.titleName = new QLabel(f.widgetHead);
    f.titleName->setObjectName(QStringLiteral("titleName"));
    f.titleName->setTextFormat(Qt::PlainText); // a channel name
    f.btnPtzMode = new QPushButton(f.widgetHead);
    f.btnPtzMode->setObjectName(QStringLiteral("btnPtzMode"));
    f.btnClose = new QPushButton(f.widgetHead);
    f.btnClose->setObjectName(QStringLiteral("btnClose"));
    head->addWidget(f.titleName, 1);
    head->addWidget(f.btnPtzMode);
    head->addWidget(f.btnClose);
    return f.widgetHead;
}

void Controls(PtzForm& f, QWidget* pad, QWidget* tabs, const PtzFormPlaces& places)
{
    PlaceGroup(f, pad, kPad, places.pad);
    for (QPushButton* b : {f.btnNW, f.btnN, f.btnNE, f.btnW, f.btnE, f.btnSW, f.btnS, f.btnSE, f.btnStop})
        b->setCursor(Qt::PointingHandCursor);
    f.btnStop->raise();
    PlaceGroup(f, pad, kLens, places.lens);
    for (QPushButton* b : {f.btnFocusPlus, f.btnFocusSub, f.btnZoomPlus, f.btnZoomSub})
        b->setIconSize(QSize(24, 24));
    f.btn3D->setIconSize(QSize(16, 16));
    PlaceGroup(f, tabs, kTabButtons, places.tabButtons);
    f.cbxPreset = new PresetComboBoxInPtz(tabs);
    f.cbxPreset->setObjectName(QStringLiteral("cbxPreset"));
    f.cbxPatrol = new PatrolComboBoxInPtz(tabs);
    f.cbxPatrol->setObjectName(QStringLiteral("cbxPatrol"));
    for (CustomBaseComboBox* c : std::initializer_list<CustomBaseComboBox*>{f.cbxPreset, f.cbxPatrol}) {
        c->setGeometry(QRect(QPoint(250, 50) + places.combos, QSize(163, 20)));
        c->setMaxVisibleItems(8);
        c->setView(new QListView(c));
    }
    f.cbxPatrol->setModel(new QStandardItemModel(f.cbxPatrol));
    PlaceGroup(f, tabs, kActions, places.actions);
}

void Auxiliary(PtzForm& f, const PtzFormPlaces& places, const QString& strSpeed)
{
    for (int i = 0; i < 5; ++i)
        for (const auto& b : kAuxPairs[i])
            f.*b.first = FormButton(f.auxArea, b.second, QRect(places.auxX[i], places.auxY, 32, 32));
    f.layoutWidget = new QWidget(f.auxArea);
    f.layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    // Label, spacing and the two step buttons take 97 px beside the slider.
    f.layoutWidget->setGeometry(QRect(places.speedAt, QSize(places.sliderWidth + 97, 22)));
    auto* row = new QHBoxLayout(f.layoutWidget);
    row->setContentsMargins(0, 0, 0, 0);
    f.speedLabel = new QLabel(strSpeed, f.layoutWidget);
    f.speedLabel->setObjectName(QStringLiteral("speedLabel"));
    row->addWidget(f.speedLabel);
    row->addStretch();
    auto* speedRow = new QHBoxLayout;
    speedRow->setObjectName(QStringLiteral("horizontalLayout"));
    speedRow->setSpacing(2);
    f.btnSpeedDe = new QPushButton(f.layoutWidget);
    f.btnSpeedDe->setObjectName(QStringLiteral("btnSpeedDe"));
    f.btnSpeedDe->setFixedSize(18, 18);
    f.sldSpeed = new SliderDisplay(f.layoutWidget, true);
    f.sldSpeed->setObjectName(QStringLiteral("sldSpeed"));
    f.sldSpeed->setOrientation(Qt::Horizontal);
    f.sldSpeed->setFixedSize(places.sliderWidth, 12);
    f.sldSpeed->setRange(1, 9);
    f.sldSpeed->setPageStep(1);
    f.btnSpeedIn = new QPushButton(f.layoutWidget);
    f.btnSpeedIn->setObjectName(QStringLiteral("btnSpeedIn"));
    f.btnSpeedIn->setFixedSize(18, 18);
    speedRow->addWidget(f.btnSpeedDe);
    speedRow->addWidget(f.sldSpeed);
    speedRow->addWidget(f.btnSpeedIn);
    row->addLayout(speedRow);
}

void Finish(PtzForm& f)
{
    SetPtzToolTips({f.btnStartPatrol, f.btnRec, f.btnGotoPreset, f.btnDelPreset, f.btnDelPatrol, f.btnAddPreset, f.btnPlan,
                    f.stopBtn, f.stopRecordBtn, f.btn3D, f.btn3DOff, f.btnPreset, f.btnPresetOff, f.btnPatrol,
                    f.btnPatrolOff, f.btnWatch, f.btnAddPatrol, f.btnPatrolEdit, f.btnFocusPlus, f.btnFocusSub, f.btnZoomPlus,
                    f.btnZoomSub, f.btnLightOff_2, f.btnLightOn_2, f.btnWiperOff_2, f.btnWiperOn_2, f.btnIROff_2, f.btnIROn_2,
                    f.btnHeatOff_2, f.btnHeatOn_2, f.btnSnowOff_2, f.btnSnowOn_2});
    for (QWidget* hidden : std::initializer_list<QWidget*>{f.auxArea, f.widget_hide, f.btn3DOff, f.btnPresetOff, f.btnPatrolOff,
                                                           f.cbxPatrol, f.btnStartPatrol, f.stopBtn, f.btnRec, f.stopRecordBtn,
                                                           f.btnAddPatrol, f.btnDelPatrol, f.btnPlan, f.btnPatrolEdit})
        hidden->hide();
}

void StyleNames(PtzForm& f)
{
    SetPtzStyleNames({f.btnN, f.btnNE, f.btnE, f.btnSE, f.btnS, f.btnSW,
                      f.btnW, f.btnNW, f.btnStop, f.btnFocus, f.btnZoom, f.btnFocusPlus,
                      f.btnZoomPlus, f.btnFocusSub, f.btnZoomSub, f.btn3D, f.btn3DOff, f.btnAddPreset,
                      f.btnAddPatrol, f.btnDelPreset, f.btnDelPatrol, f.btnPatrolEdit, f.btnGotoPreset, f.btnPlan,
                      f.btnRec, f.btnStartPatrol, f.stopBtn, f.stopRecordBtn, f.btnIROn_2, f.btnIROff_2,
                      f.btnWiperOn_2, f.btnWiperOff_2, f.btnHeatOn_2, f.btnHeatOff_2, f.btnLightOn_2, f.btnLightOff_2,
                      f.btnSnowOn_2, f.btnSnowOff_2});
    f.ptzwidget->setObjectName(QStringLiteral("PopWindBackgroud"));
    f.widgetHead->setObjectName(QStringLiteral("PopWindTitle"));
    f.btnClose->setObjectName(QStringLiteral("CloseBtn4"));
    f.auxArea->setObjectName(QStringLiteral("PopWindBackgroud01"));
    f.widget_show->setObjectName(QStringLiteral("PopWindBackgroud02"));
    f.widget_hide->setObjectName(QStringLiteral("PopWindBackgroud02"));
    f.label_3->setObjectName(QStringLiteral("SpilitLabel"));
    f.label_4->setObjectName(QStringLiteral("SpilitLabel"));
    for (QComboBox* c : std::initializer_list<QComboBox*>{f.cbxPreset, f.cbxPatrol}) {
        c->setObjectName(QStringLiteral("PatrolComboBoxInPtz"));
        c->view()->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
    }
    // Only the painted part of a direction button reacts to the mouse.
    ApplyPtzDirectionMasks({f.btnW, f.btnNW, f.btnN, f.btnNE, f.btnE, f.btnSE, f.btnS, f.btnSW, f.btnStop});
}

void ResetAuxPairs(PtzForm& f)
{
    for (QPushButton* on : {f.btnLightOn_2, f.btnWiperOn_2, f.btnIROn_2, f.btnHeatOn_2, f.btnSnowOn_2})
        on->show();
    for (QPushButton* off : {f.btnLightOff_2, f.btnWiperOff_2, f.btnIROff_2, f.btnHeatOff_2, f.btnSnowOff_2})
        off->hide();
}

} // namespace PtzFormBuild

namespace PtzBinding {

BindResult Bind(PtzForm& f, QWidget* pPanel, const QString& strTitle, CHN_ID lChnId, N_HWND hWnd)
{
    if (lChnId < 0) {
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Invalid Chn [%1]").arg(lChnId));
        return kNoChannel;
    }
    CChannelBean chn;
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->GetChnInfo(lChnId, chn), SvcWhy::Unasked);
    if (chn.oVideoChn.bPtz == 0 || !(chn.nAbility & 0x08)) {
        const bool left = Leave3D(f.m_hWnd);
        if (left) {
            f.btn3D->show();
            f.btn3DOff->hide();
        }
        pPanel->hide();
        return left ? kNotSteerableLeft3D : kNotSteerable;
    }
    f.titleName->setText(strTitle);
    f.m_lChnId = lChnId;
    f.m_hWnd = hWnd;
    f.m_nTrackCapable = chn.oVideoChn.bTrackRecord;
    f.m_pTabs->SetChannel(lChnId, f.m_nTrackCapable);
    return kBound;
}

bool Refresh(PtzForm& f, bool& bOn, bool& bRead)
{
    bOn = bRead = false;
    if (f.m_lChnId < 0) {
        f.titleName->clear();
        return false;
    }
    CChannelBean chn;
    CServiceManager* svc = Svc();
    if (svc && svc->GetChnInfo(f.m_lChnId, chn) == 0) {
        f.titleName->setText(QString::fromStdString(chn.strChnName));
        // A changed value sends the stored speed to the dome; the same value sends nothing.
        f.sldSpeed->setValue(chn.oVideoChn.nPtzSpeed);
    }
    bRead = Show3D(f, bOn);
    f.m_pTabs->Refresh();
    PtzFormBuild::ResetAuxPairs(f);
    return true;
}

bool Show3D(PtzForm& f, bool& bOn)
{
    if (f.m_lChnId < 0 || !Read3D(f.m_hWnd, bOn))
        return false;
    f.btn3D->setVisible(!bOn);
    f.btn3DOff->setVisible(bOn);
    return true;
}

bool Read3D(N_HWND hWnd, bool& bOn)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return false;
    tagVideoAreaStatus status = static_cast<tagVideoAreaStatus>(0);
    if (const int rc = svc->AvGetVideoAreaStatus(hWnd, status)) {
        ShowSvcError(rc);
        return false;
    }
    bOn = static_cast<int>(status) == 1;
    return true;
}

bool Leave3D(N_HWND hWnd)
{
    bool on = false;
    if (!hWnd || !Read3D(hWnd, on) || !on)
        return false;
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->AvSetVideoAreaStatus(hWnd, static_cast<tagVideoAreaStatus>(0)));
    return true;
}

void SendSpeed(CHN_ID lChnId, int nSpeed)
{
    CServiceManager* svc = Svc();
    if (!svc || lChnId < 0)
        return;
    if (const int rc = svc->PtzSetSpeed(lChnId, nSpeed))
        ShowSvcError(rc);
}

} // namespace PtzBinding
