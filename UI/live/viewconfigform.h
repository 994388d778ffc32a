#pragma once
// The View page: the user's saved views (kind 1) with their remarks,
// filtered by keyword; Add and Edit open the view editor, Delete removes the
// checked views in one batch. It follows the service's view event (61).

#include "live/idchecktablepage.h"
#include "beans/View.h"

class ViewConfigModel : public IdCheckModel
{
    Q_OBJECT
public:
    ViewConfigModel(QTableView* pView, QList<CViewBean>* pViews, QObject* pParent = nullptr);

    int RecordCount() const override { return m_pViews->size(); }
    COMMON_ID RecordId(int nRow) const override { return m_pViews->at(nRow).lId; }
    QString CellText(int nRow, int nColumn) const override;
    void SwapRecords(int nRowA, int nRowB) override { m_pViews->swapItemsAt(nRowA, nRowB); }

private:
    QList<CViewBean>* m_pViews = nullptr;
};

class ViewConfigForm : public IdCheckTablePage
{
    Q_OBJECT
public:
    explicit ViewConfigForm(QWidget* parent = nullptr);

    const QList<CViewBean>& Views() const { return m_listViews; }
    void Refresh() { Reload(); }

protected:
    int QueryRecords() override;
    int DeleteRecords(std::list<CBatchTaskResult>& listBatch) override;
    void OpenEditor(COMMON_ID lId) override;

private:
    QList<CViewBean> m_listViews;
};
