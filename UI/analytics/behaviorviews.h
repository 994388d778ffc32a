#pragma once
// The two views of a behaviour result page: the table (model and view) and
// the grid of picture tiles. Both read the page's own record list; the
// model reorders it when the table is sorted, so the grid and the export
// follow the table's order.

#include "framework/modelex.h"
#include "framework/tableviewex.h"

#include "beans/Av.h"

#include <QtWidgets/QTableWidget>

#include <vector>

typedef std::vector<CBehaviorBean> BehaviorRecords;

class BehaviorFormModelEx : public ModelEx
{
    Q_OBJECT
public:
    BehaviorFormModelEx(QTableView* pView, BehaviorRecords* pRecords, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

protected:
    void ApplySortOrder(const QVector<int>& order) override;

private:
    BehaviorRecords* m_pRecords;
};

class BehaviorFormViewEx : public TableViewEx
{
    Q_OBJECT
public:
    explicit BehaviorFormViewEx(QWidget* parent = nullptr);

signals:
    void linkPictureSignal(int lRow);
    void linkPlayBackSignal(int lRow);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class BehaviorFormPicTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit BehaviorFormPicTableWidget(QWidget* parent = nullptr);
    void SetRecords(const BehaviorRecords* pRecords) { m_pRecords = pRecords; }
    // Tiles a row for the grid's present width; 4 while it is not shown.
    int TilesPerRow() const;

    // The width of a tile's column.
    static const int kTileWidth = 300;

signals:
    // Shown or resized: the number of tiles a row may have changed.
    void widthChanged();

public slots:
    void OnLinkSlot(int lRow);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    const BehaviorRecords* m_pRecords = nullptr;
};
