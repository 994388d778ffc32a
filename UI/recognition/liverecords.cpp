#include "recognition/liverecords.h"

#include "core/svc.h"

#include "ServiceManager.h"

#include <list>

namespace LiveRecords {

bool FollowPlay(tagSmartSubscribeInfo eKind, VIDEO_PLAY_TYPE_E eState, CHN_ID lChnId, N_HWND hWnd, QList<CHN_ID>& listChn)
{
    CServiceManager* svc = Svc();
    if (!svc || (eState != VIDEO_PLAY_TYPE_LIVE && eState != VIDEO_PLAY_TYPE_IDLE))
        return false;
    const int changed = eState == VIDEO_PLAY_TYPE_LIVE ? svc->SmartSubscribe(eKind, lChnId, hWnd) : svc->SmartUnsubscribe(eKind, hWnd);
    if (!changed)
        return false;
    std::list<long long> list;
    if (svc->SmartSubscribeGetList(eKind, list) != 0)
        return false;
    listChn = QList<CHN_ID>(list.begin(), list.end());
    return true;
}

} // namespace LiveRecords
