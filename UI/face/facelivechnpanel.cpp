#include "face/facelivechnpanel.h"
#include "face/face_common.h"

#include "core/notice.h"
#include "core/svc.h"
#include "core/txterrcode.h"
#include "video/playareas.h"
#include "video/playwindows.h"

namespace {
// The channel-list filter of video channels that analyse faces.
const unsigned int kFaceChannelMask = 0x80000;
} // namespace

FaceLiveChnPanel::FaceLiveChnPanel(QWidget* parent) : PlayAreaChnPanel(PLAY_AREA_FACE_LIVE, parent) {}

void FaceLiveChnPanel::AddPlayWindow(CHN_ID lChnId, N_HWND hWnd)
{
    PlayWindows::Add(PLAY_AREA_FACE_LIVE, lChnId, hWnd);
}

void FaceLiveChnPanel::RemovePlayWindow(N_HWND hWnd)
{
    PlayWindows::Remove(PLAY_AREA_FACE_LIVE, hWnd);
}

void FaceLiveChnPanel::ClearPlayWindows()
{
    const PlayWndMap windows = *PlayWindows::Of(PLAY_AREA_FACE_LIVE);
    for (const QList<N_HWND>& list : windows)
        for (N_HWND h : list)
            PlayWindows::Remove(PLAY_AREA_FACE_LIVE, h);
}

QList<CHN_ID> FaceLiveChnPanel::PlayingChannels()
{
    return PlayWindows::Of(PLAY_AREA_FACE_LIVE)->keys();
}

int FaceLiveChnPanel::GetFaceChannels(DEV_ID lDevId, std::list<CChannelBean>& listChn)
{
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->DevGetChannelList(lDevId, CHN_TYPE_VIDEO, kFaceChannelMask, listChn) : kSvcMissing;
    if (rc != 0)
        ShowNotice(MSG_KIND_ERROR, TxtErrCode::GetInstance()->GetErrText(rc));
    return rc;
}

bool FaceLiveChnPanel::FilterDevice(const CDeviceBean& oDev, bool& bKeepNode)
{
    if (!(oDev.nFaceCapability & FaceUi::kFaceCapability) || oDev.nDevType == FaceUi::kLeftOutDeviceType)
        return false;
    const bool keep = DevicePanel::FilterDevice(oDev, bKeepNode);
    bKeepNode = false;
    return keep;
}

bool FaceLiveChnPanel::FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon)
{
    if (!oChn.nFaceRecognition && !oChn.nFaceCapture)
        return false;
    listExtraIcon.clear();
    MarkPlaying(oChn, listExtraIcon);
    if (oChn.nFaceLiveExcluded)
        return false;
    return DevicePanel::FilterChannel(oChn, listExtraIcon);
}

bool FaceLiveChnPanel::GetDeviceButtons(const CDeviceBean&, QList<TreeButton>&, QStringList&)
{
    return false;
}
