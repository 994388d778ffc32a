#pragma once
// The sequence resources of the service as a list (those in use, by name),
// filtered by keyword; a double click asks to play one. With the editing
// right it adds, edits and deletes resources through the sequence resource
// editor; it changes only through the service's sequence events (62) and
// keeps its keyword across rebuilds. The view editor marks the resources its
// panes use; the wall page adds "Play on Screen".

#include "Observer.h"
#include "core/service_events.h"
#include "SvcTypes.h"

#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

class CustomTranPicBtn;
class QFrame;
class QTimer;
class SearchEdit;
class TreeModel;
class TreeViewEx;

class PatrolPanel : public QWidget
{
    Q_OBJECT
public:
    explicit PatrolPanel(QWidget* parent = nullptr);
    ~PatrolPanel() override;

    // Whether the user may edit sequence resources (permission 11); outside
    // wall mode without it the button bar goes.
    void ShowOperateButtons(bool bEditable);
    bool OperateButtonsShown() const { return m_bOperate; }
    void SetWallMode(bool bWallMode) { m_bWallMode = bWallMode; }
    // Add, Edit, Delete (and "Play on Wall"); "Play on Screen" keeps its state.
    void SetButtonsEnabled(bool bEnabled);
    // The current resource; false (and, with bAsk, a message) without one.
    bool GetSelPatrolId(COMMON_ID& lId, bool bAsk);
    void SetCurPatrol(COMMON_ID lId);
    // Resources in use carry a mark after the next rebuild; repeats count.
    void AddBindPatrol(COMMON_ID lId);
    void RemoveBindPatrol(COMMON_ID lId);
    // One rebuild 500 ms after the first of a burst of calls.
    void DelayResetModel();
    void HideButtonBar(bool bHide);
    void SetBackgroundColor(const QString& strColor);

    TreeModel* GetModel() const { return m_pModel; }
    TreeViewEx* GetTreeView() const { return m_pTree; }

signals:
    void play_Patrol(COMMON_ID lPatrolId);
    void delete_Patrol(COMMON_ID lPatrolId);
    void PatrolToSel();
    void PatrolToAll();

public slots:
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void ResetModel();
    void OnSetSelectPatrol(int nPatrolId);

private slots:
    void on_Filter(QString strKey);
    void OnEventReport(const SvcEvent& ev);
    void OnDoubleClickItem(QModelIndex& index);

private:
    QList<COMMON_ID> m_listUsed;
    QFrame* m_pBar = nullptr;
    QFrame* m_pTreeFrame = nullptr;
    CustomTranPicBtn* btnAdd = nullptr;
    CustomTranPicBtn* btnEdit = nullptr;
    CustomTranPicBtn* btnDel = nullptr;
    CustomTranPicBtn* btnPatrolToSel = nullptr;
    CustomTranPicBtn* btnPatrolToAll = nullptr;
    SearchEdit* m_pSearch = nullptr;
    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
    QTimer* m_pDelay = nullptr;
    QString m_strKeyword;
    bool m_bWallMode = false;
    bool m_bOperate = true;
    bool m_bShowPreset = false;
};
