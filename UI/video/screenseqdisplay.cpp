#include "screenseqdisplay.h"

#include "core/svc.h"
#include "core/syslog.h"

#include "CommonUtil.h"
#include "SvcResult.h"

#include <QtCore/QTimer>

#include <map>

namespace {

const int kViewKindCustom = 1;
const int kSubTypeIpc = 2;
const int kSubTypeCloudIpc = 36868;

// A group member takes a place only while it can be played: on line.
bool IsAvailable(const CChannelBean& oChn)
{
    return SvcStatusIsOnline(oChn.nStatus);
}

} // namespace

CustomVideoSeqDisplay::CustomVideoSeqDisplay(QObject* parent)
    : QObject(parent), pTimer(new QTimer)
{
    connect(pTimer, &QTimer::timeout, this, &CustomVideoSeqDisplay::OnTimeout);
}

CustomVideoSeqDisplay::~CustomVideoSeqDisplay()
{
    delete pTimer;
}

int CustomVideoSeqDisplay::LoadViews()
{
    mapViews.clear();
    std::list<CViewBean> views;
    CServiceManager* svc = Svc();
    if (const int rc = svc ? svc->ViewQueryElement(views, 1) : kSvcMissing)
        return rc;
    int pos = 0;
    for (const CViewBean& view : views)
        if (view.nKind == kViewKindCustom)
            mapViews.insert(pos++, view);
    return SVC_OK;
}

void CustomVideoSeqDisplay::Start(int nSeconds)
{
    ShowSvcFailure(LoadViews());
    bPaused = 0;
    bRunning = 1;
    nIndex = 0;
    nInterval = nSeconds;
    SYS_LOG(LOG_LEVEL_INFO, QStringLiteral("Start  custom seq display "));
    if (!mapViews.isEmpty())
        emit customseq_play_view(mapViews.value(0));
    pTimer->start(nInterval * 1000);
}

void CustomVideoSeqDisplay::Stop()
{
    SYS_LOG(LOG_LEVEL_INFO, QStringLiteral("Stop custom seq display"));
    mapViews.clear();
    nIndex = 0;
    bPaused = 0;
    bRunning = 0;
    pTimer->stop();
}

void CustomVideoSeqDisplay::Step(int nDelta)
{
    // Each step reads the views again, on the sequence's account.
    SvcCodeNotShown(LoadViews(), SvcWhy::Unasked);
    const int count = mapViews.size();
    if (count == 0)
        return;
    nIndex = ((nIndex + nDelta) % count + count) % count;
    emit customseq_play_view(mapViews.value(nIndex));
    // A manual step gives the new view a full interval.
    if (!bPaused)
        pTimer->start(nInterval * 1000);
}

void CustomVideoSeqDisplay::Next()
{
    Step(1);
}

void CustomVideoSeqDisplay::Prev()
{
    Step(-1);
}

void CustomVideoSeqDisplay::OnTimeout()
{
    Next();
}

void CustomVideoSeqDisplay::TogglePause()
{
    if (!bRunning)
        return;
    bPaused = !bPaused;
    if (bPaused)
        pTimer->stop();
    else
        pTimer->start(nInterval * 1000);
}

DefaultVideoSeqDisplay::DefaultVideoSeqDisplay(QObject* parent)
    : QObject(parent), pTimer(new QTimer)
{
    connect(pTimer, &QTimer::timeout, this, &DefaultVideoSeqDisplay::OnTimeout);
}

DefaultVideoSeqDisplay::~DefaultVideoSeqDisplay()
{
    delete pTimer;
}

QList<CHN_ID> DefaultVideoSeqDisplay::LoadChannelList(int* pCode)
{
    QList<CHN_ID> out;
    CServiceManager* svc = Svc();
    auto failed = [pCode](int nCode) {
        if (pCode && *pCode == SVC_OK)
            *pCode = nCode;
        else
            SvcCodeNotShown(nCode, SvcWhy::Unasked);
    };
    if (pCode)
        *pCode = SVC_OK;
    if (!svc) {
        failed(kSvcMissing);
        return out;
    }
    // Devices by name: IPCs first, then every other device.
    std::map<DEV_ID, std::list<CCameraInfo>> devices;
    if (const int rc = svc->DevGetAllDevAndCameraMap(devices, false))
        failed(rc);
    std::map<std::string, DEV_ID> ipcs;
    std::map<std::string, DEV_ID> others;
    for (const auto& entry : devices) {
        CDeviceBean dev;
        if (svc->DevGetElement(entry.first, dev) != 0)
            continue;
        if (dev.nDevSubType == kSubTypeIpc || dev.nDevSubType == kSubTypeCloudIpc)
            ipcs[dev.strName] = dev.lDevId;
        else
            others[dev.strName] = dev.lDevId;
    }
    for (const auto* byName : {&ipcs, &others}) {
        for (const auto& entry : *byName) {
            std::list<CChannelBean> channels;
            SvcCodeNotShown(svc->DevGetChannelList(entry.second, CHN_TYPE_VIDEO, 1, channels), SvcWhy::Unasked);
            for (const CChannelBean& chn : channels)
                out << chn.lChnId;
        }
    }
    std::list<CGroupBean> groups;
    if (const int rc = svc->GroupQueryElement(groups, 1))
        failed(rc);
    for (const CGroupBean& group : groups) {
        for (const CCameraInfo& cam : group.lstCamera) {
            CChannelBean chn;
            if (svc->GetChnInfo(cam.lChnId, chn) == 0 && IsAvailable(chn))
                out << cam.lChnId;
        }
    }
    return out;
}

int DefaultVideoSeqDisplay::LoadChannels()
{
    mapChannels.clear();
    int rc = SVC_OK;
    int pos = 0;
    for (CHN_ID id : LoadChannelList(&rc))
        mapChannels.insert(pos++, id);
    return rc;
}

void DefaultVideoSeqDisplay::Start(const CViewBean& view, int nSeconds)
{
    ShowSvcFailure(LoadChannels());
    bPaused = 0;
    bRunning = 1;
    nIndex = 0;
    oView = view;
    nInterval = nSeconds;
    nPageSize = CCommonUtil::GetWndCountByViewLayout(oView.nLayout);
    SYS_LOG(LOG_LEVEL_INFO, QStringLiteral("Start  default seq display "));
    if (!mapChannels.isEmpty()) {
        PlayPage();
        pTimer->start(nInterval * 1000);
    }
}

void DefaultVideoSeqDisplay::PlayPage()
{
    const int count = mapChannels.size();
    std::list<CHN_ID> page;
    for (int k = 0; count > 0 && k < nPageSize && k < count; ++k)
        page.push_back(mapChannels.value((nIndex + k) % count));
    emit defalutseq_play_chnlist(oView, page);
}

void DefaultVideoSeqDisplay::Step(bool bForward)
{
    // The channel set is read again at every step, on the sequence's account.
    SvcCodeNotShown(LoadChannels(), SvcWhy::Unasked);
    const int count = mapChannels.size();
    if (count == 0 || nPageSize >= count)
        return;
    nIndex = bForward ? (nIndex + nPageSize) % count : ((count + nIndex - nPageSize) % count + count) % count;
    PlayPage();
    if (!bPaused)
        pTimer->start(nInterval * 1000);
}

void DefaultVideoSeqDisplay::Next()
{
    Step(true);
}

void DefaultVideoSeqDisplay::Prev()
{
    Step(false);
}

void DefaultVideoSeqDisplay::OnTimeout()
{
    Next();
}

void DefaultVideoSeqDisplay::Stop()
{
    SYS_LOG(LOG_LEVEL_INFO, QStringLiteral("Stop default seq display"));
    mapChannels.clear();
    nIndex = 0;
    bPaused = 0;
    bRunning = 0;
    pTimer->stop();
}

void DefaultVideoSeqDisplay::TogglePause()
{
    if (!bRunning)
        return;
    bPaused = !bPaused;
    if (bPaused)
        pTimer->stop();
    else
        pTimer->start(nInterval * 1000);
}
