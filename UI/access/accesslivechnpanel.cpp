/*
 * Cuts the inherited channel tree down to access-control devices and their access cameras by
 * overriding its filter hooks.
 */
#include "access/accesslivechnpanel.h"
#include "access/access_common.h"

#include "video/playareas.h"

AccessLiveChnPanel::AccessLiveChnPanel(QWidget* parent) : PlayAreaChnPanel(PLAY_AREA_FACE_ACCESS_LIVE, parent) {}

bool AccessLiveChnPanel::FilterDevice(const CDeviceBean& oDev, bool& bKeepNode)
{
    if (!AccessUi::IsAccessDevice(oDev))
        return false;
    const bool keep = DevicePanel::FilterDevice(oDev, bKeepNode);
    // Whatever the base filter chose for bKeepNode is overruled: an access device leaves here with
    // false.
    bKeepNode = false;
    return keep;
}

bool AccessLiveChnPanel::FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon)
{
    listExtraIcon.clear();
    // Marks go in after the clear and before the camera test.
    MarkPlaying(oChn, listExtraIcon);
    if (oChn.oVideoChn.bAccessChn == 0)
        return false;
    return DevicePanel::FilterChannel(oChn, listExtraIcon);
}

bool AccessLiveChnPanel::GetDeviceButtons(const CDeviceBean&, QList<TreeButton>&, QStringList&)
{
    return false;
}
