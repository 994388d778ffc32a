#pragma once
// The tab widget "tabWidget" that fills a module page made of tabs.

#include <QtCore/QString>
#include <QtCore/QVector>

#include <functional>

class QTabWidget;
class QWidget;

namespace PageTabs {

// A tab of a module page: shown to a user who holds its right (kEveryone:
// to every user), set up by fnInit (when given) as it is shown.
struct Tab
{
    QWidget* pPage;
    QString strTitle;
    int nPermission;
    std::function<void()> fnInit;
};
constexpr int kEveryone = -1;

// The tabs of the user now logged in, in the order given, the first one
// current; the pages of the others are hidden. Nothing of the user before
// stays: the tabs are made again unless they are the same tabs.
void ShowPermitted(QTabWidget* pTabs, const QVector<Tab>& listTab);

// Lays the page out as one tab widget, nMargin from every edge.
QTabWidget* Fill(QWidget* pPage, int nMargin);

// Where a tab's content is made: the tab widget's own stack of pages. Made
// there, it stays where it is when its tab is added; made anywhere else, the
// add moves it, and under the application's style sheet a move styles every
// widget it holds again (a large share of building a page).
QWidget* TabParent(QTabWidget* pTabs);

} // namespace PageTabs
