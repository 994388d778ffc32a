#pragma once
// A wall drawn as the grid of its screens, where a wall is configured rather
// than operated: which decoder output drives each screen, selecting screens
// (click, Ctrl+click, dragging a rectangle), binding outputs (dropped, one at
// a time or all at once), exchanging two screens by dragging one onto the
// other, and reading the bindings back. Screens are also spliced into blocks
// here, and the grid is written back as the windows of the wall's current
// scene (one per single screen and per block), only the difference going
// through the service.

#include "framework/waitingdlg.h"

#include "beans/Wall.h"

#include <QtCore/QList>

#include <list>
#include <map>

class QGridLayout;
class WallCfgPane;

class WallWnd : public WaitTaskWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxLines = 36;

    explicit WallWnd(QWidget* parent = nullptr);
    ~WallWnd() override;

    // Rebuilds every cell from the record; selection, blocks and unsaved
    // bindings go.
    void SetWallInfo(const CVideoWallInfo& oWall);
    void SetEditable(bool bEditable);
    CVideoWallInfo GetWallInfo() const { return m_oWall; }
    void GetBindInfo(std::map<long long, CVideoWallBindInfo>& mapBind) const;
    void GetScreenResolution(std::map<long long, int>& mapResolution) const;
    void BindChannel(bool bBind, CHN_ID lChnId);
    void BindAll(const std::list<CHN_ID>& listChn);
    void UnbindAll();

    // Splicing and the screen windows.
    void Splice();
    void Unsplice();
    void SpliceScreens(int nRow, int nColumn, int nColumns, int nRows);
    void GetSpliceState(bool& bSupported, bool& bSplicedSelected, bool& bEnabled) const;
    void LoadSceneWnds(WALL_ID lWallId);
    void LoadSceneWnds() { LoadSceneWnds(m_oWall.lWallId); }
    void LoadSplice();
    void LoadSplice(const std::list<CVideoWallSceneWndBean>& listWnd);
    void SaveSpliceWnds(WALL_ID lWallId, int nMode);
    std::list<CVideoWallSceneWndInfo> GetSpliceWnds() const;

    // The cell of a screen position; null outside the wall.
    WallCfgPane* CellAt(int nRow, int nColumn) const;
    const QList<WallCfgPane*>& Selection() const { return m_listSelected; }
    const CADUCapability& Capability() const { return m_oCap; }
    const std::list<CVideoWallSceneWndBean>& SceneWnds() const { return m_listSceneWnd; }
    QGridLayout* InnerGrid() const { return m_pGrid; }

    // Public: the wall dialog sets the wall resolution of this copy directly.
    CVideoWallInfo m_oWall;

signals:
    void select_changed();
    void bind_status_changed();

public slots:
    void OnCfgPaneSelected(WallCfgPane* pScreen, bool bMultiSel);
    void GetChannelStatus(CHN_ID lChlId, qint32& lChlStatus);
    void RestoreSplicedScreen(WallCfgPane* pScreen);
    void OnStartPos(int nRow, int nColumn);
    void OnEndPos(int nRow, int nColumn);

protected:
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    // Starts the drag of a screen; returns when it was dropped.
    virtual void StartDrag();

private:
    void ClearCells();
    void ApplyStretch();
    void SelectRange(int nEndRow, int nEndColumn);
    void SwapScreens(int nRow1, int nColumn1, int nRow2, int nColumn2);
    void Unmark(WallCfgPane* pScreen);
    static void AddToLine(std::map<int, QList<int>>& mapLine, int nLine, int nPos);
    static bool IsMatrix(const std::map<int, QList<int>>& mapLine, int& nCount);
    int Rows() const;
    int Columns() const;

    QGridLayout* m_pGrid = nullptr;
    QList<WallCfgPane*> m_listSelected;
    WallCfgPane* m_cells[kMaxLines][kMaxLines] = {};
    CADUCapability m_oCap;
    std::list<CVideoWallSceneWndBean> m_listSceneWnd;
    std::list<CVideoWallSceneWndInfo> m_listSpliceWnd;
    int m_nLastRows = 1;
    int m_nLastColumns = 1;
    bool m_bDragging = false;
    bool m_bEditable = false;
    int m_nStartRow = -1;
    int m_nStartColumn = -1;
    int m_nEndRow = -1;
    int m_nEndColumn = -1;
};
