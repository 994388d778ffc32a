#pragma once
// The table of the latest-alarm list and of the alarm pop-up list: the model
// over a list of alarms its owner keeps (filtered by level and type, checked
// by alarm id, sorted by reordering the owner's records), the view that finds
// clicks on the preview icon, and the delegate that paints the level and the
// icon. The model also owns the floating preview windows, one per source.

#include "alarmlogic.h"

#include "framework/checklistmodel.h"
#include "framework/nofocusdelegate.h"
#include "framework/tableviewex.h"

#include "beans/Av.h"
#include "beans/Alarm.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QSet>
#include <QtCore/QVector>

class WidgetForm;

class ALarmRecordModelEx : public CheckListModel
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
        ColRemarks,
        ColPreview,
        ColCount
    };

    ALarmRecordModelEx(QTableView* pView, QList<CAlarmBean>* pList, QObject* pParent = nullptr);
    ~ALarmRecordModelEx() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Hides the rows whose level or type is not shown; the text is ignored.
    void SetFilterText(const QString& strText) override;

    // The owner replaces or clears these sets, then refreshes.
    QSet<int> levelSet;
    QSet<int> typeSet;

    // Open preview windows by source (tests).
    QMap<qint64, WidgetForm*> PreviewWindows() const;

signals:
    void open_latest_pic(qint64 lSourceId, N_TIME_T lTime, ALARM_TYPE_E eType, int nSubType);

public slots:
    void openPreviewSlot(int nRow);
    void hideViewSlot();

private slots:
    void OnChangePos(int nRowA, int nRowB);
    void OnOpenLatestPicture();
    void OnGetAlarmInfoSlot(int nRow);
    void wdtClosedSelfSlot(WidgetForm* pPlayWdt);
    void closePlayView();

protected:
    // Puts the records in table order in one step.
    void ApplySortOrder(const QVector<int>& order) override;
    int KeyCount() const override { return pList ? pList->size() : 0; }
    qint64 KeyOf(int nRow) const override { return pList->at(nRow).lAlarmId; }

private:
    // Which window, mode and span a preview of the row uses; false when it
    // should not open (the reason was shown).
    bool PreparePreview(const CAlarmBean& alarm, bool& bPlayback, AlarmLogic::Span& span, RECORD_LIST& listRecord, QString& strTitle);
    void PlacePreview(WidgetForm* pForm);

    QList<CAlarmBean>* pList;
    QMap<qint64, QPointer<WidgetForm>> mapPreview;
};

class AlarmRecordViewEx : public TableViewEx
{
    Q_OBJECT
public:
    static constexpr int kRectSlots = 300;

    explicit AlarmRecordViewEx(QWidget* pParent = nullptr);

    int HoveredPreviewRow() const { return nHoverPreviewRow; }
    // Called by the delegate while it paints a Preview cell.
    void SetPreviewRect(int nRow, const QRect& rect);
    // The preview icon's hit area of a row: 20 to 44 px right of the cell's
    // left edge, bounds excluded.
    bool InPreviewArea(int nRow, const QPoint& pt) const;

signals:
    void getAlarmInfoSignal(int nRow);
    void pressAlarmInfo(int nRow);
    void openPreviewSig(int nRow);
    void hideViewSig();
    void hiddenAlarmList();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;
    // The keyboard's way to a row's Preview: the Menu key offers it.
    void contextMenuEvent(QContextMenuEvent* pEvent) override;
    // Enter on a row does what a double click does, the alarm list's too.
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    int nHoverPreviewRow = -1;
    QVector<QRect> rects;
};

class AlarmDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    AlarmDelegate(AlarmRecordViewEx* pView, QList<CAlarmBean>* pList, QObject* pParent);

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    AlarmRecordViewEx* pAlarmView;
    QList<CAlarmBean>* pList;
};
