#pragma once
// One decoding pane of a wall window: the sub-window of the decoder output
// that shows a channel. A camera dropped on it plays on the wall (the request
// runs on the pane's own task thread); its label shows the channel's name,
// or the name and the error that stops it. The pane stops and unbinds what
// it shows and offers its context menu.
//
// Drops are taken only from this process, and several channels travel as
// their ids, never as the address of a list.

#include "framework/waitingdlg.h"
#include "video/wallgrid.h"

#include "beans/Av.h"
#include "beans/Wall.h"

#include <QtCore/QDate>
#include <QtCore/QMap>
#include <QtWidgets/QFrame>

class CViewRes;

class QLabel;
class QMimeData;
class QMenu;
class QVBoxLayout;
class QHBoxLayout;
class VideoPlay;
class WallPaneStatus;
class WallQueryRecord;
class WallScreen;

// Plays one channel on a pane of the wall, away from the GUI thread.
class WallDropPlayThread : public TaskThread
{
    Q_OBJECT
public:
    WallDropPlayThread(const CVideoWallLiveParam& oParam, int nOperateMode) : m_oParam(oParam), m_nOperateMode(nOperateMode) {}

    CVideoWallLiveParam m_oParam;
    CVideoWallSceneSubWndInfo m_oWndInfo;
    int m_nOperateMode = 1;

protected:
    int RunTask() override;
};

class WallPane : public WaitTaskWidget
{
    Q_OBJECT
public:
    WallPane(WALL_ID lWallId, int nScreenId, int nOperateMode, WallScreen* parent);
    ~WallPane() override;

    int PlayLive(CHN_ID lChnId, int nStream, int nChnKind);
    void BatchPlay(QList<CHN_ID>& listChn, int nStream, bool bScreen);
    int PlayLinkLive(CHN_ID lChnId);
    void ReplayLive();
    int RestorePlay();
    void DropEncoderInput(CHN_ID lChnId);
    void StopAndUnbind();
    void Unbind();
    void SetWndInfo(const CVideoWallSceneSubWndInfo& oInfo);
    const CVideoWallSceneSubWndInfo& GetWndInfo() const { return m_oWndInfo; }
    void SetSelected(bool bSelected);
    bool IsSelected() const { return m_bSelected; }
    void RefreshStyle(bool bHighlight);
    void PlaceStatusBars();
    void ShowResult(int nCode);
    void RefreshLabel() { ShowResult(m_nLastError); }
    bool HasContent() const;
    void RefreshChnRight(CHN_ID lChnId);
    void SetEventsBlocked(bool bBlocked) { m_bBlockEvents = bBlocked; }
    // The whole label, however short the pane shows it.
    QString GetLabelText() const;
    int GetLastError() const { return m_nLastError; }
    // The channel's rights for this user: bit 0 live view, bit 1 playback.
    int GetChnRight() const { return m_nChnRight; }

    // Audio output of the sub-window (wall_pane_audio.cpp).
    void SetAudioInfo(int nWndId, const std::list<CVideoWallAudioOut>& listAudioOut);
    // Mute flag = not on, sent to the wall; 0 or the refusal's code.
    int OnSetSound(bool bOn);
    void OnSetSoundVolume(int nVolume);
    // The volume of that output in this wall's list; 50 when absent.
    int GetAudioVolume(qint64 lAudioChn) const;
    bool IsAudioOn() const { return m_oWndInfo.oAudioOut.lAudioOutChnId > 0; }
    bool HasSceneAudio() const;
    bool SelectAudioChn(qint64& lChn);
    WallScreen* GetScreen() const { return m_pParentScreen; }

    void OnTaskFinished(int nResult, TaskThread* pThread) override;

    // Recordings on the wall and the local preview (wall_pane_playback.cpp).
    void SearchRecord(CHN_ID lChnId);
    void PlaybackByRecord(WallQueryRecord* pDlg);
    // Plays [nStart, nEnd] of the bound channel on the wall; 0 or the error shown.
    int PlaybackOnWall(const QDate& oDay, const QMap<RECORD_SRC_E, RECORD_LIST>& mapRecord, int nSrc, N_TIME_T nStart,
                       N_TIME_T nEnd);
    void PlayRecordAt(N_TIME_T nTime, int nSrc);
    void SetPlaySpeed(int nSpeed);
    int GetPlaySpeed() const;
    void GetPlayTime();
    bool GetPlayFlag() const;
    bool IsPaused() const;
    void GetPlayInfo(CViewRes& oRes) const;
    bool CanShowPtz() const;
    N_HWND GetPreviewWnd() const;
    bool HasVisiblePreview() const;
    VideoPlay* GetPreview() const { return m_pVideoPlay; }
    void GotoPreset(CHN_ID lChnId, int nPreset);
    int PlayTransByWnd(N_HWND hWnd);
    const QMap<RECORD_SRC_E, RECORD_LIST>& GetRecordMap() const { return m_mapRecord; }
    int GetRecordSrc() const { return m_nRecordSrc; }
    QDate GetPlayDate() const { return m_oPlayDate; }
    WallQueryRecord* GetQueryRecord() const { return m_pQueryRecord; }

    // Drag data accepted by a pane: from this process, of a kind it plays.
    static bool AcceptsDrag(const QMimeData* pData);
    // What a drop on the pane does with its data; false when it is refused.
    bool DropData(const QMimeData* pData);

signals:
    void pane_selected(WallPane* pPane, bool bMultiSel);
    void finish_playback(WallPane* pPane);
    void refresh_play_time(N_TIME_T nTime, WallPane* pPane);
    void batch_play(COMMON_ID lSubWndId, QList<CHN_ID>& listChn, qint32 nStream, bool bScreen);
    void pane_double_click();
    void sel_chn(CHN_ID lChnId);
    void start_preview();
    void show_ptz(bool bShow);
    void recover_play();
    void screen_contextmenuevent(QMenu& menu);
    void refresh_audioInfo();

public slots:
    void OnClose();
    int OnStop();
    void OnSetAlarmWnd();
    void OnCancelAlarmWnd();
    void OnSearchRecord();
    void OnPreview();
    void OnHidePreview();
    void OnClickPreview();
    void OnShowPtz();
    void OnPause();
    void OnResume();
    void OnFinishPlayback();
    void OnRefreshPlayTime(N_TIME_T nTime, int nWndId);
    void slotUpdateCtrlPanel();
    void OnWndInfo();
    // Switches the pane's audio output off, or on to the wall's channel.
    void OnAudio();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;

private:
    void ElideLabel();
    void MakeLabel();
    void CreatePreview();
    void UnbindOnWall();
    void ClearBinding();
    // The strips, made the first time they show something: a wall may hold
    // thousands of idle panes.
    WallPaneStatus* StatusBar();
    WallPaneStatus* CloseBar();

    struct Form
    {
        QVBoxLayout* verticalLayout = nullptr;
        WallGrid* frame = nullptr;
        QVBoxLayout* verticalLayout_2 = nullptr;
        QWidget* oVideoPlayArea = nullptr;
        QVBoxLayout* layout_frame = nullptr;
        QHBoxLayout* horizontalLayout = nullptr;
        QLabel* label = nullptr;
    };

    WallPaneStatus* m_pStatusBar = nullptr;
    WallPaneStatus* m_pCloseBar = nullptr;
    WallScreen* m_pParentScreen = nullptr;
    Form* ui = nullptr;
    bool m_bSelected = false;
    int m_nOperateMode = 1;
    bool m_bHover = false;
    bool m_bShowStatus = false;
    bool m_bLinkLive = false;
    int m_nChnRight = 0;
    WALL_ID m_lWallId = 0;
    int m_nScreenId = 0;
    CVideoWallSceneSubWndInfo m_oWndInfo;
    QAction* m_pActSetAlarm = nullptr;
    QAction* m_pActCancelAlarm = nullptr;
    bool m_bBlockEvents = false;
    bool m_bEncoderDrop = false;
    int m_nLastError = 0;
    QString m_strLabel;
    int m_nWallType = 0;
    bool m_bAudioOut = false;
    WallQueryRecord* m_pQueryRecord = nullptr;
    QMap<RECORD_SRC_E, RECORD_LIST> m_mapRecord;
    int m_nRecordSrc = 0;
    QDate m_oPlayDate;
    VideoPlay* m_pVideoPlay = nullptr;
};
