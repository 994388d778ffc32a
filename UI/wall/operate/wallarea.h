#pragma once
// The wall list of the video-wall page: one page (WallVideoWall, with its
// canvas) per wall, one visible at a time; the wall bar chooses it. Pages
// are found by wall id, and the service's wall events reach every canvas.

#include "core/svc_for.h"
#include "beans/Wall.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

class QTabWidget;
class WallPane;
class WallScreen;
class WallVideoWall;

class WallArea : public QWidget
{
    Q_OBJECT
public:
    explicit WallArea(QWidget* parent = nullptr);

    void SetPageMode(int nMode) { m_nPageMode = nMode; }
    // A new page for the wall, added last, labelled as the bar labels it.
    WallVideoWall* AddWall(const CVideoWallInfo& oWall, bool bLive);
    void RemoveWall(WALL_ID lWallId);
    void ClearWalls();
    int GetWallCount() const;
    // Every page, in tab order.
    QList<WallVideoWall*> Walls() const;
    void SelectWall(const CVideoWallInfo& oWall);
    WallVideoWall* GetCurWall() const;
    WallVideoWall* FindWall(WALL_ID lWallId) const;
    WallPane* GetSelPane() const;
    // The first page of the wall takes the record (and reloads).
    void UpdateWall(const CVideoWallInfo& oWall);
    void RefreshWallScene(WALL_ID lWallId, SvcFor eFor);
    // The canvas of that wall reads its audio outputs again.
    void RefreshAudioOut(WALL_ID lWallId);
    // Event 48: every canvas applies the changes of its wall.
    void OnWindowsChanged(const VideoWallChangeList& listItem, int nOperation);
    void OnLedsChanged(const VideoWallChangeList& listItem, int nOperation, bool bSameController);

    QTabWidget* Tabs() const { return m_pTabs; }

signals:
    void select_changed();
    void refreshctrlpanel(WALL_ID lWallId);
    void show_ptz(WallScreen* pScreen, bool bShow);

private:
    WallVideoWall* PageAt(int nIndex) const;

    QTabWidget* m_pTabs = nullptr;
    int m_nPageMode = 0;
};
