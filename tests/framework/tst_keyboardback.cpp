// After a progress window or a busy overlay has come and gone, the
// keyboard is back in the window the user worked in: the next key reaches
// the field that had it. A progress shown and hidden in one turn (a short
// export) is the case a window manager gets wrong: its late reports of the
// window made Qt send every key to the hidden window. CTest runs this under
// window managers too, where the keys go as X routes them.
#include "testenv.h"
#include "testmain.h"

#include "core/notice.h"
#include "framework/progressbardialog.h"
#include "framework/recordkit.h"
#include "framework/superexportthread.h"
#include "framework/waitingdlg.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QWindow>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

namespace {

void NoNotices(MessageKind, const QString&) {}

// An export with nothing to ask: it ends as soon as it runs.
class QuickExport : public SuperExportThread
{
protected:
    void DoExport() override { UpdateProgress(nTotal); }
};

class QuickTask : public TaskThread
{
protected:
    int RunTask() override { return 0; }
};

// The window the user works in: a page that runs tasks, with a field.
class Host : public WaitTaskWidget
{
public:
    Host() : WaitTaskWidget(nullptr, false, false)
    {
        resize(640, 480);
        auto* column = new QVBoxLayout(this);
        pField = new QLineEdit(this);
        pField->setObjectName(QStringLiteral("field"));
        column->addWidget(pField);
        column->addStretch();
    }
    QLineEdit* pField = nullptr;
};

enum Visitor
{
    ProgressInOneTurn,
    ProgressThatTookTheKeyboard,
    ExportToItsEnd,
    BusyOverlay
};

} // namespace

class TestKeyboardBack : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        SetNoticeSink(&NoNotices);
    }

    void theNextKeyReachesTheField_data()
    {
        QTest::addColumn<int>("visitor");
        QTest::newRow("progress shown and hidden in one turn") << int(ProgressInOneTurn);
        QTest::newRow("progress that took the keyboard") << int(ProgressThatTookTheKeyboard);
        QTest::newRow("export to its end") << int(ExportToItsEnd);
        QTest::newRow("busy overlay of a task") << int(BusyOverlay);
    }
    void theNextKeyReachesTheField()
    {
        QFETCH(int, visitor);
        Host host;
        host.show();
        host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        host.pField->setFocus(Qt::OtherFocusReason);

        // Kept from round to round, as a page keeps its progress: a window
        // manager's late reports of one round meet the next.
        ProgressBarDialog progress(&host, 100);
        progress.setWindowModality(Qt::ApplicationModal);
        QTemporaryDir dir;
        RecordExport run(&host, [] { return new QuickExport; });
        QSignalSpy ends(&run, &RecordExport::finished);
        for (int round = 0; round < 6; ++round) {
            switch (visitor) {
            case ProgressInOneTurn:
                progress.show();
                progress.hide();
                break;
            case ProgressThatTookTheKeyboard:
                progress.InitProgress(100, true);
                progress.show();
                QVERIFY(QTest::qWaitForWindowActive(&progress));
                progress.OnChangeProgressByCurrentPos(100);
                QVERIFY(progress.isHidden());
                break;
            case ExportToItsEnd:
                QVERIFY(run.Start(dir.filePath(QStringLiteral("records.csv")), {}, 10));
                QTRY_COMPARE(ends.count(), round + 1);
                break;
            case BusyOverlay:
                QVERIFY(host.StartTask(new QuickTask));
                QTRY_VERIFY(!host.IsTaskRunning());
                break;
            }
            // The key goes where the window system sends keys: the window
            // Qt has given the keyboard.
            QTRY_COMPARE(QGuiApplication::focusWindow(), host.windowHandle());
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(host.pField));
            const QString before = host.pField->text();
            QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_A);
            QCOMPARE(host.pField->text(), before + QLatin1Char('a'));
        }
    }
};

CORVANE_TEST(TestKeyboardBack)
#include "tst_keyboardback.moc"
