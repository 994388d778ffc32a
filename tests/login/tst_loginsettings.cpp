/*
 * Drives the real login dialog to check two things it remembers: the list of servers in
 * config.ini, and the language, which the service stores as system config 901. The server tests
 * write the stored text directly, have the dialog read it again through SetLoginMode(0), then
 * compare the file with the rows shown in cbxServer. The language tests choose a row as a user
 * would and read texts back from the live widgets. Both classes start every test from FreshDialog,
 * so the dialog pointer is valid only within the current test.
 */
#include "testcodes.h"
#include "logintest.h"
#include "SimControl.h"
#include "testmain.h"

#include "core/txterrcode.h"
#include "login/load_translator.h"
#include "login/logincbxdelegate.h"
#include "mainwindow/frame.h"
#include "widgets/custombasecombobox.h"

#include <QtCore/QPointer>
#include <QtCore/QSettings>
#include <QtGui/QMouseEvent>
#include <QtGui/QStandardItemModel>
#include <QtCore/QFileInfo>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace LoginTest;

namespace {

// The folder is read from the environment on each call. With the variable unset the path becomes
// "/config.ini".
QString AppConfig()
{
    return qEnvironmentVariable("CORVANE_CONFIG_DIR") + QStringLiteral("/config.ini");
}

// Opens the file anew for every read and gives an empty string when the key is absent, so a
// missing list and an empty one look the same to the tests.
QString StoredServers()
{
    return QSettings(AppConfig(), QSettings::IniFormat).value(QStringLiteral("Login/Servers")).toString();
}

// The value reaches the file at the latest when ini is destroyed at the end of the function. Other
// QSettings objects on this path in the process see it at once.
void StoreServers(const QString& text)
{
    QSettings ini(AppConfig(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Login/Servers"), text);
}

// Searches all descendants by object name and returns null when there is no match. Callers use the
// result unchecked, so a renamed widget crashes the test instead of failing it.
CustomBaseComboBox* Combo(LoginDlg* dlg, const char* name)
{
    return dlg->findChild<CustomBaseComboBox*>(QLatin1String(name));
}

// Keeps row order and empty rows, so "A$$B" can be told from "A$B".
QStringList Items(QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

} // namespace

// Remembered servers: the "$"-joined list in the user's configuration folder, filled by
// successful logins and trimmed from the list's delete marks.
class TestServerHistory : public QObject
{
    Q_OBJECT
private:
    Boxes m_boxes;
    LoginDlg* m_dlg = nullptr;

    // A login through the dialog to a server, then back to the start-up form.
    void LoginTo(const QString& server)
    {
        // The server is handed over through the start-up record, not typed: SetLoginMode(0) loads
        // it into the editor. A failed check in this helper returns only from the helper; the
        // calling test runs on.
        CStartupParam startup = StartupRecord();
        startup.strServer = server.toStdString();
        QCOMPARE(SimControl::StoreStartupRecord(startup), 0);
        m_dlg->SetLoginMode(0);
        QCOMPARE(Combo(m_dlg, "cbxServer")->lineEdit()->text(), server);
        TypeAndLogin(m_dlg, QStringLiteral("admin"), PasswordOf("admin"));
        // The login completes in the event loop. Both the visible main window and the hidden
        // progress are awaited, so that the session is not closed halfway through its start.
        QTRY_VERIFY(m_dlg->MainWindow() && m_dlg->MainWindow()->isVisible());
        QTRY_VERIFY(!m_dlg->Progress()->isVisible());
        m_dlg->CloseSession(true);
        m_dlg->SetLoginMode(0);
    }

private slots:
    void init()
    {
        // Emptied before the dialog is made, because loginsAddServersOnce expects a new dialog to
        // hide cbxServer when nothing is remembered.
        StoreServers(QString());
        m_dlg = FreshDialog();
        QVERIFY(m_dlg);
        m_boxes.Install();
    }
    void cleanupTestCase() { LoginDlg::DeleteInstance(); }

    void loginsAddServersOnce()
    {
        QVERIFY(Combo(m_dlg, "cbxServer")->isHidden());
        LoginTo(QStringLiteral("192.168.1.10"));
        QCOMPARE(StoredServers(), QStringLiteral("192.168.1.10"));
        LoginTo(QStringLiteral("vms.example.org"));
        QCOMPARE(StoredServers(), QStringLiteral("192.168.1.10$vms.example.org"));
        // A server already in the list is neither added again nor moved to the end.
        LoginTo(QStringLiteral("192.168.1.10"));
        QCOMPARE(StoredServers(), QStringLiteral("192.168.1.10$vms.example.org"));
        // Case counts: another spelling is another entry.
        LoginTo(QStringLiteral("VMS.example.org"));
        QCOMPARE(StoredServers(), QStringLiteral("192.168.1.10$vms.example.org$VMS.example.org"));
        QVERIFY(m_boxes.texts.isEmpty());
    }

    void storedTextIsSplitAsIs_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("two") << "A$B" << QStringList{"A", "B"};
        QTest::newRow("empty middle") << "A$$B" << QStringList{"A", "", "B"};
        QTest::newRow("dollar inside a name") << "x$y" << QStringList{"x", "y"};
    }
    void storedTextIsSplitAsIs()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, items);
        StoreServers(stored);
        // The text was changed behind the dialog's back; entering the start-up mode again makes it
        // rebuild the rows.
        m_dlg->SetLoginMode(0);
        CustomBaseComboBox* combo = Combo(m_dlg, "cbxServer");
        QCOMPARE(Items(combo), items);
        // The editor keeps the start-up record's server.
        QCOMPARE(combo->lineEdit()->text(), QString::fromStdString(StartupRecord().strServer));
    }

    void deleteMarksRemoveEntries()
    {
        StoreServers(QStringLiteral("A$B$A"));
        m_dlg->SetLoginMode(0);
        CustomBaseComboBox* combo = Combo(m_dlg, "cbxServer");
        m_dlg->OnDeleteItem(combo->model()->index(0, 0));
        QCOMPARE(StoredServers(), QStringLiteral("B")); // every equal entry goes
        // Store and view differ here: the store lost both "A" entries, while the combo box lost
        // only the marked row and still shows the second "A".
        QCOMPARE(Items(combo), (QStringList{"B", "A"}));
        // Row 0 is now "B", whose removal empties the store; the next call removes the leftover
        // "A" row, which no longer has a stored entry.
        m_dlg->OnDeleteItem(combo->model()->index(0, 0));
        m_dlg->OnDeleteItem(combo->model()->index(0, 0));
        QVERIFY(StoredServers().isEmpty());
        // An empty list gives way to the plain server field.
        QVERIFY(combo->isHidden());
        auto* edit = m_dlg->findChild<QLineEdit*>(QStringLiteral("EditIP"));
        QVERIFY(!edit->isHidden());
        QVERIFY(edit->text().isEmpty());
        edit->setText(QStringLiteral("10.0.0.9"));
        // The hidden combo box still follows the plain field, so its editor holds the server in
        // either form.
        QCOMPARE(combo->lineEdit()->text(), QStringLiteral("10.0.0.9"));
    }

    void delegateMarksTheRowUnderTheMouse()
    {
        LoginCbxDelegate delegate(nullptr);
        QStandardItemModel model;
        model.appendRow(new QStandardItem(QStringLiteral("A")));
        const QModelIndex index = model.index(0, 0);
        QStyleOptionViewItem option;
        // This row covers x 0..135 and y 50..74, so the mark's y range only fits if the delegate
        // adds the row's own top to it.
        option.rect = QRect(0, 50, 136, 25);
        QCOMPARE(delegate.sizeHint(option, index), QSize(114, 25));
        QSignalSpy deleted(&delegate, &LoginCbxDelegate::deleteItem);
        // Feeds the delegate directly, without a view. The press alone must trigger the signal,
        // since no release is sent.
        auto press = [&](QPoint pos) {
            QMouseEvent event(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            delegate.editorEvent(&event, &model, option, index);
        };
        // The mark: x 121..133, y 56..68 for this row.
        press(QPoint(121, 56));
        // Opposite corners of the mark, both of which count as inside.
        press(QPoint(133, 68));
        QCOMPARE(deleted.count(), 2);
        // One pixel to the left, then to the right, then below: the count must stay at 2.
        press(QPoint(120, 60));
        press(QPoint(134, 60));
        press(QPoint(125, 69));
        QCOMPARE(deleted.count(), 2);
    }
};

// The language list and the switch, which retranslates the dialog at once.
class TestLanguage : public QObject
{
    Q_OBJECT
private:
    Boxes m_boxes;
    LoginDlg* m_dlg = nullptr;

    QString LoginText() const { return m_dlg->findChild<QPushButton*>(QStringLiteral("btnLogin"))->text(); }

    void Choose(const QString& code)
    {
        CustomBaseComboBox* combo = Combo(m_dlg, "cbxLanguage");
        const int index = combo->findData(code);
        QVERIFY(index >= 0);
        combo->setCurrentIndex(index);
        // setCurrentIndex does not emit textActivated, which Qt reserves for a user's choice, so
        // the signal is sent by hand.
        emit combo->textActivated(combo->currentText());
    }

private slots:
    void init()
    {
        m_dlg = FreshDialog();
        QVERIFY(m_dlg);
        m_boxes.Install();
    }
    // Runs after a failed test too, so one that stopped in Chinese does not pass that language on
    // to the next.
    void cleanup() { LoadTranslator(QStringLiteral("En")); }
    void cleanupTestCase() { LoginDlg::DeleteInstance(); }

    void shippedLanguagesAreOffered()
    {
        CustomBaseComboBox* combo = Combo(m_dlg, "cbxLanguage");
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemData(0).toString(), QStringLiteral("Chs"));
        QCOMPARE(combo->itemText(0), QStringLiteral("简体中文"));
        QCOMPARE(combo->itemData(1).toString(), QStringLiteral("En"));
        QCOMPARE(combo->currentData().toString(), QStringLiteral("En"));
        // The service areas follow the default language; their names stay.
        CustomBaseComboBox* areas = Combo(m_dlg, "cbxSerArea");
        QCOMPARE(Items(areas), (QStringList{"International", "中国服务区"}));
        QCOMPARE(areas->currentData().toInt(), 1);
    }

    void switchingRetranslatesAtOnce()
    {
        // A QPointer turns null when its object is deleted, which lets the test see that the old
        // box is gone.
        QPointer<MyMessagBox> box = MyMessagBox::GetInstance();
        const auto errors = TxtErrCode::GetInstance();
        QCOMPARE(LoginText(), QStringLiteral("Login"));
        Choose(QStringLiteral("Chs"));
        QCOMPARE(LoginText(), QStringLiteral("登录"));
        QCOMPARE(SaveCheck(m_dlg)->findChild<QLabel*>()->text(), QStringLiteral("记住密码"));
        // The message box and the error texts are rebuilt in the new language.
        QVERIFY(!box);
        QVERIFY(TxtErrCode::GetInstance() != errors);
        TypeAndLogin(m_dlg, QString(), QString());
        QCOMPARE(m_boxes.texts, QStringList{QStringLiteral("请输入用户名。")});
        // Not stored before a login; stored by it.
        std::string code;
        SVC_VERIFY(Svc()->GetSysConfig(901, &code));
        QCOMPARE(code, std::string("En"));
        // Limits the count of AlarmInitSubType below to calls made from this login on.
        SimControl::ClearCallLog();
        TypeAndLogin(m_dlg, QStringLiteral("admin"), PasswordOf("admin"));
        QTRY_VERIFY(m_dlg->MainWindow() && m_dlg->MainWindow()->isVisible());
        SVC_VERIFY(Svc()->GetSysConfig(901, &code));
        QCOMPARE(code, std::string("Chs"));
        QCOMPARE(Calls("AlarmInitSubType"), 1);

        Choose(QStringLiteral("En"));
        QCOMPARE(LoginText(), QStringLiteral("Login"));
    }

    void aLanguageNotOfferedIsNeverStoredEmpty()
    {
        std::string code = "Fr";
        QCOMPARE(Svc()->SetSysConfig(901, &code), 0);
        // The dialog is made again after "Fr" is stored, so that it starts with a code its list
        // does not have.
        LoginDlg::DeleteInstance();
        m_dlg = LoginDlg::GetInstance();
        // With no current row the combo box has no code to give; the login must then leave the
        // stored one alone.
        QCOMPARE(Combo(m_dlg, "cbxLanguage")->currentIndex(), -1);
        TypeAndLogin(m_dlg, QStringLiteral("admin"), PasswordOf("admin"));
        QTRY_VERIFY(m_dlg->MainWindow() && m_dlg->MainWindow()->isVisible());
        // Cleared so that the "Fr" compared below can only come from the service, not from the
        // variable's earlier value.
        code.clear();
        SVC_VERIFY(Svc()->GetSysConfig(901, &code));
        QCOMPARE(code, std::string("Fr"));
    }

    // Qt's own dialogs speak the chosen language with the client: a file
    // chooser made after the choice, and again after a switch back.
    void qtDialogsFollowTheLanguage()
    {
        // Each call builds a new chooser, so its texts come from the translators installed at that
        // moment.
        const auto chooserTexts = [] {
            QFileDialog chooser;
            // A native dialog would have no Qt label or button box to find.
            chooser.setOption(QFileDialog::DontUseNativeDialog);
            chooser.setAcceptMode(QFileDialog::AcceptSave);
            auto* lookIn = chooser.findChild<QLabel*>(QStringLiteral("lookInLabel"));
            auto* buttons = chooser.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            if (!lookIn || !buttons)
                return QStringList();
            // If either widget is not found, the empty list returned above fails the comparison
            // instead of dereferencing null.
            return QStringList{lookIn->text(), buttons->button(QDialogButtonBox::Save)->text(),
                               buttons->button(QDialogButtonBox::Cancel)->text()};
        };
        QCOMPARE(chooserTexts(), (QStringList{"Look in:", "&Save", "Cancel"}));
        // One folder with the catalogue is enough. Checking first makes a missing package fail
        // with its own message, not as a wrong text further down.
        bool shipped = false;
        for (const QString& folder : QtTranslationFolders())
            shipped = shipped || QFileInfo::exists(folder + QStringLiteral("/qtbase_zh_CN.qm"));
        QVERIFY2(shipped, "Qt's Chinese catalogue qtbase_zh_CN.qm is missing: install qttranslations5-l10n");

        Choose(QStringLiteral("Chs"));
        QCOMPARE(chooserTexts(), (QStringList{"查找范围：", "保存(&S)", "取消"}));
        // The client's own catalogue is still asked first.
        QCOMPARE(LoginText(), QStringLiteral("登录"));

        Choose(QStringLiteral("En"));
        QCOMPARE(chooserTexts(), (QStringList{"Look in:", "&Save", "Cancel"}));
    }
};

CORVANE_TEST(TestServerHistory)
CORVANE_TEST(TestLanguage)
#include "tst_loginsettings.moc"
