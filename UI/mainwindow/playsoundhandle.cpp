#include "playsoundhandle.h"

#include "core/sound_output.h"

#include "core/svc.h"

#include "SvcConfigIds.h"

#include <QtCore/QTimer>

namespace {

const int kSecondMs = 1000;
// A sound that never reports its end (an output that cannot play it) is
// taken as finished after five minutes of polls.
const int kMaxPolls = 300;

int g_nPollMs = kSecondMs;
int g_nPauseMs = kSecondMs;
std::function<void(const QString&)> g_testPlay;
std::function<bool()> g_testFinished;

} // namespace

void PlaySoundHandle::SetIntervalsForTest(int nPollMs, int nPauseMs)
{
    g_nPollMs = nPollMs > 0 ? nPollMs : kSecondMs;
    g_nPauseMs = nPauseMs > 0 ? nPauseMs : kSecondMs;
}

void PlaySoundHandle::SetOutputForTest(std::function<void(const QString&)> play, std::function<bool()> finished)
{
    g_testPlay = std::move(play);
    g_testFinished = std::move(finished);
}

PlaySoundHandle::PlaySoundHandle(QObject* parent) : QObject(parent)
{
    m_pPause = new QTimer(this);
    m_pPause->setSingleShot(true);
    connect(m_pPause, &QTimer::timeout, this, [this] {
        m_nClockMs += kSecondMs;
        PlayNext();
    });
}

PlaySoundHandle::~PlaySoundHandle()
{
    m_listQueue.clear();
    delete m_pTimer;
    m_pTimer = nullptr;
    ReleaseSound();
}

QString PlaySoundHandle::KindSoundFile(const CAlarmParam& oParam, int nAlarmType)
{
    const std::string* file = &oParam.strOtherSound;
    switch (nAlarmType) {
    case -1: file = &oParam.strSoundFile; break;
    case ALARM_TYPE_MOTION_START: file = &oParam.strMotionSound; break;
    case ALARM_TYPE_TAMPERING_START: file = &oParam.strTamperingSound; break;
    case ALARM_TYPE_ALARM_INPUT_START: file = &oParam.strAlarmInputSound; break;
    case ALARM_TYPE_DEVICE_OFFLINE:
    case ALARM_TYPE_IPC_OFFLINE: file = &oParam.strDeviceOfflineSound; break;
    default: break;
    }
    return QString::fromUtf8((file->empty() ? oParam.strSoundFile : *file).c_str());
}

void PlaySoundHandle::OnPlayAlarmSound(QString strSoundText, int nAlarmType)
{
    CAlarmParam param;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->GetSysConfig(SYS_CFG_ALARM, &param) : kSvcMissing;
    if (rc != 0) {
        ShowSvcError(rc);
        return;
    }
    if (param.nSoundOn != 1)
        return;
    SoundItem item;
    item.nPlaysLeft = param.nRepeatCount;
    // There is no speech output: a text item sounds the configured file and
    // keeps its text for what the alarm said.
    item.strFile = KindSoundFile(param, nAlarmType);
    if (param.nSoundMode == 1 && !strSoundText.isEmpty()) {
        item.bFile = false;
        item.strText = strSoundText;
    }
    m_listQueue.append(item);
    if (m_listQueue.size() == 1 && !m_bPlaying && !m_pPause->isActive()) {
        m_nClockMs = 0;
        m_listTimeline.clear();
        PlayNext();
    }
}

void PlaySoundHandle::PlayNext()
{
    if (m_listQueue.isEmpty())
        return;
    SoundItem& head = m_listQueue.first();
    if (head.nPlaysLeft <= 0) {
        // Spent: file and text items alike leave the queue.
        ReleaseSound();
        if (m_pTimer) {
            disconnect(m_pTimer, &QTimer::timeout, this, &PlaySoundHandle::OnTimeout);
            delete m_pTimer;
            m_pTimer = nullptr;
        }
        m_listTimeline.append({Step::Drop, m_nClockMs, head.strFile, head.strText});
        m_listQueue.removeFirst();
        PlayNext();
        return;
    }
    if (!m_pTimer) {
        m_pTimer = new QTimer;
        m_pTimer->setInterval(g_nPollMs);
        connect(m_pTimer, &QTimer::timeout, this, &PlaySoundHandle::OnTimeout);
    }
    StartSound(head.strFile);
    m_pTimer->start();
    m_listTimeline.append({Step::Play, m_nClockMs, head.strFile, head.strText});
    --head.nPlaysLeft;
}

void PlaySoundHandle::OnTimeout()
{
    m_nClockMs += kSecondMs;
    if (!m_bPlaying)
        return;
    ++m_nPolls;
    if (SoundFinished() || m_nPolls >= kMaxPolls)
        Pause();
}

void PlaySoundHandle::Pause()
{
    m_bPlaying = false;
    if (m_pTimer)
        m_pTimer->stop();
    m_pPause->start(g_nPauseMs);
}

void PlaySoundHandle::StartSound(const QString& strFile)
{
    m_bPlaying = true;
    m_nPolls = 0;
    if (g_testPlay) {
        g_testPlay(strFile);
        return;
    }
    if (!m_pSound)
        m_pSound = SoundModule::Create(strFile);
    if (m_pSound)
        m_pSound->Play();
}

bool PlaySoundHandle::SoundFinished() const
{
    if (g_testFinished)
        return g_testFinished();
    return !m_pSound || m_pSound->IsFinished();
}

void PlaySoundHandle::ReleaseSound()
{
    delete m_pSound;
    m_pSound = nullptr;
    m_bPlaying = false;
}
