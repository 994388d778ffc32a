#pragma once
// A 16-pixel strip of small marks laid over the top-right corner of a pane:
// alarming animation, alarm button, audio-out icon, status icon and close
// button. The owner shows, hides and places them; the strip sizes itself to
// what it shows.

#include <QtWidgets/QWidget>

class CustomBtn;
class QFrame;
class QHBoxLayout;
class QLabel;
class QMovie;
class QVBoxLayout;

class WallPaneStatus : public QWidget
{
    Q_OBJECT
public:
    explicit WallPaneStatus(QWidget* parent);
    ~WallPaneStatus() override;

    // Shows or hides the close button, status icon, alarming animation and
    // audio-out icon; answers how many of them are shown.
    int SetShow(bool bClose, bool bStatus, bool bAlarming, bool bAudioOut);

    struct Form
    {
        QVBoxLayout* verticalLayout = nullptr;
        QFrame* frame = nullptr;
        QHBoxLayout* horizontalLayout = nullptr;
        QLabel* labelAlarming = nullptr;
        CustomBtn* btnAlarm = nullptr;
        QLabel* labelAudioOut = nullptr;
        QLabel* labelStatus = nullptr;
        CustomBtn* btnClose = nullptr;
    };
    Form* ui = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMovie* m_pMovie = nullptr;
};
