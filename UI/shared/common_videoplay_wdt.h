#pragma once
// The alarm-video bar: a title, one video window and a row of controls
// (frame steps, play, pause, stop, download, full screen) for the recording
// its owner hands it, usually the seconds around an event. It drives its own
// window; full screen is the owner's, on request.

#include "beans/Av.h"

#include <QtCore/QDate>
#include <QtCore/QMap>
#include <QtWidgets/QWidget>

class QFrame;
class QLabel;
class QPushButton;
class VideoPlay;

class CommonVideoPlayWdt : public QWidget
{
    Q_OBJECT
public:
    explicit CommonVideoPlayWdt(QWidget* parent = nullptr);
    ~CommonVideoPlayWdt() override;

    void SetRecord(const CRecordBean& oRecord);
    void SetSearchResult(CHN_ID lChnId, int nResult, QDate oDate, const QMap<RECORD_SRC_E, RECORD_LIST>& mapResult);
    void ResetCtrls(bool bEnable);
    void SetPaused(bool bPaused);
    void SetDownloadTimeEditable(bool bEditable);
    void DisableDownload();
    void ClosePlay();
    void SetFullScreen(bool bFull);
    void SetFramesHidden(bool bHide);
    int GetCtrlHeight() const;
    Qt::WindowFlags GetCtrlWindowFlags() const;
    void SetCtrlWindowFlags(Qt::WindowFlags flags);
    void SetCtrlGeometry(int x, int y, int nWidth, int nHeight);

    VideoPlay* GetVideoPlay() const { return pVideo; }
    const CRecordBean& GetRecord() const { return oRecord; }
    bool IsPaused() const { return bPaused; }

    // The record of an event: its time minus and plus 5 seconds.
    static CRecordBean EventRecord(CHN_ID lChnId, N_TIME_T nEventTime, int nRecordSrc, int nRecordType);

signals:
    void btnPlayBackFullScreenClicked();

public slots:
    void OnBtnPrevFrameClicked();
    void OnBtnPlayClicked();
    void OnBtnPauseClicked();
    void OnBtnStopClicked();
    void OnBtnNextFrameClicked();
    void OnBtnBackDownloadClicked();
    void OnBtnBackFullScreenClicked();
    void OnPlaybackEnded();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void BuildForm();
    void ShowPlay(bool bPlayShown);

    VideoPlay* pVideo = nullptr;
    CRecordBean oRecord;
    bool bPaused = false;
    bool bFullScreen = false;
    bool bDownloadTimeEditable = false;

    QFrame* pTitleFrame = nullptr;
    QWidget* pVideoHost = nullptr;
    QFrame* pBlankFrame = nullptr;
    QFrame* pCtrlFrame = nullptr;
    QPushButton* btnPrevFrame = nullptr;
    QPushButton* btnPlay = nullptr;
    QPushButton* btnPause = nullptr;
    QPushButton* btnStop = nullptr;
    QPushButton* btnNextFrame = nullptr;
    QLabel* pLabelSpeed = nullptr;
    QPushButton* btnDownload = nullptr;
    QPushButton* btnFullScreen = nullptr;
};
