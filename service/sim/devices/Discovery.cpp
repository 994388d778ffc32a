// Discovery of the devices on the site's network: the whole network or one
// address range. Every device found is announced to the attached observers
// on the library's own thread, marked when the site already holds a device
// at its address.
#include "AddressText.h"
#include "ServiceManager.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/EventBus.h"
#include "../core/Store.h"
#include "DeviceStore.h"

#include <sqlite3.h>

#include <QtCore/QString>

#include <list>
#include <vector>

using namespace Svc;

namespace {

// The site's devices write their class in either case ("ADU", "adu").
bool TypeIs(const std::string& strType, const char* szClass)
{
    return QString::fromStdString(strType).compare(QLatin1String(szClass), Qt::CaseInsensitive) == 0;
}

// A known class is announced in the one spelling clients compare with.
std::string ClassText(const std::string& strType)
{
    for (const char* known : {"ADU", "ACCESS", "NVR", "IPC"})
        if (TypeIs(strType, known))
            return known;
    return strType;
}

const int kSubTypeDecoder = 130;
const int kSubTypeAccess = 12288;

// One key: every observer hears every announcement.
ObserverHub<int, CDiscoveryBean>& DiscoveryHub()
{
    static auto* s = new ObserverHub<int, CDiscoveryBean>("discovery");
    return *s;
}

// The devices of the network within [nStart, nEnd] (numbers as ToULongIp
// gives them), in the order they answer.
int Discover(unsigned int nStart, unsigned int nEnd)
{
    sqlite3* db = nullptr;
    if (const int rc = ReadConnection(db))
        return rc;
    std::vector<CDiscoveryBean> found;
    {
        Stmt st(db, "SELECT n.address, n.port, n.model, n.config, n.serial, n.version, n.type_text,"
                    " EXISTS(SELECT 1 FROM devices d WHERE d.address=n.address COLLATE NOCASE)"
                    " FROM network_devices n ORDER BY n.sort, n.id");
        while (st.Step()) {
            unsigned int ip = 0;
            if (!AddressText::ParseIpv4(st.Text(0), ip) || ip < nStart || ip > nEnd)
                continue;
            CDiscoveryBean bean;
            bean.strIp = st.Text(0);
            bean.nPort = st.Int(1);
            bean.strModel = st.Text(2);
            bean.strDevConfig = st.Text(3);
            bean.strSerialNo = st.Text(4);
            bean.strVersion = st.Text(5);
            bean.strDevType = ClassText(st.Text(6));
            bean.strDevCode = bean.strSerialNo;
            if (TypeIs(bean.strDevType, "ADU")) {
                bean.nDevType = DEVICE_TYPE_DECODER;
                bean.nSubType = kSubTypeDecoder;
            } else if (TypeIs(bean.strDevType, "ACCESS")) {
                bean.nDevType = DEVICE_TYPE_ACCESS;
                bean.nSubType = kSubTypeAccess;
            } else {
                bean.nDevType = DEVICE_TYPE_ENCODER;
                bean.nSubType = -1;
            }
            bean.bExist = st.Int(7) != 0;
            found.push_back(bean);
        }
        if (const int rc = st.Finished())
            return rc;
    }
    for (const CDiscoveryBean& bean : found)
        DiscoveryHub().Post(0, bean);
    return 0;
}

const int kSubTypeNvr = 1;
const int kSubTypeIpc = 2;

// The encoding devices of the network within [nStart, nEnd], in the order
// they answer, each marked when the site holds it (by address, or by device
// ID for a GB28181 device).
int DiscoverEncoders(unsigned int nStart, unsigned int nEnd, std::list<CDiscoveryBean>& listFound)
{
    sqlite3* db = nullptr;
    if (const int rc = ReadConnection(db))
        return rc;
    std::list<CDiscoveryBean> found;
    Stmt st(db, "SELECT n.address, n.port, n.model, n.config, n.serial, n.version, n.type_text, n.protocol, n.dev_code,"
                " EXISTS(SELECT 1 FROM devices d WHERE d.address=n.address COLLATE NOCASE"
                "        OR (n.dev_code<>'' AND d.dev_code=n.dev_code))"
                " FROM network_devices n WHERE UPPER(n.type_text) NOT IN ('ADU', 'ACCESS') ORDER BY n.sort, n.id");
    while (st.Step()) {
        unsigned int ip = 0;
        if (!AddressText::ParseIpv4(st.Text(0), ip) || ip < nStart || ip > nEnd)
            continue;
        CDiscoveryBean bean;
        bean.strIp = st.Text(0);
        bean.nPort = st.Int(1);
        bean.strModel = st.Text(2);
        bean.strDevConfig = st.Text(3);
        bean.strSerialNo = st.Text(4);
        bean.strVersion = st.Text(5);
        bean.strDevType = ClassText(st.Text(6));
        bean.nProtocol = st.Int(7);
        bean.strDevCode = st.Text(8);
        bean.nDevType = DEVICE_TYPE_ENCODER;
        bean.nSubType = TypeIs(bean.strDevType, "NVR") ? kSubTypeNvr : (TypeIs(bean.strDevType, "IPC") ? kSubTypeIpc : -1);
        bean.bExist = st.Int(9) != 0;
        found.push_back(bean);
    }
    if (const int rc = st.Finished())
        return rc;
    listFound.swap(found);
    return 0;
}

} // namespace

// The HV pages' probe: the whole network when both ends are "0", else the
// dotted IPv4 range given; a range that is no range is refused.
int CServiceManager::DevDiscovery(DevSearchCond oCond, std::list<CDiscoveryBean>& listFound)
{
    return Run("DevDiscovery", [&]() -> int {
        if (oCond.strStartIp == "0" && oCond.strEndIp == "0")
            return DiscoverEncoders(0, 0xFFFFFFFFu, listFound);
        unsigned int start = 0;
        unsigned int end = 0;
        if (!AddressText::ParseIpv4(oCond.strStartIp, start) || !AddressText::ParseIpv4(oCond.strEndIp, end) || start > end)
            return SVC_ERR_INVALID_PARAMETER;
        return DiscoverEncoders(start, end, listFound);
    });
}

bool Svc::Devices::WaitDiscoveryIdle(int nTimeoutMs)
{
    return DiscoveryHub().WaitIdle(nTimeoutMs);
}

int CServiceManager::DevOnvifAttachEvent(IObserver<CDiscoveryBean>* pObserver)
{
    return Run("DevOnvifAttachEvent", [&]() -> int {
        if (!pObserver)
            return SVC_ERR_INVALID_PARAMETER;
        DiscoveryHub().Attach(0, pObserver);
        return 0;
    });
}

int CServiceManager::DevOnvifDetachEvent(IObserver<CDiscoveryBean>* pObserver)
{
    return Run("DevOnvifDetachEvent", [&]() -> int {
        if (!pObserver)
            return SVC_ERR_INVALID_PARAMETER;
        // Waits for an announcement under way to this observer.
        DiscoveryHub().Detach(0, pObserver);
        return 0;
    });
}

int CServiceManager::DevOnvifDiscovery()
{
    return Run("DevOnvifDiscovery", [&]() -> int { return Discover(0, 0xFFFFFFFFu); });
}

int CServiceManager::DevOnvifDiscovery(unsigned int nStartIp, unsigned int nEndIp)
{
    return Run("DevOnvifDiscovery", [&]() -> int {
        if (nStartIp == 0 || nStartIp > nEndIp)
            return SVC_ERR_INVALID_PARAMETER;
        return Discover(nStartIp, nEndIp);
    });
}

namespace Svc {
SVC_MIGRATION("network", 1,
              "CREATE TABLE network_devices(id INTEGER PRIMARY KEY, address TEXT NOT NULL UNIQUE, port INTEGER NOT NULL,"
              " model TEXT NOT NULL DEFAULT '', config TEXT NOT NULL DEFAULT '', serial TEXT NOT NULL DEFAULT '',"
              " version TEXT NOT NULL DEFAULT '', type_text TEXT NOT NULL DEFAULT '', sort INTEGER NOT NULL DEFAULT 0);");
// How many other clients hold a device of the network.
SVC_MIGRATION("network", 2, "ALTER TABLE network_devices ADD COLUMN clients INTEGER NOT NULL DEFAULT 0;");
// The protocol an encoder answers with, and the device ID of a GB28181 one.
SVC_MIGRATION("network", 3,
              "ALTER TABLE network_devices ADD COLUMN protocol INTEGER NOT NULL DEFAULT 0;"
              "ALTER TABLE network_devices ADD COLUMN dev_code TEXT NOT NULL DEFAULT '';");
} // namespace Svc
