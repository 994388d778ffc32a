#pragma once
// The "Video Channel" tree of the face access live page: the access-control
// devices with their access cameras only, the cameras playing in the page's
// windows marked. The register of those windows is the play-window registry
// of the face access play area, which the windows keep current; the panel
// set as the refresh target rebuilds once (500 ms) after a change.

#include "live/livevideochnpanel.h"

class AccessLiveChnPanel : public LiveVideoChnPanel
{
    Q_OBJECT
public:
    explicit AccessLiveChnPanel(QWidget* parent = nullptr);
    ~AccessLiveChnPanel() override;

    static void AddPlayWindow(CHN_ID lChnId, N_HWND hWnd);
    static void RemovePlayWindow(N_HWND hWnd);
    static bool IsChnPlaying(CHN_ID lChnId);
    static void SetRefreshTarget(AccessLiveChnPanel* pPanel);

protected:
    bool FilterDevice(const CDeviceBean& oDev, bool& bKeepNode) override;
    bool FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon) override;
    bool GetChannelButtons(const CChannelBean& oChn, QList<TreeButton>& listBtn, QStringList& listHoverPic) override;
    bool GetDeviceButtons(const CDeviceBean& oDev, QList<TreeButton>& listBtn, QStringList& listHoverPic) override;

private:
    static AccessLiveChnPanel* s_pTarget;
};
