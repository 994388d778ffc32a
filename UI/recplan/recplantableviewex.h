#pragma once
// One weekly recording plan as a table: a row per weekday, one for holidays
// in general and one per holiday date, the periods drawn as bars on a
// 24-hour axis. A drag over the axis adds recording time in 15-minute slots
// (from free time) or erases it (from a bar); the day editor under the
// selected row types the periods. The table edits its owner's plan in place.

#include "beans/Plan.h"

#include <QtCore/QDateTime>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableView>

class RecPlanTimeSection;

typedef CTimeSectionBean DaySections[8];

class RecPlanViewHeader : public QHeaderView
{
    Q_OBJECT
public:
    explicit RecPlanViewHeader(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

class RecPlanDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    RecPlanDelegate(QTableView* pView, QObject* parent);

    void SetPlan(CPlanBean* pPlan) { m_pPlan = pPlan; }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QTableView* m_pView = nullptr;
    CPlanBean* m_pPlan = nullptr;
};

class RecPlanTableViewEx : public QTableView
{
    Q_OBJECT
public:
    explicit RecPlanTableViewEx(QWidget* parent = nullptr);

    void SetPlan(CPlanBean* pPlan);
    void SetEditable(bool bEditable) { m_bEditable = bEditable; }
    bool IsEditable() const { return m_bEditable; }
    void SetResourceVisible(bool bVisible);
    void setModel(QAbstractItemModel* pModel) override;
    void SetCurrentRow(int nRow);
    int CurrentRow() const { return m_nCurRow; }
    static QString GetDayName(int nRow);
    RecPlanTimeSection* GetDayEditor() const { return m_pDayEditor; }

    // The periods a row shows: rows 0..6 Monday to Sunday, 7 holidays in
    // general, 8 and up the holiday dates; null when the row has none.
    static DaySections* RowSections(CPlanBean* pPlan, int nRow);

signals:
    void del_row();
    void noClose();

public slots:
    void sendDeleteSignal();
    void copyTo(int index);
    void checkCombox(bool& bResult);
    void setTimeSectionResource(int nIndex);
    void OnTimeEdited();
    void AdjustTimeSectionPos(int = 0);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int SlotAtX(int x) const;
    int SecondAtX(int x) const;
    bool InBarStrip(const QModelIndex& index, int y) const;
    void ApplySlot(int nSlot);
    void UpdateCursor(const QPoint& pos);
    void ReloadDayEditor();
    void RepaintRow(int nRow);

    CPlanBean* m_pPlan = nullptr;
    int m_nCurRow = -1;
    int m_nDragMode = 2; // 0 add, 1 erase, 2 none
    int m_nLastSlot = -1;
    QDateTime m_lastLimitMessage;
    bool m_bEditable = true;
    bool m_bResource = false;
    RecPlanTimeSection* m_pDayEditor = nullptr;
    RecPlanViewHeader* m_pHeader = nullptr;
    RecPlanDelegate* m_pDelegate = nullptr;
};
