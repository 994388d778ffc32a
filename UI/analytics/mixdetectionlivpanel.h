#pragma once
// The channel tree of the mixed-detection live tab: only channels that
// deliver structured records, the channels playing in the tab's windows
// (play area of mixed detection) marked. The tree is the area's refresh
// target from its creation.

#include "live/playareachnpanel.h"
#include "video/playareas.h"

class MixDetectionLivPanel : public PlayAreaChnPanel
{
    Q_OBJECT
public:
    explicit MixDetectionLivPanel(QWidget* parent = nullptr);

    static bool IsChnPlaying(CHN_ID lChnId) { return PlayAreaChnPanel::IsChnPlaying(PLAY_AREA_MIX_DETECTION, lChnId); }
    static PlayAreaChnPanel* RefreshTarget() { return PlayAreaChnPanel::RefreshTarget(PLAY_AREA_MIX_DETECTION); }

protected:
    bool FilterDevice(const CDeviceBean& oDev, bool& bKeepNode) override;
    bool FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon) override;
};
