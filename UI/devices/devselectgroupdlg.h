#pragma once
// "Select Group": which camera group devices picked for adding go into. The
// caller reads lGroupId after exec() returned 1.

#include "framework/dialogex.h"

class CGroupBean;
class SearchEdit;
class TreeItem;
class TreeModel;
class TreeViewEx;
class CustomMainBtn;
class CustomComBtn;
class CustomTranPicBtn;

class DevSelectGroupDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit DevSelectGroupDlg(QWidget* parent = nullptr);
    ~DevSelectGroupDlg() override;

    void LoadGroups();
    // A node per camera group of the service, in its order, at the top of the
    // model; the group without a stored name is "Default Group".
    // With bButtons each node carries the rename (0) and delete (1) hover
    // buttons of the skin.
    static void AddGroupNodes(TreeModel* pModel, bool bButtons = false);
    static TreeItem* AddGroupNode(TreeModel* pModel, const CGroupBean& oGroup, bool bButtons);
    // Asks for a name and creates the group; refusals are said. "Default
    // Group" is refused in any letter case while the default group exists,
    // or always with bAlwaysReserved. True when a group was created.
    static bool CreateGroup(QWidget* pParent, bool bAlwaysReserved);
    // The row painter and colours of the group dialogs' trees.
    static void StyleDialogTree(TreeViewEx* pTree, bool bArrows);

    TreeModel* Model() const { return m_pModel; }
    TreeViewEx* View() const { return m_pTree; }
    CustomTranPicBtn* AddButton() const { return m_pAdd; }

    long long lGroupId = 1;

private slots:
    void on_okBtn_clicked();
    void on_cancleBtn_clicked();
    void on_addBtn_clicked();
    void onFilterGroup(QString strKeyword);

private:
    SearchEdit* m_pFilter = nullptr;
    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
    CustomMainBtn* m_pOk = nullptr;
    CustomComBtn* m_pCancel = nullptr;
    CustomTranPicBtn* m_pAdd = nullptr;
};
