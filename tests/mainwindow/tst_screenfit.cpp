// Every window whole on its monitor when the desktop is scaled: three
// monitors of 1920 x 1080 side by side at QT_SCALE_FACTOR=2 (this test runs
// on an Xorg of its own under a window manager, see support/under_screens.sh),
// where each monitor holds 960 x 540 of the client's pixels, less than the
// main window, an auxiliary window, the download dialogs or the
// alarm-triggered view ask for. Every
// place is read back from the X server, in its own (device) pixels.

#include "testenv.h"
#include "testmain.h"
#include "xwindows.h"

#include "alarms/alarmviewwidget.h"
#include "download/multidownloadwindow.h"
#include "widgets/custombtn.h"
#include "download/recorddownload.h"
#include "download/taskwindow.h"
#include "emap/mapform.h"
#include "framework/mymessagbox.h"
#include "core/screenplace.h"
#include "mainwindow/auxiliarymonitorform.h"
#include "mainwindow/ccustomtabwidget.h"
#include "mainwindow/frame.h"
#include "video/widgetform.h"

#include "ServiceManager.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QtTest>
#include <QtWidgets/QPushButton>

// The window manager and a scaled server of three monitors answer slowly
// on a loaded machine: every wait is for a state, bounded generously.
constexpr int kWaitMs = 30000;

class TestScreenFit : public QObject
{
    Q_OBJECT
private:
    static QScreen* Screen(int n) { return QGuiApplication::screens().value(n); }
    // A monitor's free area in the X server's pixels. Qt keeps a scaled
    // screen's top-left where the server has it and halves its size; the
    // window manager here has no panels.
    static QRect Native(const QScreen* screen)
    {
        const QRect area = screen->availableGeometry();
        return QRect(area.topLeft(), area.size() * screen->devicePixelRatio());
    }
    // The widget's rectangle in the X server's pixels, from its window's.
    static QRect NativeOf(const QWidget* widget)
    {
        const QWidget* window = widget->window();
        const qreal ratio = window->devicePixelRatioF();
        const QRect inWindow(widget->mapTo(window, QPoint(0, 0)), widget->size());
        const QRect where = XWindows::Geometry(window);
        return QRect(where.topLeft() + inWindow.topLeft() * ratio, inWindow.size() * ratio);
    }
    static QString Describe(const QRect& r)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    // The window lies whole on the monitor, and so does each named button.
    static bool WholeOn(const QWidget* window, int screen, const QStringList& buttons, QString* pWhy)
    {
        const QRect area = Native(Screen(screen));
        const QRect where = XWindows::Geometry(window);
        if (where.isNull() || !area.contains(where)) {
            *pWhy = QStringLiteral("window at %1, monitor %2 at %3").arg(Describe(where)).arg(screen + 1).arg(Describe(area));
            return false;
        }
        for (const QString& name : buttons) {
            const auto* button = window->findChild<QPushButton*>(name);
            if (!button || !button->isVisible() || !where.contains(NativeOf(button))) {
                *pWhy = QStringLiteral("button %1 at %2, window at %3").arg(name, button ? Describe(NativeOf(button)) : QString(), Describe(where));
                return false;
            }
        }
        return true;
    }

    Frame* m_pFrame = nullptr;

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || QGuiApplication::screens().size() < 3)
            QSKIP("needs three monitors side by side (run under support/under_screens.sh)");
        if (Screen(0)->devicePixelRatio() != 2)
            QSKIP("needs QT_SCALE_FACTOR=2");
        QCOMPARE(TestEnv::FreshService("default"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
        m_pFrame = new Frame;
        m_pFrame->InitPages();
        m_pFrame->ShowFrame(true);
        QVERIFY(QTest::qWaitForWindowExposed(m_pFrame, 20000 * TestEnv::kSlowFactor));
    }
    void cleanupTestCase()
    {
        MyMessagBox::SetTestResponder(nullptr);
        delete m_pFrame;
    }

    // Maximised, the main window covers its monitor and nothing beyond it,
    // also when it is maximised again from its normal size.
    void theMaximisedMainWindowCoversItsMonitorOnly()
    {
        QTRY_COMPARE_WITH_TIMEOUT(XWindows::Geometry(m_pFrame), Native(Screen(0)), kWaitMs);
        m_pFrame->showMax(false);
        QString why;
        QTRY_VERIFY2_WITH_TIMEOUT(WholeOn(m_pFrame, 0, {}, &why), qPrintable(why), kWaitMs);
        m_pFrame->showMax(true);
        QTRY_COMPARE_WITH_TIMEOUT(XWindows::Geometry(m_pFrame), Native(Screen(0)), kWaitMs);
    }

    // A tab dropped on a monitor opens a window whole on that monitor;
    // dropped near the far corner of monitor 3, maximised it covers that
    // monitor, and restored it lies whole on it again. (Scaled, Qt reads
    // the pointer back from neither where it put it nor where the X server
    // has it, and its own move turns a place into the server's pixels by
    // the screen it has the window on: the drops are made at given points.)
    void auxiliaryWindowsStayOnTheirMonitor()
    {
        QString why;
        const QPoint drops[] = {Screen(1)->geometry().center(), Screen(2)->geometry().topLeft() + QPoint(700, 400)};
        for (int monitor : {1, 2}) {
            m_pFrame->OpenTab(TAB_PAGE_PLAYBACK);
            m_pFrame->TabBar()->CloseTab(TAB_PAGE_PLAYBACK, false);
            m_pFrame->DropTabAt(TAB_PAGE_PLAYBACK, drops[monitor - 1]);
            QCOMPARE(m_pFrame->AuxWindows().size(), 1);
            AuxiliaryMonitorForm* aux = m_pFrame->AuxWindows().last();
            QVERIFY(QTest::qWaitForWindowExposed(aux, 15000));
            QTRY_VERIFY2_WITH_TIMEOUT(WholeOn(aux, monitor, {}, &why), qPrintable(why), kWaitMs);
            QTRY_COMPARE_WITH_TIMEOUT(ScreenPlace::ScreenOf(aux), Screen(monitor), kWaitMs);
            if (monitor == 2) {
                aux->showMax(true);
                QTRY_COMPARE_WITH_TIMEOUT(XWindows::Geometry(aux), Native(Screen(2)), kWaitMs);
                aux->showMax(false);
                // The restore lands in steps (Qt's geometry, then the window
                // manager's answer): wait for the last.
                QVERIFY2(QTest::qWaitFor([&] { return WholeOn(aux, 2, {}, &why); }, kWaitMs), qPrintable(why));
            }
            aux->close_slot();
            QTRY_VERIFY_WITH_TIMEOUT(m_pFrame->AuxWindows().isEmpty(), kWaitMs);
        }
    }

    // The download dialogs open whole over the main window, their buttons
    // within reach.
    void downloadDialogsFitWithTheirButtons()
    {
        CRecordBean pane;
        pane.lChnId = static_cast<CHN_ID>((1LL << 32) | 1);
        pane.nBeginTime = 1716000000;
        pane.nEndTime = pane.nBeginTime + 86399;
        RecordDownload download({}, pane, {}, {}, 0, m_pFrame);
        download.show();
        QVERIFY(QTest::qWaitForWindowExposed(&download, 15000));
        QString why;
        QTRY_VERIFY2_WITH_TIMEOUT(WholeOn(&download, 0, {QStringLiteral("btnPublic"), QStringLiteral("btnCancel")}, &why), qPrintable(why), kWaitMs);
        download.close();

        // The status bar's "Recording Download" of several channels.
        MultiDownloadWindow channels(m_pFrame);
        channels.show();
        QVERIFY(QTest::qWaitForWindowExposed(&channels, 15000));
        QTRY_VERIFY2_WITH_TIMEOUT(WholeOn(&channels, 0, {QStringLiteral("btnCancel")}, &why), qPrintable(why), kWaitMs);
        QVERIFY(XWindows::Geometry(&channels).contains(NativeOf(channels.DownloadButton())));
        channels.close();

        TaskWindow tasks(m_pFrame);
        tasks.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tasks, 15000));
        QTRY_VERIFY2_WITH_TIMEOUT(WholeOn(&tasks, 0, {QStringLiteral("pushButtonClose")}, &why), qPrintable(why), kWaitMs);
        tasks.close();
    }

    // The alarm-triggered view asks for 1160 x 680 of the client's pixels,
    // more than a monitor holds: it opens whole over the main window with
    // its title's close within reach (it ran off the top of the monitor,
    // its close out of reach); on the second monitor it stays whole there,
    // and full screen covers that monitor and comes back whole on it.
    void theAlarmTriggeredViewStaysOnItsMonitor()
    {
        AlarmViewWidget* view = m_pFrame->AlarmView();
        m_pFrame->showAlarmViewSlot();
        QVERIFY(QTest::qWaitForWindowExposed(view, 15000));
        QString why;
        const QStringList buttons{QStringLiteral("TitleClose"), QStringLiteral("TitleMaxRestore")};
        QTRY_VERIFY2_WITH_TIMEOUT(WholeOn(view, 0, buttons, &why), qPrintable(why), kWaitMs);

        view->hide();
        view->move(Screen(1)->geometry().topLeft() + QPoint(100, 100));
        view->show();
        QTRY_VERIFY2_WITH_TIMEOUT(WholeOn(view, 1, buttons, &why), qPrintable(why), kWaitMs);
        QVERIFY(QMetaObject::invokeMethod(view, "OnFullScreen"));
        QTRY_COMPARE_WITH_TIMEOUT(XWindows::Geometry(view), QRect(Screen(1)->geometry().topLeft(), Screen(1)->geometry().size() * 2), kWaitMs);
        QVERIFY(QMetaObject::invokeMethod(view, "OnFullScreen"));
        QTRY_VERIFY2_WITH_TIMEOUT(WholeOn(view, 1, buttons, &why), qPrintable(why), kWaitMs);
        view->hide();
    }

    // A hot spot's live window opened near the bottom right corner of
    // monitor 3 is moved in to lie whole on monitor 3.
    void aMapLiveWindowNearAnEdgeStaysOnItsMonitor()
    {
        m_pFrame->OpenTab(TAB_PAGE_EMAP);
        auto* map = qobject_cast<MapForm*>(m_pFrame->Page(TAB_PAGE_EMAP));
        QVERIFY(map);
        auto* live = new WidgetForm(true, map, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        const QPoint hotSpot = Screen(2)->geometry().topLeft() + QPoint(940, 530);
        map->openVideoSlot(live, hotSpot);
        QVERIFY(QTest::qWaitForWindowExposed(live, 15000));
        QString why;
        QTRY_VERIFY2_WITH_TIMEOUT(WholeOn(live, 2, {}, &why), qPrintable(why), kWaitMs);
        delete live;
    }
};

CORVANE_TEST(TestScreenFit)
#include "tst_screenfit.moc"
