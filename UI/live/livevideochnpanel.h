#pragma once
// The "Video Channel" tree of the live pages, and the register of what plays
// in their video windows.
//
// The tree is the logical organisation tree of devices and cameras: a double
// click plays a camera, or every visible camera under a node; a right click
// offers a camera's streams, renaming and its alarm outputs; device nodes
// carry refresh and alarm-output buttons, favourite cameras a star.
//
// The register (GUI thread only) maps each channel playing in a window of a
// live page to those windows. The windows keep it current; the trees of all
// live pages repaint once when a channel starts playing anywhere and once
// when its last window stops, to show or drop the playing sign.

#include "framework/logicdevicepanel.h"

#include "SvcTypes.h"

#include <QtCore/QList>

#include <list>

class CustomMenu;
class QAction;
class QMenu;

class LiveVideoChnPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit LiveVideoChnPanel(QWidget* parent = nullptr);
    ~LiveVideoChnPanel() override;

    // The register: a window starts playing a channel / plays nothing more.
    static void AddPlayWindow(CHN_ID lChnId, N_HWND hWnd);
    static void RemovePlayWindow(N_HWND hWnd);
    // For the pages' LiveTreeModel.
    static const PlayWndMap* GetPlayWndMap();
    // The channel trees the register repaints, one per live page.
    static void AddPanel(LiveVideoChnPanel* pPanel);
    static void RemovePanel(LiveVideoChnPanel* pPanel);
    // How often the register repainted the trees (a channel's first window
    // started or its last stopped).
    static int RepaintCount();
    // A channel got its first window or lost its last one.
    static void RepaintPanels();

    void SetAlarmOutMenuEnabled(bool bEnabled) { m_bAlarmOutMenu = bEnabled; }

    // The name shown for renaming a camera of a cloud device: without the
    // "<address>_<nnn>_" its device puts in front.
    static QString NameWithoutCloudPrefix(const QString& strName, const QString& strAddress, const QString& strNumberText);

signals:
    void play_stream(CHN_ID lChnId, int nStream, N_BOOL bStartRecord, N_BOOL bCloseRecord);
    void play_group(std::list<CHN_ID>& listChn);

public slots:
    virtual void OnMain();
    virtual void OnSub();
    virtual void OnThird();
    void OnShowColFlag(bool bNeed);
    void OnModifyCamera();
    void OnModifyGroup();
    void slotGuidePlayLive(qlonglong lDevId);
    void slotGuideStartFlow();
    void slotAlarmOut();
    // Also reached from the favourites tree: the index may be of its model.
    void onTreeItemDoubleClicked(QModelIndex& index) override;
    void onTreeItemRightClicked(QVariant id, TREE_NODE_TYPE_E eType, QPoint pos) override;

protected:
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override;
    bool FilterDevice(const CDeviceBean& oDev, bool& bKeepNode) override;
    bool FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon) override;
    bool GetChannelButtons(const CChannelBean& oChn, QList<TreeButton>& listBtn, QStringList& listHoverPic) override;
    bool GetDeviceButtons(const CDeviceBean& oDev, QList<TreeButton>& listBtn, QStringList& listHoverPic) override;
    void GetOrgExtChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn) override;
    void GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn) override;
    // Runs a context menu (tests look at it instead).
    virtual void ExecMenu(QMenu* pMenu, const QPoint& pos);

private:
    // Plays the channel of a node the way a double click does.
    void PlayNode(const QModelIndex& index);
    void BuildCameraMenu(CHN_ID lChnId, CustomMenu* pMenu);

    QAction* m_pActMain = nullptr;
    QAction* m_pActSub = nullptr;
    QAction* m_pActThird = nullptr;
    QAction* m_pActRenameCamera = nullptr;
    QAction* m_pActRenameGroup = nullptr;
    QAction* m_pActAlarmOut = nullptr;
    CustomMenu* m_pAlarmOutMenu = nullptr;
    DEV_ID m_lGuideDevId = -1;
    bool m_bShowFavorite = true;
    bool m_bDeviceButtons = true;
    bool m_bAlarmOutMenu = false;
    bool m_bAlarmOutRefresh = false;
    qint64 m_lChosenId = -1;

    static QList<LiveVideoChnPanel*> s_listPanels;
    static int s_nRepaints;
};
