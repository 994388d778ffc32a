#pragma once
// The person libraries of face access terminals as a tree: a node per
// terminal (with its persons, or its free space in the chooser) and its
// libraries below. The library page shows one terminal chosen in the device
// box, with hover buttons to create, rename and delete libraries; the
// library chooser shows every terminal with check boxes.

#include "recognition/librarytree.h"

// The on-line face access terminals; every refill selects the first.
class AccessDevComboBox : public LibDeviceCombo
{
    Q_OBJECT
public:
    explicit AccessDevComboBox(QWidget* parent = nullptr);
    void RefreshDevices() override;
    // The chosen terminal (0 when there is none).
    long long CurrentDeviceId() const { return LibDeviceCombo::CurrentDeviceId(0); }
};

class AccessFaceLibList : public LibraryTree
{
    Q_OBJECT
public:
    explicit AccessFaceLibList(QWidget* parent = nullptr);
    ~AccessFaceLibList() override;

    void GetCheckedLibIds(QList<qint64>& listOut) const;
    void SetCheckedLibIds(const QList<qint64>& listId);

    // The actions of the hover buttons.
    void AddLibrary(TreeItem* pDevice);
    QString MakeNewLibName(TreeItem* pDevice) const { return NewLibraryName(pDevice); }
    void RenameLibrary();
    void DeleteLibrary();

    COMMON_ID CurrentLibId() const { return m_lCurId; }
    const QList<qint64>& DeviceIds() const { return Devices(); }
    AccessDevComboBox* DeviceBox() const { return m_pDevBox; }
    bool RefreshSuspended() const { return m_bSuspended; }

signals:
    void sigResetFaceLib();
    void sigDelLib(COMMON_ID lLibId);

public slots:
    void slotQueryPeopleLib(int nIndex);
    void slotRefreshLater(bool bSuspend, bool bRefresh);
    void slotRefreshLibList();

protected:
    int LoadDevices() override;
    int ReadLibraries(DEV_ID lDevId, QList<CFaceLibInfo>& listLib) override;
    int ReadCapacity(DEV_ID lDevId, CFaceLibCapacity& oCap) override;
    QString DeviceNodeName(const CFaceLibInfo& oDevice, const QList<CFaceLibInfo>& listLib, const CFaceLibCapacity& oCap) override;
    void OnTreeButton(long lBtnId, TreeItem* pNode) override;
    void OnReport(const SvcEvent& oEvent) override;

private:
    AccessDevComboBox* m_pDevBox = nullptr;
    bool m_bSuspended = false;
};
