#pragma once
// The check column of a table model. Checks are kept as 64-bit row keys in
// the order they were made, so sorting and filtering keep them and batch
// calls follow that order. data() only reads them: the all-checked flag is
// recomputed when the checks or the rows change, never while painting.
//
// AllCheckedChanged(bool) promises: the flag is true exactly when at least
// one row is shown and every shown row is checked (after a reset, a filter
// or a check); with no row shown it keeps its value, except that a press on
// the header's box inverts it as the box did.
//
// A subclass names its rows' keys (KeyCount, KeyOf) and answers data() for
// column 0 with CheckState(row).

#include "framework/modelex.h"

#include <QtCore/QList>

class CheckListModel : public ModelEx
{
    Q_OBJECT
public:
    explicit CheckListModel(QTableView* pView, QObject* pParent = nullptr);

    // Column 0 with Qt::CheckStateRole checks or unchecks the row's key; a
    // value that is neither Checked nor Unchecked changes nothing.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    void SetFilterText(const QString& strFilter) override;

    const QList<qint64>& Checked() const { return m_listChecked; }
    bool IsChecked(qint64 lKey) const { return m_listChecked.contains(lKey); }
    // These change the marks without telling the view; RefreshAll or
    // SyncHeaderCheck follow.
    void Check(qint64 lKey);
    void Uncheck(qint64 lKey) { m_listChecked.removeAll(lKey); }
    void SetChecked(const QList<qint64>& listKey);
    void ClearChecked() { m_listChecked.clear(); }
    bool HasKey(qint64 lKey) const;
    bool IsAllChecked() const { return m_bAllChecked; }

    // A press on the header's box: with every shown row checked it clears
    // the checks, otherwise it checks exactly the shown rows.
    void ToggleAllChecked();
    // After the rows shown or the checks changed from outside.
    void SyncHeaderCheck();

protected:
    virtual int KeyCount() const = 0;
    virtual qint64 KeyOf(int nRow) const = 0;
    QVariant CheckState(int nRow) const;

private:
    bool IsShown(int nRow) const;
    bool AnyShown() const;
    bool EveryShownChecked() const;
    void SetAllChecked(bool bAll);

    QList<qint64> m_listChecked;
    bool m_bAllChecked = false;
};
