// The behaviour search page over the simulated service: its rules as a
// table, a search of injected events shown 12 a page, a page change, the
// linked recording around an event, the failures the user must see, and
// the export read back by an independent reader.
#include "analyticstest.h"
#include "testenv.h"
#include "testmain.h"
#include "quickranges.h"

#include "analytics/behavior_logic.h"
#include "analytics/behaviorform.h"
#include "analytics/behaviorshowpicture.h"
#include "core/txt_rc.h"
#include "framework/commonpagewdt.h"
#include "shared/common_videoplay_wdt.h"
#include "widgets/cscopeselectwgt.h"
#include "widgets/cshowpicturewidget.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"
#include "SvcConfigIds.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <algorithm>

using namespace AnalyticsTest;

// Checks the page's rules as plain functions, with no window, service or login, which is why the
// class has no init().
class TestBehaviorLogic : public QObject
{
    Q_OBJECT
private slots:
    void quickRanges_data()
    {
        // "back" counts the days before today, and today is itself one of the days: the last 3
        // days are 2 back, from 10 March to 8 March.
        QTest::addColumn<int>("back");
        QTest::addColumn<QDateTime>("begin");
        QTest::newRow("today") << 0 << QDateTime(QDate(2026, 3, 10), QTime(0, 0));
        QTest::newRow("last 3 days") << 2 << QDateTime(QDate(2026, 3, 8), QTime(0, 0));
        QTest::newRow("last 7 days") << 6 << QDateTime(QDate(2026, 3, 4), QTime(0, 0));
    }

    void quickRanges()
    {
        QFETCH(int, back);
        QFETCH(QDateTime, begin);
        QDateTime b, e;
        BehaviorLogic::QuickRange(QDate(2026, 3, 10), back, b, e);
        QCOMPARE(b, begin);
        // The end doesn't depend on "back": it is the last second of the given day, so events
        // later today are still within the range.
        QCOMPARE(e, QDateTime(QDate(2026, 3, 10), QTime(23, 59, 59)));
    }

    void tiles_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("perRow");
        // A row outside the records wraps first and is then split into column and row. With 5
        // records, row -1 becomes 4, and at 4 per row that is column 4 % 4 = 0, row 4 / 4 = 1.
        // With 12 records at 3 per row, row -1 becomes 11, which is column 2, row 3.
        QTest::addColumn<QPoint>("cell"); // column, row
        QTest::newRow("5 records, before the first") << 5 << -1 << 4 << QPoint(0, 1);
        QTest::newRow("8 records, before the first") << 8 << -1 << 4 << QPoint(3, 1);
        QTest::newRow("past the last") << 5 << 5 << 4 << QPoint(0, 0);
        QTest::newRow("row 6") << 12 << 6 << 4 << QPoint(2, 1);
        QTest::newRow("row 6, 3 a row") << 12 << 6 << 3 << QPoint(0, 2);
        QTest::newRow("12 records, 3 a row, before the first") << 12 << -1 << 3 << QPoint(2, 3);
        QTest::newRow("7 records, 2 a row, before the first") << 7 << -1 << 2 << QPoint(0, 3);
    }

    void tiles()
    {
        QFETCH(int, records);
        QFETCH(int, row);
        QFETCH(int, perRow);
        QFETCH(QPoint, cell);
        QCOMPARE(BehaviorLogic::TileOf(records, row, perRow), cell);
    }

    void tilesPerRow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("perRow");
        // With tiles 300 wide, 120 / 300 gives 0 and is raised to 1, which also keeps later
        // divisions by the tile count valid. 899 gives 2, as a part of a tile doesn't count, and
        // 2400 would give 8 but is held at 4.
        QTest::newRow("narrower than a tile") << 120 << 1;
        QTest::newRow("just short of three") << 899 << 2;
        QTest::newRow("three exactly") << 900 << 3;
        QTest::newRow("wide, still four") << 2400 << 4;
    }

    void tilesPerRow()
    {
        QFETCH(int, width);
        QFETCH(int, perRow);
        QCOMPARE(BehaviorLogic::TilesPerRow(width, 300), perRow);
    }

    void wrapping()
    {
        // Stepping before the first record lands on the last, and stepping past the last lands on
        // the first. With no records there is no valid row, so the answer is -1 and not 0.
        QCOMPARE(BehaviorLogic::WrapRow(5, -1), 4);
        QCOMPARE(BehaviorLogic::WrapRow(5, 5), 0);
        QCOMPARE(BehaviorLogic::WrapRow(5, 3), 3);
        QCOMPARE(BehaviorLogic::WrapRow(0, 0), -1);
    }

    void pictureNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        // Only the exact lower-case ending counts as present, so "shot.JPG" gets a second one.
        // Path separators and the dots of "../" drop out, which keeps the file inside the target
        // folder, and a name with nothing left becomes "picture".
        QTest::newRow("ends with .jpg") << "Intrusion_1.jpg"
                                        << "Intrusion_1.jpg";
        QTest::newRow("upper-case JPG") << "shot.JPG"
                                        << "shot.JPG.jpg";
        QTest::newRow("no extension") << "shot"
                                      << "shot.jpg";
        QTest::newRow("climbs out") << "../../etc/passwd"
                                    << "etcpasswd.jpg";
        QTest::newRow("nothing usable") << "/"
                                        << "picture.jpg";
    }

    void pictureNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(BehaviorLogic::PictureFileName(name), file);
    }

    // Two exports in one second: the second gets a folder of its own.
    void exportFolderIsNeverReused()
    {
        QTemporaryDir dir;
        // The time is passed in, so both calls share one second without a race against the real
        // clock.
        const QDateTime now(QDate(2026, 3, 10), QTime(15, 0, 1));
        const QString first = BehaviorLogic::NewExportFolder(dir.path(), now);
        QCOMPARE(first, dir.path() + QStringLiteral("/20260310150001"));
        // The first folder has to be on disk before the second call: its presence is what leads to
        // the "_2" ending.
        QVERIFY(QDir().mkpath(first));
        QCOMPARE(BehaviorLogic::NewExportFolder(dir.path(), now), dir.path() + QStringLiteral("/20260310150001_2"));
    }
};

CORVANE_TEST(TestBehaviorLogic)

class TestBehaviorPage : public QObject
{
    Q_OBJECT
    long long nvrA = -1;

    // Valid only after init() has looked up the device; until then nvrA is -1.
    CHN_ID Cam(int n) const { return TestEnv::ChannelId(nvrA, 0, n); }

    // Searches like an operator: device, cameras, range, type, Search; then
    // waits for the progress to reach 100.
    void Search(BehaviorForm& page, const QList<CHN_ID>& cams, const QDateTime& begin, const QDateTime& end, bool bIntrusion)
    {
        QComboBox* combo = page.ChannelPanel()->GetDevCombo();
        const int index = combo->findText(QStringLiteral("NVR Building A"));
        QVERIFY(index >= 0);
        // Qt emits activated only when a user picks an entry, not when code sets the index, so the
        // helper emits it to make the page load the device's cameras.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        // The cameras can be ticked only after the device is chosen, as the tree then holds that
        // device's nodes.
        for (CHN_ID cam : cams)
            QVERIFY(CheckChannel(page.ChannelPanel()->GetModel(), cam));
        page.RangeField()->SetTimeRange(begin, end);
        (bIntrusion ? page.IntrusionRadio() : page.CrossLineRadio())->setChecked(true);
        page.OnSearchBtnClicked();
        // A search that fails must also stop running, or the error tests would time out here
        // before they look at the message.
        QTRY_VERIFY_WITH_TIMEOUT(!page.IsSearchRunning(), 10000);
    }

    // Counts the tile widgets, not the cells, so gaps in the last row don't count: 6 records in 2
    // rows of 4 give 6, not 8.
    int Tiles(BehaviorForm& page)
    {
        int n = 0;
        for (int r = 0; r < page.Grid()->rowCount(); ++r)
            for (int c = 0; c < page.Grid()->columnCount(); ++c)
                n += qobject_cast<BehaviorShowPicture*>(page.Grid()->cellWidget(r, c)) ? 1 : 0;
        return n;
    }

private slots:
    void init()
    {
        // A fresh service per test keeps injected events from one search out of the totals of the
        // next. The device id is read after the login and anew each time.
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        nvrA = TestEnv::DeviceId("NVR Building A");
    }

    // A fault armed with FailNext but never reached would otherwise strike in a later test.
    void cleanup() { SimControl::ClearFaults(); }

    // The quick ranges work by keys: Space on each sets the range and
    // checks it alone.
    void quickRangesByKeys()
    {
        BehaviorForm page;
        page.show();
        // Key presses need keyboard focus, so being exposed isn't enough here; the window must be
        // active.
        QVERIFY(QTest::qWaitForWindowActive(&page));
        // A range in 2020 can't come from any quick range. Putting it back makes a button that
        // does nothing show up as a wrong range.
        const QDateTime far(QDate(2020, 1, 1), QTime(8, 0));
        // The helper gets one function that sets the far range and one that reads the current
        // range back, so it needs to know nothing of this page's range field.
        const QStringList faults = QuickRanges::PressEachBySpace(
            &page, QDate::currentDate(), [&] { page.RangeField()->SetTimeRange(far, far.addSecs(3600)); },
            [&] {
                QDateTime begin, end;
                page.RangeField()->GetTimeRange(begin, end);
                return QuickRanges::Range(begin, end);
            });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void onlyAnalysingCamerasAreOffered()
    {
        BehaviorForm page;
        QComboBox* combo = page.ChannelPanel()->GetDevCombo();
        const int index = combo->findText(QStringLiteral("NVR Building A"));
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        QList<TreeItem*> all;
        page.ChannelPanel()->GetModel()->GetChildItems(nullptr, all);
        QStringList cams;
        for (TreeItem* item : all)
            if (IsCameraNode(item))
                cams << item->bean.name;
        // The list is compared whole, so an extra camera, a missing one or another order fails
        // alike.
        QCOMPARE(cams, (QStringList{"A-Cam 05", "A-Cam 06", "A-Cam 07", "A-Cam 08"}));
    }

    void resultsComeTwelveAPage()
    {
        const QDateTime t0(QDate::currentDate().addDays(-20), QTime(10, 0));
        // 30 events, 60 seconds apart, run from 10:00 to 10:29, all within the searched hour.
        QCOMPARE(SimControl::InjectBehaviorEvents(ALARM_TYPE_INTRUSION, Cam(5), t0.toSecsSinceEpoch(), 30, 60), 30);
        Notes notes;
        BehaviorForm page;
        Search(page, {Cam(5)}, t0, t0.addSecs(3600), true);
        QCOMPARE(page.PagingBar()->GetTotalCount(), 30);
        // The total is that of the whole search, while the records held are those of one page.
        QCOMPARE(int(page.Records().size()), 12);
        // Newest first, as every record page lists.
        QCOMPARE(QString::fromStdString(page.Records().front().strAlarmTime), t0.addSecs(29 * 60).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        QCOMPARE(QString::fromStdString(page.Records().front().strChnName), QStringLiteral("A-Cam 05"));
        QCOMPARE(QString::fromStdString(page.Records().front().strDevName), QStringLiteral("NVR Building A"));
        QCOMPARE(Tiles(page), 12);
        // 12 tiles in 3 rows means 4 per row.
        QCOMPARE(page.Grid()->rowCount(), 3);
        auto* first = qobject_cast<BehaviorShowPicture*>(page.Grid()->cellWidget(0, 0));
        // The first record is linked without a click, and that is what makes saving possible right
        // after a search.
        QVERIFY(first && first->IsSelected());
        QVERIFY(page.SaveButton()->isEnabled());

        // The third page, fetched in the background.
        page.OnPageChangeSearch(24, 12);
        // Offset 24 of 30 leaves 6 records. Newest first, the one at offset 24 is event 30 - 1 -
        // 24 = 5, counted from 0, hence five minutes after t0.
        QTRY_COMPARE_WITH_TIMEOUT(int(page.Records().size()), 6, 10000);
        QCOMPARE(QString::fromStdString(page.Records().front().strAlarmTime),
                 t0.addSecs(5 * 60).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        // The tiles are waited for on their own, as they may follow the records a moment later.
        QTRY_COMPARE(Tiles(page), 6);
        QCOMPARE(page.Grid()->rowCount(), 2);

        // The table shows the same page; sorting it reorders the records.
        page.ListButton()->click();
        QCOMPARE(page.Table()->model()->rowCount(), 6);
        // Ascending by time puts the oldest of the six first, event 0 at t0. Checking Records()
        // and not the table shows that grid, table and viewer keep counting in the same order.
        page.Table()->model()->sort(2, Qt::AscendingOrder);
        QCOMPARE(QString::fromStdString(page.Records().front().strAlarmTime),
                 t0.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        // A search and a page change that go well must raise no notification.
        QVERIFY(notes.texts.isEmpty());
    }

    // At 1280 px the tiles fit the grid's width without a sideways scroll
    // bar; a wider page takes more a row and keeps the linked record.
    void gridFitsItsWidth()
    {
        const QDateTime t0(QDate::currentDate().addDays(-20), QTime(10, 0));
        QCOMPARE(SimControl::InjectBehaviorEvents(ALARM_TYPE_INTRUSION, Cam(5), t0.toSecsSinceEpoch(), 12, 60), 12);
        BehaviorForm page;
        page.resize(1280, 760);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        Search(page, {Cam(5)}, t0, t0.addSecs(3600), true);
        QCOMPARE(Tiles(page), 12);
        // Pending events are handled first, so that the sizes are read after the layout has
        // settled. Both conditions are needed: the tiles must fit by their width, and the scroll
        // bar must really be gone.
        const auto fits = [&page] {
            QApplication::processEvents();
            const int columns = page.Grid()->columnCount();
            return columns * BehaviorFormPicTableWidget::kTileWidth <= page.Grid()->viewport()->width()
                   && !page.Grid()->horizontalScrollBar()->isVisible();
        };
        QVERIFY(fits());
        const int narrow = page.Grid()->columnCount();
        // Fewer than 4 per row is a precondition of the second half: at 4 the grid would already
        // be at its limit, and widening the page would change nothing.
        QVERIFY(narrow >= 1 && narrow < 4);
        // Rounds up: with 3 per row, 14 / 3 gives 4 rows.
        QCOMPARE(page.Grid()->rowCount(), (12 + narrow - 1) / narrow);

        // A click on the first tile of the second row links record "narrow".
        page.OnCellClicked(1, 0);
        // Row 1, column 0 is record 1 * narrow + 0. Grid and viewer must agree on it.
        QCOMPARE(page.SelectedRow(), narrow);
        QCOMPARE(page.Viewer()->GetPictureRow(), narrow);

        // Four more tile widths leave room for the upper limit of 4, whatever the other panels
        // take.
        page.resize(1280 + 4 * BehaviorFormPicTableWidget::kTileWidth, 760);
        QTRY_COMPARE(page.Grid()->columnCount(), 4);
        QVERIFY(fits());
        QCOMPARE(Tiles(page), 12);
        QCOMPARE(page.SelectedRow(), narrow);
        // The selection belongs to the record, not to the cell. If 3 fitted before, record 3 moves
        // from row 1, column 0 to row 0, column 3, and its new tile must carry the mark.
        auto* tile = qobject_cast<BehaviorShowPicture*>(page.Grid()->cellWidget(narrow / 4, narrow % 4));
        QVERIFY(tile && tile->IsSelected());
        // The viewer's next lands on the tile of the following record.
        page.Grid()->OnLinkSlot(narrow + 1);
        QCOMPARE(page.SelectedRow(), narrow + 1);
    }

    // Save writes the linked picture into the snapshot folder and says
    // where; each full-screen mode hides the rest of the page and Escape
    // brings it back.
    void saveAndFullScreen()
    {
        const QDateTime t0(QDate::currentDate().addDays(-20), QTime(10, 0));
        QCOMPARE(SimControl::InjectBehaviorEvents(ALARM_TYPE_INTRUSION, Cam(6), t0.toSecsSinceEpoch(), 2, 60), 2);
        QTemporaryDir pictures;
        CServiceManager* svc = CServiceManager::GetInstance();
        CSnapshotParam snap;
        // The settings are read first and written back with only the path changed, so the other
        // values stay as they were.
        QCOMPARE(svc->GetSysConfig(SYS_CFG_SNAPSHOT, &snap), 0);
        snap.strPicPath = pictures.path() + QStringLiteral("/shots");
        QVERIFY(QDir().mkpath(snap.strPicPath)); // a folder set must be there
        QCOMPARE(svc->SetSysConfig(SYS_CFG_SNAPSHOT, &snap), 0);
        Notes notes;
        QWidget host;
        // The page gets a parent so that leaving full screen can be seen: as a child it is no
        // window. The host also deletes it.
        auto* page = new BehaviorForm(&host);
        host.resize(1280, 760);
        page->resize(1280, 760);
        host.show();
        Search(*page, {Cam(6)}, t0, t0.addSecs(3600), true);
        QCOMPARE(page->Viewer()->GetPictureRow(), 0);

        page->SaveButton()->click();
        // The expected name goes through the same rule as the saved file, since the record's own
        // name may hold characters that are dropped.
        const QString file = QDir(snap.strPicPath).absoluteFilePath(BehaviorLogic::PictureFileName(page->Records().front().oPic.strFileName));
        // The note may be cut to fit; the file is there under its clean name.
        QTRY_VERIFY(!notes.texts.isEmpty());
        QVERIFY(notes.texts.front().startsWith(QStringLiteral("Image saved successfully (")));
        QCOMPARE(QDir(snap.strPicPath).entryList(QDir::Files), QStringList{QFileInfo(file).fileName()});
        // Decoding the file and comparing its dimensions with the record's data shows that a whole
        // picture was written, not just a file of that name.
        QImage saved(file);
        QVERIFY(!saved.isNull());
        QCOMPARE(saved.size(), QImage::fromData(page->Records().front().oPic.baData).size());
        // Without the snapshot settings nothing is saved, and the user is told why.
        notes.texts.clear();
        // The click reads the settings anew, so the armed fault hits that read. The file count
        // staying at 1 shows that no fallback folder was used.
        SimControl::FailNext("GetSysConfig", SVC_ERR_DB_OPERATION_FAILED);
        page->SaveButton()->click();
        QTRY_VERIFY(notes.texts.contains(QStringLiteral("Failed to operate database.")));
        QCOMPARE(QDir(snap.strPicPath).entryList(QDir::Files).size(), 1);

        QList<bool> full;
        connect(page, &BehaviorForm::sig_full_screen, this, [&full](TAB_PAGE_E, bool bFull) { full << bFull; });
        using Toggle = void (BehaviorForm::*)();
        // Both modes have to keep the same rules, so one loop checks them; the signal list is
        // emptied for each.
        for (Toggle toggle : {&BehaviorForm::OnBtnPicFullScreenClicked, &BehaviorForm::OnBtnBackFullScreenClicked}) {
            full.clear();
            (page->*toggle)();
            QVERIFY(page->isWindow());
            // isVisibleTo(page) asks whether the panel is hidden within the page, whatever the
            // state of the page's own window.
            QVERIFY(!page->ChannelPanel()->isVisibleTo(page));
            QVERIFY(!page->Grid()->isVisibleTo(page));
            QTest::keyClick(page, Qt::Key_Escape);
            QVERIFY(!page->isWindow());
            QVERIFY(page->ChannelPanel()->isVisibleTo(page));
            QVERIFY(page->Grid()->isVisibleTo(page));
            // One signal on entering and one on leaving, in that order; a repeated signal fails
            // too.
            QCOMPARE(full, (QList<bool>{true, false}));
        }
    }

    void nothingFoundSaysNoImage()
    {
        Notes notes;
        BehaviorForm page;
        const QDateTime t0(QDate::currentDate().addDays(-30), QTime(0, 0));
        // Nothing is injected for this camera, so the search ends well with no hits. The user gets
        // a message, the search id goes back to its unset value and the paging bar is hidden.
        Search(page, {Cam(6)}, t0, t0.addSecs(3600), false);
        QTRY_VERIFY(notes.texts.contains(QStringLiteral("No image.")));
        QCOMPARE(page.SearchId(), 0xFFFFFFFFu); // released
        QVERIFY(page.PagingBar()->isHidden());
        QVERIFY(page.Records().empty());
    }

    void failedPollIsAnError()
    {
        const QDateTime t0(QDate::currentDate().addDays(-20), QTime(10, 0));
        SimControl::InjectBehaviorEvents(ALARM_TYPE_CROSS_LINE, Cam(7), t0.toSecsSinceEpoch(), 3, 60);
        Notes notes;
        BehaviorForm page;
        // Armed before the search, so the first progress query fails.
        SimControl::FailNext("BehaviorGetSearchPro", 1001);
        Search(page, {Cam(7)}, t0, t0.addSecs(3600), false);
        // Exactly one note: the failure must not be followed by the "No image." of an empty
        // result.
        QTRY_COMPARE(notes.texts.size(), 1);
        QCOMPARE(notes.texts.front(), QStringLiteral("Failed to operate database."));
        QVERIFY(page.Records().empty()); // not taken for a finished search
        QCOMPARE(page.SearchId(), 0xFFFFFFFFu);
    }

    void eventLinksItsRecording()
    {
        // An event in the middle of a recording of yesterday.
        const QDateTime day(QDate::currentDate().addDays(-1), QTime(0, 0));
        std::list<CRecordBean> recordings;
        // Covers the whole of yesterday: 86399 seconds after midnight is 23:59:59.
        QCOMPARE(CServiceManager::GetInstance()->AvSearchRecord(Cam(8), RECORD_SRC_DEVICE, RECORD_TYPE_ALL, day.toSecsSinceEpoch(),
                                                                day.toSecsSinceEpoch() + 86399, recordings),
                 0);
        // More than 60 seconds leaves room for an event 30 seconds in, with 5 seconds of recording
        // on either side.
        auto long_enough = std::find_if(recordings.begin(), recordings.end(),
                                        [](const CRecordBean& r) { return r.nEndTime - r.nBeginTime > 60; });
        QVERIFY(long_enough != recordings.end());
        // Recordings are stamped on the camera's clock, events with their instant.
        const N_TIME_T stamp = long_enough->nBeginTime + 30;
        // The two clocks may differ, so the stamp is converted before the event is injected;
        // without it the event could lie outside the recording.
        const QDateTime t = TxtRc::SwitchTimeToLocal(Cam(8), stamp, RECORD_SRC_DEVICE);
        QCOMPARE(SimControl::InjectBehaviorEvents(ALARM_TYPE_INTRUSION, Cam(8), t.toSecsSinceEpoch()), 1);
        BehaviorForm page;
        // The test itself has just called AvSearchRecord. Clearing the log makes sure that the
        // call found below is the page's own.
        SimControl::ClearCallLog();
        Search(page, {Cam(8)}, t.addSecs(-1), t.addSecs(1), true);
        QCOMPARE(int(page.Records().size()), 1);
        const CRecordBean& r = page.PlaybackPane()->GetRecord();
        QCOMPARE(r.lChnId, Cam(8));
        // The linked stretch is ten seconds long, five either side of the event, and is given on
        // the camera's clock again: stamp, not t.
        QCOMPARE(r.nBeginTime, stamp - 5);
        QCOMPARE(r.nEndTime, stamp + 5);
        QCOMPARE(r.nRecordSrc, 2);
        bool searched = false;
        // A logged call isn't enough; at least one must have ended with code 0.
        for (const SimControl::CallRecord& call : SimControl::CallLog())
            searched = searched || (call.strOp == "AvSearchRecord" && call.nCode == 0);
        QVERIFY(searched);
        QVERIFY(page.PlaybackPane()->findChild<QPushButton*>(QStringLiteral("btnPlayPanel"))->isEnabled());
    }

    void exportWritesEveryRecordWithItsPicture()
    {
        const QDateTime t0(QDate::currentDate().addDays(-20), QTime(9, 0));
        // 30 events against a page of 12: the export has to fetch the rest itself, not just write
        // what is shown.
        QCOMPARE(SimControl::InjectBehaviorEvents(ALARM_TYPE_INTRUSION, Cam(5), t0.toSecsSinceEpoch(), 30, 60), 30);
        Notes notes;
        BehaviorForm page;
        Search(page, {Cam(5)}, t0, t0.addSecs(3600), true);
        QTemporaryDir dir;
        page.ExportInto(dir.path());
        // Read without waiting, so the folder must exist when ExportInto returns, though the file
        // is finished later.
        const QStringList folders = QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(folders.size(), 1);
        const QString folder = dir.path() + QLatin1Char('/') + folders.front();
        bool bom = false;
        // The pictures are put in place with the file, as the export ends.
        QTRY_VERIFY(notes.texts.join(QLatin1Char('\n')).contains(QStringLiteral("Export finished.")));
        QList<QStringList> rows;
        // The file is read again at each try until it holds 31 rows, the header and 30 records.
        QTRY_VERIFY((rows = ReadCsv(folder + QStringLiteral("/Behavior Records.csv"), &bom)).size() == 31);
        QVERIFY(bom);
        QCOMPARE(rows.front(), (QStringList{"Device", "Channel", "Alarm Time", "Alarm Type", "Image Path"}));
        for (int i = 1; i <= 30; ++i) {
            QCOMPARE(rows[i].size(), 5); // as wide as the header
            // Newest first as on the page: row 1 is t0 plus 29 minutes, row 30 is t0.
            QCOMPARE(rows[i][2], t0.addSecs((30 - i) * 60).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
            QCOMPARE(rows[i][3], QStringLiteral("Intrusion Detection"));
            // Named from the file's folder: the two move together.
            QVERIFY2(rows[i][4].startsWith(QStringLiteral("Image/")), qPrintable(rows[i][4]));
            QImage picture;
            // The path in the row is joined to the export folder, and loading the picture proves
            // that it leads to a readable image.
            QVERIFY(picture.load(folder + QLatin1Char('/') + rows[i][4]));
        }

        // A second export right after goes into a folder of its own.
        page.ExportInto(dir.path());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);
    }

    void offlineDeviceExportSaysWhatItWrote()
    {
        const QDateTime t0(QDate::currentDate().addDays(-20), QTime(9, 0));
        SimControl::InjectBehaviorEvents(ALARM_TYPE_INTRUSION, Cam(6), t0.toSecsSinceEpoch(), 20, 60);
        Notes notes;
        BehaviorForm page;
        Search(page, {Cam(6)}, t0, t0.addSecs(3600), true);
        // All 20 are found while the device is still online; the page holds the first 12 of them.
        QCOMPARE(page.PagingBar()->GetTotalCount(), 20);
        QCOMPARE(SimControl::SetDeviceStatus(nvrA, 2005), 0);
        // The page learns of the change with a delay. Exporting before it has seen the status
        // would still treat the device as online.
        QTRY_COMPARE_WITH_TIMEOUT(page.ChannelPanel()->GetCurDevStatus(), 2005, 5000);
        QTemporaryDir dir;
        page.ExportInto(dir.path());
        const QString folder = dir.path() + QLatin1Char('/') + QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).front();
        // The header and the 12 records already loaded make 13 rows; the other 8 can't be fetched,
        // and the note has to tell the user so.
        QTRY_COMPARE(ReadCsv(folder + QStringLiteral("/Behavior Records.csv")).size(), 13);
        QTRY_VERIFY(notes.texts.join(QLatin1Char('\n')).contains(QStringLiteral("only the 12 records of the page shown")));
    }
};

CORVANE_TEST(TestBehaviorPage)

#include "tst_behavior.moc"
