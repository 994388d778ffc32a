/*
 * Checks the play-area table and the registries of playing windows: one data-driven test looks up
 * which registry an area uses, the other adds and removes windows in one registry and counts the
 * calls of its change callback. The registries are reached through static calls and so outlast a
 * test; the second test ends with its registry empty and its callback taken off.
 */
#include "testmain.h"

#include "video/playareas.h"
#include "video/playwindows.h"

#include <QtTest/QtTest>

namespace {

// Turns a number into a handle with no window behind it, enough where handles are just stored and
// compared.
N_HWND Window(quintptr n)
{
    return reinterpret_cast<N_HWND>(n);
}

} // namespace

// The playing-window registries the pages read: one per play area that keeps
// one, the four live pages sharing the first one's.
class TestPlayWindows : public QObject
{
    Q_OBJECT
private slots:
    void areasShareOrKeepNone_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("registry");
        QTest::newRow("live 1") << int(PLAY_AREA_LIVE_1) << int(PLAY_AREA_LIVE_1);
        QTest::newRow("live 4") << int(PLAY_AREA_LIVE_4) << int(PLAY_AREA_LIVE_1);
        QTest::newRow("face") << int(PLAY_AREA_FACE_LIVE) << int(PLAY_AREA_FACE_LIVE);
        QTest::newRow("face access") << int(PLAY_AREA_FACE_ACCESS_LIVE) << int(PLAY_AREA_FACE_ACCESS_LIVE);
        QTest::newRow("vehicle") << int(PLAY_AREA_VEHICLE_LIVE) << int(PLAY_AREA_VEHICLE_LIVE);
        QTest::newRow("people counting") << int(PLAY_AREA_PEOPLE_COUNTING) << int(PLAY_AREA_PEOPLE_COUNTING);
        QTest::newRow("mixed detection") << int(PLAY_AREA_MIX_DETECTION) << int(PLAY_AREA_MIX_DETECTION);
        QTest::newRow("playback") << int(PLAY_AREA_PLAYBACK) << int(PLAY_AREA_NONE);
        QTest::newRow("wall preview") << int(PLAY_AREA_WALL_PREVIEW_LIVE) << int(PLAY_AREA_NONE);
        QTest::newRow("unknown id") << 99 << int(PLAY_AREA_NONE);
    }
    void areasShareOrKeepNone()
    {
        QFETCH(int, area);
        QFETCH(int, registry);
        QCOMPARE(PlayArea(area).nRegistry, registry);
    }

    // The call-back comes when a channel gets its first window and when it
    // loses its last; a second window or a window playing nothing is quiet.
    void changesAreReportedOncePerChannel()
    {
        const int registry = PLAY_AREA_VEHICLE_LIVE;
        int changes = 0;
        PlayWindows::OnChange(registry, [&changes] { ++changes; });
        // The low 32 bits name device 7; the cast comes before the shift because a 32-bit int
        // shifted by 32 is undefined.
        const CHN_ID cam = (CHN_ID(1) << 32) | 7;
        PlayWindows::Add(registry, cam, Window(1));
        PlayWindows::Add(registry, cam, Window(2));
        PlayWindows::Add(registry, cam, Window(2));
        QCOMPARE(changes, 1);
        QCOMPARE(PlayWindows::Of(registry)->value(cam), (QList<N_HWND>{Window(1), Window(2)}));
        QVERIFY(PlayWindows::Of(PLAY_AREA_FACE_LIVE)->isEmpty());
        PlayWindows::Remove(registry, Window(1));
        // Window(3) was never added: removing it makes no call and leaves Window(2) in place.
        PlayWindows::Remove(registry, Window(3));
        QCOMPARE(changes, 1);
        PlayWindows::Remove(registry, Window(2));
        QCOMPARE(changes, 2);
        QVERIFY(PlayWindows::Of(registry)->isEmpty());
        // The callback holds a reference to the local counter, so it must go before the function
        // returns.
        PlayWindows::OnChange(registry, nullptr);
    }
};

CORVANE_TEST(TestPlayWindows)
#include "tst_playwindows.moc"
