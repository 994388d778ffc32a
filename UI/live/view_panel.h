#pragma once
// The saved views of the service as a tree: default views under "Default
// View", the others under "Custom View"; a double click plays a view, the
// view on screen carries its selected icon, and the tree follows the
// service's view events (61) keeping its keyword. In playback mode (1)
// only custom views of kind 1 are listed.
//
// This is the panel's first form: views are listed and played; adding,
// renaming, deleting and the sequence display are not offered yet.

#include "Beans.h"
#include "Observer.h"
#include "SvcTypes.h"

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

#include <atomic>

class SearchEdit;
class TreeModel;
class TreeViewEx;

class ViewPanel : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit ViewPanel(QWidget* parent = nullptr);
    ~ViewPanel() override;

    void OnNotify(CEventBean* pEvent) override;

    // 0 live, 1 playback.
    void SetMode(int nMode) { m_nMode = nMode; }
    // Whether the user may edit views (permission 9).
    void ShowOperateButtons(bool bShow) { m_bOperate = bShow; }
    bool OperateButtonsShown() const { return m_bOperate; }
    // Selects the view and asks to play it (play_view).
    void PlayView(long long lViewId);
    void ResetSearch();
    void RefreshTree();
    long long GetCurViewId() const { return m_lCurViewId; }

    TreeModel* GetModel() const { return m_pModel; }
    TreeViewEx* GetTreeView() const { return m_pTree; }

signals:
    void play_view(CViewBean& oView);
    void delete_view(qint32 nViewId);
    void seq_display_custom_views(QList<qint32>& listView, qint32 nInterval);
    void seq_display_default_view(CViewBean& oView, qint32 nInterval);
    void report_event();

public slots:
    // The view now on screen (its node gets the selected icon).
    void setCurView(CViewBean oView);

private slots:
    void OnDoubleClicked(QModelIndex& index);
    void OnEventReport();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString IconOf(const CViewBean& oView, bool bSelected) const;

    SearchEdit* m_pSearch = nullptr;
    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
    int m_nMode = 0;
    bool m_bOperate = false;
    long long m_lCurViewId = -1;
    std::atomic<bool> m_bPending{false};
};
