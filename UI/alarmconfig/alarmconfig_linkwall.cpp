/*
 * Lays out the video wall tab and converts between its widgets and the wall action beans. The task
 * panel holds the chosen tasks and a single edit holds the play time, so SetActions folds a list
 * of beans into these two and GetActions spreads them out again, one bean per task.
 */
#include "alarmconfig_linkwall.h"

#include "alarmtask_panel.h"

#include "widgets/customedit.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

AlarmConfigLinkWall::AlarmConfigLinkWall(QWidget* parent) : AlarmLinkWallTab(parent)
{
    setObjectName(QStringLiteral("AlarmConfigLinkWall"));
    resize(606, 480);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 10, 0, 0);
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(6);
    auto* taskLabel = new QLabel(tr("Alarm to Video Wall Task"), this);
    grid->addWidget(taskLabel, 0, 0);
    m_pTaskPanel = new AlarmTaskPanel(this);
    m_pTaskPanel->setObjectName(QStringLiteral("oTaskPanel"));
    m_pTaskPanel->setMinimumWidth(230);
    // Spans rows 1 and 2; row 2 takes the spare height, so the panel grows while the time field
    // stays at the top.
    grid->addWidget(m_pTaskPanel, 1, 0, 2, 1);
    auto* timeLabel = new QLabel(tr("Play Time(s)"), this);
    grid->addWidget(timeLabel, 0, 1);
    m_pTime = new CustomEdit(this);
    m_pTime->setObjectName(QStringLiteral("oTime"));
    m_pTime->setFixedWidth(100);
    m_pTime->SetRange(3600, 5, nullptr);
    m_pTime->setText(QStringLiteral("60"));
    grid->addWidget(m_pTime, 1, 1, Qt::AlignTop);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);

    // Passes the panel's signal on as the tab's own, so a host needs to connect only to the tab.
    connect(m_pTaskPanel, &AlarmTaskPanel::link_wall_changed, this, &AlarmLinkWallTab::link_wall_changed);
}

void AlarmConfigLinkWall::GetActions(std::list<CLinkWallBean>& listAct)
{
    listAct.clear();
    QList<qint64> tasks;
    m_pTaskPanel->GetSelectedTasks(tasks);
    // One play time for every task; a field left empty gives 0.
    const int seconds = m_pTime->text().toInt();
    for (qint64 id : qAsConst(tasks)) {
        CLinkWallBean b;
        b.nTaskId = static_cast<int>(id);
        b.nPlayTime = seconds;
        listAct.push_back(b);
    }
}

void AlarmConfigLinkWall::SetActions(std::list<CLinkWallBean>& listAct)
{
    QList<qint64> tasks;
    for (const CLinkWallBean& b : listAct) {
        tasks << static_cast<qint64>(b.nTaskId);
        // The last bean wins: times of 30 and 60 show 60, and GetActions then gives 60 to both
        // tasks. An empty list leaves the field as it was.
        m_pTime->setText(QString::number(b.nPlayTime));
    }
    m_pTaskPanel->SetSelectedTasks(tasks);
    m_pTaskPanel->Refresh();
}
