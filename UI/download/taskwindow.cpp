#include "taskwindow.h"
#include "recorddownload.h"

#include "core/queuedcalls.h"
#include "core/svc.h"
#include "core/txt_rc.h"

#include "SvcEvents.h"

#include <QtCore/QTimer>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace {

const int kTaskKindDownload = 1;
const int kTaskStateRunning = 0;
const int kTaskStateDone = 1;
const int kTaskStateWaiting = 3;
const int kTaskSpeedMs = 1000;

enum TaskColumn { COL_CHANNEL, COL_BEGIN, COL_END, COL_PROGRESS, COL_STATE, COL_FILE, COL_COUNT };

bool TaskActive(int nState) { return nState == kTaskStateRunning || nState == kTaskStateWaiting; }

QTableWidgetItem* TaskItem(const QString& strText)
{
    auto* item = new QTableWidgetItem(strText);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

} // namespace

TaskWindow::TaskWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TaskWindow"));
    setWindowFlags(Qt::Window);
    setWindowTitle(tr("Task Management"));
    resize(900, 560);
    auto* layout = new QVBoxLayout(this);
    m_pTabs = new QTabWidget(this);
    m_pDownloadTable = new QTableWidget(0, COL_COUNT, m_pTabs);
    m_pDownloadTable->setObjectName(QStringLiteral("DownloadTaskTable"));
    m_pDownloadTable->setHorizontalHeaderLabels(
        {tr("Video Channel"), tr("Start Time"), tr("End Time"), tr("Progress"), tr("Status"), tr("File")});
    m_pDownloadTable->verticalHeader()->hide();
    m_pDownloadTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pDownloadTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pDownloadTable->horizontalHeader()->setStretchLastSection(true);
    m_pDownloadTable->setColumnWidth(COL_CHANNEL, 180);
    m_pDownloadTable->setColumnWidth(COL_BEGIN, 150);
    m_pDownloadTable->setColumnWidth(COL_END, 150);
    m_pDownloadTable->setColumnWidth(COL_PROGRESS, 140);
    m_pTabs->addTab(m_pDownloadTable, tr("Recording Download"));
    m_pTabs->addTab(new QLabel(m_pTabs), tr("Batch Configuration"));
    layout->addWidget(m_pTabs);
    m_pSpeedTimer = new QTimer(this);
    m_pSpeedTimer->setInterval(kTaskSpeedMs);
    connect(m_pSpeedTimer, &QTimer::timeout, this, &TaskWindow::OnSpeedTimer);
    qRegisterMetaType<CDownloadTaskBean*>("CDownloadTaskBean*");
    connect(this, &TaskWindow::download_reported, this, &TaskWindow::OnDownloadReported, Qt::QueuedConnection);
    if (CServiceManager* svc = Svc())
        svc->AttachServiceEvent(this, EVENT_GROUP_TASK);
}

TaskWindow::~TaskWindow()
{
    if (CServiceManager* svc = Svc())
        svc->DetachServiceEvent(this, EVENT_GROUP_TASK);
    QueuedCalls::Discard(this);
}

void TaskWindow::OnNotify(CEventBean* pEvent)
{
    // Library thread: the task is valid only during this call, so it is copied.
    if (!pEvent || pEvent->nType != SVC_EVENT_BACKGROUND_TASK || pEvent->lParam3 != kTaskKindDownload || !pEvent->lParam2)
        return;
    emit download_reported(new CDownloadTaskBean(*reinterpret_cast<const CDownloadTaskBean*>(pEvent->lParam2)));
}

QString TaskWindow::StateText(int nState)
{
    switch (nState) {
    case 0: return tr("Downloading");
    case 1: return tr("Completed");
    case 2: return tr("Stopped");
    case 3: return tr("Waiting");
    case 4: return tr("No recording");
    default: return tr("Failed");
    }
}

int TaskWindow::RowOf(int nTaskId) const
{
    for (int r = 0; r < m_pDownloadTable->rowCount(); ++r) {
        QTableWidgetItem* item = m_pDownloadTable->item(r, COL_CHANNEL);
        if (item && item->data(Qt::UserRole).toInt() == nTaskId)
            return r;
    }
    return -1;
}

void TaskWindow::ShowDownload(const CDownloadTaskBean& oTask)
{
    int row = RowOf(oTask.nTaskId);
    if (row < 0) {
        row = m_pDownloadTable->rowCount();
        m_pDownloadTable->insertRow(row);
        auto* name = TaskItem(RecordDownload::GetChannelName(oTask.lChnId));
        name->setData(Qt::UserRole, oTask.nTaskId);
        m_pDownloadTable->setItem(row, COL_CHANNEL, name);
        m_pDownloadTable->setItem(row, COL_BEGIN, TaskItem(TxtRc::GetDevTimeString(oTask.lChnId, oTask.nStartTime)));
        m_pDownloadTable->setItem(row, COL_END, TaskItem(TxtRc::GetDevTimeString(oTask.lChnId, oTask.nEndTime)));
        auto* bar = new QProgressBar(m_pDownloadTable);
        bar->setRange(0, 100);
        m_pDownloadTable->setCellWidget(row, COL_PROGRESS, bar);
        m_pDownloadTable->setItem(row, COL_STATE, TaskItem(QString()));
        m_pDownloadTable->setItem(row, COL_FILE, TaskItem(QString()));
    }
    if (auto* bar = qobject_cast<QProgressBar*>(m_pDownloadTable->cellWidget(row, COL_PROGRESS)))
        bar->setValue(oTask.nProgress);
    QString state = StateText(oTask.nState);
    if (oTask.nState > 4 && oTask.nReserved1 != 0)
        state += QStringLiteral(" (%1)").arg(oTask.nReserved1);
    m_pDownloadTable->item(row, COL_STATE)->setText(state);
    if (oTask.nState == kTaskStateDone)
        m_pDownloadTable->item(row, COL_FILE)->setText(oTask.strFolder + QLatin1Char('/') + oTask.strFileName);
}

void TaskWindow::OnDownloadReported(CDownloadTaskBean* pTask)
{
    std::unique_ptr<CDownloadTaskBean> owned(pTask);
    if (QueuedCalls::Discarding(this))
        return;
    // Reports of one task arrive in order; a stale one cannot follow its end.
    m_mapDownloads[pTask->nTaskId] = *pTask;
    ShowDownload(*pTask);
    int done = 0;
    for (const CDownloadTaskBean& t : m_mapDownloads)
        done += TaskActive(t.nState) ? 0 : 1;
    if (HasActiveDownload()) {
        if (!m_pSpeedTimer->isActive())
            m_pSpeedTimer->start();
    } else {
        m_pSpeedTimer->stop();
        emit sigUpdateDownSpeed(0);
    }
    emit sigUpdateDownProgress(done, m_mapDownloads.size());
    emit update_status();
}

void TaskWindow::OnSpeedTimer()
{
    CServiceManager* svc = Svc();
    int total = 0;
    for (const CDownloadTaskBean& t : m_mapDownloads) {
        int speed = 0;
        if (svc && t.nState == kTaskStateRunning && svc->AvGetRecordDownloadSpeed(t.hDownload, speed) == 0)
            total += speed;
    }
    emit sigUpdateDownSpeed(total);
}

bool TaskWindow::HasActiveDownload() const
{
    for (const CDownloadTaskBean& t : m_mapDownloads)
        if (TaskActive(t.nState))
            return true;
    return false;
}

void TaskWindow::StopAllDownloads()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    for (const CDownloadTaskBean& t : m_mapDownloads)
        if (TaskActive(t.nState))
            svc->BatchTaskStop(static_cast<unsigned int>(t.nTaskId));
}

void TaskWindow::ShowTab(int nTaskType)
{
    if (nTaskType == 1 || nTaskType == 2)
        m_pTabs->setCurrentIndex(nTaskType - 1);
}

int TaskWindow::CurrentTab() const
{
    return m_pTabs->currentIndex() + 1;
}
