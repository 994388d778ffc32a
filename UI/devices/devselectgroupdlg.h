#pragma once
// "Select Group": which camera group devices picked for adding go into. The
// caller reads lGroupId after exec() returned 1.

#include "framework/dialogex.h"

class SearchEdit;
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
    static void AddGroupNodes(TreeModel* pModel);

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
