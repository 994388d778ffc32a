#include "testenv.h"
#include "testmain.h"
#include "../video/videotest.h"
#include "tabwalk.h"

#include "core/single_application.h"
#include "devices/PtzMotion.h"
#include "ptz/videoptz.h"
#include "ptz/videoptzfixed.h"

#include "ServiceManager.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <functional>

namespace {

CHN_ID KeysDome()
{
    return VideoTest::Channel(VideoTest::kPtzDome);
}

QVector<int> Commands()
{
    const std::vector<int> sent = Svc::Ptz::TakeCommands(KeysDome());
    return QVector<int>(sent.begin(), sent.end());
}

// A button by its style name, or by its tool tip where two share one.
QPushButton* KeysButton(QWidget* pPanel, const QString& strName)
{
    for (QPushButton* b : pPanel->findChildren<QPushButton*>())
        if (b->objectName() == strName || b->toolTip() == strName)
            return b;
    return nullptr;
}

void SendKey(QWidget* pTo, QEvent::Type type, Qt::Key key, bool bRepeat = false)
{
    QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString(), bRepeat);
    QApplication::sendEvent(pTo, &event);
}

// A key held as X sends it: the press, repeats (a release and a press each,
// both marked), the release.
void HoldKey(QWidget* pTo, Qt::Key key, const std::function<void()>& fnWhileHeld)
{
    SendKey(pTo, QEvent::KeyPress, key);
    for (int i = 0; i < 3; ++i) {
        SendKey(pTo, QEvent::KeyRelease, key, true);
        SendKey(pTo, QEvent::KeyPress, key, true);
    }
    fnWhileHeld();
    SendKey(pTo, QEvent::KeyRelease, key);
}

// The floating panel, and the docked one sending through it, bound to the
// dome; the one under test shown and active.
struct KeyPanels
{
    QWidget surface;
    VideoPtz floating;
    VideoPtzFixed docked;
    QWidget* shown = nullptr;

    explicit KeyPanels(bool bDocked)
    {
        docked.ConnectFloating(&floating);
        const N_HWND hWnd = reinterpret_cast<N_HWND>(surface.winId());
        floating.SetInfo(QStringLiteral("Window1"), KeysDome(), 0, hWnd);
        docked.slotSetInfo(QStringLiteral("Window1"), KeysDome(), 0, hWnd);
        shown = bDocked ? static_cast<QWidget*>(&docked) : &floating;
        shown->show();
        QApplication::setActiveWindow(shown);
        Commands();
    }
    bool Focus(QPushButton* b)
    {
        b->setFocus(Qt::TabFocusReason);
        return QTest::qWaitForWindowActive(shown) && b->hasFocus();
    }
};

} // namespace

// The PTZ panels by keys: every button a Tab stop with its focus seen, held
// buttons move while Space, Return or Enter is held, the arrows steer from
// the pad, clicked buttons act on the click.
class TestPtzKeys : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void heldWhileTheKeyIs_data()
    {
        QTest::addColumn<bool>("docked");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<QVector<int>>("whileHeld");
        QTest::addColumn<QVector<int>>("released");
        for (bool docked : {false, true}) {
            const char* panel = docked ? "docked" : "floating";
            QTest::newRow(qPrintable(QStringLiteral("%1 north by Space").arg(panel)))
                << docked << "North" << int(Qt::Key_Space) << QVector<int>{0x0402} << QVector<int>{0x0908};
            QTest::newRow(qPrintable(QStringLiteral("%1 zoom in by Return").arg(panel)))
                << docked << "Zoom +" << int(Qt::Key_Return) << QVector<int>{0x0302} << QVector<int>{0x0909};
            QTest::newRow(qPrintable(QStringLiteral("%1 focus far by Enter").arg(panel)))
                << docked << "Focus +" << int(Qt::Key_Enter) << QVector<int>{0x0204} << QVector<int>{0x0201};
            QTest::newRow(qPrintable(QStringLiteral("%1 up arrow on stop").arg(panel)))
                << docked << "PtzStop" << int(Qt::Key_Up) << QVector<int>{0x0402} << QVector<int>{0x0908};
            QTest::newRow(qPrintable(QStringLiteral("%1 left arrow on south-east").arg(panel)))
                << docked << "SouthEast" << int(Qt::Key_Left) << QVector<int>{0x0504} << QVector<int>{0x0908};
        }
    }

    void heldWhileTheKeyIs()
    {
        QFETCH(bool, docked);
        QFETCH(QString, button);
        QFETCH(int, key);
        KeyPanels p(docked);
        QPushButton* b = KeysButton(p.shown, button);
        QVERIFY(b);
        QVERIFY(p.Focus(b));
        QVector<int> whileHeld;
        HoldKey(b, Qt::Key(key), [&] { whileHeld = Commands(); });
        QTEST(whileHeld, "whileHeld");
        QTEST(Commands(), "released");
        QVERIFY(b->hasFocus()); // the arrows steer, they do not walk
    }

    // Two arrows at once hold the diagonal; letting one go goes on along the other.
    void twoArrowsHoldTheDiagonal()
    {
        KeyPanels p(false);
        QPushButton* stop = KeysButton(&p.floating, QStringLiteral("PtzStop"));
        QVERIFY(p.Focus(stop));
        SendKey(stop, QEvent::KeyPress, Qt::Key_Up);
        SendKey(stop, QEvent::KeyPress, Qt::Key_Left);
        QCOMPARE(Commands(), (QVector<int>{0x0402, 0x0908, 0x0702}));
        QVERIFY(KeysButton(&p.floating, QStringLiteral("NorthWest"))->isDown());
        SendKey(stop, QEvent::KeyRelease, Qt::Key_Up);
        QCOMPARE(Commands(), (QVector<int>{0x0908, 0x0504}));
        // Left and Right at once point nowhere.
        SendKey(stop, QEvent::KeyPress, Qt::Key_Right);
        QCOMPARE(Commands(), (QVector<int>{0x0908}));
        SendKey(stop, QEvent::KeyRelease, Qt::Key_Left);
        QCOMPARE(Commands(), (QVector<int>{0x0502}));
        SendKey(stop, QEvent::KeyRelease, Qt::Key_Right);
        QCOMPARE(Commands(), (QVector<int>{0x0908}));
    }

    // The camera stops when the keyboard leaves a held button; walking over
    // the pad without pressing sends nothing (Qt's button says it released).
    void leavingStopsAndWalkingSendsNothing()
    {
        for (bool docked : {false, true}) {
            KeyPanels p(docked);
            QPushButton* north = KeysButton(p.shown, QStringLiteral("North"));
            QPushButton* stop = KeysButton(p.shown, QStringLiteral("PtzStop"));
            QVERIFY(p.Focus(north));
            SendKey(north, QEvent::KeyPress, Qt::Key_Space);
            QCOMPARE(Commands(), (QVector<int>{0x0402}));
            stop->setFocus(Qt::OtherFocusReason);
            QCOMPARE(Commands(), (QVector<int>{0x0908}));
            SendKey(stop, QEvent::KeyPress, Qt::Key_Down);
            QCOMPARE(Commands(), (QVector<int>{0x0404}));
            north->setFocus(Qt::OtherFocusReason);
            QCOMPARE(Commands(), (QVector<int>{0x0908}));
            SendKey(north, QEvent::KeyRelease, Qt::Key_Down);
            for (int i = 0; i < 12; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(Commands(), QVector<int>{});
        }
    }

    // A clicked button acts once, on the key's release; a button that gives
    // its place to its twin gives it the keyboard too.
    void clickedButtonsActOnTheClick()
    {
        for (bool docked : {false, true}) {
            KeyPanels p(docked);
            QPushButton* expand = p.shown->findChild<QPushButton*>(QStringLiteral("btnShowPtz"));
            QVERIFY(p.Focus(expand));
            QTest::keyClick(expand, Qt::Key_Return);
            QPushButton* collapse = p.shown->findChild<QPushButton*>(QStringLiteral("btnHidePtz"));
            QTRY_VERIFY(collapse->isVisible());
            QVERIFY(collapse->hasFocus());

            QPushButton* lightOn = KeysButton(p.shown, QStringLiteral("Light On"));
            QVERIFY(p.Focus(lightOn));
            SendKey(lightOn, QEvent::KeyPress, Qt::Key_Space);
            SendKey(lightOn, QEvent::KeyPress, Qt::Key_Space, true);
            QCOMPARE(Commands(), QVector<int>{});
            SendKey(lightOn, QEvent::KeyRelease, Qt::Key_Space);
            QCOMPARE(Commands(), (QVector<int>{0x0B01}));
            QPushButton* lightOff = KeysButton(p.shown, QStringLiteral("Light Off"));
            QVERIFY(lightOn->isHidden());
            QVERIFY(lightOff->hasFocus());
            QTest::keyClick(lightOff, Qt::Key_Enter);
            QCOMPARE(Commands(), (QVector<int>{0x0B02}));
            QVERIFY(lightOn->hasFocus());

            // The patrol tab's button hides for its "on" look, which takes the keyboard.
            QPushButton* patrol = p.shown->findChildren<QPushButton*>().value(0);
            for (QPushButton* b : p.shown->findChildren<QPushButton*>())
                if (b->toolTip() == QStringLiteral("Patrol") && b->isVisible())
                    patrol = b;
            QVERIFY(p.Focus(patrol));
            QTest::keyClick(patrol, Qt::Key_Space);
            QVERIFY(patrol->isHidden());
            QWidget* now = QApplication::focusWidget();
            QVERIFY(now && now != patrol);
            QCOMPARE(now->toolTip(), QStringLiteral("Patrol"));
            QCOMPARE(Commands(), QVector<int>{});
        }
    }

    // Tab reaches every button shown that does something, in the skin each
    // shows that it has the keyboard.
    void everyButtonIsAStopWithItsFocusSeen()
    {
        SingleApplication::LoadStyleSheet();
        for (bool docked : {false, true}) {
            KeyPanels p(docked);
            QVERIFY(QTest::qWaitForWindowExposed(p.shown->window()));
            const QList<QWidget*> stops = TabWalk::Within(p.shown);
            QStringList missing;
            QStringList unseen;
            for (QPushButton* b : p.shown->findChildren<QPushButton*>()) {
                // The pictures between the lens buttons are no buttons to press.
                const bool picture = b->objectName() == QStringLiteral("PtzFocus") || b->objectName() == QStringLiteral("PtzZoom");
                if (!b->isVisible() || (picture && !stops.contains(b)))
                    continue;
                if (!stops.contains(b)) {
                    missing << b->objectName();
                    continue;
                }
                if (QWidget* focus = QApplication::focusWidget())
                    focus->clearFocus();
                // As the screen shows it: a pad button is cut to its round picture.
                auto shown = [b] { return b->parentWidget()->grab(b->geometry()).toImage(); };
                const QImage before = shown();
                b->setFocus(Qt::TabFocusReason);
                if (!b->hasFocus()) {
                    missing << b->objectName();
                    continue;
                }
                const QImage focused = shown();
                if (focused == before)
                    unseen << b->objectName();
                b->clearFocus();
            }
            QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
            QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QLatin1Char(' '))));
        }
        qApp->setStyleSheet(QString());
    }

    // Opened by the user, the floating panel takes the keyboard at its pad;
    // Escape gives it back to the window it came from and leaves it open.
    void openedItTakesTheKeyboardAndEscapeGivesItBack()
    {
        KeyPanels p(true); // the floating panel not shown yet
        QWidget host;
        host.show();
        QApplication::setActiveWindow(&host);
        QVERIFY(QTest::qWaitForWindowActive(&host));
        p.floating.show();
        p.floating.TakeKeyboard(&host);
        QVERIFY(QTest::qWaitForWindowActive(&p.floating));
        QPushButton* stop = KeysButton(&p.floating, QStringLiteral("PtzStop"));
        QTRY_VERIFY(stop->hasFocus());
        HoldKey(stop, Qt::Key_Right, [] {});
        QCOMPARE(Commands(), (QVector<int>{0x0502, 0x0908}));
        QTest::keyClick(stop, Qt::Key_Escape);
        QVERIFY(QTest::qWaitForWindowActive(&host));
        QVERIFY(p.floating.isVisible());
    }
};

CORVANE_TEST(TestPtzKeys)
#include "tst_ptzkeys.moc"
