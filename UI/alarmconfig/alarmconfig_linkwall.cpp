#include "alarmconfig_linkwall.h"

#include "widgets/customedit.h"

#include "ServiceManager.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>

#include <map>

AlarmConfigLinkWall::AlarmConfigLinkWall(QWidget* parent) : AlarmLinkWallTab(parent)
{
    setObjectName(QStringLiteral("AlarmConfigLinkWall"));
    resize(606, 480);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 10, 0, 0);
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(6);
    grid->addWidget(new QLabel(tr("Alarm to Video Wall Task"), this), 0, 0);
    m_pTasks = new QListWidget(this);
    m_pTasks->setObjectName(QStringLiteral("oTaskPanel"));
    m_pTasks->setMinimumWidth(230);
    m_pTasks->setSelectionMode(QAbstractItemView::NoSelection);
    m_pTasks->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(m_pTasks, 1, 0, 2, 1);
    grid->addWidget(new QLabel(tr("Play Time(s)"), this), 0, 1);
    m_pTime = new CustomEdit(this);
    m_pTime->setObjectName(QStringLiteral("oTime"));
    m_pTime->setFixedWidth(100);
    m_pTime->SetRange(3600, 5, nullptr);
    m_pTime->setText(QStringLiteral("60"));
    grid->addWidget(m_pTime, 1, 1, Qt::AlignTop);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
}

void AlarmConfigLinkWall::GetActions(std::list<CLinkWallBean>& listAct)
{
    listAct.clear();
    // One play time for every task; a field left empty gives 0.
    const int seconds = m_pTime->text().toInt();
    for (int id : qAsConst(m_lstTaskIds)) {
        CLinkWallBean b;
        b.nTaskId = id;
        b.nPlayTime = seconds;
        listAct.push_back(b);
    }
}

void AlarmConfigLinkWall::SetActions(std::list<CLinkWallBean>& listAct)
{
    m_lstTaskIds.clear();
    for (const CLinkWallBean& b : listAct) {
        m_lstTaskIds << b.nTaskId;
        m_pTime->setText(QString::number(b.nPlayTime));
    }
    m_pTasks->clear();
    if (m_lstTaskIds.isEmpty())
        return;
    std::map<int, std::string> names;
    std::list<CVideoWallSceneInfo> tasks;
    if (CServiceManager* svc = CServiceManager::GetInstance())
        if (svc->AlarmGetAllTasks(tasks) == 0)
            for (const CVideoWallSceneInfo& t : tasks)
                names[static_cast<int>(t.lId)] = t.strName;
    // A task that is gone, or cannot be read, still goes back: it shows its number.
    for (int id : qAsConst(m_lstTaskIds)) {
        auto it = names.find(id);
        m_pTasks->addItem(it != names.end() ? QString::fromStdString(it->second) : QStringLiteral("#%1").arg(id));
    }
}
