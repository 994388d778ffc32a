/*
 * Keeps one page per wall in a tab widget whose tab bar is hidden, so the visible page changes
 * through SelectWall and not by a click on a tab. Pages are found by comparing wall ids, as tab
 * indexes shift when a page is removed. Signals of every canvas are passed on as the area's own,
 * and service changes are handed down to the canvases. When a canvas has changed, refreshctrlpanel
 * tells the listener which wall's controls to update.
 */
#include "wall/operate/wallarea.h"

#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/operate/wallcustommenu.h"
#include "wall/operate/wallvideowall.h"

#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

WallArea::WallArea(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WallArea"));
    resize(400, 300);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("WalltabWidget"));
    m_pTabs->tabBar()->hide();
    layout->addWidget(m_pTabs);
}

// Null for an index out of range or a widget of another type, so callers test the result.
WallVideoWall* WallArea::PageAt(int nIndex) const
{
    return qobject_cast<WallVideoWall*>(m_pTabs->widget(nIndex));
}

WallVideoWall* WallArea::AddWall(const CVideoWallInfo& oWall, bool bLive)
{
    // The page mode is fixed at construction, so SetPageMode affects only walls added after it.
    // The page has no parent until addTab gives it to the tab widget.
    auto* page = new WallVideoWall(m_nPageMode, oWall, bLive, nullptr);
    connect(page->Canvas(), &WallScene::select_changed, this, &WallArea::select_changed);
    connect(page->Canvas(), &WallScene::show_ptz, this, &WallArea::show_ptz);
    m_pTabs->addTab(page, WallAddWallBtn::LabelOf(oWall));
    return page;
}

void WallArea::RemoveWall(WALL_ID lWallId)
{
    // Runs backwards because removal shifts later tabs: with tabs 0, 1 and 2, removing 1 moves 2
    // to 1, a place a forward loop would skip.
    for (int i = m_pTabs->count() - 1; i >= 0; --i) {
        WallVideoWall* page = PageAt(i);
        if (page && page->Wall().lWallId == lWallId) {
            // removeTab does not delete the page, so it is deleted here. Pointers to it from
            // FindWall or Walls are invalid afterwards.
            m_pTabs->removeTab(i);
            delete page;
        }
    }
}

void WallArea::ClearWalls()
{
    for (int i = m_pTabs->count() - 1; i >= 0; --i) {
        QWidget* page = m_pTabs->widget(i);
        m_pTabs->removeTab(i);
        delete page;
    }
    m_pTabs->clear();
}

int WallArea::GetWallCount() const
{
    return m_pTabs->count();
}

QList<WallVideoWall*> WallArea::Walls() const
{
    QList<WallVideoWall*> pages;
    for (int i = 0; i < m_pTabs->count(); ++i)
        if (WallVideoWall* page = PageAt(i))
            pages.append(page);
    return pages;
}

// An unknown wall id leaves the current page showing.
void WallArea::SelectWall(const CVideoWallInfo& oWall)
{
    for (int i = 0; i < m_pTabs->count(); ++i)
        if (WallVideoWall* page = PageAt(i); page && page->Wall().lWallId == oWall.lWallId)
            m_pTabs->setCurrentIndex(i);
}

// Null when there are no pages.
WallVideoWall* WallArea::GetCurWall() const
{
    return qobject_cast<WallVideoWall*>(m_pTabs->currentWidget());
}

WallVideoWall* WallArea::FindWall(WALL_ID lWallId) const
{
    for (int i = 0; i < m_pTabs->count(); ++i)
        if (WallVideoWall* page = PageAt(i); page && page->Wall().lWallId == lWallId)
            return page;
    return nullptr;
}

WallPane* WallArea::GetSelPane() const
{
    WallVideoWall* page = GetCurWall();
    WallScene* canvas = page ? page->Canvas() : nullptr;
    return canvas ? canvas->GetSelPane() : nullptr;
}

void WallArea::UpdateWall(const CVideoWallInfo& oWall)
{
    for (int i = 0; i < m_pTabs->count(); ++i)
        if (WallVideoWall* page = PageAt(i); page && page->Wall().lWallId == oWall.lWallId) {
            // The page takes the new record before its tab text changes; later pages are not
            // visited.
            page->GetWallCap(oWall);
            m_pTabs->setTabText(i, QString::fromUtf8(oWall.strName.c_str()));
            return;
        }
}

void WallArea::RefreshWallScene(WALL_ID lWallId, SvcFor eFor)
{
    for (int i = 0; i < m_pTabs->count(); ++i)
        if (WallVideoWall* page = PageAt(i); page && page->Wall().lWallId == lWallId)
            page->Canvas()->RefreshCurScene(eFor);
    // Sent once, even if no page has this id, unlike in RefreshAudioOut.
    emit refreshctrlpanel(lWallId);
}

void WallArea::RefreshAudioOut(WALL_ID lWallId)
{
    if (WallVideoWall* page = FindWall(lWallId); page && page->Canvas()) {
        page->Canvas()->RefreshAudioOutState();
        emit refreshctrlpanel(lWallId);
    }
}

// Hidden pages get the list too, so they are up to date when selected. Each canvas that returns
// true has its wall's controls refreshed.
void WallArea::OnWindowsChanged(const VideoWallChangeList& listItem, int nOperation)
{
    for (int i = 0; i < m_pTabs->count(); ++i)
        if (WallVideoWall* page = PageAt(i); page && page->Canvas()->OnWndsChanged(listItem, nOperation))
            emit refreshctrlpanel(page->Wall().lWallId);
}

// Same path as OnWindowsChanged, with bSameController passed through to each canvas unchanged.
void WallArea::OnLedsChanged(const VideoWallChangeList& listItem, int nOperation, bool bSameController)
{
    for (int i = 0; i < m_pTabs->count(); ++i)
        if (WallVideoWall* page = PageAt(i); page && page->Canvas()->OnLedsChanged(listItem, nOperation, bSameController))
            emit refreshctrlpanel(page->Wall().lWallId);
}
