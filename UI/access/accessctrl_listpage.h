#pragma once
// What the permission-group and black-list tabs share: "Add" and "Delete"
// above a table with a check column, a keyword field, and per row a check
// box, an "Edit" and a delete button. The table is what the service listed
// last; the pages never keep a list of their own.

#include <QtWidgets/QWidget>

#include <list>

class CBatchTaskResult;
class CustomIconBtn;
class CustomTableWdt;
class SearchEdit;
class UnreadNote;

class AccessCtrlListPage : public QWidget
{
    Q_OBJECT
public:
    // strUnread names what could not be read ("The black list could not be
    // read.").
    AccessCtrlListPage(const QString& strObjectName, const QStringList& listHeader, const QString& strUnread, QWidget* parent);

    CustomTableWdt* Table() const { return m_pTable; }
    SearchEdit* Keyword() const { return m_pSearch; }
    CustomIconBtn* AddButton() const { return m_pAdd; }
    CustomIconBtn* DeleteButton() const { return m_pDel; }
    // Says, above the table, that the list could not be read.
    UnreadNote* Unread() const { return m_pUnread; }

protected:
    // Empties the table and clears the check-all state.
    void ClearRows();
    // A new last row: its check box and the key (role Qt::UserRole) in column 0.
    int AppendRow(long long lKey);
    // The edit and delete buttons of a row, to the row's own slots.
    void AddOperatorCell(int nRow, int nColumn, const char* szEditSlot, const char* szDeleteSlot);
    // The key of the row whose button sent the signal; false for none.
    bool SenderKey(QObject* pSender, long long& lKey) const;
    // The keys of the ticked rows, hidden rows included; a note when none.
    bool CheckedKeys(QList<long long>& listKey) const;
    // "Are you sure you want to delete it?"
    static bool ConfirmDelete();
    static std::list<CBatchTaskResult> Batch(const QList<long long>& listKey);
    // Keeps the scroll position across a refill.
    int ScrollValue() const;
    void SetScrollValue(int nValue);

    CustomIconBtn* m_pAdd = nullptr;
    CustomIconBtn* m_pDel = nullptr;
    SearchEdit* m_pSearch = nullptr;
    CustomTableWdt* m_pTable = nullptr;
    UnreadNote* m_pUnread = nullptr;
};
