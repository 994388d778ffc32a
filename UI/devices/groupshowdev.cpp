#include "groupshowdev.h"
#include "core/notice.h"
#include "core/childsignals.h"

#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "devices/devlistframe.h"
#include "devices/groupimport.h"
#include "shared/groupinfo.h"
#include "framework/mymessagbox.h"
#include "framework/searchedit.h"
#include "framework/tableviewex.h"
#include "framework/tableviewheaderex.h"
#include "widgets/custombtn.h"
#include "widgets/custommenu.h"

#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtGui/QCursor>
#include <QtWidgets/QAction>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QVBoxLayout>
#include <memory>

namespace {

const int kGroupColumns = 4;
const int kGroupStatusColumn = 3;

// A row shows its camera's status as the live tree does: a camera that failed
// on a device that is on line is off line too. The device's status stands in
// when the camera cannot be read.
int CameraStatus(CServiceManager* pSvc, CHN_ID lChnId, int nDeviceStatus)
{
    CChannelBean chn;
    return pSvc && pSvc->GetChnInfo(lChnId, chn) == 0 ? chn.nStatus : nDeviceStatus;
}

} // namespace

GroupDevModelEx::GroupDevModelEx(QTableView* pView, QList<CDeviceBean>* pRows, QObject* pParent)
    : DeviceTableModel(pView, pRows, kGroupColumns, kGroupStatusColumn, pParent)
{
    headerList << QStringLiteral("\u221A") << tr("Name") << tr("IP Address") << tr("Status");
    SetSortType(2, SortIpv4);
}

QString GroupDevModelEx::CellText(const CDeviceBean& row, int nColumn) const
{
    switch (nColumn) {
    case 1: return QString::fromUtf8(row.strName.c_str());
    case 2: return QString::fromUtf8((row.strDisplayAddress.empty() ? row.strAddress : row.strDisplayAddress).c_str());
    default: return QString();
    }
}

GroupShowDev::GroupShowDev(QWidget* parent) : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* body = new QFrame(this);
    body->setObjectName(QStringLiteral("PanelBackgroud"));
    outer->addWidget(body);
    m_pFrame.reset(new DevListFrame(body, false));
    DevListFrame& f = *m_pFrame;
    m_pImport = f.AddButton("oGroupAddBtn", tr("Import Camera"), 12, 13, 14);
    m_pEdit = f.AddButton("oGroupModifyBtn", tr("Edit"), 15, 16, 17);
    m_pDel = f.AddButton("oGroupDelBtn", tr("Delete"), 18, 19, 20);
    m_pCfg = f.AddButton("oGroupConfigBtn", tr("Configuration"), 400, 401, 402);
    f.FinishTools();
    f.pKeyword->setObjectName(QStringLiteral("oSearchWidget"));
    f.pTable->setObjectName(QStringLiteral("oGroupTableView"));
    f.pTable->setContextMenuPolicy(Qt::CustomContextMenu);

    m_pCfgAction = new QAction(tr("Configuration"), this);
    connect(m_pCfgAction, &QAction::triggered, this, &GroupShowDev::on_remoteCfg);
    connect(f.pTable, &QWidget::customContextMenuRequested, this, &GroupShowDev::showGroupViewContextMenu);

    m_pModel = new GroupDevModelEx(f.pTable, &m_listRows, nullptr);
    f.pTable->setModel(m_pModel);
    f.pTable->setItemDelegate(new DecodeDelegate(this, f.pTable, &m_listRows, kGroupStatusColumn));
    const int widths[] = {25, 220, 180, 200};
    for (int i = 0; i < kGroupColumns; ++i)
        f.pTable->setColumnWidth(i, widths[i]);
    f.pTable->horizontalHeader()->setStretchLastSection(true);

    connect(m_pImport, &QPushButton::clicked, this, &GroupShowDev::on_oGroupAddBtn_clicked);
    connect(m_pEdit, &QPushButton::clicked, this, &GroupShowDev::on_oGroupModifyBtn_clicked);
    connect(m_pDel, &QPushButton::clicked, this, &GroupShowDev::on_oGroupDelBtn_clicked);
    connect(m_pCfg, &QPushButton::clicked, this, &GroupShowDev::on_oGroupConfigBtn_clicked);
    connect(f.pTable, &QAbstractItemView::doubleClicked, this, &GroupShowDev::on_oGroupTableView_doubleClicked);
    if (TableViewHeaderEx* header = f.pTable->HeaderEx())
        connect(m_pModel, &ModelEx::AllCheckedChanged, header, &TableViewHeaderEx::setbCheckedType);
    connect(f.pTable, &QAbstractItemView::entered, this, &GroupShowDev::mouseEnterGroupDevView);
    connect(f.pTable->horizontalHeader(), &QHeaderView::sectionPressed, this, &GroupShowDev::onGroupTableViewHeaderClicked);
    connect(f.pKeyword, &SearchEdit::input_changed, this, &GroupShowDev::onFilter);
    ServiceEvents::Connect(this, {EVENT_GROUP_DEVICE}, &GroupShowDev::OnEventReport);
}

GroupShowDev::~GroupShowDev()
{
    m_pFrame->pTable->setModel(nullptr);
    delete m_pModel;
    // Before the base takes the children down: what they emit then
    // must not reach this part.
    ChildSignals::Cut(this);
}

TableViewEx* GroupShowDev::Table() const { return m_pFrame->pTable; }
SearchEdit* GroupShowDev::KeywordEdit() const { return m_pFrame->pKeyword; }

void GroupShowDev::SetRights()
{
    CServiceManager* svc = Svc();
    const bool allowed = svc && svc->SessionQueryUserPermission(USER_PERM_DEVICE_MANAGEMENT) == 1;
    for (CustomIconBtn* b : {m_pImport, m_pCfg, m_pDel, m_pEdit})
        TxtRc::SetWidgetRights(b, allowed);
}

// A camera whose device cannot be read is passed over and named; the
// cameras after it are still listed.
void GroupShowDev::showCamera(ORG_ID lGroupId)
{
    m_listRows.clear();
    m_pModel->ClearChecked();
    m_lGroupId = lGroupId;
    CServiceManager* svc = Svc();
    CGroupBean group;
    if (!svc || svc->GroupGetElement(lGroupId, group) != 0) {
        m_pModel->RefreshAll();
        m_pModel->SyncHeaderCheck();
        return;
    }
    QStringList unread;
    for (const CCameraInfo& cam : group.lstCamera) {
        CDeviceBean row;
        if (svc->DevGetElement(SvcDeviceOfChannel(cam.lChnId), row) != 0) {
            unread << QString::fromUtf8(cam.strName.c_str());
            continue;
        }
        row.lDevId = cam.lChnId;
        row.strName = cam.strName;
        row.nStatus = CameraStatus(svc, cam.lChnId, row.nStatus);
        m_listRows.append(row);
    }
    m_pModel->RefreshAll();
    m_pModel->SyncHeaderCheck();
    if (!unread.isEmpty())
        ShowNotice(MSG_KIND_ERROR, tr("The device of these cameras could not be read: %1").arg(unread.join(QStringLiteral(", "))));
}

// A status change repaints the rows of that device, without reading the
// group again; a change of the lists reads it again.
void GroupShowDev::OnEventReport(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_DEVICE_STATUS) {
        bool changed = false;
        for (CDeviceBean& row : m_listRows)
            if (GroupImport::DeviceOfCamera(row.lDevId) == ev.Param1()) {
                row.nStatus = CameraStatus(Svc(), row.lDevId, static_cast<int>(ev.Param2()));
                changed = true;
            }
        if (changed)
            m_pFrame->pTable->viewport()->update();
    } else if (ev.Type() == SVC_EVENT_CHANNELS_CHANGED && m_lGroupId != -1) {
        showCamera(m_lGroupId);
    }
}

void GroupShowDev::mouseEnterGroupDevView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.isValid() ? index.row() : -1);
}

void GroupShowDev::onGroupTableViewHeaderClicked(int nSection)
{
    if (nSection == 0)
        m_pModel->ToggleAllChecked();
}

void GroupShowDev::onFilter(QString str)
{
    m_pModel->SetFilterText(str);
}

// The table reads the group again when the service reports the import.
void GroupShowDev::on_oGroupAddBtn_clicked()
{
    GroupImport dlg(this);
    dlg.SetCurGroup(m_lGroupId);
    dlg.exec();
}

const CDeviceBean* GroupShowDev::OneCheckedRow()
{
    if (m_pModel->Checked().size() != 1) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select a record."));
        return nullptr;
    }
    for (const CDeviceBean& row : qAsConst(m_listRows))
        if (row.lDevId == m_pModel->Checked().first())
            return &row;
    return nullptr;
}

void GroupShowDev::on_oGroupModifyBtn_clicked()
{
    const CDeviceBean* row = OneCheckedRow();
    if (!row)
        return;
    const long long cameraId = row->lDevId;
    GroupInfo info(this);
    info.setWindowTitle(tr("Camera Info"));
    info.SetName(QString::fromUtf8(row->strName.c_str()));
    if (info.exec() != 1)
        return;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->GroupSetCamera(cameraId, info.GetName().toUtf8().toStdString()) : kSvcMissing;
    if (rc != 0)
        ShowSvcError(rc);
}

void GroupShowDev::on_oGroupTableView_doubleClicked(QModelIndex index)
{
    if (m_pEdit->isEnabled() && index.isValid() && index.column() != 0)
        on_oGroupModifyBtn_clicked();
}

// The checked cameras leave the group (they stay with their devices).
void GroupShowDev::on_oGroupDelBtn_clicked()
{
    if (m_pModel->Checked().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select one or more devices."));
        return;
    }
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Deleting a device may affect existing services. Continue?"), QString(), QString()) != 1)
        return;
    std::list<long long> ids(m_pModel->Checked().begin(), m_pModel->Checked().end());
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->GroupDeleteCamera(ids) : kSvcMissing;
    if (rc != 0) {
        ShowSvcError(rc);
        return;
    }
    m_pModel->ClearChecked();
    showCamera(m_lGroupId);
}

void GroupShowDev::on_oGroupConfigBtn_clicked()
{
    const CDeviceBean* row = OneCheckedRow();
    if (!row)
        return;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->DevGotoRemoteConfig(SvcDeviceOfChannel(row->lDevId), 0) : kSvcMissing;
    if (rc != 0)
        ShowSvcError(rc);
}

void GroupShowDev::on_remoteCfg()
{
    on_oGroupConfigBtn_clicked();
}

void GroupShowDev::showGroupViewContextMenu()
{
    const int row = m_pFrame->pTable->currentIndex().row();
    if (row < 0 || row >= m_listRows.size())
        return;
    CustomMenu menu(nullptr);
    if (SvcStatusIsOnline(m_listRows.at(row).nStatus))
        menu.addAction(m_pCfgAction);
    menu.exec(QCursor::pos());
}
