#pragma once
// The tab bar of the main window (and of the auxiliary monitor windows): one
// tab per open page, the page area switched to the clicked tab, tabs that do
// not fit moved into an overflow menu, closing, reordering by dragging
// sideways and dragging tabs out of the bar. By keys the current tab is the
// bar's Tab stop: Left and Right make the neighbour current, Home and End
// the first and the last tab, Right past the last one goes to the overflow
// button.

#include "core/app_types.h"

#include <QtCore/QList>

#include <functional>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

class MainTabButton;
class PageForm;
class QAction;
class QActionGroup;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QStackedLayout;

// The strip of tabs; accepts tabs dropped from any tab bar.
class TabCtrlWidget : public QLabel
{
    Q_OBJECT
public:
    explicit TabCtrlWidget(QWidget* parent);

signals:
    void drop_enter(TAB_PAGE_E id);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

class CCustomTabWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CCustomTabWidget(QWidget* parent);
    ~CCustomTabWidget() override;

    // The owner's page area and the window that keeps closed pages; both set
    // before InitTabs.
    void SetPageArea(QStackedLayout* pLayout, QWidget* pParkWindow);
    // pPages: the main window's table of 26 pages. bHomeTab: page 0 stays first.
    void InitTabs(PageForm** pPages, bool bHomeTab);
    // Where a page not built yet is built when this bar opens it (the main
    // window's); without it the table is read as it stands.
    void SetPageSource(std::function<PageForm*(TAB_PAGE_E)> fnPage) { m_fnPage = std::move(fnPage); }
    // The action group of the overflow menu (main window only).
    void InitMenuActions();

    void AddPage(TAB_PAGE_E id, QWidget* pPage);
    bool ShowTab(TAB_PAGE_E id, bool bAppend, bool bFromMenu, bool bNoRefit);
    bool OpenTab(TAB_PAGE_E id, bool bAppend, bool bFromMenu);
    bool ShowOpenTab(TAB_PAGE_E id, bool bAppend, bool bFromMenu);
    void AppendTab(TAB_PAGE_E id);
    void CloseTab(TAB_PAGE_E id, bool bNotifyPage);
    void CloseAllPages();
    // Visible tabs in strip order, then the overflow menu's in menu order.
    QList<TAB_PAGE_E> GetTabList() const;
    QList<TAB_PAGE_E> VisibleTabs() const;
    QList<TAB_PAGE_E> MenuTabs() const;
    void FitTabs();
    void RefreshTabStyle();
    // Makes the tab current as a click on it does; a tab of the overflow
    // menu is shown from there, so that stepping keeps the bar's order.
    void SelectTab(TAB_PAGE_E id);
    // The tab nStep places on round the bar (its strip, then its menu);
    // false when there is none to go to.
    bool StepTab(int nStep);
    // Closes the current tab as its close mark does; false for the home
    // tab or when there is none.
    bool CloseCurrentTab();

    MainTabButton* TabButton(int id) const { return (id >= 0 && id < TAB_PAGE_NONE) ? m_arrButton[id] : nullptr; }
    QMenu* OverflowMenu() const { return m_pMenu; }
    QPushButton* MoreButton() const { return m_pMoreBtn; }
    TabCtrlWidget* TabStrip() const { return m_pTabCtrl; }

    // TAB_PAGE_E of the current tab; read by the tabs and the owner.
    int m_nCurPage = 0;

signals:
    void dragTab_out(TAB_PAGE_E nTabId);
    void shut_down_aux();
    void sigCloseTabBtn();

public slots:
    void on_tabbar_closeClicked(TAB_PAGE_E nBtnId);
    void slotRefreshLineVisible(TAB_PAGE_E id, bool bVisible);
    void on_tabbar_clicked(TAB_PAGE_E nBtnId);
    void OnDragStart(TAB_PAGE_E nBtnId);
    void OnDropEvent(TAB_PAGE_E nBtnId);
    void OnMoveHorizonal(int nPosX);
    void ReFreshMenu();
    void OnTriggeredAction(QAction* pAction);
    void OnTabKey(TAB_PAGE_E nBtnId, int nKey);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int TabPosition(TAB_PAGE_E id) const;
    void InsertVisible(int nIndex, MainTabButton* pBtn);
    void RemoveVisible(MainTabButton* pBtn);
    PageForm* PageOf(TAB_PAGE_E id) const;
    PageForm* FindInArea(TAB_PAGE_E id) const;
    void ParkPage(QWidget* pPage);
    void MakeCurrent(TAB_PAGE_E id, bool bFromMenu);
    // A tab of the bar that has the keyboard hands it to the current one.
    void FollowFocus();

    QHBoxLayout* m_pTabLayout = nullptr;
    QPushButton* m_pMoreBtn = nullptr;
    TabCtrlWidget* m_pTabCtrl = nullptr;
    MainTabButton* m_arrButton[TAB_PAGE_NONE] = {};
    PageForm** m_pPages = nullptr;
    std::function<PageForm*(TAB_PAGE_E)> m_fnPage;
    QList<MainTabButton*> m_listVisible;
    QList<MainTabButton*> m_listMenu;
    bool m_bHomeTab = true;
    int m_nAvailWidth = 0;
    QMenu* m_pMenu = nullptr;
    QAction* m_arrAction[TAB_PAGE_NONE] = {};
    QActionGroup* m_pActionGroup = nullptr;
    QStackedLayout* m_pPageLayout = nullptr;
    QWidget* m_pParkWindow = nullptr;
};
