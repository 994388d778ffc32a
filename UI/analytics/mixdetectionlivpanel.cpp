#include "analytics/mixdetectionlivpanel.h"

MixDetectionLivPanel::MixDetectionLivPanel(QWidget* parent) : PlayAreaChnPanel(PLAY_AREA_MIX_DETECTION, parent)
{
    SetRefreshTarget(PLAY_AREA_MIX_DETECTION, this);
}

bool MixDetectionLivPanel::FilterDevice(const CDeviceBean& oDev, bool& bKeepNode)
{
    // A device shows only for the structured channels it has.
    const bool keep = LiveVideoChnPanel::FilterDevice(oDev, bKeepNode);
    bKeepNode = false;
    return keep;
}

bool MixDetectionLivPanel::FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon)
{
    if (oChn.nMixDetectCap != 1)
        return false;
    MarkPlaying(oChn, listExtraIcon);
    return DevicePanel::FilterChannel(oChn, listExtraIcon);
}
