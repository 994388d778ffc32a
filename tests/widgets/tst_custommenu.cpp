/*
 * Tests the themed menu and its entries by comparing the check mark an entry shows with the
 * picture the style sheet names for the current skin. The skin is shared state held by the service
 * and the StyleSheet singleton, so it is set before the tests and put back after each one. Mouse
 * hover is simulated with Enter and Leave events sent to the entry's widget. The skin test also
 * raises service events and lets the event loop run before it looks at the marks.
 */
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "core/style_sheet.h"
#include "widgets/custommenu.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QDir>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

namespace {

void MenuSetTheme(int n)
{
    // The setting is stored first and the styles are initialised after it, so later GetStyle()
    // calls answer for skin n. Entries that already exist keep their picture until they are told
    // to reload.
    SVC_VERIFY(CServiceManager::GetInstance()->SetSysConfig(1100, &n));
    StyleSheet::GetInstance()->InitStyle();
}

QImage Mark(const QWidget* w)
{
    const QLabel* label = w->findChild<QLabel*>(QStringLiteral("checkLbl"));
    // A label without a pixmap gives a null image, which is how the tests recognise an entry with
    // no mark.
    return label->pixmap(Qt::ReturnByValue).toImage();
}

QImage MenuPictureOf(int nId)
{
    // For these ids GetStyle() returns a picture path. A picture that cannot be loaded gives a
    // null image.
    return QPixmap(StyleSheet::GetInstance()->GetStyle(nId)).toImage();
}

QString MenuState(const QWidget* w)
{
    return w->findChild<QLabel*>(QStringLiteral("CustomActionLabel"))->property("state").toString();
}

void MenuSend(QWidget* w, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(w, &event);
}

} // namespace

// Themed menus: no shadow, and check marks that follow the checked state,
// the mouse and the skin.
class TestCustomMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Relative picture paths resolve against the application folder.
        QDir::setCurrent(TestEnv::BinDir());
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        MenuSetTheme(0);
    }

    // Runs after each test, also after a failed one, so a test that changes the skin does not
    // affect the next.
    void cleanup() { MenuSetTheme(0); }

    void menuHasNoShadow()
    {
        CustomMenu menu(nullptr);
        QVERIFY(menu.windowFlags() & Qt::NoDropShadowWindowHint);
        QVERIFY(menu.windowFlags() & Qt::Popup);
    }

    void entryLayout()
    {
        CustomAction action(QStringLiteral("Stretch"), nullptr);
        QWidget* w = action.defaultWidget();
        QCOMPARE(w->objectName(), QStringLiteral("CustomActionWidget"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("CustomActionLabel"))->text(), QStringLiteral("Stretch"));
        QFrame* frame = w->findChild<QFrame*>(QStringLiteral("CustomActionFrame"));
        QVERIFY(frame);
        QCOMPARE(frame->minimumHeight(), 30);
        QCOMPARE(frame->maximumHeight(), 30);
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("checkLbl"))->minimumWidth(), 20);
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("checkLbl"))->maximumWidth(), 20);
        QCOMPARE(MenuState(w), QStringLiteral("normal"));
    }

    void markFollowsCheckAndMouse()
    {
        CustomAction action(QStringLiteral("Main"), nullptr);
        action.setCheckable(true);
        QWidget* w = action.defaultWidget();
        QVERIFY(Mark(w).isNull());

        action.setChecked(true);
        // Two null images compare equal, so the picture must be known to load before the
        // comparisons below mean anything.
        QVERIFY(!MenuPictureOf(669).isNull());
        QCOMPARE(Mark(w), MenuPictureOf(669));
        MenuSend(w, QEvent::Enter);
        QCOMPARE(Mark(w), MenuPictureOf(670));
        QCOMPARE(MenuState(w), QStringLiteral("hover"));
        MenuSend(w, QEvent::Leave);
        QCOMPARE(Mark(w), MenuPictureOf(669));
        QCOMPARE(MenuState(w), QStringLiteral("normal"));

        action.setChecked(false);
        QVERIFY(Mark(w).isNull());
        // Hover still changes the caption's state on an unchecked entry but must not bring a mark
        // back.
        MenuSend(w, QEvent::Enter);
        QVERIFY(Mark(w).isNull());
        QCOMPARE(MenuState(w), QStringLiteral("hover"));
    }

    void themeSwitchReloadsCheckedEntriesOnly()
    {
        CustomAction checked(QStringLiteral("Sub"), nullptr);
        checked.setCheckable(true);
        checked.setChecked(true);
        CustomAction unchecked(QStringLiteral("Third"), nullptr);
        unchecked.setCheckable(true);
        const QImage white = Mark(checked.defaultWidget());

        MenuSetTheme(1);
        // Another event of the group is not even handed over.
        SimControl::RaiseEvent(36, CEventBean(135, 0, 0, 0));
        // Waiting for the simulator is not enough, because work posted to this thread runs in
        // processEvents(). Without both steps the unchanged mark would prove nothing.
        QVERIFY(SimControl::WaitIdle(5000));
        QCoreApplication::processEvents();
        QCOMPARE(Mark(checked.defaultWidget()), white);

        // Event 134 makes the entries reload, while 135 above left the old mark in place although
        // the skin had already changed.
        QCOMPARE(CServiceManager::GetInstance()->ReportEvent(CEventBean(134, 0, 0, -1)), 0);
        QVERIFY(SimControl::WaitIdle(5000));
        QCoreApplication::processEvents();
        QVERIFY(StyleSheet::GetInstance()->GetStyle(STYLE_PIC_MENU_CHECK).startsWith(QLatin1String(":/picblack/")));
        QCOMPARE(Mark(checked.defaultWidget()), MenuPictureOf(669));
        // Shows that the two skins really have different pictures; if they were equal, the
        // comparison above would hold without a reload.
        QVERIFY(Mark(checked.defaultWidget()) != white);
        QVERIFY(Mark(unchecked.defaultWidget()).isNull());
        // The hover picture must come from the new skin as well, not just the resting one.
        MenuSend(checked.defaultWidget(), QEvent::Enter);
        QCOMPARE(Mark(checked.defaultWidget()), MenuPictureOf(670));
    }
};

CORVANE_TEST(TestCustomMenu)
#include "tst_custommenu.moc"
