#pragma once
// The small floating picture above the pointer while it rests on the
// timeline or on a window's progress bar: one video window of its own plays
// the selected window's channel and day, waits paused, moves to the hovered
// time on request and shows the frame there 300 ms later.

#include "SvcTypes.h"
#include "SvcTypes.h"

#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

class CRecordBean;

class QVBoxLayout;
class VideoPlay;

class ZoomPreviewWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFrameDelayMs = 300;

    explicit ZoomPreviewWidget(QWidget* parent = nullptr);
    ~ZoomPreviewWidget() override;

    void SetStyle(const QString& strStyle);
    void SetPreviewGeometry(int x, int y, int nWidth, int nHeight);
    void SetHiddenFlag(bool bHidden) { m_bHidden = bHidden; }
    // Prepares for the window's channel and day and one record source: the
    // first playback stops at once and waits, paused, for requests.
    void LoadFromWindow(VideoPlay* pWnd, int nSrc);
    // Taken only once prepared; the time and source asked last are not asked again.
    void PlayAt(N_TIME_T lTime, int nSrc);
    void SeekTo(N_TIME_T lTime);
    void PlayRecordFile(const CRecordBean* pRecord);

    VideoPlay* GetVideo() const { return m_pVideo; }
    N_TIME_T GetRequestedTime() const { return m_lRequested; }
    int GetSource() const { return m_nSource; }
    CHN_ID GetChannel() const { return m_lChnId; }
    bool IsReady() const { return m_bReady; }
    bool IsPending() const { return m_bPending; }
    bool IsHiddenFlag() const { return m_bHidden; }
    bool IsFrameTimerActive() const { return m_timer.isActive(); }

public slots:
    void OnTimeOut();
    void OnPlayBackFinish();
    void VideoPlayDisSet();
    void OnFinishSetPlayPos(N_TIME_T lTime);

private:
    void CreateVideo();
    void Close();
    int PreviewSpeed() const;

    QVBoxLayout* m_pForm = nullptr;
    VideoPlay* m_pVideo = nullptr;
    N_TIME_T m_lRequested = -1;
    int m_nSource = 0;
    CHN_ID m_lChnId = -1;
    bool m_bReady = false;
    bool m_bPending = false;
    QTimer m_timer;
    bool m_bHidden = true;
};
