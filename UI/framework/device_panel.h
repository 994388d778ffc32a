#pragma once
// The organisation / device / channel tree that about forty pages reuse,
// almost always through a subclass whose hooks decide which devices and
// channels appear, where channels come from and which hover buttons a node
// carries. The base builds the tree, filters it by keyword, counts online
// channels and rebuilds once per burst of device events.
//
// A rebuild fills a TreeStage in steps (an organisation opened, a run of
// devices, the channels of the next few hundred devices read) while the
// view keeps showing the old tree; a large tree takes several turns of the
// event loop, none longer than a slice, and is swapped in at the end in one
// step. Past the nodes built at once, an organisation's lists are read on a
// pool thread while the event loop turns. A small tree is built at once, so callers see it
// as soon as InitTree or ReloadTree returns; a large one gives that call a
// time bound too. The hooks run on the GUI thread.

#include "framework/treemodel.h"

#include "beans/Device.h"
#include "Observer.h"
#include "SvcResult.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QSet>
#include <QtWidgets/QWidget>

#include <atomic>
#include <functional>
#include <list>
#include <map>
#include <memory>

class SvcEvent;
class QFrame;
class QLabel;
class QPushButton;
class SearchEdit;
class TreeItemDelegate;
class TreeViewEx;
class UnreadNote;

class DevicePanel : public QWidget
{
    Q_OBJECT
public:
    explicit DevicePanel(QWidget* pParent = nullptr);
    ~DevicePanel() override;

    // 1. Service events.
    void OnServiceEvent(const SvcEvent& ev);

    void InitTree(bool bCheckable, bool bDragEnable, bool bOfflineDraggable, bool bParentsDraggable);
    void ReloadTree();
    void DelayRefresh();
    void SetModel(TreeModel* pModel);
    void SetBackgroundColor(const QString& strColor);
    void ClearChecked();
    void SetCheckedList(const QList<qint64>& listId, int nNodeType);
    bool GetCheckedDevList(QList<DEV_ID>& listDev, bool bWarn);
    bool GetCheckedChnList(QList<CHN_ID>& listChn, bool bWarn, bool bUnique = true);
    qint64 GetCurItemId(int nNodeType) const;

    TreeModel* GetModel() const { return m_model; }
    TreeViewEx* GetTreeView() const { return m_treeView; }
    SearchEdit* GetSearchEdit() const { return m_searchEdit; }
    bool IsRefreshPending() const { return m_refreshPending.load(); }
    // A rebuild whose tree is not shown yet.
    bool IsBuilding() const { return m_build != nullptr; }
    // A read of the tree shown failed: the tree says so above its nodes
    // instead of passing for the whole site.
    bool LoadFailed() const;
    QLabel* GetLoadNote() const;
    // Completes a pending rebuild at once.
    void FinishPendingBuild();
    // How a rebuild is cut: the first nNodesAtOnce nodes are always built in
    // the call that asked for it, which goes on until nFirstSliceMs have
    // passed; each later turn stops after nSliceMs.
    void SetBuildSlice(int nNodesAtOnce, int nFirstSliceMs, int nSliceMs);

    // Append "(online/total)" to organisation and device texts.
    bool bShowCount = true;

signals:
    void report_event();
    void check_changed();
    void sel_changed();
    void open_collect_dialog(CHN_ID lChnId);
    void del_collect_chn(CHN_ID lChnId);
    void tree_refresh();
    void refresh_device_chn(DEV_ID lDevId);
    void sig_hide_chn_preview();
    void sig_preview_change(QPoint pos, QModelIndex& index);
    void sigAlarmOutputControl(CHN_ID lChnId);

public slots:
    void OnSetSelectChn(CHN_ID lChnId);

private slots:
    void on_Filter(QString str);
    void OnRefreshTree();
    void onExpandNode(bool bExpand);
    void onRefreshBtn();
    void onEventReport();
    void slotSwitchStyle();

protected slots:
    // 8 - 11.
    virtual void onTreeItemLeftClicked(long lBtnId, QModelIndex& index);
    virtual void onTreeItemDoubleClicked(QModelIndex& index);
    virtual void onTreeItemRightClicked(QVariant id, TREE_NODE_TYPE_E eType, QPoint pos);
    virtual void OnMouseOverTreeButton(int nBtnId);

protected:
    // 2 - 7: what a subclass decides.
    virtual void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn);
    virtual bool FilterDevice(const CDeviceBean& oDev, bool& bKeepNode);
    virtual bool FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon);
    virtual bool GetChannelButtons(const CChannelBean& oChn, QList<TreeButton>& listBtn, QStringList& listHoverPic);
    virtual bool GetDeviceButtons(const CDeviceBean& oDev, QList<TreeButton>& listBtn, QStringList& listHoverPic);
    virtual void GetOrgExtChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn);
    // 12 - 15: building.
    virtual void RefreshTree(bool bReset);
    // Adds the nodes, or queues the steps that add them (QueueBuildStep).
    virtual void LoadTree();
    virtual TreeItem* AddChannelNode(const CChannelBean& oChn, TreeItem* pParent);
    // Queues the organisation with its sub-organisations, devices and
    // channels under pParent (nullptr: the top level).
    void QueueOrgNode(const COrgBean& oOrg, TreeItem* pParent);
    // A step of the rebuild in progress, run after the step that queues it
    // and before the steps queued earlier (depth first, in queuing order).
    // It answers false to be called again in the next slice (having done
    // some of its work: the slice may be over before it starts); such a step
    // queues nothing.
    void QueueBuildStep(std::function<bool()> fnStep);
    // The tree being built: what LoadTree and the steps add to.
    TreeItem* AddNode(const TreeItem& record, TreeItem* pParent);
    void RemoveNode(TreeItem* pItem, TreeItem* pParent);
    // Whether a resumable step should stop and leave the rest to the next turn.
    bool SliceOver() const;

    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

    bool LoadOrgChildren(const COrgBean& oOrg, std::list<COrgBean>& listSub, std::list<CDeviceBean>& listDev,
                         std::list<CChannelBean>& listChn);
    void FillOrgNode(const COrgBean& oOrg, TreeItem& item);
    void AddDeviceNode(const CDeviceBean& oDev, TreeItem* pParent, const std::list<CChannelBean>& listChn, int& nOnline,
                       int& nTotal);
    QString GetDeviceIcon(const CDeviceBean& oDev) const;
    // A failed service call (0: nothing failed): the tree shown says so,
    // with the first failure's code, and the code pops up once when the
    // tree goes from read to unread, however many reads fail.
    void ShowLoadError(int nCode);
    // The channels of one kind chosen by its selector (what most panels'
    // LoadChannelMap asks).
    void LoadChannels(const QSet<DEV_ID>& setDev, tagChannelType eType, unsigned int nSelector,
                      std::map<DEV_ID, std::list<CChannelBean>>& mapChn);
    // The channels of several kinds, each read with its selector, in one
    // map, a device's kinds in the order given. The service starts every
    // read from an empty map, so each kind is read apart and merged.
    void LoadChannelKinds(const QSet<DEV_ID>& setDev, const QList<QPair<tagChannelType, unsigned int>>& listKind,
                          std::map<DEV_ID, std::list<CChannelBean>>& mapChn);
    static bool IsOnline(int nStatus) { return SvcStatusIsOnline(nStatus); }
    static QString CountText(int nOnline, int nTotal) { return QStringLiteral("(%1/%2)").arg(nOnline).arg(nTotal); }

    TreeModel* m_model = nullptr;
    TreeItemDelegate* m_delegate = nullptr;

private:
    struct Build;
    struct OrgStep;
    struct OrgRead;
    bool ReadOrgAside(OrgStep& step);
    void QueueOrg(const COrgBean& oOrg, TreeItem* pParent, std::shared_ptr<OrgStep> pUp);
    bool OpenOrg(const std::shared_ptr<OrgStep>& pStep);
    bool AddOrgContent(OrgStep& step);
    void CloseOrg(OrgStep& step);
    void RunBuild(bool bSliced);
    void ScheduleBuild();
    void AdoptBuild();

    std::unique_ptr<Build> m_build;
    quint64 m_buildSerial = 0;
    int m_buildNodesAtOnce = 512;
    int m_buildFirstSliceMs = 30;
    int m_buildSliceMs = 12;
    QFrame* m_frameAlarmPanel = nullptr;
    QFrame* m_frameExpand = nullptr;
    QPushButton* m_expandBtn = nullptr;
    SearchEdit* m_searchEdit = nullptr;
    TreeViewEx* m_treeView = nullptr;
    QString m_keyword;
    // Written by the service thread, read and cleared on the GUI thread.
    std::atomic<bool> m_refreshPending{false};
    std::atomic<bool> m_shown{false};
    // The first failed read of the rebuild under way (0: none yet).
    int m_buildCode = 0;
    UnreadNote* m_loadNote = nullptr;
    // The device the base FilterChannel read last (-1 none) and its type.
    DEV_ID m_filterDevId = -1;
    int m_filterDevType = 0;
};
