/*
 * Drives the patrol route editor through its own widgets and checks the outcome in what the
 * service stores, which patrol the dome runs and which notices pop up. Tests either bind a
 * VideoPtz panel and let it open the editor, or build an editor by hand when no panel is needed.
 * Each test starts from a fresh service with admin logged in. Notices gather in one shared list,
 * so a test clears it just before the action whose notices it compares. Service faults are
 * switched on through SimControl and cleared after each test.
 */
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "../video/videotest.h"
#include "ptztest.h"

#include "widgets/pop_info.h"
#include "devices/PtzMotion.h"
#include "ptz/livepatrolroute.h"
#include "ptz/videoptz.h"
#include "widgets/customedit.h"
#include "framework/customtablewdt.h"

#include "Beans.h"
#include "ServiceManager.h"
#include "SimControl.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

#include <memory>
#include <optional>

namespace {

CHN_ID RouteDome()
{
    return VideoTest::Channel(VideoTest::kPtzDome);
}

CServiceManager* RouteTestSvc()
{
    return CServiceManager::GetInstance();
}

std::list<CCruiseBean> Routes()
{
    std::list<CCruiseBean> routes;
    // qFail records the failure but does not by itself leave this helper, so the caller still gets
    // a list, perhaps an empty one.
    if (const int rc = RouteTestSvc()->PtzGetCruiseList(RouteDome(), routes); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("PtzGetCruiseList answered %1").arg(rc)), __FILE__, __LINE__);
    return routes;
}

// A copy: the list is usually a temporary that is gone by the next line.
std::optional<CCruiseBean> FindRoute(const std::list<CCruiseBean>& routes, int nId)
{
    for (const CCruiseBean& c : routes)
        if (c.nCruiseId == nId)
            return c;
    return std::nullopt;
}

// Finds the editor a panel opened by scanning the application's top-level windows. Hidden editors
// are passed over, so one from AddModeEditor, which is never shown, is not found. Returns nullptr
// when none is visible.
LivePatrolRoute* OpenEditor()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* editor = qobject_cast<LivePatrolRoute*>(w))
            if (editor->isVisible())
                return editor;
    return nullptr;
}

// Searches the whole widget tree below the parent. A wrong name or type gives nullptr, which the
// callers use unchecked.
template <class T>
T* Child(QWidget* parent, const char* szName)
{
    return parent->findChild<T*>(QLatin1String(szName));
}

CustomTableWdt* Table(LivePatrolRoute* e)
{
    return Child<CustomTableWdt>(e, "tableWidget");
}

// The columns of a row are the check box in 0, the preset in 1, the dwell time in 2 and the
// buttons in 3.
QComboBox* RowPreset(LivePatrolRoute* e, int nRow)
{
    return qobject_cast<QComboBox*>(Table(e)->GetCellWidget(nRow, 1));
}

CustomEdit* RowDwell(LivePatrolRoute* e, int nRow)
{
    return qobject_cast<CustomEdit*>(Table(e)->GetCellWidget(nRow, 2));
}

// Buttons of a row: go to, up, down, top, bottom, delete.
QPushButton* RowButton(LivePatrolRoute* e, int nRow, int nButton)
{
    // The index follows the order in which the buttons are found, so changing that order in the
    // editor shifts the meaning of the numbers used by the tests.
    return Table(e)->cellWidget(nRow, 3)->findChildren<QPushButton*>().value(nButton);
}

// The dwell times from top to bottom. Tests give each row its own value, so this list also shows
// the row order.
QStringList Dwells(LivePatrolRoute* e)
{
    QStringList out;
    for (int r = 0; r < e->RowCount(); ++r)
        out << RowDwell(e, r)->text();
    return out;
}

// A row with a preset chosen by id and a dwell time.
void AddRow(LivePatrolRoute* e, int nPreset, const QString& strDwell)
{
    Child<QPushButton>(e, "btnAddRoute")->click();
    // Relies on the editor appending the new row at the end. A preset id the row does not list
    // makes findData return -1, which leaves the row with no preset.
    const int row = e->RowCount() - 1;
    RowPreset(e, row)->setCurrentIndex(RowPreset(e, row)->findData(nPreset));
    RowDwell(e, row)->setText(strDwell);
}

} // namespace

class TestPatrolRoute : public QObject
{
    Q_OBJECT
private:
    QWidget m_host;
    // Supplies the native window handle for the panel. It is declared before m_panel, so it is
    // destroyed after it.
    QWidget m_surface;
    QStringList m_popped;
    std::unique_ptr<VideoPtz> m_panel;

    // The notices so far, a notice waiting behind another (a 1 ms interval
    // here) among them.
    QStringList Popped()
    {
        TestWait::TimersArmedBefore(1);
        return m_popped;
    }

    // Replaces any earlier panel, binds the new one to the dome and then opens its patrol page.
    // Routes written straight to the service afterwards need OnGetPatrolList before they are
    // selected in the panel.
    void BindPanel()
    {
        m_panel.reset(new VideoPtz);
        m_panel->SetInfo(QStringLiteral("Window1"), RouteDome(), 0, reinterpret_cast<N_HWND>(m_surface.winId()));
        m_panel->on_btnPatrol_clicked();
    }

    QComboBox* PatrolList()
    {
        // Several combo boxes can share this object name; the tests work with the second one
        // found, and get nullptr if there are fewer than two.
        return m_panel->findChildren<QComboBox*>(QStringLiteral("PatrolComboBoxInPtz")).value(1);
    }

    // A fresh editor over the dome, added to nothing.
    std::unique_ptr<LivePatrolRoute> AddModeEditor()
    {
        std::unique_ptr<LivePatrolRoute> e(new LivePatrolRoute);
        e->m_lChannelId = RouteDome();
        e->InitData();
        return e;
    }

private slots:
    void initTestCase()
    {
        PopInfo::GetInstance()->SetIntervalForTest(1);
        PopInfo::GetInstance()->pMainFrame = &m_host;
        // The text is copied out while the signal is handled. With this test object as context,
        // the connection ends when the object does.
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& m) { m_popped << m.strText; });
    }
    void cleanupTestCase()
    {
        // PopInfo is a singleton and can outlive this object, so it must not keep a pointer to
        // m_host.
        PopInfo::GetInstance()->pMainFrame = nullptr;
    }
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_popped.clear();
    }
    void cleanup()
    {
        // A failed check returns from a test at once and can leave an editor open, a panel bound
        // or a fault armed. All of that is undone here, and deferred deletions are run now so that
        // no widget reaches the next test.
        if (LivePatrolRoute* e = OpenEditor())
            delete e;
        m_panel.reset();
        SimControl::ClearFaults();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // 15 entries (the recorded patrol counts) open the editor; 16 refuse it.
    void sixteenRoutesRefuseTheEditor()
    {
        // Ids already taken are skipped and the count is read again on each pass. If the service
        // starts with one route under id 1, ids 2 to 15 are added, which makes 15.
        for (int id = 1; Routes().size() < 15; ++id)
            if (!FindRoute(Routes(), id))
                QCOMPARE(PtzTest::AddTwoPointRoute(id, "Route " + std::to_string(id), 5), 0);
        BindPanel();
        m_panel->on_btnAddPatrol_clicked();
        LivePatrolRoute* editor = OpenEditor();
        QVERIFY(editor);
        QVERIFY(Child<CustomEdit>(editor, "oNumber")->text().isEmpty());
        QCOMPARE(editor->RowCount(), 0);
        Child<QPushButton>(editor, "btnCancel")->click();
        // The test has not gone back to the event loop, so a deletion the editor deferred on
        // closing has to be run by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!OpenEditor());

        for (int id = 1; Routes().size() < 16; ++id)
            if (!FindRoute(Routes(), id))
                QCOMPARE(PtzTest::AddTwoPointRoute(id, "Route " + std::to_string(id), 5), 0);
        m_popped.clear();
        m_panel->on_btnAddPatrol_clicked();
        QVERIFY(!OpenEditor());
        QCOMPARE(Popped(), QStringList{QStringLiteral("The patrol route number should not be greater than 15.")});

        // An editor left open goes with its panel.
        m_panel->OnGetPatrolList();
        // The route is selected by the id kept as item data. Without the refresh just before, a
        // route added behind the panel could be absent, and findData would return -1.
        PatrolList()->setCurrentIndex(PatrolList()->findData(Routes().back().nCruiseId));
        m_panel->on_btnPatrolEdit_clicked();
        // QPointer turns null when the editor is destroyed, so the last check proves deletion and
        // not mere hiding.
        QPointer<LivePatrolRoute> open = OpenEditor();
        QVERIFY(open);
        m_panel.reset();
        QVERIFY(!open);
    }

    // Covers the limit of 32 rows, deletion by check box and by row button, and the four move
    // buttons.
    void rowLimitDeleteAndMoves()
    {
        auto e = AddModeEditor();
        for (int i = 0; i < 32; ++i)
            Child<QPushButton>(e.get(), "btnAddRoute")->click();
        m_popped.clear();
        Child<QPushButton>(e.get(), "btnAddRoute")->click();
        QCOMPARE(e->RowCount(), 32);
        // The editor's own count and the table's must agree: the 33rd click may add to neither.
        QCOMPARE(Table(e.get())->rowCount(), 32);
        QCOMPARE(Popped(), QStringList{QStringLiteral("Up to 32 presets are allowed.")});

        e = AddModeEditor();
        // All four rows use the same preset, so only the dwell time tells them apart.
        for (const char* dwell : {"11", "12", "13", "14"})
            AddRow(e.get(), 1, QLatin1String(dwell));
        m_popped.clear();
        Child<QPushButton>(e.get(), "btnDelRoute")->click();
        QCOMPARE(Popped(), QStringList{QStringLiteral("Please select at least one item.")});

        // Top on the fourth row: it comes first, the others keep their order;
        // the ends do nothing.
        RowButton(e.get(), 3, 3)->click();
        QCOMPARE(Dwells(e.get()), (QStringList{"14", "11", "12", "13"}));
        // Up on the first row, then bottom and down on the last: three moves with nowhere to go.
        RowButton(e.get(), 0, 1)->click();
        RowButton(e.get(), 3, 4)->click();
        RowButton(e.get(), 3, 2)->click();
        QCOMPARE(Dwells(e.get()), (QStringList{"14", "11", "12", "13"}));
        RowButton(e.get(), 1, 2)->click();
        QCOMPARE(Dwells(e.get()), (QStringList{"14", "12", "11", "13"}));

        // Rows 1 and 3 checked: 2 and 4 stay, in order.
        qobject_cast<QCheckBox*>(Table(e.get())->cellWidget(0, 0))->setChecked(true);
        qobject_cast<QCheckBox*>(Table(e.get())->cellWidget(2, 0))->setChecked(true);
        // The checked rows hold 14 and 11. Removing index 0 and then index 2 without allowing for
        // the shift would take 13 and leave 12, 11.
        Child<QPushButton>(e.get(), "btnDelRoute")->click();
        QCOMPARE(Dwells(e.get()), (QStringList{"12", "13"}));
        // A row's own delete button needs no check mark.
        RowButton(e.get(), 1, 5)->click();
        QCOMPARE(Dwells(e.get()), QStringList{"12"});
    }

    // Moving swaps presets, not list positions: after a row re-read a
    // shorter preset list, the same position holds another preset.
    void movesSwapPresetsById()
    {
        auto e = AddModeEditor();
        AddRow(e.get(), 1, QStringLiteral("10"));
        AddRow(e.get(), 2, QStringLiteral("10"));
        QCOMPARE(RouteTestSvc()->PtzDelPreset(RouteDome(), 1), 0);
        // Only the second row re-reads its presets. The first still lists the deleted preset 1, so
        // the two lists now differ and preset 2 sits at position 0 in the second.
        QMetaObject::invokeMethod(RowPreset(e.get(), 1), "showPresetList");
        QCOMPARE(RowPreset(e.get(), 1)->currentIndex(), 0);
        RowButton(e.get(), 0, 2)->click();
        QCOMPARE(RowPreset(e.get(), 0)->currentData().toInt(), 2);
        // Preset 1 has to survive the move although the service no longer has it and the receiving
        // row had re-read its list without it.
        QCOMPARE(RowPreset(e.get(), 1)->currentData().toInt(), 1);
    }

    // Builds three rows: preset 1 with dwell 10, one with no preset, and preset 2 with an empty
    // dwell. The middle row alone makes BuildTrackList fail; once it has a preset, the empty dwell
    // does not.
    void emptyPresetStopsTheBuild()
    {
        auto e = AddModeEditor();
        AddRow(e.get(), 1, QStringLiteral("10"));
        Child<QPushButton>(e.get(), "btnAddRoute")->click();
        AddRow(e.get(), 2, QString());
        m_popped.clear();
        QVERIFY(!e->BuildTrackList());
        QCOMPARE(Popped(), QStringList{QStringLiteral("The preset cannot be empty.")});
        RowPreset(e.get(), 1)->setCurrentIndex(RowPreset(e.get(), 1)->findData(2));
        QVERIFY(e->BuildTrackList());
        // An emptied dwell time is sent as 0: the service then refuses it.
        QCOMPARE(e->TrackList().size(), size_t(3));
        QCOMPARE(e->TrackList().back().nDwellTime, 0);
        QCOMPARE(e->TrackList().back().nPresetNo, 2);
        // Track points are numbered from 0.
        QCOMPARE(e->TrackList().front().nIndex, 0);
    }

    // Preview in add mode: the dome walks the new route, and Stop Preview
    // leaves no route behind. Save stores it and the panel selects it.
    void addModePreviewLeavesNoRoute()
    {
        BindPanel();
        m_panel->on_btnAddPatrol_clicked();
        LivePatrolRoute* e = OpenEditor();
        QVERIFY(e);
        Child<CustomEdit>(e, "oNumber")->setText(QStringLiteral("9"));
        Child<CustomEdit>(e, "oName")->setText(QStringLiteral("Gate walk"));
        AddRow(e, 1, QStringLiteral("5"));
        AddRow(e, 2, QStringLiteral("6"));
        auto* preview = Child<QPushButton>(e, "btnPrev");
        preview->click();
        QVERIFY(e->IsPreviewing());
        QCOMPARE(preview->text(), QStringLiteral("Stop Preview"));
        // Saving is blocked while the preview runs, since the route under this number is then only
        // a temporary one.
        QVERIFY(!Child<QPushButton>(e, "btnOk")->isEnabled());
        QCOMPARE(Svc::Ptz::RunningPatrol(RouteDome()), 9);
        preview->click();
        QVERIFY(!e->IsPreviewing());
        QCOMPARE(preview->text(), QStringLiteral("Preview"));
        // -1 means that no patrol is running.
        QCOMPARE(Svc::Ptz::RunningPatrol(RouteDome()), -1);
        QVERIFY(!FindRoute(Routes(), 9));

        // The same number 9 can be saved now because the preview's copy is gone; otherwise it
        // would count as already existing.
        Child<QPushButton>(e, "btnOk")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!OpenEditor());
        const std::optional<CCruiseBean> saved = FindRoute(Routes(), 9);
        QVERIFY(saved);
        QCOMPARE(saved->strName, std::string("Gate walk"));
        QCOMPARE(saved->listTrack.size(), size_t(2));
        QCOMPARE(saved->listTrack.back().nDwellTime, 6);
        QCOMPARE(PatrolList()->currentData().toInt(), 9);
    }

    // Edit mode: the name with brackets comes back whole; the preview writes
    // the edited points and its end restores the loaded ones; saving keeps
    // the unchanged name; a name of another route is refused.
    void editModePreviewRestoresAndSaves()
    {
        QCOMPARE(PtzTest::AddTwoPointRoute(3, "Yard [east]", 5), 0);
        // The second route is there only to supply a name that the edited route may not take.
        QCOMPARE(PtzTest::AddTwoPointRoute(4, "Dock", 5), 0);
        BindPanel();
        m_panel->OnGetPatrolList();
        PatrolList()->setCurrentIndex(PatrolList()->findData(3));
        m_panel->on_btnPatrolEdit_clicked();
        LivePatrolRoute* e = OpenEditor();
        QVERIFY(e);
        QCOMPARE(Child<CustomEdit>(e, "oName")->text(), QStringLiteral("Yard [east]"));
        QCOMPARE(Child<CustomEdit>(e, "oNumber")->text(), QStringLiteral("3"));
        QVERIFY(!Child<CustomEdit>(e, "oNumber")->isEnabled());
        QCOMPARE(e->RowCount(), 2);
        // The stored dwell is 5 and the edited one 20, so the number read back from the service
        // tells which version it holds.
        RowDwell(e, 0)->setText(QStringLiteral("20"));

        auto* preview = Child<QPushButton>(e, "btnPrev");
        preview->click();
        QVERIFY(e->IsPreviewing());
        QCOMPARE(FindRoute(Routes(), 3)->listTrack.front().nDwellTime, 20);
        QCOMPARE(Svc::Ptz::RunningPatrol(RouteDome()), 3);

        // A failed restore keeps the preview: the dome still holds the edit.
        // The panel then sees the patrol end and the restore runs again.
        SimControl::FailNext("PtzModifyCruise", 1001);
        m_popped.clear();
        preview->click();
        // The failed write must not reset the editor, or the dome would keep the 20 with nothing
        // left to put the 5 back.
        QVERIFY(e->IsPreviewing());
        QCOMPARE(preview->text(), QStringLiteral("Stop Preview"));
        QCOMPARE(FindRoute(Routes(), 3)->listTrack.front().nDwellTime, 20);
        // The wait lets events run until the second restore happens. The fault was armed for one
        // call, so this attempt succeeds.
        QTRY_VERIFY(!e->IsPreviewing());
        // Only the failed attempt raised a notice; the successful one is silent.
        QCOMPARE(m_popped.size(), 1);
        QCOMPARE(preview->text(), QStringLiteral("Preview"));
        QCOMPARE(FindRoute(Routes(), 3)->listTrack.front().nDwellTime, 5);
        QVERIFY(Child<CustomEdit>(e, "oName")->isEnabled());
        QVERIFY(!Child<CustomEdit>(e, "oNumber")->isEnabled());

        m_popped.clear();
        Child<CustomEdit>(e, "oName")->setText(QStringLiteral("Dock"));
        Child<QPushButton>(e, "btnOk")->click();
        QCOMPARE(Popped(), QStringList{QStringLiteral("The route name already exists. Please try another one.")});
        Child<CustomEdit>(e, "oName")->setText(QStringLiteral("Yard [east]"));
        Child<QPushButton>(e, "btnOk")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!OpenEditor());
        // The restore changed the service and not the editor's row, which still held 20, so saving
        // writes that value.
        QCOMPARE(FindRoute(Routes(), 3)->listTrack.front().nDwellTime, 20);
        QCOMPARE(FindRoute(Routes(), 3)->strName, std::string("Yard [east]"));
    }

    // Without the service the restore is said and the preview goes on: the
    // dome still holds the edit.
    void restoreWithoutTheServiceIsSaid()
    {
        QCOMPARE(PtzTest::AddTwoPointRoute(3, "Yard [east]", 5), 0);
        BindPanel();
        m_panel->OnGetPatrolList();
        PatrolList()->setCurrentIndex(PatrolList()->findData(3));
        m_panel->on_btnPatrolEdit_clicked();
        LivePatrolRoute* e = OpenEditor();
        QVERIFY(e);
        auto* preview = Child<QPushButton>(e, "btnPrev");
        preview->click();
        QVERIFY(e->IsPreviewing());
        m_popped.clear();
        SimControl::SetFacadeAvailable(false);
        // The result is 0 even though nothing was restored, so it does not tell whether the
        // preview ended; IsPreviewing does. This call and the click below are two attempts, hence
        // two notices.
        QCOMPARE(e->OnStopPreview(), 0);
        preview->click();
        SimControl::SetFacadeAvailable(true);
        QVERIFY(e->IsPreviewing());
        // The second notice can wait behind the first, so the list is polled until both have
        // arrived.
        QTRY_COMPARE(m_popped, (QStringList{QStringLiteral("System failed."), QStringLiteral("System failed.")}));
    }

    // The patrol ending during an add-mode preview (a movement of the dome)
    // returns the editor to idle and removes the route it added, never the
    // recorded patrol the idle state names.
    void patrolEndDuringPreview()
    {
        BindPanel();
        m_panel->on_btnAddPatrol_clicked();
        LivePatrolRoute* e = OpenEditor();
        Child<CustomEdit>(e, "oNumber")->setText(QStringLiteral("7"));
        Child<CustomEdit>(e, "oName")->setText(QStringLiteral("Loop"));
        AddRow(e, 1, QStringLiteral("5"));
        AddRow(e, 2, QStringLiteral("5"));
        Child<QPushButton>(e, "btnPrev")->click();
        QVERIFY(e->IsPreviewing());
        // The command goes straight to the service, past the panel, so the editor learns of the
        // patrol's end only later, and the next check has to wait for it.
        QCOMPARE(RouteTestSvc()->PtzSetCommand(RouteDome(), static_cast<tagPtzCmd>(0x0402)), 0);
        QTRY_VERIFY(!e->IsPreviewing());
        QCOMPARE(Child<QPushButton>(e, "btnPrev")->text(), QStringLiteral("Preview"));
        QVERIFY(!FindRoute(Routes(), 7));
    }

    // The checks run in a fixed order: number missing, number taken, name missing, name taken.
    // Each step mends the previous complaint and so reaches the next one, with the number left at
    // 5 from the last table row onward.
    void checksBeforeWriting()
    {
        auto e = AddModeEditor();
        // Route 2 is added after the editor was initialised, so the duplicate check passes only if
        // it does not rely on a list read at that time.
        QCOMPARE(PtzTest::AddTwoPointRoute(2, "Taken", 5), 0);
        const std::pair<QString, QString> rows[] = {
            {QString(), QStringLiteral("Please enter the route number.")},
            {QStringLiteral("2"), QStringLiteral("The route number already exists. Please try another one.")},
            {QStringLiteral("5"), QStringLiteral("Please enter the route name.")},
        };
        for (const auto& r : rows) {
            Child<CustomEdit>(e.get(), "oNumber")->setText(r.first);
            m_popped.clear();
            Child<QPushButton>(e.get(), "btnOk")->click();
            QCOMPARE(Popped(), QStringList{r.second});
        }
        Child<CustomEdit>(e.get(), "oName")->setText(QStringLiteral("Taken"));
        m_popped.clear();
        Child<QPushButton>(e.get(), "btnOk")->click();
        QCOMPARE(Popped(), QStringList{QStringLiteral("The route name already exists. Please try another one.")});
        Child<CustomEdit>(e.get(), "oName")->setText(QStringLiteral("Fresh"));
        // Number and name are now valid, which leaves the single row as the reason for refusing
        // the preview.
        AddRow(e.get(), 1, QStringLiteral("10"));
        m_popped.clear();
        Child<QPushButton>(e.get(), "btnPrev")->click();
        QCOMPARE(Popped(), QStringList{QStringLiteral("A patrol route must include at least two presets.")});
        QVERIFY(!e->IsPreviewing());
    }

    // A route that could not be read has nothing to restore: no preview.
    void unloadedRouteHasNoPreview()
    {
        QCOMPARE(PtzTest::AddTwoPointRoute(3, "Yard", 5), 0);
        // Makes the read of the route fail once, so InitData finds the route's name in the text
        // but gets no points.
        SimControl::FailNext("PtzGetCruise", 1001);
        // Lives on the stack and is gone before cleanup looks for open editors, which it would
        // otherwise delete.
        LivePatrolRoute e;
        e.m_lChannelId = RouteDome();
        e.m_strRouteText = QStringLiteral("3[Yard]");
        e.m_nEditMode = 1;
        // Channel, route text and edit mode have to be set first, as InitData loads the route from
        // them.
        e.InitData();
        QCOMPARE(e.RowCount(), 0);
        QVERIFY(!Child<QPushButton>(&e, "btnPrev")->isEnabled());
        e.show();
        QTest::keyClick(&e, Qt::Key_Escape);
        // Escape must not close the editor.
        QVERIFY(e.isVisible());
    }
};

CORVANE_TEST(TestPatrolRoute)
#include "tst_patrolroute.moc"
