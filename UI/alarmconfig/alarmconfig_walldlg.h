#pragma once
// "Alarm to Video Wall Task Info": the editor of one alarm-to-wall task, a
// stored wall layout an alarm plan puts on a wall. The wall is shown on a
// canvas in local editing mode: windows, splits, splices, renumbering and
// channels change only the scene the canvas holds, and nothing reaches the
// wall. OK stores that scene as the task; a refused store keeps the dialog
// open with every edit in place.
//
// Callers run it modally: accepted means the task was stored. A task that
// cannot be read is said and the dialog does not open (exec() answers
// Rejected), so an empty editor never poses as the task.

#include "framework/device_panel.h"
#include "framework/dialogex.h"

#include "beans/Device.h"

class CADUCapability;
class CVideoWallInfo;
class CVideoWallScene;

class CustomBaseComboBox;
class CustomComBtn;
class CustomEdit;
class CustomMainBtn;
class MulitLineEdit;
class QPushButton;
class WallCtrlPanel;
class WallPane;
class WallScene;

// The channels a task may put on its wall's panes: video channels of
// encoding devices, checkable, draggable (off line too; not their parents).
class WallTaskChnPanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit WallTaskChnPanel(QWidget* parent = nullptr);

    // Makes the video channel's node current in the tree.
    void SelectChannel(CHN_ID lChnId);

protected:
    bool FilterDevice(const CDeviceBean& oDev, bool& bKeepNode) override;
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override;
    void GetOrgExtChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn) override;
};

class AlarmConfigWallDlg : public DialogEx
{
    Q_OBJECT
public:
    // Task id -1: a new task, on the wall given (-1: none chosen yet).
    // Any other task id: that task (the wall id is not used).
    AlarmConfigWallDlg(COMMON_ID lTaskId, WALL_ID lWallId, QWidget* parent = nullptr);
    ~AlarmConfigWallDlg() override;

    // Rejected at once when the task could not be read.
    int exec() override;
    bool IsLoaded() const { return m_bLoaded; }

    // The walls an operator may lay out (client-operation flag), in the
    // service's order.
    void LoadWallList();
    // The checked channels into the selected pane on: within its window
    // (bScreen) or on through the windows numbered after it.
    void PlayChannels(bool bScreen);
    // That pane, or the canvas's selected one, in the toolbar.
    void SetCurPane(WallPane* pPane = nullptr);

    WallScene* Canvas() const { return m_pCanvas; }
    WallCtrlPanel* ToolBar() const { return m_pToolBar; }
    WallTaskChnPanel* ChannelTree() const { return m_pTree; }
    CustomEdit* NameEdit() const { return m_pName; }
    MulitLineEdit* RemarksEdit() const { return m_pRemarks; }
    CustomBaseComboBox* WallCombo() const { return m_pWalls; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnSelWall(int nIndex);
    void OnSelChanged();
    void OnSelCamera(CHN_ID lChnId);
    void OnPlayStream(CHN_ID lChnId, int nStream);
    void OnPlayToSelScreen();
    void OnPlayToWall();
    void OnSplitJoint();
    void OnSortByPos();

private:
    void BuildForm();
    // False, with the reason said, when the task, its wall or the wall's
    // capability cannot be read.
    bool LoadTask();
    // Shows a wall with a scene on the canvas and binds the toolbar.
    void ShowScene(const CVideoWallInfo& oWall, const CADUCapability& oCap, const CVideoWallScene& oScene);
    // The combo item of the wall the canvas shows (none when it shows none).
    void SelectShownWall();

    COMMON_ID m_lTaskId = -1;
    bool m_bAdd = true;
    bool m_bLoaded = true;
    CustomEdit* m_pName = nullptr;
    CustomBaseComboBox* m_pWalls = nullptr;
    WallTaskChnPanel* m_pTree = nullptr;
    QPushButton* m_pPlayToScreen = nullptr;
    QPushButton* m_pPlayToWall = nullptr;
    WallScene* m_pCanvas = nullptr;
    WallCtrlPanel* m_pToolBar = nullptr;
    MulitLineEdit* m_pRemarks = nullptr;
    CustomMainBtn* m_pOk = nullptr;
    CustomComBtn* m_pCancel = nullptr;
};
