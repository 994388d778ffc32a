/*
 * Feeds the playback channel tree by overriding the loading, filtering, button and click hooks of
 * its base panels. What is loaded depends on nRecordSrc, and which channels pass and whether a
 * click selects one depends on nPlaybackType. These fields are read at the moment of each call, so
 * they must be set before the tree is loaded. Service errors are shown to the user and not
 * returned.
 */
#include "video/playbackchnpanel.h"

#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "framework/treemodel.h"

namespace {

const char* const kPbChnPanelSource = "UI/playback_form";
const int kPbChnPanelChannelNode = 3;

} // namespace

PlaybackVideoChnPanel::PlaybackVideoChnPanel(QWidget* pParent) : LogicDevicePanel(pParent)
{
    InitTree(true, false, false, false);
}

void PlaybackVideoChnPanel::LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn)
{
    // Without a service the map stays as the caller passed it.
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    const int rc = svc->DevGetChannelList(setDev, static_cast<tagChannelType>(0), static_cast<unsigned int>(ModuleType()), mapChn);
    if (rc != 0)
        ShowLoadError(rc);
}

void PlaybackVideoChnPanel::GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    const int rc = svc->OrgGetLogicChnList(lOrgId, static_cast<tagChannelType>(0), static_cast<unsigned int>(ModuleType()), listChn);
    if (rc != 0)
        ShowLoadError(rc);
}

void PlaybackVideoChnPanel::GetOrgExtChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    // Cleared first, so the caller gets an empty list when there is no service.
    listChn.clear();
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->OrgGetExtChnList(lOrgId, static_cast<tagChannelType>(0), 6, listChn));
}

bool PlaybackVideoChnPanel::FilterDevice(const CDeviceBean& oDev, bool& bKeepNode)
{
    // Categories 0, 4, 5 and 8 go on to the base filter, which may still refuse them; a device of
    // category 1 is dropped here with bKeepNode untouched.
    switch (oDev.nDevCategory) {
    case 0:
    case 4:
    case 5:
    case 8:
        return DevicePanel::FilterDevice(oDev, bKeepNode);
    default:
        return false;
    }
}

bool PlaybackVideoChnPanel::FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon)
{
    // Smart search needs bit 0x20: a channel with 0x24 stays, one with 0x14 is left out.
    if (nPlaybackType == PB_TYPE_SMART && (oChn.nCapSet & PB_CHN_CAP_SMART_SEARCH) == 0)
        return false;
    // Emptied so that an icon left by an earlier channel does not stick to this one.
    listExtraIcon.clear();
    if (listPlayingChn.contains(oChn.lChnId))
        listExtraIcon << StyleSheet::GetInstance()->GetStyle(STYLE_PIC_BOUND);
    return DevicePanel::FilterChannel(oChn, listExtraIcon);
}

bool PlaybackVideoChnPanel::GetChannelButtons(const CChannelBean& oChn, QList<TreeButton>& listBtn, QStringList& listHoverPic)
{
    if (!bShowColBtn)
        return true;
    TreeButton btn;
    // Only the value 1 counts as a favorite; anything else gets the white star and id 0.
    if (oChn.bFavorite == 1) {
        btn.id = 1;
        btn.picture = QStringLiteral(":/pic/button/star_orange.png");
    } else {
        btn.id = 0;
        btn.picture = QStringLiteral(":/pic/button/star_white.png");
    }
    listBtn << btn;
    listHoverPic << btn.picture;
    return true;
}

void PlaybackVideoChnPanel::onTreeItemLeftClicked(long lBtnId, QModelIndex& index)
{
    DevicePanel::onTreeItemLeftClicked(lBtnId, index);
    // The base handler receives index by non-const reference, so its validity is tested after that
    // call.
    if (!index.isValid() || !index.model() || nPlaybackType != PB_TYPE_SMART)
        return;
    auto* item = static_cast<TreeItem*>(index.internalPointer());
    if (!item) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kPbChnPanelSource, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    if (item->bean.nodeType != kPbChnPanelChannelNode) {
        // A click on a node that is no channel clears the selection and reports -1.
        lSelChnId = -1;
        emit select_chn(-1);
        return;
    }
    bool ok = false;
    const qlonglong id = item->bean.id.toLongLong(&ok);
    // An id that is not a number gives 0, which differs from the -1 for no channel. The field is
    // set before the signal, so slots see both agree.
    lSelChnId = ok ? id : 0;
    emit select_chn(lSelChnId);
}
