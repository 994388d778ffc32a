// The face access library page over the real service: the terminal tree
// with its new-library names, a library's persons 16 a page, deleting
// checked persons (the page follows the service's event), a failed query
// that leaves no other library's persons on screen, the member model's
// check marks, the person dialog's input rules, and the page's tabs by
// permission.
#include "testenv.h"
#include "testmain.h"

#include "access/accessfacebatchadddlg.h"
#include "access/accessfacelibdlg.h"
#include "access/accessfacelibform.h"
#include "access/accessfacelibmemebermodel.h"
#include "access/accessfacelist.h"
#include "access/accessform.h"
#include "access/accesslibmemberdlg.h"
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

#include <QtCore/QTemporaryDir>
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
    asvc()->AccessGetDevLib(TestEnv::DeviceId(szDevice), libs);
    for (const CFaceLibInfo& l : libs)
        if (l.lLibId != 0 && l.strName == strName)
            return l.lLibId;
    return -1;
}

QByteArray FileOfSize(int nBytes)
{
    QByteArray data(nBytes, '\0');
    data[0] = '\xFF';
    data[1] = '\xD8';
    data[2] = '\xFF';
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
        QTRY_COMPARE(notes.value(notes.size() - 1), TxtErrCode::GetInstance()->GetErrText(SVC_ERR_IMPORTED_IMAGE_TOO_LARGE));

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
