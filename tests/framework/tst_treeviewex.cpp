/*
 * Checks what TreeViewEx reports for mouse, keyboard and drag input on a tree that is built anew
 * for each test. Painting stores on the items the rectangles from which the tests work out their
 * mouse positions, so a test that changes an item's buttons calls Paint before it aims at them.
 * Events go straight to the widgets, and the resulting signals are counted with QSignalSpy. Drags
 * end in the overridden ExecDrag, which copies the payload into drops for the test to read. The
 * service is started once and shared by all tests here.
 */
#include "testenv.h"
#include "testmain.h"
#include "treefixture.h"

#include "framework/dragpayload.h"
#include "framework/treeviewex.h"

#include "SimControl.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

namespace {

// A view whose drags are dropped at once, keeping what a target would read.
class DropAtOnceView : public TreeViewEx
{
public:
    QList<QVariantMap> drops;
    bool checkedDuringDrop = false;

protected:
    // Stands in for the step that would run the drag, so no real pointer or drop target is needed.
    // The payload is copied because the QDrag owns its mime data, and the maps must outlast it.
    // CopyAction is the answer an accepting target would give.
    Qt::DropAction ExecDrag(QDrag* pDrag) override
    {
        QVariantMap props;
        for (const QByteArray& name : pDrag->mimeData()->dynamicPropertyNames())
            props.insert(QString::fromLatin1(name), pDrag->mimeData()->property(name.constData()));
        props.insert(QStringLiteral("formats"), pDrag->mimeData()->formats());
        drops << props;
        if (TreeModel* m = qobject_cast<TreeModel*>(model()))
            checkedDuringDrop = m->CheckedCount() > 0;
        return Qt::CopyAction;
    }
};

// sendEvent delivers before it returns, so signals can be counted on the next line. The argument
// button is the one that changed and buttons those still held: a release passes LeftButton and
// NoButton, a move during a drag NoButton and LeftButton.
void TreeSendMouse(QWidget* w, QEvent::Type type, const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent ev(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

// The height comes from the row's place in the viewport, x from the caller. The row must not lie
// under a collapsed parent, because visualRect is empty there.
QPoint RowPoint(const TreeViewEx& view, TreeModel& model, TreeItem* item, int x)
{
    const QRect r = view.visualRect(model.IndexOf(item));
    return QPoint(x, r.center().y());
}

} // namespace

class TestTreeViewEx : public QObject
{
    Q_OBJECT
private:
    DropAtOnceView* m_view = nullptr;
    TreeModel* m_model = nullptr;
    // Maps fixture keys to items of the current m_model, so init has to refill it for each new
    // model.
    QHash<QString, TreeItem*> m_nodes;

    void Paint()
    {
        m_view->viewport()->repaint();
        QApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        // QSignalSpy stores arguments by their registered type name, and a non-const reference
        // counts as a name of its own, so QModelIndex& needs its own entry.
        qRegisterMetaType<QModelIndex>("QModelIndex&");
    }

    void init()
    {
        m_view = new DropAtOnceView;
        m_view->resize(400, 400);
        m_model = new TreeModel(m_view, true, m_view);
        m_view->setModel(m_model);
        m_view->setItemDelegate(new TreeItemDelegate(true, false, m_view));
        // Dragging is on, but not for offline nodes (second flag) or for nodes with children
        // (third flag). Tests that need those call this again.
        m_view->SetDragEnable(true, false, false);
        m_nodes = BuildTree(*m_model, DefaultTree());
        m_view->expandAll();
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view));
        Paint();
    }
    void cleanup()
    {
        // The view is the QObject parent of the model and the delegate, so this one delete frees
        // all three.
        delete m_view;
        m_view = nullptr;
    }

    // x is counted from buttonsLeft, 200: 10 pixels in is button 7, 30 in is button 9, 50 in lies
    // past both, and 200 itself counts as outside. Aligned right, the row ends at 400, and 390
    // lies 10 pixels from that edge, which gives the first button, 7.
    void buttonsAreHitFromTheirStrip_data()
    {
        QTest::addColumn<bool>("alignRight");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("id");
        QTest::newRow("first") << false << 210 << 7;
        QTest::newRow("second") << false << 230 << 9;
        QTest::newRow("past the strip") << false << 250 << -1;
        QTest::newRow("strip edge") << false << 200 << -1;
        QTest::newRow("right aligned") << true << 390 << 7;
    }
    void buttonsAreHitFromTheirStrip()
    {
        QFETCH(bool, alignRight);
        QFETCH(int, x);
        QFETCH(int, id);
        // This item belongs to no model: ButtonAt works from the fields set here, which painting
        // fills for items on screen.
        TreeItem item(nullptr);
        item.buttons = {{7, QString()}, {9, QString()}};
        item.buttonsLeft = 200;
        item.rowRect = QRect(0, 0, 401, 28);
        m_view->SetBtnAlignRight(alignRight);
        QCOMPARE(m_view->ButtonAt(&item, x), id);
    }

    void paintingPlacesIconTextAndButtons()
    {
        TreeItem* node = m_nodes["c11"];
        QVERIFY(node->rowRect.isValid());
        QVERIFY(node->textRect.isValid());
        // Checkable: the text starts after the check box (20) and, with an
        // icon, 34 more; without one 4.
        const int offset = 20 + (node->icon.isEmpty() ? 4 : 34);
        // With an icon the text starts 20 + 34 = 54 pixels into the row, without one 20 + 4 = 24.
        QCOMPARE(node->textRect.left(), node->rowRect.left() + offset);
        QCOMPARE(node->buttonsLeft, node->textRect.right() + 1);
        QCOMPARE(m_view->itemDelegate()->sizeHint(QStyleOptionViewItem(), m_model->IndexOf(node)).height(), 28);
    }

    void pressesReportNodesAndButtons()
    {
        TreeItem* node = m_nodes["c11"];
        node->buttons = {{0, QString()}, {2, QString()}};
        Paint();
        QSignalSpy left(m_view, &TreeViewEx::click_left_button);
        QSignalSpy right(m_view, &TreeViewEx::click_right_button);
        QSignalSpy expanded(m_view, &TreeViewEx::check_expanded);
        // 30 pixels into the strip lies on the second button. The signal must carry its id, 2, not
        // its position, 1.
        const QPoint onButton = RowPoint(*m_view, *m_model, node, node->buttonsLeft + 30);
        TreeSendMouse(m_view->viewport(), QEvent::MouseButtonPress, onButton, Qt::LeftButton, Qt::LeftButton);
        TreeSendMouse(m_view->viewport(), QEvent::MouseButtonRelease, onButton, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(left.count(), 1);
        QCOMPARE(left.at(0).at(0).value<long>(), 2L);
        // A right press on a button still reports the node.
        TreeSendMouse(m_view->viewport(), QEvent::MouseButtonPress, onButton, Qt::RightButton, Qt::RightButton);
        QCOMPARE(right.count(), 1);
        QCOMPARE(right.at(0).at(0).toLongLong(), 101LL);
        QCOMPARE(right.at(0).at(1).value<TREE_NODE_TYPE_E>(), TREE_NODE_CHANNEL);
        QCOMPARE(right.at(0).at(2).toPoint(), m_view->viewport()->mapToGlobal(onButton));
        QCOMPARE(expanded.count(), 2);
    }

    void doubleClickCountsOnlyFromTheIcon()
    {
        TreeItem* node = m_nodes["c11"];
        QSignalSpy dbl(m_view, &TreeViewEx::mouse_double_click);
        // Without an icon the left edge of the text marks the border, so 3 pixels before it is
        // still outside.
        const int iconLeft = node->iconRect.isEmpty() ? node->textRect.left() : node->iconRect.left();
        TreeSendMouse(m_view->viewport(), QEvent::MouseButtonDblClick, RowPoint(*m_view, *m_model, node, iconLeft - 3), Qt::LeftButton,
                      Qt::LeftButton);
        QCOMPARE(dbl.count(), 0);
        TreeSendMouse(m_view->viewport(), QEvent::MouseButtonDblClick, RowPoint(*m_view, *m_model, node, node->textRect.left() + 5),
                      Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(dbl.count(), 1);
        // The view's own double click (expanding) does not run.
        TreeItem* dev = m_nodes["dev1"];
        TreeSendMouse(m_view->viewport(), QEvent::MouseButtonDblClick, RowPoint(*m_view, *m_model, dev, dev->textRect.left() + 5),
                      Qt::LeftButton, Qt::LeftButton);
        // init expanded the device, and QTreeView's default handling of a double click would have
        // collapsed it.
        QVERIFY(m_view->isExpanded(m_model->IndexOf(dev)));
    }

    // Enter on a node does what a double click on it does (and nothing of
    // the view's own: the device stays expanded).
    void enterActsAsADoubleClick()
    {
        TreeItem* node = m_nodes["c11"];
        QSignalSpy dbl(m_view, &TreeViewEx::mouse_double_click);
        m_view->setCurrentIndex(m_model->IndexOf(node));
        QTest::keyClick(m_view, Qt::Key_Return);
        QCOMPARE(dbl.count(), 1);
        QCOMPARE(m_model->ItemOf(m_view->currentIndex()), node);
        TreeItem* dev = m_nodes["dev1"];
        m_view->setCurrentIndex(m_model->IndexOf(dev));
        // Key_Return is the main key and Key_Enter the one on the keypad. Both must act alike.
        QTest::keyClick(m_view, Qt::Key_Enter);
        QCOMPARE(dbl.count(), 2);
        QVERIFY(m_view->isExpanded(m_model->IndexOf(dev)));
    }

    // Space ticks the current node and ticks it off again, as a click on
    // its box does.
    void spaceTicksTheCurrentNode()
    {
        TreeItem* node = m_nodes["c11"];
        const QModelIndex index = m_model->IndexOf(node);
        m_view->setCurrentIndex(index);
        QCOMPARE(index.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QTest::keyClick(m_view, Qt::Key_Space);
        QCOMPARE(index.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QTest::keyClick(m_view, Qt::Key_Space);
        QCOMPARE(index.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    }

    // c21 is the offline channel, c11 the online one. Both buttons report mouse_over_button, but
    // c11 alone adds a sig_preview_change, so the counts end at 2 and 1.
    void hoverPreviewsOnlyOnlineNodes()
    {
        QSignalSpy over(m_view, &TreeViewEx::mouse_over_button);
        QSignalSpy preview(m_view, &TreeViewEx::sig_preview_change);
        QSignalSpy leave(m_view, &TreeViewEx::sig_mouse_leave_btn);
        for (const char* key : {"c21", "c11"})
            m_nodes[key]->buttons = {{0, QString()}};
        m_view->setCurrentIndex(m_model->IndexOf(m_nodes["c21"]));
        m_view->setCurrentIndex(m_model->IndexOf(m_nodes["c11"]));
        Paint();
        TreeItem* offline = m_nodes["c21"];
        TreeSendMouse(m_view->viewport(), QEvent::MouseMove, RowPoint(*m_view, *m_model, offline, offline->buttonsLeft + 5), Qt::NoButton,
                      Qt::NoButton);
        QCOMPARE(over.count(), 1);
        QCOMPARE(preview.count(), 0);
        QCOMPARE(offline->hoveredButton, 0);
        TreeItem* online = m_nodes["c11"];
        TreeSendMouse(m_view->viewport(), QEvent::MouseMove, RowPoint(*m_view, *m_model, online, online->buttonsLeft + 5), Qt::NoButton,
                      Qt::NoButton);
        QCOMPARE(over.count(), 2);
        QCOMPARE(preview.count(), 1);
        // The move from c21 to c11 may already have sent leave signals, so counting starts here.
        const int leaves = leave.count();
        TreeSendMouse(m_view->viewport(), QEvent::MouseMove, RowPoint(*m_view, *m_model, online, online->textRect.left() + 2), Qt::NoButton,
                      Qt::NoButton);
        QCOMPARE(leave.count(), leaves + 1);
        QCOMPARE(online->hoveredButton, -1);
    }

    void checkedChannelsDragAsTheirIds()
    {
        m_view->SetDragEnable(true, true, true);
        // Ticked channels go out together as a list of type 1004, whereas a single node goes out
        // as type 1002 in the next test.
        for (const char* key : {"c11", "c12", "c31"})
            m_model->setData(m_model->IndexOf(m_nodes[key]), Qt::Checked, Qt::CheckStateRole);
        QVERIFY(m_view->StartDragNow());
        QCOMPARE(m_view->drops.size(), 1);
        const QVariantMap p = m_view->drops.first();
        QCOMPARE(p.value("type").toInt(), 1004);
        QCOMPARE(p.value("nCount").toInt(), 3);
        QCOMPARE(p.value("lNodeType").toInt(), 26);
        // The payload travels as dynamic properties on the QMimeData object, not as encoded data,
        // so no format is listed.
        QCOMPARE(p.value("formats").toStringList(), QStringList());
        // The ids themselves, tree order, a 64-bit id intact.
        QVariantList ids = p.value("id").toList();
        QCOMPARE(ids.size(), 3);
        QCOMPARE(ids.at(0).toLongLong(), 101LL);
        QCOMPARE(ids.at(1).toLongLong(), 102LL);
        // 0x500000007 does not fit into 32 bits. Cut down to them it would read 7, so this catches
        // narrowing on the way.
        QCOMPARE(ids.at(2).toLongLong(), 0x500000007LL);
        // The ticks last until ExecDrag has returned, so a target can still read them during the
        // drop.
        QVERIFY(m_view->checkedDuringDrop);
        QCOMPARE(m_model->CheckedCount(), 0); // unchecked once dropped
    }

    // The columns offline and parents are permissions handed to SetDragEnable, not states of the
    // node. c21 is offline and is refused until the first is set; dev1 has children and needs the
    // second. The last column is the expected chnList: 101 and 102 for dev1, empty for a single
    // channel.
    void nodeDragsFollowTheirFlags_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<bool>("parents");
        QTest::addColumn<bool>("dragged");
        QTest::addColumn<QList<qint64>>("channels");
        QTest::newRow("online channel") << "c11" << false << false << true << QList<qint64>{};
        QTest::newRow("offline channel refused") << "c21" << false << false << false << QList<qint64>{};
        QTest::newRow("offline channel allowed") << "c21" << true << false << true << QList<qint64>{};
        QTest::newRow("device with channels refused") << "dev1" << false << false << false << QList<qint64>{};
        QTest::newRow("device with channels") << "dev1" << false << true << true << QList<qint64>{101, 102};
        QTest::newRow("organisation") << "orgB" << false << true << true << QList<qint64>{0x500000007LL};
    }
    void nodeDragsFollowTheirFlags()
    {
        QFETCH(QString, node);
        QFETCH(bool, offline);
        QFETCH(bool, parents);
        QFETCH(bool, dragged);
        QFETCH(QList<qint64>, channels);
        m_view->SetDragEnable(true, offline, parents);
        m_view->setCurrentIndex(m_model->IndexOf(m_nodes[node]));
        QCOMPARE(m_view->StartDragNow(), dragged);
        QCOMPARE(m_view->drops.size(), dragged ? 1 : 0);
        // A refused drag leaves drops empty, so first() below must not be reached.
        if (!dragged)
            return;
        const QVariantMap p = m_view->drops.first();
        QCOMPARE(p.value("type").toInt(), 1002);
        QCOMPARE(p.value("id"), m_nodes[node]->bean.id);
        QCOMPARE(p.value("nCount").toInt(), m_nodes[node]->ChildCount());
        QCOMPARE(p.value("lNodeType").toInt(), int(m_nodes[node]->bean.nodeType));
        QList<qint64> got;
        for (const QVariant& v : p.value("chnList").toList())
            got << v.toLongLong();
        QCOMPARE(got, channels);
    }

    // A quick diagonal drag whose first move already lies over the next row
    // drags the row pressed.
    void dragTakesThePressedRow()
    {
        const QPoint press = RowPoint(*m_view, *m_model, m_nodes["c11"], 60);
        const QPoint next = RowPoint(*m_view, *m_model, m_nodes["c12"], 60 + QApplication::startDragDistance() * 2);
        // Makes sure the move really lands on c12, otherwise the test could not tell the pressed
        // row from the row under the pointer.
        QVERIFY(m_view->visualRect(m_model->IndexOf(m_nodes["c12"])).contains(next));
        TreeSendMouse(m_view->viewport(), QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
        // This one move is already long enough to start the drag, so the view must have kept the
        // row from the press.
        TreeSendMouse(m_view->viewport(), QEvent::MouseMove, next, Qt::NoButton, Qt::LeftButton);
        TreeSendMouse(m_view->viewport(), QEvent::MouseButtonRelease, next, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(m_view->drops.size(), 1);
        QCOMPARE(m_view->drops.first().value("id"), m_nodes["c11"]->bean.id);
    }

    void alarmInputsDragWhenThereAreNoCameras()
    {
        TreeViewEx plain;
        DropAtOnceView view;
        TreeModel model(&view, false);
        view.setModel(&model);
        view.SetDragEnable(true, false, true);
        // The organisation holds alarm inputs 51 and 52 and alarm output 53, but no channel. The
        // list is then made of the inputs, and 53 stays out.
        auto n = BuildTree(model, {{"", "org", 5, TREE_NODE_ORG, "Fence line", 0, 0},
                                   {"org", "a1", 51, TREE_NODE_ALARM_IN, "Fence 1", 0, 0},
                                   {"org", "a2", 52, TREE_NODE_ALARM_IN, "Fence 2", 0, 0},
                                   {"org", "o1", 53, TREE_NODE_ALARM_OUT, "Siren", 0, 0}});
        view.setCurrentIndex(model.IndexOf(n["org"]));
        QVERIFY(view.StartDragNow());
        QCOMPARE(view.drops.first().value("chnList").toList(), (QVariantList{QVariant(qlonglong(51)), QVariant(qlonglong(52))}));
        // The reader's helper sees the same ids.
        QMimeData* data = DragPayload::TreeNode(QVariant(qlonglong(5)), 3, TREE_NODE_ORG, {51, 52});
        QCOMPARE(DragPayload::ChannelIds(data), (QList<qint64>{51, 52}));
        // No QDrag takes this object over, so the test frees it itself.
        delete data;
    }

    void themeSwitchReachesOwners()
    {
        QSignalSpy spy(m_view, &TreeViewEx::sig_switch_style);
        SimControl::RaiseEvent(36, CEventBean(134, 0, 0, -1));
        SimControl::RaiseEvent(36, CEventBean(135, 0, 0, 0));
        QVERIFY(SimControl::WaitIdle(15000));
        // Two events were raised, but one signal is expected.
        QTRY_COMPARE(spy.count(), 1);
    }

    // The flag is read straight after collapse and expand, with no event loop in between, so it
    // must change within those calls.
    void expandedFlagFollowsTheView()
    {
        TreeItem* dev = m_nodes["dev1"];
        m_view->collapse(m_model->IndexOf(dev));
        QVERIFY(!dev->expanded);
        m_view->expand(m_model->IndexOf(dev));
        QVERIFY(dev->expanded);
    }
};

CORVANE_TEST(TestTreeViewEx)
#include "tst_treeviewex.moc"
