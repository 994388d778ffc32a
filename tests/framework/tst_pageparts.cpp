#include "testenv.h"
#include "testmain.h"

#include "framework/pageform.h"
#include "framework/pageparts.h"
#include "tabwalk.h"

#include <QtCore/QPointer>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

// A page whose constructor leaves two parts, the first with a part of its
// own, and whose own steps come after them.
class PartsPage : public PageForm
{
public:
    explicit PartsPage(QStringList& made) : m_made(made)
    {
        PageParts::Later([this] {
            m_made << "a";
            PageParts::Later([this] { m_made << "a.1"; });
        });
        m_made << "constructor";
        PageParts::Later([this] { m_made << "b"; });
    }
    void InitPage() override {}
    bool BuildStep() override
    {
        if (m_nOwnSteps == 0)
            return false;
        --m_nOwnSteps;
        m_made << "own step";
        return true;
    }
    int m_nOwnSteps = 1;

private:
    QStringList& m_made;
};

} // namespace

// Parts of a page wait for its steps only while a page is made in steps,
// and come in the order they would have been made at once.
class TestPageParts : public QObject
{
    Q_OBJECT
private slots:
    // A part made later is reached by Tab where it stands, after the last
    // field of the widget it follows, or after the nearest field before a
    // widget with none of its own.
    void tabReachesAPartWhereItStands_data()
    {
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("walk");
        QTest::newRow("after a field") << "x" << QStringList{"x", "p1", "p2", "h1", "h2", "y"};
        QTest::newRow("after a panel's last field") << "holder" << QStringList{"x", "h1", "h2", "p1", "p2", "y"};
        QTest::newRow("after a panel with none") << "empty" << QStringList{"x", "p1", "p2", "h1", "h2", "y"};
    }
    void tabReachesAPartWhereItStands()
    {
        QFETCH(QString, after);
        QFETCH(QStringList, walk);
        QWidget top;
        const auto named = [](QWidget* w, const char* name) {
            w->setObjectName(QLatin1String(name));
            return w;
        };
        named(new QLineEdit(&top), "x");
        named(new QWidget(&top), "empty");
        QWidget* holder = named(new QWidget(&top), "holder");
        named(new QLineEdit(holder), "h1");
        named(new QPushButton(holder), "h2");
        named(new QLineEdit(&top), "y");
        QWidget* part = named(new QWidget(&top), "part");
        named(new QLineEdit(part), "p1");
        named(new QPushButton(part), "p2");
        PageParts::TabAfter(top.findChild<QWidget*>(after), part);
        QStringList names;
        QWidget* w = top.findChild<QWidget*>(QStringLiteral("x"));
        for (int i = 0; i < walk.size(); ++i, w = TabWalk::Next(w))
            names << w->objectName();
        QCOMPARE(names, walk);
        QCOMPARE(w->objectName(), QStringLiteral("x")); // and round again
    }

    void aPageMadeAtOnceMakesItsPartsInside()
    {
        QStringList made;
        PartsPage page(made);
        QCOMPARE(made, QStringList({"a", "a.1", "constructor", "b"}));
        QVERIFY(page.Step());
        QCOMPARE(made.last(), QString("own step"));
        QVERIFY(!page.Step());
    }
    void aPageMadeInStepsMakesOnePartAStepInTheSameOrder()
    {
        QStringList made;
        std::unique_ptr<PartsPage> page;
        {
            PageParts::Collect parts;
            page.reset(new PartsPage(made));
            page->AddParts(parts.Take());
        }
        QCOMPARE(made, QStringList({"constructor"}));
        QStringList steps;
        while (page->Step())
            steps << made.last();
        QCOMPARE(steps, QStringList({"a", "a.1", "b", "own step"}));
        // Once whole, what is given later is made at once again.
        PageParts::Later([&made] { made << "after"; });
        QCOMPARE(made.last(), QString("after"));
    }
    void aPageGoneBeforeItsStepsMakesNothingMore()
    {
        QStringList made;
        {
            PageParts::Collect parts;
            PartsPage page(made);
            page.AddParts(parts.Take());
        }
        QCOMPARE(made, QStringList({"constructor"}));
    }
    void collectingNestsAndEnds()
    {
        QStringList made;
        PageParts::Collect outer;
        PageParts::Later([&made] { made << "outer"; });
        {
            PageParts::Collect inner;
            PageParts::Later([&made] { made << "inner"; });
            QCOMPARE(inner.Take().size(), size_t(1));
        }
        std::vector<PageParts::Part> parts = outer.Take();
        QCOMPARE(parts.size(), size_t(1));
        parts.front()();
        QCOMPARE(made, QStringList({"outer"}));
    }
};

CORVANE_TEST(TestPageParts)
#include "tst_pageparts.moc"
