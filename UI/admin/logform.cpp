/*
 * Searches the operation log, shows the result a page at a time and exports it. LogForm turns its
 * filter widgets into a condition, a worker adds the limits of the session user, counts and reads
 * one page, and ShowPage replaces the rows that LogModel reads through a pointer. Two strings
 * carry the state between searches: m_strFilters holds the filters alone and serves the timed
 * refresh, m_strCondition also holds the user restriction and serves paging and export. The export
 * counts and reads again on its own thread.
 */
#include "admin/logform.h"

#include "admin/log_logic.h"
#include "admin/logdetailinfodlg.h"
#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "core/txtlogstr.h"
#include "framework/commonpagewdt.h"
#include "framework/nofocusdelegate.h"
#include "framework/recordkit.h"
#include "framework/tableviewex.h"
#include "widgets/cscopeselectwgt.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"

#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QListView>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kMaxName = 32;
const quint32 kExportPage = 1000;
// New entries arrive in bursts (every change writes one): one refresh a second.
const int kRefreshMs = 1000;

// Shared by the table and the CSV file. The order must match the columns in LogModel::data and the
// row written in DoExport. A free function has no tr(), so the context "LogModel" is named by
// hand.
QStringList HeaderTexts()
{
    return {QCoreApplication::translate("LogModel", "Log Time"), QCoreApplication::translate("LogModel", "Username"),
            QCoreApplication::translate("LogModel", "Log Description")};
}

} // namespace

// ---- LogModel

LogModel::LogModel(QTableView* pView, QList<CLogBean*>* pRows, QObject* pParent) : ModelEx(pView, pParent), m_pRows(pRows)
{
    // The rows stay the form's property: the model keeps a pointer to the form's list, so whoever
    // changes that list must call RefreshAll afterwards.
    headerList = HeaderTexts();
    SetCheckable(false);
    connect(this, &ModelEx::changePos, this, &LogModel::OnChangePos);
}

int LogModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pRows->size();
}

int LogModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant LogModel::data(const QModelIndex& index, int role) const
{
    // A view may still ask with an index from before the list shrank; it gets an empty value
    // instead of a read past the end. The column check also means that the default case below
    // stands for column 2 alone.
    if (!index.isValid() || index.row() >= m_pRows->size() || index.column() > 2)
        return QVariant();
    // This class supplies just the texts; what else the view asks for is left to the base class.
    if (role != kTextRole)
        return ModelEx::data(index, role);
    const CLogBean& log = *m_pRows->at(index.row());
    switch (index.column()) {
    case 0: return QString::fromUtf8(log.strLogTime.c_str());
    case 1: return QString::fromUtf8(log.strUserName.c_str());
    default: return LogText::TableDescription(log);
    }
}

// Stores nothing and emits no signal; the entries are not edited through the model.
bool LogModel::setData(const QModelIndex& index, const QVariant&, int)
{
    return index.isValid();
}

// Exchanges two pointers in the form's own list, so the new order lasts until the next page
// replaces the rows. The bounds are checked first because swapItemsAt requires valid positions.
void LogModel::OnChangePos(int nRowA, int nRowB)
{
    if (nRowA >= 0 && nRowB >= 0 && nRowA < m_pRows->size() && nRowB < m_pRows->size())
        m_pRows->swapItemsAt(nRowA, nRowB);
}

// ---- LogExportThread

LogExportThread::~LogExportThread()
{
    // The stop request comes before wait(), which would otherwise last until the whole export is
    // written. Both belong in this destructor: DoExport reads strCondition, a member that is gone
    // by the time the base class destructor runs.
    OnSetExportStop(true);
    wait();
}

void LogExportThread::DoExport()
{
    CServiceManager* svc = Svc();
    if (!svc) {
        emit sig_ShowErrMsg(4);
        return;
    }
    PagedExport paged;
    paged.listHeader = HeaderTexts();
    paged.nPerQuery = kExportPage;
    paged.strPageFailLog = QStringLiteral("get log fail [startNum:%1][per page:%2]");
    // The search is this thread's own: the page may search again meanwhile.
    paged.fnCount = [this, svc](quint32& nTotal) {
        unsigned int count = 0;
        const int rc = svc->LogQueryElement(strCondition.toUtf8().constData(), count);
        nTotal = count;
        return rc;
    };
    // Reads from the result that fnCount has counted. The service ties pages to the last count of
    // the calling thread, so both callbacks have to run on this one, the count first.
    paged.fnPage = [this, svc](quint32 nStart, quint32 nCount) {
        std::list<CLogBean> page;
        const int rc = svc->LogGetElement(static_cast<int>(nStart), nCount, page);
        if (rc != SVC_OK)
            return rc;
        for (const CLogBean& log : page)
            if (!WriteRow({QString::fromUtf8(log.strLogTime.c_str()), QString::fromUtf8(log.strUserName.c_str()),
                           LogText::ExportDescription(log)}))
                break;
        // Speaks for the query alone: a WriteRow that returned false has merely ended the loop
        // early.
        return 0;
    };
    // Set before the export runs, as the mark stands at the very start of the file. It lets
    // spreadsheet programs recognise the text as UTF-8.
    SetCsvUtf8Bom(true);
    RunPagedExport(paged);
}

// ---- LogForm

LogForm::LogForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("PanelBackgroud1"));
    resize(1232, 541);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* logTopFrame = new QFrame(this);
    logTopFrame->setObjectName(QStringLiteral("NoBorderFrame"));
    outer->addWidget(logTopFrame);
    auto* column = new QVBoxLayout(logTopFrame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // 1. The filter area.
    auto* topFrame = new QFrame(logTopFrame);
    topFrame->setObjectName(QStringLiteral("SecondTopFrame"));
    auto* grid = new QGridLayout(topFrame);
    grid->setContentsMargins(24, 11, 10, 11);
    // The three helpers parent their widgets to topFrame, so the frame deletes them. The object
    // names are kept for lookups and style sheets, which go by name.
    auto check = [topFrame](const char* szName, const QString& strText) {
        auto* box = new CustomCheck(topFrame);
        box->setObjectName(QLatin1String(szName));
        box->SetText(strText);
        return box;
    };
    auto edit = [topFrame](const char* szName) {
        auto* e = new CustomEdit(topFrame);
        e->setObjectName(QLatin1String(szName));
        e->setFixedSize(180, 25);
        e->SetInputRule(1, kMaxName, 0);
        return e;
    };
    auto combo = [topFrame](const char* szName) {
        auto* c = new CustomBaseComboBox(topFrame);
        c->setObjectName(QLatin1String(szName));
        c->setFixedSize(180, 25);
        c->UseListView();
        return c;
    };
    userCheckBox = check("userCheckBox", tr("Username"));
    editUser = edit("editUser");
    subjectCheckBox = check("subjectCheckBox", tr("Object"));
    cbxSubject = combo("cbxSubject");
    devNameCheckBox = check("devNameCheckBox", tr("Device Name"));
    editDevName = edit("editDevName");
    OpCheckBox = check("OpCheckBox", tr("Operation"));
    cbxOper = combo("cbxOper");
    ResultCheckBox = check("ResultCheckBox", tr("Result"));
    cbxResult = combo("cbxResult");
    timeCheckBox = check("timeCheckBox", tr("Start and End Time"));
    oDateTimeWgt = new CScopeSelectWgt(topFrame);
    oDateTimeWgt->setObjectName(QStringLiteral("oDateTimeWgt"));
    oDateTimeWgt->setFixedSize(285, 25);
    oDateTimeWgt->SetTimeType(0);
    grid->addWidget(userCheckBox, 0, 0);
    grid->addWidget(editUser, 0, 1);
    grid->addWidget(subjectCheckBox, 0, 3);
    grid->addWidget(cbxSubject, 0, 4);
    grid->addWidget(devNameCheckBox, 0, 6);
    grid->addWidget(editDevName, 0, 7);
    grid->addWidget(OpCheckBox, 1, 0);
    grid->addWidget(cbxOper, 1, 1);
    grid->addWidget(ResultCheckBox, 1, 3);
    grid->addWidget(cbxResult, 1, 4);
    grid->addWidget(timeCheckBox, 2, 0);
    // Spans columns 1 to 4, as the range selector is wider than a single input.
    grid->addWidget(oDateTimeWgt, 2, 1, 1, 4);
    auto* frame2 = new QFrame(topFrame);
    frame2->setObjectName(QStringLiteral("frame_2"));
    auto* buttons = new QHBoxLayout(frame2);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    queryBtn = new CustomMainBtn(frame2);
    queryBtn->setObjectName(QStringLiteral("queryBtn"));
    queryBtn->setText(tr("Query"));
    resetBtn = new CustomComBtn(frame2);
    resetBtn->setObjectName(QStringLiteral("resetBtn"));
    resetBtn->setText(tr("Reset"));
    buttons->addWidget(queryBtn);
    buttons->addWidget(resetBtn);
    grid->addWidget(frame2, 2, 7, 1, 2);
    // Column 9 lies to the right of the last one used (the buttons take 7 and 8). It takes up the
    // spare width, which keeps the filters together on the left.
    grid->setColumnStretch(9, 1);
    column->addWidget(topFrame);

    // 2. The button bar, the table and the paging bar.
    auto* bar = new QFrame(logTopFrame);
    bar->setObjectName(QStringLiteral("frame"));
    bar->setFixedHeight(40);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(12, 0, 0, 0);
    detailInfoBtn = MakeToolbarButton(bar, "detailInfoBtn", tr("Details"), 503, 504, 671);
    exportBtn = MakeToolbarButton(bar, "exportBtn", tr("Export"), 487, 488, 671);
    barRow->addWidget(detailInfoBtn);
    barRow->addWidget(exportBtn);
    barRow->addStretch();
    column->addWidget(bar);
    logTableView = new TableViewEx(logTopFrame);
    logTableView->setObjectName(QStringLiteral("logTableView"));
    logTableView->setFrameShape(QFrame::NoFrame);
    // Without mouse tracking the view would emit entered just while a button is held, and the row
    // under the pointer would not be highlighted.
    logTableView->setMouseTracking(true);
    logTableView->setSortingEnabled(true);
    logTableView->horizontalHeader()->setSortIndicatorShown(false);
    logTableView->horizontalHeader()->setStretchLastSection(true);
    column->addWidget(logTableView, 1);
    widget = new CommonPageWdt(logTopFrame);
    widget->setObjectName(QStringLiteral("widget"));
    widget->SetPerPageList({10, 20, 30});
    column->addWidget(widget);

    // 3. Combos, model, connections.
    InitComboBoxes();
    // The combos are filled and the list exists by now; the model keeps the list's address, so
    // m_listLog must not be replaced by another object.
    m_pModel = new LogModel(logTableView, &m_listLog, this);
    logTableView->setModel(m_pModel);
    logTableView->setItemDelegate(new NoFocusDelegate(logTableView, this));
    logTableView->setColumnWidth(0, 200);
    logTableView->setColumnWidth(1, 150);
    logTableView->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(logTableView, &QAbstractItemView::doubleClicked, this, &LogForm::readTableData_slot);
    connect(logTableView, &QAbstractItemView::entered, this, &LogForm::mouseEnterLogView);
    connect(widget, &CommonPageWdt::sigPageChange, this, &LogForm::slotPageChanged);
    // A new page size changes what a page number means, so this runs a new search from page 1
    // instead of turning a page. It takes the filters as the widgets have them at that moment.
    connect(widget, &CommonPageWdt::sigPerNumberChange, this, &LogForm::on_queryBtn_clicked);
    connect(queryBtn, &QAbstractButton::clicked, this, &LogForm::on_queryBtn_clicked);
    connect(resetBtn, &QAbstractButton::clicked, this, &LogForm::on_resetBtn_clicked);
    connect(detailInfoBtn, &QAbstractButton::clicked, this, &LogForm::on_detailInfoBtn_clicked);
    connect(exportBtn, &QAbstractButton::clicked, this, &LogForm::on_exportBtn_clicked);
    // clang-format off
    const QList<QPair<CustomCheck*, QWidget*>> inputs = {{userCheckBox, editUser},    {subjectCheckBox, cbxSubject},
                                                         {devNameCheckBox, editDevName}, {OpCheckBox, cbxOper},
                                                         {ResultCheckBox, cbxResult}, {timeCheckBox, oDateTimeWgt}};
    // clang-format on
    for (const auto& input : inputs) {
        // toggled reports changes and not the state at the start, hence the explicit
        // setEnabled(false) for the boxes that begin unticked.
        connect(input.first, &CustomCheck::toggled, input.second, &QWidget::setEnabled);
        input.second->setEnabled(false);
    }
    m_pRefresh = new QTimer(this);
    // Single shot, so that one burst of events ends in one search; OnServiceEvent starts it again
    // for later ones.
    m_pRefresh->setSingleShot(true);
    m_pRefresh->setInterval(kRefreshMs);
    connect(m_pRefresh, &QTimer::timeout, this, &LogForm::OnLogsChanged);

    m_pExport = new RecordExport(this, [] {
        // The texts the export writes are read on its thread: made here first.
        TxtLogStr::GetInstance();
        return new LogExportThread;
    });
    // The page stays usable while its log is written; a second export waits
    // for the first without a word, as it always did.
    m_pExport->SetProgress(tr("Export Log"), false, Qt::NonModal);
    m_pExport->SetBusyNote(false);
    m_pExport->SetEndTexts({tr("Logs exported successfully."), true, tr("Export stopped."), tr("Export failed.")});

    // 4. The first page, then the log's events.
    RecordKit::CoverWhileSearching(this, this);
    // No filters are set yet, so the first result is limited by the user restriction alone. The
    // cover is installed before this call so that it applies to this search too.
    QueryLog(QString());
    // Connected last, because the handler starts m_pRefresh, which has to exist by then.
    ServiceEvents::Connect(this, {EVENT_GROUP_OPLOG}, &LogForm::OnServiceEvent);
}

LogForm::~LogForm()
{
    // Joins a running export before the page's parts go.
    delete m_pExport;
    // The list holds plain pointers, and its own destruction would not free the entries.
    ClearRows();
}

// The code is what the service stores in fl_log_type. An unknown code gives an empty string.
// Static, so the text is available without a page.
QString LogForm::GetSubjectText(int nCode)
{
    switch (nCode) {
    case 0: return tr("Login/Logout");
    case 1: return tr("Configuration");
    case 2: return tr("Operation");
    default: return QString();
    }
}

QString LogForm::GetModuleText(int nCode)
{
    // These codes are the values compared with fl_log_module; like the subjects, an unknown one
    // gives an empty text.
    switch (nCode) {
    case 0: return tr("Video Playing");
    case 1: return tr("Device Management");
    case 2: return tr("Storage");
    case 3: return tr("Alarm");
    case 4: return tr("User Management");
    case 5: return tr("System Configuration");
    case 6: return tr("Log Management");
    case 7: return tr("Login/Logout");
    case 8: return tr("PTZ");
    case 9: return tr("Video Wall");
    case 10: return tr("E-map");
    default: return QString();
    }
}

void LogForm::InitComboBoxes()
{
    // The loop ends must match the cases in the two functions above: a new code needs a case there
    // and a higher limit here, or it is never offered. The code travels as item data, so
    // BuildCondition does not depend on the position in the list.
    for (int i = 0; i <= 2; ++i)
        cbxSubject->addItem(GetSubjectText(i), i);
    for (int i = 0; i <= 10; ++i)
        cbxOper->addItem(GetModuleText(i), i);
    // Position and value differ here: "Succeeded" is entry 0 but carries 1. Read currentData, not
    // currentIndex.
    cbxResult->addItem(tr("Succeeded"), 1);
    cbxResult->addItem(tr("Failed"), 0);
}

void LogForm::ClearRows()
{
    // Deletes the entries and empties the list together, so no dangling pointer stays behind for
    // the model. The caller follows up with RefreshAll if the view lives on.
    qDeleteAll(m_listLog);
    m_listLog.clear();
}

// Joins the ticked filters into one condition. A ticked box whose text is empty or whose combo has
// no choice adds nothing, so ticking "Username" alone still finds the entries of everyone the
// session may see.
bool LogForm::BuildCondition(QString& strCondition)
{
    strCondition.clear();
    const RecordKit::TimeRange range = RecordKit::TimeRange::Of(oDateTimeWgt);
    // Checked before anything is added, so on false the condition is left empty. An unticked range
    // is not checked and cannot block a search.
    if (timeCheckBox->IsChecked() && !range.Check(MSG_KIND_ERROR))
        return false;
    if (subjectCheckBox->IsChecked() && cbxSubject->currentIndex() >= 0)
        TxtRc::AddIntCond(QStringLiteral("fl_log_type"), cbxSubject->currentData().toInt(), strCondition);
    if (OpCheckBox->IsChecked() && cbxOper->currentIndex() >= 0)
        TxtRc::AddIntCond(QStringLiteral("fl_log_module"), cbxOper->currentData().toInt(), strCondition);
    if (userCheckBox->IsChecked() && !editUser->text().isEmpty())
        TxtRc::AddLikeCond(QStringLiteral("fl_log_user"), editUser->text(), strCondition);
    // The chosen value just selects the kind of comparison: true for "Succeeded", false for
    // "Failed". The number compared with is 0 in both cases.
    if (ResultCheckBox->IsChecked() && cbxResult->currentIndex() >= 0)
        TxtRc::AddIntCompareCond(cbxResult->currentData().toInt() == 1, QStringLiteral("fl_log_result"), 0, strCondition);
    if (devNameCheckBox->IsChecked() && !editDevName->text().isEmpty())
        TxtRc::AddLikeCond(QStringLiteral("fl_log_devname"), editDevName->text(), strCondition);
    if (timeCheckBox->IsChecked())
        TxtRc::AddTimeRangeCond(QStringLiteral("fl_log_time"), range.begin, range.end, strCondition);
    return true;
}

void LogForm::on_queryBtn_clicked()
{
    // A refused range ends here: the table, m_strFilters and m_strCondition stay as they were.
    QString condition;
    if (BuildCondition(condition))
        QueryLog(condition);
}

void LogForm::on_resetBtn_clicked()
{
    // Unticks the boxes but leaves the typed texts and choices in place; they take no part in a
    // search while unticked.
    for (CustomCheck* box : {userCheckBox, subjectCheckBox, devNameCheckBox, OpCheckBox, ResultCheckBox, timeCheckBox})
        box->SetChecked(false);
    on_queryBtn_clicked();
}

// What a search of the log brings back from the record kit's worker.
struct LogAnswer
{
    // The count's code: on a failure there the table keeps what it shows.
    int nCountCode = 0;
    // Kept apart from the count's code: if the count works and the read fails, the total is still
    // shown above an empty table.
    int nPageCode = 0;
    QString strCondition;
    unsigned int nTotal = 0;
    // The page really read, which may be lower than the one asked for.
    int nPage = 1;
    std::list<CLogBean> listPage;
};

namespace {

// The log's pages belong to the last count of the calling thread: every
// search counts on its worker first, then reads its page there.
void CountAndRead(CServiceManager* svc, LogAnswer& a, int nPage, int nPerPage)
{
    a.nCountCode = svc->LogQueryElement(a.strCondition.toUtf8().constData(), a.nTotal);
    if (a.nCountCode != SVC_OK)
        return;
    // Entries can disappear between two searches. If 45 are left at 20 a page, a wish for page 5
    // becomes page 3, and the answer carries the 3 back to the page bar.
    a.nPage = qBound(1, nPage, RecordKit::PageCount(a.nTotal, nPerPage));
    a.nPageCode = svc->LogGetElement(RecordKit::PageStart(a.nPage, nPerPage), quint32(nPerPage), a.listPage);
}

} // namespace

void LogForm::QueryLog(const QString& strFilters, bool bKeepPage, SvcFor eFor)
{
    // The page bar is read here, on the GUI thread, and the numbers are captured by value; the
    // worker must not touch widgets.
    const int perPage = widget->GetPerPageNum();
    const int page = bKeepPage ? widget->GetCurPage() : 1;
    RecordKit::Search(
        this,
        [strFilters, page, perPage] {
            LogAnswer a;
            CServiceManager* svc = Svc();
            if (!svc) {
                a.nCountCode = kSvcMissing;
                return a;
            }
            a.strCondition = strFilters;
            CUserBean session;
            std::list<CUserBean> users;
            // The restriction to whose logs may be seen is built from these: a
            // query without it would show too much.
            a.nCountCode = svc->SessionQueryUserInfo(session);
            // Level 1 is the case whose restriction names other users. For the other levels the
            // list stays empty and the extra query is saved.
            if (a.nCountCode == SVC_OK && session.nUserLevel == 1)
                a.nCountCode = svc->UserQueryElement(users);
            if (a.nCountCode != SVC_OK)
                return a;
            // Appended to the copy in the answer. strFilters stays bare, so a refresh can add a
            // fresh restriction without doubling the old one.
            LogText::AddUserRestriction(session, users, a.strCondition);
            CountAndRead(svc, a, page, perPage);
            return a;
        },
        [this, strFilters, eFor](const LogAnswer& a) {
            // Returns before anything is stored: the old rows stay, and later refreshes go on with
            // the filters of the last search that worked.
            if (SvcFailed(a.nCountCode, eFor))
                return;
            m_strFilters = strFilters;
            ShowPage(a, eFor);
        });
}

void LogForm::LoadPage(int nStart, quint32 nCount)
{
    // Turns the page bar's first item into a page number, counting from 1: start 40 with 20 a page
    // gives 40 / 20 + 1 = 3. A count of 0 gives page 1 and avoids the division by zero.
    const int perPage = int(nCount);
    const int page = perPage > 0 ? nStart / perPage + 1 : 1;
    // The condition of the result on screen, with its restriction already in it. Filters edited
    // since then but not yet queried do not change what paging shows.
    const QString condition = m_strCondition;
    RecordKit::Search(
        this,
        [condition, page, perPage] {
            LogAnswer a;
            CServiceManager* svc = Svc();
            a.strCondition = condition;
            if (!svc)
                a.nPageCode = kSvcMissing;
            else
                CountAndRead(svc, a, page, perPage);
            // A page that cannot be counted cannot be read either.
            if (a.nCountCode != SVC_OK)
                a.nPageCode = a.nCountCode;
            return a;
        },
        [this](const LogAnswer& a) {
            // Unlike a failed count in QueryLog, this one empties the table: the page bar has been
            // moved, and the old rows would pass for the new page. The condition and the total are
            // kept.
            if (a.nCountCode != SVC_OK) {
                ClearRows();
                ShowSvcError(a.nPageCode);
                m_pModel->RefreshAll();
                return;
            }
            ShowPage(a);
        });
}

void LogForm::ShowPage(const LogAnswer& oAnswer, SvcFor eFor)
{
    // Paging and export start from this string, so it changes together with the rows it produced.
    m_strCondition = oAnswer.strCondition;
    m_nTotal = oAnswer.nTotal;
    ClearRows();
    // On a failed read the list simply stays empty. Otherwise the entries are copied to the heap,
    // since the answer is const and goes away after this call.
    if (!SvcFailed(oAnswer.nPageCode, eFor))
        for (const CLogBean& log : oAnswer.listPage)
            m_listLog.append(new CLogBean(log));
    m_pModel->RefreshAll();
    widget->SetCurPage(oAnswer.nPage);
    widget->SetTotalCount(int(oAnswer.nTotal));
}

void LogForm::slotPageChanged(int ulStartItem, int lPerNumber)
{
    LoadPage(ulStartItem, quint32(lPerNumber));
}

void LogForm::mouseEnterLogView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

// The index is not needed: the double-click has already made its row the current one, which the
// details button's handler reads.
void LogForm::readTableData_slot(QModelIndex)
{
    on_detailInfoBtn_clicked();
}

void LogForm::on_detailInfoBtn_clicked()
{
    const QModelIndex current = logTableView->currentIndex();
    if (!current.isValid()) {
        ShowNotice(MSG_KIND_INFO, tr("Please select a record."));
        return;
    }
    // Asks the model, not the entry, so the dialog shows the same wording as the table row.
    auto text = [this, &current](int nColumn) {
        return m_pModel->data(m_pModel->index(current.row(), nColumn), ModelEx::kTextRole).toString();
    };
    LogDetailInfoDlg dialog(this);
    // The dialog copies the strings before exec() starts its event loop. A refresh may delete the
    // entries while it is open without changing what it shows.
    dialog.SetLogInfo(text(0), text(1), text(2));
    dialog.exec();
}

void LogForm::on_exportBtn_clicked()
{
    const QString path = RecordKit::AskExportFile(this, tr("Export Log"), tr("Log File"), QStringLiteral("log (*.csv)"));
    if (!path.isEmpty())
        StartExport(path);
}

void LogForm::StartExport(const QString& strPath)
{
    // Exports the result last shown, across its pages, and not the filters as they stand in the
    // widgets. The cast holds because the factory given to RecordExport in the constructor makes
    // nothing but LogExportThread objects.
    m_pExport->Start(strPath, [this](SuperExportThread& t) { static_cast<LogExportThread&>(t).strCondition = m_strCondition; });
}

LogExportThread* LogForm::ExportThread() const
{
    return static_cast<LogExportThread*>(m_pExport->Thread());
}

ProgressBarDialog* LogForm::ExportProgress() const
{
    return m_pExport->Progress();
}

void LogForm::OnServiceEvent(const SvcEvent& ev)
{
    // Starting a running timer begins its interval again, so the refresh follows the last event of
    // a burst: events at 0, 400 and 900 ms lead to one search at about 1900 ms.
    if (ev.Type() == SVC_EVENT_OPLOGS_CHANGED)
        m_pRefresh->start();
}

// The result again with the filters the operator set, on the page he reads.
void LogForm::OnLogsChanged()
{
    // Passes the bare filters, so the worker asks for the session user again and the restriction
    // follows changes made to the users since the last search.
    QueryLog(m_strFilters, true, SvcFor::Client);
}
