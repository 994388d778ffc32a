#include "vehicle/vehicle_configform.h"
#include "core/form_parts.h"
#include "core/notice.h"
#include "vehicle/vehicle_common.h"
#include "vehicle/vehicle_configdlg.h"
#include "vehicle/vehicleform.h"

#include "widgets/pop_info.h"
#include "core/plain_text.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "framework/mymessagbox.h"
#include "framework/unreadnote.h"
#include "framework/nofocusdelegate.h"
#include "framework/progressbardialog.h"
#include "widgets/custombtn.h"

#include "CommonUtil.h"
#include "SvcEvents.h"

#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace {

enum Column
{
    ColCheck = 0,
    ColName = 1,
    ColStart = 2,
    ColEnd = 3,
    ColRemarks = 4,
    ColAlarmType = 5,
    ColStatus = 6,
    ColOperation = 7,
    ColCount = 8
};

const int kProgressDone = 100;

// The inline look of the switch button; the picture says what a click does.
QString SwitchStyle(bool bInUse)
{
    const QString name = bInUse ? QStringLiteral("disable") : QStringLiteral("enable");
    return QStringLiteral("QPushButton{min-width:24px;max-width:24px;min-height:24px;max-height:24px;border:none;"
                          "background-image:url(:/pic/button/%1_normal.png);background-position:center;"
                          "background-repeat:no-repeat;}"
                          "QPushButton:hover{background-color:#5498E6;background-image:url(:/pic/button/%1_active.png);}"
                          "QPushButton:pressed{background-color:#3C7DC7;}")
        .arg(name);
}

QTableWidgetItem* CentredItem(const QString& strText)
{
    auto* item = new QTableWidgetItem(strText);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

VehicleConfigForm::VehicleConfigForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VehicleConfigForm"));
    resize(943, 573);
    auto* outer = Boxes::H(this, 0, QMargins(0, 0, 0, 0));
    auto* frameLeft = Named<QFrame>("frameLeft", this);
    auto* left = Boxes::V(frameLeft, Boxes::kStyleSpacing, QMargins(6, 6, 0, 6));
    auto* bar = new QHBoxLayout;
    btnAdd = MakeToolbarButton(frameLeft, "btnAdd", tr("Add"), 12, 13, 14);
    btnDel = MakeToolbarButton(frameLeft, "btnDel", tr("Delete"), 18, 19, 20);
    bar->addWidget(btnAdd);
    bar->addWidget(btnDel);
    bar->addStretch();
    left->addLayout(bar);
    m_pUnread = new UnreadNote(tr("The tasks could not be read."), frameLeft);
    m_pUnread->Guard({btnDel});
    left->addWidget(m_pUnread);
    tableWidget = Named<QTableWidget>("tableWidget", frameLeft);
    tableWidget->setFrameShape(QFrame::NoFrame);
    left->addWidget(tableWidget, 1);
    outer->addWidget(frameLeft);
    QMetaObject::connectSlotsByName(this);

    tableWidget->setColumnCount(ColCount);
    tableWidget->setHorizontalHeaderLabels({QStringLiteral("√"), tr("Name"), tr("Start time"), tr("End time"), tr("Remarks"),
                                            tr("Alarm Type"), tr("Status"), tr("Operation")});
    // Narrower name and remarks than a wide screen allows, so that the row
    // buttons stay in view on the page of a 1440-pixel main window.
    const int widths[ColCount] = {30, 240, 200, 200, 420, 180, 140, 200};
    for (int c = 0; c < ColCount; ++c)
        tableWidget->setColumnWidth(c, widths[c]);
    tableWidget->setMouseTracking(true);
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->setSelectionMode(QAbstractItemView::NoSelection);
    tableWidget->setItemDelegate(new NoFocusDelegate(nullptr, this));
    tableWidget->horizontalHeader()->setStretchLastSection(true);
    tableWidget->horizontalHeader()->setHighlightSections(false);
    tableWidget->verticalHeader()->hide();
    tableWidget->verticalHeader()->setDefaultSectionSize(36);
    connect(tableWidget->horizontalHeader(), &QHeaderView::sectionClicked, this, &VehicleConfigForm::checkAll);
    connect(this, &VehicleConfigForm::task_start, this, &VehicleConfigForm::OnStartProgress);
    tableWidget->setColumnHidden(ColStart, true);
    tableWidget->setColumnHidden(ColEnd, true);
    m_pTimer = new QTimer(this);
    ServiceEvents::Connect(this, {EVENT_GROUP_VEHICLE_TASK}, &VehicleConfigForm::OnReportEvent);
}

VehicleConfigForm::~VehicleConfigForm()
{
    m_pTimer->stop();
    delete m_pProgress.data();
}

void VehicleConfigForm::OnReportEvent(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_VEHICLE_TASKS_CHANGED)
        RefreshTaskList(false);
}

void VehicleConfigForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    activateWindow();
    // Focus only: a page is no dialog, and a default button there would
    // only change the button's look.
    btnAdd->setFocus(Qt::OtherFocusReason);
}

void VehicleConfigForm::ReloadTaskList()
{
    tableWidget->clearContents();
    tableWidget->setRowCount(0);
    RefreshTaskList();
}

void VehicleConfigForm::RefreshTaskList(bool bAsked)
{
    std::list<CVehicleTaskInfo> tasks;
    CServiceManager* svc = Svc();
    m_pUnread->Take(svc ? svc->VehicleGetTaskList(tasks) : kSvcMissing, bAsked);
    tableWidget->clearContents();
    tableWidget->setRowCount(0);
    int row = 0;
    for (const CVehicleTaskInfo& task : tasks) {
        tableWidget->setRowCount(row + 1);
        FillRow(row++, task);
    }
}

void VehicleConfigForm::FillRow(int nRow, const CVehicleTaskInfo& oTask)
{
    tableWidget->setCellWidget(nRow, ColCheck, new QCheckBox(tableWidget));
    // Names and remarks come from outside: plain text in items.
    QTableWidgetItem* name = CentredItem(QString::fromStdString(oTask.strTaskName));
    name->setData(Qt::UserRole, QVariant(qlonglong(oTask.lTaskId)));
    // The table has no column for what a task watches: its name tells it.
    const QString watched = WatchedText(oTask);
    if (!watched.isEmpty())
        name->setToolTip(PlainText::ToolTip(QString::fromStdString(oTask.strTaskName) + QLatin1Char('\n') + watched));
    tableWidget->setItem(nRow, ColName, name);
    tableWidget->setItem(nRow, ColStart, CentredItem(QString::fromStdString(CCommonUtil::GetLocalTimeString(int(oTask.nStartTime)))));
    tableWidget->setItem(nRow, ColEnd, CentredItem(QString::fromStdString(CCommonUtil::GetLocalTimeString(int(oTask.nEndTime)))));
    tableWidget->setItem(nRow, ColRemarks, CentredItem(QString::fromStdString(oTask.strRemarks)));
    tableWidget->setItem(nRow, ColAlarmType, CentredItem(VehicleForm::GetAlarmCauseText(oTask.nAlarmType)));
    QTableWidgetItem* status = CentredItem(oTask.nStatus == 1 ? tr("In Use") : tr("Not In Use"));
    status->setData(Qt::UserRole, oTask.nStatus);
    tableWidget->setItem(nRow, ColStatus, status);

    auto* cell = new QWidget(tableWidget);
    auto* layout = Boxes::H(cell, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0));
    layout->setAlignment(Qt::AlignCenter);
    auto* edit = Named<QPushButton>("ScenebtnEdit", cell);
    edit->setToolTip(tr("Edit"));
    auto* del = Named<QPushButton>("ScenebtnDel", cell);
    del->setToolTip(tr("Delete"));
    auto* onOff = Named<QPushButton>("btnSwitch", cell);
    onOff->setStyleSheet(SwitchStyle(oTask.nStatus == 1));
    onOff->setToolTip(oTask.nStatus == 1 ? tr("Disable") : tr("Enable"));
    layout->addWidget(edit);
    layout->addWidget(del);
    layout->addWidget(onOff);
    connect(edit, &QPushButton::clicked, this, &VehicleConfigForm::OnClickEdit);
    connect(del, &QPushButton::clicked, this, &VehicleConfigForm::OnClickDelete);
    connect(onOff, &QPushButton::clicked, this, &VehicleConfigForm::OnClickEnable);
    tableWidget->setCellWidget(nRow, ColOperation, cell);
}

QString VehicleConfigForm::WatchedText(const CVehicleTaskInfo& oTask)
{
    if (oTask.lLibId > 0) {
        if (oTask.lLibId == VehicleUi::kRootLibrary)
            return tr("Library: %1").arg(tr("Root Library"));
        CVehicleLibInfo lib;
        CServiceManager* svc = Svc();
        if (svc && svc->VehicleGetLibInfo(oTask.lLibId, lib) == SVC_OK)
            return tr("Library: %1").arg(QString::fromStdString(lib.strName));
        return QString();
    }
    QStringList plates;
    for (const auto& vehicle : oTask.mapVehicles)
        plates << QString::fromStdString(vehicle.second);
    return plates.isEmpty() ? QString() : tr("Vehicles: %1").arg(plates.join(QStringLiteral(", ")));
}

ProgressBarDialog* VehicleConfigForm::Progress() const
{
    return m_pProgress;
}

COMMON_ID VehicleConfigForm::TaskIdOfRow(int nRow) const
{
    const QTableWidgetItem* item = nRow >= 0 ? tableWidget->item(nRow, ColName) : nullptr;
    return item ? item->data(Qt::UserRole).toLongLong() : -1;
}

int VehicleConfigForm::RowOfSender() const
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return -1;
    for (int row = 0; row < tableWidget->rowCount(); ++row)
        if (tableWidget->cellWidget(row, ColOperation) == button->parentWidget())
            return row;
    return -1;
}

void VehicleConfigForm::checkAll(int col)
{
    if (col != ColCheck)
        return;
    QList<QCheckBox*> boxes;
    for (int row = 0; row < tableWidget->rowCount(); ++row)
        if (auto* box = qobject_cast<QCheckBox*>(tableWidget->cellWidget(row, ColCheck)))
            boxes << box;
    const bool allChecked = std::all_of(boxes.cbegin(), boxes.cend(), [](QCheckBox* b) { return b->isChecked(); });
    for (QCheckBox* box : qAsConst(boxes))
        box->setChecked(!allChecked);
}

void VehicleConfigForm::OnClickEdit()
{
    const int row = RowOfSender();
    if (row < 0 || !tableWidget->item(row, ColName))
        return;
    VehicleConfigModifyDlg dlg(TaskIdOfRow(row), nullptr);
    connect(&dlg, &VehicleConfigModifyDlg::task_start, this, &VehicleConfigForm::OnStartProgress);
    dlg.exec();
}

void VehicleConfigForm::on_btnAdd_clicked()
{
    VehicleConfigDialog dlg(this);
    connect(&dlg, &VehicleConfigDialog::task_start, this, &VehicleConfigForm::OnStartProgress);
    dlg.exec();
}

void VehicleConfigForm::DeleteTasks(std::list<CBatchTaskResult>& listTask)
{
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Are you sure you want to delete it?")) != 1)
        return;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->VehicleDeleteTaskInfoList(listTask) : kSvcMissing;
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    PopInfo::GetInstance()->ShowBatchResult(listTask, false);
    emit task_start(QString(), -1);
}

void VehicleConfigForm::OnClickDelete()
{
    const int row = RowOfSender();
    if (row < 0 || !tableWidget->item(row, ColName))
        return;
    std::list<CBatchTaskResult> tasks;
    tasks.emplace_back(TaskIdOfRow(row), 0);
    DeleteTasks(tasks);
}

void VehicleConfigForm::on_btnDel_clicked()
{
    if (tableWidget->rowCount() == 0)
        return;
    std::list<CBatchTaskResult> tasks;
    for (int row = 0; row < tableWidget->rowCount(); ++row) {
        auto* box = qobject_cast<QCheckBox*>(tableWidget->cellWidget(row, ColCheck));
        if (box && box->isChecked() && tableWidget->item(row, ColName))
            tasks.emplace_back(TaskIdOfRow(row), 0);
    }
    if (tasks.empty()) {
        ShowNotice(MSG_KIND_INFO, tr("Please select at least one monitoring task."));
        return;
    }
    DeleteTasks(tasks);
}

void VehicleConfigForm::OnClickEnable()
{
    if (!qobject_cast<QPushButton*>(sender()))
        return;
    const int row = RowOfSender();
    if (row < 0) {
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Invalid row [%1]").arg(row));
        return;
    }
    if (!tableWidget->item(row, ColName) || !tableWidget->item(row, ColStatus)) {
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("pItem is null"));
        return;
    }
    const int shown = tableWidget->item(row, ColStatus)->data(Qt::UserRole).toInt();
    CServiceManager* svc = Svc();
    CVehicleTaskInfo task;
    if (!svc || svc->VehicleGetTaskInfo(TaskIdOfRow(row), task) != SVC_OK)
        return;
    task.nStatus = shown == 0 ? 1 : 0;
    if (svc->VehicleModifyTaskInfo(task) != SVC_OK)
        return;
    emit task_start(QString::fromStdString(task.strTaskName), task.lTaskId);
}

void VehicleConfigForm::OnStartProgress(QString strTaskName, COMMON_ID lTaskId)
{
    m_pTimer->stop();
    m_pTimer->start(kPollIntervalMs);
    m_pollClock.start();
    if (!m_pProgress) {
        m_pProgress = new ProgressBarDialog(this, kProgressDone);
        m_pProgress->SetTaskInfo(strTaskName, lTaskId);
        // The title bar shows the window title again when the dialog shows.
        m_pProgress->setWindowTitle(tr("Monitoring Task"));
        m_pProgress->SetTitle(tr("Monitoring Task"));
        connect(m_pTimer, &QTimer::timeout, this, &VehicleConfigForm::OnRefreshProgress, Qt::UniqueConnection);
    }
    // Cancel and the title bar's close stay: the operator may stop watching
    // an apply that takes long, which goes on in the service all the same.
    m_pProgress->InitProgress(kProgressDone, true);
    m_pProgress->setModal(true);
    QPointer<ProgressBarDialog> dialog = m_pProgress;
    dialog->exec();
    m_pTimer->stop();
}

void VehicleConfigForm::EndPoll(bool bReport)
{
    m_pTimer->stop();
    if (m_pProgress) {
        ProgressBarDialog* dialog = m_pProgress;
        m_pProgress = nullptr;
        dialog->reject();
        dialog->deleteLater();
    }
    if (!bReport)
        return;
    // The other pages refresh on these; unsent, they would show the old.
    if (CServiceManager* svc = Svc()) {
        int rc = svc->ReportEvent(CEventBean(SVC_EVENT_VEHICLE_LIBRARY_TREE, -1, 0, -1));
        if (rc == SVC_OK)
            rc = svc->ReportEvent(CEventBean(SVC_EVENT_VEHICLE_TASKS_CHANGED, -1, 0, -1));
        if (rc != SVC_OK)
            ShowSvcError(rc);
    }
}

void VehicleConfigForm::OnRefreshProgress()
{
    int position = 0;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->FaceGetTaskProgress(position) : kSvcMissing;
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        EndPoll(true);
        return;
    }
    if (position >= kProgressDone) {
        if (m_pProgress)
            m_pProgress->OnChangeProgressByCurrentPos(kProgressDone);
        EndPoll(true);
        return;
    }
    if (!m_pProgress || !m_pProgress->isVisible()) {
        m_pTimer->stop();
        return;
    }
    // An apply that never ends must not hold the operator: give up, say so,
    // and let the tables show what the service holds.
    if (m_pollClock.elapsed() >= m_nPollTimeoutMs) {
        ShowNotice(MSG_KIND_ERROR, tr("The monitoring task was not applied in time."));
        EndPoll(true);
        return;
    }
    m_pProgress->OnChangeProgressByCurrentPos(position);
}
