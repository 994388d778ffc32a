#include "deferred_polish.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>
#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace DeferredPolish {

namespace {

// Hidden subtrees waiting for their first show in the current sheet.
QHash<QWidget*, QPointer<QWidget>>& Roots()
{
    static auto* roots = new QHash<QWidget*, QPointer<QWidget>>;
    return *roots;
}

// A root that still exists (a dead one's address may be a new widget's).
bool IsRoot(QWidget* w)
{
    auto& roots = Roots();
    const auto it = roots.find(w);
    if (it == roots.end())
        return false;
    if (!it->isNull())
        return true;
    roots.erase(it);
    return false;
}

// Drops the roots destroyed while they waited.
void SweepRoots()
{
    auto& roots = Roots();
    for (auto it = roots.begin(); it != roots.end();)
        it = it->isNull() ? roots.erase(it) : std::next(it);
}

// Dialogs made and destroyed over a day leave their hidden parts behind:
// swept whenever the table has doubled since the last sweep, so it stays
// in proportion to the widgets alive.
void AddRoot(QWidget* w)
{
    static int s_nSwept = 0;
    auto& roots = Roots();
    roots.insert(w, w);
    if (roots.size() > 2 * s_nSwept + 256) {
        SweepRoots();
        s_nSwept = roots.size();
    }
}

// Set while a subtree is brought up to date: its polish passes.
bool g_bCatchingUp = false;

void ScheduleTrim();
void SchedulePartTrim();

// The parts whose polished widgets are trimmed while they are hidden.
QHash<QWidget*, QPointer<QWidget>>& TrimmedParts()
{
    static auto* parts = new QHash<QWidget*, QPointer<QWidget>>;
    return *parts;
}

bool IsTrimmedPart(QWidget* w)
{
    const auto it = TrimmedParts().constFind(w);
    return it != TrimmedParts().constEnd() && !it->isNull();
}

// A widget hidden under a parent not shown yet is polished on its first
// show, not with its parent: most hidden parts (tool bars of video windows,
// panels, pop-ups, a page's other modes) are never shown, and every polished
// widget costs again at each change of skin. The first Show inside such a
// subtree, before any of it is painted or has its own show handled,
// polishes all of it but the parts hidden in it.
class ShowFilter : public QObject
{
public:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (!pWatched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(pWatched);
        // Qt asks every new widget to polish itself soon after it is made;
        // one not shown by then is polished when it shows, is measured or
        // its parent shows.
        if (pEvent->type() == QEvent::PolishRequest) {
            if (w->isVisible())
                return false;
            ScheduleTrim();
            return true;
        }
        if (pEvent->type() == QEvent::Polish)
            return !g_bCatchingUp && WaitsForShow(w);
        if (pEvent->type() == QEvent::Hide && IsTrimmedPart(w))
            SchedulePartTrim();
        if (pEvent->type() == QEvent::Show && !Roots().isEmpty()) {
            // The outermost waiting subtree the widget lies in.
            QWidget* top = nullptr;
            for (QWidget* a = w; a; a = a->parentWidget()) {
                if (IsRoot(a))
                    top = a;
                if (a->isWindow())
                    break;
            }
            if (top)
                CatchUp(top);
        }
        return false;
    }

private:
    static bool WaitsForShow(QWidget* w)
    {
        // One polished already (from a base class's constructor, under that
        // class's name) takes Qt's polish as its class's.
        if (w->isWindow() || w->isVisible() || w->testAttribute(Qt::WA_WState_Polished))
            return false;
        // Under a parent that shows: it shows now or is measured.
        QWidget* parent = w->parentWidget();
        if (!parent || parent->isVisible())
            return false;
        // In a part hidden under a parent not shown, or waiting already.
        for (QWidget* a = w; a && !a->isWindow(); a = a->parentWidget()) {
            if (a != w && a->testAttribute(Qt::WA_WState_Polished))
                return false;
            if (IsRoot(a))
                return true;
            QWidget* above = a->parentWidget();
            if (a->isHidden() && above && !above->isVisible()) {
                AddRoot(a);
                return true;
            }
        }
        return false;
    }
};

void InstallFilter()
{
    static ShowFilter* filter = nullptr;
    if (!filter && qApp) {
        filter = new ShowFilter;
        qApp->installEventFilter(filter);
    }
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

// The outermost part not shown above a widget not shown: what its next show
// starts from.
QWidget* HiddenRootOf(QWidget* w)
{
    QWidget* a = w;
    while (!a->isWindow()) {
        QWidget* parent = a->parentWidget();
        if (!parent || parent->isVisible())
            break;
        a = parent;
    }
    return a;
}

// Qt keeps the style rules it worked out for a widget (to measure it for
// its layout, or when a parent's own sheet polished it) until the next
// change of sheet, and then frees those of every widget in one go. Pages
// built whole leave them for every hidden part, measured but never shown:
// the first switch of skin spent about 100 ms of its stall freeing them.
// Widgets still hidden a moment after a build are set back, a few at a
// time in idle turns, to a widget waiting for its show: unpolished (which
// gives back what the sheet changed on them and drops their rules) under a
// root that polishes them when they show.
const int kTrimDelayMs = 400;
// Parts registered with TrimWhenHidden: a tab flipped back to within this
// keeps what it was polished with.
int g_nPartTrimDelayMs = 10000;
const int kTrimTurnMs = 3;

std::vector<QPointer<QWidget>>& TrimQueue()
{
    static auto* queue = new std::vector<QPointer<QWidget>>;
    return *queue;
}

bool NeedsTrim(const QWidget* w)
{
    return w->windowType() != Qt::Desktop && !w->isVisible() && !w->testAttribute(Qt::WA_WState_Polished)
           && w->testAttribute(Qt::WA_StyleSheet) && !qApp->styleSheet().isEmpty();
}

// A polished widget of a part hidden inside a shown window (a page behind
// the current one).
bool InHiddenPart(QWidget* w)
{
    if (w->windowType() == Qt::Desktop || w->isVisible() || !w->testAttribute(Qt::WA_WState_Polished)
        || !w->testAttribute(Qt::WA_StyleSheet) || qApp->styleSheet().isEmpty())
        return false;
    for (QWidget* a = w; a && !a->isWindow(); a = a->parentWidget())
        if (IsTrimmedPart(a))
            return a->isHidden() && a->parentWidget() && a->parentWidget()->isVisible();
    return false;
}

enum class TrimTimerKind
{
    AfterBuild,
    AfterHide,
    Turn
};

QTimer* TrimTimer(TrimTimerKind eKind)
{
    static QTimer* delay = nullptr;
    static QTimer* hidden = nullptr;
    static QTimer* turn = nullptr;
    if (!delay) {
        delay = new QTimer(qApp);
        delay->setSingleShot(true);
        delay->setInterval(kTrimDelayMs);
        hidden = new QTimer(qApp);
        hidden->setSingleShot(true);
        hidden->setInterval(g_nPartTrimDelayMs);
        turn = new QTimer(qApp);
        turn->setInterval(1);
        auto pass = [] {
            // Children before their parents: a parent given back its font
            // hands it on to children still styled, whose rules Qt would
            // work out again.
            std::vector<std::pair<int, QWidget*>> found;
            for (QWidget* w : QApplication::allWidgets()) {
                if (!NeedsTrim(w) && !InHiddenPart(w))
                    continue;
                int depth = 0;
                for (QWidget* a = w->parentWidget(); a; a = a->parentWidget())
                    ++depth;
                found.emplace_back(depth, w);
            }
            std::stable_sort(found.begin(), found.end(),
                             [](const std::pair<int, QWidget*>& a, const std::pair<int, QWidget*>& b) { return a.first < b.first; });
            auto& queue = TrimQueue();
            queue.clear();
            queue.reserve(found.size());
            // Taken from the back: deepest first.
            for (const auto& f : found)
                queue.emplace_back(f.second);
            if (!queue.empty())
                turn->start();
        };
        QObject::connect(delay, &QTimer::timeout, pass);
        QObject::connect(hidden, &QTimer::timeout, pass);
        QObject::connect(turn, &QTimer::timeout, [] {
            auto& queue = TrimQueue();
            QElapsedTimer spent;
            spent.start();
            while (!queue.empty() && spent.elapsed() < kTrimTurnMs) {
                QWidget* w = queue.back().data();
                queue.pop_back();
                const bool polished = w && InHiddenPart(w);
                if (!w || (!polished && !NeedsTrim(w)))
                    continue;
                // Only parts hidden in a shown window: a window shown later
                // may be shown, read or grabbed by other means first.
                QWidget* root = HiddenRootOf(w);
                if (root->isWindow())
                    continue;
                AddRoot(root);
                w->style()->unpolish(w);
                // Polished again with its part's next show (CatchUp).
                if (polished)
                    w->setAttribute(Qt::WA_WState_Polished, false);
            }
            if (queue.empty())
                turn->stop();
        });
    }
    switch (eKind) {
    case TrimTimerKind::AfterBuild:
        return delay;
    case TrimTimerKind::AfterHide:
        return hidden;
    case TrimTimerKind::Turn:
        break;
    }
    return turn;
}

// Again a while after the last widget made hidden.
void ScheduleTrim()
{
    if (qApp && !qApp->closingDown())
        TrimTimer(TrimTimerKind::AfterBuild)->start();
}

// A while after the last part hidden: one looked at again soon (a tab
// flipped back to) keeps its rules.
void SchedulePartTrim()
{
    if (qApp && !qApp->closingDown())
        TrimTimer(TrimTimerKind::AfterHide)->start();
}

} // namespace

void DeferHiddenPolish()
{
    InstallFilter();
}

void ChangeSheet(const QString& qss, const std::function<void()>& fnWidgetSheets)
{
    InstallFilter();
    if (qApp->styleSheet() == qss) {
        if (fnWidgetSheets)
            fnWidgetSheets();
        return;
    }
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
        if (IsHiddenRoot(w))
            AddRoot(w);
    }
    if (qApp->styleSheet().isEmpty() || qss.isEmpty()) {
        if (fnWidgetSheets && !qss.isEmpty())
            fnWidgetSheets();
        qApp->setStyleSheet(qss);
        if (fnWidgetSheets && qss.isEmpty())
            fnWidgetSheets();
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
        if (fnWidgetSheets)
            fnWidgetSheets();
        qApp->setStyleSheet(qss);
    }
    for (const QPointer<QWidget>& w : hiddenMarked)
        if (w)
            w->setAttribute(Qt::WA_SetStyle, false);
}

void TrimWhenHidden(QWidget* pRoot)
{
    if (!pRoot)
        return;
    InstallFilter();
    auto& parts = TrimmedParts();
    for (auto it = parts.begin(); it != parts.end();)
        it = it->isNull() ? parts.erase(it) : std::next(it);
    parts.insert(pRoot, pRoot);
    if (pRoot->isHidden())
        SchedulePartTrim();
}

void SetPartTrimDelayMs(int nMs)
{
    g_nPartTrimDelayMs = qMax(0, nMs);
    TrimTimer(TrimTimerKind::AfterHide)->setInterval(g_nPartTrimDelayMs);
}

void CatchUp(QWidget* pRoot, bool bHiddenToo)
{
    if (!pRoot)
        return;
    Roots().remove(pRoot);
    // Parents first: a child's rules depend on its parent's polish. A part
    // hidden under the widget waits for its own show.
    std::vector<QWidget*> order{pRoot};
    for (size_t i = 0; i < order.size(); ++i)
        for (QObject* child : order[i]->children()) {
            if (!child->isWidgetType())
                continue;
            auto* c = static_cast<QWidget*>(child);
            if (!bHiddenToo && c->isHidden() && !c->isVisible() && !c->testAttribute(Qt::WA_WState_Polished)) {
                AddRoot(c);
                continue;
            }
            order.push_back(c);
        }
    const bool wasCatchingUp = g_bCatchingUp;
    g_bCatchingUp = true;
    for (QWidget* w : order)
        if (!w->testAttribute(Qt::WA_WState_Polished))
            PolishOne(w);
    g_bCatchingUp = wasCatchingUp;
}

int Pending()
{
    SweepRoots();
    return Roots().size();
}

} // namespace DeferredPolish
