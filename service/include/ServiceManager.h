#pragma once
// The service facade. One instance (GetInstance / DelInstance); every
// operation returns an int code, 0 for success, unless its comment says
// otherwise. Codes are those of the client's error-code table.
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
    // Per-window events of one native window (play status, errors, recording, snapshots).
    int AttachVideoPlayEvent(IObserver<CEventBean>* pObserver, N_HWND hWnd);
    int DetachVideoPlayEvent(N_HWND hWnd);
    int DetachPlayCtrl(N_HWND hWnd);
    int GetDevVersion(CDeviceVerInfo& oInfo);
    // bForce: ask the devices again; nDiskMode non-zero = a storage disk exists.
    int GetDiskMode(bool bForce, int& nDiskMode);
    int GetNatType(int nArea, int& nNatType);
    int SessiongGetCloudDeviceInfo(std::list<CCloudDevBean>& listDev);
    int SubscribePushInfo();
    // Per-user initialisation after login; progress as event 52 (group 8).
    int SwitchUserInitialize();

    // ---- Configuration
    int GetSysConfig(int nId, void* pRecord);
    int SetSysConfig(int nId, void* pRecord);
    int ResetSysConfig(int nId);
    int ImportSysConfig(const QString& strZipPath);
    int ExportSysConfig(const QString& strZipPath);

    // ---- Session
    int SessionLogin(const std::string& strUser, const std::string& strPassword, int nMode);
    int SessionLogin(const std::string& strServer, int nPort, const std::string& strUser, const std::string& strPassword);
    int SessionLoginCloud(int nArea, const std::string& strUser, const std::string& strPassword);
    int SessionLoginCloudDev(CCloudDevBean& oDev);
    int SessionLogout();
    int SessionGetLoginStatus(); // @value 1 = a session is logged in @none 0
    int SessionQueryUserInfo(CUserBean& oUser);
    int SessionQueryUserPermission(int nPermission); // @value non-zero = held @none 0
    int GetUiCapability(int nCapability); // @value non-zero = the module exists @none 0
    int SessionSetCallBack();
    int SessionUnlock(const std::string& strPassword);
    // Until when the account strUser (empty: the session's user) is locked
    // out after too many wrong passwords, in seconds since 1970; 0 when it
    // is not (also for a name no account has).
    int SessionGetLockEnd(const std::string& strUser, long long& nUntil);
    // The open session's id, 0 while nobody is logged in: work a session
    // starts on a thread of its own claims the thread for it.
    int SessionGetId(long long& nSession);
    // The calling thread's calls belong to session nSession (0: to whoever is
    // logged in, as before). Once that session has ended they are refused with
    // 2022 and write no log entry, whoever has logged in since. Always 0.
    int SessionClaimThread(long long nSession);

    // ---- Dev: devices
    // nGroupId -1 = the default group; the service assigns lDevId.
    int DevAddElement(CDeviceBean& oDev, long long nGroupId = -1);
    int DevAddElement(std::list<CDeviceBean>& listDev);
    int DevBindPersonCheckNotify(long long lDevId);
    int DevCheckDevCard(long long lDevId); // @value 1 = the device carries a decoding card @none 0
    // 7 = a device with that address is held.
    int DevCheckExist(CDeviceBean& oProbe);
    int DevDelElement(long long lDevId);
    int DevDelElements(std::list<long long>& listDevId);
    int DevDiscovery(DevSearchCond oCond, std::list<CDiscoveryBean>& listFound);
    int DevGetAlarmInputConfig(long long lDevId, std::list<tagAlarmInputParam>& listParam);
    int DevGetAllDevAndCameraMap(std::map<DEV_ID, std::list<CCameraInfo>>& mapCamera, bool bAll);
    int DevGetChannelList(long long lDevId, tagChannelType eType, unsigned int nFlag, std::list<CChannelBean>& listChn);
    int DevGetChannelList(const QSet<long long>& setDevId, tagChannelType eType, unsigned int nFlag, std::map<long long, std::list<CChannelBean>>& mapChn);
    // nStatus 1 = the output is bound to a screen of that wall.
    int DevGetChannelStatus(long long lOutputId, WALL_ID lWallId, int& nStatus);
    int DevGetCloudDeviceList(tagDevCloudType eType, std::list<CDeviceBean>& listDev);
    int DevGetCloudDeviceList(std::list<CDeviceBean>& listMine, std::list<CDeviceBean>& listShared, std::list<CDeviceBean>& listMineManaged, std::list<CDeviceBean>& listSharedManaged);
    int DevGetCurrentTime(long long lChnId, N_TIME_T& nTime);
    int DevGetDeviceList(tagDeviceType eType, std::list<long long>& listDevId);
    int DevGetDiskStatus(long long lDevId, CDiskListInfo& oInfo);
    int DevGetElement(long long lDevId, CDeviceBean& oDev);
    // A device by its key (the re-link key of view resources and play status).
    int DevGetElement(const std::string& strDevCode, CDeviceBean& oDev);
    int DevGetEncodeInfo(long long lChnId, tagVideoStreamInfoList& oInfo);
    int DevGetEncodeModeInfo(long long lChnId, tagVideoModeInfo& oInfo);
    int DevGetImageInfo(long long lChnId, CImageBean& oImage);
    int DevGetMaxStreamNum(long long lDevId, int* pCount);
    int DevGetSDCardInfo(long long lDevId, CSDCardListInfo& oInfo);
    int DevGetSDCardStatus(long long lDevId, CSDCardListInfo& oInfo);
    int DevGetSwitchInList(long long lId, std::list<CResourceBean>& listRes);
    int DevGetSwitchOutList(long long lId, std::list<CResourceBean>& listRes);
    int DevGetTimeCfg(long long lChnId, CDevTimeCfg& oCfg);
    int DevGotoRemoteConfig(long long lDevId, int nMode);
    int DevModifyElement(CDeviceBean& oDev);
    int DevOnvifAttachEvent(IObserver<CDiscoveryBean>* pObserver);
    int DevOnvifDetachEvent(IObserver<CDiscoveryBean>* pObserver);
    int DevOnvifDiscovery();
    int DevOnvifDiscovery(unsigned int nStartIp, unsigned int nEndIp);
    int DevQueryListByType(const QSet<int>& setType, const QSet<int>& setSubType, QList<CDeviceBean>& listDev);
    int DevRebootSystem(std::list<long long>& listDevId);
    int DevRefreshElements(long long lDevId);
    int DevSetAlarmInputConfig(long long lDevId, tagAlarmInputParam& oParam);
    int DevSetEncodeInfo(long long lChnId, tagVideoStreamInfoList& oInfo);
    int DevSetImageInfo(long long lChnId, CImageBean& oImage);
    int DevSyncTime(long long lDevId);
    int DevUpdateManageState(std::list<long long>& listDevId, int nManage);

    // ---- Org: organisations and the logical tree
    int OrgGetDevList(long long lOrgId, std::list<CDeviceBean>& listDev);
    int OrgGetExtChnList(long long lOrgId, tagChannelType eType, unsigned int nFlag, std::list<CChannelBean>& listChn);
    int OrgGetLogicChnList(long long lOrgId, tagChannelType eType, unsigned int nFlag, std::list<CChannelBean>& listChn);
    // A whole group tree in one answer: every group below lOrgId (parents
    // before their children, each parent's in display order, as
    // OrgGetSubOrgList lists them) and the channels of lOrgId and of each
    // group (as OrgGetLogicChnList lists them; a group without channels
    // has no entry).
    int OrgGetLogicTree(long long lOrgId, tagChannelType eType, unsigned int nFlag, std::list<COrgBean>& listOrg,
                        std::map<long long, std::list<CChannelBean>>& mapChn);
    int OrgGetLogicOrgBean(long long lOrgId, COrgBean& oOrg);
    int OrgGetOrgBean(long long lOrgId, COrgBean& oOrg);
    int OrgGetOrgList(long long lParentId, std::list<COrgBean>& listOrg);
    int OrgGetRootOrgList(std::list<long long>& listRootId);
    int OrgGetSubOrgList(long long lOrgId, std::list<COrgBean>& listOrg, unsigned int nType = 3);

    // ---- Group: device-management camera groups
    int GroupAddElement(CGroupBean& oGroup);
    int GroupDelElement(long long lGroupId);
    int GroupDeleteCamera(std::list<long long>& listCameraId);
    int GroupGetElement(long long lGroupId, CGroupBean& oGroup);
    int GroupImportCamera(long long lGroupId, std::list<long long>& listCameraId);
    int GroupModifyElement(CGroupBean& oGroup);
    int GroupQueryElement(std::list<CGroupBean>& listGroup, int nWithCamera = 1);
    int GroupSetCamera(long long lCameraId, const std::string& strName);

    // ---- Av: live video, playback, recording, download, intercom, people counting
    int AvAddChnsByOrg(long long lOrgId, const QSet<long long>& setChnId);
    int AvAddChnTag(CPlaybackTagInfo& oTag, int nRecordSrc, const std::string& strTagId);
    int AvAddRecordLock(const CPlaybackLockInfo& oLock);
    int AvAreaZoom(N_HWND hWnd, int nDirection, const QRect& rcArea, const QRect& rcWnd);
    int AvAttachVoiceTalkManager(IObserver<CVoiceStateInfo>* pObserver);
    int AvCirSmartPaneCoord(N_HWND hWnd, const QRect& rcGrid);
    int AvCtrlBroadcastVoice(long long lChnId, int nOn);
    int AvDelChnsByOrg(long long lOrgId, const QSet<long long>& setChnId);
    int AvDeleteReordLock(const CPlaybackLockInfo& oLock);
    int AvDeleteTag(CPlaybackTagInfo& oTag, int nRecordSrc);
    int AvDelOneChn(long long lChnId);
    int AvDetachVoiceTalkManager(IObserver<CVoiceStateInfo>* pObserver);
    int AvDigitalZoom(N_HWND hWnd, const QRectF& rcShown, const QRectF& rcWnd);
    int AvFilePlay(N_HWND hWnd, const QString& strFilePath);
    int AvGetCurStreamID(N_HWND hWnd, int& nStream);
    int AvGetFileTime(N_HWND hWnd, int& nSeconds);
    int AvGetFishEyePtzFixMode(N_HWND hWnd, int& nPtzMode, int& nFixMode);
    int AvGetPlaySpeed(N_HWND hWnd, PLAYBACK_SPEED_E& eSpeed);
    int AvGetPlaySrc(N_HWND hWnd, tagRecordSrc& eSrc);
    int AvGetPlayTime(N_HWND hWnd, N_TIME_T& nTime);
    int AvGetRecordDownloadSpeed(void* hDownload, int& nSpeed);
    int AvGetTrafficData(long long lSearchId, std::list<CTrafficStatisticsData>& listData);
    // Percentage 0..100; 100 = results ready.
    int AvGetTreafficSearchPro(long long lSearchId, unsigned int& nPercent);
    int AvGetVideoAreaStatus(N_HWND hWnd, tagVideoAreaStatus& eStatus);
    int AvGetVideoData(N_HWND hWnd, CVideoData& oData);
    int AvGetVoiceStatus(CVoiceStateInfo& oState);
    int AvIsRecording(const std::string& strDevCode, N_TIME_T nTime, int& nRecording);
    int AvMicClose();
    int AvMicOpen();
    int AvModifyBroadcast(std::list<long long>& listChnId);
    int AvModifyTagName(CPlaybackTagInfo& oTag, int nRecordSrc);
    int AvMouseLBtnDown(N_HWND hWnd, const QPointF& ptPos);
    int AvMouseLBtnUp(N_HWND hWnd, const QPointF& ptPos);
    int AvMouseMove(N_HWND hWnd, const QPointF& ptPos);
    int AvMoveMouseEvent(N_HWND hWnd, tagMouseMoveMode eMode, int nReserved, int nWheelDelta, QPoint& ptPos);
    // Hands a per-window event back; the caller keeps ownership of pEvent.
    int AvOnReportEvent(N_HWND hWnd, CEventBean* pEvent);
    int AvPausePlay(N_HWND hWnd, int nPause);
    int AvPlayGetCapability(N_HWND hWnd, unsigned int* pCapability);
    int AvPlayGetStatus(N_HWND hWnd, CPlayStatusBean& oStatus);
    int AvPlayLive(long long lChnId, N_HWND hWnd, int nStream, int nOpenRecord, int nStopRecord, tagWndPlayType ePlayType);
    int AvPlayTransByTime(N_HWND hWnd, CHN_ID lChnId, N_TIME_T nBeginTime, N_TIME_T nEndTime, unsigned int nRecordSrc, unsigned int nSession);
    int AvPlayTransByWnd(N_HWND hWnd, WALL_ID lWallId, int nWndId, int nSubWndId, int& nPlayHandle);
    int AvQureryRecordMonthStatus(CRecMonthInfo& oInfo, CRecMonthResult& oResult);
    int AvRealPlayChangeStream(N_HWND hWnd, int nStream);
    int AvRecordDownloadTaskClear(unsigned int nTaskId);
    int AvRecordPlay(N_HWND hWnd, CVideoRecordParam& oParam);
    int AvRecordReDownload(CDownloadTaskBean& oTask);
    int AvRecordStartDownload(long long lChnId, tagRecordSrc eSrc, tagRecordType eType, int nBeginTime, int nEndTime, tagDownloadSpeed eSpeed);
    int AvRefreshBroadcastStatus();
    int AvRefreshDisplay(N_HWND hWnd, int nWidth, int nHeight);
    int AvRemoteOpenDoor(N_HWND hWnd);
    int AvSearchChnsRecTags(const std::list<CHN_ID>& listChnId, int nRecordSrc, N_TIME_T nBeginTime, N_TIME_T nEndTime, const std::string& strKeywords, std::map<CHN_ID, RECORDTAG_LIST>& mapTag);
    int AvSearchLockedRecord(CHN_ID lChnId, N_TIME_T nBeginTime, N_TIME_T nEndTime, int nRecordSrc, RECORDLOCK_LIST& listLock);
    int AvSearchLockedRecord(const std::list<CHN_ID>& listChnId, N_TIME_T nBeginTime, N_TIME_T nEndTime, int nRecordSrc, std::map<CHN_ID, RECORDLOCK_LIST>& mapLock);
    int AvSearchPassengerFlow(CTrafficStatisticsCond& oCond, long long& lSearchId);
    int AvSearchRecord(long long lChnId, tagRecordSrc eSrc, tagRecordType eType, N_TIME_T nBeginTime, N_TIME_T nEndTime, std::list<CRecordBean>& listRecord);
    int AvSearchRecordTags(CHN_ID lChnId, int nRecordSrc, N_TIME_T nBeginTime, N_TIME_T nEndTime, const std::string& strKeyword, RECORDTAG_LIST& listTag);
    // Times in local seconds.
    int AvSearchSnap(const std::list<CHN_ID>& listChnId, N_TIME_T nBeginTime, N_TIME_T nEndTime, std::map<CHN_ID, SNAP_LIST>& mapSnap);
    int AvSet3DPosition(N_HWND hWnd, int nOn);
    int AvSetCtrlPanel(N_HWND hWnd, float fBottom, float fHeight1, float fWidth, float fHeight2, float fReserved);
    int AvSetDigitalZoom(N_HWND hWnd, int nOn);
    int AvSetFishEyePtzFixMode(N_HWND hWnd, int nPtzMode, int nFixMode);
    int AvSetIvaState(N_HWND hWnd, int nState);
    int AvSetLayout(int nPlayAreaId, tagVideoLayout eLayout);
    int AvSetMicVolume(int nVolume);
    int AvSetPlayAreaRect(N_HWND hWnd, const QRect& rcArea);
    int AvSetPlayTime(N_HWND hWnd, N_TIME_T nTime);
    int AvSetPlayWndType(N_HWND hWnd, tagWndPlayType ePlayType);
    int AvSetRenderScale(N_HWND hWnd, int nKeepRatio);
    // pWnds: 64 native window handles, null where a pane has none.
    int AvSetScreenWnd(int nPlayAreaId, void** pWnds);
    // pGrid: the 22 x 18 smart-search cells (396 ints).
    int AvSetSmartArea(N_HWND hWnd, int nDrawing, const int* pGrid);
    int AvSetSmartAreaStatus(N_HWND hWnd, int nOn);
    int AvSetSmartPaneStatus(N_HWND hWnd, const int* pGrid);
    int AvSetSpeakerVolume(int nVolume);
    int AvSetVideoAreaStatus(N_HWND hWnd, tagVideoAreaStatus eStatus);
    int AvSmartRecordSearch(CHN_ID lChnId, int nRecordSrc, N_TIME_T nBeginTime, N_TIME_T nEndTime, const int* pMacroBlock, int nSensitivity, RECORD_LIST& listRecord);
    int AvSnapshot(N_HWND hWnd, int nManual, QString& strFileName);
    int AvSpeakerClose();
    int AvSpeakerOpen();
    int AvSpeedPlay(N_HWND hWnd, PLAYBACK_SPEED_E eSpeed);
    int AvStartBroadcast(std::list<long long>& listChnId);
    int AvStartIntercom(N_HWND hWnd);
    int AvStartIntercom(long long lChnId);
    int AvStartManualRec(N_HWND hWnd);
    int AvStartRecord(N_HWND hWnd);
    int AvStartSound(N_HWND hWnd);
    int AvStepBack(N_HWND hWnd);
    int AvStepForward(N_HWND hWnd);
    int AvStopBroadcast();
    int AvStopIntercom();
    int AvStopManualRec(N_HWND hWnd);
    int AvStopPlay(N_HWND hWnd);
    int AvStopRecord(N_HWND hWnd);
    int AvStopSound();
    int AvStopTrafficSearch(long long lSearchId);
    int AvVideoGetEncodeType(N_HWND hWnd, int& nType);
    int AvVideoGetPictureSize(N_HWND hWnd, int& nWidth, int& nHeight);
    int AvVideoGetStatistics(N_HWND hWnd, CStreamStatBean& oStat);
    int AvVideoResetLostPacketRate(N_HWND hWnd);

    // ---- Ptz
    int PtzAddCruise(long long lChnId, CCruiseBean& oCruise);
    int PtzDelCruise(long long lChnId, int nCruiseId);
    int PtzDelPreset(long long lChnId, int nPresetNo);
    int PtzGetCruise(long long lChnId, CCruiseBean& oCruise);
    int PtzGetCruiseList(long long lChnId, std::list<CCruiseBean>& listCruise);
    int PtzGetCruiseStatus(long long lChnId, CIpcCruiseStatus& oStatus);
    // 4 = not supported.
    int PtzGetGuard(long long lChnId, CWatchBean& oWatch);
    int PtzGetPresetCruiseCap(long long lChnId); // @value non-zero = auto guard unavailable @none 1
    int PtzGetPresetList(CHN_ID lChnId, std::list<CResourceBean>& listPreset);
    int PtzGotoPreset(long long lChnId, int nPresetNo);
    // 5040 = the route no longer exists.
    int PtzModifyCruise(long long lChnId, CCruiseBean& oCruise);
    int PtzRecordCruiseTrack(long long lChnId, CTrackCruiseBean& oTrack);
    int PtzRecordCruiseTrackDel(long long lChnId, CTrackCruiseBean& oTrack);
    int PtzRecordCruiseTrackRec(long long lChnId, CTrackCruiseBean& oTrack);
    int PtzRecordCruiseTrackRecStop(long long lChnId, CTrackCruiseBean& oTrack);
    int PtzRecordCruiseTrackStart(long long lChnId, CTrackCruiseBean& oTrack);
    int PtzRecordCruiseTrackStop(long long lChnId, CTrackCruiseBean& oTrack);
    int PtzSetCommand(CHN_ID lChnId, tagPtzCmd eCmd);
    int PtzSetGuard(long long lChnId, CWatchBean& oWatch);
    int PtzSetPreset(long long lChnId, CResourceBean& oPreset);
    int PtzSetSpeed(CHN_ID lChnId, int nSpeed);
    int PtzStartCruise(long long lChnId, int nCruiseId);
    int PtzStopCruise(long long lChnId, int nCruiseId);

    // ---- VideoWall
    int VideoWallAddLED(WALL_ID lWallId, CVideoWallLEDBean& oLed);
    int VideoWallAddScene(WALL_ID lWallId, CVideoWallSceneInfo& oScene);
    int VideoWallAddSceneWnd(WALL_ID lWallId, CVideoWallSceneWndInfo& oWnd);
    int VideoWallAddSceneWnds(WALL_ID lWallId, std::list<CVideoWallSceneWndInfo>& listWnd);
    int VideoWallAddWall(CVideoWallInfo& oWall);
    int VideoWallCheckWallExist(CVideoWallInfo& oWall);
    int VideoWallDelaySwitchPower(WALL_ID lWallId, CVideoWallDelaySwitchInfo& oInfo);
    int VideoWallDelDelaySwitchPower(WALL_ID lWallId);
    int VideoWallDeletePatrolToScene(WALL_ID lWallId, COMMON_ID lBindId);
    int VideoWallDeleteSubWndAudioOut(WALL_ID lWallId, int nWndId, int nSubWndId, CAudioOutInfo& oAudio);
    int VideoWallDelLED(WALL_ID lWallId, std::list<CBatchTaskResult>& listLed);
    int VideoWallDelScene(WALL_ID lWallId, std::list<CBatchTaskResult>& listScene);
    int VideoWallDelSceneWnd(WALL_ID lWallId, std::list<CBatchTaskResult>& listWnd);
    int VideoWallDelWall(std::list<CBatchTaskResult>& listWall);
    int VideoWallEditLED(WALL_ID lWallId, CVideoWallLEDBean& oLed);
    int VideoWallEditSceneName(WALL_ID lWallId, CVideoWallSceneInfo& oScene);
    int VideoWallEditSceneWnd(WALL_ID lWallId, CVideoWallSceneWndInfo& oWnd);
    int VideoWallEditWall(CVideoWallInfo& oWall);
    int VideoWallEnableScene(WALL_ID lWallId, long long lSceneId);
    int VideoWallGetAudioOutChnlList(WALL_ID lWallId, std::list<long long>& listAudioOutChnId);
    int VideoWallGetAudioOutInfoList(std::map<WALL_ID, std::list<CVideoWallAudioOut>>& mapAudioOut);
    int VideoWallGetCap(CVideoWallInfo& oWall, CADUCapability& oCap);
    int VideoWallGetComInfoList(long long lDevId, std::list<CVideoWallComCfgInfo>& listCom);
    int VideoWallGetCurScene(WALL_ID lWallId, int nWallType, CVideoWallScene& oScene);
    int VideoWallGetCurSceneInfo(WALL_ID lWallId, CVideoWallSceneInfo& oScene);
    int VideoWallGetDevWallNum(long long lDevId); // @value walls already built on the device @none INT_MAX
    int VideoWallGetLEDList(WALL_ID lWallId, std::list<CVideoWallLEDBean>& listLed);
    int VideoWallGetList(std::list<CVideoWallInfo>& listWall);
    int VideoWallGetListOfDev(long long lDevId, std::list<CVideoWallInfo>& listWall);
    int VideoWallGetSceneInfo(WALL_ID lWallId, long long lSceneId, CVideoWallSceneInfo& oScene);
    int VideoWallGetSceneList(WALL_ID lWallId, std::list<CVideoWallSceneInfo>& listScene);
    int VideoWallGetSceneWnd(WALL_ID lWallId, int nWndId, CVideoWallSceneWndBean& oWnd);
    int VideoWallGetSceneWndList(WALL_ID lWallId, std::list<CVideoWallSceneWndBean>& listWnd);
    int VideoWallGetScreenCtrlInfo(WALL_ID lWallId, CVideoWallScreenCtrlInfo& oInfo);
    int VideoWallGetTimingSwitchInfo(WALL_ID lWallId, CVideoWallTimingSwitchInfo& oInfo);
    int VideoWallGetWall(WALL_ID lWallId, CVideoWallInfo& oWall);
    int VideoWallGetWndDecodeInfo(WALL_ID lWallId, int nWndId, int nSubWndId, CVideoWallWndDeCodeInfo& oInfo);
    int VideoWallLEDSetEnable(WALL_ID lWallId, long long lLedId, int nEnable);
    int VideoWallManualSwitchPower(WALL_ID lWallId, tagScreenSwitchType eType);
    int VideoWallMaxSubWnd(WALL_ID lWallId, int nWndId, int nSubWndId, int nMax);
    int VideoWallMaxWnd(WALL_ID lWallId, int nWndId, int nMax);
    int VideoWallModifyPatrolToScene(WALL_ID lWallId, CPatrolSceneWndsBindInfo& oBind);
    int VideoWallPatrolPlayControl(WALL_ID lWallId, COMMON_ID lBindId, int nCmd);
    // nResType 0 card window, 1 group.
    int VideoWallPauseSeqDisplay(WALL_ID lWallId, long long lWndId, int nResType);
    int VideoWallPlaybackByTime(CVideoWallPlaybackParam& oParam);
    int VideoWallRealPlay(CVideoWallLiveParam& oParam);
    int VideoWallResumeSeqDisplay(WALL_ID lWallId, long long lWndId, int nResType);
    int VideoWallSaveScene(WALL_ID lWallId, long long lSceneId);
    int VideoWallSetGroupPatrolStatus(WALL_ID lWallId, int nGroupWndId, int nOn);
    int VideoWallSetLayer(WALL_ID lWallId, int nWndId, int nLayer);
    int VideoWallSetLayout(WALL_ID lWallId, int nWndId, VIDEO_LAYOUT_E eLayout);
    int VideoWallSetLocked(WALL_ID lWallId, int nWndId, int nLocked);
    int VideoWallSetScreenCtrlInfo(WALL_ID lWallId, CVideoWallScreenCtrlInfo& oInfo);
    int VideoWallSetSubWndAudioOut(WALL_ID lWallId, int nWndId, int nSubWndId, CAudioOutInfo& oAudio);
    int VideoWallSetTimingSwitchInfo(WALL_ID lWallId, CVideoWallTimingSwitchInfo& oInfo);
    int VideoWallStartLive(CVideoWallLiveParam& oParam);
    int VideoWallStartPatrolToScene(WALL_ID lWallId, CPatrolSceneWndsBindInfo& oBind);
    int VideoWallStartSeqDisplay(WALL_ID lWallId, long long lWndId, long long lResId, int nResType);
    int VideoWallStopLinkLive(WALL_ID lWallId, int nWndId, int nSubWndId, long long lPlayHandle);
    int VideoWallStopPlay(WALL_ID lWallId, int nWndId, int nSubWndId);
    int VideoWallStopPlayback(WALL_ID lWallId, int nWndId, int nSubWndId, long long lPlayHandle);
    int VideoWallStopSeqDisplay(WALL_ID lWallId, long long lWndId, int nResType);
    int VideoWallSubWndBindChn(WALL_ID lWallId, int nWndId, int nSubWndId, CHN_ID lChnId, int nStream, int nReserved);

    // ---- Alarm
    int AlarmAddPlan(CAlarmPlanBean& oPlan);
    int AlarmAddTask(CVideoWallScene& oTask);
    int AlarmAttachEvent(IObserver<CAlarmBean>* pObserver);
    int AlarmCheck(std::list<long long>& listAlarmId, const char* szRemarks);
    int AlarmDelPlan(std::list<CBatchTaskResult>& listPlan);
    int AlarmDelTask(std::list<CBatchTaskResult>& listTask);
    int AlarmDetachEvent(IObserver<CAlarmBean>* pObserver);
    int AlarmEnablePlan(int nEnable, std::list<CBatchTaskResult>& listPlan);
    // 20 or 2056 = the alarm has no picture.
    int AlarmFindAlarmSnapShotURL(long long lSourceId, int nTime, tagAlarmType eType, int nSubType, std::list<CAlarmSnapshotPic>& listPic);
    int AlarmGetAllPlans(std::list<CAlarmPlanInfo>& listPlan);
    int AlarmGetAllTasks(std::list<CVideoWallSceneInfo>& listTask);
    int AlarmGetElement(long long lAlarmId, CAlarmBean& oAlarm);
    int AlarmGetLink(long long lLinkId, int nAlarmType, std::string strKey, CAlarmLinkActCfg& oCfg);
    int AlarmGetPlan(long long lPlanId, CAlarmPlanBean& oPlan);
    int AlarmGetSubTypeList(std::list<long long>& listSubType);
    int AlarmGetSubTypeName(long long lSubType, std::string& strName);
    int AlarmGetTask(long long lTaskId, CVideoWallScene& oTask);
    int AlarmInitSubType();
    int AlarmModifyPlan(long long lPlanId, CAlarmPlanBean& oPlan);
    int AlarmModifyTask(CVideoWallScene& oTask);
    int AlarmPointSetCommand(tagAlarmPointAction eAction, std::list<CBatchTaskResult>& listPoint);
    int AlarmQueryElement(const CAlarmQueryCond& oCond, unsigned int& nCount);
    int AlarmQueryElement(const CAlarmQueryCond& oCond, std::list<CAlarmBean>& listAlarm);
    // The picture is written to strPath + ".jpg".
    int AlarmSaveSnapshotFile(std::string strPicUrl, const QString& strPath);
    int AlarmSetLink(long long lLinkId, int nAlarmType, std::string strKey, CAlarmLinkActCfg& oCfg);
    int AlarmSoundAttachEvent(IObserver<int>* pObserver);
    int AlarmSoundDetachEvent(IObserver<int>* pObserver);
    int AlarmTriggerEmergency(long long lChnId);

    // ---- Emap
    int EmapAddElement(CEmapPointBean& oPoint);
    int EmapCheckLinkChannel(CEmapPointBean& oPoint); // @value 1 = the element is shown (its channel exists) @none 0
    int EmapClearAlarm(long long lPointId);
    int EmapDelHotPoints(std::list<CBatchTaskResult>& listPoint);
    int EmapDelHotZones(std::list<CBatchTaskResult>& listZone);
    int EmapGetElement(long long lPointId, CEmapPointBean& oPoint);
    int EmapGetElement(long long lMapId, CEmapBean& oMap);
    int EmapGetHotZone(long long lParentId, std::list<CEmapPointBean>& listZone);
    int EmapGetRelatedAlarm(long long lPointId, std::list<long long>& listAlarmId);
    int EmapGetRelatedPoint(long long lChnId, CEmapPointBean& oPoint);
    int EmapModifyElement(CEmapPointBean& oPoint);
    int EmapModifyMapPos(long long lMapId, int nScrollX, int nScrollY, int nZoom);

    // ---- Face
    int FaceAddLib(long long lDevId, CFaceLibInfo& oLib);
    int FaceAddTaskInfo(long long lChnId, CFaceTaskInfo& oTask);
    int FaceAlarmGetElement(const CAlarmQueryCond& oCond, const tagFaceRecordType& eType, unsigned int& nTotal, std::list<CFaceRecordLogInfo>& listRecord);
    // The same page without the pictures' bytes (the face and the person's
    // photo), which the service may have to draw: a page shows at once and
    // its pictures follow through FaceGetRecordPictures.
    int FaceAlarmGetElement(const CAlarmQueryCond& oCond, const tagFaceRecordType& eType, unsigned int& nTotal, std::list<CFaceRecordLogInfo>& listRecord,
                            bool bPictures);
    // Fills in the face picture and the person's photo of records read
    // without them, found by lRecordId; 0, or the code of the first record
    // that could not be read (those before it are filled).
    int FaceGetRecordPictures(std::list<CFaceRecordLogInfo>& listRecord);
    // nDelete 1 = delete the library, 0 = empty it.
    int FaceDeleteLib(long long lLibId, int nDelete);
    int FaceDeleteTaskInfoList(long long lChnId, std::list<CBatchTaskResult>& listTask);
    int FaceEditInfo(const CFaceInfo& oFace);
    int FaceEditLib(CFaceLibInfo& oLib);
    int FaceEditProperty(CCustomProperty& oProperty);
    // lDevId -1 = all devices; a device's list starts with an entry of id 0 for the device.
    int FaceGetAllLib(long long lDevId, QList<CFaceLibInfo>& listLib);
    int FaceGetBigPicSingle(long long lRecordId, tagFaceImageType eType, CPicFile& oPic);
    int FaceGetDevSmartStatus(long long lDevId, CDevSmartStatus& oStatus);
    int FaceGetLibCap(long long lDevId, CFaceLibCapacity& oCap);
    int FaceGetLibInfo(long long lLibId, CFaceLibInfo& oLib);
    int FaceGetPropertyInfo(long long lId, CCustomProperty& oProperty);
    int FaceGetTaskInfo(long long lTaskId, CFaceTaskInfo& oTask);
    int FaceGetTaskList(int nStart, int nCount, const long long& lChnId, std::list<CFaceTaskInfo>& listTask);
    int FaceGetTaskProgress(int& nProgress);
    int FaceModifyTaskInfo(CFaceTaskInfo& oTask);
    int FaceQueryElement(long long lLibId, const CAlarmQueryCond& oCond, unsigned int& nTotal);
    int FaceQueryLib(long long lLibId, const CAlarmQueryCond& oCond, unsigned int& nTotal, QList<CFaceInfo>& listFace);
    int FaceSetDevSmartStatus(long long lDevId, CDevSmartStatus& oStatus);
    int FaceWipeFaceCancel(std::list<long long>& listFaceId, long long lLibId, std::list<CBatchTaskResult>& listResult);
    int FaceWipeFaceInfo(std::list<long long>& listFaceId, long long lLibId, std::list<CBatchTaskResult>& listResult);

    // ---- Vehicle
    int VehicleAddLib(CVehicleLibInfo& oLib);
    int VehicleAddTaskInfo(CVehicleTaskInfo& oTask);
    int VehicleDeleteLib(long long lLibId, int nDeleteVehicles);
    int VehicleDeleteTaskInfoList(std::list<CBatchTaskResult>& listTask);
    int VehicleEditLib(CVehicleLibInfo& oLib);
    int VehicleEditMemberInfo(CVehicleInfo& oVehicle);
    int VehicleGetAllLib(std::list<CVehicleLibInfo>& listLib);
    int VehicleGetCarLogoIdList(std::list<QString>& listLogoId);
    int VehicleGetCarLogoName(const QString& strLogoId, QString& strName);
    int VehicleGetElement(int nStart, int nCount, long long lLibId, std::list<CVehicleInfo>& listVehicle);
    int VehicleGetLibInfo(long long lLibId, CVehicleLibInfo& oLib);
    int VehicleGetMemberInfo(long long lVehicleId, CVehicleInfo& oVehicle);
    int VehicleGetPlateProvince(std::list<std::string>& listProvince);
    int VehicleGetRecordPicSingle(CVehicleRecordLogInfo& oRecord);
    int VehicleGetTaskInfo(long long lTaskId, CVehicleTaskInfo& oTask);
    int VehicleGetTaskList(std::list<CVehicleTaskInfo>& listTask);
    int VehicleModifyTaskInfo(CVehicleTaskInfo& oTask);
    int VehicleQueryElement(const CAlarmQueryCond& oCond, long long lLibId, int& nCount);
    int VehicleQueryLib(const CAlarmQueryCond& oCond, long long lLibId, int& nTotal, std::list<CVehicleInfo>& listVehicle);
    int VehicleRecordGetElement(const CAlarmQueryCond& oCond, tagVehicleRecordType eType, unsigned int& nTotal, std::list<CVehicleRecordLogInfo>& listRecord);
    int VehicleWipeInfoCancel(std::list<long long>& listVehicleId, long long lLibId, std::list<CBatchTaskResult>& listResult);
    int VehicleWipeVehicleInfo(std::list<long long>& listVehicleId, long long lLibId, std::list<CBatchTaskResult>& listResult);

    // ---- Acs: door access control, visitors, attendance
    int AcsAddPermissionGroup(CAcsPermissionGroupInfo& oGroup);
    int AcsAddPersonBlackList(CAcsBlackListInfo& oEntry);
    int AcsAddPersonInfo(CAcsPersonInfo& oPerson);
    int AcsBatchDeletePerson(std::list<CBatchTaskResult>& listPerson);
    // 2086 = the group is assigned and cannot be deleted.
    int AcsDeleteAcsPermissionGroup(std::list<CBatchTaskResult>& listGroup);
    int AcsDeletePersonBlackList(std::list<CBatchTaskResult>& listEntry);
    int AcsFindInoutRecord(const CAlarmQueryCond& oCond, std::list<CAcsPersonInoutRrecord>& listRecord, unsigned int& nTotal);
    int AcsFindPersonList(const CAlarmQueryCond& oCond, unsigned int& nTotal, std::list<CAcsPersonBasicInfo>& listPerson);
    int AcsFindPersonRegisterRecord(const CAlarmQueryCond& oCond, std::list<CAcsPersonRegisterRecord>& listRecord, unsigned int& nTotal);
    int AcsGetBlackListList(QList<CAcsBlackListInfo>& listEntry);
    int AcsGetPermissionGroupInfo(unsigned int nGroupId, CAcsPermissionGroupInfo& oGroup);
    int AcsGetPermissionGroupList(QList<CAcsPermissionGroupInfo>& listGroup);
    int AcsGetPersonInfo(CAcsPersonInfo& oPerson);
    int AcsGetPersonPermission(unsigned int nPersonId, CAcsPersonPermissionInfo& oPermission);
    int AcsModifyPermissionGroup(CAcsPermissionGroupInfo& oGroup);
    int AcsModifyPersonBlackList(CAcsBlackListInfo& oEntry);
    int AcsModifyPersonInfo(const CAcsPersonInfo& oPerson);
    int AcsQueryAttendanceRecord(const CAlarmQueryCond& oCond, unsigned int& nTotal, std::list<CAttendanceRecord>& listRecord);
    int AcsSetPersonPermission(const CAcsPersonPermissionInfo& oPermission);

    // ---- Access: person libraries of face access devices
    int AccessAddLib(long long lDevId, CFaceLibInfo& oLib);
    int AccessBatchAddFace(const COMMON_ID& lLibId, std::list<CFaceInfo>& listFace, std::list<CBatchTaskResult>& listResult);
    int AccessBatchFaceDel(const long long& lLibId, std::list<long long>& listFaceId, std::list<CBatchTaskResult>& listResult);
    int AccessDeleteLib(long long lLibId, int nDelete);
    int AccessEditLib(CFaceLibInfo& oLib);
    int AccessFaceEditInfo(const CFaceInfo& oFace);
    int AccessGetDevLib(const long long& lDevId, QList<CFaceLibInfo>& listLib);

    // ---- Patrol: sequence resources
    int PatrolAddElement(CPatrolBean& oPatrol);
    int PatrolDelElements(std::list<CBatchTaskResult>& listPatrol);
    int PatrolGetElement(long long lId, CPatrolBean& oPatrol);
    int PatrolModifyElement(CPatrolBean& oPatrol);
    int PatrolQueryElement(std::list<CPatrolBean>& listPatrol, int nWithRes = 1);

    // ---- View: saved views
    int ViewAddElement(CViewBean& oView);
    // Non-zero = strDevCode resolves to a playable channel; lChnId may be rewritten to it.
    int ViewCheckLinkChannel(bool bForce, std::string strDevCode, long long& lChnId); // @value non-zero = linked to a playable channel @none 0
    int ViewDelElements(std::list<CBatchTaskResult>& listView);
    int ViewGetElement(long long lViewId, CViewBean& oView);
    int ViewModifyElement(CViewBean& oView);
    int ViewQueryElement(std::list<CViewBean>& listView, int nKind = 1);

    // ---- ViewPlan: view sequence plans
    int ViewPlanAddElement(CPatrolPlanInfo& oPlan);
    int ViewPlanCtrled(int nScreenId, CSeqPlanPlayCtrlInfo& oCtrl);
    int ViewPlanDeleteElement(int nPlanId);
    int ViewPlanGetList(std::list<CPatrolPlanInfo>& listPlan);
    // 0 running, 1 not running, 2 paused (anything else: unknown, not running).
    int ViewPlanGetRunningPlan(int nScreenId, long long lPlanId);
    int ViewPlanModifyElement(CPatrolPlanInfo& oPlan);

    // ---- ScenePlan: scene sequence plans
    int ScenePlanAddElement(WALL_ID lWallId, CPatrolPlanInfo& oPlan);
    int ScenePlanCtrled(WALL_ID lWallId, CSeqPlanPlayCtrlInfo& oCtrl);
    int ScenePlanDeleteElement(WALL_ID lWallId, long long lPlanId);
    int ScenePlanGetList(WALL_ID lWallId, std::list<CPatrolPlanInfo>& listPlan);
    int ScenePlanModifyElement(WALL_ID lWallId, CPatrolPlanInfo& oPlan);

    // ---- NetKB: network keyboard mappings
    int NetKBAttachDeviceUpdateEvent(IObserver<CEventBean>* pObserver);
    int NetKBDetachDeviceUpdateEvent(IObserver<CEventBean>* pObserver);
    int NetKBGetCamera(std::list<CNetKBCameraInfo>& listInfo);
    int NetKBGetHVWall(std::list<CNetKBHVWallInfo>& listInfo);
    int NetKBGetSeqRes(std::list<CNetKBSeqResInfo>& listInfo);
    int NetKBModifyCamera(const CNetKBCameraInfo& oInfo);
    int NetKBModifyHVWall(const CNetKBHVWallInfo& oInfo);
    int NetKBModifySeqRes(const CNetKBSeqResInfo& oInfo);
    int NetKBRemoveCamera(int nKeyboardNo);
    int NetKBRemoveHVWall(int nKeyboardNo);
    int NetKBRemoveSeqRes(int nKeyboardNo);
    int NetKBSetCamera(std::list<long long>& listChnId);
    int NetKBSetHVWall(std::list<long long>& listWallId);
    int NetKBSetSeqRes(std::list<long long>& listSeqResId);

    // ---- MyCloud: cloud account
    std::string MyCloudGetAlias(long long lDevId); // @value the device's local name (UTF-8) @none std::string()
    int MyCloudGetLoginUser(std::string& strUser);
    // What a remembered login keeps instead of the password: a token of the
    // logged-in account, given back to MyCloudLogin in the password's place.
    int MyCloudGetLoginToken(std::string& strToken);
    int MyCloudGetShareList(std::list<CShareDevInfo>& listShare);
    // 0 registration page, 1 forgotten password.
    int MyCloudGotoWebUrl(int nPage);
    int MyCloudLogin(const char* szUser, const char* szPassword);
    int MyCloudLogout();
    int MyCloudRefresh();
    int MyCloudRenameDevice(long long lDevId, const char* szName, int nSync);
    int MyCloudShareDevice(long long lDevId, const CShareDevInfo& oShare);
    int MyCloudUnShareDevice(const CShareDevInfo& oShare);
    // The account gives up a device shared with it.
    int MyCloudUnShareDevice(long long lDevId);

    // ---- Smart: analysis subscriptions
    int SmartSubscribe(tagSmartSubscribeInfo eKind, long long lChnId, N_HWND hWnd); // @value non-zero = the subscription set changed @none 0
    int SmartSubscribeClear();
    int SmartSubscribeGetList(tagSmartSubscribeInfo eKind, std::list<long long>& listChnId);
    int SmartUnsubscribe(tagSmartSubscribeInfo eKind, N_HWND hWnd); // @value non-zero = the subscription set changed @none 0

    // ---- Behavior: behaviour search
    int BehaviorGetSearchData(tagAlarmType eType, CBehaviorSearchInfo& oInfo, CBehaviorSearchResult& oResult);
    // Exactly 100 = complete.
    int BehaviorGetSearchPro(tagAlarmType eType, unsigned int nSearchId, unsigned int& nPercent);
    int BehaviorSearchStart(tagAlarmType eType, CBehaviorStartCond& oCond, unsigned int& nSearchId);
    int BehaviorSearchStop(tagAlarmType eType, unsigned int nSearchId);

    // ---- Temp: recording and time templates
    int TempGetElement(long long lId, CPlanTemplateBean& oTemplate);
    int TempGetInfo(long long lId, CPlanTemplateInfo& oInfo);
    int TempModifyElement(CPlanTemplateBean& oTemplate);
    int TempQueryElement(std::list<long long>& listId);

    // ---- User
    int UserAddElement(CUserBean& oUser);
    int UserDelElements(std::list<long long>& listUserId);
    int UserGetElement(long long lUserId, CUserBean& oUser);
    int UserModifyElement(CUserBean& oUser);
    int UserQueryElement(std::list<CUserBean>& listUser);

    // ---- Log: operation logs
    int LogGetElement(int nStart, unsigned int nCount, std::list<CLogBean>& listLog);
    // The condition is parsed by the service (fl_log_* columns, comparisons,
    // AND / OR); its values are always bound, never spliced into a query.
    int LogQueryElement(const char* szCondition, unsigned int& nCount);

    // ---- Pic: map pictures
    int PicAddElement(CEmapPic& oPic);
    int PicDelElements(std::list<CBatchTaskResult>& listPic);
    int PicGetElement(long long lPicId, CEmapPic& oPic);
    int PicQueryElement(std::list<CEmapPic>& listPic);

    // ---- Channels, organisations, favourites, history
    // 2032 = the name exists.
    int AddOrgInfo(COrgBean& oOrg);
    int BatchDeleteOrgInfo(const std::list<long long>& listOrgId);
    int CustomLayoutGetById(unsigned int nLayoutId, CCustomLayout& oLayout);
    int CustomLayoutGetElement(QList<CCustomLayout>& listLayout);
    int CustomLayoutSetElement(QList<CCustomLayout>& listLayout);
    int GetChnInfo(long long lChnId, CChannelBean& oChn);
    int GetCollectRoot(long long& lRootId);
    int GetDeptRoot(COrgBean& oOrg);
    int GetLastScreenState(int nPlayAreaId, tagVideoLayout& eLayout, long long& lViewId);
    bool GetRealSupportStream(CChannelBean& oChn, int& nStream); // @value true = nStream is a usable stream @none false
    int GetSubDeptOrgList(long long lDeptId, int nOrgType, std::list<COrgBean>& listOrg);
    int GetSubDevList(long long lDevId, std::list<CDeviceBean>& listDev);
    int HisAddHistoryItems(std::list<long long>& listChnId);
    int HisDelHistoryAllItems();
    int HisDelHistoryItem(const QSet<long long>& setChnId);
    int HisGetHistoryList(std::list<long long>& listChnId);
    std::string MakeupDevCamName(int nMode, const char* szModel, const char* szAddress); // @value the name given to a device to add @none std::string()
    std::string MakeupDevCamName(int nMode, tagDevSubType eSubType, const char* szDevCode, const char* szModel, const char* szIp); // @value the name given to a device to add @none std::string()
    int ModifyChnInfo(CChannelBean& oChn);
    int ModifyOrgInfo(COrgBean oOrg);
    int ReserveSupportStream(CChannelBean& oChn);
    int SetLastScreenState(int nPlayAreaId, tagVideoLayout eLayout, long long lViewId);
    int StreamTypeAdapt(long long lChnId, const std::string& strDevCode, int nLayout, int& nStream);

    // ---- Video tools, PTZ state, image, recording engine
    int DecGetEncodeCapability(long long lChnId, tagVideoCapabilityInfo& oCap);
    int GetCruDiskFreeSpace(const std::string& strPath, unsigned long long& nFreeGB);
    int GetCruDiskTotalSpace(const std::string& strPath, unsigned long long& nTotalGB);
    int GetCruiseStatus(long long lChnId, CCruiseStatus& oStatus);
    long long GetDirFileSize(const QString& strPath); // @value bytes under the folder @none -1
    int GetImageEnhanceInfo(long long lChnId, CImageEnhanceInfo& oInfo);
    int GetWndRecordMapSize(); // @value windows recording locally now @none -1
    int QueryVoiceStatus(CVoiceOpenState& oState);
    int SaveCruRecordInfo(const std::string& strPath, unsigned long long nSpaceGB, unsigned int nFileSizeMB, bool bOverwrite);
    int SetImageEnhanceInfo(long long lChnId, CImageEnhanceInfo& oInfo);
    int SetImageMarks(const QString& strPicPath, const QString& strMarks);
    int UpdateCruiseStatus(long long lChnId, CCruiseStatus& oStatus);

    // ---- Downloads, batch tasks, recording schedules
    int BatchTaskStop(unsigned int nTaskId);
    int CameraGetDefaultLocalRecordPlan(long long lChnId, CLocalRecordPlanBean& oPlan);
    // 4 = the camera has no plan (not an error).
    int CameraGetLocalRecordPlan(long long lChnId, CLocalRecordPlanBean& oPlan);
    int CameraSetLocalRecordPlan(long long lChnId, CLocalRecordPlanBean& oPlan);
    int CopyRecplan(std::list<long long>& listChnId, CLocalRecordPlanBean& oPlan, int nReserved);
    int StopCopyRecPlan(int nTaskId = 0);

    // ---- Alarms and alarm devices
    int CheckAlarmNameExit(const CAlarmPlanInfo& oPlan);
    int CheckAlarmSubType(long long lSubType);
    int CopyAlarmCfg(std::list<long long>& listTargetId, int nAlarmType, std::string strKey, CAlarmLinkActCfg& oCfg);
    int GetAlarmOutputStatus(std::list<CChannelBean>& listChn);
    int GetAlarmType(tagAlarmGroupType eGroup, std::list<long long>& listType);
    int HVDevGetExpAlarmCapability(long long lDevId, QList<tagAlarmType>& listType);
    int InitAlarmSubType();
    int InitAlarmSubType(std::list<long long>& listPanelSubType, std::list<long long>& listDoorSubType);
    int IsDeviceAlarm(tagAlarmType eType, long long lSourceId); // @value non-zero = a device's alarm, not a channel's @none 0
    int IsRecoverAlarm(tagAlarmType eType); // @value 1 = the type reports the end of an alarm @none 0
    int RemoveAlarmSubType(long long lSubType);
    // Blocks until the attempt is over; 2039..2041 SMTP failures. A letter
    // of the caller's own through the site's account needs the system
    // configuration right.
    int SendMail(CEmailLetter& oLetter);
    int SendMail(CEmailParam& oSettings, CEmailLetter& oLetter);
    // The letter of the client's own alarm linkage for what the service
    // delivered: an alarm whose linkage mails (MAIL_SOURCE_ALARM, its alarm
    // id) or a live face or face-access record (its record id), sent by any
    // session that received it, once per delivery. Subject "Alarm Mail",
    // text with "<br>" breaks, only the record's own pictures; 8 when the
    // service owes no such letter.
    int SendAlarmMail(int nSource, long long lId, CEmailLetter& oLetter);
    int SetAlarmOutputStatus(tagAlarmOutAction eAction, std::list<CChannelBean>& listChn);
    int TemplateGetAll(std::list<CPlanTemplateInfo>& listTemplate);

    // ---- Video walls
    int AduGetLayoutItems(long long lDevId, std::list<tagVideoLayout>& listLayout);
    int CheckDecDevWallExist(long long lDevId, int nWallType); // @value non-zero = such a wall exists on the device @none 1
    int GetCardVideoWallCount(); // @value decoding-card walls @none INT_MAX
    QString GetHvAudioChnName(WALL_ID lWallId, long long lAudioChnId); // @value the audio channel's name @none QString()
    int GetPatrolStatus(WALL_ID lWallId, int& nRunning, tagPatrolStatus& eStatus);
    int JnDevGetCap(long long lDevId, CADUCapability& oCap);

    // ---- Face, access, vehicle and structured records
    int BatchAddFace(long long lLibId, std::list<CFaceInfo>& listFace, std::list<CBatchTaskResult>& listResult);
    int BatchAddVehicle(long long lLibId, std::list<CVehicleInfo>& listVehicle, std::list<CBatchTaskResult>& listResult);
    int BatchFaceDelete(long long lLibId, std::list<long long>& listFaceId, std::list<CBatchTaskResult>& listResult);
    int BatchVehicleDelete(std::list<long long>& listVehicleId, std::list<CBatchTaskResult>& listResult);
    int DoorSetCommand(tagDoorAction eAction, std::list<CBatchTaskResult>& listDoor);
    int GetAccessLibCap(long long lDevId, CFaceLibCapacity& oCap);
    int GetAccessLibInfo(long long lLibId, CFaceLibInfo& oLib);
    int GetAccessRcdInfoList(const long long& lDevId, const CAlarmQueryCond& oCond, QList<CFaceRecordLogInfo>& listRecord);
    int GetAllAcsTemplate(std::list<CPlanTemplateInfo>& listTemplate);
    int GetAllCustomProperty(std::list<CCustomProperty>& listProperty);
    int GetFaceRecordByDetail(const CAlarmQueryCond& oCond, int& nTotal, QList<CStructFaceRecordLogInfo>& listRecord);
    int GetNonVehicleRecordByDetail(const CAlarmQueryCond& oCond, int& nTotal, QList<CStructNoMotorVheicleRecordLogInfo>& listRecord);
    int GetPersonVerifyPic(long long lDevId, const std::string& strPicPath, CPicFile& oPic);
    int GetSystemPicture(const CAlarmSnapshotPic& oSnap, CPicFile& oPic);
    int GetVehicleRecordByDetail(const CAlarmQueryCond& oCond, int& nTotal, QList<CStructVehicleRecordLogInfo>& listRecord);
    int InitCustomProperty(const std::list<CCustomProperty>& listProperty);
    bool isFaceLibMonitor(long long lLibId); // @value true while a face monitoring task uses the library @none true
    int isVehicleLibMonitor(long long lLibId); // @value non-zero while a vehicle monitoring task uses the library @none 1
    int QueryAccessRcdInfo(const long long& lDevId, const CAlarmQueryCond& oCond, unsigned int& nTotal);

    // ---- Cloud sharing, client upgrade
    int CancelDownload();
    int CheckUpgradeInfo();
    int Download(CDeviceBean oPackage);
    int GetCheckUpgradeInfo(CDeviceBean& oPackage);
    int GetFilePath(QString& strPath);
    int GetShareDevInfoByName(CDeviceBean* pDev);
    int QueryUpgradeInfo();

        // @operations-end

private:
    CServiceManager();
    ~CServiceManager();
    CServiceManager(const CServiceManager&) = delete;
    CServiceManager& operator=(const CServiceManager&) = delete;
};
