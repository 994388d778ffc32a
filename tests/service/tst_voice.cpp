/*
 * Drives the service's talk and broadcast calls and reads the outcome back in two ways: states
 * pushed to a VoiceRecorder, and states fetched on request through Now(). Every test starts from
 * init(), which brings up a fresh service, logs in as admin and looks up the device ids that
 * Audio() turns into channel ids. Where a test depends on a push, SimControl::WaitIdle comes
 * before the recorder is read. The plain numbers compared with return values are service result
 * codes, 0 being success.
 */
#include "mediatest.h"
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"

#include "media/VoiceSignal.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

const int kVoiceAudioKind = 5;

// Every voice state pushed to it, in order.
class VoiceRecorder : public IObserver<CVoiceStateInfo>
{
public:
    // The state is copied under the lock, so a recorded entry stays as it was when pushed. p must
    // point to a state, as it is read straight away.
    void OnNotify(CVoiceStateInfo* p) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_states.push_back(*p);
    }
    // Hands out a copy, so a test can walk it unlocked while further pushes are appended.
    std::vector<CVoiceStateInfo> States() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_states;
    }
    CVoiceStateInfo Last() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Before the first push there is no last element to read, so a default-constructed state
        // is returned.
        return m_states.empty() ? CVoiceStateInfo() : m_states.back();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<CVoiceStateInfo> m_states;
};

// Scans samples 0 to rate - 1, one second of signal. With a pause in every fourth 250 ms syllable,
// that second holds three sounding syllables and one silent one, so the peak does not depend on
// where the pause falls.
int VoicePeak(long long chn, int volume, int rate = 16000)
{
    int peak = 0;
    for (long long i = 0; i < rate; ++i)
        peak = std::max(peak, std::abs(static_cast<int>(Svc::Media::VoiceSample(chn, i, rate, volume))));
    return peak;
}

} // namespace

// Two-way audio with the site's audio channels, broadcast to a list of
// channels, the voice state the observers get, and the played signal.
class TestVoice : public QObject
{
    Q_OBJECT
private:
    CServiceManager* svc() { return CServiceManager::GetInstance(); }
    // Filled by init() before each test; -1 is never a usable id, since init() requires both to be
    // above 0.
    long long m_nvrA = -1, m_nvrB = -1;

    std::list<CChannelBean> AudioChannels(long long dev)
    {
        std::list<CChannelBean> list;
        // QCOMPARE leaves the enclosing function with a bare return when it fails, which a
        // function returning a list cannot do. The lambda gives it a void function to leave; the
        // failure is still recorded and the list is returned as it stands.
        [&] { QCOMPARE(svc()->DevGetChannelList(dev, static_cast<tagChannelType>(kVoiceAudioKind), 16, list), 0); }();
        return list;
    }
    // Index 1 is a real channel on the devices used here, while index 9 on m_nvrB serves as one
    // the service does not know.
    CHN_ID Audio(long long dev, int idx) { return TestEnv::ChannelId(dev, kVoiceAudioKind, idx); }
    // Asks the service directly, so a test can check the state right after a call without an
    // observer or a wait.
    CVoiceStateInfo Now()
    {
        CVoiceStateInfo v;
        SVC_EXPECT(svc()->AvGetVoiceStatus(v));
        return v;
    }

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_nvrA = TestEnv::DeviceId("NVR Building A");
        m_nvrB = TestEnv::DeviceId("NVR Building B");
        QVERIFY(m_nvrA > 0 && m_nvrB > 0);
    }
    void cleanup()
    {
        // This also runs after a test that failed halfway or left a talk running, so either kind
        // of audio may or may not be active and neither result is compared.
        CodeNotChecked(svc()->AvStopIntercom());
        CodeNotChecked(svc()->AvStopBroadcast());
    }

    void signalFollowsVolumeAndChannel()
    {
        const long long chn = Audio(m_nvrA, 1);
        QCOMPARE(VoicePeak(chn, 0), 0);
        const int full = VoicePeak(chn, 255);
        QVERIFY(full > 10000);
        // Half volume must give half the peak within 2 percent. With a full peak of 20000, exact
        // scaling by 128/255 gives about 10039, doubled 20078, which is 78 off where 400 is the
        // limit.
        QVERIFY(qAbs(VoicePeak(chn, 128) * 2 - full) < full / 50);
        // The same channel always sounds the same; another on its own pitch.
        QCOMPARE(Svc::Media::VoiceSample(chn, 1234, 16000, 200), Svc::Media::VoiceSample(chn, 1234, 16000, 200));
        QVERIFY(Svc::Media::VoicePitchHz(chn) != Svc::Media::VoicePitchHz(Audio(m_nvrB, 1)));
        // Every fourth syllable (250 ms) is a pause.
        for (long long i = 3 * 4000; i < 4 * 4000; i += 97)
            QCOMPARE(Svc::Media::VoiceSample(chn, i, 16000, 255), int16_t(0));
        // Both results fit a gain of volume / 100: 20000 * 2.55 = 51000 is held at the 16-bit
        // maximum 32767, and -1000 * 0.5 = -500.
        QCOMPARE(Svc::Media::CaptureSample(20000, 255), int16_t(32767));
        QCOMPARE(Svc::Media::CaptureSample(-1000, 50), int16_t(-500));
    }

    void siteHasCameraAndStandaloneAudio()
    {
        const std::list<CChannelBean> a = AudioChannels(m_nvrA);
        QCOMPARE(int(a.size()), 4);
        // Counts along with the list, so the order is checked too: the first audio channel must
        // belong to camera 1, the fourth to camera 4.
        int idx = 1;
        for (const CChannelBean& c : a) {
            QCOMPARE(c.nChnType, kVoiceAudioKind);
            QVERIFY(c.oAudioChn.nCamAudio != 0);
            // The camera's full 64-bit id.
            QCOMPARE(c.oAudioChn.nVideoChn, MediaTest::Channel(m_nvrA, idx++));
        }
        const std::list<CChannelBean> b = AudioChannels(m_nvrB);
        QCOMPARE(int(b.size()), 2);
        // A stand-alone channel has 0 here, where the channels tied to a camera are non-zero.
        QCOMPARE(b.front().oAudioChn.nCamAudio, 0);
        const std::list<CChannelBean> cam = AudioChannels(MediaTest::kAudioCam);
        QCOMPARE(int(cam.size()), 1);
        QCOMPARE(cam.front().oAudioChn.nVideoChn, MediaTest::Channel(MediaTest::kAudioCam));
    }

    void talkIsPushedAndSwitched()
    {
        VoiceRecorder rec;
        QCOMPARE(svc()->AvAttachVoiceTalkManager(&rec), 0);
        const CHN_ID chn = Audio(m_nvrB, 1);
        QCOMPARE(svc()->AvStartIntercom(static_cast<long long>(chn)), 0);
        // A push may still be on its way when the call returns, so reading rec.Last() without this
        // wait could give an older state.
        QVERIFY(SimControl::WaitIdle(15000));
        CVoiceStateInfo v = rec.Last();
        QCOMPARE(v.lTalkChnId, chn);
        QVERIFY(v.hTalk != 0);
        QCOMPARE(v.hTalkWnd, 0LL);
        QCOMPARE(v.nTalkMic, 1);
        QCOMPARE(v.nTalkSpeaker, 1);
        // The sound card is asked for; without one the state says so.
        QVERIFY(v.nAudioOutput == 0 || v.nAudioOutput == 1);
        QVERIFY(v.nAudioInput == 0 || v.nAudioInput == 1);

        // Closing the speaker leaves the talk itself running. Its output then reads -1, not in
        // use, which differs from the 0 or 1 accepted above.
        QCOMPARE(svc()->AvSpeakerClose(), 0);
        QCOMPARE(svc()->AvSetMicVolume(30), 0);
        QVERIFY(SimControl::WaitIdle(15000));
        v = rec.Last();
        QCOMPARE(v.nTalkSpeaker, 0);
        QCOMPARE(v.nAudioOutput, -1);
        QCOMPARE(v.nMicVolume, 30);
        // The two values lie just outside 0 to 255, one at each end.
        QCOMPARE(svc()->AvSetSpeakerVolume(256), 2);
        QCOMPARE(svc()->AvSetSpeakerVolume(-1), 2);

        QCOMPARE(svc()->AvStopIntercom(), 0);
        QVERIFY(SimControl::WaitIdle(15000));
        v = rec.Last();
        QCOMPARE(v.hTalk, 0LL);
        QCOMPARE(v.nAudioInput, -1);
        // Nothing arrives once detached.
        QCOMPARE(svc()->AvDetachVoiceTalkManager(&rec), 0);
        // The count is taken after the detach and compared once another talk has started and
        // settled. That talk is left for cleanup() to stop.
        const size_t seen = rec.States().size();
        QCOMPARE(svc()->AvStartIntercom(static_cast<long long>(chn)), 0);
        QVERIFY(SimControl::WaitIdle(15000));
        QCOMPARE(rec.States().size(), seen);
    }

    void talkRefusals_data()
    {
        // Selects the setup made in talkRefusals(); the second column is the code the start must
        // return.
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("code");
        QTest::newRow("unknown audio channel") << 0 << 2018;
        QTest::newRow("channel of an offline camera") << 1 << 2019;
        QTest::newRow("operator without the right") << 2 << 2025;
    }
    void talkRefusals()
    {
        QFETCH(int, which);
        // Row 0 keeps this unknown channel. The other rows replace it with a real one, so that
        // only the off-line device or the missing right can cause the refusal.
        long long chn = Audio(m_nvrB, 9);
        if (which == 1) {
            SimControl::SetDeviceStatus(m_nvrB, 2005);
            chn = Audio(m_nvrB, 1);
        } else if (which == 2) {
            SVC_VERIFY(svc()->SessionLogout());
            QCOMPARE(TestEnv::Login("operator"), 0);
            chn = Audio(m_nvrB, 1);
        }
        QTEST(svc()->AvStartIntercom(chn), "code");
        QCOMPARE(Now().hTalk, 0LL);
    }

    void broadcastKeepsPerChannelResults()
    {
        VoiceRecorder rec;
        QCOMPARE(svc()->AvAttachVoiceTalkManager(&rec), 0);
        MediaTest::Recorder events;
        QCOMPARE(svc()->AttachServiceEvent(&events, EVENT_GROUP_BROADCAST), 0);
        // The audio camera's channel and a stand-alone one, both on line.
        const long long a1 = Audio(MediaTest::kAudioCam, 1), b1 = Audio(m_nvrB, 1), gone = Audio(m_nvrB, 9);
        // A talk gives way to the broadcast.
        QCOMPARE(svc()->AvStartIntercom(a1), 0);
        // One unknown id and one repeat are mixed in on purpose. The call still succeeds as a
        // whole, and each distinct channel gets its own result in order of first appearance: a1,
        // gone, b1.
        std::list<long long> ids{a1, gone, b1, a1};
        QCOMPARE(svc()->AvStartBroadcast(ids), 0);
        QVERIFY(SimControl::WaitIdle(15000));
        CVoiceStateInfo v = rec.Last();
        QCOMPARE(v.hTalk, 0LL);
        QVERIFY(v.hBroadcast != 0);
        std::vector<std::pair<long long, int>> got;
        for (const CBatchTaskResult& r : v.lstBroadcastChn)
            got.emplace_back(r.lId, r.nResult);
        const std::vector<std::pair<long long, int>> want{{a1, 0}, {gone, 2018}, {b1, 0}};
        QCOMPARE(got, want);
        QCOMPARE(v.nBroadcastMic, 1);
        // Two of the three entries count, a1 and b1; the unknown channel is listed but has no
        // audio to switch.
        QCOMPARE(v.nBroadcastVoice, 2);
        QVERIFY(events.Wait(SVC_EVENT_BROADCAST_CHANGED));

        // One channel's audio off: its record says so.
        CChannelBean chn;
        QCOMPARE(svc()->GetChnInfo(b1, chn), 0);
        QCOMPARE(chn.bBroadcastAudio, 1);
        QCOMPARE(svc()->AvCtrlBroadcastVoice(b1, 0), 0);
        QCOMPARE(svc()->GetChnInfo(b1, chn), 0);
        QCOMPARE(chn.bBroadcastAudio, 0);
        QCOMPARE(svc()->AvCtrlBroadcastVoice(gone, 1), 2018);

        // A channel going off line shows at the next refresh.
        SimControl::SetDeviceStatus(m_nvrB, 2005);
        QCOMPARE(svc()->AvRefreshBroadcastStatus(), 0);
        QVERIFY(SimControl::WaitIdle(15000));
        v = rec.Last();
        // The list still reads a1, gone, b1, so the last entry is the channel whose device went
        // off line.
        QCOMPARE(v.lstBroadcastChn.back().nResult, 2019);

        // A changed list keeps the switches of the channels that stay.
        std::list<long long> changed{b1, a1};
        QCOMPARE(svc()->AvModifyBroadcast(changed), 0);
        QCOMPARE(Now().lstBroadcastChn.front().lId, b1);
        // b1 was switched off above and stays off in the new list, which leaves a1 as the one
        // counted.
        QCOMPARE(Now().nBroadcastVoice, 1);

        // A talk ends the broadcast; an empty list ends it as well.
        QCOMPARE(svc()->AvStartIntercom(a1), 0);
        QCOMPARE(Now().hBroadcast, 0LL);
        QVERIFY(Now().lstBroadcastChn.empty());
        // Modifying needs a running broadcast. The talk has just ended it, so the same list is
        // refused here and accepted by a new start.
        QCOMPARE(svc()->AvModifyBroadcast(changed), 8);
        QCOMPARE(svc()->AvStartBroadcast(changed), 0);
        std::list<long long> none;
        QCOMPARE(svc()->AvModifyBroadcast(none), 0);
        QCOMPARE(Now().hBroadcast, 0LL);
        // Both observers are local objects registered by address, so they are detached before the
        // function ends.
        SVC_VERIFY(svc()->DetachServiceEvent(&events, EVENT_GROUP_BROADCAST));
        SVC_VERIFY(svc()->AvDetachVoiceTalkManager(&rec));
    }

    void broadcastLimitIs128Channels()
    {
        std::list<long long> ids;
        for (int i = 1; i <= 128; ++i)
            ids.push_back(Audio(m_nvrA, i));
        // The list now has 129 entries but 128 distinct channels, so it is accepted. Most of these
        // ids exceed the four audio channels of the device, yet they count towards the limit.
        ids.push_back(Audio(m_nvrA, 1)); // a repeat does not count
        QCOMPARE(svc()->AvStartBroadcast(ids), 0);
        QCOMPARE(int(Now().lstBroadcastChn.size()), 128);
        ids.push_back(Audio(m_nvrA, 129));
        // With 129 distinct channels both calls are refused, and the running broadcast keeps its
        // 128.
        QCOMPARE(svc()->AvModifyBroadcast(ids), 16);
        QCOMPARE(svc()->AvStartBroadcast(ids), 16);
        QCOMPARE(int(Now().lstBroadcastChn.size()), 128);
        std::list<long long> none;
        // Starting with an empty list is an error, unlike modifying with one, which ends the
        // broadcast and returns 0.
        QCOMPARE(svc()->AvStartBroadcast(none), 2);
    }

    void broadcastNeedsItsRightAndEndsWithTheSession()
    {
        std::list<long long> ids{Audio(m_nvrA, 1)};
        QCOMPARE(svc()->AvStartBroadcast(ids), 0);
        QCOMPARE(svc()->SessionLogout(), 0);
        // The state can still be read between the two sessions, which shows that the logout itself
        // ended the broadcast.
        QCOMPARE(Now().hBroadcast, 0LL);
        QCOMPARE(TestEnv::Login("operator"), 0);
        QCOMPARE(svc()->AvStartBroadcast(ids), 2025);
        // Stopping succeeds even though no broadcast is running.
        QCOMPARE(svc()->AvStopBroadcast(), 0);
    }
};

CORVANE_TEST(TestVoice)
#include "tst_voice.moc"
