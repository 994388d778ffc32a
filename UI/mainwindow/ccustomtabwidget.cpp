/*
 * Runs a tab bar over a stacked page area, using one prebuilt button for each page id. Two ordered
 * lists hold the open tabs: m_listVisible for the strip and m_listMenu for the overflow menu; a
 * button in neither list is a closed tab. Opening goes through AddPage, which puts the page into
 * the area, and then ShowTab, which makes it current and gives its button a place. FitTabs then
 * moves tabs between the end of the strip and the head of the menu until the widths agree. Closing
 * and dragging out take the page from the area and park it under another window.
 */
#include "ccustomtabwidget.h"

#include "maintabbutton.h"
#include "pagetitle.h"

#include "core/style_sheet.h"
#include "widgets/custombtn.h"
#include "widgets/custommenu.h"
#include "framework/pageform.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedLayout>
#include <QtWidgets/QStyleOption>

namespace {
// Marks the mime data of a dragged tab: OnDragStart writes it, and the strip compares against it
// on both enter and drop.
const int kDragTabType = 1003;
const int kMorePicture = 466;
const int kTabNoPicture = 671;
// Pixels of the bar kept free of tabs. A bar 800 wide holds tabs up to a sum of 750.
const int kFitMargin = 50;

} // namespace

TabCtrlWidget::TabCtrlWidget(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("TabCtrlWidget"));
}

void TabCtrlWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // Type and page id travel as dynamic properties of the mime object. Data without a "type"
    // property reads as 0 here and is refused.
    if (event->mimeData()->property("type").toInt() == kDragTabType)
        event->accept();
    else
        event->ignore();
}

void TabCtrlWidget::dropEvent(QDropEvent* event)
{
    if (event->mimeData()->property("type").toInt() != kDragTabType)
        return;
    event->acceptProposedAction();
    emit drop_enter(static_cast<TAB_PAGE_E>(event->mimeData()->property("id").toInt()));
}

CCustomTabWidget::CCustomTabWidget(QWidget* parent) : QWidget(parent)
{
    // The queued connection in InitTabs has to store a TAB_PAGE_E argument until it is delivered,
    // which needs the type registered by name.
    qRegisterMetaType<TAB_PAGE_E>("TAB_PAGE_E");
    setObjectName(QStringLiteral("CCustomTabWidget"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(36);
    m_pMenu = new CustomMenu(this);
    m_pMenu->setObjectName(QStringLiteral("TabOverflowMenu"));
    m_pTabCtrl = new TabCtrlWidget(this);
    m_pTabCtrl->setAcceptDrops(true);
    // The tabs never widen the bar: what does not fit goes to the menu.
    m_pTabCtrl->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_pTabCtrl->setMinimumWidth(1);
    setMinimumWidth(1);
    connect(m_pTabCtrl, &TabCtrlWidget::drop_enter, this, &CCustomTabWidget::OnDropEvent);
    auto* more = new CustomTranPicBtn(this);
    more->setObjectName(QStringLiteral("MoreTabBtn"));
    more->setFocusPolicy(Qt::TabFocus);
    more->setToolTip(tr("More Tabs"));
    more->SetIconIds(kMorePicture, kTabNoPicture, kTabNoPicture);
    m_pMoreBtn = more;
    m_pMoreBtn->hide();

    m_pTabLayout = new QHBoxLayout;
    m_pTabLayout->setSpacing(0);
    m_pTabLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch stays behind the tabs, because InsertVisible inserts at or before the end of the
    // visible list. So a tab's index in m_listVisible is also its index in this layout.
    m_pTabLayout->addStretch();
    m_pTabCtrl->setLayout(m_pTabLayout);

    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_pTabCtrl, 1);
    outer->addWidget(m_pMoreBtn, 0, Qt::AlignVCenter);
    m_nCurPage = 0;
    m_nAvailWidth = width();
}

// The buttons go first. Once shown they are children of the strip, so deleting the strip earlier
// would destroy them and leave m_arrButton with dangling pointers to delete again.
CCustomTabWidget::~CCustomTabWidget()
{
    for (MainTabButton*& btn : m_arrButton) {
        delete btn;
        btn = nullptr;
    }
    delete m_pTabCtrl;
    delete m_pMenu;
}

// Until a page layout is set, AddPage does nothing and FindInArea finds nothing, so ShowTab fails
// for any id.
void CCustomTabWidget::SetPageArea(QStackedLayout* pLayout, QWidget* pParkWindow)
{
    m_pPageLayout = pLayout;
    m_pParkWindow = pParkWindow;
}

// Has to run before a tab is shown, since ShowTab takes its button from m_arrButton unchecked. The
// page table is kept as a pointer, not copied: it must outlive its use here, and entries filled in
// later are seen.
void CCustomTabWidget::InitTabs(PageForm** pPages, bool bHomeTab)
{
    m_bHomeTab = bHomeTab;
    m_pPages = pPages;
    for (int id = 0; id < TAB_PAGE_NONE; ++id) {
        const auto page = static_cast<TAB_PAGE_E>(id);
        m_arrAction[id] = new QAction(PageTitle::PageName(id), this);
        auto* btn = new MainTabButton(page, this);
        btn->hide();
        m_arrButton[id] = btn;
        connect(btn, &MainTabButton::clicked, this, &CCustomTabWidget::on_tabbar_clicked);
        connect(btn, &MainTabButton::closeClicked, this, &CCustomTabWidget::on_tabbar_closeClicked);
        connect(btn, &MainTabButton::drag_completed, this, &CCustomTabWidget::OnMoveHorizonal);
        connect(btn, &MainTabButton::drag_start, this, &CCustomTabWidget::OnDragStart);
        connect(btn, &MainTabButton::sigRefreshLineVisible, this, &CCustomTabWidget::slotRefreshLineVisible,
                Qt::QueuedConnection);
        connect(btn, &MainTabButton::keyMove, this, &CCustomTabWidget::OnTabKey);
    }
}

// Call after InitTabs, which creates the actions that are grouped here.
void CCustomTabWidget::InitMenuActions()
{
    m_pActionGroup = new QActionGroup(this);
    for (QAction* action : m_arrAction)
        m_pActionGroup->addAction(action);
    connect(m_pActionGroup, &QActionGroup::triggered, this, &CCustomTabWidget::OnTriggeredAction);
}

// Index for a newly opened tab that is not appended: the front of the strip, or just behind the
// home tab where that one is kept first.
int CCustomTabWidget::TabPosition(TAB_PAGE_E id) const
{
    return (m_bHomeTab && id != TAB_PAGE_HOME) ? 1 : 0;
}

// Changes list and layout together, which keeps their indexes equal. The index is clamped, so a
// caller may pass one past the end. The layout also makes the button a child of the strip.
void CCustomTabWidget::InsertVisible(int nIndex, MainTabButton* pBtn)
{
    nIndex = qBound(0, nIndex, m_listVisible.size());
    m_listVisible.insert(nIndex, pBtn);
    m_pTabLayout->insertWidget(nIndex, pBtn);
    pBtn->m_pContainer = this;
    pBtn->show();
}

// Does not hide the button: the caller hides it or inserts it again. For a button that is not in
// the strip the list and the layout stay as they are, which CloseTab relies on when it closes a
// tab of the menu.
void CCustomTabWidget::RemoveVisible(MainTabButton* pBtn)
{
    m_listVisible.removeAll(pBtn);
    m_pTabLayout->removeWidget(pBtn);
    pBtn->m_pContainer = nullptr;
}

PageForm* CCustomTabWidget::PageOf(TAB_PAGE_E id) const
{
    if (id < 0 || id >= TAB_PAGE_NONE)
        return nullptr;
    // A page source replaces the table altogether; if it returns null, the table is not tried.
    if (m_fnPage)
        return m_fnPage(id);
    return m_pPages ? m_pPages[id] : nullptr;
}

// Looks in the page area, not in the page table, so a page that exists but is parked or shown by
// another bar is not found. ShowTab uses this as its test for an open page.
PageForm* CCustomTabWidget::FindInArea(TAB_PAGE_E id) const
{
    if (!m_pPageLayout)
        return nullptr;
    for (int i = 0; i < m_pPageLayout->count(); ++i) {
        auto* page = qobject_cast<PageForm*>(m_pPageLayout->widget(i));
        if (page && page->m_ePageId == id)
            return page;
    }
    return nullptr;
}

// removeWidget leaves the page alive, and the new parent keeps it for the next opening. The caller
// must have checked m_pPageLayout.
void CCustomTabWidget::ParkPage(QWidget* pPage)
{
    m_pPageLayout->removeWidget(pPage);
    pPage->hide();
    pPage->setParent(m_pParkWindow);
    pPage->hide();
}

// Puts a page into the area but makes no tab for it; ShowTab does that afterwards. If the tab
// exists already, it is brought forward, out of the menu if need be, and the page is not added
// twice.
void CCustomTabWidget::AddPage(TAB_PAGE_E id, QWidget* pPage)
{
    if (id < 0 || id >= TAB_PAGE_NONE || !pPage || !m_pPageLayout)
        return;
    MainTabButton* btn = m_arrButton[id];
    if (btn && (m_listVisible.contains(btn) || m_listMenu.contains(btn))) {
        ShowTab(id, false, true, false);
        return;
    }
    m_pPageLayout->addWidget(pPage);
    if (auto* page = qobject_cast<PageForm*>(pPage))
        page->m_bOpened = true;
}

// Makes a page of the area current and gives it a tab if it has none. Returns false, with nothing
// changed, when the page is not in the area. bAppend matters for a new tab, bFromMenu for one now
// in the overflow menu, and bNoRefit leaves out the width check.
bool CCustomTabWidget::ShowTab(TAB_PAGE_E id, bool bAppend, bool bFromMenu, bool bNoRefit)
{
    PageForm* page = FindInArea(id);
    if (!page)
        return false;
    m_pPageLayout->setCurrentWidget(page);
    m_nCurPage = id;
    MainTabButton* btn = m_arrButton[id];
    if (!m_listVisible.contains(btn) && !m_listMenu.contains(btn)) {
        // Called when the page gets its tab, not on later switches to it.
        page->OnPageOpen();
        if (!bAppend) {
            InsertVisible(TabPosition(id), btn);
        } else if (!m_listMenu.isEmpty()) {
            // While the menu holds tabs, the end of the order is the end of the menu. With A B in
            // the strip and C in the menu, an appended D gives the menu C D; in the strip it would
            // overtake C.
            m_listMenu.append(btn);
            btn->hide();
        } else {
            InsertVisible(m_listVisible.size(), btn);
        }
    } else if (m_listMenu.contains(btn) && bFromMenu) {
        m_listMenu.removeAll(btn);
        // The tab goes to the front, not the end, because FitTabs pushes out tabs from the end and
        // could send it straight back.
        InsertVisible(m_bHomeTab ? 1 : 0, btn);
    }
    if (!bNoRefit)
        FitTabs();
    ReFreshMenu();
    slotRefreshLineVisible(id, false);
    FollowFocus();
    return true;
}

// For a tab that is already open, AddPage takes it out of the menu even when bFromMenu is false.
bool CCustomTabWidget::OpenTab(TAB_PAGE_E id, bool bAppend, bool bFromMenu)
{
    AddPage(id, PageOf(id));
    return ShowTab(id, bAppend, bFromMenu, false);
}

bool CCustomTabWidget::ShowOpenTab(TAB_PAGE_E id, bool bAppend, bool bFromMenu)
{
    return ShowTab(id, bAppend, bFromMenu, false);
}

// The page must have been added before; otherwise ShowTab finds nothing and no tab appears.
void CCustomTabWidget::AppendTab(TAB_PAGE_E id)
{
    if (id >= 0 && id < TAB_PAGE_NONE)
        ShowTab(id, true, false, false);
}

void CCustomTabWidget::CloseTab(TAB_PAGE_E id, bool bNotifyPage)
{
    if (id < 0 || id >= TAB_PAGE_NONE)
        return;
    MainTabButton* btn = m_arrButton[id];
    if (!m_listVisible.contains(btn) && !m_listMenu.contains(btn))
        return;
    // Read before the button leaves the list; -1 for a tab of the menu.
    const int place = m_listVisible.indexOf(btn);
    btn->hide();
    RemoveVisible(btn);
    m_listMenu.removeAll(btn);
    // With a home page in the area, closing a tab leads to it even if the closed tab was not the
    // current one.
    if (!ShowTab(TAB_PAGE_HOME, false, true, false) && m_nCurPage == id) {
        // No home tab (an auxiliary window): the neighbour becomes current
        // rather than no tab at all.
        const QList<TAB_PAGE_E> left = GetTabList();
        // Takes the left neighbour. Closing C in A B C has place 2 and picks index 1, B; closing A
        // has place 0, is clamped from -1 to 0 and picks B. A tab closed from the menu also ends
        // at index 0.
        if (!left.isEmpty())
            ShowTab(left.at(qBound(0, place - 1, left.size() - 1)), false, true, false);
    }
    if (m_pPageLayout) {
        // Runs backwards because ParkPage shortens the layout during the loop.
        for (int i = m_pPageLayout->count() - 1; i >= 0; --i) {
            auto* page = qobject_cast<PageForm*>(m_pPageLayout->widget(i));
            if (!page || page->m_ePageId != id)
                continue;
            ParkPage(page);
            page->m_bOpened = false;
            // OnDragStart passes false, as a page being dragged is moving and not closing.
            if (bNotifyPage)
                page->OnPageClose();
        }
    }
    FitTabs();
    ReFreshMenu();
    emit sigCloseTabBtn();
}

// Empties the page area, including widgets that are not a PageForm. The tab lists are left alone.
void CCustomTabWidget::CloseAllPages()
{
    if (!m_pPageLayout)
        return;
    for (int i = m_pPageLayout->count() - 1; i >= 0; --i) {
        QWidget* widget = m_pPageLayout->widget(i);
        auto* page = qobject_cast<PageForm*>(widget);
        m_pPageLayout->removeWidget(widget);
        if (page) {
            page->m_bOpened = false;
            page->OnPageClose();
        }
        widget->hide();
        widget->setParent(m_pParkWindow);
        widget->hide();
    }
}

QList<TAB_PAGE_E> CCustomTabWidget::VisibleTabs() const
{
    QList<TAB_PAGE_E> ids;
    for (MainTabButton* btn : m_listVisible)
        ids << btn->PageId();
    return ids;
}

QList<TAB_PAGE_E> CCustomTabWidget::MenuTabs() const
{
    QList<TAB_PAGE_E> ids;
    for (MainTabButton* btn : m_listMenu)
        ids << btn->PageId();
    return ids;
}

QList<TAB_PAGE_E> CCustomTabWidget::GetTabList() const
{
    return VisibleTabs() + MenuTabs();
}

// Moves one tab per pass and measures again. With a bar of 500 the limit is 450: tabs of 200, 150
// and 120 sum to 470, so the last goes to the menu. The next pass has 350, and 350 + 120 is still
// over 450, so the loop ends. Both directions compare with the same limit, so a tab just pushed
// out does not come back in the next pass.
void CCustomTabWidget::FitTabs()
{
    for (;;) {
        int sum = 0;
        for (MainTabButton* btn : m_listVisible) {
            btn->RefreshState();
            btn->show();
            // The natural width: the layout may have stretched the tab.
            sum += btn->sizeHint().width();
        }
        if (m_nAvailWidth - kFitMargin < sum && !m_listVisible.isEmpty()) {
            MainTabButton* last = m_listVisible.last();
            last->hide();
            RemoveVisible(last);
            // The last of the strip becomes the first of the menu, and the way back is the
            // reverse. That keeps the combined order of GetTabList unchanged by resizing.
            m_listMenu.prepend(last);
            ReFreshMenu();
            m_pMoreBtn->show();
            continue;
        }
        if (m_listMenu.isEmpty()) {
            m_pMoreBtn->hide();
            break;
        }
        MainTabButton* first = m_listMenu.first();
        first->RefreshState();
        if (sum + first->sizeHint().width() <= m_nAvailWidth - kFitMargin) {
            m_listMenu.removeFirst();
            InsertVisible(m_listVisible.size(), first);
            ReFreshMenu();
            continue;
        }
        break;
    }
    m_pTabLayout->update();
}

void CCustomTabWidget::RefreshTabStyle()
{
    for (MainTabButton* btn : m_arrButton)
        if (btn)
            btn->RefreshStyle();
}

void CCustomTabWidget::on_tabbar_clicked(TAB_PAGE_E nBtnId)
{
    MakeCurrent(nBtnId, true);
}

// m_nCurPage is set even if ShowTab then finds no page. Afterwards the pages in the area are told
// the new current id, the ones in the background included.
void CCustomTabWidget::MakeCurrent(TAB_PAGE_E id, bool bFromMenu)
{
    m_nCurPage = id;
    ShowTab(id, false, bFromMenu, true);
    if (!m_pPageLayout)
        return;
    for (int i = 0; i < m_pPageLayout->count(); ++i)
        if (auto* page = qobject_cast<PageForm*>(m_pPageLayout->widget(i)))
            page->OnCurTabChanged(id);
}

void CCustomTabWidget::SelectTab(TAB_PAGE_E id)
{
    if (id >= 0 && id < TAB_PAGE_NONE)
        MakeCurrent(id, false);
}

bool CCustomTabWidget::StepTab(int nStep)
{
    const QList<TAB_PAGE_E> tabs = GetTabList();
    const int n = tabs.size();
    const int at = tabs.indexOf(static_cast<TAB_PAGE_E>(m_nCurPage));
    // A single tab that is not current can still be selected; a single one that is current leaves
    // nowhere to go.
    if (n == 0 || (n == 1 && at == 0))
        return false;
    // A current page that has no tab (none yet) counts as standing before the first.
    const int from = at < 0 ? (nStep > 0 ? -1 : 0) : at;
    // The remainder of a negative number is negative in C++, hence the added n. From tab 0 of 4
    // with step -1: -1 % 4 is -1, plus 4 is 3, the last tab.
    SelectTab(tabs.at(((from + nStep) % n + n) % n));
    return true;
}

bool CCustomTabWidget::CloseCurrentTab()
{
    if (m_nCurPage < 0 || m_nCurPage >= TAB_PAGE_NONE || (m_bHomeTab && m_nCurPage == TAB_PAGE_HOME))
        return false;
    MainTabButton* btn = m_arrButton[m_nCurPage];
    if (!btn || (!m_listVisible.contains(btn) && !m_listMenu.contains(btn)))
        return false;
    // Goes through the slot and not CloseTab, so that an emptied strip also emits shut_down_aux.
    on_tabbar_closeClicked(static_cast<TAB_PAGE_E>(m_nCurPage));
    return true;
}

// Moves inside the strip without wrapping round, unlike StepTab. Left on the first tab does
// nothing.
void CCustomTabWidget::OnTabKey(TAB_PAGE_E nBtnId, int nKey)
{
    const int at = m_listVisible.indexOf(m_arrButton[nBtnId]);
    if (at < 0)
        return;
    int to = at;
    switch (nKey) {
    case Qt::Key_Left:
        to = at - 1;
        break;
    case Qt::Key_Right:
        to = at + 1;
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = m_listVisible.size() - 1;
        break;
    default:
        return;
    }
    // Right on the last tab is the one key that gets here. isHidden reports the button's own flag,
    // as FitTabs set it, whether or not the window is on screen.
    if (to >= m_listVisible.size() && !m_pMoreBtn->isHidden()) {
        m_pMoreBtn->setFocus(Qt::TabFocusReason);
        return;
    }
    if (to < 0 || to >= m_listVisible.size() || to == at)
        return;
    MainTabButton* target = m_listVisible.at(to);
    MakeCurrent(target->PageId(), true);
    target->setFocus(Qt::TabFocusReason);
}

void CCustomTabWidget::FollowFocus()
{
    // focusWidget also names a child that would get the focus later, so hasFocus is needed;
    // without it, switching pages could pull the keyboard away from another widget.
    QWidget* focus = focusWidget();
    if (!focus || !focus->hasFocus() || !qobject_cast<MainTabButton*>(focus))
        return;
    MainTabButton* current = TabButton(m_nCurPage);
    if (current && current != focus && m_listVisible.contains(current))
        current->setFocus(Qt::TabFocusReason);
}

void CCustomTabWidget::on_tabbar_closeClicked(TAB_PAGE_E nBtnId)
{
    CloseTab(nBtnId, true);
    if (m_listVisible.isEmpty())
        emit shut_down_aux();
}

// Works in three passes, later ones overriding earlier ones. First the lines of all strip tabs are
// on, then the tab id and its left neighbour get bVisible, and last the first tab in state 2 and
// its left neighbour lose theirs. In A B C D, a call with C and false clears B and C.
void CCustomTabWidget::slotRefreshLineVisible(TAB_PAGE_E id, bool bVisible)
{
    for (MainTabButton* btn : m_listVisible) {
        btn->RefreshState();
        btn->SetLineVisible(true);
    }
    for (int i = 0; i < m_listVisible.size(); ++i) {
        if (m_listVisible[i]->PageId() != id)
            continue;
        m_listVisible[i]->SetLineVisible(bVisible);
        if (i > 0)
            m_listVisible[i - 1]->SetLineVisible(bVisible);
        break;
    }
    for (int i = 0; i < m_listVisible.size(); ++i) {
        if (m_listVisible[i]->GetState() != 2)
            continue;
        m_listVisible[i]->SetLineVisible(false);
        if (i > 0)
            m_listVisible[i - 1]->SetLineVisible(false);
        break;
    }
}

// Closes the tab before the drag starts, so the page is parked and its m_bOpened is false while
// the user drags. Whether it was taken is read from that flag afterwards.
void CCustomTabWidget::OnDragStart(TAB_PAGE_E nBtnId)
{
    CloseTab(nBtnId, false);
    PageForm* page = PageOf(nBtnId);
    auto* mime = new QMimeData;
    mime->setProperty("type", kDragTabType);
    mime->setProperty("id", static_cast<int>(nBtnId));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    if (page) {
        const QPixmap shot = page->grab();
        drag->setPixmap(shot.scaled(int(shot.width() * 0.5), int(shot.height() * 0.5), Qt::KeepAspectRatio,
                                    Qt::FastTransformation));
    }
    // Blocks until the button is released. A drop on a tab strip runs OnDropEvent inside this
    // call.
    drag->exec(Qt::MoveAction);
    delete drag;
    // AddPage in the bar that took the drop sets m_bOpened. If it is still false, no bar wanted
    // the page and the owner is told.
    if (page && !page->m_bOpened)
        emit dragTab_out(nBtnId);
    if (m_pPageLayout && m_pPageLayout->count() == 0)
        emit shut_down_aux();
}

// The drop position is not used: a new tab goes to the front place given by TabPosition.
void CCustomTabWidget::OnDropEvent(TAB_PAGE_E nBtnId)
{
    AddPage(nBtnId, PageOf(nBtnId));
    ShowTab(nBtnId, false, true, false);
}

// Places the current tab by comparing nPosX, in strip coordinates, with the centres of the other
// tabs. With centres at 50, 150 and 350 and nPosX 200, it lands between the second and the third,
// at index 2.
void CCustomTabWidget::OnMoveHorizonal(int nPosX)
{
    MainTabButton* btn = (m_nCurPage >= 0 && m_nCurPage < TAB_PAGE_NONE) ? m_arrButton[m_nCurPage] : nullptr;
    if (m_nCurPage == TAB_PAGE_HOME || !btn || !m_listVisible.contains(btn)) {
        m_pTabLayout->update();
        return;
    }
    RemoveVisible(btn);
    const int n = m_listVisible.size();
    auto centre = [this](int i) {
        const QWidget* w = m_listVisible[i];
        const int left = w->x();
        const int right = left + w->width() - 1;
        return (left + right) / 2;
    };
    int index = 0;
    bool placed = false;
    for (int i = 0; i + 1 < n; ++i) {
        if (centre(i) <= nPosX && nPosX < centre(i + 1)) {
            index = i + 1;
            placed = true;
            break;
        }
    }
    // Outside the centres: at the end when to the right, otherwise at the front but behind a home
    // tab.
    if (!placed && n >= 1)
        index = nPosX >= centre(n - 1) ? n : TabPosition(btn->PageId());
    InsertVisible(index, btn);
    FitTabs();
}

void CCustomTabWidget::ReFreshMenu()
{
    // clear deletes actions that the menu owns. These belong to the bar, so they survive and can
    // be added again.
    m_pMenu->clear();
    for (MainTabButton* btn : m_listMenu)
        m_pMenu->addAction(m_arrAction[btn->PageId()]);
    m_pMoreBtn->setMenu(m_pMenu);
}

void CCustomTabWidget::OnTriggeredAction(QAction* pAction)
{
    for (int id = 0; id < TAB_PAGE_NONE; ++id) {
        if (m_arrAction[id] == pAction) {
            ShowTab(static_cast<TAB_PAGE_E>(id), false, true, false);
            return;
        }
    }
}

void CCustomTabWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_nAvailWidth = width();
    FitTabs();
}

// A plain QWidget subclass does not draw a style sheet's background by itself; this draws it.
void CCustomTabWidget::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
