#pragma once
// The service facade. One instance (GetInstance / DelInstance); every
// operation returns an int code, 0 for success, unless its comment says
// otherwise. Codes are those of the client's error-code table; each
// code-returning operation is [[nodiscard]]: a caller shows the code, hands it
// on, or says why not (SvcCodeNotShown in the client).
//
// Declarations between the operation markers are one per line (or one per
// statement); tools/gen_unsupported.py turns each into a default definition
// that answers 4 ("Function not supported.") and logs until a module of the
// simulated service defines it. A line marked "@value" returns a value
// rather than a code; its "@none" gives the value its default answers, the
// one meaning "none / not available": under it the client offers and does
// nothing (no channel linked, no wall left, a library counted as in use).

#include "SvcTypes.h"
#include "Observer.h"
#include "Beans.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtCore/QRectF>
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
    [[nodiscard]] int StartupService();
    [[nodiscard]] int CleanupService();
    [[nodiscard]] int WriteVersionRecord();
    [[nodiscard]] int TakeImportCfgEffect();
    [[nodiscard]] int SysLog(long long nPid, long long nTid, int nLevel, const char* szFile, int nLine, const QString& strText);
    [[nodiscard]] int AttachServiceEvent(IObserver<CEventBean>* pObserver, tagEventGroup eGroup);
    [[nodiscard]] int AttachServiceEvent(IObserver<CEventBean>* pObserver, const std::list<tagEventGroup>& listGroup);
    [[nodiscard]] int DetachServiceEvent(IObserver<CEventBean>* pObserver, tagEventGroup eGroup);
    [[nodiscard]] int DetachServiceEvent(IObserver<CEventBean>* pObserver, const std::list<tagEventGroup>& listGroup);
    [[nodiscard]] int ReportEvent(const CEventBean& oEvent);
    // Per-window events of one native window (play status, errors, recording, snapshots).
    [[nodiscard]] int AttachVideoPlayEvent(IObserver<CEventBean>* pObserver, N_HWND hWnd);
    [[nodiscard]] int DetachVideoPlayEvent(N_HWND hWnd);
    [[nodiscard]] int DetachPlayCtrl(N_HWND hWnd);
    [[nodiscard]] int GetDevVersion(CDeviceVerInfo& oInfo);
    // bForce: ask the devices again; nDiskMode non-zero = a storage disk exists.
    [[nodiscard]] int GetDiskMode(bool bForce, int& nDiskMode);
    [[nodiscard]] int GetNatType(int nArea, int& nNatType);
    [[nodiscard]] int SessiongGetCloudDeviceInfo(std::list<CCloudDevBean>& listDev);
    [[nodiscard]] int SubscribePushInfo();
    // Per-user initialisation after login; progress as event 52 (group 8).
    [[nodiscard]] int SwitchUserInitialize();

    // ---- Configuration
    [[nodiscard]] int GetSysConfig(int nId, void* pRecord);
    [[nodiscard]] int SetSysConfig(int nId, void* pRecord);
    [[nodiscard]] int ResetSysConfig(int nId);
    [[nodiscard]] int ImportSysConfig(const QString& strZipPath);
    // A record of the import staged for the next start, read as GetSysConfig
    // reads a stored one (kept secrets handed out as their stand-in), and put
    // back changed, so that the values a client refuses are not applied:
    // 8 when nothing is staged or the import sets no such record.
    [[nodiscard]] int GetImportedSysConfig(int nId, void* pRecord);
    [[nodiscard]] int SetImportedSysConfig(int nId, void* pRecord);
    // Withdraws the staged import: the next start applies nothing (0 also
    // when nothing is staged).
    [[nodiscard]] int CancelImportSysConfig();
    [[nodiscard]] int ExportSysConfig(const QString& strZipPath);

    // ---- Session
    [[nodiscard]] int SessionLogin(const std::string& strUser, const std::string& strPassword, int nMode);
    [[nodiscard]] int SessionLogin(const std::string& strServer, int nPort, const std::string& strUser, const std::string& strPassword);
    [[nodiscard]] int SessionLoginCloud(int nArea, const std::string& strUser, const std::string& strPassword);
    [[nodiscard]] int SessionLoginCloudDev(CCloudDevBean& oDev);
    [[nodiscard]] int SessionLogout();
    int SessionGetLoginStatus(); // @value 1 = a session is logged in @none 0
    [[nodiscard]] int SessionQueryUserInfo(CUserBean& oUser);
    int SessionQueryUserPermission(int nPermission); // @value non-zero = held @none 0
    int GetUiCapability(int nCapability);            // @value non-zero = the module exists @none 0
    [[nodiscard]] int SessionSetCallBack();
    [[nodiscard]] int SessionUnlock(const std::string& strPassword);
    // Until when the account strUser (empty: the session's user) is locked
    // out after too many wrong passwords, in seconds since 1970; 0 when it
    // is not (also for a name no account has).
    [[nodiscard]] int SessionGetLockEnd(const std::string& strUser, long long& nUntil);
    // The open session's id, 0 while nobody is logged in: work a session
    // starts on a thread of its own claims the thread for it.
    [[nodiscard]] int SessionGetId(long long& nSession);
    // The calling thread's calls belong to session nSession (0: to whoever is
    // logged in, as before). Once that session has ended they are refused with
    // 2022 and write no log entry, whoever has logged in since. Always 0.
    [[nodiscard]] int SessionClaimThread(long long nSession);

    // ---- Dev: devices
    // nGroupId -1 = the default group; the service assigns lDevId.
    [[nodiscard]] int DevAddElement(CDeviceBean& oDev, long long nGroupId = -1);
    [[nodiscard]] int DevAddElement(std::list<CDeviceBean>& listDev);
    [[nodiscard]] int DevBindPersonCheckNotify(long long lDevId);
    int DevCheckDevCard(long long lDevId); // @value 1 = the device carries a decoding card @none 0
    // 7 = a device with that address is held.
    [[nodiscard]] int DevCheckExist(CDeviceBean& oProbe);
    [[nodiscard]] int DevDelElement(long long lDevId);
    [[nodiscard]] int DevDelElements(std::list<long long>& listDevId);
    [[nodiscard]] int DevDiscovery(DevSearchCond oCond, std::list<CDiscoveryBean>& listFound);
    [[nodiscard]] int DevGetAlarmInputConfig(long long lDevId, std::list<tagAlarmInputParam>& listParam);
    [[nodiscard]] int DevGetAllDevAndCameraMap(std::map<DEV_ID, std::list<CCameraInfo>>& mapCamera, bool bAll);
    [[nodiscard]] int DevGetChannelList(long long lDevId, tagChannelType eType, unsigned int nFlag, std::list<CChannelBean>& listChn);
    [[nodiscard]] int DevGetChannelList(const QSet<long long>& setDevId, tagChannelType eType, unsigned int nFlag, std::map<long long, std::list<CChannelBean>>& mapChn);
    // nStatus 1 = the output is bound to a screen of that wall.
    [[nodiscard]] int DevGetChannelStatus(long long lOutputId, WALL_ID lWallId, int& nStatus);
    [[nodiscard]] int DevGetCloudDeviceList(tagDevCloudType eType, std::list<CDeviceBean>& listDev);
    [[nodiscard]] int DevGetCloudDeviceList(std::list<CDeviceBean>& listMine, std::list<CDeviceBean>& listShared, std::list<CDeviceBean>& listMineManaged, std::list<CDeviceBean>& listSharedManaged);
    [[nodiscard]] int DevGetCurrentTime(long long lChnId, N_TIME_T& nTime);
    [[nodiscard]] int DevGetDeviceList(tagDeviceType eType, std::list<long long>& listDevId);
    [[nodiscard]] int DevGetDiskStatus(long long lDevId, CDiskListInfo& oInfo);
    [[nodiscard]] int DevGetElement(long long lDevId, CDeviceBean& oDev);
    // A device by its key (the re-link key of view resources and play status).
    [[nodiscard]] int DevGetElement(const std::string& strDevCode, CDeviceBean& oDev);
    [[nodiscard]] int DevGetEncodeInfo(long long lChnId, tagVideoStreamInfoList& oInfo);
    [[nodiscard]] int DevGetEncodeModeInfo(long long lChnId, tagVideoModeInfo& oInfo);
    [[nodiscard]] int DevGetImageInfo(long long lChnId, CImageBean& oImage);
    [[nodiscard]] int DevGetMaxStreamNum(long long lDevId, int* pCount);
    [[nodiscard]] int DevGetSDCardInfo(long long lDevId, CSDCardListInfo& oInfo);
    [[nodiscard]] int DevGetSDCardStatus(long long lDevId, CSDCardListInfo& oInfo);
    [[nodiscard]] int DevGetSwitchInList(long long lId, std::list<CResourceBean>& listRes);
    [[nodiscard]] int DevGetSwitchOutList(long long lId, std::list<CResourceBean>& listRes);
    [[nodiscard]] int DevGetTimeCfg(long long lChnId, CDevTimeCfg& oCfg);
    [[nodiscard]] int DevGotoRemoteConfig(long long lDevId, int nMode);
    [[nodiscard]] int DevModifyElement(CDeviceBean& oDev);
    [[nodiscard]] int DevOnvifAttachEvent(IObserver<CDiscoveryBean>* pObserver);
    [[nodiscard]] int DevOnvifDetachEvent(IObserver<CDiscoveryBean>* pObserver);
    [[nodiscard]] int DevOnvifDiscovery();
    [[nodiscard]] int DevOnvifDiscovery(unsigned int nStartIp, unsigned int nEndIp);
    [[nodiscard]] int DevQueryListByType(const QSet<int>& setType, const QSet<int>& setSubType, QList<CDeviceBean>& listDev);
    [[nodiscard]] int DevRebootSystem(std::list<long long>& listDevId);
    [[nodiscard]] int DevRefreshElements(long long lDevId);
    [[nodiscard]] int DevSetAlarmInputConfig(long long lDevId, tagAlarmInputParam& oParam);
    [[nodiscard]] int DevSetEncodeInfo(long long lChnId, tagVideoStreamInfoList& oInfo);
    [[nodiscard]] int DevSetImageInfo(long long lChnId, CImageBean& oImage);
    [[nodiscard]] int DevSyncTime(long long lDevId);
    [[nodiscard]] int DevUpdateManageState(std::list<long long>& listDevId, int nManage);

    // ---- Org: organisations and the logical tree
    [[nodiscard]] int OrgGetDevList(long long lOrgId, std::list<CDeviceBean>& listDev);
    [[nodiscard]] int OrgGetExtChnList(long long lOrgId, tagChannelType eType, unsigned int nFlag, std::list<CChannelBean>& listChn);
    [[nodiscard]] int OrgGetLogicChnList(long long lOrgId, tagChannelType eType, unsigned int nFlag, std::list<CChannelBean>& listChn);
    // A whole group tree in one answer: every group below lOrgId (parents
    // before their children, each parent's in display order, as
    // OrgGetSubOrgList lists them) and the channels of lOrgId and of each
    // group (as OrgGetLogicChnList lists them; a group without channels
    // has no entry).
    [[nodiscard]] int OrgGetLogicTree(long long lOrgId, tagChannelType eType, unsigned int nFlag, std::list<COrgBean>& listOrg,
                                      std::map<long long, std::list<CChannelBean>>& mapChn);
    [[nodiscard]] int OrgGetLogicOrgBean(long long lOrgId, COrgBean& oOrg);
    [[nodiscard]] int OrgGetOrgBean(long long lOrgId, COrgBean& oOrg);
    [[nodiscard]] int OrgGetOrgList(long long lParentId, std::list<COrgBean>& listOrg);
    [[nodiscard]] int OrgGetRootOrgList(std::list<long long>& listRootId);
    [[nodiscard]] int OrgGetSubOrgList(long long lOrgId, std::list<COrgBean>& listOrg, unsigned int nType = 3);

    // ---- Group: device-management camera groups
    [[nodiscard]] int GroupAddElement(CGroupBean& oGroup);
    [[nodiscard]] int GroupDelElement(long long lGroupId);
    [[nodiscard]] int GroupDeleteCamera(std::list<long long>& listCameraId);
    [[nodiscard]] int GroupGetElement(long long lGroupId, CGroupBean& oGroup);
    [[nodiscard]] int GroupImportCamera(long long lGroupId, std::list<long long>& listCameraId);
    [[nodiscard]] int GroupModifyElement(CGroupBean& oGroup);
    [[nodiscard]] int GroupQueryElement(std::list<CGroupBean>& listGroup, int nWithCamera = 1);
    [[nodiscard]] int GroupSetCamera(long long lCameraId, const std::string& strName);

    // ---- Av: live video, playback, recording, download, intercom, people counting
    [[nodiscard]] int AvAddChnsByOrg(long long lOrgId, const QSet<long long>& setChnId);
    [[nodiscard]] int AvAddChnTag(CPlaybackTagInfo& oTag, int nRecordSrc, const std::string& strTagId);
    [[nodiscard]] int AvAddRecordLock(const CPlaybackLockInfo& oLock);
    [[nodiscard]] int AvAreaZoom(N_HWND hWnd, int nDirection, const QRect& rcArea, const QRect& rcWnd);
    [[nodiscard]] int AvAttachVoiceTalkManager(IObserver<CVoiceStateInfo>* pObserver);
    [[nodiscard]] int AvCirSmartPaneCoord(N_HWND hWnd, const QRect& rcGrid);
    [[nodiscard]] int AvCtrlBroadcastVoice(long long lChnId, int nOn);
    [[nodiscard]] int AvDelChnsByOrg(long long lOrgId, const QSet<long long>& setChnId);
    [[nodiscard]] int AvDeleteReordLock(const CPlaybackLockInfo& oLock);
    [[nodiscard]] int AvDeleteTag(CPlaybackTagInfo& oTag, int nRecordSrc);
    [[nodiscard]] int AvDelOneChn(long long lChnId);
    [[nodiscard]] int AvDetachVoiceTalkManager(IObserver<CVoiceStateInfo>* pObserver);
    [[nodiscard]] int AvDigitalZoom(N_HWND hWnd, const QRectF& rcShown, const QRectF& rcWnd);
    [[nodiscard]] int AvFilePlay(N_HWND hWnd, const QString& strFilePath);
    [[nodiscard]] int AvGetCurStreamID(N_HWND hWnd, int& nStream);
    [[nodiscard]] int AvGetFileTime(N_HWND hWnd, int& nSeconds);
    [[nodiscard]] int AvGetFishEyePtzFixMode(N_HWND hWnd, int& nPtzMode, int& nFixMode);
    [[nodiscard]] int AvGetPlaySpeed(N_HWND hWnd, PLAYBACK_SPEED_E& eSpeed);
    [[nodiscard]] int AvGetPlaySrc(N_HWND hWnd, tagRecordSrc& eSrc);
    [[nodiscard]] int AvGetPlayTime(N_HWND hWnd, N_TIME_T& nTime);
    [[nodiscard]] int AvGetRecordDownloadSpeed(void* hDownload, int& nSpeed);
    [[nodiscard]] int AvGetTrafficData(long long lSearchId, std::list<CTrafficStatisticsData>& listData);
    // Percentage 0..100; 100 = results ready.
    [[nodiscard]] int AvGetTreafficSearchPro(long long lSearchId, unsigned int& nPercent);
    [[nodiscard]] int AvGetVideoAreaStatus(N_HWND hWnd, tagVideoAreaStatus& eStatus);
    [[nodiscard]] int AvGetVideoData(N_HWND hWnd, CVideoData& oData);
    [[nodiscard]] int AvGetVoiceStatus(CVoiceStateInfo& oState);
    [[nodiscard]] int AvIsRecording(const std::string& strDevCode, N_TIME_T nTime, int& nRecording);
    [[nodiscard]] int AvMicClose();
    [[nodiscard]] int AvMicOpen();
    [[nodiscard]] int AvModifyBroadcast(std::list<long long>& listChnId);
    [[nodiscard]] int AvModifyTagName(CPlaybackTagInfo& oTag, int nRecordSrc);
    [[nodiscard]] int AvMouseLBtnDown(N_HWND hWnd, const QPointF& ptPos);
    [[nodiscard]] int AvMouseLBtnUp(N_HWND hWnd, const QPointF& ptPos);
    [[nodiscard]] int AvMouseMove(N_HWND hWnd, const QPointF& ptPos);
    [[nodiscard]] int AvMoveMouseEvent(N_HWND hWnd, tagMouseMoveMode eMode, int nReserved, int nWheelDelta, QPoint& ptPos);
    // Hands a per-window event back; the caller keeps ownership of pEvent.
    [[nodiscard]] int AvOnReportEvent(N_HWND hWnd, CEventBean* pEvent);
    [[nodiscard]] int AvPausePlay(N_HWND hWnd, int nPause);
    [[nodiscard]] int AvPlayGetCapability(N_HWND hWnd, unsigned int* pCapability);
    [[nodiscard]] int AvPlayGetStatus(N_HWND hWnd, CPlayStatusBean& oStatus);
    [[nodiscard]] int AvPlayLive(long long lChnId, N_HWND hWnd, int nStream, int nOpenRecord, int nStopRecord, tagWndPlayType ePlayType);
    [[nodiscard]] int AvPlayTransByTime(N_HWND hWnd, CHN_ID lChnId, N_TIME_T nBeginTime, N_TIME_T nEndTime, unsigned int nRecordSrc, unsigned int nSession);
    [[nodiscard]] int AvPlayTransByWnd(N_HWND hWnd, WALL_ID lWallId, int nWndId, int nSubWndId, int& nPlayHandle);
    [[nodiscard]] int AvQureryRecordMonthStatus(CRecMonthInfo& oInfo, CRecMonthResult& oResult);
    [[nodiscard]] int AvRealPlayChangeStream(N_HWND hWnd, int nStream);
    [[nodiscard]] int AvRecordDownloadTaskClear(unsigned int nTaskId);
    [[nodiscard]] int AvRecordPlay(N_HWND hWnd, CVideoRecordParam& oParam);
    [[nodiscard]] int AvRecordReDownload(CDownloadTaskBean& oTask);
    [[nodiscard]] int AvRecordStartDownload(long long lChnId, tagRecordSrc eSrc, tagRecordType eType, int nBeginTime, int nEndTime, tagDownloadSpeed eSpeed);
    [[nodiscard]] int AvRefreshBroadcastStatus();
    [[nodiscard]] int AvRefreshDisplay(N_HWND hWnd, int nWidth, int nHeight);
    [[nodiscard]] int AvRemoteOpenDoor(N_HWND hWnd);
    [[nodiscard]] int AvSearchChnsRecTags(const std::list<CHN_ID>& listChnId, int nRecordSrc, N_TIME_T nBeginTime, N_TIME_T nEndTime, const std::string& strKeywords, std::map<CHN_ID, RECORDTAG_LIST>& mapTag);
    [[nodiscard]] int AvSearchLockedRecord(CHN_ID lChnId, N_TIME_T nBeginTime, N_TIME_T nEndTime, int nRecordSrc, RECORDLOCK_LIST& listLock);
    [[nodiscard]] int AvSearchLockedRecord(const std::list<CHN_ID>& listChnId, N_TIME_T nBeginTime, N_TIME_T nEndTime, int nRecordSrc, std::map<CHN_ID, RECORDLOCK_LIST>& mapLock);
    [[nodiscard]] int AvSearchPassengerFlow(CTrafficStatisticsCond& oCond, long long& lSearchId);
    [[nodiscard]] int AvSearchRecord(long long lChnId, tagRecordSrc eSrc, tagRecordType eType, N_TIME_T nBeginTime, N_TIME_T nEndTime, std::list<CRecordBean>& listRecord);
    [[nodiscard]] int AvSearchRecordTags(CHN_ID lChnId, int nRecordSrc, N_TIME_T nBeginTime, N_TIME_T nEndTime, const std::string& strKeyword, RECORDTAG_LIST& listTag);
    // Times in local seconds.
    [[nodiscard]] int AvSearchSnap(const std::list<CHN_ID>& listChnId, N_TIME_T nBeginTime, N_TIME_T nEndTime, std::map<CHN_ID, SNAP_LIST>& mapSnap);
    [[nodiscard]] int AvSet3DPosition(N_HWND hWnd, int nOn);
    [[nodiscard]] int AvSetCtrlPanel(N_HWND hWnd, float fBottom, float fHeight1, float fWidth, float fHeight2, float fReserved);
    [[nodiscard]] int AvSetDigitalZoom(N_HWND hWnd, int nOn);
    [[nodiscard]] int AvSetFishEyePtzFixMode(N_HWND hWnd, int nPtzMode, int nFixMode);
    [[nodiscard]] int AvSetIvaState(N_HWND hWnd, int nState);
    [[nodiscard]] int AvSetLayout(int nPlayAreaId, tagVideoLayout eLayout);
    [[nodiscard]] int AvSetMicVolume(int nVolume);
    [[nodiscard]] int AvSetPlayAreaRect(N_HWND hWnd, const QRect& rcArea);
    [[nodiscard]] int AvSetPlayTime(N_HWND hWnd, N_TIME_T nTime);
    [[nodiscard]] int AvSetPlayWndType(N_HWND hWnd, tagWndPlayType ePlayType);
    [[nodiscard]] int AvSetRenderScale(N_HWND hWnd, int nKeepRatio);
    // pWnds: 64 native window handles, null where a pane has none.
    [[nodiscard]] int AvSetScreenWnd(int nPlayAreaId, void** pWnds);
    // pGrid: the 22 x 18 smart-search cells (396 ints).
    [[nodiscard]] int AvSetSmartArea(N_HWND hWnd, int nDrawing, const int* pGrid);
    [[nodiscard]] int AvSetSmartAreaStatus(N_HWND hWnd, int nOn);
    [[nodiscard]] int AvSetSmartPaneStatus(N_HWND hWnd, const int* pGrid);
    [[nodiscard]] int AvSetSpeakerVolume(int nVolume);
    [[nodiscard]] int AvSetVideoAreaStatus(N_HWND hWnd, tagVideoAreaStatus eStatus);
    [[nodiscard]] int AvSmartRecordSearch(CHN_ID lChnId, int nRecordSrc, N_TIME_T nBeginTime, N_TIME_T nEndTime, const int* pMacroBlock, int nSensitivity, RECORD_LIST& listRecord);
    [[nodiscard]] int AvSnapshot(N_HWND hWnd, int nManual, QString& strFileName);
    [[nodiscard]] int AvSpeakerClose();
    [[nodiscard]] int AvSpeakerOpen();
    [[nodiscard]] int AvSpeedPlay(N_HWND hWnd, PLAYBACK_SPEED_E eSpeed);
    [[nodiscard]] int AvStartBroadcast(std::list<long long>& listChnId);
    [[nodiscard]] int AvStartIntercom(N_HWND hWnd);
    [[nodiscard]] int AvStartIntercom(long long lChnId);
    [[nodiscard]] int AvStartManualRec(N_HWND hWnd);
    [[nodiscard]] int AvStartRecord(N_HWND hWnd);
    [[nodiscard]] int AvStartSound(N_HWND hWnd);
    [[nodiscard]] int AvStepBack(N_HWND hWnd);
    [[nodiscard]] int AvStepForward(N_HWND hWnd);
    [[nodiscard]] int AvStopBroadcast();
    [[nodiscard]] int AvStopIntercom();
    [[nodiscard]] int AvStopManualRec(N_HWND hWnd);
    [[nodiscard]] int AvStopPlay(N_HWND hWnd);
    [[nodiscard]] int AvStopRecord(N_HWND hWnd);
    [[nodiscard]] int AvStopSound();
    [[nodiscard]] int AvStopTrafficSearch(long long lSearchId);
    [[nodiscard]] int AvVideoGetEncodeType(N_HWND hWnd, int& nType);
    [[nodiscard]] int AvVideoGetPictureSize(N_HWND hWnd, int& nWidth, int& nHeight);
    [[nodiscard]] int AvVideoGetStatistics(N_HWND hWnd, CStreamStatBean& oStat);
    [[nodiscard]] int AvVideoResetLostPacketRate(N_HWND hWnd);

    // ---- Ptz
    [[nodiscard]] int PtzAddCruise(long long lChnId, CCruiseBean& oCruise);
    [[nodiscard]] int PtzDelCruise(long long lChnId, int nCruiseId);
    [[nodiscard]] int PtzDelPreset(long long lChnId, int nPresetNo);
    [[nodiscard]] int PtzGetCruise(long long lChnId, CCruiseBean& oCruise);
    [[nodiscard]] int PtzGetCruiseList(long long lChnId, std::list<CCruiseBean>& listCruise);
    [[nodiscard]] int PtzGetCruiseStatus(long long lChnId, CIpcCruiseStatus& oStatus);
    // 4 = not supported.
    [[nodiscard]] int PtzGetGuard(long long lChnId, CWatchBean& oWatch);
    int PtzGetPresetCruiseCap(long long lChnId); // @value non-zero = auto guard unavailable @none 1
    [[nodiscard]] int PtzGetPresetList(CHN_ID lChnId, std::list<CResourceBean>& listPreset);
    [[nodiscard]] int PtzGotoPreset(long long lChnId, int nPresetNo);
    // 5040 = the route no longer exists.
    [[nodiscard]] int PtzModifyCruise(long long lChnId, CCruiseBean& oCruise);
    [[nodiscard]] int PtzRecordCruiseTrack(long long lChnId, CTrackCruiseBean& oTrack);
    [[nodiscard]] int PtzRecordCruiseTrackDel(long long lChnId, CTrackCruiseBean& oTrack);
    [[nodiscard]] int PtzRecordCruiseTrackRec(long long lChnId, CTrackCruiseBean& oTrack);
    [[nodiscard]] int PtzRecordCruiseTrackRecStop(long long lChnId, CTrackCruiseBean& oTrack);
    [[nodiscard]] int PtzRecordCruiseTrackStart(long long lChnId, CTrackCruiseBean& oTrack);
    [[nodiscard]] int PtzRecordCruiseTrackStop(long long lChnId, CTrackCruiseBean& oTrack);
    [[nodiscard]] int PtzSetCommand(CHN_ID lChnId, tagPtzCmd eCmd);
    [[nodiscard]] int PtzSetGuard(long long lChnId, CWatchBean& oWatch);
    [[nodiscard]] int PtzSetPreset(long long lChnId, CResourceBean& oPreset);
    [[nodiscard]] int PtzSetSpeed(CHN_ID lChnId, int nSpeed);
    [[nodiscard]] int PtzStartCruise(long long lChnId, int nCruiseId);
    [[nodiscard]] int PtzStopCruise(long long lChnId, int nCruiseId);

    // ---- VideoWall
    [[nodiscard]] int VideoWallAddLED(WALL_ID lWallId, CVideoWallLEDBean& oLed);
    [[nodiscard]] int VideoWallAddScene(WALL_ID lWallId, CVideoWallSceneInfo& oScene);
    [[nodiscard]] int VideoWallAddSceneWnd(WALL_ID lWallId, CVideoWallSceneWndInfo& oWnd);
    [[nodiscard]] int VideoWallAddSceneWnds(WALL_ID lWallId, std::list<CVideoWallSceneWndInfo>& listWnd);
    [[nodiscard]] int VideoWallAddWall(CVideoWallInfo& oWall);
    [[nodiscard]] int VideoWallCheckWallExist(CVideoWallInfo& oWall);
    [[nodiscard]] int VideoWallDelaySwitchPower(WALL_ID lWallId, CVideoWallDelaySwitchInfo& oInfo);
    [[nodiscard]] int VideoWallDelDelaySwitchPower(WALL_ID lWallId);
    [[nodiscard]] int VideoWallDeletePatrolToScene(WALL_ID lWallId, COMMON_ID lBindId);
    [[nodiscard]] int VideoWallDeleteSubWndAudioOut(WALL_ID lWallId, int nWndId, int nSubWndId, CAudioOutInfo& oAudio);
    [[nodiscard]] int VideoWallDelLED(WALL_ID lWallId, std::list<CBatchTaskResult>& listLed);
    [[nodiscard]] int VideoWallDelScene(WALL_ID lWallId, std::list<CBatchTaskResult>& listScene);
    [[nodiscard]] int VideoWallDelSceneWnd(WALL_ID lWallId, std::list<CBatchTaskResult>& listWnd);
    [[nodiscard]] int VideoWallDelWall(std::list<CBatchTaskResult>& listWall);
    [[nodiscard]] int VideoWallEditLED(WALL_ID lWallId, CVideoWallLEDBean& oLed);
    [[nodiscard]] int VideoWallEditSceneName(WALL_ID lWallId, CVideoWallSceneInfo& oScene);
    [[nodiscard]] int VideoWallEditSceneWnd(WALL_ID lWallId, CVideoWallSceneWndInfo& oWnd);
    [[nodiscard]] int VideoWallEditWall(CVideoWallInfo& oWall);
    [[nodiscard]] int VideoWallEnableScene(WALL_ID lWallId, long long lSceneId);
    [[nodiscard]] int VideoWallGetAudioOutChnlList(WALL_ID lWallId, std::list<long long>& listAudioOutChnId);
    [[nodiscard]] int VideoWallGetAudioOutInfoList(std::map<WALL_ID, std::list<CVideoWallAudioOut>>& mapAudioOut);
    [[nodiscard]] int VideoWallGetCap(CVideoWallInfo& oWall, CADUCapability& oCap);
    [[nodiscard]] int VideoWallGetComInfoList(long long lDevId, std::list<CVideoWallComCfgInfo>& listCom);
    [[nodiscard]] int VideoWallGetCurScene(WALL_ID lWallId, int nWallType, CVideoWallScene& oScene);
    [[nodiscard]] int VideoWallGetCurSceneInfo(WALL_ID lWallId, CVideoWallSceneInfo& oScene);
    int VideoWallGetDevWallNum(long long lDevId); // @value walls already built on the device @none INT_MAX
    [[nodiscard]] int VideoWallGetLEDList(WALL_ID lWallId, std::list<CVideoWallLEDBean>& listLed);
    [[nodiscard]] int VideoWallGetList(std::list<CVideoWallInfo>& listWall);
    [[nodiscard]] int VideoWallGetListOfDev(long long lDevId, std::list<CVideoWallInfo>& listWall);
    [[nodiscard]] int VideoWallGetSceneInfo(WALL_ID lWallId, long long lSceneId, CVideoWallSceneInfo& oScene);
    [[nodiscard]] int VideoWallGetSceneList(WALL_ID lWallId, std::list<CVideoWallSceneInfo>& listScene);
    [[nodiscard]] int VideoWallGetSceneWnd(WALL_ID lWallId, int nWndId, CVideoWallSceneWndBean& oWnd);
    [[nodiscard]] int VideoWallGetSceneWndList(WALL_ID lWallId, std::list<CVideoWallSceneWndBean>& listWnd);
    [[nodiscard]] int VideoWallGetScreenCtrlInfo(WALL_ID lWallId, CVideoWallScreenCtrlInfo& oInfo);
    [[nodiscard]] int VideoWallGetTimingSwitchInfo(WALL_ID lWallId, CVideoWallTimingSwitchInfo& oInfo);
    [[nodiscard]] int VideoWallGetWall(WALL_ID lWallId, CVideoWallInfo& oWall);
    [[nodiscard]] int VideoWallGetWndDecodeInfo(WALL_ID lWallId, int nWndId, int nSubWndId, CVideoWallWndDeCodeInfo& oInfo);
    [[nodiscard]] int VideoWallLEDSetEnable(WALL_ID lWallId, long long lLedId, int nEnable);
    [[nodiscard]] int VideoWallManualSwitchPower(WALL_ID lWallId, tagScreenSwitchType eType);
    [[nodiscard]] int VideoWallMaxSubWnd(WALL_ID lWallId, int nWndId, int nSubWndId, int nMax);
    [[nodiscard]] int VideoWallMaxWnd(WALL_ID lWallId, int nWndId, int nMax);
    [[nodiscard]] int VideoWallModifyPatrolToScene(WALL_ID lWallId, CPatrolSceneWndsBindInfo& oBind);
    [[nodiscard]] int VideoWallPatrolPlayControl(WALL_ID lWallId, COMMON_ID lBindId, int nCmd);
    // nResType 0 card window, 1 group.
    [[nodiscard]] int VideoWallPauseSeqDisplay(WALL_ID lWallId, long long lWndId, int nResType);
    [[nodiscard]] int VideoWallPlaybackByTime(CVideoWallPlaybackParam& oParam);
    [[nodiscard]] int VideoWallRealPlay(CVideoWallLiveParam& oParam);
    [[nodiscard]] int VideoWallResumeSeqDisplay(WALL_ID lWallId, long long lWndId, int nResType);
    [[nodiscard]] int VideoWallSaveScene(WALL_ID lWallId, long long lSceneId);
    [[nodiscard]] int VideoWallSetGroupPatrolStatus(WALL_ID lWallId, int nGroupWndId, int nOn);
    [[nodiscard]] int VideoWallSetLayer(WALL_ID lWallId, int nWndId, int nLayer);
    [[nodiscard]] int VideoWallSetLayout(WALL_ID lWallId, int nWndId, VIDEO_LAYOUT_E eLayout);
    [[nodiscard]] int VideoWallSetLocked(WALL_ID lWallId, int nWndId, int nLocked);
    [[nodiscard]] int VideoWallSetScreenCtrlInfo(WALL_ID lWallId, CVideoWallScreenCtrlInfo& oInfo);
    [[nodiscard]] int VideoWallSetSubWndAudioOut(WALL_ID lWallId, int nWndId, int nSubWndId, CAudioOutInfo& oAudio);
    [[nodiscard]] int VideoWallSetTimingSwitchInfo(WALL_ID lWallId, CVideoWallTimingSwitchInfo& oInfo);
    [[nodiscard]] int VideoWallStartLive(CVideoWallLiveParam& oParam);
    [[nodiscard]] int VideoWallStartPatrolToScene(WALL_ID lWallId, CPatrolSceneWndsBindInfo& oBind);
    [[nodiscard]] int VideoWallStartSeqDisplay(WALL_ID lWallId, long long lWndId, long long lResId, int nResType);
    [[nodiscard]] int VideoWallStopLinkLive(WALL_ID lWallId, int nWndId, int nSubWndId, long long lPlayHandle);
    [[nodiscard]] int VideoWallStopPlay(WALL_ID lWallId, int nWndId, int nSubWndId);
    [[nodiscard]] int VideoWallStopPlayback(WALL_ID lWallId, int nWndId, int nSubWndId, long long lPlayHandle);
    [[nodiscard]] int VideoWallStopSeqDisplay(WALL_ID lWallId, long long lWndId, int nResType);
    [[nodiscard]] int VideoWallSubWndBindChn(WALL_ID lWallId, int nWndId, int nSubWndId, CHN_ID lChnId, int nStream, int nReserved);

    // ---- Alarm
    [[nodiscard]] int AlarmAddPlan(CAlarmPlanBean& oPlan);
    [[nodiscard]] int AlarmAddTask(CVideoWallScene& oTask);
    [[nodiscard]] int AlarmAttachEvent(IObserver<CAlarmBean>* pObserver);
    [[nodiscard]] int AlarmCheck(std::list<long long>& listAlarmId, const char* szRemarks);
    [[nodiscard]] int AlarmDelPlan(std::list<CBatchTaskResult>& listPlan);
    [[nodiscard]] int AlarmDelTask(std::list<CBatchTaskResult>& listTask);
    [[nodiscard]] int AlarmDetachEvent(IObserver<CAlarmBean>* pObserver);
    [[nodiscard]] int AlarmEnablePlan(int nEnable, std::list<CBatchTaskResult>& listPlan);
    // 20 or 2056 = the alarm has no picture.
    [[nodiscard]] int AlarmFindAlarmSnapShotURL(long long lSourceId, int nTime, tagAlarmType eType, int nSubType, std::list<CAlarmSnapshotPic>& listPic);
    [[nodiscard]] int AlarmGetAllPlans(std::list<CAlarmPlanInfo>& listPlan);
    [[nodiscard]] int AlarmGetAllTasks(std::list<CVideoWallSceneInfo>& listTask);
    [[nodiscard]] int AlarmGetElement(long long lAlarmId, CAlarmBean& oAlarm);
    [[nodiscard]] int AlarmGetLink(long long lLinkId, int nAlarmType, std::string strKey, CAlarmLinkActCfg& oCfg);
    [[nodiscard]] int AlarmGetPlan(long long lPlanId, CAlarmPlanBean& oPlan);
    [[nodiscard]] int AlarmGetSubTypeList(std::list<long long>& listSubType);
    [[nodiscard]] int AlarmGetSubTypeName(long long lSubType, std::string& strName);
    [[nodiscard]] int AlarmGetTask(long long lTaskId, CVideoWallScene& oTask);
    [[nodiscard]] int AlarmInitSubType();
    [[nodiscard]] int AlarmModifyPlan(long long lPlanId, CAlarmPlanBean& oPlan);
    [[nodiscard]] int AlarmModifyTask(CVideoWallScene& oTask);
    [[nodiscard]] int AlarmPointSetCommand(tagAlarmPointAction eAction, std::list<CBatchTaskResult>& listPoint);
    [[nodiscard]] int AlarmQueryElement(const CAlarmQueryCond& oCond, unsigned int& nCount);
    [[nodiscard]] int AlarmQueryElement(const CAlarmQueryCond& oCond, std::list<CAlarmBean>& listAlarm);
    // The picture is written to strPath + ".jpg".
    [[nodiscard]] int AlarmSaveSnapshotFile(std::string strPicUrl, const QString& strPath);
    [[nodiscard]] int AlarmSetLink(long long lLinkId, int nAlarmType, std::string strKey, CAlarmLinkActCfg& oCfg);
    [[nodiscard]] int AlarmSoundAttachEvent(IObserver<int>* pObserver);
    [[nodiscard]] int AlarmSoundDetachEvent(IObserver<int>* pObserver);
    [[nodiscard]] int AlarmTriggerEmergency(long long lChnId);

    // ---- Emap
    [[nodiscard]] int EmapAddElement(CEmapPointBean& oPoint);
    int EmapCheckLinkChannel(CEmapPointBean& oPoint); // @value 1 = the element is shown (its channel exists) @none 0
    [[nodiscard]] int EmapClearAlarm(long long lPointId);
    [[nodiscard]] int EmapDelHotPoints(std::list<CBatchTaskResult>& listPoint);
    [[nodiscard]] int EmapDelHotZones(std::list<CBatchTaskResult>& listZone);
    [[nodiscard]] int EmapGetElement(long long lPointId, CEmapPointBean& oPoint);
    [[nodiscard]] int EmapGetElement(long long lMapId, CEmapBean& oMap);
    [[nodiscard]] int EmapGetHotZone(long long lParentId, std::list<CEmapPointBean>& listZone);
    [[nodiscard]] int EmapGetRelatedAlarm(long long lPointId, std::list<long long>& listAlarmId);
    [[nodiscard]] int EmapGetRelatedPoint(long long lChnId, CEmapPointBean& oPoint);
    [[nodiscard]] int EmapModifyElement(CEmapPointBean& oPoint);
    [[nodiscard]] int EmapModifyMapPos(long long lMapId, int nScrollX, int nScrollY, int nZoom);

    // ---- Face
    [[nodiscard]] int FaceAddLib(long long lDevId, CFaceLibInfo& oLib);
    [[nodiscard]] int FaceAddTaskInfo(long long lChnId, CFaceTaskInfo& oTask);
    [[nodiscard]] int FaceAlarmGetElement(const CAlarmQueryCond& oCond, const tagFaceRecordType& eType, unsigned int& nTotal, std::list<CFaceRecordLogInfo>& listRecord);
    // The same page without the pictures' bytes (the face and the person's
    // photo), which the service may have to draw: a page shows at once and
    // its pictures follow through FaceGetRecordPictures.
    [[nodiscard]] int FaceAlarmGetElement(const CAlarmQueryCond& oCond, const tagFaceRecordType& eType, unsigned int& nTotal, std::list<CFaceRecordLogInfo>& listRecord,
                                          bool bPictures);
    // Fills in the face picture and the person's photo of records read
    // without them, found by lRecordId; 0, or the code of the first record
    // that could not be read (those before it are filled).
    [[nodiscard]] int FaceGetRecordPictures(std::list<CFaceRecordLogInfo>& listRecord);
    // nDelete 1 = delete the library, 0 = empty it.
    [[nodiscard]] int FaceDeleteLib(long long lLibId, int nDelete);
    [[nodiscard]] int FaceDeleteTaskInfoList(long long lChnId, std::list<CBatchTaskResult>& listTask);
    [[nodiscard]] int FaceEditInfo(const CFaceInfo& oFace);
    [[nodiscard]] int FaceEditLib(CFaceLibInfo& oLib);
    [[nodiscard]] int FaceEditProperty(CCustomProperty& oProperty);
    // lDevId -1 = all devices; a device's list starts with an entry of id 0 for the device.
    [[nodiscard]] int FaceGetAllLib(long long lDevId, QList<CFaceLibInfo>& listLib);
    [[nodiscard]] int FaceGetBigPicSingle(long long lRecordId, tagFaceImageType eType, CPicFile& oPic);
    [[nodiscard]] int FaceGetDevSmartStatus(long long lDevId, CDevSmartStatus& oStatus);
    [[nodiscard]] int FaceGetLibCap(long long lDevId, CFaceLibCapacity& oCap);
    [[nodiscard]] int FaceGetLibInfo(long long lLibId, CFaceLibInfo& oLib);
    [[nodiscard]] int FaceGetPropertyInfo(long long lId, CCustomProperty& oProperty);
    [[nodiscard]] int FaceGetTaskInfo(long long lTaskId, CFaceTaskInfo& oTask);
    [[nodiscard]] int FaceGetTaskList(int nStart, int nCount, const long long& lChnId, std::list<CFaceTaskInfo>& listTask);
    [[nodiscard]] int FaceGetTaskProgress(int& nProgress);
    [[nodiscard]] int FaceModifyTaskInfo(CFaceTaskInfo& oTask);
    [[nodiscard]] int FaceQueryElement(long long lLibId, const CAlarmQueryCond& oCond, unsigned int& nTotal);
    [[nodiscard]] int FaceQueryLib(long long lLibId, const CAlarmQueryCond& oCond, unsigned int& nTotal, QList<CFaceInfo>& listFace);
    [[nodiscard]] int FaceSetDevSmartStatus(long long lDevId, CDevSmartStatus& oStatus);
    [[nodiscard]] int FaceWipeFaceCancel(std::list<long long>& listFaceId, long long lLibId, std::list<CBatchTaskResult>& listResult);
    [[nodiscard]] int FaceWipeFaceInfo(std::list<long long>& listFaceId, long long lLibId, std::list<CBatchTaskResult>& listResult);

    // ---- Vehicle
    [[nodiscard]] int VehicleAddLib(CVehicleLibInfo& oLib);
    [[nodiscard]] int VehicleAddTaskInfo(CVehicleTaskInfo& oTask);
    [[nodiscard]] int VehicleDeleteLib(long long lLibId, int nDeleteVehicles);
    [[nodiscard]] int VehicleDeleteTaskInfoList(std::list<CBatchTaskResult>& listTask);
    [[nodiscard]] int VehicleEditLib(CVehicleLibInfo& oLib);
    [[nodiscard]] int VehicleEditMemberInfo(CVehicleInfo& oVehicle);
    [[nodiscard]] int VehicleGetAllLib(std::list<CVehicleLibInfo>& listLib);
    [[nodiscard]] int VehicleGetCarLogoIdList(std::list<QString>& listLogoId);
    [[nodiscard]] int VehicleGetCarLogoName(const QString& strLogoId, QString& strName);
    [[nodiscard]] int VehicleGetElement(int nStart, int nCount, long long lLibId, std::list<CVehicleInfo>& listVehicle);
    [[nodiscard]] int VehicleGetLibInfo(long long lLibId, CVehicleLibInfo& oLib);
    [[nodiscard]] int VehicleGetMemberInfo(long long lVehicleId, CVehicleInfo& oVehicle);
    [[nodiscard]] int VehicleGetPlateProvince(std::list<std::string>& listProvince);
    [[nodiscard]] int VehicleGetRecordPicSingle(CVehicleRecordLogInfo& oRecord);
    [[nodiscard]] int VehicleGetTaskInfo(long long lTaskId, CVehicleTaskInfo& oTask);
    [[nodiscard]] int VehicleGetTaskList(std::list<CVehicleTaskInfo>& listTask);
    [[nodiscard]] int VehicleModifyTaskInfo(CVehicleTaskInfo& oTask);
    [[nodiscard]] int VehicleQueryElement(const CAlarmQueryCond& oCond, long long lLibId, int& nCount);
    [[nodiscard]] int VehicleQueryLib(const CAlarmQueryCond& oCond, long long lLibId, int& nTotal, std::list<CVehicleInfo>& listVehicle);
    [[nodiscard]] int VehicleRecordGetElement(const CAlarmQueryCond& oCond, tagVehicleRecordType eType, unsigned int& nTotal, std::list<CVehicleRecordLogInfo>& listRecord);
    [[nodiscard]] int VehicleWipeInfoCancel(std::list<long long>& listVehicleId, long long lLibId, std::list<CBatchTaskResult>& listResult);
    [[nodiscard]] int VehicleWipeVehicleInfo(std::list<long long>& listVehicleId, long long lLibId, std::list<CBatchTaskResult>& listResult);

    // ---- Acs: door access control, visitors, attendance
    [[nodiscard]] int AcsAddPermissionGroup(CAcsPermissionGroupInfo& oGroup);
    [[nodiscard]] int AcsAddPersonBlackList(CAcsBlackListInfo& oEntry);
    [[nodiscard]] int AcsAddPersonInfo(CAcsPersonInfo& oPerson);
    [[nodiscard]] int AcsBatchDeletePerson(std::list<CBatchTaskResult>& listPerson);
    // 2086 = the group is assigned and cannot be deleted.
    [[nodiscard]] int AcsDeleteAcsPermissionGroup(std::list<CBatchTaskResult>& listGroup);
    [[nodiscard]] int AcsDeletePersonBlackList(std::list<CBatchTaskResult>& listEntry);
    [[nodiscard]] int AcsFindInoutRecord(const CAlarmQueryCond& oCond, std::list<CAcsPersonInoutRrecord>& listRecord, unsigned int& nTotal);
    [[nodiscard]] int AcsFindPersonList(const CAlarmQueryCond& oCond, unsigned int& nTotal, std::list<CAcsPersonBasicInfo>& listPerson);
    [[nodiscard]] int AcsFindPersonRegisterRecord(const CAlarmQueryCond& oCond, std::list<CAcsPersonRegisterRecord>& listRecord, unsigned int& nTotal);
    [[nodiscard]] int AcsGetBlackListList(QList<CAcsBlackListInfo>& listEntry);
    [[nodiscard]] int AcsGetPermissionGroupInfo(unsigned int nGroupId, CAcsPermissionGroupInfo& oGroup);
    [[nodiscard]] int AcsGetPermissionGroupList(QList<CAcsPermissionGroupInfo>& listGroup);
    [[nodiscard]] int AcsGetPersonInfo(CAcsPersonInfo& oPerson);
    [[nodiscard]] int AcsGetPersonPermission(unsigned int nPersonId, CAcsPersonPermissionInfo& oPermission);
    [[nodiscard]] int AcsModifyPermissionGroup(CAcsPermissionGroupInfo& oGroup);
    [[nodiscard]] int AcsModifyPersonBlackList(CAcsBlackListInfo& oEntry);
    [[nodiscard]] int AcsModifyPersonInfo(const CAcsPersonInfo& oPerson);
    [[nodiscard]] int AcsQueryAttendanceRecord(const CAlarmQueryCond& oCond, unsigned int& nTotal, std::list<CAttendanceRecord>& listRecord);
    [[nodiscard]] int AcsSetPersonPermission(const CAcsPersonPermissionInfo& oPermission);

    // ---- Access: person libraries of face access devices
    [[nodiscard]] int AccessAddLib(long long lDevId, CFaceLibInfo& oLib);
    [[nodiscard]] int AccessBatchAddFace(const COMMON_ID& lLibId, std::list<CFaceInfo>& listFace, std::list<CBatchTaskResult>& listResult);
    [[nodiscard]] int AccessBatchFaceDel(const long long& lLibId, std::list<long long>& listFaceId, std::list<CBatchTaskResult>& listResult);
    [[nodiscard]] int AccessDeleteLib(long long lLibId, int nDelete);
    [[nodiscard]] int AccessEditLib(CFaceLibInfo& oLib);
    [[nodiscard]] int AccessFaceEditInfo(const CFaceInfo& oFace);
    [[nodiscard]] int AccessGetDevLib(const long long& lDevId, QList<CFaceLibInfo>& listLib);

    // ---- Patrol: sequence resources
    [[nodiscard]] int PatrolAddElement(CPatrolBean& oPatrol);
    [[nodiscard]] int PatrolDelElements(std::list<CBatchTaskResult>& listPatrol);
    [[nodiscard]] int PatrolGetElement(long long lId, CPatrolBean& oPatrol);
    [[nodiscard]] int PatrolModifyElement(CPatrolBean& oPatrol);
    [[nodiscard]] int PatrolQueryElement(std::list<CPatrolBean>& listPatrol, int nWithRes = 1);

    // ---- View: saved views
    [[nodiscard]] int ViewAddElement(CViewBean& oView);
    // Non-zero = strDevCode resolves to a playable channel; lChnId may be rewritten to it.
    int ViewCheckLinkChannel(bool bForce, std::string strDevCode, long long& lChnId); // @value non-zero = linked to a playable channel @none 0
    [[nodiscard]] int ViewDelElements(std::list<CBatchTaskResult>& listView);
    [[nodiscard]] int ViewGetElement(long long lViewId, CViewBean& oView);
    [[nodiscard]] int ViewModifyElement(CViewBean& oView);
    [[nodiscard]] int ViewQueryElement(std::list<CViewBean>& listView, int nKind = 1);

    // ---- ViewPlan: view sequence plans
    [[nodiscard]] int ViewPlanAddElement(CPatrolPlanInfo& oPlan);
    [[nodiscard]] int ViewPlanCtrled(int nScreenId, CSeqPlanPlayCtrlInfo& oCtrl);
    [[nodiscard]] int ViewPlanDeleteElement(int nPlanId);
    [[nodiscard]] int ViewPlanGetList(std::list<CPatrolPlanInfo>& listPlan);
    // 0 running, 1 not running, 2 paused (anything else: unknown, not running).
    [[nodiscard]] int ViewPlanGetRunningPlan(int nScreenId, long long lPlanId);
    [[nodiscard]] int ViewPlanModifyElement(CPatrolPlanInfo& oPlan);

    // ---- ScenePlan: scene sequence plans
    [[nodiscard]] int ScenePlanAddElement(WALL_ID lWallId, CPatrolPlanInfo& oPlan);
    [[nodiscard]] int ScenePlanCtrled(WALL_ID lWallId, CSeqPlanPlayCtrlInfo& oCtrl);
    [[nodiscard]] int ScenePlanDeleteElement(WALL_ID lWallId, long long lPlanId);
    [[nodiscard]] int ScenePlanGetList(WALL_ID lWallId, std::list<CPatrolPlanInfo>& listPlan);
    [[nodiscard]] int ScenePlanModifyElement(WALL_ID lWallId, CPatrolPlanInfo& oPlan);

    // ---- NetKB: network keyboard mappings
    [[nodiscard]] int NetKBAttachDeviceUpdateEvent(IObserver<CEventBean>* pObserver);
    [[nodiscard]] int NetKBDetachDeviceUpdateEvent(IObserver<CEventBean>* pObserver);
    [[nodiscard]] int NetKBGetCamera(std::list<CNetKBCameraInfo>& listInfo);
    [[nodiscard]] int NetKBGetHVWall(std::list<CNetKBHVWallInfo>& listInfo);
    [[nodiscard]] int NetKBGetSeqRes(std::list<CNetKBSeqResInfo>& listInfo);
    [[nodiscard]] int NetKBModifyCamera(const CNetKBCameraInfo& oInfo);
    [[nodiscard]] int NetKBModifyHVWall(const CNetKBHVWallInfo& oInfo);
    [[nodiscard]] int NetKBModifySeqRes(const CNetKBSeqResInfo& oInfo);
    [[nodiscard]] int NetKBRemoveCamera(int nKeyboardNo);
    [[nodiscard]] int NetKBRemoveHVWall(int nKeyboardNo);
    [[nodiscard]] int NetKBRemoveSeqRes(int nKeyboardNo);
    [[nodiscard]] int NetKBSetCamera(std::list<long long>& listChnId);
    [[nodiscard]] int NetKBSetHVWall(std::list<long long>& listWallId);
    [[nodiscard]] int NetKBSetSeqRes(std::list<long long>& listSeqResId);

    // ---- MyCloud: cloud account
    std::string MyCloudGetAlias(long long lDevId); // @value the device's local name (UTF-8) @none std::string()
    [[nodiscard]] int MyCloudGetLoginUser(std::string& strUser);
    // What a remembered login keeps instead of the password: a token of the
    // logged-in account, given back to MyCloudLogin in the password's place.
    [[nodiscard]] int MyCloudGetLoginToken(std::string& strToken);
    [[nodiscard]] int MyCloudGetShareList(std::list<CShareDevInfo>& listShare);
    // 0 registration page, 1 forgotten password.
    [[nodiscard]] int MyCloudGotoWebUrl(int nPage);
    [[nodiscard]] int MyCloudLogin(const char* szUser, const char* szPassword);
    [[nodiscard]] int MyCloudLogout();
    [[nodiscard]] int MyCloudRefresh();
    [[nodiscard]] int MyCloudRenameDevice(long long lDevId, const char* szName, int nSync);
    // The same with the whole name: a C string ends at its first NUL, which
    // would rename the device to what comes before it.
    [[nodiscard]] int MyCloudRenameDevice(long long lDevId, const std::string& strName, int nSync);
    [[nodiscard]] int MyCloudShareDevice(long long lDevId, const CShareDevInfo& oShare);
    [[nodiscard]] int MyCloudUnShareDevice(const CShareDevInfo& oShare);
    // The account gives up a device shared with it.
    [[nodiscard]] int MyCloudUnShareDevice(long long lDevId);

    // ---- Smart: analysis subscriptions
    int SmartSubscribe(tagSmartSubscribeInfo eKind, long long lChnId, N_HWND hWnd); // @value non-zero = the subscription set changed @none 0
    [[nodiscard]] int SmartSubscribeClear();
    [[nodiscard]] int SmartSubscribeGetList(tagSmartSubscribeInfo eKind, std::list<long long>& listChnId);
    int SmartUnsubscribe(tagSmartSubscribeInfo eKind, N_HWND hWnd); // @value non-zero = the subscription set changed @none 0

    // ---- Behavior: behaviour search
    [[nodiscard]] int BehaviorGetSearchData(tagAlarmType eType, CBehaviorSearchInfo& oInfo, CBehaviorSearchResult& oResult);
    // Exactly 100 = complete.
    [[nodiscard]] int BehaviorGetSearchPro(tagAlarmType eType, unsigned int nSearchId, unsigned int& nPercent);
    [[nodiscard]] int BehaviorSearchStart(tagAlarmType eType, CBehaviorStartCond& oCond, unsigned int& nSearchId);
    [[nodiscard]] int BehaviorSearchStop(tagAlarmType eType, unsigned int nSearchId);

    // ---- Temp: recording and time templates
    [[nodiscard]] int TempGetElement(long long lId, CPlanTemplateBean& oTemplate);
    [[nodiscard]] int TempGetInfo(long long lId, CPlanTemplateInfo& oInfo);
    [[nodiscard]] int TempModifyElement(CPlanTemplateBean& oTemplate);
    [[nodiscard]] int TempQueryElement(std::list<long long>& listId);

    // ---- User
    [[nodiscard]] int UserAddElement(CUserBean& oUser);
    [[nodiscard]] int UserDelElements(std::list<long long>& listUserId);
    [[nodiscard]] int UserGetElement(long long lUserId, CUserBean& oUser);
    [[nodiscard]] int UserModifyElement(CUserBean& oUser);
    [[nodiscard]] int UserQueryElement(std::list<CUserBean>& listUser);

    // ---- Log: operation logs
    [[nodiscard]] int LogGetElement(int nStart, unsigned int nCount, std::list<CLogBean>& listLog);
    // The condition is parsed by the service (fl_log_* columns, comparisons,
    // AND / OR); its values are always bound, never spliced into a query.
    [[nodiscard]] int LogQueryElement(const char* szCondition, unsigned int& nCount);

    // ---- Pic: map pictures
    [[nodiscard]] int PicAddElement(CEmapPic& oPic);
    [[nodiscard]] int PicDelElements(std::list<CBatchTaskResult>& listPic);
    [[nodiscard]] int PicGetElement(long long lPicId, CEmapPic& oPic);
    [[nodiscard]] int PicQueryElement(std::list<CEmapPic>& listPic);

    // ---- Channels, organisations, favourites, history
    // 2032 = the name exists.
    [[nodiscard]] int AddOrgInfo(COrgBean& oOrg);
    [[nodiscard]] int BatchDeleteOrgInfo(const std::list<long long>& listOrgId);
    [[nodiscard]] int CustomLayoutGetById(unsigned int nLayoutId, CCustomLayout& oLayout);
    [[nodiscard]] int CustomLayoutGetElement(QList<CCustomLayout>& listLayout);
    [[nodiscard]] int CustomLayoutSetElement(QList<CCustomLayout>& listLayout);
    [[nodiscard]] int GetChnInfo(long long lChnId, CChannelBean& oChn);
    [[nodiscard]] int GetCollectRoot(long long& lRootId);
    [[nodiscard]] int GetDeptRoot(COrgBean& oOrg);
    [[nodiscard]] int GetLastScreenState(int nPlayAreaId, tagVideoLayout& eLayout, long long& lViewId);
    bool GetRealSupportStream(CChannelBean& oChn, int& nStream); // @value true = nStream is a usable stream @none false
    [[nodiscard]] int GetSubDeptOrgList(long long lDeptId, int nOrgType, std::list<COrgBean>& listOrg);
    [[nodiscard]] int GetSubDevList(long long lDevId, std::list<CDeviceBean>& listDev);
    [[nodiscard]] int HisAddHistoryItems(std::list<long long>& listChnId);
    [[nodiscard]] int HisDelHistoryAllItems();
    [[nodiscard]] int HisDelHistoryItem(const QSet<long long>& setChnId);
    [[nodiscard]] int HisGetHistoryList(std::list<long long>& listChnId);
    std::string MakeupDevCamName(int nMode, const char* szModel, const char* szAddress);                                           // @value the name given to a device to add @none std::string()
    std::string MakeupDevCamName(int nMode, tagDevSubType eSubType, const char* szDevCode, const char* szModel, const char* szIp); // @value the name given to a device to add @none std::string()
    [[nodiscard]] int ModifyChnInfo(CChannelBean& oChn);
    [[nodiscard]] int ModifyOrgInfo(COrgBean oOrg);
    [[nodiscard]] int ReserveSupportStream(CChannelBean& oChn);
    [[nodiscard]] int SetLastScreenState(int nPlayAreaId, tagVideoLayout eLayout, long long lViewId);
    [[nodiscard]] int StreamTypeAdapt(long long lChnId, const std::string& strDevCode, int nLayout, int& nStream);

    // ---- Video tools, PTZ state, image, recording engine
    [[nodiscard]] int DecGetEncodeCapability(long long lChnId, tagVideoCapabilityInfo& oCap);
    [[nodiscard]] int GetCruDiskFreeSpace(const std::string& strPath, unsigned long long& nFreeGB);
    [[nodiscard]] int GetCruDiskTotalSpace(const std::string& strPath, unsigned long long& nTotalGB);
    [[nodiscard]] int GetCruiseStatus(long long lChnId, CCruiseStatus& oStatus);
    long long GetDirFileSize(const QString& strPath); // @value bytes under the folder @none -1
    [[nodiscard]] int GetImageEnhanceInfo(long long lChnId, CImageEnhanceInfo& oInfo);
    int GetWndRecordMapSize(); // @value windows recording locally now @none -1
    [[nodiscard]] int QueryVoiceStatus(CVoiceOpenState& oState);
    [[nodiscard]] int SaveCruRecordInfo(const std::string& strPath, unsigned long long nSpaceGB, unsigned int nFileSizeMB, bool bOverwrite);
    [[nodiscard]] int SetImageEnhanceInfo(long long lChnId, CImageEnhanceInfo& oInfo);
    [[nodiscard]] int SetImageMarks(const QString& strPicPath, const QString& strMarks);
    [[nodiscard]] int UpdateCruiseStatus(long long lChnId, CCruiseStatus& oStatus);

    // ---- Downloads, batch tasks, recording schedules
    [[nodiscard]] int BatchTaskStop(unsigned int nTaskId);
    [[nodiscard]] int CameraGetDefaultLocalRecordPlan(long long lChnId, CLocalRecordPlanBean& oPlan);
    // 4 = the camera has no plan (not an error).
    [[nodiscard]] int CameraGetLocalRecordPlan(long long lChnId, CLocalRecordPlanBean& oPlan);
    [[nodiscard]] int CameraSetLocalRecordPlan(long long lChnId, CLocalRecordPlanBean& oPlan);
    [[nodiscard]] int CopyRecplan(std::list<long long>& listChnId, CLocalRecordPlanBean& oPlan, int nReserved);
    [[nodiscard]] int StopCopyRecPlan(int nTaskId = 0);

    // ---- Alarms and alarm devices
    [[nodiscard]] int CheckAlarmNameExit(const CAlarmPlanInfo& oPlan);
    [[nodiscard]] int CheckAlarmSubType(long long lSubType);
    [[nodiscard]] int CopyAlarmCfg(std::list<long long>& listTargetId, int nAlarmType, std::string strKey, CAlarmLinkActCfg& oCfg);
    [[nodiscard]] int GetAlarmOutputStatus(std::list<CChannelBean>& listChn);
    [[nodiscard]] int GetAlarmType(tagAlarmGroupType eGroup, std::list<long long>& listType);
    [[nodiscard]] int HVDevGetExpAlarmCapability(long long lDevId, QList<tagAlarmType>& listType);
    [[nodiscard]] int InitAlarmSubType();
    [[nodiscard]] int InitAlarmSubType(std::list<long long>& listPanelSubType, std::list<long long>& listDoorSubType);
    int IsDeviceAlarm(tagAlarmType eType, long long lSourceId); // @value non-zero = a device's alarm, not a channel's @none 0
    int IsRecoverAlarm(tagAlarmType eType);                     // @value 1 = the type reports the end of an alarm @none 0
    [[nodiscard]] int RemoveAlarmSubType(long long lSubType);
    // Blocks until the attempt is over; 2039..2041 SMTP failures. A letter
    // of the caller's own through the site's account needs the system
    // configuration right.
    [[nodiscard]] int SendMail(CEmailLetter& oLetter);
    [[nodiscard]] int SendMail(CEmailParam& oSettings, CEmailLetter& oLetter);
    // The letter of the client's own alarm linkage for what the service
    // delivered: an alarm whose linkage mails (MAIL_SOURCE_ALARM, its alarm
    // id) or a live face or face-access record (its record id), sent by any
    // session that received it, once per delivery. Subject "Alarm Mail",
    // text with "<br>" breaks, only the record's own pictures; 8 when the
    // service owes no such letter.
    [[nodiscard]] int SendAlarmMail(int nSource, long long lId, CEmailLetter& oLetter);
    [[nodiscard]] int SetAlarmOutputStatus(tagAlarmOutAction eAction, std::list<CChannelBean>& listChn);
    [[nodiscard]] int TemplateGetAll(std::list<CPlanTemplateInfo>& listTemplate);

    // ---- Video walls
    [[nodiscard]] int AduGetLayoutItems(long long lDevId, std::list<tagVideoLayout>& listLayout);
    int CheckDecDevWallExist(long long lDevId, int nWallType);         // @value non-zero = such a wall exists on the device @none 1
    int GetCardVideoWallCount();                                       // @value decoding-card walls @none INT_MAX
    QString GetHvAudioChnName(WALL_ID lWallId, long long lAudioChnId); // @value the audio channel's name @none QString()
    [[nodiscard]] int GetPatrolStatus(WALL_ID lWallId, int& nRunning, tagPatrolStatus& eStatus);
    [[nodiscard]] int JnDevGetCap(long long lDevId, CADUCapability& oCap);

    // ---- Face, access, vehicle and structured records
    [[nodiscard]] int BatchAddFace(long long lLibId, std::list<CFaceInfo>& listFace, std::list<CBatchTaskResult>& listResult);
    [[nodiscard]] int BatchAddVehicle(long long lLibId, std::list<CVehicleInfo>& listVehicle, std::list<CBatchTaskResult>& listResult);
    [[nodiscard]] int BatchFaceDelete(long long lLibId, std::list<long long>& listFaceId, std::list<CBatchTaskResult>& listResult);
    [[nodiscard]] int BatchVehicleDelete(std::list<long long>& listVehicleId, std::list<CBatchTaskResult>& listResult);
    [[nodiscard]] int DoorSetCommand(tagDoorAction eAction, std::list<CBatchTaskResult>& listDoor);
    [[nodiscard]] int GetAccessLibCap(long long lDevId, CFaceLibCapacity& oCap);
    [[nodiscard]] int GetAccessLibInfo(long long lLibId, CFaceLibInfo& oLib);
    [[nodiscard]] int GetAccessRcdInfoList(const long long& lDevId, const CAlarmQueryCond& oCond, QList<CFaceRecordLogInfo>& listRecord);
    // The same page without the faces of strangers, which the service draws
    // (a registered person's face is the stored photo and comes): a page
    // shows at once and those faces follow through GetAccessRcdPictures.
    [[nodiscard]] int GetAccessRcdInfoList(const long long& lDevId, const CAlarmQueryCond& oCond, QList<CFaceRecordLogInfo>& listRecord,
                                           bool bPictures);
    // Fills in the face snapshot and the person's photo of the terminal's
    // passes, found by lRecordId; 0, or the code of the first pass that
    // could not be read (those before it are filled).
    [[nodiscard]] int GetAccessRcdPictures(long long lDevId, QList<CFaceRecordLogInfo>& listRecord);
    [[nodiscard]] int GetAllAcsTemplate(std::list<CPlanTemplateInfo>& listTemplate);
    [[nodiscard]] int GetAllCustomProperty(std::list<CCustomProperty>& listProperty);
    [[nodiscard]] int GetFaceRecordByDetail(const CAlarmQueryCond& oCond, int& nTotal, QList<CStructFaceRecordLogInfo>& listRecord);
    [[nodiscard]] int GetNonVehicleRecordByDetail(const CAlarmQueryCond& oCond, int& nTotal, QList<CStructNoMotorVheicleRecordLogInfo>& listRecord);
    [[nodiscard]] int GetPersonVerifyPic(long long lDevId, const std::string& strPicPath, CPicFile& oPic);
    [[nodiscard]] int GetSystemPicture(const CAlarmSnapshotPic& oSnap, CPicFile& oPic);
    [[nodiscard]] int GetVehicleRecordByDetail(const CAlarmQueryCond& oCond, int& nTotal, QList<CStructVehicleRecordLogInfo>& listRecord);
    [[nodiscard]] int InitCustomProperty(const std::list<CCustomProperty>& listProperty);
    bool isFaceLibMonitor(long long lLibId);   // @value true while a face monitoring task uses the library @none true
    int isVehicleLibMonitor(long long lLibId); // @value non-zero while a vehicle monitoring task uses the library @none 1
    [[nodiscard]] int QueryAccessRcdInfo(const long long& lDevId, const CAlarmQueryCond& oCond, unsigned int& nTotal);

    // ---- Cloud sharing, client upgrade
    [[nodiscard]] int CancelDownload();
    [[nodiscard]] int CheckUpgradeInfo();
    [[nodiscard]] int Download(CDeviceBean oPackage);
    [[nodiscard]] int GetCheckUpgradeInfo(CDeviceBean& oPackage);
    [[nodiscard]] int GetFilePath(QString& strPath);
    [[nodiscard]] int GetShareDevInfoByName(CDeviceBean* pDev);
    [[nodiscard]] int QueryUpgradeInfo();

    // @operations-end

private:
    CServiceManager();
    ~CServiceManager();
    CServiceManager(const CServiceManager&) = delete;
    CServiceManager& operator=(const CServiceManager&) = delete;
};
