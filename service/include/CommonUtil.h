#pragma once
// Static helpers of the service library: paths, time conversions, layouts,
// permissions and the encryption of stored secrets.
//
// Declarations between the operation markers are turned into default
// definitions by tools/gen_unsupported.py (see ServiceManager.h).

#include "SvcTypes.h"
#include "Beans.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <string>

class QPen;

class CORVANE_SVC_EXPORT CCommonUtil
{
public:
    // @operations-begin

    // ---- Paths and files
    // The application folder holding "res/" and "lang/", ending with a separator.
    static QString GetModulePath();
    // The client's data folder ($CORVANE_DATA_DIR when set), ending with a separator.
    static QString GetDefaultDataPath();
    // The service's picture folder (map pictures, snapshots), ending with a separator.
    static QString GetPicTempDir();
    // Where the service keeps picture thumbnails, ending with a separator.
    static QString GetLitPicTempDir();
    static void ConvertFolderPath(const QString& strPath, QString& strOut);
    static void SelectAssignedFile(const QString& strPath);
    // 1 = a file exists at the path, else 0.
    static int FindFileExists(const QString& strPath);
    static void FindPicFilesInDir(const QString& strDir, QStringList& listFile);
    // The file name without its folder ("" for a path ending with a separator).
    static QString GetFileName(const QString& strPath);
    // The folder part of the path, without a trailing separator ("" when there is none).
    static QString GetFilePath(const QString& strPath);
    // The file name to use for a restarted download.
    static QString GetRecordFileChnName(QString& strFileName);

    // ---- Secrets: reversible encryption for stored credentials
    static std::string ClearTextEncrypt(const std::string& strPlain);
    // Empty when the stored text is damaged or was written by another installation.
    static std::string ClearTextDecrypt(const std::string& strStored);
    // 0 and the plain text, or non-zero (and an empty text) when it cannot be read.
    static int ClearTextDecrypt(const std::string& strStored, std::string& strPlain);
    // Stored form of a user password for UserAddElement / UserModifyElement, and back.
    static std::string Encrypt(const std::string& strPlain);
    static std::string Decrypt(const std::string& strStored);

    // ---- Network
    static unsigned int ToULongIp(const std::string& strIp);

    // ---- Times
    static void GetCurTime(int& nTime);
    // Local "yyyy-MM-dd hh:mm:ss" -> the service's stored time text used in log conditions.
    static std::string AscLocalTime2SysTime(const std::string& strLocalTime);
    static std::string GetLocalTimeString(int nTime);
    static std::string GetLocalTimeString2(int nTime);   // timeline tick label
    static std::string GetLocalTimeString3(int nTime);   // pass records
    static std::string GetLocalTimeString4(int nTime);   // timeline tip
    static std::string GetDevTimeString(const CDevTimeCfg& oCfg, N_TIME_T nTime);
    static std::string GetDevTimeString2(const CDevTimeCfg& oCfg, int nTime);
    static std::string GetDevTimeString4(const CDevTimeCfg& oCfg, int nTime);
    static QDateTime GetDevDateTime(const CDevTimeCfg& oCfg, int nTime);
    // First and last second of a day in the device's time (local time for source 8).
    static void GetDayBeginEndTime(CDevTimeCfg oCfg, const QDate& oDate, int& nBegin, int& nEnd, tagRecordSrc eSrc);
    static void SwitchTimeToDev(const CDevTimeCfg& oCfg, int& nTime);
    static void SwitchTimeToLocal(const CDevTimeCfg& oCfg, int& nTime);
    static int GetDST();
    static int GetTimeZone();
    static int GetTimeZoneBias(int nTimeZoneIndex);
    // Reads back every text the client formats as a device time.
    static N_TIME_T TimeStringToSecCount(const char* szTime);
    // "hh:mm:ss" -> seconds since midnight ("24:00:00" = 86400); -1 for a malformed text.
    static int TimeStringToSecCount2(const char* szTime);
    // Seconds -> "hh:mm:ss" (hours not wrapped: 86400 = "24:00:00").
    static void SecCountToString2(int nSeconds, std::string& strText);
    static void SetDateTimeByType(tagDateTimeType eType, QDateTime& oBegin, QDateTime& oEnd);

    // ---- Layouts, playback, streams
    // Windows of a layout (VIDEO_LAYOUT_E); 0 for an unknown id or a free custom slot.
    static int GetWndCountByViewLayout(int nLayout);
    static void DrawCustomLayoutIcon(CCustomLayout& oLayout, unsigned int nX, unsigned int nY, unsigned int& nOut, QPen& oPen);
    // 1 = a forward speed (PLAYBACK_SPEED_E), else 0.
    static int IsPlayForward(int nSpeed);
    // Seconds of recording per second of play; negative backward, 0 for an unknown code.
    static double GetPlaybackSpeedMagnification(int nSpeed);
    // Stream (0 main, 1 sub, 2 third) for a window layout when the default stream is 255.
    static int SwitchStreamId(int nLayout);
    static int SwitchWallStreamId(int nLayout);
    // Pixel size of one screen of a resolution / video format code; 0 for an unknown one.
    static int GetRealPixel(int nFormat, int& nWidth, int& nHeight);
    static void GetDefaultWallLayout(int nFreeOutputs, int& nRows, int& nColumns);

    // ---- Permissions
    // Normal permission code of a capability id in a form (1 device-level, 0 camera-level); -1 none.
    static int ConvertPermToNormal(int nCapabilityId, int nForm);
    static bool IsMenuPermissionType(int nCapabilityId);

        // @operations-end
};
