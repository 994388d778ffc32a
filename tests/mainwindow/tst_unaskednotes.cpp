// What the client does on its own account (a session's restore, a view's
// presets, a sequence's steps, the refreshes after a device is added, the
// pages a module opens) shows no error where nothing the user asked for
// failed: every note goes through the one door for notes, watched here.

#include "answermodal.h"
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "core/notice.h"
#include "core/svc.h"
#include "devices/devencode.h"
#include "devices/devmanageform.h"
#include "live/liveform.h"
#include "mainwindow/customform.h"
#include "mainwindow/frame.h"
#include "mainwindow/modulebtn.h"
#include "shared/view_panel.h"
#include "sysconfig/sysconfigdlg.h"
#include "video/livevideomanager.h"
#include "video/video_play.h"
#include "widgets/pop_info.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

namespace UnaskedNotes {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

CHN_ID Chn(long long lDev, int nIdx = 1)
{
    return static_cast<CHN_ID>((static_cast<long long>(nIdx) << 32) | lDev);
}

CHN_ID Camera(const char* szDevice, int nIdx = 1)
{
    return Chn(TestEnv::DeviceId(szDevice), nIdx);
}

// The one door for notes, watched: what reaches it is passed on to the
// notification window as before, and the error notes are kept.
struct NoteWatch
{
    static QStringList& Errors()
    {
        static QStringList s;
        return s;
    }
    static NoticeSink& Next()
    {
        static NoticeSink s = nullptr;
        return s;
    }
    static void Sink(MessageKind eKind, const QString& strText)
    {
        if (eKind == MSG_KIND_ERROR)
            Errors() << strText;
        if (Next())
            Next()(eKind, strText);
    }
    static void Install() { Next() = SetNoticeSink(&Sink); }
    static void Remove() { SetNoticeSink(Next()); }
};

int Calls(const char* szOp, int nCode = -1)
{
    int n = 0;
    for (const SimControl::CallRecord& r : SimControl::CallLog())
        n += r.strOp == szOp && (nCode < 0 || r.nCode == nCode) ? 1 : 0;
    return n;
}

// The calls the client makes for itself around a play (window types, the
// screen's state, presets, capabilities) that answered a failure since the
// log was cleared.
QStringList FailedOwnCalls()
{
    static const QStringList kOwn{QStringLiteral("AvSetPlayWndType"), QStringLiteral("AvSetLayout"), QStringLiteral("SetLastScreenState"),
                                  QStringLiteral("PtzGotoPreset"), QStringLiteral("AvPlayGetCapability"), QStringLiteral("AvSetScreenWnd")};
    QStringList out;
    for (const SimControl::CallRecord& r : SimControl::CallLog())
        if (r.nCode != SVC_OK && kOwn.contains(QString::fromStdString(r.strOp)))
            out << QStringLiteral("%1=%2").arg(QString::fromStdString(r.strOp)).arg(r.nCode);
    return out;
}

// The service idle and what it and the windows' workers queued handled,
// until a round asks nothing more.
void Settle()
{
    for (int round = 0; round < 20; ++round) {
        const bool idle = SimControl::WaitIdle(2000);
        TestWait::QueuedHandled();
        if (idle && SimControl::WaitIdle(0))
            break;
    }
    EndStep();
}

const char* const kBatch[] = {"192.168.10.60", "192.168.10.61", "192.168.10.62"};

// Deletes the encoders a batch of the test added: the number deleted.
int DropBatch()
{
    std::list<long long> ids;
    if (svc()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids) != SVC_OK)
        return -1;
    int n = 0;
    for (long long id : ids) {
        CDeviceBean dev;
        if (svc()->DevGetElement(id, dev) != SVC_OK)
            continue;
        for (const char* ip : kBatch)
            if (dev.strAddress == ip && svc()->DevDelElement(id) == SVC_OK)
                ++n;
    }
    return n;
}

long long IdOfView(const char* szName)
{
    std::list<CViewBean> views;
    if (svc()->ViewQueryElement(views) != SVC_OK)
        return -1;
    for (const CViewBean& v : views)
        if (v.strName == szName)
            return v.lId;
    return -1;
}

long long IdOfSequence(const char* szName)
{
    std::list<CPatrolBean> sequences;
    if (svc()->PatrolQueryElement(sequences) != SVC_OK)
        return -1;
    for (const CPatrolBean& s : sequences)
        if (s.strName == szName)
            return s.lId;
    return -1;
}

class TestUnaskedNotes : public QObject
{
    Q_OBJECT
private:
    Frame* m_pFrame = nullptr;

    LiveForm* Live() const { return qobject_cast<LiveForm*>(m_pFrame->Page(TAB_PAGE_LIVE_1)); }

    // The first windows of the page play these channels, in any order.
    bool PanesPlay(const QList<CHN_ID>& listChn) const
    {
        LiveVideoManager* manager = Live()->GetVideoManager();
        QList<CHN_ID> playing;
        for (int i = 0; i < listChn.size(); ++i) {
            VideoPlay* pane = manager->GetPane(i);
            if (!pane || !pane->GetPlayStatus().bPlaying)
                return false;
            playing << pane->GetPlayStatus().lChnId;
        }
        for (CHN_ID chn : listChn)
            if (!playing.removeOne(chn))
                return false;
        return true;
    }

    void Relogin()
    {
        m_pFrame->ShowFrame(false);
        SVC_VERIFY(svc()->SessionLogout());
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_pFrame->InitPages();
        m_pFrame->ShowFrame(true);
    }

    // Four cameras played by hand on the first live page, the client left
    // and logged in again: the session brings the four back.
    void RestoreFourPanes()
    {
        m_pFrame->OpenTab(TAB_PAGE_LIVE_1);
        LiveVideoManager* manager = Live()->GetVideoManager();
        manager->SetPaneLayout(VIDEO_LAYOUT_4);
        const QList<CHN_ID> played{Camera("NVR Building A", 1), Camera("Lobby PTZ Dome"), Camera("Reception Face Camera"),
                                   Camera("Entrance Counter")};
        // A window clicked, then a camera double-clicked in the tree.
        for (int i = 0; i < played.size(); ++i) {
            manager->SetSelPane(i);
            manager->OnPlayStream(played.at(i), 255, 0, 0);
            QTRY_VERIFY(PanesPlay(played.mid(0, i + 1)));
        }
        QTRY_VERIFY(PanesPlay(played));
        Settle();
        Relogin();
        QVERIFY(Live());
        QTRY_VERIFY(PanesPlay(played));
        Settle();
    }

    // The site's nine-pane view, double-clicked in the view panel.
    void PlayParking()
    {
        m_pFrame->OpenTab(TAB_PAGE_LIVE_1);
        LiveForm* live = Live();
        QTRY_VERIFY(live->GetViewPanel()); // made in a later turn of the page
        const long long view = IdOfView("Parking");
        QVERIFY(view > 0);
        live->GetViewPanel()->PlayView(view);
        const QList<CHN_ID> panes{Camera("Gate LPR Camera"), Camera("Yard Analytics Camera"), Camera("Loading Bay Camera"),
                                  Camera("NVR Building B", 1), Camera("NVR Building B", 2), Camera("NVR Building B", 3),
                                  Camera("NVR Building A", 1), Camera("NVR Building A", 2), Camera("NVR Building A", 3)};
        LiveVideoManager* manager = live->GetVideoManager();
        QTRY_VERIFY(manager->GetPane(8) && manager->GetPane(8)->isVisible());
        for (int i = 0; i < panes.size(); ++i)
            QTRY_COMPARE(manager->GetPane(i)->GetPlayStatus().lChnId, panes.at(i));
        Settle();
    }

    // "Perimeter tour" in the first window, through its first three steps
    // as its timer takes them: the third is the dome at its preset 1. The
    // sequence stays in the window.
    void TourThreeSteps()
    {
        m_pFrame->OpenTab(TAB_PAGE_LIVE_1);
        LiveVideoManager* manager = Live()->GetVideoManager();
        manager->SetPaneLayout(VIDEO_LAYOUT_1);
        VideoPlay* pane = manager->GetPane(0);
        const long long tour = IdOfSequence("Perimeter tour");
        QVERIFY(pane && tour > 0);
        pane->StopPlay();
        pane->PlayPatrol(tour);
        // Its own timer held: the test takes the steps as the timer would,
        // and no step comes between.
        pane->GetSeqDisplay()->TogglePause();
        const QList<CHN_ID> steps{Camera("Gate LPR Camera"), Camera("Yard Analytics Camera"), Camera("Lobby PTZ Dome")};
        for (int step = 0; step < steps.size(); ++step) {
            if (step > 0)
                pane->GetSeqDisplay()->OnTimeout();
            const CHN_ID want = steps.at(step);
            QTRY_VERIFY2(pane->GetPlayStatus().lChnId == want && pane->GetPlayStatus().bPlaying,
                         qPrintable(QStringLiteral("step %1").arg(step)));
        }
        QTRY_COMPARE(Calls("PtzGotoPreset"), 1);
        Settle();
    }

    // Three encoders added in one batch from Device Management, as the
    // online list's Add hands them over.
    void AddThreeDevices()
    {
        m_pFrame->OpenTab(TAB_PAGE_DEVICES);
        auto* page = qobject_cast<DevManageForm*>(m_pFrame->Page(TAB_PAGE_DEVICES));
        QVERIFY(page && page->EncodePage());
        QVERIFY(DropBatch() >= 0);
        Settle();
        std::list<long long> before;
        SVC_VERIFY(svc()->DevGetDeviceList(DEVICE_TYPE_ENCODER, before));
        QList<CDeviceBean> found;
        for (const char* ip : kBatch) {
            CDeviceBean dev;
            dev.strAddress = ip;
            dev.strName = ip;
            dev.nDevType = 0;
            dev.nPort = 80;
            found << dev;
        }
        page->EncodePage()->addToGroup_slot(-1, found);
        QTRY_VERIFY(!page->EncodePage()->IsTaskRunning());
        std::list<long long> after;
        SVC_VERIFY(svc()->DevGetDeviceList(DEVICE_TYPE_ENCODER, after));
        QCOMPARE(after.size(), before.size() + 3);
        // The pages' refreshes after the events of the three adds.
        Settle();
        QVERIFY(TestWait::TimersArmedBefore(1000));
        Settle();
    }

    // Every module tile of the home page opens its page (the settings
    // dialog opened and closed).
    void OpenEveryModule()
    {
        m_pFrame->OpenTab(TAB_PAGE_HOME);
        auto* home = qobject_cast<CustomForm*>(m_pFrame->Page(TAB_PAGE_HOME));
        QVERIFY(home);
        int opened = 0;
        for (int id = 0; id < PAGE_BTN_COUNT; ++id) {
            ModuleBtn* tile = home->Tile(id);
            if (!tile || !tile->isVisible())
                continue;
            AnswerInStep<QDialog>([](QDialog* pDialog) { pDialog->reject(); });
            tile->click();
            Settle();
            ++opened;
            m_pFrame->OpenTab(TAB_PAGE_HOME);
        }
        QCOMPARE(opened, home->CommonList().size());
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService("default", true), 0); // the site's views and sequences
        QCOMPARE(TestEnv::Login("admin"), 0);
        NoteWatch::Install();
        m_pFrame = new Frame;
        m_pFrame->InitPages();
        m_pFrame->ShowFrame(true);
        Settle();
    }
    void cleanupTestCase()
    {
        delete m_pFrame;
        NoteWatch::Remove();
    }
    void init()
    {
        Settle();
        SimControl::ClearFaults();
        SimControl::ClearCallLog();
        NoteWatch::Errors().clear();
    }
    void cleanup()
    {
        SimControl::ClearFaults();
        // A window's sequence would go on stepping into the next test.
        if (Live())
            for (int i = 0; i < 64; ++i)
                if (VideoPlay* pane = Live()->GetVideoManager()->GetPane(i)) {
                    if (pane->GetSeqDisplay()->IsRunning())
                        pane->GetSeqDisplay()->Stop();
                    pane->StopPlay();
                }
        Settle();
    }

    // The restored windows ask the service for no preset: none was kept.
    void aRestoredSessionTellsNothing()
    {
        RestoreFourPanes();
        QCOMPARE(Calls("PtzGotoPreset"), 0);
        QVERIFY2(NoteWatch::Errors().isEmpty(), qPrintable(NoteWatch::Errors().join(QStringLiteral(" | "))));
        QVERIFY2(FailedOwnCalls().isEmpty(), qPrintable(FailedOwnCalls().join(QStringLiteral(", "))));
    }

    // Nine cameras without presets: no preset is asked for, nothing fails.
    void aViewPlayedTellsNothing()
    {
        PlayParking();
        QCOMPARE(Calls("PtzGotoPreset"), 0);
        QVERIFY2(NoteWatch::Errors().isEmpty(), qPrintable(NoteWatch::Errors().join(QStringLiteral(" | "))));
        QVERIFY2(FailedOwnCalls().isEmpty(), qPrintable(FailedOwnCalls().join(QStringLiteral(", "))));
    }

    // The steps without a preset move nothing; the dome's step still goes
    // to its preset.
    void aSequenceStepsOnSilently()
    {
        TourThreeSteps();
        QCOMPARE(Calls("PtzGotoPreset", SVC_OK), 1);
        QVERIFY2(NoteWatch::Errors().isEmpty(), qPrintable(NoteWatch::Errors().join(QStringLiteral(" | "))));
        QVERIFY2(FailedOwnCalls().isEmpty(), qPrintable(FailedOwnCalls().join(QStringLiteral(", "))));
    }

    // A preset the user may not reach (a dome this user may not steer, a
    // preset deleted since) leaves the step playing and is logged.
    void aPresetThatCannotBeReachedIsLogged()
    {
        SimControl::FailNext("PtzGotoPreset", SVC_ERR_NO_DEVICE_PERMISSION);
        const int logStart = TestEnv::ReadServiceLog().size();
        TourThreeSteps();
        QCOMPARE(Calls("PtzGotoPreset", SVC_ERR_NO_DEVICE_PERMISSION), 1);
        QVERIFY(Live()->GetVideoManager()->GetPane(0)->GetPlayStatus().bPlaying);
        QVERIFY2(NoteWatch::Errors().isEmpty(), qPrintable(NoteWatch::Errors().join(QStringLiteral(" | "))));
        QTRY_VERIFY(TestEnv::ReadServiceLog().mid(logStart).contains(QStringLiteral("Code not shown [2025] (unasked)")));
    }

    // Admin has no cloud account logged in: the cloud lists are not read
    // after the adds. With one, the same adds read them again.
    void aBatchAddReadsCloudListsOnlyWithACloudAccount()
    {
        AddThreeDevices();
        QCOMPARE(Calls("DevGetCloudDeviceList"), 0);
        QVERIFY2(NoteWatch::Errors().isEmpty(), qPrintable(NoteWatch::Errors().join(QStringLiteral(" | "))));

        // The three deleted again, with a cloud account logged in.
        SVC_VERIFY(svc()->MyCloudLogin("demo", "Cloud#2026"));
        SimControl::ClearCallLog();
        QCOMPARE(DropBatch(), 3);
        Settle();
        QVERIFY(TestWait::TimersArmedBefore(1000));
        Settle();
        QVERIFY(Calls("DevGetCloudDeviceList", SVC_OK) >= 1);
        SVC_VERIFY(svc()->MyCloudLogout());
        QVERIFY2(NoteWatch::Errors().isEmpty(), qPrintable(NoteWatch::Errors().join(QStringLiteral(" | "))));
    }

    void everyModuleOpensWithoutAnError()
    {
        OpenEveryModule();
        QVERIFY2(NoteWatch::Errors().isEmpty(), qPrintable(NoteWatch::Errors().join(QStringLiteral(" | "))));
    }

    // The window type the client sets after a play is its own business: a
    // refusal is logged, the play goes on and nothing is shown.
    void aRefusedWindowTypeIsLoggedNotShown()
    {
        m_pFrame->OpenTab(TAB_PAGE_LIVE_1);
        LiveVideoManager* manager = Live()->GetVideoManager();
        manager->SetPaneLayout(VIDEO_LAYOUT_4);
        SimControl::FailNext("AvSetPlayWndType", SVC_ERR_INVALID_PARAMETER);
        const int logStart = TestEnv::ReadServiceLog().size();
        manager->OnPlayStream(Camera("Entrance Counter"), 255, 0, 0);
        QTRY_VERIFY(PanesPlay({Camera("Entrance Counter")}));
        Settle();
        QCOMPARE(Calls("AvSetPlayWndType", SVC_ERR_INVALID_PARAMETER), 1);
        QVERIFY2(NoteWatch::Errors().isEmpty(), qPrintable(NoteWatch::Errors().join(QStringLiteral(" | "))));
        QVERIFY(TestEnv::ReadServiceLog().mid(logStart).contains(QStringLiteral("Code not shown [2] (unasked)")));
    }

    // A code kept from the user is logged with its reason; a success is
    // not; a poll's failure only as a trace.
    void aCodeNotShownIsLoggedOnce_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("why");
        QTest::addColumn<QString>("line");
        QTest::newRow("unasked failure") << int(SVC_ERR_USER_NOT_AUTHORIZED) << int(SvcWhy::Unasked)
                                         << QStringLiteral("Code not shown [5010] (unasked)");
        QTest::newRow("teardown failure") << int(SVC_ERR_INVALID_PARAMETER) << int(SvcWhy::Teardown)
                                          << QStringLiteral("Code not shown [2] (teardown)");
        QTest::newRow("success") << int(SVC_OK) << int(SvcWhy::Unasked) << QString();
        QTest::newRow("a poll, without the trace") << int(SVC_ERR_INVALID_PARAMETER) << int(SvcWhy::Replaced) << QString();
    }
    void aCodeNotShownIsLoggedOnce()
    {
        QFETCH(int, code);
        QFETCH(int, why);
        QFETCH(QString, line);
        const int logStart = TestEnv::ReadServiceLog().size();
        SvcCodeNotShown(code, static_cast<SvcWhy>(why));
        SvcCodeNotShown(SVC_OK, SvcWhy::Teardown);
        const QString logged = TestEnv::ReadServiceLog().mid(logStart);
        if (line.isEmpty())
            QVERIFY2(!logged.contains(QStringLiteral("Code not shown")), qPrintable(logged));
        else
            QCOMPARE(logged.count(line), 1);
        TestWait::QueuedHandled();
        QVERIFY(NoteWatch::Errors().isEmpty());
    }

    // A worker's failure is shown on the GUI thread later, maybe after the
    // next login: one of a session that has ended by then reaches nobody.
    // A worker's failure of the session still open is shown.
    void aWorkersAnswerOfAnEndedSessionReachesNobody_data()
    {
        QTest::addColumn<bool>("endsFirst");
        QTest::addColumn<bool>("relogin");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("shown");
        QTest::newRow("answered after the end") << true << true << int(SVC_ERR_USER_OFFLINE) << 0;
        QTest::newRow("arrives after the next login") << false << true << int(SVC_ERR_NO_DEVICE_PERMISSION) << 0;
        QTest::newRow("the session still open") << false << false << int(SVC_ERR_NO_DEVICE_PERMISSION) << 1;
    }
    void aWorkersAnswerOfAnEndedSessionReachesNobody()
    {
        QFETCH(bool, endsFirst);
        QFETCH(bool, relogin);
        QFETCH(int, code);
        QFETCH(int, shown);
        if (endsFirst)
            SVC_VERIFY(svc()->SessionLogout());
        QThread* worker = QThread::create([code] { ShowSvcFailure(code); });
        worker->start();
        QVERIFY(worker->wait(15000));
        delete worker;
        if (relogin) {
            if (!endsFirst)
                SVC_VERIFY(svc()->SessionLogout());
            QCOMPARE(TestEnv::Login("admin"), 0);
        }
        TestWait::QueuedHandled();
        QCOMPARE(NoteWatch::Errors().size(), shown);
    }

    // The main road in one session: a restore with four live windows, the
    // nine-pane view, a sequence through three steps, a batch of three
    // devices and every module of the home page. No error note reaches the
    // screen, and no call the client made answered a failure.
    void theMainRoadTellsNoError()
    {
        RestoreFourPanes();
        PlayParking();
        TourThreeSteps();
        AddThreeDevices();
        OpenEveryModule();
        QVERIFY2(NoteWatch::Errors().isEmpty(), qPrintable(NoteWatch::Errors().join(QStringLiteral(" | "))));
    }
};

} // namespace UnaskedNotes

using UnaskedNotes::TestUnaskedNotes;
CORVANE_TEST(TestUnaskedNotes)
#include "tst_unaskednotes.moc"
