#pragma once
// The status strip at the top right of a video window: indicators of local
// recording (with its elapsed time), two-way audio, pause and instant
// playback, and the window's close button. It sizes itself by what it shows.

#include <QtWidgets/QWidget>

class CustomBtn;
class QLabel;
class QMovie;
class video_playmanualstatus;

class VideoPlayStatus : public QWidget
{
    Q_OBJECT
public:
    VideoPlayStatus(video_playmanualstatus* pManual, QWidget* parent);
    ~VideoPlayStatus() override;

    void SetCloseVisible(bool bVisible);
    bool IsCloseVisible() const { return bShowClose; }
    void SetRecording(bool bOn);
    void SetIntercom(bool bOn);
    void SetPaused(bool bOn);
    void SetInstantPlayback(bool bOn);
    void SetRecTime(const QString& strTime);
    QString GetRecTime() const;
    bool IsRecording() const { return bRecording; }
    bool IsIntercom() const { return bIntercom; }
    bool IsPaused() const { return bPaused; }
    bool IsInstantPlayback() const { return bInstant; }

    QLabel* labelInstant;
    QLabel* labelPauseing;
    QLabel* labelRecStatus;
    QLabel* labelIntercom;
    QLabel* labelRecTime;
    CustomBtn* btnClose;

public slots:
    void OnTimeOut();

signals:
    void size_changed();
    void setCtrlPanel();

protected:
    void enterEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void Relayout();

    video_playmanualstatus* pManualStatus;
    QMovie* pRecMovie;
    QMovie* pPauseMovie;
    QMovie* pIntercomMovie;
    bool bShowClose = false;
    bool bRecording = false;
    bool bPaused = false;
    bool bInstant = false;
    bool bIntercom = false;
};
