// Helpers of CCommonUtil that are plain functions of their arguments.
#include "CommonUtil.h"

#include "../layouts/Layouts.h"

#include <QtCore/QFileInfo>

#include <algorithm>
#include <cstdio>

namespace {

// Paths may come from Windows-style texts (device data, imports): both
// separators count.
int LastSeparator(const QString& strPath)
{
    return std::max(strPath.lastIndexOf(QLatin1Char('/')), strPath.lastIndexOf(QLatin1Char('\\')));
}

// Reads an unsigned decimal field of at most maxDigits digits.
bool ReadNumber(const char*& p, int maxDigits, int& value)
{
    int digits = 0;
    value = 0;
    while (*p >= '0' && *p <= '9') {
        if (++digits > maxDigits)
            return false;
        value = value * 10 + (*p - '0');
        ++p;
    }
    return digits > 0;
}

} // namespace

int CCommonUtil::GetWndCountByViewLayout(int nLayout)
{
    // Layout id -> windows; ids 5 and 21 (M x N) have no fixed count, a
    // custom layout 22..29 has the count of its stored record (0 while free).
    static const int kCount[] = {1, 2, 3, 4, 4, 0, 5, 5, 6, 7, 8, 9, 10, 10, 13, 16, 17, 25, 32, 36, 64};
    if (nLayout >= Svc::Layouts::kFirstCustom && nLayout <= Svc::Layouts::kLastCustom)
        return Svc::Layouts::StoredWindowCount(nLayout);
    if (nLayout < 0 || nLayout >= static_cast<int>(sizeof(kCount) / sizeof(kCount[0])))
        return 0;
    return kCount[nLayout];
}

QString CCommonUtil::GetFileName(const QString& strPath)
{
    return strPath.mid(LastSeparator(strPath) + 1);
}

QString CCommonUtil::GetFilePath(const QString& strPath)
{
    const int sep = LastSeparator(strPath);
    if (sep < 0)
        return QString();
    if (sep == 0)
        return strPath.left(1);
    return strPath.left(sep);
}

int CCommonUtil::FindFileExists(const QString& strPath)
{
    if (strPath.isEmpty())
        return 0;
    return QFileInfo(strPath).isFile() ? 1 : 0;
}

// A restarted download is named afresh from its channel and span: what a
// name gained to stay unique ("_2") and a part file's ending are dropped.
QString CCommonUtil::GetRecordFileChnName(QString& strFileName)
{
    QString name = strFileName;
    if (name.endsWith(QLatin1String(".part")))
        name.chop(5);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot > 0 ? name.mid(dot) : QString();
    QString base = dot > 0 ? name.left(dot) : name;
    const int under = base.lastIndexOf(QLatin1Char('_'));
    // Names are <channel>_<begin>_<end>: a counter follows the 14-digit end.
    if (under > 0 && base.size() - under - 1 <= 3 && under >= 15) {
        bool number = false;
        base.mid(under + 1).toInt(&number);
        const QString before = base.mid(under - 14, 14);
        bool stamp = before.size() == 14 && base.at(under - 15) == QLatin1Char('_');
        for (const QChar c : before)
            stamp = stamp && c.isDigit();
        if (number && stamp)
            base.truncate(under);
    }
    return base + suffix;
}

void CCommonUtil::SecCountToString2(int nSeconds, std::string& strText)
{
    if (nSeconds < 0)
        nSeconds = 0;
    char text[32];
    std::snprintf(text, sizeof(text), "%02d:%02d:%02d", nSeconds / 3600, nSeconds / 60 % 60, nSeconds % 60);
    strText = text;
}

int CCommonUtil::TimeStringToSecCount2(const char* szTime)
{
    if (!szTime)
        return -1;
    const char* p = szTime;
    int h = 0, m = 0, s = 0;
    if (!ReadNumber(p, 2, h) || *p++ != ':' || !ReadNumber(p, 2, m))
        return -1;
    if (*p == ':') {
        ++p;
        if (!ReadNumber(p, 2, s))
            return -1;
    }
    if (*p != '\0' || m > 59 || s > 59 || h > 24 || (h == 24 && (m != 0 || s != 0)))
        return -1;
    return h * 3600 + m * 60 + s;
}

int CCommonUtil::IsPlayForward(int nSpeed)
{
    return (nSpeed >= PLAYBACK_SPEED_1_4 && nSpeed <= PLAYBACK_SPEED_16)
                   || (nSpeed >= PLAYBACK_SPEED_FAST_2 && nSpeed <= PLAYBACK_SPEED_FAST_256)
               ? 1
               : 0;
}

double CCommonUtil::GetPlaybackSpeedMagnification(int nSpeed)
{
    // 1..7: 1/4 .. 16; 201..208: 2 .. 256; backward codes mirror them.
    double sign = 1.0;
    int code = nSpeed;
    if ((code >= 101 && code <= 107) || (code >= 301 && code <= 308)) {
        sign = -1.0;
        code -= 100;
    }
    if (code >= 1 && code <= 7)
        return sign * static_cast<double>(1 << (code - 1)) / 4.0;
    if (code >= 201 && code <= 208)
        return sign * static_cast<double>(1 << (code - 200));
    return 0.0;
}

int CCommonUtil::ClearTextDecrypt(const std::string& strStored, std::string& strPlain)
{
    strPlain = ClearTextDecrypt(strStored);
    // An empty stored text is an empty secret; anything else must open.
    return (strPlain.empty() && !strStored.empty()) ? 1 : 0;
}

int CCommonUtil::GetRealPixel(int nFormat, int& nWidth, int& nHeight)
{
    // Output resolution codes 0..26 (27 = not set has no size).
    // clang-format off
    static const int kSize[][2] = {{720, 486},   {720, 576},   {1024, 768},  {1280, 720},  {1280, 720},  {1280, 720},
                                   {1280, 720},  {1280, 720},  {1280, 1024}, {1366, 768},  {1400, 1050}, {1440, 900},
                                   {1600, 1200}, {1920, 1080}, {1920, 1080}, {1920, 1080}, {1920, 1080}, {1920, 1080},
                                   {1920, 1080}, {1920, 1080}, {1920, 1080}, {1920, 1200}, {2048, 1536}, {2560, 1600},
                                   {2560, 1440}, {3840, 2160}, {3840, 2160}};
    // clang-format on
    if (nFormat < 0 || nFormat >= static_cast<int>(sizeof(kSize) / sizeof(kSize[0])))
        return 0;
    nWidth = kSize[nFormat][0];
    nHeight = kSize[nFormat][1];
    return 1;
}

int CCommonUtil::SwitchStreamId(int nLayout)
{
    // Small panes decode a smaller stream: main up to 4 panes, sub up to 16, else third.
    const int count = GetWndCountByViewLayout(nLayout);
    if (count <= 0)
        return 1;
    return count <= 4 ? 0 : (count <= 16 ? 1 : 2);
}

int CCommonUtil::SwitchWallStreamId(int nLayout)
{
    // An alarm taking over a wall window is worth the main stream up to 9 panes.
    const int count = GetWndCountByViewLayout(nLayout);
    if (count <= 0)
        return 0;
    return count <= 9 ? 0 : (count <= 16 ? 1 : 2);
}
