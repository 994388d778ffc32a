#pragma once
// The decoding-device list of device management: the decoders the service
// holds (at most 32) with their status, filtered, sorted and checked; add,
// edit, delete and configuration; below, the discovery panel from which
// found decoders are added. It follows the service's device events that
// concern decoders: a listed device's status updates its row, additions,
// changes and deletions reload the list, both coalesced over 500 ms.

#include "devices/devtablemodel.h"
#include "framework/waitingdlg.h"

#include "Observer.h"
#include "beans/Device.h"

#include <QtCore/QList>
#include <QtCore/QSet>

#include <memory>

class SvcEvent;
class CustomIconBtn;
class DevSearchForm;
class QAction;
class QLabel;
class QTimer;
class SearchEdit;
class TableViewEx;
class UnreadNote;
struct DevListFrame;

// The decoding-device table: check mark, name, address, model, status.
class DecoderDevModelEx : public DeviceTableModel
{
    Q_OBJECT
public:
    DecoderDevModelEx(QTableView* pView, QList<CDeviceBean>* pDevices, QObject* pParent = nullptr);

protected:
    QString CellText(const CDeviceBean& dev, int nColumn) const override;
};

class DevDecoder : public WaitTaskWidget
{
    Q_OBJECT
public:
    static constexpr int DEVICE_DECODER_LIMIT = 32;

    explicit DevDecoder(QWidget* parent = nullptr);
    ~DevDecoder() override;

    // After every login: the device-management right on the buttons.
    void SetRights();
    // bAsked false for a reload after an event: a read that fails then is
    // noted on the page and logged, not popped up.
    void LoadDeviceList(bool bAsked = true);
    void OnServiceEvent(const SvcEvent& ev);
    void OnTaskFinished(int nResult, TaskThread* pThread) override;

    const QList<CDeviceBean>& Devices() const { return m_listDev; }
    DecoderDevModelEx* Model() const { return m_pModel; }
    TableViewEx* Table() const;
    DevSearchForm* SearchForm() const;
    QLabel* CountLabel() const;
    SearchEdit* KeywordEdit() const;
    CustomIconBtn* AddButton() const { return m_pAdd; }
    CustomIconBtn* EditButton() const { return m_pEdit; }
    CustomIconBtn* DeleteButton() const { return m_pDel; }
    CustomIconBtn* ConfigButton() const { return m_pCfg; }
    UnreadNote* Unread() const { return m_pUnread; }
    QAction* ConfigAction() const { return m_pCfgAction; }
    // How many times the list was read from the service.
    int ReloadCount() const { return m_nReloads; }

signals:
    void update_signal();
    void status_signal(DEV_ID lDevId);

public slots:
    void addToGroup_slot(ORG_ID lGroupId, QList<CDeviceBean>& oDevList);
    void mouseEnterRecView(QModelIndex index);
    void onTableViewHeaderClicked(int column);
    void onFilter(QString str);
    void on_btnAdd_clicked();
    void on_btnDel_clicked();
    void on_btnEdit_clicked();
    void on_oTableView_doubleClicked(QModelIndex index);
    void on_btnCfg_clicked();
    void OnUpdate();
    void on_remoteCfg();
    void show_ViewContextMenu(QPoint pos);
    void on_pushButton_clicked();

private slots:
    void OnStatus(DEV_ID lDevId);
    void OnRepaint();

private:
    const CDeviceBean* CheckedDevice() const;

    std::unique_ptr<DevListFrame> m_pFrame;
    QList<CDeviceBean> m_listDev;
    DecoderDevModelEx* m_pModel = nullptr;
    QAction* m_pCfgAction = nullptr;
    CustomIconBtn* m_pAdd = nullptr;
    CustomIconBtn* m_pEdit = nullptr;
    CustomIconBtn* m_pDel = nullptr;
    CustomIconBtn* m_pCfg = nullptr;
    UnreadNote* m_pUnread = nullptr;
    QTimer* m_pReloadTimer = nullptr;
    QTimer* m_pRepaintTimer = nullptr;
    QSet<DEV_ID> m_setStatusPending;
    int m_nReloads = 0;
};
