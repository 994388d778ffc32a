// What a screen reader calls each control: the main window with each page
// open, and dialogs of every kind the client opens, have no control without
// a name; a dialog is named and titled by what its title bar draws; the
// module tabs are page tabs, the current one selected; a video window is
// called by the camera it plays.
#include "../login/logintest.h"
#include "../video/videotest.h"
#include "testmain.h"
#include "unnamed.h"

#include "admin/userinfo.h"
#include "cloud/devcloudlogin.h"
#include "devices/dev_addencodeinfo.h"
#include "devices/devencodeinfo.h"
#include "download/multidownloadwindow.h"
#include "face/facelibdlg.h"
#include "face/facelibmemberdlg.h"
#include "framework/mymessagbox.h"
#include "login/load_translator.h"
#include "framework/pageform.h"
#include "mainwindow/frame.h"
#include "mainwindow/maintabbutton.h"
#include "mainwindow/pagetable.h"
#include "mainwindow/pagetitle.h"
#include "playback/playbackcustomtag.h"
#include "sysconfig/sysconfigdlg.h"
#include "video/video_play.h"

#include <QtTest/QtTest>

#include <cstdio>
#include <functional>
#include <memory>

using namespace LoginTest;

class TestScreenReaderNames : public QObject
{
    Q_OBJECT
private:
    // Stands ready to answer message boxes through the whole run. It is installed before the
    // login, and dialogsNameTheirControls puts its own responder in its place for one question and
    // then installs this one again.
    Boxes m_boxes;
    // The one login dialog behind every slot. The main window is reached through it, so it has to
    // live until cleanupTestCase deletes the instance.
    LoginDlg* m_dlg = nullptr;

    // Null while there is no dialog, which lets the wait in initTestCase poll this before a main
    // window exists.
    Frame* Main() const { return m_dlg ? m_dlg->MainWindow() : nullptr; }

    // The unnamed controls of a dialog while it shows.
    static QStringList UnnamedIn(QWidget* pDialog)
    {
        // The dialog has to be on screen before it is searched, since controls and their texts may
        // be set up only when it shows.
        pDialog->show();
        // A dialog that never appears is reported as one entry instead of an empty list, so the
        // caller fails and does not take it for a dialog with every control named.
        if (!QTest::qWaitForWindowExposed(pDialog))
            return {QStringLiteral("(not shown)")};
        // Lets events queued by showing the dialog run before the names are collected.
        QCoreApplication::processEvents();
        const QStringList unnamed = UnnamedControls::Unnamed(pDialog);
        pDialog->hide();
        return unnamed;
    }

private slots:
    void initTestCase()
    {
        // The language comes first because widgets commonly take their texts when they are built;
        // the name "Window3" expected further down depends on it too.
        LoadTranslator(QStringLiteral("En"));
        m_dlg = FreshDialog();
        QVERIFY(m_dlg);
        // The answer is set and installed before the login, so that a question raised while
        // logging in does not stop the run waiting for a user.
        m_boxes.nAnswer = 1;
        m_boxes.Install();
        TypeAndLogin(m_dlg, QStringLiteral("admin"), PasswordOf("admin"));
        // Login goes on after TypeAndLogin returns. The main window must be visible and the
        // progress window gone, as later slots use the frame without checking it for null.
        QVERIFY(QTest::qWaitFor([this] { return Main() && Main()->isVisible() && !m_dlg->Progress()->isVisible(); },
                                20000 * TestEnv::kSlowFactor));
    }
    void cleanupTestCase() { LoginDlg::DeleteInstance(); }

    void everyPageNamesItsControls()
    {
        Frame* frame = Main();
        QStringList unnamed;
        int opened = 0;
        // Pages open one after another in the same frame, and the whole frame is searched each
        // time. Controls of the frame itself are therefore checked again with every page.
        for (const PageDescriptor& descriptor : PageTable()) {
            if (!Frame::IsPageAvailable(descriptor.eId))
                continue;
            frame->OpenTab(descriptor.eId);
            // Ends any building the page still has to do, so that controls made late are part of
            // the search. A page may be null here and is then skipped.
            if (PageForm* page = frame->Page(descriptor.eId))
                page->FinishBuilding();
            // The page may still be filling itself from the service; the search waits for that and
            // then for the queued events.
            SimControl::WaitIdle(2000);
            QCoreApplication::processEvents();
            ++opened;
            for (const QString& control : UnnamedControls::Unnamed(frame))
                unnamed << PageTitle::PageName(descriptor.eId) + QStringLiteral(": ") + control;
        }
        // Guards against an empty pass: if fewer than six pages were available, an empty list of
        // unnamed controls would prove little.
        QVERIFY(opened > 5);
        // The page name is part of each entry, so this merges repeats within one page, while the
        // same control found under two pages stays listed twice.
        unnamed.removeDuplicates();
        if (!unnamed.isEmpty())
            std::fprintf(stderr, "without a name:\n%s\n", qPrintable(unnamed.join(QLatin1Char('\n'))));
        QVERIFY2(unnamed.isEmpty(), "controls without a name, listed above");
    }

    // The main window keeps the blanks its title carries for the task bar;
    // a screen reader hears the name alone.
    void theMainWindowIsReadWithoutItsBlanks()
    {
        Frame* frame = Main();
        // Makes sure the blanks are really there; without them the comparison below would hold
        // even if nothing were trimmed.
        QVERIFY(frame->windowTitle().endsWith(QStringLiteral("            ")));
        QCOMPARE(AccessibleNames::NameOf(frame), frame->windowTitle().trimmed());
        // A title made of blanks alone would pass both checks above, so the name must also have
        // some text.
        QVERIFY(!AccessibleNames::NameOf(frame).isEmpty());
    }

    // One dialog of each kind: plain, with a title bar of its own kind,
    // with forms, tables, trees and pickers, and a question.
    void dialogsNameTheirControls()
    {
        using Make = std::function<QDialog*()>;
        // Lives outside the table because the "face member" entry captures it by reference; it
        // must outlast the dialog made from it.
        CFaceInfo face;
        // The table holds functions, not dialogs, so each dialog is built only when its turn comes
        // and is destroyed before the next one is made.
        const std::pair<const char*, Make> dialogs[] = {
            {"System Configuration", [] { return new SysConfigDlg(0); }},
            {"add device", [] { return new DevEncodeInfo(false); }},
            {"device login", [] { return new Dev_AddEncodeInfo; }},
            {"user", [] { return new UserInfo(nullptr); }},
            {"face member", [&face] { return new FaceLibMemberDlg(face, FaceLibMemberDlg::kModeAdd); }},
            {"face library", [] { return new FaceLibDlg(false, QStringLiteral("Staff")); }},
            {"playback tag", [] { return new PlaybackCustomTag; }},
            {"cloud login", [] { return new DevCloudLogin; }},
            {"download", [] { return new MultiDownloadWindow; }},
        };
        QStringList unnamed;
        for (const auto& [name, make] : dialogs) {
            std::unique_ptr<QDialog> dialog(make());
            for (const QString& control : UnnamedIn(dialog.get()))
                unnamed << QString::fromLatin1(name) + QStringLiteral(": ") + control;
        }
        // A question, as the client asks it: its picture is no button.
        MyMessagBox::SetTestResponder([&unnamed](MyMessagBox* pBox) {
            // Runs while the question is being asked, with the box itself as the dialog to search.
            for (const QString& control : UnnamedIn(pBox))
                unnamed << QStringLiteral("question: ") + control;
            return 1;
        });
        // The responder's return value comes back as the answer, so 1 here shows that the question
        // went through it.
        QCOMPARE(MyMessagBox::ShowMessage(MSGBOX_YES_NO, QStringLiteral("Delete the view?")), 1);
        // The responder above refers to the local list, so it must be replaced before this slot
        // returns.
        m_boxes.Install();
        if (!unnamed.isEmpty())
            std::fprintf(stderr, "without a name:\n%s\n", qPrintable(unnamed.join(QLatin1Char('\n'))));
        QVERIFY2(unnamed.isEmpty(), "controls without a name, listed above");
    }

    void moduleTabsArePageTabs()
    {
        Frame* frame = Main();
        // Makes a known tab current, so that exactly one button is expected to be selected.
        frame->OpenTab(TAB_PAGE_LIVE_1);
        QCoreApplication::processEvents();
        MainTabButton* current = nullptr;
        int tabs = 0;
        for (MainTabButton* tab : frame->findChildren<MainTabButton*>()) {
            // Buttons also exist for pages that are not open; those are hidden and are not
            // counted.
            if (!tab->isVisible())
                continue;
            ++tabs;
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(tab);
            QVERIFY(iface);
            QCOMPARE(iface->role(), QAccessible::PageTab);
            QCOMPARE(iface->text(QAccessible::Name), PageTitle::PageName(tab->PageId()));
            // Checked in both directions: the live tab must be selected and each other visible tab
            // must not be.
            QCOMPARE(iface->state().selected, tab->PageId() == TAB_PAGE_LIVE_1);
            if (tab->PageId() == TAB_PAGE_LIVE_1)
                current = tab;
        }
        // With one tab alone the unselected case would never have been tried.
        QVERIFY(tabs >= 2);
        QVERIFY(current);
        frame->OpenTab(TAB_PAGE_HOME);
        QCoreApplication::processEvents();
        // The same button is asked again after home became current, which shows that the state
        // follows the bar and is not fixed when the interface is first made.
        QVERIFY(!QAccessible::queryAccessibleInterface(current)->state().selected);
    }

    void aVideoWindowIsCalledByItsCamera()
    {
        VideoPlay pane(true, 2, 0);
        pane.resize(400, 300);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        // Puts the pane in its idle state, where the name is the window number. The 2 passed above
        // reads as "Window3", one higher.
        pane.RefreshPlayStatus(-1);
        QCOMPARE(AccessibleNames::NameOf(&pane), QStringLiteral("Window3"));
        const CHN_ID camera = VideoTest::Channel(VideoTest::kCounterCam);
        CChannelBean channel;
        // The expected name is read from the service, so the check does not depend on how the test
        // camera happens to be called.
        QCOMPARE(Svc()->GetChnInfo(camera, channel), 0);
        pane.StartLive(camera, 1, false, true, WND_PLAY_TYPE_LIVE);
        // Playing starts in the background, so the name is polled until it changes.
        QTRY_COMPARE(AccessibleNames::NameOf(&pane), QString::fromStdString(channel.strChnName));
        pane.StopPlay();
        // After the stop the camera's name must not linger; the pane goes back to its number.
        QTRY_COMPARE(AccessibleNames::NameOf(&pane), QStringLiteral("Window3"));
    }
};

CORVANE_TEST(TestScreenReaderNames)
#include "tst_screenreadernames.moc"
