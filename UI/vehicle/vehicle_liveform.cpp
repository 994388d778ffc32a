// The LPR live tab: form, windows and their subscriptions, the alarm lists
// and tables, the strip and the details.
#include "vehicle/vehicle_liveform.h"
#include "core/hidpi_pixmap.h"
#include "core/form_parts.h"
#include "vehicle/vehicle_livedetail.h"
#include "vehicle/vehicle_livetables.h"
#include "recognition/liverecords.h"
#include "recognition/livetab.h"

#include "core/style_sheet.h"
#include "core/svc.h"
#include "widgets/repolish.h"
#include "widgets/videoctrlpanelbtn.h"
#include "video/livevideomanager.h"
#include "video/playareas.h"
#include "video/playwindows.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "vehicle/vehicle_listitem.h"
#include "framework/customtablewdt.h"
#include "widgets/pointerhold.h"

#include "SvcEvents.h"

#include <QtCore/QTimer>

#include <algorithm>
#include <QtGui/QPainter>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QVBoxLayout>

namespace {

const char* const kLiveLoadFail = ":/piccommon/status/load_pic_fail_2.png";
const char* const kLiveStripPlaceholder = ":/pic/status/vehicle_unidentified_snap.png";
const int kStripWidth = 200;
const int kDetailHeight = 196;

} // namespace

// ---- registry and tree

VehicleLiveChnPanel::VehicleLiveChnPanel(QWidget* parent) : PlayAreaChnPanel(PLAY_AREA_VEHICLE_LIVE, parent) {}

bool VehicleLiveChnPanel::FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon)
{
    // Channels without vehicle capability stay out of this tree, whatever the base filter would
    // say.
    if (!oChn.nVehicleCap)
        return false;
    // Cleared before marking, so that no icon left by the caller is added to this channel; the
    // base filter then has the last word.
    listExtraIcon.clear();
    MarkPlaying(oChn, listExtraIcon);
    return DevicePanel::FilterChannel(oChn, listExtraIcon);
}

// Finds where a capture belongs in a newest-first strip; at equal times the higher record id
// stands first. With (300, 7), (200, 5), (200, 3) shown, a new (200, 4) passes the first two and
// gets row 2. A capture older than all of them gets the size of the list, which is a valid insert
// position.
int VehicleLive::StripRow(const QList<QPair<N_TIME_T, COMMON_ID>>& listShown, N_TIME_T nTime, COMMON_ID lRecordId)
{
    // Times as numbers: their texts do not order across midnight or dates.
    int row = 0;
    while (row < listShown.size()
           && (listShown[row].first > nTime || (listShown[row].first == nTime && listShown[row].second > lRecordId)))
        ++row;
    return row;
}

// ---- the form

VehicleLiveForm::VehicleLiveForm(QWidget* parent) : QWidget(parent)
{
    // The order matters: BuildForm creates the widgets the other steps use, and InitUi creates the
    // models and dialogs. Service events are connected last, so a record finds a complete form.
    BuildForm();
    InitUi();
    InitObjectNames();
    InitConnect();
    ServiceEvents::Connect(this, {EVENT_GROUP_VEHICLE_LIVE}, &VehicleLiveForm::OnReportEvent);
}

VehicleLiveForm::~VehicleLiveForm()
{
    // Child objects are deleted by the QWidget base, after this class's lists are gone. The
    // strip's hold calls back into those lists, so it is disconnected while they still exist.
    PointerHold::DisconnectAll(this);
    // The models read lstMatch and lstNoMatch through pointers and therefore go before the lists
    // do.
    delete pMatchModel;
    delete pNoMatchModel;
}

// Creates and places the widgets without data or behaviour. Many object names set here are
// temporary, as InitObjectNames replaces them.
void VehicleLiveForm::BuildForm()
{
    setObjectName(QStringLiteral("VehicleLiveForm"));
    resize(986, 920);
    auto* page = Boxes::V(this, 0, QMargins(0, 0, 0, 0));
    auto* splitter = Named<QSplitter>("splitter", this);
    splitter->setOrientation(Qt::Horizontal);
    splitter->setHandleWidth(0);
    page->addWidget(splitter, 1);

    oGroup = LiveTab::ChannelColumn<VehicleLiveChnPanel>(splitter, frameleft, btnGroup);

    auto* layoutWidget = Named<QWidget>("layoutWidget", splitter);
    auto* right = Boxes::H(layoutWidget, 0, QMargins(0, 0, 0, 0));
    auto* videoColumn = Boxes::V(nullptr, 0);
    oVideoPlay = Named<LiveVideoManager>("oVideoPlay", layoutWidget);
    oVideoPlay->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    videoColumn->addWidget(oVideoPlay, 1);
    frameLayout = LiveTab::WindowBar(layoutWidget, {{"btnLayout01", &btnLayout01},
                                                    {"btnLayout04", &btnLayout04},
                                                    {"btnCloseAll", &btnCloseAll},
                                                    {"btnSnapAll", &btnSnapAll},
                                                    {nullptr, nullptr}});
    videoColumn->addWidget(frameLayout);
    right->addLayout(videoColumn, 1);
    auto* snapColumn = Boxes::V(nullptr, 0);
    label = Named<QLabel>("label", layoutWidget);
    label->setText(tr("Snapshots"));
    label->setMinimumHeight(30);
    label->setMargin(10);
    snapColumn->addWidget(label);
    listWidget = Named<QListWidget>("listWidget", layoutWidget);
    listWidget->setFixedWidth(kStripWidth + 44);
    snapColumn->addWidget(listWidget, 1);
    right->addLayout(snapColumn);

    auto* hideRow = new QHBoxLayout;
    hideRow->addStretch();
    btnHideDown = Named<QPushButton>("btnHideDown", this);
    btnHideDown->setFixedHeight(10);
    btnHideDown->setMinimumWidth(80);
    hideRow->addWidget(btnHideDown);
    hideRow->addStretch();
    page->addLayout(hideRow);

    frame_4 = Named<QFrame>("frame_4", this);
    frame_4->setFixedHeight(300);
    auto* alarms = Boxes::V(frame_4, 0, QMargins(0, 0, 0, 0));
    frameRecordTitle = Named<QFrame>("frameRecordTitle", frame_4);
    frameRecordTitle->setFixedHeight(40);
    auto* title = Boxes::H(frameRecordTitle, Boxes::kStyleSpacing, QMargins(10, 0, 10, 0));
    btnMAlarmList = Named<QPushButton>("btnMAlarmList", frameRecordTitle);
    btnMAlarmList->setText(tr("Match Alarm"));
    btnNoMAlarmList = Named<QPushButton>("btnNoMAlarmList", frameRecordTitle);
    btnNoMAlarmList->setText(tr("Not Match Alarm"));
    title->addWidget(btnMAlarmList);
    title->addWidget(btnNoMAlarmList);
    title->addStretch();
    label_4 = Named<QLabel>("label_4", frameRecordTitle);
    label_4->setText(tr("Select Camera"));
    title->addWidget(label_4);
    cbxAlarmFilter = Named<CustomBaseComboBox>("cbxAlarmFilter", frameRecordTitle);
    cbxAlarmFilter->setMinimumWidth(160);
    title->addWidget(cbxAlarmFilter);
    alarms->addWidget(frameRecordTitle);

    auto* body = Boxes::H(nullptr, 0);
    frame = Named<QFrame>("frame", frame_4);
    auto* detail = Boxes::V(frame, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0));
    frame_2 = Named<QFrame>("frame_2", frame);
    auto* detailTitle = new QHBoxLayout(frame_2);
    label_2 = Named<QLabel>("label_2", frame_2);
    label_2->setText(tr("Alarm Details"));
    detailTitle->addWidget(label_2);
    detailTitle->addStretch();
    btnviewdetails = Named<QPushButton>("btnviewdetails", frame_2);
    btnviewdetails->setText(tr("View Details"));
    detailTitle->addWidget(btnviewdetails);
    detail->addWidget(frame_2);
    widgetPic = Named<QLabel>("widgetPic", frame);
    // The width is fixed, so the room for a picture is at most 330 less the margin of 10 on both
    // sides; OnSelRowChanged fits the picture into it.
    widgetPic->setFixedWidth(330);
    widgetPic->setLineWidth(6);
    widgetPic->setMargin(10);
    widgetPic->setAlignment(Qt::AlignCenter);
    detail->addWidget(widgetPic, 1);
    chkRefresh = Named<CustomCheck>("chkRefresh", frame);
    chkRefresh->SetText(tr("Refresh Automatically"));
    detail->addWidget(chkRefresh);
    body->addWidget(frame);
    framedown = Named<QFrame>("framedown", frame_4);
    auto* tables = Boxes::V(framedown, Boxes::kStyleSpacing, QMargins(10, 0, 10, 0));
    label_3 = Named<QLabel>("label_3", framedown);
    label_3->setText(tr("Alarm Records"));
    tables->addWidget(label_3);
    // Both tables sit in the same layout and are shown in turn; OnSetCurrentAlarmRecord switches
    // them.
    tableViewNoMatch = Named<VehicleNoMatchRecordEX>("tableViewNoMatch", framedown);
    tableViewMatch = Named<VehicleMatchRecordEX>("tableViewMatch", framedown);
    tables->addWidget(tableViewNoMatch);
    tables->addWidget(tableViewMatch);
    body->addWidget(framedown, 1);
    alarms->addLayout(body, 1);
    page->addWidget(frame_4);
    splitter->setSizes({50, 900});
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 9);
}

void VehicleLiveForm::InitUi()
{
    btnLayout01->setToolTip(tr("1-Window"));
    btnLayout04->setToolTip(tr("4-Window"));
    btnCloseAll->setToolTip(tr("Close All Windows"));
    btnSnapAll->setToolTip(tr("Snapshot All"));
    PlayAreaChnPanel::SetRefreshTarget(PLAY_AREA_VEHICLE_LIVE, oGroup);
    framedown->show();
    oVideoPlay->Init(PLAY_AREA_VEHICLE_LIVE, true, 0, [this] {
        oVideoPlay->SetMaxPaneCount(4);
        oVideoPlay->SetSelPane(0);
    });

    listWidget->setViewMode(QListView::IconMode);
    listWidget->setIconSize(QSize(kStripWidth, 150));
    listWidget->setSpacing(14);
    listWidget->setMovement(QListView::Static);
    listWidget->setResizeMode(QListView::Adjust);
    // Ordered by capture time as the captures are filed, not by their texts.
    listWidget->setSortingEnabled(false);

    pAlarmBtnGroup = new QButtonGroup(this);
    for (QPushButton* b : {btnMAlarmList, btnNoMAlarmList}) {
        b->setCheckable(true);
        pAlarmBtnGroup->addButton(b);
    }
    pAlarmBtnGroup->setExclusive(true);
    btnMAlarmList->setChecked(true);

    // The model holds a pointer to the list, not a copy. Every change to the list has to go
    // through the model's row calls or be followed by RefreshAll.
    pMatchModel = new VehicleMatchRecordModel(tableViewMatch, &lstMatch);
    tableViewMatch->setModel(pMatchModel);
    tableViewMatch->setItemDelegate(new VehicleMatchRecordDelegate(tableViewMatch, this));
    for (int c = 0; c < 10; ++c)
        tableViewMatch->setColumnWidth(c, 150);
    pNoMatchModel = new VehicleNoMatchRecordModel(tableViewNoMatch, &lstNoMatch);
    tableViewNoMatch->setModel(pNoMatchModel);
    tableViewNoMatch->setItemDelegate(new VehicleNoMatchRecordDelegate(tableViewNoMatch, this));
    for (int c = 0; c < 9; ++c)
        tableViewNoMatch->setColumnWidth(c, 150);
    tableViewNoMatch->hide();

    // Checked means the alarm area is visible, which matches how the form starts.
    btnHideDown->setCheckable(true);
    btnHideDown->setChecked(true);
    cbxAlarmFilter->setView(new QListView(cbxAlarmFilter));
    // The item data becomes nAlarmFilter: 0 shows every alarm kept, 1 those of the cameras in
    // lstSubscribedChn.
    cbxAlarmFilter->addItem(tr("All"), 0);
    cbxAlarmFilter->addItem(tr("Current"), 1);
    cbxAlarmFilter->setCurrentIndex(0);
    // Connected after the box is filled, since adding the first item already changes the current
    // index and would run the filter.
    connect(cbxAlarmFilter, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &VehicleLiveForm::OnAlarmFilter);

    // Both dialogs are made once and filled again for each record. They share the two step slots,
    // where the signal's arguments tell which list to step.
    pSnapDetail = new VehicleLiveSnapDetail(this);
    pAlarmDetail = new VehicleLiveAlarmDetail(this);
    for (VehicleLiveDetailBase* d : {static_cast<VehicleLiveDetailBase*>(pSnapDetail), static_cast<VehicleLiveDetailBase*>(pAlarmDetail)}) {
        connect(d, &VehicleLiveDetailBase::show_pre, this, &VehicleLiveForm::OnAlarmPreDetailShow);
        connect(d, &VehicleLiveDetailBase::show_next, this, &VehicleLiveForm::OnAlarmNextDetailShow);
    }
    chkRefresh->SetChecked(true);
    tableViewMatch->show();
    pMatchModel->RefreshAll();
    ShowLoadFail();
    frame->hide();
}

// Replaces the names from BuildForm with those listed, so that name rules of the style sheet
// match. Several widgets share a name, so reach them through the members. All names are set before
// any widget is styled again, because a rule may also depend on a parent's name.
void VehicleLiveForm::InitObjectNames()
{
    const struct
    {
        QWidget* w;
        const char* name;
        // clang-format off
    } names[] = {{btnMAlarmList, "CustomTabBtn2"},     {btnNoMAlarmList, "CustomTabBtn2"}, {btnGroup, "PanelCtrl"},
                 {frame_4, "PanelFrame5"},            {frameleft, "PanelBackgroud2_2"},  {framedown, "PanelBackgroud2_2"},
                 {frame, "PanelBackgroud2_2"},        {widgetPic, "PanelFrame1"},        {frameRecordTitle, "PanelBackground8_2"},
                 {frame_2, "PanelBackground8_2"},     {btnLayout01, "Screen1"},          {btnLayout04, "Screen4_1"},
                 {btnCloseAll, "CloseAll"},           {btnSnapAll, "SnapAll"},           {frameLayout, "PlayCtrlPanel"},
                 {label, "Record"},                   {listWidget, "ListWidget"},        {btnHideDown, "btnHideHorizontal"},
                 {btnviewdetails, "ShowDetail"}};
    // clang-format on
    for (const auto& n : names)
        n.w->setObjectName(QLatin1String(n.name));
    // A new name alone does not style a widget again: what was styled under
    // its first name (or its parent's) is styled under the new ones.
    for (const auto& n : names)
        if (n.w->testAttribute(Qt::WA_WState_Polished))
            Repolish(n.w);
}

void VehicleLiveForm::InitConnect()
{
    connect(listWidget, &QListWidget::itemClicked, this, &VehicleLiveForm::OnPassingPicClicked);
    // New captures wait while the user aims at the strip: a click opens the
    // capture that was under the pointer.
    auto* hold = new PointerHold(listWidget);
    connect(hold, &PointerHold::released, this, [this] {
        // The list is copied and emptied before the loop: if the pointer holds the strip again,
        // AddSnapshot puts records back into lstStripWaiting, which must not be the list being
        // walked or be cleared afterwards.
        const QList<CVehicleRecordLogInfo> waiting = lstStripWaiting;
        lstStripWaiting.clear();
        for (const CVehicleRecordLogInfo& r : waiting)
            AddSnapshot(r);
    });
    connect(oGroup, &LiveVideoChnPanel::play_stream, oVideoPlay, &LiveVideoManager::OnPlayStream);
    connect(oGroup, &LiveVideoChnPanel::play_group, oVideoPlay, &LiveVideoManager::OnPlayGroup);
    // Queued: a window reports its state before it updates the registry of
    // playing windows itself.
    connect(oVideoPlay, &VideoManager::playstatus_changed, this, [this](VIDEO_PLAY_TYPE_E eState, CHN_ID lChnId, N_HWND hWnd) {
        // The values are captured by copy, as the handler's own parameters are gone when the timer
        // fires.
        QTimer::singleShot(0, this, [=] { OnPanelPlayChange(eState, lChnId, hWnd); });
    });
    connect(oVideoPlay, &VideoManager::sel_chn, oGroup, &DevicePanel::OnSetSelectChn);
    // One set of slots serves both tables; the slots ask MatchShownNow which table and list are
    // meant.
    for (VehicleMatchRecordEX* t : {tableViewMatch, tableViewNoMatch}) {
        connect(t, &VehicleMatchRecordEX::rowSelectChanged, this, &VehicleLiveForm::OnSelRowChanged);
        connect(t, &QAbstractItemView::entered, this, &VehicleLiveForm::mouseEnterEncView);
        connect(t, &QAbstractItemView::doubleClicked, this, &VehicleLiveForm::OnDetailsShow);
    }
    connect(btnMAlarmList, &QPushButton::clicked, this, &VehicleLiveForm::OnSetCurrentAlarmRecord);
    connect(btnNoMAlarmList, &QPushButton::clicked, this, &VehicleLiveForm::OnSetCurrentAlarmRecord);
    connect(chkRefresh, qOverload<>(&CustomCheck::clicked), this, &VehicleLiveForm::OnRefreshChkChanged);
    LiveTab::ConnectWindowButtons(oVideoPlay, {btnLayout01, nullptr, btnLayout04, btnCloseAll, btnSnapAll});
    connect(btnHideDown, &QPushButton::clicked, this, &VehicleLiveForm::on_btnHideDown_clicked);
    connect(btnviewdetails, &QPushButton::clicked, this, &VehicleLiveForm::on_btnviewdetails_clicked);
}

// Starts with empty lists and strip, but leaves the chosen filter and the list of subscribed
// cameras as they are.
void VehicleLiveForm::InitPage()
{
    for (QList<CVehicleRecordLogInfo>* l : {&lstMatchAll, &lstNoMatchAll, &lstMatch, &lstNoMatch})
        l->clear();
    // The lists were emptied behind the models, so the views have to be told before they ask for
    // rows that no longer exist.
    pMatchModel->RefreshAll();
    pNoMatchModel->RefreshAll();
    listWidget->clear();
    // Captures still waiting would otherwise appear in the emptied strip once the pointer leaves
    // it.
    lstStripWaiting.clear();
    oGroup->ReloadTree();
    ShowLoadFail();
    frame->hide();
}

void VehicleLiveForm::ClosePage()
{
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->SmartSubscribeClear(), SvcWhy::Teardown);
    oVideoPlay->ResetScreen();
    // Reloaded after the windows are reset, since the tree marks the channels that are playing.
    oGroup->ReloadTree();
}

void VehicleLiveForm::ShowLoadFail()
{
    widgetPic->setPixmap(HiDpi::Pixmap(QLatin1String(kLiveLoadFail), widgetPic));
}


void VehicleLiveForm::OnReportEvent(const SvcEvent& ev)
{
    if (const CVehicleRecordLogInfo* record = ev.VehicleRecord())
        AddLiveRecord(*record);
}

// Alarm type 0 is a match and 1 a non-match; other types reach neither table. The passing flag is
// tested separately, so one record can appear in a table and in the strip.
void VehicleLiveForm::AddLiveRecord(const CVehicleRecordLogInfo& oRecord)
{
    if (oRecord.nAlarmType == 0 || oRecord.nAlarmType == 1)
        AddAlarm(oRecord, oRecord.nAlarmType == 0);
    if (oRecord.bPassing)
        AddSnapshot(oRecord);
}

bool VehicleLiveForm::MatchShownNow() const
{
    return btnMAlarmList->isChecked();
}

// Keeps the newest alarm first in the full list, and in the shown list if the filter lets it
// through. Both lists are cut at kMaxAlarms by dropping the oldest.
void VehicleLiveForm::AddAlarm(const CVehicleRecordLogInfo& oRecord, bool bMatch)
{
    QList<CVehicleRecordLogInfo>& all = bMatch ? lstMatchAll : lstNoMatchAll;
    all.prepend(oRecord);
    if (all.size() > VehicleLive::kMaxAlarms)
        all.removeLast();
    // The alarm already is in the full list, so Refilter can still bring it up when the filter or
    // the playing cameras change.
    if (nAlarmFilter == 1 && !lstSubscribedChn.contains(oRecord.lChnId))
        return;
    QList<CVehicleRecordLogInfo>& shown = bMatch ? lstMatch : lstNoMatch;
    VehicleMatchRecordModel* model = bMatch ? static_cast<VehicleMatchRecordModel*>(pMatchModel) : pNoMatchModel;
    // The list is changed inside the model's call, so the rows the model reports and the list it
    // reads change together.
    model->PrependRow([&] { shown.prepend(oRecord); });
    if (shown.size() > VehicleLive::kMaxAlarms)
        model->RemoveLastRow([&] { shown.removeLast(); });
    // With automatic refresh the newest alarm is selected, which also loads its scene through
    // OnSelRowChanged. An alarm for the hidden table leaves the selection alone.
    if (bMatch == MatchShownNow() && chkRefresh->IsChecked())
        SelectFirstRow();
}

void VehicleLiveForm::AddSnapshot(const CVehicleRecordLogInfo& oRecord)
{
    // The hold was created in InitConnect as a direct child of the strip and is found that way, as
    // no member keeps it.
    const auto* hold = listWidget->findChild<PointerHold*>(QString(), Qt::FindDirectChildrenOnly);
    if (hold && hold->IsHeld()) {
        lstStripWaiting.append(oRecord);
        // The queue has the strip's own limit and gives up the records that have waited longest.
        while (lstStripWaiting.size() > VehicleLive::kMaxStrip)
            lstStripWaiting.removeFirst();
        return;
    }
    QImage image;
    if (!oRecord.oPlatePic.baData.isEmpty())
        image.loadFromData(oRecord.oPlatePic.baData);
    // Covers both a record without a plate picture and data that does not decode.
    if (image.isNull() || image.width() == 0)
        image.load(QLatin1String(kLiveStripPlaceholder));
    if (image.width() > 0) {
        const int h = image.height() * kStripWidth / image.width();
        // Converted to RGB32 because QPainter cannot draw on some image formats, such as indexed
        // ones, and the frame is painted next.
        image = image.scaled(kStripWidth, h, Qt::IgnoreAspectRatio, Qt::FastTransformation).convertToFormat(QImage::Format_RGB32);
        QPainter p(&image);
        p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        p.drawRect(QRect(QPoint(0, 0), QPoint(kStripWidth - 1, h - 1)));
    }
    QList<QPair<N_TIME_T, COMMON_ID>> shown;
    for (int i = 0; i < listWidget->count(); ++i) {
        // The static cast relies on this method being where strip items are made; an item of
        // another type in the list would break it.
        const auto* item = static_cast<const CustomVehicleListWidgetItem*>(listWidget->item(i));
        shown.append({item->m_oInfo.nSnapTime, item->m_oInfo.lRecordId});
    }
    // Captures can arrive late, so the place comes from the capture time and not from the order of
    // arrival.
    const int row = VehicleLive::StripRow(shown, oRecord.nSnapTime, oRecord.lRecordId);
    if (row >= VehicleLive::kMaxStrip)
        return; // older than every capture the strip keeps
    // Created without a list: given one, the item would append itself at the end, and insertItem
    // is what puts it in its row.
    auto* item = new CustomVehicleListWidgetItem(nullptr, oRecord);
    item->setIcon(QIcon(QPixmap::fromImage(image)));
    item->setText(VehicleUi::TimeText(oRecord.lChnId, oRecord.nSnapTime));
    item->setTextAlignment(Qt::AlignLeft);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    listWidget->insertItem(row, item);
    // takeItem hands the item over to the caller, so it has to be deleted here. The last row is
    // the oldest capture.
    while (listWidget->count() > VehicleLive::kMaxStrip)
        delete listWidget->takeItem(listWidget->count() - 1);
}

// ---- filter, subscriptions, selection

void VehicleLiveForm::OnAlarmFilter()
{
    const int v = cbxAlarmFilter->currentData().toInt();
    // Choosing All while All is active changes nothing. Current is always worked out again, as the
    // cameras may have changed.
    if (nAlarmFilter == 0 && v == 0)
        return;
    // Set before Refilter, which reads it.
    nAlarmFilter = v;
    Refilter();
    ResetShownModel();
    if (!(MatchShownNow() ? lstMatch : lstNoMatch).isEmpty())
        SelectFirstRow();
    else
        frame->hide();
}

// Rebuilds both shown lists from the full ones, including that of the hidden table, so switching
// tables needs no filtering. Scenes are fetched into the shown records, not the full lists, so a
// scene is read again when its row is selected after a rebuild.
void VehicleLiveForm::Refilter()
{
    VehicleMatchRecordModel* models[] = {pMatchModel, pNoMatchModel};
    const QList<CVehicleRecordLogInfo>* all[] = {&lstMatchAll, &lstNoMatchAll};
    QList<CVehicleRecordLogInfo>* shown[] = {&lstMatch, &lstNoMatch};
    for (int i = 0; i < 2; ++i) {
        *shown[i] = nAlarmFilter == 0 ? *all[i] : LiveRecords::OfChannels(*all[i], lstSubscribedChn, &CVehicleRecordLogInfo::lChnId);
        models[i]->RefreshAll();
    }
}

void VehicleLiveForm::ResetShownModel()
{
    if (MatchShownNow())
        pMatchModel->RefreshAll();
    else
        pNoMatchModel->RefreshAll();
}

void VehicleLiveForm::SelectFirstRow()
{
    VehicleMatchRecordEX* table = MatchShownNow() ? tableViewMatch : tableViewNoMatch;
    // An empty table has no index to select; the callers hide the picture pane in that case where
    // they need to.
    if (table->model()->rowCount() == 0)
        return;
    // Clearing first makes the selection of row 0 a change even if that row was selected already.
    table->clearSelection();
    table->setCurrentIndex(table->model()->index(0, 0));
    table->selectRow(0);
}

void VehicleLiveForm::OnPanelPlayChange(VIDEO_PLAY_TYPE_E eState, CHN_ID lChnId, N_HWND hWnd)
{
    // FollowPlay works on lstSubscribedChn; when it returns false, the shown alarms are left as
    // they are.
    if (!LiveRecords::FollowPlay(SMART_SUBSCRIBE_VEHICLE, eState, lChnId, hWnd, lstSubscribedChn))
        return;
    // "Current" follows the playing cameras: filter again even while it is
    // already selected.
    if (nAlarmFilter == 1) {
        Refilter();
        if (!(MatchShownNow() ? lstMatch : lstNoMatch).isEmpty())
            SelectFirstRow();
        else
            frame->hide();
    }
}

// Loads the scene of the selected alarm and fits it into the picture pane. Both tables report
// here, and the one on show decides which list the row belongs to.
void VehicleLiveForm::OnSelRowChanged(int nRow)
{
    QList<CVehicleRecordLogInfo>& list = MatchShownNow() ? lstMatch : lstNoMatch;
    if (nRow < 0 || nRow >= list.size())
        return;
    // A reference, so the fetched scene stays in the list and View Details can use it without
    // another read.
    CVehicleRecordLogInfo& rec = list[nRow];
    FetchScene(rec);
    QPixmap pix = VehicleUi::DecodePixmap(rec.oSnapPic.baData);
    if (pix.isNull() || pix.height() == 0)
        pix.load(QLatin1String(kLiveLoadFail));
    // The pane is hidden until the first alarm: shown and laid out first, so
    // that the picture is sized from the pane's real room, not a hidden one.
    if (!frame->isVisible()) {
        frame->show();
        // Climbing from the picture to the form and prepending puts the outermost layout first.
        // Each layout gets its room from the one around it, so they have to be activated from the
        // outside in.
        QList<QLayout*> chain;
        for (QWidget* w = widgetPic->parentWidget(); w; w = w->parentWidget()) {
            if (w->layout())
                chain.prepend(w->layout());
            if (w == this)
                break;
        }
        for (QLayout* l : chain)
            l->activate();
    }
    // 196 high, or less where the pane is smaller, so that it is never cut.
    const QRect room = widgetPic->contentsRect().adjusted(widgetPic->margin(), widgetPic->margin(), -widgetPic->margin(), -widgetPic->margin());
    if (pix.height() > 0) {
        // Height first, then width if the result is too wide. A 1600 by 900 scene in a room 310
        // wide and 200 high starts at h = 196, w = 348; that exceeds 310, so w = 310 and h = 900 *
        // 310 / 1600 = 174. The minimum of 1 keeps the height from becoming zero.
        int h = std::min(kDetailHeight, std::max(1, room.height()));
        int w = pix.width() * h / pix.height();
        if (room.width() > 0 && w > room.width()) {
            w = room.width();
            h = std::max(1, pix.height() * w / pix.width());
        }
        pix = pix.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    widgetPic->setPixmap(pix);
    frame->show();
}

void VehicleLiveForm::OnSetCurrentAlarmRecord()
{
    // Put up first, so that the picture of the other table's alarm does not remain until a row is
    // selected.
    ShowLoadFail();
    const bool match = MatchShownNow();
    tableViewMatch->setVisible(match);
    tableViewNoMatch->setVisible(!match);
    ResetShownModel();
    if (!(match ? lstMatch : lstNoMatch).isEmpty())
        SelectFirstRow();
    else
        frame->hide();
}

void VehicleLiveForm::OnRefreshChkChanged()
{
    // Ticking the box jumps to the newest alarm at once; clearing it leaves the selection where it
    // is.
    if (chkRefresh->IsChecked())
        SelectFirstRow();
}

void VehicleLiveForm::mouseEnterEncView(const QModelIndex& index)
{
    (MatchShownNow() ? static_cast<VehicleMatchRecordModel*>(pMatchModel) : pNoMatchModel)->SetHoverRow(index.row());
    (MatchShownNow() ? tableViewMatch : tableViewNoMatch)->viewport()->update();
}

// ---- buttons

void VehicleLiveForm::on_btnHideDown_clicked()
{
    frame_4->setVisible(btnHideDown->isChecked());
}

// ---- details

bool VehicleLiveForm::PrepareDetails(bool bFetch)
{
    const bool match = MatchShownNow();
    QList<CVehicleRecordLogInfo>& list = match ? lstMatch : lstNoMatch;
    if (list.isEmpty())
        return false;
    const int row = (match ? tableViewMatch : tableViewNoMatch)->currentIndex().row();
    // A table without a current index answers row -1.
    if (row < 0 || row >= list.size())
        return false;
    CVehicleRecordLogInfo& rec = list[row];
    if (bFetch)
        FetchScene(rec);
    if (match)
        pAlarmDetail->setDetailInfo(rec);
    else
        pSnapDetail->setDetailInfo(rec, false);
    return true;
}

void VehicleLiveForm::OnDetailsShow()
{
    // Fetches the scene if the record has none yet.
    if (!PrepareDetails(true))
        return;
    (MatchShownNow() ? static_cast<QDialog*>(pAlarmDetail) : pSnapDetail)->exec();
}

void VehicleLiveForm::on_btnviewdetails_clicked()
{
    // No fetch here: selecting the row has already tried to read the scene, and FetchScene spares
    // the selected alarm when it drops others.
    if (!PrepareDetails(false))
        return;
    (MatchShownNow() ? static_cast<QDialog*>(pAlarmDetail) : pSnapDetail)->exec();
}

void VehicleLiveForm::PrepareStripDetails(QListWidgetItem* pItem)
{
    // The cast gives null for a null item as well as for one of another type, and the dialog then
    // keeps its contents. The record is passed as it is, without fetching a scene; one without a
    // scene shows the failure picture.
    if (auto* item = dynamic_cast<CustomVehicleListWidgetItem*>(pItem))
        pSnapDetail->setDetailInfo(item->m_oInfo, true);
}

void VehicleLiveForm::OnPassingPicClicked(QListWidgetItem* pItem)
{
    // Tested before opening, because PrepareStripDetails does nothing for such an item and the
    // dialog would open with an older record.
    if (!dynamic_cast<CustomVehicleListWidgetItem*>(pItem))
        return;
    PrepareStripDetails(pItem);
    pSnapDetail->exec();
}

void VehicleLiveForm::OnAlarmPreDetailShow(COMMON_ID lAlarmId, int lEventType, bool bFromStrip)
{
    StepDetail(lAlarmId, lEventType, bFromStrip, true);
}

void VehicleLiveForm::OnAlarmNextDetailShow(COMMON_ID lAlarmId, int lEventType, bool bFromStrip)
{
    StepDetail(lAlarmId, lEventType, bFromStrip, false);
}

// Reads the scene into oRecord if it has none, then empties the scenes of other records in both
// shown lists. oRecord is normally an element of one of those lists, which is why the loop spares
// it by its id.
void VehicleLiveForm::FetchScene(CVehicleRecordLogInfo& oRecord)
{
    // A scene not read shows as the missing picture it is.
    if (oRecord.oSnapPic.baData.isEmpty())
        if (CServiceManager* svc = Svc())
            SvcCodeNotShown(svc->VehicleGetRecordPicSingle(oRecord), SvcWhy::Noted);
    // A scene is some 30 KB: with every new alarm selected, the two lists
    // would hold one per record, up to 200. Kept: this one and the selected
    // alarm's.
    const bool match = MatchShownNow();
    const QList<CVehicleRecordLogInfo>& shown = match ? lstMatch : lstNoMatch;
    const int selectedRow = (match ? tableViewMatch : tableViewNoMatch)->currentIndex().row();
    // The selected alarm is spared because its scene is what the pane and View Details use;
    // stepping in the dialog does not move the table's selection, so the two records can differ.
    // Without a valid row the id is -1.
    const COMMON_ID selected = selectedRow >= 0 && selectedRow < shown.size() ? shown.at(selectedRow).lRecordId : -1;
    for (QList<CVehicleRecordLogInfo>* list : {&lstMatch, &lstNoMatch}) {
        for (int i = 0; i < list->size(); ++i) {
            // Read through at(), which does not detach a shared list; the writable access below is
            // made only for a record that has a scene to drop.
            const CVehicleRecordLogInfo& r = list->at(i);
            if (!r.oSnapPic.baData.isEmpty() && r.lRecordId != oRecord.lRecordId && r.lRecordId != selected)
                (*list)[i].oSnapPic.baData = QByteArray();
        }
    }
}

// Fills the open dialog with the neighbour of the record it reports, from the alarm list or from
// the strip. Both wrap around at their ends.
void VehicleLiveForm::StepDetail(COMMON_ID lAlarmId, int lEventType, bool bFromStrip, bool bPrevious)
{
    if (lEventType == 0 || lEventType == 1) {
        QList<CVehicleRecordLogInfo>& list = lEventType == 0 ? lstMatch : lstNoMatch;
        if (list.isEmpty())
            return;
        const int n = list.size();
        // Found by id, not by row, as new alarms push the rows down while the dialog is open. If
        // the record has left the list, i ends at n and the dialog stays as it is. In a list of 5,
        // Previous from row 4 gives (4 + 1) % 5 = 0 and Next from row 0 gives (5 + 0 - 1) % 5 = 4;
        // adding n keeps the value from going negative.
        int i = 0;
        while (i < n && list[i].lRecordId != lAlarmId)
            ++i;
        // The strip's own records step the strip, not the alarm lists.
        if (i < n && !bFromStrip) {
            // Newest first: Previous is the next older record.
            CVehicleRecordLogInfo& rec = list[bPrevious ? (i + 1) % n : (n + i - 1) % n];
            FetchScene(rec);
            if (lEventType == 0)
                pAlarmDetail->setDetailInfo(rec);
            else
                pSnapDetail->setDetailInfo(rec, false);
        }
    }
    // The strip steps from its current row, so without one there is no neighbour to show.
    if (!bFromStrip || listWidget->count() == 0 || listWidget->currentRow() < 0)
        return;
    const int count = listWidget->count();
    const int r = listWidget->currentRow();
    // Same direction as in the lists: the strip is newest first, so Previous moves to a higher
    // row. With 3 captures, Next from row 0 goes to (3 + 0 - 1) % 3 = 2.
    listWidget->setCurrentRow(bPrevious ? (r + 1) % count : (count + r - 1) % count);
    // Called directly, since setting the current row from code does not emit itemClicked; the
    // dialog is already open and needs only new contents.
    PrepareStripDetails(listWidget->currentItem());
}
