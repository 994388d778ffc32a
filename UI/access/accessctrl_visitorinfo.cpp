/*
 * Lists visit records page by page and starts signing in, editing, signing out and exporting from
 * that list. m_oCond is the state they share: BuildQueryCond fills it from the search fields,
 * paging changes only its start and size, and both QueryRecords and the export work from it.
 * Answers arrive in ShowRecords, which rebuilds the table and updates the page control. A row
 * keeps its person id in the name cell, and the edit and sign-out dialogs fetch the person anew by
 * that id.
 */
#include "access/accessctrl_visitorinfo.h"
#include "framework/csvwriter.h"
#include "core/form_parts.h"

#include "core/notice.h"
#include "access/access_common.h"
#include "access/accessctrl_visitorappoint.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "framework/commonpagecontrolwdt.h"
#include "framework/recordkit.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"
#include "framework/customtablewdt.h"

#include <QtCore/QDateTime>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kFieldChars = 20;
// The export asks for this many records per query, whatever page size the table uses.
const quint32 kExportPage = 20;
// One width per column, in the order of the header labels. InitTable reads entries 0 to 6, so an
// added column needs an entry here as well.
const int kColumnWidths[] = {20, 160, 200, 160, 160, 200, 120};
// The left padding of a header section in both skins.
const int kHeaderPadding = 6;

QString VisitorUtf8(const std::string& s)
{
    return QString::fromUtf8(s.c_str(), static_cast<int>(s.size()));
}

// The text is repeated as a tooltip, so a value cut off by a narrow column can still be read.
QTableWidgetItem* Cell(const QString& strText)
{
    auto* item = new QTableWidgetItem(strText);
    item->setTextAlignment(Qt::AlignCenter);
    item->setToolTip(strText);
    return item;
}

} // namespace

// ---- VisitorRecordExportThread

VisitorRecordExportThread::VisitorRecordExportThread() = default;

// Stopping and waiting belong in this destructor and not only in a base class: DoExport uses
// oCond, which is gone once this part of the object is destroyed. Waiting without the stop request
// would last until the whole export was done.
VisitorRecordExportThread::~VisitorRecordExportThread()
{
    OnSetExportStop(true);
    wait();
}

// The titles have to stay in the order of RecordValues, since header and rows are matched by
// position alone.
QStringList VisitorRecordExportThread::HeaderTexts()
{
    return {tr("Visitor's Name"), tr("Organization"), tr("Phone No."), tr("Person to Visit"), tr("Department")};
}

// Used for the file and for the table, so both show the same five values in the same order.
// Callers rely on the positions: 0 is the name, which AddRecordRow places itself, and 2 the phone
// number, which DoExport rewrites.
QStringList VisitorRecordExportThread::RecordValues(const CAcsPersonRegisterRecord& r)
{
    return {VisitorUtf8(r.strName), VisitorUtf8(r.strOrganization), VisitorUtf8(r.strPhone), VisitorUtf8(r.strVisitPerson), VisitorUtf8(r.strVisitDepartment)};
}

// Hands the shared export routine two steps: one fetches a page of records for a condition, the
// other turns a record into a line of the file.
void VisitorRecordExportThread::DoExport()
{
    PagedExport paged;
    paged.listHeader = HeaderTexts();
    paged.nPerQuery = kExportPage;
    paged.strPageFailLog = QStringLiteral("get visitor record fail [startNum:%1][per page:%2]");
    RunSearchExport<CAcsPersonRegisterRecord>(
        paged, oCond,
        [](CServiceManager* svc, CAlarmQueryCond& cond, std::list<CAcsPersonRegisterRecord>& rows, unsigned int& nTotal) {
            return svc->AcsFindPersonRegisterRecord(cond, rows, nTotal);
        },
        [this](const CAcsPersonRegisterRecord& r) {
            QStringList values = RecordValues(r);
            values[2] = CsvWriter::DigitsAsText(values.at(2)); // the phone number's leading zeros stay
            return WriteRow(values);
        });
}

// ---- AccessCtrlVisitorInfo

AccessCtrlVisitorInfo::AccessCtrlVisitorInfo(QWidget* parent) : QWidget(parent)
{
    m_pExport = new RecordExport(this, [] { return new VisitorRecordExportThread; });
    m_pExport->SetProgress(tr("Export Visitor Info"), false, Qt::WindowModal);
    // The progress dialog keeps the Export button out of reach meanwhile.
    m_pExport->SetBusyNote(false);
    // The Init methods below use the widgets made here, so the order matters.
    BuildForm();
    InitCtrl();
    InitStyle();
    InitConnect();
    InitTable();
    RecordKit::CoverWhileSearching(this, this);
}

AccessCtrlVisitorInfo::~AccessCtrlVisitorInfo() = default;

// The cast holds because the factory given to m_pExport in the constructor makes this thread class
// and no other. A null pointer stays null.
VisitorRecordExportThread* AccessCtrlVisitorInfo::ExportThread() const
{
    return static_cast<VisitorRecordExportThread*>(m_pExport->Thread());
}

void AccessCtrlVisitorInfo::BuildForm()
{
    setObjectName(QStringLiteral("AccessCtrlVisitorInfo"));
    resize(947, 594);
    auto* outer = Boxes::V(this, 10, QMargins(10, 10, 10, 0), "verticalLayout");

    auto* frame = Named<QFrame>("frame", this);
    frame->setFrameShape(QFrame::NoFrame);
    auto* cond = Boxes::H(frame, 10, QMargins(0, 0, 0, 0), "horizontalLayout_3");
    // Makes a caption and its edit as one row. The edit is handed out through the reference, so
    // each call below also sets the member named in its last argument.
    auto field = [frame](const char* szLabel, const QString& strText, const char* szEdit, const char* szLayout, CustomEdit*& pEdit) {
        auto* row = Named<QHBoxLayout>(szLayout);
        row->setSpacing(10);
        auto* label = Named<QLabel>(szLabel, strText, frame);
        pEdit = Named<CustomEdit>(szEdit, frame);
        pEdit->setMinimumWidth(200);
        row->addWidget(label);
        row->addWidget(pEdit);
        return row;
    };
    cond->addLayout(field("label", tr("Visitor's Name"), "lineEditName", "horizontalLayout", lineEditName));
    cond->addLayout(field("label_4", tr("Person to Visit"), "lineEditIntervieweeName", "horizontalLayout_2", lineEditIntervieweeName));
    cond->addStretch();
    auto* buttons = Boxes::H(nullptr, 10, Boxes::kStyleMargins, "horizontalLayout_7");
    auto* search = Named<CustomMainBtn>("btnSearch", frame);
    search->setText(tr("Search"));
    btnSearch = search;
    auto* reset = Named<CustomComBtn>("btnReset", frame);
    reset->setText(tr("Reset"));
    btnReset = reset;
    buttons->addWidget(btnSearch);
    buttons->addWidget(btnReset);
    cond->addLayout(buttons);
    outer->addWidget(frame);

    auto* line = Named<QFrame>("line", this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    outer->addWidget(line);

    auto* body = Named<QVBoxLayout>("verticalLayout_2");
    auto* tools = Boxes::H(nullptr, 10, Boxes::kStyleMargins, "horizontalLayout_6");
    auto icon = [this](const char* szName, const QString& strText) {
        auto* b = Named<CustomIconBtn>(szName, this);
        b->setText(strText);
        b->setIconSize(QSize(24, 24));
        return b;
    };
    btnEntry = icon("btnEntry", tr("Sign In"));
    btnSigout = icon("btnSigout", tr("Sign Out"));
    btnExport = icon("btnExport", tr("Export"));
    tools->addWidget(btnEntry);
    tools->addWidget(btnSigout);
    tools->addWidget(btnExport);
    tools->addStretch();
    body->addLayout(tools);
    tableWdtVistorRecord = Named<CustomTableWdt>("tableWdtVistorRecord", this);
    body->addWidget(tableWdtVistorRecord);
    // The stretch of 1 gives spare height to the table, while the search row and the page control
    // keep theirs.
    outer->addLayout(body, 1);
    wdt_bottom = Named<CommonPageControlWdt>("wdt_bottom", this);
    outer->addWidget(wdt_bottom);
}

QPushButton* AccessCtrlVisitorInfo::SearchButton() const { return btnSearch; }
QPushButton* AccessCtrlVisitorInfo::SignInButton() const { return btnEntry; }
QPushButton* AccessCtrlVisitorInfo::SignOutButton() const { return btnSigout; }
QPushButton* AccessCtrlVisitorInfo::ExportButton() const { return btnExport; }

void AccessCtrlVisitorInfo::InitCtrl()
{
    btnEntry->SetIconFiles(QStringLiteral(":/pic/button/visitor_entry_normal.png"), QStringLiteral(":/pic/button/visitor_entry_active.png"),
                           QString());
    btnSigout->SetIconFiles(QStringLiteral(":/pic/button/visitor_sigout_normal.png"),
                            QStringLiteral(":/pic/button/visitor_sigout_active.png"), QString());
    btnExport->SetIconIds(487, 488, 671);
    lineEditName->SetInputRule(1, kFieldChars, 0);
    lineEditIntervieweeName->SetInputRule(1, kFieldChars, 0);
    // Each entry pairs the text shown with the number of records. BuildQueryCond reads the current
    // choice through GetPerPageNum.
    wdt_bottom->SetPerPageMap({{QStringLiteral("20"), 20}, {QStringLiteral("30"), 30}, {QStringLiteral("50"), 50}});
    m_nRememberedRow = 0;
}

// The three buttons give up the names from BuildForm for a common one, so a single style rule fits
// them all and a lookup by the earlier names no longer finds them. The casts give the list one
// element type.
void AccessCtrlVisitorInfo::InitStyle()
{
    for (QPushButton* b : {static_cast<QPushButton*>(btnEntry), static_cast<QPushButton*>(btnSigout), static_cast<QPushButton*>(btnExport)})
        b->setObjectName(QStringLiteral("btnIcon"));
}

void AccessCtrlVisitorInfo::InitConnect()
{
    connect(btnSearch, &QPushButton::clicked, this, &AccessCtrlVisitorInfo::OnBtnSearch);
    connect(btnReset, &QPushButton::clicked, this, &AccessCtrlVisitorInfo::OnResetCond);
    connect(btnEntry, &QPushButton::clicked, this, &AccessCtrlVisitorInfo::OnVisitorEntry);
    connect(btnSigout, &QPushButton::clicked, this, &AccessCtrlVisitorInfo::OnBtnSignout);
    connect(btnExport, &QPushButton::clicked, this, &AccessCtrlVisitorInfo::OnExportVisitorRecord);
    connect(wdt_bottom, &CommonPageControlWdt::page_search, this, &AccessCtrlVisitorInfo::OnPageChangeSearch);
}

void AccessCtrlVisitorInfo::InitTable()
{
    tableWdtVistorRecord->SetCheckAllEnabled(true);
    // The columns have to exist before their widths are set below.
    tableWdtVistorRecord->setColumnCount(7);
    tableWdtVistorRecord->SetHeaderLabels({QStringLiteral("\u221A"), tr("Visitor's Name"), tr("Organization"), tr("Phone No."),
                                           tr("Person to Visit"), tr("Department"), tr("Operation")});
    for (int c = 0; c < 7; ++c)
        tableWdtVistorRecord->setColumnWidth(c, kColumnWidths[c]);
}

// Starts a new search at the first record. An empty field adds no condition, so with both empty
// the search is not narrowed at all. The old items are cleared first, or each search would add to
// the conditions of the one before.
void AccessCtrlVisitorInfo::BuildQueryCond()
{
    m_oCond.listItem.clear();
    if (!lineEditName->text().isEmpty())
        RecordKit::AddItem(m_oCond, QueryKey::kName, QueryOp::kContains, lineEditName->text());
    if (!lineEditIntervieweeName->text().isEmpty())
        RecordKit::AddItem(m_oCond, QueryKey::kPersonToVisit, QueryOp::kContains, lineEditIntervieweeName->text());
    m_oCond.nStartIndex = 0;
    m_oCond.nPageSize = static_cast<int>(wdt_bottom->GetPerPageNum());
}

void AccessCtrlVisitorInfo::ClearTable()
{
    tableWdtVistorRecord->clearContents();
    tableWdtVistorRecord->setRowCount(0);
    tableWdtVistorRecord->slotAllCheckedChanged(0, false);
    // The current page size is passed back in, so clearing the table does not change the
    // operator's choice.
    wdt_bottom->ResetPage(wdt_bottom->GetPerPageNum());
}

// A page of visits from the record kit's worker.
struct VisitorPageAnswer
{
    // 0 for success, otherwise the service's error code, which ShowRecords reports.
    int nCode = 0;
    unsigned int nTotal = 0;
    std::list<CAcsPersonRegisterRecord> listPage;
};

// Reads the page described by m_oCond without holding up the window. The service call runs in the
// worker and touches no widget; the second function receives the answer and fills the table.
void AccessCtrlVisitorInfo::QueryRecords()
{
    // Both steps use this copy, because m_oCond may change before the answer is there. If start 40
    // was asked for and the operator has since moved to 60, the rows are still shown as starting
    // at 40.
    const CAlarmQueryCond cond = m_oCond;
    RecordKit::Search(
        this,
        [cond] {
            VisitorPageAnswer a;
            CServiceManager* svc = Svc();
            a.nCode = svc ? svc->AcsFindPersonRegisterRecord(cond, a.listPage, a.nTotal) : int(SVC_ERR_NOT_SUPPORTED);
            return a;
        },
        [this, cond](const VisitorPageAnswer& a) { ShowRecords(a, cond.nStartIndex); });
}

// The table is emptied before the result is looked at, so a failed query does not leave old rows
// standing under an error message.
void AccessCtrlVisitorInfo::ShowRecords(const VisitorPageAnswer& oAnswer, int nStart)
{
    tableWdtVistorRecord->clearContents();
    tableWdtVistorRecord->setRowCount(0);
    if (oAnswer.nCode != 0) {
        tableWdtVistorRecord->slotAllCheckedChanged(0, false);
        wdt_bottom->ResetPage(wdt_bottom->GetPerPageNum());
        ShowSvcError(oAnswer.nCode);
        return;
    }
    tableWdtVistorRecord->slotAllCheckedChanged(0, true);
    for (const CAcsPersonRegisterRecord& r : oAnswer.listPage)
        AddRecordRow(r);
    // The count is that of the rows received, which may be below the page size: with 95 records
    // and pages of 20, the last page is start 80, 15 rows, total 95.
    wdt_bottom->SetPageInfo(static_cast<quint32>(nStart), static_cast<quint32>(oAnswer.listPage.size()), oAnswer.nTotal);
}

void AccessCtrlVisitorInfo::AddRecordRow(const CAcsPersonRegisterRecord& r)
{
    const int row = tableWdtVistorRecord->rowCount();
    tableWdtVistorRecord->insertRow(row);
    auto* box = new QCheckBox;
    tableWdtVistorRecord->SetCellWidget(row, 0, box, false);
    // The lambda passes only the state on and leaves the second argument at its default. With the
    // table as context object, the connection ends when the table is destroyed.
    connect(box, &QCheckBox::stateChanged, tableWdtVistorRecord, [t = tableWdtVistorRecord](int s) { t->slotAllCheckedChanged(s); });
    QTableWidgetItem* name = Cell(VisitorUtf8(r.strName));
    // The edit button and the sign-out read the person id from this cell, so it has to stay in
    // column 1 with this role.
    name->setData(Qt::UserRole, static_cast<uint>(r.lPersonId));
    tableWdtVistorRecord->setItem(row, 1, name);
    const QStringList values = VisitorRecordExportThread::RecordValues(r);
    // Starts at 1 because the name is already in place. Value c goes to column c + 1, the first
    // column being the check box: the organisation, value 1, lands in column 2 and the department,
    // value 4, in column 5.
    for (int c = 1; c < values.size(); ++c)
        tableWdtVistorRecord->setItem(row, c + 1, Cell(values[c]));
    // A visitor who has left stays in the records, greyed, and can be
    // neither signed out nor edited again.
    const bool left = r.nSignOutTime != 0;
    if (left) {
        // The time is stored in seconds since 1970 and shown in local time; 0 means the visitor is
        // still signed in.
        const QString when = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(r.nSignOutTime)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        // Taken from the table's palette for disabled text, so the grey follows the colours in
        // use.
        const QColor grey = tableWdtVistorRecord->palette().color(QPalette::Disabled, QPalette::Text);
        // Covers columns 1 to 5. It has to come after the cells are filled, since the items are
        // used without a null check.
        for (int c = 1; c <= values.size(); ++c) {
            QTableWidgetItem* item = tableWdtVistorRecord->item(row, c);
            item->setForeground(grey);
            item->setToolTip(tr("Signed out at %1").arg(when));
        }
        box->setEnabled(false);
    }
    auto* holder = new QWidget;
    // Under the start of its "Operation" title, which the header draws after
    // its padding and the indent of every title, however wide the last
    // column stretches.
    const int titleStart = kHeaderPadding + tableWdtVistorRecord->horizontalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("   "));
    auto* layout = Boxes::H(holder, 10, QMargins(titleStart, 0, 0, 0));
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* edit = Named<QPushButton>("IconBtn_Detail", holder);
    edit->setToolTip(tr("Edit"));
    layout->addWidget(edit);
    // The button is there in every row, but cannot be clicked for a visitor who has left.
    edit->setEnabled(!left);
    connect(edit, &QPushButton::clicked, this, &AccessCtrlVisitorInfo::OnBtnEditVisitorInfo);
    tableWdtVistorRecord->SetCellWidget(row, 6, holder, false);
}

// The table is cleared before the query starts, so old rows are not taken for the new result while
// the answer is pending.
void AccessCtrlVisitorInfo::OnBtnSearch()
{
    BuildQueryCond();
    ClearTable();
    QueryRecords();
}

// Only the start and the size change. The conditions remain those of the last search, even if the
// fields have been edited since.
void AccessCtrlVisitorInfo::OnPageChangeSearch(uint ulStartNum, uint ulPageNumber)
{
    m_oCond.nPageSize = static_cast<int>(ulPageNumber);
    m_oCond.nStartIndex = static_cast<int>(ulStartNum);
    QueryRecords();
}

// Clears the input only: the table and m_oCond stay, so paging and export go on with the last
// search until the next one.
void AccessCtrlVisitorInfo::OnResetCond()
{
    lineEditName->clear();
    lineEditIntervieweeName->clear();
}

void AccessCtrlVisitorInfo::ResetForm()
{
    // A search still under way would bring back what is cleared here.
    RecordKit::DropSearches(this);
    lineEditName->clear();
    lineEditIntervieweeName->clear();
    ClearTable();
}

void AccessCtrlVisitorInfo::OnVisitorEntry()
{
    AccessCtrlVisitorAppointDetail wizard;
    wizard.SetShowType(0);
    if (wizard.exec() == QDialog::Accepted) {
        // After a visitor is stored the list is searched again from the first record, with
        // whatever the fields hold now. Cancelling leaves the table as it is.
        BuildQueryCond();
        ClearTable();
        QueryRecords();
    }
}

void AccessCtrlVisitorInfo::OnBtnEditVisitorInfo()
{
    // sender() is null when the slot is called directly rather than by a signal, and then there is
    // no row to find.
    if (!qobject_cast<QPushButton*>(sender()))
        return;
    // The row is worked out at the time of the click from the button's place in the table, so no
    // row number is stored that could go stale.
    const int row = AccessUi::RowOfCellButton(tableWdtVistorRecord, sender());
    if (row < 0)
        return;
    QTableWidgetItem* item = tableWdtVistorRecord->GetItem(row, 1);
    if (!item) {
        SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Item is null"));
        return;
    }
    OpenVisitorDialog(item->data(Qt::UserRole).toUInt(), 1);
}

// Signs out exactly one visitor. The loop goes through all rows to count the checked ones; the id
// it keeps is that of the last one found, which is why it is used only if the count is 1.
void AccessCtrlVisitorInfo::OnBtnSignout()
{
    if (tableWdtVistorRecord->rowCount() == 0) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select one item."));
        return;
    }
    int checked = 0;
    uint personId = 0;
    for (int r = 0; r < tableWdtVistorRecord->rowCount(); ++r) {
        if (!tableWdtVistorRecord->IsRowChecked(r))
            continue;
        QTableWidgetItem* item = tableWdtVistorRecord->GetItem(r, 1);
        if (!item) {
            SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("pItem is null"));
            return;
        }
        ++checked;
        m_nRememberedRow = r;
        personId = item->data(Qt::UserRole).toUInt();
    }
    if (checked == 1)
        OpenVisitorDialog(personId, 0);
    else
        ShowNotice(MSG_KIND_ERROR, tr("Please select one item."));
}

// Type 1 opens the editing wizard, other types the read-only sign-out dialog. Both start from data
// just fetched, not from the row, so a failed read shows its error and opens nothing. An accepted
// edit searches anew from the first record, whereas a sign-out repeats the last query with m_oCond
// unchanged and so stays on the same page.
void AccessCtrlVisitorInfo::OpenVisitorDialog(const uint& personId, int type)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    CAcsPersonInfo person;
    // The record is both input and output: the id set here tells the service whom to read, and the
    // call fills in the rest.
    person.lPersonId = static_cast<long long>(personId);
    if (const int rc = svc->AcsGetPersonInfo(person)) {
        ShowSvcError(rc);
        return;
    }
    if (type == 1) {
        // Only editing needs the permission, as the sign-out dialog takes the person alone.
        CAcsPersonPermissionInfo permission;
        if (const int rc = svc->AcsGetPersonPermission(personId, permission)) {
            ShowSvcError(rc);
            return;
        }
        AccessCtrlVisitorAppointDetail wizard;
        // This is the wizard's own show type, the same as for a new visitor, and not the type
        // passed to this method.
        wizard.SetShowType(0);
        wizard.SetVisitorInfo(person, permission);
        if (wizard.exec() == QDialog::Accepted) {
            BuildQueryCond();
            ClearTable();
            QueryRecords();
        }
        return;
    }
    AccessctrlVisitorBasicInfoDisplay dialog(type, this);
    dialog.SetPersonInfo(person);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The visit stays in the records, now greyed with the time he left: the
    // page is read again, so it shows what a search and its export hold.
    QueryRecords();
}

void AccessCtrlVisitorInfo::OnExportVisitorRecord()
{
    if (!RecordKit::HasSearched(wdt_bottom->GetTotalCount() != 0))
        return;
    const QString path = RecordKit::AskExportFile(this, tr("Visitor Info"), tr("Visitor Info"), QStringLiteral("*.csv"));
    // An empty path means no file was chosen, so nothing is started.
    if (path.isEmpty())
        return;
    StartExport(path);
}

// Checks the total again, so a call that does not come through the Export button is also ignored
// when there is nothing to export.
void AccessCtrlVisitorInfo::StartExport(const QString& filePath)
{
    if (wdt_bottom->GetTotalCount() == 0)
        return;
    // The callback gives the thread the condition of the last search, so the file follows the list
    // shown and not text typed into the fields afterwards. The cast rests on the factory in the
    // constructor.
    m_pExport->Start(filePath, [this](SuperExportThread& t) { static_cast<VisitorRecordExportThread&>(t).oCond = m_oCond; });
}
