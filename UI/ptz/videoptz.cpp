/*
 * Turns the buttons of a floating panel into command codes for one bound channel. SetInfo binds a
 * window and channel and then refreshes the form; with a negative channel, commands are dropped
 * without a message. A press sends a start code, and the release sends a stop code chosen by the
 * held flags for focus and zoom. The 3D buttons change the window's area status first, and the
 * state obtained afterwards drives the window and sigSet3DStatus. Presets and patrols are handed
 * to m_pTabs, which must exist before service events are connected.
 */
#include "ptz/videoptz.h"

#include "core/svc.h"
#include "core/service_events.h"
#include "ptz/livewatchdlg.h"
#include "ptz/ptzkeys.h"
#include "ptz/ptztabs.h"
#include "video/video_pagedialogs.h"
#include "widgets/sliderdisplay.h"

#include <QtGui/QKeyEvent>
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
// Opening swaps the 12 high show strip for the 90 high auxiliary area and the 12 high hide strip:
// 153 - 12 + 90 + 12 = 243.
const int kExpandedHeight = 243;
const int kPanelFocusStop = 0x0201;
const int kPanelZoomStop = 0x0909;
const int kPanelMoveStop = 0x0908;
const PtzFormPlaces kFloatingPlaces = {{}, {}, {}, {}, {}, {90, 146, 202, 257, 314}, 50, {79, 13}, 180};

// Places the button at fixed coordinates, outside any layout. Its object name is also what binds
// the on_..._clicked slot.
QPushButton* PlacedButton(QWidget* parent, const char* szName, int x, int y, int w, int h)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(szName));
    b->setGeometry(x, y, w, h);
    return b;
}

} // namespace

VideoPtz::VideoPtz(QWidget* parent) : VideoPtzPanel(parent)
{
    BuildForm();
    // Slots named after the form's widgets bind by the form's names; the
    // style sheet's names come after.
    QMetaObject::connectSlotsByName(this);
    SetStyleNames();
    // Shown only now: a widget shown earlier keeps the style of its form name.
    PtzFormBuild::ResetAuxPairs(*this);
    // One released signal ends a movement, zoom or focus press alike, so the buttons need no
    // release slots of their own.
    connect(new PtzKeys(*this, this), &PtzKeys::released, this, &VideoPtz::OnBtnReleased);
    connect(sldSpeed, &QSlider::valueChanged, this, &VideoPtz::OnSetSpeed);
    connect(btnPtzMode, &QPushButton::clicked, this, &VideoPtz::slotBtnPtzPopup);
    connect(cbxPreset, &PresetComboBoxInPtz::showPresetList, this, &VideoPtz::OnGetPresetList);
    connect(cbxPatrol, &PatrolComboBoxInPtz::showPatrolList, this, &VideoPtz::OnGetPatrolList);
    connect(cbxPatrol, QOverload<int>::of(&QComboBox::activated), this, &VideoPtz::getCurrentInfo);
    m_pTabs = new PtzTabs(this, *this, tr("Are you sure you want to delete it?"));
    // A patrol event reaches the panel's own signal first (owners may listen).
    connect(m_pTabs, &PtzTabs::eventArrived, this, &VideoPtz::report_event);
    connect(m_pTabs, &PtzTabs::stopPreview, this, &VideoPtz::lStopPreview);
    // A tool window the window manager stacks over the main window.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(kPanelWidth, kCollapsedHeight);
    // Connected last, since OnServiceEvent uses m_pTabs without a null check.
    ServiceEvents::Connect(this, {EVENT_GROUP_PTZ_PATROL}, &VideoPtz::OnServiceEvent);
}

VideoPtz::~VideoPtz()
{
}

// Fills in the widget pointers the constructor's connections use, so it runs first. The order of
// the addWidget calls is the order on screen.
void VideoPtz::BuildForm()
{
    setObjectName(QStringLiteral("VideoPtz"));
    setMinimumWidth(411);
    auto* v = new QVBoxLayout(this);
    v->setObjectName(QStringLiteral("verticalLayout_2"));
    v->setSpacing(0);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(PtzFormBuild::Head(*this, this));

    ptzwidget = new QWidget(this);
    ptzwidget->setObjectName(QStringLiteral("ptzwidget"));
    // 20 + 119 + 2 + 12 = 153 high collapsed, with the auxiliary area 243.
    ptzwidget->setFixedSize(kPanelWidth, 119);
    PtzFormBuild::Controls(*this, ptzwidget, ptzwidget, kFloatingPlaces);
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

    auxArea = new QWidget(this);
    auxArea->setObjectName(QStringLiteral("ptzwidget_2"));
    auxArea->setFixedSize(kPanelWidth, 90);
    label_2 = new QLabel(auxArea);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setGeometry(0, 43, kPanelWidth, 2);
    label_4 = new QLabel(auxArea);
    label_4->setObjectName(QStringLiteral("label_4"));
    label_4->setGeometry(0, 88, kPanelWidth, 2);
    PtzFormBuild::Auxiliary(*this, kFloatingPlaces, tr("Speed:"));
    v->addWidget(auxArea);

    widget_hide = new QWidget(this);
    widget_hide->setObjectName(QStringLiteral("widget_hide"));
    widget_hide->setFixedSize(kPanelWidth, 12);
    btnHidePtz = PlacedButton(widget_hide, "btnHidePtz", 179, 0, 68, 12);
    v->addWidget(widget_hide);

    PtzFormBuild::Finish(*this);
    btnStop->setToolTip(QString());
    // Hidden until SetModeButtonVisible asks for it.
    btnPtzMode->hide();
}

void VideoPtz::SetStyleNames()
{
    PtzFormBuild::StyleNames(*this);
    setObjectName(QStringLiteral("PopWindBackgroud"));
    btnPtzMode->setObjectName(QStringLiteral("PtzPopupBtn"));
    label_2->setObjectName(QStringLiteral("SpilitLabel"));
}

QString VideoPtz::GetTitle() const
{
    return titleName->text();
}

void VideoPtz::SetModeButtonVisible(bool bVisible)
{
    btnPtzMode->setVisible(bVisible);
}

// Remembers who gets the keyboard back. The QPointer turns null if that widget is destroyed
// meanwhile, and then, as with a null pFrom, Escape is left to the base class.
void VideoPtz::TakeKeyboard(QWidget* pFrom)
{
    m_pKeysBack = pFrom;
    // At the pad's centre: the arrows move the camera from there.
    btnStop->setFocus(Qt::ActiveWindowFocusReason);
    raise();
    activateWindow();
}

void VideoPtz::keyPressEvent(QKeyEvent* event)
{
    // A tool window Escape does not close: it only leaves it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_pKeysBack && m_pKeysBack->isVisible()) {
        m_pKeysBack->activateWindow();
        return;
    }
    VideoPtzPanel::keyPressEvent(event);
}


// The common way out for movement, lens, stop and auxiliary codes. Without a service or with a
// negative channel it does nothing; a non-zero result is shown to the user.
void VideoPtz::SendPtzCommand(int nCmd)
{
    CServiceManager* svc = Svc();
    if (!svc || m_lChnId < 0)
        return;
    if (const int rc = svc->PtzSetCommand(m_lChnId, static_cast<tagPtzCmd>(nCmd)))
        ShowSvcError(rc);
}

// ---- Binding

void VideoPtz::SetInfo(const QString& name, CHN_ID channel, int windowId, N_HWND handle)
{
    switch (PtzBinding::Bind(*this, this, name, channel, handle)) {
    case PtzBinding::kBound:
        nWndIndex = windowId;
        OnSetInfoTimeOut();
        break;
    case PtzBinding::kNotSteerableLeft3D:
        if (CServiceManager* svc = Svc())
            SvcCodeNotShown(svc->AvSet3DPosition(m_hWnd, 0), SvcWhy::Replaced);
        emit sigSet3DStatus(false);
        break;
    default:
        break;
    }
}

// The window is touched only if Refresh returns true and sets read. Because on starts as false, a
// state that was not read would otherwise count as off.
void VideoPtz::OnSetInfoTimeOut()
{
    bool on = false;
    bool read = false;
    if (PtzBinding::Refresh(*this, on, read) && read)
        Apply3D(on);
}

// ---- Movement and lens

int VideoPtz::ReleaseCommand(bool bFocusHeld, bool bZoomHeld)
{
    // Focus outranks zoom, and zoom outranks movement: focus held gives 0x0201 whatever zoom says,
    // zoom alone 0x0909, neither 0x0908.
    return bFocusHeld ? kPanelFocusStop : (bZoomHeld ? kPanelZoomStop : kPanelMoveStop);
}

// The direction slots act on the press and not on the click, so the start code goes out while the
// button is still held. They set no held flag, which is why their release gives the movement stop.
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
    // Set whatever the result of the send, so the release picks the zoom stop even if the start
    // was refused. Both zoom buttons share the flag because one stop code serves both.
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

// Ends one held function per call, choosing the code before clearing its flag. With focus and zoom
// both held, the first release sends 0x0201 and clears focus, the second sends 0x0909 and clears
// zoom.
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
    // The button left on view stands for the next request, not for a state read from the dome:
    // nothing is read back here.
    SendPtzCommand(nCmd);
    pHide->hide();
    pShow->show();
}

// In each pair the code ends in 01 for on and 02 for off. The light's on button sends 0x0B01 and
// gives way to the off button, whose click sends 0x0B02.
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
    PtzBinding::SendSpeed(m_lChnId, value);
}

// ---- 3D positioning

void VideoPtz::on_btn3D_clicked()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    // On success the window follows the state Show3D delivers, not the one requested; on failure
    // the error is shown and nothing else changes here.
    const int rc = svc->AvSetVideoAreaStatus(m_hWnd, static_cast<tagVideoAreaStatus>(1));
    if (rc == 0)
        Sync3DState();
    else
        ShowSvcError(rc);
}

void VideoPtz::on_btn3DOff_clicked()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    const int rc = svc->AvSetVideoAreaStatus(m_hWnd, static_cast<tagVideoAreaStatus>(0));
    if (rc == 0)
        Sync3DState();
    else
        ShowSvcError(rc);
}

void VideoPtz::Sync3DState()
{
    bool on = false;
    if (PtzBinding::Show3D(*this, on))
        Apply3D(on);
}

// The window follows its 3D state: positioning on or off, digital zoom off.
void VideoPtz::Apply3D(bool bOn)
{
    // A window that plays nothing yet refuses both; its next binding applies
    // the state again.
    if (CServiceManager* svc = Svc()) {
        SvcCodeNotShown(svc->AvSet3DPosition(m_hWnd, bOn ? 1 : 0), SvcWhy::Replaced);
        if (bOn) // positioning and digital zoom exclude each other
            SvcCodeNotShown(svc->AvSetDigitalZoom(m_hWnd, 0), SvcWhy::Replaced);
    }
    // Emitted without a service too, and whatever the calls above returned, so listeners hear of
    // the state in any case.
    emit sigSet3DStatus(bOn);
}

// Used on closing. If Leave3D returns false, nothing changes and nothing is signalled; otherwise
// the buttons are set by hand, as no state is read back.
void VideoPtz::Reset3DState()
{
    if (!PtzBinding::Leave3D(m_hWnd))
        return;
    btn3D->show();
    btn3DOff->hide();
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->AvSet3DPosition(m_hWnd, 0), SvcWhy::Replaced);
    emit sigSet3DStatus(false);
}

// ---- Showing, moving, closing

void VideoPtz::on_btnShowPtz_clicked()
{
    auxArea->show();
    widget_hide->show();
    widget_show->hide();
    // Fixed, so that showing a part never lets the layout grow the panel.
    setFixedSize(kPanelWidth, kExpandedHeight);
}

void VideoPtz::on_btnHidePtz_clicked()
{
    widget_show->show();
    auxArea->hide();
    widget_hide->hide();
    setFixedSize(kPanelWidth, kCollapsedHeight);
}

void VideoPtz::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Resizes while m_bShown is false, as after closing, are not announced.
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
    // The title test is strict, so (0, 0), the value set on release, counts as no press.
    if (!(event->buttons() & Qt::LeftButton) || !inTitle)
        return;
    // Subtracting the press offset gives the top-left corner that keeps the grabbed point under
    // the cursor.
    QPoint pos = event->globalPos() - m_ptPress;
    QWidget* parent = parentWidget();
    // move() takes screen coordinates for a window and parent coordinates for a child; the limits
    // below use the same system.
    if (parent && !isWindow())
        pos = parent->mapFromGlobal(pos);
    if (parent) {
        const QPoint origin = isWindow() ? parent->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
        // Keeps the panel inside its parent. With the parent at x 100 and 1000 wide, x stays
        // within 100 to 674 (100 + 1000 - 426). If the parent is narrower than the panel, the
        // outer qMax wins and the left edges line up.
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
    // Cleared before hiding, so resizeEvent stays quiet from here on. Leaving 3D comes before
    // ptzClosed, so listeners are told last.
    m_bShown = false;
    hide();
    Reset3DState();
    emit ptzClosed();
}

void VideoPtz::slotBtnPtzPopup()
{
    // Unlike closing, this leaves m_bShown and the 3D state as they are.
    hide();
    emit sigPtzSuspended(false);
}

void VideoPtz::on_btnWatch_clicked()
{
    // exec blocks until the dialog closes; a LoadGuard result other than 0 keeps it from opening.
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
// The index is ignored, so the header's default of -1 has no effect.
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
void VideoPtz::on_btnAddPatrol_clicked() { m_pTabs->AddPatrolClicked(); }
void VideoPtz::on_btnPatrolEdit_clicked() { m_pTabs->EditPatrolClicked(); }

void VideoPtz::OnServiceEvent(const SvcEvent& ev)
{
    m_pTabs->Notify(ev.Type());
}

// The panel a video window shows beside a pane.
[[maybe_unused]] static const bool g_ptzPanelForVideo = [] {
    // Runs during static initialisation, so it just stores a factory: a QWidget cannot be made
    // before the QApplication exists. The panel is created without a parent, so the caller has to
    // take ownership.
    VideoPageDialogs::Instance().fnPtzPanel = [] { return new VideoPtz(nullptr); };
    return true;
}();
