#pragma once
// The "Two-way Audio" tab of the audio page: the audio channel tree on the
// left; on the right the video of the camera the talk's audio belongs to (a
// placeholder for a stand-alone audio channel), the status line and the
// audio control bar. A talk starts by the microphone button, a double click
// in the tree or an audio channel dropped on the video, after the takeover
// questions; the tab then follows the voice states the page hands it, also
// of a talk started elsewhere.

#include "framework/treemodel.h"

#include "beans/Device.h"
#include "beans/Av.h"

#include <QtWidgets/QWidget>

class IntercomPanel;
class IntercomPlayCtrl;
class QGridLayout;
class QLabel;
class QPushButton;
class QSplitter;
class VideoPlay;

// The video area's stand-in while the talk's channel has no camera video; it
// takes audio channels dropped on it.
class IntercomDevice : public QWidget
{
    Q_OBJECT
public:
    explicit IntercomDevice(QWidget* parent = nullptr);

signals:
    void play_audio(CHN_ID lChnId);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// The line under the video: the talk's channel and its state.
class IntercomStatus : public QWidget
{
    Q_OBJECT
public:
    explicit IntercomStatus(QWidget* parent = nullptr);

    QLabel* lblName = nullptr;
    QLabel* lblStatus = nullptr;
};

class IntercomForm : public QWidget
{
    Q_OBJECT
public:
    explicit IntercomForm(QWidget* parent = nullptr);
    ~IntercomForm() override;

    void SetVoiceState(CVoiceStateInfo* pState);
    // After every login: ends a running talk and reloads the tree.
    void InitForm();
    // The page's tab closes: ends a talk that is the page's own.
    void CloseForm();
    void RefreshView();
    bool ConfirmStart();

    IntercomPanel* Tree() const { return oGroup; }
    IntercomPlayCtrl* PlayCtrl() const { return oPlayCtrl; }
    IntercomStatus* Status() const { return oStatus; }
    VideoPlay* Video() const { return m_pVideo; }
    IntercomDevice* Placeholder() const { return m_pDevice; }
    const CVoiceStateInfo& CurrentVoiceState() const { return m_oVoiceState; }
    CHN_ID SelectedChannel() const { return m_lSelChnId; }

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void OnSetMute(bool bMute);
    void OnSetSilent(bool bSilent);
    void OnCtrlIntercom(bool bStart, bool bByUser);
    void OnSetMicVol(int nVolume);
    void OnSetSpeakerVol(int nVolume);
    void OnPlayAudio(CHN_ID lChnId);
    void OnSelChanged(TREE_NODE_TYPE_E eType, CHN_ID lChnId);

private:
    bool TalkRunning() const;
    void StopTalk();

    QSplitter* splitter = nullptr;
    QPushButton* btnGroup = nullptr;
    IntercomPanel* oGroup = nullptr;
    QGridLayout* gridLayout = nullptr;
    IntercomStatus* oStatus = nullptr;
    IntercomPlayCtrl* oPlayCtrl = nullptr;

    VideoPlay* m_pVideo = nullptr;
    IntercomDevice* m_pDevice = nullptr;
    CChannelBean m_oChnBean;
    bool m_bAudioOnly = false;
    CVoiceStateInfo m_oVoiceState;
    CHN_ID m_lSelChnId = -1;
};
