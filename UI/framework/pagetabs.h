#pragma once
// The tab widget "tabWidget" that fills a module page made of tabs.

class QTabWidget;
class QWidget;

namespace PageTabs {

// Lays the page out as one tab widget, nMargin from every edge.
QTabWidget* Fill(QWidget* pPage, int nMargin);

} // namespace PageTabs
