#pragma once
// The "Video Channel" tree of the real-time face tab: the live channel tree
// narrowed to the face-capable devices and channels, without hover buttons,
// with a mark on every channel that plays in one of the tab's windows. The
// play-window registry behind the marks is the one of the face play area,
// which the video windows keep current; the panel set as the refresh target
// rebuilds once (500 ms) after a channel got its first window or lost its
// last one.

#include "live/livevideochnpanel.h"

#include <list>

class FaceLiveChnPanel : public LiveVideoChnPanel
{
    Q_OBJECT
public:
    explicit FaceLiveChnPanel(QWidget* parent = nullptr);
    ~FaceLiveChnPanel() override;

    static void AddPlayWindow(CHN_ID lChnId, N_HWND hWnd);
    static void RemovePlayWindow(N_HWND hWnd);
    // Forgets every window (the tab that owned them is gone).
    static void ClearPlayWindows();
    static bool IsChnPlaying(CHN_ID lChnId);
    // The channels playing now, ascending.
    static QList<CHN_ID> PlayingChannels();
    static void SetRefreshTarget(FaceLiveChnPanel* pPanel);
    // The face channels of a device (an error pop-up when they cannot be read).
    static int GetFaceChannels(DEV_ID lDevId, std::list<CChannelBean>& listChn);

protected:
    bool FilterDevice(const CDeviceBean& oDev, bool& bKeepNode) override;
    bool FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon) override;
    bool GetChannelButtons(const CChannelBean& oChn, QList<TreeButton>& listBtn, QStringList& listHoverPic) override;
    bool GetDeviceButtons(const CDeviceBean& oDev, QList<TreeButton>& listBtn, QStringList& listHoverPic) override;

private:
    static FaceLiveChnPanel* s_pTarget;
};
