// Every page with a play area, as the main window opens it: Tab reaches its
// windows (one stop) and the buttons of its bar, and the arrow keys move the
// selected window there; on the wall page the same on the wall's canvas.
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"
#include "tabwalk.h"

#include "framework/mymessagbox.h"
#include "framework/pageform.h"
#include "mainwindow/frame.h"
#include "video/video_manager.h"
#include "video/video_play.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>

namespace {

// Shows what holds w in every stack above it on the page (a live tab
// behind a library tab).
void Uncover(QWidget* w, QWidget* pPage)
{
    // child trails p by one level, so when p is a stack, child is the page directly inside it,
    // which is the only kind of widget setCurrentWidget accepts. The walk ends at pPage, or at a
    // window with no parent.
    QWidget* child = w;
    for (QWidget* p = w->parentWidget(); p && p != pPage; child = p, p = p->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(p)) {
            // A QTabWidget keeps its pages in a stack of its own. Switching that stack directly
            // would leave the tab bar on the old tab, so the change goes through the tab widget.
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                tabs->setCurrentWidget(child);
            else
                stack->setCurrentWidget(child);
        }
}

QStringList StopNames(QWidget* pPage)
{
    // Names stay in the order of the walk, because windowsAndTheirBarByKeys compares positions in
    // this list. Hidden and disabled widgets are left out.
    QStringList names;
    for (QWidget* w : TabWalk::Within(pPage))
        if (w->isVisible() && w->isEnabled())
            names << w->objectName();
    return names;
}

} // namespace

// One Frame serves all the cases: initTestCase builds it before the first and cleanupTestCase
// deletes it after the last. Pages opened by one row are still there for the next, so each case
// opens its own page and sets the selection it starts from.
class TestPlayAreaKeys : public QObject
{
    Q_OBJECT
private:
    Frame* m_pFrame = nullptr;

private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        // Installed before the frame is built and removed only after it is deleted, so it covers
        // the frame's whole life.
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 0; });
        m_pFrame = new Frame;
        m_pFrame->InitPages();
        m_pFrame->ShowFrame(true);
        QVERIFY(QTest::qWaitForWindowActive(m_pFrame));
    }
    void cleanupTestCase()
    {
        delete m_pFrame;
        MyMessagBox::SetTestResponder(nullptr);
    }

    // Each row is a page and the object names of buttons in its bar. The first name also serves
    // the order check, so a row's list must not be empty.
    void windowsAndTheirBarByKeys_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("bar");
        QTest::newRow("playback") << int(TAB_PAGE_PLAYBACK)
                                  << QStringList{"btnSplitPanel", "btnClosePanel", "btnSnapAll", "btnSync", "btnDownload",
                                                 "btnFullScreen"};
        QTest::newRow("people counting") << int(TAB_PAGE_PEOPLE_COUNTING) << QStringList{"btnSplitPanel", "btnClosePanel", "btnFullScreen"};
        QTest::newRow("face live") << int(TAB_PAGE_FACE) << QStringList{"btnScreen1", "btnScreen4", "btnClosePanel"};
        QTest::newRow("vehicle live") << int(TAB_PAGE_VEHICLE) << QStringList{"Screen1", "Screen4_1", "CloseAll", "SnapAll"};
        QTest::newRow("face access live") << int(TAB_PAGE_FACE_ACCESS)
                                          << QStringList{"btnScreen1", "btnScreen4", "btnClosePanel", "btnSnapAll", "btnFullScreen"};
        QTest::newRow("mixed detection") << int(TAB_PAGE_MIX_DETECTION) << QStringList{"CloseAll", "SnapAll"};
    }
    void windowsAndTheirBarByKeys()
    {
        QFETCH(int, page);
        QFETCH(QStringList, bar);
        m_pFrame->OpenTab(static_cast<TAB_PAGE_E>(page));
        PageForm* form = m_pFrame->Page(page);
        QVERIFY(form);
        const QList<VideoManager*> areas = form->findChildren<VideoManager*>();
        QVERIFY(!areas.isEmpty());
        // Only the first play area found on the page is tested, even where there are several.
        VideoManager* windows = areas.first();
        Uncover(windows, form);
        // Polled with the event loop running, since the page may show and fill its panes only
        // after OpenTab returns.
        QTRY_VERIFY(windows->isVisible() && windows->GetPane(0));
        const QStringList stops = StopNames(form);
        // Presence is checked before order: indexOf gives -1 for a missing name, which would count
        // as standing before the bar.
        QVERIFY2(stops.contains(windows->objectName()), qPrintable(stops.join(QStringLiteral(" > "))));
        for (const QString& name : bar)
            QVERIFY2(stops.contains(name), qPrintable(name + QStringLiteral(" not in ") + stops.join(QStringLiteral(" > "))));
        // The windows come before their bar, as they stand.
        QVERIFY(stops.indexOf(windows->objectName()) < stops.indexOf(bar.first()));

        // Four panes lie in two rows, 0 1 over 2 3. From pane 0, Right selects 1 and Down then
        // selects 3, so the two keys test a step along a row and a step between rows.
        windows->SetPaneLayout(VIDEO_LAYOUT_4);
        windows->SetSelPane(0);
        QApplication::setActiveWindow(m_pFrame);
        QVERIFY(QTest::qWaitForWindowActive(m_pFrame));
        windows->setFocus(Qt::TabFocusReason);
        QTest::keyClick(windows, Qt::Key_Right);
        QCOMPARE(windows->GetSelPaneId(), 1);
        QTest::keyClick(windows, Qt::Key_Down);
        QCOMPARE(windows->GetSelPaneId(), 3);
        QVERIFY(windows->GetPane(3)->property("paneKeyboard").toBool());
    }

    // The wall page's canvas is one stop; the arrows select the pane that
    // way, as a click on it does, and the selected pane wears the frame.
    void wallCanvasByKeys()
    {
        m_pFrame->OpenTab(TAB_PAGE_VIDEO_WALL);
        PageForm* form = m_pFrame->Page(TAB_PAGE_VIDEO_WALL);
        QVERIFY(form);
        WallScene* canvas = nullptr;
        // Gives the first scene that is visible and done building, or null, which keeps the wait
        // below polling.
        const auto shown = [form] {
            for (WallScene* scene : form->findChildren<WallScene*>())
                if (scene->isVisible() && !scene->IsBuilding())
                    return scene;
            // The cast gives both returns the same type; a bare nullptr would break the lambda's
            // return type deduction.
            return static_cast<WallScene*>(nullptr);
        };
        QTRY_VERIFY((canvas = shown()));
        QList<WallPane*> panes;
        QTRY_VERIFY([&] {
            // Each poll starts from an empty list. Without this, one pane seen in two polls would
            // count as two and end the wait too early.
            panes.clear();
            for (WallScreen* screen : canvas->GetScreens())
                for (WallPane* pane : screen->GetPanes())
                    if (pane->isVisible())
                        panes << pane;
            return panes.size() >= 2;
        }());
        QVERIFY2(StopNames(form).contains(canvas->objectName()), qPrintable(StopNames(form).join(QStringLiteral(" > "))));
        QApplication::setActiveWindow(m_pFrame);
        QVERIFY(QTest::qWaitForWindowActive(m_pFrame));
        // Cleared before the focus arrives, so that the selection found afterwards can only come
        // from the focus.
        canvas->ClearSelection();
        canvas->setFocus(Qt::TabFocusReason);
        // Reached by keys with nothing selected: the first pane.
        WallPane* first = canvas->GetSelPane();
        QVERIFY(first);
        auto* mark = first->findChild<QWidget*>(QStringLiteral("FocusMark"));
        QVERIFY(mark && mark->isVisible());
        QSet<WallPane*> visited{first};
        // Each key starts from where the last one left the selection. A key with no pane on its
        // side may leave it unchanged, so the old and new panes are compared only after a move.
        // With two panes side by side, Right moves, Down stays, Left returns and Up stays.
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
            WallPane* before = canvas->GetSelPane();
            QTest::keyClick(canvas, key);
            visited << canvas->GetSelPane();
            if (canvas->GetSelPane() != before) {
                QVERIFY(canvas->GetSelPane()->IsSelected());
                QVERIFY(!before->IsSelected());
            }
        }
        // The set began with the first pane, so two entries prove that at least one key moved the
        // selection.
        QVERIFY(visited.size() >= 2);
        WallPane* now = canvas->GetSelPane();
        QVERIFY(now->findChild<QWidget*>(QStringLiteral("FocusMark"))->isVisible());
        // The mark belongs to the keyboard focus: it must go when the canvas loses focus.
        canvas->clearFocus();
        QVERIFY(now->findChild<QWidget*>(QStringLiteral("FocusMark"))->isHidden());
    }
};

CORVANE_TEST(TestPlayAreaKeys)
#include "tst_playareakeys.moc"
