#include "windowkeys.h"

#include "ccustomtabwidget.h"
#include "maintabbutton.h"

#include "core/first_field.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QShortcut>
#include <QtWidgets/QWidget>

namespace {

bool TakesTab(const QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisible() && w->isEnabled();
}

bool Holds(const QWidget* pRoot, const QWidget* w)
{
    return pRoot && w && (pRoot == w || pRoot->isAncestorOf(w));
}

} // namespace

WindowKeys::WindowKeys(QWidget* pWindow, CCustomTabWidget* pTabs, QWidget* pPageArea, const QList<QWidget*>& listRegions)
    : QObject(pWindow), m_pWindow(pWindow), m_pTabs(pTabs), m_pPageArea(pPageArea)
{
    for (QWidget* region : listRegions)
        m_listRegions << region;
    const auto bind = [this](const QKeySequence& key, void (WindowKeys::*pfn)(int), int nArg) {
        auto* shortcut = new QShortcut(key, m_pWindow);
        connect(shortcut, &QShortcut::activated, this, [this, pfn, nArg] { (this->*pfn)(nArg); });
    };
    for (const QKeySequence& key : NextTabKeys())
        bind(key, &WindowKeys::StepTab, 1);
    for (const QKeySequence& key : PreviousTabKeys())
        bind(key, &WindowKeys::StepTab, -1);
    // X reports Shift+Tab as Backtab.
    bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), &WindowKeys::StepTab, -1);
    bind(NextRegionKey(), &WindowKeys::StepRegion, 1);
    bind(PreviousRegionKey(), &WindowKeys::StepRegion, -1);
    auto* close = new QShortcut(CloseTabKey(), m_pWindow);
    connect(close, &QShortcut::activated, this, &WindowKeys::CloseTab);
}

QList<QKeySequence> WindowKeys::NextTabKeys()
{
    return {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)};
}

QList<QKeySequence> WindowKeys::PreviousTabKeys()
{
    return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)};
}

QKeySequence WindowKeys::CloseTabKey() { return QKeySequence(Qt::CTRL | Qt::Key_W); }
QKeySequence WindowKeys::NextRegionKey() { return QKeySequence(Qt::Key_F6); }
QKeySequence WindowKeys::PreviousRegionKey() { return QKeySequence(Qt::SHIFT | Qt::Key_F6); }

QString WindowKeys::Named(const QList<QKeySequence>& listKeys)
{
    QStringList names;
    for (const QKeySequence& key : listKeys)
        names << key.toString(QKeySequence::NativeText);
    return names.join(tr(" or "));
}

QString WindowKeys::RegionTip(const QString& strName, bool bAllKeys)
{
    QStringList lines{strName};
    lines << tr("Next part of the window: %1").arg(NextRegionKey().toString(QKeySequence::NativeText));
    lines << tr("Previous part of the window: %1").arg(PreviousRegionKey().toString(QKeySequence::NativeText));
    if (bAllKeys) {
        lines << tr("Next tab: %1").arg(Named(NextTabKeys()));
        lines << tr("Previous tab: %1").arg(Named(PreviousTabKeys()));
        lines << tr("Close tab: %1").arg(CloseTabKey().toString(QKeySequence::NativeText));
    }
    return lines.join(QLatin1Char('\n'));
}

void WindowKeys::StepTab(int nStep)
{
    const bool onTabs = Holds(m_pTabs, QApplication::focusWidget());
    if (!m_pTabs->StepTab(nStep))
        return;
    if (onTabs)
        if (QWidget* tab = Entry(m_listRegions.indexOf(m_pTabs)))
            tab->setFocus(Qt::TabFocusReason);
}

void WindowKeys::CloseTab()
{
    const bool onTabs = Holds(m_pTabs, QApplication::focusWidget());
    if (!m_pTabs->CloseCurrentTab())
        return;
    QWidget* next = onTabs ? Entry(m_listRegions.indexOf(m_pTabs)) : nullptr;
    // The closed page had the keyboard: the page shown now takes it.
    if (!onTabs && !QApplication::focusWidget())
        next = Entry(m_listRegions.indexOf(m_pPageArea));
    if (next)
        next->setFocus(Qt::TabFocusReason);
}

void WindowKeys::StepRegion(int nStep)
{
    const int n = m_listRegions.size();
    if (n == 0)
        return;
    int current = FocusRegion();
    // Nowhere yet: F6 goes to the page, Shift+F6 to the region before it.
    if (current < 0)
        current = m_listRegions.indexOf(m_pPageArea) - (nStep > 0 ? 1 : 0);
    for (int k = 1; k <= n; ++k) {
        const int region = ((current + k * nStep) % n + n) % n;
        if (QWidget* entry = Entry(region)) {
            // A region of a window of its own (the alarm panel) takes the keyboard with its window.
            if (entry->window() != QApplication::activeWindow())
                entry->window()->activateWindow();
            entry->setFocus(nStep > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void WindowKeys::FocusPage()
{
    QWidget* page = CurrentPage();
    QWidget* focus = m_pWindow->focusWidget();
    if (!page || (focus && Holds(page, focus) && !focus->isHidden()))
        return;
    if (QWidget* entry = Entry(m_listRegions.indexOf(m_pPageArea)))
        entry->setFocus(Qt::OtherFocusReason);
}

bool WindowKeys::TabStep(bool bNext)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != m_pWindow)
        return false;
    QList<QWidget*> order;
    for (const QPointer<QWidget>& region : m_listRegions)
        if (region && region->window() == m_pWindow)
            order += StopsOf(region == m_pPageArea ? CurrentPage() : region.data());
    const int at = order.indexOf(focus);
    if (at < 0)
        return false;
    const int n = order.size();
    order.at(((at + (bNext ? 1 : -1)) % n + n) % n)->setFocus(bNext ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

int WindowKeys::FocusRegion() const
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return -1;
    int found = -1;
    for (int i = 0; i < m_listRegions.size(); ++i) {
        // The innermost region that holds it: the tab bar, not the title bar around it.
        if (Holds(m_listRegions.at(i), focus) && (found < 0 || m_listRegions.at(found)->isAncestorOf(m_listRegions.at(i))))
            found = i;
    }
    return found;
}

QWidget* WindowKeys::CurrentPage() const
{
    if (!m_pPageArea)
        return nullptr;
    for (QWidget* child : m_pPageArea->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isHidden() && !child->isWindow())
            return child;
    return nullptr;
}

QList<QWidget*> WindowKeys::StopsOf(QWidget* pRoot) const
{
    QList<QWidget*> stops;
    if (!pRoot)
        return stops;
    QWidget* w = pRoot;
    do {
        if (TakesTab(w) && Holds(pRoot, w)) {
            bool inner = false;
            for (const QPointer<QWidget>& region : m_listRegions)
                if (region && region != pRoot && pRoot->isAncestorOf(region) && Holds(region, w))
                    inner = true;
            if (!inner)
                stops << w;
        }
        w = w->nextInFocusChain();
    } while (w && w != pRoot);
    return stops;
}

QWidget* WindowKeys::Entry(int nRegion) const
{
    if (nRegion < 0 || nRegion >= m_listRegions.size())
        return nullptr;
    QWidget* region = m_listRegions.at(nRegion);
    if (!region)
        return nullptr;
    if (region == m_pTabs) {
        MainTabButton* current = m_pTabs->TabButton(m_pTabs->m_nCurPage);
        if (current && TakesTab(current) && current->m_pContainer == m_pTabs)
            return current;
    } else if (region == m_pPageArea) {
        QWidget* page = CurrentPage();
        if (!page)
            return nullptr;
        // Where the page's focus last was, else its first field (where a
        // user starts typing: the keyword box), else its first stop.
        QWidget* last = page->focusWidget();
        if (last && last != page && page->isAncestorOf(last) && TakesTab(last))
            return last;
        const QList<QWidget*> stops = StopsOf(page);
        for (QWidget* stop : stops)
            if (FirstField::IsInput(stop))
                return stop;
        return stops.isEmpty() ? nullptr : stops.first();
    }
    const QList<QWidget*> stops = StopsOf(region);
    return stops.isEmpty() ? nullptr : stops.first();
}
