#include "alarmconfigplan.h"

#include "alarmconfigdialog.h"

#include "core/pop_info.h"
#include "core/txterrcode.h"
#include "framework/mymessagbox.h"
#include "framework/searchedit.h"
#include "framework/tableviewex.h"
#include "framework/tableviewheaderex.h"
#include "widgets/custombtn.h"

#include "ServiceManager.h"
#include "SvcResult.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

namespace {

QString PlanUtf8(const std::string& s)
{
    return QString::fromUtf8(s.c_str(), static_cast<int>(s.size()));
}

void ShowPlanError(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, strText));
}

} // namespace

// ---- AlarmConfigPlanModel

AlarmConfigPlanModel::AlarmConfigPlanModel(QTableView* view, QList<CAlarmPlanInfo>* plans, QObject* parent)
    : KeyCheckModel(view, parent), m_pPlans(plans)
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
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= m_pPlans->size())
        return QVariant();
    const CAlarmPlanInfo& plan = m_pPlans->at(index.row());
    if (role == Qt::CheckStateRole && index.column() == 0)
        return CheckState(index.row());
    if (role == kTextRole) {
        switch (index.column()) {
        case 0: return QString();
        case 1: return PlanUtf8(plan.strPlanName);
        case 2: {
            CPlanTemplateInfo info;
            CServiceManager* svc = CServiceManager::GetInstance();
            if (!svc || svc->TempGetInfo(plan.lTemplateId, info) != 0)
                return QString();
            return PlanUtf8(info.strName);
        }
        case 3:
            return plan.nEnable != 0 ? QCoreApplication::translate("AlarmConfigPlanModel", "Enabled")
                                     : QCoreApplication::translate("AlarmConfigPlanModel", "Disabled");
        default: return QVariant();
        }
    }
    return ModelEx::data(index, role);
}

void AlarmConfigPlanModel::OnChangePos(int nRowA, int nRowB)
{
    if (nRowA >= 0 && nRowB >= 0 && nRowA < m_pPlans->size() && nRowB < m_pPlans->size())
        m_pPlans->swapItemsAt(nRowA, nRowB);
}

// ---- AlarmConfigPlan

AlarmConfigPlan::AlarmConfigPlan(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmConfigPlan"));
    resize(969, 623);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(10, 10, 10, 10);
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("frame_bkg_white"));
    auto* row = new QHBoxLayout(bar);
    row->setSpacing(6);
    row->setContentsMargins(0, 0, 0, 10);
    struct BtnDef
    {
        const char* name;
        const char* text;
        int icons[3];
    };
    const BtnDef defs[] = {{"btnAdd", QT_TR_NOOP("Add"), {12, 13, 14}},
                           {"btnEdit", QT_TR_NOOP("Edit"), {15, 16, 17}},
                           {"btnDel", QT_TR_NOOP("Delete"), {18, 19, 20}},
                           {"btnEnable", QT_TR_NOOP("Enable"), {-1, -1, -1}},
                           {"btnDisable", QT_TR_NOOP("Disable"), {-1, -1, -1}}};
    for (const BtnDef& d : defs) {
        auto* b = new CustomIconBtn(bar);
        b->setObjectName(QLatin1String(d.name));
        b->setText(tr(d.text));
        b->setFixedHeight(30);
        b->setIconSize(QSize(24, 24));
        if (d.icons[0] >= 0)
            b->SetIconIds(d.icons[0], d.icons[1], d.icons[2]);
        row->addWidget(b);
    }
    row->addStretch();
    m_pSearch = new SearchEdit(bar);
    m_pSearch->setObjectName(QStringLiteral("oSearchEdit"));
    m_pSearch->setFixedHeight(30);
    m_pSearch->setMinimumWidth(180);
    row->addWidget(m_pSearch);
    layout->addWidget(bar);

    m_pTable = new TableViewEx(this);
    m_pTable->setObjectName(QStringLiteral("oTableView"));
    m_pTable->setFrameShape(QFrame::NoFrame);
    m_pTable->setSortingEnabled(false);
    layout->addWidget(m_pTable);
    m_pModel = new AlarmConfigPlanModel(m_pTable, &m_lstPlans, this);
    m_pTable->setModel(m_pModel);
    m_pTable->setColumnWidth(0, 20);
    m_pTable->setColumnWidth(1, 150);
    m_pTable->setColumnWidth(2, 150);
    m_pTable->horizontalHeader()->setStretchLastSection(true);

    connect(m_pModel, &ModelEx::AllCheckedChanged, m_pTable->HeaderEx(), &TableViewHeaderEx::setbCheckedType);
    connect(m_pTable, &QAbstractItemView::entered, this, &AlarmConfigPlan::mouseEnterEncView);
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionPressed, this, &AlarmConfigPlan::onAlarmTableViewHeaderClicked);
    connect(m_pSearch, &SearchEdit::input_changed, this, &AlarmConfigPlan::onFilter);
    QMetaObject::connectSlotsByName(this);
}

AlarmConfigPlan::~AlarmConfigPlan() = default;

void AlarmConfigPlan::RefreshList()
{
    const int scroll = m_pTable->verticalScrollBar()->value();
    m_lstPlans.clear();
    std::list<CAlarmPlanInfo> plans;
    CServiceManager* svc = CServiceManager::GetInstance();
    const int rc = svc ? svc->AlarmGetAllPlans(plans) : int(SVC_ERR_NOT_SUPPORTED);
    if (rc != 0) {
        m_pModel->ClearChecked();
        m_pModel->RefreshAll();
        ShowPlanError(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    for (const CAlarmPlanInfo& p : plans)
        m_lstPlans.append(p);
    m_pModel->RefreshAll();
    m_pModel->ClearChecked();
    m_pTable->verticalScrollBar()->setValue(scroll);
    m_pModel->UpdateAllChecked();
}

void AlarmConfigPlan::onAlarmTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_pModel->ToggleAllChecked();
}

void AlarmConfigPlan::mouseEnterEncView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

void AlarmConfigPlan::onFilter(QString str)
{
    m_pModel->SetFilterText(str);
    m_pModel->UpdateAllChecked();
}

void AlarmConfigPlan::on_btnAdd_clicked()
{
    AlarmConfigDialog dlg(-1, this);
    if (dlg.exec() == 1)
        RefreshList();
}

void AlarmConfigPlan::on_btnEdit_clicked()
{
    if (m_pModel->Checked().size() != 1) {
        ShowPlanError(tr("Please select one item."));
        return;
    }
    for (const CAlarmPlanInfo& plan : qAsConst(m_lstPlans)) {
        if (!m_pModel->Checked().contains(static_cast<int>(plan.lPlanId)))
            continue;
        AlarmConfigDialog dlg(static_cast<int>(plan.lPlanId), this);
        if (dlg.exec() == 1)
            RefreshList();
        return;
    }
}

bool AlarmConfigPlan::CheckedBatch(std::list<CBatchTaskResult>& listOut)
{
    listOut.clear();
    if (m_pModel->Checked().isEmpty()) {
        ShowPlanError(tr("Please select at least one item."));
        return false;
    }
    for (int id : m_pModel->Checked()) {
        CBatchTaskResult r;
        r.lId = id;
        listOut.push_back(r);
    }
    return true;
}

void AlarmConfigPlan::ShowBatch(int nCode, const std::list<CBatchTaskResult>& listResult)
{
    if (nCode != 0)
        ShowPlanError(TxtErrCode::GetInstance()->GetErrText(nCode));
    else
        PopInfo::GetInstance()->ShowBatchResult(listResult, false);
    RefreshList();
}

void AlarmConfigPlan::on_btnDel_clicked()
{
    if (m_pModel->Checked().isEmpty()) {
        ShowPlanError(tr("Please select at least one item."));
        return;
    }
    if (MyMessagBox::ShowMessage(1, tr("Deleting the plan(s) may affect existing services. Continue?")) != 1)
        return;
    std::list<CBatchTaskResult> list;
    CheckedBatch(list);
    CServiceManager* svc = CServiceManager::GetInstance();
    ShowBatch(svc ? svc->AlarmDelPlan(list) : int(SVC_ERR_NOT_SUPPORTED), list);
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
    std::list<CBatchTaskResult> list;
    if (!CheckedBatch(list))
        return;
    CServiceManager* svc = CServiceManager::GetInstance();
    ShowBatch(svc ? svc->AlarmEnablePlan(nEnable, list) : int(SVC_ERR_NOT_SUPPORTED), list);
}
