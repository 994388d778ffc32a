/*
 * Fills the camera and device trees of the alarm configuration with entries whose alarm right the
 * service confirms, and turns clicks into select_chn. InitTree stores an optional filter and has
 * the base panel rebuild the tree; the overrides load the channels and judge an entry by its
 * rights and by that filter. A missing service or a failed rights read leaves the entry out. Both
 * panels share the helpers that walk the tree and read the clicked node.
 */
#include "alarmcfg_panels.h"
#include "ChannelRights.h"

#include "core/svc.h"
#include "core/syslog.h"

namespace {

const char* const kAlarmCfgPanelSource = "UI/alarmcfgpage_form";

// Visits a parent before its children and appends without clearing listOut: group 1 with cameras
// 11 and 12 and group 2 with 21 give 11, 12, 21. The start item itself is not tested.
void CollectNodeIds(const TreeModel* pModel, TreeItem* pItem, int nNodeType, std::list<long long>& listOut)
{
    QList<TreeItem*> children;
    pModel->GetChildItems(pItem, children);
    for (TreeItem* child : qAsConst(children)) {
        if (child->bean.nodeType == nNodeType)
            listOut.push_back(TreeModel::IdOf(child->bean.id));
        CollectNodeIds(pModel, child, nNodeType, listOut);
    }
}

// The clicked node's id when it is of the wanted type, else -1.
bool ClickedId(TreeModel* pModel, QModelIndex& index, int nNodeType, long long& lId)
{
    // False means that no signal follows; true with lId at -1 is still reported, as a click on
    // another kind of node.
    if (!index.isValid() || !index.model())
        return false;
    TreeItem* item = pModel->ItemOf(index);
    if (!item) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kAlarmCfgPanelSource, __LINE__, QStringLiteral("pItem is null"));
        return false;
    }
    lId = item->bean.nodeType == nNodeType ? TreeModel::IdOf(item->bean.id) : -1;
    return true;
}

} // namespace

// ---- AlarmCfgCameraPanel

AlarmCfgCameraPanel::AlarmCfgCameraPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    setObjectName(QStringLiteral("AlarmCfgCameraPanel"));
    bShowCount = true;
    connect(this, &DevicePanel::check_changed, this, &DevicePanel::sel_changed);
    // Named with its class because the five-parameter InitTree declared here hides the base's.
    DevicePanel::InitTree(false, false, false, false);
}

void AlarmCfgCameraPanel::InitTree(bool bCheckable, bool bDrag, bool bOfflineDrag, bool bParentsDrag, DevFilterFunc pFilter)
{
    // Stored before the rebuild, since FilterChannel reads it, and kept for later rebuilds.
    m_pFilter = pFilter;
    DevicePanel::InitTree(bCheckable, bDrag, bOfflineDrag, bParentsDrag);
}

void AlarmCfgCameraPanel::GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    // Emptied first, so a missing service gives an empty list rather than old entries.
    listChn.clear();
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    if (const int rc = svc->OrgGetLogicChnList(lOrgId, CHN_TYPE_VIDEO, CHN_RIGHT_CAMERA_ALARM_CONFIG, listChn))
        ShowLoadError(rc);
}

void AlarmCfgCameraPanel::LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    if (const int rc = svc->DevGetChannelList(setDev, CHN_TYPE_VIDEO, CHN_RIGHT_CAMERA_ALARM_CONFIG, mapChn))
        ShowLoadError(rc);
}

bool AlarmCfgCameraPanel::FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return false;
    CDeviceBean dev;
    CChannelBean chn;
    // A camera whose rights or device could not be read is not offered:
    // no rights are assumed.
    if (svc->DevGetElement(SvcDeviceOfChannel(oChn.lChnId), dev) != SVC_OK || svc->GetChnInfo(oChn.lChnId, chn) != SVC_OK)
        return false;
    // The rights come from the record just read, not from oChn.
    if ((chn.nRights & CHN_RIGHT_CAMERA_ALARM_CONFIG) == 0)
        return false;
    if (dev.nDevSubType == 36870 || dev.nDevSubType == 36871)
        listExtraIcon << QStringLiteral(":/piccommon/status/cloud_sign.png");
    if (!m_pFilter)
        return true;
    // The filter judges the camera as the service reads it under its own id.
    CDeviceBean camera;
    return svc->DevGetElement(oChn.lChnId, camera) == SVC_OK && m_pFilter(camera);
}

void AlarmCfgCameraPanel::onTreeItemLeftClicked(long lBtnId, QModelIndex& index)
{
    DevicePanel::onTreeItemLeftClicked(lBtnId, index);
    long long id = -1;
    if (ClickedId(m_model, index, TREE_NODE_CHANNEL, id))
        emit select_chn(id);
}

void AlarmCfgCameraPanel::GetAllChnIds(std::list<long long>& listOut) const
{
    CollectNodeIds(m_model, m_model->Root(), TREE_NODE_CHANNEL, listOut);
}

// ---- AlarmCfgDevicePanel

AlarmCfgDevicePanel::AlarmCfgDevicePanel(QWidget* parent) : DevicePanel(parent)
{
    setObjectName(QStringLiteral("AlarmCfgDevicePanel"));
    bShowCount = false;
    connect(this, &DevicePanel::check_changed, this, &DevicePanel::sel_changed);
    DevicePanel::InitTree(false, false, false, false);
}

void AlarmCfgDevicePanel::InitTree(bool bCheckable, bool bDrag, bool bOfflineDrag, bool bParentsDrag, DevFilterFunc pFilter)
{
    m_pFilter = pFilter;
    DevicePanel::InitTree(bCheckable, bDrag, bOfflineDrag, bParentsDrag);
}

void AlarmCfgDevicePanel::LoadChannelMap(const QSet<DEV_ID>&, std::map<DEV_ID, std::list<CChannelBean>>&)
{
}

bool AlarmCfgDevicePanel::FilterDevice(const CDeviceBean& oDev, bool& bKeepNode)
{
    // The device's own rights are read as those of a channel whose id is the low 32 bits of the
    // device id: 0x100000005 becomes 5. Going through quint32 keeps the value from turning
    // negative.
    CChannelBean own;
    CServiceManager* svc = Svc();
    // Rights not read are no rights: the device is not offered.
    if (!svc || svc->GetChnInfo(static_cast<long long>(static_cast<quint32>(oDev.lDevId & 0xffffffffLL)), own) != SVC_OK)
        return false;
    if ((own.nRights & CHN_RIGHT_DEVICE_ALARM_CONFIG) == 0)
        return false;
    if (m_pFilter && !m_pFilter(oDev))
        return false;
    if (!DevicePanel::FilterDevice(oDev, bKeepNode))
        return false;
    // The cast turns a negative type into a large number, so one comparison lets through just 0
    // and 1; -1 becomes 4294967295 and is refused.
    if (static_cast<unsigned int>(oDev.nDevType) > 1)
        return false;
    // Set after the base filter, which gets the same variable, so an accepted device ends with
    // true whatever the base wrote.
    bKeepNode = true;
    return true;
}

void AlarmCfgDevicePanel::onTreeItemLeftClicked(long lBtnId, QModelIndex& index)
{
    DevicePanel::onTreeItemLeftClicked(lBtnId, index);
    long long id = -1;
    if (ClickedId(m_model, index, TREE_NODE_DEVICE, id))
        emit select_chn(id);
}

void AlarmCfgDevicePanel::GetAllDevIds(std::list<long long>& listOut) const
{
    CollectNodeIds(m_model, m_model->Root(), TREE_NODE_DEVICE, listOut);
}
