#pragma once
// The toolbar along the bottom of a video window: its buttons, the stream
// label and the speed button. Which buttons show, are checked and what they
// say is set from outside by the window's status bean.
//
// This holds what the window and its status bean use; the pop-ups (volume,
// speed, box-dome link) and the stream label's refresh belong to the
// toolbar's own work.

#include "widgets/custombtn.h"

#include "SvcTypes.h"

#include <QtWidgets/QWidget>

class QFrame;
class QLabel;

class VideoPlayBtn : public CustomBtn
{
    Q_OBJECT
public:
    explicit VideoPlayBtn(QWidget* parent) : CustomBtn(parent) {}
};

class VideoPlayCtrl : public QWidget
{
    Q_OBJECT
public:
    VideoPlayCtrl(N_HWND hPlayWnd, bool bLive, QWidget* parent);

    void SetLivePlaying(bool bLive) { bLivePlaying = bLive; }
    bool IsLivePlaying() const { return bLivePlaying; }
    // Speed control of a local file: shown with the speed's text, or hidden.
    void ShowPlaySpeed(bool bShow, int nSpeed = 3);
    void ShowPanel();
    void HidePanel();
    bool IsHiddenByLeave() const { return bHiddenByLeave; }
    // Picture and tool tip of the box-dome button (VIDEO_LINK_BALL_E).
    void ShowLinkType(int nType);
    int GetLinkType() const { return nLinkType; }

    VideoPlayBtn* btnPlay;
    VideoPlayBtn* btnSnap;
    VideoPlayBtn* btnRec;
    VideoPlayBtn* btnFisheye;
    VideoPlayBtn* btnPtz;
    VideoPlayBtn* btnZoom;
    VideoPlayBtn* btnCut;
    VideoPlayBtn* btnSound;
    VideoPlayBtn* btnIntercom;
    VideoPlayBtn* btnPlayBack;
    VideoPlayBtn* btnStop;
    VideoPlayBtn* btnAlarmOut;
    VideoPlayBtn* btnImageEnhance;
    VideoPlayBtn* btnAccess;
    QFrame* FrmTrackPTZ;
    VideoPlayBtn* btnTrackPTZ;
    VideoPlayBtn* btnLinkBall;
    CustomBtn* btnSpeed;
    QLabel* labCamInfo;

signals:
    void set_sound(bool bOn);
    void set_intercom(bool bOn);
    void setPlaySpeed(int nSpeed);
    void sigSelLinkType(int nType);

private:
    N_HWND hPlayWnd;
    bool bHiddenByLeave = true;
    bool bLivePlaying;
    int nLinkType = 0;
};
