/*
 * Lists the video wall tasks with the name of their wall and lets the user add, edit and delete
 * them. ReadRows fills two members, the tasks and a table of wall names by id, and the model reads
 * both through pointers without touching the service. Add and Edit reload the list only after the
 * dialog was accepted; Delete hands its service call to RunBatch.
 */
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

AlarmConfigWallModel::AlarmConfigWallModel(QTableView* view, QList<CVideoWallSceneInfo>* tasks,
                                           const QHash<qint64, QString>* names, QObject* parent)
    : CheckListModel(view, parent), m_pTasks(tasks), m_pNames(names)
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
    // The reference points into the shared list and is valid only until the next ReadRows clears
    // it.
    const CVideoWallSceneInfo& task = m_pTasks->at(index.row());
    if (role == Qt::CheckStateRole && index.column() == 0)
        return CheckState(index.row());
    if (role == kTextRole) {
        switch (index.column()) {
        case 0: return QString();
        case 1: return WallTaskUtf8(task.strName);
        // A wall id with no entry gives an empty text, which is how a wall that could not be read
        // appears.
        case 2: return m_pNames->value(task.lWallId);
        default: return QVariant();
        }
    }
    return ModelEx::data(index, role);
}

// Reorders the tasks in memory only; the next ReadRows brings back the service's order.
void AlarmConfigWallModel::OnChangePos(int nRowA, int nRowB)
{
    if (nRowA >= 0 && nRowB >= 0 && nRowA < m_pTasks->size() && nRowB < m_pTasks->size())
        m_pTasks->swapItemsAt(nRowA, nRowB);
}

// ---- AlarmConfigWall

QVector<AlarmCheckList::Button> AlarmConfigWall::Buttons()
{
    // Static, because the list is needed as an argument for the base constructor, before this
    // object's own members exist.
    return {{"btnAdd", tr("Add"), {12, 13, 14}},
            {"btnEdit", tr("Edit"), {15, 16, 17}},
            {"btnDel", tr("Delete"), {18, 19, 20}}};
}

AlarmConfigWall::AlarmConfigWall(QWidget* parent) : AlarmCheckList(Buttons(), parent)
{
    setObjectName(QStringLiteral("AlarmConfigWall"));
    KeywordEdit()->setFixedWidth(180);
    SetModel(new AlarmConfigWallModel(Table(), &m_lstTasks, &m_wallNames, this));
    // The first load belongs in this constructor: a virtual call made while the base is being
    // constructed would not reach the ReadRows of this class. The model has to be set before it.
    RefreshList();
}

AlarmConfigWall::~AlarmConfigWall() = default;

int AlarmConfigWall::ReadRows()
{
    // Both are emptied before the service is asked, so a failed read leaves an empty list and not
    // outdated tasks.
    m_lstTasks.clear();
    m_wallNames.clear();
    std::list<CVideoWallSceneInfo> tasks;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->AlarmGetAllTasks(tasks) : kSvcMissing;
    // The loop below uses svc without a test, which relies on kSvcMissing being non-zero.
    if (rc != 0)
        return rc;
    // The walls' names are read here, with the tasks, and again when a wall
    // changes: the table's data() is asked on every paint, sort and filter
    // and never calls the service. A wall that cannot be read has no name.
    for (const CVideoWallSceneInfo& t : tasks) {
        m_lstTasks.append(t);
        CVideoWallInfo wall;
        // Each wall read is asked for once: tasks on walls 5, 5 and 8 take two calls. A wall that
        // failed is not stored, so its next task tries again.
        if (!m_wallNames.contains(t.lWallId) && svc->VideoWallGetWall(t.lWallId, wall) == 0)
            m_wallNames.insert(t.lWallId, WallTaskUtf8(wall.strName));
    }
    return rc;
}

void AlarmConfigWall::on_btnAdd_clicked()
{
    // Add passes -1 in the place where Edit passes the id of the task.
    AlarmConfigWallDlg dlg(-1, -1, this);
    if (dlg.exec() == QDialog::Accepted)
        RefreshList();
}

void AlarmConfigWall::on_btnEdit_clicked()
{
    const qint64 id = OneCheckedKey();
    // A negative key means there is no single task to edit, so no dialog opens.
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
                 // The service is looked up when the step runs and nothing is captured, so no
                 // pointer is kept from earlier.
                 CServiceManager* svc = Svc();
                 return svc ? svc->AlarmDelTask(list) : kSvcMissing;
             });
}
