/*
 * Shows alarms as a table: a model over a list it is handed by pointer, a view that turns mouse
 * and keys into signals, and a delegate that paints the level and Preview cells. Row numbers are
 * positions in that list, and the signals pass them on. Painting a Preview cell stores its
 * rectangle in the view, which tests the mouse against it and emits openPreviewSig with the row
 * that openPreviewSlot expects. That slot chooses between live video and a recording, and keeps
 * one window per alarm source in mapPreview until it closes.
 */
#include "alarmrecord_model.h"
#include "core/notice.h"
#include "core/hidpi_pixmap.h"
#include "alarmlogic.h"
#include "core/txt_rc.h"

#include "alarmrecordform.h"

#include "widgets/pop_info.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "video/widgetform.h"
#include "video/videoplaydlg.h"

#include "SvcConfigIds.h"
#include "SvcResult.h"

#include <QtGui/QContextMenuEvent>
#include <QtCore/QMetaMethod>
#include <QtGui/QCursor>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

// ---- Model

ALarmRecordModelEx::ALarmRecordModelEx(QTableView* pView, QList<CAlarmBean>* pList, QObject* pParent)
    : CheckListModel(pView, pParent), pList(pList)
{
    // The types of all groups between the two bounds go into typeSet, so the filter starts out
    // accepting them. Without a service nothing is added here, and SetFilterText hides each row
    // whose type is not in the set.
    if (CServiceManager* svc = Svc()) {
        int failed = SVC_OK;
        for (int group = ALARM_GROUP_DEVICE; group <= ALARM_GROUP_EVENT; ++group) {
            std::list<long long> types;
            const int rc = svc->GetAlarmType(static_cast<tagAlarmGroupType>(group), types);
            // Only the first failure is kept and the loop goes on, so the other groups still load
            // and several failures give one message.
            if (rc != SVC_OK && failed == SVC_OK)
                failed = rc;
            for (long long type : types)
                typeSet.insert(static_cast<int>(type));
        }
        if (failed != SVC_OK)
            ShowSvcError(failed);
    }
    // Levels 0 to 4 start out accepted; an alarm of level 5 would be hidden by SetFilterText.
    for (int level = 0; level <= 4; ++level)
        levelSet.insert(level);
    headerList << QStringLiteral("\u221A") << tr("Alarm Time") << tr("Alarm Source") << tr("Alarm Type") << tr("Alarm Level")
               << tr("Remarks") << tr("Preview");
    connect(this, &ModelEx::changePos, this, &ALarmRecordModelEx::OnChangePos);
}

ALarmRecordModelEx::~ALarmRecordModelEx()
{
    // The windows are children of the view, so the view may have deleted them already. The
    // QPointer is then null, and deleting null does nothing.
    for (const QPointer<WidgetForm>& form : mapPreview)
        delete form.data();
}

int ALarmRecordModelEx::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() || !pList ? 0 : pList->size();
}

int ALarmRecordModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColCount;
}

QVariant ALarmRecordModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() < 0 || !pList || index.row() >= pList->size())
        return QVariant();
    const CAlarmBean& alarm = pList->at(index.row());
    // Cell text is handed out under kTextRole. The check column gives an empty string, while
    // columns without a case here give an invalid variant.
    if (role == kTextRole) {
        switch (index.column()) {
        case ColCheck: return QString();
        case ColTime: return AlarmLogic::AlarmTimeText(alarm);
        case ColSource: return AlarmLogic::SourceText(alarm);
        case ColType: return AlarmRecordForm::GetAlarmTypeName(0, alarm.nAlarmType, alarm.nSubType);
        default: return QVariant();
        }
    }
    // AlarmRecordViewEx::contextMenuEvent reads this flag to decide whether the row gets a Preview
    // menu.
    if (role == Qt::UserRole && index.column() == ColPreview)
        return alarm.bHasVideo != 0;
    // The Preview button is painted: it is read out by its name.
    if (role == Qt::AccessibleTextRole && index.column() == ColPreview)
        return alarm.bHasVideo != 0 ? tr("Preview") : QString();
    // So is the level, beside its colour.
    if (role == Qt::AccessibleTextRole && index.column() == ColLevel)
        return AlarmRecordForm::GetAlarmLevelName(alarm.nAlarmLevel);
    if (role == Qt::CheckStateRole && index.column() == ColCheck)
        return CheckState(index.row());
    // Answering here keeps the base class from supplying display text of its own.
    if (role == Qt::DisplayRole)
        return QVariant();
    return ModelEx::data(index, role);
}

// Filters by levelSet and typeSet; the text plays no part. A row stays visible only if both sets
// hold its value: an accepted level with a type missing from typeSet is hidden. Rows are hidden in
// the view alone, so list positions do not change.
void ALarmRecordModelEx::SetFilterText(const QString& strText)
{
    Q_UNUSED(strText);
    if (!pView || !pList)
        return;
    // Updates are switched back on only if they were on before, so a caller that had suspended
    // them finds them still suspended.
    const bool updates = pView->updatesEnabled();
    if (updates)
        pView->setUpdatesEnabled(false);
    for (int r = 0; r < pList->size(); ++r) {
        const CAlarmBean& alarm = pList->at(r);
        const bool hide = !levelSet.contains(alarm.nAlarmLevel) || !typeSet.contains(alarm.nAlarmType);
        if (pView->isRowHidden(r) != hide)
            pView->setRowHidden(r, hide);
    }
    if (updates)
        pView->setUpdatesEnabled(true);
    // Comes after the loop so that it works on the final set of hidden rows.
    SyncHeaderCheck();
}

void ALarmRecordModelEx::OnChangePos(int nRowA, int nRowB)
{
    if (pList && nRowA >= 0 && nRowB >= 0 && nRowA < pList->size() && nRowB < pList->size())
        pList->swapItemsAt(nRowA, nRowB);
}

// Entry i of order is the old row that moves to row i: {2, 0, 1} turns A, B, C into C, A, B. Only
// the length is checked, so each entry must be a valid row.
void ALarmRecordModelEx::ApplySortOrder(const QVector<int>& order)
{
    if (!pList || order.size() != pList->size())
        return;
    // Built apart from the list, because writing in place would overwrite alarms still to be
    // copied.
    QList<CAlarmBean> sorted;
    sorted.reserve(order.size());
    for (int from : order)
        sorted.append(pList->at(from));
    *pList = sorted;
}

void ALarmRecordModelEx::OnOpenLatestPicture()
{
    RefreshAll();
}

void ALarmRecordModelEx::OnGetAlarmInfoSlot(int nRow)
{
    if (!pList || nRow < 0 || nRow >= pList->size())
        return;
    const CAlarmBean& alarm = pList->at(nRow);
    // The arguments match AlarmRecordLinkPicture::OnOpenPicture in type and order.
    emit open_latest_pic(alarm.lSourceId, static_cast<N_TIME_T>(AlarmLogic::AlarmSeconds(alarm)),
                         static_cast<ALARM_TYPE_E>(alarm.nAlarmType), alarm.nSubType);
}

// Returns a snapshot without the entries whose window is already gone, so no value in it is null.
QMap<qint64, WidgetForm*> ALarmRecordModelEx::PreviewWindows() const
{
    QMap<qint64, WidgetForm*> map;
    for (auto it = mapPreview.begin(); it != mapPreview.end(); ++it)
        if (it.value())
            map.insert(it.key(), it.value().data());
    return map;
}

// ---- Preview windows

bool ALarmRecordModelEx::PreparePreview(const CAlarmBean& alarm, bool& bPlayback, AlarmLogic::Span& span, RECORD_LIST& listRecord,
                                        QString& strTitle)
{
    // Returning false means that no window should open. True with bPlayback false means live
    // video, and true with bPlayback true means that span and listRecord are filled for playback.
    CServiceManager* svc = Svc();
    if (!svc)
        return false;
    CDeviceBean dev;
    if (svc->DevGetElement(alarm.lSourceId, dev) != 0) {
        ShowNotice(MSG_KIND_ERROR, tr("The device does not exist."));
        return false;
    }
    if (!SvcStatusIsOnline(dev.nStatus)) {
        ShowNotice(MSG_KIND_ERROR, tr("The device is offline."));
        return false;
    }
    if (dev.lDevId == -1)
        return false;
    strTitle = QString::fromUtf8(dev.strName.c_str());
    bPlayback = false;
    if (!AlarmLogic::UsesRecordedPreview(dev.nDevType))
        return true;
    CAlarmParam param;
    // Without the span the user set, the preview stays live.
    if (const int rc = svc->GetSysConfig(SYS_CFG_ALARM, &param)) {
        ShowSvcError(rc);
        return true;
    }
    // The recording is stamped on the device's clock, the alarm with its instant.
    const qint64 instant = AlarmLogic::AlarmSeconds(alarm);
    // Only a positive instant is converted to the device's clock; zero or a negative value is
    // passed on as it is.
    const qint64 stamp = instant > 0 ? TxtRc::EventRecordStamp(alarm.lSourceId, static_cast<N_TIME_T>(instant)) : instant;
    span = AlarmLogic::PreviewSpan(stamp, param.nPlaybackBefore, param.nPlaybackAfter);
    const int rc = svc->AvSearchRecord(alarm.lSourceId, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, static_cast<N_TIME_T>(span.nBegin),
                                       static_cast<N_TIME_T>(span.nEnd), listRecord);
    // A failed search and an empty one both leave bPlayback false, so the user gets a message and
    // then live video.
    if (rc != 0)
        ShowSvcError(rc);
    else if (listRecord.empty())
        ShowNotice(MSG_KIND_INFO, tr("No recording found within the specified period of time."));
    else
        bPlayback = true;
    return true;
}

void ALarmRecordModelEx::PlacePreview(WidgetForm* pForm)
{
    if (!pView)
        return;
    // The area is in screen coordinates because QCursor::pos() is too.
    const QRect area(pView->mapToGlobal(QPoint(0, 0)), pView->size());
    pForm->move(AlarmLogic::PreviewPosition(QCursor::pos(), pForm->size(), area));
}

void ALarmRecordModelEx::openPreviewSlot(int nRow)
{
    if (!pList || nRow < 0 || nRow >= pList->size())
        return;
    // A copy, so the alarm stays valid even if the list changes while the preview is being
    // prepared.
    const CAlarmBean alarm = pList->at(nRow);
    bool playback = false;
    AlarmLogic::Span span;
    RECORD_LIST records;
    QString title;
    if (!PreparePreview(alarm, playback, span, records, title))
        return;
    const qint64 source = alarm.lSourceId;
    WidgetForm* form = mapPreview.value(source).data();
    // A further alarm from the same source reuses its window: a found recording is loaded into it,
    // then it is moved and raised.
    if (form) {
        if (playback)
            form->GetVideoPlayDlg()->PlayRecord(source, static_cast<N_TIME_T>(span.nBegin), static_cast<N_TIME_T>(span.nEnd), records);
        PlacePreview(form);
        form->raise();
        return;
    }
    // The view becomes the parent and deletes the window with itself, which is why mapPreview
    // holds QPointers.
    form = new WidgetForm(!playback, pView, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    if (playback)
        form->GetVideoPlayDlg()->PlayRecord(source, static_cast<N_TIME_T>(span.nBegin), static_cast<N_TIME_T>(span.nEnd), records);
    else
        form->GetVideoPlayDlg()->PlayLive(source);
    form->SetTitle(title);
    // wdtClosedSelfSlot finds the map entry by this id, so it must equal the key used for the
    // insert below.
    form->id = source;
    connect(form, &WidgetForm::wdtClosedSelf, this, &ALarmRecordModelEx::wdtClosedSelfSlot);
    connect(form, &WidgetForm::closePlayView, this, &ALarmRecordModelEx::closePlayView);
    PlacePreview(form);
    form->show();
    mapPreview.insert(source, form);
}

void ALarmRecordModelEx::wdtClosedSelfSlot(WidgetForm* pPlayWdt)
{
    if (!pPlayWdt)
        return;
    pPlayWdt->hide();
    // Once the entry is gone, the next preview of this source builds a new window instead of
    // reusing one about to be deleted.
    mapPreview.remove(pPlayWdt->id);
    pPlayWdt->StopPlay();
    // The slot handles a signal of this very window, so deletion has to wait until control is back
    // in the event loop.
    pPlayWdt->deleteLater();
}

void ALarmRecordModelEx::hideViewSlot()
{
    // Walks a copy, because wdtClosedSelfSlot removes entries from mapPreview and could run while
    // a form is closing.
    const QList<QPointer<WidgetForm>> forms = mapPreview.values();
    for (const QPointer<WidgetForm>& form : forms)
        if (form)
            form->close();
    mapPreview.clear();
}

void ALarmRecordModelEx::closePlayView()
{
    // sender() is the window that emitted the signal; in a direct call it is null and nothing
    // happens.
    auto* form = qobject_cast<WidgetForm*>(sender());
    if (!form)
        return;
    ShowNotice(MSG_KIND_INFO, tr("%1 is disconnected from the network.").arg(form->GetTitle()));
    form->close();
}

// ---- View

AlarmRecordViewEx::AlarmRecordViewEx(QWidget* pParent) : TableViewEx(pParent), rects(kRectSlots)
{
    // Without tracking, move events arrive only while a button is held, and the hover state could
    // not follow the mouse.
    setMouseTracking(true);
}

void AlarmRecordViewEx::SetPreviewRect(int nRow, const QRect& rect)
{
    // All slots are cleared first, so only the Preview cell painted last has a rectangle.
    // mouseMoveEvent repaints the cell under the mouse, which makes that cell the current one.
    rects.fill(QRect());
    if (nRow >= 0 && nRow < kRectSlots)
        rects[nRow] = rect;
}

bool AlarmRecordViewEx::InPreviewArea(int nRow, const QPoint& pt) const
{
    if (nRow < 0 || nRow >= kRectSlots || rects.at(nRow).isNull())
        return false;
    const QRect& cell = rects.at(nRow);
    // The horizontal limits follow the icon that AlarmDelegate::paint draws 20 pixels in. With the
    // cell's left edge at 100, x from 121 to 143 counts. Vertically nearly the whole cell height
    // counts, not just the icon.
    return pt.x() > cell.left() + 20 && pt.x() < cell.left() + 44 && pt.y() > cell.top() && pt.y() < cell.bottom();
}

void AlarmRecordViewEx::mousePressEvent(QMouseEvent* pEvent)
{
    TableViewEx::mousePressEvent(pEvent);
    const QModelIndex index = indexAt(pEvent->pos());
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    if (index.column() == ALarmRecordModelEx::ColPreview && InPreviewArea(index.row(), pEvent->pos())) {
        nHoverPreviewRow = -1;
        emit openPreviewSig(index.row());
    }
}

void AlarmRecordViewEx::mouseMoveEvent(QMouseEvent* pEvent)
{
    QAbstractItemView::mouseMoveEvent(pEvent);
    // Cleared on every move and set again only over the icon, so other columns and empty space
    // leave no hovered row.
    nHoverPreviewRow = -1;
    const QModelIndex index = indexAt(pEvent->pos());
    if (!index.isValid())
        return;
    if (index.column() == ALarmRecordModelEx::ColPreview) {
        if (InPreviewArea(index.row(), pEvent->pos())) {
            nHoverPreviewRow = index.row();
            viewport()->setCursor(Qt::PointingHandCursor);
        } else {
            viewport()->setCursor(Qt::ArrowCursor);
        }
        // The repaint lets the delegate draw the new hover state and store this cell's rectangle
        // again.
        update(index);
    } else {
        viewport()->setCursor(Qt::ArrowCursor);
    }
}

void AlarmRecordViewEx::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        emit hiddenAlarmList();
    QAbstractItemView::mouseDoubleClickEvent(pEvent);
}

void AlarmRecordViewEx::contextMenuEvent(QContextMenuEvent* pEvent)
{
    const QModelIndex current = currentIndex();
    // Only a menu opened from the keyboard, on a row with video, is handled here; all else goes to
    // the base class.
    if (pEvent->reason() != QContextMenuEvent::Keyboard || !current.isValid() || !model()
        || !model()->index(current.row(), ALarmRecordModelEx::ColPreview).data(Qt::UserRole).toBool()) {
        TableViewEx::contextMenuEvent(pEvent);
        return;
    }
    const int row = current.row();
    QMenu menu(this);
    QAction* preview = menu.addAction(tr("Preview"));
    const QRect cell = visualRect(current);
    // exec() runs its own event loop, so the model or the row may be gone when it returns; both
    // are checked again before the row is sent. An invalid cell rectangle puts the menu at the
    // viewport's top left corner.
    if (menu.exec(viewport()->mapToGlobal(cell.isValid() ? cell.center() : QPoint())) == preview && model()
        && row < model()->rowCount())
        emit openPreviewSig(row);
}

void AlarmRecordViewEx::keyPressEvent(QKeyEvent* pEvent)
{
    const bool enter = pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter;
    // Enter stands in for the double click, but only if something is connected to hiddenAlarmList.
    // The key goes on to the base class unless doubleClicked has no listener.
    if (enter && currentIndex().isValid() && isSignalConnected(QMetaMethod::fromSignal(&AlarmRecordViewEx::hiddenAlarmList))) {
        emit hiddenAlarmList();
        if (!isSignalConnected(QMetaMethod::fromSignal(&QAbstractItemView::doubleClicked))) {
            pEvent->accept();
            return;
        }
    }
    TableViewEx::keyPressEvent(pEvent);
}

void AlarmRecordViewEx::hideEvent(QHideEvent* pEvent)
{
    emit hideViewSig();
    TableViewEx::hideEvent(pEvent);
}

// ---- Delegate

AlarmDelegate::AlarmDelegate(AlarmRecordViewEx* pView, QList<CAlarmBean>* pList, QObject* pParent)
    : NoFocusDelegate(pView, pParent), pAlarmView(pView), pList(pList)
{
}

void AlarmDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    const QVariant fg = index.data(Qt::ForegroundRole);
    // Selected cells draw their text with HighlightedText, so setting it to the row's own colour
    // keeps that colour under the selection.
    if (fg.canConvert<QColor>())
        opt.palette.setBrush(QPalette::All, QPalette::HighlightedText, fg.value<QColor>());
    NoFocusDelegate::paint(pPainter, opt, index);

    const QRect& r = option.rect;
    if (index.column() == ALarmRecordModelEx::ColLevel && pList && index.row() < pList->size()) {
        const int level = pList->at(index.row()).nAlarmLevel;
        pPainter->save();
        pPainter->setPen(StyleSheet::GetInstance()->GetColor(STYLE_TABLE_TEXT));
        // drawText takes the baseline, hence the added 11. In a cell with top 0 and bottom 29 it
        // lies at 9 + 11 = 20, and the coloured square below spans y 9 to 19.
        pPainter->drawText(r.left() + 36, r.top() + (r.bottom() - r.top() - 11) / 2 + 11, AlarmRecordForm::GetAlarmLevelName(level));
        const QColor colour = AlarmRecordForm::GetAlarmLevelColor(level);
        pPainter->setPen(colour);
        pPainter->setBrush(colour);
        pPainter->setRenderHint(QPainter::Antialiasing);
        pPainter->drawRoundedRect(QRect(r.left() + 20, r.top() + (r.bottom() - r.top() - 10) / 2, 11, 11), 2, 2);
        pPainter->restore();
    } else if (index.column() == ALarmRecordModelEx::ColPreview && pAlarmView) {
        // option.rect and mouse positions are both in viewport coordinates, so InPreviewArea can
        // compare them directly.
        pAlarmView->SetPreviewRect(index.row(), r);
        const int y0 = r.top() + (r.bottom() - r.top() - 23) / 2;
        StyleSheet* style = StyleSheet::GetInstance();
        pPainter->save();
        if (index.row() == pAlarmView->HoveredPreviewRow()) {
            pPainter->setPen(QPen(style->GetColor(STYLE_CHECK_BORDER), 1, Qt::SolidLine));
            pPainter->setBrush(style->GetColor(STYLE_CHECK_FILL));
            // QRect built from two corners includes both, so this frame is 24 by 24. With top 0
            // and bottom 29, y0 is 3 and the frame ends at 26.
            pPainter->drawRect(QRect(QPoint(r.left() + 20, y0), QPoint(r.left() + 43, y0 + 23)));
            pPainter->drawPixmap(r.left() + 20, y0, HiDpi::Pixmap(style->GetStyle(STYLE_PIC_PLAY_RECORDING_HOVER), pPainter));
        } else {
            pPainter->drawPixmap(r.left() + 20, y0, HiDpi::Pixmap(style->GetStyle(STYLE_PIC_PLAY_RECORDING), pPainter));
        }
        pPainter->restore();
    }
}
