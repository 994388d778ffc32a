#pragma once
// The tab widget "tabWidget" that fills a module page made of tabs.

class QTabWidget;
class QWidget;

namespace PageTabs {

// Lays the page out as one tab widget, nMargin from every edge.
QTabWidget* Fill(QWidget* pPage, int nMargin);

// Where a tab's content is made: the tab widget's own stack of pages. Made
// there, it stays where it is when its tab is added; made anywhere else, the
// add moves it, and under the application's style sheet a move styles every
// widget it holds again (a large share of building a page).
QWidget* TabParent(QTabWidget* pTabs);

} // namespace PageTabs
