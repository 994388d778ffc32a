#pragma once
// A list of the alarm plan page: a bar of buttons and a keyword filter over
// a table whose first column checks rows by key. Batch calls act on the
// checked rows in the order they were checked and report the rows that
// failed; every call that reached the service reloads the list, so checks
// never outlive one.

#include "framework/checklistmodel.h"

#include "beans/Common.h"

#include <QtCore/QVector>
#include <QtWidgets/QWidget>

#include <functional>
#include <list>

class QModelIndex;
class SearchEdit;
class TableViewEx;

class AlarmCheckList : public QWidget
{
    Q_OBJECT
public:
    struct Button
    {
        const char* name;
        QString text;
        int icons[3]; // normal, hover, pressed; -1 for a button without icon
    };

    CheckListModel* Model() const { return m_pModel; }
    TableViewEx* Table() const { return m_pTable; }
    SearchEdit* KeywordEdit() const { return m_pSearch; }

public slots:
    // Reads the rows again; a failed read leaves the list empty and says why.
    void RefreshList();
    void Init() {}
    void onAlarmTableViewHeaderClicked(int column);
    void mouseEnterEncView(QModelIndex index);
    void onFilter(QString str);

protected:
    AlarmCheckList(const QVector<Button>& buttons, QWidget* parent);
    ~AlarmCheckList() override;

    // Called once from the derived constructor: the model shows the rows,
    // and the buttons reach the derived class's on_<name>_clicked slots.
    void SetModel(CheckListModel* pModel);
    // Empties the rows and reads them from the service; the service's code.
    virtual int ReadRows() = 0;

    // The one checked key still listed, or -1 (with the message when not
    // exactly one row is checked).
    qint64 OneCheckedKey();
    // Calls the service with one record per checked row, after the question
    // when there is one, then shows the outcome and reloads.
    using BatchCall = std::function<int(std::list<CBatchTaskResult>&)>;
    void RunBatch(const QString& strConfirm, const BatchCall& call);
    static void ShowError(const QString& strText);

private:
    CheckListModel* m_pModel = nullptr;
    TableViewEx* m_pTable = nullptr;
    SearchEdit* m_pSearch = nullptr;
};
