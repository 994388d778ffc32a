#pragma once
// The match and not-match alarm tables of the live vehicle tab: a view that
// reports the selected row, a model over the tab's list (newest first, it
// holds no records of its own) and a delegate that draws the plate picture
// of column 0. The not-match table has no "Cause" column.

#include "framework/modelex.h"
#include "framework/nofocusdelegate.h"
#include "framework/tableviewex.h"

#include "beans/Vehicle.h"

#include <QtCore/QList>

#include <functional>

class VehicleMatchRecordEX : public TableViewEx
{
    Q_OBJECT
public:
    explicit VehicleMatchRecordEX(QWidget* parent = nullptr);

signals:
    void rowSelectChanged(int nRow);

protected:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
};

class VehicleNoMatchRecordEX : public VehicleMatchRecordEX
{
    Q_OBJECT
public:
    using VehicleMatchRecordEX::VehicleMatchRecordEX;
};

class VehicleMatchRecordModel : public ModelEx
{
    Q_OBJECT
public:
    // The plate picture bytes of a row (column 0), for the delegate.
    enum
    {
        kPlateRole = Qt::UserRole + 20
    };

    VehicleMatchRecordModel(QTableView* pView, const QList<CVehicleRecordLogInfo>* pList, QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The list changes through these, so a view keeps its selection and
    // hovered row on their records while alarms arrive.
    void PrependRow(const std::function<void()>& fnChange);
    void RemoveLastRow(const std::function<void()>& fnChange);

protected:
    VehicleMatchRecordModel(QTableView* pView, const QList<CVehicleRecordLogInfo>* pList, bool bCause, QObject* pParent);

private:
    QString Text(const CVehicleRecordLogInfo& rec, int nColumn) const;

    const QList<CVehicleRecordLogInfo>* m_pList = nullptr;
    bool m_bCause = true;
};

class VehicleNoMatchRecordModel : public VehicleMatchRecordModel
{
    Q_OBJECT
public:
    VehicleNoMatchRecordModel(QTableView* pView, const QList<CVehicleRecordLogInfo>* pList, QObject* pParent = nullptr);
};

class VehicleMatchRecordDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    VehicleMatchRecordDelegate(TableViewEx* pView, QObject* pParent);
    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

using VehicleNoMatchRecordDelegate = VehicleMatchRecordDelegate;

namespace VehicleUi {
// "%1%2": the speed as QString::arg formats a double, then the unit text.
QString SpeedText(float fSpeed, int nUnit);
// A record time on the clock the time base names for its channel.
QString TimeText(CHN_ID lChnId, N_TIME_T nTime);
// The bytes decoded with the format the data names; null when they are not a picture.
QPixmap DecodePixmap(const QByteArray& baData);

} // namespace VehicleUi
