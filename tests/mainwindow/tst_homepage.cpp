/*
 * Checks the home page, the module menu built from the same stored arrangement, and the dialog
 * that adds encoding devices, against a running service and a real config file. Small helpers
 * write and read the arrangement in that file and play a drag onto a frame, so the tests can
 * compare what was stored, shown and saved. Each test class starts a fresh service and logs in
 * once, and its tests then share that session. In the device class the tests also share the
 * growing device list, so their order matters.
 */
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "widgets/pop_info.h"
#include "core/txterrcode.h"
#include "core/single_application.h"
#include "core/syslog.h"
#include "mainwindow/customerservicedlg.h"
#include "mainwindow/customform.h"
#include "mainwindow/dropframe.h"
#include "mainwindow/frame.h"
#include "mainwindow/guideadddev.h"
#include "mainwindow/iconbtn.h"
#include "mainwindow/menuwdt.h"
#include "mainwindow/modulebtn.h"
#include "mainwindow/sessionstate.h"
#include "widgets/customedit.h"

#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QMimeData>
#include <QtCore/QSettings>
#include <QtGui/QDropEvent>
#include <QtGui/QImage>
#include <QtTest/QtTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace {

// The user here has to be the one initTestCase logs in with. The pages look their sets up under
// the current login, so a different name would leave them reading a group that Store never wrote.
QString Group() { return SessionState::LoginGroup(QStringLiteral("127.0.0.1"), QStringLiteral("admin")); }

// A null string leaves its key absent, which is how a first login is staged, while an empty but
// non-null string would still write the key. Leaving the function destroys the QSettings object,
// which writes the change out before a page is built.
void Store(const QString& common, const QString& base)
{
    QSettings ini(CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini"), QSettings::IniFormat);
    ini.beginGroup(Group());
    // Inside an open group an empty key removes everything in that group, so no set from an
    // earlier test survives.
    ini.remove(QString());
    if (!common.isNull())
        ini.setValue(QStringLiteral("Common_btn"), common);
    if (!base.isNull())
        ini.setValue(QStringLiteral("Base_btn"), base);
}

// No group is opened, so the key carries the full path. A key that is absent comes back as an
// empty string.
QString Stored(const char* key)
{
    QSettings ini(CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini"), QSettings::IniFormat);
    return ini.value(Group() + QLatin1Char('/') + QLatin1String(key)).toString();
}

// Drops a tile that came from origin on a frame.
void Drop(DropFrame* frame, const QString& origin, int id)
{
    // Origin and id travel as dynamic properties of the mime object and not as mime formats. An
    // origin that is a string names the frame the tile was dragged from.
    QMimeData mime;
    mime.setProperty("type", origin);
    mime.setProperty("id", id);
    // The application delivers a drop only where the drag was let in.
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Both events are sent synchronously, so the frame has finished rearranging when this helper
    // returns, and the stack-allocated mime data outlives its use.
    QCoreApplication::sendEvent(frame, &enter);
    QDropEvent ev(QPointF(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame, &ev);
}

} // namespace

// The home page's three sets, stored per login, rearranged by drops and
// fitted to the window; the module tiles and the menu grid built on them.
class TestHomePage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService("workspace"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }
    // Runs before each test, so a permission withdrawn by one test is back for the next even when
    // that test stopped at a failed check.
    void init() { SimControl::ClearPermissionOverrides(); }

    void storedSetsAreRead_data()
    {
        QTest::addColumn<QString>("common");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QList<int>>("listCommon");
        QTest::addColumn<QList<int>>("listBasic");
        QTest::addColumn<QList<int>>("listSmart");
        // With neither key stored the built-in arrangement applies. The three lists together hold
        // each id from 1 to 24 once, and the same holds for the other rows.
        QTest::newRow("first login") << QString() << QString() << QList<int>{1, 2, 4, 10, 3, 11, 7, 16, 14}
                                     << QList<int>{5, 6, 8, 9, 12, 13, 15, 17, 18, 19, 21, 22, 24} << QList<int>{20, 23};
        // The second 3 is a duplicate, 0 and 25 lie outside 1 to 24, and abc is no number, which
        // leaves 3 and 5. Ids named in neither key are not lost: they fall to Basic or Smart in
        // ascending order.
        QTest::newRow("junk in common") << "3_3_0_25_abc_5" << QString() << QList<int>{3, 5}
                                        << QList<int>{1, 2, 4, 6, 7, 8, 9, 10, 12, 13, 15, 16, 17, 18, 19, 21, 22, 24}
                                        << QList<int>{11, 14, 20, 23};
        // A usable Base_btn alone is enough to switch the defaults off, so Common stays empty. 2
        // keeps its stored place ahead of the ids filled in after it, while 11 is a smart module
        // and is sorted into the Smart list.
        QTest::newRow("basic only") << QString() << "11_2" << QList<int>{}
                                    << QList<int>{2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 15, 16, 17, 18, 19, 21, 22, 24}
                                    << QList<int>{11, 14, 20, 23};
        // Nothing usable remains in either key, so the result equals the first login and not an
        // empty page.
        QTest::newRow("only ids out of range") << "0_25_99"
                                               << "-1" << QList<int>{1, 2, 4, 10, 3, 11, 7, 16, 14}
                                               << QList<int>{5, 6, 8, 9, 12, 13, 15, 17, 18, 19, 21, 22, 24} << QList<int>{20, 23};
    }
    void storedSetsAreRead()
    {
        QFETCH(QString, common);
        QFETCH(QString, base);
        QFETCH(QList<int>, listCommon);
        QFETCH(QList<int>, listBasic);
        QFETCH(QList<int>, listSmart);
        Store(common, base);
        CustomForm page;
        page.LoadUserButtons();
        QCOMPARE(page.CommonList(), listCommon);
        QCOMPARE(page.BasicList(), listBasic);
        QCOMPARE(page.SmartList(), listSmart);
    }

    void unavailableModulesAreLeftOut()
    {
        Store(QString(), QString());
        // The override has to be set before the page and the menu are built, since both are
        // checked for leaving module 2 out of the arrangement they load.
        SimControl::SetPermissionOverride(USER_PERM_PLAYBACK, false); // playback
        CustomForm page;
        page.LoadUserButtons();
        QVERIFY(!page.CommonList().contains(2));
        QCOMPARE(page.CommonList().first(), 1);
        MenuWdt menu;
        QVERIFY(!menu.ShownModules().contains(2));
    }

    void savedSetsAreWrittenAsTheyShow_data()
    {
        QTest::addColumn<QList<int>>("basic");
        QTest::addColumn<QList<int>>("smart");
        QTest::addColumn<QString>("base");
        // Basic and Smart share one key, Basic first, joined by underscores. With one of them
        // empty no stray separator may appear: {} and {14} give 14, not _14.
        QTest::newRow("both") << QList<int>{2, 5} << QList<int>{14} << "2_5_14";
        QTest::newRow("smart only") << QList<int>{} << QList<int>{14} << "14";
        QTest::newRow("basic only") << QList<int>{2, 5} << QList<int>{} << "2_5";
    }
    void savedSetsAreWrittenAsTheyShow()
    {
        QFETCH(QList<int>, basic);
        QFETCH(QList<int>, smart);
        QFETCH(QString, base);
        CustomForm page;
        page.SetLists({1, 3}, basic, smart);
        page.SaveUserButtons();
        QCOMPARE(Stored("Common_btn"), QStringLiteral("1_3"));
        QCOMPARE(Stored("Base_btn"), base);
    }

    // No smart module offered: no empty "Smart" section. A smart module
    // that sits among the tiles keeps the section, its place to go back to.
    void smartSectionOnlyWithSmartModules_data()
    {
        QTest::addColumn<QList<int>>("common");
        QTest::addColumn<QList<int>>("smart");
        QTest::addColumn<bool>("shown");
        QTest::newRow("none offered") << QList<int>{1, 2} << QList<int>{} << false;
        QTest::newRow("in the list") << QList<int>{1, 2} << QList<int>{20} << true;
        QTest::newRow("among the tiles") << QList<int>{1, 14} << QList<int>{} << true;
    }
    void smartSectionOnlyWithSmartModules()
    {
        QFETCH(QList<int>, common);
        QFETCH(QList<int>, smart);
        QFETCH(bool, shown);
        CustomForm page;
        // Starts with a smart module offered and the Smart list open, so that the second SetLists
        // has to take away a section that is currently showing.
        page.SetLists({1}, {5}, {11});
        page.findChild<QPushButton*>(QStringLiteral("RightSmartBtn"))->click();
        QVERIFY(page.IsSmartShown());
        page.SetLists(common, {5, 6}, smart);
        // The page itself is never shown in this test, so isVisible would be false throughout.
        // isVisibleTo tells whether the button would show once the page does.
        QCOMPARE(page.findChild<QPushButton*>(QStringLiteral("RightSmartBtn"))->isVisibleTo(&page), shown);
        // Without the section the Basic list is what shows.
        QCOMPARE(page.IsSmartShown(), shown);
        QVERIFY(page.findChild<QScrollArea*>(QStringLiteral("basicScrollArea"))->isVisibleTo(&page) != shown);
    }

    void dropsRearrangeTheSets()
    {
        CustomForm page;
        page.resize(1600, 900);
        page.SetLists({1, 2, 4}, {5, 6}, {11, 20});
        page.show();
        // The tile positions used below through mapToGlobal come from the layout, so the window
        // must be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* common = page.findChild<DropFrame*>(QStringLiteral("NormalCentralFrame"));
        auto* basic = page.findChild<DropFrame*>(QStringLiteral("basicFrame"));
        auto* smart = page.findChild<DropFrame*>(QStringLiteral("smartFrame"));

        // A basic button dropped on the second tile goes before it.
        QSignalSpy dropped(common, &DropFrame::drop_start);
        // Drop sends its events at a fixed point, so the tile being aimed at is set here as a
        // global cursor position. It has to be set before each drop whose target tile matters.
        page.SetDropCursorForTest(page.Tile(2)->mapToGlobal(page.Tile(2)->rect().center()));
        Drop(common, QStringLiteral("basicFrame"), 6);
        QCOMPARE(dropped.count(), 1);
        QCOMPARE(page.CommonList(), (QList<int>{1, 6, 2, 4}));
        QCOMPARE(page.BasicList(), QList<int>{5});
        // Inside the common area: swapped with the tile under the pointer.
        page.SetDropCursorForTest(page.Tile(1)->mapToGlobal(page.Tile(1)->rect().center()));
        // Tile 4 is dropped on tile 1, and the two trade places while those between stay: {1, 6,
        // 2, 4} becomes {4, 6, 2, 1}.
        Drop(common, QStringLiteral("NormalCentralFrame"), 4);
        QCOMPARE(page.CommonList(), (QList<int>{4, 6, 2, 1}));
        // Dropped below every tile: appended.
        page.SetDropCursorForTest(common->mapToGlobal(QPoint(5, common->height() - 2)));
        Drop(common, QStringLiteral("basicFrame"), 5);
        QCOMPARE(page.CommonList().last(), 5);
        // A non-smart tile dropped on the Smart list while it shows goes to Basic.
        page.findChild<QPushButton*>(QStringLiteral("RightSmartBtn"))->click();
        QVERIFY(page.IsSmartShown());
        // Module 6 is not a smart one, so the frame it lands on does not decide its list. The page
        // also switches to Basic, so the user sees where the tile went.
        Drop(smart, QStringLiteral("NormalCentralFrame"), 6);
        QVERIFY(page.BasicList().endsWith(6));
        QVERIFY(!page.IsSmartShown());
        // A smart tile removed from Common ends Smart and shows it.
        page.SetLists({14, 1}, {5}, {11});
        // The signal is emitted directly in place of a user removing the tile, which tests the
        // page's handling without the tile's own controls.
        emit page.Tile(14)->sigNormalModuleRemove(PAGE_BTN_FACE);
        QCOMPARE(page.SmartList(), (QList<int>{11, 14}));
        QCOMPARE(page.CommonList(), QList<int>{1});
        QVERIFY(page.IsSmartShown());
        // Clicking the section already shown switches to the other.
        page.findChild<QPushButton*>(QStringLiteral("RightSmartBtn"))->click();
        QVERIFY(!page.IsSmartShown());
        page.findChild<QPushButton*>(QStringLiteral("RightBasicBtn"))->click();
        QVERIFY(page.IsSmartShown());
        // Other drags (a tab, a video window) are not taken.
        QSignalSpy spy(basic, &DropFrame::drop_start);
        QMimeData mime;
        // The type is a number here, where a tile's drag carries the name of its frame. That
        // difference is what has to keep drop_start from being emitted, although the id 5 would be
        // a valid module.
        mime.setProperty("type", 1003);
        mime.setProperty("id", 5);
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(basic, &enter);
        QVERIFY(enter.isAccepted()); // every drag may enter
        QDropEvent ev(QPointF(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        ev.setAccepted(false);
        QCoreApplication::sendEvent(basic, &ev);
        QCOMPARE(spy.count(), 0);
    }

    void theGridFollowsTheWindow()
    {
        CustomForm page;
        page.SetLists({1, 2, 3, 4, 5}, {}, {});
        // avail = width - 390 - 2 * 60
        page.AdjustToWindow(true, 1410 + 390 + 120, 1000);
        // The width passed leaves 1410 for the tiles, which is enough for four columns.
        QCOMPARE(page.Columns(), 4);
        QCOMPARE(page.TileSize(), QSize(270, 203));
        QCOMPARE(page.findChild<QLabel*>(QStringLiteral("commonLbl"))->width(), 165);
        // 1920 is the same width as in the first call (1410 + 390 + 120), so the change from four
        // columns to three and to the smaller tile comes from the first argument alone.
        page.AdjustToWindow(false, 1920, 1000);
        QCOMPARE(page.Columns(), 3);
        QCOMPARE(page.TileSize(), QSize(244, 186));
        // Here 889 is left for the tiles, and the grid has three columns even with the first
        // argument true.
        page.AdjustToWindow(true, 889 + 390 + 120, 1000);
        QCOMPARE(page.Columns(), 3);
    }

    // By keys alone: Tab stops once per tile in the grid's reading order,
    // then on the right column from top to bottom (the section button, its
    // buttons), never on a tile's picture or a scroll area; Enter opens the
    // focused module as a click does, and the focus is seen on the tile.
    void theHomePageByKeys()
    {
        CustomForm page;
        // Four tiles in three columns: 1 2 4 / 10.
        page.SetLists({1, 2, 4, 10}, {5, 6}, {20});
        page.resize(1280, 700);
        page.show();
        // Qt reports a focus widget only while a window of the application is active, so the Tab
        // walk cannot start before this has taken effect.
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QSignalSpy common(page.CommonGroup(), &QButtonGroup::idClicked);
        QSignalSpy basic(page.BasicGroup(), &QButtonGroup::idClicked);

        page.Tile(1)->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(page.Tile(1)));
        QList<QWidget*> stops{page.Tile(1)};
        // Six Tabs after the starting tile give seven stops: four tiles, the section button and
        // the two Basic buttons. Smart module 20 is not among them, because its list is not the
        // one showing.
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            stops << QApplication::focusWidget();
        }
        QWidget* basicSection = page.findChild<QPushButton*>(QStringLiteral("RightBasicBtn"));
        const QList<QWidget*> expected{page.Tile(1), page.Tile(2), page.Tile(4), page.Tile(10),
                                       basicSection, page.BasicButton(5), page.BasicButton(6)};
        QCOMPARE(stops, expected);
        // Back the same way.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        // The walk ended on button 6, so the first Backtab reaches button 5 and the second the
        // section button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), basicSection);

        // Return is tried on a list button and the keypad's Enter on a tile further down, so both
        // keys are covered. The group's idClicked must report the module's id exactly once, as a
        // click would.
        QTest::keyClick(page.BasicButton(6), Qt::Key_Return);
        QCOMPARE(basic.count(), 1);
        QCOMPARE(basic.first().first().toInt(), 6);

        // The focused tile looks different from itself unfocused.
        page.Tile(2)->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(page.Tile(2)->hasFocus());
        // The picture is taken before the key press and compared with the same tile after the
        // focus has moved on, so that the focus mark is what should differ between the two.
        const QImage focused = page.Tile(2)->grab().toImage();
        QTest::keyClick(page.Tile(2), Qt::Key_Enter);
        QCOMPARE(common.count(), 1);
        QCOMPARE(common.first().first().toInt(), 2);
        page.Tile(4)->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!page.Tile(2)->hasFocus());
        QVERIFY(page.Tile(2)->grab().toImage() != focused);
    }

    void theModuleVocabulary()
    {
        QCOMPARE(ModuleBtn::GetModuleName(0), QStringLiteral("Control Panel"));
        QVERIFY(ModuleBtn::GetModuleDesc(0).isEmpty());
        QVERIFY(ModuleBtn::GetModuleIcon(0).isEmpty());
        QCOMPARE(ModuleBtn::GetModuleIcon(13), ModuleBtn::GetModuleIcon(20));
        // The icon is a style sheet value, not a plain path. The loop at the end of this test
        // therefore cuts the four leading characters and the closing bracket to get a resource
        // path that QImage can load.
        QCOMPARE(ModuleBtn::GetModuleIcon(1), QStringLiteral("url(:/piccommon/control_panel/live.png)"));
        QCOMPARE(ModuleBtn::GetPageName(3), QStringLiteral("Live View(3)"));
        // Pages and modules are numbered separately: Screen Control is page 8 here but module 22
        // below. Passing one kind of id to the other function gives a wrong name without an error.
        QCOMPARE(ModuleBtn::GetPageName(8), QStringLiteral("Screen Control"));
        QCOMPARE(ModuleBtn::GetPageName(25), QStringLiteral("Access Control"));
        QVERIFY(ModuleBtn::GetPageName(26).isEmpty());
        QCOMPARE(ModuleBtn::GetModuleName(22), QStringLiteral("Screen Control"));
        // Screen Control has no description: no invalid button, nothing logged
        // (every login asked); a number outside the modules is logged.
        QVERIFY(ModuleBtn::GetModuleDesc(22).isEmpty());
        // Module ids run from 1 to PAGE_BTN_COUNT - 1, so the count itself is the first number out
        // of range.
        QVERIFY(ModuleBtn::GetModuleDesc(PAGE_BTN_COUNT).isEmpty());
        const QString log = TestEnv::ReadServiceLog();
        QVERIFY(!log.contains(QStringLiteral("Invalid model btn [22]")));
        QVERIFY(log.contains(QStringLiteral("Invalid model btn [%1]").arg(PAGE_BTN_COUNT)));
        // Every module has a picture on its tile.
        for (int id = 1; id < PAGE_BTN_COUNT; ++id)
            QVERIFY2(!QImage(ModuleBtn::GetModuleIcon(id).mid(4).chopped(1)).isNull(), qPrintable(ModuleBtn::GetModuleIcon(id)));
    }

    void aMenuTileNeverDrags()
    {
        IconBtn tile(PAGE_BTN_PLAYBACK, nullptr);
        tile.SetMenuMode(true);
        tile.resize(104, 114);
        QSignalSpy spy(&tile, &IconBtn::drag_start);
        QTest::mousePress(&tile, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        // Built by hand so that the left button counts as held during the move. From (10, 10) to
        // (500, 500) is far beyond any usual drag distance, and menu mode does not suppress the
        // signal.
        QMouseEvent move(QEvent::MouseMove, QPointF(500, 500), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&tile, &move);
        QCOMPARE(spy.count(), 1); // still reported, but nothing listens
        IconBtn listTile(PAGE_BTN_PLAYBACK, nullptr);
        // The same move with no button held must not start a drag.
        QMouseEvent noButton(QEvent::MouseMove, QPointF(500, 500), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QSignalSpy spy2(&listTile, &IconBtn::drag_start);
        QCoreApplication::sendEvent(&listTile, &noButton);
        QCOMPARE(spy2.count(), 0);
    }

    // In the skin's font every module's name on the menu grid reads whole,
    // on a second line where one is too narrow for it; only what two lines
    // cannot hold is elided, with the whole name as tool tip.
    void menuTilesShowWholeNames()
    {
        // The skin sets the font the names are measured in, so it has to be loaded before the menu
        // is built. It is taken off again below, after the inner block has destroyed the menu.
        SingleApplication::LoadStyleSheet();
        Store(QString(), QString());
        {
            MenuWdt menu;
            menu.show();
            QVERIFY(QTest::qWaitForWindowExposed(&menu));
            QCOMPARE(menu.ShownModules().size(), 24);
            for (int id : menu.ShownModules()) {
                IconBtn* tile = menu.Tile(id);
                QLabel* label = tile->MenuNameLabel();
                const QString name = ModuleBtn::GetModuleName(id);
                // Putting spaces back for the line breaks must give the exact name, which rules
                // out an ellipsis as well as a lost word. The empty tool tip confirms that nothing
                // was cut.
                QCOMPARE(label->text().replace(QLatin1Char('\n'), QLatin1Char(' ')), name);
                QVERIFY2(label->toolTip().isEmpty(), qPrintable(name));
                const QFontMetrics metrics(label->font());
                for (const QString& line : label->text().split(QLatin1Char('\n')))
                    QVERIFY2(metrics.horizontalAdvance(line) <= label->width(), qPrintable(line));
                // The label must be tall enough for its lines, and its lower edge, in the tile's
                // coordinates, must stay inside the tile.
                QVERIFY2(label->height() >= label->sizeHint().height()
                             && label->mapTo(tile, QPoint(0, label->height())).y() <= tile->height(),
                         qPrintable(name));
            }
        }
        qApp->setStyleSheet(QString());

        QFont font;
        font.setPixelSize(14);
        const QFontMetrics metrics(font);
        // The room is taken from the width of a word and not from a pixel count, so the cases hold
        // whatever font the machine has. Management then fits exactly, and Device Management has
        // to break after its first word.
        const int room = metrics.horizontalAdvance(QStringLiteral("Management"));
        struct Case
        {
            const char* name;
            // Null where the shortened text depends on the font. Those cases are checked for the
            // closing ellipsis and for the width of their lines.
            const char* shown;
            bool cut;
        };
        const Case cases[] = {
            {"Playback", "Playback", false},
            {"Device Management", "Device\nManagement", false},
            {"Recording Schedule Management", nullptr, true}, // a third line would be needed
            {"Superintendentship", nullptr, true},            // one word wider than the tile
        };
        for (const Case& c : cases) {
            bool cut = false;
            const QString shown = IconBtn::FitMenuName(QLatin1String(c.name), metrics, room, cut);
            QCOMPARE(cut, c.cut);
            if (c.shown)
                QCOMPARE(shown, QLatin1String(c.shown));
            else
                QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
            for (const QString& line : shown.split(QLatin1Char('\n')))
                QVERIFY2(metrics.horizontalAdvance(line) <= room, qPrintable(line));
        }
    }

    void theMenuGridFollowsTheStoredArrangement()
    {
        Store(QString(), QString());
        MenuWdt menu;
        // The menu reads the stored arrangement on construction and lists Common, then Basic, then
        // Smart.
        QCOMPARE(menu.ShownModules(), (QList<int>{1, 2, 4, 10, 3, 11, 7, 16, 14, 5, 6, 8, 9, 12, 13, 15, 17, 18, 19, 21, 22, 24, 20, 23}));
        int row = -1, col = -1, span = 0;
        // Module 23 is last, at index 23 counted from zero. With three columns that is row 23 / 3
        // = 7 and column 23 % 3 = 2. The two spans are not checked, so they share one variable.
        menu.Grid()->getItemPosition(menu.Grid()->indexOf(menu.Tile(23)), &row, &col, &span, &span);
        QCOMPARE(row, 7);
        QCOMPARE(col, 2);
        QCOMPARE(menu.Tile(1)->size(), QSize(104, 114));
        Store(QStringLiteral("3_3_99_1"), QStringLiteral("3_20"));
        // The existing menu has to pick up the new arrangement without being built again. The
        // duplicate 3 and the unknown 99 are dropped, so 3 and 1 lead.
        menu.Refresh();
        QCOMPARE(menu.ShownModules().mid(0, 2), (QList<int>{3, 1}));
        QVERIFY(!menu.ShownModules().mid(2).contains(3)); // in both keys: common only
    }

    void theCustomerServiceDialog()
    {
        CustomerServiceDlg dlg(nullptr);
        QCOMPARE(dlg.minimumSize(), QSize(365, 206));
        // The labels are looked up by object name, so these strings must match the names set in
        // the dialog letter for letter. A mismatch gives a null pointer here and not a failed
        // comparison.
        QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("CustomLable"))->text(), CustomerServiceDlg::HotLineNumber());
        QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("CustomLable_HotLine"))->text(), QStringLiteral("Customer Service Hot Line"));
        QVERIFY(!dlg.findChild<QLabel*>(QStringLiteral("lblPic"))->pixmap(Qt::ReturnByValue).isNull());
    }
};

// The add-device guide: its stored login, the limit of 64 encoding devices,
// the background add and the one device it hands to live page 1.
class TestGuideAddDev : public QObject
{
    Q_OBJECT
private:
    // Filled by the connection made in initTestCase and emptied before each test, so a test sees
    // the notifications that came since it began.
    QStringList m_popTexts;
    QWidget m_host; // the window notifications are shown over

    // Addresses follow from the running number alone, so equal numbers mean the same device and
    // separate ranges never clash. Number 300, for example, gives 1 and 101 as the last two parts.
    // The tests use this to offer a known device again or a surely new one.
    static QList<CDeviceBean> Devices(int count, int from)
    {
        QList<CDeviceBean> list;
        for (int i = 0; i < count; ++i) {
            CDeviceBean dev;
            dev.strAddress = QStringLiteral("10.9.%1.%2").arg((from + i) / 200).arg((from + i) % 200 + 1).toStdString();
            dev.nPort = 80;
            dev.lDevId = 12345; // the guide asks the service for a new id
            list << dev;
        }
        return list;
    }
    static int Encoders()
    {
        std::list<long long> ids;
        // QCOMPARE returns from its function without a value, which does not compile in one
        // returning int. qFail records the failure, and the function carries on to return the size
        // of the list.
        if (const int rc = CServiceManager::GetInstance()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids); rc != 0)
            QTest::qFail(qPrintable(QStringLiteral("DevGetDeviceList answered %1").arg(rc)), __FILE__, __LINE__);
        return int(ids.size());
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService("workspace"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        PopInfo::GetInstance()->SetIntervalForTest(5);
        PopInfo::GetInstance()->pMainFrame = &m_host;
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& msg) { m_popTexts << msg.strText; });
    }
    // The singleton keeps a raw pointer to m_host, a member of this test object, so it must be
    // cleared before the object goes.
    void cleanupTestCase() { PopInfo::GetInstance()->pMainFrame = nullptr; }
    void init() { m_popTexts.clear(); }

    void theDefaultLoginIsASettingStoredEncrypted()
    {
        // Removes the whole group, so the login the dialog shows and stores cannot come from an
        // earlier run. The temporary object writes the removal out at the end of the statement.
        QSettings(CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini"), QSettings::IniFormat).remove(QStringLiteral("EncoderUserInfo"));
        QString user, password;
        QVERIFY(GuideAddDev::DefaultLogin(user, password));
        GuideAddDev guide;
        QCOMPARE(guide.UserEdit()->text(), user);
        QCOMPARE(guide.PasswordEdit()->text(), password);
        QSettings ini(CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini"), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("EncoderUserInfo/User")).toString(), user);
        const QString stored = ini.value(QStringLiteral("EncoderUserInfo/Password")).toString();
        QVERIFY(!stored.isEmpty());
        // The stored form must not contain the clear text, yet must decrypt back to it, so both
        // checks are needed.
        QVERIFY(!stored.contains(password));
        QCOMPARE(QString::fromStdString(CCommonUtil::ClearTextDecrypt(stored.toStdString())), password);
    }

    void devicesAreAddedInTheBackground()
    {
        GuideAddDev guide;
        guide.UserEdit()->setText(QStringLiteral("installer"));
        guide.PasswordEdit()->setText(QStringLiteral("pw-1"));
        const int before = Encoders();
        guide.AddDevices(Devices(3, 0));
        // The dialog is accepted as soon as AddDevices returns, whereas the devices arrive later.
        // The count is therefore compared only once IsAdding has turned false.
        QCOMPARE(guide.result(), int(QDialog::Accepted));
        QTRY_VERIFY(!guide.IsAdding());
        QCOMPARE(Encoders(), before + 3);
        QSettings ini(CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini"), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("EncoderUserInfo/User")).toString(), QStringLiteral("installer"));
        // One of them again: refused by the service, and said so.
        guide.AddDevices(Devices(1, 0));
        QTRY_VERIFY(!guide.IsAdding());
        QTRY_VERIFY(m_popTexts.contains(QStringLiteral("1 device(s) could not be added. ")
                                        + TxtErrCode::GetInstance()->GetErrText(2031)));
    }

    void theLimitOfEncodingDevices()
    {
        GuideAddDev guide;
        // Derived from the current count because devices added by the test before are still there:
        // with 3 encoders stored, room is 61 and the first call offers 62. This test fills the
        // service up, so a test that adds devices has to run before it.
        const int room = 64 - Encoders();
        guide.AddDevices(Devices(room + 1, 100));
        QTRY_VERIFY2_WITH_TIMEOUT(!m_popTexts.isEmpty(), qPrintable(QString::number(room)), 3000);
        // The notification shortens long texts; the numbers come first.
        QVERIFY2(m_popTexts.first().startsWith(QStringLiteral("Up to 64 devices are allowed and %1 more can be added.").arg(room)),
                 qPrintable(m_popTexts.join('|')));
        // A batch that is too large is refused as a whole. The next call can therefore use the
        // same numbers from 100 without meeting duplicates, and it brings the count to exactly 64.
        QVERIFY(!guide.IsAdding());
        guide.AddDevices(Devices(room, 100));
        QTRY_VERIFY(!guide.IsAdding());
        QCOMPARE(Encoders(), 64);
        m_popTexts.clear();
        // Number 300 has not been used before, so the refusal can only come from the limit and not
        // from a duplicate.
        guide.AddDevices(Devices(1, 300));
        QTRY_VERIFY(m_popTexts.contains(QStringLiteral("The number of encoding devices reached the upper limit.")));
    }

    void onlyTheFirstDeviceGoesToLive()
    {
        GuideAddDev guide;
        QSignalSpy spy(&guide, &GuideAddDev::sigGuideGotoPlayLive);
        guide.SetWaitPlayLive(true);
        // Id 0 must be passed over without using up the wait, 7 is handed on and ends the wait,
        // and 8 then comes too late.
        SimControl::RaiseEvent(0, CEventBean(35, 0, 0, 0));
        SimControl::RaiseEvent(0, CEventBean(35, 7, 0, 0));
        SimControl::RaiseEvent(0, CEventBean(35, 8, 0, 0));
        QVERIFY(SimControl::WaitIdle(15000));
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy[0][0].toLongLong(), 7LL);
        QVERIFY(!guide.IsWaitPlayLive());
        // Cancel clears a wait that is still armed.
        guide.SetWaitPlayLive(true);
        // Invoked by name through the meta-object system, so the method must remain a slot or
        // invokable under exactly this name.
        QMetaObject::invokeMethod(&guide, "slotBtnCancel");
        SimControl::RaiseEvent(0, CEventBean(35, 9, 0, 0));
        // A signal that must not come can be ruled out only after the event has been worked
        // through, so the count is compared after both waits.
        QVERIFY(SimControl::WaitIdle(15000));
        QVERIFY(TestWait::TimersArmedBefore(0)); // what the event queued has run
        QCOMPARE(spy.count(), 1);
    }
};

CORVANE_TEST(TestHomePage)
CORVANE_TEST(TestGuideAddDev)
#include "tst_homepage.moc"
