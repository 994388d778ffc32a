#pragma once
// "Map Resources": every map with the hot spots placed on it and its sub
// maps below, to any depth. A map row opens that map; in review mode the
// elements of the map on show carry "Locate"; in edit mode Edit and Delete
// work on the selected map. Rebuilt from the service, at most once per
// 500 ms burst of changes.

#include "beans/Map.h"
#include "SvcTypes.h"

#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

class UnreadNote;
class CustomTranPicBtn;
class QTimer;
class TreeItem;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;

class MapRelation : public QWidget
{
    Q_OBJECT
public:
    static const int kLocateButton = 0;

    explicit MapRelation(QWidget* parent);
    ~MapRelation() override;

    void SetReviewMode(bool bReview);
    void DelayInitModel();

    TreeModel* Model() const { return m_pModel; }
    TreeViewEx* Tree() const { return m_pTree; }
    CustomTranPicBtn* EditButton() const { return m_pBtnEdit; }
    CustomTranPicBtn* DeleteButton() const { return m_pBtnDel; }
    bool IsRebuildPending() const { return m_bPending; }
    int RebuildCount() const { return m_nRebuilds; }

signals:
    void sel_map(COMMON_ID lMapId);
    void find_point(COMMON_ID lPointId);
    void sig_livetowall(COMMON_ID lChnId);

public slots:
    void OnSetCurrentMap(CEmapBean& oMap);
    void slotSwitchStyle();

private slots:
    void on_pushTreeItemButton(long n, QModelIndex& index);
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void OnMouseOverTreeButton(int nBtnId);
    void InitModel();

private:
    TreeItem* AddMapNode(const CEmapPointBean& oElement, TreeItem* pParent);
    void AddLinkedPoints(const std::list<CEmapPointBean>& listPoint, int nChnType, TreeItem* pParent);
    TreeItem* CreateNode(const CEmapPointBean& oElement, TreeItem* pParent);
    // The map node that is current; null (after the pop-up) when none is.
    TreeItem* CurrentMapNode();

    TreeViewEx* m_pTree = nullptr;
    UnreadNote* m_pUnread = nullptr;
    TreeModel* m_pModel = nullptr;
    TreeItemDelegate* m_pDelegate = nullptr;
    CustomTranPicBtn* m_pBtnEdit = nullptr;
    CustomTranPicBtn* m_pBtnDel = nullptr;
    bool m_bReview = false;
    CEmapBean m_oCurMap;
    QTimer* m_pDelay = nullptr;
    bool m_bPending = false;
    int m_nRebuilds = 0;
};
