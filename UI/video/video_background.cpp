// The background worker of a video window: the types its queued calls carry, and the thread it lives on.
#include "video_background.h"

#include "video_play.h"

#include <QtCore/QTimer>

namespace VideoMetaTypes {
void Register()
{
    static const bool s_done = [] {
        qRegisterMetaType<CHN_ID>("CHN_ID");
        qRegisterMetaType<N_TIME_T>("N_TIME_T");
        qRegisterMetaType<N_HWND>("N_HWND");
        qRegisterMetaType<VIDEO_LINK_BALL_E>("VIDEO_LINK_BALL_E");
        qRegisterMetaType<N_BOOL>("N_BOOL");
        qRegisterMetaType<PLAY_TYPE_E>("PLAY_TYPE_E");
        qRegisterMetaType<RECORD_SRC_E>("RECORD_SRC_E");
        qRegisterMetaType<VIDEO_PLAY_TYPE_E>("VIDEO_PLAY_TYPE_E");
        qRegisterMetaType<CEventBean*>("CEventBean*");
        qRegisterMetaType<RECORD_LIST>("RECORD_LIST");
        qRegisterMetaType<QList<CHN_ID>>("QList<CHN_ID>");
        qRegisterMetaType<QVector<N_BOOL>>("QVector<N_BOOL>");
        qRegisterMetaType<CSearchRecordInfo>("CSearchRecordInfo");
        qRegisterMetaType<CPlaybackTagInfo>("CPlaybackTagInfo");
        qRegisterMetaType<CPlaybackLockInfo>("CPlaybackLockInfo");
        qRegisterMetaType<CRecMonthInfo>("CRecMonthInfo");
        qRegisterMetaType<CRecMonthResult>("CRecMonthResult");
        qRegisterMetaType<CRecordBean>("CRecordBean");
        qRegisterMetaType<RECORDTAG_LIST>("RECORDTAG_LIST");
        qRegisterMetaType<RECORDLOCK_LIST>("RECORDLOCK_LIST");
        qRegisterMetaType<SourceMap>("SourceMap");
        qRegisterMetaType<SourceMap>("QMap<RECORD_SRC_E,RECORD_LIST>");
        qRegisterMetaType<SourceMap*>("QMap<RECORD_SRC_E,RECORD_LIST>*");
        qRegisterMetaType<AlarmMap*>("QMap<CHN_ID,QMap<RECORD_SRC_E,RECORD_LIST> >*");
        qRegisterMetaType<AlarmMap>("AlarmMap");
        qRegisterMetaType<RecordPair>("RecordPair");
        qRegisterMetaType<SmartPair>("SmartPair");
        qRegisterMetaType<SnapMap>("SnapMap");
        qRegisterMetaType<TagMap>("TagMap");
        qRegisterMetaType<LockMap>("LockMap");
        return true;
    }();
    Q_UNUSED(s_done);
}
} // namespace VideoMetaTypes

VideoBackground::VideoBackground(QObject* parent) : QObject(parent)
{
    VideoMetaTypes::Register();
    connect(SessionTag::Notifier(), &SessionEndNotifier::ended, this, &VideoBackground::OnSessionEnded, Qt::QueuedConnection);
}

VideoBackThread::VideoBackThread(QObject* pOwner, QObject* parent) : QThread(parent), m_pOwner(pOwner)
{
    // Connected here, before the thread runs, so a sequence started at once
    // (a restored screen) is not lost; the queued calls wait for the loop
    // and keep their order: the retry first, then any start from the owner.
    m_pTimer = new QTimer;
    connect(m_pTimer, SIGNAL(timeout()), m_pOwner, SLOT(OnTimeout()));
    connect(m_pOwner, SIGNAL(start_timer(int)), m_pTimer, SLOT(start(int)));
    connect(m_pOwner, SIGNAL(stop_timer()), m_pTimer, SLOT(stop()));
    m_pTimer->moveToThread(this);
    QMetaObject::invokeMethod(m_pTimer, "start", Qt::QueuedConnection, Q_ARG(int, VideoSeqDisplay::kRetryMs));
}

VideoBackThread::~VideoBackThread()
{
    // Only left when the thread never ran its loop.
    delete m_pTimer;
}

void VideoBackThread::run()
{
    exec();
    m_pTimer->stop();
    delete m_pTimer;
    m_pTimer = nullptr;
}
