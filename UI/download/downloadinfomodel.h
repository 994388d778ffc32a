#pragma once
// The recording-download list of the task window: the model over the
// window's shown list (the tasks of the chosen state, newest first) with its
// own set of checked task ids, and the delegate that paints the file, time
// and progress cells. The window owns the records; the model reads them by
// row and is told which rows changed.

#include "downloadtaskitem.h"

#include "framework/checklistmodel.h"
#include "framework/nofocusdelegate.h"

#include <QtCore/QList>

class TableViewEx;

class RecordDownloadDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    RecordDownloadDelegate(TableViewEx* pView, const QList<DownloadTaskItem>* pList, QObject* pParent);

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The text under a task's progress bar.
    static QString StateText(const CDownloadTaskBean& task);
    // Converts the task's start and end into the item's shown times, in the
    // channel's device time where the client shows device time.
    static void ConvertTimes(DownloadTaskItem& item);

private:
    void PaintFileName(QPainter* pPainter, const QRect& r, const DownloadTaskItem& item) const;
    void PaintTimeRange(QPainter* pPainter, const QRect& r, const DownloadTaskItem& item) const;
    void PaintProgress(QPainter* pPainter, const QRect& r, const DownloadTaskItem& item) const;

    const QList<DownloadTaskItem>* m_pList;
};

class DownloadInfoModel : public CheckListModel
{
    Q_OBJECT
public:
    enum Column
    {
        ColCheck = 0,
        ColFile = 1,
        ColTime = 2,
        ColProgress = 3,
        ColOperation = 4,
        ColCount = 5
    };

    DownloadInfoModel(TableViewEx* pView, const QList<DownloadTaskItem>* pList);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void InitHeaders();
    // Repaints one row after its record changed in place.
    void RowChanged(int nRow);

protected:
    // Checked by task id; the window reads and empties the marks.
    int KeyCount() const override { return m_pList ? m_pList->size() : 0; }
    qint64 KeyOf(int nRow) const override { return m_pList->at(nRow).task.nTaskId; }

private:
    const QList<DownloadTaskItem>* m_pList;
    RecordDownloadDelegate* m_pDelegate = nullptr;
};
