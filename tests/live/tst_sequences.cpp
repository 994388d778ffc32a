/*
 * Tests sequence resources at four levels: the service calls, the channel list, the editor dialog
 * and the panel. Fixtures are added straight through the service, and widgets are then driven by
 * their slots and setters, with results read back from the rows, the tree or the service.
 * SimControl supplies denied rights, single failures and a log of service calls that can be
 * counted. Message texts are collected in one shared list through a PopInfo signal. Messages and
 * service events can arrive after the call that caused them, so many checks poll while the event
 * loop runs.
 */
#include "livetest.h"
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "widgets/pop_info.h"
#include "core/txterrcode.h"
#include "framework/searchedit.h"
#include "framework/mymessagbox.h"
#include "framework/treeviewex.h"
#include "shared/patroldlg.h"
#include "video/patrollist.h"
#include "shared/patrol_panel.h"
#include "widgets/customedit.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtTest/QtTest>
#include <QtWidgets/QPushButton>

using namespace LiveTest;

namespace {

CServiceManager* seqSvc()
{
    return CServiceManager::GetInstance();
}

// Stores a sequence over channels 1 to nChannels of kNvrA and returns the id that the add wrote
// into the bean, or -1 when the add is refused.
long long AddSequence(const std::string& strName, int nState = 1, int nChannels = 2)
{
    CPatrolBean seq;
    seq.strName = strName;
    seq.nState = nState;
    seq.nInterval = 10;
    for (int i = 0; i < nChannels; ++i) {
        CPatrolRes r;
        r.lChnId = Chn(kNvrA, 1 + i);
        r.nStream = 1;
        seq.vecPatrolRes.push_back(r);
    }
    return seqSvc()->PatrolAddElement(seq) == SVC_OK ? seq.lId : -1;
}

// Counts the logged calls of one operation since the log was last cleared. Calls made to fail by
// FailNext count too, which editorLimitsAndSaves relies on.
int SeqCalls(const char* szOp)
{
    int n = 0;
    for (const SimControl::CallRecord& r : SimControl::CallLog())
        n += r.strOp == szOp ? 1 : 0;
    return n;
}

// Channel ids from top to bottom with repeats kept, so one comparison covers both the content and
// the order of a list.
QList<CHN_ID> Rows(PatrolList* list)
{
    QList<PatrolListItem> items;
    list->GetItemList(items);
    QList<CHN_ID> ids;
    for (const PatrolListItem& i : items)
        ids << i.lChnId;
    return ids;
}

} // namespace

// Sequence resources: the service's operations, the channel list, the
// editor and the panel.
class TestSequences : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        PopInfo::GetInstance()->SetIntervalForTest(1);
        PopInfo::GetInstance()->pMainFrame = &m_host;
        // The texts are recorded as messages are shown, which may be after the slot that raised
        // them has returned; tests expecting a message therefore wait with QTRY_VERIFY.
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& m) { m_popped << m.strText; });
    }
    void cleanupTestCase()
    {
        // m_host is a member of this object, so the singleton must drop its pointer before the
        // object is destroyed.
        PopInfo::GetInstance()->pMainFrame = nullptr;
        PatrolDlg::SetRunnerForTest(nullptr);
    }
    // Runs before every test function and every data row. The call log is cleared after the login,
    // so calls made by the setup are not counted.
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
        // An override left in place would carry the denied right into the next test.
        SimControl::ClearPermissionOverrides();
    }

    // Changing sequence resources needs the editing right; each change
    // raises event 62; a batch delete answers per entry.
    void serviceChecksTheRightAndAnswersPerEntry()
    {
        const long long a = AddSequence("A");
        const long long b = AddSequence("B");
        QVERIFY(a > 0 && b > 0);
        CPatrolBean edit;
        QCOMPARE(seqSvc()->PatrolGetElement(a, edit), 0);
        edit.strName = "A2";
        QCOMPARE(seqSvc()->PatrolModifyElement(edit), 0);
        // The bean still carries the id of A, so this renames one resource to the name another one
        // holds, and the service must refuse it.
        edit.strName = "B";
        QCOMPARE(seqSvc()->PatrolModifyElement(edit), int(SVC_ERR_ORG_NAME_EXISTS));

        // The middle id belongs to no resource. The call as a whole still returns 0, and the
        // outcomes are written into the entries of this same list: 0, non-zero, 0. The entry after
        // the failing one is still processed.
        std::list<CBatchTaskResult> batch{CBatchTaskResult(a, 0), CBatchTaskResult(b + 100, 0), CBatchTaskResult(b, 0)};
        QCOMPARE(seqSvc()->PatrolDelElements(batch), 0);
        QCOMPARE(batch.front().nResult, 0);
        QVERIFY(std::next(batch.begin())->nResult != 0);
        QCOMPARE(batch.back().nResult, 0);
        std::list<CPatrolBean> left;
        QCOMPARE(seqSvc()->PatrolQueryElement(left, 1), 0);
        QVERIFY(left.empty());

        SimControl::SetPermissionOverride(USER_PERM_EDIT_SEQUENCE, false);
        CPatrolBean refused;
        refused.strName = "No right";
        QCOMPARE(seqSvc()->PatrolAddElement(refused), int(SVC_ERR_NO_DEVICE_PERMISSION));
        // This id was already deleted above, yet the answer is the permission error for the whole
        // call: the right is checked ahead of the entries.
        std::list<CBatchTaskResult> none{CBatchTaskResult(a, 0)};
        QCOMPARE(seqSvc()->PatrolDelElements(none), int(SVC_ERR_NO_DEVICE_PERMISSION));
    }

    // Moves act on exactly one checked row, whose mark goes with it; at the
    // ends nothing happens.
    void listMovesOneCheckedRow_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QList<int>>("checked");
        // The order column holds channel numbers counted from 1, while checked and checkedAfter
        // hold row indexes counted from 0.
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<QList<int>>("checkedAfter");
        QTest::addColumn<bool>("message");
        QTest::newRow("up on the first") << "up" << QList<int>{0} << QList<int>{1, 2, 3} << QList<int>{0} << false;
        QTest::newRow("top on the first") << "top" << QList<int>{0} << QList<int>{1, 2, 3} << QList<int>{0} << false;
        QTest::newRow("down on the last") << "down" << QList<int>{2} << QList<int>{1, 2, 3} << QList<int>{2} << false;
        QTest::newRow("bottom on the last") << "bottom" << QList<int>{2} << QList<int>{1, 2, 3} << QList<int>{2} << false;
        // Channels 1, 2, 3 with row 2 checked: channel 3 moves above channel 2, giving 1, 3, 2,
        // and its mark is then on row 1.
        QTest::newRow("up on the last") << "up" << QList<int>{2} << QList<int>{1, 3, 2} << QList<int>{1} << false;
        QTest::newRow("top on the last") << "top" << QList<int>{2} << QList<int>{3, 1, 2} << QList<int>{0} << false;
        QTest::newRow("bottom on the first") << "bottom" << QList<int>{0} << QList<int>{2, 3, 1} << QList<int>{2} << false;
        QTest::newRow("two checked") << "down" << QList<int>{0, 1} << QList<int>{1, 2, 3} << QList<int>{0, 1} << true;
        QTest::newRow("none checked") << "up" << QList<int>{} << QList<int>{1, 2, 3} << QList<int>{} << true;
    }
    void listMovesOneCheckedRow()
    {
        QFETCH(QString, move);
        QFETCH(QList<int>, checked);
        QFETCH(QList<int>, order);
        QFETCH(QList<int>, checkedAfter);
        QFETCH(bool, message);
        PatrolList list;
        std::vector<CPatrolRes> res(3);
        for (int i = 0; i < 3; ++i) {
            res[size_t(i)].lChnId = Chn(kNvrA, i + 1);
            res[size_t(i)].nStream = 0;
        }
        list.SetPatrolResList(res);
        for (int row : checked)
            list.SetChecked(row, true);
        if (move == QLatin1String("up"))
            list.on_btnUp_clicked();
        else if (move == QLatin1String("down"))
            list.on_btnDown_clicked();
        else if (move == QLatin1String("top"))
            list.on_btnTop_clicked();
        else
            list.on_btnBottom_clicked();
        QList<CHN_ID> expected;
        for (int idx : order)
            expected << Chn(kNvrA, idx);
        QCOMPARE(Rows(&list), expected);
        QList<int> marked;
        for (int row = 0; row < list.GetCount(); ++row)
            if (list.IsChecked(row))
                marked << row;
        QCOMPARE(marked, checkedAfter);
        if (message)
            QTRY_VERIFY(m_popped.contains(QStringLiteral("Please select one item.")));
        else
            QVERIFY(!m_popped.contains(QStringLiteral("Please select one item.")));
    }

    // Delete: checked rows of an editable list; a read-only list empties
    // itself and reports it.
    void listDeletes()
    {
        PatrolList list;
        std::vector<CPatrolRes> res(3);
        for (int i = 0; i < 3; ++i)
            res[size_t(i)].lChnId = Chn(kNvrA, i + 1);
        list.SetPatrolResList(res);
        list.on_btnDel_clicked();
        QTRY_VERIFY(m_popped.contains(QStringLiteral("Please select at least one item.")));
        list.SetChecked(0, true);
        list.SetChecked(2, true);
        list.on_btnDel_clicked();
        // Rows 0 and 2 were checked, so only channel 2 is left. Both must go by their original
        // positions, although removing the first shifts the second.
        QCOMPARE(Rows(&list), QList<CHN_ID>{Chn(kNvrA, 2)});
        PatrolList readOnly;
        readOnly.SetEditable(false, 0);
        readOnly.SetPatrolResList(res);
        QSignalSpy all(&readOnly, &PatrolList::delete_all);
        // No row is checked here, and the list is emptied all the same.
        readOnly.on_btnDel_clicked();
        QCOMPARE(readOnly.GetCount(), 0);
        QCOMPARE(all.count(), 1);

        // A channel twice: each row has its own mark.
        res[2].lChnId = res[0].lChnId;
        // The rows are now channels 1, 2, 1. Deleting the checked last row must leave 1, 2; marks
        // kept by channel id would also have checked and removed row 0.
        list.SetPatrolResList(res);
        list.SetChecked(2, true);
        QVERIFY(!list.IsChecked(0));
        list.on_btnDel_clicked();
        QCOMPARE(Rows(&list), (QList<CHN_ID>{Chn(kNvrA, 1), Chn(kNvrA, 2)}));
        QVERIFY(!list.IsChecked(0) && !list.IsChecked(1));
    }

    // The shuttle stops at 256 rows with one message; OK checks the name,
    // then the rows, stores an empty interval as 5, and a refused add keeps
    // the dialog open for a second add.
    void editorLimitsAndSaves()
    {
        PatrolDlg dialog(nullptr, nullptr, true);
        // 250 rows plus ten checked channels would make 260, so only six of the ten fit under the
        // limit of 256. The rows all repeat one channel, which the list accepts.
        std::vector<CPatrolRes> many(250);
        for (CPatrolRes& r : many) {
            r.lChnId = Chn(kNvrA, 1);
            r.nStream = 1;
        }
        dialog.List()->SetPatrolResList(many);
        // The channel tree is built in turns of the event loop.
        QList<qint64> ten;
        // Refills the list on each poll, because the tree may still be growing. Ids already taken
        // are skipped, so ten means ten different channels.
        auto firstTen = [&] {
            std::list<qint64> visible;
            dialog.ChannelTree()->GetModel()->GetVisibleIdList(TREE_NODE_CHANNEL, visible);
            ten.clear();
            for (qint64 id : visible)
                if (ten.size() < 10 && !ten.contains(id))
                    ten << id;
            return ten.size();
        };
        QTRY_COMPARE(firstTen(), 10);
        dialog.ChannelTree()->SetCheckedList(ten, TREE_NODE_CHANNEL);
        dialog.on_btnAdd_clicked();
        QCOMPARE(dialog.List()->GetCount(), 256);
        QTRY_COMPARE(m_popped.count(QStringLiteral("Up to 256 video channels are allowed.")), 1);

        PatrolDlg add(nullptr, nullptr, true);
        add.on_btnOK_clicked();
        QTRY_VERIFY(m_popped.contains(QStringLiteral("Please enter sequence resource name.")));
        add.NameEdit()->setText(QStringLiteral("Gates"));
        add.on_btnOK_clicked();
        QTRY_VERIFY(m_popped.contains(QStringLiteral("Please add at least one video channel.")));
        CPatrolRes one;
        one.lChnId = Chn(kDome);
        one.nStream = 255;
        add.List()->AddPatrolRes(one);
        add.IntervalEdit()->setText(QString());
        SimControl::ClearCallLog();
        // Only the next add fails. The first OK is refused and the second reaches the service, so
        // two calls are logged but one resource is stored.
        SimControl::FailNext("PatrolAddElement", SVC_ERR_DB_OPERATION_FAILED);
        add.on_btnOK_clicked();
        // Rejected is also the result a QDialog has before it is closed, so this shows that the
        // refused add did not accept the dialog.
        QCOMPARE(add.result(), int(QDialog::Rejected));
        add.on_btnOK_clicked();
        QCOMPARE(SeqCalls("PatrolAddElement"), 2);
        QCOMPARE(add.result(), int(QDialog::Accepted));
        std::list<CPatrolBean> stored;
        QCOMPARE(seqSvc()->PatrolQueryElement(stored, 1), 0);
        QCOMPARE(stored.size(), size_t(1));
        QCOMPARE(stored.front().nInterval, 5);
        QCOMPARE(stored.front().vecPatrolRes.size(), size_t(1));
        // The adapting wish became a stream the camera has.
        QVERIFY(stored.front().vecPatrolRes[0].nStream != 255);
    }

    // The panel: resources in use only, keyword kept across event 62, marks
    // counted, a burst of delayed rebuilds costs one listing, a delete whose
    // entry failed says why.
    void panelFollowsTheService()
    {
        const long long shown = AddSequence("Gates");
        AddSequence("Hidden", 0);
        const long long other = AddSequence("Yard");
        PatrolPanel panel;
        panel.resize(260, 400);
        panel.show();
        TreeModel* model = panel.GetModel();
        // Three resources exist, but the one added with state 0 is not listed.
        QCOMPARE(model->Root()->ChildCount(), 2);

        // As the keyword box reports a typed keyword.
        emit panel.findChild<SearchEdit*>()->input_changed(QStringLiteral("Gat"));
        AddSequence("Gate two");
        QTRY_COMPARE(model->Root()->ChildCount(), 3);
        // Every change's event handled: a late one would rebuild below.
        QVERIFY(SimControl::WaitIdle(15000));
        QCoreApplication::processEvents();
        int visible = 0;
        for (const TreeItem* item : model->Root()->children)
            visible += model->IsHidden(item) ? 0 : 1;
        // The tree keeps all three nodes and hides those that do not match: Gates and Gate two
        // contain the keyword, Yard does not.
        QCOMPARE(visible, 2);

        // Bound twice and released once, one binding remains, so the node must still carry its
        // overlay icon below, even after the tree is rebuilt.
        panel.AddBindPatrol(shown);
        panel.AddBindPatrol(shown);
        panel.RemoveBindPatrol(shown);
        SimControl::ClearCallLog();
        for (int i = 0; i < 10; ++i)
            panel.DelayResetModel();
        QTRY_COMPARE(SeqCalls("PatrolQueryElement"), 1);
        // The poll above ends as soon as the count reaches 1. Counting again after the delay shows
        // that no second listing follows.
        QVERIFY(TestWait::TimersArmedBefore(500)); // the panel's coalescing delay
        QCOMPARE(SeqCalls("PatrolQueryElement"), 1);
        // Looked up only after the rebuild, since a node pointer taken earlier might no longer be
        // valid.
        TreeItem* node = FindNode(model->Root(), TREE_NODE_SEQUENCE, shown);
        QVERIFY(node);
        QCOMPARE(node->overlayIcons.size(), 1);

        panel.SetCurPatrol(other);
        // Answers the confirmation with yes, so OnDelete goes through to the service without a
        // user.
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
        QSignalSpy deleted(&panel, &PatrolPanel::delete_Patrol);
        // Deleted elsewhere while still listed: the entry's own error shows.
        std::list<CBatchTaskResult> elsewhere{CBatchTaskResult(other, 0)};
        QCOMPARE(seqSvc()->PatrolDelElements(elsewhere), 0);
        panel.OnDelete();
        // The signal must report only real deletions: none for the failed entry, then one for the
        // resource that still existed.
        QCOMPARE(deleted.count(), 0);
        QTRY_VERIFY(m_popped.contains(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_OBJECT_NOT_FOUND)));
        panel.SetCurPatrol(shown);
        panel.OnDelete();
        QCOMPARE(deleted.count(), 1);
        // The node goes with a later rebuild, not inside OnDelete, hence the wait.
        QTRY_VERIFY(!FindNode(model->Root(), TREE_NODE_SEQUENCE, shown));
    }

private:
    QWidget m_host;
    QStringList m_popped;
};

CORVANE_TEST(TestSequences)
#include "tst_sequences.moc"
