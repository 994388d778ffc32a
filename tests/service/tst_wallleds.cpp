// LED text windows of a controller wall: the controller's limits checked
// before anything is stored, a refused change leaving the stored LED as it
// was, event 49 after each change, and scenes carrying their LED windows.
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"
#include "wallsite.h"

#include "Observer.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtTest/QtTest>

#include <mutex>
#include <vector>

namespace WallLedServiceTests {

// Tries LED windows on the controller wall through the service. Led builds a record,
// VideoWallAddLED writes the new id into it, and Leds reads back what the wall's current scene
// holds, so stored state is judged by a second call and not by the object passed in. A
// WallEventLog limited to the LED event shows which calls reported a change. Limits of place,
// text, font, scrolling, number and rights are met one at a time, and the scene slot shows that
// the list belongs to the scene on show, not to the wall.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

using namespace WallSite;

CVideoWallLEDBean Led(const QRect& area, const std::string& text)
{
    CVideoWallLEDBean led;
    led.rcArea = area;
    led.strText = text;
    led.oFont.nFontSize = 2;
    return led;
}

// Lists the LEDs of the scene the wall shows now, so the answer changes when another scene comes
// on. A wall that has no LEDs, a decoder wall included, gives an empty list and no error.
std::list<CVideoWallLEDBean> Leds(WALL_ID wall)
{
    std::list<CVideoWallLEDBean> list;
    SVC_EXPECT(svc()->VideoWallGetLEDList(wall, list));
    return list;
}

class TestWallLeds : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        SimControl::ClearFaults();
        // The site comes with no LEDs, which lets the slots count from 0.
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }
    void cleanup() { SimControl::ClearFaults(); }

    void addStoresTheRecordAndReportsIt()
    {
        WallEventLog events({SVC_EVENT_WALL_LED_CHANGED});
        SVC_VERIFY(svc()->AttachServiceEvent(&events, EVENT_GROUP_VIDEO_WALL));
        // Carriage returns split the lines. The area spans all three columns, since 3 * kUnits is
        // the wall's right edge.
        CVideoWallLEDBean led = Led(QRect(QPoint(0, 0), QPoint(3 * kUnits, 5040)), "\xe6\xac\xa2\xe8\xbf\x8e\rWelcome");
        led.nBackColor = 0x0A0B0C;
        led.nTransparent = 1;
        led.oFont.nFontColor = 0x0000FF;
        led.oFont.nSpacing = 3;
        led.oFont.nHAlign = 1;
        led.nScrollMode = 1;
        led.nSpeed = 7;
        // Not kept by the service: the record reads back 0 below.
        led.nReserved = 5;
        QCOMPARE(svc()->VideoWallAddLED(kControlRoom, led), int(SVC_OK));
        QVERIFY(led.lLedId > 0);
        const auto seen = events.Take();
        SVC_VERIFY(svc()->DetachServiceEvent(&events, EVENT_GROUP_VIDEO_WALL));
        QCOMPARE(int(seen.size()), 1);
        QCOMPARE(seen[0].nOperation, 0LL);
        // Operation 0 is an add; each item pairs the LED id with its wall.
        QCOMPARE(seen[0].items, (VideoWallChangeList{{led.lLedId, kControlRoom}}));

        const std::list<CVideoWallLEDBean> stored = Leds(kControlRoom);
        QCOMPARE(int(stored.size()), 1);
        const CVideoWallLEDBean& s = stored.front();
        QCOMPARE(s.lLedId, led.lLedId);
        QCOMPARE(s.rcArea, led.rcArea);
        QCOMPARE(s.strText, led.strText);
        QCOMPARE(s.nBackColor, 0x0A0B0C);
        QCOMPARE(s.nTransparent, 1);
        QCOMPARE(s.oFont.nFontColor, 0x0000FF);
        QCOMPARE(s.oFont.nSpacing, 3);
        QCOMPARE(s.oFont.nHAlign, 1);
        QCOMPARE(s.nScrollMode, 1);
        QCOMPARE(s.nSpeed, 7);
        QCOMPARE(s.nReserved, 0);

        // The current scene carries its LED windows.
        CVideoWallScene scene;
        QCOMPARE(svc()->VideoWallGetCurScene(kControlRoom, 1, scene), int(SVC_OK));
        QCOMPARE(int(scene.listLed.size()), 1);
        QCOMPARE(scene.listLed.front().lLedId, led.lLedId);
    }

    void limitsAreCheckedBeforeAnythingIsStored_data()
    {
        QTest::addColumn<qlonglong>("wall");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<int>("scroll");
        QTest::addColumn<int>("expected");

        // Shared by the text and font rows, so a refusal there cannot come from the place.
        const QRect top(QPoint(0, 0), QPoint(2 * kUnits, 5040));
        // The controller takes 4 lines and 768 bytes: 256 three-byte characters.
        const QByteArray cjk256 = QString(256, QChar(0x4E2D)).toUtf8();
        // 257 characters make 771 bytes, the shortest text of whole three-byte characters past
        // 768.
        const QByteArray cjk257 = QString(257, QChar(0x4E2D)).toUtf8();
        QTest::newRow("four lines") << qlonglong(kControlRoom) << top << QByteArray("a\rb\rc\rd") << 0 << 0 << int(SVC_OK);
        QTest::newRow("five lines") << qlonglong(kControlRoom) << top << QByteArray("a\rb\rc\rd\re") << 0 << 0 << int(SVC_ERR_RANGE_EXCEEDED);
        QTest::newRow("768 bytes") << qlonglong(kControlRoom) << top << cjk256 << 0 << 0 << int(SVC_OK);
        QTest::newRow("769 bytes") << qlonglong(kControlRoom) << top << cjk257 << 0 << 0 << int(SVC_ERR_NAME_TOO_LONG);
        QTest::newRow("empty text") << qlonglong(kControlRoom) << top << QByteArray() << 0 << 0 << int(SVC_ERR_NAME_EMPTY);
        QTest::newRow("size level 7 (auto)") << qlonglong(kControlRoom) << top << QByteArray("x") << 7 << 0 << int(SVC_OK);
        // nFontSize carries both levels and pixel sizes: 7 passes as a level, while 96 counts as a
        // pixel size, which this controller does not take.
        QTest::newRow("pixel size without a pixel font limit") << qlonglong(kControlRoom) << top << QByteArray("x") << 96 << 0 << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("bad scrolling mode") << qlonglong(kControlRoom) << top << QByteArray("x") << 0 << 5 << int(SVC_ERR_INVALID_PARAMETER);
        // The right edge may equal 3 * kUnits, the full width of the wall; the next row goes one
        // unit further and is refused.
        QTest::newRow("reaching the wall's edge") << qlonglong(kControlRoom) << QRect(QPoint(kUnits, 0), QPoint(3 * kUnits, 900)) << QByteArray("x") << 0 << 0 << int(SVC_OK);
        QTest::newRow("beyond the wall") << qlonglong(kControlRoom) << QRect(QPoint(kUnits, 0), QPoint(3 * kUnits + 1, 900)) << QByteArray("x") << 0 << 0 << int(SVC_ERR_INVALID_PARAMETER);
        // Screen 9, the third of the third row, has no output. The area starts 10 units inside it
        // and touches no bound screen.
        QTest::newRow("on the unbound screen") << qlonglong(kControlRoom) << QRect(QPoint(2 * kUnits + 10, 2 * kUnits + 10), QPoint(2 * kUnits + 900, 2 * kUnits + 900)) << QByteArray("x") << 0 << 0 << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("decoder wall") << qlonglong(kLobbyWall) << top << QByteArray("x") << 0 << 0 << int(SVC_ERR_NOT_SUPPORTED);
    }
    void limitsAreCheckedBeforeAnythingIsStored()
    {
        QFETCH(qlonglong, wall);
        QFETCH(QRect, area);
        QFETCH(QByteArray, text);
        QFETCH(int, fontSize);
        QFETCH(int, scroll);
        QFETCH(int, expected);
        WallEventLog events({SVC_EVENT_WALL_LED_CHANGED});
        SVC_VERIFY(svc()->AttachServiceEvent(&events, EVENT_GROUP_VIDEO_WALL));
        CVideoWallLEDBean led = Led(area, text.toStdString());
        led.oFont.nFontSize = fontSize;
        led.nScrollMode = scroll;
        QCOMPARE(svc()->VideoWallAddLED(wall, led), expected);
        const auto seen = events.Take();
        SVC_VERIFY(svc()->DetachServiceEvent(&events, EVENT_GROUP_VIDEO_WALL));
        // The new site holds no LED, so a row ends with exactly one record and one event, or with
        // neither.
        QCOMPARE(int(Leds(wall).size()), expected == 0 ? 1 : 0);
        QCOMPARE(int(seen.size()), expected == 0 ? 1 : 0);
    }

    void countsOverlapAndScrolling()
    {
        // One scrolling LED on a controller without a pixel font limit.
        CVideoWallLEDBean scrolling = Led(QRect(QPoint(0, 0), QPoint(kUnits, 3000)), "news");
        scrolling.nScrollMode = 2;
        QCOMPARE(svc()->VideoWallAddLED(kControlRoom, scrolling), int(SVC_OK));
        CVideoWallLEDBean second = Led(QRect(QPoint(kUnits, 0), QPoint(2 * kUnits, 3000)), "more news");
        second.nScrollMode = 1;
        // The area is free and the count is far from 8: a second scrolling LED is what is refused.
        // The same bean with scrolling off is taken next.
        QCOMPARE(svc()->VideoWallAddLED(kControlRoom, second), int(SVC_ERR_RANGE_EXCEEDED));
        // Touching is allowed, overlapping by two units is not.
        second.nScrollMode = 0;
        QCOMPARE(svc()->VideoWallAddLED(kControlRoom, second), int(SVC_OK));
        // Reaches two units left of kUnits but starts at 4000, below the two LEDs that end at
        // 3000, so it overlaps neither.
        CVideoWallLEDBean overlap = Led(QRect(QPoint(kUnits - 2, 4000), QPoint(kUnits + 500, 6000)), "x");
        QCOMPARE(svc()->VideoWallAddLED(kControlRoom, overlap), int(SVC_OK));
        // Meets the LED before it from kUnits + 400 to kUnits + 500 across and from 5998 to 6000
        // down: two units are already too much.
        overlap = Led(QRect(QPoint(kUnits + 400, 5998), QPoint(kUnits + 900, 7000)), "y");
        QCOMPARE(svc()->VideoWallAddLED(kControlRoom, overlap), int(SVC_ERR_TOO_MANY_WINDOWS_OVERLAP));
        // A strip two units high across another LED covers it as well.
        overlap = Led(QRect(QPoint(kUnits, 5000), QPoint(kUnits + 600, 5001)), "z");
        QCOMPARE(svc()->VideoWallAddLED(kControlRoom, overlap), int(SVC_ERR_TOO_MANY_WINDOWS_OVERLAP));
        // Up to the controller's maximum of 8.
        for (int i = 0; i < 5; ++i) {
            // Three LEDs are stored so far, the refused ones not counted, so five more make 8.
            // They are 1500 wide at steps of 2000, which keeps them apart.
            CVideoWallLEDBean more = Led(QRect(QPoint(i * 2000, kUnits), QPoint(i * 2000 + 1500, kUnits + 2000)), "n");
            QCOMPARE(svc()->VideoWallAddLED(kControlRoom, more), int(SVC_OK));
        }
        // Its place is free, so only the number can refuse it.
        CVideoWallLEDBean ninth = Led(QRect(QPoint(0, 15000), QPoint(1500, 17000)), "9");
        QCOMPARE(svc()->VideoWallAddLED(kControlRoom, ninth), int(SVC_ERR_RANGE_EXCEEDED));
        QCOMPARE(int(Leds(kControlRoom).size()), 8);
    }

    void refusedEditLeavesTheLedAsItWas()
    {
        CVideoWallLEDBean led = Led(QRect(QPoint(0, 0), QPoint(kUnits, 3000)), "hello");
        QCOMPARE(svc()->VideoWallAddLED(kControlRoom, led), int(SVC_OK));
        CVideoWallLEDBean other = Led(QRect(QPoint(0, 4000), QPoint(kUnits, 7000)), "there");
        QCOMPARE(svc()->VideoWallAddLED(kControlRoom, other), int(SVC_OK));
        // The first LED added, which comes first in the list. The edits below start from this
        // copy, so each refusal has one cause.
        const CVideoWallLEDBean before = Leds(kControlRoom).front();

        // A new text and area, but a line too many: nothing of it is kept.
        CVideoWallLEDBean edit = before;
        edit.strText = "1\r2\r3\r4\r5";
        edit.rcArea = QRect(QPoint(100, 100), QPoint(5000, 2000));
        QCOMPARE(svc()->VideoWallEditLED(kControlRoom, edit), int(SVC_ERR_RANGE_EXCEEDED));
        // Moved onto the other LED.
        edit = before;
        // Covers 2000 to 5000 and so runs 1000 units into the other LED, which starts at 4000.
        edit.rcArea = QRect(QPoint(0, 2000), QPoint(kUnits, 5000));
        QCOMPARE(svc()->VideoWallEditLED(kControlRoom, edit), int(SVC_ERR_TOO_MANY_WINDOWS_OVERLAP));
        // The store failing.
        edit = before;
        edit.strText = "changed";
        // Arms one failure for the next LED edit. The edit itself is valid: the same object is
        // accepted below once the fault is used up.
        SimControl::FailNext("VideoWallEditLED", 1001);
        QCOMPARE(svc()->VideoWallEditLED(kControlRoom, edit), int(SVC_ERR_DB_OPERATION_FAILED));
        const CVideoWallLEDBean after = Leds(kControlRoom).front();
        QCOMPARE(after.rcArea, before.rcArea);
        QCOMPARE(after.strText, before.strText);

        // The adds' own events are delivered before watching the rest.
        SimControl::WaitIdle(15000);
        WallEventLog events({SVC_EVENT_WALL_LED_CHANGED});
        SVC_VERIFY(svc()->AttachServiceEvent(&events, EVENT_GROUP_VIDEO_WALL));
        QCOMPARE(svc()->VideoWallEditLED(kControlRoom, edit), int(SVC_OK));
        QCOMPARE(Leds(kControlRoom).front().strText, std::string("changed"));
        // Switching an LED on or off is reported as operation 2, the same as an edit.
        QCOMPARE(svc()->VideoWallLEDSetEnable(kControlRoom, before.lLedId, 0), int(SVC_OK));
        QCOMPARE(Leds(kControlRoom).front().nEnable, 0);
        QCOMPARE(svc()->VideoWallLEDSetEnable(kControlRoom, before.lLedId, 2), int(SVC_ERR_INVALID_PARAMETER));
        QCOMPARE(svc()->VideoWallLEDSetEnable(kControlRoom, 99999, 1), int(SVC_ERR_OBJECT_NOT_FOUND));
        std::list<CBatchTaskResult> items{CBatchTaskResult(before.lLedId, -1), CBatchTaskResult(99999, -1)};
        // The existing LED is deleted although the call returns the error of the other id, so the
        // caller has to read nResult item by item.
        QCOMPARE(svc()->VideoWallDelLED(kControlRoom, items), int(SVC_ERR_OBJECT_NOT_FOUND));
        QCOMPARE(items.front().nResult, 0);
        QCOMPARE(items.back().nResult, int(SVC_ERR_OBJECT_NOT_FOUND));
        QCOMPARE(int(Leds(kControlRoom).size()), 1);
        const auto seen = events.Take();
        SVC_VERIFY(svc()->DetachServiceEvent(&events, EVENT_GROUP_VIDEO_WALL));
        // One event each for the edit, the switch and the delete; the two refused switches add
        // none, and the delete names only the LED that went.
        QCOMPARE(int(seen.size()), 3);
        QCOMPARE(seen[0].nOperation, 2LL);
        QCOMPARE(seen[1].nOperation, 2LL);
        QCOMPARE(seen[2].nOperation, 1LL);
        QCOMPARE(seen[2].items, (VideoWallChangeList{{before.lLedId, kControlRoom}}));
    }

    void scenesCarryTheirLeds()
    {
        CVideoWallLEDBean led = Led(QRect(QPoint(0, 0), QPoint(kUnits, 3000)), "scene one");
        QCOMPARE(svc()->VideoWallAddLED(kControlRoom, led), int(SVC_OK));
        CVideoWallSceneInfo added;
        added.lWallId = kControlRoom;
        added.strName = "With LED";
        QCOMPARE(svc()->VideoWallAddScene(kControlRoom, added), int(SVC_OK));
        CVideoWallSceneInfo first;
        // Adding a scene does not bring it on: the current scene read here is still the old one,
        // and its id is needed to get back to it later.
        QCOMPARE(svc()->VideoWallGetCurSceneInfo(kControlRoom, first), int(SVC_OK));
        // Saving what the wall shows as the new scene takes the LED along.
        QCOMPARE(svc()->VideoWallSaveScene(kControlRoom, added.lId), int(SVC_OK));
        const std::list<CVideoWallLEDBean> copied = Leds(kControlRoom);
        QCOMPARE(int(copied.size()), 1);
        QCOMPARE(copied.front().strText, std::string("scene one"));
        // The copy has an id of its own, so deleting it cannot touch the LED of the first scene.
        QVERIFY(copied.front().lLedId != led.lLedId);
        std::list<CBatchTaskResult> items{CBatchTaskResult(copied.front().lLedId, -1)};
        QCOMPARE(svc()->VideoWallDelLED(kControlRoom, items), int(SVC_OK));
        QVERIFY(Leds(kControlRoom).empty());
        // The first scene keeps its own.
        QCOMPARE(svc()->VideoWallEnableScene(kControlRoom, first.lId), int(SVC_OK));
        QCOMPARE(int(Leds(kControlRoom).size()), 1);
        QCOMPARE(Leds(kControlRoom).front().lLedId, led.lLedId);
    }

    void rightsAreCheckedByTheService()
    {
        CVideoWallLEDBean led = Led(QRect(QPoint(0, 0), QPoint(kUnits, 3000)), "x");
        QCOMPARE(svc()->VideoWallAddLED(kControlRoom, led), int(SVC_OK));
        QCOMPARE(svc()->SessionLogout(), int(SVC_OK));
        QCOMPARE(TestEnv::Login("operator"), 0);
        CVideoWallLEDBean another = Led(QRect(QPoint(0, 4000), QPoint(kUnits, 7000)), "y");
        QCOMPARE(svc()->VideoWallAddLED(kControlRoom, another), int(SVC_ERR_NO_DEVICE_PERMISSION));
        QCOMPARE(svc()->VideoWallLEDSetEnable(kControlRoom, led.lLedId, 0), int(SVC_ERR_NO_DEVICE_PERMISSION));
        // Reading the list is open to the operator; only changes need the right.
        QCOMPARE(int(Leds(kControlRoom).size()), 1);
        QCOMPARE(Leds(kControlRoom).front().nEnable, 1);
    }
};

CORVANE_TEST(TestWallLeds)

} // namespace WallLedServiceTests

#include "tst_wallleds.moc"
