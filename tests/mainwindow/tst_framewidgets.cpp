#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "alarms/alarmviewwidget.h"
#include "widgets/pop_info.h"
#include "core/style_sheet.h"
#include "download/taskwindow.h"
#include "mainwindow/ccustomtabwidget.h"
#include "mainwindow/frame.h"
#include "mainwindow/framepop.h"
#include "mainwindow/framestatue.h"
#include "mainwindow/frametitle.h"
#include "mainwindow/maintabbutton.h"
#include "mainwindow/menuwdt.h"
#include "mainwindow/pictransferthread.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"

#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SvcResult.h"
#include "SimControl.h"

#include <QtGui/QMovie>
#include <QtTest/QtTest>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

namespace {

int Calls(const char* szOp)
{
    int n = 0;
    for (const SimControl::CallRecord& call : SimControl::CallLog())
        n += call.strOp == szOp ? 1 : 0;
    return n;
}

int Theme()
{
    int theme = -1;
    if (const int rc = CServiceManager::GetInstance()->GetSysConfig(1100, &theme); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("GetSysConfig answered %1").arg(rc)), __FILE__, __LINE__);
    return theme;
}

} // namespace

// The frame pieces of the main window: thumbnail size, the pop-up panel,
// the status bar and the theme switch reaching the styled widgets.
class TestFrameWidgets : public QObject
{
    Q_OBJECT
private:
    Frame* m_pFrame = nullptr;

private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        StyleSheet::GetInstance()->InitStyle();
        m_pFrame = new Frame;
        m_pFrame->InitPages();
        m_pFrame->ShowFrame(true);
    }
    void cleanupTestCase() { delete m_pFrame; }

    void thumbnailSize_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("thumb");
        QTest::newRow("box itself") << QSize(168, 105) << QSize(168, 105);
        QTest::newRow("small, not enlarged") << QSize(100, 50) << QSize(100, 50);
        QTest::newRow("twice the box") << QSize(336, 210) << QSize(168, 105);
        QTest::newRow("wide") << QSize(1920, 1080) << QSize(168, 94);
        QTest::newRow("tall") << QSize(1080, 1920) << QSize(59, 105);
        QTest::newRow("square") << QSize(400, 400) << QSize(105, 105);
        QTest::newRow("a line") << QSize(1000, 1) << QSize(168, 0);
        QTest::newRow("a column") << QSize(1, 1000) << QSize(0, 105);
        QTest::newRow("narrow but short") << QSize(169, 50) << QSize(168, 49);
    }
    void thumbnailSize()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, thumb);
        int width = -1;
        int height = -1;
        PicTransferThread::GetThumbSize(QImage(picture, QImage::Format_RGB32), width, height);
        QCOMPARE(QSize(width, height), thumb);
    }

    void thumbnailWorkerFillsAndPrunesTheFolder()
    {
        const QString pics = CCommonUtil::GetPicTempDir();
        const QString thumbs = CCommonUtil::GetLitPicTempDir();
        QImage(1920, 1080, QImage::Format_RGB32).save(pics + QStringLiteral("wide.jpg"));
        QImage(1, 1000, QImage::Format_RGB32).save(pics + QStringLiteral("column.png"));
        QFile broken(pics + QStringLiteral("broken.jpg"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();
        QImage(10, 10, QImage::Format_RGB32).save(thumbs + QStringLiteral("orphan.png"));
        QMutex mutex(QMutex::Recursive);
        PicTransferThread worker(&mutex, CUserBean());
        worker.start();
        QVERIFY(worker.wait(20000));
        QCOMPARE(QImage(thumbs + QStringLiteral("wide.jpg")).size(), QSize(168, 94));
        QCOMPARE(QImage(thumbs + QStringLiteral("column.png")).size(), QSize(168, 105));
        QVERIFY(!QFile::exists(thumbs + QStringLiteral("broken.jpg")));
        QVERIFY(!QFile::exists(thumbs + QStringLiteral("orphan.png")));
    }

    void latestAlarmButtonTogglesTheAlarmPage()
    {
        FramePop* pop = m_pFrame->PopPanel();
        FrameStatue* status = m_pFrame->StatusBar();
        status->AlarmButton()->click();
        QVERIFY(pop->isVisible());
        QCOMPARE(pop->CurrentPage(), 0);
        QVERIFY(pop->IsShown());
        QCOMPARE(pop->TitleLabel()->text(), QStringLiteral("Latest Alarm"));
        // Flush above the status bar, as wide as it.
        QCOMPARE(pop->width(), status->width());
        QCOMPARE(pop->geometry().bottom() + 1, status->mapToGlobal(QPoint(0, 0)).y());
        status->AlarmButton()->click();
        QVERIFY(!pop->isVisible());
        QVERIFY(!pop->IsShown());

        // Message page: the alarm button replaces it; the history button
        // leaves it as it is.
        pop->OnShowHistoryMsg();
        QCOMPARE(pop->CurrentPage(), 1);
        QVERIFY(pop->SoundButton()->isHidden());
        pop->OnShowHistoryMsg();
        QCOMPARE(pop->CurrentPage(), 1);
        QVERIFY(pop->isVisible());
        status->AlarmButton()->click();
        QCOMPARE(pop->CurrentPage(), 0);
        QVERIFY(pop->isVisible());

        // Opening the task window closes the alarm page; an open message
        // page gives way to the alarm page instead.
        status->TaskButton()->click();
        QVERIFY(!pop->isVisible());
        status->TaskButton()->click(); // closes the task window again
        pop->OnShowHistoryMsg();
        status->TaskButton()->click();
        QVERIFY(pop->isVisible());
        QCOMPARE(pop->CurrentPage(), 0);
        pop->ShowPage(-1);
        status->GetTaskWindow()->hide();
    }

    void linkViewOptionGatesTheAlarmView()
    {
        FramePop* pop = m_pFrame->PopPanel();
        QSignalSpy spy(pop, &FramePop::showViewSig);
        pop->LinkViewCheck()->SetChecked(false);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), false);
        QVERIFY(!m_pFrame->AlarmView()->m_bLinkView);
        m_pFrame->showAlarmViewSlot();
        QVERIFY(!m_pFrame->AlarmView()->isVisible());
        pop->LinkViewCheck()->SetChecked(true);
        m_pFrame->showAlarmViewSlot();
        QVERIFY(m_pFrame->AlarmView()->isVisible());
        // The status bar's button toggles it.
        m_pFrame->OnShowAlarmPage();
        QVERIFY(!m_pFrame->AlarmView()->isVisible());
    }

    void soundButtonWritesTheRecordAndFollowsTheReport()
    {
        FramePop* pop = m_pFrame->PopPanel();
        StyleSheet* styles = StyleSheet::GetInstance();
        QVERIFY(pop->IsSoundOn());
        QCOMPARE(pop->SoundButton()->styleSheet(), styles->GetStyle(STYLE_SOUND_ON_BUTTON));
        pop->SoundButton()->click();
        CAlarmParam record;
        SVC_VERIFY(CServiceManager::GetInstance()->GetSysConfig(200, &record));
        QCOMPARE(record.nSoundOn, 0);
        QTRY_COMPARE(pop->SoundButton()->styleSheet(), styles->GetStyle(STYLE_SOUND_OFF_BUTTON));
        // A change from elsewhere reaches the button too.
        record.nSoundOn = 1;
        SVC_VERIFY(CServiceManager::GetInstance()->SetSysConfig(200, &record));
        QTRY_COMPARE(pop->SoundButton()->styleSheet(), styles->GetStyle(STYLE_SOUND_ON_BUTTON));
        QVERIFY(pop->IsSoundOn());
    }

    // A record that could not be read is never written back blank: the
    // other alarm settings stay and the switch does not move.
    void soundButtonKeepsTheRecordWhenItCannotBeRead()
    {
        FramePop* pop = m_pFrame->PopPanel();
        CAlarmParam before;
        QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(200, &before), 0);
        QVERIFY(pop->IsSoundOn());
        SimControl::FailNext("GetSysConfig", 1000);
        pop->SoundButton()->click();
        CAlarmParam after;
        QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(200, &after), 0);
        QCOMPARE(after.nSoundOn, before.nSoundOn);
        QCOMPARE(after.nRepeatCount, before.nRepeatCount);
        QCOMPARE(after.strSoundFile, before.strSoundFile);
        QVERIFY(pop->IsSoundOn());
    }

    void downloadProgressAndSpeed_data()
    {
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("colourId");
        QTest::newRow("half") << 1 << 2 << "1/2" << 50 << 76;
        QTest::newRow("a third") << 1 << 3 << "1/3" << 33 << 75;
        QTest::newRow("none yet") << 0 << 7 << "0/7" << 0 << 75;
        QTest::newRow("no tasks") << 0 << 0 << "0/0" << 100 << 75;
    }
    void downloadProgressAndSpeed()
    {
        QFETCH(int, done);
        QFETCH(int, total);
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(int, colourId);
        FrameStatue* status = m_pFrame->StatusBar();
        status->slotUpdateDownProgress(done, total);
        QCOMPARE(status->ProgressBar()->format(), text);
        QCOMPARE(status->ProgressBar()->value(), value);
        QCOMPARE(status->ProgressBar()->palette().color(QPalette::Text),
                 QColor(StyleSheet::GetInstance()->GetStyle(colourId)));
    }

    void speedLabel_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<QString>("text");
        QTest::newRow("idle") << 0 << "0.00kbps";
        QTest::newRow("kilobits") << 512500 << "512.50kbps";
        QTest::newRow("at the edge") << 1000000 << "1000.00kbps";
        QTest::newRow("megabits") << 1000500 << "1.00Mbps";
        QTest::newRow("more") << 25000000 << "25.00Mbps";
    }
    void speedLabel()
    {
        QFETCH(int, speed);
        QFETCH(QString, text);
        m_pFrame->StatusBar()->slotUpdateDownSpeed(speed);
        QCOMPARE(m_pFrame->StatusBar()->SpeedLabel()->text(), text);
    }

    void viewTaskOpensTheRightTabEvenWhenOpen()
    {
        FrameStatue* status = m_pFrame->StatusBar();
        TaskWindow* tasks = status->GetTaskWindow();
        QSignalSpy hide(status, &FrameStatue::hide_frame_pop);
        status->OnShowTask(1);
        QVERIFY(tasks->isVisible());
        QCOMPARE(tasks->CurrentTab(), 1);
        status->OnShowTask(2);
        QVERIFY(tasks->isVisible());
        QCOMPARE(tasks->CurrentTab(), 2);
        QCOMPARE(hide.count(), 2);
        tasks->hide();
        // No download runs: the indicator stays idle.
        status->OnUpdateDownloadStatus();
        QVERIFY(!status->TaskButton()->isHidden());
        QVERIFY(status->DownloadingPicture()->isHidden());
        QVERIFY(status->ProgressStrip()->isHidden());
    }

    void userNameFollowsTheLogin()
    {
        QCOMPARE(m_pFrame->StatusBar()->UserLabel()->text(), QStringLiteral("admin"));
    }

    void themeSwitchReachesTheStyledWidgets()
    {
        FrameTitle* title = m_pFrame->TitleBar();
        FramePop* pop = m_pFrame->PopPanel();
        FrameStatue* status = m_pFrame->StatusBar();
        m_pFrame->showTab_slot(2);
        QCOMPARE(Theme(), 0);
        const QString lightSound = pop->SoundButton()->styleSheet();
        QVERIFY(status->DownloadingMovie()->fileName().contains(QLatin1String("picwhite")));

        SimControl::ClearCallLog();
        title->SwitchTheme(1);
        QCOMPARE(Theme(), 1);
        QCOMPARE(Calls("ReportEvent"), 1);
        StyleSheet* styles = StyleSheet::GetInstance();
        // Event 134 went round the service: every styled widget re-read its ids.
        QTRY_VERIFY(status->DownloadingMovie()->fileName().contains(QLatin1String("picblack")));
        QTRY_COMPARE(pop->SoundButton()->styleSheet(), styles->GetStyle(STYLE_SOUND_ON_BUTTON));
        QVERIFY(pop->SoundButton()->styleSheet() != lightSound);
        QFrame* middle = title->GetTabWidget()->TabButton(5)->findChild<QFrame*>(QStringLiteral("middle"));
        QCOMPARE(middle->styleSheet(), styles->GetStyle(STYLE_TAB_MIDDLE_CURRENT));
        QVERIFY(title->ThemeGroup()->checkedAction());

        // The theme in force again: nothing stored, nothing reported.
        SimControl::ClearCallLog();
        title->SwitchTheme(1);
        QCOMPARE(Calls("ReportEvent"), 0);
        QCOMPARE(Calls("SetSysConfig"), 0);

        title->SwitchTheme(0);
        QCOMPARE(Theme(), 0);
        QTRY_VERIFY(status->DownloadingMovie()->fileName().contains(QLatin1String("picwhite")));
        QTRY_COMPARE(pop->SoundButton()->styleSheet(), lightSound);

        // A theme record that cannot be read is not written over: the
        // reason is shown and nothing is stored or reported.
        QStringList notes;
        QWidget host;
        QWidget* frame = PopInfo::GetInstance()->pMainFrame;
        PopInfo::GetInstance()->pMainFrame = &host;
        QMetaObject::Connection c = connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
                                            [&notes](PopMsg& msg) { notes << msg.strText; });
        SimControl::ClearCallLog();
        SimControl::FailNext("GetSysConfig", SVC_ERR_SERVER_BUSY);
        title->SwitchTheme(1);
        QCOMPARE(Calls("SetSysConfig"), 0);
        QCOMPARE(Calls("ReportEvent"), 0);
        QCOMPARE(Theme(), 0);
        QTRY_COMPARE(notes, QStringList{"Server busy."});
        disconnect(c);
        PopInfo::GetInstance()->pMainFrame = frame;
        SimControl::ClearFaults();
    }

    void titleBarMenusFollowTheLogin()
    {
        FrameTitle* title = m_pFrame->TitleBar();
        // An ordinary login: no switch-user menu, a click switches at once.
        QVERIFY(!title->SwitchUserMenu());
        {
            // A title bar of its own: the main window's would switch for real.
            FrameTitle alone;
            QSignalSpy switching(&alone, &FrameTitle::switch_user);
            alone.Button("changeBtn")->click();
            QTRY_COMPARE(switching.count(), 1);
        }
        QStringList help;
        for (QAction* action : title->HelpMenu()->actions())
            help << action->text();
        QCOMPARE(help.last(), QStringLiteral("Open Source Software Licenses"));
        QVERIFY(help.contains(QStringLiteral("Config Wizard"))); // the administrator may add devices
        // The wizard adds devices: not offered without that right.
        SimControl::SetPermissionOverride(USER_PERM_DEVICE_MANAGEMENT, false);
        title->InitMenus();
        help.clear();
        for (QAction* action : title->HelpMenu()->actions())
            help << action->text();
        QVERIFY(!help.contains(QStringLiteral("Config Wizard")));
        SimControl::ClearPermissionOverrides();
        title->InitMenus();
        // The module menu offers what the main window says is available.
        QVERIFY(title->GetMenuWdt()->ShownModules().contains(16));
        SimControl::SetCapability(UI_CAP_DEVICES, false);
        title->InitMenus();
        QVERIFY(!title->GetMenuWdt()->ShownModules().contains(16));
        SimControl::SetCapability(UI_CAP_DEVICES, true);
        title->InitMenus();
    }
};

CORVANE_TEST(TestFrameWidgets)
#include "tst_framewidgets.moc"
