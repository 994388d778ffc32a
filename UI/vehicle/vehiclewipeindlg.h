#pragma once
// "Assign": the other vehicle libraries with check boxes; OK hands the
// ticked ones to the page, which makes its selected vehicles members of
// them. A library a monitoring task uses is named in a question first.

#include "framework/dialogex.h"

#include "SvcTypes.h"

#include <QtCore/QList>

class CustomComBtn;
class CustomMainBtn;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;

class VehicleWipeInDlg : public DialogEx
{
    Q_OBJECT
public:
    // lExcludedLib: the library the page shows, never offered.
    explicit VehicleWipeInDlg(COMMON_ID lExcludedLib, QWidget* parent = nullptr);
    ~VehicleWipeInDlg() override;

    TreeModel* Model() const { return m_pModel; }

signals:
    // An empty vehicle list: the page takes its checked vehicles.
    void sig_BatchWipeIn(QList<COMMON_ID>& listVehicle, QList<COMMON_ID>& listLib);

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    void LoadLibraries();

    TreeViewEx* treeView = nullptr;
    TreeModel* m_pModel = nullptr;
    TreeItemDelegate* m_pDelegate = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
    COMMON_ID m_lExcludedLib = -1;
};
