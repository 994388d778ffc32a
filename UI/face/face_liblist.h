#pragma once
// The face libraries of the devices as a tree: one node per face-capable
// device with its libraries below, each with its member count and a mark
// while a monitoring task uses it; a device node shows how many libraries
// it holds of how many it may. Besides the shared tree's actions it clears
// a library and switches face detection on for library work.

#include "recognition/librarytree.h"

// The device combo: the online face-capable devices after a blank entry;
// it stands on the first device, or on the blank entry when there is none.
class DevComboBox : public LibDeviceCombo
{
    Q_OBJECT
public:
    explicit DevComboBox(QWidget* parent = nullptr);
    void RefreshDevices() override;
};

class FaceLibList : public LibraryTree
{
    Q_OBJECT
public:
    explicit FaceLibList(QWidget* parent = nullptr);
    ~FaceLibList() override;

    void SetDeviceList(const QList<DEV_ID>& listDev);
    void GetCheckedLibs(QList<COMMON_ID>& listLib) const;
    void SetCheckedLibs(const QList<COMMON_ID>& listLib);

    // Face detection of the current device (see the library actions).
    bool NeedEnableFaceDetection() const;
    void EnableFaceDetection();
    void RefreshSmartStatus(DEV_ID lDevId);
    void ClearSmartStatus();

    // The actions of the hover buttons.
    void AddLibrary(TreeItem* pDevice);
    void GetDefaultLibName(TreeItem* pDevice, QString& strName) const { strName = NewLibraryName(pDevice); }
    void EditLibrary(TreeItem* pLibrary);
    void ClearLibrary();
    void DeleteLibrary(TreeItem* pLibrary);

    // The library page: once built and after a device is picked, the first
    // library of the device is chosen and reported when none is, so the
    // page never shows a library marked whose members it did not load.
    void SetOpenOnLibrary(bool bOpen) { m_bOpenOnLibrary = bOpen; }
    // Chooses the first library when none (or one gone) is current; true
    // when it chose one and reported it.
    bool OpenOnLibrary();

    const QList<DEV_ID>& DeviceList() const { return Devices(); }
    DevComboBox* DeviceCombo() const { return m_pDevBox; }
    // Pending rebuilds of a burst of library events (one runs per burst).
    bool RefreshPending() const { return m_bRefreshPending; }

signals:
    void sig_del_member_list();
    void sig_del_lib(COMMON_ID lLibId);
    void sigRefreshNotesStatus();

public slots:
    void OnQueryPeopleLib(int nIndex);
    void OnRefreshLater(bool bLater, bool bRefresh);
    void slotRefreshNodeShow();

protected:
    void showEvent(QShowEvent* pEvent) override;
    int LoadDevices() override;
    int ReadLibraries(DEV_ID lDevId, QList<CFaceLibInfo>& listLib) override;
    int ReadCapacity(DEV_ID lDevId, CFaceLibCapacity& oCap) override;
    QString DeviceNodeName(const CFaceLibInfo& oDevice, const QList<CFaceLibInfo>& listLib, const CFaceLibCapacity& oCap) override;
    bool MarksMonitoring() const override { return true; }
    void OnTreeButton(long lBtnId, TreeItem* pNode) override;
    void OnReport(const SvcEvent& oEvent) override;

private:
    // Explains a create, rename or delete the service refused.
    void ShowRefusal(int nCode, DEV_ID lDevId);
    // Rebuilds once after a burst of events.
    void RefreshSoon();

    DevComboBox* m_pDevBox = nullptr;
    bool m_bFixedDevices = false;
    CDevSmartStatus m_oSmartStatus;
    bool m_bRefreshPending = false;
    // A library created here or elsewhere: the rebuild makes its node current.
    bool m_bSelectCurrent = false;
    bool m_bOpenOnLibrary = false;
};
