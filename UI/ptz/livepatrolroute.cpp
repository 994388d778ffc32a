/*
 * Edits one patrol route of a camera, its number, name and list of presets, next to a live
 * picture, and can let the camera run the route before it is saved. InitData loads the presets
 * and, when a route text was given, the route itself, keeping a copy. A preview really stores the
 * route on the device, so ending it writes that copy back in edit mode or asks for the added route
 * to be deleted. OK and Preview both go through CheckCanWrite, which also refreshes the route list
 * used by the number and name checks. Starting, stopping and deleting a patrol, and refreshing the
 * outer list, are left to whoever receives the signals.
 */
#include "ptz/livepatrolroute.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "framework/widgettitle.h"
#include "sysconfig/sysconfigdlg.h"
#include "video/video_play.h"
#include "video/videocamerainfo.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"
#include "framework/customtablewdt.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QVBoxLayout>

#include <map>

namespace {

const int kRouteArea = 8;
// Highest route number, used for every device except the two subtypes InitData tests for, which
// stop at kSmallDomeMaxRoute.
const int kMaxRouteNumber = 15;
const int kSmallDomeMaxRoute = 4;
// The service result on which ClosedBecauseGone closes the editor.
const int kRouteGone = 5040;

QLabel* RouteLabel(const QString& strText, const char* szName, QWidget* parent)
{
    auto* label = new QLabel(strText, parent);
    label->setObjectName(QLatin1String(szName));
    return label;
}

// Only meaningful on a list CheckCanWrite has just read, since routes can also be changed
// elsewhere.
bool RouteNumberTaken(const std::list<CCruiseBean>& routes, int nNumber)
{
    for (const CCruiseBean& c : routes)
        if (c.nCruiseId == nNumber)
            return true;
    return false;
}

} // namespace

LivePatrolRoute::LivePatrolRoute(QWidget* parent) : QDialog(parent)
{
    // Comes first, because everything below uses the widgets it creates.
    BuildForm();
    // Explicit: the row slots have no widget of their name to bind by.
    connect(btnAddRoute, &QPushButton::clicked, this, &LivePatrolRoute::on_btnAddRoute_clicked);
    connect(btnDelRoute, &QPushButton::clicked, this, &LivePatrolRoute::on_btnDelRoute_clicked);
    connect(btnNewPreset, &QPushButton::clicked, this, &LivePatrolRoute::on_btnNewPreset_clicked);
    connect(btnPrev, &QPushButton::clicked, this, &LivePatrolRoute::on_btnPrev_clicked);
    connect(btnOk, &QPushButton::clicked, this, &LivePatrolRoute::on_btnOk_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &LivePatrolRoute::on_btnCancel_clicked);
    setObjectName(QStringLiteral("DialogBK"));
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(tr("Add Patrol"));
    resize(1057, 567);
    oName->SetInputRule(2, 20, 1);
    // The widest range for now; InitData sets it again once the channel's device is known.
    oNumber->SetRange(kMaxRouteNumber, 1, nullptr);

    tableWidget->SetCheckAllEnabled(true);
    tableWidget->setColumnCount(4);
    tableWidget->SetHeaderLabels({QStringLiteral("√"), tr("Go to Preset"), tr("Pause(s)"), tr("Operation")});
    const int widths[] = {25, 170, 122, 180};
    for (int c = 0; c < 4; ++c)
        tableWidget->setColumnWidth(c, widths[c]);

    widgetTitle->SetTitle(tr("Add Patrol"));
    // The title bar's close acts as Cancel, also while a preview runs.
    connect(widgetTitle, SIGNAL(closeWdtSig()), btnCancel, SIGNAL(clicked()));
    connect(widgetTitle, &WidgetTitle::maxWdtSig, this, &LivePatrolRoute::OnMaxDialog);
    // A checkable button toggles before its clicked slot runs. That is why on_btnPrev_clicked and
    // the methods it calls set the checked state again whenever they refuse.
    btnPrev->setCheckable(true);
    btnPrev->setChecked(false);

    // Made in the splitter: its video surface is native and is not moved again.
    m_pVideo = new VideoPlay(true, 0, kRouteArea, splitter, 3, TAB_PAGE_NONE);
    static_cast<QSplitter*>(splitter)->addWidget(m_pVideo);
    connect(m_pVideo, &VideoPlay::sys_config, this, &LivePatrolRoute::OnSysCfg);
    connect(m_pVideo, &VideoPlay::view_CameraInfo, this, &LivePatrolRoute::OnViewCameraInfo);
    m_pCameraInfo = new VideoCameraInfo(this);
    m_pCameraInfo->setWindowFlags(Qt::Widget); // a child of the editor, not a window
    m_pCameraInfo->hide();
}

LivePatrolRoute::~LivePatrolRoute()
{
    // The table has deleted or will delete the widgets; the records are ours.
    qDeleteAll(m_listRows);
}

// Creates and lays out the widgets without connecting anything: number, name and point table on
// the left, the picture on the right, the buttons below. The video window is added to the splitter
// later by the constructor.
void LivePatrolRoute::BuildForm()
{
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_5"));
    outer->setSpacing(0);
    outer->setContentsMargins(1, 1, 1, 1);
    widgetTitle = new WidgetTitle(this);
    widgetTitle->setObjectName(QStringLiteral("widgetTitle"));
    widgetTitle->setFixedHeight(30);
    outer->addWidget(widgetTitle);

    auto* columns = new QHBoxLayout;
    columns->setObjectName(QStringLiteral("horizontalLayout_6"));
    columns->setSpacing(0);
    auto* left = new QFrame(this);
    left->setObjectName(QStringLiteral("frame_left"));
    auto* leftBox = new QVBoxLayout(left);
    leftBox->setObjectName(QStringLiteral("verticalLayout_3"));
    leftBox->setSpacing(0);
    leftBox->setContentsMargins(0, 0, 0, 0);
    auto* fields = new QHBoxLayout;
    fields->setObjectName(QStringLiteral("horizontalLayout_2"));
    fields->setSpacing(20);
    fields->setContentsMargins(20, 10, 10, 10);
    oNumLbl = RouteLabel(tr("Route Number"), "oNumLbl", left);
    oNumber = new CustomEdit(left);
    oNumber->setObjectName(QStringLiteral("oNumber"));
    oNumber->setFixedWidth(160);
    oNameLbl = RouteLabel(tr("Route Name"), "oNameLbl", left);
    oName = new CustomEdit(left);
    oName->setObjectName(QStringLiteral("oName"));
    oName->setFixedWidth(160);
    for (QWidget* w : std::initializer_list<QWidget*>{oNumLbl, oNumber, oNameLbl, oName})
        fields->addWidget(w);
    fields->addStretch();
    leftBox->addLayout(fields);

    auto* tableBox = new QVBoxLayout;
    tableBox->setObjectName(QStringLiteral("verticalLayout_2"));
    auto* routeButtons = new QFrame(left);
    routeButtons->setObjectName(QStringLiteral("patrolRouteFrm"));
    auto* routeRow = new QHBoxLayout(routeButtons);
    routeRow->setObjectName(QStringLiteral("horizontalLayout"));
    routeRow->setSpacing(20);
    // Held as its own type here, since the icon ids are set through it; btnAddRoute takes the
    // pointer afterwards.
    auto* add = new CustomIconBtn(routeButtons);
    add->setObjectName(QStringLiteral("btnAddRoute"));
    add->setText(tr("Add"));
    add->SetIconIds(12, 13, 14);
    auto* del = new CustomIconBtn(routeButtons);
    del->setObjectName(QStringLiteral("btnDelRoute"));
    del->setText(tr("Delete"));
    del->SetIconIds(18, 19, 20);
    btnAddRoute = add;
    btnDelRoute = del;
    routeRow->addWidget(add);
    routeRow->addWidget(del);
    routeRow->addStretch();
    tableBox->addWidget(routeButtons);
    tableWidget = new CustomTableWdt(left);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    tableWidget->setMinimumSize(514, 326);
    tableBox->addWidget(tableWidget);
    leftBox->addLayout(tableBox);
    columns->addWidget(left);

    auto* right = new QFrame(this);
    right->setObjectName(QStringLiteral("frame_right"));
    right->setMinimumSize(480, 320);
    auto* rightBox = new QVBoxLayout(right);
    rightBox->setObjectName(QStringLiteral("verticalLayout"));
    rightBox->setSpacing(0);
    rightBox->setContentsMargins(0, 0, 0, 0);
    auto* presetRow = new QHBoxLayout;
    presetRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    presetRow->setSpacing(10);
    presetRow->setContentsMargins(0, 10, 0, 10);
    auto* newPreset = new CustomIconBtn(right);
    newPreset->setObjectName(QStringLiteral("btnNewPreset"));
    newPreset->setText(tr("New Preset"));
    newPreset->SetIconIds(12, 13, 14);
    btnNewPreset = newPreset;
    presetRow->addWidget(newPreset);
    presetRow->addStretch();
    rightBox->addLayout(presetRow);
    auto* split = new QSplitter(Qt::Vertical, right);
    split->setObjectName(QStringLiteral("splitter"));
    split->setMinimumSize(480, 320);
    splitter = split;
    rightBox->addWidget(split, 1);
    auto* tipRow = new QHBoxLayout;
    tipRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    tipRow->setSpacing(6);
    label_tip = RouteLabel(tr("Tip: When the mouse pointer has changed the shape, you may click or hold down the button to rotate the camera."),
                           "label_tip", right);
    label_tip->setFixedSize(480, 36);
    label_tip->setWordWrap(true);
    tipRow->addWidget(label_tip);
    tipRow->addStretch();
    rightBox->addLayout(tipRow);
    columns->addWidget(right, 1);
    outer->addLayout(columns, 1);

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("OperPanelFrm"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setObjectName(QStringLiteral("horizontalLayout_5"));
    buttons->setSpacing(8);
    buttons->setContentsMargins(0, 8, 12, 9);
    buttons->addStretch();
    btnPrev = new CustomSecBtn(bottom);
    btnPrev->setObjectName(QStringLiteral("btnPrev"));
    btnPrev->setText(tr("Preview"));
    btnOk = new CustomMainBtn(bottom);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setText(tr("OK"));
    btnCancel = new CustomComBtn(bottom);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setText(tr("Cancel"));
    for (QPushButton* b : {btnPrev, btnOk, btnCancel})
        buttons->addWidget(b);
    outer->addWidget(bottom);
}

// Gives 8 for the two subtypes that InitData limits to four routes, and 32 otherwise. The device
// is read anew on each call. The subtype test stands in both methods and has to be kept the same.
int LivePatrolRoute::PointLimit() const
{
    CDeviceBean dev;
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->DevGetElement(SvcDeviceOfChannel(m_lChannelId), dev));
    return dev.nDevSubType == 36865 || dev.nDevSubType == 36871 ? 8 : 32;
}

// Needs the channel, the edit mode and the route text to be set already. It loads in steps and
// returns at the first one that fails, so m_bRouteLoaded becomes true only when the table and the
// kept copy both hold the route.
void LivePatrolRoute::InitData()
{
    // The number is how the service finds the route, so an existing route keeps it.
    if (m_nEditMode)
        oNumber->setEnabled(false);
    m_listPreset.clear();
    CDeviceBean dev;
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    ShowSvcFailure(svc->DevGetElement(SvcDeviceOfChannel(m_lChannelId), dev));
    const bool small = dev.nDevSubType == 36865 || dev.nDevSubType == 36871;
    // Has to precede the number being filled in below, so that the edit already has the device's
    // own limit: 4 for the two small subtypes, 15 for the rest.
    oNumber->SetRange(small ? kSmallDomeMaxRoute : kMaxRouteNumber, 1, nullptr);
    if (const int rc = svc->PtzGetPresetList(m_lChannelId, m_listPreset)) {
        ShowSvcError(rc);
        return;
    }
    m_strInitName.clear();
    // No valid number is -1, so for a new route NameAllowed never takes the branch that compares
    // with the loaded name.
    m_nInitNumber = -1;
    // Without a bracket there is no route to load, and the editor starts empty apart from the
    // presets.
    const int open = m_strRouteText.indexOf(QLatin1Char('['));
    if (open < 0)
        return;
    // The number is what precedes the first "["; the name is read back from
    // the route itself, so names holding brackets stay whole.
    const QString number = m_strRouteText.left(open);
    // For "3[Gate [A]]" the first bracket is at 1, so the number is "3" and the rest is "Gate
    // [A]]". Chopping only the last bracket leaves "Gate [A]".
    QString name = m_strRouteText.mid(open + 1);
    if (name.endsWith(QLatin1Char(']')))
        name.chop(1);
    m_nInitNumber = number.toInt();
    m_strInitName = name;
    oNumber->setText(number);
    oName->setText(name);
    CCruiseBean route;
    route.nCruiseId = m_nInitNumber;
    route.strName = name.toStdString();
    if (const int rc = svc->PtzGetCruise(m_lChannelId, route)) {
        ShowSvcError(rc);
        // Nothing to give back at the end of a preview: no preview.
        btnPrev->setEnabled(false);
        return;
    }
    // From here the name the service returned replaces the one cut from the text, both for display
    // and for the comparison in NameAllowed.
    m_strInitName = QString::fromStdString(route.strName);
    oName->setText(m_strInitName);
    FillTable(route);
    // This copy is what EndPreview writes back, so it must stay as loaded while the user edits the
    // table.
    m_oLoadedRoute = route;
    m_bRouteLoaded = true;
}

void LivePatrolRoute::StartVideo()
{
    m_pVideo->StartLive(m_lChannelId, 0, false, false, static_cast<PLAY_TYPE_E>(3));
}

// Locks the form while a preview runs. btnPrev is left out because it is the button that stops the
// preview. btnCancel is locked, but the title bar's close still reaches its slot, as a signal
// connected to a signal is passed on even when the button is disabled.
void LivePatrolRoute::SetEditingEnabled(bool bEnabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{btnAddRoute, btnDelRoute, btnCancel, btnOk, oName, oNumber, tableWidget,
                                                      btnNewPreset, oNumLbl, oNameLbl})
        w->setEnabled(bEnabled);
    // The loop has just enabled the number too; in edit mode it has to stay fixed.
    if (bEnabled && m_nEditMode)
        oNumber->setEnabled(false);
}

// Closes the editor when the route being edited no longer exists, and returns true in that case.
// The outer list is told to reload first. Callers use it only in edit mode, after the error has
// been shown.
bool LivePatrolRoute::ClosedBecauseGone(int nCode)
{
    if (nCode != kRouteGone)
        return false;
    emit getPatrolList();
    accept();
    emit closeDlg();
    return true;
}

// The common gate before writing. On success m_listCruise holds the routes as they are now, which
// RouteNumberTaken and NameAllowed depend on. Every refusal shows its own message, so callers just
// return.
bool LivePatrolRoute::CheckCanWrite(bool bReadStatus)
{
    CServiceManager* svc = Svc();
    if (!svc) {
        ShowSvcError(kSvcMissing);
        return false;
    }
    // Skipped when a preview is to be stopped: the preview is itself a running patrol and would
    // block its own end.
    if (bReadStatus) {
        CCruiseStatus status;
        if (const int rc = svc->GetCruiseStatus(m_lChannelId, status)) {
            ShowSvcError(rc);
            return false;
        }
        if (status.bTrackRecording || status.bCruiseRunning) {
            ShowNotice(MSG_KIND_ERROR, tr("Cannot preview or save settings during a patrol or when a patrol route is being recorded."));
            return false;
        }
    }
    // An empty or unreadable number becomes 0 and is refused here.
    const int number = oNumber->text().toInt();
    if (number < 1 || number > kMaxRouteNumber) {
        ShowNotice(MSG_KIND_ERROR, tr("Please enter the route number."));
        return false;
    }
    std::list<CCruiseBean> routes;
    if (const int rc = svc->PtzGetCruiseList(m_lChannelId, routes)) {
        ShowSvcError(rc);
        return false;
    }
    // Swapped in only after a successful read, so a failed one leaves the former list in place.
    m_listCruise.swap(routes);
    return true;
}

// A route may keep its own name; any other name must be unused on the channel, compared exactly.
// CheckCanWrite has to run first to fill the list.
bool LivePatrolRoute::NameAllowed(const QString& strName) const
{
    const int number = oNumber->text().toInt();
    std::map<int, QString> names;
    for (const CCruiseBean& c : m_listCruise)
        names[c.nCruiseId] = QString::fromStdString(c.strName);
    // For the loaded route its own name is the one read by InitData, for another number the one in
    // the list. With 1 "A" and 2 "B" stored and route 1 loaded, "A" passes here, "B" fails in the
    // loop and "C" passes after it. The count test comes before names[number], which would
    // otherwise insert an empty entry.
    if (number == m_nInitNumber ? strName == m_strInitName : names.count(number) && names[number] == strName)
        return true;
    for (const auto& n : names)
        if (n.second == strName)
            return false;
    return true;
}

// One button starts and stops the preview, and m_nPreviewing decides which. Each refusal sets the
// button back to match that flag, because the click has already toggled it.
void LivePatrolRoute::on_btnPrev_clicked()
{
    if (!CheckCanWrite(!m_nPreviewing)) {
        btnPrev->setChecked(m_nPreviewing != 0);
        return;
    }
    // Checked only before starting a new route. Once the preview runs, its own route is in the
    // list and would count as taken.
    if (!m_nPreviewing && !m_nEditMode && RouteNumberTaken(m_listCruise, oNumber->text().toInt())) {
        ShowNotice(MSG_KIND_ERROR, tr("The route number already exists. Please try another one."));
        btnPrev->setChecked(false);
        return;
    }
    if (m_nRowCount < 2) {
        ShowNotice(MSG_KIND_ERROR, tr("A patrol route must include at least two presets."));
        btnPrev->setChecked(m_nPreviewing != 0);
        return;
    }
    if (m_nPreviewing) {
        OnStopPreview();
        return;
    }
    // Fills m_listTrack from the table for OnPreview; on false nothing has been written yet and
    // the form stays open for editing.
    if (!BuildTrackList()) {
        btnPrev->setChecked(false);
        return;
    }
    // Stays 0 when the route could not be stored, so the next click tries to start again.
    m_nPreviewing = OnPreview(m_listTrack) ? 1 : 0;
}

// Stores the edited route first and then asks for it to be started, since the start signal carries
// only the number and the device must already hold the points. Returns 1 once the start was asked
// for and 0 if storing failed, with the form still editable.
N_BOOL LivePatrolRoute::OnPreview(std::list<CTrackBean> oTrackList)
{
    m_nPreviewNumber = oNumber->text().toInt();
    CCruiseBean route;
    route.nCruiseId = m_nPreviewNumber;
    route.strName = oName->text().toStdString();
    route.listTrack = oTrackList;
    CServiceManager* svc = Svc();
    const int rc = !svc          ? kSvcMissing
                   : m_nEditMode ? svc->PtzModifyCruise(m_lChannelId, route)
                                 : svc->PtzAddCruise(m_lChannelId, route);
    if (rc != 0) {
        ShowSvcError(rc);
        btnPrev->setChecked(false);
        if (m_nEditMode)
            ClosedBecauseGone(rc);
        return 0;
    }
    emit lStartCruiseId(m_nPreviewNumber);
    // The fields are locked so that the number cannot change before OnStopPreview reads it again
    // to name the patrol to stop.
    SetEditingEnabled(false);
    btnPrev->setChecked(true);
    btnPrev->setText(tr("Stop Preview"));
    return 1;
}

// The dome gets back the route as it was loaded (edit) or loses the route
// the preview added (add). A failed restore keeps the preview going: the
// dome still holds the unsaved points.
bool LivePatrolRoute::EndPreview(int nAddedId)
{
    if (m_nEditMode) {
        CServiceManager* svc = Svc();
        // The service gets a copy, so m_oLoadedRoute stays intact for a second attempt or another
        // preview.
        CCruiseBean loaded = m_oLoadedRoute;
        if (const int rc = svc ? svc->PtzModifyCruise(m_lChannelId, loaded) : kSvcMissing) {
            ShowSvcError(rc);
            // If the route is gone the editor closes here, yet the result is still false, because
            // nothing was restored.
            ClosedBecauseGone(rc);
            return false;
        }
    } else {
        // The deletion is only asked for by signal and brings back no result, so in add mode the
        // preview always ends.
        emit lDelCruiseId(nAddedId);
    }
    // Reached only when the restore worked or the deletion was asked for. Until then the flag
    // keeps the form locked and the button on "Stop Preview".
    m_nPreviewing = 0;
    SetEditingEnabled(true);
    btnPrev->setChecked(false);
    btnPrev->setText(tr("Preview"));
    return true;
}

// The user's way of ending a preview. It asks for the patrol to stop before the points under it
// are replaced or deleted; the second argument is true when the route was only added for the
// preview. Returns 0 if the old route could not be written back.
N_BOOL LivePatrolRoute::OnStopPreview()
{
    m_nPreviewNumber = oNumber->text().toInt();
    emit lStopCruiseId(m_nPreviewNumber, m_nEditMode == 0);
    if (!EndPreview(m_nPreviewNumber)) {
        // The click unchecked the button, but the preview goes on.
        btnPrev->setChecked(true);
        return 0;
    }
    return 1;
}

// The panel saw the patrol end. The route to delete is the one this preview
// added: the state's id is 0 once nothing runs, and 0 is the recorded patrol.
void LivePatrolRoute::OnStopPreview(int lPreviewId)
{
    Q_UNUSED(lPreviewId)
    if (!m_nPreviewing)
        return;
    // No stop signal is sent, because the patrol has already ended; only the route and the form
    // are put back.
    EndPreview(m_nPreviewNumber);
}

// Checks from the device inward: no patrol running, valid number, free number for a new route, a
// name that is filled in and free, at least two rows, and then the points themselves. A refusal at
// any step leaves the editor open with nothing written.
void LivePatrolRoute::on_btnOk_clicked()
{
    if (!CheckCanWrite(true))
        return;
    const int number = oNumber->text().toInt();
    // In edit mode the number is in the list by right, so only a new route is tested.
    if (!m_nEditMode && RouteNumberTaken(m_listCruise, number)) {
        ShowNotice(MSG_KIND_ERROR, tr("The route number already exists. Please try another one."));
        return;
    }
    const QString name = oName->text();
    if (name.isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please enter the route name."));
        return;
    }
    if (!NameAllowed(name)) {
        ShowNotice(MSG_KIND_ERROR, tr("The route name already exists. Please try another one."));
        return;
    }
    if (m_nRowCount < 2) {
        ShowNotice(MSG_KIND_ERROR, tr("A patrol route must include at least two presets."));
        return;
    }
    if (!BuildTrackList())
        return;
    CCruiseBean route;
    route.nCruiseId = number;
    route.strName = name.toStdString();
    route.listTrack = m_listTrack;
    CServiceManager* svc = Svc();
    const int rc = !svc          ? kSvcMissing
                   : m_nEditMode ? svc->PtzModifyCruise(m_lChannelId, route)
                                 : svc->PtzAddCruise(m_lChannelId, route);
    // A failed write keeps the editor open so the input is not lost, except when the edited route
    // has vanished.
    if (rc != 0) {
        ShowSvcError(rc);
        if (m_nEditMode)
            ClosedBecauseGone(rc);
        return;
    }
    // The reload is asked for before the number is announced, so that a receiver can find the new
    // route in its list when sendCruiseInfo arrives.
    emit getPatrolList();
    emit sendCruiseInfo(number);
    accept();
    emit closeDlg();
}

// A running preview is ended first, so that leaving the editor does not leave the trial points on
// the device. The dialog does not close itself here; closeDlg leaves that to its receiver.
void LivePatrolRoute::on_btnCancel_clicked()
{
    m_nPreviewNumber = oNumber->text().toInt();
    if (m_nPreviewNumber != 0 && m_nPreviewing && !OnStopPreview())
        return; // the dome still holds the preview: said, and the dialog stays
    emit closeDlg();
}

void LivePatrolRoute::on_btnNewPreset_clicked()
{
    // A directly connected slot finishes before emit returns, so the list read below already
    // includes a preset added there. The editor passes itself along for the receiver's use.
    emit newPreset(this);
    // Emptied first, so the old presets are not kept beside the ones read now.
    m_listPreset.clear();
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->PtzGetPresetList(m_lChannelId, m_listPreset));
}

void LivePatrolRoute::OnSysCfg()
{
    SysConfigDlg dlg(0, this);
    dlg.exec();
}

void LivePatrolRoute::OnViewCameraInfo(int nId)
{
    const CPlayStatusBean status = m_pVideo->GetPlayStatus();
    m_pCameraInfo->show();
    m_pCameraInfo->RefreshInfo(status.lChnId, m_pVideo->GetPlayWnd(), nId, status.nPlayType);
    // Centred last, when showing and refreshing can no longer change the size used here. In an
    // editor 1057 wide, a panel 400 wide goes to x = (1057 - 400) / 2 = 328.
    m_pCameraInfo->move((width() - m_pCameraInfo->width()) / 2, (height() - m_pCameraInfo->height()) / 2);
}

// Toggles by its own flag, m_nMaximized, which has to change together with each show call.
void LivePatrolRoute::OnMaxDialog()
{
    if (m_nMaximized) {
        showNormal();
        m_nMaximized = 0;
    } else {
        showMaximized();
        m_nMaximized = 1;
    }
}

void LivePatrolRoute::keyPressEvent(QKeyEvent* event)
{
    // Neither Escape nor Return acts on the editor.
    event->ignore();
}

// Runs at every show, so the editor comes to the front and OK is made the default button again
// each time it is opened.
void LivePatrolRoute::showEvent(QShowEvent* event)
{
    setAttribute(Qt::WA_Mapped);
    QDialog::showEvent(event);
    activateWindow();
    TxtRc::SetDefaultBtn(btnOk);
}
