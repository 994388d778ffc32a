// Smoke test of the whole client over the real service. It logs in through
// the login dialog as each user level, opens every page the main window
// offers that user (every row of the main window's page table it may open),
// runs each page's main actions and the main window's own,
// and fails when any call reached a service operation that is not built
// (the service's call log) or when Qt printed any warning.
//
// To join it, a page adds one entry to kPageActions below: its TAB_PAGE_E id
// and a function that runs its main actions on the opened page (search,
// play, open its dialogs and close them). A page without an entry is still
// opened and closed for every user who may open it.

#include "../login/logintest.h"
#include "testmain.h"

#include "alarms/alarmrecordform.h"
#include "devices/cstatuswindow.h"
#include "devices/devencode.h"
#include "devices/devmanageform.h"
#include "framework/pageform.h"
#include "login/load_translator.h"
#include "live/liveform.h"
#include "login/loginprogress.h"
#include "mainwindow/ccustomtabwidget.h"
#include "mainwindow/customform.h"
#include "mainwindow/frame.h"
#include "mainwindow/frametitle.h"
#include "mainwindow/modulebtn.h"
#include "mainwindow/pagetable.h"
#include "playback/playbackform.h"
#include "ptz/videoptz.h"
#include "ptz/videoptzfixed.h"
#include "video/livevideomanager.h"
#include "video/video_play.h"
#include "wall/wall_scene.h"
#include "wall/wallform.h"
#include "widgets/custombtn.h"
#include "widgets/custom_calendar.h"

#include <QtCore/QMutex>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include <functional>
#include <set>

using namespace LoginTest;

namespace {

struct PageActions
{
    TAB_PAGE_E id;
    std::function<void(PageForm* pPage, Frame* pFrame)> run;
};

// Lets queued answers of the service reach the page for a short while.
void Settle(int nMs = 300)
{
    SimControl::WaitIdle(2000);
    QTest::qWait(nMs);
}

// Closes the modal dialog a click is about to open, once it runs.
void CloseNextModal()
{
    QTimer::singleShot(50, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
}

const PageActions kPageActions[] = {
    // Home: every module tile it shows opens its page.
    {TAB_PAGE_HOME,
     [](PageForm* pPage, Frame* pFrame) {
         auto* home = static_cast<CustomForm*>(pPage);
         for (int id = 0; id < PAGE_BTN_COUNT; ++id) {
             ModuleBtn* tile = home->Tile(id);
             if (!tile || !tile->isVisible())
                 continue;
             CloseNextModal(); // the system configuration tile opens a dialog
             tile->click();
             QCoreApplication::processEvents();
             pFrame->OpenTab(TAB_PAGE_HOME);
         }
     }},
    // Live: the dome played in the first window and steered from the
    // floating panel, its tabs opened, then from the docked panel.
    {TAB_PAGE_LIVE_1,
     [](PageForm* pPage, Frame*) {
         auto* live = static_cast<LiveForm*>(pPage);
         LiveVideoManager* manager = live->GetVideoManager();
         VideoPlay* pane = manager->GetPane(0);
         if (!pane)
             return;
         pane->StartLive(static_cast<CHN_ID>((1LL << 32) | 3), 1, false, true, static_cast<PLAY_TYPE_E>(3));
         Settle();
         manager->SetSelPane(0);
         manager->OnShowPtz(0);
         VideoPtz* ptz = manager->GetPtz();
         ptz->on_btnN_pressed();
         ptz->OnBtnReleased();
         ptz->on_btnPatrol_clicked();
         ptz->on_btnPreset_clicked();
         VideoPtzFixed* docked = live->GetPtzFixed();
         emit docked->sigSwitchPtzMode(false);
         emit docked->sigBtnEPressed();
         emit docked->sigReleased();
         docked->slotBtnPtzMode();
         pane->StopPlay();
         Settle(100);
     }},
    // Playback: yesterday's recordings of the first camera searched and
    // played, then every window closed.
    {TAB_PAGE_PLAYBACK,
     [](PageForm* pPage, Frame*) {
         auto* playback = static_cast<PlayBackForm*>(pPage);
         emit playback->GetCalendar()->calendar_clicked(QDate::currentDate().addDays(-1));
         playback->SetCheckedChnList({static_cast<CHN_ID>((1LL << 32) | 1)});
         playback->GetQueryButton()->click();
         Settle();
         playback->OnCloseAll();
         Settle(100);
     }},
    // Alarm records: an alarm arrives while the list is shown; every tab.
    {TAB_PAGE_ALARM_RECORD,
     [](PageForm* pPage, Frame*) {
         auto* records = static_cast<AlarmRecordForm*>(pPage);
         QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, static_cast<long long>((1LL << 32) | 1)) > 0);
         Settle();
         for (int tab = 0; tab < records->TabWidget()->count(); ++tab) {
             records->SetCurrentTab(tab);
             Settle(100);
         }
         records->SetCurrentTab(0);
     }},
    // Device management: the list read again, the add dialog opened and
    // closed, the status window shown and hidden (where the user may).
    {TAB_PAGE_DEVICES,
     [](PageForm* pPage, Frame*) {
         DevEncode* encode = static_cast<DevManageForm*>(pPage)->EncodePage();
         encode->OnRefreshAll();
         Settle();
         if (encode->AddButton()->isEnabled()) {
             CloseNextModal();
             encode->AddButton()->click();
         }
         if (encode->StatusButton()->isEnabled()) {
             encode->StatusButton()->click();
             Settle();
             encode->StatusWindow()->hide();
         }
     }},
    // Video wall: a window drawn on the first wall's canvas (refused for a
    // user who may not operate walls).
    {TAB_PAGE_VIDEO_WALL,
     [](PageForm* pPage, Frame*) {
         WallScene* canvas = static_cast<WallForm*>(pPage)->GetCanvas();
         canvas->CreateWindowFromDrag(QPoint(2, 2), QPoint(canvas->width() / 3, canvas->height() / 3));
         Settle();
     }},
};

// The main window's own actions: the title bar's buttons and menus.
void RunWindowActions(Frame* pFrame)
{
    FrameTitle* title = pFrame->TitleBar();
    title->SwitchTheme(1);
    QCoreApplication::processEvents();
    title->SwitchTheme(0);
    QCoreApplication::processEvents();
    if (QPushButton* service = title->Button("serviceBtn"); service && service->isVisible()) {
        CloseNextModal();
        service->click();
    }
}

// Qt's warnings while the test runs; QTest's own handler still prints them.
struct Warnings
{
    QMutex mutex;
    QStringList texts;
    QtMessageHandler previous = nullptr;
};
Warnings& Seen()
{
    static Warnings s;
    return s;
}
void RecordWarning(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // The offscreen platform says so for window operations it cannot do
    // (raise, size hints); a display does them.
    const bool platformNotice = text.startsWith(QLatin1String("This plugin does not support"));
    if ((type == QtWarningMsg || type == QtCriticalMsg) && !platformNotice) {
        QMutexLocker lock(&Seen().mutex);
        Seen().texts << text;
    }
    if (Seen().previous)
        Seen().previous(type, context, text);
}

} // namespace

class TestSmoke : public QObject
{
    Q_OBJECT
private:
    Boxes m_boxes;
    LoginDlg* m_dlg = nullptr;

    void LogInAs(const char* szUser)
    {
        TypeAndLogin(m_dlg, QString::fromLatin1(szUser), PasswordOf(szUser));
        QVERIFY2(QTest::qWaitFor([this] { return m_dlg->MainWindow() && m_dlg->MainWindow()->isVisible() && !m_dlg->Progress()->isVisible(); },
                                 20000),
                 szUser);
    }

private slots:
    void initTestCase()
    {
        // As the client starts: its folder is the working folder, where
        // the pictures the style sheets name are found.
        LoadTranslator(QStringLiteral("En"));
        m_dlg = FreshDialog();
        QVERIFY(m_dlg);
        m_boxes.nAnswer = 1;
        m_boxes.Install();
        Seen().previous = qInstallMessageHandler(RecordWarning);
        SimControl::ClearCallLog();
    }
    void cleanupTestCase()
    {
        qInstallMessageHandler(Seen().previous);
        LoginDlg::DeleteInstance();
    }

    void everyPageAsEveryUser_data()
    {
        QTest::addColumn<QString>("user");
        QTest::newRow("admin") << "admin";
        QTest::newRow("manager") << "manager";
        QTest::newRow("operator") << "operator";
    }
    void everyPageAsEveryUser()
    {
        QFETCH(QString, user);
        if (Frame* frame = m_dlg->MainWindow())
            frame->OnSwitchUser();
        LogInAs(qPrintable(user));
        Frame* frame = m_dlg->MainWindow();
        int opened = 0;
        for (const PageDescriptor& descriptor : PageTable()) {
            const TAB_PAGE_E page = descriptor.eId;
            if (!Frame::IsPageAvailable(page))
                continue;
            frame->OpenTab(page);
            QCoreApplication::processEvents();
            PageForm* form = frame->Page(page);
            QVERIFY2(form && form->isVisible(), qPrintable(QStringLiteral("page %1 not shown").arg(page)));
            for (const PageActions& actions : kPageActions)
                if (actions.id == page)
                    actions.run(form, frame);
            ++opened;
        }
        QVERIFY(opened > 0);
        RunWindowActions(frame);
        QCoreApplication::processEvents();
    }

    // What the runs above touched: no operation the service has not built,
    // no warning from Qt.
    void nothingUnbuiltAndNoWarnings()
    {
        std::set<std::string> unbuilt;
        for (const SimControl::CallRecord& call : SimControl::CallLog())
            if (call.bNotBuilt)
                unbuilt.insert(call.strOp);
        QStringList names;
        for (const std::string& op : unbuilt)
            names << QString::fromStdString(op);
        QVERIFY2(names.isEmpty(), qPrintable(QStringLiteral("operations not built: ") + names.join(QStringLiteral(", "))));
        QMutexLocker lock(&Seen().mutex);
        QVERIFY2(Seen().texts.isEmpty(), qPrintable(QStringLiteral("Qt warnings: ") + Seen().texts.join(QStringLiteral(" | "))));
    }
};

CORVANE_TEST(TestSmoke)
#include "tst_smoke.moc"
