#pragma once
// The saved views of the service as a tree: the default views under
// "Default View", the others under "Custom View". A double click or the Play
// button plays a view, the view on screen carries its selected icon, and the
// tree follows the service's view events (61) and theme switches (134)
// keeping its keyword. Sequence Display cycles the panes of a default view
// through every channel, or the custom views one after another. With the
// view right the user adds (the view editor), edits, renames and deletes
// custom views; without it those buttons are not offered. In playback mode
// (1) only custom views of kind 1 are listed, without buttons.

#include "beans/View.h"
#include "Observer.h"
#include "SvcTypes.h"

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

#include <atomic>

class UnreadNote;
class SvcEvent;
class CustomTranPicBtn;
class QAction;
class QFrame;
class QMenu;
class SearchEdit;
class TreeItem;
class TreeModel;
class TreeViewEx;

class ViewPanel : public QWidget
{
    Q_OBJECT
public:
    // Hover buttons of the nodes.
    enum Button
    {
        kBtnMenu = 0,
        kBtnPlay = 1,
        kBtnAddView = 2,
        kBtnSequence = 3
    };

    explicit ViewPanel(QWidget* parent = nullptr);
    ~ViewPanel() override;

    void OnServiceEvent(const SvcEvent& ev);

    // 0 live, 1 playback.
    void SetMode(int nMode) { m_nMode = nMode; }
    // Whether the user may edit views (permission 9): the button bar and
    // the hover buttons that change views.
    void ShowOperateButtons(bool bShow);
    bool OperateButtonsShown() const { return m_bOperate; }
    // Reads the view, marks it current and asks to play it (play_view).
    // A view the user asked for and that cannot be read says why; one a
    // running plan switches to does not (it would say so at every turn).
    enum class OnReadFailure
    {
        Tell,
        Quiet
    };
    void PlayView(long long lViewId, OnReadFailure eFailure = OnReadFailure::Tell);
    void ResetSearch();
    void RefreshTree();
    long long GetCurViewId() const;

    TreeModel* GetModel() const { return m_pModel; }
    TreeViewEx* GetTreeView() const { return m_pTree; }
    UnreadNote* Unread() const { return m_pUnread; }
    // For tests: answers the interval question instead of the dialog
    // (0 = cancelled) and runs the menu.
    static void SetIntervalAskerForTest(int (*fnAsk)(int& nInterval));
    static void SetMenuRunnerForTest(void (*fnRun)(QMenu* pMenu));

signals:
    void play_view(CViewBean& oView);
    void seq_display_default_view(CViewBean& oView, qint32 nInterval);
    void seq_display_custom_views(QList<qint64>& listView, qint32 nInterval);
    void delete_view(qint64 lViewId);
    void report_event();
    void selview_changed();

public slots:
    // The view now on screen (its node gets the selected icon).
    void setCurView(CViewBean oView);
    void on_pushTreeItemButton(long lBtnId, QModelIndex& index);
    void OnEdit();
    void OnDelete();
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();

private slots:
    void OnDoubleClicked(QModelIndex& index);
    void OnEventReport();
    void OnMouseOverTreeButton(int nBtnId);
    void on_treeView_clicked(const QModelIndex& index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString IconOf(const CViewBean& oView, bool bSelected) const;
    TreeItem* AddGroup(int nId, const QString& strName, bool bButtons);
    // The current node when it is a custom view; otherwise the message and null.
    TreeItem* EditableCurrent();
    bool AskInterval(int& nInterval);

    QFrame* m_pBar = nullptr;
    UnreadNote* m_pUnread = nullptr;
    CustomTranPicBtn* btnAdd = nullptr;
    CustomTranPicBtn* btnEdit = nullptr;
    CustomTranPicBtn* btnDel = nullptr;
    SearchEdit* m_pSearch = nullptr;
    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
    QAction* m_pRename = nullptr;
    QAction* m_pDelete = nullptr;
    int m_nMode = 0;
    bool m_bOperate = false;
    long long m_lCurViewId = -1;
    std::atomic<bool> m_bPending{false};
};
