#pragma once
// Static helpers of the service library: paths, time conversions, layouts,
// permissions and the encryption of stored secrets.
//
// Declarations between the operation markers are turned into default
// definitions by tools/gen_unsupported.py (see ServiceManager.h); every
// helper that returns something gives its "@none" value there.

#include "SvcTypes.h"
#include "beans/Device.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <string>

class CCustomLayout;

class QPen;

class CORVANE_SVC_EXPORT CCommonUtil
{
public:
    // @operations-begin

    // ---- Paths and files
    // The application folder holding "res/" and "lang/", ending with a separator.
    static QString GetModulePath(); // @none QString()
    // The client's data folder ($CORVANE_DATA_DIR when set), ending with a separator.
    static QString GetDefaultDataPath(); // @none QString()
    // The service's picture folder (map pictures, snapshots), ending with a separator.
    static QString GetPicTempDir(); // @none QString()
    // Where the service keeps picture thumbnails, ending with a separator.
    static QString GetLitPicTempDir(); // @none QString()
    static void ConvertFolderPath(const QString& strPath, QString& strOut);
    static void SelectAssignedFile(const QString& strPath);
    // 1 = a file exists at the path, else 0.
    static int FindFileExists(const QString& strPath); // @none 0
    static void FindPicFilesInDir(const QString& strDir, QStringList& listFile);
    // The file name without its folder ("" for a path ending with a separator).
    static QString GetFileName(const QString& strPath); // @none QString()
    // The folder part of the path, without a trailing separator ("" when there is none).
    static QString GetFilePath(const QString& strPath); // @none QString()
    // The file name to use for a restarted download.
    static QString GetRecordFileChnName(QString& strFileName); // @none QString()

    // ---- Secrets: reversible encryption for stored credentials
    static std::string ClearTextEncrypt(const std::string& strPlain); // @none std::string()
    // Empty when the stored text is damaged or was written by another installation.
    static std::string ClearTextDecrypt(const std::string& strStored); // @none std::string()
    // 0 and the plain text, or non-zero (and an empty text) when it cannot be read.
    [[nodiscard]] static int ClearTextDecrypt(const std::string& strStored, std::string& strPlain); // @none 4
    // Stored form of a user password for UserAddElement / UserModifyElement, and back.
    static std::string Encrypt(const std::string& strPlain);  // @none std::string()
    static std::string Decrypt(const std::string& strStored); // @none std::string()

    // ---- Network
    static unsigned int ToULongIp(const std::string& strIp); // @none 0

    // ---- Times
    static void GetCurTime(int& nTime);
    // Local "yyyy-MM-dd hh:mm:ss" -> the service's stored time text used in log conditions.
    static std::string AscLocalTime2SysTime(const std::string& strLocalTime);     // @none std::string()
    static std::string GetLocalTimeString(int nTime);                             // @none std::string()
    static std::string GetLocalTimeString2(int nTime);                            // timeline tick label; @none std::string()
    static std::string GetLocalTimeString3(int nTime);                            // pass records; @none std::string()
    static std::string GetLocalTimeString4(int nTime);                            // timeline tip; @none std::string()
    static std::string GetDevTimeString(const CDevTimeCfg& oCfg, N_TIME_T nTime); // @none std::string()
    static std::string GetDevTimeString2(const CDevTimeCfg& oCfg, int nTime);     // @none std::string()
    static std::string GetDevTimeString4(const CDevTimeCfg& oCfg, int nTime);     // @none std::string()
    static QDateTime GetDevDateTime(const CDevTimeCfg& oCfg, int nTime);          // @none QDateTime()
    // First and last second of a day in the device's time (local time for source 8).
    static void GetDayBeginEndTime(CDevTimeCfg oCfg, const QDate& oDate, int& nBegin, int& nEnd, tagRecordSrc eSrc);
    static void SwitchTimeToDev(const CDevTimeCfg& oCfg, int& nTime);
    static void SwitchTimeToLocal(const CDevTimeCfg& oCfg, int& nTime);
    static int GetDST();                            // @none -1
    static int GetTimeZone();                       // @none INT_MIN
    static int GetTimeZoneBias(int nTimeZoneIndex); // @none INT_MIN
    // Reads back every text the client formats as a device time.
    static N_TIME_T TimeStringToSecCount(const char* szTime); // @none 0
    // "hh:mm:ss" -> seconds since midnight ("24:00:00" = 86400); -1 for a malformed text.
    static int TimeStringToSecCount2(const char* szTime); // @none -1
    // Seconds -> "hh:mm:ss" (hours not wrapped: 86400 = "24:00:00").
    static void SecCountToString2(int nSeconds, std::string& strText);
    static void SetDateTimeByType(tagDateTimeType eType, QDateTime& oBegin, QDateTime& oEnd);

    // ---- Layouts, playback, streams
    // Windows of a layout (VIDEO_LAYOUT_E); 0 for an unknown id or a free custom slot.
    static int GetWndCountByViewLayout(int nLayout); // @none 0
    static void DrawCustomLayoutIcon(CCustomLayout& oLayout, unsigned int nX, unsigned int nY, unsigned int& nOut, QPen& oPen);
    // 1 = a forward speed (PLAYBACK_SPEED_E), else 0.
    static int IsPlayForward(int nSpeed); // @none 0
    // Seconds of recording per second of play; negative backward, 0 for an unknown code.
    static double GetPlaybackSpeedMagnification(int nSpeed); // @none 0
    // Stream (0 main, 1 sub, 2 third) for a window layout when the default stream is 255.
    static int SwitchStreamId(int nLayout);     // @none -1
    static int SwitchWallStreamId(int nLayout); // @none -1
    // Pixel size of one screen of a resolution / video format code; 0 for an unknown one.
    static int GetRealPixel(int nFormat, int& nWidth, int& nHeight); // @none 0
    static void GetDefaultWallLayout(int nFreeOutputs, int& nRows, int& nColumns);

    // ---- Permissions
    // Normal permission code of a capability id in a form (1 device-level, 0 camera-level); -1 none.
    static int ConvertPermToNormal(int nCapabilityId, int nForm); // @none -1
    static bool IsMenuPermissionType(int nCapabilityId);          // @none false

    // @operations-end
};
