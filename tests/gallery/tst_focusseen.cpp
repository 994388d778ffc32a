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
#include <QtWidgets/QTabBar>

#include <QtCore/QtMath>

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

// Where two looks of a widget differ, in its own pixels.
QRect Changed(const QImage& a, const QImage& b)
{
    QRect box;
    for (int y = 0; y < qMin(a.height(), b.height()); ++y)
        for (int x = 0; x < qMin(a.width(), b.width()); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    const qreal ratio = a.devicePixelRatio();
    return QRect(qFloor(box.x() / ratio), qFloor(box.y() / ratio), qCeil(box.width() / ratio), qCeil(box.height() / ratio));
}

// Empty when the focus of a tab bar is seen at least as wide as its
// current tab's text, else what is wrong.
QString TabFocusWide(QTabBar* pBar, const QImage& without, const QImage& with)
{
    const int current = pBar->currentIndex();
    if (current < 0)
        return QString();
    const QRect tab = pBar->tabRect(current);
    const int text = pBar->fontMetrics().horizontalAdvance(pBar->tabText(current));
    const QRect seen = Changed(without, with) & tab;
    if (seen.left() <= tab.center().x() - text / 2 && seen.right() >= tab.center().x() + text / 2)
        return QString();
    return QStringLiteral("the focus of tab \"%1\" is seen over x %2 to %3, its text spans %4 to %5")
        .arg(pBar->tabText(current))
        .arg(seen.left())
        .arg(seen.right())
        .arg(tab.center().x() - text / 2)
        .arg(tab.center().x() + text / 2);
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
        // Page tabs ("Realtime Monitoring", "Library Management").
        QTest::newRow("face live") << "face_live_page";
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
                const QImage with = Look(w);
                if (with == without)
                    faults << QStringLiteral("%1: the focus is not seen [%2]")
                                  .arg(VisualCheck::PathOf(w), Gallery::SkinName(theme));
                else if (auto* bar = qobject_cast<QTabBar*>(w); bar && !TabFocusWide(bar, without, with).isEmpty())
                    faults << QStringLiteral("%1: %2 [%3]").arg(VisualCheck::PathOf(w), TabFocusWide(bar, without, with), Gallery::SkinName(theme));
            }
            Gallery::Close(shot);
        }
        QVERIFY2(checked > 0, "no control took the focus");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

CORVANE_TEST(TestFocusSeen)
#include "tst_focusseen.moc"
