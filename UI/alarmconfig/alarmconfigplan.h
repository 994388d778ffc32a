#pragma once
// The list of alarm plans: Add and Edit open the plan wizard; Delete,
// Enable and Disable act on every checked plan in one call of the service
// and report the plans that failed. Every action that reached the service
// reloads the list, so checks never outlive one.

#include "alarmchecklist.h"

#include "beans/Alarm.h"

#include <QtCore/QHash>
#include <QtCore/QList>

class AlarmConfigPlanModel : public CheckListModel
{
    Q_OBJECT
public:
    // names: the time templates' names by id, read with the plans.
    AlarmConfigPlanModel(QTableView* view, QList<CAlarmPlanInfo>* plans, const QHash<qint64, QString>* names,
                         QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

public slots:
    void OnChangePos(int nRowA, int nRowB);

protected:
    int KeyCount() const override { return m_pPlans->size(); }
    qint64 KeyOf(int nRow) const override { return m_pPlans->at(nRow).lPlanId; }

private:
    QList<CAlarmPlanInfo>* m_pPlans = nullptr;
    const QHash<qint64, QString>* m_pNames = nullptr;
};

class AlarmConfigPlan : public AlarmCheckList
{
    Q_OBJECT
public:
    explicit AlarmConfigPlan(QWidget* parent = nullptr);
    ~AlarmConfigPlan() override;

    const QList<CAlarmPlanInfo>& Plans() const { return m_lstPlans; }

public slots:
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void on_btnEnable_clicked();
    void on_btnDisable_clicked();

protected:
    int ReadRows() override;

private:
    static QVector<Button> Buttons();
    void EnablePlans(int nEnable);

    QList<CAlarmPlanInfo> m_lstPlans;
    QHash<qint64, QString> m_templateNames;
};
