#pragma once
// The face libraries of the devices as a tree: one node per face-capable
// device with its libraries below, each with its member count. Hosts choose
// check boxes, the keyword field, the device combo and the hover buttons
// (New Library, Edit, Delete) with SetMode, and read the checked libraries.
// The tree follows the service's library and device events by itself and
// never updates itself after its own changes: the events bring them.

#include "widgets/custombasecombobox.h"

#include "Beans.h"
#include "Observer.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtWidgets/QWidget>

class QTreeWidget;
class SearchEdit;
class TreeItem;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;

// The device combo: the online face-capable devices, a blank entry first.
class DevComboBox : public CustomBaseComboBox
{
    Q_OBJECT
public:
    explicit DevComboBox(QWidget* parent = nullptr);
    void RefreshDevices();

private:
    QTreeWidget* m_pTree = nullptr;
};

class FaceLibList : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    enum HoverButton
    {
        BtnEdit = 0,
        BtnNewLibrary = 1,
        BtnClearAll = 2,
        BtnDelete = 3
    };

    explicit FaceLibList(QWidget* parent = nullptr);
    ~FaceLibList() override;

    void OnNotify(CEventBean* pEvent) override;

    void SetMode(bool bCheckable, bool bShowSearch, bool bShowDevCombo, bool bShowButtons, bool bDeviceLimited);
    void SetDeviceList(const QList<DEV_ID>& listDev);
    void SetStyleMode(int nMode) { m_nStyleMode = nMode; }
    void GetCheckedLibs(QList<COMMON_ID>& listLib) const;
    void SetCheckedLibs(const QList<COMMON_ID>& listLib);
    void Reset();

    // Face detection of the current device (see the library actions).
    bool NeedEnableFaceDetection() const;
    void EnableFaceDetection();
    void RefreshSmartStatus(DEV_ID lDevId);
    void ClearSmartStatus();

    // The actions of the hover buttons.
    void AddLibrary(TreeItem* pDevice);
    void GetDefaultLibName(TreeItem* pDevice, QString& strName) const;
    void EditLibrary(TreeItem* pLibrary);
    void ClearLibrary();
    void DeleteLibrary(TreeItem* pLibrary);

    COMMON_ID CurrentId() const { return m_lCurId; }
    const QList<DEV_ID>& DeviceList() const { return m_listDev; }
    TreeModel* Model() const { return m_pModel; }
    TreeViewEx* TreeView() const { return m_pTree; }
    DevComboBox* DeviceCombo() const { return m_pDevBox; }
    SearchEdit* Search() const { return m_pSearch; }
    // Pending rebuilds of a burst of library events (one runs per burst).
    bool RefreshPending() const { return m_bRefreshPending; }

signals:
    void report_event(CEventBean* pEvent);
    void query_lib(COMMON_ID lLibId);
    void sig_del_member_list();
    void sig_del_lib(COMMON_ID lLibId);
    void sigRefreshNotesStatus();
    void tree_refresh();
    void check_changed();

public slots:
    void OnReportEvent(CEventBean* pEvent);
    void OnMouseOverTreeButton(int nBtnId);
    void on_pushTreeItemButton(long lBtnId, QModelIndex& index);
    void onFilter(QString strText);
    void OnQueryPeopleLib(int nIndex);
    void OnRefreshLater(bool bLater, bool bRefresh);
    void slotRefreshNodeShow();
    // Rebuilds the tree (keepState: the checked, expanded and current nodes stay).
    void RefreshTree(bool bKeepState);

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    void LoadDevices();
    void AddDeviceNodes(const QList<CFaceLibInfo>& listLib, DEV_ID lDevId);
    // Explains a create, rename or delete the service refused.
    void ShowRefusal(int nCode, DEV_ID lDevId);
    // Rebuilds once after a burst of events.
    void RefreshSoon();

    SearchEdit* m_pSearch = nullptr;
    DevComboBox* m_pDevBox = nullptr;
    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
    TreeItemDelegate* m_pDelegate = nullptr;
    COMMON_ID m_lCurId = -1;
    QList<DEV_ID> m_listDev;
    QMap<DEV_ID, CFaceLibCapacity> m_mapCap;
    bool m_bShowButtons = true;
    bool m_bFixedDevices = false;
    bool m_bSingleDevice = false;
    QString m_strKeyword;
    CDevSmartStatus m_oSmartStatus;
    int m_nStyleMode = 1;
    bool m_bRefreshPending = false;
    // A library created here or elsewhere: the rebuild makes its node current.
    bool m_bSelectCurrent = false;
};
