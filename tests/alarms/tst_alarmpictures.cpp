/*
 * Checks how stored alarm pictures reach the picture page: an injected alarm is read back from the
 * service, its source, time, type and subtype are handed to the page, and the page fetches the
 * files into a folder and shows them in panels. Further tests cover the mark on the chosen panel,
 * the tool bar's sizes and a result table whose picture panel is created later. The site and a
 * fixed clock are set up before each test, so the injected alarms carry a known time.
 */
#include "alarmtest.h"
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "alarms/alarmhistory_model.h"
#include "alarms/alarmlogic.h"
#include "alarms/alarmrecord_historyrecordinfo.h"
#include "alarms/alarmrecord_linkpicture.h"
#include "framework/pageparts.h"

#include "SimControl.h"

#include <QtCore/QDir>
#include <QtCore/QStandardPaths>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <memory>
#include <vector>

using namespace AlarmTest;

namespace {

const long long kPictureClock = 1767258000; // 2026-01-01 09:00:00 UTC

// The newest stored alarm of a source, as the tables hand it to the panel.
CAlarmBean StoredAlarmOf(long long lSourceId)
{
    CAlarmQueryCond cond;
    cond.nPageSize = 20;
    std::list<CAlarmBean> page;
    if (const int rc = Svc()->AlarmQueryElement(cond, page); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("AlarmQueryElement answered %1").arg(rc)), __FILE__, __LINE__);
    // Takes the first match, so it relies on the page listing newer alarms first and on the wanted
    // one being among its 20 entries. With no match the caller gets a default bean.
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
        // Lives outside the inner block so the path can be checked once the page is destroyed: the
        // folder must go with its page.
        QString folder;
        {
            AlarmRecordLinkPicture page;
            page.resize(350, 540);
            page.show();
            // Connected before the page is opened, as the signal comes during that call.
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
            // repaint() paints at once, where update() could merge five requests into one, so
            // these are five separate paints of a shown panel that must reuse the decoded image.
            for (int i = 0; i < 5; ++i)
                panel->repaint();
            QCOMPARE(panel->DecodeCount(), decodes);
            // Zooming has to work from the decoded image too: after nine steps the scale stands at
            // exactly 5.0 and the count has not moved.
            for (int i = 0; i < 9; ++i)
                panel->OnZoomInPicture();
            QCOMPARE(panel->Scale(), 5.0);
            QCOMPARE(panel->DecodeCount(), decodes);

            // A second page keeps a folder of its own.
            AlarmRecordLinkPicture other;
            // Opens the same alarm while the first page is alive, so a shared folder or a cleanup
            // by the wrong page would show in the checks below.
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
        // The signal comes without pictures too, so it means that an open was handled, not that
        // something was found.
        QCOMPARE(opened.count(), 1);
        QVERIFY(page.Pictures().isEmpty());
        QCOMPARE(page.CountLabel()->text(), QStringLiteral("Total 0 image(s)"));
        QTRY_VERIFY(notes.texts.contains(QStringLiteral("No image.")));
    }

    // The panel clicked last alone has the accent frame; a new alarm clears it.
    void theChosenPanelAloneIsMarked()
    {
        AlarmRecordLinkPicture page;
        page.resize(350, 540);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Reads the frame widths afresh at each call: 1 is a plain frame, 2 the marked one, so {1,
        // 2, 1} means the middle panel is chosen.
        const auto borders = [&page] {
            QList<int> widths;
            for (int i = 0; i < 3; ++i)
                widths << page.Panel(i)->findChild<QFrame*>(QStringLiteral("PictureFrame"))->frameWidth();
            return widths;
        };
        QCOMPARE(borders(), QList<int>({1, 1, 1}));
        QTest::mouseClick(page.Panel(1), Qt::LeftButton);
        QCOMPARE(borders(), QList<int>({1, 2, 1}));
        QVERIFY(page.Panel(1)->IsMarked());
        QTest::mouseClick(page.Panel(2), Qt::LeftButton);
        QCOMPARE(borders(), QList<int>({1, 1, 2}));
        page.SetSelWin(3); // no such panel: nothing changes
        QCOMPARE(borders(), QList<int>({1, 1, 2}));
        page.ResetCtrl();
        QCOMPARE(borders(), QList<int>({1, 1, 1}));
    }

    // Every button of a panel's tool bar is a 24 px square beside the
    // picture and a 40 px one in full screen.
    void toolBarButtonsFollowFullScreen()
    {
        AlarmRecordLinkPictureCtrl bar;
        bar.resize(480, 40);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        const QList<QPushButton*> buttons = {bar.btnZoomin, bar.btnZoomout, bar.btnPrev,
                                             bar.btnNext, bar.btnSave, bar.btnFullscreen};
        // The third round goes back to the small size, which fails if full screen leaves one of
        // its sizes behind.
        for (const bool full : {false, true, false}) {
            bar.SetFullScreenStyle(full);
            const QSize square = full ? QSize(40, 40) : QSize(24, 24);
            for (QPushButton* b : buttons) {
                // Minimum and maximum are both compared because together they fix the size; with
                // one alone a layout could still stretch or squeeze the button.
                QCOMPARE(b->minimumSize(), square);
                QCOMPARE(b->maximumSize(), square);
            }
            QCOMPARE(bar.maximumHeight(), square.height());
        }
    }

    // A result table made in steps gets its pictures panel a step later,
    // wired as one made at once: a record's pictures reach it, and a new
    // search clears them.
    void aResultTableMadeInStepsFeedsItsPictures()
    {
        const long long camera = ChannelId(cloud, 0, 1);
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, camera, 1) > 0);
        std::vector<PageParts::Part> later;
        std::unique_ptr<AlarmRecordHistoryRecordInfo> table;
        {
            // While this collector lives, the table's constructor leaves its later parts to it
            // instead of building them. The block ends before the parts run, so they run with no
            // collector of this test in place.
            PageParts::Collect parts;
            table.reset(new AlarmRecordHistoryRecordInfo);
            later = parts.Take();
        }
        QVERIFY(!table->LinkAction());
        QVERIFY(!later.empty());
        for (PageParts::Part& part : later)
            part();
        AlarmRecordLinkAction* link = table->LinkAction();
        QVERIFY(link);
        QCOMPARE(link->parentWidget(), static_cast<QWidget*>(table->LinkFrame()));
        QVERIFY(table->LinkFrame()->isHidden());
        const CAlarmBean alarm = StoredAlarmOf(camera);
        // Emitted on the model in place of a user's request, with the same four values
        // OpenPictures passes, so the picture arriving proves the connection made by the late
        // parts.
        emit table->Model()->open_history_pic(alarm.lSourceId, static_cast<N_TIME_T>(AlarmLogic::AlarmSeconds(alarm)),
                                              static_cast<ALARM_TYPE_E>(alarm.nAlarmType), alarm.nSubType);
        QCOMPARE(link->PicturePage()->Pictures().size(), 1);
        emit table->sig_resetpic();
        QVERIFY(link->PicturePage()->Pictures().isEmpty());
    }
};

CORVANE_TEST(TestAlarmPictures)
#include "tst_alarmpictures.moc"
