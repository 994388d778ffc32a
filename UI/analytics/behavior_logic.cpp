/*
 * Works out search times, tile positions, row wrapping and export names from the arguments alone,
 * and turns a service result into page records. No state is kept between calls. NewExportFolder
 * also looks at the disk, and ToRecords asks the service manager for channel names.
 */
#include "analytics/behavior_logic.h"

#include "core/txt_rc.h"
#include "framework/filenames.h"

#include "ServiceManager.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace BehaviorLogic {

void QuickRange(const QDate& today, int nDaysBack, QDateTime& begin, QDateTime& end)
{
    begin = QDateTime(today.addDays(-nDaysBack), QTime(0, 0, 0));
    // 86399 is one second less than 24 hours. With nDaysBack 2, a range ending on the 10th starts
    // on the 8th.
    end = QDateTime(today, QTime(0, 0, 0)).addSecs(86399);
}

int TilesPerRow(int nWidth, int nTileWidth)
{
    if (nTileWidth <= 0)
        return 1;
    // For tiles 200 wide, a width of 700 gives 3, 150 gives 0 and is raised to 1, and 1000 gives 5
    // and is cut to 4.
    return qBound(1, nWidth / nTileWidth, 4);
}

QPoint TileOf(int nRecords, int nRow, int nPerRow)
{
    nPerRow = qMax(1, nPerRow);
    if (nRecords <= 0 || nRow >= nRecords)
        return QPoint(0, 0);
    if (nRow < 0)
        nRow = nRecords - 1;
    // With 10 records and 4 a row, row -1 becomes 9 and lands on column 1, row 2.
    return QPoint(nRow % nPerRow, nRow / nPerRow);
}

int WrapRow(int nRecords, int nRow)
{
    if (nRecords <= 0)
        return -1;
    if (nRow < 0)
        return nRecords - 1;
    return nRow >= nRecords ? 0 : nRow;
}

QString NewExportFolder(const QString& strParent, const QDateTime& now)
{
    const QString stamp = now.toString(QStringLiteral("yyyyMMddHHmmss"));
    // Tries the bare stamp, then _2 up to _999. The name is just looked for, not created, so
    // making the folder is left to the caller.
    for (int n = 1; n < 1000; ++n) {
        const QString path = strParent + QLatin1Char('/') + (n == 1 ? stamp : QStringLiteral("%1_%2").arg(stamp).arg(n));
        if (!QFileInfo::exists(path))
            return path;
    }
    return QString();
}

QString PictureFileName(const QString& strName)
{
    const QString clean = FileNames::Clean(strName, QStringLiteral("picture"));
    return clean.endsWith(QLatin1String(".jpg")) ? clean : clean + QStringLiteral(".jpg");
}

std::list<CBehaviorBean> ToRecords(const CBehaviorSearchResult& result, int nType, const std::string& strDevName)
{
    std::list<CBehaviorBean> records;
    CServiceManager* svc = CServiceManager::GetInstance();
    for (const CBehaviorSearchItem& item : result.listItem) {
        CBehaviorBean bean;
        bean.lChnId = item.nChnId;
        bean.strDevName = strDevName;
        CChannelBean chn;
        // A channel that cannot be read still gets its record, without the channel name.
        if (svc && svc->GetChnInfo(item.nChnId, chn) == 0)
            bean.strChnName = chn.strChnName;
        bean.strAlarmTime = TxtRc::GetEventTimeText(bean.lChnId, static_cast<N_TIME_T>(item.nAlarmTime)).toStdString();
        bean.nAlarmType = nType;
        bean.oPic.strFileName = item.oPic.strFileName;
        bean.oPic.baData = item.oPic.baData;
        records.push_back(bean);
    }
    return records;
}

} // namespace BehaviorLogic
