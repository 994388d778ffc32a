#pragma once
// The "Video Channel" tree of the real-time face tab: the live channel tree
// narrowed to the face-capable devices and channels, the channels playing in
// the tab's windows (play area of face live) marked.

#include "live/playareachnpanel.h"

#include <list>

class FaceLiveChnPanel : public PlayAreaChnPanel
{
    Q_OBJECT
public:
    explicit FaceLiveChnPanel(QWidget* parent = nullptr);

    static void AddPlayWindow(CHN_ID lChnId, N_HWND hWnd);
    static void RemovePlayWindow(N_HWND hWnd);
    // Forgets every window (the tab that owned them is gone).
    static void ClearPlayWindows();
    // The channels playing now, ascending.
    static QList<CHN_ID> PlayingChannels();
    // The face channels of a device (an error pop-up when they cannot be read).
    static int GetFaceChannels(DEV_ID lDevId, std::list<CChannelBean>& listChn);

protected:
    bool FilterDevice(const CDeviceBean& oDev, bool& bKeepNode) override;
    bool FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon) override;
    bool GetDeviceButtons(const CDeviceBean& oDev, QList<TreeButton>& listBtn, QStringList& listHoverPic) override;
};
