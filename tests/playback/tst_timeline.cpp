/*
 * Drives the playback timeline at three depths: the row painter alone on an image, a table with
 * its ruler in a fixed 600 px fixture, and the whole form with its zoom slider and source labels.
 * Input goes in as synthetic mouse and wheel events, setters or direct slot calls, and results
 * come back through signal spies, getters and the colours of painted pixels. The table, ruler and
 * painter are handed pointers to recordings, locks and times, so a test can change its own
 * variable and paint again. Nearly all expected numbers follow from one scale: 86400 s over 600 px
 * is 144 s a pixel, with local noon in the middle.
 */
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "playback/playbacktimelinedelegate.h"
#include "playback/playbacktimelineform.h"
#include "playback/timelineview.h"
#include "playback/timelineviewheader.h"

#include "core/style_sheet.h"
#include "framework/modelex.h"
#include "video/video_background.h" // the lock pointer type of the signals

#include "CommonUtil.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>

#include <memory>

// Lets value<RECORD_SRC_E>() unpack the source from a spied signal. It has to stand at global
// scope, outside the unnamed namespace, and before the first use of the type in a QVariant.
Q_DECLARE_METATYPE(RECORD_SRC_E)


namespace {

// Local noon in seconds, the middle of the 24 h window. Its left edge is therefore kNoon - 43200,
// and a time t lies at about pixel 300 + (t - kNoon) / 144 of the 600 px ruler.
const int kNoon = static_cast<int>(QDateTime(QDate(2026, 3, 10), QTime(12, 0), Qt::LocalTime).toSecsSinceEpoch());

// A ruler of a known width, its window at noon of a fixed day.
struct Ruler
{
    Ruler()
    {
        view.reset(new TimelineView);
        // The view is the model's parent and frees it. The last argument is that parent; the first
        // tells the model which view it serves.
        view->setModel(new RecordResultModel(view.get(), &records, &chn, &playTime, &clipBegin, view.get()));
        // A fixed section keeps the 600 px set on the next line. In a stretching or content-sized
        // mode the width would follow the view, and every pixel-to-time figure in the tests would
        // shift.
        view->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
        view->horizontalHeader()->resizeSection(0, 600);
        view->resize(600, 150);
        // Sets the day the window is centred on. The tests rely on the state this leaves: a span
        // of 86400 s and a centre at noon.
        header()->SetTimeBase(-1, QDate(2026, 3, 10), true, RECORD_SRC_LOCAL);
    }
    TimeLineViewHeader* header() const { return view->GetHeader(); }

    // These four are read through pointers, so a test can assign to them after construction. For
    // recordings already painted, the model must also be told to refresh.
    QMap<RECORD_SRC_E, RECORD_LIST> records;
    CHN_ID chn = 1;
    N_TIME_T playTime = -1;
    N_TIME_T clipBegin = -1;
    // Declared last so that it is destroyed first: the view and its model go while the recordings
    // and times they point to still exist.
    std::unique_ptr<TimelineView> view;
};

// The source is set to the device whatever list the recording is put in. The painting tests store
// such recordings under the centre, so the map key decides the row and this field does not.
CRecordBean Rec(N_TIME_T begin, N_TIME_T end, int type = 0)
{
    CRecordBean r;
    r.nBeginTime = begin;
    r.nEndTime = end;
    r.nRecordSrc = RECORD_SRC_DEVICE;
    r.nRecordType = type;
    return r;
}

// The first row painted with these recordings into 601 px over 600 s
// around noon: one second a pixel.
QImage PaintBars(const RECORD_LIST& list)
{
    QMap<RECORD_SRC_E, RECORD_LIST> records;
    // The index painted below is row 0, and row 0 stands for the centre; under another source the
    // list would not appear in the image.
    records[RECORD_SRC_CENTER] = list;
    CHN_ID chn = 1;
    N_TIME_T play = -1;
    N_TIME_T clip = -1;
    RECORDTAG_LIST tags;
    // The delegate lives on the stack although it has a parent. Being declared after the owner it
    // is destroyed first and leaves the owner's child list, so it is not deleted twice. The data
    // it points to is declared earlier still and outlives it.
    QObject owner;
    PlayBackTimelineDelegate d(&owner);
    d.SetData(&records, &chn, &play, &clip);
    d.SetRecTags(&tags);
    d.SetTimeLine(kNoon, 600);
    // Supplies a valid index and nothing else: the row number picks the source, and the recordings
    // come from SetData.
    QStandardItemModel model(1, 1);
    // 601 px makes the last column 600, so 600 s span exactly 600 steps from column 0.
    QImage img(601, 26, QImage::Format_ARGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    QStyleOptionViewItem opt;
    opt.rect = QRect(0, 0, 601, 26);
    d.paint(&p, opt, model.index(0, 0));
    // The painter has to let go of the image before it is returned, since an image must not be
    // copied away or destroyed under an active painter.
    p.end();
    return img;
}

// Columns of one painted row whose band pixel has the given colour.
QList<int> ColouredColumns(const QImage& img, int y, const QColor& colour)
{
    QList<int> xs;
    for (int x = 0; x < img.width(); ++x)
        if (img.pixelColor(x, y) == colour)
            xs << x;
    return xs;
}

// A pointer move over the rows without a button (mouse tracking).
void Move(TimelineView* view, const QPoint& pos)
{
    QMouseEvent e(QEvent::MouseMove, pos, view->viewport()->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &e);
}

} // namespace

// The ruler, the table and the row painter of the playback timeline.
class TestTimeline : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A signal spy can store only argument types known to the meta-type system. N_TIME_T is
        // registered by name as well, because signal signatures carry the alias and not the type
        // behind it.
        qRegisterMetaType<RECORD_SRC_E>();
        qRegisterMetaType<CPlaybackLockInfo*>();
        qRegisterMetaType<N_TIME_T>("N_TIME_T");
        // Service and login come before the tests. If either check fails here, Qt Test runs none
        // of the test functions.
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    // The expected centre shift is (tipX - 300) * (old span - new span) / 600. For x 450 and one
    // hour: 150 * 82800 / 600 = 20700 s. Check: the pointer was at noon + 150 * 144 = 21600 s, and
    // at 6 s a pixel it is at 20700 + 150 * 6 = 21600 s again.
    void zoom_data()
    {
        QTest::addColumn<int>("tipX");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("centreShift");
        // Pointer 150 px right of the middle of 600 px: the time under it stays.
        QTest::newRow("pointer right of centre") << 450 << 3 << 3600 << 150 * (86400 - 3600) / 600;
        // Left of the middle the centre moves back: -200 * 86100 / 600 = -28700 s.
        QTest::newRow("pointer left of centre") << 100 << 0 << 300 << -200 * (86400 - 300) / 600;
        QTest::newRow("pointer outside") << -1 << 3 << 3600 << 0;
        // x 600 is one past the last pixel, 599, so it gives no anchor and the window shrinks
        // around its centre, just as with a pointer outside.
        QTest::newRow("pointer at the right edge") << 600 << 3 << 3600 << 0;
        // Levels run from 0 to 10. Outside that range the span and centre stay, and no change is
        // signalled.
        QTest::newRow("level 11 changes nothing") << 450 << 11 << 86400 << 0;
        QTest::newRow("negative level changes nothing") << 450 << -1 << 86400 << 0;
    }
    void zoom()
    {
        QFETCH(int, tipX);
        QFETCH(int, level);
        QFETCH(int, span);
        QFETCH(int, centreShift);
        Ruler r;
        r.header()->SetTipPos(tipX);
        // Read before the zoom, while the old scale still holds, to compare the time under the
        // pointer afterwards. Without a pointer on the ruler there is nothing to read.
        const int before = tipX > 0 ? r.header()->GetTipTime() : 0;
        QSignalSpy changed(r.header(), &TimeLineViewHeader::timeLineChanged);
        r.header()->SetZoomLevel(level);
        QCOMPARE(r.header()->GetSpan(), span);
        QCOMPARE(static_cast<int>(r.header()->GetCenter()) - kNoon, centreShift);
        QCOMPARE(changed.count(), level >= 0 && level <= 10 ? 1 : 0);
        // Whole seconds are rounded on both sides of the zoom, hence the tolerance of one second.
        // Rows without an anchor or with an invalid level are left out.
        if (tipX > 0 && tipX < 600 && level >= 0 && level <= 10)
            QVERIFY(qAbs(r.header()->GetTipTime() - before) <= 1);
    }

    // The slider runs against the levels: level = 11 - value. Value 1 gives level 10 with 86400 s,
    // value 11 gives level 0 with 300 s, and value 0 would be level 11, which the ruler ignores.
    void zoomSliderMapsToLevels()
    {
        PlayBackTimelineForm form;
        form.resize(800, 186);
        QSlider* slider = form.GetZoomSlider();
        QCOMPARE(slider->value(), 1);
        QCOMPARE(form.GetHeader()->GetSpan(), 86400);
        slider->setValue(11);
        QCOMPARE(form.GetHeader()->GetSpan(), 300);
        const int span = form.GetHeader()->GetSpan();
        slider->setValue(0); // no level 11: the window stays
        QCOMPARE(form.GetHeader()->GetSpan(), span);
        // The slider's own minimum of 0 clamps this value.
        slider->setValue(-3);
        QCOMPARE(slider->value(), 0);
    }

    void crossDayDragChangesTheDateOnce()
    {
        Ruler r;
        r.header()->SetZoomLevel(3); // 1 h over 600 px
        QSignalSpy dates(r.header(), &TimeLineViewHeader::date_changed);
        // Drag the window 13 hours later in steps: one date change.
        QWidget* vp = r.header()->viewport();
        // The press sets the point the drag is measured from. Each following move is 600 px
        // further left, which at 6 s a pixel is one hour later.
        QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, QPoint(500, 10));
        for (int i = 0; i < 13; ++i) {
            // The positions soon lie far outside the widget, from -100 down to -7300. Building the
            // event by hand allows that and keeps the left button marked as held.
            QMouseEvent move(QEvent::MouseMove, QPointF(500 - 600 * (i + 1), 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(vp, &move);
        }
        QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, QPoint(500 - 600 * 13, 10));
        // The centre goes from noon to 01:00 of the next day. The twelve steps before the last
        // stay within reach of the old date, and the whole drag must still report a single change.
        QCOMPARE(dates.count(), 1);
        QCOMPARE(dates.at(0).at(0).toDate(), QDate(2026, 3, 11));
        QCOMPARE(r.header()->GetDate(), QDate(2026, 3, 11));
    }

    void withoutCrossDayTheWindowStaysInTheDay()
    {
        Ruler r;
        r.header()->SetCrossDay(false);
        r.header()->SetZoomLevel(3);
        QSignalSpy dates(r.header(), &TimeLineViewHeader::date_changed);
        // Far more clicks than the day can take, so the window is pressed against the day's start
        // and the surplus clicks have to leave it there.
        for (int i = 0; i < 200; ++i)
            r.header()->onClickLeft();
        int b = 0;
        int e = 0;
        // The bounds come from the shared day helper instead of noon plus or minus 43200, so the
        // test compares with the same definition of a day.
        CCommonUtil::GetDayBeginEndTime(CDevTimeCfg(), QDate(2026, 3, 10), b, e, RECORD_SRC_NONE);
        QCOMPARE(r.header()->GetBeginTime(), b);
        for (int i = 0; i < 400; ++i)
            r.header()->onClickRight();
        // Half of the 3600 s span is 1800 s, so this is the window's right end. It rests on the
        // end of the day, and the date has not changed on the way.
        QCOMPARE(static_cast<int>(r.header()->GetCenter()) + 1800, e);
        QCOMPARE(dates.count(), 0);
    }

    void rulerClickSelectsALockWithinTolerance_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("selected");
        // Level 10: 2 h ticks, tolerance 1440 s.
        QTest::newRow("at the begin") << 0 << true;
        // The offset is subtracted from noon, so a positive one puts the lock's begin before the
        // tip. Both limits are inclusive; at 144 s a pixel, 1440 s is 10 px.
        QTest::newRow("exactly the tolerance after") << 1440 << true;
        QTest::newRow("exactly the tolerance before") << -1440 << true;
        QTest::newRow("one second more") << 1441 << false;
    }
    void rulerClickSelectsALockWithinTolerance()
    {
        QFETCH(int, offset);
        QFETCH(bool, selected);
        Ruler r;
        // The tip sits at x 300 of 600: noon. The lock begins offset seconds before it.
        r.header()->SetTipPos(300);
        QCOMPARE(r.header()->GetTipTime(), kNoon);
        RECORDLOCK_LIST locks;
        CPlaybackLockInfo other;
        // A lock far out of reach stands first in the list, so the test fails if the first entry
        // is taken without looking at its distance.
        other.nBeginTime = kNoon - 20000;
        CPlaybackLockInfo lock;
        lock.nBeginTime = kNoon - offset;
        locks = {other, lock};
        r.view->SetLockList(&locks);
        QSignalSpy shown(r.view.get(), &TimelineView::show_lock);
        // The signal is sent whether or not a lock was hit: without one it carries a null pointer,
        // which receivers must expect.
        r.view->OnHeaderClicked();
        QCOMPARE(shown.count(), 1);
        auto* p = shown.at(0).at(0).value<CPlaybackLockInfo*>();
        // Addresses are compared on purpose. The signal hands out a pointer into the caller's own
        // list, not a copy, so it is good only as long as that list is unchanged.
        QCOMPARE(p == &locks.back(), selected);
        if (!selected)
            QVERIFY(!p);
    }

    void lockFlagAtTheRightEdgeIsNotDrawn()
    {
        Ruler r;
        r.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(r.view.get()));
        QCOMPARE(r.header()->SectionWidth(), 600);
        RECORDLOCK_LIST locks;
        // The list is handed over once, still empty. The view keeps the pointer, so the
        // assignments to locks further down show in the next paint without another call.
        r.view->SetLockList(&locks);
        auto paint = [&] {
            QImage img(r.header()->size(), QImage::Format_ARGB32);
            img.fill(Qt::black);
            r.header()->viewport()->render(&img);
            return img;
        };
        // The reference picture without flags; later pictures are compared with it pixel by pixel.
        const QImage bare = paint();
        // x = trunc(W * (b - L) / S + 1): x = right (599) when b - L = 598 * S / W.
        const int left = kNoon - 43200;
        CPlaybackLockInfo lock;
        // 598 * 144 = 86112 s after the left edge, so x = 600 * 86112 / 86400 + 1 = 599, the last
        // column, where the flag is left out. The later value of 590 * 144 s gives x = 591 and is
        // drawn.
        lock.nBeginTime = left + 598 * 86400 / 600;
        locks = {lock};
        QCOMPARE(paint(), bare);
        locks.front().nBeginTime = left + 590 * 86400 / 600;
        QVERIFY(paint() != bare);
        locks.front().nBeginTime = 0; // no flag for a begin of 0
        QCOMPARE(paint(), bare);
    }

    // Each shown row adds 26 px, up to three rows: 48, 74, 100. A fourth row is shown too, but the
    // table does not grow for it.
    void showSourcesSetsTheTableHeight_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("height");
        QTest::newRow("one") << 1 << 48;
        QTest::newRow("two") << 2 << 74;
        QTest::newRow("three") << 3 << 100;
        QTest::newRow("four") << 4 << 100;
    }
    void showSourcesSetsTheTableHeight()
    {
        QFETCH(int, count);
        QFETCH(int, height);
        PlayBackTimelineForm form;
        // The order here is the table's row order, so all[row] is the source of that row and the
        // first count entries are the visible ones.
        const QList<RECORD_SRC_E> all = {RECORD_SRC_CENTER, RECORD_SRC_DEVICE, RECORD_SRC_BACKUP, RECORD_SRC_LOCAL};
        form.ShowSources(all.mid(0, count));
        QCOMPARE(form.GetTableView()->height(), height);
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(form.GetTableView()->isRowHidden(row), row >= count);
            QCOMPARE(form.GetSourceLabel(all[row])->isHidden(), row >= count);
        }
    }

    void sourceLabelsFollowThePlayingSource()
    {
        PlayBackTimelineForm form;
        form.SetPlaySrc(RECORD_SRC_LOCAL);
        QCOMPARE(form.GetSourceLabel(RECORD_SRC_LOCAL)->styleSheet(), QStringLiteral("QLabel{color:#FFFFFF;}"));
        QCOMPARE(form.GetSourceLabel(RECORD_SRC_DEVICE)->styleSheet(), QStringLiteral("QLabel{color:#999999;}"));
        // 3 matches none of the four sources. All labels go grey, while the highlighted row falls
        // back to 0, as GetRowBySrc does for an unknown source.
        form.SetPlaySrc(static_cast<RECORD_SRC_E>(3));
        for (RECORD_SRC_E s : {RECORD_SRC_CENTER, RECORD_SRC_DEVICE, RECORD_SRC_BACKUP, RECORD_SRC_LOCAL})
            QCOMPARE(form.GetSourceLabel(s)->styleSheet(), QStringLiteral("QLabel{color:#999999;}"));
        QCOMPARE(form.GetTableView()->GetDelegate()->GetHighlightRow(), 0);
    }

    // The two mappings are inverse for rows 0 to 3. Anything else, such as row 7, row -1 or source
    // 3, falls back to the centre's row 0, so a caller cannot tell a bad value from the centre by
    // the result.
    void rowsAndSources()
    {
        const int rows[] = {0, 1, 2, 3, 7, -1};
        const RECORD_SRC_E srcs[] = {RECORD_SRC_CENTER, RECORD_SRC_DEVICE, RECORD_SRC_BACKUP, RECORD_SRC_LOCAL,
                                     RECORD_SRC_CENTER, RECORD_SRC_CENTER};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(TimelineView::GetSrcByRow(rows[i]), srcs[i]);
        QCOMPARE(TimelineView::GetRowBySrc(2), 1);
        QCOMPARE(TimelineView::GetRowBySrc(4), 2);
        QCOMPARE(TimelineView::GetRowBySrc(8), 3);
        QCOMPARE(TimelineView::GetRowBySrc(1), 0);
        QCOMPARE(TimelineView::GetRowBySrc(3), 0);
    }

    // The test calls the timer's slot itself, so each call is exactly one tick and no real time
    // has to pass.
    void syncClockTicks()
    {
        PlayBackTimelineForm form;
        form.SetSyncMode(true);
        QList<int> syncs; // the thresholds reported
        connect(&form, &PlayBackTimelineForm::sync_play_time, this,
                [&](RECORD_SRC_E, QDateTime&, N_TIME_T threshold) { syncs << threshold; });
        int plays = 0;
        connect(&form, &PlayBackTimelineForm::playSyncRecord, this, [&](QDateTime&, RECORD_SRC_E) { ++plays; });
        form.OnPlayRecord(kNoon, RECORD_SRC_DEVICE);
        QCOMPARE(plays, 1);
        const QDateTime start = form.GetSyncTime();
        QList<int> emittedAt;
        for (int tick = 1; tick <= 10; ++tick) {
            form.OnSyncTimeOut();
            // At most one tick number is stored per round: the one in which the count of reports
            // rose above those already noted.
            if (syncs.count() > emittedAt.size())
                emittedAt << tick;
        }
        // At normal speed a report comes every fifth tick with a threshold of 5.
        QCOMPARE(emittedAt, (QList<int>{5, 10}));
        QCOMPARE(form.GetSyncTime(), start.addSecs(10)); // 1x: a second a tick
        QCOMPARE(syncs.at(0), 5);

        // After a reset the clock seeds from the ruler and reports at once.
        form.Reset();
        form.SetSyncMode(true);
        form.SetSyncSpeed(PLAYBACK_SPEED_4);
        syncs.clear();
        form.SetSyncPause(false);
        QVERIFY(form.GetSyncTime().isValid());
        form.OnSyncTimeOut();
        // The first tick after the reset reports without waiting for a full period. The threshold
        // grows with the speed: 5 * 4 = 20.
        QCOMPARE(syncs, QList<int>{20});
        // Paused: the time stands still.
        form.SetSyncPause(true);
        const QDateTime held = form.GetSyncTime();
        form.OnSyncTimeOut();
        QCOMPARE(form.GetSyncTime(), held);
    }

    // The same two slots as in sync mode lead to other signals here: a tick asks the owner for the
    // play time instead of advancing a clock, and a play request goes out as playRecord.
    void outsideSyncModeTheTimerAsksForThePlayTime()
    {
        PlayBackTimelineForm form;
        QSignalSpy asks(&form, &PlayBackTimelineForm::get_play_time);
        QSignalSpy plays(&form, &PlayBackTimelineForm::playRecord);
        form.OnSyncTimeOut();
        QCOMPARE(asks.count(), 1);
        form.OnPlayRecord(kNoon, RECORD_SRC_DEVICE);
        QCOMPARE(plays.count(), 1);
        form.SetPlayTime(kNoon + 5);
        QCOMPARE(form.GetPlayTime(), kNoon + 5);
        int pos = 0;
        form.GetPlayPos(pos);
        QCOMPARE(pos, kNoon + 5);
    }

    // A new form stands on today, so a result for today reports no date change. The result for
    // another day moves the date, reports it once and leaves the slider at its widest zoom, value
    // 1.
    void resultOfAnotherDayMovesTheDateOnce()
    {
        PlayBackTimelineForm form;
        form.resize(800, 186);
        QSignalSpy dates(&form, &PlayBackTimelineForm::date_changed);
        QMap<RECORD_SRC_E, RECORD_LIST> map;
        map[RECORD_SRC_DEVICE] = {Rec(kNoon, kNoon + 60)};
        form.GetZoomSlider()->setValue(6);
        form.SetRecordResult(-1, QDate::currentDate(), map, 21, -1);
        QCOMPARE(dates.count(), 0);
        form.SetRecordResult(-1, QDate(2026, 3, 10), map, 21, -1);
        QCOMPARE(dates.count(), 1);
        QCOMPARE(form.GetDateButton()->text(), QStringLiteral("2026/03/10"));
        QCOMPARE(form.GetZoomSlider()->value(), 1);
        QCOMPARE(form.GetRecords().value(RECORD_SRC_DEVICE).size(), size_t(1));
    }

    void restingOverARecordingAsksForPreviews()
    {
        Ruler r;
        r.records[RECORD_SRC_DEVICE] = {Rec(kNoon - 3600, kNoon + 3600)};
        // With row 0 hidden the device's row 1 is the topmost on screen. The source must come from
        // the row's index, not from its place among the visible rows.
        r.view->setRowHidden(0, true);
        r.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(r.view.get()));
        QSignalSpy change(r.view.get(), &TimelineView::play_record_view_change);
        QSignalSpy zoom(r.view.get(), &TimelineView::play_record_view_zoom);
        QSignalSpy hide(r.view.get(), &TimelineView::play_record_view_hide);
        // Asked for after the window is exposed, when the rows have their final layout.
        const int y = r.view->rowViewportPosition(1) + 10;
        // x 300 is noon. The recording from 11:00 to 13:00 covers about x 275 to 325. The move
        // first hides an old preview and arms the timer; previews are requested when that runs
        // out.
        Move(r.view.get(), QPoint(300, y));
        QCOMPARE(hide.count(), 1);
        QVERIFY(r.view->IsTipTimerActive());
        QTRY_COMPARE_WITH_TIMEOUT(zoom.count(), 2, 15000);
        QCOMPARE(change.count(), 2);
        QCOMPARE(zoom.at(0).at(1).value<RECORD_SRC_E>(), RECORD_SRC_DEVICE);
        // A gap between recordings: nothing, once the tip's delay is over.
        Move(r.view.get(), QPoint(30, y));
        // No event loop has run since the move, so clearing here cannot lose a request from the
        // gap.
        zoom.clear();
        QVERIFY(TestWait::TimersArmedBefore(TimelineView::kTipIntervalMs));
        QCOMPARE(zoom.count(), 0);
        // Leaving the table stops the pending timer and puts the tip position back to -1, the
        // value for no pointer.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(r.view.get(), &leave);
        QVERIFY(!r.view->IsTipTimerActive());
        QCOMPARE(r.header()->GetTipPos(), -1.0);
    }

    // The preview of a resting pointer is asked for at the pointer's place on
    // the screen: neither the label column left of the table nor the rows
    // above the pointer shift it.
    void previewStandsOverThePointer()
    {
        PlayBackTimelineForm form;
        form.resize(900, 186);
        const QDate day = QDate::currentDate();
        const N_TIME_T dayBegin = static_cast<N_TIME_T>(QDateTime(day, QTime(0, 0)).toSecsSinceEpoch());
        QMap<RECORD_SRC_E, RECORD_LIST> map;
        // Covers the day up to its last second, so each x tried below rests on a recording.
        map[RECORD_SRC_DEVICE] = {Rec(dayBegin, dayBegin + 86399)};
        form.SetRecordResult(-1, day, map, 21, -1);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        TimelineView* table = form.GetTableView();
        // A precondition of the test: with the table at the form's left edge, a position that
        // ignored the label column would pass unnoticed.
        QVERIFY2(table->mapTo(&form, QPoint(0, 0)).x() > 0, "the row labels stand left of the table");
        QSignalSpy previews(&form, &PlayBackTimelineForm::sig_bar_zoom_preview);
        const int row = TimelineView::GetRowBySrc(RECORD_SRC_DEVICE);
        QVERIFY(!table->isRowHidden(row));
        for (int x : {40, 300, table->viewport()->width() - 40}) {
            previews.clear();
            const QPoint at(x, table->rowViewportPosition(row) + 10);
            Move(table, at);
            QTRY_VERIFY(previews.count() > 0);
            // One rest can ask more than once, so the list is cleared for each x and the first
            // request is the one compared.
            const QPoint pos = previews.first().first().toPoint();
            QCOMPARE(pos, table->viewport()->mapToGlobal(at));
        }
    }

    // The ruler holds no recordings here: a click in a row asks for playback even where nothing is
    // recorded, with the source taken from the row.
    void clickPlaysTheTimeUnderThePointer()
    {
        Ruler r;
        r.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(r.view.get()));
        QSignalSpy plays(r.view.get(), &TimelineView::playRecordView);
        const int y = r.view->rowViewportPosition(1) + 10;
        Move(r.view.get(), QPoint(450, y));
        QTest::mouseClick(r.view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(450, y));
        QCOMPARE(plays.count(), 1);
        // 150 px right of noon at 144 s a pixel is 21600 s, so 18:00.
        QCOMPARE(plays.at(0).at(0).toInt(), kNoon + 150 * 86400 / 600);
        QCOMPARE(plays.at(0).at(1).value<RECORD_SRC_E>(), RECORD_SRC_DEVICE);
        // Below the last row: nothing.
        QTest::mouseClick(r.view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(450, 140));
        QCOMPARE(plays.count(), 1);
    }

    void wheelAsksForZoom_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<bool>("zoomIn");
        QTest::newRow("towards the user") << 120 << true;
        QTest::newRow("away") << -120 << false;
        QTest::newRow("zero") << 0 << false;
    }
    // The table only passes the wheel on as a direction. A delta of 0 is still reported once and
    // counts as not zooming in.
    void wheelAsksForZoom()
    {
        QFETCH(int, delta);
        QFETCH(bool, zoomIn);
        Ruler r;
        QSignalSpy wheel(r.view.get(), &TimelineView::time_line_change);
        QWheelEvent e(QPointF(100, 30), QPointF(100, 30), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(r.view->viewport(), &e);
        QCOMPARE(wheel.count(), 1);
        QCOMPARE(wheel.at(0).at(0).toBool(), zoomIn);
    }

    // Bars painted into a 601 px row (left 0, right 600) over 600 s: one second a pixel.
    void bars_data()
    {
        QTest::addColumn<int>("begin");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        const int l = kNoon - 300;
        // A recording's last second is painted too: 100 to 199 fills 100 columns.
        QTest::newRow("wide bar keeps its width") << l + 100 << l + 199 << 100 << 199;
        // Two columns are too narrow to see, so the bar grows to 5 px. It grows to the left,
        // keeping its end: 101 - 4 = 97.
        QTest::newRow("2 s bar widened to 5 px ending at its end") << l + 100 << l + 101 << 97 << 101;
        QTest::newRow("6 px bar kept") << l + 100 << l + 105 << 100 << 105;
        // Bars are cut to columns 1 to 599, which leaves the row's outermost columns 0 and 600
        // free.
        QTest::newRow("crossing the left edge") << l - 100 << l + 50 << 1 << 50;
        QTest::newRow("crossing the right edge") << l + 500 << l + 900 << 500 << 599;
        QTest::newRow("crossing both edges") << l - 100 << l + 900 << 1 << 599;
        QTest::newRow("wholly left") << l - 100 << l - 50 << -1 << -1;
        QTest::newRow("wholly right") << l + 700 << l + 800 << -1 << -1;
    }
    void bars()
    {
        QFETCH(int, begin);
        QFETCH(int, end);
        QFETCH(int, first);
        QFETCH(int, last);
        const QImage img = PaintBars({Rec(begin, end, 6)});
        const QList<int> xs = ColouredColumns(img, 10, StyleSheet::GetInstance()->GetColor(STYLE_TIMELINE_SMART));
        // A first column of -1 marks the rows that expect no bar.
        if (first < 0) {
            QVERIFY(xs.isEmpty());
            return;
        }
        QCOMPARE(xs.first(), first);
        QCOMPARE(xs.last(), last);
        // With both ends right, the count proves that there is no hole in between.
        QCOMPARE(xs.size(), last - first + 1);
        // The strip below the band keeps the gap colour.
        QCOMPARE(img.pixelColor(first, 22), StyleSheet::GetInstance()->GetColor(STYLE_TIMELINE_GAP));
    }

    // Overlapping bars: each pixel shows the recording painted last, in list
    // order, however many cover it.
    void overlappingBarsShowTheLastRecording()
    {
        const int l = kNoon - 300;
        const QColor smart = StyleSheet::GetInstance()->GetColor(STYLE_TIMELINE_SMART);
        const QColor event = StyleSheet::GetInstance()->GetColor(STYLE_TIMELINE_EVENT);
        auto range = [](int a, int b) {
            QList<int> xs;
            for (int x = a; x <= b; ++x)
                xs << x;
            return xs;
        };
        // The short event bar comes later in the list and splits the long one: 150 to 160 belongs
        // to it, the rest stays with the long bar. In the opposite order it is covered completely.
        QImage img = PaintBars({Rec(l + 100, l + 199, 6), Rec(l + 150, l + 160, 1)});
        QCOMPARE(ColouredColumns(img, 10, event), range(150, 160));
        QCOMPARE(ColouredColumns(img, 10, smart), range(100, 149) + range(161, 199));

        img = PaintBars({Rec(l + 150, l + 160, 1), Rec(l + 100, l + 199, 6)});
        QVERIFY(ColouredColumns(img, 10, event).isEmpty());
        QCOMPARE(ColouredColumns(img, 10, smart), range(100, 199));

        // A dense stretch of 1 s recordings alternating in type, each widened
        // to 5 px: every pixel belongs to the last recording reaching it.
        RECORD_LIST dense;
        for (int k = 0; k < 40; ++k)
            dense.push_back(Rec(l + 300 + k, l + 300 + k, k % 2 ? 1 : 6));
        img = PaintBars(dense);
        QList<int> evens;
        QList<int> odds;
        for (int x = 296; x <= 339; ++x) {
            // x is reached by the recordings k = x - 300 .. x - 296 (those that exist).
            const int last = qMin(39, x - 296);
            (last % 2 ? odds : evens) << x;
        }
        QCOMPARE(ColouredColumns(img, 10, event), odds);
        QCOMPARE(ColouredColumns(img, 10, smart), evens);
    }

    // A row's painted recordings are kept between paints (a pointer move
    // repaints every row): a new set of recordings told through the model,
    // even one of the same size and ends, and a new window of time show at
    // the next paint.
    void keptRowsFollowTheirRecordings()
    {
        Ruler r;
        r.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(r.view.get()));
        const RECORD_SRC_E src = TimelineView::GetSrcByRow(0);
        const int day = kNoon - 43200;
        const QColor smart = StyleSheet::GetInstance()->GetColor(STYLE_TIMELINE_SMART);
        const QColor event = StyleSheet::GetInstance()->GetColor(STYLE_TIMELINE_EVENT);
        auto paint = [&] {
            QImage img(r.view->viewport()->size(), QImage::Format_ARGB32);
            img.fill(Qt::black);
            r.view->viewport()->render(&img);
            return img;
        };
        const int y = r.view->visualRect(r.view->model()->index(0, 0)).top() + 10;
        r.records[src] = {Rec(day + 2 * 3600, day + 3 * 3600, 6), Rec(day + 10 * 3600, day + 11 * 3600, 6),
                          Rec(day + 20 * 3600, day + 21 * 3600, 6)};
        // Assigning to the map does not tell anyone. This refresh is what makes the painter drop
        // its kept rows; without it the next paint could show the old bars.
        static_cast<ModelEx*>(r.view->model())->RefreshAll();
        QImage img = paint();
        QVERIFY(ColouredColumns(img, y, event).isEmpty());
        const int smartBefore = ColouredColumns(img, y, smart).size();
        QVERIFY(smartBefore > 0);
        // The pointer moves: the same bars.
        Move(r.view.get(), QPoint(300, y));
        QCOMPARE(ColouredColumns(paint(), y, smart).size(), smartBefore);

        // The middle recording is another type now; the list's size and ends
        // are as before.
        r.records[src] = {Rec(day + 2 * 3600, day + 3 * 3600, 6), Rec(day + 10 * 3600, day + 11 * 3600, 1),
                          Rec(day + 20 * 3600, day + 21 * 3600, 6)};
        static_cast<ModelEx*>(r.view->model())->RefreshAll();
        img = paint();
        // The hour from 10:00 to 11:00 lies at about x 250 to 275. These columns are kept to
        // compare with the narrower window below.
        const QList<int> events = ColouredColumns(img, y, event);
        QVERIFY(!events.isEmpty());
        QVERIFY(ColouredColumns(img, y, smart).size() < smartBefore);

        // Another window of time: the bars move.
        r.header()->SetZoomLevel(6);
        QVERIFY(ColouredColumns(paint(), y, event) != events);
    }

    // Types without a colour of their own share 638, including 0 and the high value 21. Types 6
    // and 1 are the ones the bar tests use for two distinguishable colours.
    void colourOfType()
    {
        const int types[] = {1, 7, 9, 10, 6, 11, 0, 2, 5, 8, 12, 21};
        const int colours[] = {641, 641, 641, 641, 643, 637, 638, 638, 638, 638, 638, 638};
        for (int i = 0; i < 12; ++i)
            QCOMPARE(PlayBackTimelineDelegate::ColorOfType(types[i]), colours[i]);
    }

    // A span of 0 gives no scale to divide by. TimeToX answers 0, and the recording must not be
    // painted even though play and clip times are set.
    void zeroSpanPaintsOnlyTheBackground()
    {
        QMap<RECORD_SRC_E, RECORD_LIST> records;
        records[RECORD_SRC_CENTER] = {Rec(100, 200)};
        CHN_ID chn = 1;
        N_TIME_T play = 150;
        N_TIME_T clip = 120;
        RECORDTAG_LIST tags;
        QObject owner;
        PlayBackTimelineDelegate d(&owner);
        d.SetData(&records, &chn, &play, &clip);
        d.SetRecTags(&tags);
        d.SetTimeLine(0, 0);
        QCOMPARE(d.TimeToX(150, 0, 600), 0);
        QStandardItemModel model(1, 1);
        QImage img(601, 26, QImage::Format_ARGB32);
        QPainter p(&img);
        QStyleOptionViewItem opt;
        opt.rect = QRect(0, 0, 601, 26);
        d.paint(&p, opt, model.index(0, 0));
        p.end();
        QVERIFY(ColouredColumns(img, 10, StyleSheet::GetInstance()->GetColor(STYLE_TIMELINE_NORMAL)).isEmpty());
    }

    // The delegate holds the addresses of play, lockBegin and lockEnd, so the test steers later
    // paints by assigning to these variables.
    void lockRangeAndTagsOnTheFirstRowOnly()
    {
        QMap<RECORD_SRC_E, RECORD_LIST> records;
        CHN_ID chn = 1;
        N_TIME_T play = kNoon + 100;
        N_TIME_T clip = -1;
        N_TIME_T lockBegin = kNoon - 100;
        N_TIME_T lockEnd = 0; // still open: ends at the play time
        CPlaybackTagInfo tag;
        tag.nTagTime = kNoon + 200;
        RECORDTAG_LIST tags{tag};
        QObject owner;
        PlayBackTimelineDelegate d(&owner);
        d.SetData(&records, &chn, &play, &clip);
        d.SetRecTags(&tags);
        d.SetLockRange(&lockBegin, &lockEnd);
        d.SetTimeLine(kNoon, 600);
        QStandardItemModel model(2, 1);
        auto paintRow = [&](int row) {
            QImage img(601, 26, QImage::Format_ARGB32);
            img.fill(Qt::black);
            QPainter p(&img);
            QStyleOptionViewItem opt;
            opt.rect = QRect(0, 0, 601, 26);
            d.paint(&p, opt, model.index(row, 0));
            return img;
        };
        const QColor lockFill = StyleSheet::GetInstance()->GetColor(STYLE_TIMELINE_MARK);
        const QColor tagColour = StyleSheet::GetInstance()->GetColor(STYLE_TIMELINE_TAG);
        QImage row0 = paintRow(0);
        const QList<int> lock = ColouredColumns(row0, 10, lockFill);
        // The lock begins 200 s into the window and its fill starts one column later, at 201. The
        // play time is column 400, and the fill has to end just before it; the exact column is
        // left open. The tag 200 s after noon is column 500.
        QCOMPARE(lock.first(), 201);
        QVERIFY(lock.last() >= 395 && lock.last() <= 399);
        QCOMPARE(ColouredColumns(row0, 10, tagColour), QList<int>{500});
        QImage row1 = paintRow(1);
        QVERIFY(ColouredColumns(row1, 10, lockFill).isEmpty());
        QVERIFY(ColouredColumns(row1, 10, tagColour).isEmpty());
        // The open lock grows with the play time.
        play = kNoon + 250;
        // The play time is now column 550, so the fill reaches past the tag at 500.
        QVERIFY(ColouredColumns(paintRow(0), 10, lockFill).last() > 500);
        // A begin of -1 means no lock range, whatever the end says.
        lockBegin = -1;
        QVERIFY(ColouredColumns(paintRow(0), 10, lockFill).isEmpty());
    }
};

CORVANE_TEST(TestTimeline)
#include "tst_timeline.moc"
