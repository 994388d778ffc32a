#include "testenv.h"
#include "testmain.h"

#include "alarms/alarmrecord_linkpicture.h"

#include "core/Store.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <sqlite3.h>

namespace {

const long long kPagesBase = 1767258000; // 2026-01-01 09:00:00 UTC
const long long kPagesAlarm = (1LL << 32) + 77;

// One stored camera alarm with nCount linked pictures.
long long StorePicturedAlarm(int nCount)
{
    sqlite3* db = Svc::Store::Instance().Db();
    long long channel = 0;
    {
        // Let go before writing: a statement on its row holds a read
        // transaction, and the writes would be refused as busy once another
        // connection commits.
        Svc::Stmt chn(db, "SELECT id FROM channels WHERE kind=0 ORDER BY id LIMIT 1");
        if (!chn.Step())
            return -1;
        channel = chn.Int64(0);
    }
    Svc::Stmt del(db, "DELETE FROM alarms");
    del.Exec();
    Svc::Stmt add(db, "INSERT INTO alarms(id, type, sub_type, level, source_id, time, device_time, source_name, detail)"
                      " VALUES(?1, 501, 0, 1, ?2, ?3, '', 'Cam', '')");
    add.Bind(1, kPagesAlarm).Bind(2, channel).Bind(3, kPagesBase);
    if (!add.Exec())
        return -1;
    for (int i = 0; i < nCount; ++i) {
        Svc::Stmt pic(db, "INSERT INTO alarm_media(alarm_id, kind, channel_id, begin_time, end_time) VALUES(?1, 1, ?2, ?3, ?3)");
        pic.Bind(1, kPagesAlarm).Bind(2, channel).Bind(3, kPagesBase);
        if (!pic.Exec())
            return -1;
    }
    return channel;
}

// Which list index each panel shows (-1 for none).
QList<int> Shown(AlarmRecordLinkPicture& page)
{
    QList<int> out;
    for (int p = 0; p < 3; ++p)
        out << (page.Panel(p)->HasPicture() ? page.Panel(p)->CurrentIndex() : -1);
    return out;
}

} // namespace

// The linked-picture page over an alarm with several stored pictures: three a
// page, forward and back, the last page partly filled.
class TestAlarmPicturePages : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService("alarms"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        QVERIFY(SimControl::WaitAlarms(15000));
    }

    void pagesOfThree_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<QList<int>>>("pages");
        QTest::newRow("two") << 2 << QList<QList<int>>{{0, 1, -1}};
        QTest::newRow("four") << 4 << QList<QList<int>>{{0, 1, 2}, {3, -1, -1}};
        QTest::newRow("six") << 6 << QList<QList<int>>{{0, 1, 2}, {3, 4, 5}};
        QTest::newRow("seven") << 7 << QList<QList<int>>{{0, 1, 2}, {3, 4, 5}, {6, -1, -1}};
    }
    void pagesOfThree()
    {
        QFETCH(int, count);
        QFETCH(QList<QList<int>>, pages);
        const long long channel = StorePicturedAlarm(count);
        QVERIFY(channel > 0);
        AlarmRecordLinkPicture page;
        page.OnOpenPicture(channel, N_TIME_T(kPagesBase), ALARM_TYPE_MOTION_START, 0);
        QCOMPARE(page.Pictures().size(), count);
        QCOMPARE(page.CountLabel()->text(), QStringLiteral("Total %1 image(s)").arg(count));
        for (int p = 0; p < pages.size(); ++p) {
            if (p > 0)
                page.NextButton()->click();
            QCOMPARE(Shown(page), pages.at(p));
            QCOMPARE(page.PageLabel()->text(), QStringLiteral("Page %1").arg(p + 1));
            QCOMPARE(page.PrevButton()->isEnabled(), p > 0);
            QCOMPARE(page.NextButton()->isEnabled(), p + 1 < pages.size());
        }
        // Back one page from the last: a partly filled page goes back by its size.
        if (pages.size() > 1) {
            page.PrevButton()->click();
            QCOMPARE(Shown(page), pages.at(pages.size() - 2));
            QCOMPARE(page.PageLabel()->text(), QStringLiteral("Page %1").arg(pages.size() - 1));
            QVERIFY(page.NextButton()->isEnabled());
        }
        // A new search forgets the pictures.
        page.ResetCtrl();
        QVERIFY(!page.PrevButton()->isEnabled());
        QVERIFY(!page.NextButton()->isEnabled());
        QCOMPARE(Shown(page), (QList<int>{-1, -1, -1}));
    }

    void fullScreenStepsThroughAllAndComesBack()
    {
        const long long channel = StorePicturedAlarm(5);
        AlarmRecordLinkPicture page;
        page.OnOpenPicture(channel, N_TIME_T(kPagesBase), ALARM_TYPE_MOTION_START, 0);
        AlarmRecordLinkPicturePanel* panel = page.Panel(0);
        panel->OnFullScreen();
        QVERIFY(panel->IsFullScreen());
        QCOMPARE(panel->ToolBar()->lblPage->text(), QStringLiteral("1/5"));
        panel->OnPrev();
        QCOMPARE(panel->CurrentIndex(), 0);
        for (int i = 0; i < 5; ++i)
            panel->OnNext();
        QCOMPARE(panel->CurrentIndex(), 4);
        QCOMPARE(panel->ToolBar()->lblPage->text(), QStringLiteral("5/5"));
        panel->OnZoomInPicture();
        panel->OnFullScreen();
        QVERIFY(!panel->IsFullScreen());
        QCOMPARE(panel->CurrentIndex(), 0);
        QCOMPARE(panel->Scale(), 1.0);
    }
};

CORVANE_TEST(TestAlarmPicturePages)
#include "tst_alarmpicturepages.moc"
