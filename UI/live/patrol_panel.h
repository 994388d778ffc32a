#pragma once
// The sequence resources of the service as a list (those in use, by name),
// filtered by keyword; a double click asks to play one. It follows the
// service's sequence events (62) and keeps its keyword.
//
// This is the panel's first form: resources are listed and played; adding,
// editing and deleting them here is not offered yet.

#include "Observer.h"
#include "SvcTypes.h"

#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

#include <atomic>

class SearchEdit;
class TreeModel;
class TreeViewEx;

class PatrolPanel : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit PatrolPanel(QWidget* parent = nullptr);
    ~PatrolPanel() override;

    void OnNotify(CEventBean* pEvent) override;
    // Whether the user may edit sequence resources (permission 11).
    void ShowOperateButtons(bool bShow) { m_bOperate = bShow; }
    bool OperateButtonsShown() const { return m_bOperate; }
    void RefreshTree();

    TreeModel* GetModel() const { return m_pModel; }

signals:
    void play_Patrol(COMMON_ID lPatrolId);
    void report_event();

public slots:
    void OnSetSelectPatrol(qint32 nPatrolId);

private slots:
    void OnDoubleClicked(QModelIndex& index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    SearchEdit* m_pSearch = nullptr;
    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
    bool m_bOperate = false;
    std::atomic<bool> m_bPending{false};
};
