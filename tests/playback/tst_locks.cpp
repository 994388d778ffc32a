/*
 * Checks locks at each stage they pass through: the dialog that makes them, the list that shows
 * them, the service that stores them and the playback page that joins the three with its timeline.
 * The first tests use a dialog or list alone, while the page tests compare list, timeline and
 * service after each change. Beans hold times in the camera's clock and the editors show them in
 * this machine's, so tests with fixed clock texts pin the time zone. There is no setup between
 * tests, so one that takes a right away has to give it back itself.
 */
#include "testenv.h"
#include "testmain.h"
#include "testzone.h"

#include "widgets/pop_info.h"
#include "core/txt_rc.h"
#include "widgets/videoctrlpanelbtn.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "playback/playbacklockdetail.h"
#include "playback/playbacklockfile.h"
#include "playback/playbackform.h"
#include "shared/playbackplayctrl.h"
#include "playback/playbackrightpanel.h"
#include "playback/playbacktagview.h"
#include "playback/playbacktimelineform.h"
#include "video/video_manager.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "widgets/custom_calendar.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"
#include "widgets/customheightlabel.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>

#include <algorithm>

namespace {

// The index goes in the upper 32 bits and the device in the lower ones: LkChn(1, 1) is
// 0x100000001. It is plain arithmetic, so it also builds ids for channels that do not exist, such
// as device 999.
CHN_ID LkChn(long long dev, int idx) { return static_cast<CHN_ID>((static_cast<long long>(idx) << 32) | dev); }

// Gives an empty string while there is no notification label, so the waits that poll it simply go
// on.
QString LkPopText()
{
    auto* label = PopInfo::GetInstance()->findChild<CustomHeightLabel*>(QStringLiteral("Infolabel"));
    return label ? label->text() : QString();
}

// The id decides how the dialog treats the lock: an empty one stands for a new lock that can be
// edited, any other for a stored one that is just shown. Times are in the camera's clock.
CPlaybackLockInfo Lock(CHN_ID chn, const char* szId, N_TIME_T begin, N_TIME_T end)
{
    CPlaybackLockInfo lock;
    lock.lChnId = chn;
    lock.strLockId = szId;
    lock.nRecordSrc = RECORD_SRC_CENTER;
    lock.nBeginTime = begin;
    lock.nEndTime = end;
    return lock;
}

// Needed where a test depends on a certain camera and not just on any channel. Returns the first
// id with that name, or -1, so callers check that the result is above 0.
CHN_ID LkNamedChannel(const char* szName)
{
    for (long long dev = 1; dev <= 40; ++dev)
        for (int idx = 1; idx <= 16; ++idx) {
            CChannelBean chn;
            // An unknown index ends the search of this device alone, and the outer loop carries
            // on. Channels behind a gap in the numbering would not be found.
            if (CServiceManager::GetInstance()->GetChnInfo(LkChn(dev, idx), chn) != 0)
                break;
            if (chn.strChnName == szName)
                return LkChn(dev, idx);
        }
    return -1;
}

// The page with its lock dialog answered: remarks typed, then OK or Cancel.
class LockAnsweredPage : public PlayBackForm
{
public:
    LockAnsweredPage() : PlayBackForm(1) {}
    // Set by the test before it asks for a lock; it decides how the next dialog is answered.
    int nAnswer = QDialog::Accepted;
    // Counts the dialogs that were asked for, which tells a cancelled dialog from one that was not
    // opened.
    int nAsked = 0;

protected:
    // Runs in place of the modal loop, which would block the test. The remarks are typed in both
    // cases, so a cancelled dialog has something that must not be stored. On OK the dialog's own
    // button is clicked and its result returned, so its checks on the range still apply and may
    // refuse.
    int ExecLockDialog(PlaybackLockDetail& dialog) override
    {
        ++nAsked;
        dialog.RemarksEdit()->setPlainText(QStringLiteral("evidence"));
        if (nAnswer != QDialog::Accepted)
            return nAnswer;
        dialog.OkButton()->click();
        return dialog.result();
    }
};

} // namespace

// Locks of recordings: the lock dialog's checks and time conversions, the
// lock list, the service's refusal without the download right, and a lock
// made and removed from the playback page.
class TestPlaybackLocks : public QObject
{
    Q_OBJECT
    QWidget m_frame; // notifications show over it
    // Computed without the service, so it can be set before the service is started. The dialog
    // tests expect this channel to exist there.
    CHN_ID m_chn = LkChn(1, 1);

private slots:
    void initTestCase()
    {
        // A fresh service, then the login, as the tests ask it for channels and locks. Qt Test
        // runs this once and skips the tests if it fails.
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_frame.resize(800, 600);
        m_frame.show();
        // The page tests replace this with their own window and set it back at their end, because
        // that window is gone once they return.
        PopInfo::GetInstance()->pMainFrame = &m_frame;
    }
    // Done once after the last test, while m_frame still exists.
    void cleanupTestCase() { PopInfo::DestroyInstance(); }

    // The checks in their order; the edges of 10 s and 24 h.
    void dialogDurations_data()
    {
        // An empty refusal means that the range has to be accepted. The number is the distance
        // from begin to end and may be negative.
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("refusal");
        // Both limits belong to the allowed range: 10 and 86400 seconds pass, while 9 and 86401
        // are refused.
        QTest::newRow("10 s") << 10 << QString();
        QTest::newRow("24 h") << 86400 << QString();
        QTest::newRow("9 s") << 9 << QStringLiteral("The minimum recording length is 10 seconds.");
        QTest::newRow("24 h and 1 s") << 86401 << QStringLiteral("A maximum of 24 hours is allowed.");
        // A length of 0 or -30 is below 10 seconds as well, yet the message has to be the one
        // about the order of the times. The dialog must therefore check the order before the
        // minimum length.
        QTest::newRow("equal") << 0 << QStringLiteral("The start time should be earlier than the end time.");
        QTest::newRow("end first") << -30 << QStringLiteral("The start time should be earlier than the end time.");
    }
    void dialogDurations()
    {
        QFETCH(int, seconds);
        QFETCH(QString, refusal);
        // Starting at 23:00 makes the 24 hour range cross midnight and end on the next date, so
        // the length cannot be worked out from the time of day alone.
        const N_TIME_T begin = TxtRc::SwitchTimeToDev(m_chn, QDateTime(QDate(2026, 3, 10), QTime(23, 0)), RECORD_SRC_NONE);
        PlaybackLockDetail dialog;
        // Filled with a valid range of 60 seconds first; after that just the end is moved, in the
        // editor's local time, as a user would do it.
        dialog.SetLockInfo(Lock(m_chn, "", begin, begin + 60));
        dialog.EndEdit()->setDateTime(dialog.BeginEdit()->dateTime().addSecs(seconds));
        dialog.OkButton()->click();
        if (refusal.isEmpty()) {
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            // After OK the lock holds the editors' times turned back into the camera's clock. The
            // begin was not touched, so it must come back unchanged; a conversion applied once too
            // often or not at all would show here.
            QCOMPARE(dialog.oLockInfo.nBeginTime, begin);
            QCOMPARE(dialog.oLockInfo.nEndTime, begin + seconds);
        } else {
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QTRY_VERIFY_WITH_TIMEOUT(LkPopText().endsWith(refusal), 8000);
        }
    }

    // Shown in this machine's time, kept in the camera's; a stored lock is
    // only looked at; remarks stop at 20 characters.
    void dialogTimesAndModes()
    {
        // The operator five hours west of UTC, the site's cameras eight hours east.
        const TestZone::Scope zone("<-05>5");
        // Makes sure of the camera's offset, 480 minutes, before the fixed clock times below are
        // compared. If the service's settings changed, this line would fail and say why.
        CDevTimeCfg clock;
        QCOMPARE(CServiceManager::GetInstance()->DevGetTimeCfg(m_chn, clock), 0);
        QCOMPARE(clock.nTimeZoneMinutes, 8 * 60);
        // 08:00 five hours west of UTC is 13:00 UTC and 21:00 at the camera. The value counts the
        // camera's clock reading as if it were local time, so it lies 13 hours above the real
        // moment and must be converted back before it is shown.
        const N_TIME_T begin = TxtRc::SwitchTimeToDev(m_chn, QDateTime(QDate(2026, 3, 10), QTime(8, 0)), RECORD_SRC_NONE);
        // 08:00 here is 21:00 on the camera's clock.
        QCOMPARE(static_cast<long long>(begin), QDateTime(QDate(2026, 3, 10), QTime(21, 0)).toSecsSinceEpoch());
        PlaybackLockDetail create;
        // The 600 seconds have to appear as 08:00 to 08:10, since both ends are shifted by the
        // same amount.
        create.SetLockInfo(Lock(m_chn, "", begin, begin + 600));
        QCOMPARE(create.BeginEdit()->dateTime(), QDateTime(QDate(2026, 3, 10), QTime(8, 0)));
        QCOMPARE(create.EndEdit()->dateTime(), QDateTime(QDate(2026, 3, 10), QTime(8, 10)));
        CChannelBean chn;
        QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(m_chn, chn), 0);
        QCOMPARE(create.ChannelEdit()->text(), QString::fromStdString(chn.strChnName));
        QVERIFY(!create.OkButton()->isHidden());
        // The 26 letters are sent as key events, the way a user enters them, so the limit has to
        // work while typing. What goes beyond kMaxRemarks must be dropped.
        create.RemarksEdit()->setFocus();
        QTest::keyClicks(create.RemarksEdit(), QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
        QCOMPARE(create.RemarksEdit()->toPlainText().size(), PlaybackLockDetail::kMaxRemarks);

        PlaybackLockDetail view;
        // The id "L1" is what makes this lock a stored one. The dialog then has nothing to
        // confirm: OK is hidden, the other button reads "Close" and the fields cannot be edited.
        CPlaybackLockInfo stored = Lock(m_chn, "L1", begin, begin + 600);
        stored.strRemarks = "door";
        view.SetLockInfo(stored);
        QVERIFY(view.OkButton()->isHidden());
        QCOMPARE(view.CancelButton()->text(), QStringLiteral("Close"));
        QVERIFY(view.BeginEdit()->isReadOnly());
        QVERIFY(view.EndEdit()->isReadOnly());
        QVERIFY(view.RemarksEdit()->isReadOnly());
        QCOMPARE(view.RemarksEdit()->toPlainText(), QStringLiteral("door"));

        // A channel the service does not know: an empty channel field.
        PlaybackLockDetail unknown;
        unknown.SetLockInfo(Lock(LkChn(999, 1), "", begin, begin + 600));
        QVERIFY(unknown.ChannelEdit()->text().isEmpty());
    }

    // Rows by channel; presses play and show copies; selection and removal.
    void lockList()
    {
        // The expected texts: a camera at UTC+8 read on a UTC machine.
        const TestZone::Scope zone("UTC");
        PlaybackLockFile list;
        const CHN_ID other = LkChn(2, 1);
        std::map<CHN_ID, RECORDLOCK_LIST> locks;
        // The $ in the second id checks that an id with punctuation comes back whole when its row
        // is pressed, and that RemoveLock still finds it.
        locks[m_chn] = RECORDLOCK_LIST{Lock(m_chn, "a", 1000, 2000), Lock(m_chn, "b$c", 3000, 4000)};
        locks[other] = RECORDLOCK_LIST();
        locks[LkChn(999, 1)] = RECORDLOCK_LIST{Lock(LkChn(999, 1), "z", 1, 20)}; // no such channel: no rows
        list.SetLockMap(locks);
        TreeModel* model = list.GetModel();
        // Three channels went in and two rows came out, as the service does not know the third.
        // The rows are expected in the order of the map's ids, so m_chn comes first.
        QCOMPARE(model->Root()->children.size(), 2);
        TreeItem* first = model->Root()->children.at(0);
        QCOMPARE(first->children.size(), 2);
        QVERIFY(!model->Root()->children.at(1)->HasChild()); // an empty list keeps its channel row
        // 3000 seconds is 00:50:00 on the camera's clock. Eight hours earlier, in UTC, it is
        // 16:50:00 on the day before, the last day of 1969; 4000 seconds is 01:06:40 and becomes
        // 17:06:40.
        QCOMPARE(first->children.at(1)->bean.name, QStringLiteral("1969-12-31 16:50:00~1969-12-31 17:06:40"));

        QList<CRecordBean> played;
        QList<std::string> shown;
        // Both slots write to this one list, so it shows which signal came first. The separate
        // lists could not tell that.
        QStringList order;
        connect(&list, &PlaybackLockFile::sigPlayRecordByTime, this, [&](CRecordBean* r) {
            played << *r;
            order << QStringLiteral("play");
        });
        connect(&list, &PlaybackLockFile::show_lock, this, [&](CPlaybackLockInfo* l) {
            shown << l->strLockId;
            order << QStringLiteral("show");
        });
        QModelIndex second = model->IndexOf(first->children.at(1));
        // The tree's signal is sent directly, so the test does not depend on where the row is
        // drawn. With 0 as first argument the recording is played and then its lock is shown.
        emit list.GetTreeView()->click_left_button(0, second);
        QCOMPARE(order, (QStringList{"play", "show"}));
        QCOMPARE(played.first().nBeginTime, N_TIME_T(3000));
        QCOMPARE(played.first().nEndTime, N_TIME_T(4000));
        QCOMPARE(played.first().nRecordSrc, int(RECORD_SRC_CENTER));
        QCOMPARE(shown.first(), std::string("b$c"));
        // With -1 the lock is shown but nothing is played, so the order grows by "show" alone.
        emit list.GetTreeView()->click_left_button(-1, second);
        QCOMPARE(order, (QStringList{"play", "show", "show"}));
        QModelIndex channelRow = model->IndexOf(first);
        // A channel row stands for no lock, so pressing it must send neither signal and the count
        // stays at 3.
        emit list.GetTreeView()->click_left_button(0, channelRow);
        QCOMPARE(order.size(), 3);

        // Select by record; one not in the list clears the selection.
        CPlaybackLockInfo a = Lock(m_chn, "a", 1000, 2000);
        list.SelectLock(&a);
        CPlaybackLockInfo cur;
        QVERIFY(list.LockOfItem(model->GetCurItem(), cur));
        QCOMPARE(cur.strLockId, std::string("a"));
        // Has the same id "a" but ends one second later, and it must not be found: SelectLock
        // looks at the times as well as the lock's name. LockOfItem then returns false because the
        // current item is no lock.
        CPlaybackLockInfo unknown = Lock(m_chn, "a", 1000, 2001);
        list.SelectLock(&unknown);
        QVERIFY(!list.LockOfItem(model->GetCurItem(), cur));

        // Unlock hands the current lock on; removing both leaves the channel row.
        list.SelectLock(&a);
        // Counts the signals so that the last click, made with nothing selected, can be shown to
        // send none. The button just announces the lock; the row stays until RemoveLock is called.
        int unlocks = 0;
        std::string unlocked;
        connect(&list, &PlaybackLockFile::unlock_record, this, [&](CPlaybackLockInfo* l) {
            unlocked = l->strLockId;
            ++unlocks;
        });
        list.UnlockButton()->click();
        QCOMPARE(unlocked, std::string("a"));
        // Goes by channel and id: the times are 0 here, yet the row is removed. The page can
        // therefore remove a lock without knowing its range.
        list.RemoveLock(Lock(m_chn, "a", 0, 0));
        list.RemoveLock(Lock(m_chn, "nope", 0, 0));    // not there: the rest stays
        list.RemoveLock(Lock(LkChn(3, 1), "a", 0, 0)); // a channel the list does not hold
        QCOMPARE(model->Root()->children.at(0)->children.size(), 1);
        list.RemoveLock(Lock(m_chn, "b$c", 0, 0));
        QCOMPARE(model->Root()->children.size(), 2);
        QVERIFY(!model->Root()->children.at(0)->HasChild());
        // Nothing current: Unlock does nothing.
        list.UnlockButton()->click();
        QCOMPARE(unlocks, 1);
        // The map still has three entries: the channel whose locks are gone, the one that was
        // empty from the start, and the unknown one that got no row.
        std::map<CHN_ID, RECORDLOCK_LIST> back;
        list.GetLockMap(back);
        QCOMPARE(back.size(), size_t(3));
    }

    // The service locks and unlocks only with the channel's download right.
    void serviceNeedsTheDownloadRight()
    {
        CServiceManager* svc = CServiceManager::GetInstance();
        const N_TIME_T begin = TxtRc::SwitchTimeToDev(m_chn, QDateTime(QDate::currentDate().addDays(-1), QTime(10, 0)), RECORD_SRC_NONE);
        CPlaybackLockInfo lock = Lock(m_chn, "", begin, begin + 60);
        // Locking is tried without the right first, so the later success with the same lock shows
        // that the right alone made the difference.
        QCOMPARE(SimControl::SetChannelRights(m_chn, 0x3), 0); // live and playback, no download
        QCOMPARE(svc->AvAddRecordLock(lock), int(SVC_ERR_NO_DEVICE_PERMISSION));
        QCOMPARE(SimControl::SetChannelRights(m_chn, 0x7), 0);
        QCOMPARE(svc->AvAddRecordLock(lock), 0);
        RECORDLOCK_LIST stored;
        QCOMPARE(svc->AvSearchLockedRecord(m_chn, begin, begin + 60, RECORD_SRC_CENTER, stored), 0);
        QCOMPARE(int(stored.size()), 1);
        QCOMPARE(SimControl::SetChannelRights(m_chn, 0x3), 0);
        // The refused delete and the one that works get the same stored lock. That the second one
        // succeeds shows that the refusal had left the lock in place.
        QCOMPARE(svc->AvDeleteReordLock(stored.front()), int(SVC_ERR_NO_DEVICE_PERMISSION));
        // Needed for the delete below, and it also leaves the channel with its full rights for the
        // tests that follow.
        QCOMPARE(SimControl::SetChannelRights(m_chn, 0x7), 0);
        QCOMPARE(svc->AvDeleteReordLock(stored.front()), 0);
    }

    // From the page: a marked range goes through the dialog to the service,
    // the lock list and the timeline; unlock removes it from all three.
    void lockAndUnlockFromThePage()
    {
        LockAnsweredPage page;
        PopInfo::GetInstance()->pMainFrame = &page;
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(page.GetPlayCtrl()->btnLock->isVisible());
        const CHN_ID chn = LkNamedChannel("A-Cam 01");
        QVERIFY(chn > 0);
        QDateTime noon(QDate::currentDate(), QTime(12, 0));
        // The day and the channel have to be set before the query, which uses both. Its recordings
        // arrive later, so the timeline is polled.
        page.GetCalendar()->PrepareShow(noon);
        page.SetCheckedChnList({chn});
        page.GetQueryButton()->click();
        PlayBackTimelineForm* timeline = page.GetTimeline();
        QTRY_VERIFY_WITH_TIMEOUT(!timeline->GetRecords().value(RECORD_SRC_CENTER).empty(), 10000);
        // Copied, because the list returned by value is gone at the end of this statement.
        const CRecordBean r0 = timeline->GetRecords().value(RECORD_SRC_CENTER).front();
        // Starts one second inside the recording. The switch to the centre's recordings and the
        // play time come later, so both are waited for before the page's date is read.
        page.OnPlayRecord(r0.nBeginTime + 1, RECORD_SRC_CENTER);
        QTRY_COMPARE_WITH_TIMEOUT(timeline->GetPlaySrc(), RECORD_SRC_CENTER, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(timeline->GetPlayTime() > 0, 10000); // the page has moved to the played day
        // The range marked: an hour into the page's day (marks need no
        // recording beneath them, and today's centre recording may have
        // begun on the camera's next day).
        int dayBegin = 0;
        int dayEnd = 0;
        // Gives the page's day in the channel's clock. It must be asked after playback has begun,
        // because starting the recording may move the page to another date and the lock has to
        // fall on the day shown.
        TxtRc::GetDevDayBeginEndTime(chn, page.GetCurDate(), dayBegin, dayEnd, RECORD_SRC_NONE);
        CRecordBean r;
        r.nBeginTime = dayBegin + 3600;

        // Cancelled: nothing stored.
        page.nAnswer = QDialog::Rejected;
        // A range of 30 seconds passes the dialog's minimum of 10, so the answer given by the page
        // alone decides whether it is stored.
        page.OnSetRecordLock(r.nBeginTime, r.nBeginTime + 30);
        QCOMPARE(page.nAsked, 1);
        CServiceManager* svc = CServiceManager::GetInstance();
        RECORDLOCK_LIST stored;
        QCOMPARE(svc->AvSearchLockedRecord(chn, r.nBeginTime, r.nBeginTime + 30, RECORD_SRC_CENTER, stored), 0);
        // The later counts are compared with this one and not with 0, so a lock already present in
        // the range would not disturb the test.
        const size_t before = stored.size();

        page.nAnswer = QDialog::Accepted;
        page.OnSetRecordLock(r.nBeginTime, r.nBeginTime + 30);
        PlaybackLockFile* list = page.GetRightPanel()->oPlaybackLockFile;
        CPlaybackLockInfo cur;
        // The page makes the new lock the current row of the list once it is stored. Waiting for a
        // current item that is a lock therefore covers the dialog, the service and the list in one
        // step.
        QTRY_VERIFY_WITH_TIMEOUT(list->LockOfItem(list->GetModel()->GetCurItem(), cur), 10000);
        QCOMPARE(cur.nBeginTime, r.nBeginTime);
        QCOMPARE(cur.nEndTime, r.nBeginTime + 30);
        QCOMPARE(cur.strRemarks, std::string("evidence"));
        QVERIFY(!cur.strLockId.empty()); // stored: its details are read-only
        QVERIFY(page.GetRightPanel()->LockListButton()->isChecked());
        // The timeline has to hold the lock under the id the list has, so both show the same
        // stored lock and not two with equal times.
        QVERIFY(std::any_of(timeline->GetLocks().begin(), timeline->GetLocks().end(),
                            [&](const CPlaybackLockInfo& l) { return l.strLockId == cur.strLockId; }));
        // Emptied before it is used again, so the size counts the results of this search and
        // nothing left from the last one.
        stored.clear();
        QCOMPARE(svc->AvSearchLockedRecord(chn, r.nBeginTime, r.nBeginTime + 30, RECORD_SRC_CENTER, stored), 0);
        QCOMPARE(stored.size(), before + 1);

        const std::string id = cur.strLockId;
        // Walks the channel rows and their lock rows anew on each call. No row pointer is kept
        // between calls, as the model may drop its rows when a lock goes.
        auto listed = [&] {
            for (TreeItem* chnRow : list->GetModel()->Root()->children)
                for (TreeItem* row : chnRow->children) {
                    CPlaybackLockInfo l;
                    if (list->LockOfItem(row, l) && l.strLockId == id)
                        return true;
                }
            return false;
        };
        QVERIFY(listed());
        // Goes from the button through the page to the service and back, so the row disappears
        // after a while. Its id was copied beforehand, since there is no row left to ask.
        list->UnlockButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!listed(), 10000);
        QVERIFY(list->GetModel()->Root()->HasChild()); // the channel row stays
        stored.clear();
        QCOMPARE(svc->AvSearchLockedRecord(chn, r.nBeginTime, r.nBeginTime + 30, RECORD_SRC_CENTER, stored), 0);
        QCOMPARE(stored.size(), before);
        QVERIFY(std::none_of(timeline->GetLocks().begin(), timeline->GetLocks().end(),
                             [&](const CPlaybackLockInfo& l) { return l.strLockId == id; }));
        page.OnCloseAll();
        // The page is a local and goes away on return, so the notification must point to m_frame
        // again by then.
        PopInfo::GetInstance()->pMainFrame = &m_frame;
    }

    // Tags and locks changed elsewhere (another page, window or client: here
    // the service called directly) show in the lists and on the timeline.
    void changesElsewhereShowOnThePage()
    {
        // The plain page is enough here because no lock dialog opens: the changes go straight to
        // the service, and the page has to learn of them from its events.
        PlayBackForm page(1);
        PopInfo::GetInstance()->pMainFrame = &page;
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const CHN_ID chn = LkNamedChannel("A-Cam 02");
        QVERIFY(chn > 0);
        QDateTime noon(QDate::currentDate(), QTime(12, 0));
        page.GetCalendar()->PrepareShow(noon);
        page.SetCheckedChnList({chn});
        page.GetQueryButton()->click();
        PlayBackTimelineForm* timeline = page.GetTimeline();
        QTRY_VERIFY_WITH_TIMEOUT(!timeline->GetRecords().value(RECORD_SRC_CENTER).empty(), 10000);
        const CRecordBean r0 = timeline->GetRecords().value(RECORD_SRC_CENTER).front();
        page.OnPlayRecord(r0.nBeginTime + 1, RECORD_SRC_CENTER);
        QTRY_VERIFY_WITH_TIMEOUT(timeline->GetPlayTime() > 0, 10000);
        int dayBegin = 0;
        int dayEnd = 0;
        // The day is read after playback has moved the page, so that the lock and the tag fall on
        // the date being shown. Otherwise they would be stored but not appear.
        TxtRc::GetDevDayBeginEndTime(chn, page.GetCurDate(), dayBegin, dayEnd, RECORD_SRC_NONE);

        CServiceManager* svc = CServiceManager::GetInstance();
        PlaybackLockFile* locks = page.GetRightPanel()->oPlaybackLockFile;
        // Answers 1 when both the list and the timeline show the lock, 0 when neither does and -1
        // when they differ. A wait for 0 or 1 thus goes on while just one of them has been
        // updated.
        auto lockShown = [&](N_TIME_T begin) {
            bool listed = false;
            for (TreeItem* chnRow : locks->GetModel()->Root()->children)
                for (TreeItem* row : chnRow->children) {
                    CPlaybackLockInfo l;
                    listed = listed || (locks->LockOfItem(row, l) && l.nBeginTime == begin);
                }
            const bool onTimeline = std::any_of(timeline->GetLocks().begin(), timeline->GetLocks().end(),
                                                [&](const CPlaybackLockInfo& l) { return l.nBeginTime == begin; });
            return listed && onTimeline ? 1 : (!listed && !onTimeline ? 0 : -1);
        };
        // Once not shown within the wait on a loaded machine: where it went missing.
        auto whereLocks = [&] {
            // Searches the whole day in the service, so the message can tell a lock that was not
            // stored from one that was stored but did not reach the page.
            RECORDLOCK_LIST stored;
            const int rc = svc->AvSearchLockedRecord(chn, dayBegin, dayEnd, RECORD_SRC_CENTER, stored);
            int rows = 0;
            for (TreeItem* chnRow : locks->GetModel()->Root()->children)
                rows += chnRow->children.size();
            // The window may have no playback manager, and the message then says "none" for its
            // date. A date that differs from the page's would explain a missing lock.
            VideoPlaybackMgr* mgr = page.GetVideoManager()->GetPane(0)->GetPlaybackMgr();
            return QStringLiteral("listed %1, on the timeline %2, in the service %3 (code %4); the page's day %5, its window's %6")
                .arg(rows)
                .arg(timeline->GetLocks().size())
                .arg(stored.size())
                .arg(rc)
                .arg(page.GetCurDate().toString(Qt::ISODate), mgr ? mgr->GetDate().toString(Qt::ISODate) : QStringLiteral("none"));
        };
        // Two hours into the day and 60 seconds long. The check before the add makes sure that no
        // lock starts there yet, so the later 1 can come from this one alone.
        CPlaybackLockInfo lock = Lock(chn, "", dayBegin + 7200, dayBegin + 7260);
        QCOMPARE(lockShown(lock.nBeginTime), 0);
        QCOMPARE(svc->AvAddRecordLock(lock), 0);
        QTRY_VERIFY2_WITH_TIMEOUT(lockShown(lock.nBeginTime) == 1, qPrintable(whereLocks()), 10000);
        // The bean that was added is used for the delete as well, without a search in between.
        QCOMPARE(svc->AvDeleteReordLock(lock), 0);
        QTRY_COMPARE_WITH_TIMEOUT(lockShown(lock.nBeginTime), 0, 10000);

        PlaybackTagView* tags = page.GetRightPanel()->tag_listView;
        // Returns the name when list and timeline agree, and an empty string when neither has the
        // tag. When they differ it returns both texts in one sentence, which matches no expected
        // name: the wait goes on, and a failure shows the two sides.
        auto tagName = [&](N_TIME_T t) {
            QString listed;
            for (TreeItem* chnRow : tags->GetModel()->Root()->children)
                for (TreeItem* row : chnRow->children) {
                    CPlaybackTagInfo tag;
                    if (tags->TagOfItem(row, tag) && tag.nTagTime == t)
                        listed = QString::fromStdString(tag.strTagName);
                }
            QString onTimeline;
            for (const CPlaybackTagInfo& tag : timeline->GetTags())
                if (tag.nTagTime == t)
                    onTimeline = QString::fromStdString(tag.strTagName);
            return listed == onTimeline ? listed : QStringLiteral("list '%1', timeline '%2'").arg(listed, onTimeline);
        };
        CPlaybackTagInfo tag;
        tag.lChnId = chn;
        // Placed 40 seconds after the end of the lock used above, so the two do not overlap.
        tag.nTagTime = dayBegin + 7300;
        tag.strTagName = "Courier";
        QCOMPARE(svc->AvAddChnTag(tag, 1, ""), 0);
        QTRY_COMPARE_WITH_TIMEOUT(tagName(tag.nTagTime), QStringLiteral("Courier"), 10000);
        // Just the name changes. The lookup goes by the tag's time, so it finds the same tag and
        // has to see the new name in both places.
        tag.strTagName = "Courier van";
        QCOMPARE(svc->AvModifyTagName(tag, 1), 0);
        QTRY_COMPARE_WITH_TIMEOUT(tagName(tag.nTagTime), QStringLiteral("Courier van"), 10000);
        QCOMPARE(svc->AvDeleteTag(tag, 1), 0);
        // An empty result means that the tag has left the list and the timeline; if one of them
        // still had it, the text would name both sides.
        QTRY_COMPARE_WITH_TIMEOUT(tagName(tag.nTagTime), QString(), 10000);
        page.OnCloseAll();
        PopInfo::GetInstance()->pMainFrame = &m_frame;
    }
};

// Q_OBJECT in a .cpp file needs the output of moc in the same file, so it is included below once
// the class is complete.
CORVANE_TEST(TestPlaybackLocks)
#include "tst_locks.moc"
