#pragma once
// The member table of the vehicle library tab: the model reads the tab's page
// of vehicles through a pointer and keeps only the checks (vehicle ids); the
// view turns presses on a row's Edit and Delete buttons into signals, and
// offers them for the current row on the Menu key; the delegate paints those
// two buttons, centred in the Operation cell.

#include "framework/checklistmodel.h"
#include "framework/nofocusdelegate.h"
#include "framework/tableviewex.h"

#include "beans/Vehicle.h"

#include <QtCore/QList>
#include <QtCore/QRect>

class VehicleLibMemeberModel : public CheckListModel
{
    Q_OBJECT
public:
    enum Column
    {
        ColCheck = 0,
        ColPlate = 1,
        ColPlateColor = 2,
        ColPlateType = 3,
        ColVehicleColor = 4,
        ColStatus = 5,
        ColOperation = 6,
        ColumnCount = 7
    };

    VehicleLibMemeberModel(QTableView* pView, const QList<CVehicleInfo>* pListVehicle, QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The header's check-all box.
    void CheckAll() { ToggleAllChecked(); }

protected:
    int KeyCount() const override { return m_pListVehicle ? m_pListVehicle->size() : 0; }
    qint64 KeyOf(int nRow) const override { return m_pListVehicle->at(nRow).lVehicleId; }

private:
    const QList<CVehicleInfo>* m_pListVehicle;
};

// The two buttons of an Operation cell: Edit left of Delete, 24 px each,
// centred with a 3 px gap. Painting and hit-testing share them.
struct VehicleRowButtons
{
    explicit VehicleRowButtons(const QRect& cell);
    QRect edit;
    QRect del;
    bool HitsEdit(const QPoint& pos) const;
    bool HitsDelete(const QPoint& pos) const;

private:
    QRect m_cell;
};

class VehicleLibMemberViewEx : public TableViewEx
{
    Q_OBJECT
public:
    enum
    {
        kMaxRows = 32
    };

    explicit VehicleLibMemberViewEx(QWidget* parent = nullptr);

    void SetOperateRect(int nRow, const QRect& rect);
    QRect OperateRect(int nRow) const;
    // 0 none, 1 Edit under the mouse, 2 Delete.
    int ButtonState(int nRow) const;

signals:
    void signalEdit(int nRow);
    void signalDel(int nRow);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    // The Menu key offers Edit and Delete for the current row.
    void contextMenuEvent(QContextMenuEvent* pEvent) override;

private:
    int m_nBtnState[kMaxRows] = {};
    QRect m_listOperateRect[kMaxRows];
    int m_nHoverRow = -1;
};

class VehicleLibMemberDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    VehicleLibMemberDelegate(VehicleLibMemberViewEx* pView, QObject* pParent);

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    VehicleLibMemberViewEx* m_pView;
};
