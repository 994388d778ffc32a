#pragma once
// The volume pop-up over the window bar's audio button: the selected pane's
// audio output switched on or off (mute) and its volume (0..100). It only
// emits; the bar relays to the toolbar, which asks the pane.

#include <QtWidgets/QWidget>

class CustomBtn;
class SliderDisplay;

class WallAudioVolume : public QWidget
{
    Q_OBJECT
public:
    explicit WallAudioVolume(QWidget* parent = nullptr);
    ~WallAudioVolume() override;

    void SetState(bool bOn, int nVolume);

    CustomBtn* SpeakerButton() const { return m_pBtnSpeaker; }
    SliderDisplay* Slider() const { return m_pSlider; }

signals:
    void setSpeaker(bool bOn);
    void setsldSpeakerValue(int nVolume);

private slots:
    void on_btnSpeaker_clicked(bool checked);
    void OnSldSpeakerValueChanged(int nValue);

protected:
    void leaveEvent(QEvent* event) override;

private:
    void UpdateToolTip();

    CustomBtn* m_pBtnSpeaker = nullptr;
    SliderDisplay* m_pSlider = nullptr;
};
