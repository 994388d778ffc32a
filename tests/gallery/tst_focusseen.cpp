// What has the keyboard shows it: on the gallery's screens, in both skins,
// every control Tab reaches looks different with the focus than without it.

#include "gallery.h"
#include "visualcheck.h"

#include "testmain.h"

#include <QtGui/QImage>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>

#include <algorithm>

namespace {

// The controls of a window Tab stops on that are shown and enabled.
QList<QWidget*> TabStops(QWidget* pWindow)
{
    QList<QWidget*> stops;
    for (QWidget* w : pWindow->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
            continue;
        // A view inside a control (a combo's list) is its control's.
        if (qobject_cast<QAbstractItemView*>(w) && w->window() != pWindow)
            continue;
        if (w->width() < 4 || w->height() < 4)
            continue;
        stops << w;
    }
    return stops;
}

QImage Look(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestFocusSeen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(Gallery::StartSite()); }
    void cleanupTestCase() { Gallery::Finish(); }

    void everyStopShowsTheFocus_data()
    {
        QTest::addColumn<QString>("screen");
        // Page push buttons (Search, Export, Today, the calendar button, the
        // level buttons), the table and its pager.
        QTest::newRow("alarm history") << "alarm_history";
        QTest::newRow("face alarm records") << "face_alarm_records";
        QTest::newRow("users") << "users_page";
        QTest::newRow("log") << "log_page";
        // Tiles that paint themselves.
        QTest::newRow("home page") << "main_home";
        // The title bar, the tabs (their overflow button) and the status bar.
        QTest::newRow("main window tabs") << "main_tabs";
        QTest::newRow("message box") << "message_box";
        QTest::newRow("device management") << "device_management";
        QTest::newRow("live view") << "live_page";
        QTest::newRow("playback") << "playback_page";
        // The canvas frames its selected pane.
        QTest::newRow("video wall") << "wall_page";
        QTest::newRow("system configuration") << "system_configuration";
        QTest::newRow("device add") << "device_add";
        QTest::newRow("login") << "login";
    }
    void everyStopShowsTheFocus()
    {
        QFETCH(QString, screen);
        const std::vector<Gallery::Screen> all = Gallery::Screens();
        const auto found = std::find_if(all.begin(), all.end(), [&](const Gallery::Screen& s) { return s.name == screen; });
        QVERIFY2(found != all.end(), qPrintable(screen));
        QStringList faults;
        int checked = 0;
        for (int theme : {0, 1}) {
            Gallery::SetSkin(theme);
            GalleryShot shot = Gallery::Open(*found);
            QVERIFY2(shot.window, "the screen built no window");
            QWidget* window = shot.window->window();
            QApplication::setActiveWindow(window);
            QVERIFY(QTest::qWaitForWindowActive(window));
            for (QWidget* w : TabStops(window)) {
                if (QWidget* f = QApplication::focusWidget())
                    f->clearFocus();
                QTRY_VERIFY(!w->hasFocus());
                Gallery::Settle();
                const QImage without = Look(w);
                w->setFocus(Qt::TabFocusReason);
                if (!w->hasFocus())
                    continue; // a control that passes the focus on
                Gallery::Settle();
                ++checked;
                if (Look(w) == without)
                    faults << QStringLiteral("%1: the focus is not seen [%2]")
                                  .arg(VisualCheck::PathOf(w), Gallery::SkinName(theme));
            }
            Gallery::Close(shot);
        }
        QVERIFY2(checked > 0, "no control took the focus");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

CORVANE_TEST(TestFocusSeen)
#include "tst_focusseen.moc"
