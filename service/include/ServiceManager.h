#pragma once
// The service facade. One instance (GetInstance / DelInstance); every
// operation returns an int code, 0 for success, unless its comment says
// otherwise. Codes are those of the client's error-code table.
//
// Declarations between the operation markers are one per line (or one per
// statement); tools/gen_unsupported.py turns each into a default definition
// that answers 4 ("Function not supported.") until a module of the simulated
// service defines it. A line marked "@value" returns a value rather than a
// code: its default answers 0 / false / empty instead of 4.

#include "SvcTypes.h"
#include "Observer.h"
#include "Beans.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <list>
#include <map>
#include <string>

class CORVANE_SVC_EXPORT CServiceManager
{
public:
    // Created on first use; null only when the test control says so.
    static CServiceManager* GetInstance();
    static void DelInstance();

    // @operations-begin

    // ---- Lifecycle, events, logging
    int StartupService();
    int CleanupService();
    int WriteVersionRecord();
    int TakeImportCfgEffect();
    int SysLog(long long nPid, long long nTid, int nLevel, const char* szFile, int nLine, const QString& strText);
    int AttachServiceEvent(IObserver<CEventBean>* pObserver, tagEventGroup eGroup);
    int AttachServiceEvent(IObserver<CEventBean>* pObserver, const std::list<tagEventGroup>& listGroup);
    int DetachServiceEvent(IObserver<CEventBean>* pObserver, tagEventGroup eGroup);
    int DetachServiceEvent(IObserver<CEventBean>* pObserver, const std::list<tagEventGroup>& listGroup);
    int ReportEvent(const CEventBean& oEvent);

    // ---- Configuration
    int GetSysConfig(int nId, void* pRecord);
    int SetSysConfig(int nId, void* pRecord);
    int ResetSysConfig(int nId);

    // ---- Session
    int SessionLogin(const std::string& strUser, const std::string& strPassword, int nMode);
    int SessionLogin(const std::string& strServer, int nPort, const std::string& strUser, const std::string& strPassword);
    int SessionLogout();
    int SessionGetLoginStatus(); // @value 1 = a session is logged in
    int SessionQueryUserInfo(CUserBean& oUser);
    int SessionQueryUserPermission(int nPermission); // @value non-zero = held
    int GetUiCapability(int nCapability); // @value non-zero = the module exists

    // @operations-end

private:
    CServiceManager();
    ~CServiceManager();
    CServiceManager(const CServiceManager&) = delete;
    CServiceManager& operator=(const CServiceManager&) = delete;
};
