#pragma once
// A table of channels of one kind under a tool bar that fits the kind. For
// alarm outputs it does the work itself: reads their states, triggers or
// clears the checked ones (or one by its row button) and reads them again.
// For alarm inputs and video channels it only tells its owner which tool
// bar button was pressed; the owner acts on its own selection.

#include "framework/modelex.h"
#include "framework/nofocusdelegate.h"
#include "framework/tableviewex.h"

#include "beans/Device.h"

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtWidgets/QWidget>

class CustomComBtn;
class CustomIconBtn;
class QFrame;

enum MAP_BATCH_ACTION_E
{
    MAP_BATCH_LIVE = 0,
    MAP_BATCH_PLAYBACK = 1,
    MAP_BATCH_LIVE_TO_WALL = 2,
    MAP_BATCH_CLEAR_ALARM = 6
};

class BatchProcessModelEx : public ModelEx
{
    Q_OBJECT
public:
    enum Column
    {
        ColCheck = 0,
        ColChannel = 1,
        ColDevice = 2,
        ColStatus = 3,
        ColOperation = 4
    };

    BatchProcessModelEx(QTableView* pView, QList<CChannelBean>* pChannels, QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    void SetShowDevice(bool bShow);
    bool IsShowDevice() const { return bShowDevice; }
    void InitHeaders();
    // The header's check-all press: with every shown row checked it clears
    // every mark, otherwise it checks every shown row.
    void ToggleCheckAll();
    void UpdateAllChecked(bool bToggleWhenNoVisibleRow);
    bool IsAllChecked() const { return bAllChecked; }
    // The kind of the list (its first channel's); -1 for an empty list.
    int Kind() const;
    bool IsChecked(int nRow) const;

    QList<qint64> checkedIds;

public slots:
    void slotSetAllChecked(bool bChecked);

private:
    bool RowShown(int nRow) const;

    QList<CChannelBean>* pChannels;
    bool bShowDevice = false;
    bool bAllChecked = false;
};

class BatchProcessTableViewEx : public TableViewEx
{
    Q_OBJECT
public:
    explicit BatchProcessTableViewEx(QWidget* pParent = nullptr);

    void ResetRows(int nCount);
    int HoveredRow() const { return nHoverRow; }
    bool IsButtonHovered(int nRow) const { return nRow >= 0 && nRow < hoverMarks.size() && hoverMarks.at(nRow) != 0; }
    QRect ButtonRect(int nRow) const { return nRow >= 0 && nRow < buttonRects.size() ? buttonRects.at(nRow) : QRect(); }
    void SetButtonRect(int nRow, const QRect& rect);
    // x strictly inside the 24 px of the row's button.
    bool OnButton(int nRow, int nX) const;

signals:
    void sigActiveAlarmOutput();
    void sigClearAlarmOutput();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;

private:
    int nHoverRow = -1;
    QList<QRect> buttonRects;
    QList<int> hoverMarks;
};

class BatchProcessDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    BatchProcessDelegate(BatchProcessTableViewEx* pView, QObject* pParent);

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    BatchProcessTableViewEx* pBatchView;
};

class BatchProcessWdt : public QWidget
{
    Q_OBJECT
public:
    // The states read here are written into the caller's list first; the
    // widget then works on its own copy. The list must not be empty.
    BatchProcessWdt(QList<CChannelBean>* pChannels, QWidget* parent = nullptr);
    ~BatchProcessWdt() override;

    BatchProcessModelEx* Model() const { return pModel; }
    BatchProcessTableViewEx* View() const { return pView; }
    const QList<CChannelBean>& Channels() const { return listChannels; }
    void ShowButtonsByKind(int nKind);

signals:
    void sigBatchProcessAction(MAP_BATCH_ACTION_E enAction);

private slots:
    void slotActiveBtnClicked();
    void slotClearAlarmBtnClicked();
    void slotClearBtnClicked();
    void slotLiveBtnClicked();
    void slotPlaybackBtnClicked();
    void slotRefreshBtnClicked();
    void slotLiveToWallBtnClicked();
    void slotBatchTableViewHeaderClicked(int nColumn);

private:
    // Reads every channel's state into the list, by position; the service's code.
    static int ReadStates(QList<CChannelBean>& listChannel);
    void SwitchChecked(bool bTrigger);

    QList<CChannelBean> listChannels;
    BatchProcessModelEx* pModel = nullptr;
    BatchProcessTableViewEx* pView = nullptr;
    BatchProcessDelegate* pDelegate = nullptr;
    CustomIconBtn* pActiveBtn = nullptr;
    CustomIconBtn* pClearBtn = nullptr;
    CustomIconBtn* pRefreshBtn = nullptr;
    CustomIconBtn* pClearAlarmBtn = nullptr;
    CustomComBtn* pLiveBtn = nullptr;
    CustomComBtn* pPlaybackBtn = nullptr;
    CustomComBtn* pLiveToWallBtn = nullptr;
};
