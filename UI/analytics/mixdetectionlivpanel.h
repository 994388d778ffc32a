#pragma once
// The channel tree of the mixed-detection live tab: only channels that
// deliver structured records, without hover buttons, with a mark on every
// channel playing in the tab's windows. The registry behind the marks is
// the one of the tab's play area, which the video windows keep current.
// The tree the registry refreshes is the one of a living tab: it is
// forgotten when that tab goes, so no refresh can reach a deleted tree.

#include "live/livevideochnpanel.h"

class MixDetectionLivPanel : public LiveVideoChnPanel
{
    Q_OBJECT
public:
    explicit MixDetectionLivPanel(QWidget* parent = nullptr);
    ~MixDetectionLivPanel() override;

    static void AddPlayWindow(CHN_ID lChnId, N_HWND hWnd);
    static void RemovePlayWindow(N_HWND hWnd);
    static bool IsChnPlaying(CHN_ID lChnId);
    // The tree refreshed after a play change (null: none).
    static MixDetectionLivPanel* RefreshTarget();

protected:
    bool FilterDevice(const CDeviceBean& oDev, bool& bKeepNode) override;
    bool FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon) override;
    bool GetChannelButtons(const CChannelBean& oChn, QList<TreeButton>& listBtn, QStringList& listHoverPic) override;

private:
    static void SetRefreshTarget(MixDetectionLivPanel* pPanel);
    static MixDetectionLivPanel* s_pTarget;
};
