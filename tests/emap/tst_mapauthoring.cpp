// Building maps on the map page over the simulated site: pictures, maps,
// sub maps and hot spots added through the dialogs and found again after a
// restart; the seven-layer limit; hot spots dropped from the side bar; the
// resource wizard; the resource tree acting by node type; and, in review
// mode, alarms blinking and cleared and live view of a selected area.
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "answermodal.h"
#include "widgets/pop_info.h"
#include "core/txterrcode.h"
#include "shared/alarmoutactionwdt.h"
#include "emap/mapdeviceaddedit.h"
#include "emap/mapform.h"
#include "emap/mapgraphicsitem.h"
#include "emap/mappicmanage.h"
#include "emap/maprelation.h"
#include "emap/mapselectrect.h"
#include "emap/maptreewdt.h"
#include "emap/mapwidget.h"
#include "emap/mapzoneedit.h"
#include "framework/dragpayload.h"
#include "framework/mymessagbox.h"
#include "framework/sidebaritem.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "video/widgetform.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace MapAuthoringUiTests {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

MapGraphicsItem* ItemNamed(MapWidget* view, const std::string& strName)
{
    for (MapGraphicsItem* item : view->Items())
        if (item->oPoint.strName == strName)
            return item;
    return nullptr;
}

long long RootId()
{
    std::list<CEmapPointBean> zones;
    if (const int rc = svc()->EmapGetHotZone(0, zones); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("EmapGetHotZone answered %1").arg(rc)), __FILE__, __LINE__);
    return zones.empty() ? -1 : zones.front().lId;
}

CEmapBean Map(long long lId)
{
    CEmapBean map;
    if (const int rc = svc()->EmapGetElement(lId, map); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("EmapGetElement answered %1").arg(rc)), __FILE__, __LINE__);
    return map;
}

// The row of the list holding this picture (-1 when none does).
int RowOf(QListWidget* list, qint64 lPicId)
{
    for (int row = 0; row < list->count(); ++row)
        if (auto* item = dynamic_cast<PicListItem*>(list->item(row)))
            if (item->lPicId == lPicId)
                return row;
    return -1;
}

TreeItem* NodeNamed(TreeModel* model, const QString& strName)
{
    QList<TreeItem*> all;
    model->GetChildItems(nullptr, all);
    for (TreeItem* item : all)
        if (item->bean.name == strName)
            return item;
    return nullptr;
}

// Rejects any modal dialog that opens while it lives, and says whether
// one did: for steps that must open none.
struct NoDialogGuard
{
    QTimer timer;
    bool bOpened = false;
    NoDialogGuard()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                bOpened = true;
                d->reject();
            }
        });
        timer.start();
    }
};

class TestMapAuthoringUi : public QObject
{
    Q_OBJECT
    QStringList m_popped;

    // Every note asked for so far has been shown: a marker asked for through
    // the event loop after them has come out.
    bool NotesShown()
    {
        static int n = 0;
        const QString marker = QStringLiteral("marker %1").arg(++n);
        QTimer::singleShot(0, PopInfo::GetInstance(), [marker] { PopInfo::GetInstance()->ShowMsg(PopMsg(MSG_KIND_INFO, marker)); });
        return QTest::qWaitFor([this, &marker] { return m_popped.contains(marker); }, 15000);
    }
    QWidget m_host;
    QTemporaryDir m_files;

    QString Picture(const QString& strName, const QSize& size = QSize(800, 500))
    {
        const QString path = m_files.filePath(strName);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkGray);
        image.save(path, "PNG");
        return path;
    }

    std::unique_ptr<MapForm> Page()
    {
        std::unique_ptr<MapForm> page(new MapForm(nullptr));
        page->resize(1280, 760);
        page->show();
        // Offscreen a shown window is exposed at once; the checks that
        // follow read the page, not its window.
        (void)QTest::qWaitForWindowExposed(page.get());
        return page;
    }

    long long AddPicture(const QString& strName)
    {
        CEmapPic pic;
        pic.strName = strName;
        pic.strLocalFileName = Picture(strName + QStringLiteral(".png"));
        return svc()->PicAddElement(pic) == 0 ? pic.lId : -1;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<WidgetForm*>();
        PopInfo::GetInstance()->SetIntervalForTest(1);
        PopInfo::GetInstance()->pMainFrame = &m_host;
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& m) { m_popped << m.strText; });
    }
    void cleanupTestCase() { PopInfo::GetInstance()->pMainFrame = nullptr; }

    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_popped.clear();
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
    }
    void cleanup() { MyMessagBox::SetTestResponder(nullptr); }

    // A picture from the picture dialog's file chooser, a map and a sub map
    // from the map dialog, a hot spot dropped from the side bar: all stored,
    // all there again after a restart of the service.
    void authoringThroughTheDialogsSurvivesARestart()
    {
        const QString file = Picture(QStringLiteral("Annex plan.png"));
        qint64 picId = -1;
        {
            MapPicDlg dialog(nullptr);
            QListWidget* list = dialog.PicList()->List();
            const int before = list->count();
            AnswerModal<QFileDialog>([file](QFileDialog* d) { ChooseFile(d, file); });
            dialog.PicList()->onItemClicked(list->item(list->count() - 1));
            QCOMPARE(list->count(), before + 1);
            QCOMPARE(list->currentRow(), before - 1);
            picId = dialog.PicList()->GetCurPicId();
            QVERIFY(picId > (1LL << 32));
        }
        CEmapPic pic;
        QCOMPARE(svc()->PicGetElement(picId, pic), 0);
        QCOMPARE(pic.strName, QStringLiteral("Annex plan"));

        auto page = Page();
        page->EditButton()->click();
        MapWidget* view = page->View();
        auto fill = [picId](const char* szName) {
            return [picId, szName](MapZoneEdit* d) {
                d->NameEdit()->setText(QString::fromLatin1(szName));
                d->PicList()->List()->setCurrentRow(RowOf(d->PicList()->List(), picId));
                d->OkButton()->click();
            };
        };
        MapRelation* relation = page->Relation();
        QTRY_VERIFY(!relation->IsRebuildPending());
        const int rebuilds = relation->RebuildCount();
        AnswerModal<MapZoneEdit>(fill("Annex"));
        view->addMapBtnClick();
        std::list<CEmapPointBean> roots;
        SVC_VERIFY(svc()->EmapGetHotZone(0, roots));
        QCOMPARE(int(roots.size()), 2);
        const long long annex = roots.back().lId;
        QCOMPARE(roots.back().lLinkId, picId);
        // A new top-level map reloads the root map: let that pass first. The
        // page handles the change by reloading the root map and rebuilding
        // its tree together, so the rebuild shows the reload is done.
        QVERIFY(SimControl::WaitIdle(10000));
        QTRY_VERIFY_WITH_TIMEOUT(relation->RebuildCount() > rebuilds, 15000);

        view->goToSelfMap(annex);
        QCOMPARE(view->CurrentMap().lId, annex);
        AnswerModal<MapZoneEdit>(fill("Annex Hall"));
        view->onAddArea();
        QTRY_VERIFY(ItemNamed(view, "Annex Hall"));
        const long long hall = ItemNamed(view, "Annex Hall")->oPoint.lId;
        QCOMPARE(Map(hall).nLayer, 1);

        const long long dome = TestEnv::ChannelId(TestEnv::DeviceId("Lobby PTZ Dome"), 0, 1);
        std::unique_ptr<QMimeData> drag(DragPayload::TreeNode(QVariant(qlonglong(dome)), 0, TREE_NODE_CHANNEL, {}));
        const QPoint px = view->mapFromScene(QPointF(120, -40));
        const QPointF at = view->mapToScene(px);
        view->DropPayload(drag.get(), px);
        QTRY_VERIFY(ItemNamed(view, "Lobby PTZ Dome"));
        QCOMPARE(ItemNamed(view, "Lobby PTZ Dome")->pos(), QPointF(int(at.x()), int(at.y())));
        page.reset();

        SVC_VERIFY(svc()->CleanupService());
        QCOMPARE(svc()->StartupService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        const CEmapBean stored = Map(annex);
        QCOMPARE(stored.strName, std::string("Annex"));
        QCOMPARE(stored.lLinkId, picId);
        QCOMPARE(int(stored.lstPoints.size()), 2);
        int domes = 0;
        for (const CEmapPointBean& p : stored.lstPoints)
            domes += p.lLinkId == dome && p.nPointType == 0;
        QCOMPARE(domes, 1);
        QCOMPARE(QImage(pic.strLocalFileName).size(), QSize(800, 500));
    }

    // At depth 6 neither the tool button nor a dropped device opens a
    // dialog: the pop-up says why.
    void aMapAtTheSeventhLayerTakesNoSubMap()
    {
        const long long picId = AddPicture(QStringLiteral("level"));
        long long parent = RootId();
        for (int depth = 1; depth <= 6; ++depth) {
            CEmapPointBean zone;
            zone.nPointType = 1;
            zone.lMapId = parent;
            zone.strName = "Level " + std::to_string(depth);
            zone.lLinkId = picId;
            QCOMPARE(svc()->EmapAddElement(zone), 0);
            parent = zone.lId;
        }
        auto page = Page();
        page->EditButton()->click();
        MapWidget* view = page->View();
        view->goToSelfMap(parent);
        QCOMPARE(view->CurrentMap().nLayer, 6);
        NoDialogGuard guard;
        view->onAddArea();
        page->TreeWdt()->slotSidebarClick(SIDEBAR_BTN_DEVICE);
        std::unique_ptr<QMimeData> drag(DragPayload::TreeNode(QVariant(qlonglong(TestEnv::DeviceId("NVR Building A"))), 0,
                                                              TREE_NODE_DEVICE, {}));
        view->DropPayload(drag.get(), view->viewport()->rect().center());
        // The refusal is the drop's answer: once it is shown no wizard came.
        QTRY_COMPARE(m_popped.count(QStringLiteral("Up to seven layers of maps are allowed.")), 2);
        QVERIFY(!guard.bOpened);
    }

    // An organisation dropped near the right edge fills leftwards, 50 units
    // apart; a channel that cannot be read leaves no gap; nothing lands on
    // or beyond the picture's edge.
    void droppedChannelsFormARow()
    {
        auto page = Page();
        page->EditButton()->click();
        MapWidget* view = page->View();
        QCOMPARE(view->sceneRect(), QRectF(-800, -500, 1600, 1000));
        const long long nvr = TestEnv::DeviceId("NVR Building B");
        QVariantList ids{TestEnv::ChannelId(nvr, 0, 1), TestEnv::ChannelId(nvr, 0, 99), TestEnv::ChannelId(nvr, 0, 2),
                         TestEnv::ChannelId(nvr, 0, 3)};
        QList<qint64> list;
        for (const QVariant& v : ids)
            list << v.toLongLong();
        std::unique_ptr<QMimeData> org(DragPayload::TreeNode(QVariant(qlonglong(3)), 4, TREE_NODE_ORG, list));
        const int before = view->Items().size();
        QSet<qint64> placed;
        for (MapGraphicsItem* item : view->Items())
            placed << item->oPoint.lId;
        const QPoint px = view->mapFromScene(QPointF(600, 300));
        const QPointF at = view->mapToScene(px);
        const int x0 = int(at.x());
        view->DropPayload(org.get(), px);
        QTRY_COMPARE(view->Items().size(), before + 3);
        QList<int> xs;
        for (MapGraphicsItem* item : view->Items())
            if (list.contains(item->oPoint.lLinkId) && !placed.contains(item->oPoint.lId)) {
                xs << item->oPoint.nPosX;
                QCOMPARE(item->oPoint.nPosY, int(at.y()));
            }
        std::sort(xs.begin(), xs.end());
        QCOMPARE(xs, QList<int>({x0 - 100, x0 - 50, x0}));

        std::unique_ptr<QMimeData> one(DragPayload::TreeNode(QVariant(qlonglong(TestEnv::ChannelId(nvr, 0, 4))), 0, TREE_NODE_CHANNEL, {}));
        for (const QPointF& outside : {QPointF(820, 0), QPointF(-830, 0), QPointF(0, 520)})
            view->DropPayload(one.get(), view->mapFromScene(outside));
        // The same channel dropped inside afterwards: once it is there, so
        // would be anything the drops outside had placed.
        view->DropPayload(one.get(), view->mapFromScene(QPointF(0, 0)));
        QTRY_COMPARE(view->Items().size(), before + 4);
        for (MapGraphicsItem* item : view->Items())
            QVERIFY(std::abs(item->oPoint.nPosX) < 800 && std::abs(item->oPoint.nPosY) < 500);
    }

    // A device dropped in the device category runs the wizard: with
    // nothing checked the device alone is placed; with channels checked a
    // sub map is made and opened holding the device and its channels.
    void aDroppedDeviceGoesThroughTheWizard()
    {
        const long long picId = AddPicture(QStringLiteral("dome room"));
        auto page = Page();
        page->EditButton()->click();
        MapWidget* view = page->View();
        page->TreeWdt()->slotSidebarClick(SIDEBAR_BTN_DEVICE);
        const long long domeDev = TestEnv::DeviceId("Lobby PTZ Dome");
        std::unique_ptr<QMimeData> drag(DragPayload::TreeNode(QVariant(qlonglong(domeDev)), 3, TREE_NODE_DEVICE, {}));

        AnswerModal<MapDeviceAddEdit>([](MapDeviceAddEdit* d) {
            d->NextButton()->click();
            QVERIFY(d->AttributePage()->isVisible());
            QVERIFY(!d->PicList()->isVisible());
            QVERIFY(!d->NameEdit()->isEnabled());
            d->OkButton()->click();
        });
        const int zones = int(Map(RootId()).lstPoints.size());
        view->DropPayload(drag.get(), view->viewport()->rect().center());
        auto deviceSpot = [view, domeDev] {
            for (MapGraphicsItem* item : view->Items())
                if (item->oPoint.lLinkId == domeDev && item->oPoint.nChnType == CHN_TYPE_DEVICE)
                    return true;
            return false;
        };
        QTRY_VERIFY(deviceSpot());
        QCOMPARE(int(Map(RootId()).lstPoints.size()), zones + 1);

        AnswerModal<MapDeviceAddEdit>([picId](MapDeviceAddEdit* d) {
            for (MapCfgVideoPanel* panel : {d->VideoPanel(), d->AlarmPanel(), d->AlarmOutputPanel()}) {
                QList<TreeItem*> nodes;
                panel->GetModel()->GetChildItems(nullptr, nodes);
                for (TreeItem* node : nodes)
                    if (!node->HasChild())
                        panel->GetModel()->setData(panel->GetModel()->IndexOf(node), Qt::Checked, Qt::CheckStateRole);
            }
            d->NextButton()->click();
            d->PreviousButton()->click();
            d->NextButton()->click();
            QVERIFY(d->PicList()->isVisible());
            d->OkButton()->click(); // no name yet
            d->NameEdit()->setText(QStringLiteral("Dome room"));
            d->PicList()->List()->setCurrentRow(RowOf(d->PicList()->List(), picId));
            d->OkButton()->click();
        });
        view->DropPayload(drag.get(), view->viewport()->rect().center());
        QTRY_VERIFY(m_popped.contains(QStringLiteral("Please enter the map name.")));
        QCOMPARE(QString::fromStdString(view->CurrentMap().strName), QStringLiteral("Dome room"));
        QCOMPARE(view->CurrentMap().nLayer, 1);
        // The device, its camera, alarm input and alarm output, in rows.
        QTRY_COMPARE(int(Map(view->CurrentMap().lId).lstPoints.size()), 4);
        QMap<int, int> rowOf;
        for (const CEmapPointBean& p : Map(view->CurrentMap().lId).lstPoints)
            rowOf[p.nChnType] = p.nPosY;
        QVERIFY(rowOf[CHN_TYPE_DEVICE] < rowOf[CHN_TYPE_VIDEO]);
        QVERIFY(rowOf[CHN_TYPE_VIDEO] < rowOf[CHN_TYPE_ALARM_IN]);
        QVERIFY(rowOf[CHN_TYPE_ALARM_IN] < rowOf[CHN_TYPE_ALARM_OUT]);
    }

    // The map's channel trees read each kind they offer apart for a run of
    // devices: a device shows the channels of every kind asked for, not
    // only the last kind read. Reads that all fail give one note a rebuild.
    void theChannelTreesOfferEveryKindAsked()
    {
        const long long nvr = TestEnv::DeviceId("NVR Building A");
        // The last of each kind: the logical groups hold none of them.
        auto lastName = [nvr](tagChannelType eType) {
            std::list<CChannelBean> list;
            if (const int rc = svc()->DevGetChannelList(nvr, eType, 0, list); rc != 0)
                QTest::qFail(qPrintable(QStringLiteral("DevGetChannelList answered %1").arg(rc)), __FILE__, __LINE__);
            return list.empty() ? QString() : QString::fromStdString(list.back().strChnName);
        };
        const QString camera = lastName(CHN_TYPE_VIDEO);
        const QString input = lastName(CHN_TYPE_ALARM_IN);
        QVERIFY(!camera.isEmpty() && !input.isEmpty());

        // The wizard's panel of one device, with its cameras and alarm inputs.
        MapCfgVideoPanel device(nullptr);
        device.SetDevice(nvr, {CHN_TYPE_VIDEO, CHN_TYPE_ALARM_IN});
        QVERIFY(NodeNamed(device.GetModel(), camera));
        QVERIFY(NodeNamed(device.GetModel(), input));

        // The side bar's alarm-input category reads alarm inputs, then alarm
        // points: a recorder's inputs stay.
        auto page = Page();
        page->EditButton()->click();
        page->TreeWdt()->slotSidebarClick(SIDEBAR_BTN_ALARM_INPUT);
        MapChnPanel* tree = page->TreeWdt()->Panel();
        tree->FinishPendingBuild();
        QVERIFY(NodeNamed(tree->GetModel(), input));

        const QString failed = TxtErrCode::GetInstance()->GetErrText(1001);
        for (DevicePanel* panel : {static_cast<DevicePanel*>(tree), static_cast<DevicePanel*>(&device)}) {
            QVERIFY(NotesShown()); // the notes of the build before
            m_popped.clear();
            SimControl::FailNext("DevGetChannelList", 1001, 1000);
            panel->ReloadTree();
            panel->FinishPendingBuild();
            SimControl::ClearFaults();
            QTRY_COMPARE(m_popped.count(failed), 1);
            QVERIFY(NotesShown());
            QCOMPARE(m_popped.count(failed), 1);
        }
    }

    // The side bar stands its four categories in their own order, "Device"
    // before "Alarm Output"; a device without video channels (the door
    // controller), whose drop would place nothing, is not offered among the
    // video channels, but is among the devices, where it is placed whole.
    void theSideBarOffersWhatItsCategoryPlaces()
    {
        auto page = Page();
        page->EditButton()->click();
        Sidebar* bar = page->TreeWdt()->Bar();
        auto* column = bar->findChild<QFrame*>(QStringLiteral("barFrame"))->layout();
        QList<int> shown;
        for (int i = 0; i < column->count(); ++i)
            for (auto it = bar->Entries().cbegin(); it != bar->Entries().cend(); ++it)
                if (it->visible && column->itemAt(i)->widget() == static_cast<QWidget*>(it->item))
                    shown << it.key();
        QCOMPARE(shown, QList<int>({SIDEBAR_BTN_VIDEO_CHANNEL, SIDEBAR_BTN_ALARM_INPUT, SIDEBAR_BTN_DEVICE, SIDEBAR_BTN_ALARM_OUTPUT}));

        MapChnPanel* tree = page->TreeWdt()->Panel();
        page->TreeWdt()->slotSidebarClick(SIDEBAR_BTN_VIDEO_CHANNEL);
        tree->FinishPendingBuild();
        QVERIFY(NodeNamed(tree->GetModel(), QStringLiteral("Lobby PTZ Dome")));
        QVERIFY(!NodeNamed(tree->GetModel(), QStringLiteral("Door Controller")));
        page->TreeWdt()->slotSidebarClick(SIDEBAR_BTN_DEVICE);
        tree->FinishPendingBuild();
        QVERIFY(NodeNamed(tree->GetModel(), QStringLiteral("Door Controller")));
    }

    // Edit and Delete of the tree are for maps: with a hot spot current
    // they only ask for a map; a map is deleted with what lies on it, and
    // deleting the map on show goes back to its parent.
    void theTreeActsByNodeType()
    {
        auto page = Page();
        page->EditButton()->click();
        MapRelation* tree = page->Relation();
        QTRY_VERIFY(NodeNamed(tree->Model(), QStringLiteral("Gate LPR Camera")));
        TreeItem* spot = NodeNamed(tree->Model(), QStringLiteral("Gate LPR Camera"));
        QCOMPARE(int(spot->bean.nodeType), int(TREE_NODE_MAP_ENTRY));
        const long long spotId = TreeModel::IdOf(spot->bean.id);
        QVERIFY(spotId > (1LL << 32));
        tree->Tree()->setCurrentIndex(tree->Model()->IndexOf(spot));
        tree->DeleteButton()->click();
        {
            NoDialogGuard guard;
            tree->EditButton()->click();
            // The refusal is the click's answer: once it is shown no editor came.
            QTRY_COMPARE(m_popped.count(QStringLiteral("Please select a map first.")), 2);
            QVERIFY(!guard.bOpened);
        }
        CEmapPointBean still;
        QCOMPARE(svc()->EmapGetElement(spotId, still), 0);
        QCOMPARE(still.lLinkId, TestEnv::ChannelId(TestEnv::DeviceId("Gate LPR Camera"), 0, 1));

        MapWidget* view = page->View();
        TreeItem* parking = NodeNamed(tree->Model(), QStringLiteral("Parking"));
        const long long parkingId = TreeModel::IdOf(parking->bean.id);
        view->goToSelfMap(parkingId);
        QTRY_COMPARE(view->CurrentMap().lId, parkingId);
        parking = NodeNamed(tree->Model(), QStringLiteral("Parking"));
        tree->Tree()->setCurrentIndex(tree->Model()->IndexOf(parking));
        tree->DeleteButton()->click();
        QCOMPARE(svc()->EmapGetElement(parkingId, still), int(SVC_ERR_OBJECT_NOT_FOUND));
        QTRY_COMPARE(view->CurrentMap().lId, RootId());
        QTRY_VERIFY(!NodeNamed(tree->Model(), QStringLiteral("Parking")));
    }

    // Review and edit mode by the buttons; without any map an editor lands
    // in edit mode with "Map" disabled and the "Add Map" button on the view.
    void thePageModesFollowTheMaps()
    {
        auto page = Page();
        MapWidget* view = page->View();
        QVERIFY(page->ReviewButton()->isVisible() && page->EditButton()->isVisible());
        QVERIFY(page->IsReviewMode());
        QVERIFY(!page->TreeWdt()->isVisible());
        QVERIFY(!view->viewport()->acceptDrops());
        QVERIFY(page->PreviewPanel()->isVisible() && !page->EditPanel()->isVisible());

        page->EditButton()->click();
        QVERIFY(page->TreeWdt()->isVisible());
        QVERIFY(page->Button("btnPicManage")->isVisible());
        QVERIFY(page->EditPanel()->isVisible() && !page->PreviewPanel()->isVisible());
        QVERIFY(view->viewport()->acceptDrops());
        // The side bar's category decides which hot spots show while editing.
        page->TreeWdt()->slotSidebarClick(SIDEBAR_BTN_ALARM_OUTPUT);
        QVERIFY(view->FilterList().contains(CHN_TYPE_ALARM_OUT));
        QVERIFY(!view->FilterList().contains(CHN_TYPE_VIDEO));
        QVERIFY(!ItemNamed(view, "Gate LPR Camera")->isVisible());
        QVERIFY(ItemNamed(view, "Building A")->isVisible());

        page->ReviewButton()->click();
        QVERIFY(ItemNamed(view, "Gate LPR Camera")->isVisible());
        QVERIFY(ItemNamed(view, "Lobby PTZ Dome Alarm Out 1")->isVisible());

        std::list<CBatchTaskResult> all;
        std::list<CEmapPointBean> roots;
        SVC_VERIFY(svc()->EmapGetHotZone(0, roots));
        for (const CEmapPointBean& root : roots)
            all.push_back(CBatchTaskResult(root.lId, 0));
        QCOMPARE(svc()->EmapDelHotZones(all), 0);
        QTRY_VERIFY(!page->IsReviewMode());
        QVERIFY(page->HasNoRootMap());
        QVERIFY(!page->ReviewButton()->isEnabled());
        QVERIFY(page->EditButton()->isChecked());
        QVERIFY(view->AddMapButton()->isVisible());
        QVERIFY(!view->viewport()->acceptDrops());
    }

    // A filter's caption toggles it as its box does: the hot spots of that
    // kind go and come back.
    void aFilterCaptionTogglesIt()
    {
        auto page = Page();
        MapWidget* view = page->View();
        CustomCheck* video = page->Filter("cbVideo");
        QVERIFY(video && video->IsChecked());
        QLabel* caption = video->findChild<QLabel*>(QStringLiteral("label"));
        QVERIFY(caption);
        QVERIFY(ItemNamed(view, "Gate LPR Camera")->isVisible());
        QTest::mouseClick(caption, Qt::LeftButton);
        QVERIFY(!video->IsChecked());
        QVERIFY(!ItemNamed(view, "Gate LPR Camera")->isVisible());
        QTest::mouseClick(caption, Qt::LeftButton);
        QVERIFY(video->IsChecked());
        QVERIFY(ItemNamed(view, "Gate LPR Camera")->isVisible());
    }

    // Another page shows a channel on its map: the map opens and the hot
    // spot is selected; a channel on no map says so.
    void aChannelIsLocatedOnItsMap()
    {
        auto page = Page();
        MapWidget* view = page->View();
        const long long camera = TestEnv::ChannelId(TestEnv::DeviceId("NVR Building A"), 0, 1);
        CEmapPointBean spot;
        QCOMPARE(svc()->EmapGetRelatedPoint(camera, spot), 0);
        QVERIFY(spot.lMapId != view->CurrentMap().lId);
        QVERIFY(page->LocateChannel(camera));
        QCOMPARE(view->CurrentMap().lId, spot.lMapId);
        int selected = 0;
        for (MapGraphicsItem* item : view->Items())
            if (item->isSelected()) {
                ++selected;
                QCOMPARE(item->oPoint.lId, spot.lId);
            }
        QCOMPARE(selected, 1);
        QVERIFY(!page->LocateChannel(TestEnv::ChannelId(TestEnv::DeviceId("NVR Building A"), 0, 16)));
        QTRY_VERIFY(m_popped.contains(QStringLiteral("The channel is not added on any map.")));
    }

    // Ten requests within 500 ms (the page's map and channel events)
    // rebuild the resource tree once, 500 ms after the first.
    void aBurstOfRequestsRebuildsTheTreeOnce()
    {
        auto page = Page();
        page->EditButton()->click();
        MapRelation* tree = page->Relation();
        QTRY_VERIFY(!tree->IsRebuildPending());
        const int before = tree->RebuildCount();
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 10; ++i) {
            tree->DelayInitModel();
            QCoreApplication::processEvents();
        }
        QCOMPARE(tree->RebuildCount(), before);
        QVERIFY(tree->IsRebuildPending());
        QTRY_COMPARE_WITH_TIMEOUT(tree->RebuildCount(), before + 1, 15000);
        // The page's timer is a coarse one, which may fire up to 5 % early.
        QVERIFY2(clock.elapsed() >= 475, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!tree->IsRebuildPending()); // and no second one to come
        QCOMPARE(tree->RebuildCount(), before + 1);
    }

    // An alarm makes its hot spot blink; Clear Alarm on the selected hot
    // spot ends it once the service reports the change.
    void alarmsBlinkAndAreCleared()
    {
        auto page = Page();
        MapWidget* view = page->View();
        QVERIFY(page->IsReviewMode());
        MapGraphicsItem* dome = ItemNamed(view, "Lobby PTZ Dome");
        QVERIFY(dome);
        SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, dome->oPoint.lLinkId, 1);
        QTRY_VERIFY(ItemNamed(view, "Lobby PTZ Dome")->bAlarm);
        dome = ItemNamed(view, "Lobby PTZ Dome");
        QVERIFY(dome->pBlinkTimer->isActive());
        QCOMPARE(dome->pBlinkTimer->interval(), 600);

        page->Button("btnClearAlarm")->click();
        QTRY_VERIFY(m_popped.contains(QStringLiteral("Please select the hot spot(s) where an alarm is being reported.")));
        dome->setSelected(true);
        page->Button("btnClearAlarm")->click();
        QTRY_VERIFY(m_popped.contains(QStringLiteral("Alarm cleared successfully.")));
        QTRY_VERIFY(!ItemNamed(view, "Lobby PTZ Dome")->bAlarm);
    }

    // Five cameras in a rubber band, "Live": four windows open, the fifth
    // is refused, and the view leaves rubber-band mode.
    void batchLiveViewOfASelectedArea()
    {
        const long long nvr = TestEnv::DeviceId("NVR Building A");
        const long long root = RootId();
        for (int n = 1; n <= 2; ++n) {
            CEmapPointBean spot;
            spot.lMapId = root;
            spot.lLinkId = TestEnv::ChannelId(nvr, 0, n);
            spot.strName = "Extra " + std::to_string(n);
            spot.nPosX = -600 + 60 * n;
            QCOMPARE(svc()->EmapAddElement(spot), 0);
        }
        auto page = Page();
        MapWidget* view = page->View();
        QTRY_VERIFY(ItemNamed(view, "Extra 2"));
        page->Button("btnSel")->click();
        QVERIFY(view->IsSelectMode());
        QCOMPARE(view->dragMode(), QGraphicsView::RubberBandDrag);
        int cameras = 0;
        for (MapGraphicsItem* item : view->Items()) {
            item->setSelected(true);
            cameras += item->nCurChnType == CHN_TYPE_VIDEO;
        }
        QCOMPARE(cameras, 5);
        QStringList tabs;
        AnswerModal<MapSelectRect>([&tabs](MapSelectRect* d) {
            for (int i = 0; i < d->Tabs()->count(); ++i)
                tabs << d->Tabs()->tabText(i);
            QCOMPARE(d->VideoTab()->Model()->checkedIds.size(), 5);
            emit d->VideoTab()->sigBatchProcessAction(MAP_BATCH_LIVE);
        });
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(tabs, QStringList({"Video Channel", "Alarm Input", "Alarm Output"}));
        QCOMPARE(view->GetLiveWndCount(), 4);
        QTRY_COMPARE(m_popped.count(QStringLiteral("Up to 4 channels of live video are allowed.")), 1);
        QVERIFY(!view->IsSelectMode());
        QVERIFY(!page->Button("btnSel")->isChecked());
        QCOMPARE(view->dragMode(), QGraphicsView::ScrollHandDrag);
        QTRY_VERIFY(page->Button("btnClearSel")->isEnabled());
        page->Button("btnClearSel")->click();
        QCOMPARE(view->GetLiveWndCount(), 0);
    }

    // Three files chosen: an oversize second one stops the rest; a second
    // one with a long name is skipped and the third still added.
    void pictureFilesAreCheckedInOrder()
    {
        MapPicManage list(nullptr);
        list.InitPicList(-1);
        QCOMPARE(list.GetCurPicId(), qint64(-1));
        const int before = list.List()->count();
        QString big = Picture(QStringLiteral("big.png"));
        QFile pad(big);
        QVERIFY(pad.open(QIODevice::Append));
        pad.write(QByteArray(20971521 - int(pad.size()), '\0'));
        pad.close();
        list.AddPictures({Picture(QStringLiteral("one.png")), big, Picture(QStringLiteral("three.png"))});
        QCOMPARE(list.List()->count(), before + 1);
        QTRY_VERIFY(m_popped.contains(QStringLiteral("Oversize file. Please use image under 20 M.")));

        const QString longName = QString(65, QLatin1Char('n'));
        list.AddPictures({Picture(QStringLiteral("four.png")), Picture(longName + QStringLiteral(".png")), Picture(QStringLiteral("six.old.png"))});
        QCOMPARE(list.List()->count(), before + 3);
        // The pop-up shortens long texts to its width: the start is enough.
        QTRY_VERIFY(!m_popped.filter(QStringLiteral("Failed to add image(s) (image name exceeds 64 characters): nnnnnnnnnn")).isEmpty());
        CEmapPic last;
        QCOMPARE(svc()->PicGetElement(list.GetCurPicId(), last), 0);
        QCOMPARE(last.strName, QStringLiteral("six.old"));
        QCOMPARE(list.List()->currentRow(), list.List()->count() - 2); // the add tile stays last
    }

    void picturesFitTheirTiles_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("twice the box") << QSize(336, 210) << QSize(168, 105);
        QTest::newRow("wide") << QSize(200, 50) << QSize(168, 42);
        QTest::newRow("tall") << QSize(100, 300) << QSize(35, 105);
        QTest::newRow("small stays") << QSize(160, 100) << QSize(160, 100);
        QTest::newRow("a line") << QSize(1000, 1) << QSize(168, 0);
    }
    void picturesFitTheirTiles()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, shown);
        QCOMPARE(MapPicItemWdt::CalcShowSize(picture), shown);
    }

    // The output row: its caption by output and module number, the button
    // offering what can be done, and the state the service leaves.
    void anAlarmOutputRowSwitchesItsOutput()
    {
        const long long dome = TestEnv::DeviceId("Lobby PTZ Dome");
        CChannelBean output;
        output.nChnType = CHN_TYPE_ALARM_OUT;
        QCOMPARE(svc()->GetChnInfo(TestEnv::ChannelId(dome, CHN_TYPE_ALARM_OUT, 1), output), 0);
        std::list<CChannelBean> outputs{output};
        QCOMPARE(svc()->GetAlarmOutputStatus(outputs), 0);
        output = outputs.front();
        output.oAlarmOutStatus.nOutState = 1;
        AlarmOutActionWdt row(output, nullptr);
        QCOMPARE(row.OperationButton()->text(), QStringLiteral("Trigger"));
        QVERIFY(!row.IsBlinking());
        row.OperationButton()->click();
        QCOMPARE(row.GetState(), 0);
        QCOMPARE(row.OperationButton()->text(), QStringLiteral("Clear"));
        QVERIFY(row.IsBlinking());
        row.OperationButton()->click();
        QCOMPARE(row.GetState(), 1);
        QVERIFY(!row.IsBlinking());

        struct Case
        {
            long long lStatusData;
            int nState;
            QString strCaption;
            QString strButton;
            bool bEnabled;
        };
        const QList<Case> cases = {
            {(2LL << 32) | 205, 0, QStringLiteral("Alarm Output 5"), QStringLiteral("Clear"), true},
            {0xffffffffLL, 1, QStringLiteral("Alarm Output"), QStringLiteral("Trigger"), true},
            {3, 2, QStringLiteral("Alarm Output 3"), QStringLiteral("Unknown"), false},
        };
        for (const Case& c : cases) {
            CChannelBean record = output;
            record.oAlarmOutStatus.lStatusData = c.lStatusData;
            record.oAlarmOutStatus.nOutState = c.nState;
            AlarmOutActionWdt other(record, nullptr);
            QCOMPARE(other.Caption()->text(), c.strCaption);
            QCOMPARE(other.OperationButton()->text(), c.strButton);
            QCOMPARE(other.OperationButton()->isEnabled(), c.bEnabled);
        }
    }
};

CORVANE_TEST(TestMapAuthoringUi)

} // namespace MapAuthoringUiTests

#include "tst_mapauthoring.moc"
