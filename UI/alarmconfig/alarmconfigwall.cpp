#include "alarmconfigwall.h"

#include "alarmconfig_walldlg.h"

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

QString WallTaskUtf8(const std::string& s)
{
    return QString::fromUtf8(s.c_str(), static_cast<int>(s.size()));
}

void ShowWallTaskError(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, strText));
}

} // namespace

// ---- AlarmConfigWallModel

AlarmConfigWallModel::AlarmConfigWallModel(QTableView* view, QList<CVideoWallSceneInfo>* tasks, QObject* parent)
    : KeyCheckModel(view, parent), m_pTasks(tasks)
{
    headerList << QStringLiteral("\u221A") << QCoreApplication::translate("AlarmConfigWallModel", "Name")
               << QCoreApplication::translate("AlarmConfigWallModel", "Video Wall");
    connect(this, &ModelEx::changePos, this, &AlarmConfigWallModel::OnChangePos);
}

int AlarmConfigWallModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pTasks->size();
}

int AlarmConfigWallModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant AlarmConfigWallModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= m_pTasks->size())
        return QVariant();
    const CVideoWallSceneInfo& task = m_pTasks->at(index.row());
    if (role == Qt::CheckStateRole && index.column() == 0)
        return CheckState(index.row());
    if (role == kTextRole) {
        switch (index.column()) {
        case 0: return QString();
        case 1: return WallTaskUtf8(task.strName);
        case 2: {
            // Read each time: a wall renamed or deleted shows at once.
            CVideoWallInfo wall;
            CServiceManager* svc = CServiceManager::GetInstance();
            if (!svc || svc->VideoWallGetWall(task.lWallId, wall) != 0)
                return QString();
            return WallTaskUtf8(wall.strName);
        }
        default: return QVariant();
        }
    }
    return ModelEx::data(index, role);
}

void AlarmConfigWallModel::OnChangePos(int nRowA, int nRowB)
{
    if (nRowA >= 0 && nRowB >= 0 && nRowA < m_pTasks->size() && nRowB < m_pTasks->size())
        m_pTasks->swapItemsAt(nRowA, nRowB);
}

// ---- AlarmConfigWall

AlarmConfigWall::AlarmConfigWall(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmConfigWall"));
    resize(969, 623);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(10, 10, 10, 10);
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("frame_bkg_white"));
    auto* row = new QHBoxLayout(bar);
    row->setSpacing(6);
    row->setContentsMargins(0, 0, 0, 10);
    struct TaskBtnDef
    {
        const char* name;
        const char* text;
        int icons[3];
    };
    const TaskBtnDef defs[] = {{"btnAdd", QT_TR_NOOP("Add"), {12, 13, 14}},
                               {"btnEdit", QT_TR_NOOP("Edit"), {15, 16, 17}},
                               {"btnDel", QT_TR_NOOP("Delete"), {18, 19, 20}}};
    for (const TaskBtnDef& d : defs) {
        auto* b = new CustomIconBtn(bar);
        b->setObjectName(QLatin1String(d.name));
        b->setText(tr(d.text));
        b->setFixedHeight(30);
        b->setIconSize(QSize(24, 24));
        b->SetIconIds(d.icons[0], d.icons[1], d.icons[2]);
        row->addWidget(b);
    }
    row->addStretch();
    m_pSearch = new SearchEdit(bar);
    m_pSearch->setObjectName(QStringLiteral("oSearchEdit"));
    m_pSearch->setFixedSize(180, 30);
    row->addWidget(m_pSearch);
    layout->addWidget(bar);

    m_pTable = new TableViewEx(this);
    m_pTable->setObjectName(QStringLiteral("oTableView"));
    m_pTable->setFrameShape(QFrame::NoFrame);
    m_pTable->setSortingEnabled(false);
    layout->addWidget(m_pTable);
    m_pModel = new AlarmConfigWallModel(m_pTable, &m_lstTasks, this);
    m_pTable->setModel(m_pModel);
    m_pTable->setColumnWidth(0, 20);
    m_pTable->setColumnWidth(1, 150);
    m_pTable->setColumnWidth(2, 150);
    m_pTable->horizontalHeader()->setStretchLastSection(true);

    connect(m_pModel, &ModelEx::AllCheckedChanged, m_pTable->HeaderEx(), &TableViewHeaderEx::setbCheckedType);
    connect(m_pTable, &QAbstractItemView::entered, this, &AlarmConfigWall::mouseEnterEncView);
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &AlarmConfigWall::onAlarmTableViewHeaderClicked);
    connect(m_pSearch, &SearchEdit::input_changed, this, &AlarmConfigWall::onFilter);
    QMetaObject::connectSlotsByName(this);
    RefreshList();
}

AlarmConfigWall::~AlarmConfigWall() = default;

void AlarmConfigWall::RefreshList()
{
    const int scroll = m_pTable->verticalScrollBar()->value();
    m_lstTasks.clear();
    m_pModel->ClearChecked();
    std::list<CVideoWallSceneInfo> tasks;
    CServiceManager* svc = CServiceManager::GetInstance();
    const int rc = svc ? svc->AlarmGetAllTasks(tasks) : int(SVC_ERR_NOT_SUPPORTED);
    if (rc != 0) {
        m_pModel->RefreshAll();
        m_pModel->UpdateAllChecked();
        ShowWallTaskError(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    for (const CVideoWallSceneInfo& t : tasks)
        m_lstTasks.append(t);
    m_pModel->RefreshAll();
    m_pTable->verticalScrollBar()->setValue(scroll);
    m_pModel->UpdateAllChecked();
}

void AlarmConfigWall::onAlarmTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_pModel->ToggleAllChecked();
}

void AlarmConfigWall::mouseEnterEncView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

void AlarmConfigWall::onFilter(QString str)
{
    m_pModel->SetFilterText(str);
    m_pModel->UpdateAllChecked();
}

void AlarmConfigWall::on_btnAdd_clicked()
{
    AlarmConfigWallDlg dlg(-1, -1, this);
    if (dlg.exec() == QDialog::Accepted)
        RefreshList();
}

void AlarmConfigWall::on_btnEdit_clicked()
{
    if (m_pModel->Checked().size() != 1) {
        ShowWallTaskError(tr("Please select one item."));
        return;
    }
    for (const CVideoWallSceneInfo& task : qAsConst(m_lstTasks)) {
        if (!m_pModel->Checked().contains(static_cast<int>(task.lId)))
            continue;
        AlarmConfigWallDlg dlg(task.lId, -1, this);
        if (dlg.exec() == QDialog::Accepted)
            RefreshList();
        return;
    }
}

void AlarmConfigWall::on_btnDel_clicked()
{
    if (m_pModel->Checked().isEmpty()) {
        ShowWallTaskError(tr("Please select at least one item."));
        return;
    }
    if (MyMessagBox::ShowMessage(1, tr("Deleting the task(s) may affect existing services. Continue?")) != 1)
        return;
    // In the order the tasks were checked.
    std::list<CBatchTaskResult> list;
    for (int id : m_pModel->Checked()) {
        CBatchTaskResult r;
        r.lId = id;
        list.push_back(r);
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    const int rc = svc ? svc->AlarmDelTask(list) : int(SVC_ERR_NOT_SUPPORTED);
    if (rc != 0)
        ShowWallTaskError(TxtErrCode::GetInstance()->GetErrText(rc));
    else
        PopInfo::GetInstance()->ShowBatchResult(list, false);
    RefreshList();
}
