// Logging in by the keyboard alone, as on a desktop (CTest runs this class
// under a window manager too): the dialog opens with the focus where typing
// starts, Tab walks the form, and Return or Enter logs in from wherever the
// focus is; Escape leaves the dialog as it is. Keys go to the widget that has
// the focus, as a user's do.
#include "logintest.h"
#include "testcodes.h"
#include "testmain.h"
#include "unnamed.h"

#include "core/accessible_names.h"
#include "mainwindow/frame.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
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
    // a login before this start left it ("Save Password" ticked or not).
    bool OpenDialog(const std::string& strRemembered, bool bSavePassword = false)
    {
        m_dlg = FreshDialog();
        if (!m_dlg)
            return false;
        if (!strRemembered.empty()) {
            CStartupParam startup = StartupRecord();
            startup.strUser = strRemembered;
            startup.nSavePassword = bSavePassword ? 1 : 0;
            startup.strPassword = bSavePassword ? TestEnv::PasswordOf(strRemembered.c_str()) : std::string();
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

    // Over a kept password only a key that edits the text starts a new one;
    // Return then logs in with what the field holds.
    void keysOverAKeptPassword_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("after");   // the field's text once the key is handled
        QTest::addColumn<QString>("refusal"); // empty: the login goes through
        const QString kept = QLatin1String(kKeptSecret);
        const QString wrong = QStringLiteral("Incorrect username or password.");
        const int none = Qt::NoModifier;
        QTest::newRow("Return") << int(Qt::Key_Return) << none << kept << QString();
        QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << kept << QString();
        QTest::newRow("Tab") << int(Qt::Key_Tab) << none << kept << QString();
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << kept << QString();
        QTest::newRow("Escape") << int(Qt::Key_Escape) << none << kept << QString();
        QTest::newRow("Left") << int(Qt::Key_Left) << none << kept << QString();
        QTest::newRow("Right") << int(Qt::Key_Right) << none << kept << QString();
        QTest::newRow("Up") << int(Qt::Key_Up) << none << kept << QString();
        QTest::newRow("Down") << int(Qt::Key_Down) << none << kept << QString();
        QTest::newRow("Home") << int(Qt::Key_Home) << none << kept << QString();
        QTest::newRow("End") << int(Qt::Key_End) << none << kept << QString();
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier) << kept << QString();
        QTest::newRow("a letter") << int(Qt::Key_A) << none << "a" << wrong;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "" << wrong;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << none << "" << wrong;
        // The right password pasted replaces the stand-in, not joins it.
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << PasswordOf("admin") << QString();
    }
    void keysOverAKeptPassword()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, after);
        QFETCH(QString, refusal);
        QGuiApplication::clipboard()->setText(PasswordOf("admin"));
        QVERIFY(OpenDialog("admin", true));
        QCOMPARE(FocusName(), QStringLiteral("lineEdit_Pwd"));
        QCOMPARE(PasswordEdit(m_dlg)->text(), QLatin1String(kKeptSecret));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(PasswordEdit(m_dlg)->text(), after);
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            Press(Qt::Key_Return);
        if (refusal.isEmpty()) {
            QVERIFY(KeyedLoginDone(m_dlg));
            QVERIFY(m_boxes.texts.isEmpty());
        } else {
            QTRY_COMPARE(m_boxes.texts, QStringList{refusal});
            QVERIFY(!m_dlg->MainWindow());
        }
    }

    // Four wrong passwords leave the account one short of its lock-out: the
    // kept password, confirmed by Return, is not the fifth.
    void aKeptPasswordIsNotCountedWrong()
    {
        QVERIFY(OpenDialog("admin", true));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(Svc()->SessionLogin("admin", "wrong", 0), int(SVC_ERR_WRONG_USER_OR_PASSWORD));
        Press(Qt::Key_Return);
        QVERIFY(KeyedLoginDone(m_dlg));
        QVERIFY(m_boxes.texts.isEmpty());
        long long until = -1;
        SVC_VERIFY(Svc()->SessionGetLockEnd("admin", until));
        QCOMPARE(until, 0LL);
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
