/*
 * Fills a checkable table with the alarm plans and sends the user's actions on them to the
 * service. ReadRows copies the plans and the template names into two members, and the model reads
 * those through pointers, so painting works on the last copy alone. Add and Edit go through the
 * wizard and reload the list once it is accepted. Delete, Enable and Disable hand RunBatch a
 * function that makes the one service call for the batch.
 */
#include "alarmconfigplan.h"

#include "alarmconfigdialog.h"

#include "core/svc.h"
#include "framework/tableviewex.h"

#include "SvcResult.h"

#include <QtCore/QCoreApplication>

namespace {

QString PlanUtf8(const std::string& s)
{
    return QString::fromUtf8(s.c_str(), static_cast<int>(s.size()));
}

} // namespace

// ---- AlarmConfigPlanModel

AlarmConfigPlanModel::AlarmConfigPlanModel(QTableView* view, QList<CAlarmPlanInfo>* plans,
                                           const QHash<qint64, QString>* names, QObject* parent)
    : CheckListModel(view, parent), m_pPlans(plans), m_pNames(names)
{
    headerList << QStringLiteral("\u221A") << QCoreApplication::translate("AlarmConfigPlanModel", "Name")
               << QCoreApplication::translate("AlarmConfigPlanModel", "Time Template")
               << QCoreApplication::translate("AlarmConfigPlanModel", "Status");
    connect(this, &ModelEx::changePos, this, &AlarmConfigPlanModel::OnChangePos);
}

int AlarmConfigPlanModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pPlans->size();
}

int AlarmConfigPlanModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant AlarmConfigPlanModel::data(const QModelIndex& index, int role) const
{
    // The model reads the list live, so an index from before a reload may point past its end; such
    // a row gives an empty value.
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= m_pPlans->size())
        return QVariant();
    const CAlarmPlanInfo& plan = m_pPlans->at(index.row());
    if (role == Qt::CheckStateRole && index.column() == 0)
        return CheckState(index.row());
    if (role == kTextRole) {
        switch (index.column()) {
        case 0: return QString();
        case 1: return PlanUtf8(plan.strPlanName);
        // An id with no stored name gives an empty cell, as QHash::value returns a default
        // QString.
        case 2: return m_pNames->value(plan.lTemplateId);
        case 3:
            return plan.nEnable != 0 ? QCoreApplication::translate("AlarmConfigPlanModel", "Enabled")
                                     : QCoreApplication::translate("AlarmConfigPlanModel", "Disabled");
        default: return QVariant();
        }
    }
    return ModelEx::data(index, role);
}

// Swaps the plans themselves, not just their display. KeyOf reads the id by row from the same
// list, so each id moves along with its plan.
void AlarmConfigPlanModel::OnChangePos(int nRowA, int nRowB)
{
    if (nRowA >= 0 && nRowB >= 0 && nRowA < m_pPlans->size() && nRowB < m_pPlans->size())
        m_pPlans->swapItemsAt(nRowA, nRowB);
}

// ---- AlarmConfigPlan

QVector<AlarmCheckList::Button> AlarmConfigPlan::Buttons()
{
    return {{"btnAdd", tr("Add"), {12, 13, 14}},
            {"btnEdit", tr("Edit"), {15, 16, 17}},
            {"btnDel", tr("Delete"), {18, 19, 20}},
            {"btnEnable", tr("Enable"), {-1, -1, -1}},
            {"btnDisable", tr("Disable"), {-1, -1, -1}}};
}

AlarmConfigPlan::AlarmConfigPlan(QWidget* parent) : AlarmCheckList(Buttons(), parent)
{
    setObjectName(QStringLiteral("AlarmConfigPlan"));
    // The model keeps the addresses of both members, so ReadRows must refill them in place.
    SetModel(new AlarmConfigPlanModel(Table(), &m_lstPlans, &m_templateNames, this));
}

AlarmConfigPlan::~AlarmConfigPlan() = default;

// Both members are emptied before the service is asked, so a failed read leaves no rows instead of
// old ones, and the code is returned to the caller.
int AlarmConfigPlan::ReadRows()
{
    m_lstPlans.clear();
    m_templateNames.clear();
    std::list<CAlarmPlanInfo> plans;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->AlarmGetAllPlans(plans) : kSvcMissing;
    if (rc != 0)
        return rc;
    // The templates' names are read here, with the plans: the table's data()
    // is asked on every paint, sort and filter and never calls the service.
    for (const CAlarmPlanInfo& p : plans) {
        m_lstPlans.append(p);
        CPlanTemplateInfo info;
        // Each template is read once however many plans use it: five plans on template 3 cost one
        // call. A failed read stores nothing, so the next plan with that template asks again, and
        // the plans still get their rows.
        if (!m_templateNames.contains(p.lTemplateId) && svc->TempGetInfo(p.lTemplateId, info) == 0)
            m_templateNames.insert(p.lTemplateId, PlanUtf8(info.strName));
    }
    return rc;
}

void AlarmConfigPlan::on_btnAdd_clicked()
{
    AlarmConfigDialog dlg(-1, this);
    if (dlg.exec() == QDialog::Accepted)
        RefreshList();
}

void AlarmConfigPlan::on_btnEdit_clicked()
{
    const qint64 id = OneCheckedKey();
    // A negative key means there is no plan to edit, and it must not go on to the dialog, where
    // Add passes -1 for a new plan.
    if (id < 0)
        return;
    AlarmConfigDialog dlg(id, this);
    if (dlg.exec() == QDialog::Accepted)
        RefreshList();
}

void AlarmConfigPlan::on_btnDel_clicked()
{
    RunBatch(tr("Deleting the plan(s) may affect existing services. Continue?"),
             [](std::list<CBatchTaskResult>& list) {
                 CServiceManager* svc = Svc();
                 return svc ? svc->AlarmDelPlan(list) : kSvcMissing;
             });
}

void AlarmConfigPlan::on_btnEnable_clicked()
{
    EnablePlans(1);
}

void AlarmConfigPlan::on_btnDisable_clicked()
{
    EnablePlans(0);
}

void AlarmConfigPlan::EnablePlans(int nEnable)
{
    // nEnable is captured by value, so the function holds its own copy whenever RunBatch calls it.
    // The values 1 and 0 match data(), which shows non-zero as Enabled.
    RunBatch(QString(), [nEnable](std::list<CBatchTaskResult>& list) {
        CServiceManager* svc = Svc();
        return svc ? svc->AlarmEnablePlan(nEnable, list) : kSvcMissing;
    });
}
