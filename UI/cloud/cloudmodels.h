#pragma once
// The tables of the cloud-device pages. All four read their page's device
// list in place and keep checks by device id (DeviceTableModel):
//   CloudDevModelEx             own devices the client manages
//   CloudShareDevModelEx        shared devices the client manages (owner, end of sharing)
//   CloudDevManageModelEx       every own device, with "Added"
//   CloudShareDevManageModelEx  every shared device, with "Added"
// The two manage tables colour, paint and filter a row by whether the cloud
// reports the device on line; the status sort still orders by the device's
// own status text, as the lists do.
//
// Local names come from the service once per device and load, not once per
// painted cell.

#include "devices/devtablemodel.h"

#include <QtCore/QHash>

class CloudTableModel : public DeviceTableModel
{
    Q_OBJECT
public:
    enum Cell
    {
        None,
        Added,
        Name,
        Alias,
        Model,
        Config,
        Address,
        Owner,
        ValidUntil
    };

    CloudTableModel(QTableView* pView, QList<CDeviceBean>* pDevices, const QList<Cell>& cells, int nStatusColumn,
                    bool bByCloudState, QObject* pParent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QString StatusText(const CDeviceBean& dev) const override;
    // The manage tables filter by "Online" / "Offline" of the cloud's word only.
    void SetFilterText(const QString& strText) override;
    bool ByCloudState() const { return m_bByCloudState; }

    // The rows changed: local names are asked again when next needed.
    void ForgetAliases() { m_aliases.clear(); }
    static QString CloudStateText(const CDeviceBean& dev);

protected:
    QString CellText(const CDeviceBean& dev, int nColumn) const override;

private:
    QString LocalName(DEV_ID lDevId) const;

    const QList<Cell> m_cells;
    const bool m_bByCloudState;
    mutable QHash<qint64, QString> m_aliases;
};

class CloudDevModelEx : public CloudTableModel
{
    Q_OBJECT
public:
    CloudDevModelEx(QTableView* pView, QList<CDeviceBean>* pDevices, QObject* pParent = nullptr);
};

class CloudShareDevModelEx : public CloudTableModel
{
    Q_OBJECT
public:
    CloudShareDevModelEx(QTableView* pView, QList<CDeviceBean>* pDevices, QObject* pParent = nullptr);
};

class CloudDevManageModelEx : public CloudTableModel
{
    Q_OBJECT
public:
    CloudDevManageModelEx(QTableView* pView, QList<CDeviceBean>* pDevices, QObject* pParent = nullptr);
};

class CloudShareDevManageModelEx : public CloudTableModel
{
    Q_OBJECT
public:
    CloudShareDevManageModelEx(QTableView* pView, QList<CDeviceBean>* pDevices, QObject* pParent = nullptr);
};

// The status cell of the manage tables: square and text by the cloud's word.
class CloudManageDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    CloudManageDelegate(QList<CDeviceBean>* pDevices, int nStatusColumn, QObject* pParent);

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QList<CDeviceBean>* m_pDevices;
    const int m_nStatusColumn;
};
