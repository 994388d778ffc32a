/*
 * Tests the audio page on three levels: the plain rules that read a voice state record and the
 * control bar that displays it, the page with its two-way audio tab, and the broadcast form. The
 * first class builds records by hand and needs no service. The other two start a fresh simulated
 * service and log in before their tests, act through widgets, signals or service calls, and then
 * compare the service's own state with the copy the page shows. That copy follows later, so checks
 * usually let the service go idle first and then poll.
 */
#include "testcodes.h"
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"
#include "testwait.h"

#include "widgets/pop_info.h"
#include "framework/mymessagbox.h"
#include "framework/treeviewex.h"
#include "intercom/audioform.h"
#include "intercom/broadcast_form.h"
#include "intercom/intercom_form.h"
#include "intercom/intercompanel.h"
#include "intercom/intercomplayctrl.h"
#include "intercom/voicestate.h"
#include "video/video_play.h"
#include "widgets/custombtn.h"
#include "framework/customtablewdt.h"
#include "widgets/sliderdisplay.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>

namespace {

const int kAudioKind = 5;

CServiceManager* svc() { return CServiceManager::GetInstance(); }

// Asks the service directly, bypassing the page's copy. On an error the test is marked as failed,
// but the helper cannot end its caller, which goes on with whatever the record holds.
CVoiceStateInfo Voice()
{
    CVoiceStateInfo v;
    if (const int rc = svc()->AvGetVoiceStatus(v); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("AvGetVoiceStatus answered %1").arg(rc)), __FILE__, __LINE__);
    return v;
}

// The first online audio channel of the device, or -1.
CHN_ID OnlineAudio(const char* szDevice, bool bCamera)
{
    std::list<CChannelBean> list;
    if (const int rc = svc()->DevGetChannelList(TestEnv::DeviceId(szDevice), static_cast<tagChannelType>(kAudioKind), 16, list); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("DevGetChannelList answered %1").arg(rc)), __FILE__, __LINE__);
    // bCamera picks between audio that belongs to a camera (nCamAudio not 0) and a stand-alone
    // channel. Callers that get -1 have no such channel online.
    for (const CChannelBean& c : list)
        if (SvcStatusIsOnline(c.nStatus) && (c.oAudioChn.nCamAudio != 0) == bCamera)
            return c.lChnId;
    return -1;
}

// Counts from the last SimControl::ClearCallLog(), so clear the log right before the action being
// measured.
int CallsOf(const char* szOp)
{
    int n = 0;
    for (const SimControl::CallRecord& call : SimControl::CallLog())
        if (call.strOp == szOp)
            ++n;
    return n;
}

// Drops an audio channel node (or another node type) on a widget.
void DropNode(QWidget* pTarget, CHN_ID lChnId, int nNodeType, bool* pAccepted = nullptr)
{
    // The dynamic properties on the mime data carry the node's type and id; no mime format is set.
    // The data can live on the stack because sendEvent() returns only after the target has handled
    // the event.
    QMimeData data;
    data.setProperty("type", 1002);
    data.setProperty("lNodeType", nNodeType);
    data.setProperty("id", QVariant(qlonglong(lChnId)));
    const QPoint at = pTarget->rect().center();
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pTarget, &enter);
    if (pAccepted)
        *pAccepted = enter.isAccepted();
    // The drop is sent even when the drag was refused, so the target is also tested against a drop
    // it never agreed to. pAccepted reports the drag enter only.
    QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pTarget, &drop);
}

// Sets the handle and the channel together, since a handle without a positive channel id does not
// count as a running talk.
CVoiceStateInfo Talk(CHN_ID lChnId)
{
    CVoiceStateInfo v;
    v.lTalkChnId = lChnId;
    v.hTalk = 1;
    return v;
}

} // namespace

// The rules every part of the audio page reads the voice state by, and the
// control bar that shows it.
class TestAudioState : public QObject
{
    Q_OBJECT
private slots:
    // The rows pin two rules. A talk runs when its handle is set and its channel id is above 0, so
    // handle 1 with channel 0 or -5 is no talk. A broadcast runs when its handle is set and its
    // list has a channel, so handle 3 with an empty list is none.
    void runningTests_data()
    {
        QTest::addColumn<long long>("talkChn");
        QTest::addColumn<long long>("talk");
        QTest::addColumn<long long>("broadcast");
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("talkRuns");
        QTest::addColumn<bool>("broadcastRuns");
        QTest::newRow("new record") << -1LL << 0LL << 0LL << 0 << false << false;
        QTest::newRow("talk") << 7LL << 1LL << 0LL << 0 << true << false;
        QTest::newRow("talk handle, channel 0") << 0LL << 1LL << 0LL << 0 << false << false;
        QTest::newRow("talk handle, negative channel") << -5LL << 1LL << 0LL << 0 << false << false;
        QTest::newRow("broadcast") << -1LL << 0LL << 3LL << 2 << false << true;
        QTest::newRow("broadcast flag, no channels") << -1LL << 0LL << 3LL << 0 << false << false;
        QTest::newRow("channels, no broadcast flag") << -1LL << 0LL << 0LL << 2 << false << false;
    }
    void runningTests()
    {
        QFETCH(long long, talkChn);
        QFETCH(long long, talk);
        QFETCH(long long, broadcast);
        QFETCH(int, channels);
        CVoiceStateInfo v;
        // A new record starts with both volumes at 100, before anything has been read from the
        // service.
        QCOMPARE(v.nMicVolume, 100);
        QCOMPARE(v.nSpeakerVolume, 100);
        v.lTalkChnId = talkChn;
        v.hTalk = talk;
        v.hBroadcast = broadcast;
        for (int i = 0; i < channels; ++i)
            v.lstBroadcastChn.emplace_back(100 + i, 0);
        // QTEST compares with the expected value in the named column of the current row.
        QTEST(VoiceState::TalkRunning(v), "talkRuns");
        QTEST(VoiceState::BroadcastRunning(v), "broadcastRuns");
    }

    // For both fields 0 means nothing was found, while -1 and 1 give no note. Only two zeros give
    // the general text: output -1 with input 0 still says "No microphone".
    void deviceNote_data()
    {
        QTest::addColumn<int>("output");
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("note");
        QTest::newRow("not asked") << -1 << -1 << QString();
        QTest::newRow("both in use") << 1 << 1 << QString();
        QTest::newRow("neither found") << 0 << 0 << QStringLiteral("No audio device");
        QTest::newRow("no microphone") << 1 << 0 << QStringLiteral("No microphone");
        QTest::newRow("speaker off, no microphone") << -1 << 0 << QStringLiteral("No microphone");
        QTest::newRow("no speaker") << 0 << 1 << QStringLiteral("No speaker");
    }
    void deviceNote()
    {
        CVoiceStateInfo v;
        QFETCH(int, output);
        QFETCH(int, input);
        v.nAudioOutput = output;
        v.nAudioInput = input;
        QTEST(VoiceState::DeviceNote(v), "note");
    }

    void broadcastListGrowsTo128()
    {
        // Of 130 ids the first 128 are kept in order; 129 and 130 are dropped and the overflow
        // flag is raised.
        QList<CHN_ID> checked;
        for (int i = 1; i <= 130; ++i)
            checked << i;
        bool overflow = false;
        QList<CHN_ID> list = VoiceState::AddChannels({}, checked, overflow);
        QVERIFY(overflow);
        QCOMPARE(list.size(), 128);
        QCOMPARE(list.first(), CHN_ID(1));
        QCOMPARE(list.last(), CHN_ID(128));
        // Channels already listed are skipped before the limit counts.
        list = VoiceState::AddChannels({5, 6}, {6, 5, 7, 5}, overflow);
        // The flag was still true from the call before, so AddChannels() has to reset it. Of 6, 5,
        // 7, 5 only 7 is new, which gives 5, 6, 7.
        QVERIFY(!overflow);
        QCOMPARE(list, (QList<CHN_ID>{5, 6, 7}));
        list = VoiceState::AddChannels(list, {7, 6}, overflow);
        QCOMPARE(list, (QList<CHN_ID>{5, 6, 7}));
    }

    void talkBarShowsTheState()
    {
        IntercomPlayCtrl bar;
        bar.show();
        QSignalSpy mic(&bar, &IntercomPlayCtrl::set_mic_vol);
        QSignalSpy speaker(&bar, &IntercomPlayCtrl::set_speaker_vol);
        CVoiceStateInfo none;
        none.nMicVolume = 40;
        bar.RefreshState(none);
        // On the two volume buttons checked means muted. Without a talk both are checked and
        // disabled, and so are their sliders; only the start button stays usable.
        QVERIFY(bar.btnMicVol->isChecked() && !bar.btnMicVol->isEnabled());
        QVERIFY(bar.btnSpeakerVol->isChecked() && !bar.btnSpeakerVol->isEnabled());
        QVERIFY(!bar.sldMic->isEnabled() && !bar.sldSpeaker->isEnabled());
        QVERIFY(!bar.btnMic->isChecked() && bar.btnMic->isEnabled());
        QCOMPARE(bar.btnMic->toolTip(), QStringLiteral("Start Two-way Audio"));
        QVERIFY(bar.btnSpeaker->isHidden() && bar.speakerframe->isHidden());
        // A disabled slider moves silently.
        QCOMPARE(mic.count(), 0);

        // One side on and one side off in the same talk shows that the microphone and the speaker
        // are judged separately.
        CVoiceStateInfo talk = Talk(9);
        talk.nTalkMic = 1;
        talk.nTalkSpeaker = 0;
        // 200 is twice the default, so the slider's range must reach that far; otherwise the value
        // reported below would be cut.
        talk.nMicVolume = 200;
        talk.nAudioOutput = 0;
        talk.nAudioInput = 0;
        bar.RefreshState(talk);
        QVERIFY(!bar.btnMicVol->isChecked());
        QCOMPARE(bar.btnMicVol->toolTip(), QStringLiteral("Turn MIC Off"));
        QVERIFY(bar.sldMic->isEnabled());
        QVERIFY(bar.btnSpeakerVol->isChecked());
        QCOMPARE(bar.btnSpeakerVol->toolTip(), QStringLiteral("Turn Audio On"));
        QVERIFY(!bar.sldSpeaker->isEnabled());
        QCOMPARE(bar.btnMic->toolTip(), QStringLiteral("Stop Two-way Audio"));
        // The enabled microphone slider reports the service's volume.
        QCOMPARE(mic.count(), 1);
        QCOMPARE(mic.last().at(0).toInt(), 200);
        // The speaker is off in this talk, so its slider stays disabled and reports nothing.
        QCOMPARE(speaker.count(), 0);
        QCOMPARE(bar.lblDevice->text(), QStringLiteral("No audio device"));
        QVERIFY(bar.lblDevice->isVisible());

        // The user's click is reported and left until the next refresh.
        QSignalSpy ctrl(&bar, &IntercomPlayCtrl::ctrl_intercom);
        bar.RefreshState(none);
        // No service is involved here: the bar only emits its signal, and the refresh with an idle
        // record resets the button.
        QTest::mouseClick(bar.btnMic, Qt::LeftButton);
        QCOMPARE(ctrl.count(), 1);
        QCOMPARE(ctrl.last().at(0).toBool(), true);
        QCOMPARE(ctrl.last().at(1).toBool(), true);
        bar.RefreshState(none);
        QVERIFY(!bar.btnMic->isChecked());
        QVERIFY(bar.lblDevice->isHidden());
    }

    void broadcastBarShowsTheState()
    {
        IntercomPlayCtrl bar;
        // The same widget serves both tabs. Set the mode before the first refresh, since it
        // decides which of the two start buttons and which volume controls are shown.
        bar.m_bIntercomMode = false;
        bar.SetBroadcastSkin(1);
        bar.show();
        CVoiceStateInfo v;
        v.hBroadcast = 1;
        v.lstBroadcastChn.emplace_back(5, 0);
        v.nBroadcastMic = 1;
        v.nBroadcastVoice = 0;
        bar.RefreshState(v);
        QVERIFY(bar.btnSpeaker->isChecked());
        QCOMPARE(bar.btnSpeaker->toolTip(), QStringLiteral("Stop Voice Broadcast"));
        QVERIFY(bar.btnMic->isHidden() && bar.micframe->isHidden());
        QVERIFY(bar.btnSpeakerVol->isHidden() && bar.sldSpeaker->isHidden());
        QVERIFY(bar.label->isVisible() && bar.label_2->isVisible());
        QVERIFY(!bar.btnSpeakerVol->isEnabled());
        QVERIFY(bar.sldMic->isEnabled());
        // The dynamic property names the skin of the pane: the outer frame follows
        // SetBroadcastSkin(), the inner microphone frame keeps the intercom value.
        QCOMPARE(bar.frame->property("enPane").toString(), QStringLiteral("broadcast"));
        QCOMPARE(bar.micframe->property("enPane").toString(), QStringLiteral("intercom"));
        // A broadcast flag with no channel counts as none.
        v.lstBroadcastChn.clear();
        // hBroadcast is still 1 here; only the channel list was emptied.
        bar.RefreshState(v);
        QVERIFY(!bar.btnSpeaker->isChecked());
        QCOMPARE(bar.btnSpeaker->toolTip(), QStringLiteral("Start Voice Broadcast"));
    }
};

// The audio page over the simulated site: talks started by button, double
// click and drop with their takeover questions, the camera's video, and
// what login and closing the page stop.
class TestAudioPage : public QObject
{
    Q_OBJECT
private:
    // State shared with the handlers from initTestCase(): notices shown, texts of the questions
    // asked, and the answers still to give. init() empties the three lists for each run, while the
    // handlers stay installed for the whole class.
    QWidget m_host;
    QStringList m_notes;
    QStringList m_asked;
    QList<int> m_answers;

    // Answers queued so far have arrived, and a notice waiting behind
    // another (a 1 ms interval here) has been shown.
    void TakeNotes()
    {
        QVERIFY(TestWait::TimersArmedBefore(1));
    }

    // The page's tab, shown, with its tree built.
    AudioForm* OpenPage(std::unique_ptr<AudioForm>& page)
    {
        // The caller's unique_ptr owns the page; the returned pointer is valid only as long as
        // that one is.
        page.reset(new AudioForm(nullptr));
        page->resize(1200, 700);
        page->InitPage();
        page->show();
        IntercomPanel* tree = page->Intercom()->Tree();
        // QTRY_VERIFY contains a plain return, which does not compile in a function that returns a
        // value, hence the lambda. A timeout leaves only the lambda, so the caller still gets its
        // page.
        [&] { QTRY_VERIFY(!tree->IsRefreshPending() && tree->GetModel()->rowCount() > 0); }();
        return page.get();
    }

    void WaitTalk(AudioForm* page, CHN_ID lChnId)
    {
        // Idle service first, then the page: its copy of the voice state is updated after the
        // service has changed.
        SimControl::WaitIdle(5000);
        QTRY_COMPARE(page->Intercom()->CurrentVoiceState().lTalkChnId, lChnId);
    }

private slots:
    void initTestCase()
    {
        PopInfo::GetInstance()->pMainFrame = &m_host;
        PopInfo::GetInstance()->SetIntervalForTest(1);
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& msg) { m_notes << msg.strText; });
        // Joins the text of the box's non-empty labels into one entry, so the number of entries
        // equals the number of questions. Answers are used up in order, and a question nobody
        // prepared for is answered with 0, a refusal.
        MyMessagBox::SetTestResponder([this](MyMessagBox* box) {
            QStringList texts;
            for (QLabel* label : box->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    texts << label->text();
            m_asked << texts.join(QLatin1Char('\n'));
            return m_answers.isEmpty() ? 0 : m_answers.takeFirst();
        });
    }
    void cleanupTestCase()
    {
        MyMessagBox::SetTestResponder(nullptr);
        PopInfo::GetInstance()->pMainFrame = nullptr;
    }
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        // Wait before clearing, or a notice left over from the login would turn up in the next
        // test's list.
        TakeNotes();
        m_notes.clear();
        m_asked.clear();
        m_answers.clear();
    }
    void cleanup()
    {
        // Often nothing is running at this point, so the return codes are deliberately ignored.
        // The wait lets the stop take effect before the next service is set up.
        CodeNotChecked(svc()->AvStopIntercom());
        CodeNotChecked(svc()->AvStopBroadcast());
        SimControl::WaitIdle(5000);
    }

    void tabFollowsThePermission()
    {
        std::unique_ptr<AudioForm> page;
        OpenPage(page);
        // Admin gets the two-way audio tab only, and the broadcast form stays hidden.
        QCOMPARE(page->Tabs()->count(), 1);
        QCOMPARE(page->Tabs()->tabText(0), QStringLiteral("Two-way Audio"));
        QVERIFY(page->Broadcast()->isHidden());
        // InitPage() runs again at every login, so a second call must not add the tab twice.
        page->InitPage();
        QCOMPARE(page->Tabs()->count(), 1);
        SVC_VERIFY(svc()->SessionLogout());
        QCOMPARE(TestEnv::Login("operator"), 0);
        // The same page object is initialised again for an account without the permission, and the
        // tab has to disappear.
        page->InitPage();
        QCOMPARE(page->Tabs()->count(), 0);
    }

    void buttonStartsTheSelectedChannel()
    {
        std::unique_ptr<AudioForm> page;
        IntercomForm* tab = OpenPage(page)->Intercom();
        // Nothing selected: the button says so and springs back.
        QTest::mouseClick(tab->PlayCtrl()->btnMic, Qt::LeftButton);
        // The notice passes through a queue and a timer, so it is not there yet when the click
        // returns.
        TakeNotes();
        QCOMPARE(m_notes, QStringList{QStringLiteral("Please select an audio channel.")});
        QVERIFY(!tab->PlayCtrl()->btnMic->isChecked());

        const CHN_ID camAudio = OnlineAudio("Service Desk Audio Camera", true);
        QVERIFY(camAudio > 0);
        // Emitting the tree's signal stands in for a selection by hand, so this test does not
        // depend on where the node is painted.
        emit tab->Tree()->sel_changed(TREE_NODE_AUDIO, camAudio);
        QTest::mouseClick(tab->PlayCtrl()->btnMic, Qt::LeftButton);
        WaitTalk(page.get(), camAudio);
        // Nothing else was playing, so the talk starts without a takeover question.
        QVERIFY(m_asked.isEmpty());
        QCOMPARE(tab->Status()->lblName->text(), QStringLiteral("Channel: Service Desk Audio Camera Audio"));
        QCOMPARE(tab->Status()->lblStatus->text(), QStringLiteral("Two-way audio in use"));
        QVERIFY(tab->PlayCtrl()->btnMic->isChecked());
        // The camera's video plays beside the status line.
        QVERIFY(tab->Video()->isVisible());
        QVERIFY(tab->Placeholder()->isHidden());
        // The tree marks the channel.
        QTRY_COMPARE(tab->Tree()->TalkChannel(), camAudio);

        // Selecting a device node clears the selection.
        emit tab->Tree()->sel_changed(TREE_NODE_DEVICE, TestEnv::DeviceId("NVR Building B"));
        // A device id is positive too, so the node type has to be checked and not just the id.
        QCOMPARE(tab->SelectedChannel(), CHN_ID(-1));

        // The microphone button stops it.
        QTest::mouseClick(tab->PlayCtrl()->btnMic, Qt::LeftButton);
        SimControl::WaitIdle(5000);
        // The selection is already gone, so stopping must work from the running talk and not from
        // the selected channel.
        QTRY_COMPARE(Voice().hTalk, 0LL);
        QTRY_VERIFY(tab->Status()->lblName->text().isEmpty());
    }

    void doubleClickAndDropStartStandaloneAudio()
    {
        std::unique_ptr<AudioForm> page;
        IntercomForm* tab = OpenPage(page)->Intercom();
        const CHN_ID standalone = OnlineAudio("NVR Building B", false);
        QVERIFY(standalone > 0);
        // A double click on the channel's node.
        IntercomPanel* tree = tab->Tree();
        QVERIFY(tree->GetModel()->SetCurItem(QVariant(qlonglong(standalone)), TREE_NODE_AUDIO));
        const QModelIndex index = tree->GetModel()->IndexOf(tree->GetModel()->GetCurItem());
        TreeViewEx* view = tree->GetTreeView();
        // A node outside the visible area is not painted, and its text rectangle is needed for the
        // click.
        view->scrollTo(index);
        // The node takes a double click on its painted text.
        TreeItem* node = tree->GetModel()->GetCurItem();
        // textRect is filled in while painting and is empty until then. Without the repaint the
        // click would have no valid target.
        view->viewport()->repaint();
        QTRY_VERIFY(!node->textRect.isEmpty());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, node->textRect.center());
        WaitTalk(page.get(), standalone);
        // No video for a stand-alone audio channel: the placeholder instead.
        QTRY_VERIFY(tab->Placeholder()->isVisible());
        QVERIFY(tab->Video()->isHidden());
        QVERIFY(svc()->AvStopIntercom() == 0);
        // Ending the talk brings the video window back in place of the placeholder.
        QTRY_VERIFY(tab->Video()->isVisible());

        // A video channel dropped on the placeholder is refused.
        const CHN_ID camAudio = OnlineAudio("Service Desk Audio Camera", true);
        // Starts as true, so the check below passes only if DropNode() really reports a refusal.
        bool accepted = true;
        DropNode(tab->Placeholder(), camAudio, TREE_NODE_CHANNEL, &accepted);
        QVERIFY(!accepted);
        SimControl::WaitIdle(2000);
        // The refused drag was still followed by a drop, and that must not have started a talk
        // either. The id is the same as in the drop below; only the node type differs.
        QCOMPARE(Voice().hTalk, 0LL);
        // An audio channel dropped on the video window starts it.
        DropNode(tab->Video(), camAudio, TREE_NODE_AUDIO, &accepted);
        WaitTalk(page.get(), camAudio);
    }

    // Answers are given in order, first for the broadcast, then for the sound. With {1, 0} the
    // broadcast question is accepted, yet the broadcast must go on, because the second refusal
    // calls off the whole start.
    void takeoverQuestions_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("started");
        QTest::newRow("both declined at the first") << QList<int>{0} << 1 << false;
        QTest::newRow("broadcast yes, sound no") << QList<int>{1, 0} << 2 << false;
        QTest::newRow("both yes") << QList<int>{1, 1} << 2 << true;
    }
    void takeoverQuestions()
    {
        QFETCH(QList<int>, answers);
        std::unique_ptr<AudioForm> page;
        IntercomForm* tab = OpenPage(page)->Intercom();
        // A broadcast runs and a live window plays the audio camera's sound.
        const CHN_ID standalone = OnlineAudio("NVR Building B", false);
        std::list<long long> ids{standalone};
        QCOMPARE(svc()->AvStartBroadcast(ids), 0);
        QWidget live;
        live.resize(160, 90);
        // The window's handle identifies it in the play and sound calls, so the widget has to
        // outlive them; AvStopPlay() at the end comes before it is destroyed.
        live.show();
        const long long camera = TestEnv::ChannelId(TestEnv::DeviceId("Service Desk Audio Camera"), 0, 1);
        const auto hWnd = reinterpret_cast<N_HWND>(live.winId());
        QCOMPARE(svc()->AvPlayLive(camera, hWnd, 0, 0, 1, WND_PLAY_TYPE_LIVE), 0);
        QCOMPARE(svc()->AvStartSound(hWnd), 0);
        SimControl::WaitIdle(5000);
        // The page's own copy has to show both the broadcast and the sound before the talk is
        // requested, so that both questions are due.
        QTRY_VERIFY(VoiceState::BroadcastRunning(tab->CurrentVoiceState()) && tab->CurrentVoiceState().hSoundPlay != 0);

        m_answers = answers;
        emit tab->Tree()->play_audio(OnlineAudio("Service Desk Audio Camera", true));
        SimControl::WaitIdle(5000);
        TakeNotes();
        QTEST(int(m_asked.size()), "questions");
        // The broadcast question comes first in every row; value(0) gives an empty string instead
        // of crashing if nothing was asked.
        QCOMPARE(m_asked.value(0), QStringLiteral("Broadcast is in use. Stop now?"));
        if (m_asked.size() > 1)
            QCOMPARE(m_asked.value(1), QStringLiteral("Audio is playing for Service Desk Audio Camera, Stop now?"));
        QFETCH(bool, started);
        // The window's worker asks the service: wait for it, or long enough
        // (nothing marks a worker that was asked nothing).
        if (started) {
            QTRY_VERIFY_WITH_TIMEOUT(Voice().hTalk != 0, 15000);
        } else {
            QTest::qWait(300);
            QCOMPARE(Voice().hTalk, 0LL);
        }
        // A talk, once started, ends the broadcast and the window's sound.
        QCOMPARE(Voice().hBroadcast == 0, started);
        QCOMPARE(Voice().hSoundPlay == 0, started);
        CodeNotChecked(svc()->AvStopPlay(hWnd));
    }

    void loginAndClosingStopTheTalk()
    {
        std::unique_ptr<AudioForm> page;
        OpenPage(page);
        const CHN_ID chn = OnlineAudio("NVR Building B", false);
        // Started by channel id, so no window holds this talk. Further down the call gets a window
        // handle instead, and that difference decides whether closing the page ends the talk.
        QCOMPARE(svc()->AvStartIntercom(static_cast<long long>(chn)), 0);
        WaitTalk(page.get(), chn);
        // Closing the page ends the page's own talk, and a broadcast.
        page->OnPageClose();
        SimControl::WaitIdle(5000);
        QTRY_COMPARE(Voice().hTalk, 0LL);
        // A talk a window holds goes on when the page closes.
        QWidget live;
        live.resize(160, 90);
        live.show();
        const long long camera = TestEnv::ChannelId(TestEnv::DeviceId("Service Desk Audio Camera"), 0, 1);
        const auto hWnd = reinterpret_cast<N_HWND>(live.winId());
        QCOMPARE(svc()->AvPlayLive(camera, hWnd, 0, 0, 1, WND_PLAY_TYPE_LIVE), 0);
        QCOMPARE(svc()->AvStartIntercom(hWnd), 0);
        // For a talk held by a window the state reports the camera's video channel, the one the
        // window plays.
        WaitTalk(page.get(), camera);
        page->OnPageClose();
        // The talk must survive, so the service gets time to carry out a wrong stop before the
        // check.
        SimControl::WaitIdle(2000);
        QVERIFY(Voice().hTalk != 0);
        // The next login's initialisation ends every talk and broadcast.
        std::list<long long> ids{chn};
        // Ends the window's talk as well, which closing the page had left alone.
        page->InitPage();
        SimControl::WaitIdle(5000);
        QTRY_COMPARE(Voice().hTalk, 0LL);
        QCOMPARE(svc()->AvStartBroadcast(ids), 0);
        page->InitPage();
        // Read without waiting, so InitPage() must have stopped the broadcast by the time it
        // returns.
        QCOMPARE(Voice().hBroadcast, 0LL);
        CodeNotChecked(svc()->AvStopPlay(hWnd));
    }
};

// The broadcast form, which the page keeps hidden: the list, the start and
// stop, and the throttled microphone volume.
class TestBroadcastForm : public QObject
{
    Q_OBJECT
private:
    // The same arrangement as for the page tests, except that message boxes are always answered
    // with 1 and their texts are not kept.
    QWidget m_host;
    QStringList m_notes;

private slots:
    void initTestCase()
    {
        PopInfo::GetInstance()->pMainFrame = &m_host;
        PopInfo::GetInstance()->SetIntervalForTest(1);
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& msg) { m_notes << msg.strText; });
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
    }
    void cleanupTestCase()
    {
        MyMessagBox::SetTestResponder(nullptr);
        PopInfo::GetInstance()->pMainFrame = nullptr;
    }
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_notes.clear();
    }
    void cleanup() { CodeNotChecked(svc()->AvStopBroadcast()); }

    void listStartsAndFollowsTheService()
    {
        std::unique_ptr<AudioForm> page(new AudioForm(nullptr));
        page->InitPage();
        BroadcastForm* form = page->Broadcast();
        // The page never shows this form, so the test shows it itself; clicks and painting need a
        // visible widget.
        form->resize(1100, 600);
        form->show();
        QTRY_VERIFY(!form->Tree()->IsRefreshPending() && form->Tree()->GetModel()->rowCount() > 0);
        const CHN_ID a = OnlineAudio("NVR Building B", false);
        const CHN_ID b = OnlineAudio("Service Desk Audio Camera", true);
        // Nothing checked: the tree's notice, nothing added.
        QVERIFY(QMetaObject::invokeMethod(form, "on_btnAdd_clicked"));
        // Checked before anything is ticked, so the additions below start from an empty list.
        QCOMPARE(form->Channels().size(), 0);
        form->Tree()->SetCheckedList({a, b}, TREE_NODE_AUDIO);
        QVERIFY(QMetaObject::invokeMethod(form, "on_btnAdd_clicked"));
        // The order of the ids is kept, so row 0 is the recorder's channel and row 1 the camera's,
        // which the type column confirms.
        QCOMPARE(form->Channels(), (QList<CHN_ID>{a, b}));
        QCOMPARE(form->Table()->rowCount(), 2);
        QCOMPARE(form->Table()->item(1, 3)->text().trimmed(), QStringLiteral("IPC"));
        QCOMPARE(form->Table()->item(0, 3)->text().trimmed(), QStringLiteral("NVR"));
        // Adding clears the check marks, so a second click would not offer the same channels
        // again.
        QCOMPARE(form->Tree()->GetModel()->CheckedCount(), 0);

        // Start from the control bar: the service holds the list.
        QTest::mouseClick(form->PlayCtrl()->btnSpeaker, Qt::LeftButton);
        SimControl::WaitIdle(5000);
        QTRY_VERIFY(form->PlayCtrl()->btnSpeaker->isChecked());
        // The service's record is compared as well, because a checked button alone does not prove
        // that both channels arrived.
        QCOMPARE(Voice().lstBroadcastChn.size(), size_t(2));
        QTRY_COMPARE(form->Table()->item(0, 4)->text().trimmed(), QStringLiteral("Broadcast in use"));

        // The microphone volume: a drag sends one call per 200 ms, the latest value.
        SimControl::ClearCallLog();
        // A disabled slider reports nothing, so the count below would stay at 0 for the wrong
        // reason.
        QVERIFY(form->PlayCtrl()->sldMic->isEnabled());
        for (int v = 10; v <= 60; v += 10)
            form->PlayCtrl()->sldMic->setValue(v);
        // Six values, 10 to 60, were set and none has been sent yet: even the first one waits for
        // the timer.
        QCOMPARE(CallsOf("AvSetMicVolume"), 0);
        QTRY_COMPARE(CallsOf("AvSetMicVolume"), 1);
        QVERIFY(SimControl::WaitIdle(15000));
        // Let another full 200 ms interval pass. The count must stay at 1, and the value sent must
        // be 60, the last one set.
        QVERIFY(TestWait::TimersArmedBefore(200));
        QCOMPARE(CallsOf("AvSetMicVolume"), 1);
        QCOMPARE(Voice().nMicVolume, 60);

        // Closing the page stops the broadcast.
        page->OnPageClose();
        SimControl::WaitIdle(5000);
        QCOMPARE(Voice().hBroadcast, 0LL);
        // A state without channels empties the list.
        QTRY_COMPARE(form->Table()->rowCount(), 0);
        // The form's own list is emptied together with the table, so the next start cannot reuse
        // the old channels.
        QCOMPARE(form->Channels().size(), 0);
    }

    void deleteNeedsACheckedRow()
    {
        std::unique_ptr<AudioForm> page(new AudioForm(nullptr));
        page->InitPage();
        BroadcastForm* form = page->Broadcast();
        form->show();
        // Wait for the tree first; checking a channel needs its node to exist.
        QTRY_VERIFY(!form->Tree()->IsRefreshPending());
        form->Tree()->SetCheckedList({OnlineAudio("NVR Building B", false)}, TREE_NODE_AUDIO);
        QVERIFY(QMetaObject::invokeMethod(form, "on_btnAdd_clicked"));
        QCOMPARE(form->Table()->rowCount(), 1);
        QVERIFY(QMetaObject::invokeMethod(form, "on_btnDel_clicked"));
        // Lets the notice timer, set to 1 ms for this class, run out so that the text has been
        // recorded.
        QVERIFY(TestWait::TimersArmedBefore(1));
        QVERIFY(m_notes.contains(QStringLiteral("Please select at least one record.")));
        QCOMPARE(form->Table()->rowCount(), 1);
        // Starting with an empty list sends nothing.
        form->Table()->selectAll();
        // Selecting the rows and pressing the header's first section leaves the row checked, which
        // the delete button needs; the same click was refused above.
        emit form->Table()->horizontalHeader()->sectionPressed(0);
        QVERIFY(QMetaObject::invokeMethod(form, "on_btnDel_clicked"));
        QCOMPARE(form->Table()->rowCount(), 0);
        SimControl::ClearCallLog();
        QTest::mouseClick(form->PlayCtrl()->btnSpeaker, Qt::LeftButton);
        // The log was cleared just before the click, so a single start call would show. The button
        // has to spring back because no broadcast began.
        QCOMPARE(CallsOf("AvStartBroadcast"), 0);
        QVERIFY(!form->PlayCtrl()->btnSpeaker->isChecked());
    }
};

// PopInfo and the message box responder are shared by the whole process, which is why the two
// classes that set them also reset them in cleanupTestCase().
CORVANE_TEST(TestAudioState)
CORVANE_TEST(TestAudioPage)
CORVANE_TEST(TestBroadcastForm)
#include "tst_audiopage.moc"
