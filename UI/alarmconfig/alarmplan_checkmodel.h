#pragma once
// The check column of the plan editor's tables: checks are kept as row keys
// (plan ids, source keys) in the order they were made, so batch calls follow
// that order; the header's check-all box mirrors whether every row is
// checked, and a press on it checks the rows the view shows.

#include "framework/modelex.h"

#include <QtCore/QList>

class KeyCheckModel : public ModelEx
{
    Q_OBJECT
public:
    KeyCheckModel(QTableView* view, QObject* parent);

    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    void UpdateAllChecked();
    // A press on the check column's header: checks every visible row, or
    // unchecks all once every row is checked.
    void ToggleAllChecked();
    void ClearChecked() { m_lstChecked.clear(); }
    void Check(int nKey) { m_lstChecked.append(nKey); }
    const QList<int>& Checked() const { return m_lstChecked; }
    bool IsAllChecked() const { return m_bAllChecked; }
    bool HasKey(int nKey) const;

public slots:
    void slotSetAllChecked(bool bChecked);

protected:
    virtual int KeyCount() const = 0;
    virtual int KeyOf(int nRow) const = 0;
    // The check state of a row, for data().
    QVariant CheckState(int nRow) const;

private:
    QList<int> m_lstChecked;
    QTableView* m_pCheckView = nullptr;
    mutable bool m_bAllChecked = false;
};
