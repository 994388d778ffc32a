#pragma once
// What a vehicle monitoring task watches, as the task dialogs pick it: one
// library out of those that hold vehicles (VehicleConfigSelLib), or up to
// 32 vehicles picked from the libraries (VehicleConfigSelVehicle, which
// opens VehicleSelMemberDlg). VehicleMonitorList shows picked vehicles by
// plate with a delete button on each.

#include "framework/dialogex.h"

#include "beans/Vehicle.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <list>
#include <map>
#include <string>

class QButtonGroup;
class QListWidget;
class QModelIndex;
class QLabel;
class QPushButton;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;
class VehicleLibForm;
class CustomComBtn;
class CustomMainBtn;

namespace VehicleUi {
// The most vehicles one task watches.
const int kMaxTaskVehicles = 32;
} // namespace VehicleUi

class VehicleConfigSelLib : public QWidget
{
    Q_OBJECT
public:
    explicit VehicleConfigSelLib(QWidget* parent = nullptr);
    ~VehicleConfigSelLib() override;

    // Rows again from the libraries read at construction, the stored
    // selection checked (what the operator checked since is dropped).
    void RefreshLibList();
    // An id above 0 becomes the stored selection; 0 or less changes nothing.
    void SetSelectedLib(const long long& lLibId);
    // The checked library into lLibId; unchanged when none is checked.
    void GetTaskInfo(CVehicleTaskInfo& oTask) const;
    void GetVehicleCount(int& nCount) const;

    QListWidget* List() const { return listWidget; }
    long long SelectedLib() const { return m_lSelLibId; }

private:
    QListWidget* listWidget = nullptr;
    QButtonGroup* m_pBtnGroup = nullptr;
    long long m_lSelLibId = -1;
    std::list<CVehicleLibInfo> m_listLib;
};

class VehicleMonitorList : public QWidget
{
    Q_OBJECT
public:
    explicit VehicleMonitorList(QWidget* parent = nullptr);
    ~VehicleMonitorList() override;

    void SetList(const QList<CVehicleInfo>& listVehicle);
    void GetList(QList<CVehicleInfo>& listVehicle) const;

    TreeModel* Model() const { return m_pVehicleModel; }
    TreeViewEx* View() const { return treeView; }

public slots:
    void on_pushTreeItemButton(long lBtnId, QModelIndex& index);
    void OnMouseOverTreeButton(int nBtnId);

private:
    void Rebuild();

    TreeViewEx* treeView = nullptr;
    TreeModel* m_pVehicleModel = nullptr;
    TreeItemDelegate* m_pDelegate = nullptr;
    QList<CVehicleInfo> m_listVehicle;
};

class VehicleSelMemberDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit VehicleSelMemberDlg(QWidget* parent = nullptr);

    void SetList(const QList<CVehicleInfo>& listVehicle);
    void GetList(QList<CVehicleInfo>& listVehicle) const;

    VehicleLibForm* LibForm() const { return vehicleLibForm; }
    VehicleMonitorList* MonitorList() const { return m_pMonitorList; }

    // The checked members merged into the list (each once): false, with
    // nothing changed, when the list would pass nMax.
    static bool MergeVehicles(QList<CVehicleInfo>& listTo, const QList<CVehicleInfo>& listChecked, int nMax);

public slots:
    void on_btnAdd_clicked();
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    VehicleLibForm* vehicleLibForm = nullptr;
    VehicleMonitorList* m_pMonitorList = nullptr;
    QPushButton* btnAdd = nullptr;
    CustomMainBtn* btnOk = nullptr;
    CustomComBtn* btnCancel = nullptr;
};

class VehicleConfigSelVehicle : public QWidget
{
    Q_OBJECT
public:
    explicit VehicleConfigSelVehicle(QWidget* parent = nullptr);

    // The stored task's vehicles (id -> plate), in id order.
    void SetTaskInfo(const std::map<long long, std::string>& mapVehicles);
    // lLibId 0 and the listed vehicles (id -> empty text) added to the map.
    void GetTaskInfo(CVehicleTaskInfo& oTask) const;
    void GetVehicleCount(int& nCount) const;

    VehicleMonitorList* MonitorList() const { return m_pMonitorList; }

public slots:
    void on_btnSelVehicle_clicked();

private:
    QPushButton* btnSelVehicle = nullptr;
    QLabel* labelNote = nullptr;
    VehicleMonitorList* m_pMonitorList = nullptr;
};
