// A modal window shown or hidden (the login dialog, a question) blocks or
// unblocks every other window, and Qt tells each widget of each of them in
// turn, and again each native window inside them (every video pane): the
// main window alone has thousands, and a login after a switch of user
// waited 20 ms for the news reaching its hidden widgets. A hidden widget
// inside a window has nothing to do with it: it and what it holds hear
// nothing. A window hears it shown or hidden (a window that plays alarms
// keeps its pause by it across a hide); its hidden widgets then stop it at
// once. (Qt keeps each window's own blocked state either way; it only tells
// the widgets.)
#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace {

class HiddenWidgetsHearNoBlock : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        const QEvent::Type type = pEvent->type();
        if (type != QEvent::WindowBlocked && type != QEvent::WindowUnblocked)
            return false;
        if (!pWatched->isWidgetType())
            return false;
        const auto* w = static_cast<QWidget*>(pWatched);
        return !w->isWindow() && !w->isVisible();
    }
};

void InstallHiddenWidgetsFilter()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    qApp->installEventFilter(new HiddenWidgetsHearNoBlock(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallHiddenWidgetsFilter)
