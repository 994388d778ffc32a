#include "access/accessctrl_attendance.h"
#include "core/form_parts.h"
#include "core/service_events.h"

#include "access/accessctrl_attendancedep.h"
#include "access/accessctrl_attendancedetail.h"
#include "access/exportattendancerecordthread.h"
#include "core/svc.h"
#include "framework/commonpagecontrolwdt.h"
#include "framework/recordkit.h"
#include "framework/treemodel.h"
#include "widgets/custombtn.h"
#include "widgets/customdatetimeedit.h"

#include "CommonUtil.h"
#include "SvcEvents.h"
#include "SvcTypes.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kAttendanceColumns = 9;
const int kAttendanceRowHeight = 40;
const int kAttendanceIconSize = 16;
const char* const kAttendanceDetailIcon = ":/pic/button/visitor_detail_normal.png";

QDateTime AttendanceDayStart(const QDate& date)
{
    return QDateTime(date, QTime(0, 0));
}

} // namespace

// ---- CAttendanceModelEx

CAttendanceModelEx::CAttendanceModelEx(QTableView* pView, QList<CAttendanceRecord>* pRecords, QObject* pParent)
    : ModelEx(pView, pParent), m_pRecords(pRecords)
{
    bCheckable = false;
    headerList = {tr("Date"), tr("Name"), tr("Person ID"), tr("Department"), tr("Door"),
                  tr("First In"), tr("Last Out"), tr("Duration"), tr("In & Out Details")};
}

int CAttendanceModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pRecords->size();
}

int CAttendanceModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kAttendanceColumns;
}

QString CAttendanceModelEx::CellText(const CAttendanceRecord& oRecord, int nColumn)
{
    switch (nColumn) {
    case 0: return QString::fromStdString(oRecord.strDate);
    case 1: return QString::fromStdString(oRecord.strPersonName);
    case 2: return QString::fromStdString(oRecord.strPersonId);
    case 3: return QString::fromStdString(oRecord.strDepartment);
    case 4: return QString::fromStdString(oRecord.strDoor);
    case 5: return QString::fromStdString(oRecord.strFirstIn);
    case 6: return QString::fromStdString(oRecord.strLastOut);
    case 7: {
        std::string text;
        CCommonUtil::SecCountToString2(oRecord.nDuration, text);
        return QString::fromStdString(text);
    }
    default: return QString();
    }
}

QVariant CAttendanceModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_pRecords->size())
        return QVariant();
    if (role == Qt::DisplayRole || role == kTextRole) {
        if (index.column() >= kAttendanceColumns - 1)
            return QVariant();
        return CellText(m_pRecords->at(index.row()), index.column());
    }
    if (role == Qt::ToolTipRole && index.column() < kAttendanceColumns - 1)
        return CellText(m_pRecords->at(index.row()), index.column());
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return ModelEx::data(index, role);
}

bool CAttendanceModelEx::setData(const QModelIndex& index, const QVariant&, int)
{
    return index.isValid();
}

// ---- CAttendanceTableView

CAttendanceTableView::CAttendanceTableView(QWidget* pParent) : TableViewEx(pParent), m_iconRects(kIconRects)
{
    verticalHeader()->setDefaultSectionSize(kAttendanceRowHeight);
    setMouseTracking(true);
}

void CAttendanceTableView::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton || pEvent->button() == Qt::RightButton) {
        const QModelIndex index = indexAt(pEvent->pos());
        if (!index.isValid()) {
            if (selectionModel())
                selectionModel()->clearCurrentIndex();
            return;
        }
        if (index.column() == kDetailColumn)
            emit show_detail(index.row());
    }
    TableViewEx::mousePressEvent(pEvent);
}

void CAttendanceTableView::mouseMoveEvent(QMouseEvent* pEvent)
{
    // The plain item view's handling: no hovered row of the common table.
    QTableView::mouseMoveEvent(pEvent);
    const QModelIndex index = indexAt(pEvent->pos());
    if (!index.isValid())
        return;
    if (index.column() == kDetailColumn) {
        const bool onIcon = index.row() < kIconRects && m_iconRects.at(index.row()).contains(pEvent->pos());
        setCursor(onIcon ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update(index);
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

// ---- CAttendanceDelegate

CAttendanceDelegate::CAttendanceDelegate(QObject* pParent, CAttendanceTableView* pView)
    : QStyledItemDelegate(pParent), m_pView(pView)
{
}

void CAttendanceDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    const QVariant fg = index.data(Qt::ForegroundRole);
    if (fg.canConvert<QBrush>() || fg.canConvert<QColor>()) {
        const QColor c = fg.canConvert<QBrush>() ? fg.value<QBrush>().color() : fg.value<QColor>();
        opt.palette.setColor(QPalette::All, QPalette::HighlightedText, c);
    }
    QStyledItemDelegate::paint(pPainter, opt, index);
    const QPen pen = pPainter->pen();
    pPainter->setPen(QColor(QStringLiteral("#263040")));
    pPainter->drawLine(opt.rect.bottomLeft(), opt.rect.bottomRight());
    pPainter->setPen(pen);
    if (index.column() != CAttendanceTableView::kDetailColumn || !m_pView)
        return;
    QVector<QRect>& rects = m_pView->IconRects();
    for (QRect& r : rects)
        r = QRect();
    const QRect icon(opt.rect.left() + (opt.rect.width() - kAttendanceIconSize) / 2, opt.rect.top() + (opt.rect.height() - kAttendanceIconSize) / 2,
                     kAttendanceIconSize, kAttendanceIconSize);
    if (index.row() < rects.size())
        rects[index.row()] = icon;
    pPainter->drawPixmap(icon.topLeft(), QPixmap(QLatin1String(kAttendanceDetailIcon)).scaled(kAttendanceIconSize, kAttendanceIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// ---- CAccessCtrlAttendance

CAccessCtrlAttendance::CAccessCtrlAttendance(QWidget* parent) : QWidget(parent)
{
    m_pExport = new RecordExport(this, [] { return new ExportAttendanceRecordThread; });
    m_pExport->SetProgress(tr("Export Attendance Statistics"));
    BuildForm();
    InitCtrl();
    InitConnect();
    ServiceEvents::Connect(this, {EVENT_GROUP_DEVICE}, &CAccessCtrlAttendance::OnServiceEvent);
}

CAccessCtrlAttendance::~CAccessCtrlAttendance()
{
    // Stopped and joined before its condition goes.
    delete m_pExport;
    m_pExport = nullptr;
    tableView->setModel(nullptr);
    delete m_pModel;
}

void CAccessCtrlAttendance::BuildForm()
{
    setObjectName(QStringLiteral("CAccessCtrlAttendance"));
    resize(1128, 620);
    auto* outer = Boxes::V(this, 0, QMargins(0, 10, 0, 0));
    auto* frame = Named<QFrame>("frame", this);
    frame->setFrameShape(QFrame::NoFrame);
    auto* frameLayout = Boxes::H(frame, 0, QMargins(0, 0, 0, 0));
    auto* splitter = Named<QSplitter>("splitter", Qt::Horizontal, frame);
    splitter->setHandleWidth(8);
    frameLayout->addWidget(splitter);
    outer->addWidget(frame);

    auto* left = Named<QFrame>("frame_2", splitter);
    left->setFrameShape(QFrame::NoFrame);
    // Room for the department names a site uses.
    left->setMinimumWidth(240);
    auto* leftLayout = Boxes::V(left, 0, QMargins(0, 0, 0, 0));
    // Named as the skins know them before InitCtrl polishes the form: a
    // name changed after the polish is not styled until the next skin switch.
    titelButton = Named<QPushButton>("PanelCtrl", tr("Please select department"), left);
    titelButton->setMinimumHeight(30);
    titelButton->setFocusPolicy(Qt::NoFocus);
    titelButton->setStyleSheet(QStringLiteral("margin-left:0px;"));
    titelButton->setCheckable(false);
    leftLayout->addWidget(titelButton);
    widget = Named<CAccessctrlAttendanceDep>("widget", left);
    leftLayout->addWidget(widget);

    auto* right = Named<QFrame>("frame_3", splitter);
    right->setFrameShape(QFrame::NoFrame);
    auto* rightLayout = Boxes::V(right, 6, QMargins(5, 0, 0, 0));
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 3);

    auto centred = [right](const char* szName, const QString& strText) {
        auto* l = Named<QLabel>(szName, strText, right);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    auto* rangeRow = Boxes::H(nullptr, 10);
    auto* label = centred("label", tr("Start and End Time"));
    oDateTimeBegin = Named<CustomDateTimeEdit>("oDateTimeBegin", right);
    auto* tilde = centred("label_2", QStringLiteral("~"));
    oDateTimeEnd = Named<CustomDateTimeEdit>("oDateTimeEnd", right);
    btnToday = Named<CustomLinkBtn>("btnToday", right);
    btnToday->setText(tr("Today"));
    btnLastSeven = Named<CustomLinkBtn>("btnLastSeven", right);
    btnLastSeven->setText(tr("Last 7 days"));
    btnLastThirty = Named<CustomLinkBtn>("btnLastThirty", right);
    btnLastThirty->setText(tr("Last 30 days"));
    rangeRow->addWidget(label);
    rangeRow->addWidget(oDateTimeBegin);
    rangeRow->addWidget(tilde);
    rangeRow->addWidget(oDateTimeEnd);
    for (CustomLinkBtn* b : QuickButtons()) {
        rangeRow->addSpacing(10);
        rangeRow->addWidget(b);
    }
    rangeRow->addStretch();
    rightLayout->addLayout(rangeRow);
    rightLayout->addSpacing(6);

    auto* personRow = Boxes::H(nullptr, 10);
    auto* labelName = centred("label_4", tr("Name"));
    lineEdit_Name = Named<QLineEdit>("lineEdit_Name", right);
    auto* labelNo = centred("label_5", tr("Person ID"));
    lineEdit_No = Named<QLineEdit>("lineEdit_No", right);
    for (QLineEdit* e : {lineEdit_Name, lineEdit_No}) {
        e->setFixedHeight(25);
        e->setMinimumWidth(160);
    }
    personRow->addWidget(labelName);
    personRow->addWidget(lineEdit_Name);
    personRow->addWidget(labelNo);
    personRow->addWidget(lineEdit_No);
    personRow->addStretch();
    rightLayout->addLayout(personRow);
    rightLayout->addSpacing(6);

    auto* actionRow = new QHBoxLayout;
    actionRow->addStretch();
    btnQuery = Named<QPushButton>("btnFirst", tr("Search"), right);
    btnReset = Named<QPushButton>("btnFour", tr("Reset"), right);
    actionRow->addWidget(btnQuery);
    actionRow->addWidget(btnReset);
    rightLayout->addLayout(actionRow);
    auto* line = Named<QFrame>("line", right);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    rightLayout->addWidget(line);
    auto* exportRow = new QHBoxLayout;
    btnExport = Named<CustomIconBtn>("btnExport", right);
    btnExport->setText(tr("Export"));
    exportRow->addWidget(btnExport);
    exportRow->addStretch();
    rightLayout->addLayout(exportRow);
    tableView = Named<CAttendanceTableView>("tableView", right);
    rightLayout->addWidget(tableView, 1);
    widget_bottom = Named<CommonPageControlWdt>("widget_bottom", right);
    rightLayout->addWidget(widget_bottom);
}

QList<CustomLinkBtn*> CAccessCtrlAttendance::QuickButtons() const
{
    return {btnToday, btnLastSeven, btnLastThirty};
}

void CAccessCtrlAttendance::InitCtrl()
{
    const QDate today = RecordKit::ClockOf(RecordKit::Records::Doors).Today();
    for (CustomDateTimeEdit* e : {oDateTimeBegin, oDateTimeEnd}) {
        e->SetPopupAbove(false);
        e->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
        e->SetCalendarMode(1);
        e->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
        e->SetTimeType(0);
    }
    oDateTimeBegin->setDateTime(AttendanceDayStart(today));
    oDateTimeEnd->setDateTime(AttendanceDayStart(today.addDays(1)));
    for (CustomLinkBtn* b : QuickButtons()) {
        b->setCheckable(true);
        b->setEnabled(true);
    }

    m_pModel = new CAttendanceModelEx(tableView, &m_listRecord, nullptr);
    tableView->setModel(m_pModel);
    tableView->setItemDelegate(new CAttendanceDelegate(this, tableView));
    tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tableView->horizontalHeader()->setStretchLastSection(true);
    tableView->horizontalHeader()->setHighlightSections(false);

    widget_bottom->SetPerPageMap({{QStringLiteral("20"), 20}, {QStringLiteral("30"), 30}, {QStringLiteral("50"), 50}});
    widget_bottom->ResetPage(20);

    btnExport->SetIconIds(487, 488, 671);

    m_pTreeTimer = new QTimer(this);
    m_pTreeTimer->setSingleShot(true);
    m_pTreeTimer->setInterval(kTreeReloadMs);
    connect(m_pTreeTimer, &QTimer::timeout, widget, &CAccessctrlAttendanceDep::LoadDeptTree);
}

void CAccessCtrlAttendance::InitConnect()
{
    connect(btnQuery, &QPushButton::clicked, this, &CAccessCtrlAttendance::OnQueryClicked);
    connect(btnReset, &QPushButton::clicked, this, &CAccessCtrlAttendance::OnResetClicked);
    connect(btnExport, &QPushButton::clicked, this, &CAccessCtrlAttendance::OnExportClicked);
    connect(tableView, &CAttendanceTableView::show_detail, this, &CAccessCtrlAttendance::OnShowDetail);
    connect(widget_bottom, &CommonPageControlWdt::page_search, this, &CAccessCtrlAttendance::OnPageChangeSearch);
    connect(this, &CAccessCtrlAttendance::report_event, this, &CAccessCtrlAttendance::OnReportEvent, Qt::QueuedConnection);
    connect(btnToday, &QPushButton::clicked, this, &CAccessCtrlAttendance::slotBtnTodayClicked);
    connect(btnLastSeven, &QPushButton::clicked, this, &CAccessCtrlAttendance::slotbtnLastSevenClicked);
    connect(btnLastThirty, &QPushButton::clicked, this, &CAccessCtrlAttendance::slotbtnLastThirtyClicked);
}

void CAccessCtrlAttendance::CheckOnly(CustomLinkBtn* pButton)
{
    for (CustomLinkBtn* b : QuickButtons())
        b->setChecked(b == pButton);
}

void CAccessCtrlAttendance::QuickRange(int nDaysBack, CustomLinkBtn* pChosen)
{
    // On the click, by the mouse or by keys. Only the dates change; each
    // edit keeps its time of day.
    const QDate today = RecordKit::ClockOf(RecordKit::Records::Doors).Today();
    oDateTimeBegin->setDateTime(QDateTime(today.addDays(-nDaysBack), oDateTimeBegin->dateTime().time()));
    oDateTimeEnd->setDateTime(QDateTime(today.addDays(1), oDateTimeEnd->dateTime().time()));
    CheckOnly(pChosen);
}

void CAccessCtrlAttendance::slotBtnTodayClicked()
{
    QuickRange(0, btnToday);
}

void CAccessCtrlAttendance::slotbtnLastSevenClicked()
{
    QuickRange(6, btnLastSeven);
}

void CAccessCtrlAttendance::slotbtnLastThirtyClicked()
{
    QuickRange(29, btnLastThirty);
}

void CAccessCtrlAttendance::ResetCondition()
{
    const QDate today = RecordKit::ClockOf(RecordKit::Records::Doors).Today();
    oDateTimeBegin->setDateTime(AttendanceDayStart(today));
    oDateTimeEnd->setDateTime(AttendanceDayStart(today.addDays(1)));
    lineEdit_Name->clear();
    lineEdit_No->clear();
    CheckOnly(nullptr);
    widget->Model()->ClearChecked();
}

void CAccessCtrlAttendance::OnResetClicked()
{
    ResetCondition();
}

void CAccessCtrlAttendance::ResetForm()
{
    ResetCondition();
    m_listRecord.clear();
    widget_bottom->ResetPage(widget_bottom->GetPerPageNum());
    m_pModel->RefreshAll();
}

void CAccessCtrlAttendance::OnQueryClicked()
{
    if (!RecordKit::TimeRange::Of(oDateTimeBegin, oDateTimeEnd).Check())
        return;
    BuildQueryCond();
    QueryRecords();
}

void CAccessCtrlAttendance::BuildQueryCond()
{
    using namespace RecordKit;
    CAlarmQueryCond cond;
    // The service keeps each pass under the day its door's clock reads (or
    // this machine's), so the dates go as they are.
    TimeRange::Of(oDateTimeBegin, oDateTimeEnd).AddTo(cond);
    const QString depts = widget->GetCheckedDeptNames();
    if (!depts.isEmpty())
        AddItem(cond, QueryKey::kDepartment, QueryOp::kInList, depts.toStdString());
    if (!lineEdit_Name->text().isEmpty())
        AddItem(cond, QueryKey::kName, QueryOp::kContains, lineEdit_Name->text().toStdString());
    if (!lineEdit_No->text().isEmpty())
        AddItem(cond, QueryKey::kPersonId, QueryOp::kContains, lineEdit_No->text().toStdString());
    cond.nPageSize = static_cast<int>(widget_bottom->GetPerPageNum());
    cond.nStartIndex = 0;
    m_oCond = cond;
}

void CAccessCtrlAttendance::QueryRecords()
{
    widget_bottom->ResetPage(widget_bottom->GetPerPageNum());
    CServiceManager* svc = Svc();
    std::list<CAttendanceRecord> rows;
    const int rc = svc ? svc->AcsQueryAttendanceRecord(m_oCond, m_nTotal, rows) : kSvcMissing;
    m_listRecord.clear();
    if (rc != SVC_OK) {
        widget_bottom->ResetPage(widget_bottom->GetPerPageNum());
        m_pModel->RefreshAll();
        ShowSvcError(rc);
        return;
    }
    for (const CAttendanceRecord& r : rows)
        m_listRecord.append(r);
    widget_bottom->SetPageInfo(static_cast<quint32>(m_oCond.nStartIndex), static_cast<quint32>(m_listRecord.size()), m_nTotal);
    m_pModel->RefreshAll();
}

void CAccessCtrlAttendance::OnPageChangeSearch(uint ulStartNum, uint ulPageNumber)
{
    m_oCond.nPageSize = static_cast<int>(ulPageNumber);
    m_oCond.nStartIndex = static_cast<int>(ulStartNum);
    QueryRecords();
}

void CAccessCtrlAttendance::OnServiceEvent(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_ORGS_CHANGED)
        emit report_event();
}

void CAccessCtrlAttendance::OnReportEvent()
{
    if (!m_pTreeTimer->isActive())
        m_pTreeTimer->start();
}

void CAccessCtrlAttendance::OnShowDetail(int nRow)
{
    if (nRow < 0 || nRow >= m_listRecord.size())
        return;
    CAccessctrlAttendanceDetail dlg(m_listRecord.at(nRow), this);
    dlg.exec();
}

void CAccessCtrlAttendance::OnExportClicked()
{
    if (!RecordKit::HasSearched(widget_bottom->GetTotalCount() != 0))
        return;
    const QString path = RecordKit::AskExportFile(this, tr("Export Attendance Statistics Records"), tr("Attendance Statistics Records"),
                                                  tr("Attendance Statistics Records(*.csv)"));
    if (path.isEmpty())
        return;
    StartExport(path);
}

void CAccessCtrlAttendance::StartExport(const QString& strPath)
{
    m_pExport->Start(strPath, [this](SuperExportThread& t) { static_cast<ExportAttendanceRecordThread&>(t).SetQueryCond(m_oCond); });
}

ExportAttendanceRecordThread* CAccessCtrlAttendance::ExportThread() const
{
    return m_pExport ? static_cast<ExportAttendanceRecordThread*>(m_pExport->Thread()) : nullptr;
}
