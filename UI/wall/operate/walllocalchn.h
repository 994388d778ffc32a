#pragma once
// "Signal Source": the local inputs (BNC, VGA, HDMI, DVI, DisplayPort, SDI)
// of the decoders and controllers bound to the current wall's screens, one
// node per online device with inputs, to drag onto a wall window. Rebuilt at
// every wall switch and when the wall or the decoder outputs change.

#include "beans/Device.h"
#include "Observer.h"

#include <QtWidgets/QWidget>

#include <atomic>
#include <map>

class SearchEdit;
class SvcEvent;
class TreeModel;
class TreeViewEx;

class WallLocalChn : public QWidget
{
    Q_OBJECT
public:
    explicit WallLocalChn(QWidget* parent = nullptr);
    ~WallLocalChn() override;

    void OnServiceEvent(const SvcEvent& ev);
    void SetWall(WALL_ID lWallId);
    WALL_ID Wall() const { return m_lWallId.load(); }

    TreeModel* GetModel() const { return m_pModel; }
    TreeViewEx* GetTreeView() const { return m_pTree; }
    SearchEdit* GetSearchEdit() const { return m_pSearch; }

signals:
    void update_signal();

private slots:
    void OnUpdate();
    void on_Filter(QString str);

private:
    void RefreshTree();

    SearchEdit* m_pSearch = nullptr;
    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
    QString m_strKeyword;
    std::map<DEV_ID, CDeviceBean> m_mapDevice;
    // Compared with wall events.
    std::atomic<long long> m_lWallId{-1};
};
