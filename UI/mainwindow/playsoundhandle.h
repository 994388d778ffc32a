#pragma once
// The main window's alarm sound player: queues one item per completed alarm
// sound text as configuration 200 says (the sound file, or the text), and
// plays the queue one item after the other, each as often as the configured
// repeat count, with a second's pause between plays. Nothing here waits on
// the GUI thread: the end of a play is polled and the pause is a timer.

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>

class SoundOutput;
class CAlarmParam;
class QTimer;

class PlaySoundHandle : public QObject
{
    Q_OBJECT
public:
    struct SoundItem
    {
        int nPlaysLeft = 0;
        bool bFile = true;
        QString strFile;
        QString strText;
    };
    // What the player did, on its own clock: one poll or one pause is one
    // second of it, however fast the player runs.
    struct Step
    {
        enum Kind
        {
            Play,
            Drop
        };
        Kind eKind = Play;
        int nMs = 0;
        QString strFile;
        QString strText;
    };

    explicit PlaySoundHandle(QObject* parent = nullptr);
    ~PlaySoundHandle() override;

    // Plays or advances the head of the queue.
    void PlayNext();

    const QList<SoundItem>& Queue() const { return m_listQueue; }
    // Since the player last started from idle.
    const QList<Step>& Timeline() const { return m_listTimeline; }

    // Tests: real milliseconds of a poll and of the pause, and a sound
    // output of their own (play a file; has the last play finished).
    static void SetIntervalsForTest(int nPollMs, int nPauseMs);
    // The sound file of an alarm kind in the alarm settings (record 200).
    static QString KindSoundFile(const CAlarmParam& oParam, int nAlarmType);
    static void SetOutputForTest(std::function<void(const QString&)> play, std::function<bool()> finished);

public slots:
    // nAlarmType: the alarm's kind, whose own sound file (alarm settings)
    // plays when it has one; -1 or a kind without one plays the common file.
    void OnPlayAlarmSound(QString strSoundText, int nAlarmType = -1);
    void OnTimeout();

private:
    void Pause();
    void StartSound(const QString& strFile);
    bool SoundFinished() const;
    void ReleaseSound();

    QTimer* m_pTimer = nullptr;
    SoundOutput* m_pSound = nullptr;
    QList<SoundItem> m_listQueue;
    QTimer* m_pPause = nullptr;
    bool m_bPlaying = false; // a play was started and not yet found finished
    int m_nPolls = 0;        // polls of the running play
    int m_nClockMs = 0;
    QList<Step> m_listTimeline;
};
