/*
 * Drives one Frame against a freshly started service and checks what each step leaves in the tab
 * bar, the auxiliary windows, the config file and the recorded messages. Login and Logout pair the
 * service session with showing and hiding the frame, because hiding it saves the session and the
 * next login restores it. Two recorders set up at the start collect pop-up texts and answered
 * message boxes, and init empties them before each step. Qt Test runs the steps in declaration
 * order on the same frame, so a step that logs out also logs admin in again before it ends.
 */
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "core/screenplace.h"
#include "testwait.h"

#include "widgets/pop_info.h"
#include "framework/mymessagbox.h"
#include "framework/pageform.h"
#include "live/liveform.h"
#include "mainwindow/auxiliarymonitorform.h"
#include "mainwindow/auxiliarytitleform.h"
#include "mainwindow/ccustomtabwidget.h"
#include "mainwindow/frame.h"
#include "mainwindow/sessionstate.h"

#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <algorithm>
#include <QtTest/QtTest>
#include <QtWidgets/QPushButton>

namespace {

// Packs the index into the upper 32 bits and the device into the lower: Chn(1, 2) is 2 * 2^32 + 1
// = 8589934593. The cast comes before the shift because shifting a 32-bit int by 32 is undefined.
// A device that is negative or wider than 32 bits would overwrite the index.
long long Chn(long long dev, int index) { return (static_cast<long long>(index) << 32) | dev; }

// Joined without a separator, so the data path has to end with one.
QString Ini() { return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini"); }

// processEvents() alone does not carry out deleteLater(), so the deferred deletions are sent
// explicitly first. The second call then runs whatever those deletions queued.
void Flush()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Plain numbers let a tab list be compared with a literal such as {0, 5, 1}; the order of the tabs
// is kept.
QList<int> WorkspaceIds(const QList<TAB_PAGE_E>& list)
{
    QList<int> out;
    for (TAB_PAGE_E id : list)
        out << id;
    return out;
}

} // namespace

// The main window's workspace over the real service: auxiliary windows,
// page requests wherever a page lives, the session saved at logout and
// restored at the next login, live panes, service events and the
// attendance program.
class TestWorkspace : public QObject
{
    Q_OBJECT
private:
    Frame* m_pFrame = nullptr;
    QStringList m_popTexts;
    // One entry for each answered box, so its size is the number of questions asked.
    QStringList m_asked;

    // The service session has to exist before the frame sets up its pages and shows itself. A
    // failing QCOMPARE returns from this helper only: the frame is then left as it was and the
    // calling step goes on.
    void Login(const std::string& user)
    {
        QCOMPARE(TestEnv::Login(user), 0);
        m_pFrame->InitPages();
        m_pFrame->ShowFrame(true);
    }
    // The frame is hidden and its deferred work run while the service still has its session; only
    // then does the session end. aForcedReloginStillSavesTheSession covers the opposite order.
    void Logout()
    {
        m_pFrame->ShowFrame(false);
        Flush();
        SVC_VERIFY(CServiceManager::GetInstance()->SessionLogout());
    }
    QString Group(const QString& user) { return SessionState::LoginGroup(QStringLiteral("127.0.0.1"), user); }

private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService("workspace"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_pFrame = new Frame;
        PopInfo::GetInstance()->SetIntervalForTest(5);
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& msg) { m_popTexts << msg.strText; });
        // Stands in for the user: each box is noted and answered with 1, the answer on which
        // aRemovedDiskClosesItsPagesInEveryWindow expects the pages to close.
        MyMessagBox::SetTestResponder([this](MyMessagBox*) {
            m_asked << QStringLiteral("asked");
            return 1;
        });
        m_pFrame->InitPages();
        m_pFrame->ShowFrame(true);
    }
    void cleanupTestCase()
    {
        // The responder captures this object, so it is taken out before the object goes away and
        // before the frame is destroyed.
        MyMessagBox::SetTestResponder(nullptr);
        delete m_pFrame;
    }
    void init()
    {
        // Pages still made in steps after a login note what their panels
        // cannot read on this site (it has no favourites): not this step's.
        QTRY_VERIFY_WITH_TIMEOUT(!m_pFrame->PagesStillBuilding(), 60000);
        // Notes of earlier steps still queued would be counted as this one's.
        QTRY_VERIFY(PopInfo::GetInstance()->isHidden());
        // Cleared last, because both waits above run the event loop and can still add entries.
        m_popTexts.clear();
        m_asked.clear();
    }

    void aDraggedOutTabGetsAWindowAndComesBack()
    {
        m_pFrame->OpenTab(TAB_PAGE_ALARM_RECORD);
        m_pFrame->TabBar()->CloseTab(TAB_PAGE_ALARM_RECORD, false); // what a drag does first
        m_pFrame->OnDragTabOut(TAB_PAGE_ALARM_RECORD);
        QCOMPARE(m_pFrame->AuxWindows().size(), 1);
        AuxiliaryMonitorForm* aux = m_pFrame->AuxWindows().first();
        QVERIFY(aux->isVisible());
        // 1024 x 768, or what the screen holds (800 x 600 offscreen).
        QCOMPARE(aux->minimumSize(), QSize(1024, 768).boundedTo(aux->screen()->availableGeometry().size()));
        // 11 is the number behind TAB_PAGE_ALARM_RECORD; the saved session uses the same numbers.
        QCOMPARE(WorkspaceIds(aux->GetTabList()), QList<int>{11});
        QVERIFY(!m_pFrame->TabBar()->GetTabList().contains(TAB_PAGE_ALARM_RECORD));

        // A request for the page shows it where it lives.
        m_pFrame->OpenTab(TAB_PAGE_ALARM_RECORD);
        QVERIFY(!m_pFrame->TabBar()->GetTabList().contains(TAB_PAGE_ALARM_RECORD));
        QCOMPARE(aux->GetCurrentPage(), TAB_PAGE_ALARM_RECORD);

        // Full screen of that page hides its window only.
        m_pFrame->OnVideoFullScreen(TAB_PAGE_ALARM_RECORD, true);
        QVERIFY(!aux->isVisible());
        QVERIFY(m_pFrame->isVisible());
        m_pFrame->OnVideoFullScreen(TAB_PAGE_ALARM_RECORD, false);
        QVERIFY(aux->isVisible());

        // Closing the window hands its pages back to the main window.
        aux->OpenTab(TAB_PAGE_PLAYBACK);
        // Fetched before the window closes, as the same object has to survive it. A page still
        // parented to the window would be destroyed with it and leave this pointer dangling.
        PageForm* page = m_pFrame->Page(TAB_PAGE_PLAYBACK);
        aux->close_slot();
        Flush();
        QVERIFY(m_pFrame->AuxWindows().isEmpty());
        QCOMPARE(page->parentWidget(), static_cast<QWidget*>(m_pFrame));
        // Handed back does not mean open: the page stays closed and hidden, without a tab, until
        // it is asked for again.
        QVERIFY(!page->m_bOpened);
        QVERIFY(page->isHidden());
        m_pFrame->OpenTab(TAB_PAGE_PLAYBACK);
        QVERIFY(m_pFrame->TabBar()->GetTabList().contains(TAB_PAGE_PLAYBACK));
        m_pFrame->TabBar()->CloseTab(TAB_PAGE_PLAYBACK, true);
    }

    void theLastTabLeavingAWindowDeletesIt()
    {
        m_pFrame->OnDragTabOut(TAB_PAGE_EMAP);
        QCOMPARE(m_pFrame->AuxWindows().size(), 1);
        AuxiliaryMonitorForm* aux = m_pFrame->AuxWindows().first();
        aux->CloseTab(TAB_PAGE_EMAP);
        // The window may go only once the event loop runs, hence the retry. The aux pointer must
        // not be used after this.
        QTRY_VERIFY(m_pFrame->AuxWindows().isEmpty());
    }

    void theAuxiliaryTitleMaximisesAndRestores()
    {
        m_pFrame->OnDragTabOut(TAB_PAGE_EMAP);
        AuxiliaryMonitorForm* aux = m_pFrame->AuxWindows().first();
        // A window as large as the screen has no room to stand at 40, 30, so the expected place
        // below is worked out by FitWindow instead of being written as numbers.
        aux->move(40, 30);
        // Restored where it was, moved in as far as keeps it whole.
        const QPoint before = ScreenPlace::FitWindow(aux->screen()->availableGeometry(), aux->geometry()).topLeft();
        QTest::mouseDClick(aux->TitleBar(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 10));
        QVERIFY(aux->IsMaxState());
        QVERIFY(aux->TitleBar()->GetMaxButton()->isChecked());
        QTest::mouseDClick(aux->TitleBar(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 10));
        QVERIFY(!aux->IsMaxState());
        QCOMPARE(aux->pos(), before);
        aux->close_slot();
        Flush();
    }

    void theSessionComesBackAtTheNextLogin()
    {
        CCustomTabWidget* tabs = m_pFrame->TabBar();
        m_pFrame->OpenTab(TAB_PAGE_LIVE_1);
        m_pFrame->OpenTab(TAB_PAGE_PLAYBACK);
        m_pFrame->OnDragTabOut(TAB_PAGE_ALARM_RECORD);
        AuxiliaryMonitorForm* aux = m_pFrame->AuxWindows().first();
        aux->move(100, 120);
        // Asked for again so that playback, page 5, is the main window's current page when the
        // session is saved.
        m_pFrame->OpenTab(TAB_PAGE_PLAYBACK);
        // A live pane and the history go along.
        CViewBean view;
        view.nLayout = 3;
        view.mapRes[0].lChnId = Chn(1, 2);
        LiveForm* live = qobject_cast<LiveForm*>(m_pFrame->Page(TAB_PAGE_LIVE_1));
        live->OnPlayView(view);
        // What a pane shows is what it plays: the save waits for the start.
        auto firstPane = [live]() {
            CViewBean shown;
            live->GetCurView(shown);
            return shown.mapRes.at(0).lChnId;
        };
        QTRY_COMPARE_WITH_TIMEOUT(firstPane(), Chn(1, 2), 10000);
        std::list<long long> history = {Chn(1, 1), Chn(2, 1)};
        QCOMPARE(CServiceManager::GetInstance()->HisAddHistoryItems(history), 0);
        // One list is filled and the other left empty, so that the two kinds of alarm types can be
        // told apart in the saved values.
        std::list<long long> panel = {4, 5};
        std::list<long long> door;
        QCOMPARE(CServiceManager::GetInstance()->InitAlarmSubType(panel, door), 0);

        Logout();
        QVERIFY(m_pFrame->AuxWindows().isEmpty());
        QSettings ini(Ini(), QSettings::IniFormat);
        ini.beginGroup(Group(QStringLiteral("admin")));
        // Windows are separated by % and the pages of one window by _, with the main window first:
        // it holds 0, 5 and 1, and the auxiliary window holds 11. CurrentPage below has one page
        // per window in the same order.
        QCOMPARE(ini.value(QStringLiteral("LastOpenPage")).toString(), QStringLiteral("0_5_1%11"));
        QCOMPARE(ini.value(QStringLiteral("CurrentPage")).toString(), QStringLiteral("5%11"));
        // section() from 1 drops the main window's part and keeps all that follows the first %.
        // The 100 and 120 are the position given to move() above.
        QCOMPARE(ini.value(QStringLiteral("LastScreenPos")).toString().section(QLatin1Char('%'), 1),
                 QStringLiteral("0_100_120_0"));
        // Channel ids are joined by _ in the order they were added, here 4294967297_4294967298,
        // while the alarm types below are joined by %.
        QCOMPARE(ini.value(QStringLiteral("HistoryId")).toString(), QStringLiteral("%1_%2").arg(Chn(1, 1)).arg(Chn(2, 1)));
        QCOMPARE(ini.value(QStringLiteral("DetectorAlarm")).toString(), QStringLiteral("4%5"));
        QCOMPARE(ini.value(QStringLiteral("AccessCtrlAlarm")).toString(), QString());
        ini.endGroup();
        QVERIFY(QFile::exists(CCommonUtil::GetDefaultDataPath() + QStringLiteral("admin_screen.ini")));

        // Empties the pane first, so that the channel found after the login can only come from the
        // restored session. A pane without a channel reports 0.
        CViewBean empty;
        live->OnPlayView(empty);
        QCOMPARE(firstPane(), 0LL);
        Login("admin");
        QCOMPARE(WorkspaceIds(tabs->GetTabList()), (QList<int>{0, 5, 1}));
        QCOMPARE(tabs->m_nCurPage, 5);
        QVERIFY(m_pFrame->IsMaxState());
        QCOMPARE(m_pFrame->AuxWindows().size(), 1);
        // Fetched again because the earlier window was deleted at logout. The live page belongs to
        // the frame and outlasts the logout, so its pointer still holds.
        aux = m_pFrame->AuxWindows().first();
        QCOMPARE(WorkspaceIds(aux->GetTabList()), QList<int>{11});
        // Where it was, moved in as far as keeps it whole (800 x 600 offscreen).
        QCOMPARE(aux->pos(), ScreenPlace::FitWindow(aux->screen()->availableGeometry(), QRect(QPoint(100, 120), aux->size())).topLeft());
        // The main window plays the panes again; the page itself only marks.
        QTRY_COMPARE_WITH_TIMEOUT(firstPane(), Chn(1, 2), 10000);
        std::list<CHN_ID> recovered;
        QCOMPARE(live->GetHistoryList(recovered), 0);
        QCOMPARE(recovered, (std::list<CHN_ID>{Chn(1, 1), Chn(2, 1)}));
        std::list<long long> restored;
        SVC_VERIFY(CServiceManager::GetInstance()->GetAlarmType(ALARM_GROUP_ALARM_PANEL, restored));
        QCOMPARE(restored, (std::list<long long>{4, 5}));
    }

    // A forced re-login ends the service's session before the window saves
    // what it shows: the save still goes to that user's group.
    void aForcedReloginStillSavesTheSession()
    {
        m_pFrame->OpenTab(TAB_PAGE_PLAYBACK);
        {
            // With the group removed, whatever is found later must come from this save. The inner
            // scope destroys the QSettings object, which writes the removal out before the frame
            // saves.
            QSettings ini(Ini(), QSettings::IniFormat);
            ini.remove(Group(QStringLiteral("admin")));
        }
        SVC_VERIFY(CServiceManager::GetInstance()->SessionLogout());
        m_pFrame->ShowFrame(false);
        Flush();
        QSettings ini(Ini(), QSettings::IniFormat);
        ini.beginGroup(Group(QStringLiteral("admin")));
        QVERIFY(ini.value(QStringLiteral("LastOpenPage")).toString().contains(QLatin1Char('5')));
        ini.endGroup();
        Login("admin");
    }

    void screenRestoreOffKeepsAuxiliaryPagesOut()
    {
        CStartupParam startup;
        // Read first, so that storing the record changes the restore switch and keeps its other
        // values.
        SimControl::ReadStartupRecord(startup);
        startup.nScreenRestore = 0;
        QCOMPARE(SimControl::StoreStartupRecord(startup), 0);
        // Live page 2 sits in an auxiliary window: its view is not kept.
        m_pFrame->OnDragTabOut(TAB_PAGE_LIVE_2);
        CViewBean view;
        view.mapRes[3].lChnId = Chn(1, 3);
        qobject_cast<LiveForm*>(m_pFrame->Page(TAB_PAGE_LIVE_2))->OnPlayView(view);
        Logout();
        QSettings screens(CCommonUtil::GetDefaultDataPath() + QStringLiteral("admin_screen.ini"), QSettings::IniFormat);
        QVERIFY(!screens.childGroups().contains(QStringLiteral("screen2")));
        Login("admin");
        QVERIFY(m_pFrame->AuxWindows().isEmpty());
        QVERIFY(m_pFrame->IsMaxState());
        // The stored record outlives this step, so the switch is turned on again for the steps
        // that follow.
        startup.nScreenRestore = 1;
        QCOMPARE(SimControl::StoreStartupRecord(startup), 0);
    }

    void namesFromTheServerStayInTheDataFolder_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("non-ASCII") << QStringLiteral("Zoë监控") << QStringLiteral("Zoë监控_screen.ini");
        // The dots, slashes, backslash and colon are dropped and the letters stay: ../../evil\x:y
        // becomes evilxy. The row above shows that non-ASCII letters are kept.
        QTest::newRow("hostile") << QStringLiteral("../../evil\\x:y") << QStringLiteral("evilxy_screen.ini");
    }
    void namesFromTheServerStayInTheDataFolder()
    {
        QFETCH(QString, user);
        QFETCH(QString, fileName);
        Logout();
        Login(user.toUtf8().toStdString());
        m_pFrame->OpenTab(TAB_PAGE_PLAYBACK);
        Logout();
        const QString data = CCommonUtil::GetDefaultDataPath();
        QVERIFY(QFile::exists(data + fileName));
        QSettings ini(Ini(), QSettings::IniFormat);
        // QSettings splits keys at slashes and childGroups() lists the top level only. Finding the
        // whole group name there shows that slashes in the user name made no nested groups.
        QVERIFY2(ini.childGroups().contains(SessionState::LoginGroup(QStringLiteral("127.0.0.1"), user)), qPrintable(user));
        // Nothing was written above the data folder.
        QDir up(data);
        up.cdUp();
        QVERIFY(!QFile::exists(up.filePath(QStringLiteral("evil"))));
        // The second login with the unchanged name has to find the saved group again; the current
        // page 5 proves that it did.
        Login(user.toUtf8().toStdString());
        QCOMPARE(m_pFrame->TabBar()->m_nCurPage, 5);
        Logout();
        Login("admin");
    }

    void soundTextsOfAnAlarmReachThePlayer()
    {
        CAlarmParam param;
        SVC_VERIFY(CServiceManager::GetInstance()->GetSysConfig(200, &param));
        param.nSoundOn = 1;
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(200, &param), 0);
        QSignalSpy spy(m_pFrame, &Frame::sendSoundText);
        // The event carries the addresses of the alarm and the texts as integers and is handled
        // after RaiseEvent returns, so both are static to stay alive.
        static CAlarmBean alarm;
        alarm.nAlarmType = ALARM_TYPE_MOTION_START;
        alarm.lSourceId = Chn(1, 2);
        alarm.strAlarmTime = "2026-03-01 08:00:00";
        alarm.strSourceName = "A-Cam 02";
        static std::list<std::string> texts = {"Alarm ${1} ${2}", "${0}", "at ${3}"};
        SimControl::RaiseEvent(5, CEventBean(43, reinterpret_cast<long long>(&alarm), reinterpret_cast<long long>(&texts), 0));
        QVERIFY(SimControl::WaitIdle(15000));
        QTRY_COMPARE(spy.count(), 3);
        // Each placeholder is filled in with a space on both sides: "Alarm " + " NVR Building A "
        // + " " + " A-Cam 02 ". That gives two spaces after Alarm and three between the names.
        QCOMPARE(spy[0][0].toString(), QStringLiteral("Alarm  NVR Building A   A-Cam 02 "));
        QCOMPARE(spy[1][0].toString(), QStringLiteral(" Building A "));
        QCOMPARE(spy[2][0].toString(), QStringLiteral("at  2026-03-01 08:00:00 "));

        // The same event is raised again with only the sound switch off, so the count has to stay
        // at 3.
        param.nSoundOn = 0;
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(200, &param), 0);
        SimControl::RaiseEvent(5, CEventBean(43, reinterpret_cast<long long>(&alarm), reinterpret_cast<long long>(&texts), 0));
        QVERIFY(SimControl::WaitIdle(15000));
        QVERIFY(TestWait::TimersArmedBefore(0)); // what the event queued has run
        QCOMPARE(spy.count(), 3);
    }

    void linkageFailuresAndErrorsAreShown()
    {
        SimControl::RaiseEvent(5, CEventBean(13, 1, 2018, 0));
        // No device is known under 777, so the text shows the number itself, where 1 above is
        // shown by its name.
        SimControl::RaiseEvent(5, CEventBean(14, 777, 2018, 0));
        SimControl::RaiseEvent(3, CEventBean(107, 0, 2025, 0));
        QVERIFY(SimControl::WaitIdle(15000));
        QTRY_COMPARE(m_popTexts.size(), 3);
        // Events of different groups may arrive in either order.
        auto shown = [this](const QString& strStart) {
            // Compares the start only, up to the opening bracket, and leaves the text inside the
            // brackets open.
            return std::any_of(m_popTexts.cbegin(), m_popTexts.cend(), [&strStart](const QString& t) { return t.startsWith(strStart); });
        };
        QVERIFY(shown(QStringLiteral("Failed to go to the alarm-triggered preset of NVR Building A(")));
        QVERIFY(shown(QStringLiteral("Failed to trigger alarm output of 777(")));
        QVERIFY(m_popTexts.contains(QStringLiteral("You do not have device or operate permission.")));
    }

    void aRemovedDiskClosesItsPagesInEveryWindow()
    {
        // One page sits in the main window and one in an auxiliary window, so that a single event
        // has to reach both.
        m_pFrame->OpenTab(TAB_PAGE_VEHICLE);
        m_pFrame->OnDragTabOut(TAB_PAGE_FACE);
        PageForm* face = m_pFrame->Page(TAB_PAGE_FACE);
        SimControl::RaiseEvent(23, CEventBean(101, 0, 0, 0));
        QVERIFY(SimControl::WaitIdle(15000));
        QVERIFY(TestWait::TimersArmedBefore(0)); // what the event queued has run
        QVERIFY(m_asked.isEmpty());              // not acted on without 1
        SimControl::RaiseEvent(23, CEventBean(101, 0, 1, 0));
        QVERIFY(SimControl::WaitIdle(15000));
        // One question covers both pages, not one for each.
        QTRY_COMPARE(m_asked.size(), 1);
        QVERIFY(!m_pFrame->TabBar()->GetTabList().contains(TAB_PAGE_VEHICLE));
        QTRY_VERIFY(m_pFrame->AuxWindows().isEmpty());
        QVERIFY(!face->m_bOpened);
        // None of those pages open: no question.
        SimControl::RaiseEvent(23, CEventBean(101, 0, 1, 0));
        QVERIFY(SimControl::WaitIdle(15000));
        QVERIFY(TestWait::TimersArmedBefore(0)); // what the event queued has run
        QCOMPARE(m_asked.size(), 1);
    }

    void theAttendanceProgramIsASettingAndNeverWaitedFor()
    {
        const QString failed = QStringLiteral("Please check if the attendance management program is properly installed.");
        // No program path is set yet, so the request ends in the failure note. A file that cannot
        // be executed gives the same note further down.
        m_pFrame->showTab_slot(PAGE_BTN_ATTENDANCE);
        QTRY_VERIFY(m_popTexts.contains(failed));
        m_popTexts.clear();

        // A program that starts and keeps running.
        const QString program = CCommonUtil::GetDefaultDataPath() + QStringLiteral("attendance.sh");
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script sleeps so that it is still running when the second request comes.
        script.write("#!/bin/sh\nsleep 5\n");
        script.close();
        QSettings ini(Ini(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Attendance/ProgramPath"), program);
        // Written out at once, so that the frame finds the path when it reads the settings.
        ini.sync();
        m_pFrame->showTab_slot(PAGE_BTN_ATTENDANCE);
        QTRY_VERIFY(m_popTexts.contains(failed)); // not executable yet
        m_popTexts.clear();
        script.setPermissions(script.permissions() | QFile::ExeOwner);
        m_pFrame->showTab_slot(PAGE_BTN_ATTENDANCE);
        QTRY_COMPARE(m_pFrame->AttendanceProcess()->state(), QProcess::Running);
        // While the program runs, another request only shows a note and starts no second copy.
        m_pFrame->showTab_slot(PAGE_BTN_ATTENDANCE);
        QTRY_VERIFY(m_popTexts.contains(QStringLiteral("The attendance management program is running.")));
        m_pFrame->AttendanceProcess()->kill();
        // Waits for the killed program to end, as the check below expects it not to be running.
        m_pFrame->AttendanceProcess()->waitForFinished(3000);

        // The process check of our own finds a running program by its file.
        QCOMPARE(m_pFrame->GetProcessState(QCoreApplication::applicationFilePath()), QProcess::Running);
        QCOMPARE(m_pFrame->GetProcessState(program), QProcess::NotRunning);
        ini.remove(QStringLiteral("Attendance"));
    }
};

CORVANE_TEST(TestWorkspace)
#include "tst_workspace.moc"
