#include "deferred_polish.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <vector>

namespace DeferredPolish {

namespace {

class ShowWatcher : public QObject
{
public:
    QHash<QWidget*, QPointer<QWidget>> roots;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        // Show reaches a widget before its first paint, after its children
        // had theirs; the subtree is polished here in one go.
        if (pEvent->type() == QEvent::Show && pWatched->isWidgetType())
            CatchUp(static_cast<QWidget*>(pWatched));
        return false;
    }
};

ShowWatcher& Watcher()
{
    static ShowWatcher* watcher = new ShowWatcher;
    return *watcher;
}

void PolishOne(QWidget* w)
{
    // What QWidget::ensurePolished sends, so widgets that react to their
    // polish do so again; QWidget sets WA_WState_Polished on it.
    QEvent polish(QEvent::Polish);
    QCoreApplication::sendEvent(w, &polish);
    QEvent change(QEvent::StyleChange);
    QCoreApplication::sendEvent(w, &change);
    w->update();
}

bool IsHiddenRoot(QWidget* w)
{
    if (w->windowType() == Qt::Desktop || w->isVisible())
        return false;
    QWidget* parent = w->parentWidget();
    return w->isWindow() || !parent || parent->isVisible();
}

} // namespace

void ChangeSheet(const QString& qss)
{
    if (qApp->styleSheet() == qss)
        return;
    ShowWatcher& watcher = Watcher();
    const QWidgetList all = QApplication::allWidgets();
    // Qt re-polishes (and un-polishes) only polished widgets, and sends its
    // style change only to widgets without a style of their own: hidden
    // widgets pass for such until their next show. A widget not visible is
    // a hidden root or lies under one, so one pass over all finds them.
    // Guarded: a widget's handler of the change may delete another widget.
    std::vector<QPointer<QWidget>> hiddenMarked;
    for (QWidget* w : all) {
        if (w->windowType() == Qt::Desktop || w->isVisible())
            continue;
        w->setAttribute(Qt::WA_WState_Polished, false);
        if (!w->testAttribute(Qt::WA_SetStyle)) {
            w->setAttribute(Qt::WA_SetStyle, true);
            hiddenMarked.emplace_back(w);
        }
        if (IsHiddenRoot(w) && !watcher.roots.contains(w)) {
            w->installEventFilter(&watcher);
            watcher.roots.insert(w, w);
        }
    }
    if (qApp->styleSheet().isEmpty() || qss.isEmpty()) {
        qApp->setStyleSheet(qss);
    } else {
        // Qt re-polishes a changed sheet once per widget per ancestor. A
        // removed sheet and a new one are one pass each. The removal passes
        // by every widget: none lays itself out for the plain style, and a
        // widget given a style of its own keeps its sheet.
        std::vector<QPointer<QWidget>> shown, shownMarked;
        for (QWidget* w : all) {
            if (!w->testAttribute(Qt::WA_WState_Polished))
                continue;
            shown.emplace_back(w);
            w->setAttribute(Qt::WA_WState_Polished, false);
            if (!w->testAttribute(Qt::WA_SetStyle)) {
                w->setAttribute(Qt::WA_SetStyle, true);
                shownMarked.emplace_back(w);
            }
        }
        qApp->setStyleSheet(QString());
        for (const QPointer<QWidget>& w : shown)
            if (w)
                w->setAttribute(Qt::WA_WState_Polished, true);
        for (const QPointer<QWidget>& w : shownMarked)
            if (w)
                w->setAttribute(Qt::WA_SetStyle, false);
        qApp->setStyleSheet(qss);
    }
    for (const QPointer<QWidget>& w : hiddenMarked)
        if (w)
            w->setAttribute(Qt::WA_SetStyle, false);
}

void CatchUp(QWidget* pRoot)
{
    if (!pRoot)
        return;
    pRoot->removeEventFilter(&Watcher());
    auto& roots = Watcher().roots;
    roots.remove(pRoot);
    for (auto it = roots.begin(); it != roots.end();)
        it = it->isNull() ? roots.erase(it) : it + 1;
    // Parents first: a child's rules depend on its parent's polish.
    std::vector<QWidget*> order{pRoot};
    for (size_t i = 0; i < order.size(); ++i)
        for (QObject* child : order[i]->children())
            if (child->isWidgetType())
                order.push_back(static_cast<QWidget*>(child));
    for (QWidget* w : order)
        if (!w->testAttribute(Qt::WA_WState_Polished))
            PolishOne(w);
}

int Pending()
{
    auto& roots = Watcher().roots;
    int n = 0;
    for (const auto& root : roots)
        n += root.isNull() ? 0 : 1;
    return n;
}

} // namespace DeferredPolish
