#pragma once
// The list of alarm plans: Add and Edit open the plan wizard; Delete,
// Enable and Disable act on every checked plan in one call of the service
// and report the plans that failed. Every action that reached the service
// reloads the list, so checks never outlive one.

#include "alarmplan_checkmodel.h"

#include "Beans.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

class CustomIconBtn;
class QModelIndex;
class QPoint;
class SearchEdit;
class TableViewEx;

class AlarmConfigPlanModel : public KeyCheckModel
{
    Q_OBJECT
public:
    AlarmConfigPlanModel(QTableView* view, QList<CAlarmPlanInfo>* plans, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

public slots:
    void OnChangePos(int nRowA, int nRowB);

protected:
    int KeyCount() const override { return m_pPlans->size(); }
    int KeyOf(int nRow) const override { return static_cast<int>(m_pPlans->at(nRow).lPlanId); }

private:
    QList<CAlarmPlanInfo>* m_pPlans = nullptr;
};

class AlarmConfigPlan : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmConfigPlan(QWidget* parent = nullptr);
    ~AlarmConfigPlan() override;

    void RefreshList();
    void Init() {}

    const QList<CAlarmPlanInfo>& Plans() const { return m_lstPlans; }
    AlarmConfigPlanModel* Model() const { return m_pModel; }
    TableViewEx* Table() const { return m_pTable; }
    SearchEdit* KeywordEdit() const { return m_pSearch; }

public slots:
    void onAlarmTableViewHeaderClicked(int column);
    void mouseEnterEncView(QModelIndex index);
    void onFilter(QString str);
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void on_btnEnable_clicked();
    void on_btnDisable_clicked();

private:
    void EnablePlans(int nEnable);
    // One batch record per checked plan; false (with the message) for none.
    bool CheckedBatch(std::list<CBatchTaskResult>& listOut);
    void ShowBatch(int nCode, const std::list<CBatchTaskResult>& listResult);

    QList<CAlarmPlanInfo> m_lstPlans;
    AlarmConfigPlanModel* m_pModel = nullptr;
    TableViewEx* m_pTable = nullptr;
    SearchEdit* m_pSearch = nullptr;
};
