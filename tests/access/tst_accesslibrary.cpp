// The face access library page over the real service: the terminal tree
// with its new-library names, a library's persons 16 a page, deleting
// checked persons (the page follows the service's event), a failed query
// that leaves no other library's persons on screen, the member model's
// check marks, the person dialog's input rules, and the page's tabs by
// permission.
#include "answermodal.h"
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "access/accessfacebatchadddlg.h"
#include "access/accessfacelibdlg.h"
#include "access/accessfacelibform.h"
#include "access/accessfacelibmemebermodel.h"
#include "access/accessfacelist.h"
#include "access/accessform.h"
#include "access/accesslibmemberdlg.h"
#include "access/accessselectlibdlg.h"
#include "widgets/pop_info.h"
#include "core/txterrcode.h"
#include "framework/commonpagewdt.h"
#include "framework/mymessagbox.h"
#include "framework/tableviewex.h"
#include "framework/treemodel.h"
#include "widgets/custombtn.h"
#include "widgets/pictablewidget.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtCore/QBuffer>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabWidget>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>

namespace AccessLibTests {

CServiceManager* asvc()
{
    return CServiceManager::GetInstance();
}

long long AccessLibrary(const char* szDevice, const QString& strName)
{
    QList<CFaceLibInfo> libs;
    if (const int rc = asvc()->AccessGetDevLib(TestEnv::DeviceId(szDevice), libs); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("AccessGetDevLib answered %1").arg(rc)), __FILE__, __LINE__);
    for (const CFaceLibInfo& l : libs)
        if (l.lLibId != 0 && l.strName == strName)
            return l.lLibId;
    return -1;
}

// The text of the tree node that carries the id.
QModelIndex NodeIndex(TreeModel* pModel, qint64 lId, const QModelIndex& parent = QModelIndex())
{
    for (int row = 0; row < pModel->rowCount(parent); ++row) {
        const QModelIndex index = pModel->index(row, 0, parent);
        if (TreeModel::IdOf(pModel->ItemOf(index)->bean.id) == lId)
            return index;
        const QModelIndex below = NodeIndex(pModel, lId, index);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

QString NodeText(TreeModel* pModel, qint64 lId)
{
    std::function<QString(const QModelIndex&)> find = [&](const QModelIndex& parent) -> QString {
        for (int row = 0; row < pModel->rowCount(parent); ++row) {
            const QModelIndex index = pModel->index(row, 0, parent);
            if (TreeModel::IdOf(pModel->ItemOf(index)->bean.id) == lId)
                return pModel->ItemOf(index)->bean.name;
            const QString below = find(index);
            if (!below.isEmpty())
                return below;
        }
        return QString();
    };
    return find(QModelIndex());
}

CFaceInfo Person(const QString& strName, const QString& strNo)
{
    CFaceInfo f;
    f.strName = strName.toStdString();
    f.strPersonCode = strNo;
    return f;
}

// A whole JPEG padded with zero bytes to exactly nBytes (padding after the
// picture's end is allowed; a JPEG cut short is not).
QByteArray FileOfSize(int nBytes)
{
    QImage image(120, 150, QImage::Format_RGB32);
    image.fill(QColor(90, 120, 60));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    buffer.close();
    if (data.size() < nBytes)
        data.append(QByteArray(nBytes - data.size(), '\0'));
    return data;
}

} // namespace AccessLibTests

using namespace AccessLibTests;

class TestAccessLibrary : public QObject
{
    Q_OBJECT

    QWidget m_host;
    QStringList notes;

private slots:
    void initTestCase()
    {
        PopInfo::GetInstance()->pMainFrame = &m_host;
        PopInfo::GetInstance()->SetIntervalForTest(5);
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& m) { notes << m.strText; });
    }
    void cleanupTestCase() { PopInfo::GetInstance()->pMainFrame = nullptr; }
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        notes.clear();
    }
    void cleanup() { MyMessagBox::SetTestResponder(nullptr); }

    // The gate terminal in the device box, its libraries with counts; a
    // new library takes the first free "New Library<n>".
    void treeAndNewLibraryNames()
    {
        AccessFaceLibList tree;
        tree.SetMode(false, false, true, true, true);
        tree.RefreshTree(false);
        TreeModel* model = tree.Model();
        QCOMPARE(model->rowCount(), 1);
        const QModelIndex dev = model->index(0, 0);
        QCOMPARE(model->ItemOf(dev)->bean.name, QStringLiteral("Main Gate Face Terminal(26)"));
        QCOMPARE(model->rowCount(dev), 2);

        CFaceLibInfo lib;
        for (const char* name : {"New Library1", "New Library3"}) {
            lib.strName = QString::fromLatin1(name);
            QCOMPARE(asvc()->AccessAddLib(TestEnv::DeviceId("Main Gate Face Terminal"), lib), 0);
        }
        tree.RefreshTree(false);
        QCOMPARE(tree.MakeNewLibName(model->ItemOf(model->index(0, 0))), QStringLiteral("New Library2"));

        // The chooser shows every terminal with its free space and no buttons.
        AccessFaceLibList chooser;
        chooser.SetMode(true, true, false, false, false);
        chooser.RefreshTree(false);
        QCOMPARE(chooser.Model()->rowCount(), 2);
        QVERIFY(chooser.Model()->ItemOf(chooser.Model()->index(0, 0))->bean.name.contains(QStringLiteral("Free Space:")));
        QVERIFY(chooser.Model()->ItemOf(chooser.Model()->index(0, 0))->buttons.isEmpty());
    }

    // 20 persons: 16 and 4; deleting two checked persons asks once and the
    // page follows the service's event; a failed query for another library
    // shows its error and none of the former persons.
    void memberPageLifeCycle()
    {
        AccessFaceLibForm page;
        const long long employees = AccessLibrary("Main Gate Face Terminal", QStringLiteral("Employees"));
        page.slotQueryLib(employees);
        QCOMPARE(page.Members().size(), 16);
        QCOMPARE(page.Total(), 20u);
        page.slotPageChangeSearch(16, 16);
        QCOMPARE(page.Members().size(), 4);

        page.slotQueryLib(employees);
        AccessFaceLibMemeberModel* model = page.Model();
        model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        model->setData(model->index(1, 0), Qt::Checked, Qt::CheckStateRole);
        int asked = 0;
        MyMessagBox::SetTestResponder([&](MyMessagBox*) { return ++asked, 1; });
        page.slotBtnDelClicked();
        QCOMPARE(asked, 1);
        SimControl::WaitIdle(5000);
        QTRY_COMPARE(page.Total(), 18u);
        QVERIFY(model->Checked().isEmpty());

        // Search by name: the texts as typed, unsearched texts count at Export too.
        page.NameSearch()->setText(page.Members().first().strName.c_str());
        page.slotBtnQueryClicked();
        QVERIFY(page.Total() >= 1 && page.Total() < 18);
        page.slotBtnResetClicked();
        QCOMPARE(page.Total(), 18u);

        SimControl::FailNext("FaceQueryLib", SVC_ERR_DB_OPERATION_FAILED);
        page.slotQueryLib(AccessLibrary("Main Gate Face Terminal", QStringLiteral("Contractors")));
        QVERIFY(page.Members().isEmpty());
        QTRY_COMPARE(notes.value(notes.size() - 1), TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATION_FAILED));

        // Nothing checked: the note, no question.
        asked = 0;
        page.slotBtnDelClicked();
        QCOMPARE(asked, 0);
        QTRY_COMPARE(notes.value(notes.size() - 1), QStringLiteral("Please select at least one item."));
    }

    // The person export ends with the words the page gives it, "Export
    // completed.", and the file, not the record pages' "Export finished.".
    void personExportSaysItCompleted()
    {
        AccessFaceLibForm page;
        page.slotQueryLib(AccessLibrary("Main Gate Face Terminal", QStringLiteral("Employees")));
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("persons.csv"));
        page.StartExport(csv);
        QTRY_VERIFY_WITH_TIMEOUT(notes.contains(QStringLiteral("Export completed.\n") + csv), 20000);
        QVERIFY(QFile::exists(csv));
        QVERIFY(notes.filter(QStringLiteral("Export finished.")).isEmpty());
    }

    // The tree's counts and the paging bar follow the persons added and
    // deleted elsewhere: the bar never shows a page whose rows are not the
    // ones on screen.
    void countsAndPagingFollowTheChanges()
    {
        AccessFaceLibForm page;
        AccessFaceLibList* tree = page.LibraryTree();
        tree->RefreshTree(false);
        const long long employees = AccessLibrary("Main Gate Face Terminal", QStringLiteral("Employees"));
        QCOMPARE(NodeText(tree->Model(), employees), QStringLiteral("Employees(20)"));
        page.slotQueryLib(employees);
        std::list<CFaceInfo> one{Person(QStringLiteral("Newcomer"), QStringLiteral("N-21"))};
        std::list<CBatchTaskResult> results;
        QCOMPARE(asvc()->AccessBatchAddFace(employees, one, results), 0);
        QTRY_COMPARE(page.Total(), 21u);
        QTRY_COMPARE(NodeText(tree->Model(), employees), QStringLiteral("Employees(21)"));
        QVERIFY(NodeText(tree->Model(), TestEnv::DeviceId("Main Gate Face Terminal")).endsWith(QStringLiteral("(27)")));

        // Page 2 of 21: five persons. One deleted: page 2 shows the other four.
        QPushButton* second = nullptr;
        for (QPushButton* b : page.Paging()->findChildren<QPushButton*>())
            if (b->text() == QLatin1String("2") && !b->isHidden())
                second = b;
        QVERIFY(second);
        second->click();
        QCOMPARE(page.Paging()->GetCurPage(), 2);
        QCOMPARE(page.Members().size(), 5);
        auto remove = [&](int nCount) {
            std::list<long long> ids;
            for (int i = 0; i < nCount; ++i)
                ids.push_back(page.Members().at(i).lFaceId);
            std::list<CBatchTaskResult> out;
            QCOMPARE(asvc()->AccessBatchFaceDel(employees, ids, out), 0);
        };
        remove(1);
        QTRY_COMPARE(page.Total(), 20u);
        QCOMPARE(page.Paging()->GetCurPage(), 2);
        QCOMPARE(page.Members().size(), 4);
        // The rest of page 2 gone: the bar and the rows are page 1's.
        remove(4);
        QTRY_COMPARE(page.Total(), 16u);
        QCOMPARE(page.Paging()->GetCurPage(), 1);
        QCOMPARE(page.Members().size(), 16);
        QTRY_COMPARE(NodeText(tree->Model(), employees), QStringLiteral("Employees(16)"));
    }

    // A person whose No. a library already has: the chooser says so, stays
    // open with the library still ticked (one that took the person is
    // unticked), and Previous brings back what was typed, photo and all.
    void takenNumberKeepsTheChooser()
    {
        const long long employees = AccessLibrary("Main Gate Face Terminal", QStringLiteral("Employees"));
        const long long contractors = AccessLibrary("Main Gate Face Terminal", QStringLiteral("Contractors"));
        CAlarmQueryCond cond;
        cond.listItem.push_back(CAlarmQueryCondItem(26, 0, std::to_string(employees)));
        cond.nPageSize = 1;
        unsigned int total = 0;
        QList<CFaceInfo> first;
        QCOMPARE(asvc()->FaceQueryLib(-1, cond, total, first), 0);
        QVERIFY(!first.isEmpty());
        const QString taken = first.first().strPersonCode;

        CFaceInfo person = Person(QStringLiteral("Second Ann"), taken);
        // Noise keeps the JPEG above the 10 KB a photo needs.
        QImage face(200, 240, QImage::Format_RGB32);
        QRandomGenerator noise(7);
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                face.setPixel(x, y, noise.generate());
        QBuffer jpeg(&person.oPic.baData);
        QVERIFY(jpeg.open(QIODevice::WriteOnly) && face.save(&jpeg, "JPG"));
        person.oPic.strFileName = QStringLiteral("ann.jpg");
        AccessSelectLibDlg chooser(0, 1, nullptr);
        chooser.LibraryTree()->RefreshTree(false);
        chooser.LibraryTree()->SetCheckedLibIds({employees, contractors});
        chooser.AddFaceInfo(person);
        chooser.slotBtnOKClicked();
        QVERIFY(chooser.result() != QDialog::Accepted);
        QTRY_VERIFY2(notes.contains(QStringLiteral("The No. \"%1\" is already taken in \"Employees\".").arg(taken)), qPrintable(notes.join(" / ")));
        QList<qint64> ticked;
        chooser.LibraryTree()->GetCheckedLibIds(ticked);
        QCOMPARE(ticked, QList<qint64>{employees});
        total = 0;
        cond.listItem.front().strValue = std::to_string(contractors);
        cond.listItem.push_back(CAlarmQueryCondItem(34, 0, "Second Ann"));
        QList<CFaceInfo> added;
        QCOMPARE(asvc()->FaceQueryLib(-1, cond, total, added), 0);
        QCOMPARE(total, 1u);

        CFaceInfo back;
        connect(&chooser, &AccessSelectLibDlg::sigBtnPreClicked, this, [&](CFaceInfo& f) { back = f; });
        chooser.slotBtnPreClicked();
        QCOMPARE(back.strPersonCode, taken);
        QCOMPARE(QString::fromStdString(back.strName), QStringLiteral("Second Ann"));
        QCOMPARE(back.oPic.baData, person.oPic.baData);
    }

    // "Add One Person" as the operator goes through it: a No. the library
    // has already is refused in the second step; Previous brings the person
    // back, and Next the library still ticked, so a new No. goes in at
    // once. OK with nothing ticked says why in the dialog and stays.
    void addOnePersonKeepsTheLibraryThroughPrevious()
    {
        const long long employees = AccessLibrary("Main Gate Face Terminal", QStringLiteral("Employees"));
        CAlarmQueryCond cond;
        cond.listItem.push_back(CAlarmQueryCondItem(26, 0, std::to_string(employees)));
        cond.nPageSize = 1;
        unsigned int total = 0;
        QList<CFaceInfo> first;
        QCOMPARE(asvc()->FaceQueryLib(-1, cond, total, first), 0);
        QVERIFY(!first.isEmpty());
        const QString taken = first.first().strPersonCode;
        auto ticked = [](AccessSelectLibDlg* chooser) {
            QList<COMMON_ID> libs;
            chooser->GetCheckedLibIds(libs);
            return libs;
        };
        bool done = false;
        AnswerModal<AccessLibMemberDlg>([&](AccessLibMemberDlg* person) {
            person->NameEdit()->setText(QStringLiteral("Tess Walker"));
            person->NoEdit()->setText(taken);
            person->IcCardEdit()->setText(QStringLiteral("80001"));
            AnswerModal<AccessSelectLibDlg>([&](AccessSelectLibDlg* chooser) {
                QTRY_VERIFY(chooser->LibraryTree()->Model()->rowCount() > 0);
                chooser->LibraryTree()->SetCheckedLibIds({employees});
                chooser->OkButton()->click();
                QTRY_VERIFY(notes.contains(QStringLiteral("The No. \"%1\" is already taken in \"Employees\".").arg(taken)));
                QVERIFY(chooser->isVisible());
                AnswerModal<AccessLibMemberDlg>([&](AccessLibMemberDlg* again) {
                    QCOMPARE(again->NoEdit()->text(), taken);
                    again->NoEdit()->setText(QStringLiteral("T0900"));
                    AnswerModal<AccessSelectLibDlg>([&](AccessSelectLibDlg* chooser2) {
                        QTRY_COMPARE(ticked(chooser2), QList<COMMON_ID>{employees});
                        chooser2->LibraryTree()->SetCheckedLibIds({});
                        chooser2->OkButton()->click();
                        QVERIFY(chooser2->isVisible());
                        QVERIFY(chooser2->HintLabel()->isVisible());
                        QCOMPARE(chooser2->HintLabel()->text(), QStringLiteral("Please select at least one face library."));
                        TreeModel* model = chooser2->LibraryTree()->Model();
                        model->setData(NodeIndex(model, employees), Qt::Checked, Qt::CheckStateRole); // as a click does
                        QVERIFY(!chooser2->HintLabel()->isVisible());
                        chooser2->OkButton()->click();
                        done = true;
                    });
                    again->OkButton()->click(); // "Next Step" while collecting
                });
                chooser->slotBtnPreClicked();
            });
            person->OkButton()->click();
        });
        AccessFaceLibForm page;
        page.slotActSingleAddClicked();
        QVERIFY(done);
        cond.nPageSize = 50;
        cond.listItem.push_back(CAlarmQueryCondItem(34, 0, "Tess Walker"));
        QList<CFaceInfo> added;
        QCOMPARE(asvc()->FaceQueryLib(-1, cond, total, added), 0);
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.first().strPersonCode, QStringLiteral("T0900"));
    }

    // The tab closed (a switch of user closes every tab): no member and no
    // total of them left on the bar.
    void closedTabKeepsNoTotalWithoutRows()
    {
        AccessFaceLibForm page;
        page.slotQueryLib(AccessLibrary("Main Gate Face Terminal", QStringLiteral("Employees")));
        QCOMPARE(page.Paging()->GetTotalCount(), 20);
        page.ResetPage();
        QVERIFY(page.Members().isEmpty());
        QCOMPARE(page.Paging()->GetTotalCount(), 0);
        QVERIFY(page.Paging()->isHidden());
    }

    // The header box checks every row, and a second press unchecks them;
    // checking the last unchecked row ticks the flag; checks carry over to
    // the picture view.
    void checkMarks()
    {
        AccessFaceLibForm page;
        page.slotQueryLib(AccessLibrary("Main Gate Face Terminal", QStringLiteral("Contractors")));
        AccessFaceLibMemeberModel* model = page.Model();
        QCOMPARE(model->rowCount(), 6);
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model->ToggleAllChecked();
        QCOMPARE(model->Checked().size(), 6);
        QVERIFY(model->IsAllChecked());
        model->ToggleAllChecked();
        QVERIFY(model->Checked().isEmpty());
        for (int row = 0; row < 6; ++row)
            model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole);
        QVERIFY(model->IsAllChecked());
        model->setData(model->index(2, 0), Qt::Unchecked, Qt::CheckStateRole);
        QVERIFY(!model->IsAllChecked());
        page.ImageButton()->click();
        QList<COMMON_ID> tiles;
        page.PictureGrid()->GetCheckedIds(tiles);
        QCOMPARE(tiles.size(), 5);
        QVERIFY(!tiles.contains(page.Members().at(2).lFaceId));
        page.ListButton()->click();
        QCOMPARE(model->Checked().size(), 5);
    }

    // Typed commas, quotes and tabs go at once; finishing needs a name and
    // a No.; pictures outside 10240..524288 bytes are refused.
    void personDialogRules()
    {
        CFaceInfo person;
        AccessLibMemberDlg dlg(person, AccessLibMemberDlg::ModeAdd, false, nullptr);
        dlg.NameEdit()->setText(QStringLiteral("Ann,\"Lee\"\t"));
        QCOMPARE(dlg.NameEdit()->text(), QStringLiteral("AnnLee"));
        dlg.RemarksEdit()->setText(QStringLiteral("a,b"));
        QCOMPARE(dlg.RemarksEdit()->text(), QStringLiteral("ab"));
        QVERIFY(!dlg.GetFaceInfo(person));
        QTRY_COMPARE(notes.value(notes.size() - 1), QStringLiteral("Please enter the No."));
        dlg.NoEdit()->setText(QStringLiteral("P-1_a"));
        person.nIdType = 3;
        QVERIFY(dlg.GetFaceInfo(person));
        QCOMPARE(person.nIdType, 0);
        QCOMPARE(person.strPersonCode, QStringLiteral("P-1_a"));

        QTemporaryDir dir;
        struct Pic
        {
            int bytes;
            bool taken;
        };
        for (const Pic& p : {Pic{10239, false}, Pic{524289, false}}) {
            const QString path = dir.filePath(QStringLiteral("p%1.jpg").arg(p.bytes));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(FileOfSize(p.bytes));
            f.close();
            dlg.ChoosePicture(path);
            QCOMPARE(dlg.WorkingCopy().oPic.baData.isEmpty(), !p.taken);
        }
        // The refusal's own text, then the file and what a photo must be.
        QTRY_COMPARE(notes.value(notes.size() - 1), QStringLiteral("Photos must be JPEG pictures of 10 KB to 512 KB; \"p524289.jpg\" has 512.1 KB."));
        QCOMPARE(notes.value(notes.size() - 2), TxtErrCode::GetInstance()->GetErrText(SVC_ERR_IMPORTED_IMAGE_TOO_LARGE));
        QVERIFY(notes.contains(QStringLiteral("Photos must be JPEG pictures of 10 KB to 512 KB; \"p10239.jpg\" has 9.9 KB.")));
        // A text file named .jpg: "I/O failed.", and why.
        const QString text = dir.filePath(QStringLiteral("notes.jpg"));
        QFile t(text);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write(QByteArray(20000, 'x'));
        t.close();
        dlg.ChoosePicture(text);
        QVERIFY(dlg.WorkingCopy().oPic.baData.isEmpty());
        QTRY_COMPARE(notes.value(notes.size() - 1), QStringLiteral("Photos must be JPEG pictures of 10 KB to 512 KB; \"notes.jpg\" holds no picture."));
        QCOMPARE(notes.value(notes.size() - 2), QStringLiteral("I/O failed."));

        CFaceInfo stored;
        AccessLibMemberDlg edit(stored, AccessLibMemberDlg::ModeEdit, false, nullptr);
        QVERIFY(edit.NextButton()->isHidden());
        AccessLibMemberDlg collect(stored, AccessLibMemberDlg::ModeCollect, true, nullptr);
        QCOMPARE(collect.windowTitle(), QStringLiteral("Add to Lib"));
        QCOMPARE(collect.OkButton()->text(), QStringLiteral("Next Step"));
    }

    // Batch add: pictures out of size refused one by one, the rest laid out
    // three a row; OK needs every person's name and No.
    void batchAdd()
    {
        QTemporaryDir dir;
        QStringList paths;
        for (int bytes : {10239, 10240, 524288, 524289, 20000}) {
            const QString path = dir.filePath(QStringLiteral("b%1.jpg").arg(bytes));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(FileOfSize(bytes));
            paths << path;
        }
        AccessFaceBatchAddDlg dlg;
        dlg.SetLibraries({AccessLibrary("Lobby Face Terminal", QStringLiteral("Employees"))});
        dlg.AddPictures(paths);
        QCOMPARE(dlg.Persons().size(), 3);
        QCOMPARE(dlg.Table()->rowCount(), 1);
        int told = 0;
        MyMessagBox::SetTestResponder([&](MyMessagBox*) { return ++told, 1; });
        dlg.slotBtnOKClicked();
        QCOMPARE(told, 1);
        QVERIFY(!dlg.isVisible() || dlg.result() != QDialog::Accepted);
        dlg.slotDelFaceShowPictrue(1);
        QCOMPARE(dlg.Persons().size(), 2);
        QCOMPARE(dlg.Persons().at(1).nTileId, 1);
    }

    // Tabs by permission, in the order library, live, records.
    void tabsByPermission()
    {
        AccessForm page;
        page.InitPage();
        QCOMPARE(page.Tabs()->count(), 3);
        QCOMPARE(page.Tabs()->tabText(0), QStringLiteral("Library Management"));
        QCOMPARE(page.Tabs()->tabText(1), QStringLiteral("Realtime Monitoring"));
        QCOMPARE(page.Tabs()->tabText(2), QStringLiteral("Entry/Exit Records"));
        SimControl::SetPermissionOverride(41, false);
        page.InitPage();
        QCOMPARE(page.Tabs()->count(), 2);
        QCOMPARE(page.Tabs()->tabText(1), QStringLiteral("Entry/Exit Records"));
        SimControl::ClearPermissionOverrides();
    }
};

CORVANE_TEST(TestAccessLibrary)

#include "tst_accesslibrary.moc"
