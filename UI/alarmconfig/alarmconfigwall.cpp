#include "alarmconfigwall.h"

#include "alarmconfig_walldlg.h"

#include "core/svc.h"
#include "framework/searchedit.h"
#include "framework/tableviewex.h"

#include "SvcResult.h"

#include <QtCore/QCoreApplication>

namespace {

QString WallTaskUtf8(const std::string& s)
{
    return QString::fromUtf8(s.c_str(), static_cast<int>(s.size()));
}

} // namespace

// ---- AlarmConfigWallModel

AlarmConfigWallModel::AlarmConfigWallModel(QTableView* view, QList<CVideoWallSceneInfo>* tasks, QObject* parent)
    : CheckListModel(view, parent), m_pTasks(tasks)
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
            CServiceManager* svc = Svc();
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

QVector<AlarmCheckList::Button> AlarmConfigWall::Buttons()
{
    return {{"btnAdd", tr("Add"), {12, 13, 14}},
            {"btnEdit", tr("Edit"), {15, 16, 17}},
            {"btnDel", tr("Delete"), {18, 19, 20}}};
}

AlarmConfigWall::AlarmConfigWall(QWidget* parent) : AlarmCheckList(Buttons(), parent)
{
    setObjectName(QStringLiteral("AlarmConfigWall"));
    KeywordEdit()->setFixedWidth(180);
    SetModel(new AlarmConfigWallModel(Table(), &m_lstTasks, this));
    RefreshList();
}

AlarmConfigWall::~AlarmConfigWall() = default;

int AlarmConfigWall::ReadRows()
{
    m_lstTasks.clear();
    std::list<CVideoWallSceneInfo> tasks;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->AlarmGetAllTasks(tasks) : kSvcMissing;
    if (rc == 0)
        for (const CVideoWallSceneInfo& t : tasks)
            m_lstTasks.append(t);
    return rc;
}

void AlarmConfigWall::on_btnAdd_clicked()
{
    AlarmConfigWallDlg dlg(-1, -1, this);
    if (dlg.exec() == QDialog::Accepted)
        RefreshList();
}

void AlarmConfigWall::on_btnEdit_clicked()
{
    const qint64 id = OneCheckedKey();
    if (id < 0)
        return;
    AlarmConfigWallDlg dlg(id, -1, this);
    if (dlg.exec() == QDialog::Accepted)
        RefreshList();
}

void AlarmConfigWall::on_btnDel_clicked()
{
    RunBatch(tr("Deleting the task(s) may affect existing services. Continue?"),
             [](std::list<CBatchTaskResult>& list) {
                 CServiceManager* svc = Svc();
                 return svc ? svc->AlarmDelTask(list) : kSvcMissing;
             });
}
