#pragma once
// The table pages of saved resources (sequence resources, views): a row of
// Add, Edit and Delete, a keyword field, and a table whose check marks are
// kept by record id, so that they stay with their records through sorting
// and filtering. The header's box is checked when every row the view shows
// is checked; pressing it checks exactly the rows shown, or clears every
// mark when all of those were checked. Delete removes the checked records in
// one batch and says how many failed. The page reloads on its service event,
// which clears the marks and keeps the scroll position; a failed read keeps
// the rows shown and says why.

#include "framework/checklistmodel.h"
#include "framework/pageform.h"

#include "beans/Common.h"
#include "Observer.h"
#include "core/service_events.h"

#include <QtCore/QList>

#include <functional>
#include <list>

class CustomIconBtn;
class SearchEdit;
class TableViewEx;
class UnreadNote;

class IdCheckModel : public CheckListModel
{
    Q_OBJECT
public:
    IdCheckModel(QTableView* pView, QObject* pParent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const QList<COMMON_ID>& CheckedIds() const { return Checked(); }

    virtual int RecordCount() const = 0;
    virtual COMMON_ID RecordId(int nRow) const = 0;
    // The text of column 1 or 2 (column 0 is the check column).
    virtual QString CellText(int nRow, int nColumn) const = 0;
    virtual void SwapRecords(int nRowA, int nRowB) = 0;

protected:
    int KeyCount() const override { return RecordCount(); }
    qint64 KeyOf(int nRow) const override { return RecordId(nRow); }

private slots:
    void OnChangePos(int nRowA, int nRowB);
};

class IdCheckTablePage : public PageForm
{
    Q_OBJECT
public:
    void InitPage() override {}

    IdCheckModel* Model() const { return m_pModel; }
    TableViewEx* Table() const { return oTableView; }
    SearchEdit* Keyword() const { return oSearchEdit; }
    // Says, above the table, that the records could not be read.
    UnreadNote* Unread() const { return m_pUnread; }
    // Reads the records again; a failed read keeps the rows shown, under
    // the note.
    void Reload();

signals:

public slots:
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();

protected:
    IdCheckTablePage(QWidget* parent, int nEventGroup, int nEventType);
    ~IdCheckTablePage() override;

    // Called by the page's constructor once its records exist: lays the page
    // out with the model made for its table, loads and attaches for the events.
    // strUnread names what could not be read ("The views could not be read.").
    void Build(const QString& strUnread, const std::function<IdCheckModel*(QTableView*)>& fnModel, int nKeywordWidth, bool bKeywordGrows,
               const QList<int>& listWidth);

    // Replaces the records with the service's; a code other than 0 leaves them.
    virtual int QueryRecords() = 0;
    virtual int DeleteRecords(std::list<CBatchTaskResult>& listBatch) = 0;
    // The editor on the record with this id, or on a new record (-1).
    virtual void OpenEditor(COMMON_ID lId) = 0;

private slots:
    void onTableViewHeaderClicked(int nColumn);
    void mouseEnterEncView(QModelIndex index);
    void onFilter(QString strText);
    void OnReportEvent(const SvcEvent& ev);

private:
    const int m_nEventGroup;
    const int m_nEventType;
    IdCheckModel* m_pModel = nullptr;
    CustomIconBtn* btnAdd = nullptr;
    CustomIconBtn* btnEdit = nullptr;
    CustomIconBtn* btnDel = nullptr;
    SearchEdit* oSearchEdit = nullptr;
    UnreadNote* m_pUnread = nullptr;
    TableViewEx* oTableView = nullptr;
};
