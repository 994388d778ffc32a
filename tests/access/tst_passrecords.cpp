// The pass-record tab over the real service: a search paged 12 at a time
// with a constant number of service calls per page, the checks that stop a
// search, the temperature texts in both units, and an export with pictures
// read back by a CSV reader of the test's own (colliding picture names, a
// formula in a name, a comma in the folder).
#include "keypress.h"
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "access/accessfacelist.h"
#include "access/accessrecorddetail.h"
#include "access/accessrecordform.h"
#include "access/exportsnaprecordthread.h"
#include "widgets/picture_enlarge.h"
#include "widgets/pop_info.h"
#include "framework/commonpagewdt.h"
#include "widgets/cscopeselectwgt.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"
#include "framework/customtablewdt.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcConfigIds.h"
#include "SvcResult.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QRadioButton>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace PassRecordTests {

CServiceManager* psvc()
{
    return CServiceManager::GetInstance();
}

// RFC 4180 as a spreadsheet reads it: quoted fields with doubled quotes,
// CRLF between records; written apart from the client's writer.
QList<QStringList> ReadCsv(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row << field;
            field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            row << field;
            rows << row;
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    if (!field.isEmpty() || !row.isEmpty())
        rows << (row << field);
    return rows;
}

QList<CFaceInfo> Employees(long long lDev, int nCount)
{
    QList<CFaceLibInfo> libs;
    if (const int rc = psvc()->AccessGetDevLib(lDev, libs); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("AccessGetDevLib answered %1").arg(rc)), __FILE__, __LINE__);
    long long lib = 0;
    for (const CFaceLibInfo& l : libs)
        if (l.lLibId != 0 && l.strName == QStringLiteral("Employees"))
            lib = l.lLibId;
    CAlarmQueryCond cond;
    cond.nPageSize = nCount;
    cond.listItem.push_back(CAlarmQueryCondItem(26, 0, std::to_string(lib)));
    unsigned int total = 0;
    QList<CFaceInfo> persons;
    if (const int rc = psvc()->FaceQueryLib(-1, cond, total, persons); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("FaceQueryLib answered %1").arg(rc)), __FILE__, __LINE__);
    return persons;
}

int Calls(const char* szOp)
{
    int n = 0;
    for (const SimControl::CallRecord& c : SimControl::CallLog())
        n += c.strOp == szOp;
    return n;
}

} // namespace PassRecordTests

using namespace PassRecordTests;

class TestPassRecords : public QObject
{
    Q_OBJECT

    QWidget m_host;
    QStringList notes;
    long long gate = -1;
    const long long t0 = 1900000000;

    void SearchToday(AccessRecordForm& page)
    {
        page.DeviceCombo()->RefreshDevices();
        page.TimeRange()->SetTimeRange(QDateTime::fromSecsSinceEpoch(t0 - 60), QDateTime::fromSecsSinceEpoch(t0 + 3600));
        page.slotBtnQueryClicked();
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
        gate = TestEnv::DeviceId("Main Gate Face Terminal");
        notes.clear();
        SimControl::SetClock(t0);
    }

    // The quick ranges, clicked or pressed by Space: the time field shows
    // the range, the chosen one alone is checked, and the search that
    // follows asks for it and finds the pass of now.
    void quickRangesByMouseAndKeys_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("daysBack");
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("today, mouse") << 0 << 0 << false;
        QTest::newRow("today, Space") << 0 << 0 << true;
        QTest::newRow("last 7 days, Space") << 1 << 6 << true;
        QTest::newRow("last 30 days, mouse") << 2 << 29 << false;
        QTest::newRow("last 30 days, Space") << 2 << 29 << true;
    }
    void quickRangesByMouseAndKeys()
    {
        QFETCH(int, which);
        QFETCH(int, daysBack);
        QFETCH(bool, byKeys);
        SimControl::SetClock(0);
        const long long now = QDateTime::currentSecsSinceEpoch();
        const long long recent = SimControl::InjectPassRecord(gate, 0, 36.5f, 2);
        QVERIFY(recent > 0);

        AccessRecordForm page;
        page.DeviceCombo()->RefreshDevices();
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        page.TimeRange()->SetTimeRange(QDateTime::fromSecsSinceEpoch(t0), QDateTime::fromSecsSinceEpoch(t0 + 3600));
        CustomLinkBtn* chosen = page.QuickButtons().at(which);
        if (byKeys)
            QVERIFY(KeyPress::On(chosen, Qt::Key_Space));
        else
            QTest::mouseClick(chosen, Qt::LeftButton);
        QDateTime begin, end;
        page.TimeRange()->GetTimeRange(begin, end);
        QCOMPARE(end.time(), QTime(23, 59, 59));
        QCOMPARE(begin, QDateTime(end.date().addDays(-daysBack), QTime(0, 0)));
        QVERIFY(begin.toSecsSinceEpoch() <= now && now <= end.toSecsSinceEpoch());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(page.QuickButtons().at(i)->isChecked(), i == which);

        page.slotBtnQueryClicked();
        QStringList bounds;
        for (const CAlarmQueryCondItem& item : page.LastCondition().listItem)
            if (item.nFieldId == 5 && (item.nOperator == 3 || item.nOperator == 4))
                bounds << QStringLiteral("%1:%2").arg(item.nOperator).arg(QString::fromStdString(item.strValue));
        QCOMPARE(bounds.mid(0, 2), (QStringList{QStringLiteral("3:%1").arg(begin.toSecsSinceEpoch()),
                                                QStringLiteral("4:%1").arg(end.toSecsSinceEpoch())}));
        QVERIFY(!page.Records().isEmpty());
        QCOMPARE(page.Records().first().lRecordId, recent);
    }

    // 13 passes: 12 and 1 on two pages, newest first, both pictures in every
    // row; the cost of a page does not grow with its rows.
    void pagesOfTwelve()
    {
        const QList<CFaceInfo> persons = Employees(gate, 2);
        for (int i = 0; i < 13; ++i) {
            SimControl::AdvanceClock(5);
            QVERIFY(SimControl::InjectPassRecord(gate, i % 3 == 0 ? 0 : persons.at(i % 2).lFaceId, 36.5f, 2) > 0);
        }
        AccessRecordForm page;
        SimControl::ClearCallLog();
        SearchToday(page);
        QCOMPARE(page.Records().size(), 12);
        QCOMPARE(page.Table()->rowCount(), 12);
        QCOMPARE(page.Paging()->GetTotalCount(), 13);
        QVERIFY(page.Records().first().nAlarmTime > page.Records().last().nAlarmTime);
        QVERIFY(page.Table()->cellWidget(0, 8) && page.Table()->cellWidget(0, 9));
        // One count, one page, the device's name once: never a look-up per row.
        QCOMPARE(Calls("QueryAccessRcdInfo"), 1);
        QCOMPARE(Calls("GetAccessRcdInfoList"), 1);
        QCOMPARE(Calls("FaceQueryLib"), 0);
        QCOMPARE(Calls("DevGetElement"), 1);

        page.Paging()->SetCurPage(2);
        SimControl::ClearCallLog();
        emit page.Paging()->sigPageChange(12, 12);
        QCOMPARE(page.Table()->rowCount(), 1);
        QCOMPARE(Calls("GetAccessRcdInfoList"), 1);
        QCOMPARE(Calls("QueryAccessRcdInfo"), 0);

        // A stranger offers "Add To Lib", a matched person with a photo does
        // not; pictures come decoded at the size the cell shows, after the
        // page; the stranger's library photo is the placeholder.
        QTRY_VERIFY(!page.PicturesPending());
        for (int r = 0; r < page.Records().size(); ++r) {
            const bool stranger = page.Records().at(r).nVerifyResult != 1;
            QCOMPARE(page.Table()->cellWidget(r, 10)->findChild<QWidget*>(QStringLiteral("btnAddToLib")) != nullptr, stranger);
            auto* snapshot = page.Table()->cellWidget(r, 8)->findChild<PictureEnlarge*>();
            auto* photo = page.Table()->cellWidget(r, 9)->findChild<PictureEnlarge*>();
            QVERIFY(snapshot && photo);
            QVERIFY(!snapshot->IsPlaceholderShown());
            QCOMPARE(snapshot->Label()->pixmap(Qt::ReturnByValue).size(), QSize(98, 116));
            QCOMPARE(photo->IsPlaceholderShown(), stranger);
            if (!stranger)
                QCOMPARE(photo->Label()->pixmap(Qt::ReturnByValue).size(), QSize(98, 116));
        }
    }

    // The first search fills the cells the tab made ahead, the next ones
    // the cells of the last: every row shows its own record's pictures and
    // buttons whatever the row showed before, and its buttons act on its
    // own record.
    void cellsFilledAgainShowTheirRow()
    {
        const QList<CFaceInfo> persons = Employees(gate, 2);
        // Newest first: person 1, a stranger, person 0, a stranger.
        for (int i = 0; i < 4; ++i) {
            SimControl::AdvanceClock(5);
            QVERIFY(SimControl::InjectPassRecord(gate, i % 2 == 0 ? 0 : persons.at(i / 2).lFaceId, 36.5f, 2) > 0);
        }
        AccessRecordForm page;
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTRY_COMPARE(page.SpareCells(), 36);
        // Every pass, the matched ones, the strangers, every pass again.
        for (const int result : {0, 1, 2, 0}) {
            page.ResultCheck()->SetChecked(result != 0);
            (result == 2 ? page.FailedButton() : page.SucceededButton())->setChecked(true);
            SearchToday(page);
            QCOMPARE(page.Records().size(), result == 0 ? 4 : 2);
            QTRY_VERIFY(!page.PicturesPending());
            for (int r = 0; r < page.Records().size(); ++r) {
                const CFaceRecordLogInfo& rec = page.Records().at(r);
                const bool stranger = result == 2 || (result == 0 && r % 2 == 1);
                QCOMPARE(rec.nVerifyResult != 1, stranger);
                QWidget* buttons = page.Table()->cellWidget(r, 10);
                auto* add = buttons->findChild<QWidget*>(QStringLiteral("btnAddToLib"));
                QCOMPARE(add != nullptr, stranger);
                if (add)
                    QVERIFY(add->isVisibleTo(buttons));
                auto* snapshot = page.Table()->cellWidget(r, 8)->findChild<PictureEnlarge*>();
                auto* photo = page.Table()->cellWidget(r, 9)->findChild<PictureEnlarge*>();
                QVERIFY(!snapshot->IsPlaceholderShown());
                QCOMPARE(snapshot->Label()->pixmap(Qt::ReturnByValue).size(), QSize(98, 116));
                QCOMPARE(snapshot->size(), QSize(100, 118));
                QCOMPARE(photo->IsPlaceholderShown(), stranger);
                if (!stranger) {
                    QCOMPARE(photo->Label()->pixmap(Qt::ReturnByValue).size(), QSize(98, 116));
                    QCOMPARE(photo->size(), QSize(100, 118));
                    QCOMPARE(photo->Label()->alignment(), Qt::AlignLeft | Qt::AlignTop);
                } else {
                    QCOMPARE(photo->Label()->alignment(), Qt::AlignCenter);
                }
                buttons->findChild<QPushButton*>(QStringLiteral("btnDetails"))->click();
                QCOMPARE(page.Detail()->NameEdit()->text(),
                         stranger ? QStringLiteral("Unknown") : QString::fromStdString(rec.oFaceInfo.strName));
                page.Detail()->hide();
            }
        }
        QCOMPARE(page.Records().at(0).oFaceInfo.lFaceId, persons.at(1).lFaceId);
        QCOMPARE(page.Records().at(2).oFaceInfo.lFaceId, persons.at(0).lFaceId);
    }

    // A stranger's face comes after the page, asked for once for the page;
    // when that fails the error shows, the face is the placeholder, and
    // the row's details ask for it again. The faces kept with the records
    // are those a read with the pictures gives.
    void strangersFacesAfterThePage()
    {
        const QList<CFaceInfo> persons = Employees(gate, 1);
        for (const long long person : {0LL, persons.at(0).lFaceId, 0LL}) {
            SimControl::AdvanceClock(5);
            QVERIFY(SimControl::InjectPassRecord(gate, person, 36.5f, 2) > 0);
        }
        AccessRecordForm page;
        SimControl::FailNext("GetAccessRcdPictures", SVC_ERR_DB_OPERATION_FAILED);
        SearchToday(page);
        QCOMPARE(page.Table()->rowCount(), 3);
        QTRY_VERIFY(!page.PicturesPending());
        QTRY_VERIFY(notes.contains(QStringLiteral("Failed to operate database.")));
        for (int r = 0; r < 3; ++r) {
            const bool stranger = r != 1;
            auto* snapshot = page.Table()->cellWidget(r, 8)->findChild<PictureEnlarge*>();
            QCOMPARE(snapshot->IsPlaceholderShown(), stranger);
            QCOMPARE(page.Records().at(r).oFacePic.baData.isEmpty(), stranger);
        }
        SimControl::ClearCallLog();
        page.Table()->cellWidget(0, 10)->findChild<QPushButton*>(QStringLiteral("btnDetails"))->click();
        QCOMPARE(Calls("GetAccessRcdPictures"), 1);
        QVERIFY(!page.Records().at(0).oFacePic.baData.isEmpty());
        page.Detail()->hide();

        SimControl::ClearCallLog();
        SearchToday(page);
        QTRY_VERIFY(!page.PicturesPending());
        QCOMPARE(Calls("GetAccessRcdInfoList"), 1);
        QCOMPARE(Calls("GetAccessRcdPictures"), 1);
        QList<CFaceRecordLogInfo> whole;
        QCOMPARE(psvc()->GetAccessRcdInfoList(gate, page.LastCondition(), whole), 0);
        QCOMPARE(whole.size(), 3);
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(page.Records().at(r).oFacePic.baData, whole.at(r).oFacePic.baData);
            QCOMPARE(page.Records().at(r).oFaceInfo.oPic.baData, whole.at(r).oFaceInfo.oPic.baData);
            auto* snapshot = page.Table()->cellWidget(r, 8)->findChild<PictureEnlarge*>();
            QVERIFY(!snapshot->IsPlaceholderShown());
            QCOMPARE(snapshot->Label()->pixmap(Qt::ReturnByValue).size(), QSize(98, 116));
        }
    }

    // The details of a stranger's pass ask no library for the photo of a
    // person who is in none ("Object not found." popped up each time);
    // those of a known person show the library's photo.
    void aStrangersDetailsAskNoLibrary()
    {
        const QList<CFaceInfo> persons = Employees(gate, 1);
        for (const long long person : {persons.at(0).lFaceId, 0LL}) {
            SimControl::AdvanceClock(5);
            QVERIFY(SimControl::InjectPassRecord(gate, person, 36.5f, 2) > 0);
        }
        AccessRecordForm page;
        SearchToday(page);
        QCOMPARE(page.Table()->rowCount(), 2);
        QTRY_VERIFY(!page.PicturesPending());
        SimControl::ClearCallLog();
        // Newest first: the stranger, then the person.
        page.Table()->cellWidget(0, 10)->findChild<QPushButton*>(QStringLiteral("btnDetails"))->click();
        QCOMPARE(Calls("FaceQueryLib"), 0);
        QVERIFY(!page.Detail()->LibraryPhotoShown());
        page.Detail()->hide();
        page.Table()->cellWidget(1, 10)->findChild<QPushButton*>(QStringLiteral("btnDetails"))->click();
        QCOMPARE(Calls("FaceQueryLib"), 1);
        QVERIFY(page.Detail()->LibraryPhotoShown());
        page.Detail()->hide();
        QCoreApplication::processEvents();
        QVERIFY2(notes.isEmpty(), qPrintable(notes.join(QLatin1Char('\n'))));
    }

    // The temperature filter as an operator uses it: tick the box with the
    // mouse, type both bounds, search. The typed values reach the service.
    void temperatureFilterTakesTypedValues_data()
    {
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::addColumn<int>("found");
        QTest::newRow("36 to 37.5") << "36"
                                    << "37.5" << 1;
        QTest::newRow("35 to 40") << "35"
                                  << "40" << 2;
        QTest::newRow("38 to 40") << "38"
                                  << "40" << 0;
    }

    void temperatureFilterTakesTypedValues()
    {
        QFETCH(QString, low);
        QFETCH(QString, high);
        SimControl::AdvanceClock(5);
        SimControl::InjectPassRecord(gate, 0, 37.2f, 2);
        SimControl::AdvanceClock(5);
        SimControl::InjectPassRecord(gate, 0, 35.6f, 2);
        AccessRecordForm page;
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.DeviceCombo()->RefreshDevices();
        page.TimeRange()->SetTimeRange(QDateTime::fromSecsSinceEpoch(t0), QDateTime::fromSecsSinceEpoch(t0 + 100));
        auto* box = page.TemperatureCheck()->findChild<QCheckBox*>();
        QVERIFY(box);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
        QVERIFY(page.TemperatureCheck()->IsChecked());
        for (auto pair : {qMakePair(page.TemperatureFrom(), low), qMakePair(page.TemperatureTo(), high)}) {
            QVERIFY(pair.first->isEnabled());
            QTest::mouseClick(pair.first, Qt::LeftButton);
            QTest::keyClicks(pair.first, pair.second);
            QCOMPARE(pair.first->text(), pair.second);
        }
        page.slotBtnQueryClicked();
        QVERIFY(!notes.contains(QStringLiteral("Please set the temperature range.")));
        QTEST(int(page.Records().size()), "found");
    }

    // The service announces the unit also when it did not change (the first
    // write of the epidemic settings): nothing is converted then, and empty
    // edits stay empty and typable through a real switch and back.
    void unitAnnouncementsKeepTheEditsTypable()
    {
        AccessRecordForm page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* box = page.TemperatureCheck()->findChild<QCheckBox*>();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
        page.TemperatureFrom()->setText(QStringLiteral("36"));
        auto announce = [](int nUnit) { SimControl::RaiseEvent(EVENT_GROUP_TEMPERATURE, CEventBean(SVC_EVENT_TEMPERATURE_UNIT, 0, nUnit, 0)); };
        // Celsius as it was, then Fahrenheit: had the first converted, 36
        // would have become 2.2 and then 36.0.
        announce(1);
        announce(0);
        QTRY_COMPARE(page.TemperatureFrom()->text(), QStringLiteral("96.8"));
        QCOMPARE(page.TemperatureTo()->text(), QString());
        announce(1);
        QTRY_COMPARE(page.TemperatureFrom()->text(), QStringLiteral("36.0"));
        QCOMPARE(page.TemperatureTo()->text(), QString());
        QTest::mouseClick(page.TemperatureTo(), Qt::LeftButton);
        QTest::keyClicks(page.TemperatureTo(), QStringLiteral("37.5"));
        QCOMPARE(page.TemperatureTo()->text(), QStringLiteral("37.5"));
    }

    // The tab closed (a switch of user closes every tab) shows what a first
    // login finds: no rows, no total, nothing of the last search to export.
    void closedTabKeepsNoTotalWithoutRows()
    {
        for (int i = 0; i < 13; ++i) {
            SimControl::AdvanceClock(5);
            QVERIFY(SimControl::InjectPassRecord(gate, 0, 36.5f, 2) > 0);
        }
        AccessRecordForm page;
        SearchToday(page);
        QCOMPARE(page.Paging()->GetTotalCount(), 13);
        QVERIFY(!page.Paging()->isHidden());
        page.ResetView();
        QCOMPARE(page.Table()->rowCount(), 0);
        QCOMPARE(page.Paging()->GetTotalCount(), 0);
        QVERIFY(page.Paging()->isHidden());
        QVERIFY(page.Records().isEmpty());
        notes.clear();
        QVERIFY(QMetaObject::invokeMethod(&page, "slotBtnExportClicked"));
        QTRY_COMPARE(notes, QStringList{QStringLiteral("Please search first.")});
    }

    // Failed checks stop a search before the service is asked; the mask and
    // result filters reach the service as the operator set them.
    void checksAndFilters()
    {
        SimControl::AdvanceClock(5);
        SimControl::InjectPassRecord(gate, 0, 37.8f, 1);
        SimControl::AdvanceClock(5);
        SimControl::InjectPassRecord(gate, 0, 36.2f, 2);
        AccessRecordForm page;
        page.DeviceCombo()->RefreshDevices();
        page.TimeRange()->SetTimeRange(QDateTime::fromSecsSinceEpoch(t0 + 100), QDateTime::fromSecsSinceEpoch(t0));
        page.slotBtnQueryClicked();
        QTRY_VERIFY(notes.contains(QStringLiteral("The start time should be earlier than the end time.")));

        page.TemperatureCheck()->SetChecked(true);
        page.slotBtnResetClicked();
        page.TimeRange()->SetTimeRange(QDateTime::fromSecsSinceEpoch(t0), QDateTime::fromSecsSinceEpoch(t0 + 100));
        page.TemperatureCheck()->SetChecked(true);
        page.TemperatureFrom()->setText(QStringLiteral("38"));
        page.TemperatureTo()->setText(QStringLiteral("37"));
        page.slotBtnQueryClicked();
        QTRY_VERIFY(notes.contains(QStringLiteral("The temperature range is invalid.")));

        page.TemperatureFrom()->setText(QStringLiteral("37.5"));
        page.TemperatureTo()->setText(QStringLiteral("39"));
        page.slotBtnQueryClicked();
        QCOMPARE(page.Records().size(), 1);
        QCOMPARE(page.Records().first().nMaskState, 1);

        page.TemperatureCheck()->SetChecked(false);
        page.StatusButton(1)->setChecked(true); // "Mask"
        page.slotBtnQueryClicked();
        QCOMPARE(page.Records().size(), 1);
        QCOMPARE(page.Records().first().nMaskState, 2);

        page.StatusButton(0)->setChecked(true);
        page.ResultCheck()->SetChecked(true);
        page.SucceededButton()->setChecked(true);
        page.NameCheck()->SetChecked(true);
        page.slotBtnQueryClicked();
        QTRY_VERIFY(notes.contains(QStringLiteral("Please enter the name.")));
        page.NameCheck()->SetChecked(false);
        page.slotBtnQueryClicked();
        QTRY_VERIFY(notes.contains(QStringLiteral("No matches found.")));
        QVERIFY(page.Records().isEmpty());
    }

    void temperatureTexts_data()
    {
        QTest::addColumn<float>("celsius");
        QTest::addColumn<bool>("centigrade");
        QTest::addColumn<QString>("text");
        QTest::newRow("cut, not rounded") << 36.99f << true << "36.9";
        QTest::newRow("whole degrees lose the zero") << 37.0f << true << "37";
        QTest::newRow("not measured") << 0.0f << true << "0";
        QTest::newRow("fahrenheit cut") << 36.99f << false << "98.5";
        QTest::newRow("fahrenheit of 36.6") << 36.6f << false << "97.8";
    }
    void temperatureTexts()
    {
        QFETCH(float, celsius);
        QFETCH(bool, centigrade);
        QFETCH(QString, text);
        QCOMPARE(PassTemperatureText(celsius, centigrade), text);
    }

    // Two persons whose photos carry one picture name, one of them with a
    // formula for a name, a stranger; exported with pictures into a folder
    // with a comma, and read back.
    void exportWithPictures()
    {
        QList<CFaceInfo> persons = Employees(gate, 2);
        QCOMPARE(persons.size(), 2);
        persons[0].strName = "Ann Lee";
        persons[1].strName = "=Max Ode";
        for (CFaceInfo& p : persons) {
            p.oPic.strFileName = QStringLiteral("photo.jpg");
            QCOMPARE(psvc()->AccessFaceEditInfo(p), 0);
        }
        const QList<long long> who = {persons[0].lFaceId, persons[1].lFaceId, 0, persons[0].lFaceId};
        for (long long id : who) {
            SimControl::AdvanceClock(10);
            QVERIFY(SimControl::InjectPassRecord(gate, id, 36.6f, 2) > 0);
        }
        AccessRecordForm page;
        SearchToday(page);
        QCOMPARE(page.Records().size(), 4);

        QTemporaryDir tmp;
        const QString folder = tmp.path() + QStringLiteral("/Gate, North");
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/passes.csv");
        page.StartExport(file, true);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(notes.join(QLatin1Char('\n')).contains(QStringLiteral("Export finished.")), 10000);

        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QList<QStringList> rows = ReadCsv(bytes);
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows.at(0).size(), 10);
        QCOMPARE(rows.at(0).at(6), QStringLiteral("Temperature(\u2103)"));
        for (const QStringList& r : rows)
            QCOMPARE(r.size(), 10);
        // Newest first: Ann again, the stranger, Max, Ann.
        QCOMPARE(rows.at(1).at(1), QStringLiteral("Ann Lee"));
        QCOMPARE(rows.at(2).at(1), QStringLiteral("Unknown"));
        QCOMPARE(rows.at(3).at(1), QStringLiteral("'=Max Ode"));
        QCOMPARE(rows.at(1).at(6), QStringLiteral("36.6"));
        QCOMPARE(rows.at(1).at(7), QStringLiteral("Main Gate Face Terminal"));
        QCOMPARE(rows.at(2).at(9), QString());

        // Every snapshot a file of its own; each person's photo one file,
        // shared by that person's lines, apart from the other person's.
        QStringList snaps;
        for (int i = 1; i <= 4; ++i) {
            // Named from the file's folder: the two move together.
            QVERIFY2(QFile::exists(folder + QLatin1Char('/') + rows.at(i).at(8)), qPrintable(rows.at(i).at(8)));
            QVERIFY(rows.at(i).at(8).startsWith(QStringLiteral("Image/SnapPic/")));
            snaps << rows.at(i).at(8);
        }
        QCOMPARE(QSet<QString>(snaps.begin(), snaps.end()).size(), 4);
        const QString ann = rows.at(1).at(9);
        const QString max = rows.at(3).at(9);
        QCOMPARE(rows.at(4).at(9), ann);
        QVERIFY(ann != max);
        QVERIFY(ann.startsWith(QStringLiteral("Image/LibPic/")) && max.startsWith(QStringLiteral("Image/LibPic/")));
        QFile annFile(folder + QLatin1Char('/') + ann), maxFile(folder + QLatin1Char('/') + max);
        QVERIFY(annFile.open(QIODevice::ReadOnly) && maxFile.open(QIODevice::ReadOnly));
        QCOMPARE(annFile.readAll(), persons[0].oPic.baData);
        QCOMPARE(maxFile.readAll(), persons[1].oPic.baData);

        // Text only: eight columns, no pictures.
        const QString textFile = folder + QStringLiteral("/text.csv");
        notes.clear();
        page.StartExport(textFile, false);
        QTRY_VERIFY_WITH_TIMEOUT(notes.join(QLatin1Char('\n')).contains(QStringLiteral("Export finished.")), 10000);
        QFile t(textFile);
        QVERIFY(t.open(QIODevice::ReadOnly));
        const QList<QStringList> textRows = ReadCsv(t.readAll());
        QCOMPARE(textRows.size(), 5);
        QCOMPARE(textRows.at(1).size(), 8);
    }
};

CORVANE_TEST(TestPassRecords)
#include "tst_passrecords.moc"
