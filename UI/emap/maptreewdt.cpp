/*
 * Fills the map's resource tree by category. A press in the side bar reaches slotSidebarClick,
 * which picks channel types and a set of device types and hands both to MapChnPanel::SetFilter.
 * The panel stores them and reloads; its overrides of the base panel's hooks then read these two
 * fields to decide which channels to fetch and which devices and channels to show. After the
 * reload, filter_map passes the chosen types on to the rest of the map.
 */
#include "emap/maptreewdt.h"

#include "core/svc.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace {

const unsigned kVideoMask = 3;

const QSet<int>& FullDeviceSet()
{
    static const QSet<int> kSet{1, 2, 4, 8, 16, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 12288, 36868, 36869};
    return kSet;
}

const QSet<int>& AlarmDeviceSet()
{
    // The union is built once, at the first call. Being static, it outlives the call, so
    // slotSidebarClick can hold a pointer to it.
    static const QSet<int> kSet = FullDeviceSet() + QSet<int>{32};
    return kSet;
}

const QSet<int>& VideoDeviceSet()
{
    static const QSet<int> kSet{1, 2, 16, 256, 1024, 2048, 36868, 36869};
    return kSet;
}

// Recorders, cameras and cloud devices keep their node without channels
// while online, so that a whole device can be placed.
bool IsPlaceableDevice(int nType)
{
    return nType == 1 || nType == 2 || nType == 36867 || nType == 36868 || nType == 36869 || nType == 12288;
}

// Channel kinds other than video are requested with mask 0.
unsigned MaskOf(CHN_TYPE_E eType)
{
    return eType == CHN_TYPE_VIDEO ? kVideoMask : 0;
}

} // namespace

MapChnPanel::MapChnPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    InitTree(false, false, true, true);
}

// Both fields are set before the reload, because the filter and load overrides read them;
// reloading earlier would apply the previous category.
void MapChnPanel::SetFilter(const QSet<int>& setDevType, const QList<CHN_TYPE_E>& listChnType)
{
    m_setDevType = setDevType;
    m_listChnType = listChnType;
    ReloadTree();
}

// One request pair per type of the category: alarm inputs give two, CHN_TYPE_ALARM_IN and
// CHN_TYPE_ALARM_POINT, each with mask 0.
void MapChnPanel::LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn)
{
    QList<QPair<tagChannelType, unsigned int>> kinds;
    for (CHN_TYPE_E type : m_listChnType)
        kinds.append({static_cast<tagChannelType>(type), MaskOf(type)});
    LoadChannelKinds(setDev, kinds, mapChn);
}

// The device set counts only outside the Device category; there IsPlaceableDevice alone decides,
// so type 4 is refused although FullDeviceSet holds it. In the other categories a placeable type
// missing from the set still passes: 12288 among the video channels returns true with bKeepNode
// false.
bool MapChnPanel::FilterDevice(const CDeviceBean& oDev, bool& bKeepNode)
{
    if (m_setDevType.contains(oDev.nDevSubType) && !m_listChnType.contains(CHN_TYPE_DEVICE)) {
        bKeepNode = false;
        return true;
    }
    if (!IsPlaceableDevice(oDev.nDevSubType))
        return false;
    // Only the Device category places a whole device: in the others a node
    // without the category's channels offers nothing to drop (a door
    // controller among the video channels), so the base shows the device
    // with its channels of the category or not at all.
    bKeepNode = m_listChnType.contains(CHN_TYPE_DEVICE) && IsOnline(oDev.nStatus);
    bShowCount = false;
    return true;
}

bool MapChnPanel::FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon)
{
    // Cleared before the type check, so a refused channel leaves no icons from an earlier call.
    listExtraIcon.clear();
    if (!m_listChnType.contains(static_cast<CHN_TYPE_E>(oChn.nChnType)))
        return false;
    // Names DevicePanel, not the direct base LogicDevicePanel, so an override in between would be
    // bypassed.
    return DevicePanel::FilterChannel(oChn, listExtraIcon);
}

void MapChnPanel::GetOrgExtChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    listChn.clear();
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    for (CHN_TYPE_E type : m_listChnType) {
        // A fresh list per type keeps the results of earlier types whatever the call does to its
        // output. A failure is reported and the loop goes on with the next type.
        std::list<CChannelBean> part;
        ShowSvcFailure(svc->OrgGetExtChnList(lOrgId, static_cast<tagChannelType>(type), MaskOf(type), part));
        listChn.insert(listChn.end(), part.begin(), part.end());
    }
}

// Asks for video channels whatever the category. Unlike GetOrgExtChannels, a missing service is
// reported here, as kSvcMissing.
void MapChnPanel::GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    listChn.clear();
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->OrgGetLogicChnList(lOrgId, static_cast<tagChannelType>(CHN_TYPE_VIDEO), kVideoMask, listChn)
                       : kSvcMissing;
    if (rc != SVC_OK)
        ShowLoadError(rc);
}

MapTreeWdt::MapTreeWdt(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MapTreeWdt"));
    resize(334, 434);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    outer->addWidget(frame);
    auto* frameRow = new QHBoxLayout(frame);
    frameRow->setContentsMargins(0, 0, 0, 0);
    frameRow->setSpacing(0);
    auto* sub = new QFrame(frame);
    sub->setFrameShape(QFrame::StyledPanel);
    sub->setFrameShadow(QFrame::Raised);
    frameRow->addWidget(sub);
    auto* subRow = new QHBoxLayout(sub);
    subRow->setContentsMargins(0, 0, 0, 0);
    subRow->setSpacing(0);
    auto* sideFrame = new QFrame(sub);
    sideFrame->setObjectName(QStringLiteral("oSidebarframe"));
    sideFrame->setFixedWidth(40);
    // No border of its own: the bar takes the whole 40 pixels.
    sideFrame->setFrameShape(QFrame::NoFrame);
    auto* sideBox = new QVBoxLayout(sideFrame);
    sideBox->setContentsMargins(0, 0, 0, 0);
    subRow->addWidget(sideFrame);
    // Made before the tree: Tab reaches the side bar first, as it stands.
    m_pSidebar = new Sidebar(sideFrame);
    m_pTree = new MapChnPanel(sub);
    m_pTree->setObjectName(QStringLiteral("oTree"));
    // The stretch gives the tree all the width beside the fixed bar: about 294 of the initial 334
    // pixels.
    subRow->addWidget(m_pTree, 1);
    frame->setObjectName(QStringLiteral("BottomFrame"));
    sub->setObjectName(QStringLiteral("FrameNoneBorder"));

    // The four categories stand in their own order, "Device" before "Alarm Output".
    m_pSidebar->SetValueOrder();
    sideBox->addWidget(m_pSidebar);
    for (SIDEBAR_BTN_E item : {SIDEBAR_BTN_VIDEO_CHANNEL, SIDEBAR_BTN_ALARM_INPUT, SIDEBAR_BTN_DEVICE, SIDEBAR_BTN_ALARM_OUTPUT})
        m_pSidebar->SetItemVisible(item, true);
    connect(m_pSidebar, &Sidebar::sigSidebarMousePress, this, &MapTreeWdt::slotSidebarClick);
    m_pSidebar->SetCurItem(SIDEBAR_BTN_VIDEO_CHANNEL);
    // Called directly to fill the tree at once. Its filter_map goes out before the creator can
    // connect, so the starting category has to be read from Panel()->ChannelTypes().
    slotSidebarClick(SIDEBAR_BTN_VIDEO_CHANNEL);
}

MapTreeWdt::~MapTreeWdt() = default;

void MapTreeWdt::onButtonClicked(int) {}

// Runs InitTree again with the last three flags following bOn; the panel's constructor passed
// false for the first of these.
void MapTreeWdt::SetDragEnable(bool bOn)
{
    m_pTree->InitTree(false, bOn, bOn, bOn);
}

void MapTreeWdt::slotSidebarClick(SIDEBAR_BTN_E eCategory)
{
    QList<CHN_TYPE_E> types;
    const QSet<int>* devices = &FullDeviceSet();
    switch (eCategory) {
    case SIDEBAR_BTN_VIDEO_CHANNEL:
        types << CHN_TYPE_VIDEO;
        devices = &VideoDeviceSet();
        break;
    case SIDEBAR_BTN_ALARM_INPUT:
        types << CHN_TYPE_ALARM_IN << CHN_TYPE_ALARM_POINT;
        devices = &AlarmDeviceSet();
        break;
    case SIDEBAR_BTN_DEVICE:
        types << CHN_TYPE_DEVICE;
        break;
    case SIDEBAR_BTN_ALARM_OUTPUT:
        types << CHN_TYPE_ALARM_OUT;
        devices = &AlarmDeviceSet();
        break;
    default:
        // Another category leaves the tree and its filter as they were and emits nothing.
        return;
    }
    m_pTree->SetFilter(*devices, types);
    // Emitted after SetFilter, so receivers find the panel already on the new category. The list
    // is a local passed by reference: a receiver must copy what it wants to keep, and changing it
    // does not alter the panel's own copy.
    emit filter_map(types);
}
