// LED text windows: the text metrics at their size limits, the pane's look
// from an LED record, the canvas keeping its panes in step with the
// service's LED changes, the LED list's buttons, and the LED editor, whose
// refused edit leaves the LED as it was.
#include "testenv.h"
#include "testmain.h"
#include "walltest.h"

#include "wall/canvas/wall_scene.h"
#include "wall/led/wallctrlled.h"
#include "wall/operate/wallctrlpanel.h"
#include "wall/led/wallledinfo.h"
#include "wall/led/wallledpane.h"
#include "wall/led/wallledtextmetrics.h"
#include "wall/led/wallpaneledstatus.h"

#include "widgets/pop_info.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"
#include "framework/customtablewdt.h"
#include "widgets/videoctrlpanelbtn.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QTimer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <QtTest/QtTest>

#include <functional>

using namespace WallTest;

namespace WallLedTests {

// Looked up on each call, so no test keeps a service pointer across the FreshService() call in
// init().
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// The font size 2 is a level, which stands for 96 pixels on the wall. The id is left at the bean's
// default: VideoWallAddLED fills lLedId in on the record passed to it, and a test that uses no
// service sets it by hand.
CVideoWallLEDBean LedRecord(const QRect& area, const std::string& text)
{
    CVideoWallLEDBean led;
    led.rcArea = area;
    led.strText = text;
    led.oFont.nFontSize = 2;
    return led;
}

// Uses qFail because QCOMPARE contains a bare return, which does not compile in a function that
// returns a value. qFail marks the test as failed but does not leave it, so the caller still gets
// the list. Callers that take front() or back() rely on a LED having been stored before.
std::list<CVideoWallLEDBean> StoredLeds(WALL_ID wall)
{
    std::list<CVideoWallLEDBean> list;
    if (const int rc = svc()->VideoWallGetLEDList(wall, list); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("VideoWallGetLEDList answered %1").arg(rc)), __FILE__, __LINE__);
    return list;
}

// QtTest calls init() before and cleanup() after each test function, and for a data-driven test
// around each row, so the tests do not depend on each other's LEDs or on their order.
class TestWallLed : public QObject
{
    Q_OBJECT
private:
    QWidget* m_pMain = nullptr;
    // Texts of the messages shown so far, filled by the catcher that initTestCase() installs.
    // init() empties it, so a text found by a test was raised during that test.
    QStringList m_shown;
    // A member and not a local of the tests, so that cleanup() can destroy the canvas also when a
    // failed check has left the test early.
    QScopedPointer<WallScene> m_scene;

    // Show type 1 is the LED mode; in type 0 the LED panes are hidden. The canvas is shown as well
    // because isVisible() on a pane is true only when its parents are visible. The returned
    // pointer stays owned by m_scene.
    WallScene* Load(WALL_ID wallId)
    {
        LoadCanvas(m_scene, wallId);
        m_scene->SetShowType(1);
        m_scene->show();
        return m_scene.data();
    }

    // Runs the editor the canvas opens, acting on it while it is modal.
    void WithEditor(const std::function<void()>& open, const std::function<void(WallLedInfo*)>& act)
    {
        // Stays false when the dialog was not found: QVERIFY inside the lambda returns from the
        // lambda alone, so the outer check has to notice it.
        bool acted = false;
        // Queued before open() is called, because open() blocks in the dialog's modal loop, and it
        // is that loop which runs the lambda. The lambda refers to locals of this method, so open
        // must not return before the loop has run.
        QTimer::singleShot(0, this, [&] {
            auto* dlg = m_scene->findChild<WallLedInfo*>();
            QVERIFY(dlg);
            act(dlg);
            acted = true;
            // A failed check in act returns early and leaves the dialog open; without this
            // reject() the modal loop would go on and open() would not return.
            if (dlg->isVisible())
                dlg->reject();
        });
        open();
        QVERIFY(acted);
    }

private slots:
    void initTestCase() { m_pMain = CatchPops(this, m_shown); }
    void cleanupTestCase()
    {
        // The order matters: the canvas goes first, then the message singleton lets go of the main
        // widget, and only then is that widget deleted, so the singleton is not left with a
        // dangling pointer.
        m_scene.reset();
        PopInfo::GetInstance()->pMainFrame = nullptr;
        delete m_pMain;
    }
    void init()
    {
        // Faults are cleared before the service is set up, or one still armed could hit
        // FreshService() or Login().
        SimControl::ClearFaults();
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_shown.clear();
    }
    void cleanup()
    {
        // The canvas is destroyed here, before the next init() replaces the service state it was
        // loaded from.
        m_scene.reset();
        SimControl::ClearFaults();
    }

    // Sizes 0 to 6 are levels and larger numbers are taken as pixels, which is why 7 gives 7 while
    // 6 gives 512. The spacing results equal 1.5 x 97 = 145.5 cut to 145, and 2.25 x 48 = 108;
    // kind 12 comes back unchanged.
    void metricsRules()
    {
        QCOMPARE(WallLedTextMetrics::FontSizeOfLevel(0), 48);
        QCOMPARE(WallLedTextMetrics::FontSizeOfLevel(6), 512);
        QCOMPARE(WallLedTextMetrics::FontSizeOfLevel(7), 7);
        QCOMPARE(WallLedTextMetrics::FontSizeOfLevel(40), 40);
        QCOMPARE(WallLedTextMetrics::SpacingOfKind(3, 97), 145);
        QCOMPARE(WallLedTextMetrics::SpacingOfKind(9, 48), 108);
        QCOMPARE(WallLedTextMetrics::SpacingOfKind(12, 48), 12);
        QCOMPARE(WallLedTextMetrics::CountLines(QString()), 1);
        // Two returns in a row enclose an empty line, which counts too: "a", "" and "b" make 3. An
        // empty text is still one line.
        QCOMPARE(WallLedTextMetrics::CountLines(QStringLiteral("a\r\rb")), 3);
        // Latin letters, digits, space and the listed punctuation are half width.
        QCOMPARE(WallLedTextMetrics::CountHalfWidth(QStringLiteral("aZ09 ~|\\\"'")), 10);
        // Hyphen and underscore are not among the listed punctuation, so they count as full width,
        // like the Chinese characters.
        QCOMPARE(WallLedTextMetrics::CountHalfWidth(QString::fromUtf8("中文-_")), 0);
        // 10 characters, 4 of them half width, size 48, width 800.
        QCOMPARE(WallLedTextMetrics::FitSpacing(QString::fromUtf8("ab12中文中文中文"), 800, 48), (800 - 4 * 24 - 6 * 48) / 10);
        // Any line shorter than two characters, or too long a line, gives 0.
        QCOMPARE(WallLedTextMetrics::FitSpacing(QString(), 800, 48), 0);
        // The first line alone would have room, 800 - 6 x 24 = 656 for 6 characters; the single
        // "x" on the second line is what forces 0.
        QCOMPARE(WallLedTextMetrics::FitSpacing(QStringLiteral("abcdef\nx"), 800, 48), 0);
        // 40 full-width characters need 40 x 48 = 1920 pixels, more than the 800 available.
        QCOMPARE(WallLedTextMetrics::FitSpacing(QString(40, QChar(0x4E2D)), 800, 48), 0);
    }

    // A font limit of -1 means that the controller reports none, and the expected size is then a
    // level, otherwise pixels. The expected text height is the area's height, unless the lines
    // need more than that.
    void metricsAtTheSizeLimits_data()
    {
        QTest::addColumn<int>("fontLimit");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<int>("textHeight");

        // Without a limit: the largest level whose lines and margins fit.
        QTest::newRow("level 3 for 2 lines in 300") << -1 << 300 << 2 << 3 << 300;
        // The margins take 16 pixels, so one line of 512 needs 528; the next row has 527 and drops
        // to level 5.
        QTest::newRow("level 6 exactly") << -1 << 512 + 16 << 1 << 6 << 528;
        QTest::newRow("one pixel short of level 6") << -1 << 512 + 15 << 1 << 5 << 527;
        // Level 1 is 64 pixels and needs 80 with the margins, one more than the 79 given here.
        QTest::newRow("not even level 1") << -1 << 64 + 15 << 1 << 0 << 79;
        // Level 0 is the floor: the 48 pixel line is kept although the area has 40, and the text
        // height grows to 48.
        QTest::newRow("level 0 text taller than the area") << -1 << 40 << 1 << 0 << 48;
        // With a pixel limit: the room per line, at least 48, at most the limit.
        QTest::newRow("limit 100, 2 lines in 300") << 100 << 300 << 2 << 100 << 300;
        // 60 / 2 = 30 pixels per line is raised to 48, so two lines make a text height of 96,
        // above the area's 60.
        QTest::newRow("room below 48") << 1024 << 60 << 2 << 48 << 96;
        // The room of 3000 pixels for the single line is cut to the limit of 1024, while the text
        // height stays 3000.
        QTest::newRow("limit 1024, one line") << 1024 << 3000 << 1 << 1024 << 3000;
    }
    void metricsAtTheSizeLimits()
    {
        QFETCH(int, fontLimit);
        QFETCH(int, height);
        QFETCH(int, lines);
        QFETCH(int, fontSize);
        QFETCH(int, textHeight);
        CADUCapability cap;
        cap.nMaxLedFontSize = fontLimit;
        WallLedTextMetrics m(cap);
        // Height and line count have to be set before SetModes(), which works out the font size
        // from them.
        m.nHeight = height;
        m.nLineCount = lines;
        m.SetModes(7, 0);
        QCOMPARE(m.nFontSize, fontSize);
        // The mode still says 7, the automatic size, after the fitting; the size found is kept
        // apart in nFontSize.
        QCOMPARE(m.nSizeMode, 7);
        QCOMPARE(m.nTextHeight, textHeight);
    }

    void spacingFitsTheWidth()
    {
        CADUCapability cap;
        cap.nMaxLedFontSize = 1024;
        cap.nLedSpacing = 30;
        WallLedTextMetrics m(cap);
        m.nWidth = 1000;
        // With a pixel limit nSizeMode holds the character size itself, here 48 pixels, and not a
        // level.
        m.nSizeMode = 48;
        // 4 full-width characters of 48: (1000 - 16 - 0.9 x 192) / 3 = 270, capped at 30;
        // a one-character line does not lower it.
        m.strText = QString::fromUtf8("中文中文\rx");
        m.FitSpacingPixels();
        QCOMPARE(m.nSpacing, 30);
        // 30 characters do not fit: 0.
        m.strText = QString(30, QChar(0x4E2D));
        // 0.9 x 30 x 48 = 1296 pixels of text against 1000 - 16 = 984 of room, so nothing is left
        // to share out.
        m.FitSpacingPixels();
        QCOMPARE(m.nSpacing, 0);
        // Without a spacing limit the level rule gives 4 when the text fits the height, else 0.
        WallLedTextMetrics level;
        // The same 300 pixels and two lines as in the first row of the size test: level 3 is the
        // largest that fits, so 3 gives spacing and 4 does not.
        level.nHeight = 300;
        level.nLineCount = 2;
        level.nFontSize = 3;
        level.FitSpacingLevel();
        QCOMPARE(level.nSpacingMode, 4);
        level.nFontSize = 4;
        level.FitSpacingLevel();
        QCOMPARE(level.nSpacingMode, 0);
    }

    void paneShowsTheRecord()
    {
        // The pane is given the addresses of these limits, so they are declared before it and
        // outlive it.
        int maxX = 3 * kUnits, maxY = 3 * kUnits;
        QWidget host;
        WallLedPane pane(&maxX, &maxY, &host);
        // Takes the canvas's part in scaling: the slot writes the drawn size through the
        // reference, and as a direct connection it does so before the emit returns. At a quarter
        // of the size 96 becomes 24.
        connect(&pane, &WallLedPane::cal_RealPointSize, [](int n, double& out) { out = n / 4.0; });
        CVideoWallLEDBean led = LedRecord(QRect(0, 0, 100, 100), "Hello\rWorld");
        // Red sits in the high byte and blue in the low one, so this gives rgba(10, 11, 12) and
        // the font colour 255 below gives #0000ff.
        led.nBackColor = 10 << 16 | 11 << 8 | 12;
        // The flag gives the background its opacity: 1 leads to an alpha of 255, 0 to an alpha of
        // 0.
        led.nTransparent = 1;
        led.oFont.nFontColor = 255;
        // Font 5 leaves the label on the application's default family, whereas font 3, set further
        // down, selects Arial.
        led.oFont.nFont = 5;
        led.oFont.nFontSize = 2; // 96 pixels
        pane.SetLedInfo(led);
        QCOMPARE(pane.Label()->text(), QStringLiteral("Hello\nWorld"));
        // With plain text QLabel shows tags in a LED's text as they are instead of rendering them.
        QCOMPARE(pane.Label()->textFormat(), Qt::PlainText);
        QVERIFY(pane.Label()->styleSheet().contains(QStringLiteral("color: #0000ff;background-color: rgba(10, 11, 12, 255)")));
        QVERIFY(pane.Label()->styleSheet().endsWith(QStringLiteral("QLabel{font-size: 24px;}")));
        QCOMPARE(pane.Label()->font().pixelSize(), 24);
        QCOMPARE(pane.Label()->font().family(), QFont().family());
        led.nTransparent = 0;
        led.oFont.nFont = 3;
        pane.SetLedInfo(led);
        QVERIFY(pane.Label()->styleSheet().contains(QStringLiteral("rgba(10, 11, 12, 0)")));
        QCOMPARE(pane.Label()->font().family(), QStringLiteral("Arial"));
        // Re-applying the font does not pile up style sheet entries.
        pane.ApplyFont();
        pane.ApplyFont();
        // ApplyFont() has by now run several times on the same label, and one font-size entry
        // shows that it replaces its entry instead of appending another.
        QCOMPARE(pane.Label()->styleSheet().count(QStringLiteral("font-size")), 1);

        // Disabled: the grey dashed look, kept when enabled again.
        pane.SetEnabled(false);
        QVERIFY(pane.Label()->styleSheet().startsWith(QStringLiteral("QLabel{color:#6a6a6a;")));
        QVERIFY(pane.StatusBar()->ui->btnDisable->isChecked());
        // The tooltip names what a click would do next, so a disabled LED offers "Enable".
        QCOMPARE(pane.StatusBar()->ui->btnDisable->toolTip(), QStringLiteral("Enable"));
        pane.SetEnabled(true);
        QVERIFY(pane.Label()->styleSheet().startsWith(QStringLiteral("QLabel{color:#6a6a6a;")));
        QCOMPARE(pane.StatusBar()->ui->btnDisable->toolTip(), QStringLiteral("Disable"));

        // Coordinates shown: the strip stays without hover and shows no buttons.
        pane.OnShowCoord(true);
        // isVisibleTo() is used because the host is not shown, and isVisible() would be false
        // whatever the pane does.
        QVERIFY(pane.StatusBar()->isVisibleTo(&pane));
        QVERIFY(!pane.StatusBar()->ui->btnEdit->isVisibleTo(&pane));
        QVERIFY(pane.StatusBar()->ui->labelArea->isVisibleTo(&pane));
        pane.OnShowCoord(false);
        QVERIFY(!pane.StatusBar()->isVisibleTo(&pane));
    }

    void canvasFollowsTheServicesLeds()
    {
        WallScene* scene = Load(kControlRoom);
        QVERIFY(scene->GetLedPanes().isEmpty());
        CVideoWallLEDBean led = LedRecord(QRect(QPoint(0, 0), QPoint(kUnits, 3000)), "\xe6\xac\xa2\xe8\xbf\x8e");
        // On success this call puts the new id into led, which the change events below need.
        QCOMPARE(svc()->VideoWallAddLED(kControlRoom, led), 0);
        // The pane appears through this call, not through the service call before it. The second
        // argument tells the kind of change: 0 goes with an added LED, 2 with a changed one and 1
        // with a deleted one.
        QVERIFY(scene->OnLedsChanged({{led.lLedId, kControlRoom}}, 0, false));
        QCOMPARE(scene->GetLedPanes().size(), 1);
        WallLedPane* pane = scene->GetLedPanes().front();
        QCOMPARE(pane->m_lLedId, led.lLedId);
        QVERIFY(pane->isVisible());
        QCOMPARE(pane->geometry(), scene->PosRectToScreen(led.rcArea));
        // Drawn to scale: 96 output pixels of the wall's height in pixels.
        QCOMPARE(scene->GetRealHeight(), 3 * 1080);
        // The product is formed before the integer division, which would otherwise cut the scale
        // to 0. Drawn 810 pixels high, for example, the wall would give 96 x 810 / 3240 = 24.
        QCOMPARE(pane->Label()->font().pixelSize(), 96 * scene->GetDrawnHeight() / scene->GetRealHeight());
        // Another wall's change is not this canvas's.
        QVERIFY(!scene->OnLedsChanged({{led.lLedId, kLobbyWall}}, 1, false));

        QCOMPARE(svc()->VideoWallLEDSetEnable(kControlRoom, led.lLedId, 0), 0);
        QVERIFY(scene->OnLedsChanged({{led.lLedId, kControlRoom}}, 2, false));
        // The pointer from before the event is still used: a change updates the existing pane
        // instead of making a new one.
        QVERIFY(!pane->IsLedEnabled());
        QCOMPARE(scene->GetSceneRecord().listLed.front().nEnable, 0);

        // Windows mode hides LED panes.
        scene->SetShowType(0);
        QVERIFY(!pane->isVisible());
        scene->SetShowType(1);

        // Deleted through the pane's close button: gone after the event.
        pane->StatusBar()->ui->btnClose->click();
        QVERIFY(StoredLeds(kControlRoom).empty());
        QVERIFY(scene->OnLedsChanged({{led.lLedId, kControlRoom}}, 1, false));
        QVERIFY(scene->GetLedPanes().isEmpty());
        QVERIFY(scene->GetSceneRecord().listLed.empty());
    }

    void canvasAreaRulesAndSizing()
    {
        WallScene* scene = Load(kControlRoom);
        CVideoWallLEDBean first = LedRecord(QRect(QPoint(0, 0), QPoint(kUnits, 3000)), "a");
        QCOMPARE(svc()->VideoWallAddLED(kControlRoom, first), 0);
        scene->OnLedsChanged({{first.lLedId, kControlRoom}}, 0, false);
        // Touching is allowed, two units of overlap are not; screen 9 is unbound.
        QVERIFY(scene->CheckLedArea(-1, QRect(QPoint(kUnits, 0), QPoint(2 * kUnits, 3000))));
        QVERIFY(!scene->CheckLedArea(-1, QRect(QPoint(kUnits - 2, 0), QPoint(2 * kUnits, 3000))));
        // Messages are waited for because they may reach the catcher after CheckLedArea() has
        // returned.
        QVERIFY(WaitFor([&] { return m_shown.contains(QStringLiteral("Cannot overlap LEDs.")); }));
        QVERIFY(!scene->CheckLedArea(-1, QRect(QPoint(2 * kUnits + 10, 2 * kUnits + 10), QPoint(2 * kUnits + 900, 2 * kUnits + 900))));
        QVERIFY(WaitFor([&] { return m_shown.contains(QStringLiteral("Cannot create LED on areas not bound to a decoding channel.")); }));
        // Its own area is no overlap.
        QVERIFY(scene->CheckLedArea(first.lLedId, first.rcArea));

        // Level 7, two lines, 300 pixels high, no font limit: level 3.
        CVideoWallLEDBean sized = LedRecord(scene->PixelToPos(QRect(QPoint(0, 0), QPoint(1000, 300))), "one\rtwo");
        // Size 7 asks for the automatic size. OnCalcAutoSize() works on the record itself: the
        // level found goes into nCustomSize and rcArea may be changed.
        sized.oFont.nFontSize = 7;
        scene->OnCalcAutoSize(sized);
        QCOMPARE(sized.oFont.nCustomSize, 3);
        // The area went from pixels to wall units and back, and the rounding on the way may cost a
        // pixel or two.
        QVERIFY(qAbs(scene->PosToPixel(sized.rcArea).height() - 300) <= 2);
        // 20 x 30 output pixels are fitted as 48 x 48.
        CVideoWallLEDBean tiny = LedRecord(scene->PixelToPos(QRect(QPoint(100, 100), QPoint(119, 129))), "x");
        tiny.oFont.nFontSize = 2;
        scene->OnCalcAutoSize(tiny);
        QVERIFY(qAbs(scene->PosToPixel(tiny.rcArea).height() - 48) <= 2);

        // A move onto the other LED's place is refused and the pane goes back.
        CVideoWallLEDBean second = LedRecord(QRect(QPoint(0, 4000), QPoint(kUnits, 7000)), "b");
        QCOMPARE(svc()->VideoWallAddLED(kControlRoom, second), 0);
        scene->OnLedsChanged({{second.lLedId, kControlRoom}}, 0, false);
        WallLedPane* pane = scene->FindLedPane(second.lLedId);
        // From 2000 to 5000 it cuts into the first LED, which reaches down to 3000.
        QRect onto(QPoint(0, 2000), QPoint(kUnits, 5000));
        // Emitted by hand in place of dragging the pane with the mouse.
        emit pane->led_moved(second.lLedId, onto);
        QCOMPARE(StoredLeds(kControlRoom).back().rcArea, second.rcArea);
        QCOMPARE(pane->geometry(), scene->PosRectToScreen(second.rcArea));

        // Counting scrolling and static LEDs.
        qint32 scrolling = -1, still = -1;
        // The slot answers through its reference arguments, which works because the call is direct
        // within one thread. Starting from -1 shows a count that was not written.
        QMetaObject::invokeMethod(scene, "OnDLedCount", Q_ARG(qint32&, scrolling), Q_ARG(qint32&, still));
        QCOMPARE(scrolling, 0);
        QCOMPARE(still, 2);
    }

    void refusedEditLeavesTheLedAsItWas()
    {
        WallScene* scene = Load(kControlRoom);
        CVideoWallLEDBean led = LedRecord(QRect(QPoint(0, 0), QPoint(kUnits, 3000)), "hello");
        QCOMPARE(svc()->VideoWallAddLED(kControlRoom, led), 0);
        CVideoWallLEDBean other = LedRecord(QRect(QPoint(0, 4000), QPoint(kUnits, 7000)), "there");
        QCOMPARE(svc()->VideoWallAddLED(kControlRoom, other), 0);
        scene->RefreshCurScene();
        // Panes are visible in LED mode, so the mode is set again once the scene has been reloaded
        // with both LEDs.
        scene->SetShowType(1);
        QCOMPARE(scene->GetLedPanes().size(), 2);
        // A copy, since the list it comes from is a temporary that is gone after this statement.
        const CVideoWallLEDBean before = StoredLeds(kControlRoom).front();

        WithEditor([&] { scene->OnEditlLed(led.lLedId); }, [&](WallLedInfo* dlg) {
            QCOMPARE(dlg->ui->ledTxt->toPlainText(), QStringLiteral("hello"));
            dlg->ui->ledTxt->setPlainText(QStringLiteral("changed\ntwice"));
            // Onto the other LED: refused by the area rule, nothing sent.
            const QRect otherPx = scene->PosToPixel(other.rcArea);
            // The editor's fields are in output pixels, so the other LED's area is converted
            // first. A top 20 pixels above it makes the edited LED reach into it.
            dlg->ui->leTop->setText(QString::number(otherPx.top() - 20));
            QTest::mouseClick(dlg->ui->btnOK, Qt::LeftButton);
            QVERIFY(dlg->isVisible());
            QVERIFY(WaitFor([&] { return m_shown.contains(QStringLiteral("Cannot overlap LEDs.")); }));
            // The dialog's own record must not take over the typed values before a save has
            // succeeded.
            QCOMPARE(dlg->GetLedInfo().rcArea, before.rcArea);
            QCOMPARE(dlg->GetLedInfo().strText, before.strText);
            // Back in place, but the service fails: still nothing changed.
            dlg->ui->leTop->setText(QStringLiteral("0"));
            // Fails just the next edit call, so the same click further down goes through without
            // anything being reset.
            SimControl::FailNext("VideoWallEditLED", 1001);
            QTest::mouseClick(dlg->ui->btnOK, Qt::LeftButton);
            QVERIFY(dlg->isVisible());
            // The typed text is still in the edit box, ready for another try, while both the
            // dialog's record and the stored LED keep "hello".
            QCOMPARE(dlg->GetLedInfo().strText, before.strText);
            QCOMPARE(StoredLeds(kControlRoom).front().strText, before.strText);
            QCOMPARE(StoredLeds(kControlRoom).front().rcArea, before.rcArea);
            // Accepted: stored with a carriage return between the lines.
            QTest::mouseClick(dlg->ui->btnOK, Qt::LeftButton);
            QVERIFY(!dlg->isVisible()); });
        QCOMPARE(StoredLeds(kControlRoom).front().strText, std::string("changed\rtwice"));
        QVERIFY(!scene->findChild<WallLedInfo*>());
    }

    void editorLimits()
    {
        WallScene* scene = Load(kControlRoom);
        CVideoWallLEDBean scrolling = LedRecord(QRect(QPoint(0, 0), QPoint(kUnits, 3000)), "news");
        scrolling.nScrollMode = 1;
        QCOMPARE(svc()->VideoWallAddLED(kControlRoom, scrolling), 0);
        scene->RefreshCurScene();
        // Both corners are equal, which stands for no area drawn by the user; the editor then
        // proposes one of its own.
        QRect none(QPoint(0, 0), QPoint(0, 0));
        WithEditor([&] { scene->OnAddLed(none); }, [&](WallLedInfo* dlg) {
            // A new LED over the wall's width and half a screen; 48 pixels at least.
            QCOMPARE(dlg->ui->leLeft->text(), QStringLiteral("0"));
            // Three screens of 1920 pixels side by side.
            QCOMPARE(dlg->ui->leWidth->text(), QStringLiteral("5760"));
            // The site's edition offers Arial only.
            QCOMPARE(dlg->ui->cbxShowMode->count(), 1);
            QCOMPARE(dlg->ui->cbxShowMode->itemText(0), QStringLiteral("Arial"));
            // Up to 4 lines: Return on the fourth adds none.
            dlg->ui->ledTxt->setPlainText(QStringLiteral("1\n2\n3\n4"));
            dlg->ui->ledTxt->moveCursor(QTextCursor::End);
            // Return is swallowed, but the X after it arrives on the fourth line, so the box
            // refuses the extra line and not all input.
            QTest::keyClick(dlg->ui->ledTxt, Qt::Key_Return);
            QTest::keyClick(dlg->ui->ledTxt, Qt::Key_X);
            QCOMPARE(dlg->ui->ledTxt->toPlainText(), QStringLiteral("1\n2\n3\n4x"));
            // 768 bytes: 256 characters; a longer text is cut.
            dlg->ui->ledTxt->setPlainText(QString(300, QLatin1Char('a')));
            // The limit reckons three bytes per character whatever the character is: 300 Latin
            // letters would take 300 bytes in UTF-8, yet they are cut to 768 / 3 = 256.
            QCOMPARE(dlg->ui->ledTxt->toPlainText().size(), 256);
            // A second scrolling LED is refused before anything is sent.
            dlg->ui->cbxMoveMode->setCurrentIndex(dlg->ui->cbxMoveMode->findData(2));
            dlg->ui->leHeight->setText(QStringLiteral("100"));
            dlg->ui->leTop->setText(QStringLiteral("1000"));
            QTest::mouseClick(dlg->ui->btnOK, Qt::LeftButton);
            QVERIFY(WaitFor([&] { return m_shown.contains(QStringLiteral("No more Scrolling LEDs allowed.")); }));
            QCOMPARE(int(StoredLeds(kControlRoom).size()), 1);
            // Too wide for the wall.
            dlg->ui->cbxMoveMode->setCurrentIndex(dlg->ui->cbxMoveMode->findData(0));
            // A left edge of 100 plus the width of 5760 passes the wall's 5760.
            dlg->ui->leLeft->setText(QStringLiteral("100"));
            QTest::mouseClick(dlg->ui->btnOK, Qt::LeftButton);
            QVERIFY(WaitFor([&] { return m_shown.contains(QStringLiteral("Width/height exceeds the range.")); }));
            // With the left edge back at 0 the same values are accepted, which shows that the
            // earlier refusals came from the scrolling mode and the width.
            dlg->ui->leLeft->setText(QStringLiteral("0"));
            QTest::mouseClick(dlg->ui->btnOK, Qt::LeftButton);
            QVERIFY(!dlg->isVisible()); });
        QCOMPARE(int(StoredLeds(kControlRoom).size()), 2);

        // A controller with pixel fonts: custom sizes 48 to 1024, even.
        WallLedInfo dlg(nullptr);
        CVideoWallLEDBean led = LedRecord(QRect(QPoint(0, 0), QPoint(kUnits, 3000)), "x");
        // On a controller with a font limit this is a size in pixels. The size list then stands on
        // the entry with data 8, and the slider's frame appears with 96.
        led.oFont.nFontSize = 96;
        CADUCapability cap;
        cap.nMaxLedFontSize = 512;
        cap.nMaxScrollLed = 0;
        cap.nMaxLed = 4;
        cap.nMaxTextLines = 2;
        int w = 1920, h = 1080;
        dlg.SetLedInfo(kControlRoom, led, cap, w, h);
        QCOMPARE(dlg.ui->cbxFontSize->currentData().toInt(), 8);
        QVERIFY(!dlg.ui->frame_3->isHidden());
        QCOMPARE(dlg.ui->hsFontSize->value(), 96);
        QCOMPARE(dlg.ui->cbxFontCap->count(), 11);
        // No scrolling LEDs on this controller: the scrolling rows are hidden.
        QVERIFY(dlg.ui->cbxMoveMode->isHidden());
        // Typed value and corrected value: an odd 51 goes down to 50, 30 is raised to the lower
        // limit and 2000 is cut to the upper one.
        const QList<QPair<QString, QString>> typed{{QStringLiteral("51"), QStringLiteral("50")},
                                                   {QStringLiteral("30"), QStringLiteral("48")},
                                                   {QStringLiteral("2000"), QStringLiteral("1024")}};
        for (const auto& t : typed) {
            dlg.ui->lineEdit->setText(t.first);
            // setText() does not emit editingFinished, which is where the correction happens, so
            // it is emitted by hand.
            emit dlg.ui->lineEdit->editingFinished();
            QCOMPARE(dlg.ui->lineEdit->text(), t.second);
        }
        QCOMPARE(dlg.ui->hsFontSize->value(), 1024);
        // The position range follows the wall: X up to 1872, then width 48 to 48.
        dlg.ui->leLeft->setText(QStringLiteral("1872"));
        emit dlg.ui->leLeft->editingFinished();
        dlg.ui->leWidth->setText(QStringLiteral("500"));
        emit dlg.ui->leWidth->editingFinished();
        QCOMPARE(dlg.ui->leWidth->text(), QStringLiteral("48"));
    }

    void toolbarDrivesTheLeds()
    {
        // Stored before the canvas is loaded, so it finds both LEDs while loading and needs no
        // change events.
        for (const std::string& text : {std::string("one"), std::string("two")}) {
            CVideoWallLEDBean led = LedRecord(QRect(QPoint(0, text == "one" ? 0 : 4000), QPoint(kUnits, text == "one" ? 3000 : 7000)), text);
            QCOMPARE(svc()->VideoWallAddLED(kControlRoom, led), 0);
        }
        WallScene* scene = Load(kControlRoom);
        // Load() leaves the canvas in LED mode; it is put back to windows so that the click on the
        // LED tab has something to switch.
        scene->SetShowType(0);
        WallCtrlPanel bar;
        bar.SetCurScene(scene);
        QVERIFY(!bar.LedTab()->isHidden());
        QVERIFY(bar.Button("btnEnalePanel")->isHidden());
        bar.LedTab()->click();
        QCOMPARE(scene->GetShowType(), 1);
        QVERIFY(!bar.Button("btnEnalePanel")->isHidden());
        QVERIFY(!bar.Button("btnDisablePanel")->isHidden());
        QVERIFY(bar.Button("btnPlayPanel")->isHidden());
        QCOMPARE(bar.LedList()->ui->tableWidget->rowCount(), 2);
        bar.Button("btnDisablePanel")->click();
        for (const CVideoWallLEDBean& led : StoredLeds(kControlRoom))
            QCOMPARE(led.nEnable, 0);
        // One refused: the others still change, the refusal is said.
        SimControl::FailNext("VideoWallLEDSetEnable", 2);
        bar.Button("btnEnalePanel")->click();
        QCOMPARE(StoredLeds(kControlRoom).front().nEnable, 0);
        QCOMPARE(StoredLeds(kControlRoom).back().nEnable, 1);
        QVERIFY(WaitFor([&] { return !m_shown.isEmpty(); }));
        // "Delete All LEDs" in LED mode.
        bar.Button("btnClosePanel")->click();
        QVERIFY(StoredLeds(kControlRoom).empty());
        // The canvas's record is emptied by the button's own handling; this test passes no change
        // event to it.
        QVERIFY(scene->GetSceneRecord().listLed.empty());
    }

    void ledListButtons()
    {
        WallCtrlLed list(nullptr);
        CVideoWallLEDBean on = LedRecord(QRect(), "first\rline");
        // The ids are set by hand because these records do not go through the service.
        on.lLedId = 5;
        CVideoWallLEDBean off = LedRecord(QRect(), "second");
        off.lLedId = 6;
        off.nEnable = 0;
        list.resize(600, 200);
        list.show();
        list.SetLedList({on, off});
        // Mouse clicks need a window that is shown and laid out, so the buttons have their places
        // before they are pressed.
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCoreApplication::processEvents();
        CustomTableWdt* table = list.ui->tableWidget;
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("first\nline"));
        QCOMPARE(table->item(0, 0)->toolTip(), QStringLiteral("first\nline"));
        QList<QPair<COMMON_ID, bool>> enabled;
        QList<COMMON_ID> edited, deleted;
        connect(&list, &WallCtrlLed::sig_EnableLed, [&](COMMON_ID id, bool b) { enabled << qMakePair(id, b); });
        connect(&list, &WallCtrlLed::sig_EditLed, [&](COMMON_ID id) { edited << id; });
        connect(&list, &WallCtrlLed::sig_DelLed, [&](COMMON_ID id) { deleted << id; });
        // Fetched anew for each click instead of being kept, so rebuilt rows would do no harm.
        // Within a row the order is edit, delete, enable or disable.
        auto buttons = [&](int row) { return table->cellWidget(row, 1)->findChildren<CustomTranPicBtn*>(); };
        QCOMPARE(buttons(0).at(2)->toolTip(), QStringLiteral("Disable"));
        QCOMPARE(buttons(1).at(2)->toolTip(), QStringLiteral("Enable"));
        QTest::mouseClick(buttons(0).at(2), Qt::LeftButton);
        QTest::mouseClick(buttons(1).at(2), Qt::LeftButton);
        QTest::mouseClick(buttons(1).at(0), Qt::LeftButton);
        QTest::mouseClick(buttons(0).at(1), Qt::LeftButton);
        // The flag is the state asked for, not the present one: LED 5 was on and asks for false,
        // LED 6 was off and asks for true.
        QCOMPARE(enabled, (QList<QPair<COMMON_ID, bool>>{{5, false}, {6, true}}));
        QCOMPARE(edited, QList<COMMON_ID>{6});
        QCOMPARE(deleted, QList<COMMON_ID>{5});
        // An empty list has to remove the old rows too, not just skip adding new ones.
        list.SetLedList({});
        QCOMPARE(table->rowCount(), 0);
    }
};

CORVANE_TEST(TestWallLed)

} // namespace WallLedTests

#include "tst_wallled.moc"
