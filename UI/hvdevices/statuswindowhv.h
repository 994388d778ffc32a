#pragma once
// "Status": the NVR and IPC devices of the service with their on-line state,
// each expandable to its cameras. Status events change the rows they name in
// place and repaint at most once per 500 ms; channel-list changes reload the
// window once per 500 ms burst, read off the GUI thread and keeping what was
// expanded. Nothing is rebuilt per event.

#include "framework/dialogex.h"
#include "framework/modelex.h"
#include "framework/tableviewex.h"

#include "beans/Device.h"
#include "Observer.h"

#include <QtCore/QFutureWatcher>
#include <QtCore/QHash>
#include <QtCore/QPair>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QVector>
#include <QtWidgets/QStyledItemDelegate>

class SvcEvent;
class CEventBean;
class QPushButton;
class QTimer;
class StatusWindowHV;

// One row: a device, or one of its cameras.
class CDevStatusBeanHV
{
public:
    virtual ~CDevStatusBeanHV() = default;
    int nIsDev = 1;
    bool bHasChild = false;
    bool bExpanded = false;
    // A camera row's device; -1 in a device row. The whole id: never narrowed.
    DEV_ID nDevId = -1;
    CCameraInfo oCamera;
    CDeviceBean oDevice;
};

class DevStatusHVModel : public ModelEx
{
    Q_OBJECT
public:
    enum
    {
        kIsDeviceRole = 255,
        kExpanderRole = 256
    };
    enum Column
    {
        ColName,
        ColType,
        ColIp,
        ColStatus,
        ColumnCount
    };

    DevStatusHVModel(QTableView* pView, const StatusWindowHV* pWindow, QObject* pParent);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool IsOnline(int nRow) const;

private:
    const StatusWindowHV* m_pWindow = nullptr;
};

class DevStatusHVTableView : public TableViewEx
{
    Q_OBJECT
public:
    // A press this far into a device's name cell expands or collapses it.
    static constexpr int kExpanderWidth = 20;
    explicit DevStatusHVTableView(QWidget* pParent = nullptr);

signals:
    void row_sel_changed(int nRow);
    void expand_row(int nRow);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
};

class DevStatusHVViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class StatusWindowHV : public DialogEx
{
    Q_OBJECT
public:
    static constexpr int kCoalesceMs = 500;

    explicit StatusWindowHV(QWidget* parent = nullptr);
    ~StatusWindowHV() override;
    void OnServiceEvent(const SvcEvent& ev);

    // Reads every device with its cameras; false (the rows kept) when the
    // service cannot list them. Reloads after events read off the GUI thread.
    bool LoadDevices();
    // The device and camera rows of the service, in device id order; false
    // when the service cannot list them. Any thread.
    static bool ReadRows(QList<CDevStatusBeanHV>& rows);
    int ShownCount() const { return m_shown.size(); }
    const CDevStatusBeanHV& ShownRow(int nRow) const { return m_rows.at(m_shown.at(nRow)); }
    DevStatusHVModel* Model() const { return m_pModel; }
    DevStatusHVTableView* Table() const { return m_pTable; }
    // Counters for tests and the benchmark.
    int Loads() const { return m_nLoads; }
    int StatusRepaints() const { return m_nRepaints; }

signals:
    void refresh();
    void status_changed(DEV_ID lDevId, long lStatus);

public slots:
    void OnExpandRow(int nRow);

private slots:
    void mouseEnterDevView(QModelIndex index);
    void OnClickBtnCancel();
    void Refresh();
    void OnStatusChanged(DEV_ID lDevId, long lStatus);
    void OnRepaint();

private:
    void ShowDeviceRows();
    void ScheduleRepaint();
    void ApplyRows(const QList<CDevStatusBeanHV>& rows);
    void OnRowsRead();

    QList<CDevStatusBeanHV> m_rows;
    // Rows shown, as positions in m_rows.
    QVector<int> m_shown;
    // Device id to the position of its row in m_rows.
    QHash<DEV_ID, int> m_deviceRow;
    QSet<DEV_ID> m_expanded;
    DevStatusHVModel* m_pModel = nullptr;
    DevStatusHVTableView* m_pTable = nullptr;
    DevStatusHVViewDelegate* m_pDelegate = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
    QTimer* m_pReloadTimer = nullptr;
    QTimer* m_pRepaintTimer = nullptr;
    // A reload off the GUI thread, and whether another is wanted after it.
    QFutureWatcher<QPair<bool, QList<CDevStatusBeanHV>>>* m_pReading = nullptr;
    long long m_nReadSession = 0; // the session the running read belongs to
    bool m_bReloadAgain = false;
    int m_nLoads = 0;
    int m_nRepaints = 0;
};
