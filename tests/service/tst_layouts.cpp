/*
 * Drives the service's layout, screen-state, view, group, stream and fisheye calls and compares
 * result codes and returned data with fixed expectations. Before each case, and each data row,
 * init asks for a fresh service and logs in as admin, so a case may edit records or log out
 * without undoing it. Calls go through the service singleton; where that cannot set up a
 * situation, a case reaches into the store to make reads fail or to rewrite records. Several cases
 * end by logging out, because they expect 2022 once no session is open, so nothing that needs a
 * login can follow that point.
 */
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "Beans.h"
#include "CommonUtil.h"
#include "Observer.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"
#include "core/Store.h"

#include <sqlite3.h>

#include <QtGui/QImage>
#include <QtGui/QPen>
#include <QtGui/QPixmap>
#include <QtTest/QtTest>
#include <QtWidgets/QWidget>

#include <atomic>

namespace {

// The instance is fetched at each use, so cases that call CleanupService and StartupService hold
// no pointer of their own across the restart.
CServiceManager* layoutSvc()
{
    return CServiceManager::GetInstance();
}

// Nothing is checked or corrected here, on purpose for the refusal cases: Layout(25, 2, 2, 5,
// Singles(4)) is built as asked, with a count that contradicts its cells. Cells run row by row,
// rows times cols of them in a well-formed record.
CCustomLayout Layout(int id, int rows, int cols, int count, const QList<int>& cells)
{
    CCustomLayout l;
    l.nId = id;
    l.nRows = rows;
    l.nColumns = cols;
    l.nWndCount = count;
    l.listCell = cells;
    return l;
}

// A cell of -1 is a window of its own, while cells sharing a number from 0 up form one combined
// window. Singles(4) therefore fits a 2 by 2 layout with a window count of 4; n of 0 gives an
// empty list.
QList<int> Singles(int n)
{
    QList<int> cells;
    for (int i = 0; i < n; ++i)
        cells << -1;
    return cells;
}

// Counts the layout change notices a case causes. An instance has to stay alive while attached, so
// a case that keeps it on the stack detaches it before returning.
class ViewEvents : public IObserver<CEventBean>
{
public:
    void OnNotify(CEventBean* e) override
    {
        // Other event types of the attached group are ignored, so they cannot disturb an exact
        // count.
        if (e->nType == 61)
            ++count;
    }
    // Atomic, so the count stays well defined if a notice is delivered on another thread than the
    // one reading it.
    std::atomic<int> count{0};
};

} // namespace

// Custom layouts and the last screen state of play areas.
class TestLayouts : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and each data row. The login comes second
    // because it needs the started service.
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void siteHasEightSlotsWithTwoLayouts()
    {
        QList<CCustomLayout> list;
        QCOMPARE(layoutSvc()->CustomLayoutGetElement(list), 0);
        QCOMPARE(list.size(), 8);
        // Slot ids run from 22 to 29 in list order, so index equals id minus 22. Later cases rely
        // on this when they use list[2] for id 24 and back.at(3) for id 25.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(list.at(i).nId, 22 + i);
        QCOMPARE(list.at(0).nRows, 3);
        QCOMPARE(list.at(0).nColumns, 3);
        QCOMPARE(list.at(0).nWndCount, 6);
        // The four zeros sit at indexes 0, 1, 3 and 4, the top left 2 by 2 block of a 3 by 3 grid,
        // and make one window. With the five single cells that gives the count of 6 checked above.
        QCOMPARE(list.at(0).listCell, (QList<int>{0, 0, -1, 0, 0, -1, -1, -1, -1}));
        QCOMPARE(list.at(1).nWndCount, 10);
        // Free slots are still listed; a window count of 0 is what marks them.
        for (int i = 2; i < 8; ++i)
            QCOMPARE(list.at(i).nWndCount, 0);

        CCustomLayout one;
        QCOMPARE(layoutSvc()->CustomLayoutGetById(23, one), 0);
        QCOMPARE(one.nRows, 4);
        QCOMPARE(one.listCell.size(), 16);
        QCOMPARE(layoutSvc()->CustomLayoutGetById(24, one), 8); // a free slot is no layout
        // Ids 21 and 30 lie just outside the slot range and answer 2, unlike the free slot 24
        // inside it, which answers 8.
        QCOMPARE(layoutSvc()->CustomLayoutGetById(21, one), 2);
        QCOMPARE(layoutSvc()->CustomLayoutGetById(30, one), 2);

        // The window count of a layout id follows the stored record.
        QCOMPARE(CCommonUtil::GetWndCountByViewLayout(22), 6);
        QCOMPARE(CCommonUtil::GetWndCountByViewLayout(23), 10);
        // A free slot yields a count of 0 here, where reading the same slot as a record gives an
        // error code.
        QCOMPARE(CCommonUtil::GetWndCountByViewLayout(24), 0);
    }

    void storeEditAndFreeSlots()
    {
        ViewEvents events;
        // Attached before the change is made, so the notice cannot be missed.
        SVC_VERIFY(layoutSvc()->AttachServiceEvent(&events, static_cast<tagEventGroup>(10)));
        QList<CCustomLayout> list;
        SVC_VERIFY(layoutSvc()->CustomLayoutGetElement(list));
        // Two rows of four make eight cells: the two zeros in the top row are one window and the
        // six single cells bring the count to 7.
        list[2] = Layout(24, 2, 4, 7, {0, 0, -1, -1, -1, -1, -1, -1});
        list[0].nRows = list[0].nColumns = list[0].nWndCount = 0; // freed: cells stay as they were
        QCOMPARE(layoutSvc()->CustomLayoutSetElement(list), 0);
        // Notices may still be on their way when the set call returns, so the case waits for the
        // service to go idle before it detaches and counts.
        QVERIFY(SimControl::WaitIdle(15000));
        SVC_VERIFY(layoutSvc()->DetachServiceEvent(&events, static_cast<tagEventGroup>(10)));
        // One call that changes two slots gives one notice, not one per slot.
        QCOMPARE(events.count.load(), 1);

        QList<CCustomLayout> back;
        SVC_VERIFY(layoutSvc()->CustomLayoutGetElement(back));
        QCOMPARE(back.at(0).nWndCount, 0);
        QCOMPARE(back.at(2).nWndCount, 7);
        QCOMPARE(back.at(2).listCell, list.at(2).listCell);
        CCustomLayout one;
        // The freed slot answers 8 although its cells were left filled in, since the zero window
        // count decides.
        QCOMPARE(layoutSvc()->CustomLayoutGetById(22, one), 8);
        QCOMPARE(CCommonUtil::GetWndCountByViewLayout(24), 7);
    }

    void refusedRecords_data()
    {
        QTest::addColumn<bool>("asOperator");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("cells");
        QTest::addColumn<int>("code");

        // The accepted row that the others depart from. Slot 25 is free on a fresh site, so a
        // window count of 4 read back later can come only from this call.
        QTest::newRow("fine") << false << 25 << 2 << 2 << 4 << Singles(4) << 0;
        QTest::newRow("operator may not edit") << true << 25 << 2 << 2 << 4 << Singles(4) << 2025;
        QTest::newRow("id outside 22..29") << false << 30 << 2 << 2 << 4 << Singles(4) << 2;
        // Nine rows by one column with nine single cells and a count of 9 agree with each other,
        // which leaves the number of rows as the ground for refusal.
        QTest::newRow("nine rows") << false << 25 << 9 << 1 << 9 << Singles(9) << 2;
        QTest::newRow("cells missing") << false << 25 << 3 << 3 << 9 << Singles(8) << 2;
        // Four single cells make four windows, so a stated count of 5 contradicts them.
        QTest::newRow("count differs from cells") << false << 25 << 2 << 2 << 5 << Singles(4) << 2;
        // The three cells numbered 7 form an L in the 2 by 2 grid. The smallest rectangle around
        // them would also take in the last cell, which is a window of its own. The count of 2 is
        // right, so the shape is what is refused.
        QTest::newRow("combined window not a rectangle") << false << 25 << 2 << 2 << 2 << QList<int>{7, 7, 7, -1} << 2;
        // A lone cell is a valid rectangle and the count of 2 fits, so the number 64 itself is
        // what gets refused.
        QTest::newRow("combined id out of range") << false << 25 << 1 << 2 << 2 << QList<int>{64, -1} << 2;
    }
    void refusedRecords()
    {
        QFETCH(bool, asOperator);
        QFETCH(int, id);
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(int, count);
        QFETCH(QList<int>, cells);
        // init has already logged in as admin, so that session is closed before the operator's is
        // opened.
        if (asOperator) {
            SVC_VERIFY(layoutSvc()->SessionLogout());
            QCOMPARE(TestEnv::Login("operator"), 0);
        }
        // A list with a single record is enough for the set call; the "fine" row is stored this
        // way without the other seven slots.
        QList<CCustomLayout> list{Layout(id, rows, cols, count, cells)};
        QTEST(layoutSvc()->CustomLayoutSetElement(list), "code");
        // Nothing is stored by a refused call.
        QList<CCustomLayout> back;
        // In the operator's row this runs in the operator's session: reading layouts is allowed
        // where editing answers 2025.
        SVC_VERIFY(layoutSvc()->CustomLayoutGetElement(back));
        // Index 3 is slot 25. It holds 4 windows after the accepted row and stays at 0 after the
        // refused ones, including the row that aimed at id 30.
        const int expected = QTest::currentDataTag() == QByteArray("fine") ? 4 : 0;
        QCOMPARE(back.at(3).nWndCount, expected);
    }

    void duplicateIdsRefused()
    {
        // Both records are well formed on their own, 1 by 1 with one window and 1 by 2 with two,
        // so the repeated id is what brings the 2.
        QList<CCustomLayout> list{Layout(25, 1, 1, 1, {-1}), Layout(25, 1, 2, 2, {-1, -1})};
        QCOMPARE(layoutSvc()->CustomLayoutSetElement(list), 2);
    }

    void screenStatePerArea()
    {
        // Both variables are preset because an area without a stored state answers 8 and must
        // leave them as the caller had them. VIDEO_LAYOUT_4 has the number 3, not 4.
        tagVideoLayout layout = VIDEO_LAYOUT_4;
        long long view = 0;
        QCOMPARE(layoutSvc()->GetLastScreenState(1, layout, view), 8);
        QCOMPARE(int(layout), 3); // presets untouched
        QCOMPARE(view, 0LL);

        QCOMPARE(layoutSvc()->SetLastScreenState(1, VIDEO_LAYOUT_16, -1), 0);
        // The view id needs more than 32 bits: cut to 32 it would come back as 5, which the read
        // below would catch.
        QCOMPARE(layoutSvc()->SetLastScreenState(2, VIDEO_LAYOUT_64, 0x100000005LL), 0);
        // Replaces the state stored for area 1 two lines up, and shows that a custom layout id
        // such as 23 is accepted beside the built-in layouts.
        QCOMPARE(layoutSvc()->SetLastScreenState(1, static_cast<tagVideoLayout>(23), 77), 0);
        QCOMPARE(layoutSvc()->SetLastScreenState(1, VIDEO_LAYOUT_INVALID, 1), 2);
        QCOMPARE(layoutSvc()->SetLastScreenState(65, VIDEO_LAYOUT_4, 1), 2);
        // Numbers outside the layout list (from a damaged file, a stray
        // caller) are refused, never stored.
        for (const int hostile : {-5, 31, 99999})
            QCOMPARE(layoutSvc()->SetLastScreenState(1, tagVideoLayout(hostile), 1), 2);

        // Reading 23 and 77 back also proves that the refused calls for area 1 changed nothing.
        QCOMPARE(layoutSvc()->GetLastScreenState(1, layout, view), 0);
        QCOMPARE(int(layout), 23);
        QCOMPARE(view, 77LL);
        QCOMPARE(layoutSvc()->GetLastScreenState(2, layout, view), 0);
        QCOMPARE(int(layout), 20);
        QCOMPARE(view, 0x100000005LL);

        // The same state again is kept as it is; a look-up that fails never
        // drops a change.
        QCOMPARE(layoutSvc()->SetLastScreenState(2, VIDEO_LAYOUT_64, 0x100000005LL), 0);
        // From here look-ups in this table fail, so the service cannot tell whether the new state
        // equals the stored one and has to write it anyway.
        Svc::Store::FailReads("screen_state");
        QCOMPARE(layoutSvc()->SetLastScreenState(1, VIDEO_LAYOUT_9, 78), 0);
        // Without this check the case would also pass if the set call had made no look-up, and the
        // failure path would go untested.
        QVERIFY(Svc::Store::FailedReads() > 0);
        Svc::Store::FailReads(std::string());
        QCOMPARE(layoutSvc()->GetLastScreenState(1, layout, view), 0);
        QCOMPARE(int(layout), int(VIDEO_LAYOUT_9));
        QCOMPARE(view, 78LL);
        QCOMPARE(layoutSvc()->GetLastScreenState(2, layout, view), 0);
        QCOMPARE(int(layout), 20);

        // Kept across a restart of the service.
        SVC_VERIFY(layoutSvc()->CleanupService());
        QCOMPARE(layoutSvc()->StartupService(), 0);
        // The restart ends the session, so a new login is needed before the state can be read.
        QCOMPARE(TestEnv::Login("admin"), 0);
        QCOMPARE(layoutSvc()->GetLastScreenState(2, layout, view), 0);
        QCOMPARE(int(layout), 20);

        SVC_VERIFY(layoutSvc()->SessionLogout());
        QCOMPARE(layoutSvc()->SetLastScreenState(1, VIDEO_LAYOUT_4, -1), 2022);
    }

    void iconShowsTheWindows()
    {
        CCustomLayout layout;
        QCOMPARE(layoutSvc()->CustomLayoutGetById(22, layout), 0);
        QPixmap pixmap(36, 36);
        pixmap.fill(Qt::transparent);
        // The picture starts fully transparent, so the alpha of a pixel tells whether a line was
        // drawn there: 255 for a line, 0 for none.
        layout.oIcon = pixmap;
        unsigned int drawn = 0;
        QPen pen(Qt::white);
        CCommonUtil::DrawCustomLayoutIcon(layout, 0, 0, drawn, pen);
        QCOMPARE(drawn, 6u);
        const QImage img = layout.oIcon.toImage();
        // The big window's outline, and no line through its middle.
        QCOMPARE(qAlpha(img.pixel(0, 10)), 255);
        // Three columns on 36 pixels are 12 pixels each, so a line between the first two columns
        // would fall near x = 11. They belong to the combined window, so the pixel stays clear.
        QCOMPARE(qAlpha(img.pixel(11, 5)), 0);
        // The combined window spans two columns, 24 pixels, so its right edge falls near x = 23.
        // Either of two neighbouring pixels is accepted, leaving room for rounding.
        QVERIFY(qAlpha(img.pixel(23, 5)) == 255 || qAlpha(img.pixel(22, 5)) == 255);
        // The outer frame's right and bottom lines lie inside the picture.
        QCOMPARE(qAlpha(img.pixel(35, 5)), 255);
        QCOMPARE(qAlpha(img.pixel(5, 35)), 255);

        // A record whose cells are not rectangles gets only a frame.
        CCustomLayout bad = Layout(25, 2, 2, 2, {7, 7, 7, -1});
        // The pixmap is still blank: QPixmap shares its data until one copy is painted on, so the
        // first drawing went to the copy in layout.oIcon. The count still holds 6 from that
        // drawing, so the 0 below must be written by this call.
        bad.oIcon = pixmap;
        CCommonUtil::DrawCustomLayoutIcon(bad, 0, 0, drawn, pen);
        QCOMPARE(drawn, 0u);
    }
    void savedViews()
    {
        std::list<CViewBean> views;
        QCOMPARE(layoutSvc()->ViewQueryElement(views, 1), 0);
        QCOMPARE(int(views.size()), 7);
        // The five default views come first: ids 1 to 5, kind 0, 1 to 25 panes of all channels.
        const int defaultLayouts[] = {0, 3, 11, 15, 17};
        auto it = views.begin();
        for (int i = 0; i < 5; ++i, ++it) {
            QCOMPARE(it->lId, (long long)(i + 1));
            QCOMPARE(it->nKind, 0);
            QCOMPARE(it->nLayout, defaultLayouts[i]);
            QVERIFY(it->mapRes.empty());
        }
        // After five steps the iterator stands on the sixth view, the first custom one.
        const CViewBean lobby = *it;
        const CViewBean parking = views.back();
        // Only the order of the custom ids and their place above the defaults is fixed here, not
        // their exact values.
        QVERIFY(lobby.lId > 5 && parking.lId > lobby.lId);
        QCOMPARE(QString::fromStdString(lobby.strName), QStringLiteral("Lobby"));
        QCOMPARE(lobby.nLayout, 3);
        QCOMPARE(lobby.nKind, 1);
        QCOMPARE(int(lobby.mapRes.size()), 4);
        QCOMPARE(QString::fromStdString(lobby.mapRes.at(0).strName), QStringLiteral("Lobby PTZ Dome"));
        QCOMPARE(parking.nLayout, 11);
        QCOMPARE(int(parking.mapRes.size()), 9);
        QCOMPARE(parking.mapRes.at(8).nStream, 1);
        QVERIFY(parking.mapRes.at(3).lChnId > 0);
        SVC_VERIFY(layoutSvc()->SessionLogout());
        // The list still holds seven views at this point, so the emptiness checked next shows that
        // a refused query clears it.
        QCOMPARE(layoutSvc()->ViewQueryElement(views, 1), 2022);
        QVERIFY(views.empty());
    }

    // The default views are the service's: not changed, deleted or added;
    // their names do not block a custom view's.
    void defaultViewsStay()
    {
        CViewBean four;
        QCOMPARE(layoutSvc()->ViewGetElement(2, four), 0);
        QCOMPARE(four.nKind, 0);
        // A full copy with just the name changed, so the refusal is due to the view being a
        // default one.
        CViewBean changed = four;
        changed.strName = "Mine";
        QCOMPARE(layoutSvc()->ViewModifyElement(changed), int(SVC_ERR_INVALID_PARAMETER));
        std::list<CBatchTaskResult> del{CBatchTaskResult(2, 0)};
        QCOMPARE(layoutSvc()->ViewDelElements(del), 0);
        // The batch call itself answers 0 although nothing was deleted; the refusal is in the
        // item's own nResult, so both have to be looked at.
        QCOMPARE(del.front().nResult, int(SVC_ERR_INVALID_PARAMETER));
        // The copy keeps kind 0 while its id of -1 asks for a new record, which tests that no
        // further default view can be added.
        CViewBean another = four;
        another.lId = -1;
        QCOMPARE(layoutSvc()->ViewAddElement(another), int(SVC_ERR_INVALID_PARAMETER));
        CViewBean custom;
        custom.strName = "4-Split";
        custom.nLayout = 3;
        QCOMPARE(layoutSvc()->ViewAddElement(custom), 0);
        QVERIFY(custom.lId > 7);
        // Reads into the bean that still says "Mine", so the name "4-Split" must come from the
        // store.
        QCOMPARE(layoutSvc()->ViewGetElement(2, changed), 0);
        QCOMPARE(changed.strName, std::string("4-Split"));
        QCOMPARE(changed.nKind, 0);
    }

    // A store from before the default views, whose custom views hold ids 1
    // and 2: they move past the last view with their panes and the screen
    // that remembers one, and the defaults take ids 1 to 5.
    void olderStoreMakesRoomForDefaults()
    {
        sqlite3* db = Svc::Store::Instance().Db();
        QVERIFY(db);
        // The defaults go first, or MIN(id) would be theirs. With custom views 6 and 7, MIN(id)-1
        // is 5 and they become 1 and 2. The panes are shifted before the views because both
        // updates take the offset from views, and after the views move it would be 0. Deferred
        // foreign keys allow the mismatch in between until COMMIT. Removing the record of step 3
        // lets the next start apply that step again.
        const char* older =
            "BEGIN IMMEDIATE; PRAGMA defer_foreign_keys=ON;"
            "DELETE FROM views WHERE kind=0;"
            "UPDATE view_res SET view_id=view_id-(SELECT MIN(id)-1 FROM views);"
            "UPDATE views SET id=id-(SELECT MIN(id)-1 FROM views);"
            "INSERT OR REPLACE INTO screen_state(area, layout, view_id) VALUES(2, 11, 2);"
            "DELETE FROM schema_migrations WHERE module='layouts' AND step=3; COMMIT;";
        QVERIFY(Svc::Store::Exec(db, older));
        std::list<CViewBean> views;
        QCOMPARE(layoutSvc()->ViewQueryElement(views, 1), 0);
        // Confirms the setup before the restart: two views, with the last one, which screen area 2
        // remembers, at id 2.
        QCOMPARE(int(views.size()), 2);
        QCOMPARE(views.back().lId, 2LL);

        // The stored data is brought up to date during a start, so the service is stopped and
        // started on the altered store.
        SVC_VERIFY(layoutSvc()->CleanupService());
        QCOMPARE(layoutSvc()->StartupService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        QCOMPARE(layoutSvc()->ViewQueryElement(views, 1), 0);
        QCOMPARE(int(views.size()), 7);
        // Joining id and name lets one comparison cover ids, names, order and number of the
        // default views.
        QStringList defaults;
        for (const CViewBean& v : views)
            if (v.nKind == 0)
                defaults << QStringLiteral("%1:%2").arg(v.lId).arg(QString::fromStdString(v.strName));
        QCOMPARE(defaults, (QStringList{"1:1-Split", "2:4-Split", "3:9-Split", "4:16-Split", "5:25-Split"}));
        const CViewBean parking = views.back();
        QCOMPARE(QString::fromStdString(parking.strName), QStringLiteral("Parking"));
        QCOMPARE(parking.nKind, 1);
        QVERIFY(parking.lId > 5);
        QCOMPARE(int(parking.mapRes.size()), 9);
        const CViewBean lobby = *std::prev(views.end(), 2);
        QCOMPARE(QString::fromStdString(lobby.strName), QStringLiteral("Lobby"));
        QVERIFY(lobby.lId > 5);
        QCOMPARE(int(lobby.mapRes.size()), 4);
        tagVideoLayout layout = VIDEO_LAYOUT_4;
        long long remembered = 0;
        QCOMPARE(layoutSvc()->GetLastScreenState(2, layout, remembered), 0);
        // Area 2 remembered view 2, and that id now belongs to the default "4-Split". The stored
        // id must therefore have moved along with Parking.
        QCOMPARE(remembered, parking.lId);
    }

    void camerasAndGroups()
    {
        std::map<DEV_ID, std::list<CCameraInfo>> cams;
        QCOMPARE(layoutSvc()->DevGetAllDevAndCameraMap(cams, false), 0);
        // Recorders and cameras, and the two face terminals with their cameras.
        QCOMPARE(int(cams.size()), 12);
        QCOMPARE(int(cams.begin()->second.size()), 16); // the first recorder
        long long last = 0;
        // The map iterates in rising id order, and starting from 0 also requires the first id to
        // be positive.
        for (const auto& entry : cams) {
            QVERIFY(entry.first > last);
            last = entry.first;
            // The low 32 bits of a channel id hold its device id, so each camera must be listed
            // under the device it names.
            for (const CCameraInfo& cam : entry.second)
                QCOMPARE(cam.lChnId & 0xffffffff, entry.first);
        }

        std::list<CGroupBean> groups;
        QCOMPARE(layoutSvc()->GroupQueryElement(groups, 1), 0);
        // The device-management camera groups, in the order they were made.
        QCOMPARE(int(groups.size()), 2);
        QCOMPARE(QString::fromStdString(groups.front().strName), QStringLiteral("Entrances"));
        QCOMPARE(int(groups.front().lstCamera.size()), 5);
        QCOMPARE(QString::fromStdString(groups.back().strName), QStringLiteral("Perimeter"));
        // Channel index 1 in the high half and device 3 in the low half.
        QCOMPARE(groups.front().lstCamera.front().lChnId, (1LL << 32) | 3); // the dome
        // With 0 as the second argument the groups come without their cameras.
        QCOMPARE(layoutSvc()->GroupQueryElement(groups, 0), 0);
        QVERIFY(groups.front().lstCamera.empty());
        SVC_VERIFY(layoutSvc()->SessionLogout());
        QCOMPARE(layoutSvc()->GroupQueryElement(groups, 1), 2022);
        QVERIFY(groups.empty());
    }

    void realSupportStream()
    {
        std::map<DEV_ID, std::list<CCameraInfo>> cams;
        SVC_VERIFY(layoutSvc()->DevGetAllDevAndCameraMap(cams, false));
        CChannelBean chn;
        QCOMPARE(layoutSvc()->GetChnInfo(cams.begin()->second.front().lChnId, chn), 0);
        // The stream number goes in as a wish and comes out as the stream to use: 0 and 2 are
        // offered and come back unchanged.
        int stream = 0;
        QVERIFY(layoutSvc()->GetRealSupportStream(chn, stream));
        QCOMPARE(stream, 0);
        stream = 2;
        QVERIFY(layoutSvc()->GetRealSupportStream(chn, stream));
        QCOMPARE(stream, 2);
        stream = 7; // not offered: the channel's first stream
        QVERIFY(layoutSvc()->GetRealSupportStream(chn, stream));
        QCOMPARE(stream, 0);
        // A channel that was not filled in has no stream to fall back on, so the call returns
        // false.
        CChannelBean none;
        QVERIFY(!layoutSvc()->GetRealSupportStream(none, stream));
    }

    void fisheyeModes()
    {
        QWidget w;
        // The widget is never shown; winId() makes Qt create its native window, which provides the
        // handle these calls need.
        const N_HWND h = reinterpret_cast<N_HWND>(w.winId());
        int ptz = -1, fix = -1;
        QCOMPARE(layoutSvc()->AvGetFishEyePtzFixMode(h, ptz, fix), 0);
        QCOMPARE(ptz, 0);
        QCOMPARE(layoutSvc()->AvSetFishEyePtzFixMode(nullptr, 0, 0), 2);
        QCOMPARE(layoutSvc()->AvSetFishEyePtzFixMode(h, 3, 1), 0);
        // Mode 5 is refused, and the read that follows still finds 3 and 1, so a refused call
        // leaves the earlier modes in place.
        QCOMPARE(layoutSvc()->AvSetFishEyePtzFixMode(h, 5, 1), 2);
        QCOMPARE(layoutSvc()->AvGetFishEyePtzFixMode(h, ptz, fix), 0);
        QCOMPARE(ptz, 3);
        QCOMPARE(fix, 1);
        SVC_VERIFY(layoutSvc()->SessionLogout());
        QCOMPARE(layoutSvc()->AvGetFishEyePtzFixMode(h, ptz, fix), 2022);
    }
};

CORVANE_TEST(TestLayouts)
#include "tst_layouts.moc"
