#pragma once
// "Import Camera": puts cameras of the online devices into camera groups.
// Left, the devices and their cameras to check; right, the groups with the
// cameras they hold, where a camera is renamed or taken out of its group and
// a group created. The dialog reads the service when it opens and after each
// change it makes; it follows no events.

#include "framework/dialogex.h"

#include "SvcTypes.h"

#include <QtCore/QModelIndex>

#include <list>

class QLabel;
class QPushButton;
class SearchEdit;
class TreeItem;
class TreeModel;
class TreeViewEx;

class GroupImport : public DialogEx
{
    Q_OBJECT
public:
    explicit GroupImport(QWidget* parent = nullptr);
    ~GroupImport() override;

    // The device a camera id belongs to: its low 32 bits, as a signed value.
    static DEV_ID DeviceOfCamera(long long lCameraId);
    // Makes that group current in the group tree.
    void SetCurGroup(ORG_ID lGroupId);
    void LoadDevTree();
    // Keeps the current node when it still exists.
    void LoadGroupTree();
    // Sends the cameras to the group current in the group tree (a camera
    // node stands for its group) and says how it went.
    void ImportCameras(const std::list<long long>& listCameraId);

    TreeModel* DeviceModel() const { return m_pDevModel; }
    TreeModel* GroupModel() const { return m_pGroupModel; }
    TreeViewEx* DeviceTree() const { return m_pEncTree; }
    TreeViewEx* GroupTree() const { return m_pGroupTree; }
    SearchEdit* DeviceFilter() const { return m_pEncFilter; }
    QPushButton* ImportSelectedButton() const { return m_pImportSel; }
    QPushButton* ImportAllButton() const { return m_pImportAll; }

public slots:
    void onFilterEnc(QString strKeyword);
    void onFilterGroup(QString strKeyword);
    void on_btnImportAll_clicked();
    void on_btnImportSel_clicked();
    void on_addBtn_clicked();
    void on_pushTreeItemButton(long lBtnId, QModelIndex& index);
    void OnMouseOverTreeButton(int nBtnId);
    void slotChangeBtnImportType();

private:
    void BuildForm();
    // The camera ids of the device-tree nodes given (camera nodes only).
    static std::list<long long> CameraIds(const QList<TreeItem*>& listNodes);

    SearchEdit* m_pEncFilter = nullptr;
    SearchEdit* m_pGroupFilter = nullptr;
    TreeViewEx* m_pEncTree = nullptr;
    TreeViewEx* m_pGroupTree = nullptr;
    QPushButton* m_pImportSel = nullptr;
    QPushButton* m_pImportAll = nullptr;
    QPushButton* m_pAddGroup = nullptr;
    TreeModel* m_pDevModel = nullptr;
    TreeModel* m_pGroupModel = nullptr;
};
