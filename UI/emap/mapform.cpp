/*
 * Holds the map page together: the relation tree and the resource tree on the left, the map view
 * with its toolbar and filters on the right. The page is in review or edit mode, and m_bReviewMode
 * and m_bNoRootMap decide which panels show and whether the view takes drops. User actions run as
 * signals to the view, and the view answers with signals that set buttons and boxes. Construction
 * is split into steps handed to PageParts::Later, and they must run in the order given, because
 * later ones use widgets made by earlier ones. Service events refresh the trees and the view.
 */
#include "emap/mapform.h"
#include "framework/pageparts.h"

#include "emap/mappicmanage.h"
#include "emap/maprelation.h"
#include "emap/maptreewdt.h"
#include "core/screenplace.h"
#include "emap/mapwidget.h"
#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "video/widgetform.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"

#include "SvcEvents.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace {

// The constructor connects OnReportEvent once for each group, so a group added here also needs its
// cases there.
const std::list<tagEventGroup> kEventGroups{EVENT_GROUP_MAP, EVENT_GROUP_DEVICE, EVENT_GROUP_UI};

QPushButton* ModeButton(const QString& strText, QWidget* parent)
{
    auto* btn = new QPushButton(strText, parent);
    btn->setObjectName(QStringLiteral("CustomTabBtn2"));
    btn->setMinimumSize(79, 25);
    btn->setFixedHeight(25);
    // Checkable, so that the exclusive group can show which mode is on.
    btn->setCheckable(true);
    return btn;
}

// Makes an empty button panel and hands its layout back through pRow. BuildForm uses one variable
// for all three panels, so each must be filled before the next call replaces it.
QWidget* ButtonRow(const char* szName, QWidget* parent, QHBoxLayout*& pRow)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(szName));
    panel->setFixedHeight(39);
    pRow = new QHBoxLayout(panel);
    pRow->setContentsMargins(0, 0, 0, 0);
    pRow->setSpacing(4);
    return panel;
}

// A click on a filter's caption toggles it as a click on its box does.
class CaptionClicks : public QObject
{
public:
    // Owned by the caption it watches, so the filter is deleted with it. The box is only pointed
    // to and must live as long as the caption; FilterBox takes both from the same CustomCheck.
    CaptionClicks(QCheckBox* pBox, QLabel* pCaption) : QObject(pCaption), m_pBox(pBox) { pCaption->installEventFilter(this); }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        // Counts only a left button released inside the caption while the box is enabled. With a
        // caption 60 wide, a release at x 70 after dragging off it does nothing.
        if (pEvent->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(pEvent)->button() == Qt::LeftButton
            && m_pBox->isEnabled() && static_cast<QWidget*>(pWatched)->rect().contains(static_cast<QMouseEvent*>(pEvent)->pos())) {
            // click() toggles the box and emits its signals as a real click does, so listeners
            // need no second path. Setting the check state directly would not emit clicked.
            m_pBox->click();
            return true;
        }
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    QCheckBox* m_pBox;
};

CustomCheck* FilterBox(const char* szName, const QString& strText, QWidget* parent)
{
    auto* box = new CustomCheck(parent);
    box->setObjectName(QLatin1String(szName));
    box->SetText(strText);
    box->SetChecked(true);
    // The parts are found by object name inside CustomCheck. If either is missing the box still
    // works, only without the clickable caption.
    auto* check = box->findChild<QCheckBox*>(QStringLiteral("checkBox"));
    auto* caption = box->findChild<QLabel*>(QStringLiteral("label"));
    if (check && caption) {
        new CaptionClicks(check, caption);
        caption->setCursor(Qt::PointingHandCursor);
    }
    return box;
}

// Drops reach the view through its viewport: both take them or neither.
void AcceptDrops(MapWidget* pView, bool bAccept)
{
    pView->setAcceptDrops(bAccept);
    pView->viewport()->setAcceptDrops(bAccept);
}

} // namespace

MapForm::MapForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("MapForm"));
    // The widgets must exist before Connect uses them. BuildForm also hands over the step that
    // makes the resource tree, ahead of the steps below; ResetForUser needs that tree, since both
    // mode slots use it.
    BuildForm();
    Connect();
    // Checking one mode button unchecks the other. setChecked does not emit clicked, so code that
    // switches the mode itself also calls reviewClicked or editClicked.
    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->setExclusive(true);
    m_pModeGroup->addButton(m_pBtnReview);
    m_pModeGroup->addButton(m_pBtnEditMode);
    // Until the view reports a root map the page behaves as if there were none: no drops, and the
    // map controls are hidden.
    m_bNoRootMap = true;
    // The page initialisation follows the form: while the page is made in
    // steps, a step for the user's settings, one for the root map and one
    // for its items.
    PageParts::Later([this] { ResetForUser(); });
    // Carries the result of one step to the next. The steps may run after the constructor has
    // returned, when a plain local would be gone; the shared pointer lives as long as a step holds
    // it.
    auto opened = std::make_shared<bool>(false);
    PageParts::Later([this, opened] { *opened = m_pView->OpenRootMap(); });
    PageParts::Later([this, opened] {
        if (*opened)
            m_pView->CreateItems();
        // Hidden by itself, the door filter stays hidden when OnSetBtnVisible shows the row around
        // it.
        m_pCbDoor->hide();
        // Connected last, so that no event reaches OnReportEvent through these connections before
        // the view and both trees exist.
        for (tagEventGroup group : kEventGroups)
            ServiceEvents::Connect(this, {group}, &MapForm::OnReportEvent);
    });
}

MapForm::~MapForm()
{
}

// Builds the widgets and their layout only; apart from the resource tree's own signal, connections
// are made in Connect. The bar with the mode buttons spans the top, and a splitter below it
// divides trees and map.
void MapForm::BuildForm()
{
    resize(1253, 551);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("PanelBackgroud"));
    bar->setFixedHeight(40);
    bar->setFrameShape(QFrame::NoFrame);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setSpacing(0);
    barRow->setContentsMargins(0, 0, 0, 1);
    auto* top = new QFrame(bar);
    top->setObjectName(QStringLiteral("TopFrame"));
    top->setFixedHeight(40);
    auto* topRow = new QHBoxLayout(top);
    topRow->setSpacing(20);
    topRow->setContentsMargins(9, 6, 0, 5);
    m_pBtnReview = ModeButton(tr("Map"), top);
    m_pBtnEditMode = ModeButton(tr("Edit Map"), top);
    topRow->addWidget(m_pBtnReview);
    topRow->addWidget(m_pBtnEditMode);
    topRow->addStretch();
    barRow->addWidget(top);
    grid->addWidget(bar, 0, 0);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setHandleWidth(0);
    splitter->setFrameShape(QFrame::NoFrame);
    splitter->setLineWidth(0);
    grid->addWidget(splitter, 1, 0);

    auto* left = new QFrame(splitter);
    left->setObjectName(QStringLiteral("MapLeftFrame"));
    left->setMinimumWidth(200);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setSpacing(0);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    m_pRelation = new MapRelation(left);
    m_pRelation->setObjectName(QStringLiteral("mapRelation"));
    leftColumn->addWidget(m_pRelation, 1);
    // The resource tree shows only while a map is edited: a step of its own
    // while the page is made in steps.
    PageParts::Later([this, left, leftColumn] {
        m_pTreeWdt = new MapTreeWdt(left);
        m_pTreeWdt->setObjectName(QStringLiteral("mapTreeWdt"));
        leftColumn->addWidget(m_pTreeWdt, 1);
        PageParts::TabAfter(m_pRelation, m_pTreeWdt);
        // Made at once, the tree comes before the view: the view is
        // reached when the signal comes.
        connect(m_pTreeWdt, &MapTreeWdt::filter_map, this, [this](QList<CHN_TYPE_E>& listType) {
            // The view is given the category first, then the boxes and the single filters are
            // brought into line with it.
            m_pView->OnFilterMap(listType);
            setCbxStatues(listType);
        });
    });

    auto* right = new QFrame(splitter);
    right->setObjectName(QStringLiteral("PanelBackgroud1"));
    auto* rightColumn = new QVBoxLayout(right);
    rightColumn->setSpacing(0);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QFrame(right);
    buttons->setObjectName(QStringLiteral("MapOpenBtnFrame"));
    buttons->setFixedHeight(39);
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setSpacing(4);
    buttonRow->setContentsMargins(15, 0, 0, 0);
    m_pBtnPicManage = MakeToolbarButton(buttons, "btnPicManage", tr("Picture Management"), 570, 571, 671);
    m_pBtnPicManage->setIconSize(QSize(24, 24));
    buttonRow->addWidget(m_pBtnPicManage);
    QHBoxLayout* row = nullptr;
    m_pEditPanel = ButtonRow("editPanel", buttons, row);
    m_pBtnAddArea = MakeToolbarButton(m_pEditPanel, "btnAddArea", tr("Add Hot Zone"), 566, 567, 671);
    // Where users look for a second top-level map: say how maps are added.
    m_pBtnAddArea->setToolTip(tr("Adds a map inside the map on show. A top-level map is added with \"Add Map\", offered while there is no map."));
    m_pBtnEdit = MakeToolbarButton(m_pEditPanel, "btnEdit", tr("Edit"), 579, 580, 671);
    m_pBtnDel = MakeToolbarButton(m_pEditPanel, "btnDel", tr("Delete"), 572, 573, 671);
    for (CustomIconBtn* btn : {m_pBtnAddArea, m_pBtnEdit, m_pBtnDel})
        row->addWidget(btn);
    buttonRow->addWidget(m_pEditPanel);
    m_pPreviewPanel = ButtonRow("previewPanel", buttons, row);
    m_pPreviewPanel->setCursor(Qt::ArrowCursor);
    m_pBtnSel = MakeToolbarButton(m_pPreviewPanel, "btnSel", tr("Select"), 577, 578, 671);
    m_pBtnSel->setCheckable(true);
    m_pBtnClearSel = MakeToolbarButton(m_pPreviewPanel, "btnClearSel", tr("Close All"), 574, 575, 576);
    // Nothing is open yet; the view enables this button through updateCloseAll.
    m_pBtnClearSel->setEnabled(false);
    m_pBtnClearAlarm = MakeToolbarButton(m_pPreviewPanel, "btnClearAlarm", tr("Clear Alarm"), 568, 569, 671);
    for (CustomIconBtn* btn : {m_pBtnSel, m_pBtnClearSel, m_pBtnClearAlarm})
        row->addWidget(btn);
    buttonRow->addWidget(m_pPreviewPanel);
    m_pFilterRow = ButtonRow("previewFilter_2", buttons, row);
    row->setContentsMargins(15, 5, 9, 4);
    m_pCbVideo = FilterBox("cbVideo", tr("Video"), m_pFilterRow);
    m_pCbAlarm = FilterBox("cbAlarm", tr("Alarm Input"), m_pFilterRow);
    m_pCbDoor = FilterBox("cbDoor", tr("Door Access Control"), m_pFilterRow);
    m_pCbDevice = FilterBox("cbDevice", tr("Device"), m_pFilterRow);
    m_pCbAlarmOutput = FilterBox("cbAlarmOutput", tr("Alarm Output"), m_pFilterRow);
    for (CustomCheck* box : {m_pCbVideo, m_pCbAlarm, m_pCbDoor, m_pCbDevice, m_pCbAlarmOutput})
        row->addWidget(box);
    buttonRow->addWidget(m_pFilterRow);
    buttonRow->addStretch();
    rightColumn->addWidget(buttons);
    m_pView = new MapWidget(right);
    m_pView->setObjectName(QStringLiteral("widget"));
    m_pView->setCursor(Qt::OpenHandCursor);
    m_pView->setFrameShape(QFrame::NoFrame);
    // The page does not start in edit mode with a map, the one state in which drops are taken.
    AcceptDrops(m_pView, false);
    rightColumn->addWidget(m_pView, 1);
    // Extra width goes to the map side alone. The starting sizes 285 and 968 add up to 1253, the
    // width the form is given above.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({285, 968});
}

// Runs while the resource tree may not exist yet, so that tree must not be connected here; the
// step that makes it does so. The form's own sel_map and find_point go to the same view slots as
// those of the relation tree, which lets LocateChannel steer the view like a click there.
void MapForm::Connect()
{
    connect(m_pBtnEditMode, &QPushButton::clicked, this, &MapForm::editClicked);
    connect(m_pBtnReview, &QPushButton::clicked, this, &MapForm::reviewClicked);
    connect(m_pRelation, &MapRelation::sel_map, m_pView, &MapWidget::goToSelfMap);
    connect(m_pRelation, &MapRelation::find_point, m_pView, &MapWidget::FindItem);
    connect(m_pRelation, &MapRelation::sig_livetowall, m_pView, &MapWidget::slot_playLiveToTVWall);
    connect(this, &MapForm::find_point, m_pView, &MapWidget::FindItem);
    connect(this, &MapForm::sel_map, m_pView, &MapWidget::goToSelfMap);
    connect(m_pView, &MapWidget::root_map_exist, this, &MapForm::setBtnState);
    connect(m_pView, &MapWidget::openVideo, this, &MapForm::openVideoSlot);
    connect(m_pView, &MapWidget::current_map, m_pRelation, &MapRelation::OnSetCurrentMap);
    connect(this, &MapForm::closeAllLiveWdt, m_pView, &MapWidget::closeAllLiveWdtSlot);
    connect(this, &MapForm::close_playback, m_pView, &MapWidget::ClosePlaybackSlot);
    connect(m_pView, &MapWidget::updateCloseAll, this, &MapForm::OnUpdateCloseAllStatus);
    connect(m_pBtnAddArea, &QPushButton::clicked, m_pView, &MapWidget::onAddArea);
    connect(m_pBtnEdit, &QPushButton::clicked, m_pView, &MapWidget::onEdit);
    connect(m_pBtnDel, &QPushButton::clicked, m_pView, &MapWidget::onDel);
    connect(m_pBtnSel, &QPushButton::clicked, m_pView, &MapWidget::OnSelect);
    connect(m_pBtnClearSel, &QPushButton::clicked, m_pView, &MapWidget::OnClearSel);
    connect(m_pBtnClearAlarm, &QPushButton::clicked, m_pView, &MapWidget::OnClearAlarm);
    connect(m_pBtnPicManage, &QPushButton::clicked, this, &MapForm::on_btnPicManage_clicked);
    connect(m_pCbAlarm, QOverload<bool>::of(&CustomCheck::clicked), m_pView, &MapWidget::OnAlarmFilter);
    connect(m_pCbAlarmOutput, QOverload<bool>::of(&CustomCheck::clicked), m_pView, &MapWidget::OnAlarmOutputFilter);
    connect(m_pCbVideo, QOverload<bool>::of(&CustomCheck::clicked), m_pView, &MapWidget::OnVideoFilter);
    connect(m_pCbDoor, QOverload<bool>::of(&CustomCheck::clicked), m_pView, &MapWidget::OnDoorFilter);
    connect(m_pCbDevice, QOverload<bool>::of(&CustomCheck::clicked), m_pView, &MapWidget::OnDeviceFilter);
    // From here on the view drives the form: it decides when the panels show and sets the boxes to
    // match its own filters.
    connect(m_pView, &MapWidget::setBtnVisible, this, &MapForm::OnSetBtnVisible);
    connect(m_pView, &MapWidget::setSelChecked, this, &MapForm::OnSelChecked);
    connect(m_pView, &MapWidget::setAlarmCheck, this, &MapForm::OnAlarmCheck);
    connect(m_pView, &MapWidget::setAlarmOutputCheck, this, &MapForm::OnAlarmOutputCheck);
    connect(m_pView, &MapWidget::setDoorCheck, this, &MapForm::OnDoorCheck);
    connect(m_pView, &MapWidget::setVideoCheck, this, &MapForm::OnVideoCheck);
    connect(m_pView, &MapWidget::setDeviceCheck, this, &MapForm::OnDeviceCheck);
}

// Finds a toolbar button by its object name, or returns null when there is none of that name and
// type.
CustomIconBtn* MapForm::Button(const char* szName) const
{
    return findChild<CustomIconBtn*>(QLatin1String(szName));
}

CustomCheck* MapForm::Filter(const char* szName) const
{
    return findChild<CustomCheck*>(QLatin1String(szName));
}

// Starts the page over in one go, with the same reset as the constructor's steps but the root map
// loaded by a single call. It needs the resource tree to exist.
void MapForm::InitPage()
{
    ResetForUser();
    m_pView->LoadRootMap();
}

// Clears what the last user had open and sets the page up by the rights of the present one.
// Without a service both rights count as missing: both mode buttons are hidden and no mode is
// entered.
void MapForm::ResetForUser()
{
    // The live windows are closed while the map they were opened from is still loaded.
    emit closeAllLiveWdt();
    m_pView->ClearMap();
    CServiceManager* svc = Svc();
    const bool browse = svc && svc->SessionQueryUserPermission(USER_PERM_BROWSE_MAP) != 0;
    // Kept as a member because setBtnState needs it later, when the last map goes away.
    m_bCanEdit = svc && svc->SessionQueryUserPermission(USER_PERM_EDIT_MAP) != 0;
    m_pBtnReview->setVisible(browse);
    m_pBtnEditMode->setVisible(m_bCanEdit);
    // A user with both rights starts in review; edit mode is the start only for those who may edit
    // but not browse.
    if (browse) {
        m_pBtnReview->setChecked(true);
        reviewClicked();
    } else if (m_bCanEdit) {
        m_pBtnEditMode->setChecked(true);
        editClicked();
    }
}

// Enters review mode: no drops, no resource tree, no picture management. The mode flag is set
// first, since OnSetBtnVisible reads it whenever the view signals.
void MapForm::reviewClicked()
{
    m_bReviewMode = true;
    AcceptDrops(m_pView, false);
    m_pView->SetReviewMode(true);
    m_pRelation->SetReviewMode(true);
    m_pTreeWdt->hide();
    m_pBtnPicManage->hide();
    // Editing may have left filters narrowed to one category, so every visible filter is switched
    // on again, in the box and in the view. The door filter is left out, as its box is hidden.
    for (CustomCheck* box : {m_pCbVideo, m_pCbAlarm, m_pCbDevice, m_pCbAlarmOutput})
        box->SetChecked(true);
    m_pView->OnVideoFilter(true);
    m_pView->OnAlarmFilter(true);
    m_pView->OnDeviceFilter(true);
    m_pView->OnAlarmOutputFilter(true);
    if (m_bNoRootMap)
        m_pView->ShowMapControls(false);
}

void MapForm::editClicked()
{
    m_bReviewMode = false;
    // A resource can be dropped only on a map, so edit mode without a root map still refuses
    // drops.
    AcceptDrops(m_pView, !m_bNoRootMap);
    m_pView->SetReviewMode(false);
    m_pRelation->SetReviewMode(false);
    // The alarm dialog belongs to review; left open it would go on refreshing over the map being
    // edited.
    m_pView->closeAlarmDlg();
    m_pTreeWdt->show();
    m_pTreeWdt->onButtonClicked(0);
    m_pBtnPicManage->show();
    // The side bar's category decides which hot spots show while editing.
    m_pTreeWdt->slotSidebarClick(m_pTreeWdt->Bar()->GetCurItem());
    // Last, so that nothing the mode switch did above leaves controls showing without a map.
    if (m_bNoRootMap)
        m_pView->ShowMapControls(false);
}

// Called with true when the view has a root map and with false when it has none. Without a map
// there is nothing to review: a user who may edit is put into edit mode, where a first map can be
// added, and others remain in review with its button disabled. With a map the mode stays as it is.
void MapForm::setBtnState(bool bEnabled)
{
    // Stored before the calls below, since editClicked and reviewClicked read it for drops and
    // controls.
    m_bNoRootMap = !bEnabled;
    // Both conditions count: a map that appears during review turns no drops on, and editClicked
    // does so later.
    AcceptDrops(m_pView, bEnabled && !m_bReviewMode);
    m_pBtnReview->setEnabled(bEnabled);
    if (bEnabled) {
        m_pTreeWdt->SetDragEnable(true);
        return;
    }
    m_pTreeWdt->SetDragEnable(false);
    if (m_bCanEdit) {
        m_pBtnEditMode->setChecked(true);
        editClicked();
    } else {
        m_pBtnReview->setChecked(true);
        reviewClicked();
    }
}

// The mode picks one of the two panels. With true in review the preview panel and the filters show
// and the edit panel is hidden; false hides all three in either mode.
void MapForm::OnSetBtnVisible(bool bVisible)
{
    m_pPreviewPanel->setVisible(bVisible && m_bReviewMode);
    m_pEditPanel->setVisible(bVisible && !m_bReviewMode);
    m_pFilterRow->setVisible(bVisible);
}

void MapForm::OnUpdateCloseAllStatus(bool bEnabled)
{
    m_pBtnClearSel->setEnabled(bEnabled);
}

void MapForm::on_btnPicManage_clicked()
{
    MapPicDlg dialog(this);
    // Modal: the call returns when the dialog is closed, but events are still handled meanwhile,
    // so the page can change behind it.
    dialog.exec();
}

void MapForm::OnSelChecked(bool bChecked)
{
    m_pBtnSel->setChecked(bChecked);
}

void MapForm::OnAlarmCheck(bool bChecked)
{
    m_pCbAlarm->SetChecked(bChecked);
}

void MapForm::OnAlarmOutputCheck(bool bChecked)
{
    m_pCbAlarmOutput->SetChecked(bChecked);
}

void MapForm::OnDoorCheck(bool bChecked)
{
    m_pCbDoor->SetChecked(bChecked);
}

void MapForm::OnVideoCheck(bool bChecked)
{
    m_pCbVideo->SetChecked(bChecked);
}

void MapForm::OnDeviceCheck(bool bChecked)
{
    m_pCbDevice->SetChecked(bChecked);
}

// Sets each box and the matching filter of the view from one list. A list of video and device, for
// example, ticks Video and Device and clears Alarm Input and Alarm Output. The door filter is not
// touched.
void MapForm::setCbxStatues(QList<CHN_TYPE_E>& listType)
{
    m_listFilterTypes = listType;
    const bool video = listType.contains(CHN_TYPE_VIDEO);
    const bool alarm = listType.contains(CHN_TYPE_ALARM_IN);
    const bool device = listType.contains(CHN_TYPE_DEVICE);
    const bool output = listType.contains(CHN_TYPE_ALARM_OUT);
    m_pCbVideo->SetChecked(video);
    m_pCbAlarm->SetChecked(alarm);
    m_pCbDevice->SetChecked(device);
    m_pCbAlarmOutput->SetChecked(output);
    m_pView->OnVideoFilter(video);
    m_pView->OnAlarmFilter(alarm);
    m_pView->OnDeviceFilter(device);
    m_pView->OnAlarmOutputFilter(output);
}

// Closes the live windows and the playback opened from the map; the map itself and the mode stay
// for the next visit.
void MapForm::OnPageClose()
{
    emit closeAllLiveWdt();
    emit close_playback();
}

// Shows the map that holds this channel and picks out its point. Returns false, after a notice,
// when no point is found and also when there is no service.
bool MapForm::LocateChannel(CHN_ID lChnId)
{
    CEmapPointBean point;
    CServiceManager* svc = Svc();
    if (!svc || svc->EmapGetRelatedPoint(lChnId, point) != SVC_OK) {
        ShowNotice(MSG_KIND_INFO, tr("The channel is not added on any map."));
        return false;
    }
    // The map has to be switched before the point is looked up, because the point lies on that
    // map. Within one thread the first signal's slot has finished before the second is sent.
    emit sel_map(point.lMapId);
    emit find_point(point.lId);
    return true;
}

void MapForm::openVideoSlot(WidgetForm* pPlayWdt, QPoint p)
{
    if (!pPlayWdt)
        return;
    // Placed beside the point rather than on it: a p of (400, 300) puts the corner at (430, 280).
    // This comes before show(), so the window does not jump once visible.
    pPlayWdt->move(p.x() + 30, p.y() - 20);
    // Near a monitor's edge the window is moved in to stay whole on it.
    ScreenPlace::KeepOnScreen(pPlayWdt, ScreenPlace::ScreenAt(p));
    pPlayWdt->show();
    setTabOrder(this, pPlayWdt);
}

void MapForm::showEvent(QShowEvent* event)
{
    // Channel changes are ignored while the page is hidden, so view and relation tree are
    // refreshed at every showing, whether or not anything was missed.
    m_bShown = true;
    m_pView->DelayRefreshChn();
    m_pRelation->DelayInitModel();
    PageForm::showEvent(event);
}

void MapForm::hideEvent(QHideEvent* event)
{
    m_bShown = false;
    PageForm::hideEvent(event);
}

// Routes service events to the view and the relation tree. Only channel changes wait for the page
// to be shown; the other kinds are handled while it is hidden too.
void MapForm::OnReportEvent(const SvcEvent& ev)
{
    switch (ev.Type()) {
    case SVC_EVENT_CHANNELS_CHANGED:
        // While the map is hidden its channels are read when it shows.
        if (!m_bShown)
            break;
        m_pView->DelayRefreshChn();
        m_pRelation->DelayInitModel();
        break;
    case SVC_EVENT_MAP_CHANGED:
        // The tree is refreshed for any map change, while the view gets the event's two parameters
        // to decide what it concerns.
        m_pRelation->DelayInitModel();
        m_pView->OnMapChanged(ev.Param1(), ev.Param2());
        break;
    case SVC_EVENT_MAP_ALARM_STATE:
        m_pView->DelayRefreshAlarm();
        break;
    case SVC_EVENT_MAPS_REINITIALISED:
        // All maps were set up anew, so the page starts over. This also returns it to the starting
        // mode, even if the user was editing.
        InitPage();
        break;
    case SVC_EVENT_THEME_SWITCHED:
        m_pView->OnThemeChanged();
        break;
    default:
        break;
    }
}
