#include "access/accesslivechnpanel.h"
#include "access/access_common.h"

#include "core/style_sheet.h"
#include "video/playareas.h"
#include "video/playwindows.h"

namespace {
}

AccessLiveChnPanel* AccessLiveChnPanel::s_pTarget = nullptr;

AccessLiveChnPanel::AccessLiveChnPanel(QWidget* parent) : LiveVideoChnPanel(parent)
{
    setObjectName(QStringLiteral("oGroup"));
}

AccessLiveChnPanel::~AccessLiveChnPanel()
{
    if (s_pTarget == this)
        SetRefreshTarget(nullptr);
}

void AccessLiveChnPanel::SetRefreshTarget(AccessLiveChnPanel* pPanel)
{
    s_pTarget = pPanel;
    PlayWindows::OnChange(PLAY_AREA_FACE_ACCESS_LIVE, [] {
        if (s_pTarget)
            s_pTarget->DelayRefresh();
    });
}

void AccessLiveChnPanel::AddPlayWindow(CHN_ID lChnId, N_HWND hWnd)
{
    PlayWindows::Add(PLAY_AREA_FACE_ACCESS_LIVE, lChnId, hWnd);
}

void AccessLiveChnPanel::RemovePlayWindow(N_HWND hWnd)
{
    PlayWindows::Remove(PLAY_AREA_FACE_ACCESS_LIVE, hWnd);
}

bool AccessLiveChnPanel::IsChnPlaying(CHN_ID lChnId)
{
    return PlayWindows::Of(PLAY_AREA_FACE_ACCESS_LIVE)->contains(lChnId);
}

bool AccessLiveChnPanel::FilterDevice(const CDeviceBean& oDev, bool& bKeepNode)
{
    if (!AccessUi::IsAccessDevice(oDev))
        return false;
    const bool keep = DevicePanel::FilterDevice(oDev, bKeepNode);
    bKeepNode = false;
    return keep;
}

bool AccessLiveChnPanel::FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon)
{
    listExtraIcon.clear();
    if (IsChnPlaying(oChn.lChnId))
        listExtraIcon << StyleSheet::GetInstance()->GetStyle(STYLE_PIC_PLAYING_SIGN);
    if (oChn.oVideoChn.bAccessChn == 0)
        return false;
    return DevicePanel::FilterChannel(oChn, listExtraIcon);
}

bool AccessLiveChnPanel::GetChannelButtons(const CChannelBean&, QList<TreeButton>&, QStringList&)
{
    return false;
}

bool AccessLiveChnPanel::GetDeviceButtons(const CDeviceBean&, QList<TreeButton>&, QStringList&)
{
    return false;
}
