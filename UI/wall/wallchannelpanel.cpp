#include "wall/wallchannelpanel.h"

#include "ServiceManager.h"

namespace {
// Channel lists of the video-wall module.
const unsigned int kWallModule = CHN_FLAG_VIDEO_WALL;
} // namespace

WallChannelPanel::WallChannelPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    setObjectName(QStringLiteral("WallChannelPanel"));
}

void WallChannelPanel::LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn)
{
    if (CServiceManager* svc = CServiceManager::GetInstance())
        svc->DevGetChannelList(setDev, CHN_TYPE_VIDEO, kWallModule, mapChn);
}

bool WallChannelPanel::FilterDevice(const CDeviceBean& oDev, bool& bKeepNode)
{
    // A decoding card decodes only the cameras of the recorder it sits in.
    if (m_nWallKind == VIDEO_WALL_CARD && oDev.lDevId != m_lWallDevice)
        return false;
    return LogicDevicePanel::FilterDevice(oDev, bKeepNode);
}
