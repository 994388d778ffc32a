#include "face/face_configform.h"
#include "core/form_parts.h"
#include "core/notice.h"
#include "core/service_events.h"
#include "face/face_common.h"
#include "face/face_liblist.h"
#include "face/faceconfigcopyto.h"
#include "face/faceconfigforchndlg.h"

#include "core/plain_text.h"
#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/txterrcode.h"
#include "framework/unreadnote.h"
#include "framework/mymessagbox.h"
#include "widgets/custombtn.h"
#include "framework/customtablewdt.h"

#include "CommonUtil.h"
#include "SvcEvents.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QVBoxLayout>

namespace {

const unsigned int kFaceChannelFilter = 0x40000;

enum Column
{
    ColCheck = 0,
    ColName = 1,
    ColStart = 2,
    ColEnd = 3,
    ColThreshold = 4,
    ColRemarks = 5,
    ColLibraries = 6,
    ColType = 7,
    ColStatus = 8,
    ColOperation = 9
};

// Devices whose cameras a task can be copied between: the recorders,
// which carry several face cameras.
bool CarriesSeveralCameras(const CDeviceBean& dev)
{
    const int sub = dev.nDevSubType;
    return sub == DEV_SUB_TYPE_NVR || sub == DEV_SUB_TYPE_CLOUD_GROUP || sub == DEV_SUB_TYPE_CLOUD_NVR
           || sub == DEV_SUB_TYPE_CLOUD_36871;
}

} // namespace

// ---- FaceDevicePanel

FaceDevicePanel::FaceDevicePanel(QWidget* parent) : LiveVideoChnPanel(parent)
{
    setObjectName(QStringLiteral("oGroup"));
    bShowCount = false;
    InitTree(false, false, false, false);
    connect(this, &DevicePanel::check_changed, this, &DevicePanel::sel_changed);
}

void FaceDevicePanel::onTreeItemRightClicked(QVariant id, TREE_NODE_TYPE_E eType, QPoint pos)
{
    Q_UNUSED(id);
    Q_UNUSED(eType);
    Q_UNUSED(pos);
}

void FaceDevicePanel::LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn)
{
    LoadChannels(setDev, CHN_TYPE_VIDEO, kFaceChannelFilter, mapChn);
}

bool FaceDevicePanel::FilterDevice(const CDeviceBean& oDev, bool& bKeepNode)
{
    if (!(oDev.nFaceCapability & FaceUi::kFaceCapability) || !SvcStatusIsOnline(oDev.nStatus) || oDev.nDevType == FaceUi::kLeftOutDeviceType)
        return false;
    bKeepNode = true;
    return DevicePanel::FilterDevice(oDev, bKeepNode);
}

bool FaceDevicePanel::FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon)
{
    if (!SvcStatusIsOnline(oChn.nStatus) || !oChn.nFaceRecognition)
        return false;
    listExtraIcon.clear();
    return DevicePanel::FilterChannel(oChn, listExtraIcon);
}

bool FaceDevicePanel::GetChannelButtons(const CChannelBean&, QList<TreeButton>&, QStringList&)
{
    return false;
}

bool FaceDevicePanel::GetDeviceButtons(const CDeviceBean&, QList<TreeButton>&, QStringList&)
{
    return false;
}

void FaceDevicePanel::GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    Q_UNUSED(lOrgId);
    listChn.clear();
}

// ---- FaceConfigForm

FaceConfigForm::FaceConfigForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FaceConfigForm"));
    resize(876, 435);
    auto* outer = Boxes::H(this, 0, QMargins(0, 0, 0, 0));
    auto* splitter = new QSplitter(this);
    splitter->setHandleWidth(0);
    outer->addWidget(splitter);

    auto* left = Named<QFrame>("BehPanelBackgroud", splitter);
    auto* leftLayout = Boxes::V(left, 0, QMargins(10, 0, 10, 0));
    auto* title = Named<QPushButton>("PanelCtrl", tr("Video Channel"), left);
    oGroup = new FaceDevicePanel(left);
    leftLayout->addWidget(title);
    leftLayout->addWidget(oGroup, 1);

    auto* right = Named<QFrame>("PanelBackgroud2_1", splitter);
    auto* rightLayout = Boxes::H(right, 10, QMargins(0, 0, 0, 0));
    auto* frameTask = Named<QFrame>("frameTask", right);
    auto* taskLayout = Boxes::V(frameTask, 0, QMargins(0, 0, 0, 0));
    auto* bar = Named<QFrame>("FaceControlFrame", frameTask);
    auto* barLayout = Boxes::H(bar, 6, QMargins(10, 5, -1, 5));
    btnAdd = MakeToolbarButton(bar, "btnAdd", tr("Add"), 12, 13, 14);
    btnDel = MakeToolbarButton(bar, "btnDel", tr("Delete"), 18, 19, 20);
    btnCopy = MakeToolbarButton(bar, "btnCopy", tr("Copy To"), -1, -1, -1);
    barLayout->addWidget(btnAdd);
    barLayout->addWidget(btnDel);
    barLayout->addWidget(btnCopy);
    barLayout->addStretch();
    taskLayout->addWidget(bar);
    m_pUnread = new UnreadNote(tr("The tasks could not be read."), frameTask);
    m_pUnread->Guard({btnDel, btnCopy});
    taskLayout->addWidget(m_pUnread);
    tableWidget = Named<CustomTableWdt>("tableWidget", frameTask);
    tableWidget->setFrameShape(QFrame::NoFrame);
    tableWidget->SetCheckAllEnabled(true);
    tableWidget->verticalHeader()->setDefaultSectionSize(36);
    tableWidget->verticalHeader()->hide();
    tableWidget->setColumnCount(10);
    tableWidget->SetHeaderLabels({QStringLiteral("√"), tr("Task Name"), tr("Start time"), tr("End time"), tr("Alarm Threshold"),
                                  tr("Remarks"), tr("Face Library"), tr("Monitoring Type"), tr("Status"), tr("Operation")});
    const int widths[] = {25, 130, 200, 200, 150, 200, 300, 300, 100, 150};
    for (int c = 0; c < 10; ++c)
        tableWidget->setColumnWidth(c, widths[c]);
    tableWidget->setColumnHidden(ColStart, true);
    tableWidget->setColumnHidden(ColEnd, true);
    tableWidget->setColumnHidden(ColStatus, true);
    taskLayout->addWidget(tableWidget, 1);
    rightLayout->addWidget(frameTask);
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);

    QMetaObject::connectSlotsByName(this);
    connect(oGroup, &DevicePanel::sel_changed, this, &FaceConfigForm::OnQueryMonitorFirstPage);
    connect(oGroup, &DevicePanel::tree_refresh, this, &FaceConfigForm::OnQueryMonitorFirstPage);
    ServiceEvents::Connect(this, {EVENT_GROUP_FACE_TASK}, &FaceConfigForm::OnReportEvent);
}

FaceConfigForm::~FaceConfigForm() = default;

void FaceConfigForm::OnReportEvent(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_FACE_TASKS_CHANGED)
        RefreshTaskList(ev.Param1(), false);
}

void FaceConfigForm::InitPage()
{
    tableWidget->clearContents();
    tableWidget->setRowCount(0);
    RefreshTaskList(-1);
}

CHN_ID FaceConfigForm::SelectedChannel() const
{
    return oGroup->GetCurItemId(TREE_NODE_CHANNEL);
}

QString FaceConfigForm::MonitorTypeText(int nType)
{
    switch (nType) {
    case 0: return tr("Match Alarm");
    case 1: return tr("Not Match Alarm");
    default: return tr("All");
    }
}

void FaceConfigForm::RefreshTaskList(DEV_ID lDevId, bool bAsked)
{
    const CHN_ID selected = SelectedChannel();
    if (selected == m_lShownChn && lDevId != m_lShownChn)
        return;
    ++m_nReloads;
    std::list<CFaceTaskInfo> tasks;
    // No camera chosen: nothing to ask for.
    int rc = SVC_OK;
    if (selected != -1) {
        CServiceManager* svc = Svc();
        rc = svc ? svc->FaceGetTaskList(0, kListed, selected, tasks) : kSvcMissing;
    }
    m_pUnread->Take(rc, bAsked);
    FillTable(tasks);
    m_lShownChn = selected;
}

void FaceConfigForm::FillTable(const std::list<CFaceTaskInfo>& listTask)
{
    tableWidget->clearContents();
    tableWidget->setRowCount(0);
    tableWidget->slotAllCheckedChanged(0, true);
    CServiceManager* svc = Svc();
    for (const CFaceTaskInfo& task : listTask) {
        const int row = tableWidget->rowCount();
        tableWidget->setRowCount(row + 1);
        auto* check = new QCheckBox;
        connect(check, &QCheckBox::stateChanged, tableWidget, [this](int state) { tableWidget->slotAllCheckedChanged(state); });
        tableWidget->SetCellWidget(row, ColCheck, check, false);
        auto text = [&](int nCol, const QString& strText) {
            auto* item = new TableWidgetItemEx;
            item->SetText(strText);
            tableWidget->setItem(row, nCol, item);
            return item;
        };
        text(ColName, QString::fromStdString(task.strTaskName))->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(task.lTaskId));
        text(ColStart, QString::fromStdString(CCommonUtil::GetLocalTimeString(task.nStartTime)));
        text(ColEnd, QString::fromStdString(CCommonUtil::GetLocalTimeString(task.nEndTime)));
        text(ColThreshold, QString::number(task.nThreshold));
        text(ColRemarks, QString::fromStdString(task.strRemarks));
        QStringList names;
        for (long long lib : task.lstLibId) {
            CFaceLibInfo info;
            if (svc && svc->FaceGetLibInfo(lib, info) == SVC_OK)
                names << info.strName;
        }
        text(ColLibraries, names.join(QStringLiteral(", ")))->setToolTip(PlainText::ToolTip(names.join(QStringLiteral(", "))));
        text(ColType, MonitorTypeText(task.nMonitorType));
        text(ColStatus, task.nStatus == 1 ? tr("In Use") : tr("Not In Use"))->setData(Qt::UserRole, task.nStatus);

        auto* ops = new QWidget;
        auto* opsLayout = new QHBoxLayout(ops);
        opsLayout->setAlignment(Qt::AlignLeft);
        opsLayout->setContentsMargins(20, 0, 10, 0);
        auto* edit = Named<CustomTranPicBtn>("btnRowEdit", ops);
        edit->SetIconIds(15, 16, 17);
        edit->setToolTip(tr("Edit"));
        auto* del = Named<CustomTranPicBtn>("btnRowDelete", ops);
        del->SetIconIds(18, 19, 20);
        del->setToolTip(tr("Delete"));
        opsLayout->addWidget(edit);
        opsLayout->addWidget(del);
        connect(edit, &QPushButton::clicked, this, &FaceConfigForm::OnClickEdit);
        connect(del, &QPushButton::clicked, this, &FaceConfigForm::OnClickDelete);
        tableWidget->SetCellWidget(row, ColOperation, ops, false);
    }
}

QList<COMMON_ID> FaceConfigForm::CheckedTasks() const
{
    QList<COMMON_ID> ids;
    for (int r = 0; r < tableWidget->rowCount(); ++r) {
        QTableWidgetItem* key = tableWidget->item(r, ColName);
        if (key && tableWidget->IsRowChecked(r))
            ids.append(key->data(Qt::UserRole).toLongLong());
    }
    return ids;
}

void FaceConfigForm::OnQueryMonitorFirstPage()
{
    CDeviceBean dev;
    CServiceManager* svc = Svc();
    const CHN_ID chn = SelectedChannel();
    const bool found = svc && chn != -1 && svc->DevGetElement(SvcDeviceOfChannel(chn), dev) == SVC_OK;
    btnCopy->setEnabled(found && CarriesSeveralCameras(dev));
    RefreshTaskList(-1);
}

void FaceConfigForm::OpenTaskDialog(COMMON_ID lTaskId)
{
    FaceConfigForChnDlg dlg(SelectedChannel(), lTaskId, this);
    dlg.SetStyleMode(0);
    dlg.exec();
}

void FaceConfigForm::on_btnAdd_clicked()
{
    if (tableWidget->rowCount() >= kMaxTasks) {
        ShowSvcError(SVC_ERR_CHANNEL_MONITORING_LIMIT);
        return;
    }
    if (SelectedChannel() == -1) {
        ShowSvcError(SVC_ERR_SELECT_ONE_VIDEO_CHANNEL);
        return;
    }
    OpenTaskDialog(-1);
}

void FaceConfigForm::on_btnDel_clicked()
{
    if (tableWidget->rowCount() == 0)
        return;
    std::list<CBatchTaskResult> entries;
    for (COMMON_ID id : CheckedTasks())
        entries.emplace_back(id, 0);
    if (entries.empty()) {
        ShowNotice(MSG_KIND_INFO, tr("Please select at least one monitoring task."));
        return;
    }
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Are you sure you want to delete it?")) != 1)
        return;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->FaceDeleteTaskInfoList(SelectedChannel(), entries) : kSvcMissing;
    if (rc != SVC_OK)
        ShowSvcError(rc);
    else
        PopInfo::GetInstance()->ShowBatchResult(entries, false);
    tableWidget->slotAllCheckedChanged(0, true);
}

void FaceConfigForm::on_btnCopy_clicked()
{
    if (SelectedChannel() == -1 || tableWidget->rowCount() == 0)
        return;
    const QList<COMMON_ID> tasks = CheckedTasks();
    if (tasks.isEmpty()) {
        ShowNotice(MSG_KIND_INFO, tr("Please select at least one monitoring task."));
        return;
    }
    FaceConfigCopyTo dlg(SelectedChannel(), tasks, this);
    dlg.exec();
}

COMMON_ID FaceConfigForm::TaskOfButton(QObject* pButton) const
{
    auto* button = qobject_cast<QWidget*>(pButton);
    QWidget* cell = button ? button->parentWidget() : nullptr;
    if (!cell)
        return -1;
    const QPoint corner = cell->mapTo(tableWidget->viewport(), QPoint(0, 0));
    const int row = tableWidget->rowAt(corner.y());
    QTableWidgetItem* key = row < 0 ? nullptr : tableWidget->item(row, ColName);
    return key ? key->data(Qt::UserRole).toLongLong() : -1;
}

void FaceConfigForm::OnClickEdit()
{
    const COMMON_ID task = TaskOfButton(sender());
    if (task != -1)
        OpenTaskDialog(task);
}

void FaceConfigForm::OnClickDelete()
{
    const COMMON_ID task = TaskOfButton(sender());
    if (task == -1)
        return;
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Do you want to delete it?")) != 1)
        return;
    std::list<CBatchTaskResult> entries{CBatchTaskResult(task, 0)};
    // The table changes with the service's event.
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->FaceDeleteTaskInfoList(SelectedChannel(), entries), SvcWhy::Event);
}
