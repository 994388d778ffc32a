// The user editor's permission table and its camera and device trees: the
// rows grant or withdraw permissions of the working record, the trees
// choose each resource permission's cameras and devices.
#include "admin/userinfo.h"

#include "admin/user_logic.h"
#include "widgets/pop_info.h"
#include "core/svc.h"
#include "framework/treemodel.h"

#include "CommonUtil.h"
#include "SvcConfigIds.h"
#include "SvcTypes.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QTabWidget>

// ---- PrivilegeModel

PrivilegeModel::PrivilegeModel(QTableView* pView, const PrivilegeRows* pRows, QObject* pParent)
    : ModelEx(pView, pParent), m_pRows(pRows)
{
    headerList << QStringLiteral("\u221A") << QStringLiteral(" ")
               << QStringLiteral("   ") + QCoreApplication::translate("PrivilegeModel", "User Permissions");
    connect(this, &ModelEx::sigSetAllChecked, this, &PrivilegeModel::slotSetAllChecked);
}

int PrivilegeModel::rowCount(const QModelIndex&) const
{
    // The rows belong to the caller and are read through the pointer at each call, so the list has
    // to outlive the model.
    return m_pRows->size();
}

int PrivilegeModel::columnCount(const QModelIndex&) const
{
    return 3;
}

bool PrivilegeModel::IsRowChecked(int nRow) const
{
    // Checks are kept by permission id, not by row, so the row is first turned into its id; row -1
    // or one past the end counts as unchecked.
    return nRow >= 0 && nRow < m_pRows->size() && m_listChecked.contains(m_pRows->at(nRow).first);
}

QVariant PrivilegeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_pRows->size())
        return QVariant();
    if (role == kTextRole)
        return index.column() == 2 ? QVariant(m_pRows->at(index.row()).second) : QVariant(QString());
    if (role == Qt::CheckStateRole && index.column() == 0)
        return IsRowChecked(index.row()) ? Qt::Checked : Qt::Unchecked;
    return ModelEx::data(index, role);
}

bool PrivilegeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    // True is also returned for edits that change nothing, such as another role or column, so the
    // result does not tell whether a check moved.
    if (role != Qt::CheckStateRole || index.column() != 0 || index.row() >= m_pRows->size())
        return true;
    const int id = m_pRows->at(index.row()).first;
    // A partial check matches neither branch and leaves the list as it was. The contains test
    // keeps an id from entering twice, which the count in UpdateAllChecked relies on.
    if (value.toInt() == Qt::Unchecked)
        m_listChecked.removeOne(id);
    else if (value.toInt() == Qt::Checked && !m_listChecked.contains(id))
        m_listChecked.append(id);
    emit dataChanged(index, index);
    UpdateAllChecked();
    return true;
}

Qt::ItemFlags PrivilegeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == 0)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

void PrivilegeModel::UpdateAllChecked()
{
    // Without rows the counts below would be 0 and 0 and read as all checked.
    if (m_pRows->isEmpty())
        return;
    // Counts alone are compared: 5 ids for 5 rows is all, 4 is not. This holds while the list has
    // no duplicates and no id without a row.
    const bool all = m_listChecked.size() == m_pRows->size();
    if (all != m_bAllChecked) {
        m_bAllChecked = all;
        emit AllCheckedChanged(all);
    }
}

// Decides by the state before the click: with 3 of 5 rows checked it checks, with 5 of 5 it
// clears. True stands for checking, also when the table is empty; the caller must update its own
// record, as onTableViewHeaderClicked does.
bool PrivilegeModel::ToggleAllChecked()
{
    const bool wasAll = !m_pRows->isEmpty() && m_listChecked.size() == m_pRows->size();
    m_listChecked.clear();
    bool checkedAll = false;
    if (!wasAll) {
        for (int row = 0; row < m_pRows->size(); ++row)
            if (!pView || !pView->isRowHidden(row))
                m_listChecked.append(m_pRows->at(row).first);
        checkedAll = true;
    }
    m_bAllChecked = checkedAll;
    emit AllCheckedChanged(checkedAll);
    Reset();
    return checkedAll;
}

void PrivilegeModel::slotSetAllChecked(bool bChecked)
{
    m_bAllChecked = bChecked;
    emit AllCheckedChanged(bChecked);
}

// ---- PrivilegeView

PrivilegeView::PrivilegeView(QWidget* parent) : TableViewEx(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void PrivilegeView::mousePressEvent(QMouseEvent* pEvent)
{
    // The call names QAbstractItemView, so the handlers of the classes between it and this one are
    // bypassed, as they are for move and release below.
    QAbstractItemView::mousePressEvent(pEvent);
}

void PrivilegeView::mouseMoveEvent(QMouseEvent* pEvent)
{
    QAbstractItemView::mouseMoveEvent(pEvent);
}

void PrivilegeView::mouseReleaseEvent(QMouseEvent* pEvent)
{
    // The base handler has to run first: Qt's stock delegate toggles a check box on the release,
    // so when click_check goes out the model holds the new state, which OnClickCheck reads.
    QAbstractItemView::mouseReleaseEvent(pEvent);
    if (pEvent->button() != Qt::LeftButton && pEvent->button() != Qt::RightButton)
        return;
    const QModelIndex index = indexAt(pEvent->pos());
    if (!index.isValid())
        return;
    if (index.column() == 0)
        setCurrentIndex(index);
    emit switch_row(index);
    if (index.column() == 0)
        emit click_check(index);
}

// ---- Panels

PermissionCameraPanel::PermissionCameraPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    InitTree(false, false, false, false);
    connect(this, &DevicePanel::check_changed, this, &DevicePanel::sel_changed);
    bShowCount = false;
}

void PermissionCameraPanel::LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    // AlarmCfgCameraPanel passes a single right in the third place; here all bits are set. On
    // failure the user sees the error and the map stays as the call left it.
    const int rc = svc->DevGetChannelList(setDev, CHN_TYPE_VIDEO, 0xFFFFFFFF, mapChn);
    if (rc != 0)
        ShowLoadError(rc);
}

bool PermissionCameraPanel::FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon)
{
    CDeviceBean dev;
    CServiceManager* svc = Svc();
    // A camera whose device was not read is not offered: it may be a
    // cloud camera, which takes no rights here.
    if (!svc || svc->DevGetElement(SvcDeviceOfChannel(oChn.lChnId), dev) != SVC_OK)
        return false;
    // AlarmCfgCameraPanel marks these two subtypes with the cloud icon; here their cameras are
    // refused.
    if (dev.nDevSubType == 36870 || dev.nDevSubType == 36871)
        return false;
    return DevicePanel::FilterChannel(oChn, listExtraIcon);
}

void PermissionCameraPanel::GetLogicChannels(ORG_ID, std::list<CChannelBean>& listChn)
{
    listChn.clear();
}

PermissionDevicePanel::PermissionDevicePanel(QWidget* parent) : DevicePanel(parent)
{
    InitTree(false, false, false, false);
    connect(this, &DevicePanel::check_changed, this, &DevicePanel::sel_changed);
    bShowCount = false;
}

void PermissionDevicePanel::LoadChannelMap(const QSet<DEV_ID>&, std::map<DEV_ID, std::list<CChannelBean>>&) {}

bool PermissionDevicePanel::FilterDevice(const CDeviceBean& oDev, bool& bKeepNode)
{
    // Type 0 is required and three subtypes are refused. Unlike in the camera panel, the base
    // filter is not consulted, so these tests alone decide; on refusal bKeepNode keeps the
    // caller's value.
    if (oDev.nDevType != 0 || oDev.nDevSubType == 36867 || oDev.nDevSubType == 36868 || oDev.nDevSubType == 36869)
        return false;
    bKeepNode = true;
    return true;
}

// ---- The dialog's table and tree slots

QString UserInfo::GetPermissionText(int nCapability)
{
    switch (nCapability) {
    case 100: return tr("Live View");
    case 101: return tr("PTZ Control");
    case 102: return tr("Snapshot");
    case 103: return tr("Local Recording");
    case 200: return tr("Play Local Recordings & Snapshots");
    case 201: return tr("Play Remote Recording");
    case 202: return tr("Download Remote Recording");
    case 300: return tr("Edit E-map");
    case 400: return tr("Video Wall");
    case 500: return tr("Two-way Audio");
    case 501: return tr("Broadcast");
    case 600: return tr("Group Management");
    case 601: return tr("Encoding Device Management");
    case 602: return tr("Decoding Device Management");
    case 603: return tr("Storage Device Management");
    case 604: return tr("Stream Media Server Management");
    case 605: return tr("Device Management");
    case 700: return tr("Device Configuration");
    case 701: return tr("Device Time Synchronization");
    case 800: return tr("Alarm Configuration");
    case 801: return tr("Alarm Acknowledgement");
    case 900: return tr("Recording Schedule");
    case 1000: return tr("User Management");
    case 1100: return tr("System Configuration");
    // The label carries the configured application name, so the service is asked on each call. If
    // the read fails, the error is shown and the text is still built from what custom holds.
    case 1101: {
        CCustomizedInfo custom;
        CServiceManager* svc = Svc();
        if (const int rc = svc ? svc->GetSysConfig(SYS_CFG_CUSTOMIZED, &custom) : kSvcMissing)
            ShowSvcError(rc);
        return tr("Exit %1").arg(QString::fromUtf8(custom.strAppName.c_str()));
    }
    case 1200: return tr("People Counting");
    case 1300: return tr("Behavior Search");
    case 1401: return tr("Face Recognition Library Management");
    case 1402: return tr("Face Recognition Monitoring Task");
    case 1403: return tr("Face Recognition Realtime Monitoring");
    case 1404: return tr("Face Recognition Alarm Records");
    case 1405: return tr("Face Recognition Pass-Thru Records");
    case 1500: return tr("Access Control");
    case 1501: return tr("Access Control Library Management");
    case 1502: return tr("Access Control Realtime Monitoring");
    case 1503: return tr("Access Control Entry/Exit Records");
    default: return QString();
    }
}

int UserInfo::RowOf(int nCapability) const
{
    for (int i = 0; i < m_listRows.size(); ++i)
        if (m_listRows.at(i).first == nCapability)
            return i;
    return -1;
}

void UserInfo::mouseEnterView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

void UserInfo::onTableViewHeaderClicked(int column)
{
    if (column != 0 || m_bSelf)
        return;
    // The model switches first and its answer decides what happens to the record: true grants the
    // rows' permissions, false empties the record.
    if (m_pModel->ToggleAllChecked()) {
        for (const auto& row : m_listRows)
            UserRules::SetGranted(m_oUser, row.first, true);
    } else {
        // Clearing goes past the rows: permissions and resource entries that the table does not
        // list are dropped too.
        m_oUser.listMenuPermission.clear();
        m_oUser.mapResourcePermission.clear();
    }
    ShowResourceTabs(false, false);
}

void UserInfo::OnClickCheck(QModelIndex index)
{
    if (!index.isValid() || index.row() >= m_listRows.size())
        return;
    const int cap = m_listRows.at(index.row()).first;
    // The new state is read from the model rather than toggled here, so this has to run after the
    // model took the click.
    UserRules::SetGranted(m_oUser, cap, m_pModel->CheckedIds().contains(cap));
    OnSwitchRow(index);
}

void UserInfo::OnSwitchRow(QModelIndex index)
{
    if (!index.isValid() || index.row() >= m_listRows.size())
        return;
    // Set before the tabs and ticks are worked out, since SetPanelChecks, OnSelCamera and
    // OnSelDevice derive their codes from it.
    m_nCurPermission = m_listRows.at(index.row()).first;
    switch (UserRules::TabsOf(m_nCurPermission)) {
    case UserRules::NoTab: ShowResourceTabs(false, false); break;
    case UserRules::CameraAndDeviceTabs:
        // With both tabs already up they are left alone: rebuilding would throw the user back to
        // the first tab at a change of row.
        if (m_pTabs->count() != 2 || m_pTabs->isHidden())
            ShowResourceTabs(true, true);
        break;
    case UserRules::DeviceTab: ShowResourceTabs(true, false); break;
    case UserRules::CameraTab: ShowResourceTabs(false, true); break;
    }
    // Comes after the tabs because ticks are set only in trees whose tab is showing.
    SetPanelChecks();
}

void UserInfo::ShowResourceTabs(bool bDevice, bool bCamera)
{
    // QTabWidget::clear takes the pages out without deleting them, so the two panels can be added
    // again.
    m_pTabs->clear();
    oCamera->setVisible(bCamera);
    oDevice->setVisible(bDevice);
    if (!bDevice && !bCamera) {
        m_pTabs->hide();
        return;
    }
    if (bCamera)
        m_pTabs->addTab(oCamera, tr("Camera"));
    if (bDevice)
        m_pTabs->addTab(oDevice, tr("Device"));
    m_pTabs->show();
}

namespace {

// Collects the ids of all nodes of one type below the root, ticked or not. The stack gives up the
// last child first, so the order is not the tree's: with group 1 holding cameras 11 and 12 and
// group 2 holding 21, the result is 21, 11, 12. A panel without a model gives an empty list.
QList<qint64> NodeIds(DevicePanel* pPanel, int nNodeType)
{
    QList<qint64> ids;
    QList<TreeItem*> stack;
    if (pPanel->GetModel())
        stack.append(pPanel->GetModel()->Root());
    while (!stack.isEmpty()) {
        TreeItem* item = stack.takeLast();
        for (TreeItem* child : item->children) {
            if (child->bean.nodeType == nNodeType)
                ids.append(TreeModel::IdOf(child->bean.id));
            stack.append(child);
        }
    }
    return ids;
}

} // namespace

QList<qint64> UserInfo::GetPanelCameraIds() const
{
    return NodeIds(oCamera, TREE_NODE_CHANNEL);
}

QList<qint64> UserInfo::GetPanelDeviceIds() const
{
    return NodeIds(oDevice, TREE_NODE_DEVICE);
}

// Brings the ticks of the shown trees into line with the record for the current permission. A
// permission can have two stored codes, one per tree: form 1 for devices, form 0 for cameras.
void UserInfo::SetPanelChecks()
{
    struct Tab
    {
        DevicePanel* panel;
        int form;
        int nodeType;
        QList<qint64> all;
    };
    const bool camera = !m_pTabs->isHidden() && m_pTabs->indexOf(oCamera) >= 0;
    const bool device = !m_pTabs->isHidden() && m_pTabs->indexOf(oDevice) >= 0;
    QList<Tab> tabs;
    if (device)
        tabs.append({oDevice, 1, TREE_NODE_DEVICE, GetPanelDeviceIds()});
    if (camera)
        tabs.append({oCamera, 0, TREE_NODE_CHANNEL, GetPanelCameraIds()});
    for (const Tab& tab : tabs) {
        const int code = CCommonUtil::ConvertPermToNormal(m_nCurPermission, tab.form);
        // A negative code leaves nothing to look up for this tree, whose ticks then stay as they
        // are.
        if (code < 0)
            continue;
        const auto it = m_oUser.mapResourcePermission.find(code);
        // Setting the checks reports them back; nothing is stored meanwhile.
        const QSignalBlocker blocker(tab.panel);
        // A missing entry unticks everything, while an entry with an empty list still goes through
        // CheckedFromEntry, which also gets the administrator flag.
        if (it == m_oUser.mapResourcePermission.end())
            tab.panel->SetCheckedList({}, tab.nodeType);
        else
            tab.panel->SetCheckedList(UserRules::CheckedFromEntry(it->second.listResourceId, tab.all, m_bAdminLevel), tab.nodeType);
    }
}

// An existing entry just gets the new ids. A first entry also ticks the permission's row, so
// choosing a camera or device grants the permission without a click on its box.
void UserInfo::StoreChoice(int nCode, const std::list<long long>& listIds)
{
    auto it = m_oUser.mapResourcePermission.find(nCode);
    if (it != m_oUser.mapResourcePermission.end()) {
        it->second.listResourceId = listIds;
        return;
    }
    CUserPermissionParam param;
    param.nPermission = nCode;
    param.listResourceId = listIds;
    m_oUser.mapResourcePermission[nCode] = param;
    if (!m_pModel->CheckedIds().contains(m_nCurPermission)) {
        // The id is added without going through setData, so the header state and the repaint have
        // to be seen to here.
        m_pModel->CheckedIds().append(m_nCurPermission);
        m_pModel->UpdateAllChecked();
        oPrivilege->viewport()->update();
    }
}

void UserInfo::OnSelCamera()
{
    QList<CHN_ID> checked;
    oCamera->GetCheckedChnList(checked, false);
    const int code = CCommonUtil::ConvertPermToNormal(m_nCurPermission, 0);
    if (code < 0)
        return;
    StoreChoice(code, UserRules::EntryFromChecked(checked, GetPanelCameraIds(), m_bAdminLevel));
    // An administrator's camera choice leaves the device half withheld
    // until devices are chosen too.
    if (m_bAdminLevel && (m_nCurPermission == 500 || m_nCurPermission == 800)) {
        QList<DEV_ID> devices;
        oDevice->GetCheckedDevList(devices, false);
        const int deviceCode = CCommonUtil::ConvertPermToNormal(m_nCurPermission, 1);
        // A ticked device or an existing entry means the device half already has a value, which is
        // kept.
        if (devices.isEmpty() && deviceCode >= 0 && !m_oUser.mapResourcePermission.count(deviceCode)) {
            // Withholding is written as an entry naming every device of the tree: with devices 1,
            // 2 and 3 the list is 1, 2, 3.
            const QList<qint64> all = GetPanelDeviceIds();
            m_oUser.mapResourcePermission[deviceCode].nPermission = deviceCode;
            m_oUser.mapResourcePermission[deviceCode].listResourceId = std::list<long long>(all.begin(), all.end());
        }
    }
}

void UserInfo::OnSelDevice()
{
    QList<DEV_ID> checked;
    oDevice->GetCheckedDevList(checked, false);
    const int code = CCommonUtil::ConvertPermToNormal(m_nCurPermission, 1);
    if (code < 0)
        return;
    StoreChoice(code, UserRules::EntryFromChecked(checked, GetPanelDeviceIds(), m_bAdminLevel));
    // The mirror of OnSelCamera for two-way audio (500) and alarm configuration (800): while no
    // camera is ticked and no camera entry exists, all cameras are listed as withheld.
    if (m_bAdminLevel && (m_nCurPermission == 500 || m_nCurPermission == 800)) {
        QList<CHN_ID> cameras;
        oCamera->GetCheckedChnList(cameras, false);
        const int cameraCode = CCommonUtil::ConvertPermToNormal(m_nCurPermission, 0);
        if (cameras.isEmpty() && cameraCode >= 0 && !m_oUser.mapResourcePermission.count(cameraCode)) {
            const QList<qint64> all = GetPanelCameraIds();
            m_oUser.mapResourcePermission[cameraCode].nPermission = cameraCode;
            m_oUser.mapResourcePermission[cameraCode].listResourceId = std::list<long long>(all.begin(), all.end());
        }
    }
}
