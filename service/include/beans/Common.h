#pragma once
// Records shared by many families: batch results, pictures and the search
// condition of every record query.

#include "../SvcTypes.h"
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <list>
#include <string>

// Result of one item of a batch operation (some pages say llId / lItemId for
// lId and nIndex for lIndex). The client pre-fills one per item
// (id and 0); the service writes the item's own code into nResult.
class CORVANE_SVC_EXPORT CBatchTaskResult
{
public:
    CBatchTaskResult() = default;
    CBatchTaskResult(long long id, int result) : lId(id), nResult(result) {}

    long long lIndex = 0; // position of the submitted item (CFaceInfo::lIndex for adds)
    long long lId = 0;    // id the result is about
    int nResult = 0;      // 0 success, else the item's error code
    std::string strInfo;

    bool operator==(const CBatchTaskResult& o) const
    {
        return lIndex == o.lIndex && lId == o.lId && nResult == o.nResult && strInfo == o.strInfo;
    }
    bool operator!=(const CBatchTaskResult& o) const { return !(*this == o); }
};

// A picture (baData is called baPicData on some pages): its file name, its bytes (JPEG unless stated) and where the
// service keeps it.
class CORVANE_SVC_EXPORT CPicFile
{
public:
    QString strFileName;
    QByteArray baData;
    std::string strPath;

    bool operator==(const CPicFile& o) const
    {
        return strFileName == o.strFileName && baData == o.baData && strPath == o.strPath;
    }
    bool operator!=(const CPicFile& o) const { return !(*this == o); }
};

// One condition of a record search: which property (key), how it is compared
// (0 equal, 3 at least, 4 at most, 5 text match, 7 ordering ...) and the value
// as text (numbers and times in decimal).
class CORVANE_SVC_EXPORT CAlarmQueryCondItem
{
public:
    CAlarmQueryCondItem() = default;
    CAlarmQueryCondItem(int fieldId, int op, const std::string& value)
        : nFieldId(fieldId), nOperator(op), strValue(value) {}

    int nFieldId = 0;
    int nOperator = 0;
    std::string strValue;

    bool operator==(const CAlarmQueryCondItem& o) const
    {
        return nFieldId == o.nFieldId && nOperator == o.nOperator && strValue == o.strValue;
    }
};

// Condition of a record search (some pages say nCount / nStart for the paging
// fields, lstId / lstItem for the lists, nKey / llKey for an item's nFieldId): one page (size and zero-based start over all
// matches), the channels or ids asked for and the condition items, all of
// which a record must meet.
class CORVANE_SVC_EXPORT CAlarmQueryCond
{
public:
    void Clear() { *this = CAlarmQueryCond(); }

    int nPageSize = 0;
    int nStartIndex = 0;
    std::list<long long> listChnId;
    std::list<CAlarmQueryCondItem> listItem;

    bool operator==(const CAlarmQueryCond& o) const
    {
        return nPageSize == o.nPageSize && nStartIndex == o.nStartIndex && listChnId == o.listChnId
               && listItem == o.listItem;
    }
};

// Picture reference of an alarm or a structured record.
class CORVANE_SVC_EXPORT CAlarmSnapshotPic
{
public:
    std::string strPicUrl; // address for AlarmSaveSnapshotFile / GetSystemPicture
    std::string strPicInfo;
    long long lValue = 0;
};

// A plain id / name pair (presets: number 1..255; alarm inputs and outputs).
class CORVANE_SVC_EXPORT CResourceBean
{
public:
    CResourceBean() = default;
    CResourceBean(long long id, const std::string& name) : lId(id), strName(name) {}

    long long lId = 0;
    std::string strName;
};
