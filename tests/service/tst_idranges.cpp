// Ids the client holds in 32 bits: the service hands out ids of these kinds
// only below 2^31, and at the end of that range an add is refused with
// nothing stored, instead of issuing an id the client would cut.
#include "testenv.h"
#include "testmain.h"

#include "core/Store.h"

#include "Beans.h"
#include "ServiceManager.h"
#include "SvcIdRanges.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include <QtTest/QtTest>

#include <functional>

#include <sqlite3.h>

namespace IdRangeTests {

CServiceManager* idsvc()
{
    return CServiceManager::GetInstance();
}

long long Count(const char* table)
{
    Svc::Stmt st(Svc::Store::Instance().Db(), (std::string("SELECT COUNT(*) FROM ") + table).c_str());
    return st.Step() ? st.Int64(0) : -1;
}

struct Kind
{
    const char* what;
    const char* table;
    // Adds one of the kind named n; its code and the id it was given.
    std::function<int(int n, long long& id)> add;
};

} // namespace IdRangeTests

using namespace IdRangeTests;

class TestIdRanges : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void narrowKindsStayBelow2To31()
    {
        std::list<CPlanTemplateInfo> templates;
        QCOMPARE(idsvc()->GetAllAcsTemplate(templates), 0);
        QVERIFY(!templates.empty());
        std::list<CChannelBean> doors;
        QCOMPARE(idsvc()->DevGetChannelList(TestEnv::DeviceId("Door Controller"), CHN_TYPE_DOOR, 128, doors), 0);
        QVERIFY(!doors.empty());
        const long long camera = TestEnv::ChannelId(TestEnv::DeviceId("Reception Face Camera"), CHN_TYPE_VIDEO, 1);

        const QList<Kind> kinds = {
            {"camera group", "camera_groups",
             [](int n, long long& id) {
                 CGroupBean g;
                 g.strName = "Narrow " + std::to_string(n);
                 const int rc = idsvc()->GroupAddElement(g);
                 id = g.nGroupId;
                 return rc;
             }},
            {"sequence resource", "patrols",
             [camera](int n, long long& id) {
                 CPatrolBean p;
                 p.strName = "Narrow " + std::to_string(n);
                 p.nInterval = 10;
                 CPatrolRes r;
                 r.lChnId = camera;
                 p.vecPatrolRes = {r};
                 const int rc = idsvc()->PatrolAddElement(p);
                 id = p.lId;
                 return rc;
             }},
            {"permission group", "acs_groups",
             [&templates, &doors](int n, long long& id) {
                 CAcsPermissionGroupInfo g;
                 g.strName = QStringLiteral("Narrow %1").arg(n);
                 g.nTemplateId = static_cast<unsigned int>(templates.front().lId);
                 g.listChnId = {doors.front().lChnId};
                 const int rc = idsvc()->AcsAddPermissionGroup(g);
                 id = g.lGroupId;
                 return rc;
             }},
        };
        for (const Kind& k : kinds) {
            long long id = 0;
            QVERIFY2(k.add(1, id) == 0, k.what);
            QVERIFY2(id > 0 && id <= kSvcNarrowIdMax, k.what);
            // The last id of the range is taken: the next add is refused.
            // A numbering table goes on from its sequence; a plain one from
            // its largest id.
            const QByteArray sql = QStringLiteral("UPDATE sqlite_sequence SET seq=%2 WHERE name='%1';"
                                                  "UPDATE %1 SET id=%2 WHERE id=%3"
                                                  " AND NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name='%1');")
                                       .arg(QLatin1String(k.table))
                                       .arg(kSvcNarrowIdMax)
                                       .arg(id)
                                       .toUtf8();
            QVERIFY2(Svc::Store::Exec(Svc::Store::Instance().Db(), sql.constData()), k.what);
            const long long before = Count(k.table);
            long long next = 0;
            QVERIFY2(k.add(2, next) == SVC_ERR_RANGE_EXCEEDED, k.what);
            QVERIFY2(Count(k.table) == before, k.what);
        }
    }
};

CORVANE_TEST(TestIdRanges)
#include "tst_idranges.moc"
