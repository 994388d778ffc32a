/*
 * Builds a page from two tab widgets with hidden tab bars, one holding wall grids and the other
 * control panels, plus a menu entry for each wall. The three are tied together by wall id, not by
 * tab index, and OnSwitchWall brings them to the same wall. InitPage empties the page and refills
 * it from the service's list, keeping only VIDEO_WALL_JN walls. After that, wall-change events
 * add, update or remove single walls, or cause a full reload when they carry no positive wall id.
 */
#include "wall/config/wallconfigform.h"
#include "wall/config/wall_contral.h"
#include "wall/config/wall_wnd.h"
#include "wall/operate/wallcustommenu.h"

#include "core/svc.h"
#include "core/syslog.h"
#include "framework/unreadnote.h"

#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>
#include <memory>

namespace {

// Operations of the wall-change event.
const int kScreenCtrlWallAdded = 0;
const int kScreenCtrlWallDeleted = 1;
const int kScreenCtrlWallModified = 2;

// Yields null when the index has no page or the page is of another class, so callers test the
// result before use.
WallWnd* ScreenCtrlGridOfTab(QTabWidget* pTabs, int nIndex)
{
    return qobject_cast<WallWnd*>(pTabs->widget(nIndex));
}

WallContral* ScreenCtrlPanelOfTab(QTabWidget* pTabs, int nIndex)
{
    return qobject_cast<WallContral*>(pTabs->widget(nIndex));
}

} // namespace

WallConfigForm::WallConfigForm(QWidget* parent) : PageForm(parent)
{
    // The function-local static registers the pointer type once, on the first construction; Qt
    // needs the registration to carry this type in queued signal arguments.
    static const int s_eventType = qRegisterMetaType<CEventBean*>("CEventBean*");
    Q_UNUSED(s_eventType);
    setObjectName(QStringLiteral("WallConfigForm"));
    resize(400, 300);
    auto* top = new QHBoxLayout(this);
    top->setObjectName(QStringLiteral("horizontalLayout"));
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);
    auto* left = new QFrame(this);
    left->setObjectName(QStringLiteral("frameCfgForm"));
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setSpacing(0);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    oMenuPanel = new WallCustomMenu(left);
    oMenuPanel->setObjectName(QStringLiteral("oMenuPanel"));
    leftColumn->addWidget(oMenuPanel);
    // A site without controller walls shows none; one whose walls could not
    // be read says so.
    m_pUnread = new UnreadNote(tr("The video walls could not be read."), left);
    leftColumn->addWidget(m_pUnread, 0, Qt::AlignTop);
    oWallTabWidget = new QTabWidget(left);
    leftColumn->addWidget(oWallTabWidget, 1);
    top->addWidget(left, 1);
    auto* right = new QVBoxLayout;
    right->setObjectName(QStringLiteral("verticalLayout_2"));
    right->setSpacing(0);
    right->setContentsMargins(-1, 0, 0, 0);
    oCfgTabWidget = new QTabWidget(this);
    oCfgTabWidget->setObjectName(QStringLiteral("oCfgTabWidget"));
    right->addWidget(oCfgTabWidget);
    top->addLayout(right, 0);

    oMenuPanel->HideAddButton();
    oWallTabWidget->setObjectName(QStringLiteral("WalltabWidget"));
    // With both tab bars hidden, pages change through OnSwitchWall, apart from Qt's own choice
    // when tabs are added or removed.
    oWallTabWidget->tabBar()->hide();
    oCfgTabWidget->tabBar()->hide();
    ShowWalls(false);
    connect(oMenuPanel, &WallCustomMenu::sig_swichwall, this, &WallConfigForm::OnSwitchWall);
    ServiceEvents::Connect(this, {EVENT_GROUP_VIDEO_WALL}, &WallConfigForm::OnReportEvent);
}

WallConfigForm::~WallConfigForm() = default;

void WallConfigForm::ShowWalls(bool bShow)
{
    oMenuPanel->setVisible(bShow);
    oWallTabWidget->setVisible(bShow);
    oCfgTabWidget->setVisible(bShow);
}

void WallConfigForm::InitPage()
{
    // Clearing comes first because AddWall ignores ids still in the map. It also hides the walls,
    // so they stay hidden when Take returns false below.
    ClearWalls();
    CServiceManager* svc = Svc();
    std::list<CVideoWallInfo> walls;
    if (!m_pUnread->Take(svc ? svc->VideoWallGetList(walls) : kSvcMissing))
        return;
    for (const CVideoWallInfo& wall : walls)
        if (wall.nWallType == VIDEO_WALL_JN)
            AddWall(wall);
    RefreshCurrentWall();
}

void WallConfigForm::AddWall(const CVideoWallInfo& oWall)
{
    // A repeated id is ignored, so an added event for a wall that InitPage has already loaded
    // makes no second tab or entry.
    if (m_mapEntry.contains(oWall.lWallId))
        return;
    const QString title = QString::fromUtf8(oWall.strName.c_str());
    auto* grid = new WallWnd;
    grid->SetWallInfo(oWall);
    grid->SetEditable(false);
    grid->LoadSceneWnds();
    oWallTabWidget->addTab(grid, title);
    oCfgTabWidget->addTab(new WallContral(oWall.lWallId, nullptr), title);
    auto* entry = new WallAddWallBtn(oWall, false, this);
    connect(entry, &WallAddWallBtn::sig_SelWall, this, &WallConfigForm::OnSwitchWall);
    m_mapEntry.insert(oWall.lWallId, entry);
    oMenuPanel->AddWallBtn(entry);
    // The first tab added becomes current by itself; later ones leave the current index alone.
    // With wall 3 on show, adding wall 5 therefore selects wall 3 again.
    RefreshCurrentWall();
}

void WallConfigForm::RefreshCurrentWall()
{
    if (oWallTabWidget->currentIndex() < 0) {
        ShowWalls(false);
        return;
    }
    ShowWalls(true);
    if (WallWnd* grid = ScreenCtrlGridOfTab(oWallTabWidget, oWallTabWidget->currentIndex()))
        OnSwitchWall(grid->GetWallInfo());
}

void WallConfigForm::OnSwitchWall(CVideoWallInfo oWall)
{
    if (m_mapEntry.contains(oWall.lWallId)) {
        oMenuPanel->SetCurWall(oWall.lWallId);
        for (auto it = m_mapEntry.constBegin(); it != m_mapEntry.constEnd(); ++it)
            it.value()->SetSelected(it.key() == oWall.lWallId);
    }
    // Each tab widget is searched for the id on its own, and an id without a tab leaves the
    // current page as it is.
    for (int i = oWallTabWidget->count() - 1; i >= 0; --i) {
        WallWnd* grid = ScreenCtrlGridOfTab(oWallTabWidget, i);
        if (grid && grid->GetWallInfo().lWallId == oWall.lWallId) {
            oWallTabWidget->setCurrentIndex(i);
            break;
        }
    }
    for (int i = oCfgTabWidget->count() - 1; i >= 0; --i) {
        WallContral* control = ScreenCtrlPanelOfTab(oCfgTabWidget, i);
        if (control && control->Wall() == oWall.lWallId) {
            oCfgTabWidget->setCurrentIndex(i);
            break;
        }
    }
}

void WallConfigForm::OnReportEvent(const SvcEvent& ev)
{
    if (ev.Type() != SVC_EVENT_WALL_CHANGED)
        return;
    // Param1 is the wall id and Param2 the operation: 7 with 1 removes wall 7, while an id of 0
    // reloads the whole page.
    if (ev.Param1() <= 0)
        InitPage();
    else
        OnWallChanged(ev.Param1(), static_cast<int>(ev.Param2()));
}

void WallConfigForm::OnWallChanged(WALL_ID lWallId, int nOperation)
{
    if (nOperation != kScreenCtrlWallAdded && nOperation != kScreenCtrlWallDeleted && nOperation != kScreenCtrlWallModified)
        return;
    // A deletion works from the id alone; the other operations first read the wall's current data
    // and stop if that fails.
    if (nOperation == kScreenCtrlWallDeleted) {
        RemoveWall(lWallId);
    } else {
        CServiceManager* svc = Svc();
        CVideoWallInfo wall;
        if (!svc || svc->VideoWallGetWall(lWallId, wall) != SVC_OK) {
            SYS_LOG_AT(LOG_LEVEL_FAILED, "UI/wall_configform", __LINE__, QStringLiteral("Failed to get added wall %1 info").arg(lWallId));
            return;
        }
        // Only additions are filtered by type. A modified wall of another type was never given an
        // entry or a tab, so UpdateWall finds no match and changes nothing.
        if (nOperation == kScreenCtrlWallAdded && wall.nWallType == VIDEO_WALL_JN)
            AddWall(wall);
        else if (nOperation == kScreenCtrlWallModified)
            UpdateWall(wall);
    }
    ShowWalls(oWallTabWidget->count() > 0);
}

void WallConfigForm::UpdateWall(const CVideoWallInfo& oWall)
{
    if (WallAddWallBtn* entry = m_mapEntry.value(oWall.lWallId)) {
        entry->OnEditWallInfo(oWall);
        oMenuPanel->Refresh();
    }
    for (int i = oWallTabWidget->count() - 1; i >= 0; --i) {
        WallWnd* grid = ScreenCtrlGridOfTab(oWallTabWidget, i);
        if (grid && grid->GetWallInfo().lWallId == oWall.lWallId) {
            grid->SetWallInfo(oWall);
            grid->SetEditable(false);
            oWallTabWidget->setTabText(i, QString::fromUtf8(oWall.strName.c_str()));
            break;
        }
    }
}

void WallConfigForm::RemoveWall(WALL_ID lWallId)
{
    // take() drops the entry from the map and gives null for an unknown id. Hiding makes the
    // button vanish at once, while deleteLater leaves its destruction to the event loop.
    if (WallAddWallBtn* entry = m_mapEntry.take(lWallId)) {
        oMenuPanel->RemoveWallBtn(entry);
        entry->hide();
        entry->deleteLater();
    }
    for (int i = oWallTabWidget->count() - 1; i >= 0; --i) {
        WallWnd* grid = ScreenCtrlGridOfTab(oWallTabWidget, i);
        if (grid && grid->GetWallInfo().lWallId == lWallId) {
            // removeTab only detaches the page, so the grid has to be deleted separately.
            oWallTabWidget->removeTab(i);
            delete grid;
            break;
        }
    }
    for (int i = oCfgTabWidget->count() - 1; i >= 0; --i) {
        WallContral* control = ScreenCtrlPanelOfTab(oCfgTabWidget, i);
        if (control && control->Wall() == lWallId) {
            oCfgTabWidget->removeTab(i);
            delete control;
            break;
        }
    }
    // If the removed wall was on show, Qt has already picked another tab in each widget. This
    // takes the grid's wall and brings the menu and control panel into line with it, or hides
    // everything once no tab is left.
    RefreshCurrentWall();
}

void WallConfigForm::ClearWalls()
{
    // Each button leaves the layout before it is deleted. The map holds dangling pointers from
    // here until it is cleared, so nothing may look up an entry in between.
    for (WallAddWallBtn* entry : m_mapEntry) {
        oMenuPanel->RemoveFromLayout(entry);
        delete entry;
    }
    m_mapEntry.clear();
    oMenuPanel->Clear();
    // Counting down keeps the remaining indexes valid: with three tabs, i takes 2, 1 and 0,
    // whereas counting up would skip the tab that slides into the freed index.
    for (int i = oWallTabWidget->count() - 1; i >= 0; --i) {
        QWidget* grid = oWallTabWidget->widget(i);
        oWallTabWidget->removeTab(i);
        delete grid;
    }
    for (int i = oCfgTabWidget->count() - 1; i >= 0; --i) {
        QWidget* control = oCfgTabWidget->widget(i);
        oCfgTabWidget->removeTab(i);
        delete control;
    }
    oWallTabWidget->clear();
    oCfgTabWidget->clear();
    ShowWalls(false);
}
