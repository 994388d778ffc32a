#pragma once
// The tag list of the playback page: one row per channel and beneath it one
// row per tag (name over time). It keeps the tags by channel and rebuilds the
// tree from them whenever they change. A row plays its tag by a double click
// or its play button; what that does depends on the page's playback type.
// Each row keeps its tag as the service gave it (its time as a number), so a
// tag plays and is renamed at the time it was delivered.

#include "beans/Av.h"
#include "SvcTypes.h"

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

#include <map>
#include <string>

class TreeItem;
class TreeModel;
class TreeViewEx;

class PlaybackTagView : public QWidget
{
    Q_OBJECT
public:
    explicit PlaybackTagView(QWidget* parent = nullptr);
    ~PlaybackTagView() override;

    void SetTagMap(std::map<CHN_ID, RECORDTAG_LIST>& mapTag);
    // One channel's tags of one day: only those strictly inside the day.
    void SetTagList(CHN_ID lChnId, const QDate& oDate, RECORDTAG_LIST& listTag);
    void Clear();
    void GetTagMap(std::map<CHN_ID, RECORDTAG_LIST>& mapOut) const { mapOut = m_mapTag; }
    // The current row's tag; "Please select a tag." and false without one.
    bool GetCurTag(CPlaybackTagInfo& oOut);
    // The tag's row becomes current at the next rebuild.
    void SetCurTagKey(CPlaybackTagInfo& oTag);
    void FinishTagModifyDel(CPlaybackTagInfo& oTag, bool bDel);
    void SetPlaybackType(int nType) { m_nPlaybackType = nType; }
    int GetPlaybackType() const { return m_nPlaybackType; }
    void RefreshTree(bool bClear);

    TreeModel* GetModel() const { return m_pModel; }
    TreeViewEx* GetTreeView() const { return m_pTree; }
    const CPlaybackTagInfo& GetPlayingTag() const { return m_oPlayingTag; }
    // The tag a row stands for; false for channel rows.
    bool TagOfItem(const TreeItem* pItem, CPlaybackTagInfo& oOut) const;

signals:
    void playRecTag(N_TIME_T nTime);
    // The tag lives for the duration of the call.
    void play_RecTag(CPlaybackTagInfo* pTag);
    void clear_search();

public slots:
    void OnFilter(QString strKey);

private slots:
    void on_pushTreeItemButton(long lBtnId, QModelIndex& index);
    void OnTreeDoubleClicked(QModelIndex& index);

private:
    struct TagKey
    {
        CHN_ID lChnId = 0;
        std::string strTagId;
        N_TIME_T nTime = 0;
        bool operator==(const TagKey& o) const { return lChnId == o.lChnId && strTagId == o.strTagId && nTime == o.nTime; }
    };
    friend uint qHash(const TagKey& key, uint seed);

    static TagKey KeyOf(const CPlaybackTagInfo& oTag);
    qint64 RowIdOf(const CPlaybackTagInfo& oTag);
    void PlayItem(const QModelIndex& index);

    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
    std::map<CHN_ID, RECORDTAG_LIST> m_mapTag;
    CPlaybackTagInfo m_oPlayingTag;
    int m_nPlaybackType = 0;
    QString m_strKeyword;
    bool m_bPending = false;
    TagKey m_oPendingKey;
    // Row ids by tag (channel and identifier), stable across rebuilds so
    // that the current row and the expansion survive them; and the tag of
    // each row of the tree as it is now.
    QHash<TagKey, qint64> m_hashRowId;
    QHash<qint64, CPlaybackTagInfo> m_hashRowTag;
    qint64 m_lNextRowId = 1;
};
