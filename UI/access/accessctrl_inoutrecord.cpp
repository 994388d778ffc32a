/*
 * Builds the search page for door passes and runs its searches. Search turns the fields into
 * m_oCond, QueryRecords hands a copy of it to a worker, and ShowRecords puts the answer into the
 * page bar and the table, or empties both when the service reports an error. A page change alters
 * only the start and the page size in m_oCond, and the export thread is given that same condition,
 * so both build on the last BuildQueryCond. BuildForm has to run first in the constructor, because
 * the Init methods use the widgets it creates.
 */
#include "access/accessctrl_inoutrecord.h"
#include "core/txt_rc.h"
#include "core/form_parts.h"

#include "access/inoutrecordexportthread.h"
#include "core/svc.h"
#include "framework/commonpagecontrolwdt.h"
#include "framework/recordkit.h"
#include "widgets/cscopeselectwgt.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"
#include "framework/customtablewdt.h"
#include "widgets/picture_enlarge.h"

#include "CommonUtil.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kInoutRowHeight = 100;
const int kInoutPictureWidth = 80;
// Both picture columns get this width in InitTable, and the indent below is worked out from it.
const int kInoutPhotoColumn = 120;
// (120 - 80) / 2 = 20 px to the left of an 80 px picture, which centres it in a column of 120 px.
const int kInoutPictureIndent = (kInoutPhotoColumn - kInoutPictureWidth) / 2;
const char* const kInoutNoPhoto = ":/pic/bigbtn/no_facepic.png";

QPushButton* InoutButton(QWidget* parent, const char* szName, const QString& strText, bool bCheckable)
{
    auto* b = Named<QPushButton>(szName, strText, parent);
    b->setCheckable(bCheckable);
    return b;
}

} // namespace

// Decodes the bytes, falls back to the placeholder, scales the result to nWidth and wraps it in a
// holder whose layout does the placing. The view starts as a child of the table and moves to the
// cell when the layout takes it, so it is destroyed together with the cell.
QWidget* InoutPictureCell(QWidget* pTable, const QByteArray& data, int nWidth, int nIndent)
{
    QPixmap pixmap;
    // Empty data is never decoded. Bytes that fail to decode, or that give a picture without
    // width, count as no picture too, so the view below is never given an empty capture to scale.
    bool real = !data.isEmpty() && pixmap.loadFromData(data) && pixmap.width() > 0;
    if (!real)
        pixmap.load(QLatin1String(kInoutNoPhoto));
    auto* view = new PictureEnlarge(pTable);
    if (!real)
        view->m_bFullScreen = false;
    view->SetPixMapFixedWidth(pixmap, nWidth);
    auto* cell = new QWidget(pTable);
    // An indent of -1 must not become a negative margin, so it is raised to 0 here; the next line
    // reads the sign again to choose centring. An indent of 20 gives a left margin of 20 and left
    // alignment.
    auto* layout = Boxes::H(cell, Boxes::kStyleSpacing, QMargins(qMax(0, nIndent), 0, 0, 0));
    layout->setAlignment(nIndent < 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(view);
    return cell;
}

AccessCtrlInoutRecord::AccessCtrlInoutRecord(QWidget* parent) : QWidget(parent)
{
    // The factory makes InoutRecordExportThread objects and nothing else. The casts in
    // ExportThread and StartExport rely on that, so a change of the thread type has to be made in
    // all three places.
    m_pExport = new RecordExport(this, [] { return new InoutRecordExportThread; });
    RecordKit::CoverWhileSearching(this, this);
    m_pExport->SetProgress(tr("Export Access Control Records"));
    BuildForm();
    InitCtrl();
    InitStyle();
    InitConnect();
}

AccessCtrlInoutRecord::~AccessCtrlInoutRecord() = default;

// The cast is unchecked and holds because of the factory given to m_pExport in the constructor. A
// null thread stays null.
InoutRecordExportThread* AccessCtrlInoutRecord::ExportThread() const
{
    return static_cast<InoutRecordExportThread*>(m_pExport->Thread());
}

// The codes are the ones BuildQueryCond sends as a filter, 0 for In and 1 for Out, so a filtered
// search lists the text of the button that was chosen. The context is spelled out and equals the
// class name, which is also the context tr() uses in this class.
void AccessCtrlInoutRecord::GetDirectionText(int nCode, QString& strText)
{
    switch (nCode) {
    case 0: strText = QCoreApplication::translate("AccessCtrlInoutRecord", "In"); break;
    case 1: strText = QCoreApplication::translate("AccessCtrlInoutRecord", "Out"); break;
    default: strText = QCoreApplication::translate("AccessCtrlInoutRecord", "Unknown"); break;
    }
}

// Same codes as the person type filter: 0 visitor, 1 employee. The filter for unidentified people
// sends 2, which has no case of its own here and gets its text from the default branch.
void AccessCtrlInoutRecord::GetPersonTypeText(int nCode, QString& strText)
{
    switch (nCode) {
    case 0: strText = QCoreApplication::translate("AccessCtrlInoutRecord", "Visitor"); break;
    case 1: strText = QCoreApplication::translate("AccessCtrlInoutRecord", "Employee"); break;
    default: strText = QCoreApplication::translate("AccessCtrlInoutRecord", "Unidentified"); break;
    }
}

void AccessCtrlInoutRecord::BuildForm()
{
    setObjectName(QStringLiteral("AccessCtrlInoutRecord"));
    resize(1128, 620);
    auto* outer = Boxes::V(this, 10, QMargins(10, 10, 10, 0));

    // Created without a parent widget; outer takes ownership when addLayout is called below.
    auto* range = Boxes::H(nullptr, 10);
    labelStartTime = Named<QLabel>("labelStartTime", tr("Start and End Time"), this);
    oDateTimeWgt = Named<CScopeSelectWgt>("oDateTimeWgt", this);
    oDateTimeWgt->setMaximumWidth(287);
    oDateTimeWgt->setMinimumWidth(287);
    BtnLast7Days = InoutButton(this, "BtnLast7Days", tr("Last 7 days"), true);
    BtnLast30Days = InoutButton(this, "BtnLast30Days", tr("Last 30 days"), true);
    BtnLast3Months = InoutButton(this, "BtnLast3Months", tr("Last 90 days"), true);
    range->addWidget(labelStartTime);
    range->addWidget(oDateTimeWgt);
    range->addSpacing(20);
    for (QPushButton* b : {BtnLast7Days, BtnLast30Days, BtnLast3Months}) {
        b->setMinimumWidth(100);
        range->addWidget(b);
    }
    range->addStretch();
    outer->addLayout(range);

    frame_more = Named<QFrame>("frame_more", this);
    auto* grid = Boxes::Grid(frame_more, 10, QMargins(10, 10, 10, 10));
    auto* labelDoor = Named<QLabel>("labelDoor", tr("Door"), frame_more);
    lineEdit_DoorName = Named<QLineEdit>("lineEdit_DoorName", frame_more);
    lineEdit_DoorName->setMinimumWidth(200);
    auto* labelName = Named<QLabel>("labelName", tr("Name"), frame_more);
    lineEditName = Named<CustomEdit>("lineEditName", frame_more);
    lineEditName->setMinimumWidth(200);
    grid->addWidget(labelDoor, 0, 0);
    grid->addWidget(lineEdit_DoorName, 0, 1);
    grid->addWidget(labelName, 0, 2);
    grid->addWidget(lineEditName, 0, 3);

    auto* labelDirect = Named<QLabel>("labelDirect", tr("Direction"), frame_more);
    BtnDirectUnlimited = InoutButton(frame_more, "BtnDirectUnlimited", tr("All"), true);
    btnIn = InoutButton(frame_more, "btnIn", tr("In"), true);
    BtnOut = InoutButton(frame_more, "BtnOut", tr("Out"), true);
    auto* direction = Boxes::H(nullptr, 6);
    for (QPushButton* b : {BtnDirectUnlimited, btnIn, BtnOut})
        direction->addWidget(b);
    direction->addStretch();
    auto* labelPersonType = Named<QLabel>("labelPersonType", tr("Type"), frame_more);
    BtnPersonUnlimited = InoutButton(frame_more, "BtnPersonUnlimited", tr("All"), true);
    BtnStaff = InoutButton(frame_more, "BtnStaff", tr("Employee"), true);
    BtnVisitor = InoutButton(frame_more, "BtnVisitor", tr("Visitor"), true);
    btnStranger = InoutButton(frame_more, "btnStranger", tr("Unidentified"), true);
    auto* type = Boxes::H(nullptr, 6);
    for (QPushButton* b : {BtnPersonUnlimited, BtnStaff, BtnVisitor, btnStranger})
        type->addWidget(b);
    type->addStretch();
    grid->addWidget(labelDirect, 1, 0);
    grid->addLayout(direction, 1, 1);
    grid->addWidget(labelPersonType, 1, 2);
    grid->addLayout(type, 1, 3);
    // Stands inside frame_more and so disappears with it when clicked. btnMore is a child of the
    // page itself and stays visible to bring the frame back.
    btnShrink = InoutButton(frame_more, "btnShrink", QString(), false);
    btnShrink->setToolTip(tr("Fewer conditions"));
    btnShrink->setFixedSize(24, 24);
    grid->addWidget(btnShrink, 2, 3, Qt::AlignRight | Qt::AlignBottom);
    grid->setColumnStretch(3, 1);
    outer->addWidget(frame_more);

    auto* actions = new QHBoxLayout;
    actions->addStretch();
    btnQuery = InoutButton(this, "btnQuery", tr("Search"), false);
    btnReset = InoutButton(this, "btnReset", tr("Reset"), false);
    btnMore = InoutButton(this, "btnMore", tr("More"), false);
    for (QPushButton* b : {btnQuery, btnReset, btnMore}) {
        b->setMinimumWidth(80);
        actions->addWidget(b);
    }
    outer->addLayout(actions);

    auto* line = Named<QFrame>("line", this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    outer->addWidget(line);

    auto* exportRow = new QHBoxLayout;
    btnExport = Named<CustomIconBtn>("btnExport", this);
    btnExport->setText(tr("Export"));
    btnExport->setIconSize(QSize(24, 24));
    exportRow->addWidget(btnExport);
    exportRow->addStretch();
    outer->addLayout(exportRow);

    tableWidgetRcd = Named<CustomTableWdt>("tableWidgetRcd", this);
    tableWidgetRcd->setFocusPolicy(Qt::StrongFocus);
    // The stretch of 1 gives the table the height left over by the rows above it and the page bar
    // below it.
    outer->addWidget(tableWidgetRcd, 1);
    widget_bottom = Named<CommonPageControlWdt>("widget_bottom", this);
    outer->addWidget(widget_bottom);

    // The form's own connections by object name.
    connect(btnQuery, &QPushButton::clicked, this, &AccessCtrlInoutRecord::on_btnQuery_clicked);
    connect(btnReset, &QPushButton::clicked, this, &AccessCtrlInoutRecord::on_btnReset_clicked);
    connect(btnExport, &QPushButton::clicked, this, &AccessCtrlInoutRecord::on_btnExport_clicked);
}

QList<QPushButton*> AccessCtrlInoutRecord::QuickButtons() const
{
    return {BtnLast7Days, BtnLast30Days, BtnLast3Months};
}

// Needs the widgets from BuildForm, and runs before InitConnect so that the first values set here
// do not reach the slots connected there.
void AccessCtrlInoutRecord::InitCtrl()
{
    btnExport->SetIconIds(487, 488, 671);
    lineEditName->SetInputRule(1, 20, 0);
    for (QPushButton* b : QuickButtons())
        b->setCheckable(true);
    InitButtonGroup();
    // A timeChanged sent from here finds no receiver yet, as OnSetTimeOption is connected later in
    // InitConnect.
    SetTimeByType(DATE_TIME_DEFAULT);
    InitTable();
    widget_bottom->SetPerPageMap({{QStringLiteral("20"), 20}, {QStringLiteral("30"), 30}, {QStringLiteral("50"), 50}});
    // 20 is one of the sizes offered in the line above. BuildQueryCond reads the size back from
    // the bar, so this is also the page size of the first search.
    widget_bottom->ResetPage(20);
}

// Makes each filter row a group with exactly one checked button, so checking "All" is enough to
// undo another choice. The quick range buttons stay out of any exclusive group because all of them
// may be unchecked at once.
void AccessCtrlInoutRecord::InitButtonGroup()
{
    m_pDirection = new QButtonGroup(this);
    m_pDirection->setExclusive(true);
    int id = 0;
    // The group ids are positions in this list: All 0, In 1, Out 2. They are not the codes of the
    // records, where In is 0 and Out is 1, so BuildQueryCond asks the buttons and does not use the
    // ids.
    for (QPushButton* b : {BtnDirectUnlimited, btnIn, BtnOut}) {
        b->setCheckable(true);
        m_pDirection->addButton(b, id++);
    }
    m_pPersonType = new QButtonGroup(this);
    m_pPersonType->setExclusive(true);
    id = 0;
    // Here too the ids are positions: All 0, Employee 1, Visitor 2, Unidentified 3. In the records
    // a visitor is 0 and an employee 1.
    for (QPushButton* b : {BtnPersonUnlimited, BtnStaff, BtnVisitor, btnStranger}) {
        b->setCheckable(true);
        m_pPersonType->addButton(b, id++);
    }
    BtnDirectUnlimited->setChecked(true);
    BtnPersonUnlimited->setChecked(true);
}

// Fixes the column order that AddRecordRow fills by number: the check box in 0, texts in 1 to 7,
// the captured picture in 8 and the registered one in 9. A new column has to be added to the
// count, the labels, the widths and that method together.
void AccessCtrlInoutRecord::InitTable()
{
    tableWidgetRcd->SetCheckAllEnabled(true);
    tableWidgetRcd->setColumnCount(10);
    tableWidgetRcd->SetHeaderLabels({QStringLiteral("\u221A"), tr("Door"), tr("Direction"), tr("Name"), tr("Type"),
                                     tr("Entry/Exit Time"), tr("Phone No."), tr("Department"), tr("Captured Photo"),
                                     tr("Registered Photo")});
    // One width per column; the loop below reads exactly ten entries.
    const int widths[] = {20, 180, 100, 160, 100, 160, 160, 200, kInoutPhotoColumn, kInoutPhotoColumn};
    for (int c = 0; c < 10; ++c)
        tableWidgetRcd->setColumnWidth(c, widths[c]);
    tableWidgetRcd->horizontalHeader()->setStretchLastSection(true);
    tableWidgetRcd->verticalHeader()->hide();
}

// Replaces object names given in BuildForm by names that several widgets share, which is what a
// style sheet's name selector matches. From here on a lookup by the earlier names does not find
// these widgets, so use the member pointers.
void AccessCtrlInoutRecord::InitStyle()
{
    btnQuery->setObjectName(QStringLiteral("btnFirst"));
    btnReset->setObjectName(QStringLiteral("btnFour"));
    btnMore->setObjectName(QStringLiteral("btnFour"));
    for (QPushButton* b : QuickButtons())
        b->setObjectName(QStringLiteral("QuickSearchBtn"));
    frame_more->setObjectName(QStringLiteral("PanelBackground8"));
    btnShrink->setObjectName(QStringLiteral("SearchOption"));
    for (QPushButton* b : {BtnDirectUnlimited, btnIn, BtnOut, BtnPersonUnlimited, BtnStaff, BtnVisitor, btnStranger})
        b->setObjectName(QStringLiteral("GroupBtn"));
}

// Holds only the connections that BuildForm does not make. Connecting the same signal and slot in
// both places would run the slot twice per click.
void AccessCtrlInoutRecord::InitConnect()
{
    connect(oDateTimeWgt, &CScopeSelectWgt::timeChanged, this, &AccessCtrlInoutRecord::OnSetTimeOption);
    connect(btnMore, &QPushButton::clicked, this, &AccessCtrlInoutRecord::OnBtnMoreCondClicked);
    connect(btnShrink, &QPushButton::clicked, this, &AccessCtrlInoutRecord::OnBtnShrinkClicked);
    connect(BtnLast7Days, &QPushButton::clicked, this, &AccessCtrlInoutRecord::OnBtnLast7DayClicked);
    connect(BtnLast30Days, &QPushButton::clicked, this, &AccessCtrlInoutRecord::OnBtnLast30DayClicked);
    connect(BtnLast3Months, &QPushButton::clicked, this, &AccessCtrlInoutRecord::OnBtnLast3MonthClicked);
    connect(widget_bottom, &CommonPageControlWdt::page_search, this, &AccessCtrlInoutRecord::OnPageChangeSearch);
}

// Works out the range for a preset and moves it by whole days to the doors' calendar. If this
// machine has 10 May while the doors' clock already has 11 May, the shift is 1 and a range of 4 to
// 10 May becomes 5 to 11 May. With equal dates the shift is 0.
void AccessCtrlInoutRecord::SetTimeByType(int nType)
{
    QDateTime begin;
    QDateTime end;
    CCommonUtil::SetDateTimeByType(static_cast<tagDateTimeType>(nType), begin, end);
    // Those are this machine's days; the doors' clock, when they share one,
    // may be a day on or back.
    int now = 0;
    // One reading serves both dates below. Two readings around midnight could differ by a day and
    // produce a shift that does not exist.
    CCommonUtil::GetCurTime(now);
    const int shift = static_cast<int>(
        QDateTime::fromSecsSinceEpoch(now).date().daysTo(RecordKit::ClockOf(RecordKit::Records::Doors).DayOf(now)));
    // Both ends move by the same number of days, so the range keeps its length in days.
    oDateTimeWgt->SetTimeRange(begin.addDays(shift), end.addDays(shift));
}

// Marks the pressed button as the only checked one and applies its range. The order matters, since
// the range must change while m_bSettingRange is true.
void AccessCtrlInoutRecord::QuickRange(QPushButton* pButton, int nType)
{
    // A checkable button toggles before clicked is sent, so pressing one that is already checked
    // has just unchecked it. This loop checks it again and unchecks the others.
    for (QPushButton* b : QuickButtons())
        b->setChecked(b == pButton);
    // The range the button sets itself leaves it checked.
    m_bSettingRange = true;
    SetTimeByType(nType);
    // The flag covers only signals delivered during the call above. If timeChanged were connected
    // as queued, it would arrive after this line and uncheck the button.
    m_bSettingRange = false;
}

void AccessCtrlInoutRecord::OnBtnLast7DayClicked()
{
    QuickRange(BtnLast7Days, DATE_TIME_LAST_7_DAYS);
}

void AccessCtrlInoutRecord::OnBtnLast30DayClicked()
{
    QuickRange(BtnLast30Days, DATE_TIME_LAST_30_DAYS);
}

void AccessCtrlInoutRecord::OnBtnLast3MonthClicked()
{
    QuickRange(BtnLast3Months, DATE_TIME_LAST_90_DAYS);
}

// A range changed by hand no longer belongs to a quick button, so all of them are unchecked.
// Changes made by QuickRange are skipped.
void AccessCtrlInoutRecord::OnSetTimeOption()
{
    if (m_bSettingRange)
        return;
    for (QPushButton* b : QuickButtons())
        b->setChecked(false);
}

// Resets the fields only. m_oCond, the table and the page bar keep the last search, so paging goes
// on with it until Search is pressed again.
void AccessCtrlInoutRecord::ResetCondition()
{
    SetTimeByType(DATE_TIME_DEFAULT);
    lineEditName->clear();
    lineEdit_DoorName->clear();
    BtnDirectUnlimited->setChecked(true);
    BtnPersonUnlimited->setChecked(true);
    // Done explicitly, so that the result does not depend on whether setting the default range
    // sent timeChanged.
    for (QPushButton* b : QuickButtons())
        b->setChecked(false);
}

void AccessCtrlInoutRecord::on_btnReset_clicked()
{
    ResetCondition();
}

void AccessCtrlInoutRecord::ResetForm()
{
    // A search still under way would bring back what is cleared here.
    RecordKit::DropSearches(this);
    ResetCondition();
    ClearTable();
    // Passing the current size back keeps the user's choice: a bar set to 50 rows per page stays
    // at 50.
    widget_bottom->ResetPage(widget_bottom->GetPerPageNum());
}

// Turns the fields into the condition for the first page. A field left empty or set to "All" adds
// no item and so does not narrow the search.
void AccessCtrlInoutRecord::BuildQueryCond()
{
    using namespace RecordKit;
    // Items are appended below, so without this the filters of earlier searches would pile up in
    // the condition.
    m_oCond.listItem.clear();
    const TimeRange range = TimeRange::Of(oDateTimeWgt);
    // Passes read on their doors' clock: one they share, or each its own.
    range.AddTo(m_oCond, ClockOf(Records::Doors));
    AddSearchMoment(m_oCond);
    if (!lineEdit_DoorName->text().isEmpty())
        AddItem(m_oCond, QueryKey::kCamera, QueryOp::kContains, lineEdit_DoorName->text().toStdString());
    if (!lineEditName->text().isEmpty())
        AddItem(m_oCond, QueryKey::kName, QueryOp::kContains, lineEditName->text().toStdString());
    // In sends "0" and Out sends "1". With "All" checked neither button is, and no direction item
    // is added.
    if (btnIn->isChecked() || BtnOut->isChecked())
        AddItem(m_oCond, QueryKey::kDirection, QueryOp::kEqual, btnIn->isChecked() ? "0" : "1");
    // The values are the record codes that GetPersonTypeText reads, not the ids of the button
    // group: visitor "0", employee "1", unidentified "2".
    if (BtnVisitor->isChecked())
        AddItem(m_oCond, QueryKey::kPersonType, QueryOp::kEqual, "0");
    else if (BtnStaff->isChecked())
        AddItem(m_oCond, QueryKey::kPersonType, QueryOp::kEqual, "1");
    else if (btnStranger->isChecked())
        AddItem(m_oCond, QueryKey::kPersonType, QueryOp::kEqual, "2");
    AddNewestFirst(m_oCond, Seconds(range.end));
    m_oCond.nPageSize = static_cast<int>(widget_bottom->GetPerPageNum());
    // Page changes write their own start into m_oCond, so a new search has to return to the first
    // record.
    m_oCond.nStartIndex = 0;
}

void AccessCtrlInoutRecord::on_btnQuery_clicked()
{
    // Checked before anything is changed: after a refused range the old condition, rows and page
    // bar still belong together.
    if (!RecordKit::TimeRange::Of(oDateTimeWgt).Check())
        return;
    BuildQueryCond();
    // The old rows and total go at once, so they are not shown beside a new condition while the
    // worker is still searching.
    ClearTable();
    widget_bottom->ResetPage(widget_bottom->GetPerPageNum());
    QueryRecords();
}

// Besides removing the rows it reports state 0, Qt::Unchecked, to the check-all handling, so that
// a tick from the old rows does not carry over to the next page.
void AccessCtrlInoutRecord::ClearTable()
{
    tableWidgetRcd->clearContents();
    tableWidgetRcd->setRowCount(0);
    tableWidgetRcd->slotAllCheckedChanged(0, false);
}

// A page of passes from the record kit's worker.
struct InoutPageAnswer
{
    // The service's result, or kSvcMissing when there is no service object. ShowRecords reads the
    // other two fields only when this is SVC_OK.
    int nCode = 0;
    // The number of matches over all pages, whereas listPage holds the rows of one page.
    unsigned int nTotal = 0;
    std::list<CAcsPersonInoutRrecord> listPage;
};

void AccessCtrlInoutRecord::QueryRecords()
{
    // A copy, because paging or a new search may change m_oCond on the GUI thread while the worker
    // reads the condition. The second lambda also takes the start index from this copy, so the
    // page bar shows the position that was really asked for.
    const CAlarmQueryCond cond = m_oCond;
    RecordKit::Search(
        this,
        [cond] {
            // Runs on the worker, so it works on its own copy and its own answer and touches no
            // widget; Qt allows widgets only on the GUI thread.
            InoutPageAnswer a;
            CServiceManager* svc = Svc();
            a.nCode = svc ? svc->AcsFindInoutRecord(cond, a.listPage, a.nTotal) : kSvcMissing;
            return a;
        },
        [this, cond](const InoutPageAnswer& a) { ShowRecords(a, cond.nStartIndex); });
}

// Receives the worker's answer. On an error the page is emptied before the message appears, so no
// rows of another page stay under a failed search.
void AccessCtrlInoutRecord::ShowRecords(const InoutPageAnswer& oAnswer, int nStart)
{
    if (oAnswer.nCode != SVC_OK) {
        ClearTable();
        widget_bottom->ResetPage(widget_bottom->GetPerPageNum());
        ShowSvcError(oAnswer.nCode);
        return;
    }
    // The bar gets the number of rows that came, not the page size. With 45 passes at 20 per page,
    // the third page brings 5.
    widget_bottom->SetPageInfo(static_cast<quint32>(nStart), static_cast<quint32>(oAnswer.listPage.size()), oAnswer.nTotal);
    ClearTable();
    // Stops the table from repainting for every inserted row. Nothing between here and the
    // matching call may return early, or the table would stay frozen.
    tableWidgetRcd->setUpdatesEnabled(false);
    for (const CAcsPersonInoutRrecord& r : oAnswer.listPage)
        AddRecordRow(r);
    tableWidgetRcd->setUpdatesEnabled(true);
}

// Moves the window within the last search: the filters and the time range in m_oCond stay, and
// only the start and the size are replaced. The size is taken as well because the user can change
// the rows per page in the bar.
void AccessCtrlInoutRecord::OnPageChangeSearch(uint ulStartNum, uint ulPageNumber)
{
    m_oCond.nStartIndex = static_cast<int>(ulStartNum);
    m_oCond.nPageSize = static_cast<int>(ulPageNumber);
    QueryRecords();
}

void AccessCtrlInoutRecord::AddRecordRow(const CAcsPersonInoutRrecord& oRecord)
{
    // The row count before the insertion is the index of the new last row.
    const int row = tableWidgetRcd->rowCount();
    tableWidgetRcd->insertRow(row);
    tableWidgetRcd->setRowHeight(row, kInoutRowHeight);
    // Centred in a holder of its own size, so that a row cut by the table's
    // edge shows the box or nothing of it.
    auto* holder = new QWidget(tableWidgetRcd);
    auto* holderLayout = Boxes::H(holder, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0));
    holderLayout->setAlignment(Qt::AlignCenter);
    auto* check = new QCheckBox(holder);
    holderLayout->addWidget(check);
    tableWidgetRcd->SetCellWidget(row, 0, holder, false);
    // The table is the context object, so the connection ends when the table is destroyed. The new
    // state is passed on so that the table can follow single ticks in its check-all handling.
    connect(check, &QCheckBox::stateChanged, tableWidgetRcd, [this](int s) { tableWidgetRcd->slotAllCheckedChanged(s); });
    QString direction;
    QString type;
    GetDirectionText(oRecord.nDirection, direction);
    GetPersonTypeText(oRecord.nPersonType, type);
    // The order is that of columns 1 to 7 in InitTable. The time text is made with the record's
    // door id, because doors may each keep their own clock.
    const QStringList texts = {QString::fromStdString(oRecord.strDoorName),
                               direction,
                               QString::fromStdString(oRecord.strPersonName),
                               type,
                               TxtRc::GetEventTimeText(oRecord.lDoorId, oRecord.nPassTime, QStringLiteral("yyyy/MM/dd HH:mm:ss")),
                               QString::fromStdString(oRecord.strPhone),
                               QString::fromStdString(oRecord.strDepartment)};
    // Column 0 holds the check box, so text c goes to column c + 1: the door name (0) to column 1,
    // the department (6) to column 7.
    for (int c = 0; c < texts.size(); ++c) {
        auto* item = new QTableWidgetItem(texts.at(c));
        item->setTextAlignment(Qt::AlignCenter);
        item->setToolTip(texts.at(c));
        tableWidgetRcd->setItem(row, c + 1, item);
    }
    // Where a centred picture of the 120 px column stands, also in the last
    // column, which stretches: under its header, not in the empty space.
    tableWidgetRcd->setCellWidget(row, 8, InoutPictureCell(tableWidgetRcd, oRecord.oCapturePic.baData, kInoutPictureWidth, kInoutPictureIndent));
    tableWidgetRcd->setCellWidget(row, 9, InoutPictureCell(tableWidgetRcd, oRecord.oRegisterPic.baData, kInoutPictureWidth, kInoutPictureIndent));
}

void AccessCtrlInoutRecord::OnBtnMoreCondClicked()
{
    frame_more->show();
}

// Hides the fields without clearing them. BuildQueryCond reads them whether or not the frame is
// visible, so a hidden filter still counts.
void AccessCtrlInoutRecord::OnBtnShrinkClicked()
{
    frame_more->hide();
}

void AccessCtrlInoutRecord::on_btnExport_clicked()
{
    // Decided by the total in the page bar, before a file is asked for. ResetForm and a failed
    // search reset the bar, so there is nothing to export after them.
    if (!RecordKit::HasSearched(widget_bottom->GetTotalCount() != 0))
        return;
    const QString path = RecordKit::AskExportFile(this, tr("Entry/Exit Records"), tr("Entry Exit Records"), QStringLiteral("*.csv"));
    // Without a file name no export is started.
    if (path.isEmpty())
        return;
    StartExport(path);
}

// Hands m_oCond to the thread, not the current fields. A caller that comes here directly skips
// both the check for a finished search and the file dialog of on_btnExport_clicked.
void AccessCtrlInoutRecord::StartExport(const QString& strPath)
{
    m_pExport->Start(strPath, [this](SuperExportThread& t) { static_cast<InoutRecordExportThread&>(t).SetQueryCond(m_oCond); });
}
