#pragma once
// The canvas of one video wall: the wall's physical screens drawn in wall
// units (10080 x 10080 per screen) with the decoder outputs bound to them,
// the windows of the scene shown (WallScreen, each split into WallPanes), and
// the conversions between wall units, canvas pixels and output pixels.
//
// Operating modes: 0 view only, 1 every change goes to the service first and
// is applied only when it answers 0, 2 local editing (changes stay in the
// held scene; new windows get negative ids).
//
// The model and geometry are in wall_scene.cpp, painting and right-drag in
// wall_scene_paint.cpp, window editing in wall_scene_edit.cpp, refreshing
// from the service in wall_scene_refresh.cpp, LED text windows in
// wall_scene_led.cpp, audio outputs in wall_scene_audio.cpp, the keys in
// wall_scene_keys.cpp: the canvas is one Tab stop, its selected pane framed
// while it has the keyboard; the arrow keys select the pane that way, Enter
// does what a double click does, the Menu key opens the pane's menu.

#include "core/svc_for.h"
#include "framework/waitingdlg.h"

#include "beans/Wall.h"
#include "Observer.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtGui/QPixmap>

#include <deque>
#include <map>

class CChannelBean;
namespace FocusOutline {
class FocusMark;
}

class QFontMetrics;
class QLabel;
class WallCustomScreen;
class WallLedPane;
class WallPane;
class SvcEvent;
class WallScreen;

// One physical screen of the wall.
struct WallScreenArea
{
    CHN_ID lBindChnId = 0; // the decoder output driving it, 0 when none
    QRect rcArea;          // wall units, right and bottom inclusive
};

class WallScene : public WaitTaskWidget
{
    Q_OBJECT
public:
    enum
    {
        OperateView = 0,
        OperateService = 1,
        OperateLocal = 2
    };

    explicit WallScene(bool bLive, QWidget* parent = nullptr);
    ~WallScene() override;

    void OnServiceEvent(const SvcEvent& ev);

    // ---- Model (wall_scene.cpp)
    void SetOperateMode(int nMode) { m_nOperateMode = nMode; }
    int GetOperateMode() const { return m_nOperateMode; }
    void SetWall(const CVideoWallInfo& oWall, const CADUCapability& oCap);
    void LoadScene(const CVideoWallScene& oScene);
    // The wall's current scene could not be read at the last refresh: the
    // canvas keeps what it showed, says so, and opens, moves, splits or
    // deletes no window over windows it does not know.
    bool SceneUnread() const { return m_bSceneUnread; }
    // SceneUnread, with the note; for the edits above and the hosts' saves.
    bool RefusedUnread() const;
    // What the canvas needs besides the scene (the wall's capability) could
    // not be read: unread until a scene is loaded.
    void MarkUnread();
    static QString UnreadText();
    // The wall's own record could not be read (or could again): the canvas
    // draws no screens from what the wall list said, says so, and refuses
    // edits until the wall is read.
    void SetWallUnread(bool bUnread);
    bool WallUnread() const { return m_bWallUnread; }
    static QString WallUnreadText();
    // The note the canvas shows, while unread.
    QString NoteText() const;
    void ClearScene();
    void ClearSelection();
    void CreateSceneItems();
    void SetShowType(int nType);
    int GetShowType() const { return m_nShowType; }
    const CVideoWallInfo& GetWallInfo() const { return m_oWallInfo; }
    const CADUCapability& GetCapability() const { return m_oCapability; }
    bool IsCheckMode() const { return m_bCheckMode; }
    int CalcRealSize();
    // The window the takeover state file names on this wall shows the
    // alarm's channel; nothing when it names no window here.
    void TakeOverAlarmWnd(CHN_ID lChnId);
    // Every window of the scene: a big scene still being built is finished first.
    const QList<WallScreen*>& GetScreens() const { return Screens(); }
    // True while the windows of a big scene are still being made.
    bool IsBuilding() const { return !m_lstPendingWnds.empty(); }
    const QList<WallScreenArea>& GetScreenAreas() const { return m_lstScreenArea; }
    int GetTopLayer() const { return m_nTopLayer; }
    int GetMaxXPos() const { return m_lMaxXPos; }
    int GetMaxYPos() const { return m_lMaxYPos; }
    int GetRealWidth() const { return m_nRealWidth; }
    int GetRealHeight() const { return m_nRealHeight; }
    bool IsAudioOutValid() const { return m_bAudioOutValid; }

    // ---- Audio outputs (wall_scene_audio.cpp)
    // The wall's chosen audio output channel, 0 when none (or when another
    // wall holds the last channel found).
    long long GetAudioChnInUse() const { return m_lAudioChnInUse; }
    const std::map<long long, std::pair<QString, bool>>& GetAudioChnMap() const { return m_mapAudioChn; }
    void RefreshAudioOutState();
    // Takes the wall's channel back from another wall that outputs to it.
    void RemoveAudioOut();
    void OnAudioManage();
    // The same choice for a pane: true, with the channel, when a new one
    // was taken.
    bool SelectAudioChn(qint64& lChn);
    // Re-routes (1) or removes (0) the audio of every pane that outputs
    // audio, in the background, each pane's answer shown on it.
    void ApplyAudioOut(int nEnable);
    void MarkAudioChnInUse(qint64 lChn);

    // ---- Geometry (wall_scene.cpp)
    int PosToScreenX(int x) const;
    int PosToScreenY(int y) const;
    int ScreenToPosX(int x) const;
    int ScreenToPosY(int y) const;
    QRect PosRectToScreen(const QRect& rc) const;
    QRect ScreenRectToPos(const QRect& rc) const;
    QPoint ScreenPointToPos(const QPoint& pt) const;
    QRect PosToPixel(const QRect& rc) const;
    QRect PixelToPos(const QRect& rc) const;
    int GetDrawnWidth() const;
    int GetDrawnHeight() const;
    void ClampToWall(QRect& rc) const;

    // ---- Painting and right-drag (wall_scene_paint.cpp)
    void SetRightPressed(bool bPressed);
    bool CanStartDrag();
    void CreateWindowFromDrag(const QPoint& ptTopLeft, const QPoint& ptBottomRight);
    QString GetScreenCaption(CHN_ID lChnId) const;
    // A screen's caption as its cell shows it (cut in the middle to fit);
    // the whole caption is the cell's tool tip when it is cut.
    QString ScreenCellCaption(const WallScreenArea& area) const;
    QRect ScreenCell(const WallScreenArea& area) const;
    static QString ShownScreenCaption(const QString& strCaption, const QFontMetrics& fm, const QRect& rcCell);
    QString GetDragHint() const;

    // ---- Window editing (wall_scene_edit.cpp)
    bool ResolveOpenArea(QRect& area, qint64& outputId);
    bool IsAreaUnbound(const QRect& area) const;
    WallScreen* OpenWindow(QRect& area, qint64 outputId, bool bNoSnap);
    void OpenWindowByInfo();
    // False when the service refused the windows (none was opened).
    bool OpenWindows(const QList<QRect>& areas, const qint64& outputId);
    WallScreen* CreateScreen(const CVideoWallSceneWndBean& rec);
    void SnapToScreenEdges(QRect& area) const;
    void ApplyMinWndSize(QRect& area) const;
    QRect ExpandToScreens(const QRect& area) const;
    void ApplyScreenMinSize(QWidget* pScreen) const;
    int GetPaneCount() const;
    void SetScreenLayer(WallScreen* pScreen, int nLayer);
    void RestackWindows();
    void SyncSceneWnds();
    void ApplyScreenEdit(CVideoWallSceneWndInfo& rec, bool bNoSnap);
    // False when the service refused the delete (every window stays).
    bool DeleteWindows();
    // Local window ids count down from -1 for the life of the process.
    static int NextLocalWndId();

    // ---- Splitting, renumbering and drops (wall_scene_split.cpp)
    // Replaces every window by the layout's cell pattern over the whole
    // wall (21: rows x columns asked for first).
    void OnSplitScene(int nLayout);
    // Whether the window may take that split layout within the controller's
    // window maximum.
    bool OnSetLayout(WallScreen* pScreen, int nLayout);
    QRect GetGridCellRect(int nRows, int nCols, int nRow, int nCol, int nRowSpan, int nColSpan) const;
    // Numbers the windows 1..n by position, top to bottom, then left to
    // right (not on decoder walls).
    void SortByPos();
    QPoint PosPointToScreen(const QPoint& pt) const { return QPoint(PosToScreenX(pt.x()), PosToScreenY(pt.y())); }

    // ---- Refresh, queries and maximising (wall_scene_refresh.cpp)
    WallScreen* GetSelScreen() const { return m_pCurScreen; }
    WallPane* GetSelPane() const;
    CVideoWallScene& GetCurScene();
    const CVideoWallScene& GetSceneRecord() const { return m_oCurScene; }
    bool IsWndListEmpty() const { return m_oCurScene.listWnd.empty(); }
    WallScreen* FindScreen(int nWndId) const;
    // Reads the wall's scene again; a failure marks the canvas unread and is
    // shown when the user asked for the read, logged when an event did.
    void RefreshCurScene(SvcFor eFor = SvcFor::User);
    // In the background, one request per pane, results shown on the panes:
    // every pane with a channel that does not play it live plays it again;
    // every pane that plays stops.
    void PlaySelected();
    void StopSelected();
    // Every window whose lock may change; select_changed() at the end.
    void LockAllWindows();
    void UnlockAllWindows();
    void OnTaskFinished(int nResult, TaskThread* pThread) override;
    bool OnWndsChanged(const VideoWallChangeList& listItem, int nOperation);
    bool ApplyWndChange(int nWndId, int nOperation);
    void RefreshScreens();
    void RefreshPaneLabels();
    void ClearAlarmWnds();
    void RefreshScreenGeometry(WallScreen* pScreen);
    void ToggleMaximize(WallScreen* pScreen);

    // ---- Window sequences (wall_scene_patrol.cpp)
    // The scene's bindings of sequence resources to windows, as the service
    // plays them; -1 where a search finds none.
    COMMON_ID FindPatrolBindByWnd(int nWndId) const;
    int GetPatrolBind(COMMON_ID lBindId, CPatrolSceneWndsBindInfo& oBind) const;
    bool HasPatrolBind(const CPatrolSceneWndsBindInfo& oBind) const;
    void AddPatrolBind(const CPatrolSceneWndsBindInfo& oBind);
    void UpdatePatrolBind(const CPatrolSceneWndsBindInfo& oBind);
    void DeletePatrolBind(COMMON_ID lBindId);
    // Takes the windows out of their bindings: a binding left empty is
    // deleted on the service, one left with windows is modified and restarted.
    void RemoveFromPatrolBinds(const QList<WallScreen*>& listScreen);
    void GetPatrolRelatedScreens(WallScreen* pScreen, QList<WallScreen*>& listOut) const;
    void FillPatrolBindWnds(CPatrolSceneWndsBindInfo& oBind, const QList<WallScreen*>& listScreen) const;
    // Bound windows carry the binding id in their records and show it.
    void SetScreensPatrolBind(COMMON_ID lBindId, const QList<WallScreen*>& listScreen);
    // The window selected or not, the other windows of its binding marked.
    void SelectRelatedScreens(WallScreen* pScreen, bool bSelect);
    static void SortScreensByNumber(QList<WallScreen*>& listScreen);
    // Windows chosen by check boxes for a new binding.
    void SetCheckMode(bool bOn) { m_bCheckMode = bOn; }
    void ShowCheckBoxes();
    void HideCheckBoxes();
    void ClearCheckBoxes();
    // The ticked windows in window-number order.
    QList<WallScreen*> GetTickedScreens() const;
    // A window without a binding sends nothing: its controls are refused here.
    int PatrolPrevious(WallScreen* pScreen);
    int PatrolNext(WallScreen* pScreen);
    int PatrolPause(WallScreen* pScreen, bool bPause);
    // The whole wall's sequence display on the scene's group window.
    bool SetGroupPatrolStatus(bool bOn);
    bool StartPatrol(COMMON_ID lResId);
    bool PausePatrol(bool bPause);
    bool StopPatrol();
    // Sequence resources changed (event 62): bindings of a resource the
    // service dropped (it reads -1) are ended, those of a modified resource
    // take its interval and restart; the scene is read again either way.
    void HandlePatrolEvent(int nResId, int nOperation);
    void OnPatrolDeleted(int nResId);
    void OnPatrolModified(int nResId);

    // ---- LED text windows (wall_scene_led.cpp)
    // False, with the reason shown, when the area may not hold that LED:
    // a screen without a decoder output, or another LED overlapped.
    bool CheckLedArea(COMMON_ID lLedId, const QRect& area);
    WallLedPane* CreateLedPane(const CVideoWallLEDBean& oLed);
    void UpdateLedPane(const CVideoWallLEDBean& oLed);
    bool RemoveLedPane(COMMON_ID lLedId);
    void DeleteLed();
    void SetAllLedEnable(bool bEnable);
    bool OnLedsChanged(const VideoWallChangeList& listItem, int nOperation, bool bSameController);
    bool ApplyLedChange(COMMON_ID lLedId, int nOperation);
    void CreateLedFromDrag(const QPoint& ptTopLeft, const QPoint& ptBottomRight);
    const QList<WallLedPane*>& GetLedPanes() const { return m_lstLedPanes; }
    WallLedPane* FindLedPane(COMMON_ID lLedId) const;

signals:
    void led_moved(COMMON_ID lLedId, QRect& oArea);
    void select_changed();
    void closeCamSignal();
    void finish_playback(WallPane* pPane);
    void refresh_play_time(N_TIME_T nTime, WallPane* pPane);
    void sel_chn(CHN_ID lChnId);
    void show_ptz(WallScreen* pScreen, bool bShow);
    void alarm_screen_changed();
    void show_screen_coord(bool bShow);
    void show_led_coord(bool bShow);
    void sel_patrol(int nBindId);
    void sig_SelectScreen(WallScreen* pPrevious, WallScreen* pCurrent);

private slots:
    void OnScreenMoved(CVideoWallSceneWndInfo& rec);
    void OnScreenSelected(WallScreen* pScreen, bool bMulti);
    void OnScreenClosed(WallScreen* pScreen);
    void OnScreenToTop(WallScreen* pScreen);
    void OnScreenToBottom(WallScreen* pScreen);
    void OnBatchPlay(WallScreen* pScreen, COMMON_ID lSubWndId, QList<CHN_ID>& listChn, int nStream, bool bScreen);
    void OnPaneDoubleClicked(WallScreen* pScreen);
    void OnPlayFinished(CVideoWallSceneSubWndInfo oInfo, int nWndId, int nCode);
    void OnStopPlayFinished(int nWndId, int nSubWndId);
    void OnScreen2PosX(int nX, qint32& lPos);
    void OnScreen2PosY(int nY, qint32& lPos);
    void OnPos2Screen(QRect oArea, QRect& oRect);
    void OnPos2Pixel(QRect oArea, QRect& oRect);
    void OnPixel2Pos(QRect oArea, QRect& oRect);
    void OnStartPreview();
    void OnShowPtz(WallScreen* pScreen, bool bShow);
    void OnMaxWnd(WallScreen* pScreen);
    void OnWndAreaChanged(QRect& oArea);
    void OnEditScreen(CVideoWallSceneWndInfo& rec);
    void OnOperateFinished(const CVideoWallSceneWndInfo& oBean);
    void OnOperateFinished(int nEnable);
    void OnAudioResult(int nWndId, int nPaneNo, int nCode);

    void createLedPaneSlot(CVideoWallLEDBean& oLed);
    void onLedPaneMoved(COMMON_ID lLedId, QRect& oVmsArea);
    void OnCalRealPointSize(int nSize, double& dOut);
    void OnCheckLedArea(COMMON_ID lLedId, QRect& oArea, bool& bOk);
    void OnDLedCount(qint32& nDCount, qint32& nCount);

public slots:
    void OnDrawRelatedWnds(WallScreen* pPrevious, WallScreen* pCurrent);
    void OnAddLed(QRect& oArea);
    void OnEditlLed(COMMON_ID lLedId);
    void OnDellLed(COMMON_ID lLedId);
    void OnEnablelLed(COMMON_ID lLedId, bool bEnable);
    void OnCalcAutoSize(CVideoWallLEDBean& oBean);
    void OnRefreshAudioInfo();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The selected pane framed while the canvas has the keyboard.
    void ShowKeyboardPane();
    QPointer<FocusOutline::FocusMark> m_pKeyMark;
    // Panes made at once when a big scene is loaded; each later turn of
    // the event loop makes windows for about kSliceMs.
    static constexpr int kPanesPerSlice = 128;
    static constexpr int kSliceMs = 30;
    QList<WallScreen*>& Screens();
    const QList<WallScreen*>& Screens() const;
    WallScreen* MakeScreen(const CVideoWallSceneWndBean& rec);
    // Makes windows still to come until about nPanes panes are made, or
    // nMs have passed when given; the rest follow in the next turn of the
    // event loop.
    void BuildSceneSlice(int nPanes, int nMs = -1);
    void FinishSceneItems();
    void FinishSceneBuild() const;
    // Paints again what a build in progress kept from painting.
    void ReleaseBuildUpdates();
    // Windows or LED panes shown as the show type says, without painting.
    void ApplyShowType();

    // Starts a batch on the canvas's task thread; a refusal (another task
    // runs) is said.
    bool StartBatch(TaskThread* pThread);
    void StartPlayBatch(const std::list<CVideoWallLiveParam>& listParam);
    // The stream asked for (255: the one the window's layout calls for).
    int StreamFor(const CChannelBean& oChn, int nStream, int nLayout) const;
    void SetAllLocked(bool bLock);
    void LoadAudioOutList();
    // The wall chosen to hold lChn: asks before taking it from another
    // wall; false when the operator declined.
    bool ChooseAudioChn(qint64& lChn);
    void BuildAudioChnMap(const std::list<long long>& listChn);
    bool FindAudioUseInScene(long long lChn, CVideoWallAudioOut& oOut) const;
    bool FindAudioUseOnOtherWall(long long lChn, CVideoWallAudioOut& oOut) const;
    void RefreshPatrolPanes();
    void SelectScreen(WallScreen* pScreen);
    // Opens the windows of a split that failed again where they were.
    void RestoreWindows(const std::list<CVideoWallSceneWndBean>& listOld);
    bool CustomSplitAreas(QList<QRect>& areas);
    int RunWindowDialog(const QRect* pInitial, QRect& oPixels);
    // Painting steps (wall_scene_paint.cpp).
    void DrawScreens(QPainter& painter);
    void DrawGrid(QPainter& painter);
    void DrawOutside(QPainter& painter);
    void DrawLedGrid(QPainter& painter);
    void DrawDragHint(QPainter& painter);
    void DrawDragRect(QPainter& painter);
    void ReadScreenStates();
    bool IsScreenOnline(const WallScreenArea& area) const;
    // Runs the LED editor over a record (new when its id is -1).
    void RunLedEditor(const CVideoWallLEDBean& oLed);

    CVideoWallInfo m_oWallInfo;
    CVideoWallScene m_oCurScene;
    CADUCapability m_oCapability;
    int m_nOperateMode = OperateService;
    int m_lMaxXPos = 10080;
    int m_lMaxYPos = 10080;
    int m_nTopLayer = 1024;
    int m_nRealWidth = 0;
    int m_nRealHeight = 0;
    QList<WallScreenArea> m_lstScreenArea;
    long long m_lAudioChnInUse = 0;
    bool m_bAudioOutValid = true;
    std::list<long long> m_lstAudioOutChn;
    std::map<long long, std::pair<QString, bool>> m_mapAudioChn;
    bool m_bDrawRect = false;
    QPoint m_oCurPoint;
    QPoint m_oPressPoint;
    QPoint m_oStartPoint;
    QPoint m_oMovePoint;
    bool m_bDragging = false;
    bool m_bRightPressed = false;
    bool m_bLive = false;
    bool m_bSceneUnread = false;
    bool m_bWallUnread = false;
    // Never shown: it carries the skin's colours of a "could not be read"
    // note to the one the canvas paints.
    QLabel* m_pNoteLook = nullptr;
    // The windows made so far; read them through Screens(), which finishes
    // a build in progress.
    QList<WallScreen*> m_lstScreens;
    std::deque<CVideoWallSceneWndBean> m_lstPendingWnds;
    quint64 m_nBuildGeneration = 0;
    bool m_bBuildHoldsUpdates = false;
    QList<WallLedPane*> m_lstLedPanes;
    WallScreen* m_pCurScreen = nullptr;
    int m_nShowType = 0;
    bool m_bShowLedCoord = false;
    bool m_bCheckMode = false;
    QList<WallScreen*> m_lstTickedScreens;
    WallCustomScreen* m_pCustomScreen = nullptr;
    // The bound outputs' captions and states, read when the wall or its
    // decoders change rather than at every paint.
    struct ScreenState
    {
        bool bOnline = false;
        QString strCaption;
    };
    std::map<CHN_ID, ScreenState> m_mapScreenState;
    // The screens, grid and outside drawn once per size and state: a wall
    // of 1296 screens is too many captions to lay out at every paint.
    QPixmap m_oScreenLayer;
};
