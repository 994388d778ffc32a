/*
 * Draws the download list and feeds it to the view. The delegate and the model hold the same
 * pointer to a list they do not own, so a row number means the same record to both, and each
 * checks it against the list's size before reading. The delegate paints the file, time and
 * progress cells itself on top of the base painting. The model answers check marks and the failure
 * tooltip, and leaves other roles to its base. After a record changes in place, RowChanged must be
 * called for the view to repaint it.
 */
#include "downloadinfomodel.h"

#include "core/plain_text.h"
#include "core/style_sheet.h"
#include "core/txt_rc.h"
#include "core/txterrcode.h"
#include "framework/tableviewex.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QStyleOptionProgressBar>

// ---- RecordDownloadDelegate

RecordDownloadDelegate::RecordDownloadDelegate(TableViewEx* pView, const QList<DownloadTaskItem>* pList, QObject* pParent)
    : NoFocusDelegate(pView, pParent), m_pList(pList)
{
}

// Serves both the painted cell and the tooltip, so the two agree. A state outside the enum gives
// an empty string.
QString RecordDownloadDelegate::StateText(const CDownloadTaskBean& task)
{
    switch (task.nState) {
    case DOWNLOAD_STATE_RUNNING: return tr("Downloading");
    case DOWNLOAD_STATE_DONE: return tr("Finished");
    case DOWNLOAD_STATE_STOPPED: return tr("Stopped");
    case DOWNLOAD_STATE_WAITING: return tr("Waiting");
    case DOWNLOAD_STATE_NO_RECORDING: return tr("No Recording");
    case DOWNLOAD_STATE_FAILED: return tr("Failed: %1").arg(TxtErrCode::GetInstance()->GetErrText(task.nReserved1));
    default: return QString();
    }
}

// Needs the task's channel and both stamps filled in first. PaintTimeRange reads only the
// resulting strings, so changed stamps need another call.
void RecordDownloadDelegate::ConvertTimes(DownloadTaskItem& item)
{
    item.strStartTime = TxtRc::GetDevTimeString(item.task.lChnId, item.task.nStartTime);
    item.strEndTime = TxtRc::GetDevTimeString(item.task.lChnId, item.task.nEndTime);
}

void RecordDownloadDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The base paints first, so the texts and the bar drawn below lie on top of it.
    NoFocusDelegate::paint(pPainter, option, index);
    if (!m_pList || !index.isValid() || index.row() >= m_pList->size())
        return;
    const DownloadTaskItem& item = m_pList->at(index.row());
    // The pen is changed for this cell only; restore() hands the painter back as it came,
    // whichever case ran.
    pPainter->save();
    pPainter->setPen(StyleSheet::GetInstance()->GetColor(STYLE_TABLE_TEXT));
    switch (index.column()) {
    case DownloadInfoModel::ColFile: PaintFileName(pPainter, option.rect, item); break;
    case DownloadInfoModel::ColTime: PaintTimeRange(pPainter, option.rect, item); break;
    case DownloadInfoModel::ColProgress: PaintProgress(pPainter, option.rect, item); break;
    default: break;
    }
    pPainter->restore();
}

namespace {
const int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
}

void RecordDownloadDelegate::PaintFileName(QPainter* pPainter, const QRect& r, const DownloadTaskItem& item) const
{
    const int left = r.left() + 20;
    pPainter->drawText(QRect(QPoint(left, r.top() + 3), QPoint(r.right(), r.top() + 22)), kTextFlags, item.strChnName);
    // The file name ends 9 pixels before the cell's right edge: for a cell from 0 to 199, left is
    // 20 and the width 199 - 20 - 9 = 170.
    const int width = r.right() - left - 9;
    const QString file = QApplication::fontMetrics().elidedText(item.task.strFileName, Qt::ElideRight, width);
    pPainter->drawText(QRect(QPoint(left, r.top() + 22), QPoint(r.right(), r.bottom())), kTextFlags, file);
}

void RecordDownloadDelegate::PaintTimeRange(QPainter* pPainter, const QRect& r, const DownloadTaskItem& item) const
{
    const int left = r.left() + 20;
    pPainter->drawText(QRect(QPoint(left, r.top() + 3), QPoint(r.right(), r.top() + 22)), kTextFlags,
                       tr("Start Time:") + item.strStartTime);
    pPainter->drawText(QRect(QPoint(left, r.top() + 22), QPoint(r.right(), r.bottom())), kTextFlags,
                       tr("End Time:") + item.strEndTime);
}

void RecordDownloadDelegate::PaintProgress(QPainter* pPainter, const QRect& r, const DownloadTaskItem& item) const
{
    const CDownloadTaskBean& t = item.task;
    const int center = Qt::AlignCenter | Qt::TextSingleLine;
    // This state has no progress to show: its text stands alone, lower in the cell, with no bar.
    if (t.nState == DOWNLOAD_STATE_NO_RECORDING) {
        pPainter->drawText(QRect(QPoint(r.left() + 20, r.top() + 14), QPoint(r.right(), r.bottom())), center, StateText(t));
        return;
    }
    if (t.nState < DOWNLOAD_STATE_RUNNING || t.nState > DOWNLOAD_STATE_FAILED)
        return;
    // One widget serves every row; it is made at the first bar painted and kept from then on.
    static QProgressBar* s_pBar = new QProgressBar; // the widget the style draws for, never shown
    QStyleOptionProgressBar bar;
    bar.initFrom(s_pBar);
    bar.rect = QRect(QPoint(r.left() + 20, r.top() + 3), QPoint(r.right() - 10, r.top() + 20));
    bar.minimum = 0;
    bar.maximum = 100;
    // Keeps the bar within its minimum and maximum, whatever the service reports.
    bar.progress = qBound(0, t.nProgress, 100);
    bar.text = QString::number(t.nProgress) + QLatin1Char('%');
    bar.textAlignment = Qt::AlignCenter;
    bar.textVisible = true;
    // The percentage sits in the bar's middle, which the fill reaches at about 50: at 49 the text
    // takes the plain colour, at 50 the one meant for the filled part.
    bar.palette.setColor(QPalette::Text, QColor(StyleSheet::GetInstance()->GetStyle(t.nProgress < 50 ? STYLE_PROGRESS_TEXT : STYLE_PROGRESS_TEXT_ON_BAR)));
    QApplication::style()->drawControl(QStyle::CE_ProgressBar, &bar, pPainter, s_pBar);
    const QRect below(QPoint(r.left() + 20, r.top() + 22), QPoint(r.right(), r.bottom()));
    // Only a failure carries a reason of unknown length, so only that text is cut.
    const QString text = t.nState == DOWNLOAD_STATE_FAILED
                             ? pPainter->fontMetrics().elidedText(StateText(t), Qt::ElideRight, below.width())
                             : StateText(t);
    pPainter->drawText(below, center, text);
}

// ---- DownloadInfoModel

DownloadInfoModel::DownloadInfoModel(TableViewEx* pView, const QList<DownloadTaskItem>* pList)
    : CheckListModel(pView, nullptr), m_pList(pList)
{
    // A view does not take ownership of its delegate; as a child of the model it is deleted with
    // the model.
    m_pDelegate = new RecordDownloadDelegate(pView, pList, this);
    if (pView)
        pView->setItemDelegate(m_pDelegate);
    InitHeaders();
}

void DownloadInfoModel::InitHeaders()
{
    // Cleared first so that a repeated call does not append the titles twice. Their order follows
    // the Column enum.
    headerList.clear();
    headerList << QStringLiteral("\u221A") << tr("File Name") << tr("Start and End Time") << tr("Download Progress") << tr("Operation");
}

// A flat table: no row has children.
int DownloadInfoModel::rowCount(const QModelIndex& parent) const { return parent.isValid() || !m_pList ? 0 : m_pList->size(); }

int DownloadInfoModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(ColCount); }

QVariant DownloadInfoModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() < 0 || !m_pList || index.row() >= m_pList->size())
        return QVariant();
    if (index.column() == ColCheck && role == Qt::CheckStateRole)
        return CheckState(index.row());
    // The cell cuts a failure's reason to its width: the whole one on hover.
    if (index.column() == ColProgress && role == Qt::ToolTipRole) {
        const CDownloadTaskBean& task = m_pList->at(index.row()).task;
        return task.nState == DOWNLOAD_STATE_FAILED ? QVariant(PlainText::ToolTip(RecordDownloadDelegate::StateText(task))) : QVariant();
    }
    return ModelEx::data(index, role);
}

void DownloadInfoModel::RowChanged(int nRow)
{
    // A row outside the list, such as -1 from a lookup that found nothing, is ignored.
    if (nRow >= 0 && nRow < rowCount())
        emit dataChanged(index(nRow, 0), index(nRow, ColCount - 1));
}
