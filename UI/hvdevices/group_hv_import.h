#pragma once
// "Group Management" of the video wall: signal sources and IP cameras (left,
// checkable) are imported into the operator's channel groups (right). Groups
// are added, renamed and deleted, channels renamed and taken out of their
// group. The built-in groups "Signal Source" and "IPC" take nothing in and
// lose nothing; their names, in any letter case, are reserved. Both trees
// are rebuilt once per burst of the service's channel and group events.

#include "framework/dialogex.h"

#include "beans/Device.h"
#include "Observer.h"

#include <QtCore/QSet>

#include <list>

class SvcEvent;
class CEventBean;
class QLabel;
class QPushButton;
class QTimer;
class CustomSecBtn;
class SearchEdit;
class TreeItem;
class TreeModel;
class TreeViewEx;
class UnreadNote;

class GroupHvImport : public DialogEx
{
    Q_OBJECT
public:
    // The built-in groups; the operator's have other ids.
    enum
    {
        kSignalSourceGroup = 1,
        kIpcGroup = 2
    };
    // Hover buttons of the group tree.
    enum
    {
        kRenameGroup = 100,
        kDeleteGroup = 101,
        kRenameChannel = 102,
        kRemoveChannel = 103
    };
    static constexpr int kRebuildMs = 500;

    explicit GroupHvImport(QWidget* parent = nullptr);
    ~GroupHvImport() override;
    void OnServiceEvent(const SvcEvent& ev);

    // "IPC" or "Signal Source" as shown, in any letter case.
    static bool IsReservedName(const QString& strName);
    TreeModel* EncoderModel() const { return m_pEncModel; }
    TreeModel* GroupModel() const { return m_pGroupModel; }
    TreeViewEx* GroupTree() const { return oGroupTree; }
    int Rebuilds() const { return m_nRebuilds; }

signals:
    void report_event();
    void del_chnl(CHN_ID lchnl);
    void edit_chnl_name(CHN_ID lchnl);

public slots:
    void on_btnAddOrg_clicked();
    void on_btnImportAll_clicked();
    void on_btnImportSel_clicked();
    void on_pushTreeItemButton(long nBtnId, QModelIndex& index);

private slots:
    void OnMouseOverTreeButton(int nBtnId);
    void onFilterEnc(QString str);
    void onFilterGroup(QString str);
    void OnReportEvent();

private:
    void BuildForm();
    // bAsked false for a rebuild after an event: a read that fails then is
    // noted over the tree and logged, not popped up.
    void LoadEncTree(bool bAsked);
    void RefreshGroupTree();
    void LoadGroupTree();
    // Adds a group with its sub-groups and channels, counting channels on
    // line and in all into the two counters.
    TreeItem* AddOrgNode(const COrgBean& oOrg, TreeItem* pParent, int& nOnline, int& nTotal);
    void GetOrgChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn);
    // The channels of a built-in group: the signal sources, or every camera
    // of the site's IP cameras.
    void GetBuiltInChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn);
    QString GetOrgName(const COrgBean& oOrg) const;
    void SetOrgButtons(const COrgBean& oOrg, TreeItem& oNode) const;
    TreeItem* AddChannelNode(const CChannelBean& oChn, TreeItem* pParent);
    void ImportChannels(const QSet<CHN_ID>& setChn);
    // A name for a new or renamed group: empty when refused (the note shown).
    bool CheckGroupName(const QString& strName) const;

    TreeModel* m_pEncModel = nullptr;
    TreeModel* m_pGroupModel = nullptr;
    TreeViewEx* oEncTree = nullptr;
    UnreadNote* m_pEncUnread = nullptr;
    TreeViewEx* oGroupTree = nullptr;
    SearchEdit* oEncFilter = nullptr;
    SearchEdit* oGroupFilter = nullptr;
    CustomSecBtn* btnImportSel = nullptr;
    CustomSecBtn* btnImportAll = nullptr;
    QPushButton* btnAddOrg = nullptr;
    QTimer* m_pRebuild = nullptr;
    int m_nRebuilds = 0;
};
