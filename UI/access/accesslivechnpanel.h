#pragma once
// The "Video Channel" tree of the face access live page: the access-control
// devices with their access cameras only, the cameras playing in the page's
// windows (play area of face access) marked.

#include "live/playareachnpanel.h"

class AccessLiveChnPanel : public PlayAreaChnPanel
{
    Q_OBJECT
public:
    explicit AccessLiveChnPanel(QWidget* parent = nullptr);

protected:
    bool FilterDevice(const CDeviceBean& oDev, bool& bKeepNode) override;
    bool FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon) override;
    bool GetDeviceButtons(const CDeviceBean& oDev, QList<TreeButton>& listBtn, QStringList& listHoverPic) override;
};
