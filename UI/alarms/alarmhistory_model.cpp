/*
 * Presents an outside list of alarm records as a table and turns a press on a preview cell into a
 * signal carrying the record's source, time and type. The model and the delegate both read their
 * list through a pointer at the moment of use, so a row number means a position in the list as it
 * stands then. Painting feeds input handling: the delegate hands the view the rectangle of the
 * preview cell it draws, and the view tests mouse positions against that. The view reports a hit
 * as a bare row number, and the model checks such a row again before reading the record.
 */
#include "alarmhistory_model.h"
#include "core/hidpi_pixmap.h"

#include "alarmlogic.h"
#include "alarmrecordform.h"

#include "core/style_sheet.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtCore/QItemSelectionModel>

// ---- Model

ALarmHistoryModelEx::ALarmHistoryModelEx(QTableView* pView, QList<CAlarmBean>* pList, QObject* pParent)
    : CheckListModel(pView, pParent), pList(pList)
{
    // One text per Column value, in enum order: 11 texts for a ColCount of 11. The first "Remarks"
    // is ColHiddenRemarks (5), the second ColRemarks (9).
    headerList << QStringLiteral("\u221A") << tr("Alarm Time") << tr("Alarm Source") << tr("Alarm Type") << tr("Alarm Level")
               << tr("Remarks") << tr("Alarm Status") << tr("Acknowledged By") << tr("Acknowledged At") << tr("Remarks")
               << tr("Preview");
    // data() finds a record by its place in the list, so the list has to follow when changePos
    // names two rows.
    connect(this, &ModelEx::changePos, this, &ALarmHistoryModelEx::OnChangePos);
}

// A valid parent means a cell, and cells of a table have no children, so the answer is 0. A null
// list counts as an empty table.
int ALarmHistoryModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !pList ? 0 : pList->size();
}

int ALarmHistoryModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColCount;
}

QVariant ALarmHistoryModelEx::data(const QModelIndex& index, int role) const
{
    // The row is checked against the list as it is now, because an index may outlive the record it
    // was made for.
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !pList || index.row() >= pList->size())
        return QVariant();
    const CAlarmBean& alarm = pList->at(index.row());
    // Level and preview give no text here, because the delegate draws them; the hidden remarks
    // column gives none either.
    if (role == kTextRole) {
        switch (index.column()) {
        case ColCheck: return QString();
        case ColTime: return AlarmLogic::AlarmTimeText(alarm);
        case ColSource: return AlarmLogic::SourceText(alarm);
        case ColType: return AlarmRecordForm::GetAlarmTypeName(0, alarm.nAlarmType, alarm.nSubType);
        case ColStatus: return AlarmRecordForm::GetAckStatusName(alarm.bAcknowledged != 0);
        case ColAckUser: return QString::fromUtf8(alarm.strAckUser.c_str());
        case ColAckTime: return QString::fromUtf8(alarm.strAckTime.c_str());
        case ColRemarks: return QString::fromUtf8(alarm.strRemarks.c_str());
        default: return QVariant();
        }
    }
    if (role == Qt::UserRole && index.column() == ColPreview)
        return HasPicture(index.row());
    if (role == Qt::CheckStateRole && index.column() == ColCheck)
        return CheckState(index.row());
    // The level is painted beside its colour: it is read out as painted.
    if (role == Qt::AccessibleTextRole && index.column() == ColLevel)
        return AlarmRecordForm::GetAlarmLevelName(alarm.nAlarmLevel);
    // Stops the base class from answering for the display text; roles not handled above still go
    // to it.
    if (role == Qt::DisplayRole)
        return QVariant();
    return ModelEx::data(index, role);
}

// A null list or a row out of range simply means no picture, so callers need not check first.
bool ALarmHistoryModelEx::HasPicture(int nRow) const
{
    return pList && nRow >= 0 && nRow < pList->size() && pList->at(nRow).bHasVideo != 0;
}

void ALarmHistoryModelEx::OnChangePos(int nRowA, int nRowB)
{
    if (pList && nRowA >= 0 && nRowB >= 0 && nRowA < pList->size() && nRowB < pList->size())
        pList->swapItemsAt(nRowA, nRowB);
}

// The record's time is stored as text and goes out as epoch seconds.
void ALarmHistoryModelEx::OnGetAlarmInfoSlot(int nRow)
{
    if (!pList || nRow < 0 || nRow >= pList->size())
        return;
    const CAlarmBean& alarm = pList->at(nRow);
    emit open_history_pic(alarm.lSourceId, static_cast<N_TIME_T>(AlarmLogic::AlarmSeconds(alarm)),
                          static_cast<ALARM_TYPE_E>(alarm.nAlarmType), alarm.nSubType);
}

// ---- View

AlarmRecordHistoryViewEx::AlarmRecordHistoryViewEx(QWidget* pParent) : TableViewEx(pParent), rects(kRectSlots)
{
    // Without tracking, Qt sends move events only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
}

void AlarmRecordHistoryViewEx::SetPictureRect(int nRow, const QRect& rect)
{
    // Clearing every slot first leaves one hit zone at a time. A row of 200 or more clears the
    // slots and stores nothing.
    rects.fill(QRect());
    if (nRow >= 0 && nRow < kRectSlots)
        rects[nRow] = rect;
}

bool AlarmRecordHistoryViewEx::InPictureArea(int nRow, const QPoint& pt) const
{
    // A null rectangle means that this row's cell is not the one recorded last.
    if (nRow < 0 || nRow >= kRectSlots || rects.at(nRow).isNull())
        return false;
    const QRect& cell = rects.at(nRow);
    return pt.x() > cell.left() && pt.x() < cell.left() + 16 && pt.y() > cell.top() && pt.y() < cell.bottom();
}

void AlarmRecordHistoryViewEx::mouseMoveEvent(QMouseEvent* pEvent)
{
    QAbstractItemView::mouseMoveEvent(pEvent);
    // Reset before the early return, so that moving off the rows leaves no hovered row behind.
    nHoverPicRow = -1;
    const QModelIndex index = indexAt(pEvent->pos());
    if (!index.isValid())
        return;
    if (index.column() == ALarmHistoryModelEx::ColPreview) {
        const bool in = InPictureArea(index.row(), pEvent->pos());
        nHoverPicRow = in ? index.row() : -1;
        viewport()->setCursor(in ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // The repaint makes the delegate record this cell's rectangle, which the next mouse move
        // is tested against.
        update(index);
    } else {
        viewport()->setCursor(Qt::ArrowCursor);
    }
}

void AlarmRecordHistoryViewEx::mousePressEvent(QMouseEvent* pEvent)
{
    TableViewEx::mousePressEvent(pEvent);
    const QModelIndex index = indexAt(pEvent->pos());
    // A press below or beside the rows drops the current index and emits nothing.
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    // In the preview column a press outside the hit zone emits neither signal.
    if (index.column() != ALarmHistoryModelEx::ColPreview)
        emit pressAlarmInfo(index.row());
    else if (InPictureArea(index.row(), pEvent->pos()))
        emit getAlarmInfoSignal(index.row());
}

// ---- Delegate

AlarmHistoryDelegate::AlarmHistoryDelegate(AlarmRecordHistoryViewEx* pView, QList<CAlarmBean>* pList, QObject* pParent)
    : NoFocusDelegate(pView, pParent), pHistoryView(pView), pList(pList)
{
}

void AlarmHistoryDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The base class paints first; the level and the picture are then drawn on top of it.
    NoFocusDelegate::paint(pPainter, option, index);
    const QRect& r = option.rect;
    if (index.column() == ALarmHistoryModelEx::ColLevel && pList && index.row() < pList->size()) {
        const int level = pList->at(index.row()).nAlarmLevel;
        // The view uses one painter for many cells, so the pen and brush must be put back.
        pPainter->save();
        pPainter->setPen(StyleSheet::GetInstance()->GetColor(STYLE_TABLE_TEXT));
        // drawText takes a baseline. In a row 30 high at top 0, bottom() is 29, so the baseline is
        // (29 - 11) / 2 + 11 = 20 and the colour patch starts at (29 - 10) / 2 = 9. The patch
        // covers x 20 to 30, and the text starts at 36.
        pPainter->drawText(r.left() + 36, r.top() + (r.bottom() - r.top() - 11) / 2 + 11, AlarmRecordForm::GetAlarmLevelName(level));
        const QColor colour = AlarmRecordForm::GetAlarmLevelColor(level);
        pPainter->setPen(colour);
        pPainter->setBrush(colour);
        pPainter->drawRoundedRect(QRect(r.left() + 20, r.top() + (r.bottom() - r.top() - 10) / 2, 11, 11), 2, 2);
        pPainter->restore();
    } else if (index.column() == ALarmHistoryModelEx::ColPreview && pHistoryView) {
        // Done at each paint of a preview cell, since scrolling or resizing moves the cell.
        pHistoryView->SetPictureRect(index.row(), r);
        QString pic = QStringLiteral(":/pic/button/nopicture.png");
        if (index.data(Qt::UserRole).toBool())
            pic = QStringLiteral(":/pic/button/picture_normal.png");
        else if (index.row() == pHistoryView->HoveredPictureRow())
            pic = QStringLiteral(":/pic/button/picture_active.png");
        pPainter->drawPixmap(r.left() + 20, r.top() + (r.bottom() - r.top() - 15) / 2, HiDpi::Pixmap(pic, pPainter));
    }
}
