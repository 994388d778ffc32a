#pragma once
// The kit's item table: rows 30 px high, whole-row single selection, no
// editing and no grid; column 0 may hold a check box per row, and the header
// paints a check-all box over it that toggles every row and follows them.
// A row's box has no text: a screen reader calls it by the first two texts
// its row shows (an item's, or a field's or label's in a cell), kept up to
// date as the rows change and named again when the box takes the keyboard.

#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTableWidgetItem>

class QCheckBox;

class CustomTableWdt : public QTableWidget
{
    Q_OBJECT
public:
    explicit CustomTableWdt(QWidget* parent);

    void SetCheckAllEnabled(bool bEnabled);
    // "√" marks the check-all column; other labels are indented.
    void SetHeaderLabels(const QStringList& listLabels);
    void SetCellWidget(int nRow, int nCol, QWidget* pWidget, bool bWrap);
    QWidget* GetCellWidget(int nRow, int nCol);
    QTableWidgetItem* GetItem(int nRow, int nCol);
    bool IsRowChecked(int nRow);
    void GetCheckedIds(QList<unsigned int>& listIds);
    // The same for 64-bit ids, which the 32-bit form would cut.
    void GetCheckedIds(QList<long long>& listIds);

signals:
    void AllCheckedChanged(bool bChecked);

public slots:
    void CheckAllTableRow(int nCol);
    void slotAllCheckedChanged(int lstate = 0, bool bupdate = false);

private:
    QCheckBox* RowCheckBox(int nRow) const;
    // What a screen reader calls the row's check box.
    QString RowCheckName(int nRow) const;
    bool AllRowsChecked() const;
    void NameRowChecksLater();
    void NameRowChecks();
    void NameRowCheck(int nRow);

    bool m_bCheckAllEnabled = false;
    bool m_bAllChecked = false;
    bool m_bSettingAll = false;
    bool m_bNamingDue = false;
};

// The last column stretches into the room the others leave; where that room
// is narrower than its widest text, the column takes that text's width and
// the table scrolls sideways to it, so no text of it is cut. Called after
// rows were added or the table resized.
void FitStretchedLastColumn(QTableWidget* pTable);

// Table item with the client's indentation and alignment.
class TableWidgetItemEx : public QTableWidgetItem
{
public:
    TableWidgetItemEx();
    explicit TableWidgetItemEx(const QString& strText);

    void SetText(const QString& strText);
    QString GetText();
};
