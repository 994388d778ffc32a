// The pictures linked to a stored alarm: the references of an alarm (the
// source, time and type identify it) and the picture of a reference, drawn
// from the source's scene at the alarm's time and written where the client
// asks. A reference names a picture row of the store and nothing else, so
// no caller can make the service read a file or address of its choosing.
#include "ServiceManager.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Paths.h"
#include "../core/Store.h"
#include "../media/MediaEngine.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QBuffer>
#include <QtGui/QImage>

#include <sqlite3.h>

namespace Svc {
namespace AlarmPictures {

const char kScheme[] = "alarmpic:";
const int kPictureKind = 1;

std::string Reference(long long nRow)
{
    return kScheme + std::to_string(nRow);
}

// "alarmpic:<row>" with the row in plain decimal digits; false otherwise.
bool ParseReference(const std::string& strUrl, long long& nRow)
{
    const size_t n = sizeof(kScheme) - 1;
    if (strUrl.size() <= n || strUrl.size() > n + 18 || strUrl.compare(0, n, kScheme) != 0)
        return false;
    nRow = 0;
    for (size_t i = n; i < strUrl.size(); ++i) {
        if (strUrl[i] < '0' || strUrl[i] > '9')
            return false;
        nRow = nRow * 10 + (strUrl[i] - '0');
    }
    return true;
}

} // namespace AlarmPictures
} // namespace Svc

using namespace Svc;

int CServiceManager::AlarmFindAlarmSnapShotURL(long long lSourceId, int nTime, tagAlarmType eType, int nSubType,
                                               std::list<CAlarmSnapshotPic>& listPic)
{
    return Run("AlarmFindAlarmSnapShotURL", [&]() -> int {
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return SVC_ERR_DB_CONNECT_FAILED;
        Stmt st(db, "SELECT m.rowid FROM alarms a JOIN alarm_media m ON m.alarm_id=a.id"
                    " WHERE a.source_id=?1 AND a.time=?2 AND a.type=?3 AND a.sub_type=?4"
                    " AND m.kind=?5 ORDER BY a.id, m.rowid");
        // clang-format off
        st.Bind(1, lSourceId).Bind(2, static_cast<long long>(nTime)).Bind(3, static_cast<int>(eType)).Bind(4, nSubType)
            .Bind(5, AlarmPictures::kPictureKind);
        // clang-format on
        std::list<CAlarmSnapshotPic> pics;
        while (st.Step()) {
            CAlarmSnapshotPic pic;
            pic.strPicUrl = AlarmPictures::Reference(st.Int64(0));
            pic.lValue = st.Int64(0);
            pics.push_back(pic);
        }
        if (st.Finished() != 0)
            return SVC_ERR_DB_OPERATION_FAILED;
        if (pics.empty())
            return SVC_ERR_NO_MATCH_FOUND;
        listPic.swap(pics);
        return 0;
    });
}

int CServiceManager::AlarmSaveSnapshotFile(std::string strPicUrl, const QString& strPath)
{
    return Run("AlarmSaveSnapshotFile", [&]() -> int {
        long long row = 0;
        if (!AlarmPictures::ParseReference(strPicUrl, row) || strPath.isEmpty()) {
            SVC_LOG(3, QStringLiteral("Invalid picture reference"));
            return SVC_ERR_INVALID_PARAMETER;
        }
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return SVC_ERR_DB_CONNECT_FAILED;
        Stmt st(db, "SELECT channel_id, begin_time FROM alarm_media WHERE rowid=?1 AND kind=?2");
        st.Bind(1, row).Bind(2, AlarmPictures::kPictureKind);
        if (!st.Step())
            return st.Finished() != 0 ? int(SVC_ERR_DB_OPERATION_FAILED) : int(SVC_ERR_OBJECT_NOT_FOUND);
        const long long chnId = st.Int64(0);
        const long long t = st.Int64(1);
        Media::ChannelMedia chn;
        if (const int rc = Media::LoadChannel(chnId, chn))
            return rc;
        const QImage image = Media::RenderFrame(chn, 0, t * 1000, QSize(640, 360), QString());
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "JPG", 85)) {
            SVC_LOG(3, QStringLiteral("Store picture [%1] failed").arg(strPath));
            return SVC_ERR_IO_FAILED;
        }
        if (const int rc = SaveWhole(strPath + QStringLiteral(".jpg"), jpeg, SVC_ERR_IO_FAILED)) {
            SVC_LOG(3, QStringLiteral("Store picture [%1] failed (%2)").arg(strPath).arg(rc));
            return rc;
        }
        return 0;
    });
}
