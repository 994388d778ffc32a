#pragma once
// The record-file list of the playback page's right panel: the last search's
// recordings by channel, each row its time range with the picture of its
// record source; the recording playing carries the playing sign. A row plays
// from its hover button or a double click. The list keeps its own copy of the
// recordings, which the page also reads back.

#include "beans/Av.h"
#include "SvcTypes.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QMap>
#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

class TreeItem;
class TreeModel;
class TreeViewEx;

class PlaybackFileView : public QWidget
{
    Q_OBJECT
public:
    explicit PlaybackFileView(QWidget* parent = nullptr);
    ~PlaybackFileView() override;

    // One channel's day: recordings overlapping the day, clipped to it.
    void SetRecords(CHN_ID lChnId, const QDate& oDate, const QMap<RECORD_SRC_E, RECORD_LIST>& mapRecords);
    // Event or VCA results of several channels, as they are.
    void SetAlarmRecords(const QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>& mapRecords);
    void GetRecords(QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>& mapOut) const { mapOut = m_mapRecords; }
    void Clear();
    void SetPlaySrc(int nSrc);
    void SetPlayTime(const QDateTime& oTime);
    void SetPlayPos(N_TIME_T nTime);
    void ResetFile() { m_oCurFile.InitRecordBean(); }
    void RefreshTree();

    static QString GetRecordSrcIcon(int nSrc);
    // Each source's recordings overlapping [nBegin, nEnd], clipped to it.
    static QMap<RECORD_SRC_E, RECORD_LIST> FilterDayRecords(const QMap<RECORD_SRC_E, RECORD_LIST>& mapRecords, N_TIME_T nBegin,
                                                            N_TIME_T nEnd);

    TreeModel* GetModel() const { return m_pModel; }
    TreeViewEx* GetTreeView() const { return m_pTree; }
    N_TIME_T GetPlayTime() const { return m_nPlayTime; }
    int GetPlaySrc() const { return m_nPlaySrc; }
    const CRecordBean& GetCurFile() const { return m_oCurFile; }
    // The recording a row stands for; false for channel rows.
    bool RecordOfItem(const TreeItem* pItem, CRecordBean& oOut) const;

signals:
    // The recording lives for the duration of the call: receivers copy it.
    void sigPlayRecordByFile(CRecordBean* pRecord);

private slots:
    void on_pushTreeItemButton(long lBtnId, QModelIndex& index);
    void OnTreeDoubleClicked(QModelIndex& index);

private:
    void PlayItem(const QModelIndex& index);

    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
    N_TIME_T m_nPlayTime = -1;
    int m_nPlaySrc = 0;
    CHN_ID m_lChnId = -1;
    QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> m_mapRecords;
    N_TIME_T m_nPlayingBegin = -1;
    N_TIME_T m_nPlayingEnd = -1;
    CRecordBean m_oCurFile;
};
