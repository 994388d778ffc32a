#pragma once
// The person libraries of face access terminals as a tree: a node per
// terminal (with its persons, or its free space in the chooser) and its
// libraries below. The library page shows one terminal chosen in the device
// box, with hover buttons to create, rename and delete libraries; the
// library chooser shows every terminal with check boxes. The tree follows
// the service's library and device events by itself and never updates
// itself after its own changes: the events bring them.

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

// The on-line face access terminals; every refill selects the first.
class AccessDevComboBox : public CustomBaseComboBox
{
    Q_OBJECT
public:
    explicit AccessDevComboBox(QWidget* parent = nullptr);
    void RefreshDevices();
    // The chosen terminal (0 when there is none).
    long long CurrentDeviceId() const;

private:
    QTreeWidget* m_pTree = nullptr;
};

class AccessFaceLibList : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    enum HoverButton
    {
        BtnEdit = 0,
        BtnNewLibrary = 1,
        BtnDelete = 2
    };

    explicit AccessFaceLibList(QWidget* parent = nullptr);
    ~AccessFaceLibList() override;

    void OnNotify(CEventBean* pEvent) override;

    void SetMode(bool bCheckable, bool bShowSearch, bool bShowDeviceBox, bool bWithButtons, bool bDeviceFromBox);
    void SetStyleMode(int nMode) { m_nStyleMode = nMode; }
    void Reset();
    void GetCheckedLibIds(QList<qint64>& listOut) const;
    void SetCheckedLibIds(const QList<qint64>& listId);
    void RefreshTree(bool bKeepState);

    // The actions of the hover buttons.
    void AddLibrary(TreeItem* pDevice);
    QString MakeNewLibName(TreeItem* pDevice) const;
    void RenameLibrary();
    void DeleteLibrary();

    COMMON_ID CurrentLibId() const { return m_lCurLibId; }
    const QList<qint64>& DeviceIds() const { return m_listDevId; }
    TreeModel* Model() const { return m_pModel; }
    TreeViewEx* TreeView() const { return m_pTree; }
    AccessDevComboBox* DeviceBox() const { return m_pDevBox; }
    SearchEdit* Search() const { return m_pSearch; }
    bool RefreshSuspended() const { return m_bSuspended; }

signals:
    void sigReportEvent(CEventBean* pEvent);
    void sigTreeRefresh();
    void sigResetFaceLib();
    void sigQueryLib(COMMON_ID lLibId);
    void sigDelLib(COMMON_ID lLibId);
    void sigCheckChanged();

public slots:
    void slotReportEvent(CEventBean* pEvent);
    void slotQueryPeopleLib(int nIndex);
    void slotRefreshLater(bool bSuspend, bool bRefresh);
    void slotMouseOverTreeButton(int nBtnId);
    void slotPushTreeItemButton(long lBtnId, QModelIndex& index);
    void slotFilter(QString strText);
    void slotRefreshLibList();

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    void LoadDeviceIds();
    void AddDeviceNodes(const QList<CFaceLibInfo>& listLib, qint64 lDevId);

    SearchEdit* m_pSearch = nullptr;
    AccessDevComboBox* m_pDevBox = nullptr;
    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
    TreeItemDelegate* m_pDelegate = nullptr;
    QList<qint64> m_listDevId;
    QMap<qint64, CFaceLibCapacity> m_mapCap;
    COMMON_ID m_lCurLibId = -1;
    bool m_bWithButtons = true;
    bool m_bDeviceFromBox = false;
    bool m_bSuspended = false;
    QString m_strKeyword;
    int m_nStyleMode = 1;
};
