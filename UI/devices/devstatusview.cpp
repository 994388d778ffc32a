/*
 * Presents a caller-owned list of device and camera rows as a seven-column table. The model reads
 * that list in place and answers the delegate by role; some answers are codes rather than finished
 * words, and the delegate turns them into marks and text. While painting the storage column, the
 * delegate hands each cell's rectangle to the view, which tests the pointer against it on mouse
 * moves and keeps a hover flag per row. The next paint reads that flag back to pick the icon.
 * Expanding a row and showing a tool tip leave the view as signals, so the receiver changes the
 * list or shows the text.
 */
#include "devstatusview.h"

#include <QtCore/QCoreApplication>
#include "core/hidpi_pixmap.h"

#include "core/style_sheet.h"

#include "SvcResult.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

namespace {

// Private roles between the model and the delegate. Qt::UserRole is 256, so RoleExpand takes the
// first user role and RoleIsDevice sits just below it.
enum
{
    RoleIsDevice = 255,
    RoleExpand = 256
};
// Has to agree with the header list, the column cases in data() and the column > 6 test in
// paint().
const int kStatusColumns = 7;

// Divides by 1024 and rounds to a whole number: 476940 gives 465.76 and so "466", while 300 gives
// "0".
QString Gb(double fMb)
{
    return QString::number(fMb / 1024.0, 'f', 0);
}

QColor Color(int nId)
{
    return StyleSheet::GetInstance()->GetColor(nId);
}

} // namespace

namespace DevStatus {

// Each class has two codes, and both get the same text and storage handling, so a new code belongs
// here rather than in the callers.
bool IsRecorder(int nSubType) { return nSubType == 1 || nSubType == 36869; }
bool IsCamera(int nSubType) { return nSubType == 2 || nSubType == 36868; }

// Admits more than recorders and cameras: -1, 36867 and 12288 are listed too, and these read
// "Unknown" in KindText and have an empty storage text.
bool IsListed(int nSubType)
{
    switch (nSubType) {
    case -1:
    case 1:
    case 2:
    case 36867:
    case 36868:
    case 36869:
    case 12288:
        return true;
    default:
        return false;
    }
}

// The translation context is spelled out because a free function has no tr() of its own. Qt looks
// a text up by context and source together, so changing either loses the translation.
QString KindText(int nSubType)
{
    if (IsRecorder(nSubType))
        return QStringLiteral("NVR");
    if (IsCamera(nSubType))
        return QStringLiteral("IPC");
    return QCoreApplication::translate("EncodeDevStatusModelEx", "Unknown");
}

// The device's subtype decides whether the disk or the card figures are read; the other set is
// ignored even if filled. An unlisted status gives an empty text, for which the delegate draws
// nothing.
QString StorageText(const CDevStatusBean& row)
{
    const int kind = row.oDevice.nDevSubType;
    if (IsRecorder(kind)) {
        const CDiskListInfo& disk = row.oDiskInfo;
        switch (disk.nStatus) {
        case -1: return QStringLiteral("--");
        case 0: return QCoreApplication::translate("EncodeDevStatusModelEx", "No Disk");
        case 1: return QCoreApplication::translate("EncodeDevStatusModelEx", "Disk Abnormal");
        // Free space is worked out as doubles, so a used figure above the total gives a negative
        // number instead of wrapping. Total 953869 and used 476940 leave 476929, shown as
        // "Normal(466GB/932GB)". The letters "GB" also tell the view and the delegate that this
        // cell has a details icon, so they must stay in the text.
        case 2:
            return QCoreApplication::translate("EncodeDevStatusModelEx", "Normal(") + Gb(double(disk.nTotal) - double(disk.nUsed)) + QStringLiteral("GB/") + Gb(disk.nTotal)
                   + QStringLiteral("GB") + QStringLiteral(")");
        default: return QString();
        }
    }
    if (IsCamera(kind)) {
        const CSDCardListInfo& card = row.oSDCardInfo;
        switch (card.nStatus) {
        case -1: return QStringLiteral("--");
        case 0: return QCoreApplication::translate("EncodeDevStatusModelEx", "No SD Card");
        case 1: return QCoreApplication::translate("EncodeDevStatusModelEx", "SD Card Abnormal");
        // The card reports its free space directly, so nothing is subtracted here.
        case 2:
            return QCoreApplication::translate("EncodeDevStatusModelEx", "Normal(") + Gb(card.nFree) + QStringLiteral("GB/") + Gb(card.nTotal) + QStringLiteral("GB")
                   + QStringLiteral(")");
        default: return QString();
        }
    }
    return QString();
}

// An empty result means there is nothing to tell. Recorders are described from the row itself,
// cameras from pCard, and a camera without pCard gets an empty string.
QString StorageTip(const CDevStatusBean& row, const CSDCardListInfo* pCard)
{
    const int kind = row.oDevice.nDevSubType;
    if (IsRecorder(kind)) {
        if (row.oDiskInfo.nStatus == -1 || row.oDiskInfo.nStatus == 0)
            return QString();
        QStringList lines;
        // One line per disk: number 2 in state 3 gives "Disk2 : Running". A state outside the
        // three known ones reads "--", so the disk still appears.
        for (const CDiskInfo& disk : row.oDiskInfo.lstDisk) {
            QString state;
            switch (disk.nState) {
            case 0: state = QCoreApplication::translate("CStatusWindow", "No Disk"); break;
            case 3: state = QCoreApplication::translate("CStatusWindow", "Running"); break;
            case 5: state = QCoreApplication::translate("CStatusWindow", "Abnormal"); break;
            default: state = QStringLiteral("--"); break;
            }
            lines << QCoreApplication::translate("CStatusWindow", "Disk") + QString::number(disk.nDiskNo) + QStringLiteral(" : ") + state;
        }
        return lines.join(QLatin1Char('\n'));
    }
    if (IsCamera(kind) && pCard) {
        QString unit;
        // Without a known unit the figures would mean nothing, so any other value gives no tip at
        // all.
        if (pCard->nUnit == 1)
            unit = QStringLiteral("MB");
        else if (pCard->nUnit == 0)
            unit = QStringLiteral("GB");
        else
            return QString();
        // The counts are unsigned, so they are widened before subtracting; otherwise used above
        // total would wrap to a huge number. Used 30 of 100 with unit 0 gives "Video :
        // 70GB/100GB".
        auto part = [&](const QString& name, unsigned int used, unsigned int total) {
            return name + QStringLiteral(" : ") + QString::number(double(total) - double(used), 'f', 0) + unit + QLatin1Char('/')
                   + QString::number(total) + unit;
        };
        return part(QCoreApplication::translate("CStatusWindow", "Video"), pCard->nVideoUsed, pCard->nVideoTotal) + QStringLiteral("\r\n")
               + part(QCoreApplication::translate("CStatusWindow", "Common SnapShot"), pCard->nCommonSnapUsed, pCard->nCommonSnapTotal) + QStringLiteral("\r\n")
               + part(QCoreApplication::translate("CStatusWindow", "Smart SnapShot"), pCard->nSmartSnapUsed, pCard->nSmartSnapTotal) + QStringLiteral("\r");
    }
    return QString();
}

} // namespace DevStatus

// ---- Model

EncodeDevStatusModelEx::EncodeDevStatusModelEx(QTableView* pView, QList<CDevStatusBean>* pRows, QObject* pParent)
    : ModelEx(pView, pParent), m_pRows(pRows)
{
    // The order fixes the column numbers that data(), paint() and the view's mouse code use as
    // literals.
    headerList << tr("Name") << tr("Device Type") << tr("IP Address") << tr("Status") << tr("Remarks") << tr("Recording")
               << tr("Storage Medium Status(Free/Total)");
}

// The size is read from the caller's list at each call. This class sends no signal when that list
// grows or shrinks, so whoever changes it must tell the view. A valid parent has no rows, as the
// table is flat.
int EncodeDevStatusModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_pRows ? 0 : m_pRows->size();
}

int EncodeDevStatusModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kStatusColumns;
}

QVariant EncodeDevStatusModelEx::data(const QModelIndex& index, int role) const
{
    // An index can outlive a shrinking list, and QList::at() requires a row inside the list.
    if (!m_pRows || index.row() < 0 || index.column() < 0 || index.row() >= m_pRows->size())
        return QVariant();
    const CDevStatusBean& row = m_pRows->at(index.row());
    const bool device = row.bDevice != 0;
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 0:
            return QString::fromUtf8((device ? row.oDevice.strName : row.oCamera.strName).c_str());
        case 1:
            return device ? DevStatus::KindText(row.oDevice.nDevSubType) : tr("Camera");
        case 2:
            if (!device)
                return QString();
            return QString::fromUtf8((row.oDevice.strDisplayAddress.empty() ? row.oDevice.strAddress : row.oDevice.strDisplayAddress).c_str());
        // A bool, not a text: paint() and the accessible text choose the word from it.
        case 3:
            return device ? SvcStatusIsOnline(row.oDevice.nStatus) : row.oCamera.IsOnline();
        case 4:
            return row.oDevice.nStatus == SVC_STATUS_ONLINE_ALARM_UNSUBSCRIBED ? tr("Alarm subscription failed") : QString();
        // "true", "false" and "NA" are codes that paint() compares literally, so they must not be
        // translated. An offline camera gives "NA" even when bRecording is set; a device gives an
        // empty text and so gets no dot.
        case 5:
            if (device)
                return QString();
            if (!row.oCamera.IsOnline())
                return QStringLiteral("NA");
            return row.bRecording ? QStringLiteral("true") : QStringLiteral("false");
        case 6:
            // Camera rows answer with a null value, which reads as an empty text and leaves the
            // cell without an icon.
            return device ? DevStatus::StorageText(row) : QVariant();
        default:
            return QVariant();
        }
    }
    if (role == Qt::AccessibleTextRole) {
        // Read as the delegate paints the state columns, not as their flags.
        const QString shown = data(index, Qt::DisplayRole).toString();
        // Looks the words up in the delegate's context, so that one translation serves both the
        // painted and the spoken text.
        auto painted = [](const char* szText) { return QCoreApplication::translate("DevStatusViewDelegate", szText); };
        if (index.column() == 3)
            return painted(data(index, Qt::DisplayRole).toBool() ? "Online" : "Offline");
        if (index.column() == 5 && shown == QLatin1String("true"))
            return painted("Yes");
        if (index.column() == 5 && shown == QLatin1String("false"))
            return painted("No");
        if (index.column() == 5 && shown == QLatin1String("NA"))
            return QStringLiteral("--");
        return shown;
    }
    if (role == Qt::ForegroundRole) {
        const bool bright = device ? SvcStatusIsOnline(row.oDevice.nStatus) : row.oCamera.IsOnline();
        return StyleSheet::GetInstance()->GetColor(bright ? STYLE_TABLE_TEXT : STYLE_TABLE_TEXT_DIM);
    }
    if (role == RoleIsDevice)
        return device;
    // 0 means no cameras and no box, 1 collapsed, 2 expanded. bHasCamera is tested first, so
    // bExpanded has no effect on a row without cameras.
    if (role == RoleExpand && index.column() == 0)
        return !row.bHasCamera ? 0 : (row.bExpanded ? 2 : 1);
    // Answered before the base model is asked, so these rows carry no check box.
    if (role == Qt::CheckStateRole)
        return QVariant();
    return ModelEx::data(index, role);
}

// Stores nothing and emits nothing; true means just that the index was valid.
bool EncodeDevStatusModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Q_UNUSED(value);
    Q_UNUSED(role);
    return index.isValid();
}

// ---- View

DevStatusTableView::DevStatusTableView(QWidget* pParent) : TableViewEx(pParent)
{
    // Without tracking, Qt sends move events only while a button is held, and the icon would not
    // react to a passing pointer.
    setMouseTracking(true);
}

// Called by the delegate for each storage cell it paints. Rows skipped while growing get null
// rectangles until they are painted themselves. The rectangle is in viewport coordinates, the same
// as the mouse positions it is compared with.
void DevStatusTableView::SetStoreRect(const QRect& rect, const QModelIndex& index)
{
    if (!index.isValid())
        return;
    if (m_storeRects.size() <= index.row())
        m_storeRects.resize(index.row() + 1);
    m_storeRects[index.row()] = rect;
}

// A row the vector has not grown to counts as not hovered, so painting needs no preparation.
bool DevStatusTableView::IsStoreHover(int nRow) const
{
    return nRow >= 0 && nRow < m_storeHover.size() && m_storeHover.at(nRow) != 0;
}

QString DevStatusTableView::GetStoreIcon(int nRow) const
{
    return StyleSheet::GetInstance()->GetStyle(IsStoreHover(nRow) ? STYLE_PIC_STORE_DETAILS_HOVER : STYLE_PIC_STORE_DETAILS);
}

// resize() fills the new entries with 0, so the rows in between start out not hovered.
void DevStatusTableView::SetHover(int nRow, bool bHover)
{
    if (nRow < 0)
        return;
    if (m_storeHover.size() <= nRow)
        m_storeHover.resize(nRow + 1);
    m_storeHover[nRow] = bHover ? 1 : 0;
}

// Clearing one row is enough, because mouseMoveEvent() sets the flag just for m_nLastRow.
void DevStatusTableView::ResetStoreHover()
{
    SetHover(m_nLastRow, false);
    setCursor(Qt::ArrowCursor);
}

void DevStatusTableView::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton && pEvent->button() != Qt::RightButton) {
        TableViewEx::mousePressEvent(pEvent);
        return;
    }
    const QModelIndex index = indexAt(pEvent->pos());
    // A press on the empty area drops the current index and ends here; the base class does not see
    // it.
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    viewport()->update();
    // Matches the expand box paint() draws from left + 20 to left + 29. The limits are viewport
    // positions, so they fit while column 0 starts at the viewport's left edge. Whether the row
    // has cameras is not checked here. A connected slot may change the rows, so index must not be
    // used after the emit.
    if (index.column() == 0 && pEvent->pos().x() >= 21 && pEvent->pos().x() <= 31)
        emit expand_row(index.row());
    TableViewEx::mousePressEvent(pEvent);
}

void DevStatusTableView::mouseMoveEvent(QMouseEvent* pEvent)
{
    TableViewEx::mouseMoveEvent(pEvent);
    if (!currentIndex().isValid())
        ResetStoreHover();
    const QModelIndex index = indexAt(pEvent->pos());
    if (!index.isValid()) {
        emit mouse_over_reset();
        return;
    }
    // The old row is cleared before the new one is remembered, which keeps at most one row
    // hovered.
    if (index.row() != m_nLastRow) {
        SetHover(m_nLastRow, false);
        m_nLastRow = index.row();
    }
    const QPoint pos = pEvent->pos();
    // A row not painted yet gets a null rectangle. Its top is 0 and its bottom -1, so no y passes
    // both tests below and the icon cannot be hit.
    const QRect store = index.row() < m_storeRects.size() ? m_storeRects.at(index.row()) : QRect();
    // The limits are exclusive: with the cell's left at 400, x from 421 to 435 hits the icon. The
    // "GB" test must stay the same as the one in paint(), or the pointer would react where no icon
    // is drawn.
    if (index.column() == 6 && index.data(Qt::DisplayRole).toString().contains(QLatin1String("GB")) && pos.x() > store.left() + 20
        && pos.x() < store.left() + 36 && pos.y() > store.top() && pos.y() < store.bottom()) {
        SetHover(index.row(), true);
        setCursor(Qt::PointingHandCursor);
        emit sigShowToolTip(index);
        // No data has changed; the signal makes the view repaint this cell with its hover icon.
        if (model())
            emit model()->dataChanged(index, index);
        return;
    }
    // An invalid index tells the receiver that the pointer is on no icon.
    emit sigShowToolTip(QModelIndex());
    SetHover(m_nLastRow, false);
    setCursor(Qt::ArrowCursor);
}

// ---- Delegate

DevStatusViewDelegate::DevStatusViewDelegate(DevStatusTableView* pView, QObject* pParent)
    : QStyledItemDelegate(pParent), m_pView(pView)
{
}

void DevStatusViewDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int column = index.column();
    // Returns before save(), so that each save() below is matched by the restore() at the end.
    if (column > 6) {
        QStyledItemDelegate::paint(pPainter, option, index);
        return;
    }
    const QRect r = option.rect;
    pPainter->save();
    pPainter->setPen(Color(STYLE_TABLE_LINE));
    pPainter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    // One pixel short of the cell, because the grid line just drawn lies on the bottom row and
    // would be covered.
    pPainter->fillRect(QRect(r.left(), r.top(), r.width(), r.height() - 1), index.data(Qt::BackgroundRole).value<QColor>());
    const QColor fore = index.data(Qt::ForegroundRole).value<QColor>();
    pPainter->setPen(fore);
    const QString text = index.data(Qt::DisplayRole).toString();
    // The + 1 is there because QRect::right() is left + width - 1: a cell from 100 to 199 with
    // text starting at 120 needs a width of 80.
    auto drawText = [&](int nLeft, const QString& strText, const QColor& color) {
        pPainter->setPen(color);
        pPainter->drawText(QRect(nLeft, r.top(), r.right() - nLeft + 1, r.height()), Qt::AlignLeft | Qt::AlignVCenter, strText);
    };
    switch (column) {
    case 0: {
        // Centres the box: a row from 0 to 29 gives (29 - 9) / 2 = 10, so its corners lie at 10
        // and 19.
        const int top = r.top() + (r.bottom() - r.top() - 9) / 2;
        const int expand = index.data(RoleExpand).toInt();
        if (expand != 0) {
            pPainter->setPen(QPen(Color(STYLE_STATUS_LINE), 1));
            pPainter->setBrush(Qt::NoBrush);
            pPainter->drawRect(QRect(QPoint(r.left() + 20, top), QPoint(r.left() + 29, top + 9)));
            // The horizontal stroke alone makes the minus of an expanded row; a collapsed one gets
            // the vertical stroke too and becomes a plus.
            pPainter->drawLine(r.left() + 22, top + 5, r.left() + 28, top + 5);
            if (expand == 1)
                pPainter->drawLine(r.left() + 25, top + 2, r.left() + 25, top + 8);
        }
        // Cameras are indented 20 pixels further than devices, which is all that shows the nesting
        // in this flat table.
        drawText(r.left() + (index.data(RoleIsDevice).toBool() ? 35 : 55), text, fore);
        break;
    }
    case 1:
    case 2:
    case 4:
        drawText(r.left() + 20, text, fore);
        break;
    case 3: {
        const bool online = index.data(Qt::DisplayRole).toBool();
        const int top = r.top() + (r.bottom() - r.top() - 7) / 2;
        const QColor mark = Color(online ? STYLE_ONLINE : STYLE_OFFLINE);
        pPainter->fillRect(QRect(r.left() + 20, top, 8, 8), mark);
        drawText(r.left() + 33, online ? tr("Online") : tr("Offline"), Color(online ? STYLE_TABLE_TEXT : STYLE_TABLE_TEXT_DIM));
        break;
    }
    case 5: {
        QString shown = text;
        QColor color = fore;
        bool dot = true;
        if (text == QLatin1String("true")) {
            color = Color(STYLE_ONLINE);
            shown = tr("Yes");
        } else if (text == QLatin1String("false")) {
            color = Color(STYLE_OFFLINE);
            shown = tr("No");
        } else if (text == QLatin1String("NA")) {
            color = Color(STYLE_OFFLINE);
            shown = QStringLiteral("--");
        } else {
            dot = false;
        }
        // Texts other than the three codes, such as a device row's empty one, get no dot.
        if (dot) {
            const int top = r.top() + (r.bottom() - r.top() - 7) / 2;
            // Smooths the round dot; restore() at the end takes the hint back.
            pPainter->setRenderHint(QPainter::Antialiasing);
            pPainter->setPen(color);
            pPainter->setBrush(color);
            pPainter->drawEllipse(QRect(r.left() + 20, top, 8, 8));
        }
        drawText(r.left() + 33, shown, color);
        break;
    }
    case 6: {
        // Done for cells without an icon as well, so the stored rectangle follows the row when it
        // moves or is resized.
        if (m_pView)
            m_pView->SetStoreRect(r, index);
        if (!text.isEmpty() && text.contains(QLatin1String("GB")) && m_pView) {
            const int y = r.top() + (r.bottom() - r.top() - 15) / 2;
            // The frame goes under the icon, so it has to be drawn first.
            if (m_pView->IsStoreHover(index.row())) {
                QPen pen(Color(STYLE_CHECK_BORDER), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
                pPainter->setPen(pen);
                pPainter->setBrush(Color(STYLE_CHECK_FILL));
                pPainter->drawRect(QRect(QPoint(r.left() + 20, y - 1), QPoint(r.left() + 35, y + 14)));
            }
            pPainter->drawPixmap(r.left() + 20, y, HiDpi::Pixmap(m_pView->GetStoreIcon(index.row()), pPainter));
        }
        // The text starts at the same place with or without an icon, so that "No Disk" and
        // "Normal(...)" line up.
        if (!text.isEmpty())
            drawText(r.left() + 41, text, fore);
        break;
    }
    default:
        break;
    }
    pPainter->restore();
}
