// The mixed-detection live tab: its form, its windows and their structured
// subscriptions, the record lists with their cards, and the details.
#include "analytics/mixdetectionliveform.h"
#include "core/form_parts.h"
#include "analytics/mixdetectionlivecards.h"
#include "analytics/mixdetectionlivpanel.h"
#include "analytics/mixdetectlivesnapdetail.h"

#include "core/svc.h"
#include "recognition/livetab.h"
#include "video/livevideomanager.h"
#include "video/playareas.h"
#include "widgets/pointerhold.h"

#include "SvcEvents.h"

#include <QtCore/QTimer>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kMaxPanes = 2;
const int kRowHeight = 155;
const int kColumnWidth = 240;
const QColor kCellColor(48, 48, 48);

// Keeps the newest kLiveListMax of what waits: older ones would be pushed
// off the list at once.
template <class T>
void Wait(QList<T>& listWaiting, const T& value)
{
    listWaiting.append(value);
    while (listWaiting.size() > MixDetect::kLiveListMax)
        listWaiting.removeFirst();
}

} // namespace

MixDetectionLiveForm::MixDetectionLiveForm(QWidget* parent) : QWidget(parent)
{
    BuildForm();
    btnCloseAll->setToolTip(tr("Close All"));
    btnSnap->setToolTip(tr("Snapshot"));
    oVideoPlay->Init(PLAY_AREA_MIX_DETECTION, true, 0, [this] {
        oVideoPlay->SetPaneLayout(VIDEO_LAYOUT_2);
        oVideoPlay->SetMaxPaneCount(kMaxPanes);
    });
    btnHideDown->setCheckable(true);
    btnHideDown->setChecked(true);
    listWidget->setViewMode(QListView::ListMode);
    listWidget->setMovement(QListView::Static);
    listWidget->setResizeMode(QListView::Adjust);
    listWidget->setSpacing(5);
    listWidget->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    tableWidget->horizontalHeader()->hide();
    tableWidget->verticalHeader()->hide();
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->setSelectionMode(QAbstractItemView::NoSelection);
    tableWidget->setFocusPolicy(Qt::NoFocus);
    tableWidget->setMouseTracking(true);
    tableWidget->setRowCount(2);
    // The style sheet draws these by name.
    const struct
    {
        QWidget* w;
        const char* name;
        // clang-format off
    } styles[] = {{btnChannel, "PanelCtrl"},       {btnCloseAll, "CloseAll"},         {btnSnap, "SnapAll"},
                  {btnHideDown, "btnHideVertical_Left"}, {frameLayout, "PlayCtrlPanel"}, {frameleft, "PanelBackgroud2_2"},
                  {listWidget, "ListWidget"},      {labFace, "Record"},               {tableWidget, "TableWidget"},
                  {labRecord, "TableWidgetLab"},   {frameRecordTitle, "FrameRecordListTitle"}};
    // clang-format on
    for (const auto& s : styles)
        s.w->setObjectName(QLatin1String(s.name));
    m_pDetail = new MixDetectLiveFormSnapDetail(this);
    m_pDetail->hide();

    connect(oGroup, &LiveVideoChnPanel::play_stream, oVideoPlay, &LiveVideoManager::OnPlayStream);
    connect(oGroup, &LiveVideoChnPanel::play_group, this, &MixDetectionLiveForm::OnPlayGroup);
    connect(oVideoPlay, &VideoManager::playstatus_changed, this, &MixDetectionLiveForm::OnPanelPlayChange);
    connect(oVideoPlay, &VideoManager::sel_chn, oGroup, &DevicePanel::OnSetSelectChn);
    connect(this, &MixDetectionLiveForm::play_group, oVideoPlay, &LiveVideoManager::OnPlayGroup);
    connect(tableWidget, &QTableWidget::cellClicked, this, &MixDetectionLiveForm::OnInfoWidDoubleClick);
    connect(listWidget, &QListWidget::itemClicked, this, &MixDetectionLiveForm::onFaceInfoClicked);
    m_pCardHold = new PointerHold(tableWidget);
    connect(m_pCardHold, &PointerHold::released, this, &MixDetectionLiveForm::ReleaseCards);
    m_pFaceHold = new PointerHold(listWidget);
    connect(m_pFaceHold, &PointerHold::released, this, &MixDetectionLiveForm::ReleaseFaces);
    connect(m_pDetail, &MixDetectLiveFormSnapDetail::show_pre, this, &MixDetectionLiveForm::OnFaceSnapPre);
    connect(m_pDetail, &MixDetectLiveFormSnapDetail::show_next, this, &MixDetectionLiveForm::OnFaceSnapNext);
    LiveTab::ConnectWindowButtons(oVideoPlay, {nullptr, nullptr, nullptr, btnCloseAll, btnSnap});
    connect(btnHideDown, &QPushButton::clicked, this, &MixDetectionLiveForm::on_btnHideDown_clicked);
    ServiceEvents::Connect(this, {EVENT_GROUP_STRUCT_LIVE}, &MixDetectionLiveForm::OnReportEvent);
}

MixDetectionLiveForm::~MixDetectionLiveForm()
{
    PointerHold::DisconnectAll(this);
}

void MixDetectionLiveForm::BuildForm()
{
    setObjectName(QStringLiteral("MixDetectionLiveForm"));
    resize(1109, 650);
    auto* page = Boxes::H(this, 0, QMargins(0, 0, 0, 0));

    frameleft = Named<QFrame>("frameleft", this);
    frameleft->setFixedWidth(240);
    auto* left = Boxes::V(frameleft, 0, QMargins(0, 0, 0, 0));
    btnChannel = Named<QPushButton>("btnChannel", frameleft);
    btnChannel->setText(tr("Video Channel"));
    left->addWidget(btnChannel);
    oGroup = new MixDetectionLivPanel(frameleft);
    left->addWidget(oGroup);
    page->addWidget(frameleft);

    btnHideDown = Named<QPushButton>("btnHideDown", this);
    btnHideDown->setFixedWidth(10);
    btnHideDown->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    page->addWidget(btnHideDown);

    auto* centre = Boxes::V(nullptr, 0);
    oVideoPlay = Named<LiveVideoManager>("oVideoPlay", this);
    oVideoPlay->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    centre->addWidget(oVideoPlay, 1);
    frameLayout = Named<QFrame>("frameLayout", this);
    frameLayout->setFixedHeight(40);
    auto* bar = Boxes::H(frameLayout, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0));
    btnCloseAll = Named<QPushButton>("btnCloseAll", frameLayout);
    btnSnap = Named<QPushButton>("btnSnap", frameLayout);
    for (QPushButton* b : {btnCloseAll, btnSnap}) {
        b->setFixedSize(40, 40);
        bar->addWidget(b);
    }
    bar->addStretch();
    centre->addWidget(frameLayout);
    frameRecord = Named<QFrame>("frameRecord", this);
    frameRecord->setFixedHeight(350);
    auto* record = Boxes::V(frameRecord, 0, QMargins(0, 0, 0, 0));
    frameRecordTitle = Named<QFrame>("frameRecordTitle", frameRecord);
    frameRecordTitle->setFixedHeight(30);
    auto* title = Boxes::H(frameRecordTitle, Boxes::kStyleSpacing, QMargins(10, 0, 10, 0));
    labRecord = Named<QLabel>("labRecord", frameRecordTitle);
    labRecord->setText(tr("Pedestrian/Non-Motor Vehicle/Motor Vehicle"));
    title->addWidget(labRecord);
    record->addWidget(frameRecordTitle);
    tableWidget = Named<QTableWidget>("tableWidget", frameRecord);
    record->addWidget(tableWidget);
    centre->addWidget(frameRecord);
    page->addLayout(centre, 1);

    auto* right = Boxes::V(nullptr, 0);
    labFace = Named<QLabel>("labFace", this);
    labFace->setText(tr("Face Recognition"));
    labFace->setMinimumHeight(30);
    labFace->setMargin(10);
    right->addWidget(labFace);
    listWidget = Named<QListWidget>("listWidget", this);
    listWidget->setMinimumWidth(230);
    right->addWidget(listWidget);
    page->addLayout(right);
}


void MixDetectionLiveForm::OnReportEvent(const SvcEvent& ev)
{
    const CStructDataInfo* data = ev.StructRecord();
    if (!data)
        return;
    QList<MixDetectionRecord> records;
    for (const CStructPersonInfo& p : data->listPerson)
        records.append(MixDetectionRecord(p));
    for (const CStructNonMotorVehicleInfo& v : data->listNonMotor)
        records.append(MixDetectionRecord(v));
    TakeCards(records, data->listVehicle);
    // Faces are shown with the person they belong to.
    if (!data->listPerson.isEmpty() && !data->listFace.isEmpty())
        TakeFaces(data->listFace);
}

void MixDetectionLiveForm::TakeCards(const QList<MixDetectionRecord>& listRecords, const QList<CStructVehicleInfo>& listVehicles)
{
    if (m_pCardHold->IsHeld()) {
        for (const MixDetectionRecord& r : listRecords)
            Wait(m_waitingPerson, r);
        for (const CStructVehicleInfo& v : listVehicles)
            Wait(m_waitingVehicle, v);
        return;
    }
    // The opened record's position moves with it, so Previous / Next step
    // to its neighbours; one past the end once it has dropped off.
    for (const MixDetectionRecord& r : listRecords) {
        MixDetect::PushFront(m_listPerson, r);
        m_nPersonColumn = qMin(m_nPersonColumn + 1, MixDetect::kLiveListMax);
    }
    if (!listRecords.isEmpty())
        RefreshRow(0);
    for (const CStructVehicleInfo& v : listVehicles) {
        MixDetect::PushFront(m_listVehicle, v);
        m_nVehicleColumn = qMin(m_nVehicleColumn + 1, MixDetect::kLiveListMax);
    }
    if (!listVehicles.isEmpty())
        RefreshRow(1);
}

void MixDetectionLiveForm::TakeFaces(const QList<CStructFaceInfo>& listFaces)
{
    if (m_pFaceHold->IsHeld()) {
        Wait(m_waitingFaces, listFaces);
        return;
    }
    for (const CStructFaceInfo& f : listFaces)
        MixDetect::PushFront(m_listFace, MixDetectionRecord(f));
    AddFaceItem(listFaces.first());
    m_nFaceRow = qMin(m_nFaceRow + 1, MixDetect::kLiveListMax);
}

void MixDetectionLiveForm::ReleaseCards()
{
    const QList<MixDetectionRecord> records = m_waitingPerson;
    const QList<CStructVehicleInfo> vehicles = m_waitingVehicle;
    m_waitingPerson.clear();
    m_waitingVehicle.clear();
    TakeCards(records, vehicles);
}

void MixDetectionLiveForm::ReleaseFaces()
{
    const QList<QList<CStructFaceInfo>> faces = m_waitingFaces;
    m_waitingFaces.clear();
    for (const QList<CStructFaceInfo>& f : faces)
        TakeFaces(f);
}

void MixDetectionLiveForm::RefreshRow(int nRow)
{
    const int count = nRow == 0 ? m_listPerson.size() : m_listVehicle.size();
    tableWidget->setRowCount(2);
    tableWidget->setColumnCount(qMax(m_listPerson.size(), m_listVehicle.size()));
    tableWidget->setRowHeight(0, kRowHeight);
    tableWidget->setRowHeight(1, kRowHeight);
    for (int i = 0; i < tableWidget->columnCount() && i < count; ++i) {
        const QVariant key = nRow == 0 ? QVariant(m_listPerson[i].strKey) : QVariant(m_listVehicle[i].lRecordId);
        auto* card = qobject_cast<MixDetectionLiveFormInfo*>(tableWidget->cellWidget(nRow, i));
        QTableWidgetItem* item = tableWidget->item(nRow, i);
        const bool fresh = !card || !item;
        if (fresh) {
            item = new QTableWidgetItem;
            item->setBackground(kCellColor);
            card = new MixDetectionLiveFormInfo;
        }
        item->setData(Qt::UserRole, key);
        if (nRow == 0)
            card->SetRecord(m_listPerson[i]);
        else
            card->SetVehicleInfo(m_listVehicle[i]);
        if (fresh) {
            tableWidget->setItem(nRow, i, item);
            tableWidget->setCellWidget(nRow, i, card);
            tableWidget->setColumnWidth(i, kColumnWidth);
        }
    }
    tableWidget->viewport()->update();
}

void MixDetectionLiveForm::AddFaceItem(const CStructFaceInfo& oFace)
{
    auto* item = new QListWidgetItem;
    auto* card = new MixDetectionLiveFormFaceInfo;
    card->SetFaceInfo(oFace);
    item->setData(Qt::UserRole, QVariant(oFace.lRecordId));
    item->setSizeHint(QSize(220, 160));
    listWidget->insertItem(0, item);
    listWidget->setItemWidget(item, card);
    listWidget->setCurrentRow(0);
    while (listWidget->count() > MixDetect::kLiveListMax)
        delete listWidget->takeItem(listWidget->count() - 1);
}

void MixDetectionLiveForm::ClearFaceItems()
{
    // Deleting the items deletes their cards.
    listWidget->clear();
}

// ---- details

void MixDetectionLiveForm::PlaceDetail(int nWidth, int nHeight)
{
    if (m_pDetail->isVisible())
        return;
    m_pDetail->resize(nWidth, nHeight);
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    m_pDetail->move(origin + QPoint((width() - m_pDetail->width()) / 2, (height() - m_pDetail->height()) / 2));
    m_pDetail->show();
}

void MixDetectionLiveForm::OnInfoWidDoubleClick(int nRow, int nColumn)
{
    if (nRow == 0) {
        m_nPersonColumn = nColumn;
        RefreshNonMotorVehicleSnapDlg(0, nColumn);
    } else if (nRow == 1) {
        m_nVehicleColumn = nColumn;
        RefreshMotorVehicleSnapDlg(1, nColumn);
    }
}

void MixDetectionLiveForm::RefreshNonMotorVehicleSnapDlg(int nRow, int nColumn)
{
    const QTableWidgetItem* item = tableWidget->item(nRow, nColumn);
    if (!item || nRow != 0)
        return;
    long long id = 0;
    int kind = -1;
    if (!MixDetect::ParseKey(item->data(Qt::UserRole).toString(), id, kind))
        return;
    const bool pre = nColumn != 0;
    const bool next = nColumn != m_listPerson.size() - 1;
    for (const MixDetectionRecord& r : m_listPerson) {
        if (kind == MIXDETECTION_TYPE_NONMOTOR && r.nType == kind && r.stNonMotor.lRecordId == id) {
            m_pDetail->ShowNonMotorVehicleInfo(r.stNonMotor, pre, next);
            PlaceDetail(858, 551);
            return;
        }
        if (kind == MIXDETECTION_TYPE_PERSON && r.nType == kind && r.stPerson.lRecordId == id) {
            m_pDetail->ShowPersonInfo(r.stPerson, pre, next);
            PlaceDetail(810, 551);
            return;
        }
    }
}

void MixDetectionLiveForm::RefreshMotorVehicleSnapDlg(int nRow, int nColumn)
{
    const QTableWidgetItem* item = tableWidget->item(nRow, nColumn);
    if (!item || nRow != 1)
        return;
    const long long id = item->data(Qt::UserRole).toLongLong();
    for (const CStructVehicleInfo& v : m_listVehicle) {
        if (v.lRecordId != id)
            continue;
        m_pDetail->ShowMotorVehicleInfo(v, nColumn != 0, nColumn != m_listVehicle.size() - 1);
        PlaceDetail(924, 551);
        return;
    }
}

void MixDetectionLiveForm::onFaceInfoClicked(QListWidgetItem* pItem)
{
    // The item clicked: a face added since the press has made another current.
    m_nFaceRow = pItem ? listWidget->row(pItem) : listWidget->currentRow();
    RefreshFaceSnapDlg(m_nFaceRow);
}

void MixDetectionLiveForm::RefreshFaceSnapDlg(int nRow)
{
    const QListWidgetItem* item = listWidget->item(nRow);
    if (!item)
        return;
    const long long id = item->data(Qt::UserRole).toLongLong();
    for (const MixDetectionRecord& r : m_listFace) {
        if (r.stFace.lRecordId != id)
            continue;
        m_pDetail->ShowStructInfo(r, nRow != 0, nRow != m_listFace.size() - 1);
        PlaceDetail(950, 551);
        return;
    }
}

void MixDetectionLiveForm::Step(MIXDETECTION_TYPE_E eType, int nDelta)
{
    switch (eType) {
    case MIXDETECTION_TYPE_PERSON:
    case MIXDETECTION_TYPE_NONMOTOR:
        m_nPersonColumn += nDelta;
        RefreshNonMotorVehicleSnapDlg(0, m_nPersonColumn);
        break;
    case MIXDETECTION_TYPE_FACE:
        m_nFaceRow += nDelta;
        RefreshFaceSnapDlg(m_nFaceRow);
        break;
    case MIXDETECTION_TYPE_VEHICLE:
        m_nVehicleColumn += nDelta;
        RefreshMotorVehicleSnapDlg(1, m_nVehicleColumn);
        break;
    default:
        break;
    }
}

void MixDetectionLiveForm::OnFaceSnapPre(MIXDETECTION_TYPE_E eType)
{
    Step(eType, -1);
}

void MixDetectionLiveForm::OnFaceSnapNext(MIXDETECTION_TYPE_E eType)
{
    Step(eType, 1);
}

// ---- windows

void MixDetectionLiveForm::OnPanelPlayChange(VIDEO_PLAY_TYPE_E eState, CHN_ID lChnId, N_HWND hWnd)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    if (eState == VIDEO_PLAY_TYPE_LIVE)
        svc->SmartSubscribe(SMART_SUBSCRIBE_STRUCT, lChnId, hWnd);
    else if (eState == VIDEO_PLAY_TYPE_IDLE)
        svc->SmartUnsubscribe(SMART_SUBSCRIBE_STRUCT, hWnd);
}

void MixDetectionLiveForm::OnPlayGroup(std::list<CHN_ID>& listChn)
{
    if (listChn.empty())
        return;
    while (listChn.size() > static_cast<size_t>(kMaxPanes))
        listChn.pop_back();
    emit play_group(listChn);
}

void MixDetectionLiveForm::on_btnHideDown_clicked()
{
    frameleft->setVisible(btnHideDown->isChecked());
}

void MixDetectionLiveForm::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    m_pDetail->move(mapToGlobal(QPoint(width() / 2 - 200, height() / 2 - 200)));
}

void MixDetectionLiveForm::ResetPage()
{
    oGroup->ReloadTree();
    m_listFace.clear();
    ClearFaceItems();
    tableWidget->clear();
    tableWidget->setRowCount(0);
    tableWidget->setColumnCount(0);
    m_listVehicle.clear();
    m_listPerson.clear();
    m_waitingPerson.clear();
    m_waitingVehicle.clear();
    m_waitingFaces.clear();
}

void MixDetectionLiveForm::ClosePage()
{
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->SmartSubscribeClear(), SvcWhy::Teardown);
    oVideoPlay->ResetScreen();
    oGroup->ReloadTree();
}
