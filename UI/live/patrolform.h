#pragma once
// The Sequence Resource page: every sequence resource of the service (also
// those not in use) with its remarks, filtered by keyword; Add and Edit open
// the sequence resource editor, Delete removes the checked resources in one
// batch. It follows the service's sequence event (62).

#include "live/idchecktablepage.h"
#include "beans/View.h"

class PatrolModel : public IdCheckModel
{
    Q_OBJECT
public:
    PatrolModel(QTableView* pView, QList<CPatrolBean>* pRecords, QObject* pParent = nullptr);

    int RecordCount() const override { return m_pRecords->size(); }
    COMMON_ID RecordId(int nRow) const override { return m_pRecords->at(nRow).lId; }
    QString CellText(int nRow, int nColumn) const override;
    void SwapRecords(int nRowA, int nRowB) override { m_pRecords->swapItemsAt(nRowA, nRowB); }

private:
    QList<CPatrolBean>* m_pRecords = nullptr;
};

class PatrolForm : public IdCheckTablePage
{
    Q_OBJECT
public:
    explicit PatrolForm(QWidget* parent = nullptr);

    const QList<CPatrolBean>& Records() const { return m_listRecords; }
    void LoadData() { Reload(); }

protected:
    int QueryRecords() override;
    int DeleteRecords(std::list<CBatchTaskResult>& listBatch) override;
    void OpenEditor(COMMON_ID lId) override;

private:
    QList<CPatrolBean> m_listRecords;
};
