// Visitors over the real service: the records searched and paged with the
// condition of the last search; the two-step sign-in with its checks, a
// permission call that fails after the add (a second OK completes the same
// visitor), an ID type the list does not know kept through an edit; the
// person to visit found by name; the photo strip's limits; the sign-out dialog; and the export read back by
// Python's csv module.
#include "testcodes.h"
#include "answermodal.h"
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "access/accessctrl_visitorappoint.h"
#include "access/accessctrl_visitorbasicinfo.h"
#include "access/accessctrl_visitorinfo.h"
#include "access/accessctrl_visitorpermission.h"
#include "access/image_addwdt.h"
#include "widgets/pop_info.h"
#include "emap/mappicmanage.h"
#include "framework/commonpagecontrolwdt.h"
#include "framework/treemodel.h"
#include "widgets/commondatetimeedit.h"
#include "widgets/custombasecombobox.h"
#include "widgets/customedit.h"
#include "framework/customtablewdt.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtTest/QtTest>
#include <QtWidgets/QHeaderView>

namespace VisitorPageTests {

CServiceManager* vsvc()
{
    return CServiceManager::GetInstance();
}

QByteArray Jpeg(int nShade, int nPadTo = 0)
{
    QImage img(60, 80, QImage::Format_RGB32);
    img.fill(QColor(nShade, 120, 60));
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG");
    // Bytes after the end of the picture: a reader stops at its end marker.
    if (nPadTo > out.size())
        out.append(QByteArray(nPadTo - out.size(), '\0'));
    return out;
}

QString WriteFile(const QTemporaryDir& dir, const QString& strName, const QByteArray& data)
{
    const QString path = dir.filePath(strName);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(data);
    return path;
}

unsigned int RegisterCount()
{
    CAlarmQueryCond c;
    c.nPageSize = 1;
    std::list<CAcsPersonRegisterRecord> l;
    unsigned int total = 0;
    if (const int rc = vsvc()->AcsFindPersonRegisterRecord(c, l, total); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("AcsFindPersonRegisterRecord answered %1").arg(rc)), __FILE__, __LINE__);
    return total;
}

QList<CAcsPersonRegisterRecord> RecordsNamed(const std::string& strName)
{
    CAlarmQueryCond c;
    c.nPageSize = 50;
    c.listItem.push_back(CAlarmQueryCondItem(1, 5, strName));
    std::list<CAcsPersonRegisterRecord> l;
    unsigned int total = 0;
    if (const int rc = vsvc()->AcsFindPersonRegisterRecord(c, l, total); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("AcsFindPersonRegisterRecord answered %1").arg(rc)), __FILE__, __LINE__);
    return QList<CAcsPersonRegisterRecord>(l.begin(), l.end());
}

QStringList VisitorColumn(CustomTableWdt* pTable, int nColumn)
{
    QStringList out;
    for (int r = 0; r < pTable->rowCount(); ++r)
        out << (pTable->item(r, nColumn) ? pTable->item(r, nColumn)->text() : QString());
    return out;
}

// Fills step 1 and goes to step 2 with one group checked.
void FillWizard(AccessCtrlVisitorAppointDetail& w, const QString& strName, const QString& strIdNo)
{
    w.BasicForm()->NameEdit()->setText(strName);
    w.BasicForm()->IdNumberEdit()->setText(strIdNo);
    w.NextButton()->click();
    QList<CAcsPermissionGroupInfo> groups;
    SVC_VERIFY(vsvc()->AcsGetPermissionGroupList(groups));
    w.PermissionForm()->GroupModel()->SetCheckedIdList({groups.first().lGroupId}, TREE_NODE_PERMISSION_GROUP);
}

} // namespace VisitorPageTests

using namespace VisitorPageTests;

class TestVisitorPage : public QObject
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
    void cleanup() { SimControl::ClearFaults(); }

    // Search, page, reset: paging keeps the last search's condition whatever
    // the fields hold now; a failed search empties the table and says why.
    void searchAndPage()
    {
        AccessCtrlVisitorInfo page;
        page.show();
        QCOMPARE(page.Table()->rowCount(), 0);
        const unsigned int total = RegisterCount();
        QVERIFY(total > 10);
        page.SearchButton()->click();
        QCOMPARE(page.Table()->rowCount(), int(std::min(total, 20u)));
        QCOMPARE(page.PageBar()->GetTotalCount(), total);
        QVERIFY(page.Condition().listItem.empty());

        page.VisitedEdit()->setText(QStringLiteral("Zhang"));
        page.SearchButton()->click();
        const QStringList visited = VisitorColumn(page.Table(), 4);
        QVERIFY(!visited.isEmpty());
        QCOMPARE(visited.filter(QStringLiteral("Zhang Min")).size(), visited.size());
        QCOMPARE(page.Condition().listItem.size(), size_t(1));
        QCOMPARE(page.Condition().listItem.front().nFieldId, 38);

        // New text, no search: a page request still asks the old question.
        page.VisitedEdit()->setText(QStringLiteral("nobody at all"));
        emit page.PageBar()->page_search(0, 20);
        QCOMPARE(VisitorColumn(page.Table(), 4), visited);

        SimControl::FailNext("AcsFindPersonRegisterRecord", SVC_ERR_DB_OPERATION_FAILED);
        page.SearchButton()->click();
        QCOMPARE(page.Table()->rowCount(), 0);
        QCOMPARE(page.PageBar()->GetTotalCount(), 0u);
        QTRY_VERIFY(!notes.isEmpty());

        // Export without a result is refused as information.
        notes.clear();
        page.ExportButton()->click();
        QTRY_VERIFY(notes.contains(QStringLiteral("Please search first.")));
    }

    // Each row's edit button sits under the "Operation" title, however wide
    // the last column stretches, in both skins' header padding.
    void editButtonsSitUnderTheirTitle()
    {
        AccessCtrlVisitorInfo page;
        page.resize(1440, 760);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.SearchButton()->click();
        CustomTableWdt* table = page.Table();
        QVERIFY(table->rowCount() > 0);
        QHeaderView* header = table->horizontalHeader();
        const int last = table->columnCount() - 1;
        QVERIFY(header->sectionSize(last) > 400); // stretched
        const QString title = table->horizontalHeaderItem(last)->text();
        QCOMPARE(title.trimmed(), QStringLiteral("Operation"));
        const QFontMetrics metrics = header->fontMetrics();
        const int titleLeft = header->sectionViewportPosition(last) + 6 + metrics.horizontalAdvance(title) - metrics.horizontalAdvance(title.trimmed());
        const int titleRight = titleLeft + metrics.horizontalAdvance(title.trimmed());
        int seen = 0;
        for (int row = 0; row < table->rowCount(); ++row) {
            // Rows scrolled out of the view are laid out when they come in.
            if (!table->viewport()->rect().contains(table->visualRect(table->model()->index(row, last))))
                continue;
            auto* edit = table->cellWidget(row, last)->findChild<QPushButton*>(QStringLiteral("IconBtn_Detail"));
            QVERIFY(edit);
            const auto centre = [&] { return edit->mapTo(table->viewport(), edit->rect().center()).x(); };
            QTRY_VERIFY2(centre() > titleLeft && centre() < titleRight,
                         qPrintable(QStringLiteral("row %1: button at %2, title from %3 to %4").arg(row).arg(centre()).arg(titleLeft).arg(titleRight)));
            ++seen;
        }
        QVERIFY(seen >= 5);
    }

    // Step 1 refuses an empty name or ID number and stays (the step-2
    // button unchecked again); step 2 refuses a backwards time and no group;
    // OK adds the visitor with the permission and the page lists it.
    void signInInTwoSteps()
    {
        AccessCtrlVisitorAppointDetail w;
        w.show();
        w.SecondStepButton()->click();
        QVERIFY(w.BasicForm()->isVisible());
        QVERIFY(!w.SecondStepButton()->isChecked());
        QTRY_VERIFY(notes.contains(QStringLiteral("Please enter the visitor's name.")));
        w.BasicForm()->NameEdit()->setText(QStringLiteral("Grace Hopper"));
        w.NextButton()->click();
        QTRY_VERIFY(notes.contains(QStringLiteral("Please enter the ID number.")));
        QVERIFY(w.BasicForm()->isVisible());
        w.BasicForm()->IdNumberEdit()->setText(QStringLiteral("G1906"));
        w.BasicForm()->VisitorNumEdit()->setText(QStringLiteral("abc"));
        w.NextButton()->click();
        QVERIFY(w.PermissionForm()->isVisible());
        QCOMPARE(w.PermissionForm()->NameEdit()->text(), QStringLiteral("Grace Hopper"));
        QVERIFY(w.OkButton()->isVisible() && !w.ResetButton()->isVisible());

        const unsigned int before = RegisterCount();
        w.PermissionForm()->EndEdit()->setDateTime(w.PermissionForm()->BeginEdit()->dateTime());
        w.OkButton()->click();
        QTRY_VERIFY(notes.contains(QStringLiteral("The start time should be earlier than the end time.")));
        w.PermissionForm()->BeginEdit()->setDateTime(QDateTime(QDate(2030, 5, 1), QTime(8, 0)));
        w.PermissionForm()->EndEdit()->setDateTime(QDateTime(QDate(2030, 5, 1), QTime(18, 0)));
        w.OkButton()->click();
        QTRY_VERIFY(notes.contains(QStringLiteral("Please select a permission group.")));
        QCOMPARE(RegisterCount(), before);
        QVERIFY(w.result() != QDialog::Accepted);

        QList<CAcsPermissionGroupInfo> groups;
        QCOMPARE(vsvc()->AcsGetPermissionGroupList(groups), 0);
        w.PermissionForm()->GroupModel()->SetCheckedIdList({groups[1].lGroupId}, TREE_NODE_PERMISSION_GROUP);
        // A checked group hidden by the filter still counts.
        w.PermissionForm()->on_Filter(QStringLiteral("no such group"));
        w.OkButton()->click();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        const QList<CAcsPersonRegisterRecord> added = RecordsNamed("Grace Hopper");
        QCOMPARE(added.size(), 1);
        CAcsPersonInfo person;
        person.lPersonId = added.first().lPersonId;
        QCOMPARE(vsvc()->AcsGetPersonInfo(person), 0);
        QCOMPARE(person.nVisitorCount, 0u);
        QCOMPARE(person.nGender, 1);
        CAcsPersonPermissionInfo perm;
        QCOMPARE(vsvc()->AcsGetPersonPermission(static_cast<unsigned int>(person.lPersonId), perm), 0);
        QCOMPARE(perm.nValidFrom, static_cast<unsigned int>(QDateTime(QDate(2030, 5, 1), QTime(8, 0)).toSecsSinceEpoch()));
        QCOMPARE(perm.listGroup.size(), 1);
        QCOMPARE(perm.listGroup.first().lGroupId, groups[1].lGroupId);
    }

    // A text the service would refuse after the last step is refused in
    // step 1, naming the field and why (the limit, for a text too long);
    // the step stays and nothing is added. At its limit a text passes, and
    // the service takes it: the limits are the service's.
    void aRefusedTextIsNamedWithItsField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("note");
        QTest::newRow("reversed name") << "name" << QStringLiteral("Eve\u202Egpj.exe")
                                       << "Visitor's Name cannot contain control or text-direction characters (U+202E).";
        QTest::newRow("isolate in the ID number") << "idNo" << QStringLiteral("E\u20661")
                                                  << "ID No. cannot contain control or text-direction characters (U+2066).";
        QTest::newRow("tab in the name") << "name" << QStringLiteral("Eve\tAdams")
                                         << "Visitor's Name cannot contain control or text-direction characters (U+0009).";
        QTest::newRow("300 characters of remarks") << "remarks" << QString(300, QLatin1Char('r'))
                                                   << "Remarks cannot exceed 200 characters.";
        QTest::newRow("remarks at the limit, in lines") << "remarks" << QString(99, QLatin1Char('r')) + QLatin1Char('\n') + QString(100, QLatin1Char('s'))
                                                        << QString();
        QTest::newRow("ID number too long") << "idNo" << QString(21, QLatin1Char('7')) << "ID No. cannot exceed 20 characters.";
        QTest::newRow("organisation too long") << "organization" << QString(65, QLatin1Char('o'))
                                               << "Organization cannot exceed 64 characters.";
        QTest::newRow("phone at the limit") << "phone" << QString(64, QLatin1Char('5')) << QString();
    }
    void aRefusedTextIsNamedWithItsField()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, note);
        AccessCtrlVisitorAppointDetail w;
        w.show();
        const unsigned int before = RegisterCount();
        AccessCtrlVisitorBasicInfo* form = w.BasicForm();
        form->NameEdit()->setText(field == QLatin1String("name") ? text : QStringLiteral("Eve"));
        form->IdNumberEdit()->setText(field == QLatin1String("idNo") ? text : QStringLiteral("E1"));
        if (field == QLatin1String("remarks"))
            form->RemarksEdit()->setPlainText(text);
        if (field == QLatin1String("organization"))
            form->OrganizationEdit()->setText(text);
        if (field == QLatin1String("phone"))
            form->PhoneEdit()->setText(text);
        w.NextButton()->click();
        if (note.isEmpty()) {
            QVERIFY(w.PermissionForm()->isVisible());
        } else {
            QTRY_VERIFY2(notes.contains(note), qPrintable(notes.join(QLatin1Char('|'))));
            QVERIFY(form->isVisible());
            QVERIFY(!w.PermissionForm()->isVisible());
        }
        QCOMPARE(RegisterCount(), before);
        // The service's own rule is the same one.
        CAcsPersonInfo person;
        form->GetPersonInfo(person);
        const int rc = vsvc()->AcsAddPersonInfo(person);
        QVERIFY2((rc == 0) == note.isEmpty(), qPrintable(QString::number(rc)));
    }

    // The permission call fails after the add: the wizard stays open with
    // the error, and the second OK completes that visitor, not a new one.
    void secondOkCompletesTheSameVisitor()
    {
        AccessCtrlVisitorAppointDetail w;
        w.show();
        FillWizard(w, QStringLiteral("Once Only"), QStringLiteral("O1"));
        SimControl::FailNext("AcsSetPersonPermission", SVC_ERR_SERVER_BUSY);
        w.OkButton()->click();
        QVERIFY(w.result() != QDialog::Accepted);
        QTRY_VERIFY(!notes.isEmpty());
        QCOMPARE(RecordsNamed("Once Only").size(), 1);
        w.OkButton()->click();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        const QList<CAcsPersonRegisterRecord> records = RecordsNamed("Once Only");
        QCOMPARE(records.size(), 1);
        CAcsPersonPermissionInfo perm;
        QCOMPARE(vsvc()->AcsGetPersonPermission(static_cast<unsigned int>(records.first().lPersonId), perm), 0);
        QCOMPARE(perm.listGroup.size(), 1);
    }

    // A stored ID type the list does not offer survives an edit; picking a
    // type from the list replaces it. Reset empties the form for a new
    // visitor and keeps the gender.
    void unknownIdTypeIsKept()
    {
        AccessCtrlVisitorBasicInfo form;
        CAcsPersonInfo stored;
        stored.lPersonId = 1000003;
        stored.strName = "Wang Fang";
        stored.nIdType = 7;
        stored.strIdNo = "W7";
        stored.nGender = 2;
        stored.nVisitorCount = 0;
        form.VisitorNumEdit()->setText(QStringLiteral("4"));
        form.SetPersonInfo(stored);
        QCOMPARE(form.VisitorNumEdit()->text(), QStringLiteral("4"));
        CAcsPersonInfo out;
        out.nVisitorCount = 9;
        form.GetPersonInfo(out);
        QCOMPARE(out.nIdType, 7);
        QCOMPARE(out.lPersonId, 1000003LL);
        QCOMPARE(out.nVisitorCount, 4u);
        QCOMPARE(out.nGender, 2);
        form.IdTypeBox()->SetIdType(2);
        form.GetPersonInfo(out);
        QCOMPARE(out.nIdType, 2);
        form.ResetData();
        QCOMPARE(form.GetPersonId(), 0u);
        QVERIFY(form.FemaleButton()->isChecked());
        form.GetPersonInfo(out);
        QCOMPARE(out.nIdType, 0);
        QVERIFY(out.strName.empty());
    }

    // The person to visit found by the typed name: one match fills the
    // department at once; several open the list and the department follows
    // the one picked; too many offer the first 20 with a hint; no match and
    // a failed search keep what the list held.
    void personToVisitSearch()
    {
        const long long front = SimControl::AddDepartment(0, "Front Desk");
        const long long back = SimControl::AddDepartment(0, "Back Office");
        const long long lin = SimControl::AddAccessPerson(front, "林华", "F001");
        QVERIFY(lin > 0 && front > 0 && back > 0);
        QVERIFY(SimControl::AddAccessPerson(front, "Rosa Lind", "F002") > 0);
        QVERIFY(SimControl::AddAccessPerson(back, "Rosa Park", "B001") > 0);
        for (int i = 1; i <= 25; ++i)
            QVERIFY(SimControl::AddAccessPerson(back, "Guide " + std::to_string(i), "G" + std::to_string(i)) > 0);

        AccessCtrlVisitorBasicInfo form;
        form.show();
        CustomBaseComboBox* box = form.PersonToVisitBox();
        auto search = [&](const QString& strText) {
            notes.clear();
            box->setEditText(strText);
            form.SearchButton()->click();
        };
        auto items = [box] {
            QStringList out;
            for (int i = 0; i < box->count(); ++i)
                out << box->itemText(i);
            return out;
        };

        search(QString());
        QTRY_VERIFY(notes.contains(QStringLiteral("The name cannot be empty.")));

        search(QStringLiteral("林"));
        QCOMPARE(items(), QStringList{QStringLiteral("林华")});
        QCOMPARE(form.DepartmentEdit()->text(), QStringLiteral("Front Desk"));
        CAcsPersonInfo out;
        form.GetPersonInfo(out);
        QCOMPARE(out.strVisitPersonName, std::string("林华"));
        QCOMPARE(out.nVisitPersonId, static_cast<unsigned int>(lin));
        QCOMPARE(out.strVisitDepartment, std::string("Front Desk"));

        search(QStringLiteral("rosa"));
        QCOMPARE(items(), (QStringList{"Rosa Lind", "Rosa Park"}));
        QVERIFY(form.DepartmentEdit()->text().isEmpty());
        QTRY_VERIFY(box->view()->isVisible());
        box->hidePopup();
        box->setCurrentIndex(1);
        emit box->activated(1);
        QCOMPARE(form.DepartmentEdit()->text(), QStringLiteral("Back Office"));

        search(QStringLiteral("Guide"));
        QCOMPARE(box->count(), 20);
        box->hidePopup();
        QTRY_VERIFY(notes.contains(QStringLiteral("Please enter a full name to narrow down search results.")));

        search(QStringLiteral("Nobody Here"));
        QTRY_VERIFY(notes.contains(QStringLiteral("No matches found.")));
        QCOMPARE(box->count(), 20);

        box->setCurrentIndex(0);
        emit box->activated(0);
        QCOMPARE(form.DepartmentEdit()->text(), QStringLiteral("Back Office"));
        SimControl::FailNext("AcsFindPersonList", SVC_ERR_DB_OPERATION_FAILED);
        search(QStringLiteral("Guide"));
        QTRY_VERIFY(!notes.isEmpty());
        QVERIFY(form.DepartmentEdit()->text().isEmpty());
        QCOMPARE(box->count(), 20);
    }

    // The strip's limits: 512 KB exactly is taken, one byte more refused;
    // eight files give six photos; the first of an empty strip is major,
    // removing it makes the leftmost major; read-only photos cannot close.
    void photoStrip()
    {
        QTemporaryDir dir;
        ImageAddWdt strip;
        QSignalSpy major(&strip, &ImageAddWdt::sig_setmajorpic);
        QSignalSpy gone(&strip, &ImageAddWdt::sig_remove_majorpic);
        const QString exact = WriteFile(dir, QStringLiteral("exact.jpg"), Jpeg(10, int(ImageAddWdt::kMaxFileBytes)));
        const QString over = WriteFile(dir, QStringLiteral("over.jpg"), Jpeg(20, int(ImageAddWdt::kMaxFileBytes) + 1));
        const QString small = WriteFile(dir, QStringLiteral("small.jpg"), Jpeg(30));
        const QString broken = WriteFile(dir, QStringLiteral("broken.jpg"), QByteArray("not a picture"));

        strip.AddFiles({small, over, exact});
        QCOMPARE(strip.PhotoCount(), 1);
        QTRY_VERIFY(notes.contains(QStringLiteral("Oversize file. Please use image under 512 K.")));
        QCOMPARE(major.count(), 1);
        strip.AddFiles({broken, exact});
        QCOMPARE(strip.PhotoCount(), 2);
        QTRY_VERIFY(notes.contains(QStringLiteral("Failed to load the image.")));
        QCOMPARE(strip.MajorPhoto(), strip.Photo(0));

        strip.AddFiles(QStringList{small, small, small, small, small, small, small, small});
        QCOMPARE(strip.PhotoCount(), 6);
        QVERIFY(strip.AddTile()->isHidden());
        strip.OnDoubleClickPic(strip.Photo(3));
        QCOMPARE(strip.MajorPhoto(), strip.Photo(3));
        QList<CPicFile> pics;
        int majorIndex = -1;
        strip.GetPictures(pics, majorIndex);
        QCOMPARE(pics.size(), 6);
        QCOMPARE(majorIndex, 3);
        QCOMPARE(pics[1].baData.size(), int(ImageAddWdt::kMaxFileBytes));

        CloseBtnLabel* second = strip.Photo(1);
        strip.OnRemovePic(strip.Photo(3));
        QVERIFY(!strip.AddTile()->isHidden());
        QCOMPARE(strip.MajorPhoto(), strip.Photo(0));
        strip.OnRemovePic(strip.Photo(0));
        QCOMPARE(strip.MajorPhoto(), second);
        strip.ClearPictures();
        QCOMPARE(strip.PhotoCount(), 0);
        majorIndex = 7;
        strip.GetPictures(pics, majorIndex);
        QVERIFY(pics.isEmpty());
        QCOMPARE(majorIndex, 7);

        strip.AddFiles({small});
        QCOMPARE(strip.MajorPhoto(), strip.Photo(0));
        strip.OnRemovePic(strip.Photo(0));
        QCOMPARE(gone.count(), 1);

        ImageAddWdt shown;
        shown.SetReadOnly();
        CPicFile a, b;
        a.baData = Jpeg(50);
        b.baData = Jpeg(60);
        shown.ShowPictures({a, b}, 5);
        QCOMPARE(shown.PhotoCount(), 2);
        QVERIFY(shown.MajorPhoto() == nullptr);
        QVERIFY(!shown.Photo(0)->IsClosable() && !shown.Photo(0)->IsDoubleClickable());
        QVERIFY(shown.AddTile()->isHidden());
    }

    // The sign-out dialog shows the stored visitor read-only; a service
    // error keeps it open; Sign Out deletes the person and the page's row goes.
    void signOut()
    {
        AccessCtrlVisitorInfo page;
        page.show();
        page.NameEdit()->setText(QStringLiteral("Marco Rossi"));
        page.SearchButton()->click();
        QCOMPARE(page.Table()->rowCount(), 1);
        const long long id = page.Table()->item(0, 1)->data(Qt::UserRole).toLongLong();

        page.SignOutButton()->click();
        QTRY_VERIFY(notes.contains(QStringLiteral("Please select one item.")));
        qobject_cast<QCheckBox*>(page.Table()->cellWidget(0, 0))->setChecked(true);

        bool checkedOnce = false;
        AnswerModal<AccessctrlVisitorBasicInfoDisplay>([&](AccessctrlVisitorBasicInfoDisplay* d) {
            AccessCtrlVisitorBasicInfo* form = d->BasicForm();
            checkedOnce = form->NameEdit()->text() == QStringLiteral("Marco Rossi") && !form->NameEdit()->isEnabled()
                          && form->SearchButton()->isHidden() && form->PhotoStrip()->AddTile()->isHidden();
            SimControl::FailNext("AcsBatchDeletePerson", SVC_ERR_SERVER_BUSY);
            d->SignOutButton()->click();
            checkedOnce = checkedOnce && d->isVisible();
            d->SignOutButton()->click();
        });
        page.SignOutButton()->click();
        QVERIFY(checkedOnce);
        CAcsPersonInfo gone;
        gone.lPersonId = id;
        QCOMPARE(vsvc()->AcsGetPersonInfo(gone), int(SVC_ERR_PERSON_NOT_FOUND));
        QCOMPARE(RecordsNamed("Marco Rossi").size(), 1);

        // The page shows the visit as the records keep it (and a search and
        // the export find it): greyed, with the time he left, and not to be
        // signed out again.
        auto showsHimLeft = [&] {
            QCOMPARE(page.Table()->rowCount(), 1);
            QCOMPARE(page.PageBar()->GetTotalCount(), 1u);
            QVERIFY(page.Table()->item(0, 1)->toolTip().startsWith(QStringLiteral("Signed out at ")));
            QVERIFY(!page.Table()->cellWidget(0, 0)->isEnabled());
            QVERIFY(!page.Table()->cellWidget(0, 6)->findChild<QPushButton*>()->isEnabled());
        };
        showsHimLeft();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("visitors.csv"));
        page.StartExport(path);
        QSignalSpy done(page.ExportThread(), &SuperExportThread::sig_exprotfinished);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll().count("\r\n"), int(page.PageBar()->GetTotalCount()) + 1);
        page.SearchButton()->click();
        showsHimLeft();
    }

    // The export of the last search, read back by Python's csv module:
    // byte-order mark, CRLF, the header, a comma kept in its column and a
    // leading "=" guarded; the second export reuses the thread.
    void exportReadIndependently()
    {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        CAcsPersonInfo hostile;
        hostile.strName = "=1+2";
        hostile.nIdType = 0;
        hostile.strIdNo = "H1";
        hostile.strOrganization = "Acme, \"Ltd.\"";
        hostile.strVisitPersonName = "Li Wei";
        QCOMPARE(vsvc()->AcsAddPersonInfo(hostile), 0);
        // More than one page of 20.
        for (int i = 0; i < 8; ++i) {
            CAcsPersonInfo more = hostile;
            more.lPersonId = 0;
            more.strName = "Guest " + std::to_string(i);
            QCOMPARE(vsvc()->AcsAddPersonInfo(more), 0);
        }

        AccessCtrlVisitorInfo page;
        page.show();
        page.SearchButton()->click();
        const unsigned int total = page.PageBar()->GetTotalCount();
        QVERIFY(total > 20);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("visitors.csv"));
        page.StartExport(path);
        QVERIFY(page.ExportThread());
        QSignalSpy done(page.ExportThread(), &SuperExportThread::sig_exprotfinished);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);

        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(bytes.count("\r\n"), int(total) + 1);
        QProcess py;
        py.start(python, {QStringLiteral("-c"),
                          QStringLiteral("import csv,json,sys\n"
                                         "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                         "    print(json.dumps(list(csv.reader(f))))\n"),
                          path});
        QVERIFY(py.waitForFinished(20000));
        QCOMPARE(py.exitCode(), 0);
        const QJsonArray rows = QJsonDocument::fromJson(py.readAllStandardOutput()).array();
        QCOMPARE(rows.size(), int(total) + 1);
        QCOMPARE(rows[0].toArray().size(), 5);
        QCOMPARE(rows[0].toArray()[0].toString(), QStringLiteral("Visitor's Name"));
        bool found = false;
        for (const QJsonValue& row : rows) {
            const QJsonArray r = row.toArray();
            QCOMPARE(r.size(), 5);
            if (r[0].toString() == QStringLiteral("'=1+2")) {
                found = true;
                QCOMPARE(r[1].toString(), QStringLiteral("Acme, \"Ltd.\""));
                QCOMPARE(r[3].toString(), QStringLiteral("Li Wei"));
            }
        }
        QVERIFY(found);

        VisitorRecordExportThread* first = page.ExportThread();
        page.StartExport(dir.filePath(QStringLiteral("again.csv")));
        QCOMPARE(page.ExportThread(), first);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 20000);
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("again.csv"))));
    }

    // A new date-time field opens at the present, to the second, in its
    // fixed format and range.
    void dateTimeEdit()
    {
        CommonDateTimeEdit edit;
        QCOMPARE(edit.displayFormat(), QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        QVERIFY(qAbs(edit.dateTime().secsTo(QDateTime::currentDateTime())) < 5);
        edit.setDateTime(QDateTime(QDate(1999, 1, 1), QTime(0, 0)));
        QCOMPARE(edit.dateTime(), QDateTime(QDate(2001, 1, 1), QTime(0, 0)));
        edit.setDateTime(QDateTime(QDate(2040, 1, 1), QTime(0, 0)));
        QCOMPARE(edit.dateTime(), QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59)));
        edit.SetDayEnd();
        QCOMPARE(edit.dateTime(), QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    }
};

CORVANE_TEST(TestVisitorPage)
#include "tst_visitorpage.moc"
