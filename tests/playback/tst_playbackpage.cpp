#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"
#include "tabwalk.h"
#include "playbackday.h"

#include "widgets/pop_info.h"
#include "core/txt_rc.h"
#include "widgets/videoctrlpanelbtn.h"
#include "framework/mymessagbox.h"
#include "framework/pageparts.h"
#include "framework/sidebar.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "shared/collect_panel.h"
#include "shared/view_panel.h"
#include "playback/playbackform.h"
#include "playback/playbackfileview.h"
#include "shared/playbackplayctrl.h"
#include "playback/playbackrightpanel.h"
#include "playback/playbacktagview.h"
#include "playback/playbacktimelineform.h"
#include "playback/timelineviewheader.h"
#include "video/playctrllayout.h"
#include "video/video_play.h"
#include "video/smartsearch.h"
#include "video/video_playbackmgr.h"
#include "video/videoplaystatusbean.h"
#include "widgets/cshowpicturewidget.h"
#include "widgets/calendardate.h"
#include "widgets/custom_calendar.h"
#include "widgets/customdatetimeedit.h"
#include "widgets/customheightlabel.h"
#include "widgets/sliderdisplay.h"

#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SimControl.h"

#include <algorithm>

#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTreeWidget>

#include <memory>

Q_DECLARE_METATYPE(PLAYBACK_SPEED_E)

namespace {

// Video channel idx of device dev in the default site (ids carry the device in the low 32 bits).
CHN_ID Chn(long long dev, int idx) { return static_cast<CHN_ID>((static_cast<long long>(idx) << 32) | dev); }

// The default site's 16-channel recorder is device 1, the 8-channel one device 2.
QList<CHN_ID> SiteChannels(int n)
{
    QList<CHN_ID> ids;
    for (int i = 1; i <= 16 && ids.size() < n; ++i)
        ids << Chn(1, i);
    for (int i = 1; i <= 8 && ids.size() < n; ++i)
        ids << Chn(2, i);
    return ids;
}

QString PopText()
{
    auto* label = PopInfo::GetInstance()->findChild<CustomHeightLabel*>(QStringLiteral("Infolabel"));
    return label ? label->text() : QString();
}

CPlayStatusBean Status(bool playing, bool paused, int speed = 3)
{
    CPlayStatusBean s;
    s.nPlayType = playing ? VIDEO_PLAY_TYPE_PLAYBACK : 0;
    s.bPlaying = playing;
    s.bPaused = paused;
    s.nSpeed = speed;
    s.lChnId = Chn(1, 1);
    return s;
}

// Chooses the entry of a code as the drop-down does, children included.
void Choose(RcdTypeComboBox* combo, int nCode)
{
    QTreeWidget* tree = combo->GetTreeView();
    QList<QTreeWidgetItem*> items = tree->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive);
    for (QTreeWidgetItem* item : items) {
        if (item->data(0, Qt::UserRole).toInt() != nCode)
            continue;
        const QModelIndex index = tree->model()->index(tree->indexOfTopLevelItem(item->parent() ? item->parent() : item), 0);
        combo->setRootModelIndex(item->parent() ? index : QModelIndex());
        combo->setCurrentIndex(item->parent() ? item->parent()->indexOfChild(item) : tree->indexOfTopLevelItem(item));
        combo->setRootModelIndex(QModelIndex());
        return;
    }
}

// The first video channel of the default site with that name.
CHN_ID NamedChannel(const char* szName)
{
    for (long long dev = 1; dev <= 40; ++dev)
        for (int idx = 1; idx <= 16; ++idx) {
            CChannelBean chn;
            if (CServiceManager::GetInstance()->GetChnInfo(Chn(dev, idx), chn) != 0)
                break;
            if (chn.strChnName == szName)
                return Chn(dev, idx);
        }
    return -1;
}

void SetRange(PlayBackForm& page, const QDateTime& start, const QDateTime& end)
{
    page.GetStartTimeEdit()->setDateTime(start);
    page.GetEndTimeEdit()->setDateTime(end);
}

} // namespace

// The playback control bar: controls per type, speed lists and the inverted button rules.
class TestPlaybackCtrl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qRegisterMetaType<PLAYBACK_SPEED_E>();
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void freshBar()
    {
        PlaybackPlayctrl bar;
        QVERIFY(bar.btnSync->isChecked());
        QCOMPARE(bar.btnSync->toolTip(), QStringLiteral("Normal Playback"));
        QCOMPARE(bar.labelSpeed->text(), QStringLiteral("1x"));
        QVERIFY(!bar.GetLayoutPicker()->isVisible());
        QVERIFY(!bar.btnSmartAll->isEnabled());
        QVERIFY(!bar.btnSmartClear->isEnabled());
        QVERIFY(!bar.btnLock->isHidden());
        QVERIFY(!bar.btnTag->isHidden()); // normal playback marks tags and locks
    }

    void visibilityPerType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("hidden");
        QTest::newRow("normal") << 0 << "layout closeall snap sync step play stop speed download tag lock"
                                << "smart";
        QTest::newRow("event") << 1000 << "step play stop speed download"
                               << "layout closeall snap sync smart tag lock";
        QTest::newRow("vca") << 3000 << "step play stop speed download"
                             << "layout snap sync smart tag lock";
        QTest::newRow("smart") << 300 << "smart play"
                               << "layout snap sync step stop speed download tag lock";
        QTest::newRow("local recordings") << 2000 << "layout closeall play stop speed"
                                          << "snap sync step download smart tag lock";
        QTest::newRow("local pictures") << 2001 << ""
                                        << "layout snap sync step play stop speed download smart tag lock";
    }
    void visibilityPerType()
    {
        QFETCH(int, type);
        QFETCH(QString, shown);
        QFETCH(QString, hidden);
        PlaybackPlayctrl bar;
        bar.SetPlaybackType(type);
        const QMap<QString, QWidget*> controls{
            // clang-format off
            {"layout", bar.btnLayout},  {"closeall", bar.btnCloseAll}, {"snap", bar.btnSnapAll},
            {"sync", bar.btnSync},      {"step", bar.btnStepBack},     {"play", bar.btnPlay},
            {"stop", bar.btnStop},      {"speed", bar.sliderSpeed},    {"download", bar.btnDownload},
            {"smart", bar.smartFrame}, {"tag", bar.btnTagDetail}, {"lock", bar.btnLock}};
        // clang-format on
        for (const QString& name : shown.split(' ', Qt::SkipEmptyParts))
            QVERIFY2(!controls.value(name)->isHidden(), qPrintable(name));
        for (const QString& name : hidden.split(' ', Qt::SkipEmptyParts))
            QVERIFY2(controls.value(name)->isHidden(), qPrintable(name));
    }

    void localTypeOffersFiveSpeedsAndEmitsSevenThenThree()
    {
        PlaybackPlayctrl bar;
        QSignalSpy speeds(&bar, &PlaybackPlayctrl::changePlaySpeed);
        bar.SetPlaybackType(2000);
        QCOMPARE(bar.GetSpeedCount(), 5);
        QCOMPARE(speeds.count(), 2);
        QCOMPARE(speeds.at(0).at(0).value<PLAYBACK_SPEED_E>(), PLAYBACK_SPEED_16);
        QCOMPARE(speeds.at(1).at(0).value<PLAYBACK_SPEED_E>(), PLAYBACK_SPEED_1);
        QCOMPARE(bar.GetSelectedSpeed(), 3);
        bar.SetPlaybackType(0);
        QCOMPARE(bar.GetSpeedCount(), 12);
        QCOMPARE(bar.GetSelectedSpeed(), 3);
    }

    void syncOnReturnsToNormalSpeedOffKeepsIt()
    {
        PlaybackPlayctrl bar;
        bar.SetPlaybackType(0);
        bar.SetSpeed(PLAYBACK_SPEED_4);
        QSignalSpy speeds(&bar, &PlaybackPlayctrl::changePlaySpeed);
        QSignalSpy syncs(&bar, &PlaybackPlayctrl::sync_play);
        bar.btnSync->click(); // on
        QCOMPARE(syncs.count(), 1);
        QCOMPARE(syncs.at(0).at(0).toBool(), true);
        QVERIFY(!bar.btnSync->isChecked());
        QCOMPARE(bar.btnSync->toolTip(), QStringLiteral("Synchronous Playback"));
        QCOMPARE(speeds.count(), 1);
        QCOMPARE(speeds.at(0).at(0).value<PLAYBACK_SPEED_E>(), PLAYBACK_SPEED_1);
        bar.SetSpeed(PLAYBACK_SPEED_2);
        speeds.clear();
        bar.btnSync->click(); // off
        QCOMPARE(syncs.at(1).at(0).toBool(), false);
        QVERIFY(bar.btnSync->isChecked());
        QCOMPARE(speeds.count(), 0);
        QCOMPARE(bar.GetSelectedSpeed(), int(PLAYBACK_SPEED_2));
    }

    void refreshSpeedSevenLeavesTheNormalSlider()
    {
        PlaybackPlayctrl bar;
        bar.SetPlaybackType(0);
        bar.SetSpeed(PLAYBACK_SPEED_2);
        bar.UpdateCtrlStatus(false, RECORD_SRC_DEVICE, false, Status(true, false, PLAYBACK_SPEED_16), false);
        QCOMPARE(bar.GetSelectedSpeed(), int(PLAYBACK_SPEED_2));
        bar.UpdateCtrlStatus(false, RECORD_SRC_DEVICE, false, Status(true, false, PLAYBACK_SPEED_FAST_16), false);
        QCOMPARE(bar.GetSelectedSpeed(), int(PLAYBACK_SPEED_FAST_16));
        QCOMPARE(bar.labelSpeed->text(), QStringLiteral("16x"));
    }

    void playButtonShowsWhatAClickDoes_data()
    {
        QTest::addColumn<bool>("playing");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("noRecords");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("playing") << true << false << false << false << true << "Pause" << true;
        QTest::newRow("paused") << true << true << false << false << false << "Play" << true;
        QTest::newRow("idle with recordings") << false << false << false << false << false << "Play" << true;
        QTest::newRow("idle without recordings") << false << false << true << false << false << "Play" << false;
        QTest::newRow("idle without recordings, sync") << false << false << true << true << false << "Play" << true;
    }
    void playButtonShowsWhatAClickDoes()
    {
        QFETCH(bool, playing);
        QFETCH(bool, paused);
        QFETCH(bool, noRecords);
        QFETCH(bool, sync);
        QFETCH(bool, checked);
        QFETCH(QString, tip);
        QFETCH(bool, enabled);
        PlaybackPlayctrl bar;
        bar.SetPlaybackType(0);
        bar.UpdateCtrlStatus(sync, RECORD_SRC_DEVICE, noRecords, Status(playing, paused), false);
        QCOMPARE(bar.btnPlay->isChecked(), checked);
        QCOMPARE(bar.btnPlay->toolTip(), tip);
        QCOMPARE(bar.btnPlay->isEnabled(), enabled);
        // Frame steps never during synchronous playback.
        QCOMPARE(bar.btnStepForward->isEnabled(), playing && !sync);
        QSignalSpy plays(&bar, &PlaybackPlayctrl::play_record);
        if (bar.btnPlay->isEnabled()) {
            bar.btnPlay->click();
            QCOMPARE(plays.count(), 1);
            QCOMPARE(plays.at(0).at(0).toBool(), !checked); // idle asks to play, busy to pause
            QCOMPARE(bar.btnPlay->isChecked(), checked);    // the look stays until the refresh
        }
    }

    void pictureTypeRefreshIsLoggedAndChangesNothing()
    {
        PlaybackPlayctrl bar;
        bar.SetPlaybackType(2001);
        const bool before = bar.btnPlay->isEnabled();
        bar.UpdateCtrlStatus(false, RECORD_SRC_LOCAL, false, Status(!before, false), false);
        QCOMPARE(bar.btnPlay->isEnabled(), before);
        QTRY_VERIFY(TestEnv::ReadServiceLog().contains(QStringLiteral("Invalid playback type [2001]")));
    }

    void smartSearchEndsDrawing()
    {
        PlaybackPlayctrl bar;
        bar.SetPlaybackType(300);
        bar.UpdateCtrlStatus(false, RECORD_SRC_DEVICE, false, Status(true, false), false);
        QSignalSpy areas(&bar, &PlaybackPlayctrl::smart_area);
        QSignalSpy searches(&bar, &PlaybackPlayctrl::samrtrecord_search);
        bar.btnSmartEdit->click();
        QVERIFY(bar.btnSmartEdit->isChecked());
        QVERIFY(bar.btnSmartAll->isEnabled());
        QCOMPARE(bar.btnSmartEdit->toolTip(), QStringLiteral("Motion Detection: Finish Drawing"));
        bar.btnSmartSearch->click();
        QCOMPARE(searches.count(), 1);
        QCOMPARE(areas.count(), 2);
        QCOMPARE(areas.at(1).at(0).toBool(), false);
        QVERIFY(!bar.btnSmartEdit->isChecked());
        QVERIFY(!bar.btnSmartClear->isEnabled());
    }
};

// The playback page: record types, the source switch, the channel limit and playing from the timeline.
class TestPlaybackPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }
    void cleanup()
    {
        MyMessagBox::SetTestResponder(nullptr);
        PopInfo::DestroyInstance(); // no message left queued for the next test
    }

    void recordTypeEntries()
    {
        RcdTypeComboBox combo;
        QTreeWidget* tree = combo.GetTreeView();
        QList<int> codes;
        std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
            codes << item->data(0, Qt::UserRole).toInt();
            QVERIFY(item->childCount() == 0 || item->isExpanded());
            for (int i = 0; i < item->childCount(); ++i)
                walk(item->child(i));
        };
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            walk(tree->topLevelItem(i));
        QCOMPARE(codes, (QList<int>{0, 300, 1000, 1001, 1002, 1003, 1004, 3000, 3002, 3003, 3004, 3005, 3006, 3007, 3008, 3009,
                                    3010}));
        QCOMPARE(tree->topLevelItemCount(), 4);
        QCOMPARE(tree->topLevelItem(2)->child(2)->text(0), QStringLiteral("Video Loss"));
    }

    void mapPlaybackType_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("type");
        QTest::newRow("normal") << 0 << 0;
        QTest::newRow("smart") << 300 << 300;
        QTest::newRow("event family") << 1000 << 1000;
        QTest::newRow("video loss") << 1003 << 1000;
        QTest::newRow("vca family") << 3000 << 3000;
        QTest::newRow("human body") << 3010 << 3000;
        QTest::newRow("no 3001") << 3001 << 3001;
    }
    void mapPlaybackType()
    {
        QFETCH(int, code);
        QFETCH(int, type);
        QCOMPARE(PlayBackForm::MapPlaybackType(code), type);
    }

    void limitChannels_data()
    {
        QTest::addColumn<int>("remembered");
        QTest::addColumn<int>("checked");
        QTest::addColumn<bool>("overflow");
        QTest::addColumn<int>("kept");
        QTest::newRow("sixteen") << 0 << 16 << false << 16;
        QTest::newRow("seventeen at once") << 0 << 17 << true << 16;
        QTest::newRow("a 17th after 16") << 16 << 17 << true << 16;
        QTest::newRow("more after 3") << 3 << 20 << true << 16;
    }
    void limitChannels()
    {
        QFETCH(int, remembered);
        QFETCH(int, checked);
        QFETCH(bool, overflow);
        QFETCH(int, kept);
        const QList<CHN_ID> all = SiteChannels(24);
        // The remembered ones are the last of the list, so that "earlier kept first" shows.
        const QList<CHN_ID> before = all.mid(24 - remembered, remembered);
        bool over = false;
        const QList<CHN_ID> out = PlayBackForm::LimitChannels(before, all.mid(0, checked), over);
        QCOMPARE(over, overflow);
        QCOMPARE(out.size(), kept);
        QCOMPARE(out.mid(0, remembered), before);
    }

    void recordTypeCodes_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("code");
        QTest::newRow("normal") << 0 << 21;
        QTest::newRow("local recordings") << 2000 << 21;
        QTest::newRow("smart") << 300 << 6;
        QTest::newRow("event family") << 1000 << 1;
        QTest::newRow("motion") << 1001 << 2;
        QTest::newRow("audio") << 1004 << 5;
        QTest::newRow("vca family") << 3000 << 11;
        QTest::newRow("face") << 3002 << 12;
        QTest::newRow("human body") << 3010 << 20;
        QTest::newRow("unknown searches all") << 3001 << 21;
    }
    void recordTypeCodes()
    {
        QFETCH(int, value);
        QFETCH(int, code);
        QCOMPARE(PlayBackForm::GetRecordTypeCode(value), code);
    }

    void timeRanges_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<int>("spanSecs");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("refusal"); // empty: accepted
        const QDateTime s(QDate(2024, 1, 1), QTime(0, 0));
        const QString week = QStringLiteral("The search time should not exceed one week.");
        QTest::newRow("exactly a week") << s << 604800 << 604800 << QString();
        QTest::newRow("a second more") << s << 604801 << 604800 << week;
        QTest::newRow("equal ends") << s << 0 << 604800 << QStringLiteral("The start time should be earlier than the end time.");
        QTest::newRow("end first") << s << -60 << -1 << QStringLiteral("The start time should be earlier than the end time.");
        QTest::newRow("a month, no limit") << s << 31 * 86400 << -1 << QString();
    }
    void timeRanges()
    {
        QFETCH(QDateTime, start);
        QFETCH(int, spanSecs);
        QFETCH(int, limit);
        QFETCH(QString, refusal);
        QWidget host;
        PopInfo::GetInstance()->pMainFrame = &host;
        QCOMPARE(PlayBackForm::CheckTimeRange(start, start.addSecs(spanSecs), limit), refusal.isEmpty());
        if (!refusal.isEmpty())
            QVERIFY(PopText().endsWith(refusal));
        PopInfo::DestroyInstance();
    }

    // Made in steps, a part a turn, the page is the one made at once: Tab
    // walks the left column top down (channel panels, "Search Time", the
    // month calendar, the time range, the record-or-picture choice), and
    // the timeline's date pop-up is there.
    void madeInStepsReadsInOrder()
    {
        std::unique_ptr<PlayBackForm> page;
        {
            PageParts::Collect parts;
            page.reset(new PlayBackForm(1, nullptr, true));
            page->AddParts(parts.Take());
        }
        QVERIFY(!page->GetCalendar());
        page->FinishBuilding();
        QVERIFY(page->GetTimeline()->GetCalendar());
        const QString order = TabWalk::Follows({page->GetChannelPanel(), page->GetCollectPanel(), page->GetViewPanel(),
                                                page->findChild<QWidget*>(QStringLiteral("PanelCtrlInPlayback")),
                                                page->GetCalendar(), page->GetTimeRange(),
                                                page->GetTimeRange()->parentWidget()->findChild<QRadioButton*>()});
        QVERIFY2(order.isEmpty(), qPrintable(order));
    }

    // An analytics search asks the service once for every checked channel and
    // keeps what it found; a span over a week asks nothing.
    void analyticsSearchFindsTheCamerasAnalytics()
    {
        PlayBackForm page(1);
        PopInfo::GetInstance()->pMainFrame = &page;
        Choose(page.GetRecordTypeCombo(), 3000);
        page.OnSetPlaybackType(0);
        QCOMPARE(page.GetPlaybackType(), 3000);
        const CHN_ID yard = NamedChannel("Yard Analytics Camera");
        const CHN_ID plain = Chn(1, 1);
        QVERIFY(yard > 0);
        page.SetCheckedChnList({yard, plain});
        const QDateTime dayBefore(QDate::currentDate().addDays(-2), QTime(0, 0));
        VideoPlaybackMgr* mgr = page.GetVideoManager()->GetPane(0)->GetPlaybackMgr();
        QSignalSpy asked(mgr, &VideoPlaybackMgr::search_alarmrec);
        SetRange(page, dayBefore.addDays(-7), dayBefore.addSecs(1));
        page.GetQueryButton()->click();
        QVERIFY(PopText().endsWith(QStringLiteral("The search time should not exceed one week.")));
        QCOMPARE(asked.count(), 0);

        SetRange(page, dayBefore, dayBefore.addDays(1));
        page.GetQueryButton()->click();
        QCOMPARE(asked.count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!page.GetAlarmRecords().isEmpty(), 10000);
        const RECORD_LIST found = page.GetAlarmRecords().value(yard).value(RECORD_SRC_DEVICE);
        QVERIFY(!found.empty());
        for (const CRecordBean& r : found)
            QVERIFY2(r.nRecordType == 13 || r.nRecordType == 14 || r.nRecordType == 20, qPrintable(QString::number(r.nRecordType)));
        QVERIFY(page.GetAlarmRecords().value(plain).value(RECORD_SRC_DEVICE).empty());
        // The searched channels show as playing; the checks are gone.
        const QList<CHN_ID>& playing = page.GetChannelPanel()->listPlayingChn;
        QCOMPARE(QSet<CHN_ID>(playing.begin(), playing.end()), (QSet<CHN_ID>{yard, plain}));
        QList<qint64> checked;
        page.GetChannelPanel()->GetModel()->GetCheckedIdList(checked, TREE_NODE_CHANNEL, true, true);
        QVERIFY(checked.isEmpty());
        PopInfo::DestroyInstance();
    }

    // An event search lists what it found on every channel; a record
    // double-clicked plays in the single window under that list, which
    // stays whole while it plays and after the window is closed, so that
    // the next record can be chosen. The window shows the recording, with
    // no "No Video" over it.
    void eventRecordPlaysUnderItsList()
    {
        PlayBackForm page(1);
        PopInfo::GetInstance()->pMainFrame = &page;
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        Choose(page.GetRecordTypeCombo(), 1000);
        page.OnSetPlaybackType(0);
        QCOMPARE(page.GetPlaybackType(), 1000);
        page.SetCheckedChnList(SiteChannels(4));
        const QDateTime dayBefore(QDate::currentDate().addDays(-1), QTime(0, 0));
        SetRange(page, dayBefore, dayBefore.addDays(1));
        page.GetQueryButton()->click();
        PlaybackFileView* files = page.GetRightPanel()->oPlayback_FileView;
        TreeModel* model = files->GetModel();
        QTRY_VERIFY_WITH_TIMEOUT(model->Root()->HasChild() && model->Root()->children.first()->HasChild(), 10000);
        QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> found;
        files->GetRecords(found);
        const int channels = model->Root()->children.size();
        auto listed = [&] {
            QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> now;
            files->GetRecords(now);
            return model->Root()->children.size() == channels && now == found;
        };

        const QModelIndex first = model->index(0, 0, model->index(0, 0));
        QVERIFY(first.isValid());
        QModelIndex target = first;
        emit files->GetTreeView()->mouse_double_click(target);
        VideoPlay* pane = page.GetVideoManager()->GetPane(0);
        QTRY_VERIFY_WITH_TIMEOUT(pane->GetPlayStatus().nPlayType == VIDEO_PLAY_TYPE_PLAYBACK && pane->GetPlayStatus().bPlaying, 10000);
        QVERIFY(SimControl::WaitWindowEvents(10000));
        QCoreApplication::processEvents();
        QVERIFY(listed());
        QCOMPARE(pane->GetLabelText(), QString());
        QCOMPARE(pane->VisiblePlaceholder(), 0);

        // Choosing the window again, or closing it, keeps the list.
        page.GetVideoManager()->SetSelPane(0);
        QVERIFY(listed());
        pane->OnClickClose();
        QTRY_COMPARE_WITH_TIMEOUT(pane->GetPlayStatus().nPlayType, 0, 10000);
        QCoreApplication::processEvents();
        QVERIFY(listed());
        PopInfo::DestroyInstance();
    }

    // Closing the tab (a switch of user closes them all) leaves the page as
    // a first login finds it: a whole day on the timeline, and the day the
    // calendar has chosen is the day the timeline shows.
    void closedTabStartsAsAtAFirstLogin()
    {
        PlayBackForm fresh(1);
        PlayBackForm page(1);
        const QDate today = QDate::currentDate();
        QDateTime before(today.addDays(-1), QTime(12, 0));
        page.GetCalendar()->PrepareShow(before);
        page.SetCheckedChnList({Chn(1, 1)});
        page.GetQueryButton()->click();
        PlayBackTimelineForm* timeline = page.GetTimeline();
        QTRY_COMPARE_WITH_TIMEOUT(timeline->GetDate(), before.date(), 10000);
        timeline->GetZoomSlider()->setValue(6);
        QVERIFY(timeline->GetHeader()->GetSpan() < fresh.GetTimeline()->GetHeader()->GetSpan());

        page.OnPageClose();
        QCOMPARE(timeline->GetZoomSlider()->value(), fresh.GetTimeline()->GetZoomSlider()->value());
        QCOMPARE(timeline->GetHeader()->GetSpan(), fresh.GetTimeline()->GetHeader()->GetSpan());
        QCOMPARE(timeline->GetDate(), today);
        QCOMPARE(page.GetCalendar()->GetSelectedDate(), today);
        QCOMPARE(fresh.GetCalendar()->GetSelectedDate(), today);
        QVERIFY(timeline->GetRecords().isEmpty());
    }

    void localPictureSearchFillsTheViewer()
    {
        PlayBackForm page(1);
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
        page.GetLocalButton()->click();
        const QList<QRadioButton*> radios = page.findChildren<QRadioButton*>();
        QCOMPARE(radios.size(), 2);
        radios.at(1)->click();
        QCOMPARE(page.GetPlaybackType(), 2001);
        page.SetCheckedChnList(SiteChannels(4));
        SetRange(page, QDateTime(QDate::currentDate().addDays(-6), QTime(0, 0)), QDateTime::currentDateTime());
        page.GetQueryButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(page.GetPicturePanel()->CurrentChannel() > 0, 10000);
        QVERIFY(SiteChannels(4).contains(page.GetPicturePanel()->CurrentChannel()));
        QTRY_VERIFY_WITH_TIMEOUT(!page.GetPicturePanel()->SourcePicture().isNull(), 10000);
    }

    // Smart search: the current channel of the tree, motion in the marked
    // cells of the chosen day, shown on the timeline as smart segments.
    void smartSearchOfTheCurrentChannel()
    {
        PlayBackForm page(1);
        PopInfo::GetInstance()->pMainFrame = &page;
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Selecting a channel outside smart search changes nothing remembered.
        page.GetSelSmartChn(Chn(5, 1));
        QVERIFY(page.GetCheckedChannels().isEmpty());

        Choose(page.GetRecordTypeCombo(), 300);
        page.OnSetPlaybackType(0);
        QCOMPARE(page.GetPlaybackType(), 300);
        QVERIFY(page.GetVideoManager()->GetPane(0)->GetStatusBean()->bSmartSearch);
        page.GetQueryButton()->click();
        QVERIFY(PopText().endsWith(QStringLiteral("Please select video channels.")));

        const CHN_ID chn = Chn(5, 1);
        QVERIFY(page.GetChannelPanel()->GetModel()->SetCurItem(QVariant(qlonglong(chn)), TREE_NODE_CHANNEL));
        page.GetSelSmartChn(chn);
        QCOMPARE(page.GetCheckedChannels(), (QList<CHN_ID>{chn}));
        QDateTime yesterday(QDate::currentDate().addDays(-1), QTime(12, 0));
        page.GetCalendar()->PrepareShow(yesterday);
        QCOMPARE(page.GetCalendar()->GetSelectedDate(), QDate::currentDate().addDays(-1));
        page.GetQueryButton()->click();
        PlayBackTimelineForm* timeline = page.GetTimeline();
        QTRY_VERIFY_WITH_TIMEOUT(!timeline->GetRecords().isEmpty(), 10000);
        QCOMPARE(timeline->GetChnId(), chn);
        int smart = 0;
        for (const RECORD_LIST& list : timeline->GetRecords())
            for (const CRecordBean& r : list)
                smart += r.nRecordType == 6 ? 1 : 0;
        QVERIFY(smart > 0);
        QVERIFY(page.GetPlayCtrl()->btnSmartEdit->isChecked());

        // Searching again with no cell marked finds no motion: the earlier
        // smart segments leave the timeline, the recordings stay.
        VideoPlaybackMgr* mgr = page.GetVideoManager()->GetPane(0)->GetPlaybackMgr();
        QSignalSpy refreshed(mgr, QOverload<QDate&, QMap<RECORD_SRC_E, RECORD_LIST>*, int>::of(&VideoPlaybackMgr::refresh_record));
        QSignalSpy answered(mgr, &VideoPlaybackMgr::set_err_msg);
        CodeNotChecked(page.GetSmartSearch()->SetAllArea(false));
        page.OnSmartRecordSearch(true);
        QTRY_VERIFY_WITH_TIMEOUT(refreshed.count() >= 1, 15000);
        // Whatever the play that follows does, it brings no smart segments
        // back: its answer and the window's events are in.
        QTRY_VERIFY_WITH_TIMEOUT(answered.count() >= 1, 15000);
        QVERIFY(SimControl::WaitWindowEvents(15000));
        QVERIFY(SimControl::WaitIdle(15000));
        TestWait::QueuedHandled();
        int plain = 0;
        for (const RECORD_LIST& list : timeline->GetRecords())
            for (const CRecordBean& r : list) {
                QVERIFY2(r.nRecordType != 6, qPrintable(QStringLiteral("smart segment %1..%2").arg(r.nBeginTime).arg(r.nEndTime)));
                ++plain;
            }
        QVERIFY(plain > 0);

        page.OnPageClose();
        QVERIFY(!page.GetVideoManager()->GetPane(0)->GetStatusBean()->bSmartSearch);
        PopInfo::DestroyInstance();
    }

    // Smart search takes the channel of the panel shown: the favourites'
    // while they are shown, whatever the tree has current; the tree's while
    // the tree is shown, whatever the favourites hold.
    void smartSearchOfTheShownPanel()
    {
        const CHN_ID counter = NamedChannel("Entrance Counter");
        QVERIFY(counter > 0);
        CServiceManager* svc = CServiceManager::GetInstance();
        long long root = -1;
        QCOMPARE(svc->GetCollectRoot(root), 0);
        COrgBean folder;
        folder.lParentId = root;
        folder.nOrgType = 3;
        folder.strOrgName = "Counters";
        QCOMPARE(svc->AddOrgInfo(folder), 0);
        QCOMPARE(svc->AvAddChnsByOrg(folder.lOrgId, QSet<long long>{counter}), 0);

        PlayBackForm page(1);
        PopInfo::GetInstance()->pMainFrame = &page;
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        Choose(page.GetRecordTypeCombo(), 300);
        page.OnSetPlaybackType(0);
        QCOMPARE(page.GetPlaybackType(), 300);
        QDateTime yesterday(QDate::currentDate().addDays(-1), QTime(12, 0));
        page.GetCalendar()->PrepareShow(yesterday);
        // A folder current in the channel tree.
        QVERIFY(page.GetChannelPanel()->GetModel()->SetCurItem(QVariant(qlonglong(1)), TREE_NODE_ORG));

        page.slotSidebarClick(SIDEBAR_BTN_FAVORITES);
        QTRY_VERIFY_WITH_TIMEOUT(page.GetCollectPanel()->GetModel()->SetCurItem(QVariant(qlonglong(counter)), TREE_NODE_CHANNEL), 5000);
        page.GetQueryButton()->click();
        QVERIFY(!PopText().endsWith(QStringLiteral("Please select video channels.")));
        QTRY_COMPARE_WITH_TIMEOUT(page.GetTimeline()->GetChnId(), counter, 10000);

        page.slotSidebarClick(SIDEBAR_BTN_VIDEO_CHANNEL);
        page.GetQueryButton()->click();
        QTRY_VERIFY(PopText().endsWith(QStringLiteral("Please select video channels.")));
        page.OnPageClose();
        PopInfo::DestroyInstance();
    }

    // The favourites in the category area: a 17th channel is refused there
    // too, and a search takes the favourites' channels while they are shown.
    void favouritesChooseChannels()
    {
        CServiceManager* svc = CServiceManager::GetInstance();
        long long root = -1;
        QCOMPARE(svc->GetCollectRoot(root), 0);
        COrgBean folder;
        folder.lParentId = root;
        folder.nOrgType = 3;
        folder.strOrgName = "Gates";
        QCOMPARE(svc->AddOrgInfo(folder), 0);
        const QList<CHN_ID> ids = SiteChannels(17);
        QCOMPARE(svc->AvAddChnsByOrg(folder.lOrgId, QSet<long long>(ids.begin(), ids.end())), 0);

        PlayBackForm page(1);
        PopInfo::GetInstance()->pMainFrame = &page;
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.slotSidebarClick(SIDEBAR_BTN_FAVORITES);
        QCOMPARE(page.GetCategoryStack()->currentWidget(), static_cast<QWidget*>(page.GetCollectPanel()));
        QTRY_VERIFY_WITH_TIMEOUT(page.GetCollectPanel()->GetModel()->Root()->HasChild(), 5000);
        QList<CHN_ID> sixteen = ids.mid(0, 16);
        page.GetCollectPanel()->SetCheckedList(sixteen, TREE_NODE_CHANNEL);
        page.OnColCheckedChanged(); // as the tree reports a click
        QCOMPARE(page.GetCheckedChannels().size(), 16);
        QList<CHN_ID> all = ids;
        page.GetCollectPanel()->SetCheckedList(all, TREE_NODE_CHANNEL);
        page.OnColCheckedChanged();
        QTRY_VERIFY(PopText().endsWith(QStringLiteral("Up to 16 video channels are allowed at a time.")));
        QCOMPARE(QSet<CHN_ID>(page.GetCheckedChannels().begin(), page.GetCheckedChannels().end()),
                 QSet<CHN_ID>(sixteen.begin(), sixteen.end()));
        QList<CHN_ID> checked;
        page.GetCollectPanel()->GetCheckedChnList(checked, false);
        QCOMPARE(QSet<CHN_ID>(checked.begin(), checked.end()), QSet<CHN_ID>(sixteen.begin(), sixteen.end()));
        // The search takes them (and not the channel tree's, which has none).
        const QList<CHN_ID> chosen = page.GetSelIdList();
        QCOMPARE(QSet<CHN_ID>(chosen.begin(), chosen.end()), QSet<CHN_ID>(sixteen.begin(), sixteen.end()));
        // Smart search has no check boxes in either tree.
        Choose(page.GetRecordTypeCombo(), 300);
        page.OnSetPlaybackType(0);
        QVERIFY(!page.GetCollectPanel()->GetModel()->IsCheckable());
        QVERIFY(page.GetSelIdList().isEmpty());
        PopInfo::DestroyInstance();
    }

    // A saved view searched pane by pane: a pane whose resource is no channel
    // searches channel 0 and the channels after it keep their panes.
    void viewSearchKeepsPanePositions()
    {
        CServiceManager* svc = CServiceManager::GetInstance();
        std::list<CViewBean> views;
        QCOMPARE(svc->ViewQueryElement(views), 0);
        CViewBean view;
        for (const CViewBean& v : views)
            if (v.mapRes.size() >= 2)
                view = v;
        QVERIFY2(view.lId > 0, "the site has a view of two channels or more");
        // Pane 1 shows a sequence resource instead of a channel.
        CViewRes sequence;
        sequence.nType = 1;
        sequence.nPatrolId = 1;
        const CViewRes first = view.mapRes.begin()->second;
        const CViewRes third = std::next(view.mapRes.begin())->second;
        view.mapRes.clear();
        view.mapRes[0] = first;
        view.mapRes[1] = sequence;
        view.mapRes[2] = third;
        view.nLayout = VIDEO_LAYOUT_4;

        PlayBackForm page(1);
        page.resize(1280, 800);
        page.show();
        // Each window's answer names the channel it searched.
        QList<QSignalSpy*> answers;
        for (int i = 0; i < 4; ++i)
            answers << new QSignalSpy(page.GetVideoManager()->GetPane(i)->GetPlaybackMgr(), &VideoPlaybackMgr::set_err_msg);
        page.GetVideoManager()->SetSelPane(2);
        page.OnViewRecordSearch(view);
        long long firstChn = 0;
        long long thirdChn = 0;
        QCOMPARE(svc->ViewCheckLinkChannel(false, first.strDevCode, firstChn), 1);
        QCOMPARE(svc->ViewCheckLinkChannel(false, third.strDevCode, thirdChn), 1);
        QTRY_COMPARE_WITH_TIMEOUT(page.GetVideoManager()->GetPane(0)->GetPlaybackMgr()->GetChnId(), firstChn, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(page.GetVideoManager()->GetPane(1)->GetPlaybackMgr()->GetChnId(), CHN_ID(0), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(page.GetVideoManager()->GetPane(2)->GetPlaybackMgr()->GetChnId(), thirdChn, 10000);
        QCOMPARE(answers.at(3)->count(), 0);
        qDeleteAll(answers);
        QCOMPARE(page.GetVideoManager()->GetSelPaneId(), 0);
        page.OnCloseAll();
    }

    void seventeenthChannelInTheTreeIsRefused()
    {
        PlayBackForm page(1);
        PopInfo::GetInstance()->pMainFrame = &page; // the notification shows over the page
        int monthRequests = 0;
        for (int i = 0; i < 16; ++i)
            connect(page.GetVideoManager()->GetPane(i)->GetPlaybackMgr(), &VideoPlaybackMgr::searchrec_dailystatus, &page,
                    [&](quint32, const CRecMonthInfo&) { ++monthRequests; });
        page.SetCheckedChnList({Chn(2, 1), Chn(2, 2)});
        QCOMPARE(monthRequests, 1);
        // The same channels reported again: no new month request.
        page.OnChnCheckedChanged();
        QCOMPARE(monthRequests, 1);

        const QList<CHN_ID> ids = SiteChannels(17);
        page.SetCheckedChnList(ids.mid(0, 16));
        QCOMPARE(page.GetCheckedChannels().size(), 16);
        QCOMPARE(monthRequests, 2);

        // A 17th channel checked in the tree.
        TreeModel* model = page.GetChannelPanel()->GetModel();
        QList<TreeItem*> all;
        model->GetChildItems(nullptr, all);
        TreeItem* seventeenth = nullptr;
        for (TreeItem* item : all)
            if (item->bean.nodeType == TREE_NODE_CHANNEL && TreeModel::IdOf(item->bean.id) == ids.last())
                seventeenth = item;
        QVERIFY(seventeenth);
        page.SetCheckedChnList(ids);
        QVERIFY(PopText().endsWith(QStringLiteral("Up to 16 video channels are allowed at a time.")));
        QCOMPARE(QSet<CHN_ID>(page.GetCheckedChannels().begin(), page.GetCheckedChannels().end()),
                 QSet<CHN_ID>(ids.begin(), ids.begin() + 16));
        QVERIFY(!model->IsChecked(seventeenth));
        PopInfo::DestroyInstance();
    }

    void sameTypeAgainDoesNothing()
    {
        PlayBackForm page(1);
        RcdTypeComboBox* combo = page.GetRecordTypeCombo();
        Choose(combo, 1001);
        page.OnSetPlaybackType(0);
        QCOMPARE(page.GetPlaybackType(), 1000);
        QVERIFY(page.GetTimeRange()->isVisibleTo(&page));
        QVERIFY(!page.GetTimeline()->isVisibleTo(&page));
        page.SetCheckedChnList(SiteChannels(2));
        // Another event sub-type maps to the same type: the choice survives.
        Choose(combo, 1003);
        page.OnSetPlaybackType(0);
        QCOMPARE(page.GetPlaybackType(), 1000);
        combo->setCurrentIndex(combo->findData(0, Qt::UserRole));
        page.OnSetPlaybackType(0);
        QCOMPARE(page.GetPlaybackType(), 0);
        QVERIFY(page.GetTimeline()->isVisibleTo(&page));
        QCOMPARE(page.GetVideoManager()->GetCurLayout(), int(VIDEO_LAYOUT_4));
    }

    void sourceSwitchAsksFirst()
    {
        PlayBackForm page(1);
        QString asked;
        int answer = 0;
        MyMessagBox::SetTestResponder([&](MyMessagBox*) {
            asked = QStringLiteral("asked");
            return answer;
        });
        page.GetLocalButton()->click();
        QCOMPARE(asked, QStringLiteral("asked"));
        QCOMPARE(page.GetRecordSrc(), int(RECORD_SRC_DEVICE));
        QVERIFY(page.GetDeviceButton()->isChecked());
        answer = 1;
        page.GetLocalButton()->click();
        QCOMPARE(page.GetRecordSrc(), int(RECORD_SRC_LOCAL));
        QCOMPARE(page.GetPlaybackType(), 2000);
        QVERIFY(page.GetRadioPanel()->isVisibleTo(&page));
        QCOMPARE(page.GetChannelPanel()->ModuleType(), 2048);
        QCOMPARE(page.GetPlayCtrl()->GetSpeedCount(), 5);
        page.GetDeviceButton()->click();
        QCOMPARE(page.GetRecordSrc(), int(RECORD_SRC_DEVICE));
        QCOMPARE(page.GetPlaybackType(), 0);
        QCOMPARE(page.GetChannelPanel()->ModuleType(), 6);
        // Device while device is shown: no question.
        asked.clear();
        page.GetDeviceButton()->click();
        QVERIFY(asked.isEmpty());
    }

    void smartTypeKeepsTheLayoutOnDoubleClick()
    {
        PlayBackForm page(1);
        RcdTypeComboBox* combo = page.GetRecordTypeCombo();
        combo->setCurrentIndex(combo->findData(300, Qt::UserRole));
        page.OnSetPlaybackType(0);
        QVERIFY(page.GetVideoManager()->bSmartMode);
        page.GetVideoManager()->OnDoubleClickPane(0);
        QVERIFY(!page.GetVideoManager()->IsSinglePane());
        combo->setCurrentIndex(combo->findData(0, Qt::UserRole));
        page.OnSetPlaybackType(0);
        QVERIFY(!page.GetVideoManager()->bSmartMode);
        page.GetVideoManager()->OnDoubleClickPane(0);
        QVERIFY(page.GetVideoManager()->IsSinglePane());
    }

    void searchShowsRecordingsAndTheTimelinePlays()
    {
        PlayBackForm page(1);
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const CHN_ID chn = Chn(5, 1); // the counter camera, device recordings only
        // Yesterday: a whole day of recordings, whatever the hour.
        const QDate day = QDate::currentDate().addDays(-1);
        ChoosePlaybackDay(page, day);
        page.SetCheckedChnList({chn});
        QSignalSpy answers(page.GetVideoManager()->GetPane(0)->GetPlaybackMgr(), &VideoPlaybackMgr::set_err_msg);
        page.GetQueryButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(answers.count() > 0, 10000);

        PlayBackTimelineForm* timeline = page.GetTimeline();
        QTRY_VERIFY_WITH_TIMEOUT(!timeline->GetRecords().isEmpty(), 10000);
        QCOMPARE(timeline->GetChnId(), chn);
        QVERIFY(!timeline->GetTitleText().isEmpty());
        VideoPlay* pane = page.GetVideoManager()->GetPane(0);
        QTRY_COMPARE_WITH_TIMEOUT(pane->GetPlayStatus().nPlayType, int(VIDEO_PLAY_TYPE_PLAYBACK), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(timeline->GetPlayTime() > 0, 5000);
        QVERIFY(page.GetPlayCtrl()->btnPlay->isChecked());

        // A click on the timeline seeks there: a minute into the day's last
        // recording that lasts two minutes or more (event pieces can be
        // shorter, and a minute past one's end lies in the next piece or a
        // gap), within the camera's day the timeline shows (the day searched
        // is this machine's and may reach into the camera's next day).
        const RECORD_LIST list = timeline->GetRecords().value(RECORD_SRC_DEVICE);
        int dayBegin = 0;
        int dayEnd = 0;
        TxtRc::GetDevDayBeginEndTime(chn, day, dayBegin, dayEnd, static_cast<RECORD_SRC_E>(0));
        N_TIME_T target = -1;
        for (const CRecordBean& r : list)
            if (r.nEndTime - r.nBeginTime >= 120 && r.nBeginTime + 60 >= dayBegin && r.nBeginTime + 60 <= dayEnd)
                target = r.nBeginTime + 60;
        QVERIFY(target > 0);
        page.OnPlayRecord(target, RECORD_SRC_DEVICE);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(timeline->GetPlayTime() - target) < 30, 10000);

        // Closing the tab resets the page.
        page.OnPageClose();
        QCOMPARE(page.GetPlaybackType(), 0);
        QVERIFY(timeline->GetRecords().isEmpty());
        QVERIFY(page.GetCheckedChannels().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(pane->GetPlayStatus().nPlayType, 0, 5000);
    }
};

// The page's searches placing channels on windows, its file list and tags.
class TestPlaybackFilesAndTags : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    // Ten channels searched with window 9 selected: windows 9 to 15 take the
    // first seven, the other three are dropped and the layout grows to 16.
    void searchFromWindowNine()
    {
        PlayBackForm page(1);
        page.resize(1280, 800);
        // Each window's answer names the channel it searched.
        QList<QSignalSpy*> answers;
        for (int i = 0; i < PlayBackForm::kMaxChannels; ++i)
            answers << new QSignalSpy(page.GetVideoManager()->GetPane(i)->GetPlaybackMgr(), &VideoPlaybackMgr::set_err_msg);
        const QList<CHN_ID> ten = SiteChannels(10);
        page.SetCheckedChnList(ten);
        page.GetVideoManager()->SetSelPane(9);
        page.GetQueryButton()->click();
        for (int i = 9; i < 16; ++i)
            QTRY_COMPARE_WITH_TIMEOUT(page.GetVideoManager()->GetPane(i)->GetPlaybackMgr()->GetChnId(), ten.at(i - 9), 10000);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(answers.at(i)->count(), 0);
        qDeleteAll(answers);
        QCOMPARE(CCommonUtil::GetWndCountByViewLayout(page.GetVideoManager()->GetCurLayout()), 16);
        // The checks go once searched.
        QVERIFY(page.GetCheckedChannels().isEmpty());
        page.OnCloseAll();
    }

    // In step, a search only searches; nothing plays until the timeline says when.
    void syncSearchOnlySearches()
    {
        PlayBackForm page(1);
        page.OnSyncPlay(true);
        QSignalSpy plays(page.GetVideoManager()->GetPane(0)->GetPlaybackMgr(), &VideoPlaybackMgr::search_and_playback);
        QSignalSpy searches(page.GetVideoManager()->GetPane(0)->GetPlaybackMgr(), &VideoPlaybackMgr::search_record);
        page.SetCheckedChnList({Chn(1, 1)});
        page.GetQueryButton()->click();
        QCOMPARE(plays.count(), 0);
        QCOMPARE(searches.count(), 1);
        // Pause in step touches no idle window; steps need a playing recording.
        page.OnPausePlay(false);
        page.OnStepForward();
        QCOMPARE(page.GetVideoManager()->GetPane(0)->GetPlayStatus().nPlayType, 0);
        page.OnCloseAll();
    }

    // A centre recording played: the file list shows the day and the playing
    // sign; a quick tag lands in the tag list and on the service; a rename
    // through the list and a delete reach the service and the list.
    void tagsOnCentreRecordings()
    {
        PlayBackForm page(1);
        PopInfo::GetInstance()->pMainFrame = &page;
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const CHN_ID chn = NamedChannel("A-Cam 01");
        QVERIFY(chn > 0);
        const QDate day = QDate::currentDate(); // the centre records since the service started
        QDateTime noon(day, QTime(12, 0));
        page.GetCalendar()->PrepareShow(noon);
        page.SetCheckedChnList({chn});
        page.GetQueryButton()->click();
        PlayBackTimelineForm* timeline = page.GetTimeline();
        QTRY_VERIFY_WITH_TIMEOUT(!timeline->GetRecords().value(RECORD_SRC_CENTER).empty(), 10000);
        PlaybackFileView* files = page.GetRightPanel()->oPlayback_FileView;
        QTRY_VERIFY_WITH_TIMEOUT(files->GetModel()->Root()->HasChild(), 5000);

        // Not centre yet: tags are refused.
        QVERIFY(page.GetPlayCtrl()->btnTag->isVisible());
        int begin = 0;
        int end = 0;
        TxtRc::GetDevDayBeginEndTime(chn, day, begin, end, static_cast<RECORD_SRC_E>(0));
        N_TIME_T at = 0;
        // A moment of a centre recording that is of the day on the device's
        // clock and on this machine's (the camera's clock may run ahead).
        for (const CRecordBean& r : timeline->GetRecords().value(RECORD_SRC_CENTER))
            for (N_TIME_T t = qMax<N_TIME_T>(r.nBeginTime, begin) + 10; !at && t + 20 < qMin<N_TIME_T>(r.nEndTime, end); t += 60)
                if (TxtRc::SwitchTimeToLocal(chn, t, static_cast<RECORD_SRC_E>(0)).date() == day)
                    at = t;
        QVERIFY(at > 0);
        page.OnPlayRecord(at, RECORD_SRC_CENTER);
        QTRY_COMPARE_WITH_TIMEOUT(timeline->GetPlaySrc(), RECORD_SRC_CENTER, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(timeline->GetPlayTime() > 0, 10000);
        PlaybackTagView* tags = page.GetRightPanel()->tag_listView;
        page.OnQuickTag();
        QTRY_VERIFY_WITH_TIMEOUT(tags->GetModel()->Root()->HasChild() && tags->GetModel()->Root()->children.first()->HasChild(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(page.GetRightPanel()->TagListButton()->isChecked(), 5000);
        CPlaybackTagInfo tag;
        QVERIFY(tags->GetCurTag(tag));
        QCOMPARE(tag.strTagName, std::string("TAG"));
        QCOMPARE(tag.lChnId, chn);

        CServiceManager* svc = CServiceManager::GetInstance();
        // The stored name of the new tag, empty once it is gone.
        auto stored = [&] {
            RECORDTAG_LIST list;
            if (const int rc = svc->AvSearchRecordTags(chn, RECORD_SRC_CENTER, begin, end, std::string(), list); rc != 0)
                QTest::qFail(qPrintable(QStringLiteral("AvSearchRecordTags answered %1").arg(rc)), __FILE__, __LINE__);
            for (const CPlaybackTagInfo& t : list)
                if (t.strTagId == tag.strTagId)
                    return t.strTagName;
            return std::string();
        };
        QCOMPARE(stored(), std::string("TAG"));
        auto rowNames = [&] {
            QStringList names;
            for (TreeItem* row : tags->GetModel()->Root()->children.first()->children)
                names << row->bean.name;
            return names;
        };

        tag.strTagName = "Door";
        emit page.GetRightPanel()->modify_del_tag(tag, false);
        QTRY_COMPARE_WITH_TIMEOUT(stored(), std::string("Door"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(rowNames().contains(QStringLiteral("Door")), 5000);
        emit page.GetRightPanel()->modify_del_tag(tag, true);
        QTRY_VERIFY_WITH_TIMEOUT(stored().empty(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!rowNames().contains(QStringLiteral("Door")), 5000);
        page.OnCloseAll();
        QVERIFY(!files->GetModel()->Root()->HasChild());
        PopInfo::DestroyInstance();
    }
};

// The day chosen in the page's calendar is the day searched, shown on the
// timeline and played in every window, from the first moment on, in normal
// and in synchronous playback, also right after another day was played.
class TestPlaybackDay : public QObject
{
    Q_OBJECT
private:
    // Searches the channels for the day chosen; in synchronous playback
    // presses Play once the windows have their records. Fails when any window
    // plays another day at any moment until every window plays.
    static void SearchAndWatch(PlayBackForm& page, const QList<CHN_ID>& chns, const QDate& day, bool sync)
    {
        QVERIFY(page.GetQueryButton()->isEnabled());
        page.SetCheckedChnList(chns);
        page.GetQueryButton()->click();
        QCOMPARE(page.GetTimeline()->GetDate(), day);
        QCOMPARE(page.GetTimeline()->GetDateButton()->text(), day.toString(QStringLiteral("yyyy/MM/dd")));
        CServiceManager* svc = CServiceManager::GetInstance();
        auto* panes = page.GetVideoManager();
        if (sync) {
            QTRY_VERIFY_WITH_TIMEOUT(!page.GetTimeline()->GetRecords().isEmpty(), 10000);
            // Nothing plays in step until Play is pressed (or the timeline clicked).
            if (page.GetPlayCtrl()->btnPlay->toolTip() == QStringLiteral("Play"))
                page.GetPlayCtrl()->btnPlay->click();
        }
        QSet<int> playing;
        QElapsedTimer waited;
        waited.start();
        while (playing.size() < chns.size() && waited.elapsed() < 15000) {
            for (int i = 0; i < chns.size(); ++i) {
                N_TIME_T t = 0;
                // A window still closing for the search shows what it played
                // until its stop is through, and a late answer to the play
                // before names the channel again; from the answer to the
                // day's search on it must play the day chosen, on its
                // device's clock.
                VideoPlaybackMgr* mgr = panes->GetPane(i)->GetPlaybackMgr();
                if (mgr->GetChnId() != chns.at(i) || !mgr->mapRecords.contains(day))
                    continue;
                if (svc->AvGetPlayTime(panes->GetPane(i)->GetPlayWnd(), t) != 0 || t <= 0)
                    continue;
                int begin = 0;
                int end = 0;
                TxtRc::GetDevDayBeginEndTime(chns.at(i), day, begin, end, static_cast<RECORD_SRC_E>(0));
                QVERIFY2(t >= begin && t <= end,
                         qPrintable(QStringLiteral("window %1 plays %2, not of %3")
                                        .arg(i)
                                        .arg(TxtRc::SwitchTimeToLocal(chns.at(i), t, static_cast<RECORD_SRC_E>(0)).toString(Qt::ISODate),
                                             day.toString(Qt::ISODate))));
                playing << i;
            }
            // Looks between turns of the event loop, as a screen is drawn:
            // qWaitFor, which sleeps between looks without running the loop,
            // found window 0 still on the day searched before.
            QTest::qWait(20);
        }
        QCOMPARE(playing.size(), chns.size());
        for (int i = 0; i < chns.size(); ++i)
            QCOMPARE(panes->GetPane(i)->GetPlaybackMgr()->GetChnId(), chns.at(i));
        QCOMPARE(page.GetTimeline()->GetDate(), day);
        QVERIFY(page.GetQueryButton()->isEnabled());
    }

    // The page shown in step, with chns searched on day: every window has
    // its channel and the day's recordings.
    static void SearchedInStep(PlayBackForm& page, const QList<CHN_ID>& chns, const QDate& day)
    {
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.GetPlayCtrl()->btnSync->click();
        ChoosePlaybackDay(page, day);
        page.SetCheckedChnList(chns);
        page.GetQueryButton()->click();
        for (int i = 0; i < chns.size(); ++i) {
            VideoPlaybackMgr* mgr = page.GetVideoManager()->GetPane(i)->GetPlaybackMgr();
            QTRY_VERIFY_WITH_TIMEOUT(mgr->GetChnId() == chns.at(i) && mgr->mapRecords.contains(day), 10000);
        }
    }

    // The first second of a window's recordings of a source within the day
    // (the day as the user reads it), as the service stamps it; 0 for none.
    static N_TIME_T FirstOfDay(VideoPlaybackMgr* mgr, const QDate& day, RECORD_SRC_E src)
    {
        int begin = 0;
        int end = 0;
        TxtRc::GetDevDayBeginEndTime(mgr->GetChnId(), day, begin, end, src);
        N_TIME_T first = 0;
        for (const CRecordBean& r : mgr->mapRecords.value(day).value(src))
            if (r.nEndTime >= begin && r.nBeginTime <= end && (first == 0 || qMax<N_TIME_T>(r.nBeginTime, begin) < first))
                first = qMax<N_TIME_T>(r.nBeginTime, begin);
        return first;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void chosenDayPlays_data()
    {
        QTest::addColumn<bool>("sync");
        QTest::newRow("normal") << false;
        QTest::newRow("synchronous") << true;
    }
    void chosenDayPlays()
    {
        QFETCH(bool, sync);
        PlayBackForm page(1);
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        if (sync)
            page.GetPlayCtrl()->btnSync->click();
        const QList<CHN_ID> four = SiteChannels(4);
        const QDate today = QDate::currentDate();
        const QDate yesterday = today.addDays(-1);
        ChoosePlaybackDay(page, today);
        SearchAndWatch(page, four, today, sync);
        ChoosePlaybackDay(page, yesterday);
        SearchAndWatch(page, four, yesterday, sync);

        // The same day searched again is searched again, not kept.
        VideoPlaybackMgr* first = page.GetVideoManager()->GetPane(0)->GetPlaybackMgr();
        QSignalSpy searched(first, &VideoPlaybackMgr::search_record);
        QSignalSpy searchedAndPlayed(first, &VideoPlaybackMgr::search_and_playback);
        SearchAndWatch(page, four, yesterday, sync);
        QCOMPARE(sync ? searched.count() : searchedAndPlayed.count(), 1);
        page.OnCloseAll();
    }

    // A past day searched in two windows: each plays from its own first
    // recording of the day, not "No recording for the specified time.".
    void pastDayPlaysFromEachFirstRecording()
    {
        PlayBackForm page(1);
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QList<CHN_ID> two = {NamedChannel("A-Cam 01"), NamedChannel("A-Cam 03")};
        QVERIFY(two.at(0) > 0 && two.at(1) > 0);
        const QDate day = QDate::currentDate().addDays(-1);
        ChoosePlaybackDay(page, day);
        page.SetCheckedChnList(two);
        page.GetQueryButton()->click();
        CServiceManager* svc = CServiceManager::GetInstance();
        for (int i = 0; i < two.size(); ++i) {
            VideoPlay* pane = page.GetVideoManager()->GetPane(i);
            VideoPlaybackMgr* mgr = pane->GetPlaybackMgr();
            QTRY_COMPARE_WITH_TIMEOUT(mgr->GetChnId(), two.at(i), 10000);
            N_TIME_T t = 0;
            QTRY_VERIFY_WITH_TIMEOUT(svc->AvGetPlayTime(pane->GetPlayWnd(), t) == 0 && t > 0, 10000);
            // The window's list of the day's recordings may come in after
            // its play has started.
            N_TIME_T first = 0;
            QTRY_VERIFY_WITH_TIMEOUT((first = FirstOfDay(mgr, day, static_cast<RECORD_SRC_E>(mgr->enPlaySrc))) > 0, 10000);
            QVERIFY2(t >= first && t < first + 60, qPrintable(QStringLiteral("window %1 plays %2, its first recording is at %3")
                                                                  .arg(i)
                                                                  .arg(TxtRc::GetDevTimeString(two.at(i), t), TxtRc::GetDevTimeString(two.at(i), first))));
        }
        page.OnCloseAll();
    }

    // A search in step right after Play, before any window's play status is
    // back: every window asked to play is stopped, so none goes on playing
    // the day searched before while the new day waits for Play.
    void searchRightAfterPlayStopsEveryWindow()
    {
        PlayBackForm page(1);
        const QList<CHN_ID> four = SiteChannels(4);
        SearchedInStep(page, four, QDate::currentDate().addDays(-1));
        if (QTest::currentTestFailed())
            return;
        ChoosePlaybackDay(page, QDate::currentDate());
        page.SetCheckedChnList(four);
        SimControl::ClearCallLog();
        const auto stops = [] {
            const auto log = SimControl::CallLog();
            return std::count_if(log.begin(), log.end(), [](const SimControl::CallRecord& r) { return r.strOp == "AvStopPlay"; });
        };
        // One turn: Play asks the four windows, the search comes before
        // their answers.
        page.GetPlayCtrl()->btnPlay->click();
        page.GetQueryButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(stops() >= four.size(), 15000 * TestEnv::kSlowFactor);
        QVERIFY(SimControl::WaitIdle(10000));
        CServiceManager* svc = CServiceManager::GetInstance();
        for (int i = 0; i < four.size(); ++i) {
            CPlayStatusBean status;
            SVC_VERIFY(svc->AvPlayGetStatus(page.GetVideoManager()->GetPane(i)->GetPlayWnd(), status));
            QCOMPARE(status.nPlayType, 0);
        }
        page.OnCloseAll();
    }

    // In step, Play on a past day starts the clock at the earliest first
    // recording of the four windows, and that window plays on with the clock.
    void syncPlayStartsAtTheEarliestRecording()
    {
        PlayBackForm page(1);
        const QList<CHN_ID> four = SiteChannels(4);
        const QDate day = QDate::currentDate().addDays(-1);
        SearchedInStep(page, four, day);
        if (QTest::currentTestFailed())
            return;
        QDateTime earliest;
        int first = -1;
        for (int i = 0; i < four.size(); ++i) {
            VideoPlaybackMgr* mgr = page.GetVideoManager()->GetPane(i)->GetPlaybackMgr();
            const N_TIME_T t = FirstOfDay(mgr, day, RECORD_SRC_DEVICE);
            QVERIFY(t > 0);
            const QDateTime at = TxtRc::SwitchTimeToLocal(four.at(i), t, RECORD_SRC_DEVICE);
            if (!earliest.isValid() || at < earliest) {
                earliest = at;
                first = i;
            }
        }
        QCOMPARE(page.GetPlayCtrl()->btnPlay->toolTip(), QStringLiteral("Play"));
        page.GetPlayCtrl()->btnPlay->click();
        PlayBackTimelineForm* timeline = page.GetTimeline();
        QVERIFY(timeline->GetSyncTime().isValid());
        QVERIFY2(qAbs(timeline->GetSyncTime().secsTo(earliest)) <= 2,
                 qPrintable(timeline->GetSyncTime().toString(Qt::ISODate) + QLatin1String(" for ") + earliest.toString(Qt::ISODate)));
        CServiceManager* svc = CServiceManager::GetInstance();
        VideoPlay* pane = page.GetVideoManager()->GetPane(first);
        N_TIME_T t1 = 0;
        QTRY_VERIFY_WITH_TIMEOUT(svc->AvGetPlayTime(pane->GetPlayWnd(), t1) == 0 && t1 > 0, 10000);
        N_TIME_T t2 = 0;
        QTRY_VERIFY_WITH_TIMEOUT(svc->AvGetPlayTime(pane->GetPlayWnd(), t2) == 0 && t2 >= t1 + 2, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(timeline->GetSyncTime() >= earliest.addSecs(2), 15000);
        page.OnCloseAll();
    }
};

CORVANE_TEST(TestPlaybackCtrl)
CORVANE_TEST(TestPlaybackFilesAndTags)
CORVANE_TEST(TestPlaybackPage)
CORVANE_TEST(TestPlaybackDay)
#include "tst_playbackpage.moc"
