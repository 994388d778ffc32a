#pragma once
// What the Face, Person and Vehicle searches of the detection records share:
// a camera name, a time range of at most one week with its quick ranges,
// Search and Reset, a grid of result cards over a paging bar of 20, 30 or
// 50 records, and a Details dialog whose Previous / Next step through the
// page on show (never onto another page). Each search adds its criteria,
// its service call, its card and its kind of details.
//
// Searches run on the record kit's worker, one page per call, under the
// page's busy overlay, and keep the condition of the last Search for the
// paging bar. A reset of the bar keeps
// its records-per-page choice, so no query goes out with a page of 0.

#include "beans/Common.h"

#include <QtCore/QDateTime>
#include <QtWidgets/QWidget>

class CellWidgetPool;
class CommonPageControlWdt;
class CustomBaseComboBox;
class CustomComBtn;
class CustomDateTimeEdit;
class CustomLinkBtn;
class CustomMainBtn;
class MixDetectionNoVehDetail;
class QGridLayout;
class QLineEdit;
class QTableWidget;

namespace MixDetect {

enum RangeCheck
{
    kRangeOk,
    kRangeNotOrdered,
    kRangeTooLong
};
// d = end - start as a signed 32-bit difference: d <= 0 not ordered, d > nLimit too long.
RangeCheck CheckTimeRange(unsigned int nStart, unsigned int nEnd, int nLimit);

} // namespace MixDetect

class MixDetectionSearchPage : public QWidget
{
    Q_OBJECT
public:
    // The records of the page shown and the position in the Details.
    int RecordCount() const { return m_nRecords; }
    int CurrentIndex() const { return nCurIndex; }
    const CAlarmQueryCond& QueryCond() const { return oQueryCond; }
    QTableWidget* ResultTable() const { return tableWidget; }
    CommonPageControlWdt* PageControl() const { return m_pPageControl; }
    MixDetectionNoVehDetail* DetailDialog() const { return pDetailDlg; }
    QLineEdit* ChannelEdit() const { return ChnEdit; }
    CustomDateTimeEdit* StartEdit() const { return oStartTimeEdit; }
    CustomDateTimeEdit* EndEdit() const { return oEndTimeEdit; }

    // Empties the grid and records, resets the criteria and the paging bar.
    void ClearResults();
    // The criteria back to "All", the channel empty, today's range.
    void ResetCriteria();
    // Builds the condition of the criteria as Search sends it.
    CAlarmQueryCond BuildQueryCond() const;

public slots:
    void on_btnToday_clicked();
    void on_btnLast3Days_clicked();
    void on_btnLast7Days_clicked();
    void on_queryBtn_clicked();
    void on_resetBtn_clicked();
    void PageSearch(uint ulStartItem, uint lPerNumber);
    void OnNextClicked();
    void OnLastClicked();

protected:
    MixDetectionSearchPage(int nCardsPerRow, QWidget* parent);
    // Second step of construction, once the subclass has added its criteria.
    void FinishSetup();

    // A labelled combo at (row, column pair): "All" (-1), then codes
    // nFirst..nLast with their texts.
    CustomBaseComboBox* AddCombo(const QString& strLabel, const char* szName, int nRow, int nPair, int nFirst, int nLast,
                                 QString (*fnText)(int));
    // A labelled field at (row, column pair).
    void AddField(const QString& strLabel, QWidget* pField, int nRow, int nPair);
    // Appends "All"-filtered items of the combos in order, keys beside them.
    static void AppendCombo(CAlarmQueryCond& c, int nKey, const CustomBaseComboBox* pCombo);
    QGridLayout* CriteriaGrid() const { return m_pGrid; }

    // What a search adds.
    virtual void AppendLeadingItems(CAlarmQueryCond& c) const { Q_UNUSED(c); }
    virtual void AppendCriteria(CAlarmQueryCond& c) const = 0;
    virtual void ResetOwnFields() {}
    // Searches the service with oCond on the record kit's worker; its
    // answer keeps the records (on success) and goes to ShowAnswer.
    virtual void QueryService(const CAlarmQueryCond& oCond) = 0;
    // The page a search found (nCode 0) or its error.
    void ShowAnswer(int nCode, int nTotal, const CAlarmQueryCond& oCond);
    virtual void ClearRecords() = 0;
    // The card of record nIndex: pKept filled again when it is one of this
    // search's cards (the page before's, else nullptr), or a new one.
    virtual QWidget* MakeCard(int nIndex, QWidget* pKept, QWidget* parent) const = 0;
    virtual void ShowRecord(int nIndex, bool bShowNext, bool bShowLast) = 0;
    virtual QSize DetailSize() const = 0;

    QList<CustomBaseComboBox*> m_listCombos;
    int m_nRecords = 0;

private:
    void QueryRecords();
    void FillTable();
    void ShowDetail();
    void SetQuickRange(CustomLinkBtn* pButton, int nDaysBack);

    const int m_nCardsPerRow;
    int nCurIndex = 0;
    CAlarmQueryCond oQueryCond;
    MixDetectionNoVehDetail* pDetailDlg = nullptr;
    QGridLayout* m_pGrid = nullptr;
    QLineEdit* ChnEdit = nullptr;
    CustomDateTimeEdit* oStartTimeEdit = nullptr;
    CustomDateTimeEdit* oEndTimeEdit = nullptr;
    CustomLinkBtn* btnToday = nullptr;
    CustomLinkBtn* btnLast3Days = nullptr;
    CustomLinkBtn* btnLast7Days = nullptr;
    CustomMainBtn* queryBtn = nullptr;
    CustomComBtn* resetBtn = nullptr;
    QTableWidget* tableWidget = nullptr;
    // The cards of the page before, filled again by the next.
    CellWidgetPool* m_pCards = nullptr;
    CommonPageControlWdt* m_pPageControl = nullptr;
};
