#pragma once
// The channel tree of a live tab with a play area of its own (face, vehicle,
// face access, mixed detection): no hover buttons on channels, the playing
// mark on every channel playing in one of the area's windows, and one
// refresh (500 ms) after a channel got its first window there or lost its
// last one. The tree refreshed is the area's refresh target; a tree being
// deleted withdraws itself, so the registry never reaches a deleted one.

#include "live/livevideochnpanel.h"

class PlayAreaChnPanel : public LiveVideoChnPanel
{
    Q_OBJECT
public:
    PlayAreaChnPanel(int nPlayArea, QWidget* parent);
    ~PlayAreaChnPanel() override;

    // The tree the area refreshes after a play change (null: none).
    static void SetRefreshTarget(int nPlayArea, PlayAreaChnPanel* pPanel);
    static PlayAreaChnPanel* RefreshTarget(int nPlayArea);
    static bool IsChnPlaying(int nPlayArea, CHN_ID lChnId);

    int PlayArea() const { return m_nPlayArea; }

protected:
    // Adds the playing mark when the channel plays in the area.
    void MarkPlaying(const CChannelBean& oChn, QStringList& listExtraIcon) const;
    bool GetChannelButtons(const CChannelBean& oChn, QList<TreeButton>& listBtn, QStringList& listHoverPic) override;

private:
    const int m_nPlayArea;
};
