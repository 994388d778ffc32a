#pragma once
// Manual door control: the access controllers of the site in a tree on the
// left, the doors of the one picked on the right, each with its state and
// buttons to open or close it, or every ticked door at once. A command goes
// to the service as one batch; doors that failed are counted in one note.

#include "framework/device_panel.h"

#include "SvcTypes.h"

#include <QtWidgets/QWidget>

class CustomIconBtn;
class CustomTableWdt;

// The access devices that carry doors, without channel nodes.
class AccessCtrlPanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit AccessCtrlPanel(QWidget* parent = nullptr);

protected:
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override;
    bool FilterDevice(const CDeviceBean& oDev, bool& bKeepNode) override;
};

class AccessCtrlChnForm : public QWidget
{
    Q_OBJECT
public:
    explicit AccessCtrlChnForm(QWidget* parent = nullptr);

    AccessCtrlPanel* Tree() const { return m_pPanel; }
    CustomTableWdt* Table() const { return m_pTable; }
    CustomIconBtn* OpenButton() const { return m_pOpen; }
    CustomIconBtn* CloseButton() const { return m_pClose; }
    // Shows the doors of this device (none for -1), as picking it does.
    void LoadDevice(DEV_ID lDevId);
    bool IsRowChecked(int nRow) const;
    void SetRowChecked(int nRow, bool bChecked);

private slots:
    void OnSelChanged();
    void OnClickOpen();
    void OnClickClose();
    void OnBtnOpenClicked();
    void OnBtnCloseClicked();

private:
    void SetDoorPictures();
    void AddDoorRow(int nRow, const CDeviceBean& oDev, const CChannelBean& oChn);
    void SendRowCommand(tagDoorAction eAction);
    void SendCheckedCommand(tagDoorAction eAction);
    void SendDoorCommand(tagDoorAction eAction, const QList<CHN_ID>& listId);

    AccessCtrlPanel* m_pPanel = nullptr;
    CustomTableWdt* m_pTable = nullptr;
    CustomIconBtn* m_pOpen = nullptr;
    CustomIconBtn* m_pClose = nullptr;
};
