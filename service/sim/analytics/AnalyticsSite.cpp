// The analytics part of a new site: which channels analyse behaviour or
// count people beyond what their device does as a whole, and the behaviour
// history up to the site's first start.
#include "Analytics.h"

#include "SvcResult.h"

#include "../core/Clock.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Store.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <sqlite3.h>

#include <algorithm>

namespace Svc {
namespace Analytics {
namespace {

const int kSearchPaceMs = 300;

int RefuseEntry(const QString& strWhat)
{
    SVC_LOG(4, QStringLiteral("Site analytics entry refused [%1]").arg(strWhat));
    return SVC_ERR_INVALID_PARAMETER;
}

// Sets the flags on the listed video channels of one device (all of them
// when the entry lists none).
int MarkChannels(sqlite3* db, const QJsonObject& entry, const QStringList& listFlags)
{
    const QString device = entry.value(QStringLiteral("device")).toString();
    Stmt dev(db, "SELECT id FROM devices WHERE name=?1");
    dev.Bind(1, device);
    if (!dev.Step())
        return dev.Finished() ? int(SVC_ERR_DB_OPERATION_FAILED) : RefuseEntry(device);
    const long long devId = dev.Int64(0);
    QList<int> wanted;
    for (const QJsonValue& v : entry.value(QStringLiteral("channels")).toArray())
        wanted.append(v.toInt(-1));
    Stmt st(db, "SELECT id, idx, flags FROM channels WHERE device_id=?1 AND kind=0 ORDER BY idx");
    st.Bind(1, devId);
    struct Row
    {
        long long id;
        QJsonObject flags;
    };
    QList<Row> rows;
    QList<int> found;
    while (st.Step()) {
        if (!wanted.isEmpty() && !wanted.contains(st.Int(1)))
            continue;
        found.append(st.Int(1));
        rows.append({st.Int64(0), QJsonDocument::fromJson(st.Blob(2)).object()});
    }
    if (const int rc = st.Finished())
        return rc;
    for (int idx : wanted)
        if (!found.contains(idx))
            return RefuseEntry(QStringLiteral("%1 channel %2").arg(device).arg(idx));
    for (Row& row : rows) {
        for (const QString& flag : listFlags)
            row.flags[flag] = true;
        Stmt up(db, "UPDATE channels SET flags=?1 WHERE id=?2");
        up.Bind(1, QString::fromUtf8(QJsonDocument(row.flags).toJson(QJsonDocument::Compact))).Bind(2, row.id);
        if (!up.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
    }
    return 0;
}

} // namespace

int SeedSite(sqlite3* db, uint64_t nSeed, const QJsonObject& root)
{
    const QJsonObject analytics = root.value(QStringLiteral("analytics")).toObject();
    for (const QJsonValue& v : analytics.value(QStringLiteral("behaviour")).toArray()) {
        const QJsonObject entry = v.toObject();
        QStringList flags;
        const QJsonArray kinds = entry.value(QStringLiteral("kinds")).toArray();
        if (kinds.isEmpty())
            flags << QStringLiteral("intrusion") << QStringLiteral("crossLine");
        for (const QJsonValue& k : kinds) {
            if (k.toString() != QLatin1String("intrusion") && k.toString() != QLatin1String("crossLine"))
                return RefuseEntry(k.toString());
            flags << k.toString();
        }
        if (const int rc = MarkChannels(db, entry, flags))
            return rc;
    }
    for (const QJsonValue& v : analytics.value(QStringLiteral("peopleCounting")).toArray())
        if (const int rc = MarkChannels(db, v.toObject(), {QStringLiteral("peopleCounting")}))
            return rc;
    return CatchUp(db, nSeed, Clock::NowMs() / 1000);
}

long long PacedPercent(long long nElapsedMs)
{
    return SimulatedPacing() ? std::min<long long>(100, nElapsedMs * 100 / kSearchPaceMs) : 100;
}

} // namespace Analytics
} // namespace Svc
