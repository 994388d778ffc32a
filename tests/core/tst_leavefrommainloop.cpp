// A termination signal read under a nested loop (a modal dialog, a menu)
// leaves only once that loop has ended, from the main loop; one read in the
// main loop leaves at once.
#include "testmain.h"

#include "core/termination_watcher.h"

#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMenu>

class TestLeaveFromMainLoop : public QObject
{
    Q_OBJECT

    // Runs fnNested from inside the main loop (level 1), then LeaveFromMainLoop
    // from inside what fnNested starts; answers the loop level fnLeave ran at.
    int LevelOfLeave(const std::function<void()>& fnNested, bool bNested)
    {
        QEventLoop main;
        int level = -1;
        QTimer::singleShot(0, &main, [&] {
            auto leave = [&] {
                LeaveFromMainLoop([&] {
                    level = QThread::currentThread()->loopLevel();
                    main.quit();
                });
            };
            if (!bNested) {
                leave();
                return;
            }
            QTimer::singleShot(0, &main, leave);
            fnNested();
        });
        QTimer::singleShot(10000, &main, &QEventLoop::quit); // a guard only
        main.exec();
        return level;
    }

private slots:
    void fromTheMainLoopAtOnce()
    {
        QCOMPARE(LevelOfLeave({}, false), 1);
    }

    void aModalDialogIsClosedFirst()
    {
        QDialog dialog;
        int answer = -1;
        bool closedBeforeLeave = false;
        const int level = LevelOfLeave([&] {
            answer = dialog.exec();
            closedBeforeLeave = !dialog.isVisible();
        },
                                       true);
        QCOMPARE(level, 1);
        QCOMPARE(answer, int(QDialog::Rejected));
        QVERIFY(closedBeforeLeave);
    }

    void anOpenMenuIsClosedFirst()
    {
        QMenu menu;
        menu.addAction(QStringLiteral("Item"));
        bool returned = false;
        const int level = LevelOfLeave([&] {
            menu.exec(QPoint(10, 10));
            returned = true;
        },
                                       true);
        QCOMPARE(level, 1);
        QVERIFY(returned);
    }
};

CORVANE_TEST(TestLeaveFromMainLoop)
#include "tst_leavefrommainloop.moc"
