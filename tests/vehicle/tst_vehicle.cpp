// The vehicle library page over the real service: the code texts and their
// inverses, the plate input by edition, the tree's names and events, the
// member table's paging and filter, the add and edit dialog, assignment, and
// the CSV files (template, export with photos, import) read back by an
// independent reader.
#include "testcodes.h"
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"
#include "tablecells.h"
#include "painttexts.h"

#include "widgets/pop_info.h"
#include "framework/csvreader.h"
#include "framework/mymessagbox.h"
#include "framework/pinyin_manager.h"
#include "framework/treemodel.h"
#include "vehicle/vehicle_export.h"
#include "vehicle/vehicle_importdlg.h"
#include "vehicle/vehicle_libbatchadddlg.h"
#include "vehicle/vehicle_libform.h"
#include "vehicle/vehicle_liblist.h"
#include "vehicle/vehicle_libmodel.h"
#include "vehicle/vehicleform.h"
#include "vehicle/vehicleplate.h"
#include "widgets/clickedlabel.h"
#include "widgets/custombasecombobox.h"
#include "widgets/customedit.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SimEdition.h"
#include "SvcResult.h"

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableWidget>
#include <QtTest/QtTest>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <sys/stat.h>

namespace VehicleUiTests {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

long long Library(const std::string& strName)
{
    std::list<CVehicleLibInfo> libs;
    if (const int rc = svc()->VehicleGetAllLib(libs); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("VehicleGetAllLib answered %1").arg(rc)), __FILE__, __LINE__);
    for (const CVehicleLibInfo& l : libs)
        if (l.strName == strName)
            return l.lLibId;
    return -1;
}

int Members(long long lLibId)
{
    CVehicleLibInfo lib;
    if (const int rc = svc()->VehicleGetLibInfo(lLibId, lib); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("VehicleGetLibInfo answered %1").arg(rc)), __FILE__, __LINE__);
    return lib.nMemberCount;
}

long long NewLibrary(const std::string& strName)
{
    CVehicleLibInfo lib;
    lib.strName = strName;
    return svc()->VehicleAddLib(lib) == 0 ? lib.lLibId : -1;
}

CVehicleInfo Vehicle(const std::string& strPlate)
{
    CVehicleInfo v;
    v.nIndex = 1;
    v.strPlateNo = strPlate;
    v.nPlateColor = 4;
    v.nPlateType = 1;
    v.nVehicleType = 27;
    v.nVehicleColor = 1;
    return v;
}

QList<CVehicleInfo> All(long long lLibId)
{
    CAlarmQueryCond cond;
    cond.nPageSize = 1000;
    int total = 0;
    std::list<CVehicleInfo> list;
    if (const int rc = svc()->VehicleQueryLib(cond, lLibId, total, list); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("VehicleQueryLib answered %1").arg(rc)), __FILE__, __LINE__);
    return QList<CVehicleInfo>(list.begin(), list.end());
}

QByteArray Jpeg(int nWidth, int nHeight)
{
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

bool WriteFile(const QString& strPath, const QByteArray& data)
{
    QFile f(strPath);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// The notes the pop-up showed, and the questions asked.
struct Watch : QObject
{
    QStringList notes;
    QStringList asked;
    int answer = 1;
    QList<int> answers; // taken in turn before answer
    Watch()
    {
        PopInfo::GetInstance()->SetIntervalForTest(1);
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& m) { notes << m.strText; });
        MyMessagBox::SetTestResponder([this](MyMessagBox* box) {
            QStringList texts;
            for (QLabel* label : box->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    texts << label->text();
            asked << texts.join(QLatin1Char('|'));
            return answers.isEmpty() ? answer : answers.takeFirst();
        });
    }
    ~Watch() override { MyMessagBox::SetTestResponder(nullptr); }
    bool Noted(const QString& strText)
    {
        // The answer is what the notes hold once the wait is over.
        (void)QTest::qWaitFor([&] { return notes.contains(strText); }, 3000);
        return notes.contains(strText);
    }
};

} // namespace VehicleUiTests

using namespace VehicleUiTests;

class TestVehicleTexts : public QObject
{
    Q_OBJECT
private slots:
    void texts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("plate colour 4") << "plate colour" << 4 << "Blue";
        QTest::newRow("plate colour 18") << "plate colour" << 18 << "Gradated Green";
        QTest::newRow("plate colour 19") << "plate colour" << 19 << "Other";
        QTest::newRow("plate colour -1") << "plate colour" << -1 << "Other";
        QTest::newRow("vehicle colour 18 ends in a blank") << "vehicle colour" << 18 << "Gradated Green ";
        QTest::newRow("vehicle colour 25") << "vehicle colour" << 25 << "Other";
        QTest::newRow("plate type 21") << "plate type" << 21 << "Military Plate";
        QTest::newRow("plate type 22") << "plate type" << 22 << "Other";
        QTest::newRow("vehicle type 26") << "vehicle type" << 26 << "Street Sprinkler";
        QTest::newRow("vehicle type 27") << "vehicle type" << 27 << "Other";
        QTest::newRow("vehicle type 28") << "vehicle type" << 28 << "Unknown";
        QTest::newRow("vehicle type 29") << "vehicle type" << 29 << "Other";
        QTest::newRow("monitor reason 3") << "monitor reason" << 3 << "Suspect Vehicle";
        QTest::newRow("speed unit 1") << "speed unit" << 1 << "mph";
        QTest::newRow("speed unit 2") << "speed unit" << 2 << "";
        QTest::newRow("alarm cause 1") << "alarm cause" << 1 << "Not Match Alarm";
        QTest::newRow("alarm cause 2") << "alarm cause" << 2 << "";
    }
    void texts()
    {
        QFETCH(QString, kind);
        QFETCH(int, code);
        const QMap<QString, QString (*)(int)> lookups{{"plate colour", &VehicleForm::GetPlateColorText},
                                                      {"vehicle colour", &VehicleForm::GetVehicleColorText},
                                                      {"plate type", &VehicleForm::GetPlateTypeText},
                                                      {"vehicle type", &VehicleForm::GetVehicleTypeText},
                                                      {"monitor reason", &VehicleForm::GetMonitorReasonText},
                                                      {"speed unit", &VehicleForm::GetSpeedUnitText},
                                                      {"alarm cause", &VehicleForm::GetAlarmCauseText}};
        QTEST(lookups.value(kind)(code), "text");
    }

    void inverses()
    {
        QCOMPARE(VehicleForm::GetPlateTypeCode("Military Plate"), 21);
        QCOMPARE(VehicleForm::GetPlateTypeCode("Tank"), 22);
        QCOMPARE(VehicleForm::GetPlateColorCode("Black"), 0);
        QCOMPARE(VehicleForm::GetPlateColorCode("black"), 19);
        QCOMPARE(VehicleForm::GetVehicleColorCode("4-Blue"), 19);
        QCOMPARE(VehicleForm::GetVehicleColorCode("Gradated Green"), 18);
        QCOMPARE(VehicleForm::GetVehicleColorCode("Gradated Green "), 19);
        // The import also takes what the template lists, and the export's texts.
        QCOMPARE(VehicleImportBackground::CodeOfCell("4-Blue", 19, &VehicleForm::GetPlateColorText, 19), 4);
        QCOMPARE(VehicleImportBackground::CodeOfCell(" Blue ", 19, &VehicleForm::GetPlateColorText, 19), 4);
        QCOMPARE(VehicleImportBackground::CodeOfCell("Gradated Green ", 19, &VehicleForm::GetVehicleColorText, 19), 18);
        QCOMPARE(VehicleImportBackground::CodeOfCell("blue", 19, &VehicleForm::GetPlateColorText, 19), 19);
        QCOMPARE(VehicleLibForm::GetTemplateColTitle(1).left(28), QStringLiteral("Plate Color (0-Black 1-White"));
        QVERIFY(VehicleLibForm::GetTemplateColTitle(1).endsWith(QStringLiteral("19-Other )")));
        QCOMPARE(VehicleLibForm::GetTemplateColTitle(6), QString());
    }
};

class TestVehiclePlateInput : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void plates_data()
    {
        QTest::addColumn<bool>("international");
        QTest::addColumn<bool>("showAll");
        QTest::addColumn<int>("province");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("plate");
        QTest::newRow("province and upper-cased rest") << false << false << 0 << "ab12"
                                                       << "京AB12";
        QTest::newRow("All: as typed") << false << true << 0 << "ab12"
                                       << "ab12";
        QTest::newRow("province after All") << false << true << 2 << "c3"
                                            << "津C3";
        QTest::newRow("province alone") << false << false << 1 << ""
                                        << "津";
        QTest::newRow("digit first refused") << false << false << 0 << "1AB"
                                             << "京AB";
        QTest::newRow("eighth character refused") << false << false << 0 << "A1234567"
                                                  << "京A123456";
        QTest::newRow("international free text") << true << false << 3 << "ab-12 x"
                                                 << "ab-12 x";
        QTest::newRow("international fourteen") << true << false << 0 << "ABCDEFGHIJKLMNOP"
                                                << "ABCDEFGHIJKLMN";
    }
    void plates()
    {
        QFETCH(bool, international);
        QFETCH(bool, showAll);
        QFETCH(int, province);
        QFETCH(QString, typed);
        QCOMPARE(SimEdition::SetInternational(international), 0);
        VehiclePlate input;
        input.InitProvince(showAll);
        QCOMPARE(input.ProvinceCombo()->isHidden(), international);
        input.ProvinceCombo()->setCurrentIndex(province);
        QTest::keyClicks(input.PlateEdit(), typed);
        std::string plate;
        input.GetPlateNo(plate);
        QTEST(QString::fromStdString(plate), "plate");
        QCOMPARE(input.IsEmpty(), input.PlateEdit()->text().isEmpty());
    }

    void storedPlatesAndLocking()
    {
        QCOMPARE(SimEdition::SetInternational(false), 0);
        VehiclePlate input;
        input.SetPlateNo("粤B12345");
        QCOMPARE(input.ProvinceCombo()->currentText(), QStringLiteral("粤"));
        QCOMPARE(input.PlateEdit()->text(), QStringLiteral("B12345"));
        // A prefix the list does not have: the province stays, the rest shows.
        input.SetPlateNo("XQ999");
        QCOMPARE(input.ProvinceCombo()->currentText(), QStringLiteral("粤"));
        QCOMPARE(input.PlateEdit()->text(), QStringLiteral("Q999"));
        QVERIFY(!input.IsEmpty());
        input.Clear();
        QVERIFY(input.IsEmpty());
        QCOMPARE(input.ProvinceCombo()->currentIndex(), 0);
        input.SetEditable(false);
        input.SetEditable(true);
        QVERIFY(!input.ProvinceCombo()->isEnabled());
        QVERIFY(input.PlateEdit()->isReadOnly());
        // Without any item the caller's string is left alone.
        input.ProvinceCombo()->clear();
        std::string plate = "kept";
        input.GetPlateNo(plate);
        QCOMPARE(plate, std::string("kept"));
    }
};

class TestVehicleLibraryPage : public QObject
{
    Q_OBJECT
    QWidget m_host;

private slots:
    void initTestCase() { PopInfo::GetInstance()->pMainFrame = &m_host; }
    void cleanupTestCase() { PopInfo::GetInstance()->pMainFrame = nullptr; }
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void pageHoldsTheLibraryTab()
    {
        // The staff cars are watched no longer, the blacklist still is.
        QCOMPARE(TestEnv::DropVehicleTasksOf(Library("Staff cars")), 0);
        VehicleForm page;
        page.InitPage();
        QCOMPARE(page.Tabs()->count(), 5); // tasks, live, alarm and pass-through records
        QCOMPARE(page.Tabs()->tabText(0), QStringLiteral("Vehicle Library Management"));
        QCOMPARE(page.LibraryPage()->CurrentLibId(), -1LL);
        // The tree: the root with every vehicle, the libraries under it.
        TreeModel* model = page.LibraryPage()->LibraryTree()->Model();
        QCOMPARE(model->Root()->ChildCount(), 1);
        TreeItem* root = model->Root()->Child(0);
        QCOMPARE(root->bean.name, QStringLiteral("Root Library(40)"));
        QStringList children;
        for (TreeItem* c : root->children)
            children << c->bean.name;
        QCOMPARE(children, (QStringList{"Staff cars(26)", "Blacklist(8)"}));
        QCOMPARE(root->children.at(1)->overlayIcons.size(), 1);
        QVERIFY(root->children.at(0)->overlayIcons.isEmpty());
    }

    void defaultNames_data()
    {
        QTest::addColumn<QStringList>("children");
        QTest::addColumn<QString>("name");
        QTest::newRow("none") << QStringList() << "New Library1";
        QTest::newRow("gap") << QStringList{"New Library1(0)", "New Library3(2)"} << "New Library2";
        QTest::newRow("parenthesis in a name") << QStringList{"New Library1(x)(4)"} << "New Library1";
        QTest::newRow("taken in order") << QStringList{"New Library2(0)", "New Library1(0)"} << "New Library3";
    }
    void defaultNames()
    {
        QFETCH(QStringList, children);
        QTEST(VehicleLibList::DefaultLibName(children), "name");
    }

    // Paging over 17 vehicles at 16 a page; the page field is clamped and
    // the navigation follows the page.
    void paging()
    {
        const long long lib = NewLibrary("Seventeen");
        std::list<CVehicleInfo> list;
        for (int i = 0; i < 17; ++i)
            list.push_back(Vehicle(QStringLiteral("京A%1").arg(10000 + i).toStdString()));
        std::list<CBatchTaskResult> results;
        QCOMPARE(svc()->BatchAddVehicle(lib, list, results), 0);

        VehicleLibForm tab;
        tab.InitPage();
        auto* total = tab.findChild<QLabel*>("labelTotal");
        auto* pages = tab.findChild<QLabel*>("totalNumberLable");
        auto* edit = tab.findChild<CustomEdit*>("pageEdit");
        auto* next = tab.findChild<QPushButton*>("NextPage");
        auto* first = tab.findChild<QPushButton*>("FirstPage");
        QCOMPARE(total->text(), QStringLiteral("Total 0"));
        QVERIFY(!next->isEnabled() && !first->isEnabled());

        tab.OnQueryLib(lib);
        QCOMPARE(tab.PageVehicles().size(), 16);
        QCOMPARE(total->text(), QStringLiteral("1 - 16 Total 17"));
        QCOMPARE(pages->text(), QStringLiteral("/2"));
        QVERIFY(next->isEnabled() && !first->isEnabled());
        next->click();
        QCOMPARE(tab.PageVehicles().size(), 1);
        QCOMPARE(total->text(), QStringLiteral("17 - 17 Total 17"));
        QVERIFY(!next->isEnabled() && first->isEnabled());

        struct Case
        {
            const char* typed;
            const char* shown;
        };
        for (const Case& c : {Case{"0", "1"}, Case{"-3", "1"}, Case{"9", "2"}}) {
            edit->setText(QLatin1String(c.typed));
            tab.OnCurrentPageChanged();
            QCOMPARE(edit->text(), QLatin1String(c.shown));
        }
        // 24 a page: one page.
        auto* perPage = tab.findChild<CustomBaseComboBox*>("perPageNumberCombo");
        perPage->setCurrentIndex(1);
        tab.on_perPageNumberCombo_activated(1);
        QCOMPARE(tab.PageVehicles().size(), 17);
        QCOMPARE(pages->text(), QStringLiteral("/1"));
    }

    // A plate type wider than its column is cut with an ellipsis, not
    // clipped mid-letter.
    void longPlateTypeIsElided()
    {
        int code = 0;
        while (code < 64 && VehicleForm::GetPlateTypeText(code) != QLatin1String("Temporary Vehicle Plate"))
            ++code;
        QVERIFY(code < 64);
        const long long lib = NewLibrary("Temporary");
        CVehicleInfo vehicle = Vehicle("京A12345");
        vehicle.nPlateType = code;
        std::list<CVehicleInfo> list{vehicle};
        std::list<CBatchTaskResult> results;
        QCOMPARE(svc()->BatchAddVehicle(lib, list, results), 0);
        VehicleLibForm tab;
        tab.InitPage();
        tab.OnQueryLib(lib);
        VehicleLibMemberViewEx* table = tab.Table();
        QCOMPARE(table->model()->rowCount(), 1);
        const QModelIndex cell = table->model()->index(0, VehicleLibMemeberModel::ColPlateType);
        QStyleOptionViewItem option;
        option.initFrom(table->viewport());
        option.font = table->font();
        option.rect = QRect(0, 0, 120, 32);
        PaintTexts::Device device;
        {
            QPainter painter(&device);
            painter.setFont(option.font);
            table->itemDelegate()->paint(&painter, option, cell);
        }
        QString drawn;
        for (const PaintTexts::Painted& painted : device.Texts())
            if (painted.strText.contains(QLatin1String("Tempor")))
                drawn = painted.strText;
        QVERIFY2(drawn.contains(QChar(0x2026)), qPrintable(drawn));
        QVERIFY2(QFontMetrics(option.font).horizontalAdvance(drawn) <= option.rect.width(), qPrintable(drawn));
    }

    // The filter as the service gets it: only what was chosen, a province
    // alone when nothing is typed.
    void filterItems()
    {
        QCOMPARE(SimEdition::SetInternational(false), 0);
        VehicleLibForm tab;
        tab.InitPage();
        CAlarmQueryCond none;
        tab.BuildQueryCond(none);
        QVERIFY(none.listItem.empty());

        tab.findChild<CustomBaseComboBox*>("comb_Type")->setCurrentIndex(1);
        tab.findChild<CustomBaseComboBox*>("comb_PlateColor")->setCurrentIndex(5); // code 4
        CAlarmQueryCond cond;
        tab.BuildQueryCond(cond);
        QCOMPARE(int(cond.listItem.size()), 2);
        QCOMPARE(cond.listItem.front(), CAlarmQueryCondItem(20, 5, "京"));
        QCOMPARE(cond.listItem.back(), CAlarmQueryCondItem(22, 0, "4"));

        // A search finds what the filter says, in the tab's library.
        const long long lib = NewLibrary("Filtered");
        std::list<CVehicleInfo> list{Vehicle("京B11111"), Vehicle("沪B22222")};
        std::list<CBatchTaskResult> results;
        QCOMPARE(svc()->BatchAddVehicle(lib, list, results), 0);
        tab.OnQueryLib(lib);
        QCOMPARE(tab.Total(), 1);
        QCOMPARE(tab.PageVehicles().first().strPlateNo, std::string("京B11111"));

        // Reset searches nothing, so the filtered rows go with the filter:
        // the table does not show a result the Export would not write.
        tab.on_btnReset_clicked();
        CAlarmQueryCond reset;
        tab.BuildQueryCond(reset);
        QVERIFY(reset.listItem.empty());
        QCOMPARE(tab.Model()->rowCount(), 0);
        QCOMPARE(tab.Total(), 0);
        QCOMPARE(tab.findChild<QLabel*>("labelTotal")->text(), QStringLiteral("Total 0"));
        tab.on_btnQuery_clicked();
        QCOMPARE(tab.Total(), 2);
    }

    // The table follows the service: a vehicle added elsewhere appears, an
    // edit of a shown vehicle reloads, a library deleted elsewhere empties it.
    void tableFollowsEvents()
    {
        VehicleLibForm tab;
        tab.InitPage();
        const long long staff = Library("Staff cars");
        tab.LibraryTree()->RefreshTree(false);
        tab.OnQueryLib(staff);
        emit tab.LibraryTree()->query_lib(staff);
        QCOMPARE(tab.Total(), 26);
        std::list<CVehicleInfo> list{Vehicle("京C33333")};
        std::list<CBatchTaskResult> results;
        QCOMPARE(svc()->BatchAddVehicle(staff, list, results), 0);
        QTRY_COMPARE(tab.Total(), 27);

        QCOMPARE(TestEnv::DropVehicleTasksOf(staff), 0);
        QCOMPARE(svc()->VehicleDeleteLib(staff, 0), 0);
        // The tree hears of it and the page shows no library.
        VehicleForm page;
        page.InitPage();
        VehicleLibForm* shown = page.LibraryPage();
        const long long black = Library("Blacklist");
        shown->LibraryTree()->Model()->SetCurItem(QVariant(qlonglong(black)), TREE_NODE_NONE);
        QModelIndex index = shown->LibraryTree()->Model()->IndexOf(shown->LibraryTree()->Model()->GetCurItem());
        shown->LibraryTree()->on_pushTreeItemButton(-1, index);
        QCOMPARE(shown->CurrentLibId(), black);
        QCOMPARE(shown->Total(), 8);
        SimControl::RaiseEvent(EVENT_GROUP_VEHICLE_LIB, CEventBean(92, black, 1, 0));
        QTRY_COMPARE(shown->CurrentLibId(), -1LL);
        QCOMPARE(shown->PageVehicles().size(), 0);
    }

    // Checks, Delete, Remove and Assign on the tab, with the questions.
    void memberOperations()
    {
        Watch watch;
        const long long a = NewLibrary("Team A");
        const long long b = NewLibrary("Team B");
        std::list<CVehicleInfo> list{Vehicle("京D00001"), Vehicle("京D00002"), Vehicle("京D00003")};
        std::list<CBatchTaskResult> results;
        QCOMPARE(svc()->BatchAddVehicle(a, list, results), 0);
        VehicleLibForm tab;
        tab.InitPage();
        tab.OnQueryLib(a);
        VehicleLibMemeberModel* model = tab.Model();
        QCOMPARE(model->rowCount(), 3);

        tab.on_btnDel_clicked();
        QVERIFY(watch.Noted("Please select at least one image."));
        tab.on_btnWipeIn_clicked();
        QVERIFY(watch.Noted("Please select at least one item."));

        // Checking every row by its box turns the header box on.
        for (int row = 0; row < 2; ++row)
            model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole);
        QSignalSpy all(model, &ModelEx::AllCheckedChanged);
        model->setData(model->index(2, 0), Qt::Checked, Qt::CheckStateRole);
        QCOMPARE(all.count(), 1);
        QCOMPARE(all.first().first().toBool(), true);
        model->CheckAll();
        QVERIFY(model->Checked().isEmpty());

        // Assign the first two to Team B (the dialog's choice, as it emits it).
        model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        model->setData(model->index(1, 0), Qt::Checked, Qt::CheckStateRole);
        QList<COMMON_ID> vehicles;
        QList<COMMON_ID> libs{b};
        tab.slot_OnWipeVehicleLib(vehicles, libs);
        QCOMPARE(Members(b), 2);
        QCOMPARE(Members(a), 3);

        // Remove the checked ones from Team A: they stay in B and the root.
        // The assignment's event reloads the table, which drops the checks.
        QTRY_VERIFY(model->Checked().isEmpty());
        QCOMPARE(model->rowCount(), 3);
        model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        tab.on_btnRemove_clicked();
        QCOMPARE(Members(a), 2);
        QCOMPARE(Members(b), 2);
        QTRY_COMPARE(model->rowCount(), 2);

        // The import asks for its vehicles with the library it imports into;
        // in the root nothing needs assigning.
        tab.OnQueryLib(1);
        QList<COMMON_ID> one{All(a).first().lVehicleId};
        QList<COMMON_ID> none;
        const int before = Members(b);
        tab.slot_OnWipeVehicleLib(one, none);
        QCOMPARE(Members(b), before);

        // A library in use: Delete asks first, then wants a selection.
        tab.OnQueryLib(Library("Blacklist"));
        watch.notes.clear();
        watch.answer = 1;
        tab.on_btnDel_clicked();
        QVERIFY(!watch.asked.isEmpty());
        QVERIFY(watch.asked.last().contains("will affect the related monitoring task(s)"));
        QVERIFY(watch.Noted("Please select at least one image."));
    }

    // Deleting asks "Are you sure you want to delete it?", then the in-use
    // question when the library is monitored or a vehicle is "In Use"
    // through another library (deleting it takes it out of that one too);
    // the toolbar asks the library's in-use question before anything else,
    // so only the plain one after it. A No to either deletes nothing.
    void deletingAsksWhatItDoes()
    {
        Watch watch;
        const long long blacklist = Library("Blacklist");
        const long long spare = NewLibrary("Spare");
        std::list<CVehicleInfo> add{Vehicle("京E00001"), Vehicle("京E00002")};
        std::list<CBatchTaskResult> results;
        QCOMPARE(svc()->BatchAddVehicle(spare, add, results), 0);
        QList<COMMON_ID> loose;
        for (const CVehicleInfo& v : All(spare))
            loose << v.lVehicleId;
        QList<COMMON_ID> watched;
        for (const CVehicleInfo& v : All(blacklist))
            if (v.nInMonitor)
                watched << v.lVehicleId;
        QVERIFY(loose.size() == 2 && watched.size() >= 4);
        // Spare, not monitored, holds two vehicles of the monitored Blacklist.
        std::list<long long> share{watched.at(0), watched.at(1)};
        std::list<CBatchTaskResult> shared{CBatchTaskResult(watched.at(0), 0), CBatchTaskResult(watched.at(1), 0)};
        QCOMPARE(svc()->VehicleWipeVehicleInfo(share, spare, shared), 0);
        QVERIFY(!svc()->isVehicleLibMonitor(spare));
        QVERIFY(svc()->isVehicleLibMonitor(blacklist));

        VehicleLibForm tab;
        tab.InitPage();
        VehicleLibMemeberModel* model = tab.Model();
        auto rowOf = [&](COMMON_ID id) {
            for (int row = 0; row < tab.PageVehicles().size(); ++row)
                if (tab.PageVehicles().at(row).lVehicleId == id)
                    return row;
            return -1;
        };
        auto check = [&](COMMON_ID id) {
            model->CheckAll(); // a second call clears, whatever was checked
            if (!model->Checked().isEmpty())
                model->CheckAll();
            model->setData(model->index(rowOf(id), 0), Qt::Checked, Qt::CheckStateRole);
        };
        const QString sure = QStringLiteral("Are you sure you want to delete it?");
        const QString inUse = QStringLiteral("will affect the related monitoring task(s)");
        enum Asked
        {
            Sure,
            InUse
        };
        struct Case
        {
            const char* name;
            long long lib;
            COMMON_ID id;
            bool row;
            QList<Asked> questions; // in order, when every answer is Yes
        };
        const QList<Case> cases{
            {"row, loose vehicle", spare, loose.at(0), true, {Sure}},
            {"toolbar, loose vehicle", spare, loose.at(1), false, {Sure}},
            {"row, vehicle in use elsewhere", spare, watched.at(0), true, {Sure, InUse}},
            {"toolbar, vehicle in use elsewhere", spare, watched.at(1), false, {Sure, InUse}},
            {"row, library in use", blacklist, watched.at(2), true, {Sure, InUse}},
            {"toolbar, library in use", blacklist, watched.at(3), false, {InUse, Sure}},
        };
        for (const Case& c : cases) {
            tab.OnQueryLib(c.lib);
            QVERIFY2(rowOf(c.id) >= 0, c.name);
            auto press = [&] {
                watch.asked.clear();
                if (c.row) {
                    tab.OnDelMember(rowOf(c.id));
                } else {
                    check(c.id);
                    tab.on_btnDel_clicked();
                }
                SimControl::WaitIdle(5000);
            };
            // A No at each question in turn stops there, with nothing deleted.
            for (int no = 0; no < c.questions.size(); ++no) {
                watch.answers.clear();
                for (int yes = 0; yes < no; ++yes)
                    watch.answers << 1;
                watch.answers << 0;
                press();
                QCOMPARE(watch.asked.size(), no + 1);
                QVERIFY2(rowOf(c.id) >= 0, c.name);
            }
            watch.answers.clear();
            watch.answer = 1;
            press();
            QCOMPARE(watch.asked.size(), c.questions.size());
            for (int i = 0; i < c.questions.size(); ++i) {
                const QString& text = watch.asked.at(i);
                QVERIFY2(c.questions.at(i) == Sure ? text.contains(sure) && !text.contains(inUse) : text.contains(inUse), c.name);
            }
            QTRY_VERIFY2(rowOf(c.id) == -1, c.name);
            for (const CVehicleInfo& v : All(1)) // gone from every library
                QVERIFY2(v.lVehicleId != c.id, c.name);
        }
    }

    // The node texts follow every change of membership made elsewhere:
    // vehicles added, assigned, taken out and deleted.
    void treeCountsFollowTheMembers()
    {
        VehicleLibForm tab;
        tab.InitPage();
        TreeModel* model = tab.LibraryTree()->Model();
        auto texts = [model] {
            QStringList out;
            for (TreeItem* root : model->Root()->children) {
                out << root->bean.name;
                for (TreeItem* c : root->children)
                    out << c->bean.name;
            }
            return out;
        };
        const long long team = NewLibrary("Team");
        QTRY_VERIFY_WITH_TIMEOUT(texts().contains("Team(0)"), 15000);
        // Each count is a text of its own: none of them joins the shared
        // cache of converted names, which would keep every one for good.
        const int cached = PinyinManager::GetInstance()->CacheSize();
        std::list<CVehicleInfo> list{Vehicle("京E00001"), Vehicle("京E00002")};
        std::list<CBatchTaskResult> added;
        QCOMPARE(svc()->BatchAddVehicle(team, list, added), 0);
        QTRY_VERIFY_WITH_TIMEOUT(texts().contains("Team(2)") && texts().contains("Root Library(42)"), 15000);

        std::list<long long> first{added.front().lId};
        std::list<CBatchTaskResult> results;
        QCOMPARE(svc()->VehicleWipeVehicleInfo(first, Library("Staff cars"), results), 0);
        QTRY_VERIFY_WITH_TIMEOUT(texts().contains("Staff cars(27)"), 15000);
        QCOMPARE(svc()->VehicleWipeInfoCancel(first, team, results), 0);
        QTRY_VERIFY_WITH_TIMEOUT(texts().contains("Team(1)"), 15000);
        std::list<long long> both{added.front().lId, added.back().lId};
        QCOMPARE(svc()->BatchVehicleDelete(both, results), 0);
        QTRY_VERIFY_WITH_TIMEOUT(texts().contains("Team(0)") && texts().contains("Staff cars(26)")
                                     && texts().contains("Root Library(40)"),
                                 15000);
        QCOMPARE(PinyinManager::GetInstance()->CacheSize(), cached);
    }

    // The first press on a row's pencil edits that row (the pointer came
    // over it first, as a user's does).
    void firstPressOnThePencilEdits()
    {
        VehicleLibForm tab;
        tab.InitPage();
        tab.resize(1200, 700);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        tab.OnQueryLib(Library("Staff cars"));
        VehicleLibMemberViewEx* view = tab.Table();
        disconnect(view, &VehicleLibMemberViewEx::signalEdit, &tab, nullptr);
        QSignalSpy edits(view, &VehicleLibMemberViewEx::signalEdit);
        const QModelIndex cell = tab.Model()->index(2, VehicleLibMemeberModel::ColOperation);
        QTRY_VERIFY(view->visualRect(cell).isValid());
        view->viewport()->grab();
        const VehicleRowButtons buttons(view->visualRect(cell));
        QTest::mouseMove(view->viewport(), buttons.edit.center());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, buttons.edit.center());
        QCOMPARE(edits.count(), 1);
        QCOMPARE(edits.first().first().toInt(), 2);
    }

    // By keys and by a screen reader: the table reads as it is painted (the
    // Operation cell as its two buttons), and the Menu key offers the
    // current row's Edit and Delete, as the pencil and the bin do.
    void operationsByKeysAndReader_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::newRow("Edit") << 0;
        QTest::newRow("Delete") << 1;
    }
    void operationsByKeysAndReader()
    {
        QFETCH(int, chosen);
        VehicleLibForm tab;
        tab.InitPage();
        tab.resize(1200, 700);
        tab.show();
        QVERIFY(QTest::qWaitForWindowActive(&tab));
        tab.OnQueryLib(Library("Staff cars"));
        VehicleLibMemberViewEx* view = tab.Table();
        QVERIFY(view->model()->rowCount() > 2);
        const QStringList unread = TableCells::Unread(view, {{VehicleLibMemeberModel::ColOperation, [](int) { return QStringLiteral("Edit, Delete"); }}});
        QVERIFY2(unread.isEmpty(), qPrintable(unread.join(QLatin1Char('\n'))));

        disconnect(view, &VehicleLibMemberViewEx::signalEdit, &tab, nullptr);
        disconnect(view, &VehicleLibMemberViewEx::signalDel, &tab, nullptr);
        QSignalSpy edits(view, &VehicleLibMemberViewEx::signalEdit);
        QSignalSpy deletes(view, &VehicleLibMemberViewEx::signalDel);
        view->setFocus(Qt::TabFocusReason);
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Down);
        const int row = view->currentIndex().row();
        QVERIFY(row > 0);
        QStringList offered;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* a : menu->actions())
                offered << a->text();
            menu->setActiveAction(menu->actions().at(chosen));
            QTest::keyClick(menu, Qt::Key_Return);
        });
        // What the Menu key sends.
        QContextMenuEvent keyMenu(QContextMenuEvent::Keyboard, view->visualRect(view->currentIndex()).center());
        QApplication::sendEvent(view, &keyMenu);
        QCOMPARE(offered, (QStringList{"Edit", "Delete"}));
        QSignalSpy& fired = chosen == 0 ? edits : deletes;
        QCOMPARE(fired.count(), 1);
        QCOMPARE(fired.first().first().toInt(), row);
        QCOMPARE(edits.count() + deletes.count(), 1);

        // A user who may not edit has no Operation column, and no menu.
        tab.SetEditable(false);
        QTimer::singleShot(0, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
        QApplication::sendEvent(view, &keyMenu);
        QCOMPARE(edits.count() + deletes.count(), 1);
    }

    // Deleting a library asks about its vehicles; the root is cleared.
    void deletingLibraries()
    {
        Watch watch;
        VehicleLibForm tab;
        tab.InitPage();
        const long long staff = Library("Staff cars");
        QCOMPARE(TestEnv::DropVehicleTasksOf(staff), 0);
        watch.answer = 0; // keep the vehicles
        tab.slot_OnDelLib(staff);
        QCOMPARE(Library("Staff cars"), -1LL);
        QCOMPARE(watch.asked.size(), 1);
        QCOMPARE(Members(1), 40);
        const long long empty = NewLibrary("Empty");
        tab.slot_OnDelLib(empty);
        QCOMPARE(watch.asked.size(), 1); // no members: no question
        QCOMPARE(Library("Empty"), -1LL);
        tab.slot_OnDelLib(1);
        QCOMPARE(Members(1), 0);
    }
};

class TestVehicleDialogs : public QObject
{
    Q_OBJECT
    QWidget m_host;
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { PopInfo::GetInstance()->pMainFrame = &m_host; }
    void cleanupTestCase() { PopInfo::GetInstance()->pMainFrame = nullptr; }
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        QCOMPARE(SimEdition::SetInternational(false), 0);
    }

    // Adding one after another: an empty plate keeps everything; Next keeps
    // the choices and empties plate and photo; a refused plate stays typed.
    void addingVehicles()
    {
        Watch watch;
        const long long lib = NewLibrary("Visitors");
        VehicleLibBatchAddDlg dlg(CVehicleInfo(), 1, lib);
        QCOMPARE(dlg.PlateTypeCombo()->currentData().toInt(), 22);
        const QString photo = m_dir.filePath("car.jpg");
        QVERIFY(WriteFile(photo, Jpeg(320, 200)));
        QVERIFY(dlg.LoadPhoto(photo));
        dlg.PlateColorCombo()->setCurrentIndex(5);
        QVERIFY(!dlg.Save());
        QVERIFY(watch.Noted("The vehicle plate number must not be empty."));
        QCOMPARE(dlg.Photo().strFileName, QStringLiteral("car.jpg"));

        QTest::keyClicks(dlg.Plate()->PlateEdit(), "k7788");
        dlg.findChild<QPushButton*>("btnNext")->click();
        QCOMPARE(Members(lib), 1);
        QVERIFY(dlg.Plate()->IsEmpty());
        QVERIFY(dlg.Photo().baData.isEmpty());
        QCOMPARE(dlg.PlateColorCombo()->currentIndex(), 5);
        const CVehicleInfo added = All(lib).first();
        QCOMPARE(added.strPlateNo, std::string("京K7788"));
        QCOMPARE(added.nPlateColor, 5);
        QCOMPARE(added.nVehicleType, 27);
        QCOMPARE(added.oPicFile.strFileName, QStringLiteral("car.jpg"));

        // A plate the service refuses is said so; the dialog keeps it.
        dlg.Plate()->ProvinceCombo()->setCurrentIndex(0);
        dlg.Plate()->PlateEdit()->setText("K-1");
        QVERIFY(!dlg.Save());
        QVERIFY(watch.Noted("Invalid No."));
        QCOMPARE(dlg.Plate()->PlateEdit()->text(), QStringLiteral("K-1"));
        QCOMPARE(Members(lib), 1);

        // A plate another vehicle has is named as the duplicate, not as a name.
        VehicleLibBatchAddDlg again(CVehicleInfo(), 1, lib);
        QTest::keyClicks(again.Plate()->PlateEdit(), "k7788");
        QVERIFY(!again.Save());
        QVERIFY(watch.Noted(QStringLiteral("The plate No. \"京K7788\" is already taken by another vehicle.")));
        QVERIFY(!watch.notes.contains(QStringLiteral("The name already exists.")));
        QCOMPARE(Members(lib), 1);
    }

    void photoSizeRule()
    {
        Watch watch;
        VehicleLibBatchAddDlg dlg(CVehicleInfo(), 1, 1);
        // A JPEG padded to exactly 2 MiB is taken; one byte more is not.
        QByteArray bytes = Jpeg(64, 64);
        bytes.append(QByteArray(2097152 - bytes.size(), '\0'));
        const QString exact = m_dir.filePath("exact.jpg");
        QVERIFY(WriteFile(exact, bytes));
        QVERIFY(dlg.LoadPhoto(exact));
        QCOMPARE(dlg.Photo().baData.size(), 2097152);
        const QString over = m_dir.filePath("over.jpg");
        QVERIFY(WriteFile(over, bytes + "x"));
        QVERIFY(!dlg.LoadPhoto(over));
        QVERIFY(watch.Noted("Failed to read the image because its size exceeds 2M."));
        QCOMPARE(dlg.Photo().strFileName, QStringLiteral("exact.jpg"));
        const QString text = m_dir.filePath("text.jpg");
        QVERIFY(WriteFile(text, "not a picture"));
        QVERIFY(!dlg.LoadPhoto(text));
        QVERIFY(watch.Noted("Failed to read the image."));
        // A small one holds its own size, not the limit's.
        const QString small = m_dir.filePath("small.jpg");
        QVERIFY(WriteFile(small, Jpeg(64, 64)));
        QVERIFY(dlg.LoadPhoto(small));
        QVERIFY(dlg.Photo().baData.capacity() < 2 * dlg.Photo().baData.size());
    }

    // Editing: the plate is locked; the photo bytes go back untouched. Bytes
    // that only start like a picture are refused when stored.
    void editingKeepsWhatIsNotTouched()
    {
        CVehicleInfo v = Vehicle("京E12345");
        v.oPicFile.strFileName = "odd.jpg";
        v.oPicFile.baData = QByteArray("\xFF\xD8\xFF"
                                       "broken",
                                       9);
        std::list<CVehicleInfo> list{v};
        std::list<CBatchTaskResult> results;
        QCOMPARE(svc()->BatchAddVehicle(1, list, results), 0);
        QCOMPARE(results.front().nResult, int(SVC_ERR_IMAGE_NOT_JPG));
        v.oPicFile.baData = Jpeg(120, 80);
        list = {v};
        QCOMPARE(svc()->BatchAddVehicle(1, list, results), 0);
        QCOMPARE(results.front().nResult, 0);
        CVehicleInfo stored;
        QCOMPARE(svc()->VehicleGetMemberInfo(results.front().lId, stored), 0);
        VehicleLibBatchAddDlg dlg(stored, 0, 1);
        QVERIFY(dlg.Plate()->PlateEdit()->isReadOnly());
        dlg.VehicleColorCombo()->setCurrentIndex(8);
        QVERIFY(dlg.Save());
        CVehicleInfo again;
        QCOMPARE(svc()->VehicleGetMemberInfo(stored.lVehicleId, again), 0);
        QCOMPARE(again.nVehicleColor, 8);
        QCOMPARE(again.strPlateNo, std::string("京E12345"));
        QCOMPARE(again.oPicFile.baData, v.oPicFile.baData);
    }
};

class TestVehicleCsv : public QObject
{
    Q_OBJECT
    QWidget m_host;

    // Rows of a CSV file as Python's csv module reads it (UTF-8 with BOM).
    static QList<QStringList> PythonRows(const QString& strPath)
    {
        QProcess python;
        python.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"), QStringLiteral("import csv,json,sys\n"
                                                           "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                                           "    print(json.dumps(list(csv.reader(f))))"),
                      strPath});
        if (!python.waitForFinished(30000) || python.exitCode() != 0)
            return {};
        QList<QStringList> rows;
        for (const QJsonValue& row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
            QStringList fields;
            for (const QJsonValue& f : row.toArray())
                fields << f.toString();
            rows << fields;
        }
        return rows;
    }

    // Runs an import to its end on this thread; the failed lines with reasons.
    static QStringList Import(long long lLibId, const QString& strPath, QStringList* pNotes = nullptr)
    {
        VehicleImportBackground worker(lLibId);
        QStringList failed;
        QObject::connect(&worker, QOverload<const CVehicleInfo&, QString>::of(&VehicleImportBackground::show_error_msg),
                         [&](const CVehicleInfo& v, QString e) {
                             failed << QString::fromStdString(v.strPlateNo) + QStringLiteral(": ") + e;
                         });
        QObject::connect(&worker, QOverload<QString>::of(&VehicleImportBackground::show_error_msg), [&](QString s) {
            if (pNotes)
                *pNotes << s;
        });
        QObject::connect(&worker, &VehicleImportBackground::sig_BatchWipeIn, [](QList<COMMON_ID>& v, QList<COMMON_ID>& l) {
            std::list<long long> ids(v.begin(), v.end());
            std::list<CBatchTaskResult> results;
            SVC_VERIFY(CServiceManager::GetInstance()->VehicleWipeVehicleInfo(ids, l.first(), results));
        });
        worker.OnImportFile(strPath);
        return failed;
    }

private slots:
    void initTestCase() { PopInfo::GetInstance()->pMainFrame = &m_host; }
    void cleanupTestCase() { PopInfo::GetInstance()->pMainFrame = nullptr; }
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        QCOMPARE(SimEdition::SetInternational(true), 0);
    }

    // The template: one header line the import finds its columns in, no
    // vehicle type column.
    void templateFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Template.csv");
        QString error;
        QVERIFY(VehicleLibForm::WriteTemplate(path, error));
        const QList<QStringList> rows = PythonRows(path);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first(), (QStringList{VehicleLibForm::GetTemplateColTitle(0), VehicleLibForm::GetTemplateColTitle(1),
                                            VehicleLibForm::GetTemplateColTitle(2), VehicleLibForm::GetTemplateColTitle(4),
                                            VehicleLibForm::GetTemplateColTitle(5)}));
        QStringList notes;
        QCOMPARE(Import(1, path, &notes), QStringList());
        QCOMPARE(notes, QStringList{"Empty file."});
    }

    // Export then import: plates with a comma, quotes, a leading "=", "@" or
    // "-" and Chinese text, photos with hostile names, come back field by
    // field; the file is read by Python's csv module as written.
    void roundTrip()
    {
        const long long source = NewLibrary("Source");
        const QStringList plates{"A,1", "B\"2\"", "=1+1", "京A12345", "@SUM(1)", "-5 x"};
        const QStringList photoNames{"../../evil.jpg", "same.jpg", "same.jpg", "", "a/b\\c.jpg", "con:.jpg"};
        std::list<CVehicleInfo> list;
        for (int i = 0; i < plates.size(); ++i) {
            CVehicleInfo v = Vehicle(plates[i].toStdString());
            v.nPlateColor = i;
            v.nPlateType = 22 - i;
            v.nVehicleColor = i == 5 ? 18 : 19 - i;
            if (!photoNames[i].isEmpty()) {
                v.oPicFile.strFileName = photoNames[i];
                v.oPicFile.baData = Jpeg(40 + i, 30);
            }
            list.push_back(v);
        }
        std::list<CBatchTaskResult> results;
        QCOMPARE(svc()->BatchAddVehicle(source, list, results), 0);
        for (const CBatchTaskResult& r : results)
            QCOMPARE(r.nResult, 0);

        QTemporaryDir dir;
        const QString csv = dir.filePath("Vehicle Info.csv");
        CAlarmQueryCond cond;
        cond.nPageSize = 1;
        int count = 0;
        QCOMPARE(svc()->VehicleQueryElement(cond, source, count), 0);
        ExportVehicleInfoThread exporter(csv, count, source);
        QCOMPARE(exporter.ExportVehicleInfo(), 0);
        QCOMPARE(exporter.Written(), 6);

        // Every photo stays in VehicleImage/, each under a name of its own.
        const QDir photos(dir.filePath("VehicleImage"));
        QCOMPARE(photos.entryList(QDir::Files).size(), 5);
        QVERIFY(!QFile::exists(dir.filePath("evil.jpg")));
        const QList<QStringList> rows = PythonRows(csv);
        QCOMPARE(rows.size(), 7);
        QCOMPARE(rows.first().size(), 5);
        QSet<QString> paths;
        for (int i = 0; i < plates.size(); ++i) {
            const QStringList& row = rows.at(i + 1);
            QCOMPARE(row.size(), 5);
            QCOMPARE(CsvReader::StripGuard(row.at(0)), plates[i]);
            QCOMPARE(row.at(1), VehicleForm::GetPlateColorText(i));
            if (photoNames[i].isEmpty()) {
                QCOMPARE(row.at(4), QString());
            } else {
                QVERIFY2(row.at(4).startsWith(photos.absolutePath() + "/"), qPrintable(row.at(4)));
                paths.insert(row.at(4));
            }
        }
        QCOMPARE(paths.size(), 5);
        // A spreadsheet sees no formula.
        QCOMPARE(rows.at(3).at(0), QStringLiteral("'=1+1"));
        QCOMPARE(rows.at(5).at(0), QStringLiteral("'@SUM(1)"));

        // One vehicle per plate: the file goes back into an emptied site,
        // from another folder it was moved to with its photos.
        const QList<CVehicleInfo> original = All(source);
        QCOMPARE(svc()->VehicleDeleteLib(1, 1), 0);
        QTemporaryDir elsewhere;
        const QString moved = elsewhere.filePath("received");
        QVERIFY(QDir().rename(dir.path(), moved));
        const long long target = NewLibrary("Target");
        QCOMPARE(Import(target, moved + "/Vehicle Info.csv"), QStringList());
        QVERIFY(QDir().rename(moved, dir.path()));
        const QList<CVehicleInfo> back = All(target);
        QCOMPARE(back.size(), 6);
        for (int i = 0; i < back.size(); ++i) {
            QCOMPARE(back[i].strPlateNo, original[i].strPlateNo);
            QCOMPARE(back[i].nPlateColor, original[i].nPlateColor);
            QCOMPARE(back[i].nPlateType, original[i].nPlateType);
            QCOMPARE(back[i].nVehicleColor, original[i].nVehicleColor);
            QCOMPARE(back[i].oPicFile.baData, original[i].oPicFile.baData);
        }
    }

    // Lines that must not get in: each refused on its own, the rest imported.
    void hostileLines()
    {
        QTemporaryDir dir;
        QTemporaryDir outside;
        QVERIFY(WriteFile(outside.filePath("secret.jpg"), Jpeg(10, 10)));
        QVERIFY(WriteFile(dir.filePath("ok.jpg"), Jpeg(10, 10)));
        QVERIFY(WriteFile(dir.filePath("big.jpg"), Jpeg(10, 10) + QByteArray(2097152, '\0')));
        QVERIFY(WriteFile(dir.filePath("fake.jpg"), "GIF89a......"));
        QVERIFY(QFile::link(outside.filePath("secret.jpg"), dir.filePath("link.jpg")));
        QCOMPARE(mkfifo(QFile::encodeName(dir.filePath("pipe.jpg")).constData(), 0600), 0);
        const QString header = VehicleLibForm::GetTemplateColTitle(0) + "," + VehicleLibForm::GetTemplateColTitle(1) + ","
                               + VehicleLibForm::GetTemplateColTitle(5) + "\n";
        const QString lines = header + "GOOD1,Blue,ok.jpg\n"
                                       "OUT1,Blue,"
                              + outside.filePath("secret.jpg") + "\n"
                                                                 "OUT2,Blue,../"
                              + QFileInfo(outside.path()).fileName() + "/secret.jpg\n"
                                                                       "LINK,Blue,link.jpg\n"
                                                                       "PIPE,Blue,pipe.jpg\n"
                                                                       "BIG,Blue,big.jpg\n"
                                                                       "FAKE,Blue,fake.jpg\n"
                                                                       "TOO-LONG-PLATE-X,Blue,\n"
                                                                       ",Blue,\n"
                                                                       "GOOD2,4-Blue,missing.jpg\n";
        const QString csv = dir.filePath("import.csv");
        QVERIFY(WriteFile(csv, lines.toUtf8()));
        const long long lib = NewLibrary("Imported");
        const QStringList failed = Import(lib, csv);
        // A refused photo is named as the line gives it.
        const QString secret = outside.filePath("secret.jpg");
        const QString up = "../" + QFileInfo(outside.path()).fileName() + "/secret.jpg";
        QCOMPARE(failed, (QStringList{"OUT1: Error occurred when opening image file. (picture: " + secret + ")",
                                      "OUT2: Error occurred when opening image file. (picture: " + up + ")",
                                      "LINK: Error occurred when opening image file. (picture: link.jpg)",
                                      "PIPE: Error occurred when opening image file. (picture: pipe.jpg)",
                                      "BIG: The image size exceeded the limit. (picture: big.jpg)",
                                      "FAKE: Invalid image format. Only JPG is allowed. (picture: fake.jpg)",
                                      "TOO-LONG-PLATE-X: Invalid No.", ": Empty No."}));
        const QList<CVehicleInfo> added = All(lib);
        QCOMPARE(added.size(), 2);
        QCOMPARE(added[0].strPlateNo, std::string("GOOD1"));
        QVERIFY(!added[0].oPicFile.baData.isEmpty());
        QCOMPARE(added[1].nPlateColor, 4);
        QCOMPARE(added[1].oPicFile.strFileName, QStringLiteral("missing.jpg"));
        QVERIFY(added[1].oPicFile.baData.isEmpty());
    }

    // A photo read for a line holds its own bytes, not a buffer of the
    // 2 MiB limit that every line under way and every failed line's copy
    // would carry along.
    void photoHoldsItsOwnSize()
    {
        QTemporaryDir dir;
        const QByteArray small = Jpeg(10, 10);
        QVERIFY(WriteFile(dir.filePath("ok.jpg"), small));
        CPicFile photo;
        QCOMPARE(VehicleImportBackground::ReadPhoto("ok.jpg", dir.path(), photo), 0);
        QCOMPARE(photo.baData, small);
        QVERIFY2(photo.baData.capacity() < 2 * small.size(), qPrintable(QString::number(photo.baData.capacity())));
    }

    // One vehicle per plate: a plate already stored, by hand, by an earlier
    // line or by an earlier import, makes a failed line; a second import of
    // the same file adds nothing. An edit cannot take another vehicle's plate.
    void samePlateOnce()
    {
        std::list<CVehicleInfo> hand{Vehicle("HAND1")};
        std::list<CBatchTaskResult> results;
        QCOMPARE(svc()->BatchAddVehicle(1, hand, results), 0);
        QCOMPARE(results.front().nResult, 0);
        const int before = Members(1);
        QTemporaryDir dir;
        const QString csv = dir.filePath("twice.csv");
        QVERIFY(WriteFile(csv, (VehicleLibForm::GetTemplateColTitle(0) + ",\nHAND1,\nNEW1,\nNEW2,\nNEW1,\n").toUtf8()));
        const long long lib = NewLibrary("Twice");
        // The duplicate is named as what it is: a plate, not a name.
        auto taken = [](const char* szPlate) {
            return QStringLiteral("%1: The plate No. \"%1\" is already taken by another vehicle.").arg(QLatin1String(szPlate));
        };
        QCOMPARE(Import(lib, csv), (QStringList{taken("HAND1"), taken("NEW1")}));
        QCOMPARE(Members(1), before + 2);
        QCOMPARE(Members(lib), 2);
        QCOMPARE(Import(lib, csv), (QStringList{taken("HAND1"), taken("NEW1"), taken("NEW2"), taken("NEW1")}));
        QCOMPARE(Members(1), before + 2);
        QCOMPARE(Members(lib), 2);

        CVehicleInfo second = All(lib).last();
        QCOMPARE(second.strPlateNo, std::string("NEW2"));
        second.strPlateNo = "NEW1";
        QCOMPARE(svc()->VehicleEditMemberInfo(second), int(SVC_ERR_NAME_EXISTS));
        second.strPlateNo = "NEW2";
        second.nVehicleColor = 3;
        QCOMPARE(svc()->VehicleEditMemberInfo(second), 0);
        QCOMPARE(All(lib).last().nVehicleColor, 3);
    }

    // A line whose bytes are not text in the file's encoding is refused with
    // the reason; it is never stored with U+FFFD in its plate.
    void undecodableLine()
    {
        QTemporaryDir dir;
        const QString csv = dir.filePath("broken.csv");
        const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + (VehicleLibForm::GetTemplateColTitle(0) + ",\n").toUtf8()
                                 + QByteArray("\xFF\xFE"
                                              "A99999,\nGOOD3,\n\xE4\xBA"
                                              "B1,\n");
        QVERIFY(WriteFile(csv, bytes));
        const QString bad = QString(QChar::ReplacementCharacter);
        const QString reason = QStringLiteral("The line has characters that cannot be read. Save the file as UTF-8.");
        const long long lib = NewLibrary("Broken");
        QCOMPARE(Import(lib, csv), (QStringList{bad + bad + "A99999: " + reason, bad + bad + "B1: " + reason}));
        const QList<CVehicleInfo> added = All(lib);
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.first().strPlateNo, std::string("GOOD3"));
    }

    // A quote that never closes costs its own line: every later line is
    // imported or refused on its own, so the counts add up to the lines.
    void anUnterminatedQuoteCostsItsOwnLine()
    {
        QTemporaryDir dir;
        const QString csv = dir.filePath("open.csv");
        QVERIFY(WriteFile(csv, (VehicleLibForm::GetTemplateColTitle(0) + ",\nP1,\n\"OPEN2,\nP3,\nP4,\n").toUtf8()));
        const long long lib = NewLibrary("Open quote");
        const QStringList failed = Import(lib, csv);
        QCOMPARE(failed.size(), 1);
        QVERIFY2(failed.first().endsWith(QStringLiteral("The line has a quoted field that is not closed.")), qPrintable(failed.first()));
        QCOMPARE(Members(lib), 3);
    }

    // The dialog runs the worker on its thread and lists the failed lines,
    // each reason whole: "Error Info" has only the room the fixed columns
    // leave, so it takes its widest text and the list scrolls sideways to
    // it. The page holds back its reloads until the end.
    void importDialog()
    {
        QTemporaryDir dir;
        const QString csv = dir.filePath("few.csv");
        QVERIFY(WriteFile(csv, (VehicleLibForm::GetTemplateColTitle(0) + "\nP1\nTHIS-IS-FAR-TOO-LONG\nP2\n").toUtf8()
                                   + QByteArray("\xFF\xFE"
                                                "A99999\n")));
        const long long lib = NewLibrary("Dialog");
        VehicleImportDlg dlg(lib);
        dlg.show();
        QSignalSpy later(&dlg, &VehicleImportDlg::RefreshLater);
        dlg.PathEdit()->setText(csv);
        dlg.on_btnUpload_clicked();
        QVERIFY(!dlg.IsIdle());
        QTRY_VERIFY(dlg.IsIdle());
        QTableWidget* table = dlg.FailedTable();
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 5)->text(), QStringLiteral("Invalid No."));
        const QString longest = table->item(1, 5)->text();
        QVERIFY(longest.endsWith(QStringLiteral("Save the file as UTF-8.")));
        int fixed = 0;
        for (int c = 0; c < 5; ++c)
            fixed += table->columnWidth(c);
        // The fixture's reason is wider than the room the other columns leave.
        QVERIFY(table->fontMetrics().horizontalAdvance(longest) > table->viewport()->width() - fixed);
        QVERIFY(table->columnWidth(5) >= table->fontMetrics().horizontalAdvance(longest));
        QTRY_VERIFY(table->horizontalScrollBar()->maximum() > 0);
        QCOMPARE(Members(lib), 2);
        QCOMPARE(later.count(), 2);
        QCOMPARE(later.first().first().toBool(), true);
        QCOMPARE(later.last().first().toBool(), false);
    }
};

CORVANE_TEST(TestVehicleTexts)
CORVANE_TEST(TestVehiclePlateInput)
CORVANE_TEST(TestVehicleLibraryPage)
CORVANE_TEST(TestVehicleDialogs)
CORVANE_TEST(TestVehicleCsv)

#include "tst_vehicle.moc"
