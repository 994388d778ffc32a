#pragma once
// The five custom face attributes as a list: hover buttons rename one
// (FaceCustomPropertyDlg) and switch it on or off; an attribute that is off
// is drawn muted. The list is rebuilt when the service reports a change.

#include "framework/dialogex.h"
#include "framework/treemodel.h"

#include "beans/Face.h"
#include "Observer.h"
#include "core/service_events.h"

#include <QtWidgets/QWidget>

class CustomComBtn;
class CustomEdit;
class CustomMainBtn;
class TreeItemDelegate;
class TreeViewEx;

class FaceCustomProperty : public QWidget
{
    Q_OBJECT
public:
    explicit FaceCustomProperty(QWidget* parent);
    ~FaceCustomProperty() override;

    void Refresh();
    CustomTreeModel* Model() const { return m_pModel; }
    TreeViewEx* View() const { return treeView; }

    static const int kBtnEdit = 0;
    static const int kBtnEnable = 1;
    static const int kBtnDisable = 2;

public slots:
    void OnReportEvent(const SvcEvent& ev);
    void on_pushTreeItemButton(long lBtnId, QModelIndex& index);
    void OnMouseOverTreeButton(int nBtnId);

private:
    void LoadProperties();

    TreeViewEx* treeView = nullptr;
    CustomTreeModel* m_pModel = nullptr;
    TreeItemDelegate* m_pDelegate = nullptr;
};

class FaceCustomPropertyDlg : public DialogEx
{
    Q_OBJECT
public:
    FaceCustomPropertyDlg(const CCustomProperty& oProperty, QWidget* parent);
    ~FaceCustomPropertyDlg() override;

    CustomEdit* NameEdit() const { return lineEdit; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    CustomEdit* lineEdit = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
    CCustomProperty m_oProperty;
};
