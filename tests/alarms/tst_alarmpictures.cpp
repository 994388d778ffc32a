#include "alarmtest.h"
#include "testenv.h"
#include "testmain.h"

#include "alarms/alarmlogic.h"
#include "alarms/alarmrecord_linkpicture.h"

#include "SimControl.h"

#include <QtCore/QDir>
#include <QtCore/QStandardPaths>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace AlarmTest;

namespace {

const long long kPictureClock = 1767258000; // 2026-01-01 09:00:00 UTC

// The newest stored alarm of a source, as the tables hand it to the panel.
CAlarmBean StoredAlarmOf(long long lSourceId)
{
    CAlarmQueryCond cond;
    cond.nPageSize = 20;
    std::list<CAlarmBean> page;
    Svc()->AlarmQueryElement(cond, page);
    for (const CAlarmBean& a : page)
        if (a.lSourceId == lSourceId)
            return a;
    return CAlarmBean();
}

void OpenPictures(AlarmRecordLinkPicture& page, const CAlarmBean& alarm)
{
    page.OnOpenPicture(alarm.lSourceId, static_cast<N_TIME_T>(AlarmLogic::AlarmSeconds(alarm)),
                       static_cast<ALARM_TYPE_E>(alarm.nAlarmType), alarm.nSubType);
}

} // namespace

// The pictures the service stored with an alarm, fetched into a folder of the
// page's own and shown without reading the file again at every paint.
class TestAlarmPictures : public QObject
{
    Q_OBJECT
private:
    long long cloud = 0;

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService("alarms"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        SimControl::SetClock(kPictureClock);
        QVERIFY(SimControl::WaitAlarms(5000));
        cloud = DeviceId("Cloud Recorder");
    }
    void cleanup()
    {
        SimControl::SetClock(0);
    }

    void aCameraAlarmShowsItsPictureDecodedOnce()
    {
        const long long camera = ChannelId(cloud, 0, 1);
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, camera, 1) > 0);
        QString folder;
        {
            AlarmRecordLinkPicture page;
            page.resize(350, 540);
            page.show();
            QSignalSpy opened(&page, &AlarmRecordLinkPicture::open_link_picture);
            OpenPictures(page, StoredAlarmOf(camera));
            QCOMPARE(opened.count(), 1);
            QCOMPARE(page.Pictures().size(), 1);
            QCOMPARE(page.CountLabel()->text(), QStringLiteral("Total 1 image(s)"));
            QCOMPARE(page.PageLabel()->text(), QStringLiteral("Page 1"));
            QVERIFY(page.Panel(0)->HasPicture());
            QVERIFY(!page.Panel(1)->HasPicture());
            QVERIFY(!page.PrevButton()->isEnabled());
            QVERIFY(!page.NextButton()->isEnabled());

            folder = page.TempFolder();
            QVERIFY(folder.startsWith(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)));
            QVERIFY(QFile::exists(page.Pictures().first()));
            QVERIFY(page.Pictures().first().startsWith(folder + QLatin1Char('/')));

            AlarmRecordLinkPicturePanel* panel = page.Panel(0);
            const int decodes = panel->DecodeCount();
            for (int i = 0; i < 5; ++i)
                panel->repaint();
            QCOMPARE(panel->DecodeCount(), decodes);
            for (int i = 0; i < 9; ++i)
                panel->OnZoomInPicture();
            QCOMPARE(panel->Scale(), 5.0);
            QCOMPARE(panel->DecodeCount(), decodes);

            // A second page keeps a folder of its own.
            AlarmRecordLinkPicture other;
            OpenPictures(other, StoredAlarmOf(camera));
            QVERIFY(!other.TempFolder().isEmpty());
            QVERIFY(other.TempFolder() != folder);
            QVERIFY(QFile::exists(page.Pictures().first()));
        }
        QVERIFY(!QDir(folder).exists());
    }

    void anAlarmWithoutPicturesSaysSo()
    {
        Notes notes;
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_DEVICE_OFFLINE, cloud, 1) > 0);
        AlarmRecordLinkPicture page;
        QSignalSpy opened(&page, &AlarmRecordLinkPicture::open_link_picture);
        OpenPictures(page, StoredAlarmOf(cloud));
        QCOMPARE(opened.count(), 1);
        QVERIFY(page.Pictures().isEmpty());
        QCOMPARE(page.CountLabel()->text(), QStringLiteral("Total 0 image(s)"));
        QTRY_VERIFY(notes.texts.contains(QStringLiteral("No image.")));
    }
};

CORVANE_TEST(TestAlarmPictures)
#include "tst_alarmpictures.moc"
