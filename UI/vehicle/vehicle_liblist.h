#pragma once
// The vehicle libraries as a tree: the root library, which holds every
// vehicle, with every other library under it, each with its member count and
// a mark while a monitoring task uses it. Hover buttons create (root), clear
// (root), rename and delete libraries; a press selects a library. The tree
// follows the service's library events and never updates itself after its
// own changes: the events bring them.

#include "SvcTypes.h"
#include "Observer.h"
#include "core/service_events.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

class QTimer;
class SearchEdit;
class TreeItem;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;
class UnreadNote;

class VehicleLibList : public QWidget
{
    Q_OBJECT
public:
    enum HoverButton
    {
        BtnEdit = 0,
        BtnNewLibrary = 1,
        BtnClearAll = 2,
        BtnDelete = 3
    };

    explicit VehicleLibList(QWidget* parent = nullptr);
    ~VehicleLibList() override;

    // After login: rebuilt, no library selected, nothing emitted.
    void InitTree();
    // bAsked false for a rebuild after an event: a read that fails then is
    // noted on the tree and logged, not popped up.
    void RefreshTree(bool bKeepState, bool bAsked = true);

    // The name New Library gives under the root: "New Library<n>", the
    // first n no child carries (compared by the text before its last "(").
    static QString DefaultLibName(const QStringList& listChildTexts);

    COMMON_ID CurrentId() const { return m_lCurId; }
    TreeModel* Model() const { return m_pModel; }
    TreeViewEx* TreeView() const { return m_pTree; }
    SearchEdit* Search() const { return m_pSearch; }
    // Says, above the tree, that the libraries could not be read; the page
    // guards what acts on them with it.
    UnreadNote* Unread() const { return m_pUnread; }

signals:
    void query_lib(COMMON_ID lLibId);
    void sig_del_lib(COMMON_ID lLibId);

public slots:
    void OnReportEvent(const SvcEvent& ev);
    void OnMouseOverTreeButton(int nBtnId);
    void on_pushTreeItemButton(long lBtnId, QModelIndex& index);
    void onFilter(QString strText);

private:
    // An import reports every vehicle it adds: the tree reads the counts
    // again at most every few hundred ms then, and after the last report.
    void RefreshSoon();
    void AddLibrary(TreeItem* pRoot);
    void EditLibrary();
    void ClearLibrary();
    void DeleteLibrary();

    SearchEdit* m_pSearch = nullptr;
    TreeViewEx* m_pTree = nullptr;
    UnreadNote* m_pUnread = nullptr;
    TreeModel* m_pModel = nullptr;
    TreeItemDelegate* m_pDelegate = nullptr;
    COMMON_ID m_lCurId = -1;
    QTimer* m_pRefreshTimer = nullptr;
    QElapsedTimer m_lastRefresh;
};
