#pragma once
// "Status": the managed recorders and camera devices with their cameras,
// online state, recording state and storage, refreshed by hand or every
// 10-99 s. Rows are built on the GUI thread from one listing of the
// service; the slow per-device queries run on a pool the window owns, four
// rows per task, and their answers come back as queued copies.

#include "framework/dialogex.h"
#include "framework/waitingdlg.h"
#include "devices/devstatusview.h"

#include <QtCore/QThreadPool>

#include <atomic>
#include <list>
#include <map>

class CustomCheck;
class CustomComBtn;
class CustomMainBtn;
class QSpinBox;
class QTimer;

class RefreshStatusThread : public TaskThread
{
    Q_OBJECT
public:
    RefreshStatusThread();
    ~RefreshStatusThread() override;

    // Only while the thread is not running.
    void SetDevList(const QList<CDevStatusBean>& listRows);
    void RefreshBatch(QList<CDevStatusBean> listRows);
    static bool IsRecording(const std::string& strCode);

    // Stops the batches between rows and waits for every one of them.
    void StopAndWait();
    QThreadPool* Pool() { return &m_pool; }

signals:
    void rec_status_changed(QString strDevCode, bool bRecording);
    void disk_status_changed(DEV_ID lDevId, CDiskListInfo oInfo);
    void sigSDCardStatusChanged(DEV_ID lDevId, CSDCardListInfo oInfo);

protected:
    int RunTask() override;

private:
    QList<CDevStatusBean> m_listRows;
    std::atomic<bool> m_bStop{false};
    QThreadPool m_pool;
};

class CStatusWindow : public DialogEx
{
    Q_OBJECT
public:
    explicit CStatusWindow(QWidget* parent = nullptr);
    ~CStatusWindow() override;

    void RefreshStatus();

    const QList<CDevStatusBean>& ShownRows() const { return m_listShown; }
    const QList<CDevStatusBean>& FullRows() const { return m_listFull; }
    DevStatusTableView* Table() const { return m_pTable; }
    EncodeDevStatusModelEx* Model() const { return m_pModel; }
    CustomCheck* AutoRefreshCheck() const { return m_pCheck; }
    QSpinBox* IntervalBox() const { return m_pSpin; }
    QTimer* RefreshTimer() const { return m_pTimer; }
    RefreshStatusThread* Worker() { return &m_worker; }

public slots:
    void OnRecStatusChanged(QString strDevCode, bool bRecording);
    void OnDiskChanged(DEV_ID lDevId, CDiskListInfo oInfo);
    void slotSDCardChanged(DEV_ID lDevId, CSDCardListInfo oInfo);
    void OnExpandRow(int nRow);
    void mouseEnterDevView(QModelIndex index);
    void slotShowToolTip(QModelIndex index);
    void OnAutoRefresh();

private slots:
    void OnClickBtnRefresh();
    void on_checkBox_clicked();
    void on_spinBox_valueChanged(int nValue);
    void OnClickBtnCancel();

private:
    void BuildRows(const std::map<DEV_ID, std::list<CCameraInfo>>& mapDev, const QList<CDevStatusBean>& listPrevious);

    QTimer* m_pTimer = nullptr;
    DevStatusTableView* m_pTable = nullptr;
    EncodeDevStatusModelEx* m_pModel = nullptr;
    CustomCheck* m_pCheck = nullptr;
    QSpinBox* m_pSpin = nullptr;
    CustomMainBtn* m_pRefresh = nullptr;
    CustomComBtn* m_pCancel = nullptr;
    QList<CDevStatusBean> m_listShown;
    QList<CDevStatusBean> m_listFull;
    RefreshStatusThread m_worker;
};
