#pragma once
// The volume pop-up above a window's audio or two-way-audio button: the
// client's speaker and microphone, switched and set straight in the service.

#include <QtWidgets/QWidget>

class CustomBtn;
class SliderDisplay;

class VideoVolume : public QWidget
{
    Q_OBJECT
public:
    VideoVolume(bool bShowSpeaker, bool bShowMic, QWidget* parent);

    void SetState(bool bSpeakerOn, int nSpeakerVolume, bool bMicOn, int nMicVolume);
    void UpdateToolTips();

    CustomBtn* btnSpeaker;
    SliderDisplay* sldSpeaker;
    CustomBtn* btnMic;
    SliderDisplay* sldMic;

private slots:
    void on_btnSpeaker_clicked(bool checked);
    void on_btnMic_clicked(bool checked);
    void OnSldSpeakerValueChanged(int);
    void OnSldMicValueChanged(int);

protected:
    void leaveEvent(QEvent* e) override;
};
