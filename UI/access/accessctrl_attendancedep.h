#pragma once
// The department panel of the attendance page: the service's department tree
// with a check box at every node, giving the page the names of the checked
// departments. The tree is loaded when the panel is first shown and again
// only when the organisation structure changed (LoadDeptTree from the
// page's event); showing the panel again reads nothing. Checks, expansions
// and the current node survive a reload for every department still there.

#include <QtCore/QList>
#include <QtWidgets/QWidget>

class TreeItem;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;
class COrgBean;

class CAccessctrlAttendanceDep : public QWidget
{
    Q_OBJECT
public:
    explicit CAccessctrlAttendanceDep(QWidget* parent = nullptr);
    ~CAccessctrlAttendanceDep() override;

    // Reloads the tree now when the panel is shown, else at its next showing.
    void LoadDeptTree();
    // The names of the checked departments without sub-departments, joined
    // by ","; empty when none is checked.
    QString GetCheckedDeptNames() const;

    TreeModel* Model() const { return m_pModel; }
    TreeViewEx* View() const { return treeView; }
    // Loads done so far (tests, benchmarks).
    int LoadCount() const { return m_nLoads; }

public slots:
    void OnChnCheckedChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Reload();
    TreeItem* AddDeptNode(const COrgBean& oDept, TreeItem* pParent);
    void AddSubDepts(TreeItem* pNode);

    TreeViewEx* treeView = nullptr;
    TreeModel* m_pModel = nullptr;
    TreeItemDelegate* m_pDelegate = nullptr;
    QList<TreeItem*> m_listChecked;
    bool m_bStale = true;
    int m_nLoads = 0;
};
