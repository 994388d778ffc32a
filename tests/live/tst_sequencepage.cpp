#include "livetest.h"
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "widgets/pop_info.h"
#include "core/txterrcode.h"
#include "framework/mymessagbox.h"
#include "framework/searchedit.h"
#include "framework/tableviewex.h"
#include "framework/tableviewheaderex.h"
#include "shared/patroldlg.h"
#include "live/patrolform.h"
#include "video/patrolitemdelegate.h"
#include "video/patrollist.h"
#include "video/patrolmodelex.h"
#include "widgets/customedit.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>

using namespace LiveTest;

namespace {

long long AddSeq(const std::string& strName, int nState = 1, const std::string& strDesc = std::string())
{
    CPatrolBean seq;
    seq.strName = strName;
    seq.strDesc = strDesc;
    seq.nState = nState;
    CPatrolRes r;
    r.lChnId = Chn(kNvrA, 1);
    r.nStream = 1;
    seq.vecPatrolRes.push_back(r);
    return CServiceManager::GetInstance()->PatrolAddElement(seq) == SVC_OK ? seq.lId : -1;
}

QStringList Names(const PatrolForm& page)
{
    QStringList names;
    for (const CPatrolBean& r : page.Records())
        names << QString::fromStdString(r.strName);
    return names;
}

int RowOf(const PatrolForm& page, long long lId)
{
    for (int i = 0; i < page.Records().size(); ++i)
        if (page.Records().at(i).lId == lId)
            return i;
    return -1;
}

void Check(PatrolForm& page, long long lId)
{
    IdCheckModel* m = page.Model();
    QVERIFY(m->setData(m->index(RowOf(page, lId), 0), int(Qt::Checked), Qt::CheckStateRole));
}

// A list of one channel row with a stream, as a pane of a view shows it.
CViewRes ChannelRes(CHN_ID lChn, int nStream, int nPreset = 0)
{
    CViewRes res;
    res.nType = 0;
    res.lChnId = lChn;
    res.nStream = nStream;
    res.nPreset = nPreset;
    return res;
}

} // namespace

// The sequence resource page and the stream and preset choices of the
// sequence channel list.
class TestSequencePage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qRegisterMetaType<CHN_ID>("CHN_ID");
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
        PatrolDlg::SetRunnerForTest(nullptr);
    }

    // Every resource is listed (also one not in use); the header box acts on
    // the rows shown; hidden rows keep their marks for Edit and Delete.
    void checkMarksFollowTheVisibleRows()
    {
        const long long gate1 = AddSeq("Gate 1");
        const long long yard = AddSeq("Yard");
        const long long gate2 = AddSeq("Gate 2", 0);
        PatrolForm page;
        page.resize(900, 500);
        page.show();
        QCOMPARE(Names(page), (QStringList{"Gate 1", "Gate 2", "Yard"}));
        IdCheckModel* model = page.Model();
        TableViewHeaderEx* header = page.Table()->HeaderEx();

        Check(page, yard);
        emit page.Keyword()->input_changed(QStringLiteral("gate"));
        QVERIFY(page.Table()->isRowHidden(RowOf(page, yard)));
        QVERIFY(!model->IsAllChecked());

        // Edit counts the hidden mark too.
        Check(page, gate1);
        page.on_btnEdit_clicked();
        QTRY_VERIFY(m_popped.contains(QStringLiteral("Please select one item.")));

        // Header pressed with not every shown row checked: exactly the shown rows.
        emit header->sectionPressed(0);
        QCOMPARE(model->CheckedIds(), (QList<COMMON_ID>{gate1, gate2}));
        QVERIFY(model->IsAllChecked());
        QVERIFY(header->IsChecked());
        // Pressed again: every mark goes.
        emit header->sectionPressed(0);
        QVERIFY(model->CheckedIds().isEmpty());
        QVERIFY(!header->IsChecked());

        // Unchecking one shown row of all-checked rows clears the header box.
        emit header->sectionPressed(0);
        QVERIFY(model->setData(model->index(RowOf(page, gate2), 0), int(Qt::Unchecked), Qt::CheckStateRole));
        QVERIFY(!model->IsAllChecked());
        QVERIFY(!header->IsChecked());

        // A keyword that hides every row clears the box.
        emit header->sectionPressed(0);
        emit page.Keyword()->input_changed(QStringLiteral("nothing like it"));
        QVERIFY(!header->IsChecked());
    }

    // Sorting reorders the page's records; marks stay with their resource,
    // and Edit opens the checked one.
    void sortingKeepsMarksWithRecords()
    {
        const long long b = AddSeq("B", 1, "zz");
        AddSeq("A", 1, "yy");
        const long long c = AddSeq("C", 1, "xx");
        PatrolForm page;
        page.show();
        Check(page, b);
        page.Model()->sort(2, Qt::AscendingOrder);
        QCOMPARE(Names(page), (QStringList{"C", "A", "B"}));
        QCOMPARE(page.Model()->data(page.Model()->index(2, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(page.Model()->data(page.Model()->index(0, 0), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));

        static QString s_opened;
        PatrolDlg::SetRunnerForTest([](PatrolDlg* d) {
            s_opened = d->NameEdit()->text();
            return 0;
        });
        page.on_btnEdit_clicked();
        QCOMPARE(s_opened, QStringLiteral("B"));
        Q_UNUSED(c);
    }

    // Delete sends one batch of every checked id, says how many failed, and
    // the page reloads from the event with no marks left.
    void batchDeleteSaysWhatFailed()
    {
        const long long a = AddSeq("A");
        const long long b = AddSeq("B");
        const long long c = AddSeq("C");
        PatrolForm page;
        page.show();
        page.on_btnDel_clicked();
        QTRY_VERIFY(m_popped.contains(QStringLiteral("Please select at least one item.")));

        Check(page, a);
        Check(page, b);
        Check(page, c);
        // "No" keeps everything.
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 0; });
        page.on_btnDel_clicked();
        QCOMPARE(page.Records().size(), 3);
        QCOMPARE(page.Model()->CheckedIds().size(), 3);

        // B goes elsewhere while still listed (the page reloads at the next
        // turn of the event loop, after this delete): its entry fails.
        std::list<CBatchTaskResult> elsewhere{CBatchTaskResult(b, 0)};
        QCOMPARE(CServiceManager::GetInstance()->PatrolDelElements(elsewhere), 0);
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
        m_popped.clear();
        page.on_btnDel_clicked();
        QTRY_VERIFY(m_popped.contains(QStringLiteral("Result: 2 succeeded, 1 failed.")));
        QVERIFY(page.Model()->CheckedIds().isEmpty());
        QTRY_VERIFY(page.Records().isEmpty());

        // All entries succeed: no notification.
        const long long d = AddSeq("D");
        QTRY_COMPARE(page.Records().size(), 1);
        Check(page, d);
        m_popped.clear();
        page.on_btnDel_clicked();
        QTRY_VERIFY(page.Records().isEmpty());
        QVERIFY(TestWait::TimersArmedBefore(0));
        QVERIFY(m_popped.isEmpty());
    }

    // An event clears the marks; a failed read keeps the rows and says why.
    void reloadClearsMarksAndFailedReadKeepsRows()
    {
        const long long a = AddSeq("A");
        PatrolForm page;
        page.show();
        Check(page, a);
        AddSeq("B");
        QTRY_COMPARE(page.Records().size(), 2);
        QVERIFY(page.Model()->CheckedIds().isEmpty());

        SimControl::FailNext("PatrolQueryElement", SVC_ERR_DB_OPERATION_FAILED);
        page.LoadData();
        QCOMPARE(Names(page), (QStringList{"A", "B"}));
        QCOMPARE(page.Model()->rowCount(), 2);
        QTRY_VERIFY(m_popped.contains(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATION_FAILED)));
    }

    // Streams: an adapting wish becomes a stream the camera has (sub in a
    // sequence) or stays adapting with a log line; with stream choice off
    // the row has none and its cell is not editable.
    void streamsAreResolvedOrLeftAdapting()
    {
        PatrolList list;
        CPatrolRes res;
        res.lChnId = Chn(kNvrA, 1);
        res.nStream = 255;
        list.AddPatrolRes(res);
        SimControl::FailNext("GetRealSupportStream", SVC_ERR_DB_OPERATION_FAILED);
        list.AddPatrolRes(res);
        QList<PatrolListItem> items;
        list.GetItemList(items);
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0].nStream, 1);
        QCOMPARE(items[1].nStream, 255);
        QCOMPARE(list.Model()->data(list.Model()->index(1, PatrolList::kColStream), ModelEx::kTextRole).toString(),
                 QString());

        PatrolList pane;
        pane.SetEditable(false, 0);
        pane.SetStreamChoice(false);
        pane.SetViewRes(&pane, ChannelRes(Chn(kNvrA, 1), 0));
        pane.GetItemList(items);
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0].nStream, -1);
        QVERIFY(!(pane.Model()->flags(pane.Model()->index(0, PatrolList::kColStream)) & Qt::ItemIsEditable));
        std::vector<CPatrolRes> out;
        QVERIFY(!pane.GetPatrolResList(out));
        QTRY_VERIFY(m_popped.contains(QStringLiteral("Please select a stream type.")));
    }

    // A pane's one channel: stream chosen through the cell's drop-down is
    // reported with the pane key only when it changed; a preset below 0 is
    // reported as 0; a pane showing a sequence edits nothing.
    void paneChoicesAreReported()
    {
        PatrolList list;
        list.SetEditable(false, 0);
        int paneKey = 0;
        list.SetViewRes(&paneKey, ChannelRes(Chn(kDome), 0, 3));
        PatrolModelEx* model = list.Model();
        const QModelIndex stream = model->index(0, PatrolList::kColStream);
        const QModelIndex preset = model->index(0, PatrolList::kColPreset);
        QVERIFY(model->flags(stream) & Qt::ItemIsEditable);
        QVERIFY(model->flags(preset) & Qt::ItemIsEditable);
        QVERIFY(list.View()->isColumnHidden(PatrolList::kColCheck));
        QCOMPARE(model->data(preset, ModelEx::kTextRole).toString(), QStringLiteral("3"));

        QSignalSpy streams(&list, &PatrolList::change_stream);
        QSignalSpy presets(&list, &PatrolList::change_preset);
        // The drop-down offers the camera's streams; choosing the one shown says nothing.
        PatrolItemDelegate delegate(list.View(), &list);
        QScopedPointer<QWidget> editor(delegate.createEditor(list.View()->viewport(), QStyleOptionViewItem(), stream));
        auto* combo = qobject_cast<QComboBox*>(editor.data());
        QVERIFY(combo && combo->count() >= 2);
        QCOMPARE(combo->itemText(0), QStringLiteral("Main"));
        delegate.setEditorData(combo, stream);
        QCOMPARE(combo->currentIndex(), 0);
        delegate.setModelData(combo, model, stream);
        QCOMPARE(streams.count(), 0);
        combo->setCurrentIndex(1);
        delegate.setModelData(combo, model, stream);
        QCOMPARE(streams.count(), 1);
        QCOMPARE(streams.at(0).at(0).value<void*>(), static_cast<void*>(&paneKey));
        QCOMPARE(streams.at(0).at(1).toInt(), combo->itemData(1).toInt());

        // The preset editor opens on the row's preset, its number from the text.
        QScopedPointer<QWidget> presetEditor(delegate.createEditor(list.View()->viewport(), QStyleOptionViewItem(), preset));
        auto* presetCombo = qobject_cast<QComboBox*>(presetEditor.data());
        QVERIFY(presetCombo);
        QCOMPARE(presetCombo->currentData().toInt(), 3);
        QVERIFY(model->setData(preset, -2, Qt::EditRole));
        QCOMPARE(presets.count(), 1);
        QCOMPARE(presets.at(0).at(1).value<CHN_ID>(), Chn(kDome));
        QCOMPARE(presets.at(0).at(2).toInt(), 0);
        QCOMPARE(PatrolItemDelegate::PresetOfText(QStringLiteral("12[Gate [north]]")), 12);

        // Read-only delete empties the pane and reports it.
        QSignalSpy cleared(&list, &PatrolList::delete_all);
        list.on_btnDel_clicked();
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(list.GetCount(), 0);

        // A pane bound to a sequence lists its channels, nothing editable.
        CPatrolBean seq;
        seq.strName = "Round";
        for (int i = 1; i <= 3; ++i) {
            CPatrolRes r;
            r.lChnId = Chn(kNvrA, i);
            r.nStream = 1;
            seq.vecPatrolRes.push_back(r);
        }
        QCOMPARE(CServiceManager::GetInstance()->PatrolAddElement(seq), 0);
        CViewRes bound;
        bound.nType = 1;
        bound.nPatrolId = int(seq.lId);
        list.SetViewRes(&paneKey, bound);
        QCOMPARE(list.GetCount(), 3);
        QVERIFY(list.View()->isColumnHidden(PatrolList::kColOperation));
        QVERIFY(!(model->flags(model->index(0, PatrolList::kColStream)) & Qt::ItemIsEditable));
    }

    // The header box of the editor's list: checks every row, then none; an
    // empty list only toggles the flag.
    void listHeaderChecksAll()
    {
        PatrolList list;
        QAbstractItemModelTester tester(list.Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        list.checkAll(0);
        QVERIFY(list.Model()->IsAllChecked());
        list.checkAll(0);
        QVERIFY(!list.Model()->IsAllChecked());
        std::vector<CPatrolRes> res(3);
        for (int i = 0; i < 3; ++i)
            res[size_t(i)].lChnId = Chn(kNvrA, i + 1);
        list.SetPatrolResList(res);
        list.SetChecked(1, true);
        list.checkAll(0);
        for (int row = 0; row < 3; ++row)
            QVERIFY(list.IsChecked(row));
        list.checkAll(0);
        for (int row = 0; row < 3; ++row)
            QVERIFY(!list.IsChecked(row));
    }

private:
    QWidget m_host;
    QStringList m_popped;
};

CORVANE_TEST(TestSequencePage)
#include "tst_sequencepage.moc"
