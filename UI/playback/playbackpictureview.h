#pragma once
// The picture list of the playback page: one row per channel with pictures
// and beneath it one row per picture (its local time). A press asks the
// picture viewer to show the picture; when the viewer moves on (previous,
// next) the list makes that picture's row current. The page hands it the
// picture search result; the list never asks the service for pictures.
// Rows carry stable keys.

#include "beans/Av.h"
#include "SvcTypes.h"

#include <QtCore/QHash>
#include <QtCore/QModelIndex>
#include <QtCore/QPair>
#include <QtWidgets/QWidget>

#include <map>

class TreeItem;
class TreeModel;
class TreeViewEx;

class PlaybackPictureView : public QWidget
{
    Q_OBJECT
public:
    explicit PlaybackPictureView(QWidget* parent = nullptr);
    ~PlaybackPictureView() override;

    void SetPictureMap(const std::map<CHN_ID, SNAP_LIST>& mapPicture);
    void Clear();

    TreeModel* GetModel() const { return m_pModel; }
    TreeViewEx* GetTreeView() const { return m_pTree; }
    // The channel and position a row stands for; false for channel rows.
    bool PictureOfItem(const TreeItem* pItem, CHN_ID& lChnId, int& nPos) const;

signals:
    void picture_preview(CHN_ID lChnId, int nPos);

public slots:
    void PictureChanged(CHN_ID lChnId, int nPos);

private slots:
    void on_pushTreeItemButton(long lBtnId, QModelIndex& index);
    void OnTreeDoubleClicked(QModelIndex& index);

private:
    void RefreshTree();
    qint64 RowIdOf(CHN_ID lChnId, const CSnapBean& oSnap, int nCopy);
    void Preview(const QModelIndex& index);

    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
    std::map<CHN_ID, SNAP_LIST> m_mapPicture;
    // Row ids by picture, stable across rebuilds; each row's channel and position now.
    QHash<QString, qint64> m_hashRowId;
    QHash<qint64, QPair<CHN_ID, int>> m_hashRowPicture;
    qint64 m_lNextRowId = 1;
};
