#pragma once
// The toolbar along the bottom of a video window: its buttons, the stream
// label and the speed button. Which buttons show, are checked and what they
// say is set from outside by the window's status bean; the toolbar runs its
// pop-ups (volume, speed, box-dome link) and refreshes the stream label.

#include "widgets/custombtn.h"

#include "SvcTypes.h"

#include <QtWidgets/QWidget>

class ElidedLabel;
class QFrame;
class QTimer;
class VideoLinkBall;
class VideoSpeed;
class VideoVolume;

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
    ~VideoPlayCtrl() override;

    void SetLivePlaying(bool bLive) { bLivePlaying = bLive; }
    bool IsLivePlaying() const { return bLivePlaying; }
    // The speed button shows while a local file plays.
    void SetSpeedVisible(bool bShow);
    void ShowPlaySpeed(int nSpeed);
    void ShowPanel();
    void HidePanel();
    bool IsHiddenByLeave() const { return bHiddenByLeave; }
    // Picture and tool tip of the box-dome button (VIDEO_LINK_BALL_E).
    void ShowLinkType(int nType);
    int GetLinkType() const { return nLinkType; }
    // The label's text from a stream id, bit rate and resolution text.
    void ShowCamInfo(int nStream, const QString& strBitRate, const QString& strResolution);

    // The volume, speed and linkage pop-ups are made when first needed:
    // most windows never open them.
    VideoVolume* GetSpeakerVolume();
    VideoVolume* GetIntercomVolume();
    VideoSpeed* GetSpeedPopup();
    VideoLinkBall* GetLinkBallPopup();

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
    ElidedLabel* labCamInfo;

signals:
    void set_intercom(bool bOn);
    void set_sound(bool bOn);
    void setPlaySpeed(int nSpeed);
    void sigSelLinkType(VIDEO_LINK_BALL_E enType);

private slots:
    void on_btnSpeed_clicked();
    void OnSoundClicked(bool checked);
    void OnIntercomClicked(bool checked);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnUpdateCamInfo();
    void OnSelLinkType(VIDEO_LINK_BALL_E enType);
    void on_btnLinkBall_clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void enterEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void ShowVolume(VideoVolume* pPopup, QWidget* pButton, bool bIntercom);
    void HideVolumes();
    void PlaceAbove(QWidget* pPopup, QWidget* pButton);

    VideoVolume* pSpeakerVolume = nullptr;
    VideoVolume* pIntercomVolume = nullptr;
    VideoSpeed* pSpeedPopup = nullptr;
    // The speed shown, for a speed pop-up made later; -1 before any.
    int nSpeedIndex = -1;
    VideoLinkBall* pLinkBallPopup = nullptr;
    QTimer* pCamInfoTimer;
    N_HWND hPlayWnd;
    bool bHiddenByLeave = true;
    bool bLivePlaying;
    int nLinkType = 0;
};
