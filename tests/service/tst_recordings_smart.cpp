/*
 * Runs smart searches against a freshly seeded service and checks each match with object positions
 * recomputed from the site's seed. init() pins the clock and logs in before each test, so the days
 * searched are counted from one fixed date. Smart() sends one channel, source value, grid and
 * sensitivity as a whole-day search, and the tests hold its rows against the smart segments of an
 * ordinary record search. The last two tests follow a window's grid instead, from the service
 * calls to the renderer's state and then to pixels of the video surface.
 */
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "core/Store.h"
#include "media/MediaEngine.h"
#include "archive/RecordModel.h"
#include "media/SmartGrid.h"

#include <QtTest/QtTest>
#include <QtWidgets/QWidget>

#include <vector>

// Smart search: motion of the scene's objects inside the marked cells of the
// 22 x 18 grid, and the grid a window keeps.
class TestRecordingsSmart : public QObject
{
    Q_OBJECT
    static long long Today() { return QDateTime(QDate(2026, 12, 14), QTime(0, 0), Qt::UTC).toSecsSinceEpoch(); }
    // 15:30 as the devices' clocks show it, not as the service's clock does; init() takes the 8
    // hours off again.
    static long long Now() { return Today() + 15 * 3600 + 30 * 60; }
    // The site's devices keep UTC+8: their clocks, and so their recordings, run 8 hours ahead.
    static const long long kDevicesAhead = 8 * 3600;

    CServiceManager* svc() { return CServiceManager::GetInstance(); }

    // Looks the id up in the store itself, so the service must be running. A name without a
    // channel of kind 0 gives -1.
    static CHN_ID Channel(const char* name)
    {
        Svc::Stmt st(Svc::Store::Instance().Db(), "SELECT id FROM channels WHERE name=?1 AND kind=0");
        st.Bind(1, name);
        return st.Step() ? st.Int64(0) : -1;
    }

    // The number the scene is computed from. With it matches() asks ObjectsAt() for the same
    // objects the search worked on. Kept as text in the store, hence the conversion; 0 when the
    // row is missing.
    static uint64_t Seed()
    {
        Svc::Stmt st(Svc::Store::Instance().Db(), "SELECT value FROM meta WHERE key='site_seed'");
        return st.Step() ? static_cast<uint64_t>(std::stoll(st.Text(0))) : 0;
    }

    // Builds the 18 rows of 22 cells by name. A name not in the chain, such as "none", leaves
    // every cell 0.
    static std::vector<int> Grid(const QString& kind)
    {
        std::vector<int> g(396, 0);
        for (int r = 0; r < 18; ++r)
            for (int c = 0; c < 22; ++c) {
                bool on = false;
                if (kind == QLatin1String("all"))
                    on = true;
                else if (kind == QLatin1String("left half"))
                    on = c < 11;
                else if (kind == QLatin1String("top rows"))
                    on = r < 4;
                else if (kind == QLatin1String("bottom rows"))
                    on = r >= 14;
                else if (kind == QLatin1String("one cell"))
                    on = r == 13 && c == 11;
                // Cells lie row after row: the "one cell" grid marks row 13, column 11, which is
                // index 13 * 22 + 11 = 297.
                g[size_t(r * 22 + c)] = on ? 1 : 0;
            }
        return g;
    }

    // Searches one device day, yesterday by default, from its first second to its last (b +
    // 86399). A caller that passes no code can tell a failed search only by what the list holds.
    RECORD_LIST Smart(CHN_ID chn, int src, const std::vector<int>& grid, int sensitivity, int dayOffset = -1, int* code = nullptr)
    {
        RECORD_LIST list;
        const long long b = Today() + dayOffset * 86400LL;
        const int rc = svc()->AvSmartRecordSearch(chn, src, N_TIME_T(b), N_TIME_T(b + 86399), grid.data(), sensitivity, list);
        if (code)
            *code = rc;
        return list;
    }

    // Both ends of a row belong to it, hence the + 1: a row from 100 to 109 is 10 seconds. Rows
    // that overlapped would be counted twice.
    static long long Seconds(const RECORD_LIST& list)
    {
        long long total = 0;
        for (const CRecordBean& r : list)
            total += r.nEndTime - r.nBeginTime + 1;
        return total;
    }

    // Rows in which the pixel at x differs from the one right of it.
    static int LineRows(const QImage& image, int x)
    {
        int rows = 0;
        // The pixel at x + 1 is read as well, so x must be below the last column.
        for (int y = 0; y < image.height(); ++y)
            rows += image.pixel(x, y) != image.pixel(x + 1, y);
        return rows;
    }

private slots:
    void init()
    {
        // Now() is device time, so 15:30 there becomes 07:30 UTC on the service's clock. It has to
        // be set before the service starts, so that the seeded site and the tests agree on which
        // day is today.
        SimControl::SetClock(Now() - kDevicesAhead);
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("operator"), 0);
    }

    void cleanupTestCase() { SimControl::SetClock(0); }

    // The last column says whether anything at all must be found; matches() checks the rows
    // themselves. The "top rows" line expects nothing even at the highest sensitivity, since no
    // object reaches the first four rows.
    void matches_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("sensitivity");
        QTest::addColumn<bool>("some");
        QTest::newRow("every cell") << "all" << 5 << true;
        QTest::newRow("every cell, least sensitive") << "all" << 1 << true;
        QTest::newRow("left half") << "left half" << 5 << true;
        QTest::newRow("bottom rows, most sensitive") << "bottom rows" << 8 << true;
        QTest::newRow("sky, most sensitive") << "top rows" << 8 << false;
        QTest::newRow("one ground cell, most sensitive") << "one cell" << 8 << true;
        QTest::newRow("no cell") << "none" << 8 << false;
    }

    // Every match is recorded smart time of the day during which an object of
    // the scene covers at least the marked cells the sensitivity asks for.
    void matches()
    {
        QFETCH(QString, grid);
        QFETCH(int, sensitivity);
        QFETCH(bool, some);
        const CHN_ID chn = Channel("A-Cam 04");
        const std::vector<int> cells = Grid(grid);
        int code = -1;
        const RECORD_LIST found = Smart(chn, 2, cells, sensitivity, -1, &code);
        QCOMPARE(code, 0);
        QCOMPARE(!found.empty(), some);

        // The smart segments of the same channel and day, within which each match has to lie.
        RECORD_LIST segments;
        const long long b = Today() - 86400;
        QCOMPARE(svc()->AvSearchRecord(chn, RECORD_SRC_DEVICE, RECORD_TYPE_SMART, N_TIME_T(b), N_TIME_T(b + 86399), segments), 0);
        const uint64_t seed = Seed();
        // Sensitivity 8 asks for 1 marked cell, 5 for 4 and 1 for 8.
        const int wanted = 9 - sensitivity;
        for (const CRecordBean& r : found) {
            QCOMPARE(r.nRecordType, 6);
            QCOMPARE(r.nRecordSrc, 2);
            bool inSegment = false;
            // The match must fit whole into one segment of its own group; two segments that cover
            // it between them do not count.
            for (const CRecordBean& s : segments)
                inSegment = inSegment || (s.nBeginTime <= r.nBeginTime && r.nEndTime <= s.nEndTime && s.nGroupNo == r.nGroupNo);
            QVERIFY2(inSegment, "a match lies in a smart segment");
            // Both ends are seconds that belong to the match, so each is sampled at its middle:
            // second 100 is looked up at 100.5.
            for (long long t : {static_cast<long long>(r.nBeginTime), static_cast<long long>(r.nEndTime)}) {
                bool seen = false;
                for (const Svc::Rec::ObjectBox& box : Svc::Rec::ObjectsAt(seed, chn, double(t) + 0.5)) {
                    const std::vector<int> covered = Svc::Rec::CellsOf(box);
                    int marked = 0;
                    for (int c : covered)
                        marked += cells[size_t(c)];
                    // An object smaller than the number asked for matches when its whole area is
                    // marked: at sensitivity 5 one that covers 3 cells needs 3, not 4. The test
                    // for marked > 0 is needed for an object that covers no cell, where 0 >=
                    // min(4, 0) would hold.
                    seen = seen || (marked > 0 && marked >= std::min<int>(wanted, int(covered.size())));
                }
                QVERIFY2(seen, "motion in the marked cells at both ends");
            }
        }
    }

    // More cells or more sensitivity never find less.
    void moreCellsOrSensitivityFindMore()
    {
        const CHN_ID chn = Channel("B-Cam 03");
        const long long all8 = Seconds(Smart(chn, 2, Grid("all"), 8));
        const long long all5 = Seconds(Smart(chn, 2, Grid("all"), 5));
        const long long all1 = Seconds(Smart(chn, 2, Grid("all"), 1));
        const long long half5 = Seconds(Smart(chn, 2, Grid("left half"), 5));
        // The > 0 at the end keeps the chain from passing on searches that found nothing.
        QVERIFY(all8 >= all5 && all5 >= all1 && all1 > 0);
        QVERIFY(all5 >= half5 && half5 > 0);
        RECORD_LIST segments;
        const long long b = Today() - 86400;
        QCOMPARE(svc()->AvSearchRecord(chn, RECORD_SRC_DEVICE, RECORD_TYPE_SMART, N_TIME_T(b), N_TIME_T(b + 86399), segments), 0);
        // Matches are parts of smart segments, so even the widest search cannot add up to more
        // than the segments do.
        QVERIFY(all8 <= Seconds(segments));
    }

    // Several sources at once: the centre first when it recorded.
    void sourceChoice()
    {
        // Source 3 asks for the centre (1) and the device (2) together. This camera has centre
        // recordings two days back, so no row may come from the device.
        const RECORD_LIST centre = Smart(Channel("A-Cam 01"), 3, Grid("all"), 5, -2);
        QVERIFY(!centre.empty());
        for (const CRecordBean& r : centre) {
            QCOMPARE(r.nRecordSrc, 1);
            // Times count in device days, so the remainder is the second of the day: nothing from
            // the centre begins before 06:00, second 21600.
            QVERIFY(r.nBeginTime % 86400 >= 6 * 3600);
        }
        // The same request for a camera without centre recordings that day falls back to the
        // device.
        const RECORD_LIST device = Smart(Channel("A-Cam 03"), 3, Grid("all"), 5, -2);
        QVERIFY(!device.empty());
        QCOMPARE(device.front().nRecordSrc, 2);
        // Nothing recorded: nothing found, and no failure.
        int code = -1;
        QVERIFY(Smart(Channel("A-Cam 03"), 2, Grid("all"), 5, -12, &code).empty());
        QCOMPARE(code, 0);
    }

    // Each row spoils one part of a request that would otherwise be accepted, so the code can be
    // traced to that part.
    void refused_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("grid");
        QTest::addColumn<int>("sensitivity");
        QTest::addColumn<int>("src");
        QTest::addColumn<bool>("knownChannel");
        QTest::addColumn<int>("code");
        QTest::newRow("no session") << false << true << 5 << 2 << true << 2022;
        QTest::newRow("no grid") << true << false << 5 << 2 << true << 2;
        QTest::newRow("sensitivity 0") << true << true << 0 << 2 << true << 2;
        QTest::newRow("sensitivity 9") << true << true << 9 << 2 << true << 2;
        QTest::newRow("no source") << true << true << 5 << 0 << true << 2;
        QTest::newRow("local files") << true << true << 5 << 8 << true << 4;
        QTest::newRow("unknown channel") << true << true << 5 << 2 << false << 2018;
    }

    void refused()
    {
        QFETCH(bool, loggedIn);
        QFETCH(bool, grid);
        QFETCH(int, sensitivity);
        QFETCH(int, src);
        QFETCH(bool, knownChannel);
        QFETCH(int, code);
        if (!loggedIn)
            QCOMPARE(svc()->SessionLogout(), 0);
        const std::vector<int> cells = Grid("all");
        // The list starts with one entry, so finding it empty later proves that a refused search
        // clears it.
        RECORD_LIST list{CRecordBean()};
        const long long b = Today() - 86400;
        QCOMPARE(svc()->AvSmartRecordSearch(knownChannel ? Channel("A-Cam 04") : 424242, src, N_TIME_T(b), N_TIME_T(b + 3600),
                                            grid ? cells.data() : nullptr, sensitivity, list),
                 code);
        QVERIFY(list.empty());
        // An end one second before the begin is refused with 2. Without a session the answer is
        // 2022, so the session is checked before the times.
        QCOMPARE(svc()->AvSmartRecordSearch(Channel("A-Cam 04"), 2, N_TIME_T(b + 1), N_TIME_T(b), cells.data(), 5, list),
                 loggedIn ? 2 : 2022);
    }

    // What a window's grid operations leave for the renderer to draw.
    void windowGrid()
    {
        int anchor = 0;
        // The address of a local serves as a distinct, non-null handle; these calls keep state by
        // handle and need no real window.
        N_HWND wnd = &anchor;
        std::vector<int> cells = Grid("left half");
        cells[0] = 7; // any non-zero value marks
        QCOMPARE(svc()->AvSetSmartArea(wnd, 1, cells.data()), 0);
        QCOMPARE(svc()->AvCirSmartPaneCoord(wnd, QRect(0, 0, 704, 576)), 0);
        Svc::Rec::SmartGridState state;
        QVERIFY(Svc::Rec::SmartGridOf(wnd, state));
        QVERIFY(state.drawing);
        QCOMPARE(state.area, QRect(0, 0, 704, 576));
        // The 7 has become 1. Index 11 is row 0, column 11, the first cell right of the marked
        // half.
        QCOMPARE(state.cells[0], 1);
        QCOMPARE(state.cells[11], 0);

        const std::vector<int> none = Grid("none");
        // New cells replace the old ones and leave drawing on; it takes AvSetSmartArea() with 0 to
        // end it.
        QCOMPARE(svc()->AvSetSmartPaneStatus(wnd, none.data()), 0);
        QVERIFY(Svc::Rec::SmartGridOf(wnd, state));
        QVERIFY(state.drawing);
        QCOMPARE(state.cells[0], 0);
        QCOMPARE(svc()->AvSetSmartArea(wnd, 0, none.data()), 0);
        QVERIFY(Svc::Rec::SmartGridOf(wnd, state));
        QVERIFY(!state.drawing);

        // Null cells, a null window and an empty rectangle are each refused as a bad parameter.
        QCOMPARE(svc()->AvSetSmartArea(wnd, 1, nullptr), 2);
        QCOMPARE(svc()->AvSetSmartPaneStatus(nullptr, none.data()), 2);
        QCOMPARE(svc()->AvCirSmartPaneCoord(wnd, QRect()), 2);
        QCOMPARE(svc()->SessionLogout(), 0);
        QCOMPARE(svc()->AvSetSmartPaneStatus(wnd, none.data()), 2022);
    }

    // The grid is drawn over the video while the window draws it (tool mode 4).
    void gridDrawnOverTheVideo()
    {
        QWidget window;
        window.resize(440, 360);
        window.show();
        const N_HWND wnd = reinterpret_cast<N_HWND>(window.winId());
        // Starts at a value other than the expected 0, so the call must really write its answer.
        tagVideoAreaStatus status = tagVideoAreaStatus(9);
        QCOMPARE(svc()->AvGetVideoAreaStatus(wnd, status), 0);
        QCOMPARE(int(status), 0);
        QCOMPARE(svc()->AvSetVideoAreaStatus(wnd, tagVideoAreaStatus(4)), 8002); // nothing plays

        const CHN_ID chn = Channel("A-Cam 04");
        CVideoRecordParam p;
        p.lChnId = chn;
        p.nWndBeginTime = N_TIME_T(Today() - 86400);
        p.nWndEndTime = N_TIME_T(Today() - 1);
        p.nStartTime = N_TIME_T(Today() - 86400 + 12 * 3600);
        p.nRecordSrc = RECORD_SRC_DEVICE;
        QCOMPARE(svc()->AvRecordPlay(wnd, p), 0);
        // Paused, so that the scene stands still and a changed pixel can come only from the grid.
        QCOMPARE(svc()->AvPausePlay(wnd, 1), 0);
        QTRY_VERIFY(SimControl::VideoSurface(wnd) != nullptr);
        QWidget* surface = qobject_cast<QWidget*>(SimControl::VideoSurface(wnd));
        QVERIFY(surface);
        // The still picture of the paused time, before anything is drawn over it.
        const long long paused = Svc::Media::Engine::Instance().MediaTimeMs(wnd);
        QImage still;
        long long stillMs = -1;
        // The surface may still show an earlier frame; wait until the one shown is within 40 ms of
        // the paused time.
        QTRY_VERIFY(SimControl::SurfaceFrame(wnd, still, &stillMs) && std::abs(stillMs - paused) <= 40);
        const QImage plain = surface->grab().toImage();

        // Cells of 20 x 20 pixels; the left half marked.
        const std::vector<int> cells = Grid("left half");
        QCOMPARE(svc()->AvCirSmartPaneCoord(wnd, QRect(0, 0, 440, 360)), 0);
        QCOMPARE(svc()->AvSetSmartPaneStatus(wnd, cells.data()), 0);
        QCOMPARE(svc()->AvSetVideoAreaStatus(wnd, tagVideoAreaStatus(4)), 0);
        QCOMPARE(svc()->AvGetVideoAreaStatus(wnd, status), 0);
        QCOMPARE(int(status), 4);
        // Centres of cells, clear of the borders: column 5, row 9 is (110, 190) in the marked
        // half, column 16 is (330, 190) outside it.
        const QPoint marked(5 * 20 + 10, 9 * 20 + 10);
        const QPoint unmarked(16 * 20 + 10, 9 * 20 + 10);
        QTRY_VERIFY(surface->grab().toImage().pixel(marked) != plain.pixel(marked));
        const QImage drawn = surface->grab().toImage();
        QCOMPARE(drawn.pixel(unmarked), plain.pixel(unmarked));
        // x = 320 is the left edge of column 16, so borders are drawn around unmarked cells too.
        QVERIFY(drawn.pixel(16 * 20, 9 * 20 + 10) != plain.pixel(16 * 20, 9 * 20 + 10)); // a cell border

        QCOMPARE(svc()->AvSetVideoAreaStatus(wnd, tagVideoAreaStatus(0)), 0);
        QTRY_COMPARE(surface->grab().toImage().pixel(marked), plain.pixel(marked));

        // Live video in the same window shows no grid, whatever the window was told.
        QCOMPARE(svc()->AvSetVideoAreaStatus(wnd, tagVideoAreaStatus(4)), 0);
        // The grid must be visible before live video starts, or its absence afterwards would prove
        // nothing.
        QTRY_VERIFY(surface->grab().toImage().pixel(marked) != plain.pixel(marked));
        QCOMPARE(svc()->AvPlayLive(chn, wnd, 1, 0, 0, WND_PLAY_TYPE_LIVE), 0);
        QTRY_VERIFY(SimControl::VideoSurface(wnd) != nullptr);
        // Live play may bring another surface, so the pointer is fetched again before it is used.
        surface = qobject_cast<QWidget*>(SimControl::VideoSurface(wnd));
        QImage live;
        QTRY_VERIFY(SimControl::SurfaceFrame(wnd, live) && !live.isNull());
        // A grid line would set the column at x = 320 apart from its neighbour
        // in nearly every row; the scene alone differs there only at edges.
        QVERIFY(LineRows(drawn, 320) > 300);
        // The drawn picture above shows that the measure finds a grid line; 180 is half of the
        // window's 360 rows.
        QVERIFY(LineRows(surface->grab().toImage(), 320) < 180);
        // A box camera links to the site's dome; tracking needs a camera the site lacks.
        QCOMPARE(svc()->AvSetVideoAreaStatus(wnd, tagVideoAreaStatus(5)), 0);
        QCOMPARE(svc()->AvSetVideoAreaStatus(wnd, tagVideoAreaStatus(9)), 4);
        // Status 12 is refused as a bad parameter, while 9 above gets a code of its own.
        QCOMPARE(svc()->AvSetVideoAreaStatus(wnd, tagVideoAreaStatus(12)), 2);
        SVC_VERIFY(svc()->AvStopPlay(wnd));
    }
};

CORVANE_TEST(TestRecordingsSmart)
#include "tst_recordings_smart.moc"
