#pragma once
// The table of a history alarm search page: the model over the page's
// records (checked by alarm id, sorted by swapping the page's records), the
// view that finds presses on the picture icon, and the delegate that paints
// the level and the icon.

#include "framework/checklistmodel.h"
#include "framework/nofocusdelegate.h"
#include "framework/tableviewex.h"

#include "beans/Alarm.h"

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QVector>

class ALarmHistoryModelEx : public CheckListModel
{
    Q_OBJECT
public:
    enum Column
    {
        ColCheck = 0,
        ColTime,
        ColSource,
        ColType,
        ColLevel,
        ColHiddenRemarks,
        ColStatus,
        ColAckUser,
        ColAckTime,
        ColRemarks,
        ColPreview,
        ColCount
    };

    ALarmHistoryModelEx(QTableView* pView, QList<CAlarmBean>* pList, QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    bool HasPicture(int nRow) const;

signals:
    void open_history_pic(qint64 lSourceId, N_TIME_T lTime, ALARM_TYPE_E eType, int nSubType);

public slots:
    void OnChangePos(int nRowA, int nRowB);
    void OnGetAlarmInfoSlot(int nRow);

protected:
    int KeyCount() const override { return pList ? pList->size() : 0; }
    qint64 KeyOf(int nRow) const override { return pList->at(nRow).lAlarmId; }

private:
    QList<CAlarmBean>* pList;
};

class AlarmRecordHistoryViewEx : public TableViewEx
{
    Q_OBJECT
public:
    static constexpr int kRectSlots = 200;

    explicit AlarmRecordHistoryViewEx(QWidget* pParent = nullptr);

    int HoveredPictureRow() const { return nHoverPicRow; }
    // The delegate keeps only the rectangle of the cell it paints last.
    void SetPictureRect(int nRow, const QRect& rect);
    // The icon's hit zone: the first 16 px of the cell, bounds excluded.
    bool InPictureArea(int nRow, const QPoint& pt) const;

signals:
    void getAlarmInfoSignal(int nRow);
    void pressAlarmInfo(int nRow);
    void hideViewSig();
    void hiddenAlarmList();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    int nHoverPicRow = -1;
    QVector<QRect> rects;
};

class AlarmHistoryDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    AlarmHistoryDelegate(AlarmRecordHistoryViewEx* pView, QList<CAlarmBean>* pList, QObject* pParent);

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    AlarmRecordHistoryViewEx* pHistoryView;
    QList<CAlarmBean>* pList;
};
