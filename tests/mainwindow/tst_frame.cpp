/*
 * Runs one main window through many logins against the simulated service and checks its pages,
 * tabs, size, exit and upgrade clean-up. Capabilities and users are switched through SimControl
 * and TestEnv, and Relogin carries them into the window: hide, log out, log in, InitPages, show.
 * Pages beyond the first are made later, in steps, so several tests compare a page caught at
 * different stages of its making. The tests share the window, the session and the recorded answers
 * and notices, and therefore leave the administrator logged in and the window shown for the next
 * one.
 */
#include "testcodes.h"
#include "testevents.h"
#include "testenv.h"
#include "testmain.h"

#include "core/screenplace.h"
#include "tabwalk.h"

#include "widgets/pop_info.h"
#include "core/service_events.h"
#include "framework/mymessagbox.h"
#include "access/accessctrlform.h"
#include "analytics/behaviorform.h"
#include "widgets/cscopeselectwgt.h"
#include "framework/pageform.h"
#include "live/liveform.h"
#include "shared/view_panel.h"
#include "mainwindow/ccustomtabwidget.h"
#include "mainwindow/frame.h"
#include "mainwindow/framepop.h"
#include "mainwindow/pagetable.h"
#include "video/livevideomanager.h"
#include "video/video_play.h"

#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <memory>

namespace {

// Class names by page id: the position in the array is the id, so the live pages 1 to 4 repeat
// LiveForm. A page added to the enumeration needs its name at the same position, since the tests
// index this array with ids from the page table.
const char* const kPageClasses[26] = {
    "CustomForm",
    "LiveForm",
    "LiveForm",
    "LiveForm",
    "LiveForm",
    "PlayBackForm",
    "MapForm",
    "WallForm",
    "WallConfigForm",
    "ViewConfigForm",
    "AlarmCfgPageForm",
    "AlarmRecordForm",
    "PatrolForm",
    "AudioForm",
    "PassengerForm",
    "AlarmHostForm",
    "AccessCtrlForm",
    "FaceForm",
    "VehicleForm",
    "BehaviorForm",
    "DevManageForm",
    "UserForm",
    "RecPlanForm",
    "LogForm",
    "MixDetectionForm",
    "AccessForm",
};

// Runs fn from inside an event loop and tells whether the application was
// asked to leave its loop (with 0) meanwhile.
bool QuitsDuring(const std::function<void()>& fn)
{
    // The application's own loop: the exit path ends exactly that one.
    QTimer::singleShot(0, fn);
    // Ends the loop when fn does not. The code 99 keeps this apart from a real exit, which leaves
    // with 0; without the timer a refused exit would block the test for good.
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    timeout.start(1500);
    const int rc = QCoreApplication::exec();
    timeout.stop();
    return rc == 0;
}

// Answers every question with a fixed answer and remembers the texts.
struct Answers
{
    // Texts of the questions asked since init cleared the list, in order.
    QStringList asked;
    void Set(int nAnswer)
    {
        // The responder keeps a pointer to this object, so it must be removed before the object
        // goes; cleanupTestCase does that. The answer is copied, so a later Set replaces it as a
        // whole. 1 stands for Yes and 0 for No.
        MyMessagBox::SetTestResponder([this, nAnswer](MyMessagBox* box) {
            asked << box->findChild<QLabel*>(QStringLiteral("label"))->text();
            return nAnswer;
        });
    }
};

} // namespace

// The main window: pages by capability across logins, exit with and without
// the exit permission, maximise and restore, the upgrade clean-up.
class TestFrame : public QObject
{
    Q_OBJECT
private:
    // One window for all tests, made after the first login and deleted in cleanupTestCase, where
    // the deletion is itself part of a check.
    Frame* m_pFrame = nullptr;
    Answers m_answers;
    QStringList m_popTexts;

    // Switches the user as the program does. The window is hidden while the old session is still
    // open, because hiding closes the tabs. InitPages comes after the new login and before the
    // show, since it removes pages whose capability is gone and lets new ones be made. A changed
    // capability reaches the pages only through these steps.
    void Relogin(const std::string& user)
    {
        m_pFrame->ShowFrame(false);
        SVC_VERIFY(CServiceManager::GetInstance()->SessionLogout());
        QCOMPARE(TestEnv::Login(user), 0);
        m_pFrame->InitPages();
        m_pFrame->ShowFrame(true);
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_pFrame = new Frame;
        PopInfo::GetInstance()->SetIntervalForTest(10);
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
                [this](PopMsg& msg) { m_popTexts << msg.strText; });
        // Same order as in Relogin: InitPages needs the session, and the window is shown with its
        // pages settled.
        m_pFrame->InitPages();
        m_pFrame->ShowFrame(true);
    }
    void cleanupTestCase()
    {
        MyMessagBox::SetTestResponder(nullptr);
        // An event copy still queued when the window goes is freed with it.
        CAlarmBean alarm;
        // The event carries the addresses of these two locals. The sender copies what they point
        // to, and LivePayloads counts the copies.
        std::list<std::string> texts{"${1}"};
        const long long before = SvcEvent::LivePayloads();
        SimControl::RaiseEvent(EVENT_GROUP_MAIN_3, CEventBean(SVC_EVENT_ALARM_SOUND_TEXTS, reinterpret_cast<long long>(&alarm),
                                                              reinterpret_cast<long long>(&texts), 0));
        QVERIFY(SimControl::WaitIdle(15000));
        // One copy of the alarm and one of the list of texts. They are still alive because the
        // main thread has not run its event loop, so the window has not received the event.
        QCOMPARE(SvcEvent::LivePayloads() - before, 2LL);
        delete m_pFrame;
        QCOMPARE(SvcEvent::LivePayloads(), before);
    }
    void init()
    {
        m_answers.asked.clear();
        m_popTexts.clear();
        // No is the default, so a question that a test did not expect cannot end the session.
        // Permissions are reset here but capabilities are not: a test that switches one off has to
        // switch it on again itself.
        m_answers.Set(0);
        SimControl::ClearPermissionOverrides();
    }

    void everyOfferedModuleHasItsPage()
    {
        for (int id = 0; id < 26; ++id) {
            // Page makes a page that is not there yet, so the test need not wait for the deferred
            // building.
            PageForm* page = m_pFrame->Page(id);
            QVERIFY2(page, kPageClasses[id]);
            QCOMPARE(page->metaObject()->className(), kPageClasses[id]);
            QCOMPARE(int(page->m_ePageId), id);
        }
        QVERIFY(!m_pFrame->CreatePage(TAB_PAGE_NONE));
        // Home first and current after the login.
        QCOMPARE(m_pFrame->TabBar()->GetTabList().value(0), TAB_PAGE_HOME);
        // m_nCurPage holds a page id, not a tab position; 0 is the home page.
        QCOMPARE(m_pFrame->TabBar()->m_nCurPage, 0);
        QVERIFY(m_pFrame->isVisible());
        QVERIFY(m_pFrame->IsMaxState());
    }

    // One row per page, with its facts written out here rather than read
    // back from the table.
    void pageRows_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("needsDisk");
        QTest::addColumn<bool>("closesOnDiskLoss");
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("home") << int(TAB_PAGE_HOME) << int(PAGE_BTN_HOME) << false << false << false;
        QTest::newRow("live 1") << int(TAB_PAGE_LIVE_1) << int(PAGE_BTN_LIVE) << false << false << true;
        QTest::newRow("live 4") << int(TAB_PAGE_LIVE_4) << int(PAGE_BTN_LIVE) << false << false << true;
        QTest::newRow("playback") << int(TAB_PAGE_PLAYBACK) << int(PAGE_BTN_PLAYBACK) << false << false << true;
        QTest::newRow("wall config") << int(TAB_PAGE_WALL_CONFIG) << int(PAGE_BTN_SCREEN_CONTROL) << false << false << false;
        QTest::newRow("people counting") << int(TAB_PAGE_PEOPLE_COUNTING) << int(PAGE_BTN_PEOPLE_COUNTING) << false << false << true;
        QTest::newRow("door access") << int(TAB_PAGE_DOOR_ACCESS) << int(PAGE_BTN_DOOR_ACCESS) << true << true << false;
        QTest::newRow("face") << int(TAB_PAGE_FACE) << int(PAGE_BTN_FACE) << true << true << false;
        QTest::newRow("vehicle") << int(TAB_PAGE_VEHICLE) << int(PAGE_BTN_LPR) << true << true << false;
        // The row where the two disk flags differ: this page opens without a disk but closes when
        // the disk is lost. Mixing up the two fields would show here.
        QTest::newRow("mixed detection") << int(TAB_PAGE_MIX_DETECTION) << int(PAGE_BTN_MIX_DETECTION) << false << true << false;
        QTest::newRow("behaviour") << int(TAB_PAGE_BEHAVIOR) << int(PAGE_BTN_BEHAVIOR) << false << false << true;
        QTest::newRow("face access") << int(TAB_PAGE_FACE_ACCESS) << int(PAGE_BTN_ACCESS_CONTROL) << false << false << false;
        QTest::newRow("devices") << int(TAB_PAGE_DEVICES) << int(PAGE_BTN_DEVICES) << false << false << false;
    }
    void pageRows()
    {
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(bool, needsDisk);
        QFETCH(bool, closesOnDiskLoss);
        QFETCH(bool, fullScreen);
        const PageDescriptor* desc = FindPage(page);
        QVERIFY(desc);
        QCOMPARE(int(desc->eButton), button);
        QCOMPARE(desc->bNeedsDisk, needsDisk);
        QCOMPARE(desc->bClosesOnDiskLoss, closesOnDiskLoss);
        QCOMPARE(desc->bFullScreen, fullScreen);
        // Full screen reaches the main window only from the pages that have it.
        m_pFrame->OpenTab(static_cast<TAB_PAGE_E>(page));
        // The signal is raised as if the page itself had asked for full screen. For a page with
        // the flag the main window hides until the second signal takes it back; for the others it
        // has to stay visible both times.
        emit m_pFrame->Page(page)->sig_full_screen(static_cast<TAB_PAGE_E>(page), true);
        QCOMPARE(m_pFrame->isVisible(), !fullScreen);
        emit m_pFrame->Page(page)->sig_full_screen(static_cast<TAB_PAGE_E>(page), false);
        QVERIFY(m_pFrame->isVisible());
        // Leaves the home tab alone for the next row.
        if (page != TAB_PAGE_HOME)
            m_pFrame->TabBar()->CloseTab(static_cast<TAB_PAGE_E>(page), true);
    }

    void thePageTableHoldsEveryPageOnceInBuildOrder()
    {
        QSet<int> seen;
        int step = 0;
        for (const PageDescriptor& desc : PageTable()) {
            QVERIFY2(!seen.contains(desc.eId), qPrintable(QString::number(desc.eId)));
            seen.insert(desc.eId);
            // Build steps may repeat but not fall from one row of the table to the next.
            QVERIFY(desc.nBuildStep >= step);
            step = desc.nBuildStep;
        }
        // TAB_PAGE_NONE follows the last page id, so this many different ids in the table mean
        // that no page is left out.
        QCOMPARE(seen.size(), int(TAB_PAGE_NONE));
        QVERIFY(!FindPage(TAB_PAGE_NONE));
        QVERIFY(!FindPage(-1));
        // Buttons that open no page of their own.
        QCOMPARE(PageOfButton(PAGE_BTN_LIVE), TAB_PAGE_NONE);
        QCOMPARE(PageOfButton(PAGE_BTN_SYS_CONFIG), TAB_PAGE_NONE);
        QCOMPARE(PageOfButton(PAGE_BTN_ATTENDANCE), TAB_PAGE_NONE);
        QCOMPARE(PageOfButton(PAGE_BTN_SCREEN_CONTROL), TAB_PAGE_WALL_CONFIG);
    }

    void pagesFollowTheCapabilitiesAtTheNextLogin()
    {
        // QPointer turns null when its page is deleted, which tells a page that was removed from
        // one that was merely hidden.
        QPointer<PageForm> face = m_pFrame->Page(17);
        QPointer<PageForm> live2 = m_pFrame->Page(2);
        QPointer<PageForm> devices = m_pFrame->Page(20);
        SimControl::SetCapability(UI_CAP_FACE, false); // face
        SimControl::SetCapability(UI_CAP_LIVE, false); // live
        Relogin("admin");
        QVERIFY(face.isNull());
        QVERIFY(live2.isNull());
        // One capability governs the four live pages, so all of them go together.
        for (int id = 1; id <= 4; ++id)
            QVERIFY(!m_pFrame->Page(id));
        QCOMPARE(m_pFrame->Page(20), devices.data()); // kept, not rebuilt
        // Both capabilities come back and the pages with them, as later tests rely on the face and
        // live pages.
        SimControl::SetCapability(UI_CAP_FACE, true);
        SimControl::SetCapability(UI_CAP_LIVE, true);
        Relogin("admin");
        QVERIFY(m_pFrame->Page(17));
        QVERIFY(m_pFrame->Page(2));
    }

    void pagesBeyondTheLiveOnesAreBuiltOnceTheWindowIsUp()
    {
        // The face page is taken away, then given back for the next login:
        // it is built after the window shows, in its turn or at once when asked for.
        for (const bool bAsked : {false, true}) {
            SimControl::SetCapability(UI_CAP_FACE, false);
            Relogin("admin");
            // BuiltPage just looks, whereas Page would make the page and spoil the check.
            QVERIFY(!m_pFrame->BuiltPage(TAB_PAGE_FACE));
            SimControl::SetCapability(UI_CAP_FACE, true);
            m_pFrame->ShowFrame(false);
            SVC_VERIFY(CServiceManager::GetInstance()->SessionLogout());
            QCOMPARE(TestEnv::Login("admin"), 0);
            m_pFrame->InitPages();
            QVERIFY(!m_pFrame->BuiltPage(TAB_PAGE_FACE));
            // The first live page is the exception: InitPages has it ready before the window
            // shows.
            QVERIFY(m_pFrame->BuiltPage(TAB_PAGE_LIVE_1));
            m_pFrame->ShowFrame(true);
            if (bAsked) {
                // No event loop has run since ShowFrame, so the deferred building has had no turn.
                // OpenTab itself must make the page.
                m_pFrame->OpenTab(TAB_PAGE_FACE);
                QVERIFY(m_pFrame->BuiltPage(TAB_PAGE_FACE));
                QCOMPARE(m_pFrame->TabBar()->m_nCurPage, int(TAB_PAGE_FACE));
                m_pFrame->TabBar()->CloseTab(TAB_PAGE_FACE, true);
            } else {
                // Waiting runs the event loop, in which the deferred building gets its turns.
                QTRY_VERIFY(m_pFrame->BuiltPage(TAB_PAGE_FACE));
            }
        }
        QTRY_VERIFY(m_pFrame->BuiltPage(TAB_PAGE_OPERATION_LOG));
    }

    // A page made in steps, a part a turn, ends up with the widgets it has
    // when made at once, in the same places and as shown or hidden.
    void aPageMadeInStepsHasWhatItHasMadeAtOnce_data()
    {
        // A row for each page but home. The id is part of the row name because the live pages
        // share a class name and would otherwise give equal names.
        QTest::addColumn<int>("page");
        for (const PageDescriptor& desc : PageTable())
            if (desc.eId != TAB_PAGE_HOME)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(kPageClasses[desc.eId]).arg(desc.eId)))
                    << int(desc.eId);
    }
    void aPageMadeInStepsHasWhatItHasMadeAtOnce()
    {
        QFETCH(int, page);
        const PageDescriptor* desc = FindPage(page);
        QVERIFY(desc);
        // Describes the page as a sorted list of paths, such as "/QFrame#box/QLabel#title hidden".
        // Sorting leaves out the order of creation, which may differ between the two ways, but
        // equal entries stay in the list, so a widget made twice is noticed. isHidden is used and
        // not isVisible, because the page itself is not shown here and none of its children would
        // count as visible.
        const auto widgetsOf = [](PageForm* form) {
            QStringList list;
            for (QWidget* w : form->findChildren<QWidget*>()) {
                QString path;
                for (QObject* o = w; o && o != form; o = o->parent())
                    path.prepend(QStringLiteral("/%1#%2").arg(o->metaObject()->className(), o->objectName()));
                // A scroll bar's container shows as the content's size asks.
                const bool sized = w->objectName().startsWith(QLatin1String("qt_scrollarea_"));
                list << path + (w->isHidden() && !sized ? QStringLiteral(" hidden") : QString());
            }
            list.sort();
            return list;
        };
        // With no Collect alive, the page is made in the ordinary way and serves as the model for
        // the other one.
        std::unique_ptr<PageForm> atOnce(desc->pfnCreate(*m_pFrame, desc->eId));
        QVERIFY(atOnce);
        atOnce->FinishBuilding();
        std::unique_ptr<PageForm> inSteps;
        {
            // While this object lives, the parts that the page puts off are gathered in it. Take
            // hands them to the page before the block ends. The block keeps the collecting to this
            // one page.
            PageParts::Collect parts;
            inSteps.reset(desc->pfnCreate(*m_pFrame, desc->eId));
            QVERIFY(inSteps);
            inSteps->AddParts(parts.Take());
        }
        // Runs the steps that are left, so both pages are whole when they are compared.
        inSteps->FinishBuilding();
        QCOMPARE(widgetsOf(inSteps.get()), widgetsOf(atOnce.get()));
    }

    // Made in steps, the page's Tab stops come in the order they have when
    // it is made at once.
    void aPageMadeInStepsTabsAsMadeAtOnce_data()
    {
        QTest::addColumn<int>("page");
        for (TAB_PAGE_E id : {TAB_PAGE_EMAP, TAB_PAGE_VIDEO_WALL, TAB_PAGE_DEVICES, TAB_PAGE_MIX_DETECTION})
            QTest::newRow(kPageClasses[id]) << int(id);
    }
    void aPageMadeInStepsTabsAsMadeAtOnce()
    {
        QFETCH(int, page);
        const PageDescriptor* desc = FindPage(page);
        QVERIFY(desc);
        // Lists the Tab stops by the same kind of path as the widget comparison, but unsorted,
        // because here the order is what is compared.
        const auto stopsOf = [](PageForm* form) {
            QStringList list;
            for (QWidget* w : TabWalk::Within(form)) {
                QString path;
                for (QObject* o = w; o && o != form; o = o->parent())
                    path.prepend(QStringLiteral("/%1#%2").arg(o->metaObject()->className(), o->objectName()));
                list << path;
            }
            return list;
        };
        std::unique_ptr<PageForm> atOnce(desc->pfnCreate(*m_pFrame, desc->eId));
        QVERIFY(atOnce);
        atOnce->FinishBuilding();
        std::unique_ptr<PageForm> inSteps;
        {
            PageParts::Collect parts;
            inSteps.reset(desc->pfnCreate(*m_pFrame, desc->eId));
            QVERIFY(inSteps);
            inSteps->AddParts(parts.Take());
        }
        inSteps->FinishBuilding();
        QCOMPARE(stopsOf(inSteps.get()), stopsOf(atOnce.get()));
    }

    // A page left half made after any of its steps takes what may reach it
    // before it is whole: the service's events (a skin switch, a voice
    // state), the session ending, and going away.
    void aPageHalfMadeTakesEventsAndTheSessionEnding_data()
    {
        QTest::addColumn<int>("page");
        for (TAB_PAGE_E id : {TAB_PAGE_AUDIO, TAB_PAGE_DOOR_ACCESS, TAB_PAGE_BEHAVIOR, TAB_PAGE_RECORD_PLAN, TAB_PAGE_EMAP,
                              TAB_PAGE_VIDEO_WALL, TAB_PAGE_DEVICES, TAB_PAGE_MIX_DETECTION, TAB_PAGE_LIVE_2,
                              TAB_PAGE_PLAYBACK, TAB_PAGE_ALARM_RECORD, TAB_PAGE_ALARM_CONFIG})
            QTest::newRow(kPageClasses[id]) << int(id);
    }
    void aPageHalfMadeTakesEventsAndTheSessionEnding()
    {
        QFETCH(int, page);
        const PageDescriptor* desc = FindPage(page);
        QVERIFY(desc);
        // Each round makes a fresh page and takes one step more than the round before: none in the
        // first, one in the second, and so on. When Step answers false there is nothing left to
        // make, and that round, with the page whole, is the last.
        bool more = true;
        for (int done = 0; more; ++done) {
            std::unique_ptr<PageForm> form;
            {
                PageParts::Collect parts;
                form.reset(desc->pfnCreate(*m_pFrame, desc->eId));
                QVERIFY(form);
                form->AddParts(parts.Take());
            }
            for (int i = 0; i < done && more; ++i)
                more = form->Step();
            // A skin switch goes to the whole UI group, so it may arrive while widgets of the page
            // are still missing.
            QVERIFY(TestEvents::Raise(EVENT_GROUP_UI, CEventBean(SVC_EVENT_THEME_SWITCHED, 0, 0, -1)));
            ServiceEvents::RaiseVoice(CVoiceStateInfo());
            // Delivers the queued calls now, while the half-made page exists, without running the
            // event loop, whose timers could do more work in between.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            // Both forms of the session's end are tried on the same page. Its destruction follows
            // at the end of the round, still half made.
            form->OnSessionEnding(true);
            form->OnSessionEnding(false);
        }
    }

    // Made in steps, a page's tree made in a later part is reached by Tab
    // where it stands, not after the rest of the page.
    void aTreeMadeLaterIsReachedByTabWhereItStands_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("behaviour: header, tree, time range") << int(TAB_PAGE_BEHAVIOR);
    }
    void aTreeMadeLaterIsReachedByTabWhereItStands()
    {
        QFETCH(int, page);
        const PageDescriptor* desc = FindPage(page);
        QVERIFY(desc);
        std::unique_ptr<PageForm> form;
        {
            PageParts::Collect parts;
            form.reset(desc->pfnCreate(*m_pFrame, desc->eId));
            QVERIFY(form);
            form->AddParts(parts.Take());
        }
        form->FinishBuilding();
        // The expected order is put together per page class: the panel button of the header, the
        // channel tree, then the time range.
        QList<QWidget*> order;
        if (auto* behaviour = qobject_cast<BehaviorForm*>(form.get()))
            order << behaviour->findChild<QPushButton*>(QStringLiteral("PanelCtrl")) << behaviour->ChannelPanel()
                  << behaviour->RangeField();
        // An empty list means that a page was added to the rows without its order here; a null
        // entry means that a widget was not found. Either would make the walk below meaningless.
        QVERIFY(!order.isEmpty() && !order.contains(nullptr));
        // Follows answers with an empty text when the stops come in this order, otherwise with
        // what is wrong, which becomes the failure message.
        const QString fault = TabWalk::Follows(order);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // A page made after the login in steps (its play windows a few a turn):
    // opened before the steps are done it is whole at once and its windows
    // work; left alone it becomes whole by itself.
    void aPageMadeInStepsIsWholeWhenUsed_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("capability");
        // Pieces of the page done before it is opened; -1: never opened.
        QTest::addColumn<int>("pieces");
        // With 0 pieces the page is opened right after the window shows, before any of it exists.
        QTest::newRow("live 2 opened before it is made") << int(TAB_PAGE_LIVE_2) << int(UI_CAP_LIVE) << 0;
        QTest::newRow("live 2 opened half made") << int(TAB_PAGE_LIVE_2) << int(UI_CAP_LIVE) << 3;
        QTest::newRow("live 2 left alone") << int(TAB_PAGE_LIVE_2) << int(UI_CAP_LIVE) << -1;
        QTest::newRow("playback opened half made") << int(TAB_PAGE_PLAYBACK) << int(UI_CAP_PLAYBACK) << 6;
        QTest::newRow("playback left alone") << int(TAB_PAGE_PLAYBACK) << int(UI_CAP_PLAYBACK) << -1;
    }
    void aPageMadeInStepsIsWholeWhenUsed()
    {
        QFETCH(int, page);
        QFETCH(int, capability);
        QFETCH(int, pieces);
        // Taking the capability away for one login removes the page, so the next login has to make
        // it from nothing.
        SimControl::SetCapability(capability, false);
        Relogin("admin");
        QVERIFY(!m_pFrame->MadePage(page));
        SimControl::SetCapability(capability, true);
        m_pFrame->ShowFrame(false);
        SVC_VERIFY(CServiceManager::GetInstance()->SessionLogout());
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_pFrame->InitPages();
        // MadePage answers as soon as the page object exists, BuiltPage only when its steps are
        // done. Between the two lies the half-made state this test is after.
        QVERIFY(!m_pFrame->MadePage(page));
        m_pFrame->ShowFrame(true);
        if (pieces > 0) {
            // Other pages may come first in the build order, so pieces are built until this page
            // appears; the bound keeps the loop from running on if it does not. That turn counts
            // as the first piece.
            for (int i = 0; i < TAB_PAGE_NONE && !m_pFrame->MadePage(page); ++i)
                m_pFrame->BuildNextDeferredPage();
            QVERIFY(m_pFrame->MadePage(page));
            // With 3 pieces asked for, two more turns follow the one that made the page; with 6,
            // five more.
            for (int i = 1; i < pieces; ++i)
                m_pFrame->BuildNextDeferredPage();
            // If the page were whole by now, opening it would prove nothing about finishing a
            // half-made one.
            QVERIFY(!m_pFrame->BuiltPage(page));
        }
        if (pieces >= 0) {
            // Opening runs the remaining steps at once, so the page is whole when the call
            // returns.
            m_pFrame->OpenTab(static_cast<TAB_PAGE_E>(page));
            QVERIFY(m_pFrame->BuiltPage(page));
            QCOMPARE(m_pFrame->TabBar()->m_nCurPage, page);
        } else {
            // Nobody asks for the page here. The waiting itself lets the deferred building go on
            // until the page is whole.
            QTRY_VERIFY_WITH_TIMEOUT(m_pFrame->BuiltPage(page), 30000);
        }
        auto* area = m_pFrame->BuiltPage(page)->findChild<VideoManager*>();
        QVERIFY(area);
        QCOMPARE(area->GetCurLayout(), int(VIDEO_LAYOUT_4));
        QCOMPARE(area->GetSelPaneId(), 0);
        // Playback has 16 windows and a live page 4, though both start in the layout of four. The
        // window one past the last has to be null.
        const int panes = page == TAB_PAGE_PLAYBACK ? 16 : 4;
        for (int i = 0; i < panes; ++i)
            QVERIFY2(area->GetPane(i), qPrintable(QString::number(i)));
        QVERIFY(!area->GetPane(panes));
        // A page left alone is not the current tab, so its windows exist but are not visible.
        if (pieces >= 0)
            for (int i = 0; i < 4; ++i)
                QVERIFY(area->GetPane(i)->isVisible());
        // The selection decides where the stream below plays, so the fourth window is checked, one
        // of the last a live page makes.
        area->SetSelPane(3);
        QCOMPARE(area->GetSelPaneId(), 3);
        if (auto* live = qobject_cast<LiveVideoManager*>(area)) {
            // A camera of the default site plays in the selected window.
            const CHN_ID camera = (1LL << 32) | 5;
            live->OnPlayStream(camera, 255, 0, 0);
            // The window's status follows the service's events, which may
            // still tell of an earlier state: the whole state is waited for.
            QTRY_VERIFY_WITH_TIMEOUT(area->GetPane(3)->GetPlayStatus().nPlayType == VIDEO_PLAY_TYPE_LIVE
                                         && area->GetPane(3)->GetPlayStatus().lChnId == camera,
                                     15000);
            // Stops the stream, so that it does not run on when the tab is closed.
            area->GetPane(3)->StopPlay();
        }
        if (pieces >= 0)
            m_pFrame->TabBar()->CloseTab(static_cast<TAB_PAGE_E>(page), true);
    }

    // A later login loads at once what the pages that gather records or
    // take back the session need; the map and the walls load for the user
    // when their page is first asked for, once.
    void aPageThatOnlyShowsLoadsWhenFirstAskedFor()
    {
        // Has every page made beforehand, so the login below meets existing pages and the calls
        // counted are those of loading, not of making them.
        for (int id = 0; id < TAB_PAGE_NONE; ++id)
            QVERIFY(m_pFrame->Page(id));
        const long long gui = reinterpret_cast<long long>(QThread::currentThreadId());
        // Counts the calls of one operation made on the GUI thread since the log was cleared.
        // Calls from other threads are left out, because they do not come from a page loading its
        // data here.
        auto calls = [gui](const char* szOp) {
            int n = 0;
            for (const SimControl::CallRecord& c : SimControl::CallLog())
                n += c.strOp == szOp && c.nThread == gui ? 1 : 0;
            return n;
        };
        // Cleared before the switch of user, so the two zeros below cover the whole login.
        SimControl::ClearCallLog();
        Relogin("operator");
        QCOMPARE(calls("EmapGetHotZone"), 0);
        QCOMPARE(calls("VideoWallGetList"), 0);
        m_pFrame->OpenTab(TAB_PAGE_EMAP);
        // The number of calls that one load takes is not fixed here; it is kept to compare with
        // the count after the second request.
        const int loads = calls("EmapGetHotZone");
        QVERIFY(loads > 0);
        QCOMPARE(m_pFrame->TabBar()->m_nCurPage, int(TAB_PAGE_EMAP));
        m_pFrame->TabBar()->CloseTab(TAB_PAGE_EMAP, true);
        // Asked for again in the same session, the page must not load a second time, so the count
        // stays as it was.
        m_pFrame->Page(TAB_PAGE_EMAP);
        QCOMPARE(calls("EmapGetHotZone"), loads);
        Relogin("admin");
    }

    // Pages that init when first asked for show, after a switch of user,
    // what the user now logged in may see, not what the last one could.
    void aPageInitialisedOnFirstUseFollowsTheUser()
    {
        // Both helpers go through Page, which is what sets up a page waiting for its first use.
        // They have to be called after each Relogin and not kept as values.
        auto viewEditing = [this] {
            return qobject_cast<LiveForm*>(m_pFrame->Page(TAB_PAGE_LIVE_3))->GetViewPanel()->OperateButtonsShown();
        };
        auto doorTabs = [this] {
            return qobject_cast<AccessCtrlForm*>(m_pFrame->Page(TAB_PAGE_DOOR_ACCESS))->Tabs()->count();
        };
        Relogin("admin");
        QVERIFY(viewEditing());
        const int adminTabs = doorTabs();
        // With no tabs for the administrator the comparison with the operator would say nothing.
        QVERIFY(adminTabs > 0);
        Relogin("operator");
        QVERIFY(!viewEditing());
        QVERIFY(doorTabs() < adminTabs);
        // Going back to the administrator shows that the page also gives back what the operator
        // did not see.
        Relogin("admin");
        QVERIFY(viewEditing());
        QCOMPARE(doorTabs(), adminTabs);
    }

    void pagesExistByCapabilityWhatever_the_permissions()
    {
        // The operator may not use the devices page, but it exists: the
        // page applies the permissions itself.
        Relogin("operator");
        QVERIFY(m_pFrame->Page(20));
        // The module is refused to this user while its page exists all the same.
        QCOMPARE(Frame::IsModuleAvailable(16), 0);
        Relogin("admin");
    }

    void modulesOpenAsTabs()
    {
        // showTab_slot takes a button number, not a page id: 2 opens page 5, and 22 opens page 8.
        m_pFrame->showTab_slot(2);
        QCOMPARE(m_pFrame->TabBar()->m_nCurPage, 5);
        // Live view: the first live page not open, remembered.
        m_pFrame->showTab_slot(1);
        QCOMPARE(m_pFrame->TabBar()->m_nCurPage, 1);
        m_pFrame->showTab_slot(1);
        // Live page 1 is open already, so the second press of the same button goes on to page 2,
        // and LastLivePage remembers it.
        QCOMPARE(m_pFrame->TabBar()->m_nCurPage, 2);
        QCOMPARE(m_pFrame->LastLivePage(), 2);
        m_pFrame->showTab_slot(22);
        QCOMPARE(m_pFrame->TabBar()->m_nCurPage, 8);
        // Open already: shown, not duplicated.
        m_pFrame->showTab_slot(2);
        QCOMPARE(m_pFrame->TabBar()->GetTabList().count(TAB_PAGE_PLAYBACK), 1);
        // A number with no button behind it opens nothing and leaves a line in the service's log.
        m_pFrame->showTab_slot(30);
        QVERIFY(TestEnv::ReadServiceLog().contains(QLatin1String("Invalid btn [30]")));
        // Leaving the session closes every tab but home.
        m_pFrame->ShowFrame(false);
        QCOMPARE(m_pFrame->TabBar()->GetTabList(), QList<TAB_PAGE_E>{TAB_PAGE_HOME});
        QVERIFY(!m_pFrame->Page(5)->m_bOpened);
        m_pFrame->ShowFrame(true);
    }

    void showFrameTwiceDoesNothingMore()
    {
        QVERIFY(m_pFrame->isVisible());
        // Cleared so that the log holds just what the repeated call causes. InitAlarmSubType
        // belongs to the work of a first show, so its absence tells that the second one was passed
        // over.
        SimControl::ClearCallLog();
        m_pFrame->ShowFrame(true);
        for (const SimControl::CallRecord& call : SimControl::CallLog())
            QVERIFY(call.strOp != "InitAlarmSubType");
        m_pFrame->ShowFrame(false);
        QVERIFY(!m_pFrame->isVisible());
        m_pFrame->ShowFrame(false);
        QVERIFY(!m_pFrame->isVisible());
        m_pFrame->ShowFrame(true);
    }

    void restoringGivesTheFixedNormalSize()
    {
        // 1280 x 800, or what the screen holds (800 x 600 offscreen; the
        // monitor test sees 1280 x 800 on a monitor of 1920 x 1080).
        const QRect area = m_pFrame->screen()->availableGeometry();
        // On a screen of 800 x 600 this gives 800 x 600, on a larger one the full 1280 x 800.
        const QSize normal = QSize(1280, 800).boundedTo(area.size());
        m_pFrame->showMax(false);
        QCOMPARE(m_pFrame->size(), normal);
        QVERIFY(!m_pFrame->IsMaxState());
        // The place is set in the normal state, because it has to survive being maximised and
        // restored. On a screen area of 800 x 600 at the origin the window fills it, so 40, 30
        // comes back as 0, 0; with room to spare it stays 40, 30.
        m_pFrame->move(40, 30);
        m_pFrame->showMax(true);
        m_pFrame->showMax(false);
        QCOMPARE(m_pFrame->size(), normal);
        // Where it was, moved in as far as keeps it whole.
        QCOMPARE(m_pFrame->pos(), ScreenPlace::FitWindow(area, QRect(QPoint(40, 30), normal)).topLeft());
        // Back to the maximised state in which the window started.
        m_pFrame->showMax(true);
    }

    void exit_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("permission");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("quits");
        for (const char* path : {"title bar", "window close"}) {
            // The prepared answer is Yes here, so if the window stays open it is the missing
            // permission that kept it, not the answer.
            QTest::newRow((QByteArray(path) + ", no permission").constData()) << path << false << 1 << false;
            QTest::newRow((QByteArray(path) + ", answered No").constData()) << path << true << 0 << false;
            QTest::newRow((QByteArray(path) + ", answered Yes").constData()) << path << true << 1 << true;
        }
    }
    void exit()
    {
        QFETCH(QString, path);
        QFETCH(bool, permission);
        QFETCH(int, answer);
        QFETCH(bool, quits);
        // The playback tab shows what became of the session: it is still open after a No and gone
        // after a Yes.
        m_pFrame->showTab_slot(2);
        if (!permission)
            SimControl::SetPermissionOverride(USER_PERM_EXIT, false);
        m_answers.Set(answer);
        // Both ways of leaving run inside the application's loop, so an exit ends that loop and
        // comes back as true, while a refusal runs into the time limit.
        const bool quit = QuitsDuring([this, path] {
            if (path == QLatin1String("title bar"))
                m_pFrame->OnExit();
            else
                m_pFrame->close();
        });
        QCOMPARE(quit, quits);
        // Without the permission the refusal comes before the question: nothing is asked, a notice
        // appears and the window stays.
        if (!permission) {
            QVERIFY(m_answers.asked.isEmpty());
            QTRY_VERIFY(m_popTexts.contains(QStringLiteral("You do not have permission for this operation.")));
            QVERIFY(m_pFrame->isVisible());
            return;
        }
        QCOMPARE(m_answers.asked, QStringList{QStringLiteral("Exit?")});
        if (quits) {
            QVERIFY(!m_pFrame->isVisible());
            QCOMPARE(m_pFrame->TabBar()->GetTabList(), QList<TAB_PAGE_E>{TAB_PAGE_HOME});
            // The exit hid the window but the test process goes on, so it is shown again for the
            // next row.
            m_pFrame->ShowFrame(true);
        } else {
            QVERIFY(m_pFrame->isVisible());
            QVERIFY(m_pFrame->TabBar()->GetTabList().contains(TAB_PAGE_PLAYBACK));
        }
    }

    void terminationSavesAndQuitsWithoutAsking()
    {
        SimControl::SetPermissionOverride(USER_PERM_EXIT, false);
        // The permission is taken away and the default answer is No, so the exit succeeds only if
        // SaveAndQuit looks at neither.
        QVERIFY(QuitsDuring([this] { m_pFrame->SaveAndQuit(); }));
        QVERIFY(m_answers.asked.isEmpty());
        QVERIFY(!m_pFrame->isVisible());
        m_pFrame->ShowFrame(true);
    }

    void upgradeCleanUpRemovesOneRegularFileInsideTheFolder()
    {
        const QString folder = TestEnv::DataDir() + QStringLiteral("UpgradeBag");
        // Removes what an earlier run may have left, since a stray file would change which one
        // comes first.
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        // A folder of its own, removed when the test ends, holds the file that the link points to.
        QTemporaryDir outside;
        const QString precious = outside.filePath(QStringLiteral("Corvane_keep.bin"));
        auto write = [](const QString& path) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
        };
        write(precious);
        write(folder + QStringLiteral("/Corvane_2.pkg"));
        write(folder + QStringLiteral("/Corvane_3.pkg"));
        write(folder + QStringLiteral("/readme.txt"));
        // A link standing first in name order points outside the folder.
        QVERIFY(QFile::link(precious, folder + QStringLiteral("/Corvane_1.lnk")));
        // By name the folder now begins with a directory and a link, then the packages 2 and 3.
        // The first regular file is therefore Corvane_2.pkg.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/Corvane_0.dir")));
        // Called directly instead of waiting for its timer. One call removes one file, so
        // Corvane_3.pkg has to be there afterwards.
        m_pFrame->slotClearTimerOut();
        // Following the link would have deleted this file outside the folder; the link itself has
        // to stay as well.
        QVERIFY(QFile::exists(precious));
        QVERIFY(QFileInfo(folder + QStringLiteral("/Corvane_1.lnk")).isSymLink());
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/Corvane_0.dir")));
        QVERIFY(!QFile::exists(folder + QStringLiteral("/Corvane_2.pkg")));
        QVERIFY(QFile::exists(folder + QStringLiteral("/Corvane_3.pkg")));
        QVERIFY(QFile::exists(folder + QStringLiteral("/readme.txt")));
        QDir(folder).removeRecursively();
        // No folder: nothing happens.
        m_pFrame->slotClearTimerOut();
    }
};

CORVANE_TEST(TestFrame)
#include "tst_frame.moc"
