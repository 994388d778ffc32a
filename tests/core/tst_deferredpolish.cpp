#include "testmain.h"

#include "core/deferred_polish.h"
#include "core/single_application.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace {

QString Sheet(const char* colour)
{
    return QStringLiteral("QLabel#probe{color:%1} QPushButton#probe{color:%1}").arg(QLatin1String(colour));
}

QString Colour(const QWidget* w)
{
    return w->palette().color(QPalette::WindowText).name();
}

// Counts what Qt's style machinery sends a widget.
class StyleEvents : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Polish || e->type() == QEvent::StyleChange)
            ++count;
        return false;
    }
};

// Notes the colour it has when it is shown, before its first paint.
class ShowProbe : public QLabel
{
public:
    explicit ShowProbe(QWidget* parent) : QLabel(QStringLiteral("probe"), parent)
    {
        setObjectName(QStringLiteral("probe"));
        parent->layout()->addWidget(this);
    }
    QString colourAtShow;

protected:
    void showEvent(QShowEvent* e) override
    {
        colourAtShow = Colour(this);
        QLabel::showEvent(e);
    }
};

QLabel* Probe(QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("probe"), parent);
    label->setObjectName(QStringLiteral("probe"));
    if (parent && parent->layout())
        parent->layout()->addWidget(label);
    return label;
}

} // namespace

// A new skin restyles what shows at once and every hidden page or dialog on
// its next show, never leaving it in the old skin.
class TestDeferredPolish : public QObject
{
    Q_OBJECT

    // A window with a shown page and a hidden one, and a hidden dialog.
    struct Fixture
    {
        std::unique_ptr<QWidget> window{new QWidget};
        QStackedWidget* stack = new QStackedWidget(window.get());
        QWidget* shownPage = new QWidget;
        QWidget* hiddenPage = new QWidget;
        QLabel* shown = nullptr;
        QLabel* hidden = nullptr;
        QPushButton* hiddenButton = nullptr;
        std::unique_ptr<QDialog> dialog{new QDialog};
        QLabel* inDialog = nullptr;

        Fixture()
        {
            (new QVBoxLayout(window.get()))->addWidget(stack);
            new QVBoxLayout(shownPage);
            new QVBoxLayout(hiddenPage);
            new QVBoxLayout(dialog.get());
            stack->addWidget(shownPage);
            stack->addWidget(hiddenPage);
            shown = Probe(shownPage);
            // Deep in the hidden page, under a container with a sheet of its own.
            auto* inner = new QWidget(hiddenPage);
            inner->setStyleSheet(QStringLiteral("QWidget#inner{border:1px solid gray}"));
            inner->setObjectName(QStringLiteral("inner"));
            new QVBoxLayout(inner);
            hiddenPage->layout()->addWidget(inner);
            hidden = Probe(inner);
            hiddenButton = new QPushButton(QStringLiteral("probe"), inner);
            hiddenButton->setObjectName(QStringLiteral("probe"));
            inner->layout()->addWidget(hiddenButton);
            inDialog = Probe(dialog.get());
            // Everything polished once, as pages opened earlier are.
            stack->setCurrentIndex(1);
            window->show();
            dialog->show();
            QCoreApplication::processEvents();
            dialog->hide();
            stack->setCurrentIndex(0);
            QCoreApplication::processEvents();
        }
    };

    // A window whose panel is hidden when the window first shows; in the
    // panel a part hidden too.
    struct HiddenPanel
    {
        std::unique_ptr<QWidget> window{new QWidget};
        QWidget* panel = new QWidget(window.get());
        QWidget* part = nullptr;
        ShowProbe* inPanel = nullptr;
        ShowProbe* inPart = nullptr;

        HiddenPanel()
        {
            (new QVBoxLayout(window.get()))->addWidget(Probe(window.get()));
            window->layout()->addWidget(panel);
            new QVBoxLayout(panel);
            inPanel = new ShowProbe(panel);
            part = new QWidget(panel);
            new QVBoxLayout(part);
            panel->layout()->addWidget(part);
            inPart = new ShowProbe(part);
            part->hide();
            panel->hide();
            window->show();
            QCoreApplication::processEvents();
        }
    };

private slots:
    void initTestCase() { DeferredPolish::DeferHiddenPolish(); }
    void init() { qApp->setStyleSheet(Sheet("#ff0000")); }
    void cleanup() { qApp->setStyleSheet(QString()); }

    void hiddenWidgetsWaitForTheirShow()
    {
        Fixture f;
        QCOMPARE(Colour(f.hidden), QStringLiteral("#ff0000"));
        StyleEvents hiddenEvents;
        for (QWidget* w : {static_cast<QWidget*>(f.hidden), static_cast<QWidget*>(f.hiddenButton),
                           static_cast<QWidget*>(f.inDialog)})
            w->installEventFilter(&hiddenEvents);

        SingleApplication::ApplyStyleSheet(Sheet("#00ff00"));

        // What shows has the new skin; nothing hidden was touched.
        QCOMPARE(Colour(f.shown), QStringLiteral("#00ff00"));
        QCOMPARE(hiddenEvents.count, 0);
        QVERIFY(DeferredPolish::Pending() >= 2);

        f.stack->setCurrentIndex(1);
        QCOMPARE(Colour(f.hidden), QStringLiteral("#00ff00"));
        QCOMPARE(Colour(f.hiddenButton), QStringLiteral("#00ff00"));
        f.dialog->show();
        QCOMPARE(Colour(f.inDialog), QStringLiteral("#00ff00"));
    }

    void aPageHiddenOverSeveralSwitchesShowsTheLast()
    {
        Fixture f;
        SingleApplication::ApplyStyleSheet(Sheet("#00ff00"));
        SingleApplication::ApplyStyleSheet(Sheet("#0000ff"));
        QCOMPARE(Colour(f.shown), QStringLiteral("#0000ff"));
        f.stack->setCurrentIndex(1);
        QCOMPARE(Colour(f.hidden), QStringLiteral("#0000ff"));
        // And the page that went hidden meanwhile follows the next switch.
        SingleApplication::ApplyStyleSheet(Sheet("#ff00ff"));
        f.stack->setCurrentIndex(0);
        QCOMPARE(Colour(f.shown), QStringLiteral("#ff00ff"));
        QCOMPARE(Colour(f.hidden), QStringLiteral("#ff00ff"));
    }

    void widgetsAddedToAHiddenPageGetTheNewSkin()
    {
        Fixture f;
        SingleApplication::ApplyStyleSheet(Sheet("#00ff00"));
        QLabel* late = Probe(f.hiddenPage);
        f.stack->setCurrentIndex(1);
        QCOMPARE(Colour(late), QStringLiteral("#00ff00"));
        QCOMPARE(Colour(f.hidden), QStringLiteral("#00ff00"));
    }

    void aWidgetGivenTheStyleItShowsKeepsTheSheet()
    {
        Fixture f;
        auto* own = new QPushButton(QStringLiteral("probe"), f.shownPage);
        own->setObjectName(QStringLiteral("probe"));
        own->setStyle(own->style());
        f.shownPage->layout()->addWidget(own);
        own->show();
        QCoreApplication::processEvents();
        QCOMPARE(Colour(own), QStringLiteral("#ff0000"));
        SingleApplication::ApplyStyleSheet(Sheet("#00ff00"));
        QCOMPARE(Colour(own), QStringLiteral("#00ff00"));
    }

    void aDialogShownOverAHiddenPageTakesTheSkinAtOnce()
    {
        // A window of its own shows while the page that owns it is hidden.
        Fixture f;
        QDialog over(f.hiddenPage);
        new QVBoxLayout(&over);
        QLabel* label = Probe(&over);
        over.show();
        QTRY_VERIFY(label->isVisible());
        QVERIFY(!f.hiddenPage->isVisible());
        SingleApplication::ApplyStyleSheet(Sheet("#00ff00"));
        QCOMPARE(Colour(label), QStringLiteral("#00ff00"));
        QCOMPARE(Colour(f.shown), QStringLiteral("#00ff00"));
        f.stack->setCurrentIndex(1);
        QCOMPARE(Colour(f.hidden), QStringLiteral("#00ff00"));
    }

    void aPartHiddenAtTheFirstShowIsPolishedWhenItShows()
    {
        HiddenPanel f;
        QVERIFY(!f.inPanel->testAttribute(Qt::WA_WState_Polished));
        f.panel->show();
        // Styled before anything in it is shown; the part hidden in it waits.
        QCOMPARE(f.inPanel->colourAtShow, QStringLiteral("#ff0000"));
        QVERIFY(!f.inPart->testAttribute(Qt::WA_WState_Polished));
        f.part->show();
        QCOMPARE(f.inPart->colourAtShow, QStringLiteral("#ff0000"));
        // Shown again after a change of sheet: the new one.
        f.panel->hide();
        SingleApplication::ApplyStyleSheet(Sheet("#00ff00"));
        f.panel->show();
        QCOMPARE(f.inPart->colourAtShow, QStringLiteral("#00ff00"));
    }

    void aWaitingPartShowsTheSheetOfItsShow()
    {
        HiddenPanel f;
        SingleApplication::ApplyStyleSheet(Sheet("#00ff00"));
        SingleApplication::ApplyStyleSheet(Sheet("#0000ff"));
        // Added while it waits, and shown with the panel.
        auto* late = new ShowProbe(f.panel);
        f.part->show();
        f.panel->show();
        for (ShowProbe* probe : {f.inPanel, f.inPart, late})
            QCOMPARE(probe->colourAtShow, QStringLiteral("#0000ff"));
        // Read without a show.
        auto* other = new QWidget(f.window.get());
        new QVBoxLayout(other);
        QLabel* unshown = Probe(other);
        other->hide();
        QVERIFY(!unshown->testAttribute(Qt::WA_WState_Polished));
        DeferredPolish::CatchUp(other, true);
        QCOMPARE(Colour(unshown), QStringLiteral("#0000ff"));
    }

    void aWindowMadeButNotShownWaitsForItsShow()
    {
        // Qt asks each new widget to polish itself at the next turn.
        QWidget window;
        new QVBoxLayout(&window);
        QLabel* label = Probe(&window);
        QCoreApplication::processEvents();
        QVERIFY(!label->testAttribute(Qt::WA_WState_Polished));
        window.show();
        QCOMPARE(Colour(label), QStringLiteral("#ff0000"));
    }

    void aPartMeasuredWhileHiddenIsStyledWhenShown()
    {
        // A form that hides a part as it builds it, then measures its contents.
        QWidget window;
        new QVBoxLayout(&window);
        auto* part = new QWidget(&window);
        part->hide();
        window.layout()->addWidget(part);
        new QVBoxLayout(part);
        auto* button = new QPushButton(QStringLiteral("probe"), part);
        button->setObjectName(QStringLiteral("probe"));
        part->layout()->addWidget(button);
        button->sizeHint();
        window.show();
        QCoreApplication::processEvents();
        QVERIFY(!button->testAttribute(Qt::WA_WState_Polished));
        part->show();
        QCOMPARE(Colour(button), QStringLiteral("#ff0000"));
    }

    // Parts still hidden a moment after they were made are set back to
    // waiting for their show (Qt frees the rules it worked out for them
    // then, not all at the next switch): each shows in the sheet of its
    // show, and what a sheet set on one while hidden is given back.
    void partsSetBackWhileHiddenShowInTheSheetOfTheirShow()
    {
        HiddenPanel f;
        auto* button = new QPushButton(QStringLiteral("probe"), f.part);
        button->setObjectName(QStringLiteral("probe"));
        f.part->layout()->addWidget(button);
        button->sizeHint();
        // Polished while hidden, as a parent's own sheet polishes its children.
        QLabel* polished = Probe(f.part);
        polished->style()->polish(polished);
        QCOMPARE(Colour(polished), QStringLiteral("#ff0000"));
        QTRY_VERIFY(!button->testAttribute(Qt::WA_StyleSheet) && !polished->testAttribute(Qt::WA_StyleSheet));
        QCOMPARE(Colour(polished), QApplication::palette(polished).color(QPalette::WindowText).name());
        QVERIFY(f.window->isVisible());

        f.panel->show();
        f.part->show();
        QCOMPARE(Colour(button), QStringLiteral("#ff0000"));
        QCOMPARE(Colour(polished), QStringLiteral("#ff0000"));
        QCOMPARE(f.inPart->colourAtShow, QStringLiteral("#ff0000"));

        // Hidden again and shown after a switch.
        f.panel->hide();
        SingleApplication::ApplyStyleSheet(Sheet("#00ff00"));
        f.panel->show();
        QCOMPARE(Colour(button), QStringLiteral("#00ff00"));
        QCOMPARE(Colour(polished), QStringLiteral("#00ff00"));
    }

    // A page behind the current one gives back what it was polished with a
    // while after it is hidden (Qt's rules for it are freed then, not all
    // at the next switch), and shows in its sheet again when it comes back,
    // also after a switch made meanwhile. The page shown keeps its own.
    void aPageBehindTheCurrentOneIsSetBackWhileHidden()
    {
        DeferredPolish::SetPartTrimDelayMs(100);
        Fixture f;
        DeferredPolish::TrimWhenHidden(f.hiddenPage);
        DeferredPolish::TrimWhenHidden(f.shownPage);
        QTRY_VERIFY(!f.hidden->testAttribute(Qt::WA_WState_Polished) && !f.hiddenButton->testAttribute(Qt::WA_WState_Polished));
        QVERIFY(!f.hidden->testAttribute(Qt::WA_StyleSheet));
        QVERIFY(f.shown->testAttribute(Qt::WA_WState_Polished));
        QCOMPARE(Colour(f.shown), QStringLiteral("#ff0000"));

        f.stack->setCurrentIndex(1);
        QCOMPARE(Colour(f.hidden), QStringLiteral("#ff0000"));
        QCOMPARE(Colour(f.hiddenButton), QStringLiteral("#ff0000"));
        // The other way round, and a switch while the first page is set back.
        f.stack->setCurrentIndex(0);
        QTRY_VERIFY(!f.hidden->testAttribute(Qt::WA_WState_Polished));
        f.stack->setCurrentIndex(1);
        QTRY_VERIFY(!f.shown->testAttribute(Qt::WA_WState_Polished));
        SingleApplication::ApplyStyleSheet(Sheet("#00ff00"));
        QCOMPARE(Colour(f.hidden), QStringLiteral("#00ff00"));
        f.stack->setCurrentIndex(0);
        QCOMPARE(Colour(f.shown), QStringLiteral("#00ff00"));
        DeferredPolish::SetPartTrimDelayMs(10000);
    }

    // Sheets of their own set as a new application sheet goes in reach the
    // widgets with it: both in force once it is in.
    void ownSheetsSetWithANewSheetTakeBoth()
    {
        Fixture f;
        auto* own = new QLabel(QStringLiteral("probe"), f.shownPage);
        own->setObjectName(QStringLiteral("probe"));
        f.shownPage->layout()->addWidget(own);
        own->setStyleSheet(QStringLiteral("QLabel{background:#000001}"));
        QCoreApplication::processEvents();
        int calls = 0;
        DeferredPolish::ChangeSheet(Sheet("#0000ff"), [&] {
            ++calls;
            own->setStyleSheet(QStringLiteral("QLabel{background:#000002}"));
        });
        QCOMPARE(calls, 1);
        QCOMPARE(own->styleSheet(), QStringLiteral("QLabel{background:#000002}"));
        QCOMPARE(Colour(own), QStringLiteral("#0000ff"));
        QCOMPARE(own->palette().color(QPalette::Window).name(), QStringLiteral("#000002"));
        QCOMPARE(Colour(f.shown), QStringLiteral("#0000ff"));
        // The same sheet again: the widgets' sheets are set all the same.
        DeferredPolish::ChangeSheet(Sheet("#0000ff"), [&] { ++calls; });
        QCOMPARE(calls, 2);
    }

    void anUnchangedSheetDoesNothing()
    {
        Fixture f;
        StyleEvents shownEvents;
        f.shown->installEventFilter(&shownEvents);
        const int pending = DeferredPolish::Pending();
        SingleApplication::ApplyStyleSheet(qApp->styleSheet());
        QCOMPARE(shownEvents.count, 0);
        QCOMPARE(DeferredPolish::Pending(), pending);
    }
};

CORVANE_TEST(TestDeferredPolish)
#include "tst_deferredpolish.moc"
