#pragma once
// The libraries of devices as a tree: a node per device with its libraries
// below, each with its member count, above it a keyword field and a device
// combo. Hosts choose check boxes, the keyword field, the device combo and
// the hover buttons (New Library on a device; Edit and Delete on a library)
// with SetMode, and read the checked libraries. The face library tree and
// the face access person library tree say which devices, which libraries
// and what a device node reads; each follows its service events itself and
// never updates itself after its own changes: the events bring them.

#include "widgets/custombasecombobox.h"

#include "beans/Device.h"
#include "beans/Face.h"
#include "Observer.h"
#include "core/service_events.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QModelIndex>
#include <QtCore/QSet>
#include <QtWidgets/QWidget>

class QTreeWidget;
class SearchEdit;
class TreeItem;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;
class UnreadNote;

// The device combo of a library tree: the devices as a one-column tree.
class LibDeviceCombo : public CustomBaseComboBox
{
    Q_OBJECT
public:
    explicit LibDeviceCombo(QWidget* parent = nullptr);

    // The chosen device (lNone when none is).
    long long CurrentDeviceId(long long lNone) const;
    // Fills the combo again from the devices on line now.
    virtual void RefreshDevices() = 0;

protected:
    void AddDevice(const QString& strName, long long lId);

private:
    QTreeWidget* m_pTree = nullptr;
};

class LibraryTree : public QWidget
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

    ~LibraryTree() override;

    // The tool tip of a hover button of a library tree; empty for another id.
    static QString ButtonTip(int nBtnId);

    // bSingleDevice: only the device of the combo (implied by showing it).
    void SetMode(bool bCheckable, bool bShowSearch, bool bShowDevCombo, bool bShowButtons, bool bSingleDevice);
    void SetStyleMode(int nMode) { m_nStyleMode = nMode; }
    // Rebuilds the tree (bKeepState: the checked, expanded and current nodes
    // stay). bAsked false for a rebuild after an event: a read that fails
    // then is noted on the tree and logged, not popped up.
    void RefreshTree(bool bKeepState, bool bAsked = true);
    void Reset();

    // "New Library<n>", the first n no library of the device carries
    // (compared by the text before a node's last "(").
    static QString NewLibraryName(const TreeItem* pDevice);
    // The devices of every organisation, however deep, in tree order; the
    // organisation lLeftOutOrg (-1: none) lends its sub-organisations but
    // not its own devices. The service's code; none listed when not 0.
    static int OrgDevices(long long lLeftOutOrg, std::list<CDeviceBean>& listDevices);

    COMMON_ID CurrentId() const { return m_lCurId; }
    TreeModel* Model() const { return m_pModel; }
    TreeViewEx* TreeView() const { return m_pTree; }
    SearchEdit* Search() const { return m_pSearch; }
    // Says, above the tree, that the libraries could not be read; hosts
    // guard what acts on them with it.
    UnreadNote* Unread() const { return m_pUnread; }

signals:
    void query_lib(COMMON_ID lLibId);
    void tree_refresh();
    void check_changed();

public slots:
    void onFilter(QString strText);
    void OnMouseOverTreeButton(int nBtnId);
    void on_pushTreeItemButton(long lBtnId, QModelIndex& index);

protected:
    struct Look
    {
        const char* szName;
        bool bFramed;     // a styled frame around it all
        int nSpacing;     // between keyword field, combo and tree
        bool bWideSearch; // the keyword field at least 200 x 28
        bool bKeepStateOnShow;
    };
    // pDevBox: the tree's device combo, made by the subclass.
    LibraryTree(const Look& oLook, LibDeviceCombo* pDevBox, QWidget* parent);

    // The service events the subclass follows (their groups, and of these
    // the types it is told of): followed once it is built, no longer before
    // it goes.
    void AttachEvents(const QList<int>& listGroups, const QSet<int>& setTypes);
    void DetachEvents();
    // GUI thread: an event the subclass follows, other than a device's
    // status (FollowDeviceStatus answers that).
    virtual void OnReport(const SvcEvent& oEvent) = 0;

    void showEvent(QShowEvent* pEvent) override;

    // Which devices the tree shows; the combo's when single.
    // Each answers the service's code: a device whose libraries or capacity
    // could not be read gets no nodes, and the tree says why.
    virtual int LoadDevices() = 0;
    virtual int ReadLibraries(DEV_ID lDevId, QList<CFaceLibInfo>& listLib) = 0;
    virtual int ReadCapacity(DEV_ID lDevId, CFaceLibCapacity& oCap) = 0;
    // The text of a device node; listLib holds the device (id 0) first.
    virtual QString DeviceNodeName(const CFaceLibInfo& oDevice, const QList<CFaceLibInfo>& listLib, const CFaceLibCapacity& oCap) = 0;
    // A library in use by a monitoring task carries a mark.
    virtual bool MarksMonitoring() const { return false; }
    virtual void OnTreeButton(long lBtnId, TreeItem* pNode) = 0;

    // A device came or went on line: the combo follows, and the current
    // library of that device is queried again.
    void FollowDeviceStatus(DEV_ID lDevId);

    bool ShowButtons() const { return m_bShowButtons; }
    bool SingleDevice() const { return m_bSingleDevice; }
    LibDeviceCombo* DeviceComboBase() const { return m_pDevBox; }
    QList<DEV_ID>& Devices() { return m_listDev; }
    const QList<DEV_ID>& Devices() const { return m_listDev; }
    QMap<DEV_ID, CFaceLibCapacity>& Capacities() { return m_mapCap; }

    COMMON_ID m_lCurId = -1;

private slots:
    void TakeReport(const SvcEvent& ev);

private:
    void AddDeviceNodes(const QList<CFaceLibInfo>& listLib, DEV_ID lDevId);

    const Look m_oLook;
    QList<int> m_listGroups;
    QSet<int> m_setTypes;
    SearchEdit* m_pSearch = nullptr;
    LibDeviceCombo* m_pDevBox = nullptr;
    TreeViewEx* m_pTree = nullptr;
    UnreadNote* m_pUnread = nullptr;
    TreeModel* m_pModel = nullptr;
    TreeItemDelegate* m_pDelegate = nullptr;
    QList<DEV_ID> m_listDev;
    QMap<DEV_ID, CFaceLibCapacity> m_mapCap;
    bool m_bShowButtons = true;
    bool m_bSingleDevice = false;
    QString m_strKeyword;
    int m_nStyleMode = 1;
};
