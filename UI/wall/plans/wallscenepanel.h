#pragma once
// The scene list of the wall shown on the video-wall page: the wall's stored
// scenes with a mark on the playing one, a start button on each row, a
// keyword filter and Add, Edit and Delete. The panel changes nothing itself:
// every action is a signal for the page. It reloads when the service reports
// that its wall's scene list changed.

#include "Observer.h"
#include "core/service_events.h"
#include "beans/Wall.h"

#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

#include <list>

class CustomTranPicBtn;
class SearchEdit;
class TreeModel;
class TreeViewEx;

class WallScenePanel : public QWidget
{
    Q_OBJECT
public:
    explicit WallScenePanel(QWidget* parent = nullptr);
    ~WallScenePanel() override;

    // Whenever the page's wall changes; -1 for none.
    void SetWall(COMMON_ID lWallId);
    // The Add / Edit / Delete bar, for those who configure walls.
    void SetButtonsVisible(bool bVisible);
    void RefreshScenes();

    COMMON_ID WallId() const { return m_lWallId; }
    const std::list<CVideoWallSceneInfo>& Scenes() const { return m_listScene; }
    TreeModel* Model() const { return m_pModel; }
    TreeViewEx* Tree() const { return m_pTree; }
    CustomTranPicBtn* AddButton() const { return m_pAdd; }
    CustomTranPicBtn* EditButton() const { return m_pEdit; }
    CustomTranPicBtn* DeleteButton() const { return m_pDel; }
    QWidget* ButtonBar() const { return m_pButtons; }

signals:
    void switch_scene(COMMON_ID lSceneId);
    void add_scene(COMMON_ID nCount);
    void edit_scene(COMMON_ID lSceneId);
    void del_scene(COMMON_ID lSceneId);

public slots:
    void On_pushTreeItemButton(long lBtnId, QModelIndex& index);
    void OnMouseOverTreeButton(int nBtnId);
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void OnEventReport(const SvcEvent& ev);
    void OnFilter(QString strKeyword);
    void slotSwitchStyle();

private:
    TreeModel* m_pModel = nullptr;
    TreeViewEx* m_pTree = nullptr;
    SearchEdit* m_pSearch = nullptr;
    QWidget* m_pButtons = nullptr;
    CustomTranPicBtn* m_pAdd = nullptr;
    CustomTranPicBtn* m_pEdit = nullptr;
    CustomTranPicBtn* m_pDel = nullptr;
    QString m_strFilter;
    COMMON_ID m_lWallId = -1;
    std::list<CVideoWallSceneInfo> m_listScene;
};
