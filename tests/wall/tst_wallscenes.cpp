// Scenes of a wall: the service keeps them (the playing one is what the wall
// shows), the page saves, adds, renames and deletes them, and the scene
// panel lists them and passes its commands on.
#include "answermodal.h"
#include "testenv.h"
#include "testmain.h"
#include "walltest.h"

#include "widgets/pop_info.h"
#include "core/txterrcode.h"
#include "framework/mymessagbox.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "live/viewsavedlg.h"
#include "wall/canvas/wall_scene.h"
#include "wall/plans/wallsceneedit.h"
#include "wall/plans/wallscenepanel.h"
#include "wall/operate/wallvideowall.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QRadioButton>

namespace WallScenesTests {

using WallTest::kLobbyWall;

// Checks a wall's scenes at three levels: the service calls, the wall page that makes them, and
// the panel that lists scenes and emits commands. Each test starts from a fresh service in which
// the lobby wall plays "Day" and also holds "Night". Dialogs are answered in advance: the helper
// that fills one in has to be called before the page call that opens it, and message boxes get
// their answer from a responder. Messages shown to the user are collected in m_pops, and most
// tests compare the service's own list afterwards instead of relying on the widgets.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// QCOMPARE cannot be used in a function that returns a value, since it expands to a plain return.
// qFail() only records the failure, so the caller still gets the list, possibly empty.
std::list<CVideoWallSceneInfo> Scenes(WALL_ID wall = kLobbyWall)
{
    std::list<CVideoWallSceneInfo> list;
    if (const int rc = svc()->VideoWallGetSceneList(wall, list); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("VideoWallGetSceneList answered %1").arg(rc)), __FILE__, __LINE__);
    return list;
}

// Gives the names in the service's order with a star after the playing one, so a single comparison
// covers order, names and playing state.
QStringList SceneNames(WALL_ID wall = kLobbyWall)
{
    QStringList names;
    for (const CVideoWallSceneInfo& s : Scenes(wall))
        names << QString::fromStdString(s.strName) + (s.nPlaying ? QStringLiteral("*") : QString());
    return names;
}

// Looks only at the lobby wall and asks the service anew on each call, so the answer follows
// renames and deletions. An unknown name gives -1.
long long SceneId(const std::string& name)
{
    for (const CVideoWallSceneInfo& s : Scenes())
        if (s.strName == name)
            return s.lId;
    return -1;
}

// Counts the windows of the scene that is playing now. The tests use it to see that the windows
// came along when a scene was saved under another name.
int WindowCount()
{
    CVideoWallScene scene;
    if (const int rc = svc()->VideoWallGetCurScene(kLobbyWall, 0, scene); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("VideoWallGetCurScene answered %1").arg(rc)), __FILE__, __LINE__);
    return static_cast<int>(scene.listWnd.size());
}

CVideoWallInfo LobbyWall()
{
    CVideoWallInfo wall;
    if (const int rc = svc()->VideoWallGetWall(kLobbyWall, wall); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("VideoWallGetWall answered %1").arg(rc)), __FILE__, __LINE__);
    return wall;
}

// The name is captured by value because the answer runs after this function has returned. The OK
// slot is called by its name through the meta-object, so it need not be accessible from here.
void SceneNameInDialog(const QString& name)
{
    AnswerModal<WallSceneEdit>([name](WallSceneEdit* dlg) {
        dlg->NameEdit()->setText(name);
        QMetaObject::invokeMethod(dlg, "on_btnOK_clicked");
    });
}

// Save (in place) or Save As under a name.
void SaveInDialog(const QString& newName)
{
    AnswerModal<ViewSaveDlg>([newName](ViewSaveDlg* dlg) {
        // An empty name, which QString() also counts as, selects saving in place; any other text
        // becomes the new name.
        if (newName.isEmpty()) {
            dlg->SaveButton()->setChecked(true);
        } else {
            dlg->SaveAsButton()->setChecked(true);
            dlg->NameEdit()->setText(newName);
        }
        QMetaObject::invokeMethod(dlg, "on_btnOK_clicked");
    });
}

class TestWallScenes : public QObject
{
    Q_OBJECT
private:
    // Filled by the connection made in initTestCase() and emptied in init(). A test clears it
    // again where an earlier message could satisfy a later check.
    QList<PopMsg> m_pops;
    // Serves as the main frame of the message singleton while the tests run.
    QWidget m_host;

    // Matches the whole text, not a part of it; a negative type accepts a message of any type.
    bool Popped(const QString& text, int type = -1) const
    {
        for (const PopMsg& msg : m_pops)
            if (msg.strText == text && (type < 0 || msg.nType == type))
                return true;
        return false;
    }

private slots:
    void initTestCase()
    {
        PopInfo::GetInstance()->SetIntervalForTest(5);
        PopInfo::GetInstance()->pMainFrame = &m_host;
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& msg) { m_pops << msg; });
    }
    // Both singletons can outlive this object, so the pointer to m_host and the responder are
    // taken back.
    void cleanupTestCase()
    {
        PopInfo::GetInstance()->pMainFrame = nullptr;
        MyMessagBox::SetTestResponder(nullptr);
    }
    void init()
    {
        SimControl::ClearFaults();
        SimControl::ClearPermissionOverrides();
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_pops.clear();
        // The default answer to every message box is 1, which agrees; a test that needs "No"
        // installs a responder returning 0.
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
    }
    // Qt calls this after a failed test too, so a permission override or an armed fault does not
    // leak when a check returns early.
    void cleanup()
    {
        SimControl::ClearFaults();
        SimControl::ClearPermissionOverrides();
        MyMessagBox::SetTestResponder(nullptr);
    }

    // The service: names are kept apart, the maximum holds, the playing
    // scene is what the wall shows, and deleting it starts another.
    void theServiceKeepsAWallsScenes()
    {
        QCOMPARE(SceneNames(), (QStringList{"Day*", "Night"}));
        const int dayWindows = WindowCount();
        QVERIFY(dayWindows > 0);

        CVideoWallSceneInfo twice;
        twice.strName = "Night";
        QCOMPARE(svc()->VideoWallAddScene(kLobbyWall, twice), int(SVC_ERR_ORG_NAME_EXISTS));
        CVideoWallSceneInfo bad;
        // The escape ends before the n, which is no hex digit, so the name holds a single control
        // character between "bad" and "name".
        bad.strName = "bad\x01name";
        QVERIFY(svc()->VideoWallAddScene(kLobbyWall, bad) != 0);

        CADUCapability cap;
        CVideoWallInfo wall = LobbyWall();
        QCOMPARE(svc()->VideoWallGetCap(wall, cap), 0);
        // Counting starts from the scenes present, so the two refused adds above must not have
        // left anything behind. With two scenes and a maximum of 4, it would add "Extra 2" and
        // "Extra 3".
        for (int i = int(Scenes().size()); i < cap.nMaxScene; ++i) {
            CVideoWallSceneInfo scene;
            scene.strName = "Extra " + std::to_string(i);
            QCOMPARE(svc()->VideoWallAddScene(kLobbyWall, scene), 0);
            // The service writes the new id back into the bean it was given.
            QVERIFY(scene.lId > 0);
        }
        CVideoWallSceneInfo over;
        over.strName = "One too many";
        QCOMPARE(svc()->VideoWallAddScene(kLobbyWall, over), int(SVC_ERR_NO_MORE_SCENES_ALLOWED));

        // Starting Night shows its windows; deleting it starts the oldest left.
        QCOMPARE(svc()->VideoWallEnableScene(kLobbyWall, SceneId("Night")), 0);
        QCOMPARE(SceneNames().mid(0, 2), (QStringList{"Day", "Night*"}));
        // The batch mixes a real scene with an id that does not exist. The call as a whole reports
        // the error, yet the valid item is still deleted, and each item carries its own result.
        std::list<CBatchTaskResult> items{CBatchTaskResult(SceneId("Night"), 0), CBatchTaskResult(999999, 0)};
        QCOMPARE(svc()->VideoWallDelScene(kLobbyWall, items), int(SVC_ERR_OBJECT_NOT_FOUND));
        QCOMPARE(items.front().nResult, 0);
        QCOMPARE(items.back().nResult, int(SVC_ERR_OBJECT_NOT_FOUND));
        QCOMPARE(SceneNames().first(), QStringLiteral("Day*"));
        QCOMPARE(WindowCount(), dayWindows);

        // A scene of another wall is not this wall's.
        QVERIFY(svc()->VideoWallEnableScene(WallTest::kControlRoom, SceneId("Day")) != 0);
    }

    // Save in place, save as a new name (the windows go with it), save over
    // another scene only when the user agrees, and a failed add saves
    // nothing.
    void savingTheShownScene()
    {
        WallVideoWall page(WallScene::OperateService, LobbyWall(), true);
        const int dayWindows = WindowCount();

        SimControl::ClearCallLog();
        SaveInDialog(QString());
        page.OnSaveScene();
        QCOMPARE(SceneNames(), (QStringList{"Day*", "Night"}));

        SaveInDialog(QStringLiteral("Evening"));
        page.OnSaveScene();
        // Saving under a new name also starts the new scene, so the star moves from "Day" to
        // "Evening".
        QCOMPARE(SceneNames(), (QStringList{"Day", "Night", "Evening*"}));
        QCOMPARE(WindowCount(), dayWindows);

        // The name of another scene: "No" saves nothing.
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 0; });
        SimControl::ClearCallLog();
        SaveInDialog(QStringLiteral("Night"));
        page.OnSaveScene();
        // The names would look the same if "Night" had been overwritten, so the call log is what
        // shows that nothing was saved.
        for (const SimControl::CallRecord& call : SimControl::CallLog())
            QVERIFY(call.strOp != "VideoWallSaveScene");
        QCOMPARE(SceneNames(), (QStringList{"Day", "Night", "Evening*"}));
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
        SaveInDialog(QStringLiteral("Night"));
        page.OnSaveScene();
        // Agreeing reuses the existing "Night" instead of adding a fourth scene, and makes it the
        // playing one.
        QCOMPARE(SceneNames(), (QStringList{"Day", "Night*", "Evening"}));
        QCOMPARE(WindowCount(), dayWindows);

        // Only the next add fails. "Late" is a new name, so the page has to add the scene before
        // it can save into it, and the save must not follow the failed add.
        SimControl::FailNext("VideoWallAddScene", SVC_ERR_DB_OPERATION_FAILED);
        SimControl::ClearCallLog();
        SaveInDialog(QStringLiteral("Late"));
        page.OnSaveScene();
        QTRY_VERIFY(Popped(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATION_FAILED), 0));
        for (const SimControl::CallRecord& call : SimControl::CallLog())
            QVERIFY(call.strOp != "VideoWallSaveScene");
        QCOMPARE(Scenes().size(), size_t(3));
    }

    void addingRenamingAndDeletingScenes()
    {
        WallVideoWall page(WallScene::OperateService, LobbyWall(), true);
        // The page goes by the count it is handed: the wall holds two scenes, yet passing the
        // maximum is refused. No dialog answer is prepared, because no dialog may open.
        page.OnAddScene(page.Capability().nMaxScene);
        QTRY_VERIFY(Popped(QStringLiteral("No more scenes allowed."), 1));
        QCOMPARE(Scenes().size(), size_t(2));

        SceneNameInDialog(QStringLiteral("Weekend"));
        page.OnAddScene(2);
        QCOMPARE(SceneNames(), (QStringList{"Day*", "Night", "Weekend"}));

        SceneNameInDialog(QStringLiteral("Sunday"));
        page.OnEditScene(SceneId("Weekend"));
        QCOMPARE(SceneNames().last(), QStringLiteral("Sunday"));
        m_pops.clear();
        SceneNameInDialog(QStringLiteral("Day"));
        page.OnEditScene(SceneId("Sunday"));
        QTRY_VERIFY(Popped(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_ORG_NAME_EXISTS), 0));

        // Finding "Sunday" by name also relies on the refused rename having left the old name in
        // place; otherwise the id would be -1.
        page.OnDelScene(SceneId("Sunday"));
        QCOMPARE(SceneNames(), (QStringList{"Day*", "Night"}));

        // Without the wall rights the service refuses, and it is said.
        SimControl::SetPermissionOverride(USER_PERM_CONFIG_WALL, false);
        SimControl::SetPermissionOverride(USER_PERM_OPERATE_WALL, false);
        m_pops.clear();
        page.OnDelScene(SceneId("Night"));
        QTRY_VERIFY(Popped(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NO_DEVICE_PERMISSION), 0));
        QCOMPARE(Scenes().size(), size_t(2));
    }

    // The playing scene's mark stands out by its colour, not only by its
    // shape: a play sign beside the others' pause signs is easily missed.
    void thePlayingSceneStandsOut()
    {
        WallScenePanel panel;
        panel.SetWall(kLobbyWall);
        QCOMPARE(panel.Model()->rowCount(), 2);
        QList<QColor> playing, others;
        for (int r = 0; r < panel.Model()->rowCount(); ++r) {
            const TreeItem* item = panel.Model()->ItemOf(panel.Model()->index(r, 0));
            // The item's icon is a path that QImage can load; converting to one format makes the
            // pixel values of both marks comparable.
            const QImage mark = QImage(item->icon).convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!mark.isNull(), qPrintable(item->icon));
            QMap<QRgb, int> counts;
            for (int y = 0; y < mark.height(); ++y)
                for (int x = 0; x < mark.width(); ++x)
                    if (qAlpha(mark.pixel(x, y)) == 255)
                        ++counts[mark.pixel(x, y)];
            QVERIFY(!counts.isEmpty());
            QRgb main = counts.firstKey();
            // Finds the most frequent colour. On a tie the lowest colour value stays, because the
            // map is sorted and only a larger count replaces it.
            for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
                if (it.value() > counts.value(main))
                    main = it.key();
            std::list<CVideoWallSceneInfo> scenes;
            QCOMPARE(svc()->VideoWallGetSceneList(kLobbyWall, scenes), 0);
            bool isPlaying = false;
            // Whether a scene plays is asked of the service, so the sorting into the two lists
            // does not depend on the icon being tested.
            for (const CVideoWallSceneInfo& scene : scenes)
                isPlaying |= scene.lId == item->bean.id.toLongLong() && scene.nPlaying != 0;
            (isPlaying ? playing : others) << QColor(main);
        }
        QCOMPARE(playing.size(), 1);
        QCOMPARE(others.size(), 1);
        const QColor a = playing.first(), b = others.first();
        // Sums the differences of the three channels, so the range is 0 to 765. A green of (0,
        // 160, 0) against a grey of (128, 128, 128) gives 128 + 32 + 128 = 288 and passes; two
        // greys of 128 and 160 give 96 and fail.
        const int distance = qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
        QVERIFY2(distance > 120, qPrintable(a.name() + QLatin1Char(' ') + b.name()));
    }

    void theScenePanelListsAndPassesOnItsCommands()
    {
        WallScenePanel panel;
        QVERIFY(!panel.AddButton()->isEnabled());
        QCOMPARE(panel.Model()->rowCount(), 0);
        panel.SetWall(kLobbyWall);
        QVERIFY(panel.AddButton()->isEnabled());
        QCOMPARE(panel.Model()->rowCount(), 2);

        // The keyword stays across a reload; Add counts the hidden rows.
        panel.OnFilter(QStringLiteral("Nig"));
        CVideoWallSceneInfo added;
        added.strName = "Nightfall";
        QCOMPARE(svc()->VideoWallAddScene(kLobbyWall, added), 0);
        // Nothing asks the panel to refresh: the added scene has to arrive through the service's
        // event, so the row count is polled.
        QTRY_COMPARE(panel.Model()->rowCount(), 3);
        int shown = 0;
        for (int r = 0; r < panel.Model()->rowCount(); ++r)
            shown += panel.Tree()->isRowHidden(r, QModelIndex()) ? 0 : 1;
        // "Nig" matches "Night" and "Nightfall"; "Day" is hidden in the view but remains a row of
        // the model.
        QCOMPARE(shown, 2);
        COMMON_ID passed = -1;
        connect(&panel, &WallScenePanel::add_scene, this, [&passed](COMMON_ID n) { passed = n; });
        panel.on_btnAdd_clicked();
        // The signal carries the number of all scenes, 3 and not the 2 shown, which lets the page
        // compare it with the wall's maximum.
        QCOMPARE(passed, 3LL);
        panel.OnFilter(QString());

        // Another wall's list changing leaves this one alone.
        SimControl::ClearCallLog();
        CVideoWallSceneInfo elsewhere;
        elsewhere.strName = "Elsewhere";
        QCOMPARE(svc()->VideoWallAddScene(WallTest::kControlRoom, elsewhere), 0);
        // The absence of a reload proves nothing until the event has been delivered and handled,
        // hence the wait and the event loop run before the log is read.
        QVERIFY(SimControl::WaitIdle(2000));
        QCoreApplication::processEvents();
        for (const SimControl::CallRecord& call : SimControl::CallLog())
            QVERIFY(call.strOp != "VideoWallGetSceneList");

        // A play button starts its row's scene, not the current row's.
        connect(&panel, &WallScenePanel::switch_scene, this, [&passed](COMMON_ID n) { passed = n; });
        // Found again after every rebuild: an index of the old rows points at freed items.
        auto nightRow = [&panel] {
            for (int r = 0; r < panel.Model()->rowCount(); ++r)
                if (panel.Model()->ItemOf(panel.Model()->index(r, 0))->bean.id.toLongLong() == SceneId("Night"))
                    return panel.Model()->index(r, 0);
            return QModelIndex();
        };
        QModelIndex night = nightRow();
        QVERIFY(night.isValid());
        // A numbered scene shows its number before its name.
        QCOMPARE(night.data().toString(), QStringLiteral("2 Night"));
        panel.Tree()->setCurrentIndex(panel.Model()->index(0, 0));
        // The current row was just set to the first one, so getting the id of "Night" shows that
        // the index passed in decides.
        panel.On_pushTreeItemButton(0, night);
        QCOMPARE(passed, SceneId("Night"));

        // Edit and Delete want a row; Delete asks first.
        panel.Tree()->setCurrentIndex(QModelIndex());
        panel.on_btnEdit_clicked();
        QTRY_VERIFY(Popped(QStringLiteral("Please select a scene."), 1));
        QSignalSpy deletes(&panel, &WallScenePanel::del_scene);
        night = nightRow();
        QVERIFY(night.isValid());
        panel.Tree()->setCurrentIndex(night);
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 0; });
        panel.on_btnDel_clicked();
        QCOMPARE(deletes.count(), 0);
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
        panel.on_btnDel_clicked();
        // The panel only emits the command and deletes nothing itself; the count stays at 0 after
        // "No" and reaches 1 after agreement.
        QCOMPARE(deletes.count(), 1);

        // A list that cannot be read is said.
        m_pops.clear();
        SimControl::FailNext("VideoWallGetSceneList", SVC_ERR_DB_OPERATION_FAILED);
        panel.RefreshScenes();
        QTRY_VERIFY(Popped(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATION_FAILED), 0));

        // Having no wall empties the list and disables editing, as before the first SetWall().
        panel.SetWall(-1);
        QVERIFY(!panel.EditButton()->isEnabled());
        QCOMPARE(panel.Model()->rowCount(), 0);
    }

    // Shows the dialog without exec(), so the test can press OK itself and look at the dialog
    // after a refusal.
    void theNameDialogWantsAName()
    {
        WallSceneEdit dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QMetaObject::invokeMethod(&dlg, "on_btnOK_clicked");
        QTRY_VERIFY(Popped(QStringLiteral("The scene name cannot be empty."), 1));
        QVERIFY(dlg.isVisible());
        QTest::keyClicks(dlg.NameEdit(), QString(21, QLatin1Char('x')));
        // Of the 21 typed characters the field keeps 20.
        QCOMPARE(dlg.GetName().size(), 20);
        dlg.NameEdit()->setText(QStringLiteral(" "));
        QMetaObject::invokeMethod(&dlg, "on_btnOK_clicked");
        // A single space is not empty, so it passes the check that refused the blank field, and
        // the dialog is accepted.
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
};

} // namespace WallScenesTests

using WallScenesTests::TestWallScenes;
CORVANE_TEST(TestWallScenes)
#include "tst_wallscenes.moc"
