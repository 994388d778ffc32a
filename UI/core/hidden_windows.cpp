// A modal window shown or hidden (the login dialog, a question) blocks or
// unblocks every other window, and Qt tells each widget of each of them in
// turn, and again each native window inside them (every video pane): the
// main window alone has thousands, and a login after a switch of user
// waited 20 ms for the news reaching its hidden widgets. A hidden widget has
// nothing to do with it: it and what it holds hear nothing. (Qt keeps each
// window's own blocked state either way; it only tells the widgets.)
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
        return pWatched->isWidgetType() && !static_cast<QWidget*>(pWatched)->isVisible();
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
