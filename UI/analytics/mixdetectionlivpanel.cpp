#include "analytics/mixdetectionlivpanel.h"

#include "core/style_sheet.h"
#include "video/playareas.h"
#include "video/playwindows.h"

namespace {
} // namespace

MixDetectionLivPanel* MixDetectionLivPanel::s_pTarget = nullptr;

MixDetectionLivPanel::MixDetectionLivPanel(QWidget* parent) : LiveVideoChnPanel(parent)
{
    setObjectName(QStringLiteral("oGroup"));
    SetRefreshTarget(this);
}

MixDetectionLivPanel::~MixDetectionLivPanel()
{
    if (s_pTarget == this)
        SetRefreshTarget(nullptr);
}

void MixDetectionLivPanel::SetRefreshTarget(MixDetectionLivPanel* pPanel)
{
    s_pTarget = pPanel;
    PlayWindows::OnChange(PLAY_AREA_MIX_DETECTION, [] {
        if (s_pTarget)
            s_pTarget->DelayRefresh();
    });
}

MixDetectionLivPanel* MixDetectionLivPanel::RefreshTarget()
{
    return s_pTarget;
}

void MixDetectionLivPanel::AddPlayWindow(CHN_ID lChnId, N_HWND hWnd)
{
    PlayWindows::Add(PLAY_AREA_MIX_DETECTION, lChnId, hWnd);
}

void MixDetectionLivPanel::RemovePlayWindow(N_HWND hWnd)
{
    PlayWindows::Remove(PLAY_AREA_MIX_DETECTION, hWnd);
}

bool MixDetectionLivPanel::IsChnPlaying(CHN_ID lChnId)
{
    return PlayWindows::Of(PLAY_AREA_MIX_DETECTION)->contains(lChnId);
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
    if (IsChnPlaying(oChn.lChnId))
        listExtraIcon << StyleSheet::GetInstance()->GetStyle(STYLE_PIC_PLAYING_SIGN);
    return DevicePanel::FilterChannel(oChn, listExtraIcon);
}

bool MixDetectionLivPanel::GetChannelButtons(const CChannelBean&, QList<TreeButton>&, QStringList&)
{
    return false;
}
