// Logging in by the keyboard alone, as on a desktop (CTest runs this class
// under a window manager too): the dialog opens with the focus where typing
// starts, Tab walks the form, and Return or Enter logs in from wherever the
// focus is; Escape leaves the dialog as it is. Keys go to the widget that has
// the focus, as a user's do.
#include "logintest.h"
#include "testmain.h"
#include "unnamed.h"

#include "core/accessible_names.h"
#include "mainwindow/frame.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <cstdio>

using namespace LoginTest;

namespace LoginKeys {

bool KeyedLoginDone(LoginDlg* dlg)
{
    return QTest::qWaitFor([dlg] { return dlg->MainWindow() && dlg->MainWindow()->isVisible() && !dlg->Progress()->isVisible(); },
                           10000 * TestEnv::kSlowFactor);
}

QString FocusName()
{
    QWidget* w = QApplication::focusWidget();
    if (!w)
        return QStringLiteral("(nothing)");
    // The box inside a check box counts as the check box.
    if (w->objectName() == QLatin1String("checkBox") && w->parentWidget())
        return w->parentWidget()->objectName();
    return w->objectName();
}

void Type(const QString& text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
}

void Press(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
}

} // namespace LoginKeys

using namespace LoginKeys;

class TestLoginKeys : public QObject
{
    Q_OBJECT
private:
    Boxes m_boxes;
    LoginDlg* m_dlg = nullptr;

    // A fresh site; with a remembered user the start-up record names it, as
    // a login before this start left it ("Save Password" unticked).
    bool OpenDialog(const std::string& strRemembered)
    {
        m_dlg = FreshDialog();
        if (!m_dlg)
            return false;
        if (!strRemembered.empty()) {
            CStartupParam startup = StartupRecord();
            startup.strUser = strRemembered;
            startup.nSavePassword = 0;
            if (SimControl::StoreStartupRecord(startup) != 0)
                return false;
            LoginDlg::DeleteInstance();
            m_dlg = LoginDlg::GetInstance();
        }
        m_dlg->show();
        return QTest::qWaitForWindowActive(m_dlg);
    }

private slots:
    void init()
    {
        m_boxes.nAnswer = 1;
        m_boxes.Install();
    }
    void cleanup() { LoginDlg::DeleteInstance(); }

    void typedLoginReachesTheMainWindow_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::newRow("first start, Return") << QString() << "lineEdit_UserName" << int(Qt::Key_Return);
        QTest::newRow("first start, Enter") << QString() << "lineEdit_UserName" << int(Qt::Key_Enter);
        QTest::newRow("user remembered") << "admin"
                                         << "lineEdit_Pwd" << int(Qt::Key_Return);
    }
    void typedLoginReachesTheMainWindow()
    {
        QFETCH(QString, remembered);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QVERIFY(OpenDialog(remembered.toStdString()));
        QCOMPARE(FocusName(), focus);
        // Read out as well as seen: every control has a name, and the window
        // is called what it shows, by the task bar too.
        QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Login"));
        QCOMPARE(AccessibleNames::NameOf(m_dlg), QStringLiteral("Login"));
        const QStringList unnamed = UnnamedControls::Unnamed(m_dlg);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
        if (remembered.isEmpty()) {
            Type(QStringLiteral("admin"));
            Press(Qt::Key_Tab);
        }
        QCOMPARE(FocusName(), QStringLiteral("lineEdit_Pwd"));
        Type(PasswordOf("admin"));
        Press(Qt::Key(key));
        QVERIFY(KeyedLoginDone(m_dlg));
        QVERIFY(m_boxes.texts.isEmpty());
        if (remembered.isEmpty()) {
            const QStringList unnamed = UnnamedControls::Unnamed(m_dlg->MainWindow());
            if (!unnamed.isEmpty())
                std::fprintf(stderr, "without a name:\n%s\n", qPrintable(unnamed.join(QLatin1Char('\n'))));
            QVERIFY2(unnamed.isEmpty(), "controls of the main window without a name, listed above");
        }
        CUserBean user;
        QCOMPARE(Svc()->SessionQueryUserInfo(user), 0);
        QCOMPARE(user.strUserName, std::string("admin"));
    }

    // Every control Tab reaches, Login's neighbours among them (the close
    // button ended the client): Return there runs the login, which here
    // refuses a wrong password; Escape changes nothing.
    void returnLogsInFromEveryControl()
    {
        QVERIFY(OpenDialog(std::string()));
        // A name no account has: a real account would be locked out after
        // five wrong passwords, and say so.
        Type(QStringLiteral("nobody"));
        Press(Qt::Key_Tab);
        Type(QStringLiteral("wrong"));
        const QString start = FocusName();
        QStringList walked;
        do {
            walked << FocusName();
            const int boxes = m_boxes.texts.size();
            Press(Qt::Key_Escape);
            QVERIFY(m_dlg->isVisible());
            QCOMPARE(m_boxes.texts.size(), boxes);
            Press(Qt::Key_Return);
            QTRY_COMPARE(m_boxes.texts.size(), boxes + 1);
            QCOMPARE(m_boxes.texts.last(), QStringLiteral("Incorrect username or password."));
            QVERIFY2(m_dlg->isVisible(), qPrintable(walked.last()));
            QVERIFY(!m_dlg->MainWindow());
            Press(Qt::Key_Tab);
        } while (FocusName() != start && walked.size() < 20);
        QCOMPARE(walked.join(QStringLiteral(" > ")),
                 QStringLiteral("lineEdit_Pwd > checkRemPsw > checkAutoLogin > btnLogin > LoginCloseBtn > cbxLanguage > lineEdit_UserName"));
        // What was typed is still there.
        QCOMPARE(UserEdit(m_dlg)->text(), QStringLiteral("nobody"));
    }
};

CORVANE_TEST(TestLoginKeys)
#include "tst_loginkeys.moc"
