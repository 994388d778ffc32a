#pragma once
// Fills one play area of a page with video windows: up to 64, created the
// first time a layout needs them and placed by a LayoutManager; one window
// selected; single-pane mode with paging; swaps by drag and drop; close all;
// the area described as a view; and the PTZ, fisheye and camera-information
// panels that follow the selected window. By keys (video_manager_keys.cpp)
// the play area is one Tab stop, its selected window framed in the focus
// colour while it has the keyboard: the arrow keys select the window that
// way (page through in single-pane mode), Enter does what a double click
// does, the Menu key opens the selected window's menu.

#include "SvcTypes.h"

#include <QtCore/QPoint>
#include <QtWidgets/QWidget>

#include <functional>

class CFisheyeEx;
class CViewBean;
class LayoutManager;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class VideoCameraInfo;
class VideoPlay;
class VideoPtzPanel;

class VideoManager : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxPanes = 64;

    explicit VideoManager(QWidget* parent = nullptr);
    ~VideoManager() override;

    // The windows are made at once, or one a turn while their page is made
    // in steps (PageParts::Later); fnWhole runs once they are all placed.
    void Init(int nScreenId, bool bLive, int nCount, std::function<void()> fnWhole = {});
    // Init with the windows left for BuildStep: a page made while the user
    // works makes them one a turn. Nothing else is called until it is done.
    void InitLater(int nScreenId, bool bLive, int nCount);
    // Makes the next window InitLater left, or places them once all are
    // made; false when nothing was left to do.
    bool BuildStep();
    void SetPaneLayoutByNum(int nCount);
    void SetDefaultLayout();
    VideoPlay* GetSelPane() const;
    int GetSelPaneId() const { return nSelPane; }
    int GetFreePane();
    void ResetScreen();
    void ClosePane(int nIndex);
    void GetCurView(CViewBean& oView);
    void SetFullScreenState(bool bFull);

    // Tool panels.
    void SetPtzSuspended(bool bSuspended) { bPtzFloating = bSuspended; }
    void SetFixedPtzShow(bool bShow) { bFixedPtzShown = bShow; }
    bool IsFixedPtzShow() const { return bFixedPtzShown; }
    void ShowPtzModeButton(bool bShow);
    // Made when first asked for.
    VideoPtzPanel* GetPtz();
    CFisheyeEx* GetFisheye();
    VideoCameraInfo* GetCameraInfo();

    // State, read by the pages (and tests).
    VideoPlay* GetPane(int nIndex) const;
    N_HWND GetPaneHandle(int nIndex) const;
    int GetScreenId() const { return nScreenId; }
    int GetCurLayout() const { return nCurLayout; }
    bool IsSinglePane() const { return bSinglePane; }
    bool IsLive() const { return bLive; }
    LayoutManager* GetLayoutManager() const { return pLayoutMgr; }
    QPushButton* GetPrevButton() const { return btnPrev; }
    QPushButton* GetNextButton() const { return btnNext; }
    QLabel* GetPageLabel() const { return labPage; }
    // Default layout of a play area: 1, 2 or 3 windows on areas 9, 10 and 16, else 4.
    static VIDEO_LAYOUT_E DefaultLayoutOf(int nScreenId);

public slots:
    void SetPaneLayout(VIDEO_LAYOUT_E enLayout);
    void SetSelPane(int nPaneId);
    void UpdatePaneSelStatus(int nPaneId);
    void OnDoubleClickPane(int nPaneId);
    void OnPre();
    void OnNext();
    void OnMouseMoveInPane(QPoint pos);
    void OnSwapWnd(int nSource, int nTarget);
    void OnCloseAllInThread();
    void OnCloseWnd(int nWndId);
    void OnShowPtz(int nId);
    void onShowFisheye(int nId);
    void OnViewCameraInfo(int nId);
    void OnSysCfg();
    void resetPtzPos(int paneId);
    void resetPtzPos();
    void OnSetFisheyeFixPtzMode(int lWndId, FISHEYE_FIX_MODE_E lFixMode, FISHEYE_PTZ_MODE_E lPtzMode, bool bisFisheye);
    void OnRefreshPlayStatus(int nId);
    void OnClickSnapAll();
    void SnapAll();

signals:
    void sel_chn(CHN_ID lChnId);
    void sel_patrol(int nPatrolId);
    void ptzOpened();
    void sig_full_screen();
    void playstatus_changed(VIDEO_PLAY_TYPE_E enType, CHN_ID lChnId, N_HWND hWnd);
    void sel_pane_refresh();
    // A pane's own sequence started, stepped, paused, resumed or stopped.
    void seq_state_changed();
    void close_all_panel();
    void sigPtzSuspendedShow(bool bSuspended);
    void sigLivePtzShowMode(int nId);
    void sigWindowFixedPtz(bool bFixed);
    void sigMgrSet3DStatus(bool bOn);
    void sigUpdatePtzInfo(QString strTitle, CHN_ID lChnId, int nIndex, N_HWND hWnd);
    void sigCloseFixedPtz();
    void sigHideFixedPtz();

protected:
    virtual void ConnectPane(int nIndex);
    virtual void ResetPlayState();

    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The selected window shows the keyboard while the area has it.
    void ShowKeyboardPane();

    bool IsValidPane(int nIndex) const;
    void AddPane(int nIndex);
    // Creates the missing windows 0..nCount - 1; registers them when any was made.
    void EnsurePanes(int nCount);
    void UpdatePaneList();
    void RegisterHandles();
    void LeaveSinglePane();
    void ReapplyStreams();
    void ApplyMaximizedStream(int nIndex, bool bForce);
    // The single pane shown moves nStep panes on, round the layout's panes;
    // a layout without a window count goes back to nine panes.
    void StepSinglePane(int nStep);
    // Window count of a layout; with the fallback a custom layout without count is 9.
    static int WndCount(int nLayout, bool bCustomFallback);
    bool IsIdle(int nIndex) const;

    VideoPlay* arrPane[kMaxPanes] = {};
    void* arrHandle[kMaxPanes] = {};
    int nSelPane = -1;
    int nScreenId = -1;
    int nCurLayout = -1;
    bool bSinglePane = false;
    bool bFixedPtzShown = false;
    bool bLive = true;
    int nSavedStream = 255;
    bool bPtzFloating = true;
    // Windows InitLater left: made up to nLaterCount, then placed; -1 once done.
    int nLaterNext = -1;
    int nLaterCount = 0;
    int nInitCount = 0;
    // The window framed as having the keyboard (-1: none).
    int nKeyPane = -1;
    // The keyboard came by a key, or a key was used since the area got it.
    bool bKeysUsed = false;

private:
    void BuildInParts(std::function<void()> fnWhole);
    void CreatePanels();
    void ConnectPtzClosed(VideoPlay* pPane);
    void PlacePageButtons();
    void SetPageLabel(int nIndex, int nCount, int nExtra);
    QPoint GetPanelPos(int nIndex, int nPanelHeight) const;
    QPoint OnScreen(const QPoint& ptPanel, const QSize& szPanel) const;
    void ShowPtzAt(int nIndex);
    void ShowFisheyeAt(int nIndex);
    void UpdatePtzInfo(int nIndex);
    void UpdateFisheyeInfo(int nIndex);
    void RefreshFisheye();
    void RefreshCameraInfo(int nIndex);
    void RefreshCapabilities();
    void FollowSelectionPtz();

    QVBoxLayout* verticalLayout = nullptr;
    QGridLayout* gridLayout = nullptr;
    QPushButton* btnPrev = nullptr;
    QPushButton* btnNext = nullptr;
    QLabel* labPage = nullptr;
    LayoutManager* pLayoutMgr = nullptr;
    VideoPtzPanel* pPtz = nullptr;
    // Shown or hidden before the panel was made (-1: as the panel has it).
    int nPtzModeButton = -1;
    CFisheyeEx* pFisheye = nullptr;
    VideoCameraInfo* pCameraInfo = nullptr;
};
