#pragma once
// The 40-pixel bar under the two-way audio video and under the broadcast
// list. It holds no audio state and calls no service: RefreshState shows a
// voice state, the signals report the operator's clicks and volume changes,
// and the owner's next RefreshState puts every button back to what the
// service says. Two modes: two-way audio (big microphone, speaker and
// microphone switches and volumes) and broadcast (big speaker, microphone
// switch and volume).

#include <QtWidgets/QWidget>

class CVoiceStateInfo;
class CustomTranPicBtn;
class QFrame;
class QLabel;
class SliderDisplay;

class IntercomPlayCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit IntercomPlayCtrl(QWidget* parent = nullptr);
    ~IntercomPlayCtrl() override;

    void RefreshState(const CVoiceStateInfo& oState);
    void SetBroadcastSkin(int nSkin) { m_nBroadcastSkin = nSkin; }

    // true: two-way audio mode; the broadcast form sets false.
    bool m_bIntercomMode = true;

    QFrame* frame = nullptr;
    QLabel* label = nullptr;
    CustomTranPicBtn* btnSpeakerVol = nullptr;
    SliderDisplay* sldSpeaker = nullptr;
    QLabel* label_2 = nullptr;
    QFrame* micframe = nullptr;
    CustomTranPicBtn* btnMic = nullptr;
    QFrame* speakerframe = nullptr;
    CustomTranPicBtn* btnSpeaker = nullptr;
    CustomTranPicBtn* btnMicVol = nullptr;
    SliderDisplay* sldMic = nullptr;
    // What the service could not find of the sound card.
    QLabel* lblDevice = nullptr;

signals:
    void ctrl_intercom(bool bStart, bool bByUser);
    void ctrl_broadcast(bool bStart);
    void set_mute(bool bMute);
    void set_silent(bool bSilent);
    void set_speaker_vol(int nVolume);
    void set_mic_vol(int nVolume);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void onMicVolChanged(int value);
    void onSpeakerVolChanged(int value);
    void on_btnSpeakerVol_clicked();
    void on_btnMicVol_clicked();
    void on_btnSpeaker_clicked();
    void on_btnMic_clicked();

private:
    int m_nBroadcastSkin = 0;
};
