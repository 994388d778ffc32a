#pragma once
// The 40-pixel bar under the live page's video windows: the layout picker,
// save view, close all, snapshot all, start and stop recording of all
// windows, the sequence buttons (previous, resume, pause, next) and full
// screen. The bar owns only the layout pop-up and the look of its buttons;
// the page connects the buttons and tells the bar which sequence buttons
// are usable, whether a sequence is paused and whether it is in full screen.

#include <QtWidgets/QWidget>

class PlayCtrlLayout;
class QFrame;
class VideoCtrlPanelBtn;

class LivePlayCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit LivePlayCtrl(QWidget* parent = nullptr);
    ~LivePlayCtrl() override;

    void SetFullScreen(bool bFull);
    void UpdateSeqButtons(bool bEnabled, bool bPaused);
    void SetPaused(bool bPaused);
    bool IsPaused() const { return m_bPaused; }
    // Whether the cursor is over the bar.
    bool IsCursorInside() const;

    PlayCtrlLayout* LayoutPopup() const { return m_pLayout; }
    VideoCtrlPanelBtn* btnLayout = nullptr;
    VideoCtrlPanelBtn* btnSaveAs = nullptr;
    VideoCtrlPanelBtn* btnStop = nullptr;
    VideoCtrlPanelBtn* btnSnapAll = nullptr;
    VideoCtrlPanelBtn* btnRecAllOpen = nullptr;
    VideoCtrlPanelBtn* btnRecAllClose = nullptr;
    VideoCtrlPanelBtn* btnPrev = nullptr;
    VideoCtrlPanelBtn* btnResume = nullptr;
    VideoCtrlPanelBtn* btnPause = nullptr;
    VideoCtrlPanelBtn* btnNext = nullptr;
    VideoCtrlPanelBtn* btnFull = nullptr;

signals:
    // Kept for the pages that listen to it; the bar does not emit it.
    void set_Seq(int nFirst, int nSecond);

public slots:
    void on_btnLayout_clicked();
    void on_btnPause_clicked();
    void on_btnResume_clicked();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QFrame* m_pFrame = nullptr;
    PlayCtrlLayout* m_pLayout = nullptr;
    bool m_bPaused = false;
};
