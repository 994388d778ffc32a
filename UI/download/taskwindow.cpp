#include "taskwindow.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

TaskWindow::TaskWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TaskWindow"));
    setWindowFlags(Qt::Window);
    setWindowTitle(tr("Task Management"));
    resize(900, 560);
    auto* layout = new QVBoxLayout(this);
    m_pTabs = new QTabWidget(this);
    m_pTabs->addTab(new QLabel(m_pTabs), tr("Recording Download"));
    m_pTabs->addTab(new QLabel(m_pTabs), tr("Batch Configuration"));
    layout->addWidget(m_pTabs);
}

bool TaskWindow::HasActiveDownload() const
{
    // No download task exists before the download lists are built.
    return false;
}

void TaskWindow::StopAllDownloads() {}

void TaskWindow::ShowTab(int nTaskType)
{
    if (nTaskType == 1 || nTaskType == 2)
        m_pTabs->setCurrentIndex(nTaskType - 1);
}

int TaskWindow::CurrentTab() const
{
    return m_pTabs->currentIndex() + 1;
}
