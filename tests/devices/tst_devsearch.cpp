#include "testcodes.h"
#include "answermodal.h"
#include "testcodes.h"
#include "devtestsupport.h"
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "widgets/pop_info.h"
#include "devices/dev_addencodeinfo.h"
#include "devices/devlogin.h"
#include "devices/devsearchconfig.h"
#include "devices/devsearchform.h"
#include "devices/devselectgroupdlg.h"
#include "devices/onlinedevmodelex.h"
#include "widgets/customcheck.h"
#include "framework/tableviewex.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "mainwindow/guideadddev.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"
#include "widgets/custommenu.h"
#include "widgets/ipaddress.h"

#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QDir>
#include <QtCore/QScopeGuard>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtGui/QDesktopServices>
#include <QtTest/QtTest>
#include <QtTest/QAbstractItemModelTester>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include <functional>

using namespace DevTest;

namespace {

void ClearIni()
{
    QSettings ini(Ini(), QSettings::IniFormat);
    for (const char* group : {"DevSearch", "DevDcSearch", "DevAccessSearch", "EncoderUserInfo", "DecoderUserInfo", "AccessUserInfo"})
        ini.remove(QLatin1String(group));
}

// The panel's repeating cycle timer (shown panels only): its timeouts mark
// the cycle ends.
QTimer* CycleTimer(DevSearchForm& form)
{
    for (QTimer* timer : form.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
        if (!timer->isSingleShot() && timer->interval() == DevSearchForm::CycleMs())
            return timer;
    return nullptr;
}

void WriteSearch(int kind, bool autoSearch, bool section, const QString& start, const QString& end)
{
    QSettings ini(Ini(), QSettings::IniFormat);
    ini.beginGroup(DevSearchConfig::SearchGroup(kind));
    ini.setValue(QStringLiteral("EnableAuto"), autoSearch);
    ini.setValue(QStringLiteral("EnableSection"), section);
    ini.setValue(QStringLiteral("StartAddress"), start);
    ini.setValue(QStringLiteral("EndAddress"), end);
}

void WriteLogin(const QString& group, const QString& user, const QString& password)
{
    QSettings ini(Ini(), QSettings::IniFormat);
    ini.beginGroup(group);
    ini.setValue(QStringLiteral("User"), user);
    ini.setValue(QStringLiteral("Password"), QString::fromStdString(CCommonUtil::ClearTextEncrypt(password.toStdString())));
}

QStringList Addresses(const DevSearchForm& form)
{
    QStringList out;
    for (const COnLineDevBean& row : form.DisplayedRows())
        out << QString::fromStdString(row.strIp);
    return out;
}

QStringList Sorted(QStringList list)
{
    list.sort();
    return list;
}

// Encoding devices of the network (every category but "ADU" and "ACCESS").
const QStringList kEncoders{"192.168.10.20", "192.168.10.31", "192.168.10.50", "192.168.10.51", "192.168.10.52",
                            "192.168.10.60", "192.168.20.20", "192.168.20.41"};
const QStringList kHeld{"192.168.10.20", "192.168.10.31", "192.168.20.20"};

} // namespace

// Opens device web pages in place of the desktop browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

// The discovery panel over the simulated network, its settings and the
// add-device guide built on it.
class TestDevSearch : public QObject
{
    Q_OBJECT
private:
    QStringList m_popTexts;
    QWidget m_host;

private slots:
    void initTestCase()
    {
        PopInfo::GetInstance()->SetIntervalForTest(5);
        PopInfo::GetInstance()->pMainFrame = &m_host;
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& msg) { m_popTexts << msg.strText; });
        // Short cycles, with room for a loaded machine.
        DevSearchForm::SetCycleMs(1000);
    }
    void cleanupTestCase()
    {
        PopInfo::GetInstance()->pMainFrame = nullptr;
        DevSearchForm::SetCycleMs(0);
    }
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        ClearIni();
        m_popTexts.clear();
    }

    void settingsDefaultsAreWrittenBack_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("group");
        QTest::newRow("encoding") << 0 << "DevSearch";
        QTest::newRow("decoding") << 1 << "DevDcSearch";
        QTest::newRow("access") << 8 << "DevAccessSearch";
    }
    void settingsDefaultsAreWrittenBack()
    {
        QFETCH(int, kind);
        QFETCH(QString, group);
        {
            // A value present is kept, the missing ones get their defaults.
            QSettings ini(Ini(), QSettings::IniFormat);
            ini.setValue(group + QStringLiteral("/EndAddress"), QStringLiteral("192.168.0.100"));
        }
        DevSearchForm form;
        form.SetDevType(kind);
        QSettings ini(Ini(), QSettings::IniFormat);
        ini.beginGroup(group);
        QCOMPARE(ini.value("EnableAuto").toString(), QStringLiteral("true"));
        QCOMPARE(ini.value("EnableSection").toString(), QStringLiteral("false"));
        QCOMPARE(ini.value("StartAddress").toString(), QStringLiteral("192.168.0.1"));
        QCOMPARE(ini.value("EndAddress").toString(), QStringLiteral("192.168.0.100"));
        ini.endGroup();

        // The dialog then shows the whole network chosen, the segment fields off.
        DevSearchConfig dlg(&form);
        dlg.SetDevType(kind);
        QVERIFY(dlg.AutoButton()->isChecked());
        QVERIFY(!dlg.SectionButton()->isChecked());
        QVERIFY(!dlg.StartAddress()->isEnabled());
        QCOMPARE(dlg.StartAddress()->GetText(), QStringLiteral("192.168.0.1"));
        QCOMPARE(dlg.EndAddress()->GetText(), QStringLiteral("192.168.0.100"));
        // The add menu offers a group choice for encoding and access devices only.
        QCOMPARE(form.AddMenu()->actions().size(), kind == 1 ? 1 : 2);
    }

    void settingsDialogChecksTheSegment_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        QTest::newRow("equal") << "10.1.2.7"
                               << "10.1.2.7"
                               << "";
        QTest::newRow("ordered") << "10.1.2.1"
                                 << "10.1.2.200"
                                 << "";
        QTest::newRow("reversed") << "10.1.2.9"
                                  << "10.1.2.3"
                                  << "Start IP cannot be greater than end IP.";
        QTest::newRow("first part 0") << "0.1.2.1"
                                      << "0.1.2.5"
                                      << "Invalid IP.";
        QTest::newRow("part of 256") << "10.1.2.1"
                                     << "10.1.2.256"
                                     << "Invalid IP.";
    }
    void settingsDialogChecksTheSegment()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, message);
        WriteSearch(1, true, false, "192.168.0.1", "192.168.0.255");
        DevSearchConfig dlg;
        dlg.SetDevType(1);
        dlg.SectionButton()->setChecked(true);
        QVERIFY(dlg.StartAddress()->isEnabled());
        const QStringList s = start.split('.');
        const QStringList e = end.split('.');
        for (int i = 0; i < 4; ++i)
            dlg.StartAddress()->SetSectionText(s[i], i);
        dlg.EndAddress()->SetSectionText(e[3], 3);
        // The first three parts follow the start address.
        QCOMPARE(dlg.EndAddress()->GetText().section('.', 0, 2), start.section('.', 0, 2));
        QMetaObject::invokeMethod(&dlg, "on_btnOK_clicked");
        QSettings ini(Ini(), QSettings::IniFormat);
        if (message.isEmpty()) {
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
            QCOMPARE(ini.value("DevDcSearch/EnableSection").toBool(), true);
            QCOMPARE(ini.value("DevDcSearch/EnableAuto").toBool(), false);
            QCOMPARE(ini.value("DevDcSearch/StartAddress").toString(), start);
            QCOMPARE(ini.value("DevDcSearch/EndAddress").toString(), end);
        } else {
            QCOMPARE(dlg.result(), int(QDialog::Rejected));
            QTRY_VERIFY2(m_popTexts.contains(message), qPrintable(m_popTexts.join('|')));
            QCOMPARE(ini.value("DevDcSearch/EnableSection").toBool(), false);
            QCOMPARE(ini.value("DevDcSearch/StartAddress").toString(), QStringLiteral("192.168.0.1"));
        }
    }

    void settingsCancelAndEmptyAuto()
    {
        WriteSearch(8, false, true, "192.168.50.1", "192.168.50.30");
        {
            DevSearchConfig dlg;
            dlg.SetDevType(8);
            dlg.EndAddress()->SetSectionText("99", 3);
            QMetaObject::invokeMethod(&dlg, "on_btnCancel_clicked");
            QCOMPARE(dlg.result(), int(QDialog::Rejected));
        }
        QCOMPARE(QSettings(Ini(), QSettings::IniFormat).value("DevAccessSearch/EndAddress").toString(), QStringLiteral("192.168.50.30"));
        // Whole network with empty address fields: accepted, stored as 0.0.0.0.
        WriteSearch(8, true, false, "", "");
        DevSearchConfig dlg;
        dlg.SetDevType(8);
        QMetaObject::invokeMethod(&dlg, "on_btnOK_clicked");
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(QSettings(Ini(), QSettings::IniFormat).value("DevAccessSearch/StartAddress").toString(), QStringLiteral("0.0.0.0"));
    }

    void unwritableSettingsAreReported()
    {
        // A folder in the file's place: no write can succeed, even as root.
        const QString aside = Ini() + QStringLiteral(".aside");
        QFile::remove(aside);
        QVERIFY(!QFile::exists(Ini()) || QFile::rename(Ini(), aside));
        QVERIFY(QDir().mkdir(Ini()));
        const auto restore = qScopeGuard([&] {
            QDir(Ini()).removeRecursively();
            QFile::rename(aside, Ini());
        });
        const QString failed = QStringLiteral("Failed to save the settings to %1.").arg(QDir::toNativeSeparators(Ini()));

        // The choice is not taken as saved: the dialog stays open.
        DevSearchConfig dlg;
        dlg.SetDevType(0);
        dlg.AutoButton()->setChecked(true);
        dlg.show();
        QMetaObject::invokeMethod(&dlg, "on_btnOK_clicked");
        QVERIFY(dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QTRY_VERIFY2(m_popTexts.contains(failed), qPrintable(m_popTexts.join('|')));

        m_popTexts.clear();
        QVERIFY(!DevLogin::Save(0, QStringLiteral("setup"), QStringLiteral("Typed#9"), true));
        QTRY_VERIFY2(m_popTexts.contains(failed), qPrintable(m_popTexts.join('|')));
    }

    void eachKindListsItsDevices_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("segment");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("encoding, whole network") << 0 << false << kEncoders;
        QTest::newRow("encoding, segment") << 0 << true
                                           << QStringList{"192.168.10.20", "192.168.10.31", "192.168.10.50", "192.168.10.51",
                                                          "192.168.10.52", "192.168.10.60"};
        // DEC-LT-4 is written "adu" in the site: still a decoder.
        QTest::newRow("decoding") << 1 << false << QStringList{"192.168.40.10", "192.168.40.11", "192.168.40.12"};
        QTest::newRow("access") << 8 << false << QStringList{"192.168.50.20", "192.168.50.21"};
        QTest::newRow("access, segment elsewhere") << 8 << true << QStringList{};
    }
    void eachKindListsItsDevices()
    {
        QFETCH(int, kind);
        QFETCH(bool, segment);
        QFETCH(QStringList, found);
        if (segment)
            WriteSearch(kind, false, true, "192.168.10.1", "192.168.10.255");
        DevSearchForm form;
        QAbstractItemModelTester tester(form.GetModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        form.SetDevType(kind);
        form.show();
        QVERIFY(form.IsActive());
        QTRY_COMPARE(Sorted(Addresses(form)), found);
        // Still the same after a cycle.
        QTimer* cycle = CycleTimer(form);
        QVERIFY(cycle);
        QSignalSpy ends(cycle, &QTimer::timeout);
        QVERIFY(ends.wait(15000));
        QCOMPARE(Sorted(Addresses(form)), found);
        QCOMPARE(form.CountLabel()->text(), QStringLiteral("Online Device (%1)").arg(found.size()));
        OnLineDevModelEx* model = form.GetModel();
        QCOMPARE(model->columnCount(), 7);
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString ip = model->index(row, 1).data(ModelEx::kTextRole).toString();
            const QString added = model->index(row, 6).data(ModelEx::kTextRole).toString();
            QCOMPARE(added, kHeld.contains(ip) ? QStringLiteral("Yes") : QStringLiteral("No"));
            QCOMPARE(model->index(row, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        }
    }

    void noSettingsNoDiscovery()
    {
        // Neither choice: the panel discovers nothing.
        WriteSearch(0, false, false, "192.168.10.1", "192.168.10.255");
        SimControl::ClearCallLog();
        DevSearchForm form;
        form.SetDevType(0);
        form.show();
        QTimer* cycle = CycleTimer(form);
        QVERIFY(cycle);
        QSignalSpy ends(cycle, &QTimer::timeout);
        QTRY_VERIFY_WITH_TIMEOUT(ends.count() >= 1 && !form.IsSearching(), 15000);
        QVERIFY(form.DisplayedRows().isEmpty());
        for (const SimControl::CallRecord& call : SimControl::CallLog())
            QVERIFY(call.strOp != "DevOnvifDiscovery");
    }

    void cyclesFollowTheNetwork()
    {
        WriteSearch(0, false, true, "192.168.20.1", "192.168.20.255");
        DevSearchForm form;
        form.SetDevType(0);
        form.show();
        QTRY_COMPARE(Sorted(Addresses(form)), QStringList({"192.168.20.20", "192.168.20.41"}));
        form.GetModel()->setData(form.GetModel()->index(1, 0), Qt::Checked, Qt::CheckStateRole);
        const std::string checkedIp = form.DisplayedRows().at(1).strIp;
        // The network answers differently: new devices come at a cycle end,
        // devices no longer announced go, a device that stays keeps its mark.
        WriteSearch(0, false, true, "192.168.10.50", "192.168.20.41");
        QTRY_COMPARE(Sorted(Addresses(form)), QStringList({"192.168.10.50", "192.168.10.51", "192.168.10.52", "192.168.10.60",
                                                           "192.168.20.20", "192.168.20.41"}));
        WriteSearch(0, false, true, "192.168.20.20", "192.168.20.41");
        QTRY_COMPARE(Sorted(Addresses(form)), QStringList({"192.168.20.20", "192.168.20.41"}));
        for (const COnLineDevBean& row : form.DisplayedRows())
            QCOMPARE(row.bChecked, row.strIp == checkedIp);

        // Hidden: no cycles, pushes dropped. Shown again: a new listing.
        form.hide();
        QVERIFY(!form.IsActive());
        WriteSearch(0, false, true, "192.168.10.60", "192.168.10.60");
        // What was under way is over and its pushes are in; no cycle is
        // armed that could list anything.
        QTRY_VERIFY_WITH_TIMEOUT(!form.IsSearching(), 15000);
        QVERIFY(SimControl::WaitIdle(15000));
        TestWait::QueuedHandled();
        QVERIFY(!CycleTimer(form) || !CycleTimer(form)->isActive());
        QCOMPARE(form.DisplayedRows().size(), 2);
        form.show();
        QTRY_COMPARE(Addresses(form), QStringList({"192.168.10.60"}));
    }

    // The "Added" marks come from the library's thread with each device and
    // from a look-up on the pool; neither may undo the other.
    void addedMarksFollowTheSite()
    {
        DevSearchForm form;
        form.SetDevType(0);
        QSignalSpy refreshed(&form, &DevSearchForm::added_state_refreshed);
        form.show();
        QTRY_COMPARE(form.DisplayedRows().size(), kEncoders.size());
        QTRY_VERIFY(refreshed.count() >= 1);
        QTRY_VERIFY_WITH_TIMEOUT(!form.IsSearching(), 15000);
        QVERIFY(SimControl::WaitIdle(15000));
        TestWait::QueuedHandled();
        for (const COnLineDevBean& row : form.DisplayedRows())
            QCOMPARE(row.bAdded, kHeld.contains(QString::fromStdString(row.strIp)));
        // Deleted elsewhere: the next look-up clears the mark.
        std::list<long long> ids;
        SVC_VERIFY(svc()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids));
        std::list<long long> first = {ids.front()}; // the recorder at 192.168.10.20
        QCOMPARE(svc()->DevDelElements(first), 0);
        refreshed.clear();
        form.RefreshAddedState();
        QTRY_VERIFY(refreshed.count() >= 1);
        for (const COnLineDevBean& row : form.DisplayedRows())
            if (row.strIp == "192.168.10.20")
                QVERIFY(!row.bAdded);
    }

    void keywordFilterAndCheckAll()
    {
        DevSearchForm form;
        form.SetDevType(0);
        form.show();
        QTRY_COMPARE(form.DisplayedRows().size(), kEncoders.size());
        OnLineDevModelEx* model = form.GetModel();
        QVERIFY(!model->IsAllChecked());
        QMetaObject::invokeMethod(&form, "onLineDevFilter", Q_ARG(QString, QStringLiteral("192.168.10.5")));
        int visible = 0;
        for (int row = 0; row < model->rowCount(); ++row)
            visible += form.Table()->isRowHidden(row) ? 0 : 1;
        QCOMPARE(visible, 3);
        // Hidden rows count in the label.
        QCOMPARE(form.CountLabel()->text(), QStringLiteral("Online Device (%1)").arg(kEncoders.size()));
        form.GetModel()->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole); // may be hidden
        QMetaObject::invokeMethod(&form, "onOnlineTableViewHeaderClicked", Q_ARG(int, 0));
        QVERIFY(model->IsAllChecked());
        for (int row = 0; row < model->rowCount(); ++row)
            QCOMPARE(form.DisplayedRows().at(row).bChecked, !form.Table()->isRowHidden(row));
        // Every row hidden: the flag drops.
        QMetaObject::invokeMethod(&form, "onLineDevFilter", Q_ARG(QString, QStringLiteral("no such device")));
        QVERIFY(!model->IsAllChecked());
        // Reading the rows (as painting does, hidden unticked ones too)
        // leaves the header alone: it follows the rows when they change.
        QMetaObject::invokeMethod(&form, "onLineDevFilter", Q_ARG(QString, QStringLiteral("192.168.10.5")));
        QVERIFY(model->IsAllChecked());
        QSignalSpy headerChanges(model, &OnLineDevModelEx::AllCheckedChanged);
        for (int row = 0; row < model->rowCount(); ++row)
            model->data(model->index(row, 0), Qt::CheckStateRole);
        QCOMPARE(headerChanges.count(), 0);
        QVERIFY(model->IsAllChecked());
    }

    void checkedDevicesAreHandedOverWithTheLogin_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("loginGroup");
        QTest::addColumn<int>("devType");
        QTest::addColumn<int>("subType");
        QTest::newRow("encoding") << 0 << "EncoderUserInfo" << 0 << -1;
        QTest::newRow("decoding") << 1 << "DecoderUserInfo" << 1 << 130;
        QTest::newRow("access") << 8 << "AccessUserInfo" << 8 << 12288;
    }
    void checkedDevicesAreHandedOverWithTheLogin()
    {
        QFETCH(int, kind);
        QFETCH(QString, loginGroup);
        QFETCH(int, devType);
        QFETCH(int, subType);
        WriteLogin(loginGroup, "fitter", "p@ss 1");
        DevSearchForm form;
        form.SetDevType(kind);
        form.show();
        QTRY_COMPARE(form.DisplayedRows().size(), kind == 0 ? kEncoders.size() : kind == 1 ? 3
                                                                                           : 2);

        QList<QList<CDeviceBean>> emitted;
        connect(&form, &DevSearchForm::add_to_group, this,
                [&](ORG_ID group, QList<CDeviceBean>& list) { QCOMPARE(group, ORG_ID(-1)); emitted << list; });
        // Nothing checked: said so, nothing handed over.
        form.addToDefaultGroup_slot();
        QVERIFY(emitted.isEmpty());
        QTRY_VERIFY(m_popTexts.contains(QStringLiteral("Please select the desired device to add.")));

        const int last = form.DisplayedRows().size() - 1;
        form.GetModel()->setData(form.GetModel()->index(last, 0), Qt::Checked, Qt::CheckStateRole);
        const COnLineDevBean row = form.DisplayedRows().at(last);
        form.addToDefaultGroup_slot();
        QCOMPARE(emitted.size(), 1);
        QCOMPARE(emitted[0].size(), 1);
        const CDeviceBean& dev = emitted[0][0];
        QCOMPARE(dev.strAddress, row.strIp);
        QCOMPARE(dev.strModel, row.strModel);
        QCOMPARE(dev.strVersion, row.strVersion);
        QCOMPARE(dev.strDevConfig, row.strDevConfig);
        QCOMPARE(dev.nPort, row.nPort);
        QCOMPARE(dev.strName, svc()->MakeupDevCamName(1, row.strModel.c_str(), row.strIp.c_str()));
        QCOMPARE(dev.nDevType, devType);
        QCOMPARE(dev.nDevSubType, subType);
        QCOMPARE(dev.strUser, std::string("fitter"));
        QCOMPARE(dev.strPassword, std::string("p@ss 1"));
        // Handed over and unticked.
        QVERIFY(!form.DisplayedRows().at(last).bChecked);
    }

    void theLoginIsAskedOnceAndStoredEncrypted()
    {
        DevSearchForm form;
        form.SetDevType(0);
        form.show();
        QTRY_COMPARE(form.DisplayedRows().size(), kEncoders.size());
        form.GetModel()->setData(form.GetModel()->index(0, 0), Qt::Checked, Qt::CheckStateRole);

        // Cancelled prompt: nothing handed over, the row stays checked.
        QList<CDeviceBean> list;
        AnswerModal<Dev_AddEncodeInfo>([](Dev_AddEncodeInfo* dlg) { QMetaObject::invokeMethod(dlg, "on_btnCancel_clicked"); });
        form.GetCheckedDevices(list);
        QVERIFY(list.isEmpty());
        QVERIFY(form.DisplayedRows().at(0).bChecked);

        // An empty user name is refused by the prompt; then a login is given.
        AnswerModal<Dev_AddEncodeInfo>([](Dev_AddEncodeInfo* dlg) {
            QMetaObject::invokeMethod(dlg, "on_btnOK_clicked");
            QVERIFY(dlg->isVisible());
            dlg->UserEdit()->setText(QStringLiteral("setup"));
            dlg->PasswordEdit()->setText(QStringLiteral("Typed#9"));
            dlg->RememberCheck()->SetChecked(true);
            QMetaObject::invokeMethod(dlg, "on_btnOK_clicked");
        });
        form.GetCheckedDevices(list);
        QTRY_VERIFY(m_popTexts.contains(QStringLiteral("The username cannot be empty.")));
        QCOMPARE(list.size(), 1);
        QCOMPARE(list[0].strUser, std::string("setup"));
        QCOMPARE(list[0].strPassword, std::string("Typed#9"));
        QVERIFY(!form.DisplayedRows().at(0).bChecked);
        QSettings ini(Ini(), QSettings::IniFormat);
        QCOMPARE(ini.value("EncoderUserInfo/User").toString(), QStringLiteral("setup"));
        const QString stored = ini.value("EncoderUserInfo/Password").toString();
        QVERIFY(!stored.contains(QStringLiteral("Typed#9")));
        QCOMPARE(CCommonUtil::ClearTextDecrypt(stored.toStdString()), std::string("Typed#9"));

        // Not remembered: only the user name is kept, and the next add asks
        // for the password again with the user name filled in.
        form.GetModel()->setData(form.GetModel()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        QString shownUser;
        AnswerModal<Dev_AddEncodeInfo>([&shownUser](Dev_AddEncodeInfo* dlg) {
            shownUser = dlg->UserEdit()->text();
            dlg->PasswordEdit()->setText(QStringLiteral("Once#1"));
            QMetaObject::invokeMethod(dlg, "on_btnOK_clicked");
        });
        ini.remove(QStringLiteral("EncoderUserInfo/Password"));
        ini.sync();
        form.GetCheckedDevices(list);
        QCOMPARE(shownUser, QStringLiteral("setup"));
        QCOMPARE(list.size(), 1);
        QCOMPARE(list[0].strPassword, std::string("Once#1"));
        QSettings after(Ini(), QSettings::IniFormat);
        QVERIFY(!after.contains(QStringLiteral("EncoderUserInfo/Password")));
    }

    void addToGroupCancelledUnticks()
    {
        WriteLogin("EncoderUserInfo", "fitter", "pw");
        DevSearchForm form;
        form.SetDevType(0);
        form.show();
        QTRY_COMPARE(form.DisplayedRows().size(), kEncoders.size());
        form.GetModel()->setData(form.GetModel()->index(2, 0), Qt::Checked, Qt::CheckStateRole);
        int emitted = 0;
        connect(&form, &DevSearchForm::add_to_group, this, [&](ORG_ID, QList<CDeviceBean>&) { ++emitted; });
        AnswerModal<DevSelectGroupDlg>([](DevSelectGroupDlg* dlg) {
            // No group chosen: asked to choose one, still open.
            QMetaObject::invokeMethod(dlg, "on_okBtn_clicked");
            QVERIFY(dlg->isVisible());
            QMetaObject::invokeMethod(dlg, "on_cancleBtn_clicked");
        });
        form.addToGroup_slot();
        QCOMPARE(emitted, 0);
        QVERIFY(!form.DisplayedRows().at(2).bChecked);
        QTRY_VERIFY(m_popTexts.contains(QStringLiteral("Please select a group.")));
    }

    void groupChoiceGivesTheGroupId()
    {
        QCOMPARE(TestEnv::FreshService("workspace"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        std::list<CGroupBean> groups;
        QCOMPARE(svc()->GroupQueryElement(groups, 1), 0);
        QCOMPARE(int(groups.size()), 1);
        QCOMPARE(int(groups.front().lstCamera.size()), 2);
        DevSelectGroupDlg dlg;
        QCOMPARE(dlg.Model()->Root()->ChildCount(), 1);
        QCOMPARE(dlg.Model()->Root()->Child(0)->bean.name, QStringLiteral("Front"));
        QVERIFY(dlg.Model()->SetCurItem(QVariant(qlonglong(groups.front().nGroupId)), TREE_NODE_NONE));
        QMetaObject::invokeMethod(&dlg, "on_okBtn_clicked");
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.lGroupId, groups.front().nGroupId);
    }

    void webPageAddress_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("url");
        QTest::newRow("port 80 written out") << "192.168.10.50" << 80 << "http://192.168.10.50:80/";
        QTest::newRow("other port") << "192.168.10.51" << 8080 << "http://192.168.10.51:8080/";
        QTest::newRow("host name") << "evil.example" << 80 << "";
        QTest::newRow("path in the address") << "192.168.1.1/admin" << 80 << "";
        QTest::newRow("user in the address") << "x@192.168.1.1" << 80 << "";
        QTest::newRow("leading zeros") << "192.168.001.1" << 80 << "";
        QTest::newRow("IPv6") << "::1" << 80 << "";
        QTest::newRow("port 0") << "192.168.1.1" << 0 << "";
        QTest::newRow("port too large") << "192.168.1.1" << 65536 << "";
    }
    void webPageAddress()
    {
        QFETCH(QString, ip);
        QFETCH(int, port);
        QFETCH(QString, url);
        const QUrl built = DevSearchForm::WebPageUrl(ip.toStdString(), port);
        QCOMPARE(built.isValid() ? built.toString() : QString(), url);
    }

    void webPageOpensInTheBrowser()
    {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
        DevSearchForm form;
        form.SetDevType(0);
        form.show();
        QTRY_COMPARE(form.DisplayedRows().size(), kEncoders.size());
        form.Table()->setCurrentIndex(form.GetModel()->index(3, 1));
        const COnLineDevBean row = form.DisplayedRows().at(3);
        form.doBrowseWebPage();
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QCOMPARE(catcher.urls.size(), 1);
        QCOMPARE(catcher.urls[0].host(), QString::fromStdString(row.strIp));
        QCOMPARE(catcher.urls[0].port(), row.nPort);
    }

    void rightsGateTheButtons()
    {
        DevSearchForm form;
        form.SetDevType(0);
        form.UpdateBtnRights();
        QVERIFY(form.AddButton()->isEnabled());
        SimControl::SetPermissionOverride(31, false);
        form.UpdateBtnRights();
        SimControl::ClearPermissionOverrides();
        for (QPushButton* btn : {static_cast<QPushButton*>(form.AddButton()), static_cast<QPushButton*>(form.RefreshButton()),
                                 static_cast<QPushButton*>(form.ConfigButton())}) {
            QVERIFY(!btn->isEnabled());
            QCOMPARE(btn->toolTip(), QStringLiteral("No Rights"));
        }
    }

    void guideListsNewEncodersTickedAtTheTop()
    {
        GuideAddDev guide;
        DevSearchForm* form = guide.SearchForm();
        QVERIFY(form);
        QCOMPARE(form->objectName(), QStringLiteral("oSearch"));
        QVERIFY(form->AddButton()->isHidden());
        guide.show();
        QStringList fresh;
        for (const QString& ip : kEncoders)
            if (!kHeld.contains(ip))
                fresh << ip;
        QTRY_COMPARE(Sorted(Addresses(*form)), Sorted(fresh));
        QCOMPARE(form->GetModel()->columnCount(), 6);
        for (const COnLineDevBean& row : form->DisplayedRows())
            QVERIFY(row.bChecked);
        // Pre-checked at the top: the latest announced comes first.
        QCOMPARE(Addresses(*form).first(), QStringLiteral("192.168.20.41"));
        QTRY_VERIFY(form->GetModel()->IsAllChecked());
    }

    void anAddThroughTheGuideReachesTheSite()
    {
        GuideAddDev guide;
        DevSearchForm* form = guide.SearchForm();
        guide.show();
        QTRY_COMPARE(form->DisplayedRows().size(), kEncoders.size() - kHeld.size());
        // Only two of them.
        for (int row = 2; row < form->GetModel()->rowCount(); ++row)
            form->GetModel()->setData(form->GetModel()->index(row, 0), Qt::Unchecked, Qt::CheckStateRole);
        const QStringList chosen = Addresses(*form).mid(0, 2);
        guide.UserEdit()->setText(QStringLiteral("installer"));
        guide.PasswordEdit()->setText(QStringLiteral("Guide#1"));
        QMetaObject::invokeMethod(&guide, "slotBtnAdd");
        QCOMPARE(guide.result(), int(QDialog::Accepted));
        QTRY_VERIFY(!guide.IsAdding());
        for (const QString& ip : chosen) {
            CDeviceBean probe;
            probe.nDevSubType = -1;
            probe.strAddress = ip.toStdString();
            QCOMPARE(svc()->DevCheckExist(probe), 7);
        }
        std::list<long long> ids;
        SVC_VERIFY(svc()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids));
        CDeviceBean added;
        QCOMPARE(svc()->DevGetElement(ids.back(), added), 0);
        QVERIFY(chosen.contains(QString::fromStdString(added.strAddress)));
        QCOMPARE(added.strUser, std::string("installer"));
        // The next run of the guide no longer lists them.
        guide.show();
        QTRY_COMPARE(form->DisplayedRows().size(), kEncoders.size() - kHeld.size() - 2);
        for (const QString& ip : chosen)
            QVERIFY(!Addresses(*form).contains(ip));
    }
};

CORVANE_TEST(TestDevSearch)
#include "tst_devsearch.moc"
