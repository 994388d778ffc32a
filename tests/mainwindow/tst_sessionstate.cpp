/*
 * Checks the text form of a saved session and the plan for reopening its windows, without opening
 * any window. Windows, screens, sizes and the test for available pages all go in as plain values,
 * so each case can describe a desk the machine does not have. Format turns windows into three
 * strings, PlanRestore turns such strings back into a list of windows, and ParsePositions reads
 * the position string alone. The last slots cover names that come from a server or user and end up
 * in a file path or a settings group. No slot depends on another.
 */
#include "testmain.h"

#include "mainwindow/sessionstate.h"

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

using namespace SessionState;

namespace {

// Two screens side by side, the first primary.
const QList<QRect> kTwoScreens = {QRect(0, 0, 1920, 1040), QRect(1920, 0, 1920, 1040)};
// The same rectangle as the first of the two screens, so a point saved on the second, such as
// (1920, 0), lies on no screen here.
const QList<QRect> kOneScreen = {QRect(0, 0, 1920, 1040)};
// The main window is as large as a screen. Half of the smaller size below, 512 by 384, is what the
// cascade tests subtract to centre a window.
const QSize kMain(1920, 1040);
const QSize kAux(1024, 768);

// Accepts the ids 0 to 25, so tests that are not about missing pages lose none.
bool AllPages(int id) { return id >= 0 && id <= 25; }

} // namespace

// The session strings of "config.ini", the restore plan they give on a desk
// of several screens, and the names built from server and user names.
class TestSessionState : public QObject
{
    Q_OBJECT
private slots:
    void formatsTheWindowsOfASession()
    {
        // Windows are joined by "%" and the fields inside one by "_". A position is screen, x, y
        // and the maximised flag: the second window, on screen 1 at (1920, 0) and not maximised,
        // becomes "1_1920_0_0".
        const Strings s = Format({{{0, 1, 5}, 5, 0, QPoint(0, 0), true}, {{11}, 11, 1, QPoint(1920, 0), false}});
        QCOMPARE(s.strLastOpenPage, QStringLiteral("0_1_5%11"));
        QCOMPARE(s.strCurrentPage, QStringLiteral("5%11"));
        QCOMPARE(s.strLastScreenPos, QStringLiteral("0_0_0_1%1_1920_0_0"));
    }

    void restoresTheExampleWithScreenRestoreOn()
    {
        // After the strings come the restore switch, the screens, the index of the primary one,
        // the sizes of main and further windows, and the test for available pages.
        const RestorePlan plan = PlanRestore({"0_1_5%11", "5%11", "0_0_0_1%1_1920_0_0"}, true, kTwoScreens, 0, kMain, kAux, AllPages);
        QCOMPARE(plan.listWindows.size(), 2);
        // The first saved window is the main one; QVERIFY(main.bMain) and the check on the second
        // window pin that down.
        const RestoreWindow& main = plan.listWindows[0];
        QVERIFY(main.bMain);
        QCOMPARE(main.listPages, (QList<int>{0, 1, 5}));
        QCOMPARE(main.nCurrent, 5);
        QVERIFY(main.bPlace);
        QCOMPARE(main.topLeft, QPoint(0, 0));
        QVERIFY(main.bMax);
        const RestoreWindow& aux = plan.listWindows[1];
        QVERIFY(!aux.bMain);
        QCOMPARE(aux.listPages, QList<int>{11});
        QCOMPARE(aux.topLeft, QPoint(1920, 0));
        QCOMPARE(aux.nScreen, 1);
        QVERIFY(!aux.bMax);
    }

    void screenRestoreOffMaximisesTheMainWindowOnly()
    {
        // The saved flag of the main window is 0 here, yet bMax is expected to be true: with the
        // switch off the saved position and state are not used, and page 11's window is not
        // planned at all.
        const RestorePlan plan = PlanRestore({"0_1_5%11", "5%11", "0_0_0_0%1_1920_0_0"}, false, kTwoScreens, 0, kMain, kAux, AllPages);
        QCOMPARE(plan.listWindows.size(), 1);
        QVERIFY(plan.listWindows[0].bMain);
        QVERIFY(!plan.listWindows[0].bPlace);
        QVERIFY(plan.listWindows[0].bMax);
    }

    void windowsOfAMissingScreenCascadeFromThePrimaryCentre()
    {
        // Saved on screens 1 and 2; only the primary is left.
        const RestorePlan plan =
            PlanRestore({"0%11%12", "0%11%12", "0_0_0_0%1_1920_0_0%2_3840_0_0"}, true, kOneScreen, 0, kMain, kAux, AllPages);
        QCOMPARE(plan.listWindows.size(), 3);
        QCOMPARE(plan.listWindows[0].topLeft, QPoint(0, 0));
        // Follows QRect, whose right and bottom edges are left + width - 1 and top + height - 1:
        // 1919 and 1039, giving the centre (959, 519).
        const QPoint centre((0 + 1919) / 2, (0 + 1039) / 2);
        // The first stray window is centred: (959, 519) less (512, 384) is (447, 135).
        QCOMPARE(plan.listWindows[1].topLeft, centre - QPoint(512, 384));
        // Each further stray window moves on by 30 both ways, so this one lands at (477, 165) and
        // does not cover the one before.
        QCOMPARE(plan.listWindows[2].topLeft, centre + QPoint(30, 30) - QPoint(512, 384));
        // They belong to the primary screen now, maximised or not.
        QCOMPARE(plan.listWindows[2].nScreen, 0);
    }

    void theCascadeStartsOnThePrimaryScreenWhereverItIs()
    {
        // The primary screen is second in the list and has a neighbour at negative x, so code that
        // took index 0 for the primary would centre on the wrong screen.
        const QList<QRect> screens = {QRect(-1280, 0, 1280, 1024), QRect(0, 0, 1920, 1040)};
        const RestorePlan plan = PlanRestore({"0%11", "0%11", "0_10_10_0%5_0_0_0"}, true, screens, 1, kMain, kAux, AllPages);
        // Screen 5 does not exist, so its window goes to the centre of the primary, and the screen
        // index becomes 1 to match.
        QCOMPARE(plan.listWindows[1].topLeft, QPoint(959 - 512, 519 - 384));
        QCOMPARE(plan.listWindows[1].nScreen, 1);
        // The point was saved under screen 0 but lies on screen 1. It is on some screen, so it
        // stays as it is.
        QCOMPARE(plan.listWindows[0].topLeft, QPoint(10, 10));
    }

    // A saved point on no screen (an edited or damaged file) comes back onto
    // the screen it names; nothing built from it can overflow.
    void positionsOffEveryScreenAreBroughtBack_data()
    {
        QTest::addColumn<QString>("positions");
        QTest::addColumn<QPoint>("main");
        QTest::addColumn<QPoint>("aux");
        // Each value is pulled to the nearest edge of the screen named: the main window to the
        // last pixel of screen 0, (1919, 1039), and the other to the first of screen 1, (1920, 0).
        QTest::newRow("extreme values") << "0_2147483647_2147483647_0%1_-2147483648_-2147483648_0" << QPoint(1919, 1039)
                                        << QPoint(1920, 0);
        // x = 1920 is past screen 0 but is the first column of screen 1, so it is kept. x = 3840
        // is past both and becomes 3839, the last column of screen 1; y = 500 fits and stays.
        QTest::newRow("just off the right") << "0_1920_10_0%1_3840_500_0" << QPoint(1920, 10) << QPoint(3839, 500);
        // Each point lies on the screen that its entry does not name. Being on any screen is
        // enough, so neither moves.
        QTest::newRow("on the other screen") << "1_100_100_0%0_2000_20_0" << QPoint(100, 100) << QPoint(2000, 20);
    }
    void positionsOffEveryScreenAreBroughtBack()
    {
        QFETCH(QString, positions);
        QFETCH(QPoint, main);
        QFETCH(QPoint, aux);
        const RestorePlan plan = PlanRestore({"0%11", "0%11", positions}, true, kTwoScreens, 0, kMain, kAux, AllPages);
        QCOMPARE(plan.listWindows.size(), 2);
        QCOMPARE(plan.listWindows[0].topLeft, main);
        QCOMPARE(plan.listWindows[1].topLeft, aux);
    }

    void unavailablePagesAreDroppedAndTheirWindowsSkipped()
    {
        // Page 11 became unavailable: its window is not made and the next
        // window takes its saved position; a current page that is gone
        // falls back to the first page left.
        auto available = [](int id) { return id != 11 && id != 5; };
        const RestorePlan plan =
            PlanRestore({"0_1_5%11%12_13", "5%11%13", "0_0_0_1%1_1920_0_0%1_2000_50_1"}, true, kTwoScreens, 0, kMain, kAux, available);
        QCOMPARE(plan.listWindows.size(), 2);
        // Page 5 is gone from "0_1_5" and was also the current one, so page 0 takes over as
        // current.
        QCOMPARE(plan.listWindows[0].listPages, (QList<int>{0, 1}));
        QCOMPARE(plan.listWindows[0].nCurrent, 0);
        QCOMPARE(plan.listWindows[1].listPages, (QList<int>{12, 13}));
        // The current page is still looked up by the saved place of the window: 13 is the third
        // entry, as "12_13" is the third window.
        QCOMPARE(plan.listWindows[1].nCurrent, 13);
        // Positions are counted over the windows that are made, so the second one gets
        // "1_1920_0_0" and not its own "1_2000_50_1". This is why it is not maximised either.
        QCOMPARE(plan.listWindows[1].topLeft, QPoint(1920, 0));
        QVERIFY(!plan.listWindows[1].bMax);
    }

    void theShorterListDecidesHowManyWindowsComeBack_data()
    {
        QTest::addColumn<QString>("pages");
        QTest::addColumn<QString>("currents");
        QTest::addColumn<int>("windows");
        // Two page lists against four current pages: the two extra current pages have no window to
        // belong to.
        QTest::newRow("more currents") << "0%11"
                                       << "0%11%12%13" << 2;
        // Three page lists but one current page, so the plan stops after the first window.
        QTest::newRow("fewer currents") << "0%11%12"
                                        << "0" << 1;
        // Nothing was saved yet, and the plan still holds one window, so a first login does not
        // end up without any.
        QTest::newRow("first login: the home page") << ""
                                                    << "" << 1;
    }
    void theShorterListDecidesHowManyWindowsComeBack()
    {
        QFETCH(QString, pages);
        QFETCH(QString, currents);
        QFETCH(int, windows);
        // The position string is left empty on purpose: missing positions must not lower the
        // number of windows.
        const RestorePlan plan = PlanRestore({pages, currents, QString()}, true, kTwoScreens, 0, kMain, kAux, AllPages);
        QCOMPARE(plan.listWindows.size(), windows);
        for (const RestoreWindow& w : plan.listWindows)
            QVERIFY(!w.bPlace); // no positions saved: nothing moves
    }

    void malformedPositionsAreDropped()
    {
        // An entry needs four fields. "bad" has one and "1_2_3" has three, so both are dropped,
        // while "1_x_5_0" has four and stays although one is not a number.
        const QList<SavedPos> pos = ParsePositions(QStringLiteral("0_1_2_1%bad%1_x_5_0%1_2_3"));
        QCOMPARE(pos.size(), 2);
        QCOMPARE(pos[0].nX, 1);
        QVERIFY(pos[0].bMax);
        QCOMPARE(pos[1].nScreen, 1);
        QCOMPARE(pos[1].nX, 0); // an unreadable number reads as 0
        QCOMPARE(pos[1].nY, 5);
    }

    void namesFromOutsideStayNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        QTest::newRow("plain") << "operator"
                               << "operator";
        QTest::newRow("non-ASCII kept") << QStringLiteral("Zoë监控") << QStringLiteral("Zoë监控");
        // Both kinds of slash, the colon and the leading dots disappear, so what is left can only
        // name something inside the folder it is added to.
        QTest::newRow("traversal") << "../../evil\\x:y"
                                   << "evilxy";
        // Nothing usable remains, and the empty result lets callers such as ScreenFilePath refuse
        // the name.
        QTest::newRow("dots only") << "...."
                                   << "";
        QTest::newRow("single dot") << "."
                                    << "";
        QTest::newRow("control and forbidden") << QStringLiteral("a\tb\nc*?\"<>|d") << "abcd";
        // QSettings reads a slash in a key as the step into a group, so a name that kept it would
        // split into two levels.
        QTest::newRow("settings separator") << "srv/grp"
                                            << "srvgrp";
    }
    void namesFromOutsideStayNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, safe);
        QCOMPARE(SafeName(name), safe);
    }

    void theScreenFileStaysInTheDataFolder()
    {
        const QString data = QStringLiteral("/tmp/corvane-data/");
        // Letters outside ASCII stay in the file name, so users whose names differ only in such
        // letters do not share a file.
        QCOMPARE(ScreenFilePath(data, QStringLiteral("Zoë")), data + QStringLiteral("Zoë_screen.ini"));
        QCOMPARE(ScreenFilePath(data, QStringLiteral("../../etc/passwd")), data + QStringLiteral("etcpasswd_screen.ini"));
        // A name that cleans to nothing gives an empty path, not a bare "_screen.ini" that several
        // such users would share.
        QVERIFY(ScreenFilePath(data, QStringLiteral("..")).isEmpty());
        QVERIFY(ScreenFilePath(data, QString()).isEmpty());
    }

    void aNonAsciiGroupIsFoundAgain()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("config.ini"));
        // The server name keeps its dots here, so the group still shows which server it belongs
        // to.
        const QString group = LoginGroup(QStringLiteral("10.0.0.5"), QStringLiteral("Zoë监控"));
        QCOMPARE(group, QStringLiteral("10.0.0.5_Zoë监控"));
        {
            // The inner block ends the life of the writer, and its destructor writes the changes
            // out before the second object reads the file.
            QSettings ini(file, QSettings::IniFormat);
            ini.beginGroup(group);
            ini.setValue(QStringLiteral("LastOpenPage"), QStringLiteral("0_5"));
            ini.endGroup();
        }
        QSettings ini(file, QSettings::IniFormat);
        // Exactly one group with the very same text must come back; a name changed on its way
        // through the file would show up here as a different group.
        QCOMPARE(ini.childGroups(), QStringList{group});
        // The slash separates group and key, the same split that a slash inside a user name would
        // cause.
        QCOMPARE(ini.value(group + QStringLiteral("/LastOpenPage")).toString(), QStringLiteral("0_5"));
        // A hostile user cannot reach into another group.
        QCOMPARE(LoginGroup(QStringLiteral("srv"), QStringLiteral("x/../other")), QStringLiteral("srv_xother"));
    }
};

CORVANE_TEST(TestSessionState)
#include "tst_sessionstate.moc"
