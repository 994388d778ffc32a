/*
 * Fills a tree with audio channels through the loading and filter hooks of its base class, and
 * turns clicks on its nodes into signals. A voice event stores the talking channel in m_lTalkChnId
 * and asks for a delayed refresh; FilterChannel then compares channels with that id to place the
 * sign. Both click handlers find their node through NodeAt. No talk is started here: that is up to
 * the receiver of play_audio.
 */
#include "intercompanel.h"

#include "voicestate.h"

#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/syslog.h"

#include <memory>

namespace {
const char* const kIntercomSource = "UI/intercom_form";
// The service's filter of the channels offered for two-way audio.
const unsigned int kTalkChannelMask = 16;
const unsigned int kTalkDeviceMask = 0x20010;
} // namespace

IntercomPanel::IntercomPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    setObjectName(QStringLiteral("IntercomPanel"));
    m_lTalkChnId = -1;
    InitTree(false, true, false, false);
    ServiceEvents::ConnectVoice(this, &IntercomPanel::OnVoiceStatus);
}

IntercomPanel::~IntercomPanel() = default;

void IntercomPanel::OnVoiceStatus(const CVoiceStateInfo& oState)
{
    // Without a talk the id becomes -1 whatever lTalkChnId holds. A talk moving from channel 7 to
    // 9 refreshes the tree once; a mere volume change during it does not.
    const CHN_ID talk = VoiceState::TalkRunning(oState) ? oState.lTalkChnId : -1;
    // Only a change of the marked channel redraws the tree.
    if (talk == m_lTalkChnId)
        return;
    m_lTalkChnId = talk;
    DelayRefresh();
}

bool IntercomPanel::FilterDevice(const CDeviceBean& oDev, bool& bKeepNode)
{
    const int cls = oDev.nDevCategory;
    // Devices of other categories are dropped before the base class sees them, and bKeepNode stays
    // as the caller set it.
    if (cls != 0 && cls != 4 && cls != 5 && cls != 8)
        return false;
    return DevicePanel::FilterDevice(oDev, bKeepNode);
}

void IntercomPanel::LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn)
{
    LoadChannels(setDev, CHN_TYPE_AUDIO, kTalkDeviceMask, mapChn);
}

void IntercomPanel::GetOrgExtChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    listChn.clear();
    CServiceManager* svc = Svc();
    ShowLoadError(svc ? svc->OrgGetExtChnList(lOrgId, CHN_TYPE_AUDIO, kTalkChannelMask, listChn) : kSvcMissing);
}

void IntercomPanel::GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->OrgGetLogicChnList(lOrgId, CHN_TYPE_AUDIO, kTalkChannelMask, listChn) : kSvcMissing;
    if (rc != SVC_OK)
        ShowLoadError(rc);
}

bool IntercomPanel::FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon)
{
    // Cleared first, so that no sign is left over from another channel; the base class then gets
    // the list with the sign already in it.
    listExtraIcon.clear();
    if (oChn.lChnId == m_lTalkChnId)
        listExtraIcon << StyleSheet::GetInstance()->GetStyle(STYLE_PIC_INTERCOM_SIGN);
    return DevicePanel::FilterChannel(oChn, listExtraIcon);
}

TreeItem* IntercomPanel::NodeAt(const QModelIndex& index)
{
    if (index.row() < 0 || index.column() < 0 || !index.model()) {
        SYS_LOG_AT(LOG_LEVEL_INVALID, kIntercomSource, __LINE__, QStringLiteral("Invalid index"));
        return nullptr;
    }
    // An index of any other model class fails the cast and yields null, so callers must test the
    // result.
    const auto* model = qobject_cast<const TreeModel*>(index.model());
    TreeItem* item = model ? model->ItemOf(index) : nullptr;
    if (!item)
        SYS_LOG_AT(LOG_LEVEL_FAILED, kIntercomSource, __LINE__, QStringLiteral("pItem is null"));
    return item;
}

void IntercomPanel::onTreeItemLeftClicked(long lBtnId, QModelIndex& index)
{
    Q_UNUSED(lBtnId);
    TreeItem* item = NodeAt(index);
    if (!item)
        return;
    // Being offline is only logged; the selection is still reported. The node type goes along
    // because id alone does not tell a channel from a device.
    if (!IsOnline(item->bean.status))
        SYS_LOG_AT(LOG_LEVEL_INFO, kIntercomSource, __LINE__, QStringLiteral("Node [%1] status is offline ").arg(item->bean.name));
    emit sel_changed(item->bean.nodeType, static_cast<CHN_ID>(item->bean.id.toLongLong()));
}

void IntercomPanel::onTreeItemDoubleClicked(QModelIndex& index)
{
    TreeItem* item = NodeAt(index);
    if (!item)
        return;
    // Here, unlike with a single click, an offline node ends the matter.
    if (!IsOnline(item->bean.status)) {
        SYS_LOG_AT(LOG_LEVEL_INFO, kIntercomSource, __LINE__, QStringLiteral("Node [%1] status is offline ").arg(item->bean.name));
        return;
    }
    if (item->bean.nodeType == TREE_NODE_AUDIO)
        emit play_audio(static_cast<CHN_ID>(item->bean.id.toLongLong()));
}
