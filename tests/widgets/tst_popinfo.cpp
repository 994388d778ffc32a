/*
 * Drives the pop-up message window through its singleton and checks what it displays, when it
 * moves on to the next message and what it reports through already_show_msg. In the first class,
 * init gives the pop-up a plain widget as main window and a short display time, and connects a
 * lambda that copies the reported texts and their times into a recorder. cleanup destroys the
 * singleton, so the queue, the timer and the settings do not leak into the next test. The second
 * class builds a real Frame instead and follows the History and View Task buttons into its panel
 * and status bar.
 */
#include "testenv.h"
#include "testmain.h"

#include "widgets/pop_info.h"
#include "widgets/facesnapinfowdt.h"
#include "mainwindow/frame.h"
#include "mainwindow/framepop.h"
#include "mainwindow/framestatue.h"
#include "widgets/customheightlabel.h"

#include "ServiceManager.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtTest/QtTest>
#include <QtWidgets/QPushButton>

namespace {

// Short enough to wait out three messages in about 600 ms. Tests that must act while a message is
// still up raise it to 1000 or 5000 with SetIntervalForTest.
const int kInterval = 200; // stands for the 3000 ms of one message

// What the history receives, with when it received it.
struct Recorder
{
    // Grows in step with times, so one index describes one message in both lists.
    QStringList texts;
    QList<qint64> times;
    // Started in init before anything is posted; the entries in times are milliseconds on this
    // clock.
    QElapsedTimer clock;
};

} // namespace

// Qt Test runs init and cleanup around each data row as well as around each plain test, so a row
// can rely on an empty queue and an empty record.
class TestPopInfo : public QObject
{
    Q_OBJECT
private:
    // Owned by the test. It is deleted only after the pop-up that refers to it through pMainFrame
    // is gone.
    QWidget* m_pMain = nullptr;
    // The lambda connected in init writes through this pointer, so the recorder has to outlive
    // that connection.
    Recorder* m_pRec = nullptr;

    // Asks for the instance on each call, because a pointer kept from an earlier test would dangle
    // once cleanup has destroyed the singleton.
    PopInfo* Pop() { return PopInfo::GetInstance(); }
    // Searches by object name, so renaming a button in the pop-up makes this return null.
    QPushButton* Button(const char* name) { return Pop()->findChild<QPushButton*>(QLatin1String(name)); }
    // The label holds more than the posted text: something precedes it and markup characters are
    // escaped. Tests therefore match the end or a part of this string, and use the recorder for
    // exact texts.
    QString ShownText()
    {
        return Pop()->findChild<CustomHeightLabel*>(QStringLiteral("Infolabel"))->text();
    }
    // Takes the first timer found below the pop-up, with no name to tell timers apart. A second
    // QTimer in the pop-up could make the tests watch the wrong one.
    QTimer* Timer() { return Pop()->findChild<QTimer*>(); }

private slots:
    // If the result is not 0, initTestCase fails and Qt Test skips the remaining tests of the
    // class.
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }

    void init()
    {
        m_pMain = new QWidget;
        m_pMain->resize(400, 300);
        PopInfo* pop = Pop();
        // Has to be set before a message is posted: with a null pMainFrame, ShowMsg drops the
        // message and records nothing.
        pop->pMainFrame = m_pMain;
        pop->nScreenWidth = 1920;
        pop->SetIntervalForTest(kInterval);
        m_pRec = new Recorder;
        m_pRec->clock.start();
        Recorder* rec = m_pRec;
        // With pop as both sender and context the lambda runs directly inside the emit, so a
        // message shown at once is already in the record when ShowMsg returns. The context also
        // ends the connection when the pop-up is destroyed.
        connect(pop, &PopInfo::already_show_msg, pop, [rec](PopMsg& msg) {
            rec->texts << msg.strText;
            rec->times << rec->clock.elapsed();
        });
    }
    void cleanup()
    {
        // The pop-up goes first, while the main window and the recorder it can still reach exist.
        PopInfo::DestroyInstance();
        delete m_pMain;
        delete m_pRec;
    }

    void threeMessagesShowOneAfterAnother()
    {
        // The first message's timer starts inside ShowMsg, before it is recorded.
        const qint64 postedAt = m_pRec->clock.elapsed();
        Pop()->ShowMsg(PopMsg(MSG_KIND_INFO, QStringLiteral("A")));
        // Posted without returning to the event loop, so the first message's timer cannot fire in
        // between and B and C have to queue.
        Pop()->ShowMsg(PopMsg(MSG_KIND_INFO, QStringLiteral("B")));
        Pop()->ShowMsg(PopMsg(MSG_KIND_INFO, QStringLiteral("C")));
        // The first shows at once, with the others waiting.
        QVERIFY(Pop()->isVisible());
        QCOMPARE(m_pRec->texts, QStringList{QStringLiteral("A")});
        QVERIFY(ShownText().endsWith(QLatin1String(" A")));
        // Next is enabled exactly while something waits: it stays so with C still queued behind B,
        // and goes off once C itself is shown.
        QVERIFY(Button("btnNext")->isEnabled());

        // QTRY_COMPARE runs the event loop until the sizes match, for up to 5 seconds by default.
        // The pop-up's timer needs that loop to fire.
        QTRY_COMPARE(m_pRec->texts.size(), 2);
        QVERIFY(Button("btnNext")->isEnabled());
        QTRY_COMPARE(m_pRec->texts.size(), 3);
        QVERIFY(!Button("btnNext")->isEnabled());
        QCOMPARE(m_pRec->texts, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
        QVERIFY(Pop()->isVisible());
        QTRY_VERIFY(Pop()->isHidden());
        const qint64 hiddenAt = m_pRec->clock.elapsed();

        // Each message had its time, counted from the first post: a report
        // late on a loaded machine shortens the gap after it, but never the
        // time the messages took together (a timer may fire a little early).
        const qint64 early = kInterval / 4;
        // With kInterval at 200, early is 50, so the three lower bounds are 150, 350 and 550 ms
        // after the first post.
        QVERIFY(m_pRec->times[1] - postedAt >= kInterval - early);
        QVERIFY(m_pRec->times[2] - postedAt >= 2 * kInterval - early);
        QVERIFY(hiddenAt - postedAt >= 3 * kInterval - early);
    }

    void messagePostedWhileVisibleDoesNotRestartTheTimer()
    {
        Pop()->SetIntervalForTest(1000);
        Pop()->ShowMsg(PopMsg(MSG_KIND_INFO, QStringLiteral("A")));
        // Once A's time has run a while, B leaves it running.
        QTRY_VERIFY_WITH_TIMEOUT(Timer()->isActive() && Timer()->remainingTime() <= 700, 15000);
        Pop()->ShowMsg(PopMsg(MSG_KIND_INFO, QStringLiteral("B")));
        // remainingTime returns -1 for a stopped timer, which would pass the upper bound below, so
        // the timer is first shown to be running.
        QVERIFY(Timer()->isActive());
        // At most 700 ms were left before B was posted. A restart would bring the value back to
        // nearly 1000, and 800 separates the two cases.
        QVERIFY(Timer()->remainingTime() <= 800);
        QCOMPARE(m_pRec->texts, QStringList{QStringLiteral("A")});
        QVERIFY(Button("btnNext")->isEnabled());
    }

    void nextShowsTheNextAtOnceWithAFullInterval()
    {
        Pop()->SetIntervalForTest(1000);
        Pop()->ShowMsg(PopMsg(MSG_KIND_INFO, QStringLiteral("A")));
        Pop()->ShowMsg(PopMsg(MSG_KIND_INFO, QStringLiteral("B")));
        QTRY_VERIFY_WITH_TIMEOUT(Timer()->isActive() && Timer()->remainingTime() <= 600, 15000);
        QTest::mouseClick(Button("btnNext"), Qt::LeftButton);
        QCOMPARE(m_pRec->texts, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        // No more than 600 ms were left before the click, so a value above 900 can only come from
        // a restart with the full 1000.
        QVERIFY(Timer()->remainingTime() > 900);
        QVERIFY(!Button("btnNext")->isEnabled());
    }

    void closeHandsQueuedMessagesToTheHistory()
    {
        // At 5000 ms per message the timer does not move the queue on before the click, so the
        // hiding and the recording below are the close button's doing.
        Pop()->SetIntervalForTest(5000);
        Pop()->ShowMsg(PopMsg(MSG_KIND_INFO, QStringLiteral("A")));
        Pop()->ShowMsg(PopMsg(MSG_KIND_ERROR, QStringLiteral("D")));
        Pop()->ShowMsg(PopMsg(MSG_KIND_FACE_SNAP, QString()));
        Pop()->ShowMsg(PopMsg(MSG_KIND_INFO, QStringLiteral("E")));
        QTest::mouseClick(Button("ModuleClose"), Qt::LeftButton);
        QVERIFY(Pop()->isHidden());
        QVERIFY(!Timer()->isActive());
        // Neither was displayed, both are recorded; the face alert is not.
        QCOMPARE(m_pRec->texts, (QStringList{QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("E")}));
        // The label can still be read while the window is hidden, and still holding A shows that
        // the queued messages went past the display.
        QVERIFY(ShownText().endsWith(QLatin1String(" A")));
    }

    void sameTextTwiceIsShownTwice()
    {
        Pop()->ShowMsg(PopMsg(MSG_KIND_INFO, QStringLiteral("Same")));
        Pop()->ShowMsg(PopMsg(MSG_KIND_INFO, QStringLiteral("Same")));
        // The second report comes only after the first message's time has run out, so equal
        // neighbours are neither merged nor skipped.
        QTRY_COMPARE(m_pRec->texts.size(), 2);
        QCOMPARE(m_pRec->texts, (QStringList{QStringLiteral("Same"), QStringLiteral("Same")}));
    }

    void iconAndOpenButtonByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("open");
        QTest::newRow("error") << 0 << "msg_alarm.png"
                               << "";
        QTest::newRow("information") << 1 << "msg_info.png"
                                     << "";
        QTest::newRow("file ready") << 2 << "msg_info.png"
                                    << "Open Folder";
        QTest::newRow("task") << 3 << "msg_info.png"
                              << "View Task";
    }
    void iconAndOpenButtonByType()
    {
        QFETCH(int, type);
        QFETCH(QString, icon);
        QFETCH(QString, open);
        // Only type 2 carries a folder and a file, and only type 3 a task type; -1 stands for no
        // task.
        Pop()->ShowMsg(PopMsg(type, QStringLiteral("text"), type == 2 ? QStringLiteral("/tmp") : QString(),
                              type == 3 ? 1 : -1, type == 2 ? QStringLiteral("/tmp/x.jpg") : QString()));
        QPushButton* iconBtn = Pop()->findChild<QPushButton*>(QStringLiteral("icon"));
        // The closing parenthesis is part of the match, so a longer file name that merely starts
        // the same way does not pass.
        QVERIFY(iconBtn->styleSheet().contains(QStringLiteral("url(:/piccommon/status/") + icon + QLatin1Char(')')));
        QPushButton* btnOpen = Button("btnOpen");
        // The open column serves twice: its isEmpty decides whether the button must be visible,
        // and otherwise it is the expected caption.
        QCOMPARE(btnOpen->isVisible(), !open.isEmpty());
        if (!open.isEmpty())
            QCOMPARE(btnOpen->text(), open);
    }

    void viewTaskAsksForTheTaskWindow_data()
    {
        QTest::addColumn<int>("taskType");
        QTest::newRow("downloads") << 1;
        QTest::newRow("configuration") << 2;
    }
    void viewTaskAsksForTheTaskWindow()
    {
        QFETCH(int, taskType);
        // The spy must exist before the click, because the signal is counted right after
        // mouseClick returns.
        QSignalSpy spy(Pop(), &PopInfo::show_task);
        Pop()->ShowMsg(PopMsg(MSG_KIND_TASK, QStringLiteral("Started to configure recording schedules."), QString(), taskType));
        QTest::mouseClick(Button("btnOpen"), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), taskType);
    }

    void openFolderRevealsTheFile()
    {
        QSignalSpy spy(Pop(), &PopInfo::show_task);
        // Spaces, quotes, a semicolon and $( would be changed or interpreted if the path went
        // through a shell. Finding the same string in the service log shows that it arrived
        // unaltered.
        const QString file = TestEnv::DataDir() + QStringLiteral("gone/snap 'x';$(id).jpg");
        Pop()->ShowMsg(PopMsg(MSG_KIND_FILE_READY, QStringLiteral("Snapshot succeeded (%1).").arg(file), TestEnv::DataDir() + QStringLiteral("gone"), -1, file));
        QTest::mouseClick(Button("btnOpen"), Qt::LeftButton);
        // A ready file shares btnOpen with tasks but must not ask for the task window.
        QCOMPARE(spy.count(), 0);
        // The service was asked for exactly this file (it no longer exists).
        QTRY_VERIFY(TestEnv::ReadServiceLog().contains(QStringLiteral("File to show does not exist [%1]").arg(file)));
    }

    void faceAlertShowsOnlyTheCard()
    {
        CFaceRecordLogInfo face;
        face.nRecordType = 1;
        face.strAlarmSource = "Gate 1";
        Pop()->ShowMsg(PopMsg(MSG_KIND_FACE_SNAP, QString(), QString(), -1, QString(), face));
        QCOMPARE(Pop()->size(), QSize(267, 220));
        QVERIFY(Pop()->findChild<FaceSnapInfoWdt*>(QStringLiteral("widgetFace"))->isVisible());
        QVERIFY(!Pop()->findChild<QWidget*>(QStringLiteral("NormalFrame"))->isVisible());
        QVERIFY(!Pop()->findChild<QWidget*>(QStringLiteral("StatusFrame"))->isVisible());
        QVERIFY(Button("ModuleClose")->isVisible());
        QTRY_VERIFY(Pop()->isHidden());
        // Checked after the alert has hidden itself, so it covers the whole life of the card: a
        // face alert is recorded neither on display nor on hiding.
        QVERIFY(m_pRec->texts.isEmpty());
    }

    void longTextIsCutWithAnEllipsis()
    {
        // The PopMsg constructor does the cutting, so the message is checked before it is posted.
        // The 720 pixels are measured in the application font, ellipsis included.
        const PopMsg msg(MSG_KIND_ERROR, QString(300, QLatin1Char('W')));
        QVERIFY(msg.strText.endsWith(QChar(0x2026)));
        QVERIFY(QFontMetrics(QApplication::font()).horizontalAdvance(msg.strText) <= 720);
        QCOMPARE(msg.strTime.size(), 8);
        Pop()->ShowMsg(msg);
        // The history gets the shortened text, not the 300 characters.
        QCOMPARE(m_pRec->texts, QStringList{msg.strText});
    }

    void markupInATextIsShownAsText()
    {
        Pop()->ShowMsg(PopMsg(MSG_KIND_ERROR, QStringLiteral("<img src=\"/etc/x\">cam<b>1</b>")));
        // Unescaped, a label that interprets rich text would draw the 1 in bold and look for the
        // image instead of showing the characters.
        QVERIFY(ShownText().contains(QStringLiteral("&lt;img src=&quot;/etc/x&quot;&gt;cam&lt;b&gt;1&lt;/b&gt;")));
    }

    // A size is not split from its unit when the text wraps.
    void aSizeKeepsItsUnit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        // U+00A0 is the no-break space. It replaces the space in "20 M." and "512 K.", where the
        // letter stands alone as a unit, but not in "2 Main", where the M begins a word.
        QTest::newRow("megabytes") << "Oversize file. Please use image under 20 M." << QString("20\u00A0M.");
        QTest::newRow("kilobytes") << "Oversize file. Please use image under 512 K." << QString("512\u00A0K.");
        QTest::newRow("a word after a number") << "Camera 2 Main" << QString("2 Main");
    }
    void aSizeKeepsItsUnit()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        Pop()->ShowMsg(PopMsg(MSG_KIND_ERROR, text));
        QVERIFY2(ShownText().contains(kept), qPrintable(ShownText()));
        // The no-break space goes into the label only; the history keeps the text as posted.
        QCOMPARE(m_pRec->texts, QStringList{text});
    }

    void placement_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<int>("pointerX");
        QTest::addColumn<QPoint>("pos");
        const QRect primary(0, 0, 1920, 1040);
        // QRect::right() is left + width - 1, here 1919, and bottom() is 1039. Subtracting the 327
        // by 190 size and adding 1 puts the window flush in the corner at (1593, 850).
        QTest::newRow("pointer on the main screen") << primary << 100 << QPoint(1919 - 327 + 1, 1039 - 190 + 1);
        // A pointer at 2500 lies beyond the width of 1920, so the position moves one screen width
        // to the right, to x 3513.
        QTest::newRow("pointer on the screen to the right") << primary << 2500 << QPoint(1919 + 1920 - 327 + 1, 850);
        // This area already starts at 1920 and ends at 3839, so x is again 3513; adding another
        // screen width would push the window off it.
        QTest::newRow("main screen not at 0") << QRect(1920, 0, 1920, 1040) << 4000 << QPoint(3839 - 327 + 1, 850);
    }
    void placement()
    {
        QFETCH(QRect, area);
        QFETCH(int, pointerX);
        QFETCH(QPoint, pos);
        QCOMPARE(PopInfo::CalcPos(area, pointerX, 1920, QSize(327, 190)), pos);
    }

    void batchResult_data()
    {
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<bool>("showSuccess");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("icon");
        // Code 0 counts as success and 2009 as a failure. The failure is reported although
        // showSuccess is false; that flag only governs a batch without failures.
        QTest::newRow("failure") << QList<int>{0, 0, 2009} << false << "Result: 2 succeeded, 1 failed."
                                 << "msg_alarm.png";
        QTest::newRow("success shown") << QList<int>{0, 0} << true << "Operation succeeded."
                                       << "msg_info.png";
        QTest::newRow("success silent") << QList<int>{0} << false << ""
                                        << "";
    }
    void batchResult()
    {
        QFETCH(QList<int>, codes);
        QFETCH(bool, showSuccess);
        QFETCH(QString, text);
        QFETCH(QString, icon);
        std::list<CBatchTaskResult> results;
        // The first argument is the same for each result, so only the code tells them apart.
        for (int code : codes)
            results.emplace_back(1, code);
        Pop()->ShowBatchResult(results, showSuccess);
        if (text.isEmpty()) {
            QVERIFY(Pop()->isHidden());
            QVERIFY(m_pRec->texts.isEmpty());
            return;
        }
        QCOMPARE(m_pRec->texts, QStringList{text});
        QVERIFY(Pop()->findChild<QPushButton*>(QStringLiteral("icon"))->styleSheet().contains(icon));
    }

    void messageBeforeTheMainWindowIsDropped()
    {
        // Undoes what init set, which recreates the state before a main window has registered.
        Pop()->pMainFrame = nullptr;
        Pop()->ShowMsg(PopMsg(MSG_KIND_ERROR, QStringLiteral("lost")));
        QVERIFY(Pop()->isHidden());
        QVERIFY(m_pRec->texts.isEmpty());
        // The two parts are looked for separately, so whatever the log writes between them does
        // not matter.
        QVERIFY(TestEnv::ReadServiceLog().contains(QStringLiteral("L4 pop_info.cpp")));
        QVERIFY(TestEnv::ReadServiceLog().contains(QStringLiteral("pMainFrame is null")));
    }
};

// The main window registers itself with the pop-up and the message box, and
// its panel and status bar answer the pop-up's History and View Task.
class TestPopInfoMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void registrationHistoryAndViewTask()
    {
        auto* frame = new Frame;
        PopInfo* pop = PopInfo::GetInstance();
        // Nothing in this test assigns pMainFrame; creating the Frame has to do it.
        QCOMPARE(pop->pMainFrame, static_cast<QWidget*>(frame));
        const QRect area = frame->screen()->availableGeometry();
        QCOMPARE(pop->nScreenWidth, area.width());
        // Keeps the pop-up open while both of its buttons are clicked.
        pop->SetIntervalForTest(5000);

        pop->ShowMsg(PopMsg(MSG_KIND_TASK, QStringLiteral("Recording download(1) completed."), QString(), 1));
        QVERIFY(pop->isVisible());
        QTest::mouseClick(pop->findChild<QPushButton*>(QStringLiteral("btnHistory")), Qt::LeftButton);
        QVERIFY(frame->PopPanel()->isVisible());
        // Page 1 is the message page; the View Task click below has to bring back page 0, the
        // alarm page.
        QCOMPARE(frame->PopPanel()->CurrentPage(), 1);

        // View Task: the status bar opens the task window, and the panel's
        // message page gives way to the alarm page.
        QSignalSpy hide(frame->StatusBar(), &FrameStatue::hide_frame_pop);
        QTest::mouseClick(pop->findChild<QPushButton*>(QStringLiteral("btnOpen")), Qt::LeftButton);
        QCOMPARE(hide.count(), 1);
        QCOMPARE(frame->PopPanel()->CurrentPage(), 0);

        // The old pointer pop is not used after this; the instance is fetched anew once the frame
        // is gone.
        delete frame;
        // A new pop-up has no main window and drops what it is given.
        PopInfo* next = PopInfo::GetInstance();
        QVERIFY(!next->pMainFrame);
        next->ShowMsg(PopMsg(MSG_KIND_INFO, QStringLiteral("after")));
        QVERIFY(next->isHidden());
        // This class has no cleanup, so the test removes the instance itself; otherwise it would
        // live on into later tests.
        PopInfo::DestroyInstance();
    }
};

// The .moc include that follows is needed because the Q_OBJECT classes are declared in this source
// file and not in a header.
CORVANE_TEST(TestPopInfo)
CORVANE_TEST(TestPopInfoMainWindow)
#include "tst_popinfo.moc"
