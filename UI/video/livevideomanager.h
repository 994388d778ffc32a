#pragma once
// The window manager of every page that shows live video: plays a channel,
// a history entry, a dropped channel, a sequence resource, a list of
// channels, a saved view and the two screen sequences into its windows,
// within a maximum number of windows.

#include "video_manager.h"

#include "beans/View.h"

#include <QtCore/QList>

#include <list>

class CustomVideoSeqDisplay;
class DefaultVideoSeqDisplay;

class LiveVideoManager : public VideoManager
{
    Q_OBJECT
public:
    explicit LiveVideoManager(QWidget* parent = nullptr);
    ~LiveVideoManager() override;

    void SetMaxPaneCount(int nCount) { nMaxPaneCount = nCount; }
    int GetMaxPaneCount() const { return nMaxPaneCount; }
    // The channels of an alarm, by window index.
    void PlayChannelList(const QList<CHN_ID>& listChn);
    bool IsSeqDisplaying() const;
    bool IsSeqPaused() const;
    void SeqNext();
    void SeqPrev();
    void ToggleSeqPause();
    CustomVideoSeqDisplay* GetCustomSeq() const { return pCustomSeq; }
    DefaultVideoSeqDisplay* GetDefaultSeq() const { return pDefaultSeq; }

public slots:
    void OnPlayStream(CHN_ID lChnId, int lStream, N_BOOL bStartRecord, N_BOOL bCloseRecord);
    void OnPlayHistory(CHN_ID lChnId);
    void OnPlayDragVideoChn(int nIndex, CHN_ID lChnId, N_BOOL bOpenRecord);
    void OnPlayPatrol(COMMON_ID lPatrolId);
    void OnPlayGroup(std::list<CHN_ID>& oChnList);
    void OnPlayView(CViewBean& oBean);
    void OnPlayCustomViewSeq(QList<qint64>& listView, int nInterval);
    void OnPlayDefaultViewSeq(CViewBean& oView, int nInterval);
    void OnPlayCustomSeqView(CViewBean oViewBean);
    void OnPlayDefaultSeqView(CViewBean oView, std::list<CHN_ID> listChn);
    void GetMultiSeqStatus(N_BOOL& bRun, N_BOOL& bPause);
    void SetMultiSeqStatus(N_BOOL bRun, N_BOOL bPause);
    void OnSelPaneByDev(DEV_ID lDevId);
    void slotSetSelPaneByChn(CHN_ID lChnId, int lStream);

signals:
    void record_history(std::list<CHN_ID>& listChn);
    void setCurPlayView(CViewBean oView);

protected:
    void ConnectPane(int nIndex) override;
    void ResetPlayState() override;

private:
    void StopSeqDisplay();
    void SetPlayWndTypes();
    void PlayAllChannels(const CViewBean& oView);

    CustomVideoSeqDisplay* pCustomSeq;
    DefaultVideoSeqDisplay* pDefaultSeq;
    int nMaxPaneCount = 64;
    int nPageSize = 0;
    int nNextPane = 0;
};
