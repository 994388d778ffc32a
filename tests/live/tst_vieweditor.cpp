#include "livetest.h"
#include "testenv.h"
#include "testmain.h"

#include "widgets/pop_info.h"
#include "framework/dragpayload.h"
#include "framework/mymessagbox.h"
#include "framework/searchedit.h"
#include "framework/tableviewex.h"
#include "framework/treemodel.h"
#include "shared/multiseqeditdlg.h"
#include "shared/patrol_panel.h"
#include "shared/view_panel.h"
#include "video/patrollist.h"
#include "shared/viewconfig_dlg.h"
#include "live/viewconfigform.h"
#include "shared/viewconfigpane.h"
#include "shared/viewconfigpanel.h"
#include "shared/viewlayout.h"
#include "video/playctrllayout.h"
#include "video/wallpanestatus.h"
#include "widgets/customedit.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>
#include <QtTest/QtTest>

#include <memory>

using namespace LiveTest;

namespace {

CServiceManager* viewSvc()
{
    return CServiceManager::GetInstance();
}

// Every video channel of the site, in device order.
QList<CHN_ID> SiteChannels()
{
    QList<CHN_ID> ids;
    std::map<DEV_ID, std::list<CCameraInfo>> devices;
    if (const int rc = viewSvc()->DevGetAllDevAndCameraMap(devices, false); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("DevGetAllDevAndCameraMap answered %1").arg(rc)), __FILE__, __LINE__);
    for (const auto& dev : devices)
        for (const CCameraInfo& cam : dev.second)
            ids << cam.lChnId;
    return ids;
}

// Drops a payload on a pane as a drag from the editor's trees would.
void Drop(ViewConfigPane* pPane, QMimeData* pData)
{
    std::unique_ptr<QMimeData> owned(pData);
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, pData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pPane, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, pData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pPane, &drop);
}

QMimeData* CameraNode(CHN_ID lChnId)
{
    return DragPayload::TreeNode(QVariant(qlonglong(lChnId)), 0, TREE_NODE_CHANNEL, {});
}

long long AddView(const std::string& strName, int nKind = 1)
{
    CViewBean view;
    view.strName = strName;
    view.nKind = nKind;
    view.nLayout = VIDEO_LAYOUT_4;
    CViewRes res;
    res.lChnId = Chn(kNvrA, 1);
    res.nStream = 1;
    view.mapRes[0] = res;
    return viewSvc()->ViewAddElement(view) == SVC_OK ? view.lId : -1;
}

int ViewRow(const ViewConfigForm& page, long long lId)
{
    for (int i = 0; i < page.Views().size(); ++i)
        if (page.Views().at(i).lId == lId)
            return i;
    return -1;
}

} // namespace

// The view editor, its panes and the View page.
class TestViewEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qRegisterMetaType<CViewRes>();
        PopInfo::GetInstance()->SetIntervalForTest(1);
        PopInfo::GetInstance()->pMainFrame = &m_host;
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& m) { m_popped << m.strText; });
    }
    void cleanupTestCase()
    {
        PopInfo::GetInstance()->pMainFrame = nullptr;
    }
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        SimControl::ClearCallLog();
        m_popped.clear();
    }
    void cleanup()
    {
        MyMessagBox::SetTestResponder(nullptr);
        ViewConfigDlg::SetRunnerForTest(nullptr);
        ViewConfigDlg::SetStreamChooserForTest(nullptr);
        ViewPanel::SetIntervalAskerForTest(nullptr);
        SimControl::ClearPermissionOverrides();
    }

    // Checked channels dropped on pane 2 of four fill panes 2 and 3, the rest
    // is dropped, pane 2 ends selected; the ids travel in the payload.
    void batchDropFillsFromThePane()
    {
        const QList<CHN_ID> all = SiteChannels();
        QVERIFY(all.size() >= 10);
        ViewConfigDlg dialog(nullptr, nullptr);
        dialog.OnSetLayout(VIDEO_LAYOUT_4);
        QCOMPARE(dialog.ShownPanes(), 4);
        Drop(dialog.Pane(2), DragPayload::CheckedChannels(all.mid(0, 10)));
        QCOMPARE(dialog.Pane(2)->GetRes().lChnId, all.at(0));
        QCOMPARE(dialog.Pane(3)->GetRes().lChnId, all.at(1));
        QVERIFY(!dialog.Pane(0)->IsBound());
        QVERIFY(!dialog.Pane(4)->IsBound());
        QCOMPARE(dialog.SelectedPane(), dialog.Pane(2));
        QVERIFY(dialog.Pane(2)->IsSelected());
        QVERIFY(dialog.ChannelTree()->IsUsed(all.at(1)));
        QVERIFY(!dialog.ChannelTree()->IsUsed(all.at(2)));
        // The device's key is stored with the pane for re-linking.
        QVERIFY(!dialog.Pane(2)->GetRes().strDevCode.empty());
    }

    // Fewer panes move the selection to pane 0 only when it falls outside;
    // a code of 30 or more is refused.
    void layoutChangesKeepASelectedPane_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("expected");
        QTest::newRow("pane 6 of 9 to 4") << 6 << 0;
        QTest::newRow("pane 2 of 9 to 4") << 2 << 2;
    }
    void layoutChangesKeepASelectedPane()
    {
        QFETCH(int, selected);
        QFETCH(int, expected);
        ViewConfigDlg dialog(nullptr, nullptr);
        dialog.OnSetLayout(VIDEO_LAYOUT_9);
        dialog.OnSelPane(dialog.Pane(selected));
        dialog.OnSetLayout(VIDEO_LAYOUT_4);
        QCOMPARE(dialog.SelectedPane(), dialog.Pane(expected));
        QVERIFY(dialog.Pane(expected)->IsSelected());
        dialog.OnSetLayout(static_cast<VIDEO_LAYOUT_E>(30));
        QCOMPARE(dialog.CurrentLayout(), int(VIDEO_LAYOUT_4));
    }

    // The layout bar's picker opens above its button and toggles; a pane's
    // close button sits in its top-right corner.
    void layoutBarAndPaneGeometry()
    {
        QCOMPARE(ViewLayout::PopupPos(QPoint(500, 800), 200), QPoint(385, 595));
        ViewLayout bar(nullptr);
        bar.show();
        bar.on_btnLayout_clicked();
        QVERIFY(!bar.Popup()->isHidden());
        bar.on_btnLayout_clicked();
        QVERIFY(bar.Popup()->isHidden());
        ViewConfigPane pane(nullptr);
        pane.resize(300, 200);
        pane.show();
        QCOMPARE(pane.StatusBar()->geometry().topLeft(), QPoint(283, 1));
    }

    // A pane's text fits the room inside its frame: whole when it fits,
    // elided in the middle when not, never cut off at the label's edge.
    void aPaneTextFitsItsLabel_data()
    {
        QTest::addColumn<int>("spare");
        QTest::addColumn<bool>("whole");
        QTest::newRow("far too narrow") << -40 << false;
        QTest::newRow("within the frame's margins") << 16 << false;
        QTest::newRow("fits inside the margins") << 24 << true;
        QTest::newRow("roomy") << 60 << true;
    }
    void aPaneTextFitsItsLabel()
    {
        QFETCH(int, spare);
        QFETCH(bool, whole);
        ViewConfigPane pane(nullptr);
        CViewRes res;
        res.lChnId = Chn(kDome);
        pane.SetRes(res);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        const QString full = pane.FullText();
        QVERIFY(full.startsWith(QStringLiteral("Live: ")));
        QLabel* label = pane.Label();
        const int width = label->fontMetrics().horizontalAdvance(full) + spare;
        pane.resize(width, 120);
        QTRY_COMPARE(pane.width(), width);
        // The pane's layout, then the frame's.
        for (int i = 0; i < 2; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 in %2 px").arg(label->text()).arg(label->width())));
        QCOMPARE(label->text() == full, whole);
    }

    // A camera in two panes keeps its mark when one is closed; a camera
    // dropped on a sequence pane gives the sequence up first.
    void marksFollowThePanes()
    {
        CPatrolBean seq;
        seq.strName = "Round";
        CPatrolRes r;
        r.lChnId = Chn(kNvrA, 1);
        seq.vecPatrolRes.push_back(r);
        QCOMPARE(viewSvc()->PatrolAddElement(seq), 0);

        ViewConfigDlg dialog(nullptr, nullptr);
        dialog.OnSetLayout(VIDEO_LAYOUT_4);
        const CHN_ID cam = Chn(kDome);
        Drop(dialog.Pane(0), CameraNode(cam));
        Drop(dialog.Pane(1), CameraNode(cam));
        // Adapted to the layout: a four-pane view plays the main stream.
        QCOMPARE(dialog.Pane(0)->GetRes().nStream, 0);
        dialog.Pane(0)->OnClose();
        QVERIFY(!dialog.Pane(0)->IsBound());
        QVERIFY(dialog.ChannelTree()->IsUsed(cam));
        dialog.Pane(1)->OnClose();
        QVERIFY(!dialog.ChannelTree()->IsUsed(cam));

        Drop(dialog.Pane(2), DragPayload::TreeNode(QVariant(qlonglong(seq.lId)), 0, TREE_NODE_SEQUENCE, {}));
        QCOMPARE(dialog.Pane(2)->GetRes().nType, 1);
        QSignalSpy given(dialog.Pane(2), &ViewConfigPane::del_res);
        QSignalSpy bound(dialog.Pane(2), &ViewConfigPane::bind_res);
        Drop(dialog.Pane(2), CameraNode(cam));
        QCOMPARE(given.count(), 1);
        QCOMPARE(given.at(0).at(0).value<CViewRes>().nType, 1);
        QCOMPARE(bound.count(), 1);
        const CViewRes now = bound.at(0).at(1).value<CViewRes>();
        QCOMPARE(now.nType, 0);
        QCOMPARE(now.lChnId, cam);
        QCOMPARE(now.nStream, 255);
        QCOMPARE(dialog.Pane(2)->FullText().startsWith(QStringLiteral("Live: ")), true);
    }

    // OK: a name first; all 64 panes go to the service, those beyond the
    // layout empty; a refused add keeps the dialog for a second add.
    void saveSendsEveryPane()
    {
        ViewConfigDlg dialog(nullptr, nullptr);
        dialog.OnSetLayout(VIDEO_LAYOUT_4);
        Drop(dialog.Pane(1), CameraNode(Chn(kNvrA, 2)));
        dialog.on_btnOK_clicked();
        QTRY_VERIFY(m_popped.contains(QStringLiteral("Please enter the view name.")));
        QCOMPARE(Calls("ViewAddElement", 0), 0);

        dialog.NameEdit()->setText(QStringLiteral("Gate and yard"));
        SimControl::FailNext("ViewAddElement", SVC_ERR_DB_OPERATION_FAILED);
        dialog.on_btnOK_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        dialog.on_btnOK_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(Calls("ViewAddElement", 0), 1);
        QCOMPARE(Calls("ViewAddElement", SVC_ERR_DB_OPERATION_FAILED), 1);
        QCOMPARE(dialog.Record().mapRes.size(), size_t(64));

        CViewBean stored;
        QCOMPARE(viewSvc()->ViewGetElement(dialog.Record().lId, stored), 0);
        QCOMPARE(stored.nLayout, int(VIDEO_LAYOUT_4));
        QCOMPARE(stored.mapRes.count(1), size_t(1));
        QCOMPARE(stored.mapRes[1].lChnId, Chn(kNvrA, 2));
    }

    // Without the sequence editing right the editor's sequence buttons are
    // not offered; without the view right the service refuses to store.
    void rightsAreKept()
    {
        SimControl::SetPermissionOverride(USER_PERM_EDIT_SEQUENCE, false);
        ViewConfigDlg dialog(nullptr, nullptr);
        for (QWidget* btn : dialog.SequenceButtons())
            QVERIFY(btn->isHidden());
        SimControl::SetPermissionOverride(USER_PERM_VIEW, false);
        CViewBean view;
        view.strName = "No right";
        QCOMPARE(viewSvc()->ViewAddElement(view), int(SVC_ERR_NO_DEVICE_PERMISSION));
        std::list<CBatchTaskResult> batch{CBatchTaskResult(1, 0)};
        QCOMPARE(viewSvc()->ViewDelElements(batch), int(SVC_ERR_NO_DEVICE_PERMISSION));
    }

    // Batch Add: checked channels from the selected pane on, with the stream
    // chosen; a cancelled choice changes nothing and keeps the checks.
    void batchAddAsksForTheStream()
    {
        ViewConfigDlg dialog(nullptr, nullptr);
        dialog.OnSetLayout(VIDEO_LAYOUT_4);
        dialog.OnBatchAdd();
        QTRY_VERIFY(m_popped.contains(QStringLiteral("Please select at least one channel.")));
        const QList<CHN_ID> all = SiteChannels();
        QList<qint64> two{all.at(0), all.at(1)};
        dialog.ChannelTree()->SetCheckedList(two, TREE_NODE_CHANNEL);
        dialog.OnBatchAdd();
        QTRY_VERIFY(m_popped.contains(QStringLiteral("Please select a window.")));
        dialog.OnSelPane(dialog.Pane(3));
        ViewConfigDlg::SetStreamChooserForTest([](int&) { return 0; });
        dialog.OnBatchAdd();
        QVERIFY(!dialog.Pane(3)->IsBound());
        ViewConfigDlg::SetStreamChooserForTest([](int& stream) {
            stream = 0;
            return 1;
        });
        dialog.OnBatchAdd();
        QCOMPARE(dialog.Pane(3)->GetRes().lChnId, all.at(0));
        QCOMPARE(dialog.Pane(3)->GetRes().nStream, 0);
        QVERIFY(!dialog.Pane(0)->IsBound());
        QList<CHN_ID> left;
        QVERIFY(!dialog.ChannelTree()->GetCheckedChnList(left, false));
    }

    // The View page: custom views only; Edit after sorting opens the checked
    // view; the header checks the rows shown; a batch delete says what failed.
    void viewPageListsEditsAndDeletes()
    {
        const long long a = AddView("Alpha");
        const long long b = AddView("Bravo");
        const long long c = AddView("Charlie");
        AddView("Wall scene", 2);
        ViewConfigForm page;
        page.show();
        for (const CViewBean& v : page.Views())
            QCOMPARE(v.nKind, 1);
        QVERIFY(ViewRow(page, a) >= 0);

        IdCheckModel* model = page.Model();
        model->sort(1, Qt::DescendingOrder);
        QVERIFY(model->setData(model->index(ViewRow(page, b), 0), int(Qt::Checked), Qt::CheckStateRole));
        static QString s_opened;
        ViewConfigDlg::SetRunnerForTest([](ViewConfigDlg* d) {
            s_opened = d->NameEdit()->text();
            return 0;
        });
        page.on_btnEdit_clicked();
        QCOMPARE(s_opened, QStringLiteral("Bravo"));

        // Rows a and c checked, b hidden by the keyword: the header checks
        // the other rows shown and leaves b.
        model->setData(model->index(ViewRow(page, b), 0), int(Qt::Unchecked), Qt::CheckStateRole);
        model->setData(model->index(ViewRow(page, a), 0), int(Qt::Checked), Qt::CheckStateRole);
        model->setData(model->index(ViewRow(page, c), 0), int(Qt::Checked), Qt::CheckStateRole);
        emit page.Keyword()->input_changed(QStringLiteral("l"));
        QVERIFY(page.Table()->isRowHidden(ViewRow(page, b)));
        emit page.Table()->horizontalHeader()->sectionPressed(0);
        QVERIFY(model->CheckedIds().contains(a) && model->CheckedIds().contains(c));
        QVERIFY(!model->CheckedIds().contains(b));
        emit page.Table()->horizontalHeader()->sectionPressed(0);
        QVERIFY(model->CheckedIds().isEmpty());

        emit page.Keyword()->input_changed(QString());
        for (long long id : {a, b, c})
            model->setData(model->index(ViewRow(page, id), 0), int(Qt::Checked), Qt::CheckStateRole);
        std::list<CBatchTaskResult> elsewhere{CBatchTaskResult(b, 0)};
        QCOMPARE(viewSvc()->ViewDelElements(elsewhere), 0);
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
        page.on_btnDel_clicked();
        QTRY_VERIFY(m_popped.contains(QStringLiteral("Result: 2 succeeded, 1 failed.")));
        QVERIFY(model->CheckedIds().isEmpty());
        QTRY_VERIFY(ViewRow(page, a) < 0 && ViewRow(page, c) < 0);
    }

    // The interval of a sequence display: empty and short give 5, long 300.
    void intervalIsClamped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("interval");
        QTest::newRow("empty") << QString() << 5;
        QTest::newRow("2") << QStringLiteral("2") << 5;
        QTest::newRow("999") << QStringLiteral("999") << 300;
        QTest::newRow("45") << QStringLiteral("45") << 45;
    }
    void intervalIsClamped()
    {
        QFETCH(QString, typed);
        QFETCH(int, interval);
        MultiSeqEditDlg dialog(nullptr);
        QCOMPARE(dialog.IntervalEdit()->text(), QStringLiteral("20"));
        QCOMPARE(MultiSeqEditDlg::ClampInterval(typed), interval);
    }

    // The view tree: kinds per page, buttons by right, the sequence display
    // of every custom view, delete through the service.
    void viewTreeOffersWhatTheUserMay()
    {
        const long long scene = AddView("Wall scene", 2);
        ViewPanel live;
        live.ShowOperateButtons(false);
        TreeModel* model = live.GetModel();
        TreeItem* customs = FindNode(model->Root(), TREE_NODE_VIEW_FOLDER, -2);
        QVERIFY(customs);
        QVERIFY(FindNode(customs, TREE_NODE_VIEW_SCENE, scene));
        auto hasButton = [](const TreeItem* item, int id) {
            for (const TreeButton& b : item->buttons)
                if (b.id == id)
                    return true;
            return false;
        };
        QVERIFY(!hasButton(customs, ViewPanel::kBtnAddView));
        QVERIFY(!hasButton(FindNode(customs, TREE_NODE_VIEW_SCENE, scene), ViewPanel::kBtnMenu));
        live.ShowOperateButtons(true);
        customs = FindNode(model->Root(), TREE_NODE_VIEW_FOLDER, -2);
        QVERIFY(hasButton(customs, ViewPanel::kBtnAddView));
        QVERIFY(hasButton(FindNode(customs, TREE_NODE_VIEW_SCENE, scene), ViewPanel::kBtnMenu));

        ViewPanel playback;
        playback.SetMode(1);
        playback.RefreshTree();
        QVERIFY(!FindNode(playback.GetModel()->Root(), TREE_NODE_VIEW_SCENE, scene));
        QVERIFY(!FindNode(playback.GetModel()->Root(), TREE_NODE_VIEW_FOLDER, -1, QStringLiteral("Default View")));
        QVERIFY(FindNode(live.GetModel()->Root(), TREE_NODE_VIEW_FOLDER, -1, QStringLiteral("Default View")));

        ViewPanel::SetIntervalAskerForTest([](int& n) {
            n = 45;
            return 1;
        });
        QList<qint64> cycled;
        int interval = 0;
        connect(&live, &ViewPanel::seq_display_custom_views, this, [&](QList<qint64>& ids, qint32 n) {
            cycled = ids;
            interval = n;
        });
        QModelIndex groupIndex = model->IndexOf(customs);
        live.on_pushTreeItemButton(ViewPanel::kBtnSequence, groupIndex);
        QCOMPARE(cycled.size(), customs->ChildCount());
        // Custom views are numbered above 2^32: the ids travel whole.
        QVERIFY(scene > 0xFFFFFFFFLL);
        QVERIFY(cycled.contains(scene));
        QCOMPARE(interval, 45);

        // A group selected: Delete does nothing; a custom view: it goes.
        QSignalSpy deleted(&live, &ViewPanel::delete_view);
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
        model->SetCurItem(QVariant(qlonglong(-2)), TREE_NODE_VIEW_FOLDER);
        live.OnDelete();
        QCOMPARE(deleted.count(), 0);
        model->SetCurItem(QVariant(qlonglong(scene)), TREE_NODE_VIEW_SCENE);
        SimControl::FailNext("ViewDelElements", SVC_ERR_DB_OPERATION_FAILED);
        live.OnDelete();
        QCOMPARE(deleted.count(), 0);
        live.OnDelete();
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(deleted.first().first().toLongLong(), scene);
        CViewBean gone;
        QCOMPARE(viewSvc()->ViewGetElement(scene, gone), int(SVC_ERR_OBJECT_NOT_FOUND));
        QTRY_VERIFY(!FindNode(model->Root(), TREE_NODE_VIEW_SCENE, scene));
    }

    // The service's five default views sit under "Default View", named by
    // their panes, with Sequence Display and Play; a default view plays all
    // channels in its layout and is neither edited nor deleted.
    void defaultViewsInTheTree()
    {
        ViewPanel live;
        live.ShowOperateButtons(true);
        TreeItem* defaults = FindNode(live.GetModel()->Root(), TREE_NODE_VIEW_FOLDER, -1, QStringLiteral("Default View"));
        QVERIFY(defaults);
        QStringList names;
        for (const TreeItem* child : defaults->children) {
            names << child->bean.name;
            QCOMPARE(child->buttons.size(), 2);
            QCOMPARE(child->buttons.at(0).id, int(ViewPanel::kBtnSequence));
            QCOMPARE(child->buttons.at(1).id, int(ViewPanel::kBtnPlay));
        }
        QCOMPARE(names, (QStringList{"1-Split", "4-Split", "9-Split", "16-Split", "25-Split"}));

        CViewBean played;
        connect(&live, &ViewPanel::play_view, this, [&played](CViewBean& view) { played = view; });
        live.PlayView(3);
        QCOMPARE(played.lId, 3LL);
        QCOMPARE(played.nKind, 0);
        QCOMPARE(played.nLayout, 11);

        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
        live.GetModel()->SetCurItem(QVariant(qlonglong(3)), TREE_NODE_VIEW_SCENE);
        live.OnDelete();
        QTRY_VERIFY(m_popped.contains(QStringLiteral("Cannot edit or delete a default view.")));
        CViewBean kept;
        QCOMPARE(viewSvc()->ViewGetElement(3, kept), 0);
        QCOMPARE(kept.nKind, 0);
    }

private:
    QWidget m_host;
    QStringList m_popped;
};

CORVANE_TEST(TestViewEditor)
#include "tst_vieweditor.moc"
