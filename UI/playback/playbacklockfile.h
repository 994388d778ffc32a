#pragma once
// The locked-recordings list of the playback page: one row per channel and
// beneath it one row per lock (begin~end in device time). A row's play
// button plays the locked range; any press shows the lock on the timeline;
// Unlock asks the page to remove the current lock, Details shows it. The
// page feeds the list with its lock searches; the list never asks the
// service for locks. Rows carry stable keys; signals carry copies.

#include "beans/Av.h"
#include "SvcTypes.h"

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

#include <map>
#include <string>

class QPushButton;
class TreeItem;
class TreeModel;
class TreeViewEx;
class PlaybackLockDetail;

class PlaybackLockFile : public QWidget
{
    Q_OBJECT
public:
    explicit PlaybackLockFile(QWidget* parent = nullptr);
    ~PlaybackLockFile() override;

    // One channel's locks (an empty list still gives the channel its row).
    void SetLockList(CHN_ID lChnId, const QDate& oDate, const RECORDLOCK_LIST& listLock);
    void SetLockMap(const std::map<CHN_ID, RECORDLOCK_LIST>& mapLock);
    void GetLockMap(std::map<CHN_ID, RECORDLOCK_LIST>& mapOut) const { mapOut = m_mapLock; }
    // The first equal lock's row becomes current; none (or null) clears the selection.
    void SelectLock(const CPlaybackLockInfo* pLock);
    void RemoveLock(const CPlaybackLockInfo& oLock);
    void Clear();

    TreeModel* GetModel() const { return m_pModel; }
    TreeViewEx* GetTreeView() const { return m_pTree; }
    QPushButton* UnlockButton() const { return btnUnlock; }
    QPushButton* DetailButton() const { return btnDetail; }
    // The lock a row stands for; false for channel rows.
    bool LockOfItem(const TreeItem* pItem, CPlaybackLockInfo& oOut) const;

signals:
    // The record and lock live for the duration of the call.
    void sigPlayRecordByTime(CRecordBean* pRecord);
    void show_lock(CPlaybackLockInfo* pLock);
    void unlock_record(CPlaybackLockInfo* pLock);

protected:
    // Runs the details dialog (tests answer it instead).
    virtual int ExecDetail(PlaybackLockDetail& dialog);

private slots:
    void on_pushTreeItemButton(long lBtnId, QModelIndex& index);
    void OnTreeDoubleClicked(QModelIndex& index);
    void on_btnUnlock_clicked();
    void on_btnDetail_clicked();

private:
    void RefreshTree();
    qint64 RowIdOf(const CPlaybackLockInfo& oLock);
    void PlayAndShow(const CPlaybackLockInfo& oLock, bool bPlay);

    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
    QPushButton* btnUnlock = nullptr;
    QPushButton* btnDetail = nullptr;
    std::map<CHN_ID, RECORDLOCK_LIST> m_mapLock;
    // Row ids by lock, stable across rebuilds, and each row's lock as it is now.
    QHash<QString, qint64> m_hashRowId;
    QHash<qint64, CPlaybackLockInfo> m_hashRowLock;
    qint64 m_lNextRowId = 1;
};
