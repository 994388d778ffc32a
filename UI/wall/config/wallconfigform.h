#pragma once
// The Screen Control page: the controller walls in a wall bar and, for the
// chosen one, its screen grid (read-only) beside its screen power control.
// Walls come and go only with the wall-change event; the page adds none.

#include "framework/pageform.h"

#include "beans/Wall.h"
#include "Observer.h"
#include "core/service_events.h"

#include <QtCore/QMap>

class QTabWidget;
class UnreadNote;
class WallAddWallBtn;
class WallCustomMenu;

class WallConfigForm : public PageForm
{
    Q_OBJECT
public:
    explicit WallConfigForm(QWidget* parent = nullptr);
    ~WallConfigForm() override;

    void InitPage() override;

    WallCustomMenu* MenuPanel() const { return oMenuPanel; }
    QTabWidget* WallTabs() const { return oWallTabWidget; }
    QTabWidget* ControlTabs() const { return oCfgTabWidget; }
    const QMap<WALL_ID, WallAddWallBtn*>& Entries() const { return m_mapEntry; }
    // Stands where the walls are while they could not be read.
    UnreadNote* Unread() const { return m_pUnread; }

signals:

public slots:
    void OnSwitchWall(CVideoWallInfo oWall);
    void OnReportEvent(const SvcEvent& ev);

private:
    void ClearWalls();
    void AddWall(const CVideoWallInfo& oWall);
    void RefreshCurrentWall();
    void UpdateWall(const CVideoWallInfo& oWall);
    void RemoveWall(WALL_ID lWallId);
    void OnWallChanged(WALL_ID lWallId, int nOperation);
    void ShowWalls(bool bShow);

    QMap<WALL_ID, WallAddWallBtn*> m_mapEntry;
    WallCustomMenu* oMenuPanel = nullptr;
    QTabWidget* oWallTabWidget = nullptr;
    QTabWidget* oCfgTabWidget = nullptr;
    UnreadNote* m_pUnread = nullptr;
};
