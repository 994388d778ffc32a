// A modal dialog blocks the other windows: a widget shown hears of it, and
// a window, shown or hidden (a window that plays alarms pauses on it); a
// hidden widget inside a window does not, nor do the widgets it holds.
#include "testmain.h"

#include <QtTest/QtTest>
#include <QtWidgets/QDialog>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include <memory>

namespace {

// Counts the block and unblock news a widget hears.
class BlockNews : public QWidget
{
public:
    explicit BlockNews(QWidget* parent) : QWidget(parent)
    {
        if (parent && parent->layout())
            parent->layout()->addWidget(this);
    }
    int blocked = 0;
    int unblocked = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::WindowBlocked)
            ++blocked;
        else if (e->type() == QEvent::WindowUnblocked)
            ++unblocked;
        return QWidget::event(e);
    }
};

} // namespace

class TestModalNews : public QObject
{
    Q_OBJECT
private slots:
    void onlyShownWidgetsHearOfAModalDialog()
    {
        std::unique_ptr<QWidget> shown(new QWidget);
        new QVBoxLayout(shown.get());
        auto* inShown = new BlockNews(shown.get());
        auto* hiddenPart = new BlockNews(shown.get());
        new QVBoxLayout(hiddenPart);
        auto* inHiddenPart = new BlockNews(hiddenPart);
        std::unique_ptr<BlockNews> hidden(new BlockNews(nullptr));
        new QVBoxLayout(hidden.get());
        auto* inHidden = new BlockNews(hidden.get());
        // A native window inside the hidden one, as a video pane is.
        inHidden->winId();
        hidden->show();
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        hiddenPart->hide();
        hidden->hide();

        QDialog modal;
        modal.setModal(true);
        modal.show();
        QTRY_COMPARE(inShown->blocked, 1);
        modal.hide();
        QTRY_COMPARE(inShown->unblocked, 1);
        QCOMPARE(hidden->blocked, 1);
        QCOMPARE(hidden->unblocked, 1);
        for (BlockNews* quiet : {hiddenPart, inHiddenPart, inHidden}) {
            QCOMPARE(quiet->blocked, 0);
            QCOMPARE(quiet->unblocked, 0);
        }
    }
};

CORVANE_TEST(TestModalNews)
#include "tst_modalnews.moc"
