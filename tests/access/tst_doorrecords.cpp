// The records search of the door page over the real service: entry and
// exit passes searched with the items the user set, paged with the last
// search's condition, and exported; attendance searched by the department
// tree (loaded once, reloaded on the organisation event, checks kept), a
// day's passes in the details dialog, and exports read back by a reader of
// the test's own; a query that fails in the middle of an export stops it
// with its error.
#include "keypress.h"
#include "testenv.h"
#include "testmain.h"
#include "quickranges.h"
#include "testwait.h"

#include "access/accessctrl_attendance.h"
#include "access/accessctrl_attendancedep.h"
#include "access/accessctrl_attendancedetail.h"
#include "access/accessctrl_inoutrecord.h"
#include "access/accessctrl_recordform.h"
#include "access/accessctrlform.h"
#include "access/exportattendancerecordthread.h"
#include "access/inoutrecordexportthread.h"
#include "widgets/pop_info.h"
#include "framework/commonpagecontrolwdt.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "framework/recordkit.h"
#include "widgets/cscopeselectwgt.h"
#include "widgets/custombtn.h"
#include "widgets/customdatetimeedit.h"
#include "widgets/customedit.h"
#include "framework/customtablewdt.h"
#include "widgets/picture_enlarge.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtTest/QtTest>

namespace DoorRecordTests {

// RFC 4180 as a spreadsheet reads it, written apart from the client's
// writer: a byte-order mark, quoted fields with doubled quotes, CRLF after
// every record (a bare LF inside quotes only).
QList<QStringList> ReadRfc4180(const QByteArray& bytes, bool* pBom)
{
    *pBom = bytes.startsWith("\xEF\xBB\xBF");
    const QString text = QString::fromUtf8(*pBom ? bytes.mid(3) : bytes);
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text.at(i + 1) == '"') {
                field += c;
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && field.isEmpty()) {
            quoted = true;
        } else if (c == ',') {
            row << field;
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text.at(i + 1) == '\n') {
            rows << (row << field);
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    if (!field.isEmpty() || !row.isEmpty())
        rows << (row << QStringLiteral("<unterminated>") << field);
    return rows;
}

QList<QStringList> ReadFile(const QString& strPath, bool* pBom)
{
    QFile f(strPath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return ReadRfc4180(f.readAll(), pBom);
}

// Seconds of a local time on the site's day of the tests.
long long DayAt(int nDay, int nHour, int nMinute = 0)
{
    return QDateTime(QDate(2026, 5, 4).addDays(nDay), QTime(nHour, nMinute)).toSecsSinceEpoch();
}

} // namespace DoorRecordTests

using namespace DoorRecordTests;

class TestDoorRecords : public QObject
{
    Q_OBJECT

    QWidget m_host;
    QStringList notes;
    long long dept = -1;
    long long person = -1;

    // A department with a comma, a person whose name is a formula, and a
    // day of 45 passes at a door with a comma in its name.
    void AddDay()
    {
        dept = SimControl::AddDepartment(0, "Night, Weekend");
        QVERIFY(dept > 0);
        person = SimControl::AddAccessPerson(dept, "=Eve Night", "N0001");
        QVERIFY(person > 0);
        for (int i = 0; i < 45; ++i)
            QVERIFY(SimControl::InjectInoutPass(person, "Dock, North", i % 2, DayAt(0, 6, i)) > 0);
    }

    void SearchDay(AccessCtrlInoutRecord& page)
    {
        page.RangeField()->SetTimeRange(QDateTime::fromSecsSinceEpoch(DayAt(0, 0)), QDateTime::fromSecsSinceEpoch(DayAt(1, 0)));
        QMetaObject::invokeMethod(&page, "on_btnQuery_clicked");
    }

    QSet<QString> Column(CustomTableWdt* pTable, int nColumn)
    {
        QSet<QString> out;
        for (int r = 0; r < pTable->rowCount(); ++r)
            out << (pTable->item(r, nColumn) ? pTable->item(r, nColumn)->text() : QString());
        return out;
    }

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
    void cleanup()
    {
        SimControl::ClearFaults();
        SimControl::SetClock(0);
    }

    void passTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("expDirection");
        QTest::addColumn<QString>("expType");
        QTest::newRow("0") << 0 << "In"
                           << "Visitor";
        QTest::newRow("1") << 1 << "Out"
                           << "Employee";
        QTest::newRow("2") << 2 << "Unknown"
                           << "Unidentified";
        QTest::newRow("7") << 7 << "Unknown"
                           << "Unidentified";
        QTest::newRow("negative") << -1 << "Unknown"
                                  << "Unidentified";
    }
    void passTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, expDirection);
        QFETCH(QString, expType);
        QString direction;
        QString type;
        AccessCtrlInoutRecord::GetDirectionText(code, direction);
        AccessCtrlInoutRecord::GetPersonTypeText(code, type);
        QCOMPARE(direction, expDirection);
        QCOMPARE(type, expType);
    }

    // The items the fields make, pages of the chosen size with both
    // pictures, and a page change that keeps the last search's items.
    void passSearchAndPaging()
    {
        AddDay();
        AccessCtrlInoutRecord page;
        page.DoorEdit()->setText(QStringLiteral("Dock, North"));
        page.DirectionGroup()->button(1)->click();
        SearchDay(page);
        std::vector<std::pair<int, int>> keys;
        for (const CAlarmQueryCondItem& i : page.Condition().listItem)
            keys.emplace_back(i.nFieldId, i.nOperator);
        QCOMPARE(keys, (std::vector<std::pair<int, int>>{{5, 3}, {5, 4}, {5, 4}, {4, 5}, {35, 0}, {5, 7}}));
        QCOMPARE(page.PageBar()->GetTotalCount(), 23u);
        QCOMPARE(page.Table()->rowCount(), 20);
        QCOMPARE(Column(page.Table(), 2), QSet<QString>{"In"});
        QCOMPARE(page.Table()->item(0, 7)->text(), QStringLiteral("Night, Weekend"));
        QCOMPARE(page.Table()->item(0, 5)->text(), QDateTime::fromSecsSinceEpoch(DayAt(0, 6, 44)).toString("yyyy/MM/dd HH:mm:ss"));
        // A card door takes no picture: the placeholder without full screen;
        // the registered photo is the person's.
        auto* captured = page.Table()->cellWidget(0, 8)->findChild<PictureEnlarge*>();
        auto* registered = page.Table()->cellWidget(0, 9)->findChild<PictureEnlarge*>();
        QVERIFY(captured && registered);
        QVERIFY(!captured->m_bFullScreen);
        QVERIFY(registered->m_bFullScreen);

        // Fields changed after the search do not change the next page.
        page.DoorEdit()->setText(QStringLiteral("elsewhere"));
        page.DirectionGroup()->button(0)->click();
        QMetaObject::invokeMethod(&page, "OnPageChangeSearch", Q_ARG(uint, 20), Q_ARG(uint, 20));
        QCOMPARE(page.Table()->rowCount(), 3);
        QCOMPARE(Column(page.Table(), 1), QSet<QString>{"Dock, North"});
        QCOMPARE(Column(page.Table(), 2), QSet<QString>{"In"});

        // 50 a page.
        page.DoorEdit()->clear();
        page.PageBar()->SetPerPageNum(50);
        SearchDay(page);
        QCOMPARE(page.Table()->rowCount(), 45);
    }

    // Refusals and a failed query: the message, the table emptied and
    // "Total 0"; Export then asks for a search first.
    void passSearchFailures()
    {
        AddDay();
        AccessCtrlInoutRecord page;
        const QDateTime t = QDateTime::fromSecsSinceEpoch(DayAt(0, 8));
        page.RangeField()->SetTimeRange(t, t);
        QMetaObject::invokeMethod(&page, "on_btnQuery_clicked");
        QTRY_VERIFY(notes.contains(QStringLiteral("The start time should be earlier than the end time.")));
        QVERIFY(page.Condition().listItem.empty());

        SearchDay(page);
        QCOMPARE(page.Table()->rowCount(), 20);
        SimControl::FailNext("AcsFindInoutRecord", SVC_ERR_DB_OPERATION_FAILED);
        QMetaObject::invokeMethod(&page, "OnPageChangeSearch", Q_ARG(uint, 20), Q_ARG(uint, 20));
        QCOMPARE(page.Table()->rowCount(), 0);
        QCOMPARE(page.PageBar()->GetTotalCount(), 0u);
        QTRY_VERIFY(notes.contains(QStringLiteral("Failed to operate database.")));
        QMetaObject::invokeMethod(&page, "on_btnExport_clicked");
        QTRY_VERIFY(notes.contains(QStringLiteral("Please search first.")));
    }

    // 45 passes: header and 45 lines of nine fields, the comma kept inside
    // its column and the formula neutralised; a query failing after the
    // first page stops the export with its error and says it failed.
    void passExport()
    {
        AddDay();
        AccessCtrlInoutRecord page;
        SearchDay(page);
        QTemporaryDir tmp;
        const QString file = tmp.path() + QStringLiteral("/passes.csv");
        page.StartExport(file);
        QTRY_VERIFY_WITH_TIMEOUT(notes.join('\n').contains(QStringLiteral("Export finished.")), 10000);
        bool bom = false;
        const QList<QStringList> rows = ReadFile(file, &bom);
        QVERIFY(bom);
        QCOMPARE(rows.size(), 46);
        QCOMPARE(rows.first(), (QStringList{"Door", "Direction", "Name", "Type", "Entry/Exit Time", "Phone No.", "Department",
                                            "Captured Photo", "Registered Photo"}));
        for (const QStringList& r : rows)
            QCOMPARE(r.size(), 9);
        QCOMPARE(rows.at(1).mid(0, 4), (QStringList{"Dock, North", "In", "'=Eve Night", "Employee"}));
        QCOMPARE(rows.at(1).at(6), QStringLiteral("Night, Weekend"));

        // The second page fails: set as soon as the first page is written.
        notes.clear();
        InoutRecordExportThread* thread = page.ExportThread();
        const auto hook = connect(
            thread, &SuperExportThread::sig_progress, thread, [](int n) {
                if (n > 0 && n < 100)
                    SimControl::FailNext("AcsFindInoutRecord", SVC_ERR_DB_OPERATION_FAILED);
            },
            Qt::DirectConnection);
        const QString broken = tmp.path() + QStringLiteral("/broken.csv");
        page.StartExport(broken);
        QTRY_VERIFY_WITH_TIMEOUT(notes.join('\n').contains(QStringLiteral("Export failed.")), 10000);
        disconnect(hook);
        QVERIFY(notes.contains(QStringLiteral("Failed to operate database.")));
        QVERIFY(!notes.join('\n').contains(QStringLiteral("Export finished.")));
        QCOMPARE(ReadFile(broken, &bom).size(), 21);
    }

    // A search ends at the moment it was made, whatever its range: passes
    // stored since are in neither its later pages nor its export, and the
    // next search finds them.
    void passesAfterTheSearchStayOut()
    {
        SimControl::SetClock(DayAt(0, 12));
        AddDay();
        AccessCtrlInoutRecord page;
        SearchDay(page);
        QCOMPARE(page.PageBar()->GetTotalCount(), 45u);
        SimControl::AdvanceClock(60);
        QVERIFY(SimControl::InjectInoutPass(person, "Dock, North", 0, DayAt(0, 12, 1)) > 0);
        QMetaObject::invokeMethod(&page, "OnPageChangeSearch", Q_ARG(uint, 40), Q_ARG(uint, 20));
        QCOMPARE(page.Table()->rowCount(), 5);
        QCOMPARE(page.PageBar()->GetTotalCount(), 45u);
        QTemporaryDir tmp;
        const QString file = tmp.path() + QStringLiteral("/passes.csv");
        page.StartExport(file);
        QTRY_VERIFY_WITH_TIMEOUT(notes.join('\n').contains(QStringLiteral("Export finished.")), 10000);
        bool bom = false;
        QCOMPARE(ReadFile(file, &bom).size(), 46);
        SearchDay(page);
        QCOMPARE(page.PageBar()->GetTotalCount(), 46u);
        SimControl::SetClock(0);
    }

    // The tree is read when first shown, not again when shown again; an
    // organisation change reloads it once, keeping the checks; a checked
    // parent sends its leaves' names, a name with a comma whole.
    void departmentTree()
    {
        CAccessctrlAttendanceDep tree;
        QCOMPARE(tree.LoadCount(), 0);
        tree.show();
        QCOMPARE(tree.LoadCount(), 1);
        tree.hide();
        tree.show();
        QCOMPARE(tree.LoadCount(), 1);

        CAccessCtrlAttendance page;
        page.show();
        CAccessctrlAttendanceDep* dep = page.DeptPanel();
        QCOMPARE(dep->LoadCount(), 1);
        TreeModel* model = dep->Model();
        QList<TreeItem*> all;
        model->GetChildItems(model->Root(), all);
        TreeItem* admin = nullptr;
        for (TreeItem* i : all)
            if (i->bean.name == QLatin1String("Administration"))
                admin = i;
        QVERIFY(admin);
        QVERIFY(model->setData(model->IndexOf(admin), Qt::Checked, Qt::CheckStateRole));
        const QString checked = dep->GetCheckedDeptNames();
        QVERIFY2(checked == QLatin1String("Human Resources,Finance, Accounting")
                     || checked == QLatin1String("Finance, Accounting,Human Resources"),
                 qPrintable(checked));

        QVERIFY(SimControl::AddDepartment(admin->bean.id.toLongLong(), "Legal") > 0);
        QTRY_COMPARE_WITH_TIMEOUT(dep->LoadCount(), 2, 15000);
        // Every event of the change is in, and a reload it would arm is due.
        QVERIFY(SimControl::WaitIdle(15000));
        QVERIFY(TestWait::TimersArmedBefore(CAccessCtrlAttendance::kTreeReloadMs));
        QCOMPARE(dep->LoadCount(), 2);
        // The checks came back with the reloaded tree.
        QVERIFY(dep->GetCheckedDeptNames().contains(QLatin1String("Human Resources")));
        QVERIFY(dep->GetCheckedDeptNames().contains(QLatin1String("Finance, Accounting")));

        page.BeginEdit()->setDateTime(QDateTime::currentDateTime().addDays(-13));
        page.PageBar()->SetPerPageNum(50);
        QMetaObject::invokeMethod(&page, "OnQueryClicked");
        QVERIFY(page.PageBar()->GetTotalCount() > 0);
        QSet<QString> departments;
        for (const CAttendanceRecord& r : page.Records())
            departments << QString::fromStdString(r.strDepartment);
        QCOMPARE(departments, (QSet<QString>{"Human Resources", "Finance, Accounting"}));

        page.ResetForm();
        QCOMPARE(dep->GetCheckedDeptNames(), QString());
        QCOMPARE(page.Table()->model()->rowCount(), 0);
    }

    // The entry and exit search's quick ranges work by keys: Space on each
    // sets the range and checks it alone.
    void passQuickRangesByKeys()
    {
        AccessCtrlInoutRecord page;
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        const QDateTime far(QDate(2020, 1, 1), QTime(8, 0));
        const QStringList faults = QuickRanges::PressEachBySpace(
            &page, RecordKit::ClockOf(RecordKit::Records::Doors).Today(), [&] { page.RangeField()->SetTimeRange(far, far.addSecs(3600)); },
            [&] {
                QDateTime begin, end;
                page.RangeField()->GetTimeRange(begin, end);
                return QuickRanges::Range(begin, end);
            });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The attendance's quick ranges, clicked or pressed by Space: the date
    // fields show the range, the chosen one alone is checked, and the
    // search that follows runs over it (a person who came in today, five
    // days ago and twenty days ago).
    void attendanceQuickRanges_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("daysBack");
        QTest::addColumn<bool>("byKeys");
        QTest::addColumn<int>("days");
        QTest::newRow("today, Space") << 0 << 0 << true << 1;
        QTest::newRow("last 7 days, mouse") << 1 << 6 << false << 2;
        QTest::newRow("last 7 days, Space") << 1 << 6 << true << 2;
        QTest::newRow("last 30 days, Space") << 2 << 29 << true << 3;
    }
    void attendanceQuickRanges()
    {
        QFETCH(int, which);
        QFETCH(int, daysBack);
        QFETCH(bool, byKeys);
        QFETCH(int, days);
        dept = SimControl::AddDepartment(0, "Quick");
        person = SimControl::AddAccessPerson(dept, "Quinn", "Q0001");
        const long long now = QDateTime::currentSecsSinceEpoch();
        for (int back : {0, 5, 20})
            QVERIFY(SimControl::InjectInoutPass(person, "Yard", 0, now - back * 86400) > 0);

        CAccessCtrlAttendance page;
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        page.BeginEdit()->setDateTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
        page.EndEdit()->setDateTime(QDateTime(QDate(2020, 1, 2), QTime(0, 0)));
        CustomLinkBtn* chosen = page.QuickButtons().at(which);
        if (byKeys)
            QVERIFY(KeyPress::On(chosen, Qt::Key_Space));
        else
            QTest::mouseClick(chosen, Qt::LeftButton);
        const QDate end = page.EndEdit()->date();
        QCOMPARE(page.BeginEdit()->date(), end.addDays(-1 - daysBack));
        QVERIFY(page.BeginEdit()->dateTime().toSecsSinceEpoch() <= now && now < page.EndEdit()->dateTime().toSecsSinceEpoch());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(page.QuickButtons().at(i)->isChecked(), i == which);

        page.PersonIdEdit()->setText(QStringLiteral("Q0001"));
        QMetaObject::invokeMethod(&page, "OnQueryClicked");
        QCOMPARE(page.Records().size(), days);
    }

    // One person's night across midnight and a day without an exit: the
    // table's texts, the details of the night (every door of that day,
    // numbered from 1), and the export read back.
    void attendanceRowsDetailsAndExport()
    {
        dept = SimControl::AddDepartment(0, "Night, Weekend");
        person = SimControl::AddAccessPerson(dept, "=Eve Night", "N0001");
        QVERIFY(SimControl::InjectInoutPass(person, "Dock, North", 0, DayAt(0, 22)) > 0);
        QVERIFY(SimControl::InjectInoutPass(person, "Yard", 1, DayAt(1, 6, 30)) > 0);
        QVERIFY(SimControl::InjectInoutPass(person, "Yard", 0, DayAt(2, 9)) > 0);

        CAccessCtrlAttendance page;
        page.BeginEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(DayAt(0, 0)));
        page.EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(DayAt(3, 0)));
        page.PersonIdEdit()->setText(QStringLiteral("N0001"));
        QMetaObject::invokeMethod(&page, "OnQueryClicked");
        QAbstractItemModel* model = page.Table()->model();
        QCOMPARE(model->rowCount(), 2);
        auto text = [model](int r, int c) { return model->index(r, c).data().toString(); };
        QCOMPARE(text(0, 0), QDate(2026, 5, 6).toString(Qt::ISODate));
        QCOMPARE(text(0, 6), QString());
        QCOMPARE(text(0, 7), QStringLiteral("00:00:00"));
        QCOMPARE(text(1, 3), QStringLiteral("Night, Weekend"));
        QCOMPARE(text(1, 4), QStringLiteral("Dock, North"));
        QCOMPARE(text(1, 6), QDateTime::fromSecsSinceEpoch(DayAt(1, 6, 30)).toString("yyyy-MM-dd HH:mm:ss"));
        QCOMPARE(text(1, 7), QStringLiteral("08:30:00"));

        {
            CAccessctrlAttendanceDetail details(page.Records().at(1), &page);
            QCOMPARE(details.LabelTexts(), (QStringList{"=Eve Night", "N0001", "Night, Weekend"}));
            QCOMPARE(details.Table()->rowCount(), 1);
            QCOMPARE(details.Table()->item(0, 0)->text(), QStringLiteral("1"));
            QCOMPARE(details.Table()->item(0, 2)->text(), QStringLiteral("22:00:00"));
            QCOMPARE(details.Table()->item(0, 3)->text(), QStringLiteral("Dock, North"));
            QCOMPARE(details.Table()->item(0, 4)->text(), QStringLiteral("In"));
        }

        QTemporaryDir tmp;
        const QString file = tmp.path() + QStringLiteral("/attendance.csv");
        page.StartExport(file);
        QTRY_VERIFY_WITH_TIMEOUT(notes.join('\n').contains(QStringLiteral("Export finished.")), 10000);
        bool bom = false;
        const QList<QStringList> rows = ReadFile(file, &bom);
        QVERIFY(bom);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0), (QStringList{"Date", "Name", "Person ID", "Department", "Door", "First In", "Last Out", "Duration"}));
        QCOMPARE(rows.at(2), (QStringList{QDate(2026, 5, 4).toString(Qt::ISODate), "'=Eve Night", "N0001", "Night, Weekend",
                                          "Dock, North", text(1, 5), text(1, 6), "08:30:00"}));
    }

    // The container: both tabs, reset to the first with empty tables; the
    // door page shows it as "Records Search" to a user holding the right.
    void recordsContainer()
    {
        AccessCtrlRecordForm form;
        QCOMPARE(form.Tabs()->count(), 2);
        QCOMPARE(form.Tabs()->tabText(0), QStringLiteral("Entry/Exit Records"));
        QCOMPARE(form.Tabs()->tabText(1), QStringLiteral("Attendance Statistics"));
        AddDay();
        SearchDay(*form.InoutPage());
        QCOMPARE(form.InoutPage()->Table()->rowCount(), 20);
        form.Tabs()->setCurrentIndex(1);
        form.InoutPage()->NameEdit()->setText(QStringLiteral("Eve"));
        form.ResetForm();
        QCOMPARE(form.Tabs()->currentIndex(), 0);
        QCOMPARE(form.InoutPage()->Table()->rowCount(), 0);
        QCOMPARE(form.InoutPage()->PageBar()->GetTotalCount(), 0u);
        QVERIFY(form.InoutPage()->NameEdit()->text().isEmpty());

        AccessCtrlForm door;
        door.InitPage();
        QStringList tabs;
        for (int i = 0; i < door.Tabs()->count(); ++i)
            tabs << door.Tabs()->tabText(i);
        QVERIFY2(tabs.contains(QStringLiteral("Records Search")), qPrintable(tabs.join(',')));
    }
};

CORVANE_TEST(TestDoorRecords)
#include "tst_doorrecords.moc"
