#pragma once
// The visitor's permission: the valid time in which the visitor may pass
// the doors and the permission groups that open them, chosen from a
// checkable list with a keyword filter. The groups are read once, when the
// form is made; saving is the wizard's.


#include <QtWidgets/QWidget>

class CAcsPermissionGroupInfo;
class CAcsPersonPermissionInfo;

class CommonDateTimeEdit;
class QLineEdit;
class QPushButton;
class SearchEdit;
class TreeItem;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;

class AccessCtrlVisitorPermissionInfo : public QWidget
{
    Q_OBJECT
public:
    explicit AccessCtrlVisitorPermissionInfo(QWidget* parent = nullptr);
    ~AccessCtrlVisitorPermissionInfo() override;

    void SetVisitorName(const QString& name);
    void SetPermissionInfo(const CAcsPersonPermissionInfo& info);
    // Appends the checked groups to the record's list; the person id is the caller's.
    void GetPermissionInfo(CAcsPersonPermissionInfo& info);
    bool CheckInput();
    void ResetData();

    QLineEdit* NameEdit() const { return lineEdit_name; }
    CommonDateTimeEdit* BeginEdit() const { return dateTimeEdit_Begin; }
    CommonDateTimeEdit* EndEdit() const { return dateTimeEdit_End; }
    TreeModel* GroupModel() const { return m_pModel; }
    SearchEdit* Search() const { return oSearchEdit; }

public slots:
    void on_Filter(QString strKeyword);

private:
    void BuildForm();
    void InitTree();
    void SetDefaultValidTime();
    void LoadPermissionGroups();
    void AddGroupNode(const CAcsPermissionGroupInfo& group, TreeItem* parent);

    QLineEdit* lineEdit_name = nullptr;
    CommonDateTimeEdit* dateTimeEdit_Begin = nullptr;
    CommonDateTimeEdit* dateTimeEdit_End = nullptr;
    QPushButton* btn_GroupPermission = nullptr;
    SearchEdit* oSearchEdit = nullptr;
    TreeViewEx* tree_GroupPermission = nullptr;
    QWidget* frameWdt = nullptr;
    TreeModel* m_pModel = nullptr;
    TreeItemDelegate* m_pDelegate = nullptr;
};
