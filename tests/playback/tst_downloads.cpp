/*
 * Works the download dialog, the clip dialog, the task window and the playback page through their
 * own buttons and slots, then compares what the service reports with what was asked for. Small
 * helpers build channel ids and records, and a page subclass replaces the modal run of the
 * download dialog. Before a test runs, a new DownloadTasks is attached to the service's task
 * events; started downloads reach it some time after the click, so tests wait for them with the
 * QTRY macros. The tests share one channel and some take its rights away, which init gives back
 * before the next one.
 */
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"
#include "unnamed.h"

#include "downloadtasks.h"

#include "widgets/pop_info.h"
#include "core/txt_rc.h"
#include "core/txterrcode.h"
#include "shared/recordcut.h"
#include "download/recorddownload.h"
#include "download/downloadinfomodel.h"
#include "download/taskwindow.h"
#include "widgets/videoctrlpanelbtn.h"
#include "playback/playbackform.h"
#include "shared/playbackplayctrl.h"
#include "playback/playbacktimelineform.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "video/videoplaystatusbean.h"
#include "widgets/custom_calendar.h"
#include "widgets/custombtn.h"
#include "widgets/customdatetimeedit.h"
#include "widgets/customheightlabel.h"
#include "framework/customtablewdt.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcConfigIds.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableWidget>

#include <memory>
#include <mutex>
#include <vector>

namespace {

// Puts the index in the upper 32 bits and the device in the lower ones, so DlChn(2, 3) is
// 0x300000002. The index is widened to 64 bits first, because shifting a 32-bit int by 32 is
// undefined. The device has to be non-negative and fit in 32 bits, or it would mix with the index.
CHN_ID DlChn(long long dev, int idx) { return static_cast<CHN_ID>((static_cast<long long>(idx) << 32) | dev); }

// Finds the notification's label by its object name. With no such label the result is an empty
// string, so a caller polling with endsWith goes on waiting instead of crashing.
QString DlPopText()
{
    auto* label = PopInfo::GetInstance()->findChild<CustomHeightLabel*>(QStringLiteral("Infolabel"));
    return label ? label->text() : QString();
}

// Asks the service for devices 1 to 40 and indexes 1 to 16 until a name matches, and returns the
// first match. No match gives -1, which is why the caller checks for an id above 0.
CHN_ID DlNamedChannel(const char* szName)
{
    for (long long dev = 1; dev <= 40; ++dev)
        for (int idx = 1; idx <= 16; ++idx) {
            CChannelBean chn;
            // The break leaves just the index loop: the first index the service does not know ends
            // this device and the search goes on with the next. A device's channels must therefore
            // be numbered from 1 without gaps to be found.
            if (CServiceManager::GetInstance()->GetChnInfo(DlChn(dev, idx), chn) != 0)
                break;
            if (chn.strChnName == szName)
                return DlChn(dev, idx);
        }
    return -1;
}

// The times are stored as given, so callers that talk to the service convert them to the camera's
// clock first. The type covers all kinds of recording; a test that needs a particular kind
// overwrites it afterwards.
CRecordBean DlRecord(CHN_ID chn, N_TIME_T begin, N_TIME_T end, int src = RECORD_SRC_DEVICE)
{
    CRecordBean r;
    r.lChnId = chn;
    r.nBeginTime = begin;
    r.nEndTime = end;
    r.nRecordSrc = src;
    r.nRecordType = RECORD_TYPE_ALL;
    return r;
}

// The page with its download dialog looked at instead of run.
class DownloadWatchedPage : public PlayBackForm
{
public:
    DownloadWatchedPage() : PlayBackForm(1) {}
    // Counts the times the page got as far as running the dialog. An unchanged count after a click
    // proves that the click was stopped earlier.
    int nOpened = 0;
    // Starts at -1 so that a dialog that was not opened can be told from one that opened with an
    // empty table, which gives 0.
    int nFileRows = -1;
    int nTimeRows = -1;
    QStringList listFileChannels;

protected:
    // Takes the place of the modal loop, which would block the test until someone closed the
    // dialog. The counts are copied here because the dialog is just lent for this call. Returning
    // Rejected makes the page treat it as cancelled, so no download starts from it.
    int ExecDownloadDialog(RecordDownload& dialog) override
    {
        ++nOpened;
        CustomTableWdt* files = dialog.Table(RecordDownload::PAGE_FILE);
        nFileRows = files->rowCount();
        nTimeRows = dialog.Table(RecordDownload::PAGE_TIME)->rowCount();
        listFileChannels.clear();
        // The channel is read from column 1, so each file row must hold an item there. The text is
        // trimmed because the cells may pad it.
        for (int r = 0; r < nFileRows; ++r)
            listFileChannels << files->item(r, 1)->text().trimmed();
        return QDialog::Rejected;
    }
};

} // namespace

// Downloads and clips from the playback page: what the dialogs offer and
// start, and the download right on every way there.
class TestPlaybackDownloads : public QObject
{
    Q_OBJECT
    QWidget m_frame; // notifications show over it
    // Owns the listener that the service reports to. The service is given the raw pointer, so the
    // object must be detached before it is freed or replaced.
    std::unique_ptr<DownloadTasks> m_tasks;
    // Stays -1 until initTestCase has looked the channel up by name, since its id depends on what
    // the service holds.
    CHN_ID m_chn = -1;

    CServiceManager* svc() { return CServiceManager::GetInstance(); }

    // Stops what the service still downloads for the next test.
    void StopAll()
    {
        // Works on the tasks this test's listener was told about, so it has to run while the
        // listener still exists. A stop that fails, say because the task has already ended, does
        // not fail the test.
        for (const CDownloadTaskBean& t : m_tasks->Created())
            CodeNotChecked(svc()->BatchTaskStop(static_cast<unsigned int>(t.nTaskId)));
    }

private slots:
    void initTestCase()
    {
        // The order matters: the service must be up before the login, and the channel lookup
        // further down needs both. Qt Test runs this once, and a failure here skips the tests.
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_frame.resize(800, 600);
        m_frame.show();
        // Notifications need a shown frame to appear over. The page test lends its own window
        // instead and must point this back to m_frame before it returns, because that window is a
        // local.
        PopInfo::GetInstance()->pMainFrame = &m_frame;
        m_chn = DlNamedChannel("A-Cam 01");
        QVERIFY(m_chn > 0);
    }
    void init()
    {
        // Qt Test calls this before each test function and before each row of a data-driven one. A
        // new listener starts with an empty list, so counts of created tasks begin at 0.
        m_tasks.reset(new DownloadTasks);
        SVC_VERIFY(svc()->AttachServiceEvent(m_tasks.get(), EVENT_GROUP_TASK));
        // Bit 0x4 is the download right: tests take it away by setting 0x3, and 0x7 puts it back.
        // Without this line a test that ran after one of those would be refused its downloads.
        QCOMPARE(SimControl::SetChannelRights(m_chn, 0x7), 0);
    }
    void cleanup()
    {
        // Stop, detach, free, in this order: the stop reads the task ids from the listener, and
        // the service must have let go of the listener before it is deleted, or a late event would
        // reach freed memory. Qt Test also runs this after a test that failed.
        StopAll();
        CodeNotChecked(svc()->DetachServiceEvent(m_tasks.get(), EVENT_GROUP_TASK));
        m_tasks.reset();
    }
    // The notification goes while m_frame, a member of this object, still exists.
    void cleanupTestCase() { PopInfo::DestroyInstance(); }

    // A channel the user may not download is in no list; tags and locks also
    // lose channels without any; each channel is asked about once.
    void keepDownloadable()
    {
        // KeepDownloadable is static and gets the right from a callback, so neither a page nor a
        // service is needed here and made-up ids will do.
        const CHN_ID allowed = 11, denied = 22, empty = 33;
        QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> records;
        records[allowed][RECORD_SRC_DEVICE] = RECORD_LIST{DlRecord(allowed, 100, 200)};
        records[denied][RECORD_SRC_DEVICE] = RECORD_LIST{DlRecord(denied, 100, 200)};
        CPlaybackTagInfo tag;
        tag.nTagTime = 150;
        // The third channel is allowed by the callback but has no tags. That it is gone
        // afterwards, leaving a tag map of size 1, shows that an empty list alone is enough to
        // drop a channel.
        std::map<CHN_ID, RECORDTAG_LIST> tags{{allowed, {tag}}, {denied, {tag}}, {empty, {}}};
        CPlaybackLockInfo lock;
        std::map<CHN_ID, RECORDLOCK_LIST> locks{{denied, {lock}}, {allowed, {lock}}};
        // Both channels stand in all three maps, so asking once per map would count 3. A count of
        // 1 shows that the first answer is kept and used for the other maps too.
        QMap<CHN_ID, int> asked;
        PlayBackForm::KeepDownloadable(records, tags, locks, [&](CHN_ID chn) {
            ++asked[chn];
            return chn != denied;
        });
        QCOMPARE(records.keys(), QList<CHN_ID>{allowed});
        QCOMPARE(tags.size(), size_t(1));
        QCOMPARE(tags.begin()->first, allowed);
        QCOMPARE(locks.size(), size_t(1));
        QCOMPARE(locks.begin()->first, allowed);
        QCOMPARE(asked.value(allowed), 1);
        QCOMPARE(asked.value(denied), 1);
    }

    // The record mode decides the pages: which buttons show, which page and
    // which tables are filled.
    void dialogPagesByMode_data()
    {
        // The place of a letter in "FTGL" is the page's index: F is 0, T is 1, G is 2 and L is 3.
        // The row counts follow the same order, so "G" goes with page 2 and with the third number
        // in "0,0,1,0".
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("shown"); // F, T, G (tag), L (lock)
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("rows"); // file, time, tag, lock row counts
        QTest::newRow("normal") << 0 << "FT" << 0 << "2,1,0,0";
        QTest::newRow("tags") << 100 << "G" << 2 << "0,0,1,0";
        QTest::newRow("locks") << 200 << "L" << 3 << "0,0,0,1";
        QTest::newRow("events") << 1000 << "F" << 0 << "2,0,0,0";
        QTest::newRow("analytics") << 3000 << "F" << 0 << "2,0,0,0";
        // A mode the dialog has no pages for: the four buttons stay visible, page 0 is current
        // without its button being checked, and the tables stay empty although recordings, a tag
        // and a lock are handed in.
        QTest::newRow("other") << 2001 << "FTGL" << 0 << "0,0,0,0";
    }
    void dialogPagesByMode()
    {
        QFETCH(int, mode);
        QFETCH(QString, shown);
        QFETCH(int, page);
        QFETCH(QString, rows);
        QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> records;
        // The same data goes in for each mode, so the row counts depend on the mode alone. The
        // separate range 500 to 900 touches neither recording; it supplies the one row of the time
        // table.
        records[m_chn][RECORD_SRC_DEVICE] = RECORD_LIST{DlRecord(m_chn, 1000, 2000), DlRecord(m_chn, 3000, 4000)};
        CPlaybackTagInfo tag;
        tag.lChnId = m_chn;
        tag.nTagTime = 1500;
        tag.strTagName = "<b>door</b>";
        CPlaybackLockInfo lock;
        lock.lChnId = m_chn;
        lock.nBeginTime = 1000;
        lock.nEndTime = 1600;
        RecordDownload dialog(records, DlRecord(m_chn, 500, 900), {{m_chn, {tag}}}, {{m_chn, {lock}}}, mode, nullptr);
        const QString letters = QStringLiteral("FTGL");
        // Uses isHidden because the dialog is not shown here: isVisible would be false for each
        // button, while isHidden tells which ones the dialog itself has hidden.
        for (int p = 0; p < 4; ++p)
            QCOMPARE(!dialog.PageButton(p)->isHidden(), shown.contains(letters.at(p)));
        QCOMPARE(dialog.Pages()->currentIndex(), page);
        QCOMPARE(dialog.PageButton(page)->isChecked(), mode != 2001);
        const QStringList counts = rows.split(QLatin1Char(','));
        for (int p = 0; p < 4; ++p)
            QCOMPARE(dialog.Table(p)->rowCount(), counts.at(p).toInt());
        if (mode == 100) // outside text stays plain
            QCOMPARE(dialog.Table(2)->item(0, 2)->text().trimmed(), QStringLiteral("<b>door</b>"));
    }

    // Every recording the list offers says what kind it is, whatever the
    // piece's type: plain, one of the events, smart motion or analytics.
    void everyFileRowNamesItsRecordingType()
    {
        // Pairs a type value with the text expected in column 5. Several values share one text, so
        // a new type without a text of its own can be added here to see that its cell is not left
        // empty.
        const QList<QPair<int, QString>> kinds{{0, "Normal"}, {1, "Event"}, {2, "Event"}, {5, "Event"}, {6, "Event"}, {11, "VCA"}, {14, "VCA"}};
        RECORD_LIST list;
        for (int i = 0; i < kinds.size(); ++i) {
            // Pieces last 50 seconds and start 100 apart, so the third runs from 1200 to 1250 and
            // none touches its neighbour. The check below relies on table rows keeping the order
            // of this list.
            CRecordBean r = DlRecord(m_chn, 1000 + 100 * i, 1050 + 100 * i);
            r.nRecordType = kinds.at(i).first;
            list.push_back(r);
        }
        QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> records;
        records[m_chn][RECORD_SRC_DEVICE] = list;
        RecordDownload dialog(records, CRecordBean(), {}, {}, 0, nullptr);
        CustomTableWdt* files = dialog.Table(RecordDownload::PAGE_FILE);
        QCOMPARE(files->rowCount(), kinds.size());
        for (int row = 0; row < kinds.size(); ++row)
            QCOMPARE(files->item(row, 5)->text().trimmed(), kinds.at(row).second);
    }

    // Checked rows start one download each, in table order; nothing checked
    // (or no rows) asks for a choice and the dialog stays open.
    void dialogStartsCheckedRows()
    {
        // Midnight of yesterday on this machine, given in the camera's clock, which is what the
        // service is asked in. Yesterday keeps the ranges in the past whatever time the test runs.
        const N_TIME_T day = TxtRc::SwitchTimeToDev(m_chn, QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0)), RECORD_SRC_NONE);
        QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> records;
        records[m_chn][RECORD_SRC_DEVICE] =
            RECORD_LIST{DlRecord(m_chn, day + 3600, day + 3630), DlRecord(m_chn, day + 7200, day + 7230), DlRecord(m_chn, day + 9000, day + 9030)};
        RecordDownload dialog(records, DlRecord(m_chn, day, day + 86399), {}, {}, 0, nullptr);
        // A dialog that was not closed also has the result Rejected, so that compare just rules
        // out acceptance. The notification is what proves that the click was handled and refused.
        dialog.DownloadButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QTRY_VERIFY_WITH_TIMEOUT(DlPopText().endsWith(QStringLiteral("Please select at least one item.")), 8000);

        // Row 1 stays unchecked between two checked ones. The starts day + 3600 and day + 9000, in
        // that order, then show both that it was skipped and that the table's order was kept.
        dialog.SetRowChecked(RecordDownload::PAGE_FILE, 0, true);
        dialog.SetRowChecked(RecordDownload::PAGE_FILE, 2, true);
        dialog.LowButton()->setChecked(true);
        dialog.DownloadButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The dialog is accepted before the service has reported the tasks, so the list must be
        // waited for before its elements are read.
        QTRY_COMPARE_WITH_TIMEOUT(int(m_tasks->Created().size()), 2, 8000);
        QCOMPARE(m_tasks->Created().at(0).nStartTime, day + 3600);
        QCOMPARE(m_tasks->Created().at(1).nStartTime, day + 9000);
        QCOMPARE(m_tasks->Created().at(1).nEndTime, day + 9030);
        // Reads the settings back from the service to see that the speed chosen with LowButton was
        // stored there and not just used for these two downloads.
        CRecordParam param;
        QCOMPARE(svc()->GetSysConfig(SYS_CFG_RECORD, &param), 0);
        QCOMPARE(param.nDownloadSpeed, int(DOWNLOAD_SPEED_NORMAL));

        // Every time row deleted: nothing to download.
        RecordDownload timeOnly({}, DlRecord(m_chn, day, day + 60), {}, {}, 0, nullptr);
        // Without recordings the range still gives the time page one row, so that page can be
        // tested alone.
        timeOnly.PageButton(RecordDownload::PAGE_TIME)->click();
        QCOMPARE(timeOnly.Pages()->currentIndex(), int(RecordDownload::PAGE_TIME));
        CustomTableWdt* times = timeOnly.Table(RecordDownload::PAGE_TIME);
        QCOMPARE(times->rowCount(), 1);
        // The delete button sits inside the widget of column 3. Its click removes the row it
        // belongs to, so the pointer must not be used after that.
        auto* del = times->cellWidget(0, 3)->findChild<QPushButton*>();
        QVERIFY(del);
        del->click();
        QCOMPARE(times->rowCount(), 0);
        timeOnly.DownloadButton()->click();
        QCOMPARE(timeOnly.result(), int(QDialog::Rejected));
    }

    // A screen reader names every control of each page of the dialog; a
    // row's check box is called by the recording, tag or time range it ticks.
    void everyPageNamesItsControls()
    {
        const N_TIME_T day = TxtRc::SwitchTimeToDev(m_chn, QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0)), RECORD_SRC_NONE);
        QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> records;
        records[m_chn][RECORD_SRC_DEVICE] = RECORD_LIST{DlRecord(m_chn, day + 3600, day + 3630), DlRecord(m_chn, day + 7200, day + 7230)};
        CPlaybackTagInfo tag;
        tag.lChnId = m_chn;
        tag.nTagTime = day + 3600;
        tag.strTagName = "door";
        CPlaybackLockInfo lock;
        lock.lChnId = m_chn;
        lock.nBeginTime = day + 3600;
        lock.nEndTime = day + 3630;
        // Pairs a mode with the pages it offers. A page whose button is hidden cannot be reached
        // by a user, so it takes three dialogs to visit the four pages.
        const struct
        {
            int nMode;
            QList<int> listPages;
        } dialogs[] = {{0, {RecordDownload::PAGE_FILE, RecordDownload::PAGE_TIME}}, {100, {RecordDownload::PAGE_TAG}}, {200, {RecordDownload::PAGE_LOCK}}};
        // Gathers the controls without a name from the three dialogs, so that one failure lists
        // them together instead of stopping at the first.
        QStringList unnamed;
        for (const auto& d : dialogs) {
            RecordDownload dialog(records, DlRecord(m_chn, day, day + 86399), {{m_chn, {tag}}}, {{m_chn, {lock}}}, d.nMode, nullptr);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            for (int page : d.listPages) {
                dialog.PageButton(page)->click();
                CustomTableWdt* table = dialog.Table(page);
                // An empty table has no check box, and the wait below would then read through a
                // null pointer. This check ends the test with a clear message first.
                QVERIFY(table->rowCount() > 0);
                // Named once the rows are filled.
                QTRY_VERIFY(!table->findChild<QCheckBox*>()->accessibleName().isEmpty());
                for (const QString& control : UnnamedControls::Unnamed(&dialog))
                    unnamed << QStringLiteral("page %1: %2").arg(page).arg(control);
            }
        }
        unnamed.removeDuplicates();
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));

        // Looks at the second row on purpose: a name taken from the wrong row would go unnoticed
        // in the first. The expected name is the channel, a comma and the text of that row's
        // column 2.
        RecordDownload dialog(records, DlRecord(m_chn, day, day + 86399), {}, {}, 0, nullptr);
        CustomTableWdt* files = dialog.Table(RecordDownload::PAGE_FILE);
        const QString second = files->item(1, 2)->text().trimmed();
        QTRY_COMPARE(files->cellWidget(1, 0)->accessibleName(), QStringLiteral("A-Cam 01, ") + second);
    }

    // A tag row downloads from "Start Before(s)" before the tag to "Stop
    // After(s)" after it, from the centre, every type.
    void tagRowRange()
    {
        const N_TIME_T t = TxtRc::SwitchTimeToDev(m_chn, QDateTime(QDate::currentDate().addDays(-1), QTime(10, 0)), RECORD_SRC_NONE);
        CPlaybackTagInfo tag;
        tag.lChnId = m_chn;
        tag.nTagTime = t;
        tag.strTagName = "door";
        // Recordings and range are left empty, so the times of the download can come from the tag
        // alone.
        RecordDownload dialog({}, CRecordBean(), {{m_chn, {tag}}}, {}, 100, nullptr);
        CustomTableWdt* table = dialog.Table(RecordDownload::PAGE_TAG);
        // The two edits get different values so that swapping them would show: a tag at t has to
        // give t - 10 to t + 20, which is 30 seconds in all.
        qobject_cast<QLineEdit*>(table->cellWidget(0, 4))->setText(QStringLiteral("10"));
        qobject_cast<QLineEdit*>(table->cellWidget(0, 5))->setText(QStringLiteral("20"));
        dialog.SetRowChecked(RecordDownload::PAGE_TAG, 0, true);
        dialog.DownloadButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QTRY_COMPARE_WITH_TIMEOUT(int(m_tasks->Created().size()), 1, 8000);
        QCOMPARE(m_tasks->Created().front().nStartTime, t - 10);
        QCOMPARE(m_tasks->Created().front().nEndTime, t + 20);
    }

    // The service's refusal is shown and the dialog stays open.
    void refusedDownloadIsShown()
    {
        const N_TIME_T day = TxtRc::SwitchTimeToDev(m_chn, QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0)), RECORD_SRC_NONE);
        QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> records;
        records[m_chn][RECORD_SRC_DEVICE] = RECORD_LIST{DlRecord(m_chn, day + 3600, day + 3630)};
        RecordDownload dialog(records, CRecordBean(), {}, {}, 1000, nullptr);
        dialog.SetRowChecked(RecordDownload::PAGE_FILE, 0, true);
        // The right is taken away after the dialog was built and its row checked. The dialog still
        // offers the row, so the refusal has to come from the service at the moment of the click.
        QCOMPARE(SimControl::SetChannelRights(m_chn, 0x3), 0);
        dialog.DownloadButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // The list of tasks is checked after this wait because events arrive late: straight after
        // the click it would be empty even if a download had started.
        QTRY_VERIFY_WITH_TIMEOUT(DlPopText().endsWith(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NO_DEVICE_PERMISSION)), 8000);
        QVERIFY(m_tasks->Created().empty());
    }

    // The clip dialog shows this machine's time, asks in the camera's, keeps
    // the hidden top speed, refuses an empty range, and stores its speed
    // without undoing recording settings changed while it was open.
    void clipDialog()
    {
        // One moment in two clocks: the edits must show the local value, while the task must carry
        // the converted one.
        const QDateTime local(QDate::currentDate().addDays(-1), QTime(9, 0));
        const N_TIME_T begin = TxtRc::SwitchTimeToDev(m_chn, local, RECORD_SRC_NONE);
        CRecordParam param;
        QCOMPARE(svc()->GetSysConfig(SYS_CFG_RECORD, &param), 0);
        // Must be stored before the dialogs are built. It is the reason the instant button is
        // expected to be checked below although it is hidden. The settings are written as a whole,
        // so they are read first and changed in one field.
        param.nDownloadSpeed = DOWNLOAD_SPEED_TOP;
        QCOMPARE(svc()->SetSysConfig(SYS_CFG_RECORD, &param), 0);

        RecordCut same(m_chn, begin, begin, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, nullptr);
        same.OkButton()->click();
        QCOMPARE(same.result(), int(QDialog::Rejected));
        QTRY_VERIFY_WITH_TIMEOUT(DlPopText().endsWith(QStringLiteral("The start time should be earlier than the end time.")), 8000);

        RecordCut cut(m_chn, begin, begin + 45, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, nullptr);
        QCOMPARE(cut.StartEdit()->dateTime(), local);
        QCOMPARE(cut.EndEdit()->dateTime(), local.addSecs(45));
        QVERIFY(cut.InstantButton()->isHidden());
        QVERIFY(cut.InstantButton()->isChecked());
        cut.SetTimeEditable(false);
        QVERIFY(!cut.StartEdit()->isEnabled());
        // Changes the file size while the dialog is open. If OK wrote back the settings as they
        // were when the dialog opened, the old size would return and the last compare would fail.
        // Adding 7 just makes the value differ from the stored one.
        QCOMPARE(svc()->GetSysConfig(SYS_CFG_RECORD, &param), 0);
        const unsigned int fileSize = param.nFileSize + 7;
        param.nFileSize = fileSize;
        QCOMPARE(svc()->SetSysConfig(SYS_CFG_RECORD, &param), 0);
        cut.OkButton()->click();
        QCOMPARE(cut.result(), int(QDialog::Accepted));
        QTRY_COMPARE_WITH_TIMEOUT(int(m_tasks->Created().size()), 1, 8000);
        QCOMPARE(m_tasks->Created().front().nStartTime, begin);
        QCOMPARE(m_tasks->Created().front().nEndTime, begin + 45);
        QCOMPARE(svc()->GetSysConfig(SYS_CFG_RECORD, &param), 0);
        QCOMPARE(param.nDownloadSpeed, int(DOWNLOAD_SPEED_TOP));
        QCOMPARE(param.nFileSize, fileSize);
    }

    // The task window lists the download and follows it to its end.
    void taskWindowFollowsADownload()
    {
        const N_TIME_T day = TxtRc::SwitchTimeToDev(m_chn, QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0)), RECORD_SRC_NONE);
        RECORD_LIST recorded;
        // Asks for what the camera really recorded yesterday, so that the 20 seconds downloaded
        // below start inside an existing recording.
        QCOMPARE(svc()->AvSearchRecord(m_chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, day, day + 86399, recorded), 0);
        QVERIFY(!recorded.empty());
        const N_TIME_T begin = recorded.front().nBeginTime;
        // Reports of the tests before may still arrive: this test's task is
        // the one of its range.
        TaskWindow window;
        // Keeps the states in the order they were reported. A passing state such as 3 can come and
        // go between two polls, so it is looked for here and not in the final task.
        QList<int> states;
        // Finds the task by its range because the start call returns a result code and not a task
        // id. The task is copied out, so it stays valid when the window's list changes.
        auto mine = [&](CDownloadTaskBean& out) {
            for (const DownloadTaskItem& t : window.Tasks())
                if (t.task.nStartTime == begin && t.task.nEndTime == begin + 20) {
                    out = t.task;
                    return true;
                }
            return false;
        };
        // Both signals are needed, as a change of state may reach the model as a changed row or as
        // a full reset. They are connected before the download starts so that no early report is
        // missed.
        connect(window.Model(), &QAbstractItemModel::dataChanged, this, [&] {
            CDownloadTaskBean t;
            if (mine(t))
                states << t.nState;
        });
        connect(window.Model(), &QAbstractItemModel::modelReset, this, [&] {
            CDownloadTaskBean t;
            if (mine(t))
                states << t.nState;
        });
        QCOMPARE(svc()->AvRecordStartDownload(m_chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, begin, begin + 20, DOWNLOAD_SPEED_TOP), 0);
        CDownloadTaskBean task;
        // States 0 and 3 mean the task is still on its way. Any other state ends the wait, so a
        // failed download shows up at once in the next compare instead of using up the 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(mine(task) && task.nState != 0 && task.nState != 3, 20000);
        QCOMPARE(task.nState, 1);
        QVERIFY(states.contains(3));
        // Listed under "Completed" with its file in place.
        window.slotSwitchWindows(window.StateList()->item(3));
        // The row in the list and the state are different numbers: row 3 of the list stands for
        // state 1, the one the finished task has.
        QCOMPARE(window.ChosenState(), 1);
        bool listed = false;
        for (const DownloadTaskItem& t : window.Shown())
            listed = listed || t.task.nTaskId == task.nTaskId;
        QVERIFY(listed);
        // A finished download must stand under its final name, and the same name with .part must
        // be gone, so a partial file left beside it would fail the test.
        const QString file = task.strFolder + QLatin1Char('/') + task.strFileName;
        QVERIFY(QFileInfo(file).isFile());
        QVERIFY(!QFileInfo::exists(file + QStringLiteral(".part")));
    }

    // The control bar's button and a window's own Download action both ask
    // for the selected channel's right; the dialog holds only downloadable
    // channels; a clip cannot start without the right.
    void pageChecksTheRightOnEveryPath()
    {
        DownloadWatchedPage page;
        PopInfo::GetInstance()->pMainFrame = &page;
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QDateTime noon(QDate::currentDate(), QTime(12, 0));
        // The day and the channel are set before the query button is pressed, because the query
        // uses both. The recordings arrive later, hence the wait.
        page.GetCalendar()->PrepareShow(noon);
        page.SetCheckedChnList({m_chn});
        page.GetQueryButton()->click();
        PlayBackTimelineForm* timeline = page.GetTimeline();
        QTRY_VERIFY_WITH_TIMEOUT(!timeline->GetRecords().value(RECORD_SRC_CENTER).empty(), 10000);
        VideoPlay* pane = page.GetVideoManager()->GetPane(page.GetVideoManager()->GetSelPaneId());
        QVERIFY(pane && pane->GetPlaybackMgr()->GetChnId() == m_chn);

        // No wait is needed after this click: the override of ExecDownloadDialog runs inside it,
        // so the counters are already set.
        page.GetPlayCtrl()->btnDownload->click();
        QCOMPARE(page.nOpened, 1);
        QCOMPARE(page.nTimeRows, 1);
        QVERIFY(page.nFileRows > 0);

        // Now both ways to the dialog are tried, the signal being sent by hand in place of the
        // window's menu. The count has to stay at 1 after the two of them.
        QCOMPARE(SimControl::SetChannelRights(m_chn, 0x3), 0);
        page.GetPlayCtrl()->btnDownload->click();
        emit pane->download_event(1000, 2000);
        QCOMPARE(page.nOpened, 1);
        QTRY_VERIFY_WITH_TIMEOUT(DlPopText().endsWith(QStringLiteral("You do not have permission for this operation.")), 20000);

        // Asks to begin a clip. The refusal must leave no trace: the window is not marked as
        // clipping, and its begin time is still -1, the value for no clip.
        page.OnRecordCut(true, page.GetVideoManager()->GetSelPaneId());
        QVERIFY(!pane->GetStatusBean()->bClipping);
        QCOMPARE(pane->GetPlaybackMgr()->GetCutBeginTime(), N_TIME_T(-1));

        // Other ways to the dialog (a window without a channel selected)
        // still leave the channel out of every list.
        page.GetVideoManager()->SetSelPane(1);
        page.OnDownloadRecord(1000, 2000);
        // This time the dialog does open, since the selected window has no channel whose right
        // could stop it. The rows are 0 and not -1, so the tables were really read and found
        // empty.
        QCOMPARE(page.nOpened, 2);
        QCOMPARE(page.nFileRows, 0);
        QCOMPARE(page.nTimeRows, 0);
        // The page is a local, so playback is closed and the notification is given back to m_frame
        // before it goes away.
        page.OnCloseAll();
        PopInfo::GetInstance()->pMainFrame = &m_frame;
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the output of moc is included below, after the
// complete class.
CORVANE_TEST(TestPlaybackDownloads)
#include "tst_downloads.moc"
