/*
 * Checks a sidebar that is 40 pixels wide at rest and 200 when open, and the entries it is built
 * from. Events are sent directly to its inner frame and entries, and the result is read back from
 * the width, the current category, the entries' states and the sigSidebarMousePress signal. Hover,
 * keyboard focus and a choice made by pointer all act on the same width, so several tests depend
 * on the exact order of enter, leave and press. The last tests use a single entry without a bar,
 * to pin down its state changes.
 */
#include "testenv.h"
#include "testmain.h"

#include "framework/sidebar.h"
#include "framework/sidebaritem.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>

namespace {

// Looks the entry up by the category's integer value, which is a different order from the one on
// screen.
SidebarItem* ItemOf(Sidebar& bar, SIDEBAR_BTN_E category)
{
    return bar.Entries().value(int(category)).item;
}

// The event is handled before this returns, so a test can check the width on the next line without
// waiting. It carries nothing but its type.
void Send(QObject* target, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(target, &event);
}

// A press with no release after it: the bar and its entries are expected to act on the press
// alone.
void Press(QWidget* target, Qt::MouseButton button)
{
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(5, 5), button, button, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// The frame inside an entry carries the object name "SidebarItem". The tests of a single entry
// send it their enter, leave and press events.
QFrame* FrameOf(SidebarItem* item)
{
    return item->findChild<QFrame*>(QStringLiteral("SidebarItem"));
}

} // namespace

class TestSidebar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }

    void builtCollapsedWithEveryEntryHidden()
    {
        // The page is declared before the bar so that the bar is destroyed first. In the other
        // order the page, as parent, would delete an object that lives on the stack.
        QWidget page;
        Sidebar bar(&page);
        QCOMPARE(bar.objectName(), QStringLiteral("Sidebar"));
        QCOMPARE(bar.width(), 40);
        QCOMPARE(bar.Entries().size(), 13);
        QCOMPARE(bar.GetCurItem(), SIDEBAR_BTN_NONE);
        for (const SidebarEntry& entry : bar.Entries()) {
            QVERIFY(!entry.visible);
            // The page is never shown here, so isVisible() would be false for any entry.
            // isHidden() tells whether the entry itself was hidden.
            QVERIFY(entry.item->isHidden());
            QVERIFY(entry.item->findChild<QLabel*>(QStringLiteral("itemLbl"))->isHidden());
        }
        QCOMPARE(ItemOf(bar, SIDEBAR_BTN_ALARM_OUTPUT)->objectName(), QStringLiteral("itemAlarmOutput"));
        QCOMPARE(bar.Entries().value(SIDEBAR_BTN_DEVICE).picture,
                 QStringLiteral(":/piccommon/tab/alarm_device_sidebar.png"));
        QCOMPARE(bar.Entries().value(SIDEBAR_BTN_VIEW_SEQUENCE).text, QStringLiteral("View Sequence"));

        // Screen order differs from value order.
        QStringList order;
        // children() lists objects in the order they were added to the frame, and the cast drops
        // what is not an entry, such as a layout.
        for (QObject* child : bar.findChild<QFrame*>(QStringLiteral("barFrame"))->children()) {
            if (qobject_cast<SidebarItem*>(child))
                order << child->objectName();
        }
        QCOMPARE(order, (QStringList{"itemGroup", "itemCollect", "itemHistory", "itemView", "itemSignalSource",
                                     "itemPatrol", "itemViewPlan", "itemAlarmInput", "itemAlarmOutput", "itemDoor",
                                     "itemDevice", "itemScene", "itemScenePlan"}));
    }

    // By keys the current entry is the bar's one stop: the names show while
    // it has the keyboard, Up and Down choose the shown entry above or below
    // (as a click does), Home and End the first and the last.
    void keysChooseAmongTheShownEntries()
    {
        QWidget page;
        page.resize(400, 300);
        Sidebar bar(&page);
        for (SIDEBAR_BTN_E c : {SIDEBAR_BTN_VIDEO_CHANNEL, SIDEBAR_BTN_FAVORITES, SIDEBAR_BTN_VIEW, SIDEBAR_BTN_SEQUENCE_RESOURCE})
            bar.SetItemVisible(c, true);
        bar.SetCurItem(SIDEBAR_BTN_VIDEO_CHANNEL);
        page.show();
        // hasFocus() is true only in the active window, so the focus checks below need the page to
        // be active and not just shown.
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        // Exactly one entry may accept Tab, or Tab would walk through the entries instead of
        // treating the bar as a single stop.
        for (const SidebarEntry& entry : bar.Entries())
            QCOMPARE(bool(entry.item->focusPolicy() & Qt::TabFocus), entry.item == ItemOf(bar, SIDEBAR_BTN_VIDEO_CHANNEL));
        // The window came up with its first stop, the entry, focused: that
        // does not widen the bar; Tab to it does.
        QVERIFY(ItemOf(bar, SIDEBAR_BTN_VIDEO_CHANNEL)->hasFocus());
        QCOMPARE(bar.width(), 40);
        // Focus has to be dropped first: setting it on a widget that already has it sends no new
        // focus event, and the Tab reason would never reach the entry.
        ItemOf(bar, SIDEBAR_BTN_VIDEO_CHANNEL)->clearFocus();
        ItemOf(bar, SIDEBAR_BTN_VIDEO_CHANNEL)->setFocus(Qt::TabFocusReason);
        QCOMPARE(bar.width(), 200);
        QSignalSpy chosen(&bar, &Sidebar::sigSidebarMousePress);
        // Each pair is a key and the entry expected to be current after it. The fourth Down is
        // pressed on the last shown entry and the Up after Home on the first, and both stay where
        // they are. That leaves six real moves out of eight keys, which is the number of signals
        // expected below.
        const QList<QPair<Qt::Key, SIDEBAR_BTN_E>> steps{
            {Qt::Key_Down, SIDEBAR_BTN_FAVORITES}, {Qt::Key_Down, SIDEBAR_BTN_VIEW}, {Qt::Key_Down, SIDEBAR_BTN_SEQUENCE_RESOURCE}, {Qt::Key_Down, SIDEBAR_BTN_SEQUENCE_RESOURCE}, {Qt::Key_Home, SIDEBAR_BTN_VIDEO_CHANNEL}, {Qt::Key_Up, SIDEBAR_BTN_VIDEO_CHANNEL}, {Qt::Key_End, SIDEBAR_BTN_SEQUENCE_RESOURCE}, {Qt::Key_Up, SIDEBAR_BTN_VIEW}};
        for (const auto& step : steps) {
            // The key goes to whatever has the focus now, so a step works only if the one before
            // it moved the focus along with the choice.
            QTest::keyClick(QApplication::focusWidget(), step.first);
            QCOMPARE(bar.GetCurItem(), step.second);
            QVERIFY(ItemOf(bar, step.second)->hasFocus());
            QVERIFY(ItemOf(bar, step.second)->IsChecked());
        }
        // Each move that chose a new entry said so, as a click does.
        QCOMPARE(chosen.count(), 6);
        QCOMPARE(chosen.last().first().value<SIDEBAR_BTN_E>(), SIDEBAR_BTN_VIEW);
        ItemOf(bar, SIDEBAR_BTN_VIEW)->clearFocus();
        QCOMPARE(bar.width(), 40);
    }

    void pointerWidensAndNarrowsTheBar()
    {
        QWidget page;
        Sidebar bar(&page);
        bar.SetItemVisible(SIDEBAR_BTN_VIDEO_CHANNEL, true);
        QFrame* frame = bar.findChild<QFrame*>(QStringLiteral("barFrame"));
        QLabel* text = ItemOf(bar, SIDEBAR_BTN_VIDEO_CHANNEL)->findChild<QLabel*>(QStringLiteral("itemLbl"));
        // The frame is what widens the bar, so the event goes to it and not to the bar or an
        // entry.
        Send(frame, QEvent::Enter);
        QCOMPARE(bar.width(), 200);
        QVERIFY(!text->isHidden());
        // Moving between entries sends the entries' own enter / leave only.
        Send(ItemOf(bar, SIDEBAR_BTN_VIDEO_CHANNEL), QEvent::Leave);
        QCOMPARE(bar.width(), 200);
        Send(frame, QEvent::Leave);
        QCOMPARE(bar.width(), 40);
        QVERIFY(text->isHidden());
    }

    // A choice made on the wide bar narrows it at once: the first rows of
    // the panel beside it, where the pointer goes next, take the clicks
    // meant for them. It widens again once the pointer has left and come back.
    void choosingNarrowsTheBarUntilThePointerLeaves()
    {
        QWidget page;
        page.resize(400, 300);
        auto* rows = new QListWidget(&page);
        // The list starts at x = 40, right beside the narrow bar. Once the bar is 200 wide it
        // covers the list's left part, including the point at x = 100 probed below.
        rows->setGeometry(40, 0, 360, 300);
        rows->addItems({QStringLiteral("1 Day"), QStringLiteral("2 Night")});
        Sidebar bar(&page);
        bar.setGeometry(0, 0, 40, 300);
        bar.raise();
        for (SIDEBAR_BTN_E c : {SIDEBAR_BTN_VIDEO_CHANNEL, SIDEBAR_BTN_SIGNAL_SOURCE, SIDEBAR_BTN_SCENE})
            bar.SetItemVisible(c, true);
        page.show();
        // childAt() skips hidden widgets and the row's position depends on the list being laid
        // out, so the page has to be on screen before the points are worked out.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QFrame* frame = bar.findChild<QFrame*>(QStringLiteral("barFrame"));
        QLabel* text = ItemOf(bar, SIDEBAR_BTN_SCENE)->findChild<QLabel*>(QStringLiteral("itemLbl"));
        // The first row's name, just right of the narrow bar.
        const QPoint firstRow(100, rows->mapTo(&page, rows->visualItemRect(rows->item(0)).center()).y());

        Send(frame, QEvent::Enter);
        QCOMPARE(bar.width(), 200);
        // The widget at that point may be a label or frame deep inside the bar, hence the ancestor
        // check instead of a direct comparison.
        QVERIFY(bar.isAncestorOf(page.childAt(firstRow)));
        QSignalSpy chosen(&bar, &Sidebar::sigSidebarMousePress);
        Press(ItemOf(bar, SIDEBAR_BTN_SCENE), Qt::LeftButton);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(bar.GetCurItem(), SIDEBAR_BTN_SCENE);
        QCOMPARE(bar.width(), 40);
        QVERIFY(text->isHidden());
        // A click on a row lands on the list's viewport, the child that covers its rows, and not
        // on the list widget itself.
        QCOMPARE(page.childAt(firstRow), rows->viewport());

        // Still over the bar: it stays narrow, whatever enters it reports.
        Send(frame, QEvent::Enter);
        QCOMPARE(bar.width(), 40);
        // The leave is what lifts the hold set by the choice; the enter just before it, with no
        // leave in between, left the width at 40.
        Send(frame, QEvent::Leave);
        Send(frame, QEvent::Enter);
        QCOMPARE(bar.width(), 200);
        QVERIFY(!text->isHidden());
    }

    void selecting()
    {
        QWidget page;
        Sidebar bar(&page);
        for (SIDEBAR_BTN_E c : {SIDEBAR_BTN_VIDEO_CHANNEL, SIDEBAR_BTN_VIEW, SIDEBAR_BTN_SEQUENCE_RESOURCE})
            bar.SetItemVisible(c, true);
        QSignalSpy spy(&bar, &Sidebar::sigSidebarMousePress);
        bar.SetCurItem(SIDEBAR_BTN_VIEW);
        QCOMPARE(spy.count(), 1);
        // takeFirst() also empties the spy, so each later check reads the report of its own step.
        QCOMPARE(spy.takeFirst().at(0).value<SIDEBAR_BTN_E>(), SIDEBAR_BTN_VIEW);
        QCOMPARE(ItemOf(bar, SIDEBAR_BTN_VIEW)->State(), QStringLiteral("checked"));
        QCOMPARE(ItemOf(bar, SIDEBAR_BTN_VIDEO_CHANNEL)->State(), QStringLiteral("normal"));

        // Pressing the current entry again reports it again; a right press
        // selects like a left one.
        Press(ItemOf(bar, SIDEBAR_BTN_VIEW), Qt::LeftButton);
        QCOMPARE(spy.takeFirst().at(0).value<SIDEBAR_BTN_E>(), SIDEBAR_BTN_VIEW);
        Press(ItemOf(bar, SIDEBAR_BTN_SEQUENCE_RESOURCE), Qt::RightButton);
        QCOMPARE(spy.takeFirst().at(0).value<SIDEBAR_BTN_E>(), SIDEBAR_BTN_SEQUENCE_RESOURCE);
        QVERIFY(ItemOf(bar, SIDEBAR_BTN_SEQUENCE_RESOURCE)->IsChecked());
        QVERIFY(!ItemOf(bar, SIDEBAR_BTN_VIEW)->IsChecked());

        // A hidden category can be selected.
        bar.SetCurItem(SIDEBAR_BTN_SCENE);
        QCOMPARE(spy.takeFirst().at(0).value<SIDEBAR_BTN_E>(), SIDEBAR_BTN_SCENE);
        QCOMPARE(bar.GetCurItem(), SIDEBAR_BTN_SCENE);
        QVERIFY(ItemOf(bar, SIDEBAR_BTN_SCENE)->IsChecked());
    }

    void hidingTheCurrentCategory()
    {
        QWidget page;
        Sidebar bar(&page);
        for (SIDEBAR_BTN_E c : {SIDEBAR_BTN_ALARM_OUTPUT, SIDEBAR_BTN_ALARM_INPUT, SIDEBAR_BTN_DEVICE})
            bar.SetItemVisible(c, true);
        bar.SetCurItem(SIDEBAR_BTN_ALARM_INPUT);
        QSignalSpy spy(&bar, &Sidebar::sigSidebarMousePress);
        // Alarm output and device are still shown. Alarm output stands higher on screen, yet
        // device is chosen, because the replacement goes by category value and not by position.
        bar.SetItemVisible(SIDEBAR_BTN_ALARM_INPUT, false);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.takeFirst().at(0).value<SIDEBAR_BTN_E>(), SIDEBAR_BTN_DEVICE); // lowest visible value

        // Hiding another category emits nothing.
        bar.SetItemVisible(SIDEBAR_BTN_ALARM_OUTPUT, false);
        QCOMPARE(spy.count(), 0);
        // Hiding the last visible one changes nothing.
        bar.SetItemVisible(SIDEBAR_BTN_DEVICE, false);
        QCOMPARE(spy.count(), 0);
        // With nothing left to move to, the current category remains the device although its entry
        // is now hidden. Code that reads GetCurItem() cannot take it for a visible entry.
        QCOMPARE(bar.GetCurItem(), SIDEBAR_BTN_DEVICE);
    }

    void reloadHidesEverythingAgain()
    {
        QWidget page;
        Sidebar bar(&page);
        bar.SetItemVisible(SIDEBAR_BTN_VIDEO_CHANNEL, true);
        bar.SetCurItem(SIDEBAR_BTN_VIDEO_CHANNEL);
        QSignalSpy spy(&bar, &Sidebar::sigSidebarMousePress);
        // Reloading hides the entries but keeps the current category and reports nothing, so the
        // category can name a hidden entry afterwards.
        bar.ReloadItems();
        QCOMPARE(spy.count(), 0);
        QVERIFY(ItemOf(bar, SIDEBAR_BTN_VIDEO_CHANNEL)->isHidden());
        QCOMPARE(bar.GetCurItem(), SIDEBAR_BTN_VIDEO_CHANNEL);
        // Still one press, one report.
        Press(ItemOf(bar, SIDEBAR_BTN_HISTORY), Qt::LeftButton);
        // A second report here would mean that the reload had connected the entry's signal once
        // more.
        QCOMPARE(spy.count(), 1);
    }

    void longTextIsElided()
    {
        QWidget page;
        Sidebar bar(&page);
        // Measured with the font of a plain label, so the limit below holds as long as the
        // entries' labels use that same font.
        const QFontMetrics metrics(QLabel().font());
        for (const SidebarEntry& entry : bar.Entries()) {
            const QString shown = entry.item->findChild<QLabel*>(QStringLiteral("itemLbl"))->text();
            // The limit is 155 pixels. A name of exactly 155 is shown whole; a wider one is cut
            // and ends in a single ellipsis character, which counts towards the width.
            if (metrics.horizontalAdvance(entry.text) > 155) {
                QVERIFY(shown.endsWith(QChar(0x2026)));
                QVERIFY(metrics.horizontalAdvance(shown) <= 155);
            } else {
                QCOMPARE(shown, entry.text);
            }
        }
    }

    // ---- The entry on its own ----

    void entryStates()
    {
        SidebarItem item;
        QFrame* frame = FrameOf(&item);
        QVERIFY(frame);
        QCOMPARE(item.State(), QStringLiteral("normal"));
        Send(frame, QEvent::Enter);
        QCOMPARE(item.State(), QStringLiteral("enter"));
        Press(frame, Qt::LeftButton);
        QCOMPARE(item.State(), QStringLiteral("checked"));
        // A press on its own gives the entry the checked look but does not make it checked.
        // Without SetChecked() the next leave takes the look away again.
        QVERIFY(!item.IsChecked());
        Send(frame, QEvent::Leave);
        QCOMPARE(item.State(), QStringLiteral("leave"));

        // Once SetChecked() has run, enter, leave and press no longer change the state.
        // SetNormal() releases it, and hovering works again.
        item.SetChecked();
        for (QEvent::Type type : {QEvent::Enter, QEvent::Leave})
            Send(frame, type);
        Press(frame, Qt::LeftButton);
        QCOMPARE(item.State(), QStringLiteral("checked"));
        item.SetNormal();
        QCOMPARE(item.State(), QStringLiteral("normal"));
        Send(frame, QEvent::Enter);
        QCOMPARE(item.State(), QStringLiteral("enter"));
    }

    void entryPictureAndText()
    {
        SidebarItem item;
        item.SetItem(QStringLiteral("Favorites"), QStringLiteral(":/piccommon/tab/favorites_sidebar.png"));
        QLabel* picture = item.findChild<QLabel*>(QStringLiteral("itemBtn"));
        // A null pixmap here would mean that the picture's resource path did not load.
        QVERIFY(!picture->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(item.findChild<QLabel*>(QStringLiteral("itemLbl"))->text(), QStringLiteral("Favorites"));
        // The text is hidden before the entry is shown, since show() on a parent must not bring
        // back a child that was hidden explicitly.
        item.ShowText(false);
        item.show();
        QVERIFY(item.findChild<QLabel*>(QStringLiteral("itemLbl"))->isHidden());
        QCOMPARE(picture->width(), 39);
    }
};

CORVANE_TEST(TestSidebar)
#include "tst_sidebar.moc"
