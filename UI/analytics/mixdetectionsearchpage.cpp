/*
 * Runs a record search from form to detail dialog; derived pages supply the criteria, the service
 * call and the cards. Search checks the time range, freezes the form into oQueryCond and sends it;
 * paging sends that same condition with another start and size, so later edits of the form count
 * only after the next Search. The answer comes back through ShowAnswer, which updates the page bar
 * and refills the table. A double click on a card sets nCurIndex, and Previous and Next move it
 * within the loaded page.
 */
#include "analytics/mixdetectionsearchpage.h"
#include "core/form_parts.h"
#include "analytics/behavior_logic.h"
#include "analytics/mixdetectionnovehdetail.h"

#include "core/common_def.h"
#include "core/notice.h"
#include "core/svc.h"
#include "framework/cellwidgetpool.h"
#include "framework/commonpagecontrolwdt.h"
#include "framework/pageparts.h"
#include "framework/recordkit.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customdatetimeedit.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

namespace MixDetect {

// Sorts a range by its length in seconds. Equal ends count as not ordered, and a length equal to
// the limit is still allowed: with a limit of 604800, that length is kRangeOk and 604801 is
// kRangeTooLong.
RangeCheck CheckTimeRange(unsigned int nStart, unsigned int nEnd, int nLimit)
{
    // The subtraction is unsigned, so an end before the start wraps round; the cast turns that
    // into a negative number. From 100 to 90 gives -10.
    const qint32 d = static_cast<qint32>(nEnd - nStart);
    if (d <= 0)
        return kRangeNotOrdered;
    return d > nLimit ? kRangeTooLong : kRangeOk;
}

} // namespace MixDetect

namespace {

// Seven days of 86400 seconds.
const int kWeekSecs = 604800;
// Stands in when the page bar reports 0 records per page; it is one of the sizes the bar offers.
const int kDefaultPerPage = 20;

} // namespace

// Builds what the pages share. The criteria are added by the derived constructor, which then calls
// FinishSetup; until then nothing is connected and the dates are not set.
MixDetectionSearchPage::MixDetectionSearchPage(int nCardsPerRow, QWidget* parent) : QWidget(parent), m_nCardsPerRow(nCardsPerRow)
{
    auto* page = Boxes::V(this, Boxes::kStyleSpacing, QMargins(20, 10, 20, 10));
    m_pGrid = new QGridLayout;
    m_pGrid->setHorizontalSpacing(30);
    m_pGrid->setVerticalSpacing(10);
    page->addLayout(m_pGrid);

    ChnEdit = Named<QLineEdit>("ChnEdit", this);
    ChnEdit->setMinimumSize(150, 25);
    ChnEdit->setMaximumSize(200, 25);
    AddField(tr("Channel"), ChnEdit, 0, 0);
    auto* timeRow = new QHBoxLayout;
    oStartTimeEdit = new CustomDateTimeEdit(this);
    oEndTimeEdit = new CustomDateTimeEdit(this);
    timeRow->addWidget(oStartTimeEdit);
    timeRow->addWidget(new QLabel(QStringLiteral("~"), this));
    timeRow->addWidget(oEndTimeEdit);
    for (CustomDateTimeEdit* e : {oStartTimeEdit, oEndTimeEdit}) {
        e->setMinimumSize(180, 25);
        e->setMaximumSize(200, 25);
        e->setDisplayFormat(QStringLiteral("yyyy/M/d HH:mm:ss"));
        e->setCalendarPopup(true);
        e->SetPopupAbove(false);
        e->SetCalendarMode(2);
        e->SetTimeType(0);
        e->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
    }
    // Makes one quick-range button and appends it to the time row, so the order of the calls is
    // the order on screen.
    auto link = [this, timeRow](const char* szName, const QString& strText) {
        auto* b = new CustomLinkBtn(this);
        // Styled as the other record searches' quick ranges (the checked one shows).
        b->setObjectName(QStringLiteral("QuickSearchBtn"));
        b->setProperty("rangeName", QLatin1String(szName));
        b->setText(strText);
        b->setCheckable(true);
        b->setEnabled(true);
        timeRow->addWidget(b);
        return b;
    };
    btnToday = link("btnToday", tr("Today"));
    btnLast3Days = link("btnLast3Days", tr("Last 3 days"));
    btnLast7Days = link("btnLast7Days", tr("Last 7 days"));
    timeRow->addStretch();
    auto* timeLabel = new QLabel(tr("Alarm Time"), this);
    m_pGrid->addWidget(timeLabel, 0, 2);
    // Spans columns 3 to 7. With the label in column 2 the time row ends level with the fourth
    // label-and-field pair of the rows below.
    m_pGrid->addLayout(timeRow, 0, 3, 1, 5);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    queryBtn = Named<CustomMainBtn>("queryBtn", this);
    queryBtn->setText(tr("Search"));
    resetBtn = Named<CustomComBtn>("resetBtn", this);
    resetBtn->setText(tr("Reset"));
    buttons->addWidget(queryBtn);
    buttons->addWidget(resetBtn);
    page->addLayout(buttons);

    tableWidget = Named<QTableWidget>("MixRecTableWidget", this);
    tableWidget->horizontalHeader()->hide();
    tableWidget->verticalHeader()->hide();
    tableWidget->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    tableWidget->setSelectionBehavior(QAbstractItemView::SelectItems);
    tableWidget->setFocusPolicy(Qt::NoFocus);
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->setShowGrid(false);
    // Keeps cards for reuse from one page of results to the next; FillTable takes them from here.
    m_pCards = new CellWidgetPool(tableWidget);
    page->addWidget(tableWidget, 1);
    m_pPageControl = Named<CommonPageControlWdt>("PageControl", this);
    page->addWidget(m_pPageControl);
    m_pPageControl->SetPerPageMap({{QStringLiteral("20"), 20}, {QStringLiteral("30"), 30}, {QStringLiteral("50"), 50}});
}

// Second half of the construction, called at the end of each derived constructor. It needs the
// complete list of combos, and its reset calls the virtual ResetOwnFields, which would not reach
// the derived class from this class's own constructor.
void MixDetectionSearchPage::FinishSetup()
{
    // Each list view takes its drop-down's pop-up with it, made and styled
    // anew: a step each while the page is made in steps.
    for (CustomBaseComboBox* c : m_listCombos)
        PageParts::Later([c] { c->setView(new QListView(c)); });
    connect(tableWidget, &QTableWidget::cellDoubleClicked, this, [this](int nRow, int nColumn) {
        // Only a card's cell opens; empty cells of the last row do nothing.
        if (!tableWidget->item(nRow, nColumn))
            return;
        // Turns the cell back into a list index, the reverse of the placing in FillTable: with
        // four cards a row, row 2 and column 1 give 9.
        nCurIndex = nRow * m_nCardsPerRow + nColumn;
        ShowDetail();
    });
    connect(m_pPageControl, &CommonPageControlWdt::page_search, this, &MixDetectionSearchPage::PageSearch);
    connect(btnToday, &QPushButton::clicked, this, &MixDetectionSearchPage::on_btnToday_clicked);
    connect(btnLast3Days, &QPushButton::clicked, this, &MixDetectionSearchPage::on_btnLast3Days_clicked);
    connect(btnLast7Days, &QPushButton::clicked, this, &MixDetectionSearchPage::on_btnLast7Days_clicked);
    connect(queryBtn, &QPushButton::clicked, this, &MixDetectionSearchPage::on_queryBtn_clicked);
    connect(resetBtn, &QPushButton::clicked, this, &MixDetectionSearchPage::on_resetBtn_clicked);
    RecordKit::CoverWhileSearching(this, this);
    ResetCriteria();
}

// A pair takes two grid columns, label first: pair 3 uses columns 6 and 7.
void MixDetectionSearchPage::AddField(const QString& strLabel, QWidget* pField, int nRow, int nPair)
{
    m_pGrid->addWidget(new QLabel(strLabel, this), nRow, nPair * 2);
    m_pGrid->addWidget(pField, nRow, nPair * 2 + 1);
}

// Offers "All" with the data -1, then the codes from nFirst to nLast, both included. The code
// travels as item data, so the texts can be translated freely.
CustomBaseComboBox* MixDetectionSearchPage::AddCombo(const QString& strLabel, const char* szName, int nRow, int nPair, int nFirst,
                                                     int nLast, QString (*fnText)(int))
{
    auto* c = Named<CustomBaseComboBox>(szName, this);
    c->setMinimumSize(150, 25);
    c->setMaximumSize(200, 25);
    c->addItem(tr("All"), -1);
    for (int code = nFirst; code <= nLast; ++code)
        c->addItem(fnText(code), code);
    AddField(strLabel, c, nRow, nPair);
    // Registers the combo for its list view and for ResetCriteria; a combo made without this would
    // keep its value on Reset.
    m_listCombos << c;
    return c;
}

// Adds an exact match for the chosen code and nothing for "All". The combo must have a current
// item: missing data would read as 0, which is a real code in these lists.
void MixDetectionSearchPage::AppendCombo(CAlarmQueryCond& c, int nKey, const CustomBaseComboBox* pCombo)
{
    const int code = pCombo->currentData().toInt();
    if (code != -1)
        RecordKit::AddItem(c, nKey, QueryOp::kEqual, ToStdString(code));
}

// Brings the form back to "All", no channel and the whole current day. The results and oQueryCond
// stay, so the page bar can still page through the last search.
void MixDetectionSearchPage::ResetCriteria()
{
    for (CustomBaseComboBox* c : m_listCombos)
        c->setCurrentIndex(0);
    ChnEdit->clear();
    for (CustomLinkBtn* b : {btnToday, btnLast3Days, btnLast7Days})
        b->setChecked(false);
    // "Today" is taken from the clock of the structured records, the same clock BuildQueryCond
    // uses to read the range.
    const QDateTime start(RecordKit::ClockOf(RecordKit::Records::Structured).Today(), QTime(0, 0, 0));
    oStartTimeEdit->setDateTime(start);
    // 86399 seconds after midnight is 23:59:59, the last second of the day.
    oEndTimeEdit->setDateTime(start.addSecs(86399));
    ResetOwnFields();
}

// Empties the page: pending searches, cards, records, form and page bar. The count is set to 0
// together with the list, so no index can point at a record that is gone.
void MixDetectionSearchPage::ClearResults()
{
    // A search still under way would bring back what is cleared here.
    RecordKit::DropSearches(this);
    tableWidget->clear();
    tableWidget->setRowCount(0);
    ClearRecords();
    m_nRecords = 0;
    ResetCriteria();
    m_pPageControl->ResetPage(m_pPageControl->GetPerPageNum() ? m_pPageControl->GetPerPageNum() : kDefaultPerPage);
}

// Checks the clicked button, unchecks the others and sets both dates. A click on a button already
// checked has just switched it off, and the loop switches it on again. setChecked does not emit
// clicked, so this does not call itself.
void MixDetectionSearchPage::SetQuickRange(CustomLinkBtn* pButton, int nDaysBack)
{
    for (CustomLinkBtn* b : {btnToday, btnLast3Days, btnLast7Days})
        b->setChecked(b == pButton);
    QDateTime start;
    QDateTime end;
    BehaviorLogic::QuickRange(RecordKit::ClockOf(RecordKit::Records::Structured).Today(), nDaysBack, start, end);
    oStartTimeEdit->setDateTime(start);
    oEndTimeEdit->setDateTime(end);
}

void MixDetectionSearchPage::on_btnToday_clicked() { SetQuickRange(btnToday, 0); }
// The count leaves out today: 2 days back and today make three days, as 6 and today make seven.
void MixDetectionSearchPage::on_btnLast3Days_clicked() { SetQuickRange(btnLast3Days, 2); }
void MixDetectionSearchPage::on_btnLast7Days_clicked() { SetQuickRange(btnLast7Days, 6); }
void MixDetectionSearchPage::on_resetBtn_clicked() { ResetCriteria(); }

// Reads the form into a new condition. The order is fixed: leading items, channel, the page's
// criteria, time range, then the sorting. An empty channel adds no item, so every camera matches.
CAlarmQueryCond MixDetectionSearchPage::BuildQueryCond() const
{
    CAlarmQueryCond c;
    c.nPageSize = static_cast<int>(m_pPageControl->GetPerPageNum());
    if (c.nPageSize <= 0)
        c.nPageSize = kDefaultPerPage;
    AppendLeadingItems(c);
    if (!ChnEdit->text().isEmpty())
        RecordKit::AddItem(c, QueryKey::kCamera, QueryOp::kContains, ChnEdit->text());
    AppendCriteria(c);
    // Read on the clock the structured cameras share, or each record on its own.
    RecordKit::TimeRange::Of(oStartTimeEdit, oEndTimeEdit).AddTo(c, RecordKit::ClockOf(RecordKit::Records::Structured));
    RecordKit::AddNewestFirst(c);
    return c;
}

// Starts a new search from the form. A range that fails a check ends here, before oQueryCond is
// touched, so the former search can still be paged.
void MixDetectionSearchPage::on_queryBtn_clicked()
{
    const RecordKit::TimeRange range = RecordKit::TimeRange::Of(oStartTimeEdit, oEndTimeEdit);
    if (!range.Check(MSG_KIND_INFO))
        return;
    // Just over a week is refused; exactly 604800 seconds passes.
    if (MixDetect::CheckTimeRange(range.begin.toTime_t(), range.end.toTime_t(), kWeekSecs) == MixDetect::kRangeTooLong) {
        ShowNotice(MSG_KIND_INFO, tr("The search time should not exceed one week."));
        return;
    }
    oQueryCond = BuildQueryCond();
    // Added once for each Search and not for each page, so all pages of a search share it.
    RecordKit::AddSearchMoment(oQueryCond);
    // The bar keeps its records-per-page choice: a reset to a size it does
    // not offer would ask for a page of 0.
    m_pPageControl->ResetPage(static_cast<quint32>(oQueryCond.nPageSize));
    QueryRecords();
}

// Answers the page bar: changes only start and size of the stored condition and asks again. A size
// of 0 is ignored.
void MixDetectionSearchPage::PageSearch(uint ulStartItem, uint lPerNumber)
{
    if (lPerNumber == 0)
        return;
    oQueryCond.nPageSize = static_cast<int>(lPerNumber);
    oQueryCond.nStartIndex = static_cast<int>(ulStartItem);
    QueryRecords();
}

void MixDetectionSearchPage::QueryRecords()
{
    // Before any Search the condition has no time range: nothing to page.
    if (oQueryCond.listItem.empty())
        return;
    // Returns at once; the result arrives later through ShowAnswer.
    QueryService(oQueryCond);
}

// Takes the outcome of a query. The derived page must have stored its records and m_nRecords
// before this call. On an error only the notice appears, and the table and the page bar stay as
// they were.
void MixDetectionSearchPage::ShowAnswer(int nCode, int nTotal, const CAlarmQueryCond& oCond)
{
    if (nCode != 0) {
        ShowSvcError(nCode);
        return;
    }
    // The start index comes from the condition that was sent, not from oQueryCond, which a later
    // page request may have changed.
    m_pPageControl->SetPageInfo(static_cast<quint32>(oCond.nStartIndex), static_cast<quint32>(m_nRecords), static_cast<quint32>(nTotal));
    FillTable();
}

// Lays out the cards row by row from the records of the page.
void MixDetectionSearchPage::FillTable()
{
    tableWidget->clear();
    tableWidget->setRowCount(0);
    tableWidget->setColumnCount(m_nCardsPerRow);
    // The division rounds down, hence the extra row: 7 records in four columns need 7 / 4 + 1 = 2
    // rows. With no records one empty row remains.
    tableWidget->setRowCount(m_nRecords / m_nCardsPerRow + 1);
    for (int i = 0; i < m_nRecords; ++i) {
        // The item shows nothing; it marks the cell as holding a card, which the double-click
        // handler tests for.
        tableWidget->setItem(i / m_nCardsPerRow, i % m_nCardsPerRow, new QTableWidgetItem);
        // A card made anew is a dozen widgets with style sheets to polish;
        // one of the page before only takes its texts and pictures.
        QWidget* kept = m_pCards->Take(0);
        QWidget* card = MakeCard(i, kept, tableWidget);
        // A different pointer means that MakeCard did not use the kept card, or that there was
        // none; deleting null does nothing. The new card joins the pool for the next page.
        if (card != kept) {
            delete kept;
            m_pCards->Adopt(card, 0);
        }
        tableWidget->setCellWidget(i / m_nCardsPerRow, i % m_nCardsPerRow, card);
    }
    // Has to follow the loop, because the row heights are measured from the cards in the cells.
    tableWidget->resizeRowsToContents();
    tableWidget->resizeColumnsToContents();
}

// Shows the record at nCurIndex. An index outside the page, as from a step past either end, is
// ignored.
void MixDetectionSearchPage::ShowDetail()
{
    if (nCurIndex < 0 || nCurIndex >= m_nRecords)
        return;
    // Made at the first use and kept, so the signals are connected once. The page is its parent
    // and deletes it.
    if (!pDetailDlg) {
        pDetailDlg = new MixDetectionNoVehDetail(this);
        connect(pDetailDlg, &MixDetectionNoVehDetail::sig_next, this, &MixDetectionSearchPage::OnNextClicked);
        connect(pDetailDlg, &MixDetectionNoVehDetail::sig_last, this, &MixDetectionSearchPage::OnLastClicked);
    }
    // The flags say whether a next and a previous record exist: of 5 records, index 0 has only a
    // next one and index 4 only a previous one.
    ShowRecord(nCurIndex, nCurIndex<m_nRecords - 1, nCurIndex> 0);
    // While the dialog is open only its contents change, so stepping does not undo a size the user
    // gave it.
    if (!pDetailDlg->isVisible()) {
        pDetailDlg->show();
        pDetailDlg->resize(DetailSize());
    }
}

// Moves within the loaded page and does not fetch the following one.
void MixDetectionSearchPage::OnNextClicked()
{
    ++nCurIndex;
    ShowDetail();
}

void MixDetectionSearchPage::OnLastClicked()
{
    --nCurIndex;
    ShowDetail();
}
