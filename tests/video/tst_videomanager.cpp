/*
 * Exercises the window manager of the live page by building a real top-level widget, playing
 * streams in its panes and then reading back pane state, the service's call record and its log
 * text. One login made at the start serves the whole run, and settings stored in the service
 * outlive a single test, so tests put back or count relative to what they find. Nearly every test
 * builds its own Page, whose destructor stops playback again. Playing, stopping and stream changes
 * finish later than the call that asks for them, so results are polled while the event loop runs.
 * Call counts have a meaning only from the last ClearCallLog on.
 */
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "core/style_sheet.h"
#include "core/theme_files.h"
#include "video/cfisheyeex.h"
#include "video/manual_snapitem.h"
#include "video/manualsnap.h"
#include "ptz/videoptz.h"
#include "video/layout_manager.h"
#include "video/livevideomanager.h"
#include "video/screenseqdisplay.h"
#include "video/video_play.h"
#include "video/videocamerainfo.h"
#include "video/videoplaystatusbean.h"
#include "video/videoptzmanager.h"

#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SimControl.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Video channel idx of device dev in the default site.
CHN_ID Chn(long long dev, int idx = 1)
{
    // The index fills the upper 32 bits and the device the lower 32: Chn(3) is (1 << 32) | 3 =
    // 4294967299 and Chn(2, 2) is 8589934594. The index is widened before the shift because
    // shifting a 32-bit int by 32 is undefined. dev must be non-negative and fit in 32 bits, or it
    // would spill into the index.
    return static_cast<CHN_ID>((static_cast<long long>(idx) << 32) | dev);
}

// On-line cameras: the dome, the fisheye, the counter, the face and LPR cameras, ...
const CHN_ID kDome = Chn(3);
// Tests pick entries by position, so the order matters. Index 0 is the same channel as kDome, and
// index 8 is Chn(2, 2), which shares device 2 with index 7.
const QList<CHN_ID> kOnline{Chn(3), Chn(4), Chn(5), Chn(6), Chn(7), Chn(8), Chn(9), Chn(2, 1), Chn(2, 2)};

// A page with one live manager.
struct Page
{
    // The defaults give area 1 in live mode, which starts with four windows. Many tests rely on
    // that number without setting a layout first.
    explicit Page(int area = 1, bool live = true, int count = 0)
    {
        top.reset(new QWidget);
        top->resize(1280, 720);
        auto* box = new QVBoxLayout(top.get());
        // Without margins the manager fills the page exactly, so its position in the page is (0,
        // 0) and its width is the page's 1280 pixels.
        box->setContentsMargins(0, 0, 0, 0);
        mgr = new LiveVideoManager(top.get());
        box->addWidget(mgr);
        top->show();
        // Init makes the panes; before it GetPane(0) is null. The selection therefore comes after
        // it, so that a test starts with an existing pane 0 selected.
        mgr->Init(area, live, count);
        mgr->SetSelPane(0);
    }
    ~Page()
    {
        // Goes through all 64 possible indexes and not just the visible ones, because a pane
        // hidden by a smaller layout goes on playing. Indexes without a pane give null and are
        // skipped. This runs before the members are destroyed, so the manager is still alive here.
        for (int i = 0; i < 64; ++i)
            if (VideoPlay* p = mgr->GetPane(i))
                p->StopPlay();
    }
    // The pane must exist, since the pointer is used unchecked. The tests read 2 as playing and 0
    // as idle.
    int Type(int i) const { return mgr->GetPane(i)->GetPlayStatus().nPlayType; }
    CHN_ID Channel(int i) const { return mgr->GetPane(i)->GetPlayStatus().lChnId; }
    int Created() const
    {
        // Hidden panes count too, so after a layout shrinks the result can be larger than
        // nShowPaneCount.
        int n = 0;
        for (int i = 0; i < 64; ++i)
            n += mgr->GetPane(i) ? 1 : 0;
        return n;
    }
    // Polls while events are processed, so the stream can make progress meanwhile. It returns
    // false after 15 seconds times the slow factor, which is why callers wrap it in QVERIFY. If
    // the pane is already playing another channel it returns at once; such tests poll Channel()
    // instead.
    bool WaitPlaying(int i) const
    {
        return QTest::qWaitFor([&] { return Type(i) == 2; }, 15000 * TestEnv::kSlowFactor);
    }
    bool WaitIdle(int i) const
    {
        return QTest::qWaitFor([&] { return Type(i) == 0; }, 15000 * TestEnv::kSlowFactor);
    }

    std::unique_ptr<QWidget> top;
    // Owned by top through the Qt parent link, so it is deleted with the page widget and must not
    // be deleted here.
    LiveVideoManager* mgr;
};

// Counts the records whose operation name equals op exactly. Tests clear the log just before the
// step they measure, otherwise the calls of the page's own set-up would be counted as well.
int Calls(const char* op)
{
    int n = 0;
    for (const SimControl::CallRecord& r : SimControl::CallLog())
        n += r.strOp == op ? 1 : 0;
    return n;
}

} // namespace

// Window managers of play areas: layouts, selection, pane choice, paging,
// swaps, lists and views, screen sequences and the tool panels.
class TestVideoManager : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other slots and skips them if it fails, so the tests below
    // can take a logged-in service for granted.
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    // A view may select its first pane before its layout made any (the
    // alarm view does so at login): nothing is wrong, nothing is logged. A
    // pane past the last still is.
    void selectingBeforeThePanesExistLogsNothing()
    {
        // The log keeps the lines of earlier steps, so the test compares counts before and after
        // rather than asking whether the text is absent.
        const int before = TestEnv::ReadServiceLog().count(QStringLiteral("Invalid pane [0]"));
        QWidget top;
        auto* mgr = new LiveVideoManager(&top);
        mgr->SetSelPane(0);
        QCOMPARE(mgr->GetPane(0), nullptr);
        // Valid indexes run from 0 to 63, so 70 is out of range whatever the layout, while 0 is
        // merely not made yet.
        mgr->SetSelPane(70);
        const QString log = TestEnv::ReadServiceLog();
        QCOMPARE(log.count(QStringLiteral("Invalid pane [0]")), before);
        QVERIFY(log.contains(QStringLiteral("Invalid pane [70]")));
    }

    void defaultLayoutPerArea_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("windows");
        QTest::newRow("face live view") << 9 << 1;
        QTest::newRow("mixed detection") << 10 << 2;
        QTest::newRow("face access") << 16 << 3;
        QTest::newRow("live page") << 1 << 4;
    }
    void defaultLayoutPerArea()
    {
        QFETCH(int, area);
        Page page(area);
        // The shown count and the number of panes made must both match: a new page makes no spare
        // panes beyond its layout.
        QTEST(page.mgr->GetLayoutManager()->nShowPaneCount, "windows");
        QTEST(page.Created(), "windows");
        // The starting values differ from the expected ones, so a call that reported success
        // without filling them in would still fail the test. The view id -1 stands for a layout
        // that came from no view; playing a view stores its own id there.
        tagVideoLayout layout = VIDEO_LAYOUT_64;
        long long view = 0;
        QCOMPARE(svc()->GetLastScreenState(area, layout, view), 0);
        QCOMPARE(int(layout), int(VideoManager::DefaultLayoutOf(area)));
        QCOMPARE(view, -1LL);
    }

    void sameLayoutAgainChangesNothing()
    {
        Page page;
        page.mgr->SetPaneLayout(VIDEO_LAYOUT_9);
        // Cleared after the first change, so that just the repeated request is measured: it must
        // neither store the layout again nor reassign windows.
        SimControl::ClearCallLog();
        page.mgr->SetPaneLayout(VIDEO_LAYOUT_9);
        QCOMPARE(Calls("SetLastScreenState"), 0);
        QCOMPARE(Calls("AvSetScreenWnd"), 0);

        // Single-pane mode is the exception to the rule above. Layout 9 is still the current one,
        // yet asking for it has to bring back nine shown windows, so a shortcut for an unchanged
        // layout must look at the mode as well.
        page.mgr->OnDoubleClickPane(4);
        QVERIFY(page.mgr->IsSinglePane());
        page.mgr->SetPaneLayout(VIDEO_LAYOUT_9); // any layout leaves single-pane mode
        QVERIFY(!page.mgr->IsSinglePane());
        QCOMPARE(page.mgr->GetLayoutManager()->nShowPaneCount, 9);
        QCOMPARE(page.Created(), 9);

        // An unknown layout number is refused with exactly one log line, measured as the growth of
        // the count.
        const int before = TestEnv::ReadServiceLog().count(QStringLiteral("Invalid layout [30]"));
        page.mgr->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(30));
        QCOMPARE(TestEnv::ReadServiceLog().count(QStringLiteral("Invalid layout [30]")) - before, 1);
    }

    void shrinkingKeepsWindowsPlaying()
    {
        Page page;
        page.mgr->SetPaneLayout(VIDEO_LAYOUT_9);
        page.mgr->GetPane(6)->StartLive(kDome, 1, false, true, static_cast<PLAY_TYPE_E>(3));
        QVERIFY(page.WaitPlaying(6));
        // Selects a window that the smaller layout will hide. Index 6 does not exist among the
        // four windows left, so the selection has to fall back to 0, while the pane itself is
        // hidden and keeps its stream.
        page.mgr->SetSelPane(6);
        page.mgr->SetPaneLayout(VIDEO_LAYOUT_4);
        QVERIFY(page.mgr->GetPane(6)->isHidden());
        QCOMPARE(page.Type(6), 2);
        QCOMPARE(page.mgr->GetSelPaneId(), 0);
    }

    void customLayouts()
    {
        Page page;
        page.mgr->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(22)); // 6 windows in the site
        QCOMPARE(page.mgr->GetLayoutManager()->nCurLayout, 22);
        QCOMPARE(page.mgr->GetLayoutManager()->nShowPaneCount, 6);
        QCOMPARE(page.Created(), 6);

        Page other;
        other.mgr->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(26)); // a free slot: no count, 9 windows
        QCOMPARE(other.Created(), 9);
        // A slot without a window count is replaced by layout 11 with its nine windows, so the
        // current layout no longer reads the 26 that was asked for. Layout 22 above has a count
        // and keeps its own number.
        QCOMPARE(other.mgr->GetLayoutManager()->nCurLayout, 11);
    }

    void singlePanePaging()
    {
        // A new page is back at four windows although the test before left pages with six and
        // nine, so a layout does not carry over to the next page.
        Page page;
        QLabel* label = page.mgr->GetPageLabel();
        page.mgr->OnDoubleClickPane(2);
        QVERIFY(page.mgr->IsSinglePane());
        // The label shows the pane index plus one over the windows of the layout, not over the
        // single one shown: index 2 of 4 reads "3/4". Paging moves the selection along and wraps
        // at both ends, from index 3 to 0 and back.
        QCOMPARE(label->text(), QStringLiteral("3/4"));
        QCOMPARE(page.mgr->GetLayoutManager()->nShowPaneCount, 1);
        QVERIFY(label->isHidden()); // until the mouse reaches an edge
        page.mgr->OnNext();
        QCOMPARE(label->text(), QStringLiteral("4/4"));
        QCOMPARE(page.mgr->GetSelPaneId(), 3);
        page.mgr->OnNext();
        QCOMPARE(label->text(), QStringLiteral("1/4"));
        QCOMPARE(page.mgr->GetSelPaneId(), 0);
        page.mgr->OnPre();
        QCOMPARE(label->text(), QStringLiteral("4/4"));

        // The edge zones show the page buttons.
        const int w = page.mgr->width();
        // The x position decides. With a width of 1280 the three points are 5, 640 and 961, the
        // last being just past three quarters of the width; the middle one hides the buttons
        // again.
        page.mgr->OnMouseMoveInPane(QPoint(5, 10));
        QVERIFY(!page.mgr->GetNextButton()->isHidden());
        page.mgr->OnMouseMoveInPane(QPoint(w / 2, 10));
        QVERIFY(page.mgr->GetNextButton()->isHidden());
        page.mgr->OnMouseMoveInPane(QPoint(int(0.75 * w) + 1, 10));
        QVERIFY(!page.mgr->GetPrevButton()->isHidden());

        page.mgr->OnDoubleClickPane(3);
        QVERIFY(!page.mgr->IsSinglePane());
        QCOMPARE(page.mgr->GetLayoutManager()->nShowPaneCount, 4);
        QVERIFY(page.mgr->GetPrevButton()->isHidden());
    }

    // By keys the play area is one stop: the arrows select the window that
    // way, Enter shows it alone and back, alone the arrows page through;
    // the windows themselves take no Tab.
    void keysMoveTheSelection()
    {
        Page page;
        // Keyboard focus takes effect in the active window, so the page has to be active before
        // keys and focus changes can be tested.
        QApplication::setActiveWindow(page.top.get());
        QVERIFY(QTest::qWaitForWindowActive(page.top.get()));
        for (int i = 0; i < 4; ++i)
            QVERIFY(!(page.mgr->GetPane(i)->focusPolicy() & Qt::TabFocus));
        page.mgr->setFocus(Qt::TabFocusReason);
        // Keys go to the manager and not to a pane, because the manager holds the focus for the
        // whole area. The helper returns the selection after the key has been handled.
        const auto press = [&](Qt::Key key) {
            QTest::keyClick(page.mgr, key);
            return page.mgr->GetSelPaneId();
        };
        // In the two-by-two grid the path is 0, right to 1, down to 3, then right again stays at 3
        // because the grid does not wrap. Left gives 2 and up gives 0.
        QCOMPARE(press(Qt::Key_Right), 1);
        QCOMPARE(press(Qt::Key_Down), 3);
        QCOMPARE(press(Qt::Key_Right), 3);
        QCOMPARE(press(Qt::Key_Left), 2);
        QCOMPARE(press(Qt::Key_Up), 0);
        QCOMPARE(press(Qt::Key_Return), 0);
        QVERIFY(page.mgr->IsSinglePane());
        // With one window shown the arrows page in index order instead: right and down go forward
        // from 0 to 1 to 2, and left goes back to 1. The grid's columns and rows play no part
        // here.
        QCOMPARE(press(Qt::Key_Right), 1);
        QCOMPARE(press(Qt::Key_Down), 2);
        QCOMPARE(press(Qt::Key_Left), 1);
        QVERIFY(!page.mgr->GetPane(1)->isHidden());
        QVERIFY(page.mgr->GetPane(0)->isHidden());
        QCOMPARE(press(Qt::Key_Enter), 1);
        QVERIFY(!page.mgr->IsSinglePane());
        QVERIFY(!page.mgr->GetPane(0)->isHidden());
    }

    // The selected window wears the keyboard's frame while the area has it
    // from a key; a click that gave it the keyboard keeps the selection's
    // look until a key is used.
    void keyboardFrameFollowsTheFocus()
    {
        Page page;
        QApplication::setActiveWindow(page.top.get());
        QVERIFY(QTest::qWaitForWindowActive(page.top.get()));
        // The mark is a dynamic property on the pane. A pane that never had it set gives an
        // invalid variant, which reads as false.
        const auto marked = [&](int i) { return page.mgr->GetPane(i)->property("paneKeyboard").toBool(); };
        // Focus is dropped first so that the next call is a real focus change. Setting it on the
        // widget that already has it would bring no new focus event, and the mouse reason would go
        // unseen.
        page.mgr->clearFocus();
        page.mgr->setFocus(Qt::MouseFocusReason);
        QVERIFY(!marked(0));
        QTest::keyClick(page.mgr, Qt::Key_Right);
        QVERIFY(marked(1));
        QVERIFY(!marked(0));
        page.mgr->clearFocus();
        QVERIFY(!marked(1));
        // Coming back by Backtab counts as keyboard use, so the frame shows at once without a
        // further key press. It appears on pane 1, since losing the focus did not change the
        // selection.
        page.mgr->setFocus(Qt::BacktabFocusReason);
        QVERIFY(marked(1));
        page.mgr->SetSelPane(2);
        QVERIFY(marked(2));
        QVERIFY(!marked(1));
    }

    // The Menu key opens the selected window's own menu.
    void menuKeyOpensTheWindowsMenu()
    {
        Page page;
        QApplication::setActiveWindow(page.top.get());
        QVERIFY(QTest::qWaitForWindowActive(page.top.get()));
        page.mgr->SetSelPane(1);
        page.mgr->GetPane(1)->StartLive(kDome, 1, false, true, WND_PLAY_TYPE_LIVE);
        QVERIFY(page.WaitPlaying(1));
        page.mgr->setFocus(Qt::TabFocusReason);
        QWidget* opener = nullptr;
        int entries = 0;
        // The menu runs its own event loop and holds up sendEvent until it closes. The timer is
        // therefore queued beforehand, fires inside that loop, notes what it needs and closes the
        // menu; without the close the test would hang. If no menu opens, opener stays null and the
        // comparison fails.
        QTimer::singleShot(0, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                opener = menu->parentWidget();
                entries = menu->actions().size();
                menu->close();
            }
        });
        // The event is sent to the manager, yet the menu's parent must be pane 1: the manager
        // hands the request on to the selected window.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), page.mgr->mapToGlobal(QPoint()));
        QApplication::sendEvent(page.mgr, &menuKey);
        QCOMPARE(opener, static_cast<QWidget*>(page.mgr->GetPane(1)));
        QVERIFY(entries > 0);
    }

    // The video record decides whether a maximised live window switches to
    // the main stream, and restoring the layout brings the stream back.
    void maximisedWindowStream_data()
    {
        QTest::addColumn<int>("mainWhenMaximised");
        QTest::addColumn<int>("maximisedStream");
        QTest::newRow("record off: the sub stream stays") << 0 << 1;
        QTest::newRow("record on: the main stream") << 1 << 0;
    }
    // Stream 0 is the main stream and 1 the sub stream. The window starts on 1; with the record on
    // it goes to 0 while maximised and returns to 1 afterwards, and with the record off it stays
    // at 1 throughout.
    void maximisedWindowStream()
    {
        QFETCH(int, mainWhenMaximised);
        QFETCH(int, maximisedStream);
        CVideoParam video;
        // The record is read before it is written back, so its other fields keep their stored
        // values.
        QCOMPARE(svc()->GetSysConfig(0, &video), 0);
        video.nMaxWndMainStream = mainWhenMaximised;
        QCOMPARE(svc()->SetSysConfig(0, &video), 0);
        Page page;
        page.mgr->GetPane(1)->StartLive(kDome, 1, false, true, static_cast<PLAY_TYPE_E>(3));
        QVERIFY(page.WaitPlaying(1));
        SimControl::ClearCallLog();
        page.mgr->OnDoubleClickPane(1);
        QVERIFY(page.mgr->IsSinglePane());
        QTRY_COMPARE(page.mgr->GetPane(1)->GetPlayStatus().nStream, maximisedStream);
        page.mgr->OnDoubleClickPane(1);
        QTRY_COMPARE(page.mgr->GetPane(1)->GetPlayStatus().nStream, 1);
        for (const SimControl::CallRecord& call : SimControl::CallLog())
            QVERIFY2(call.nCode == 0 || call.strOp != "GetSysConfig", "the video record is read without error");
        // The record lives in the shared service, so it is reset here for the tests that follow.
        QCOMPARE(svc()->ResetSysConfig(0), 0);
    }

    void closeAllOfPlaybackAreaOnlyTellsThePage()
    {
        // This is the one page here that is not live. For it, closing everything comes down to a
        // single close_all_panel signal, which leaves the work to the page.
        Page page(5, false, 4);
        int told = 0;
        connect(page.mgr, &VideoManager::close_all_panel, this, [&told] { ++told; });
        page.mgr->OnCloseAllInThread();
        QCOMPARE(told, 1);
    }

    void viewHasSixtyFourPanes()
    {
        Page page;
        page.mgr->GetPane(1)->StartLive(kDome, 1, false, true, static_cast<PLAY_TYPE_E>(3));
        QVERIFY(page.WaitPlaying(1));
        CViewBean view;
        view.lId = 5;
        // The view gets an entry for each possible index although just four panes exist, with
        // channel 0 for those not playing. The id set by the caller is left as it was.
        page.mgr->GetCurView(view);
        QCOMPARE(int(view.mapRes.size()), 64);
        QCOMPARE(view.mapRes.at(1).lChnId, kDome);
        QCOMPARE(view.mapRes.at(0).lChnId, 0LL);
        QCOMPARE(view.lId, 5LL);
    }

    void swapMovesTheWindow()
    {
        Page page;
        page.mgr->SetPaneLayout(VIDEO_LAYOUT_9);
        VideoPlay* dragged = page.mgr->GetPane(5);
        // Taken before the swap, since the pane object and its window handle should both turn up
        // at index 1 afterwards. The window moves as a whole rather than the two panes exchanging
        // their streams, which is why one AvSetScreenWnd call is enough.
        const N_HWND handle = page.mgr->GetPaneHandle(5);
        SimControl::ClearCallLog();
        page.mgr->OnSwapWnd(5, 1);
        QCOMPARE(page.mgr->GetPane(1), dragged);
        QCOMPARE(page.mgr->GetPaneHandle(1), handle);
        QCOMPARE(page.mgr->GetSelPaneId(), 1);
        QCOMPARE(dragged->GetPaneIndex(), 1);
        QCOMPARE(Calls("AvSetScreenWnd"), 1);
    }

    // The order of choice is the selected window if it is idle, then the first idle one, then the
    // selected one even though it is busy. Single-pane mode comes before all of these and takes
    // the window shown.
    void paneChoice()
    {
        Page page;
        page.mgr->OnPlayStream(kOnline.at(0), 1, 0, 0);
        QVERIFY(page.WaitPlaying(0));
        page.mgr->SetSelPane(1);
        page.mgr->OnPlayStream(kOnline.at(1), 1, 0, 0);
        QVERIFY(page.WaitPlaying(1));
        page.mgr->SetSelPane(2);
        page.mgr->OnPlayStream(kOnline.at(2), 1, 0, 0); // the selected window is idle
        QVERIFY(page.WaitPlaying(2));
        page.mgr->OnPlayStream(kOnline.at(3), 1, 0, 0); // the first idle one
        QVERIFY(page.WaitPlaying(3));
        QCOMPARE(page.Channel(3), kOnline.at(3));
        page.mgr->SetSelPane(1);
        page.mgr->OnPlayStream(kOnline.at(4), 1, 0, 0); // all busy: the selected one
        // Pane 1 was playing already, so waiting for the playing state would succeed at once. The
        // change of channel is what proves the replacement.
        QTRY_COMPARE_WITH_TIMEOUT(page.Channel(1), kOnline.at(4), 10000);

        // A channel dropped on a window plays there, whatever is selected.
        page.mgr->SetPaneLayout(VIDEO_LAYOUT_9);
        page.mgr->SetSelPane(7);
        page.mgr->OnPlayDragVideoChn(5, kOnline.at(5), 0);
        QVERIFY(page.WaitPlaying(5));
        QCOMPARE(page.Type(7), 0);

        // Single-pane mode plays into the shown window.
        page.mgr->OnDoubleClickPane(2);
        page.mgr->OnPlayStream(kOnline.at(6), 1, 0, 0);
        QTRY_COMPARE_WITH_TIMEOUT(page.Channel(2), kOnline.at(6), 10000);
    }

    void groupsFillTheLayout()
    {
        Page page;
        // Six channels meet four windows, so the first four channels fill the layout. The shorter
        // group afterwards uses windows 0 and 1, and windows 2 and 3 must be stopped rather than
        // left with their old streams.
        std::list<CHN_ID> six(kOnline.begin(), kOnline.begin() + 6);
        page.mgr->OnPlayGroup(six);
        for (int i = 0; i < 4; ++i)
            QVERIFY(page.WaitPlaying(i));
        std::list<CHN_ID> two(kOnline.begin(), kOnline.begin() + 2);
        page.mgr->OnPlayGroup(two);
        QVERIFY(page.WaitIdle(2));
        QVERIFY(page.WaitIdle(3));
        QTRY_COMPARE_WITH_TIMEOUT(page.Channel(1), kOnline.at(1), 10000);
    }

    void maximumPaneCountIsKept()
    {
        Page page(9);
        // The maximum limits which windows a group may use, not how many the layout shows: nine
        // are made, but groups are confined to indexes 0 to 3.
        page.mgr->SetMaxPaneCount(4);
        page.mgr->SetPaneLayout(VIDEO_LAYOUT_9);
        // Pane 6 plays before the group starts, to show that windows from index 4 on are neither
        // filled nor stopped.
        page.mgr->GetPane(6)->StartLive(kOnline.at(8), 1, false, true, static_cast<PLAY_TYPE_E>(3));
        QVERIFY(page.WaitPlaying(6));
        std::list<CHN_ID> all(kOnline.begin(), kOnline.end());
        page.mgr->OnPlayGroup(all);
        for (int i = 0; i < 4; ++i)
            QVERIFY(page.WaitPlaying(i));
        QCOMPARE(page.Type(4), 0);
        QCOMPARE(page.Channel(6), kOnline.at(8)); // beyond the maximum: untouched
        // Channel lists of alarms take 64-bit ids and keep to the maximum too.
        page.mgr->PlayChannelList({Chn(2, 3), Chn(2, 4)});
        QTRY_COMPARE_WITH_TIMEOUT(page.Channel(0), Chn(2, 3), 10000);
        QVERIFY(page.WaitIdle(2));
        QCOMPARE(page.Channel(6), kOnline.at(8));
    }

    // The face pages find the window of a device or a channel; a channel no
    // window shows is played as if chosen in the tree.
    void selectByDeviceOrChannel()
    {
        Page page;
        page.mgr->GetPane(2)->StartLive(Chn(2, 2), 1, false, true, static_cast<PLAY_TYPE_E>(3));
        QVERIFY(page.WaitPlaying(2));
        // The device alone is matched, so device 2 finds the window showing its second channel.
        // When no window matches, the selection stays where it was.
        page.mgr->OnSelPaneByDev(2);
        QCOMPARE(page.mgr->GetSelPaneId(), 2);
        page.mgr->SetSelPane(0);
        page.mgr->OnSelPaneByDev(77); // no window shows it
        QCOMPARE(page.mgr->GetSelPaneId(), 0);

        page.mgr->slotSetSelPaneByChn(Chn(2, 2), 1);
        QCOMPARE(page.mgr->GetSelPaneId(), 2);
        // The spy is attached after the lookup of the shown channel, so the single entry it counts
        // belongs to the channel that really had to be started.
        QSignalSpy history(page.mgr, &LiveVideoManager::record_history);
        page.mgr->SetSelPane(1);
        page.mgr->slotSetSelPaneByChn(kDome, 1); // not shown: played into the free window
        QVERIFY(page.WaitPlaying(1));
        QCOMPARE(page.Channel(1), kDome);
        QCOMPARE(history.count(), 1);
    }

    void customView()
    {
        Page page;
        std::list<CViewBean> views;
        SVC_VERIFY(svc()->ViewQueryElement(views, 1));
        views.remove_if([](const CViewBean& v) { return v.nKind != 1; }); // the site's custom views
        CViewBean lobby = views.front();                                  // 4 windows
        // Leaves window 3 of the view without a channel. Something is played there first, so the
        // test can see that a view stops the windows it has no entry for.
        lobby.mapRes.erase(3);
        page.mgr->GetPane(3)->StartLive(kOnline.at(8), 1, false, true, static_cast<PLAY_TYPE_E>(3));
        QVERIFY(page.WaitPlaying(3));
        page.mgr->OnPlayView(lobby);
        QVERIFY(page.WaitIdle(3));
        QTRY_COMPARE_WITH_TIMEOUT(page.Channel(0), lobby.mapRes.at(0).lChnId, 10000);
        tagVideoLayout layout = VIDEO_LAYOUT_64;
        long long view = 0;
        SVC_VERIFY(svc()->GetLastScreenState(1, layout, view));
        // Playing a view stores its id as the last screen state of the area, where a plain layout
        // leaves -1.
        QCOMPARE(view, lobby.lId);
    }

    void defaultViewPlaysAllChannelsInOrder()
    {
        Page page;
        CViewBean all;
        // The view carries no channel entries of its own. The windows are filled from
        // LoadChannelList, so that list needs at least nine channels here.
        all.lId = 0;
        all.nKind = 0;
        all.nLayout = VIDEO_LAYOUT_9;
        page.mgr->OnPlayView(all);
        const QList<CHN_ID> order = DefaultVideoSeqDisplay::LoadChannelList();
        for (int i = 0; i < 9; ++i)
            QTRY_COMPARE_WITH_TIMEOUT(page.mgr->GetPane(i)->GetPlayStatus().lChnId, order.at(i), 10000);
    }

    void screenSequences()
    {
        Page page;
        CViewBean all;
        all.lId = 0;
        all.nKind = 0;
        all.nLayout = VIDEO_LAYOUT_4;
        page.mgr->OnPlayDefaultViewSeq(all, 20);
        QVERIFY(page.mgr->IsSeqDisplaying());
        const QList<CHN_ID> order = DefaultVideoSeqDisplay::LoadChannelList();
        QTRY_COMPARE_WITH_TIMEOUT(page.Channel(0), order.at(0), 10000);
        page.mgr->SeqNext();
        // The sequence moves on by a whole screen: four windows showed entries 0 to 3, so window 0
        // continues with entry 4.
        QTRY_COMPARE_WITH_TIMEOUT(page.Channel(0), order.at(4), 10000);
        N_BOOL run = 0, paused = 0;
        page.mgr->GetMultiSeqStatus(run, paused);
        QCOMPARE(run, 1);
        // The arguments are running and paused, in the same order as the status call above. A
        // paused sequence still counts as being displayed, which the next check on the history
        // entry relies on.
        page.mgr->SetMultiSeqStatus(1, 1);
        QVERIFY(page.mgr->IsSeqPaused());
        // A history entry leaves the sequence running; a channel from the tree stops it.
        page.mgr->OnPlayHistory(kDome);
        QVERIFY(page.mgr->IsSeqDisplaying());
        page.mgr->OnPlayStream(kDome, 1, 0, 0);
        QVERIFY(!page.mgr->IsSeqDisplaying());

        QList<qint64> unused;
        // The list passed in is empty and the sequence runs all the same, taking the site's custom
        // views one after the other. Each step changes the layout too, so the layout number shows
        // which view is on.
        page.mgr->OnPlayCustomViewSeq(unused, 20);
        QVERIFY(page.mgr->GetCustomSeq()->bRunning);
        QCOMPARE(page.mgr->GetLayoutManager()->nCurLayout, 3); // "Lobby"
        page.mgr->SeqNext();
        QCOMPARE(page.mgr->GetLayoutManager()->nCurLayout, 11); // "Parking"
    }

    void ptzPanelFollowsTheSelection()
    {
        Page page;
        page.mgr->GetPane(1)->StartLive(kDome, 1, false, true, static_cast<PLAY_TYPE_E>(3));
        QVERIFY(page.WaitPlaying(1));
        // Whether a window can use the panel becomes known some time after playback starts, so
        // this has to be waited for separately before the panel is requested.
        QTRY_VERIFY_WITH_TIMEOUT(page.mgr->GetPane(1)->IsPtzEnabled(), 10000);
        page.mgr->OnShowPtz(1);
        QVERIFY(page.mgr->GetPtz()->isVisible());
        QCOMPARE(page.mgr->GetPtz()->nWndIndex, 1);
        page.mgr->OnShowPtz(1); // a second request closes it
        QVERIFY(!page.mgr->GetPtz()->isVisible());
        QVERIFY(!page.mgr->GetPtz()->m_bShown);

        // Docked panel in use, floating mode off.
        page.mgr->SetFixedPtzShow(true);
        page.mgr->SetPtzSuspended(false);
        QList<QString> order;
        connect(page.mgr, &VideoManager::sigUpdatePtzInfo, this, [&order](QString title) { order << title; });
        connect(page.mgr, &VideoManager::sigWindowFixedPtz, this, [&order](bool fixed) { order << (fixed ? "fixed" : "free"); });
        page.mgr->SetSelPane(0);
        page.mgr->SetSelPane(1);
        // Selecting the idle window 0 gives just "free". Selecting window 1 sends the title first
        // and "fixed" after it, so the title is known before the docked panel appears; index 1 is
        // titled "Window2".
        QCOMPARE(order, (QList<QString>{"free", "Window2", "fixed"}));

        const int before = TestEnv::ReadServiceLog().count(QStringLiteral("Invalid pane [-1]"));
        page.mgr->OnShowPtz(-1);
        QCOMPARE(TestEnv::ReadServiceLog().count(QStringLiteral("Invalid pane [-1]")) - before, 1);
        QVERIFY(!page.mgr->GetPtz()->m_bShown);
    }

    // Opened by the user from the window with the keyboard, the panel takes
    // it at its pad; shown again as the selection comes back, it leaves it.
    void ptzPanelOpenedTakesTheKeyboard()
    {
        Page page;
        page.mgr->GetPane(1)->StartLive(kDome, 1, false, true, static_cast<PLAY_TYPE_E>(3));
        QVERIFY(page.WaitPlaying(1));
        QTRY_VERIFY_WITH_TIMEOUT(page.mgr->GetPane(1)->IsPtzEnabled(), 10000);
        QApplication::setActiveWindow(page.top.get());
        QVERIFY(QTest::qWaitForWindowActive(page.top.get()));
        page.mgr->OnShowPtz(1);
        VideoPtzPanel* panel = page.mgr->GetPtz();
        // A tool window counts as active with its owner: the window Qt has active tells.
        QTRY_COMPARE(QApplication::activeWindow(), panel);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("PtzStop"));
        // Escape in the panel hands the keyboard back to the page but leaves the panel open, so
        // the two must stay separate actions.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_COMPARE(QApplication::activeWindow(), page.top.get());
        QVERIFY(panel->isVisible());

        // Window 0 plays nothing, so the panel hides with the change of selection. On the way back
        // it reappears without becoming active, otherwise moving through the windows would take
        // the keyboard away from the area.
        page.mgr->SetSelPane(0);
        QVERIFY(!panel->isVisible());
        page.mgr->SetSelPane(1);
        QVERIFY(panel->isVisible());
        QCOMPARE(QApplication::activeWindow(), page.top.get());
    }

    // The PTZ panel is made when first needed: its closing still reaches
    // the windows made before it and those a larger layout makes after it.
    void ptzPanelMadeLaterReachesEveryWindow()
    {
        Page page;
        // Counted before GetPtz is called, because that call makes the panel. Later calls return
        // the same one, so connections made to it stay valid.
        const int before = page.Created();
        QVERIFY(before > 0);
        VideoPtzPanel* panel = page.mgr->GetPtz();
        QVERIFY(panel);
        QCOMPARE(page.mgr->GetPtz(), panel);
        page.mgr->SetPaneLayout(VIDEO_LAYOUT_9);
        QVERIFY(page.Created() > before);
        // Opening is announced by the manager and closing by the panel. Both signals are sent
        // directly here to test the connections to the panes; a pane missed by either would keep a
        // wrong idea of whether the panel is shown.
        emit page.mgr->ptzOpened();
        for (int i = 0; i < page.Created(); ++i)
            QVERIFY(page.mgr->GetPane(i)->GetPtzMgr()->IsPtzPanelShown());
        emit panel->ptzClosed();
        for (int i = 0; i < page.Created(); ++i)
            QVERIFY2(!page.mgr->GetPane(i)->GetPtzMgr()->IsPtzPanelShown(), qPrintable(QString::number(i)));
    }

    // The fisheye panel, once asked for, comes back with its window; the
    // camera information sits over the middle of the area.
    void fisheyeAndCameraInfoPanels()
    {
        Page page;
        const CHN_ID fisheye = Chn(4);
        page.mgr->GetPane(0)->StartLive(Chn(5), 1, false, true, static_cast<PLAY_TYPE_E>(3));
        page.mgr->GetPane(1)->StartLive(fisheye, 1, false, true, static_cast<PLAY_TYPE_E>(3));
        QVERIFY(page.WaitPlaying(0));
        QVERIFY(page.WaitPlaying(1));
        // The capability arrives after playback has begun, and without it window 1 would be
        // treated like one that cannot dewarp.
        QTRY_VERIFY_WITH_TIMEOUT(page.mgr->GetPane(1)->GetCapability().bFisheye, 10000);
        QVERIFY(!page.mgr->GetPane(0)->GetCapability().bFisheye);

        CFisheyeEx* panel = page.mgr->GetFisheye();
        page.mgr->onShowFisheye(1);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->nWndIndex, 1);
        // Being wanted is kept apart from being visible. The selection changes just the
        // visibility, so the panel can return with window 1, while a second request clears the
        // wish as well.
        page.mgr->SetSelPane(0); // cannot dewarp: hidden, still wanted
        QVERIFY(!panel->isVisible());
        QVERIFY(panel->bWanted);
        page.mgr->SetSelPane(1);
        QVERIFY(panel->isVisible());
        page.mgr->onShowFisheye(1); // a second request closes it
        QVERIFY(!panel->isVisible());
        QVERIFY(!panel->bWanted);
        // Index 64 is one past the last pane and must open nothing.
        page.mgr->onShowFisheye(64);
        QVERIFY(!panel->isVisible());

        QWidget* info = page.mgr->GetCameraInfo();
        page.mgr->OnViewCameraInfo(1);
        QVERIFY(info->isVisible());
        // geometry() is given in the parent's coordinates. They agree with the manager's own here
        // because the layout has no margins and places it at (0, 0).
        const QPoint centre = page.mgr->mapToGlobal(page.mgr->geometry().center());
        QCOMPARE(info->pos(), centre - QPoint(info->width() / 2, info->height() / 2));
    }

    // Snapshot of all windows: one picture per window that shows video, none
    // of an idle one. In the manual mode the pictures go to the "Manual
    // Snapshot" dialog as BMP while the stored format stays as it is.
    void snapshotAll_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("automatic") << 0;
        QTest::newRow("manual") << 1;
    }

    void snapshotAll()
    {
        QFETCH(int, mode);
        CSnapshotParam param;
        QCOMPARE(svc()->GetSysConfig(2, &param), 0);
        param.nSnapMode = mode;
        // Format 1 gives the .jpg names expected in the automatic mode. It is also the value that
        // must survive the manual mode, where the pictures are written as .bmp.
        param.nPicFormat = 1;
        QCOMPARE(svc()->SetSysConfig(2, &param), 0);

        Page page;
        page.mgr->GetPane(0)->StartLive(Chn(5), 1, false, true, static_cast<PLAY_TYPE_E>(3));
        page.mgr->GetPane(2)->StartLive(Chn(6), 1, false, true, static_cast<PLAY_TYPE_E>(3));
        QVERIFY(page.WaitPlaying(0));
        QVERIFY(page.WaitPlaying(2));
        QTRY_VERIFY_WITH_TIMEOUT(page.mgr->GetPane(0)->GetPlayStatus().bPlaying && page.mgr->GetPane(2)->GetPlayStatus().bPlaying,
                                 10000);
        // A snapshot is of the picture shown: wait for each window's first frame.
        for (int i : {0, 2}) {
            QImage shown;
            QTRY_VERIFY_WITH_TIMEOUT(SimControl::SurfaceFrame(page.mgr->GetPane(i)->GetPlayWnd(), shown), 10000);
        }
        QStringList names;
        for (int i : {0, 2})
            connect(page.mgr->GetPane(i), &VideoPlay::snap_finished, this, [&names](QString& name) { names << name; });
        SimControl::ClearCallLog();

        // These are filled while the dialog is open and checked after it has closed. Their
        // starting values do not match the expected ones, so a callback that found no dialog makes
        // the test fail.
        QStringList collected;
        int storedFormat = -1;
        bool flagged = false;
        if (mode == 1) {
            // The modal dialog keeps OnClickSnapAll from returning, so the callback is queued
            // first and runs inside the dialog's event loop. Its reject() ends the dialog and lets
            // the test go on.
            QTimer::singleShot(0, this, [&] {
                auto* dlg = qobject_cast<ManualSnap*>(QApplication::activeModalWidget());
                if (!dlg)
                    return;
                flagged = page.mgr->GetPane(0)->IsManualSnap() && page.mgr->GetPane(2)->IsManualSnap();
                // Showing the dialog took the snapshots.
                for (ManualSnapItem* item : dlg->GetItems())
                    collected << item->GetSnapPath();
                CSnapshotParam during;
                SVC_VERIFY(svc()->GetSysConfig(2, &during));
                storedFormat = during.nPicFormat;
                dlg->reject();
            });
        }
        page.mgr->OnClickSnapAll();
        // Four windows exist and two of them play, so two calls and two finished pictures are
        // expected in both modes.
        QCOMPARE(Calls("AvSnapshot"), 2);
        QCOMPARE(names.size(), 2);
        if (mode == 1) {
            QVERIFY(flagged);
            QCOMPARE(collected.size(), 2);
            for (const QString& name : collected) {
                QVERIFY2(name.endsWith(QLatin1String(".bmp")), qPrintable(name));
                QVERIFY2(!QFile::exists(name), qPrintable(name)); // closing removed it
            }
            QCOMPARE(storedFormat, 1);
            // The manual flag on the panes lasts as long as the dialog. If it stayed set, a later
            // ordinary snapshot would still be treated as a manual one.
            QVERIFY(!page.mgr->GetPane(0)->IsManualSnap());
            QVERIFY(!page.mgr->GetPane(2)->IsManualSnap());
        } else {
            for (const QString& name : names) {
                QVERIFY2(QFile::exists(name), qPrintable(name));
                QVERIFY2(name.endsWith(QLatin1String(".jpg")), qPrintable(name));
            }
        }
        CSnapshotParam after;
        QCOMPARE(svc()->GetSysConfig(2, &after), 0);
        QCOMPARE(after.nPicFormat, 1);
    }

    void panelPlacement()
    {
        Page page;
        page.mgr->SetPaneLayout(VIDEO_LAYOUT_4);
        // A fixed size makes the panel small enough for either place: with four windows on a page
        // 720 pixels high, each is about 360 high, and the panel needs 250 plus its frame.
        page.mgr->GetPtz()->resize(200, 250);
        page.mgr->GetPane(0)->StartLive(kDome, 1, false, true, static_cast<PLAY_TYPE_E>(3));
        QVERIFY(page.WaitPlaying(0));
        page.mgr->GetPane(2)->StartLive(kDome, 1, false, true, static_cast<PLAY_TYPE_E>(3));
        QVERIFY(page.WaitPlaying(2));
        QTRY_VERIFY_WITH_TIMEOUT(page.mgr->GetPane(2)->IsPtzEnabled(), 10000);
        // Below the top window, above the bottom one.
        page.mgr->OnShowPtz(0);
        const QPoint top0 = page.mgr->mapToGlobal(page.mgr->GetPane(0)->pos());
        QCOMPARE(page.mgr->GetPtz()->pos().y(), top0.y() + page.mgr->GetPane(0)->height());
        // A request from another window moves the open panel instead of closing it; closing takes
        // a second request from the same window.
        page.mgr->OnShowPtz(2);
        const QPoint top2 = page.mgr->mapToGlobal(page.mgr->GetPane(2)->pos());
        // pos() of a top-level window includes its frame, so the height subtracted must include it
        // too.
        QCOMPARE(page.mgr->GetPtz()->pos().y(), top2.y() - page.mgr->GetPtz()->frameGeometry().height());
    }

    // In either skin the selected window alone wears the amber frame, and
    // it moves with the selection.
    void selectionFrameFollowsTheSelection_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::newRow("white") << QStringLiteral("white");
        QTest::newRow("black") << QStringLiteral("black");
    }

    void selectionFrameFollowsTheSelection()
    {
        QFETCH(QString, skin);
        QString qss;
        QVERIFY(ThemeFiles::LoadStyleSheetText(CCommonUtil::GetModulePath(), QStringLiteral("style_%1.qss").arg(skin),
                                               *StyleSheet::GetInstance(), qss));
        // The style applies to the whole application, so it is cleared again at the end. The inner
        // block destroys the page before that happens.
        qApp->setStyleSheet(qss);
        // Paints the frame into an image and reads one pixel halfway down, inset pixels from the
        // left edge. Inset 0 is the outermost column of the border and inset 1 the next one in.
        const auto edge = [](VideoPlay* pane, int inset) {
            auto* frame = pane->findChild<QFrame*>(QStringLiteral("VideoFrame"));
            return frame->grab().toImage().pixelColor(inset, frame->height() / 2);
        };
        const QColor amber(0xFF, 0xB9, 0x4B), plain(0x26, 0x26, 0x27);
        {
            Page page;
            QVERIFY(QTest::qWaitForWindowExposed(page.top.get()));
            QCOMPARE(edge(page.mgr->GetPane(0), 1), amber);
            QCOMPARE(edge(page.mgr->GetPane(1), 0), plain);
            page.mgr->SetSelPane(1);
            QCOMPARE(edge(page.mgr->GetPane(1), 0), amber);
            QCOMPARE(edge(page.mgr->GetPane(1), 1), amber);
            QCOMPARE(edge(page.mgr->GetPane(0), 0), plain);
            // An unselected window has a border one pixel wide, so the second column already
            // belongs to what lies inside. A selected one is amber in both columns.
            QVERIFY(edge(page.mgr->GetPane(0), 1) != amber);
            QCOMPARE(edge(page.mgr->GetPane(2), 0), plain);
            // What the frame holds lies inside its border, whatever its width.
            const auto inset = [](VideoPlay* pane) {
                auto* frame = pane->findChild<QFrame*>(QStringLiteral("VideoFrame"));
                return frame->width() - frame->findChild<QWidget*>(QStringLiteral("oVideoPlayArea"))->width();
            };
            // The difference is the border on both sides: 2 + 2 = 4 pixels when selected and 1 + 1
            // = 2 otherwise. It is polled because the layout adjusts some time after the border
            // has changed.
            QTRY_COMPARE(inset(page.mgr->GetPane(1)), 4);
            QTRY_COMPARE(inset(page.mgr->GetPane(0)), 2);
        }
        qApp->setStyleSheet(QString());
    }
};

CORVANE_TEST(TestVideoManager)
#include "tst_videomanager.moc"
